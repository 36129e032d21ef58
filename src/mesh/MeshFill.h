// Fills a freshly created 32-bit-index mesh from lists in memory: the model and the title are both
// made this way. Windows only.
#pragma once

#include <d3dx9mesh.h>

#include <cstdint>

// Copies `vertexBytes` of vertices, three indices per face and one attribute per face into the
// mesh's buffers, each through its lock and unlock pair; false when a buffer cannot be locked.
bool FillMesh(ID3DXMesh* mesh, const void* vertices, size_t vertexBytes, const uint32_t* indices,
              const uint32_t* attributes, size_t faces);
