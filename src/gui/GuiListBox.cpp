// The list box part of the per-frame pass (cells, selection, scroll bar) and its cell layout.
#include "GuiListBox.h"

#include "Gui.h"
#include "GuiDraw.h"
#include "GuiTypes.h"

#include <d3dx9math.h>

#include <algorithm>

namespace
{
// Draws a bar image stretched by the scale; the sprite transform scales the position too, so
// the position is divided by it to land on the rectangle's corner.
void DrawBar(ID3DXSprite* sprite, IDirect3DTexture9* texture, const RECT& source, const float scale[2],
             const RECT& rect, float z)
{
    D3DXMATRIX transform;
    D3DXMatrixScaling(&transform, scale[0], scale[1], 1.0f);
    sprite->SetTransform(&transform);
    // The transform scales the position as well, so with scale 2 and rect.left 100 the position is
    // 50, which the transform turns back into 100.
    const D3DXVECTOR3 position(static_cast<float>(rect.left) / scale[0],
                               static_cast<float>(rect.top) / scale[1], z);
    if (texture)
    {
        sprite->Draw(texture, &source, nullptr, &position, 0xFFFFFFFF);
    }
    // The transform goes back to identity even when there is no texture, so later draws in the
    // same sprite batch are not stretched by this bar's scale.
    D3DXMatrixIdentity(&transform);
    sprite->SetTransform(&transform);
}
} // namespace

void CRVDXGUIListBox::AddListItem()
{
    CRVDXGUIListBoxItem item;
    item.m_index = static_cast<int>(m_items.size());
    // Holding the column count at 1 or more avoids dividing by zero when m_columns is 0. For
    // example, with 3 columns, index 4 lands in column 1 of row 1; DrawCells rewrites top and
    // bottom on every pass.
    const int columns = std::max(m_columns, 1);
    item.m_rect.left = (item.m_index % columns) * m_itemWidth + m_itemOffsetX + m_rect.left;
    item.m_rect.top = (item.m_index / columns) * m_itemHeight + m_itemOffsetY + m_rect.top;
    item.m_rect.right = item.m_rect.left + m_itemWidth;
    item.m_rect.bottom = item.m_rect.top + m_itemHeight;
    m_items.push_back(item);
}

void CRVDXGUIListBox::ScrollTo(int p)
{
    // The upper bound is kept at 0 or more because std::clamp needs low <= high, so a track no
    // longer than the thumb pins the thumb at 0.
    p = std::clamp(p, 0, std::max(m_trackLength - m_thumbLength, 0));
    m_thumbRect.top = m_trackRect.top + m_thumbOffsetY + p;
    m_thumbRect.bottom = m_thumbRect.top + m_thumbLength;
}

int CRVDXGUIListBox::ThumbPosition() const
{
    return m_thumbRect.top - m_trackRect.top - m_thumbOffsetY;
}

int CRVDXGUIListBox::ScrollRange() const
{
    // For example, 7 items in 3 columns give 9 / 3 = 3 rows; with a height of 50 and a track of
    // 100 the range is 150 - 100 = 50.
    const int rows = m_columns > 0 ? (static_cast<int>(m_items.size()) + 2) / m_columns : 0;
    return std::max(rows * m_itemHeight - m_trackLength, 0);
}

void CRVDXGUIListBox::ScrollRows(int rows)
{
    const int range = ScrollRange();
    const int travel = m_trackLength - m_thumbLength;
    if (range <= 0 || travel <= 0 || m_itemHeight <= 0)
    {
        return;
    }
    // Row k is the first one shown from the first thumb position that scrolls k whole rows.
    const auto positionOf = [&](int row) { return (row * m_itemHeight * travel + range - 1) / range; };
    const int position = ThumbPosition();
    // This is the row now at the top: the scrolled pixels divided by m_itemHeight, rounded down.
    // With range 50, travel 80 and height 50, positionOf(1) is (4000 + 49) / 50 = 80. At position
    // 30, top is 0; a step up (30 > positionOf(0)) first makes it 1 and then lands on row 0.
    // Rounding up in positionOf makes the scroll that DrawCells derives reach at least row *
    // m_itemHeight.
    int top = position * range / (travel * m_itemHeight);
    if (rows < 0 && position > positionOf(top))
    {
        ++top; // the first step up shows the partly hidden row whole
    }
    // This is one past the last row that can reach the top. ScrollTo cuts back positions past the
    // track, so in the example positionOf(2) = 160 ends at 80.
    const int lastTop = range / m_itemHeight + 1;
    ScrollTo(positionOf(std::clamp(top + rows, 0, lastTop)));
}

int CRVDXGUIListBox::ProcessListBox(int event, int leftButton, int x, int y)
{
    // Without the container's device and sprite nothing is drawn, and the event passes through
    // unchanged.
    if (!m_owner || !m_owner->m_device || !m_owner->m_sprite)
    {
        return event;
    }
    IDirect3DDevice9* device = m_owner->m_device;
    ID3DXSprite* sprite = m_owner->m_sprite;
    SetAlphaBlend(device, true);
    sprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE);
    int result = event;
    DrawCells(event, leftButton, x, y, result);
    // The scroll bar is handled and drawn only while m_option is nonzero, inside the same sprite
    // batch as the cells.
    if (m_option)
    {
        ProcessScrollBar(leftButton, x, y);
    }
    sprite->End();
    SetAlphaBlend(device, false);
    return result;
}

void CRVDXGUIListBox::DrawCells(int event, int leftButton, int x, int y, int& result)
{
    // This guards the divisions by m_columns and m_itemHeight below.
    if (m_columns <= 0 || m_itemHeight <= 0)
    {
        return;
    }
    const CRVDXGUIStyle* style = m_owner->StyleAt(m_itemStyle);
    IDirect3DTexture9* texture = style ? style->m_texture : nullptr;
    // Cells react to the pointer only when the caller reports some event for the box.
    const bool overBox = event != GUI_EVENT_NONE;
    const int range = ScrollRange();
    const int travel = m_trackLength - m_thumbLength;
    const int visibleTop = m_itemOffsetY + m_rect.top;
    // The scrolled pixels are the thumb's share of its travel times the range: a thumb at 40 of a
    // travel of 80, with a range of 50, scrolls 25.
    const double scrolled = travel > 0 ? static_cast<double>(ThumbPosition()) / travel * range : 0.0;
    const int base = static_cast<int>(visibleTop - scrolled);
    for (CRVDXGUIListBoxItem& item : m_items)
    {
        // Only top and bottom follow the scroll; left and right stay as AddListItem set them.
        const int top = (item.m_index / m_columns) * m_itemHeight + base;
        const int bottom = top + m_itemHeight;
        item.m_rect.top = top;
        item.m_rect.bottom = bottom;
        if (bottom <= visibleTop)
        {
            item.m_visible = false;
            continue;
        }
        // Cells come in index order, so once one starts below the box, every later one does too.
        if (top >= m_rect.bottom)
        {
            item.m_visible = false;
            break;
        }
        item.m_visible = true;
        RECT source = m_itemSource;
        D3DXVECTOR3 position(static_cast<float>(item.m_rect.left), static_cast<float>(top), 0.0f);
        // A cell cut by the visible top is drawn from there. Its source start moves by the hidden
        // screen pixels scaled to texture pixels, so 10 hidden pixels of a 50-pixel cell whose
        // image is 100 high skip 20.
        if (top < visibleTop)
        {
            const int hidden = visibleTop - top;
            position.y += static_cast<float>(hidden);
            source.top += hidden * (m_itemSource.bottom - m_itemSource.top) / m_itemHeight;
        }
        if (bottom > m_rect.bottom)
        {
            source.bottom -= bottom - m_rect.bottom;
        }
        if (texture)
        {
            m_owner->m_sprite->Draw(texture, &source, nullptr, &position, 0xFFFFFFFF);
        }
        if (!overBox)
        {
            continue;
        }
        // m_pressed makes a press select once rather than on every frame; a release or leaving the
        // cell rearms it.
        if (IsOver(item.m_rect, x, y))
        {
            if (leftButton == BUTTON_UP)
            {
                item.m_pressed = false;
            }
            else if (leftButton == BUTTON_PRESSED && !item.m_pressed)
            {
                m_selected = item.m_index;
                result = GUI_EVENT_SELECT;
                item.m_pressed = true;
            }
        }
        else
        {
            item.m_pressed = false;
        }
    }
}

void CRVDXGUIListBox::ProcessScrollBar(int leftButton, int x, int y)
{
    // A release anywhere ends a drag, even after the pointer has left the thumb.
    if (leftButton == BUTTON_UP)
    {
        m_dragging = false;
    }
    if (IsOver(m_thumbRect, x, y))
    {
        if (leftButton == BUTTON_PRESSED && !m_dragging)
        {
            // This keeps the pointer's offset from the thumb's top, so the thumb does not jump
            // under the pointer while dragged.
            m_grab = y - ThumbPosition();
            m_dragging = true;
        }
    }
    else if (IsOver(m_trackRect, x, y))
    {
        // A press and then a release, both over the track, jump the thumb's top to the pointer
        // (clamped by ScrollTo); moving off the bar in between cancels it.
        if (leftButton == BUTTON_UP && m_trackPressed)
        {
            m_trackPressed = false;
            ScrollTo(y - m_trackRect.top - m_thumbOffsetY);
        }
        else if (leftButton == BUTTON_PRESSED && !m_trackPressed)
        {
            m_trackPressed = true;
        }
    }
    else
    {
        m_trackPressed = false;
    }
    ID3DXSprite* sprite = m_owner->m_sprite;
    DrawBar(sprite, m_trackTexture, m_trackSource, m_trackScale, m_trackRect, 0.3f);
    // The drag moves the thumb after the track is drawn but before the thumb is, so the thumb
    // shows this frame's position.
    if (m_dragging)
    {
        ScrollTo(y - m_grab);
    }
    DrawBar(sprite, m_thumbTexture, m_thumbSource, m_thumbScale, m_thumbRect, 0.2f);
}
