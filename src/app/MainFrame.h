// CMainFrame: the main frame window and the hub of the program: the framework panes and the view,
// the Direct3D device and camera, the page and the four GUI containers, and the input the view
// writes for the GUI pass. Creation and destruction are in MainFrame.cpp; the device, the frame
// routine and the scene messages in src/scene; the editor screen (layout, data exchange,
// commands and the save document's reports) in src/editor.
#pragma once

#include "ChildView.h"
#include "Direct3DStarter.h"
#include "FrameWndEx.h"
#include "Gui.h"
#include "GuiImages.h"
#include "MenuBar.h"
#include "ObjMesh.h"
#include "SaveHost.h"
#include "StatusBar.h"
#include "ToolBar.h"

#include <d3d9.h>
#include <d3dx9math.h>

#include <array>
#include <string>

class CMainFrame : public CFrameWndEx, public IGuiEventHandler, public ISaveScreen
{
public:
    CMainFrame();
    ~CMainFrame() override;

    // Starts making the Direct3D object while the window is made; the device follows once the
    // window is shown.
    void BeginDirect3D() { m_direct3DStarter.Begin(); }
    // Sizes the frame for the whole canvas at its start position and shows it (FramePlacement.cpp).
    void PlaceAndShow();
    // Renders and presents one frame; does nothing without a device or while it is lost.
    void RenderFrame();
    // A frame from idle time; false while the device is lost, when a timer wakes the message
    // loop for the next look at the device instead (SceneDeviceLoss.cpp).
    bool RenderIdleFrame();
    // A paint message: a new frame, or the last finished one again while none can be drawn (a
    // command's dialog runs inside a frame, or the device is lost).
    void PaintFrame();
    bool IsWaitingForDevice() const { return m_deviceLost; }

    // Editor screen (src/editor).
    void BuildScreen();
    // Moves every editable value between the controls and the document: collect (true) or show.
    void ExchangeCharacter(bool collect);
    // The same between the controls and the given values (`current` may be `player`).
    void ExchangeValues(bool collect, CCharacterRecord& current, CCharacterRecord& player, bool& headerFlag);
    // Changes to page 0, 1 or 2, collecting the edits first; nothing when already there.
    void GoToPage(int page);
    // Makes row 0 .. m_companionCount of the character list current, collecting the edits first
    // as a click on its label does; a row past either end means the end, the current row nothing.
    void SelectCharacterRow(int row);

    // The form's keys and wheel (src/editor/FormKeys.cpp).
    CRVDXGui& PageGui();
    // Gives the focused box of the current page what was typed since the last frame, so that a
    // key or a command that follows sees it.
    void FlushTyping();
    // Tab and Shift+Tab: the next or previous box of the page in reading order, wrapping around.
    void MoveBoxFocus(bool backwards);
    // Enter: no box keeps the focus; the texts stay.
    void LeaveBox();
    // Up, Down, Page Up, Page Down, Home and End on the character page with no box focused.
    void OnListKey(UINT key);
    // A wheel turn of `delta` (WHEEL_DELTA a notch, away from the user positive) at canvas x, y.
    void OnWheel(int delta, int x, int y);

    // Cut, Copy, Paste and Undo on the focused box (src/app/EditCommands.cpp); the toolbar's
    // buttons follow whether a box has the focus.
    bool OnEditCommand(UINT id);
    void UpdateEditCommands();
    void OnGuiEvent(int id, int event, CRVDXGUIControl& control) override;
    void OnCharacterListReset() override;
    void OnCharacterLocated(int position, CCharacterRecord& record) override;
    void OnSaveLoaded() override;
    void OnBeforeSave() override;
    void OnSaveWritten() override;

    // Unsaved edits (src/editor/UnsavedEdits.cpp).
    // True when saving now would write values other than those last loaded or saved, counting
    // what the boxes hold and no collect has taken yet.
    bool HasUnsavedEdits();
    // Before the edits would be lost: with unsaved edits, asks whether to save them; true when
    // the caller may go on (no edits, saved, or discarded), false to stay. While the question (or
    // the save it leads to) is open, any other way of leaving that arrives, such as the end of the
    // Windows session, is refused: the open question decides.
    bool SaveOrDiscardEdits();
    // Opens the save at `path` (a dropped file, the command line) once the edits are saved or discarded.
    void OpenSaveFile(const std::wstring& path);
    // The status bar's path pane: the loaded save's path, with " *" while it has unsaved edits.
    void ShowSavePath();

    // Framework panes and the view.
    CMFCMenuBar m_menuBar;
    CMFCToolBar m_toolBar;
    CMFCStatusBar m_statusBar;
    CChildView m_view;

    // Scene and screen.
    int m_page = 0;              // 0 main page, 1 character page, 2 items page
    CDirect3DStarter m_direct3DStarter;
    IDirect3D9* m_d3d = nullptr; // null also means: the scene is not set up yet
    IDirect3DDevice9* m_device = nullptr;
    D3DXMATRIX m_viewMatrix;
    ID3DXMesh* m_titleMesh = nullptr; // the extruded "Quillmark"; null when it could not be made
    D3DXMATRIX m_titleCentre;         // moves the title left by half its width
    D3DMATERIAL9 m_titleMaterial{};   // bronze; left in the device for the model too
    CObjMesh m_model;                 // the items page's turning model
    bool m_modelTried = false;        // BuildModelOnce has built it (or found that it cannot)
    CGuiImageCache m_images;          // each GUI image's texture, made once for all containers
    CRVDXGui m_commonGui;
    CRVDXGui m_mainPageGui;
    CRVDXGui m_characterPageGui;
    CRVDXGui m_itemsPageGui;
    bool m_textEntry = false;
    CRVDXGUIControl* m_saveButton = nullptr;
    CRVDXGUIControl* m_saveAsButton = nullptr;
    CRVDXGUIControl* m_editCharacterButton = nullptr;
    CRVDXGUIControl* m_editItemsButton = nullptr;
    std::array<CRVDXGUIControl*, 16> m_characterItems{}; // list label of the player (0) and companion i
    CRVDXGUIListBox* m_itemGrid = nullptr;
    int m_listFont = -1; // the character list's font, added by each load

    // Where presenting cannot reach the screen (Wine), the device renders into a hidden window and
    // frames are copied to the view through m_presentCopy.
    HWND m_deviceWindow = nullptr;
    IDirect3DSurface9* m_presentCopy = nullptr;

    // Device loss (SceneDeviceLoss.cpp). The device is reset with the parameters it was created
    // with; when that fails or the device is gone, a new one is made on the same window.
    D3DPRESENT_PARAMETERS m_presentParameters{};
    bool m_deviceLost = false; // drawing waits until the device can be reset or replaced
    // For tests: when not D3D_OK, what the present step and the device's state report instead.
    HRESULT m_deviceStateSeam = D3D_OK;
    int m_deviceResets = 0;       // successful Resets
    int m_failedResets = 0;       // Resets the device refused (it was replaced then)
    int m_deviceReplacements = 0; // devices made anew after a loss

    // Input written by the view, read by the next GUI pass. A button released before any frame
    // saw the press stays pressed for one frame (m_releasePending), so that the click still
    // counts; what is typed waits in m_typedText until the end of the next frame.
    int m_leftButton = 0;
    bool m_releasePending = false;
    int m_mouseX = 0;
    int m_mouseY = 0;
    std::wstring m_typedText;
    int m_wheelDelta = 0; // the part of a wheel notch not acted on yet

protected:
    void PreCreateWindow(CREATESTRUCTW& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTW& cs) override;
    void OnSetFocus(HWND previous) override;
    void RecalcLayout() override;
    LRESULT OnNotify(NMHDR& header) override;
    bool OnCmdMsg(UINT id) override;
    bool OnCommand(UINT id) override;
    bool CanCloseFrame() override;

private:
    bool OnViewCustomize();
    // Sets the status bar's message pane: the save's path, or why the window shows nothing of its
    // own. The pane is only touched when its text changes (the path is shown after every frame).
    void ShowStatusMessage(const std::wstring& text);

    // Editor screen (src/editor).
    void PrepareContainer(CRVDXGui& gui);
    void BuildCommonLayer();
    void BuildMainPage();
    void BuildCharacterPage();
    void BuildItemsPage();
    void SelectCharacter(CRVDXGUIControl& label);
    void ShowCharacterRow(int row);
    int CurrentRow() const;
    bool IsOverCharacterList(int x, int y) const;
    void LoadAnotherSave();
    void Quit();

    // Device, camera and frame loop (src/scene).
    void InitDirect3D();
    void InitScene();
    // Builds the items page's model the first time it is called with a device.
    void BuildModelOnce();
    void SetupCamera();
    void InitTitle();
    void DrawTitle();
    void DrawModel(CObjMesh& model);
    void SetMainPageButtonsDisabled(bool disabled);
    void EndFrameInput();
    HWND CreateDeviceWindow();
    void DestroyDeviceWindow();
    HRESULT CreateSceneDevice();
    void ShowDeviceError(const wchar_t* format, HRESULT result);
    void CreatePresentCopy();
    HRESULT PresentFrame();
    void DrawPresentCopy();
    void ShowLastFrame();
    void SetSceneStates();
    HRESULT DeviceState(HRESULT reported) const;
    bool IsDeviceReady();
    void EnterDeviceLost();
    bool RecoverDevice();
    bool ResetDevice();
    bool ReplaceDevice();
    void InvalidateDeviceObjects();
    void CreateDeviceObjects();
    void DetachDeviceObjects();
    void AttachDeviceObjects();
    void SetUpScene();
    LRESULT OnShowWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursor();
    LRESULT OnDropFiles(WPARAM wParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);

    bool m_inFrame = false; // a frame is being rendered (a command's modal dialog may ask for another)
    bool m_deviceErrorShown = false; // the status bar says that no device could be made
    bool m_askingToSave = false; // the unsaved-edits question, or the save it leads to, is open
    std::wstring m_statusText; // the message pane's text
};
