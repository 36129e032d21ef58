// CRVDXGui across a lost device: the default-pool objects given back before the device's Reset and
// made again after it, and every device object moved to a new device when the old one is gone.
// The container's tables, controls and texts never change here.
#include "Gui.h"

#include "ComRelease.h"

#include <d3dx9tex.h>

#include <vector>

namespace
{
// Calls `visit(field, owner)` with every texture field of the container. A field with an owner
// borrows the owner's texture when it holds the same one (a control's pressed and hover looks
// its normal one, a list box's thumb its track) and owns a reference of its own otherwise;
// owners come first.
template <class Visit> void ForEachTextureField(CRVDXGui& gui, Visit visit)
{
    visit(gui.m_background, nullptr);
    for (CRVDXGUIStyle& style : gui.m_styles)
    {
        visit(style.m_texture, nullptr);
    }
    for (const auto& control : gui.m_controls)
    {
        if (!control)
        {
            continue;
        }
        visit(control->m_texture, nullptr);
        visit(control->m_pressedTexture, &control->m_texture);
        visit(control->m_hoverTexture, &control->m_texture);
        if (auto* listBox = dynamic_cast<CRVDXGUIListBox*>(control.get()))
        {
            visit(listBox->m_trackTexture, nullptr);
            visit(listBox->m_thumbTexture, &listBox->m_trackTexture);
        }
    }
}
} // namespace

void CRVDXGui::InvalidateDeviceObjects()
{
    for (IDirect3DVertexBuffer9*& quad : m_quads)
    {
        ReleaseCom(quad);
    }
    ReleaseCom(m_backgroundQuad);
    for (ID3DXFont* font : m_fonts)
    {
        if (font)
        {
            font->OnLostDevice();
        }
    }
    if (m_sprite)
    {
        m_sprite->OnLostDevice();
    }
    // A text's texture is drawn again, from the same text, the next time it is shown.
    for (const auto& control : m_controls)
    {
        if (control)
        {
            control->m_textCache.Release();
        }
    }
    for (CRVDXGUINotice& notice : m_notices)
    {
        notice.m_textCache.Release();
    }
}

void CRVDXGui::CreateDeviceObjects()
{
    for (size_t i = 0; i < m_quads.size() && i < m_quadVertices.size(); ++i)
    {
        if (!m_quads[i])
        {
            m_quads[i] = CreateQuad(m_quadVertices[i].data());
        }
    }
    if (m_backgroundVertices && !m_backgroundQuad)
    {
        m_backgroundQuad = CreateQuad(m_backgroundVertices->data());
    }
    for (ID3DXFont* font : m_fonts)
    {
        if (font)
        {
            font->OnResetDevice();
        }
    }
    if (m_sprite)
    {
        m_sprite->OnResetDevice();
    }
}

void CRVDXGui::DetachDevice()
{
    m_detachedTextures.clear();
    std::vector<IDirect3DTexture9*> owned;
    ForEachTextureField(*this, [&](IDirect3DTexture9*& field, IDirect3DTexture9** owner) {
        if (field)
        {
            m_detachedTextures[&field] = field;
            if (!owner || *owner != field)
            {
                owned.push_back(field);
            }
        }
    });
    ForEachTextureField(*this, [](IDirect3DTexture9*& field, IDirect3DTexture9**) { field = nullptr; });
    for (IDirect3DTexture9* texture : owned)
    {
        texture->Release(); // one reference per owning field, as ReleaseAll gives them back
    }
    m_detachedFonts.assign(m_fonts.size(), std::nullopt);
    for (size_t i = 0; i < m_fonts.size(); ++i)
    {
        D3DXFONT_DESCW description{};
        if (m_fonts[i] && SUCCEEDED(m_fonts[i]->GetDescW(&description)))
        {
            m_detachedFonts[i] = description;
        }
        ReleaseCom(m_fonts[i]);
    }
    m_detachedSprite = m_sprite != nullptr;
    ReleaseCom(m_sprite);
    m_device = nullptr;
}

void CRVDXGui::AttachDevice(IDirect3DDevice9* device)
{
    m_device = device;
    // The old textures' addresses may come back for new ones: take their images first.
    std::unordered_map<IDirect3DTexture9*, int> images;
    for (const auto& [field, old] : m_detachedTextures)
    {
        if (auto found = m_textureSources.find(old); found != m_textureSources.end())
        {
            images[old] = found->second;
            m_textureSources.erase(found);
        }
    }
    // A field that borrowed its owner's texture borrows the owner's new one; every other field
    // gets a reference of its own, so ownership stays as it was.
    ForEachTextureField(*this, [&](IDirect3DTexture9*& field, IDirect3DTexture9** owner) {
        auto detached = m_detachedTextures.find(&field);
        if (detached == m_detachedTextures.end())
        {
            return;
        }
        if (owner)
        {
            auto ownerDetached = m_detachedTextures.find(owner);
            if (ownerDetached != m_detachedTextures.end() && ownerDetached->second == detached->second)
            {
                field = *owner;
                return;
            }
        }
        auto image = images.find(detached->second);
        field = image != images.end() ? CreateTexture(image->second) : nullptr;
    });
    m_detachedTextures.clear();
    for (size_t i = 0; i < m_fonts.size() && i < m_detachedFonts.size(); ++i)
    {
        if (m_detachedFonts[i])
        {
            D3DXCreateFontIndirectW(device, &*m_detachedFonts[i], &m_fonts[i]);
        }
    }
    m_detachedFonts.clear();
    if (m_detachedSprite)
    {
        D3DXCreateSprite(device, &m_sprite);
    }
    m_detachedSprite = false;
}
