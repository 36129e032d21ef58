// EditorTest: the shown main frame, the document wired to it, frames and view messages.
#include "EditorFixture.h"

#include "ComRelease.h"
#include "resource.h"

#include <shlobj.h>

#include <cstring>

// Counts the pixels whose colours differ inside the rectangle, clipped to a's width and height. At
// forces alpha to opaque, so differences in alpha alone are not counted. For example, a 10x10
// rectangle over a 5x5 image compares 25 pixels.
int Differences(const CFrameImage& a, const CFrameImage& b, UINT left, UINT top, UINT right, UINT bottom)
{
    int count = 0;
    for (UINT y = top; y < bottom && y < a.height; ++y)
    {
        for (UINT x = left; x < right && x < a.width; ++x)
        {
            count += a.At(x, y) != b.At(x, y);
        }
    }
    return count;
}

HDROP MakeDrop(const std::wstring& path)
{
    // The file list holds the path, its terminator and a second terminator that ends the list,
    // hence size + 2 wide characters. A 10-character path needs sizeof(DROPFILES) + 24 bytes.
    const size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    // GHND zero-fills the block, so both terminators and the unset header fields are already zero,
    // and only the path's characters need copying.
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // pFiles is the byte offset from the start of the header to the list, which begins right after
    // the header.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    // drop + 1 points just past the header, the same place that pFiles names.
    std::copy(path.begin(), path.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    // The block is handed over unlocked and not freed, because the receiver frees it.
    return static_cast<HDROP>(memory);
}

void EditorTest::SetUp()
{
    // The view reaches the frame through the application object, so m_pMainWnd is set before the
    // frame is built.
    m_app.m_pMainWnd = &m_frame;
    // TheDocument is shared across tests, so the fields an earlier test may have changed are reset
    // here: the host, the path, and the current character, back to the player.
    CSaveDocument& document = TheDocument();
    document.m_host = &m_host;
    document.m_path.clear();
    document.m_current = &document.m_player;
    ASSERT_TRUE(m_frame.LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr));
    m_frame.PlaceAndShow();
    ASSERT_NE(m_frame.m_device, nullptr) << "the editor tests need a Direct3D device";
    // Building the frame is what connects the document's screen to it; this checks that the
    // connection was made.
    ASSERT_EQ(document.m_screen, &m_frame);
}

void EditorTest::TearDown()
{
    if (m_frame.GetSafeHwnd())
    {
        DestroyWindow(m_frame.GetSafeHwnd());
    }
    MSG message;
    // Removes any WM_QUIT left by the destroy or by a test's quit command, so it cannot reach a
    // later test's message loop.
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {
    }
    // m_host dies with the fixture, so the shared document must not keep a pointer to it.
    TheDocument().m_host = nullptr;
    m_app.m_pMainWnd = nullptr;
}

CFixtureSave EditorTest::LoadFixture(const CFixtureOptions& options, const std::u8string& name)
{
    CFixtureSave save = BuildFixtureSave(options);
    // m_path keeps the written file so that tests can read back what a save produced.
    m_path = m_folder / name;
    WriteBytes(m_path, save.m_bytes);
    // EXPECT rather than ASSERT: a refused load is reported, and the caller still gets the
    // generated bytes.
    EXPECT_TRUE(TheDocument().LoadSaveFile(m_path));
    return save;
}

void EditorTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        // Input sent to the view takes effect in RenderFrame, so tests run frames after sending
        // it.
        m_frame.RenderFrame();
    }
}

void EditorTest::SendToView(UINT message, WPARAM wParam, LPARAM lParam)
{
    // SendMessageW calls the view's handler directly, skipping the queue, the accelerators and
    // TranslateMessage.
    SendMessageW(m_frame.m_view.GetSafeHwnd(), message, wParam, lParam);
}

void EditorTest::ClickAt(int x, int y)
{
    // The view's client y equals the layout y plus 19, so layout point (100, 50) is sent as client
    // (100, 69).
    const LPARAM position = MAKELPARAM(x, y + 19);
    // The move, the press and the release each get their own frame, so the hover is seen before
    // the press.
    SendToView(WM_MOUSEMOVE, 0, position);
    RunFrames();
    SendToView(WM_LBUTTONDOWN, MK_LBUTTON, position);
    RunFrames();
    SendToView(WM_LBUTTONUP, 0, position);
    RunFrames();
}

void EditorTest::ClickControl(const CRVDXGUIControl& control)
{
    // Control rectangles are already in client coordinates, so 19 is taken off to undo the shift
    // that ClickAt adds. A rectangle from 306 to 321 has its centre at 313, is passed as 294, and
    // is sent as 313 again.
    ClickAt((control.m_rect.left + control.m_rect.right) / 2, (control.m_rect.top + control.m_rect.bottom) / 2 - 19);
}

CFrameImage EditorTest::ReadBackBuffer()
{
    CFrameImage image;
    IDirect3DDevice9* device = m_frame.m_device;
    IDirect3DSurface9* backBuffer = nullptr;
    IDirect3DSurface9* copy = nullptr;
    D3DSURFACE_DESC desc{};
    // The back buffer cannot be locked directly, so it is copied into a system-memory surface of
    // the same size and format. Each step runs only if the one before it succeeded.
    if (device && SUCCEEDED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) &&
        SUCCEEDED(backBuffer->GetDesc(&desc)) &&
        SUCCEEDED(device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM,
                                                      &copy, nullptr)) &&
        SUCCEEDED(device->GetRenderTargetData(backBuffer, copy)))
    {
        D3DLOCKED_RECT locked{};
        if (SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
        {
            image.width = desc.Width;
            image.height = desc.Height;
            image.pixels.resize(size_t(desc.Width) * desc.Height);
            // Rows are copied one at a time because Pitch may be larger than Width * 4. Each row
            // copies Width * 4 bytes, one D3DCOLOR per pixel: a width of 800 copies 3200 bytes per
            // row.
            for (UINT y = 0; y < desc.Height; ++y)
            {
                std::memcpy(&image.pixels[size_t(y) * desc.Width],
                            static_cast<const BYTE*>(locked.pBits) + size_t(y) * locked.Pitch, desc.Width * 4);
            }
            copy->UnlockRect();
        }
    }
    // Both surfaces are released whether or not the chain succeeded, including when a pointer is
    // still null.
    ReleaseCom(copy);
    ReleaseCom(backBuffer);
    // A failed read leaves an empty image. It is reported here, and the image is still returned to
    // the caller.
    EXPECT_FALSE(image.pixels.empty()) << "the back buffer could not be read";
    return image;
}
