// CMainFrame and unsaved edits: whether the loaded save has any (the boxes included), the question
// asked before they would be lost by leaving or by opening another save, and the status bar's mark.
// The comparison of values is the document's (SavedValues.cpp).
#include "MainFrame.h"

#include "TheDocument.h"

namespace
{
constexpr std::wstring_view UNSAVED_MARK = L" *";

std::wstring SaveQuestion(const std::filesystem::path& path)
{
    return L"是否保存对“" + path.filename().wstring() + L"”的修改？";
}
} // namespace

bool CMainFrame::HasUnsavedEdits()
{
    const CSaveDocument& document = TheDocument();
    if (!document.IsLoaded())
    {
        return false;
    }
    // A collect into copies: what the boxes hold counts, and the document stays as it is.
    CSaveValues values = document.TakeValues();
    ExchangeValues(true, values.m_records[size_t(document.CurrentPosition())], values.m_records[0],
                   values.m_headerFlag);
    return document.HasUnsavedEdits(values);
}

bool CMainFrame::SaveOrDiscardEdits()
{
    CSaveDocument& document = TheDocument();
    if (m_askingToSave)
    {
        return false;
    }
    if (!HasUnsavedEdits() || document.m_host == nullptr)
    {
        return true;
    }
    m_askingToSave = true;
    bool goOn = false;
    switch (document.m_host->AskYesNoCancel(SaveQuestion(document.m_path)))
    {
    case SaveAnswer::Yes: goOn = document.SaveDocument(); break; // a failed save keeps the edits
    case SaveAnswer::No: goOn = true; break;
    case SaveAnswer::Cancel: break;
    }
    m_askingToSave = false;
    return goOn;
}

bool CMainFrame::CanCloseFrame()
{
    return SaveOrDiscardEdits();
}

void CMainFrame::OpenSaveFile(const std::wstring& path)
{
    if (SaveOrDiscardEdits())
    {
        TheDocument().LoadSaveFile(path);
    }
}

void CMainFrame::ShowSavePath()
{
    // While no device can be made, the pane says so instead.
    const CSaveDocument& document = TheDocument();
    if (!document.IsLoaded() || m_deviceErrorShown)
    {
        return;
    }
    std::wstring text = document.m_path.wstring();
    if (HasUnsavedEdits())
    {
        text += UNSAVED_MARK;
    }
    ShowStatusMessage(text);
}
