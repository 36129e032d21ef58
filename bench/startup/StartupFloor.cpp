// startup_floor: what any Direct3D 9 program pays under Wine before its first frame, as the floor
// of the start-up benchmark: a window of the program's frame size and style, the device the
// program creates (the same adapter, flags and present parameters), one clear, one present, waited
// for until the frame is in the window. It writes the start-up trace as the program does
// (QM_STARTUP_TRACE) and exits. Not a test.
#include "StartupTrace.h"

#include <d3d9.h>
#include <windows.h>

namespace
{
// The program's frame: its place, outer size and styles.
constexpr int FRAME_X = 100;
constexpr int FRAME_Y = 100;
constexpr int FRAME_WIDTH = 810;
constexpr int FRAME_HEIGHT = 670;
constexpr DWORD FRAME_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr D3DCOLOR CLEAR_COLOR = 0xFF00FFFF;

HWND CreateFloorWindow(HINSTANCE instance)
{
    WNDCLASSW type{};
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = instance;
    type.lpszClassName = L"StartupFloor";
    RegisterClassW(&type);
    HWND window = CreateWindowExW(0, type.lpszClassName, L"Quillmark", FRAME_STYLE, FRAME_X, FRAME_Y,
                                  FRAME_WIDTH, FRAME_HEIGHT, nullptr, nullptr, instance, nullptr);
    if (window)
    {
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
    return window;
}

// The program's device: windowed, discarded back buffer of the window's client size, a 16-bit
// depth buffer, software vertex processing.
IDirect3DDevice9* CreateFloorDevice(IDirect3D9* d3d, HWND window)
{
    D3DPRESENT_PARAMETERS parameters{};
    parameters.Windowed = TRUE;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.EnableAutoDepthStencil = TRUE;
    parameters.AutoDepthStencilFormat = D3DFMT_D16;
    IDirect3DDevice9* device = nullptr;
    if (FAILED(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device)))
    {
        return nullptr;
    }
    return device;
}

// Present only queues the frame for Wine's command thread: an event issued after it is signalled
// once the frame has reached the window, as the program's frame has when its trace says "frame"
// (it reads the frame back and draws it). Without event queries, nothing is waited for.
void WaitForPresent(IDirect3DDevice9* device)
{
    IDirect3DQuery9* presented = nullptr;
    if (FAILED(device->CreateQuery(D3DQUERYTYPE_EVENT, &presented)))
    {
        return;
    }
    presented->Issue(D3DISSUE_END);
    while (presented->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE)
    {
        SwitchToThread(); // the command thread has a core to itself
    }
    presented->Release();
}
} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    TraceStartupStep("entry");
    HWND window = CreateFloorWindow(instance);
    TraceStartupStep("window");
    IDirect3D9* d3d = window ? Direct3DCreate9(D3D_SDK_VERSION) : nullptr;
    IDirect3DDevice9* device = d3d ? CreateFloorDevice(d3d, window) : nullptr;
    TraceStartupStep("device");
    int status = 1;
    if (device)
    {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, CLEAR_COLOR, 1.0f, 0);
        device->BeginScene();
        device->EndScene();
        status = SUCCEEDED(device->Present(nullptr, nullptr, nullptr, nullptr)) ? 0 : 1;
        WaitForPresent(device);
        EndStartupTrace("frame");
        device->Release();
    }
    if (d3d)
    {
        d3d->Release();
    }
    if (window)
    {
        DestroyWindow(window);
    }
    return status;
}
