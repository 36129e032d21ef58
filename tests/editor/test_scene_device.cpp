// The real main frame's device across a loss, in-process under Wine: a loss forced at the present
// step is recovered by the real Reset with the frame unchanged to the pixel on every page, with a
// box focused and half-typed; no reference is left behind; a Reset with a default-pool object
// still alive is refused and the device replaced; a removed device is replaced; the wait while
// lost costs next to no processor time; and a paint under a message box shows the last frame.
#include "EditorFixture.h"

#include "Clock.h"
#include "ComRelease.h"
#include "ScreenIds.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
DWORD s_ticks = 5000;
DWORD FixedTicks()
{
    return s_ticks;
}

ULONG References(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

double Seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

double ThreadCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& time) {
        return double((ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

class SceneDeviceTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetGuiTickSource(FixedTicks);
        RunFrames(); // the main page is drawn first, as at start-up: it leaves the 3D states
    }
    void TearDown() override
    {
        m_frame.m_deviceStateSeam = D3D_OK;
        SetGuiTickSource(nullptr);
        EditorTest::TearDown();
    }

    // The present step reports `state` once; the next frame finds the device usable again and
    // recovers. Returns the seconds that recovering frame took.
    double LoseAndRecover(HRESULT state = D3DERR_DEVICELOST)
    {
        m_frame.m_deviceStateSeam = state;
        RunFrames();
        m_frame.m_deviceStateSeam = D3D_OK;
        EXPECT_TRUE(m_frame.IsWaitingForDevice() || state != D3DERR_DEVICELOST);
        const double start = Seconds();
        RunFrames();
        const double took = Seconds() - start;
        EXPECT_FALSE(m_frame.IsWaitingForDevice());
        return took;
    }

    // Goes to a page and, where it has one, focuses the box and types into it.
    CRVDXGUIControl* PreparePage(int page, int boxId, const std::wstring& typed)
    {
        m_frame.GoToPage(page);
        RunFrames(2);
        CRVDXGUIControl* box = nullptr;
        if (boxId)
        {
            box = page == PAGE_CHARACTER ? CharacterControl(boxId) : ItemsControl(boxId);
            EXPECT_NE(box, nullptr);
            if (box)
            {
                ClickControl(*box);
                for (wchar_t c : typed)
                {
                    SendToView(WM_CHAR, c);
                }
            }
        }
        RunFrames(2);
        return box;
    }
};
} // namespace

TEST_F(SceneDeviceTest, EveryPageLooksTheSameAfterAResetWithItsBoxFocusedAndHalfTyped)
{
    LoadFixture({});
    struct Case
    {
        int page;
        int boxId;
        std::wstring typed;
    };
    const Case cases[] = {
        {PAGE_MAIN, 0, L""},
        {PAGE_CHARACTER, SCREEN_ID_NAME, L"半截"},
        {PAGE_CHARACTER, SCREEN_ID_STRENGTH, L"1"},
        {PAGE_ITEMS, SCREEN_ID_MONEY, L"12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.page * 1000 + c.boxId);
        CRVDXGUIControl* box = PreparePage(c.page, c.boxId, c.typed);
        const std::wstring text = box ? box->m_text : L"";
        RunFrames();
        const CFrameImage before = ReadBackBuffer();
        const int resets = m_frame.m_deviceResets;
        const double frameStart = Seconds();
        RunFrames();
        const double frame = Seconds() - frameStart;
        const double took = LoseAndRecover();
        std::printf("page %d: recovered with its frame in %.1f ms (a frame alone: %.1f ms)\n", c.page,
                    took * 1000.0, frame * 1000.0);
        const CFrameImage after = ReadBackBuffer();
        EXPECT_EQ(m_frame.m_deviceResets, resets + 1);
        EXPECT_EQ(m_frame.m_failedResets, 0);
        EXPECT_EQ(m_frame.m_page, c.page);
        ASSERT_EQ(after.pixels.size(), before.pixels.size());
        EXPECT_EQ(Differences(before, after, 0, 0, before.width, before.height), 0);
        if (box)
        {
            EXPECT_TRUE(box->m_pressed) << "the box keeps the focus";
            EXPECT_EQ(box->m_text, text) << "what was typed stays, not yet collected";
            SendToView(WM_CHAR, L'3');
            RunFrames();
            EXPECT_EQ(box->m_text, text + L"3") << "typing goes on into the same box";
        }
    }
}

TEST_F(SceneDeviceTest, TenLossesAndResetsLeaveNoReferenceBehind)
{
    LoadFixture({});
    PreparePage(PAGE_CHARACTER, SCREEN_ID_NAME, L"x");
    // A reset drops the cached texts of the pages not shown: count from that state.
    LoseAndRecover();
    RunFrames(2);
    IDirect3DDevice9* device = m_frame.m_device;
    const ULONG deviceReferences = References(device);
    const ULONG d3dReferences = References(m_frame.m_d3d);
    for (int cycle = 0; cycle < 10; ++cycle)
    {
        LoseAndRecover();
        RunFrames(2);
    }
    EXPECT_EQ(m_frame.m_deviceResets, 11);
    EXPECT_EQ(m_frame.m_device, device);
    EXPECT_EQ(References(device), deviceReferences) << "every object made on the device, counted";
    EXPECT_EQ(References(m_frame.m_d3d), d3dReferences);
}

// A Reset succeeds only when every default-pool object is gone, so the resets above prove the
// release list complete; this is the check that would notice a missing entry. The refused device
// is replaced and the page comes back the same.
TEST_F(SceneDeviceTest, AResetWithADefaultPoolObjectAliveIsRefusedAndTheDeviceReplaced)
{
    LoadFixture({});
    CRVDXGUIControl* box = PreparePage(PAGE_CHARACTER, SCREEN_ID_AGILITY, L"4");
    RunFrames();
    const CFrameImage before = ReadBackBuffer();
    IDirect3DVertexBuffer9* left = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        m_frame.m_device->CreateVertexBuffer(96, 0, D3DFVF_XYZ, D3DPOOL_DEFAULT, &left, nullptr));
    LoseAndRecover();
    ReleaseCom(left);
    EXPECT_EQ(m_frame.m_failedResets, 1);
    EXPECT_EQ(m_frame.m_deviceResets, 0);
    EXPECT_EQ(m_frame.m_deviceReplacements, 1);
    for (CRVDXGui* gui : {&m_frame.m_commonGui, &m_frame.m_mainPageGui, &m_frame.m_characterPageGui,
                          &m_frame.m_itemsPageGui})
    {
        EXPECT_EQ(gui->m_device, m_frame.m_device);
    }
    RunFrames();
    const CFrameImage after = ReadBackBuffer();
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    EXPECT_EQ(Differences(before, after, 0, 0, before.width, before.height), 0);
    EXPECT_TRUE(box->m_pressed);
    EXPECT_EQ(box->m_text.back(), L'4');
}

TEST_F(SceneDeviceTest, ARemovedDeviceIsReplacedAndTheOldOneFullyGivenBack)
{
    LoadFixture({});
    PreparePage(PAGE_ITEMS, SCREEN_ID_MONEY, L"7");
    RunFrames();
    const CFrameImage before = ReadBackBuffer();
    IDirect3DDevice9* old = m_frame.m_device;
    old->AddRef();
    LoseAndRecover(D3DERR_DEVICEREMOVED);
    EXPECT_EQ(m_frame.m_deviceReplacements, 1);
    EXPECT_NE(m_frame.m_device, old);
    EXPECT_EQ(old->Release(), 0u) << "nothing made on the old device is still held";

    RunFrames();
    const CFrameImage after = ReadBackBuffer();
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    EXPECT_EQ(Differences(before, after, 0, 0, before.width, before.height), 0);
}

// The message loop as the framework runs it: idle frames while they are asked for, otherwise
// asleep until a message comes (here the poll timer's).
TEST_F(SceneDeviceTest, TheWaitWhileLostTakesUnderFivePercentOfACore)
{
    m_frame.m_deviceStateSeam = D3DERR_DEVICELOST;
    RunFrames();
    ASSERT_TRUE(m_frame.IsWaitingForDevice());
    int polls = 0;
    bool wantIdle = true;
    const double wallStart = Seconds();
    const double cpuStart = ThreadCpuSeconds();
    while (polls < 15)
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            polls += message.message == WM_TIMER && message.hwnd == m_frame.GetSafeHwnd();
            TranslateMessage(&message);
            DispatchMessageW(&message);
            wantIdle = true;
        }
        if (!wantIdle)
        {
            WaitMessage();
            continue;
        }
        wantIdle = m_frame.RenderIdleFrame();
    }
    const double wall = Seconds() - wallStart;
    const double cpu = ThreadCpuSeconds() - cpuStart;
    std::printf("lost for %.2f s: %.1f %% of a core\n", wall, 100.0 * cpu / wall);
    EXPECT_LT(cpu / wall, 0.05);
    m_frame.m_deviceStateSeam = D3D_OK;
    EXPECT_TRUE(m_frame.RenderIdleFrame()) << "the next look finds the device and draws again";
}

namespace
{
// Opens a message box from inside the GUI pass, as a command does, once.
class CBoxCommand : public IGuiEventHandler
{
public:
    void OnGuiEvent(int, int, CRVDXGUIControl&) override
    {
        if (!m_opened)
        {
            m_opened = true;
            MessageBoxW(m_owner, L"框", L"测试框", MB_OK);
        }
    }
    HWND m_owner = nullptr;
    bool m_opened = false;
};

// The view's pixels as they are on its window.
std::vector<COLORREF> CaptureView(HWND view)
{
    RECT client;
    GetClientRect(view, &client);
    HDC dc = GetDC(view);
    HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const COLORREF*>(bits);
    std::vector<COLORREF> copy(pixels, pixels + size_t(client.right) * client.bottom);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(view, dc);
    return copy;
}

struct CPaintUnderBox
{
    HWND view = nullptr;
    std::vector<COLORREF> wiped;
    std::vector<COLORREF> painted;
};
CPaintUnderBox* s_paint = nullptr;

// With the box up: the view is scribbled over (as a dialog moved across it leaves it), then
// painted; then the box is closed.
void CALLBACK OnBoxUp(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowW(L"#32770", L"测试框");
    if (!box)
    {
        return;
    }
    KillTimer(nullptr, timer);
    CPaintUnderBox& paint = *s_paint;
    RECT client;
    GetClientRect(paint.view, &client);
    HDC dc = GetDC(paint.view);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &client, red);
    DeleteObject(red);
    ReleaseDC(paint.view, dc);
    paint.wiped = CaptureView(paint.view);
    RedrawWindow(paint.view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    paint.painted = CaptureView(paint.view);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}
} // namespace

TEST_F(SceneDeviceTest, APaintUnderAMessageBoxShowsTheLastFrame)
{
    RunFrames(2);
    CPaintUnderBox paint;
    paint.view = m_frame.m_view.GetSafeHwnd();
    const std::vector<COLORREF> last = CaptureView(paint.view);
    CBoxCommand command;
    command.m_owner = m_frame.GetSafeHwnd();
    m_frame.m_mainPageGui.m_handler = &command;
    s_paint = &paint;
    SetTimer(nullptr, 0, 50, OnBoxUp);
    RunFrames(); // the box opens inside this frame's GUI pass
    m_frame.m_mainPageGui.m_handler = &m_frame;
    s_paint = nullptr;
    ASSERT_TRUE(command.m_opened);
    ASSERT_EQ(paint.painted.size(), last.size());
    EXPECT_NE(paint.wiped, last) << "the scribble reached the view";
    EXPECT_EQ(paint.painted, last) << "the paint put the last finished frame back";
}
