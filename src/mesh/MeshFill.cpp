// FillMesh: the three buffers of a mesh, each locked, written and unlocked.
#include "MeshFill.h"

#include <cstring>

namespace
{
// Locks a buffer through `lock`, copies `bytes` from `from` into it and unlocks it. When the lock
// fails or gives no pointer, it returns false without calling `unlock`.
template <class Lock, class Unlock> bool CopyInto(Lock lock, Unlock unlock, const void* from, size_t bytes)
{
    void* to = nullptr;
    if (FAILED(lock(&to)) || !to)
    {
        return false;
    }
    std::memcpy(to, from, bytes);
    unlock();
    return true;
}
} // namespace

bool FillMesh(ID3DXMesh* mesh, const void* vertices, size_t vertexBytes, const uint32_t* indices,
              const uint32_t* attributes, size_t faces)
{
    // The three copies run in order joined by &&, so a failed lock stops the later ones. Indices
    // take three uint32_t per face and attributes take one, so 10 faces copy 120 and 40 bytes.
    return CopyInto([&](void** to) { return mesh->LockVertexBuffer(0, to); },
                    [&] { mesh->UnlockVertexBuffer(); }, vertices, vertexBytes) &&
           CopyInto([&](void** to) { return mesh->LockIndexBuffer(0, to); },
                    [&] { mesh->UnlockIndexBuffer(); }, indices, faces * 3 * sizeof(uint32_t)) &&
           CopyInto([&](void** to) { return mesh->LockAttributeBuffer(0, reinterpret_cast<DWORD**>(to)); },
                    [&] { mesh->UnlockAttributeBuffer(); }, attributes, faces * sizeof(uint32_t));
}
