// Fills a freshly created 32-bit-index mesh from lists in memory: the model and the title are both
// made this way. Windows only.
#pragma once

#include <d3dx9mesh.h>

#include <cstdint>

// The meshes the program draws: dynamic and write-only in the default pool, as every vertex buffer
// of the program (under Wine the first buffer of another kind costs a large block of memory of
// its own), with 32-bit indices.
constexpr DWORD DRAWN_MESH_OPTIONS = D3DXMESH_DYNAMIC | D3DXMESH_WRITEONLY | D3DXMESH_32BIT;

// Copies `vertexBytes` of vertices, three indices per face and one attribute per face into the
// mesh's buffers, each through its lock and unlock pair; false when a buffer cannot be locked.
bool FillMesh(ID3DXMesh* mesh, const void* vertices, size_t vertexBytes, const uint32_t* indices,
              const uint32_t* attributes, size_t faces);
