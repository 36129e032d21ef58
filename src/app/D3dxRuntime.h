// The D3DX 9 runtime (d3dx9_43.dll), which not every Windows has. The program imports it lazily,
// so it must be loaded before the first D3DX call.
#pragma once

#include <windows.h>

// Loads the runtime for the program's life (the caller frees it at the end). Kept loaded, the
// runtime and the DLLs it brings (COM among them) are loaded once: the lazy import finds it loaded
// at the first D3DX call, on the way to the first frame. Null when it cannot be loaded, after
// telling the user which runtime to install.
HMODULE LoadD3dxRuntime();
