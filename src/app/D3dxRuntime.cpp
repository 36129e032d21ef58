// LoadD3dxRuntime: loads the DLL or says which runtime is missing.
#include "D3dxRuntime.h"

#include "ResString.h"
#include "resource.h"

namespace
{
constexpr wchar_t D3DX_DLL[] = L"d3dx9_43.dll";
constexpr wchar_t D3DX_MISSING[] =
    L"找不到 d3dx9_43.dll，Quillmark 无法启动。\n\n"
    L"请安装微软的“DirectX 最终用户运行时”（DirectX End-User Runtime，June 2010 版），"
    L"它提供 d3dx9_43.dll；安装后重新启动 Quillmark。";
} // namespace

// Returns the handle, which the caller keeps and later frees; on failure it shows the box, titled
// with the program's resource name, and returns null, so the caller stops before any D3DX call.
HMODULE LoadD3dxRuntime()
{
    HMODULE d3dx = LoadLibraryW(D3DX_DLL);
    if (!d3dx)
    {
        MessageBoxW(nullptr, D3DX_MISSING, LoadResString(IDR_MAINFRAME).c_str(), MB_OK | MB_ICONERROR);
    }
    return d3dx;
}
