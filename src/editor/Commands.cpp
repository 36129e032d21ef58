// CMainFrame::OnGuiEvent, the editor's command handler: clicks on the menu, the page buttons, the
// logo and the character list become load, save, save as, web pages, page changes, character
// selection and quit. Page changes and selection collect the edits first; quitting and loading
// ask about unsaved edits first.
#include "MainFrame.h"

#include "GuiFocus.h"
#include "ScreenIds.h"
#include "TheDocument.h"
#include "WebAddresses.h"
#include "WebPage.h"

#include <algorithm>
#include <string>

namespace
{
const std::string FORUM_THREAD_URL = std::string(FORUM_HOST_URL) + "/viewthread.php?tid=175687";
} // namespace

void CMainFrame::OnGuiEvent(int id, int event, CRVDXGUIControl& control)
{
    if (event != GUI_EVENT_CLICK)
    {
        return;
    }
    CSaveDocument& document = TheDocument();
    switch (id)
    {
    case SCREEN_ID_LIST_LABEL: SelectCharacter(control); break;
    case SCREEN_ID_LOAD: LoadAnotherSave(); break;
    case SCREEN_ID_HOME_PAGE:
    case SCREEN_ID_LOGO: OpenWebPage(HOME_PAGE_URL); break;
    case SCREEN_ID_FORUM: OpenWebPage(FORUM_THREAD_URL.c_str()); break;
    case SCREEN_ID_EDIT_CHARACTER: GoToPage(PAGE_CHARACTER); break;
    case SCREEN_ID_QUIT: Quit(); break;
    case SCREEN_ID_SAVE: document.SaveDocument(); break;
    case SCREEN_ID_SAVE_AS: document.SaveDocumentAs(); break;
    case SCREEN_ID_EDIT_ITEMS: GoToPage(PAGE_ITEMS); break;
    case SCREEN_ID_DONE: GoToPage(PAGE_MAIN); break;
    }
}

// Both would lose the unsaved edits: they are saved or discarded first, as the user says.
void CMainFrame::LoadAnotherSave()
{
    if (SaveOrDiscardEdits())
    {
        TheDocument().LoadSave();
    }
}

void CMainFrame::Quit()
{
    if (SaveOrDiscardEdits())
    {
        PostQuitMessage(0);
    }
}

void CMainFrame::GoToPage(int page)
{
    // Every page's controls show the current values already: collecting is all a change needs.
    // The keys that follow at once, before a frame, go by the new page's focus.
    if (m_page != page)
    {
        ExchangeCharacter(true);
        m_page = page;
        m_textEntry = FocusedEdit(PageGui()) != nullptr;
    }
}

void CMainFrame::SelectCharacter(CRVDXGUIControl& label)
{
    ExchangeCharacter(true);
    const int rows = std::min(TheDocument().m_companionCount + 1, int(m_characterItems.size()));
    for (int row = 0; row < rows; ++row)
    {
        if (m_characterItems[size_t(row)] == &label)
        {
            ShowCharacterRow(row);
            return;
        }
    }
}

void CMainFrame::SelectCharacterRow(int row)
{
    const int last = TheDocument().m_companionCount;
    row = std::clamp(row, 0, last);
    if (row != CurrentRow())
    {
        ExchangeCharacter(true);
        ShowCharacterRow(row);
    }
}

void CMainFrame::ShowCharacterRow(int row)
{
    CSaveDocument& document = TheDocument();
    document.m_current = row == 0 ? &document.m_player : &document.m_companions[size_t(row)];
    ExchangeCharacter(false);
}
