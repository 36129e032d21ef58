// The toolkit's test rig: window, device, container set-up, clock, capture.
#include "GuiFixture.h"

#include "Clock.h"
#include "ComRelease.h"
#include "GuiTestDevice.h"

#include <d3dx9core.h>

#include <cstring>

// The rig and its device are built once per test suite and shared by every test in it; s_device
// copies the rig's pointer so tests and helpers reach the device without going through the rig.
CGuiTestDevice GuiTest::s_rig;
IDirect3DDevice9* GuiTest::s_device = nullptr;
// Zero until a CTestClock is built; every GuiTest holds one as m_clock, so each test starts from
// the constructor's value.
DWORD CTestClock::s_now = 0;

// Matches records by the control's address, not its id, so two controls sharing an id keep
// separate histories; order is the order OnGuiEvent was called.
std::vector<int> CRecordingHandler::EventsOf(const CRVDXGUIControl* control) const
{
    std::vector<int> events;
    for (const GuiEventRecord& record : m_events)
    {
        if (record.control == control)
        {
            events.push_back(record.event);
        }
    }
    return events;
}

CTestClock::CTestClock()
{
    // 0xFFFFFF00 is 256 ms before the 32-bit wrap: Advance(300) leaves s_now at 0x2C, so any
    // elapsed-time check in the toolkit must survive unsigned wrap-around.
    s_now = 0xFFFFFF00u;
    SetGuiTickSource([] { return s_now; });
}

CTestClock::~CTestClock()
{
    SetGuiTickSource(nullptr);
}

// A failed ASSERT here only leaves the static function, with s_device still null; SetUp's
// ASSERT_NE then fails each test of the suite instead of letting it touch a missing device.
void GuiTest::SetUpTestSuite()
{
    ASSERT_TRUE(CreateGuiTestDevice(s_rig));
    s_device = s_rig.m_device;
}

void GuiTest::TearDownTestSuite()
{
    ReleaseGuiTestDevice(s_rig);
    s_device = nullptr;
}

void GuiTest::SetUp()
{
    ASSERT_NE(s_device, nullptr);
    m_gui.m_device = s_device;
    // 800 x 600 with the origin 19 pixels down: the background test expects its quad from y 19 to
    // 619 from exactly these numbers.
    m_gui.m_width = 800;
    m_gui.m_height = 600;
    m_gui.m_originX = 0;
    m_gui.m_originY = 19;
    D3DXCreateSprite(s_device, &m_gui.m_sprite);
    m_gui.m_handler = &m_handler;
    // The press counter is shared by every container; a pass with the button up resets it.
    int up = BUTTON_UP;
    // ProcessFrame takes the button state by reference, so the up state needs a variable; the
    // empty container with the pointer at -1, -1 lets the reset pass run without any control of
    // m_gui seeing it.
    std::wstring none;
    CRVDXGui empty;
    empty.m_device = s_device;
    ProcessFrame(&empty, none, up, -1, -1);
}

void GuiTest::TearDown()
{
    m_gui.ReleaseAll();
}

// No Present, so the back buffer still holds the frame for Capture. The button state is passed by
// reference, so whatever ProcessFrame writes to it carries into the next frame.
void GuiTest::RunFrame(int x, int y, int& leftButton, std::wstring typedText)
{
    s_device->BeginScene();
    ProcessFrame(&m_gui, typedText, leftButton, x, y);
    s_device->EndScene();
}

void GuiTest::Click(int x, int y)
{
    // Both pressed frames pass m_leftButton, so the second sees whatever the first left in it; the
    // third frame, with the button up, releases at the same point.
    m_leftButton = BUTTON_PRESSED;
    RunFrame(x, y, m_leftButton);
    RunFrame(x, y, m_leftButton);
    m_leftButton = BUTTON_UP;
    RunFrame(x, y, m_leftButton);
}

void GuiTest::RenderAndCapture(int x, int y, D3DCOLOR clear)
{
    s_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, clear, 1.0f, 0);
    RunFrame(x, y, m_leftButton);
    Capture();
}

void GuiTest::Capture()
{
    IDirect3DSurface9* backBuffer = nullptr;
    IDirect3DSurface9* copy = nullptr;
    // Zero-filled before any device call, so a failure anywhere below leaves an all-zero capture
    // that PixelAt reports as 0.
    m_capture.assign(CANVAS_WIDTH * CANVAS_HEIGHT, 0);
    // The back buffer lives in the default pool and cannot be locked; Direct3D 9 copies
    // render-target data only into a system-memory surface of matching size, hence the second
    // surface. The && chain stops at the first failing call.
    if (SUCCEEDED(s_device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) &&
        SUCCEEDED(s_device->CreateOffscreenPlainSurface(CANVAS_WIDTH, CANVAS_HEIGHT, D3DFMT_X8R8G8B8,
                                                        D3DPOOL_SYSTEMMEM, &copy, nullptr)) &&
        SUCCEEDED(s_device->GetRenderTargetData(backBuffer, copy)))
    {
        D3DLOCKED_RECT locked = {};
        if (SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
        {
            for (int row = 0; row < CANVAS_HEIGHT; ++row)
            {
                // Rows can be padded, so each row starts Pitch bytes after the last, not
                // CANVAS_WIDTH * 4.
                const auto* line = reinterpret_cast<const D3DCOLOR*>(static_cast<const BYTE*>(locked.pBits) +
                                                                     row * locked.Pitch);
                for (int column = 0; column < CANVAS_WIDTH; ++column)
                {
                    // X8R8G8B8 leaves the top byte undefined; forcing it turns, say, 0x00336699
                    // into 0xFF336699, so comparisons with D3DCOLOR_XRGB values hold.
                    m_capture[row * CANVAS_WIDTH + column] = line[column] | 0xFF000000;
                }
            }
            copy->UnlockRect();
        }
    }
    ReleaseCom(copy);
    ReleaseCom(backBuffer);
}

D3DCOLOR GuiTest::PixelAt(int x, int y) const
{
    // Every captured pixel has alpha 0xFF, so the 0 returned off the canvas or before any capture
    // can never be mistaken for a real pixel.
    if (x < 0 || y < 0 || x >= CANVAS_WIDTH || y >= CANVAS_HEIGHT || m_capture.empty())
    {
        return 0;
    }
    return m_capture[y * CANVAS_WIDTH + x];
}

// Release returns the count after it, which equals the count before the AddRef, so the object is
// left as it was.
ULONG GuiTest::RefCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

// vertices must have room for four GuiVertex, since GUI_QUAD_BYTES are copied into it; a null
// buffer or a failed lock returns false without writing.
bool GuiTest::ReadQuad(IDirect3DVertexBuffer9* quad, GuiVertex vertices[4])
{
    void* data = nullptr;
    if (!quad || FAILED(quad->Lock(0, GUI_QUAD_BYTES, &data, D3DLOCK_READONLY)))
    {
        return false;
    }
    std::memcpy(vertices, data, GUI_QUAD_BYTES);
    quad->Unlock();
    return true;
}
