// CRVDXGui across a lost device: the default-pool objects given back before the device's Reset and
// made again after it, and every device object moved to a new device when the old one is gone.
// The container's tables, controls and texts never change here.
#include "Gui.h"

#include "ComRelease.h"

#include <d3dx9tex.h>

#include <unordered_set>

namespace
{
// Calls `visit` with every texture field of the container. Fields may share a texture (a
// control's pressed and hover looks borrow its normal one, a list box's thumb its track).
template <class Visit> void ForEachTextureField(CRVDXGui& gui, Visit visit)
{
    visit(gui.m_background);
    for (CRVDXGUIStyle& style : gui.m_styles)
    {
        visit(style.m_texture);
    }
    for (const auto& control : gui.m_controls)
    {
        if (!control)
        {
            continue;
        }
        visit(control->m_texture);
        visit(control->m_pressedTexture);
        visit(control->m_hoverTexture);
        if (auto* listBox = dynamic_cast<CRVDXGUIListBox*>(control.get()))
        {
            visit(listBox->m_trackTexture);
            visit(listBox->m_thumbTexture);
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
    std::unordered_set<IDirect3DTexture9*> held;
    ForEachTextureField(*this, [&](IDirect3DTexture9*& field) {
        if (field)
        {
            m_detachedTextures[&field] = field;
            held.insert(field);
            field = nullptr;
        }
    });
    for (IDirect3DTexture9* texture : held)
    {
        texture->Release(); // each once, however many fields shared it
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
    // Fields that shared an old texture share its new one, so ownership stays as it was.
    std::unordered_map<IDirect3DTexture9*, IDirect3DTexture9*> made;
    ForEachTextureField(*this, [&](IDirect3DTexture9*& field) {
        auto detached = m_detachedTextures.find(&field);
        if (detached == m_detachedTextures.end())
        {
            return;
        }
        auto [entry, fresh] = made.try_emplace(detached->second, nullptr);
        if (fresh)
        {
            auto image = images.find(detached->second);
            entry->second = image != images.end() ? CreateTexture(image->second) : nullptr;
        }
        field = entry->second;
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
