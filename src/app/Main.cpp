// Entry point: loads the D3DX runtime, then runs the one application object.
#include "D3dxRuntime.h"
#include "MainApp.h"
#include "StartupTrace.h"

namespace
{
CMainApp s_app;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    TraceStartupStep("entry");
    HMODULE d3dx = LoadD3dxRuntime();
    if (!d3dx)
    {
        return 1;
    }
    const int result = s_app.Run(instance);
    FreeLibrary(d3dx);
    return result;
}
