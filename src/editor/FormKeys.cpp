// The keys and the wheel of the editor's form: Tab and Shift+Tab move the focus through the
// page's boxes in reading order, Enter leaves a box, the list keys and the wheel over the
// character list choose a character, and the wheel scrolls the items page's grid.
#include "MainFrame.h"

#include "GuiFocus.h"
#include "ScreenIds.h"
#include "TheDocument.h"

namespace
{
// Reading order: the name, the four attributes, the attribute points, the skills top to bottom,
// the skill and the weapon points.
constexpr std::array<int, 32> CHARACTER_PAGE_ORDER = [] {
    std::array<int, 32> order{SCREEN_ID_NAME,     SCREEN_ID_STRENGTH, SCREEN_ID_AGILITY,
                              SCREEN_ID_INTELLIGENCE, SCREEN_ID_CHARISMA, SCREEN_ID_ATTRIBUTE_POINTS};
    for (int k = 0; k < SKILL_ROW_COUNT; ++k)
    {
        order[size_t(6 + k)] = SCREEN_ID_FIRST_SKILL + k;
    }
    order[30] = SCREEN_ID_SKILL_POINTS;
    order[31] = SCREEN_ID_WEAPON_POINTS;
    return order;
}();
constexpr std::array<int, 1> ITEMS_PAGE_ORDER{SCREEN_ID_MONEY};

bool Contains(const RECT& rect, int x, int y)
{
    return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}
} // namespace

CRVDXGui& CMainFrame::PageGui()
{
    switch (m_page)
    {
    case PAGE_CHARACTER: return m_characterPageGui;
    case PAGE_ITEMS: return m_itemsPageGui;
    }
    return m_mainPageGui;
}

void CMainFrame::FlushTyping()
{
    if (CRVDXGUIControl* edit = FocusedEdit(PageGui()))
    {
        TypeIntoEdit(*edit, m_typedText);
    }
    m_typedText.clear();
}

void CMainFrame::MoveBoxFocus(bool backwards)
{
    if (!TheDocument().IsLoaded())
    {
        return;
    }
    if (m_page == PAGE_CHARACTER)
    {
        MoveFocus(m_characterPageGui, CHARACTER_PAGE_ORDER, backwards);
    }
    else if (m_page == PAGE_ITEMS)
    {
        MoveFocus(m_itemsPageGui, ITEMS_PAGE_ORDER, backwards);
    }
    m_textEntry = PageGui().m_textEntry;
}

void CMainFrame::LeaveBox()
{
    ClearFocus(PageGui());
    m_textEntry = false;
}

void CMainFrame::OnListKey(UINT key)
{
    CSaveDocument& document = TheDocument();
    if (m_page != PAGE_CHARACTER || m_textEntry || !document.IsLoaded())
    {
        return;
    }
    // The whole list fits on its page: Page Up and Page Down go to its ends, as Home and End do.
    switch (key)
    {
    case VK_UP: SelectCharacterRow(CurrentRow() - 1); break;
    case VK_DOWN: SelectCharacterRow(CurrentRow() + 1); break;
    case VK_PRIOR:
    case VK_HOME: SelectCharacterRow(0); break;
    case VK_NEXT:
    case VK_END: SelectCharacterRow(document.m_companionCount); break;
    }
}

void CMainFrame::OnWheel(int delta, int x, int y)
{
    // A fine-grained wheel sends parts of a notch; they add up.
    m_wheelDelta += delta;
    const int notches = m_wheelDelta / WHEEL_DELTA;
    m_wheelDelta -= notches * WHEEL_DELTA;
    if (notches == 0 || !TheDocument().IsLoaded())
    {
        return;
    }
    if (m_page == PAGE_ITEMS && m_itemGrid &&
        (Contains(m_itemGrid->m_rect, x, y) || Contains(m_itemGrid->m_trackRect, x, y)))
    {
        m_itemGrid->ScrollRows(-notches);
    }
    else if (m_page == PAGE_CHARACTER && IsOverCharacterList(x, y))
    {
        // As a click on the list would, the wheel there takes the focus from the box.
        FlushTyping();
        LeaveBox();
        SelectCharacterRow(CurrentRow() - notches);
    }
}

int CMainFrame::CurrentRow() const
{
    const CSaveDocument& document = TheDocument();
    return document.m_current == &document.m_player ? 0 : int(document.m_current - document.m_companions.data());
}

bool CMainFrame::IsOverCharacterList(int x, int y) const
{
    RECT list{0, 0, 0, 0};
    for (const CRVDXGUIControl* label : m_characterItems)
    {
        if (label)
        {
            UnionRect(&list, &list, &label->m_rect);
        }
    }
    return Contains(list, x, y);
}
