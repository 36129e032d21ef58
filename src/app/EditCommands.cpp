// CMainFrame's standard editing commands on the focused box: Cut, Copy and Paste through the
// clipboard as Unicode text, and Undo. Their toolbar buttons are enabled only while a box has the
// focus; New is always greyed, since there is nothing to create.
#include "MainFrame.h"

#include "Clipboard.h"
#include "FrameworkIds.h"
#include "GuiFocus.h"

bool CMainFrame::OnEditCommand(UINT id)
{
    // What was typed before the command's keys comes first.
    FlushTyping();
    CRVDXGUIControl* edit = m_textEntry ? FocusedEdit(PageGui()) : nullptr;
    if (!edit)
    {
        return true;
    }
    switch (id)
    {
    case ID_EDIT_COPY: SetClipboardText(m_hWnd, edit->m_text); break;
    case ID_EDIT_CUT:
        if (SetClipboardText(m_hWnd, edit->m_text))
        {
            edit->m_text.clear();
            edit->m_textSelected = false;
        }
        break;
    case ID_EDIT_PASTE:
        // As if typed: the box's own rules keep what it accepts.
        if (const std::optional<std::wstring> text = GetClipboardText(m_hWnd))
        {
            TypeIntoEdit(*edit, *text);
        }
        break;
    case ID_EDIT_UNDO: UndoEdit(*edit); break;
    }
    return true;
}

void CMainFrame::UpdateEditCommands()
{
    m_toolBar.EnableButton(ID_FILE_NEW, false);
    for (UINT command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
    {
        m_toolBar.EnableButton(command, m_textEntry);
    }
}
