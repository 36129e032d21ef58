// CGuiImageCache: the textures of the embedded GUI images, each made once for the device and
// shared by every container and control that shows it. Whoever takes a texture gets a reference
// of its own and releases it as before; the cache releases its own references in Release.
#pragma once

#include <d3d9.h>

#include <map>

// The texture of the embedded image `resourceId` (RCDATA, DDS or PNG) with its top level only:
// nothing draws the GUI's images smaller, and making the smaller levels costs far more than
// the image itself. Null when there is no device or the image cannot be read.
IDirect3DTexture9* CreateImageTexture(IDirect3DDevice9* device, int resourceId);

class CGuiImageCache
{
public:
    CGuiImageCache() = default;
    ~CGuiImageCache() { Release(); }
    CGuiImageCache(const CGuiImageCache&) = delete;
    CGuiImageCache& operator=(const CGuiImageCache&) = delete;

    // A new reference to the image's texture on `device`, made on the first request; null when
    // it cannot be made (and it is not tried again for that device).
    IDirect3DTexture9* AddRefTexture(IDirect3DDevice9* device, int resourceId);
    // Gives back the cache's references; the textures live on while others hold them.
    void Release();

private:
    IDirect3DDevice9* m_device = nullptr; // not owned; the device the textures were made on
    std::map<int, IDirect3DTexture9*> m_textures;
};
