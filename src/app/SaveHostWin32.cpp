// CWin32SaveHost: IFileOpenDialog / IFileSaveDialog with the filter's entries; any failure of the
// dialog counts as cancelled (an empty path), so nothing is loaded or written.
#include "SaveHostWin32.h"

#include "ComRelease.h"
#include "FileFilter.h"
#include "FrameWndEx.h"
#include "ResString.h"
#include "WinAppEx.h"
#include "resource.h"

#include <shobjidl.h>

namespace
{
// Null when there is no application object or it has no main window yet; the dialogs and message
// boxes then have no owner.
HWND GetOwnerWindow()
{
    CWinAppEx* app = CWinAppEx::GetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}

// Gives an empty path when the dialog has no result or the item has no file-system path; the
// shell's string is freed once it is copied into the path.
std::filesystem::path GetChosenPath(IFileDialog* dialog)
{
    std::filesystem::path path;
    IShellItem* item = nullptr;
    if (SUCCEEDED(dialog->GetResult(&item)))
    {
        wchar_t* name = nullptr;
        if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &name)))
        {
            path = name;
            CoTaskMemFree(name);
        }
    }
    ReleaseCom(item);
    return path;
}
} // namespace

// The dialog is made in-process for the kind asked for. An empty path means that the dialog could
// not be made, was cancelled or gave no file-system path.
std::filesystem::path CWin32SaveHost::ChooseFile(FileDialogKind kind, std::wstring_view filter)
{
    IFileDialog* dialog = nullptr;
    const CLSID& type = kind == FileDialogKind::Open ? CLSID_FileOpenDialog : CLSID_FileSaveDialog;
    if (FAILED(CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog))))
    {
        return {};
    }
    std::vector<FileFilterEntry> entries = ParseFileFilter(filter);
    std::vector<COMDLG_FILTERSPEC> specs;
    for (const FileFilterEntry& entry : entries)
    {
        // The specs point into the strings of `entries`, so `entries` must stay alive until
        // SetFileTypes has been called.
        specs.push_back({entry.name.c_str(), entry.pattern.c_str()});
    }
    if (!specs.empty())
    {
        dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
    }
    // The options are read first and then added to, so the dialog's default options stay set.
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Only real files; the Save dialog asks before replacing one.
    options |= FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST;
    options |= kind == FileDialogKind::Open ? FOS_FILEMUSTEXIST : FOS_OVERWRITEPROMPT;
    dialog->SetOptions(options);
    std::filesystem::path path;
    if (SUCCEEDED(dialog->Show(GetOwnerWindow())))
    {
        path = GetChosenPath(dialog);
    }
    ReleaseCom(dialog);
    return path;
}

namespace
{
// Every box gets the exclamation icon and the program's title from the resources; the text is
// copied because MessageBoxW needs a null-terminated string, and a string_view need not be one.
int ShowMessageBox(std::wstring_view text, UINT buttons)
{
    const std::wstring message(text);
    return MessageBoxW(GetOwnerWindow(), message.c_str(), LoadResString(IDR_MAINFRAME).c_str(),
                       buttons | MB_ICONEXCLAMATION);
}
} // namespace

void CWin32SaveHost::ShowMessage(std::wstring_view text)
{
    ShowMessageBox(text, MB_OK);
}

bool CWin32SaveHost::AskYesNo(std::wstring_view text)
{
    // No is the default button, so pressing Enter alone answers no.
    return ShowMessageBox(text, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

SaveAnswer CWin32SaveHost::AskYesNoCancel(std::wstring_view text)
{
    switch (ShowMessageBox(text, MB_YESNOCANCEL))
    {
    case IDYES: return SaveAnswer::Yes;
    case IDNO: return SaveAnswer::No;
    }
    return SaveAnswer::Cancel; // also a box that could not be shown
}
