// Focus moves, typing between frames and undo of the edit boxes of one container.
#include "GuiFocus.h"

#include "Gui.h"
#include "GuiTyping.h"

namespace
{
// Returns the first edit box in table order with that id; other control types that share the id
// are skipped.
CRVDXGUIControl* EditWithId(const CRVDXGui& gui, int id)
{
    for (const auto& control : gui.m_controls)
    {
        if (control && control->m_id == id && control->m_type == GUI_TYPE_EDIT)
        {
            return control.get();
        }
    }
    return nullptr;
}
} // namespace

CRVDXGUIControl* FocusedEdit(const CRVDXGui& gui)
{
    for (const auto& control : gui.m_controls)
    {
        if (control && control->m_type == GUI_TYPE_EDIT && control->m_pressed)
        {
            return control.get();
        }
    }
    return nullptr;
}

void FocusEdit(CRVDXGui& gui, CRVDXGUIControl& edit)
{
    // Clearing first leaves this box as the only focused one.
    ClearFocus(gui);
    edit.m_pressed = true;
    edit.m_textSelected = true;
    edit.m_focusText = edit.m_text;
    gui.m_textEntry = true;
}

void ClearFocus(CRVDXGui& gui)
{
    for (const auto& control : gui.m_controls)
    {
        if (control && control->m_type == GUI_TYPE_EDIT)
        {
            control->m_pressed = false;
            control->m_textSelected = false;
        }
    }
    gui.m_textEntry = false;
}

// An empty order returns null without changing the focus.
CRVDXGUIControl* MoveFocus(CRVDXGui& gui, std::span<const int> order, bool backwards)
{
    const CRVDXGUIControl* focused = FocusedEdit(gui);
    const size_t count = order.size();
    // Where the search starts: the focused box's place, or just outside either end.
    size_t place = backwards ? 0 : count - 1;
    for (size_t i = 0; focused && i < count; ++i)
    {
        if (EditWithId(gui, order[i]) == focused)
        {
            place = i;
        }
    }
    for (size_t step = 1; step <= count; ++step)
    {
        // For example, with count 3 and place 1 forwards, the search tries 2, then 0, then 1. The
        // last step comes back to the focused box itself, so a sole box keeps the focus.
        const size_t next = backwards ? (place + count - step) % count : (place + step) % count;
        if (CRVDXGUIControl* edit = EditWithId(gui, order[next]))
        {
            FocusEdit(gui, *edit);
            return edit;
        }
    }
    return nullptr;
}

void TypeIntoEdit(CRVDXGUIControl& edit, std::wstring_view typed)
{
    TypeInto(edit.m_text, edit.m_textSelected, typed, edit.m_option, edit.m_maxLength);
}

// Undo keeps the focus and leaves the restored text selected, so the next typed character replaces
// it.
void UndoEdit(CRVDXGUIControl& edit)
{
    edit.m_text = edit.m_focusText;
    edit.m_textSelected = true;
}
