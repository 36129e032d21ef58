// CGuiImageCache and CreateImageTexture: D3DX reads the embedded images; one level each.
#include "GuiImages.h"

#include "ComRelease.h"

#include <d3dx9tex.h>

// Returns null for a null device or a failed load. The managed pool keeps the texture across a
// device Reset.
IDirect3DTexture9* CreateImageTexture(IDirect3DDevice9* device, int resourceId)
{
    IDirect3DTexture9* texture = nullptr;
    if (device &&
        FAILED(D3DXCreateTextureFromResourceExW(device, nullptr, MAKEINTRESOURCEW(resourceId), D3DX_DEFAULT,
                                                D3DX_DEFAULT, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
                                                D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &texture)))
    {
        texture = nullptr;
    }
    return texture;
}

IDirect3DTexture9* CGuiImageCache::AddRefTexture(IDirect3DDevice9* device, int resourceId)
{
    // A new device drops every texture cached for the old one.
    if (device != m_device)
    {
        Release();
        m_device = device;
    }
    auto known = m_textures.find(resourceId);
    if (known == m_textures.end())
    {
        // A failed load is cached as null, so it is not retried until Release or a device change.
        known = m_textures.emplace(resourceId, CreateImageTexture(device, resourceId)).first;
    }
    // Each non-null result carries a reference the caller must release; the cache keeps its own.
    if (known->second)
    {
        known->second->AddRef();
    }
    return known->second;
}

void CGuiImageCache::Release()
{
    for (auto& [id, texture] : m_textures)
    {
        ReleaseCom(texture);
    }
    m_textures.clear();
    m_device = nullptr;
}
