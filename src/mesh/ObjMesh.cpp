// CObjMesh: textures, the mesh with its 32-byte vertices, and the optimisation that groups the
// faces by material. The optimisation reads the mesh, so it is made in system memory and the mesh
// drawn is a copy of it of the one kind of buffer the program draws from.
#include "ObjMesh.h"

#include "ComRelease.h"
#include "MeshFill.h"

#include <memory>
#include <new>

static_assert(MESH_OK == S_OK && MESH_E_FAIL == E_FAIL && MESH_E_OUTOFMEMORY == E_OUTOFMEMORY);

namespace
{
// Position, normal and one texture coordinate: the layout of MeshVertex (FVF 0x112).
const D3DVERTEXELEMENT9 VERTEX_DECLARATION[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 0},
    {0, 24, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
    D3DDECL_END(),
};

constexpr float ADJACENCY_EPSILON = 0.000001f;
} // namespace

HRESULT CObjMesh::Build(IDirect3DDevice9* device)
{
    const std::filesystem::path folders[] = {std::filesystem::path(), ProgramFolder()};
    return Build(device, folders);
}

HRESULT CObjMesh::Build(IDirect3DDevice9* device, std::span<const std::filesystem::path> folders)
{
    ReleaseAll();
    m_ownerDevice = device;
    ReadObjFile(folders); // whatever could be read is built
    LoadTextures();
    const HRESULT result = CreateMesh();
    FreeList(m_uniqueVertices);
    FreeList(m_indexData);
    FreeList(m_faceMaterials);
    return result;
}

void CObjMesh::LoadTextures()
{
    for (size_t i = 0; i < m_materialTable.size(); ++i)
    {
        CObjMaterial& material = *m_materialTable[i];
        if (material.m_textureFile.empty() || !m_ownerDevice)
        {
            continue;
        }
        bool shared = false;
        for (size_t j = 0; j < i && !shared; ++j)
        {
            if (m_materialTable[j]->m_textureFile == material.m_textureFile)
            {
                material.m_texture = m_materialTable[j]->m_texture; // no extra count: released by j
                shared = true;
            }
        }
        // One level: the model is drawn without mipmapping, and making the smaller levels costs
        // far more than reading the file.
        if (!shared && FAILED(D3DXCreateTextureFromFileExW(m_ownerDevice, TexturePath(material).c_str(),
                                                           D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, D3DFMT_UNKNOWN,
                                                           D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0,
                                                           nullptr, nullptr, &material.m_texture)))
        {
            material.m_texture = nullptr; // drawn untextured
        }
    }
}

HRESULT CObjMesh::CreateMesh()
{
    const size_t faces = m_indexData.size() / 3;
    if (!m_ownerDevice || faces == 0 || m_uniqueVertices.empty() || faces > 0xFFFFFFFFu / 3)
    {
        return E_FAIL;
    }
    ID3DXMesh* mesh = nullptr;
    HRESULT result =
        D3DXCreateMesh(DWORD(faces), DWORD(m_uniqueVertices.size()), D3DXMESH_SYSTEMMEM | D3DXMESH_32BIT,
                       VERTEX_DECLARATION, m_ownerDevice, &mesh);
    if (FAILED(result) || !mesh)
    {
        return FAILED(result) ? result : E_FAIL;
    }
    if (!FillMesh(mesh, m_uniqueVertices.data(), m_uniqueVertices.size() * sizeof(MeshVertex),
                  m_indexData.data(), m_faceMaterials.data(), faces))
    {
        ReleaseCom(mesh);
        return E_FAIL;
    }
    std::unique_ptr<DWORD[]> adjacency(new (std::nothrow) DWORD[3 * size_t(mesh->GetNumFaces())]);
    if (!adjacency)
    {
        ReleaseCom(mesh);
        return E_OUTOFMEMORY;
    }
    mesh->GenerateAdjacency(ADJACENCY_EPSILON, adjacency.get());
    // Wine has no vertex-cache ordering; sorting by material alone still gives one subset each.
    if (FAILED(mesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT | D3DXMESHOPT_VERTEXCACHE, adjacency.get(), nullptr,
                                     nullptr, nullptr)))
    {
        mesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT, adjacency.get(), nullptr, nullptr, nullptr);
    }
    m_systemMesh = mesh;
    return CreateDeviceObjects();
}

void CObjMesh::InvalidateDeviceObjects()
{
    ReleaseCom(m_builtMesh);
}

HRESULT CObjMesh::CreateDeviceObjects()
{
    if (m_builtMesh)
    {
        return S_OK;
    }
    if (!m_systemMesh)
    {
        return E_FAIL;
    }
    // The copy keeps the attribute table: subset i is still exactly the faces of material i.
    // Without a copy the items page shows no model.
    return m_systemMesh->CloneMesh(DRAWN_MESH_OPTIONS, VERTEX_DECLARATION, m_ownerDevice, &m_builtMesh);
}

void CObjMesh::ReleaseAll()
{
    for (size_t i = 0; i < m_materialTable.size(); ++i)
    {
        IDirect3DTexture9*& texture = m_materialTable[i]->m_texture;
        for (size_t j = i + 1; j < m_materialTable.size(); ++j)
        {
            if (m_materialTable[j]->m_texture == texture)
            {
                m_materialTable[j]->m_texture = nullptr;
            }
        }
        ReleaseCom(texture);
    }
    ClearLists();
    ReleaseCom(m_builtMesh);
    ReleaseCom(m_systemMesh);
    m_ownerDevice = nullptr;
}
