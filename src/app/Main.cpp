// Entry point: checks for the D3DX runtime, then runs the one application object.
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
    if (!CheckD3dxRuntime())
    {
        return 1;
    }
    return s_app.Run(instance);
}
