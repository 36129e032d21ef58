// CRVDXGui resources (background, fonts, styles, quads), control table, value exchange, notices
// and release. Builders are in GuiBuilders.cpp, the per-frame pass in GuiFrame.cpp.
#include "Gui.h"

#include "Clock.h"
#include "ComRelease.h"
#include "FontFallback.h"
#include "GuiImages.h"

#include <cstring>

// Coordinates are the pixel rectangle divided by the top level's size: on a 256×128 texture, {64,
// 0, 128, 32} gives u 0.25 to 0.5 and v 0 to 0.25. Zero or unknown sizes fall back to the whole
// texture, which also avoids a division by zero.
GuiUv TextureUv(IDirect3DTexture9* texture, const RECT* pixels)
{
    D3DSURFACE_DESC desc = {};
    if (!pixels || !texture || FAILED(texture->GetLevelDesc(0, &desc)) || desc.Width == 0 || desc.Height == 0)
    {
        return GuiUv{0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float width = static_cast<float>(desc.Width);
    const float height = static_cast<float>(desc.Height);
    return GuiUv{static_cast<float>(pixels->left) / width, static_cast<float>(pixels->top) / height,
                 static_cast<float>(pixels->right) / width, static_cast<float>(pixels->bottom) / height};
}

void MakeQuadVertices(const RECT& rect, const GuiUv& uv, float z, GuiVertex vertices[4])
{
    const float left = static_cast<float>(rect.left);
    const float top = static_cast<float>(rect.top);
    const float right = static_cast<float>(rect.right);
    const float bottom = static_cast<float>(rect.bottom);
    // The order right-top, right-bottom, left-top, left-bottom makes the two triangles of a strip.
    vertices[0] = {right, top, z, 1.0f, uv.uRight, uv.vTop};
    vertices[1] = {right, bottom, z, 1.0f, uv.uRight, uv.vBottom};
    vertices[2] = {left, top, z, 1.0f, uv.uLeft, uv.vTop};
    vertices[3] = {left, bottom, z, 1.0f, uv.uLeft, uv.vBottom};
}

CRVDXGui::~CRVDXGui()
{
    ReleaseAll();
    m_notices.clear();
}

IDirect3DTexture9* CRVDXGui::CreateTexture(int resourceId)
{
    // With an image cache, textures of one image are shared through AddRef; without one, every
    // call loads a new texture.
    IDirect3DTexture9* texture =
        m_images ? m_images->AddRefTexture(m_device, resourceId) : CreateImageTexture(m_device, resourceId);
    if (texture)
    {
        // The resource id is kept per texture, so the texture can be loaded again on another
        // device.
        m_textureSources[texture] = resourceId;
    }
    return texture;
}

IDirect3DVertexBuffer9* CRVDXGui::CreateQuad(const GuiVertex* vertices) const
{
    IDirect3DVertexBuffer9* quad = nullptr;
    // Default-pool buffers are lost when the device is reset, which is why each quad's vertices
    // are also kept in memory.
    if (!m_device || FAILED(m_device->CreateVertexBuffer(GUI_QUAD_BYTES, GUI_BUFFER_USAGE, GUI_VERTEX_FVF,
                                                         D3DPOOL_DEFAULT, &quad, nullptr)))
    {
        return nullptr;
    }
    void* data = nullptr;
    if (SUCCEEDED(quad->Lock(0, GUI_QUAD_BYTES, &data, D3DLOCK_DISCARD)))
    {
        std::memcpy(data, vertices, GUI_QUAD_BYTES);
        quad->Unlock();
    }
    return quad;
}

void CRVDXGui::SetBackground(int resourceId)
{
    // Releasing first lets a later call replace the background without keeping the old one.
    ReleaseCom(m_background);
    ReleaseCom(m_backgroundQuad);
    m_background = CreateTexture(resourceId);
    // The background ignores m_originX and sits at depth 1, behind anything 3D drawn after it.
    const RECT canvas = {0, m_originY, m_width, m_originY + m_height};
    QuadVertices vertices;
    MakeQuadVertices(canvas, GuiUv{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f, vertices.data());
    // These vertices let the quad be made again after a reset.
    m_backgroundVertices = vertices;
    m_backgroundQuad = CreateQuad(vertices.data());
}

void CRVDXGui::AddFont(const wchar_t* face, int height, int& index)
{
    if (!m_device || !face)
    {
        return;
    }
    const std::wstring chosen = ChooseInstalledFace(face);
    ID3DXFont* font = nullptr;
    D3DXCreateFontW(m_device, height, 0, 0, 1, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLEARTYPE_NATURAL_QUALITY, 0, chosen.c_str(), &font);
    // The index is the count before the push. A failed creation still takes a null slot, so the
    // indexes of later fonts stay the same.
    index = FontCount();
    m_fonts.push_back(font);
}

void CRVDXGui::AddStyle(int resourceId, int width, int height, const RECT* normal, const RECT* pressed,
                        int& index)
{
    CRVDXGUIStyle style;
    style.m_width = width;
    style.m_height = height;
    style.m_texture = CreateTexture(resourceId);
    style.m_uv = TextureUv(style.m_texture, normal);
    if (pressed)
    {
        style.m_pressedUv = TextureUv(style.m_texture, pressed);
    }
    // As with fonts, a style whose texture failed still takes its index.
    index = StyleCount();
    m_styles.push_back(style);
}

void CRVDXGui::AddQuad(const GuiVertex* vertices)
{
    if (vertices)
    {
        // Vertices and buffer are pushed together, even when CreateQuad fails, so entry i of
        // m_quadVertices always describes m_quads[i].
        m_quadVertices.push_back({vertices[0], vertices[1], vertices[2], vertices[3]});
        m_quads.push_back(CreateQuad(vertices));
    }
}

int CRVDXGui::AddRectQuad(const RECT& rect, const GuiUv& uv)
{
    const int index = QuadCount();
    GuiVertex vertices[4];
    // Depth 0 puts these quads in front of the background at depth 1.
    MakeQuadVertices(rect, uv, 0.0f, vertices);
    AddQuad(vertices);
    return index;
}

CRVDXGUIControl* CRVDXGui::AddControl(std::unique_ptr<CRVDXGUIControl> control)
{
    m_controls.push_back(std::move(control));
    return m_controls.back().get();
}

ID3DXFont* CRVDXGui::FontAt(int index) const
{
    return index >= 0 && index < FontCount() ? m_fonts[index] : nullptr;
}

const CRVDXGUIStyle* CRVDXGui::StyleAt(int index) const
{
    return index >= 0 && index < StyleCount() ? &m_styles[index] : nullptr;
}

IDirect3DVertexBuffer9* CRVDXGui::QuadAt(int index) const
{
    return index >= 0 && index < QuadCount() ? m_quads[index] : nullptr;
}

CRVDXGUIControl* CRVDXGui::FindControl(int id) const
{
    for (const auto& control : m_controls)
    {
        // Empty entries left by ReleaseControl are skipped; with duplicate ids, the earliest
        // control wins.
        if (control && control->m_id == id)
        {
            return control.get();
        }
    }
    return nullptr;
}

namespace
{
// A shown value replaces what the box was editing, so that undo goes back to it rather than to a
// value of another record or another save.
void ShowText(CRVDXGUIControl& control, const std::wstring& text)
{
    control.m_text = text;
    control.m_focusText = text;
}
} // namespace

void CRVDXGui::ExchangeText(int direction, int id, std::wstring& text)
{
    CRVDXGUIControl* control = FindControl(id);
    if (!control)
    {
        return;
    }
    // Every direction other than GUI_EXCHANGE_SHOW reads from the control.
    if (direction != GUI_EXCHANGE_SHOW)
    {
        text = control->m_text;
    }
    else
    {
        ShowText(*control, text);
    }
}

void CRVDXGui::ExchangeInt(int direction, int id, int32_t& value)
{
    CRVDXGUIControl* control = FindControl(id);
    if (!control)
    {
        return;
    }
    if (direction != GUI_EXCHANGE_SHOW)
    {
        // Show and collect round-trip: -5 is shown as "-5" and read back as -5.
        value = ParseInt(control->m_text);
    }
    else
    {
        ShowText(*control, FormatInt(value));
    }
}

void CRVDXGui::ReleaseControl(std::unique_ptr<CRVDXGUIControl>& control)
{
    if (!control)
    {
        return;
    }
    if (auto* listBox = dynamic_cast<CRVDXGUIListBox*>(control.get()))
    {
        // Track and thumb may share one texture; clearing the thumb first keeps that reference
        // from being released twice.
        if (listBox->m_thumbTexture == listBox->m_trackTexture)
        {
            listBox->m_thumbTexture = nullptr;
        }
        ReleaseCom(listBox->m_trackTexture);
        ReleaseCom(listBox->m_thumbTexture);
    }
    // The pressed and hover looks often borrow the normal texture; only distinct ones are owned.
    if (control->m_pressedTexture == control->m_texture)
    {
        control->m_pressedTexture = nullptr;
    }
    if (control->m_hoverTexture == control->m_texture)
    {
        control->m_hoverTexture = nullptr;
    }
    ReleaseCom(control->m_texture);
    ReleaseCom(control->m_pressedTexture);
    ReleaseCom(control->m_hoverTexture);
    // The entry stays in m_controls, empty, so the other controls keep their places and drawing
    // order.
    control.reset();
}

void CRVDXGui::ClearListLabels()
{
    for (auto& control : m_controls)
    {
        if (control && control->m_id == GUI_LIST_LABEL_ID)
        {
            // ReleaseControl empties the entry in place and erases nothing, so this loop stays
            // valid.
            ReleaseControl(control);
        }
    }
}

void CRVDXGui::AddNotice(const std::wstring& text, D3DCOLOR color)
{
    const DWORD now = GuiTickCount();
    // A notice starts with both of its tick fields at the current tick and its position at
    // m_height.
    m_notices.push_back(CRVDXGUINotice{text, color, now, now, m_height, {}});
}

void CRVDXGui::ReleaseAll()
{
    ReleaseCom(m_background);
    ReleaseCom(m_backgroundQuad);
    for (ID3DXFont*& font : m_fonts)
    {
        ReleaseCom(font);
    }
    m_fonts.clear();
    for (IDirect3DVertexBuffer9*& quad : m_quads)
    {
        ReleaseCom(quad);
    }
    m_quads.clear();
    m_quadVertices.clear();
    m_backgroundVertices.reset();
    for (auto& control : m_controls)
    {
        ReleaseControl(control);
    }
    m_controls.clear();
    for (CRVDXGUIStyle& style : m_styles)
    {
        ReleaseCom(style.m_texture);
    }
    m_styles.clear();
    for (CRVDXGUINotice& notice : m_notices)
    {
        // Notices themselves stay; only their cached text textures are released.
        notice.m_textCache.Release();
    }
    if (m_sprite)
    {
        m_sprite->OnLostDevice();
    }
    ReleaseCom(m_sprite);
    // The rebuild records and the detached state go with the objects they described.
    m_textureSources.clear();
    m_detachedTextures.clear();
    m_detachedFonts.clear();
    m_detachedSprite = false;
}
