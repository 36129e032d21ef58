// CToolHost: dialogs answered from the command line, messages to stderr, reports recorded.
#include "ToolHost.h"

#include "Utf8.h"

std::filesystem::path CToolHost::ChooseFile(FileDialogKind kind, std::wstring_view)
{
    // Open dialogs get m_openPath and every other kind gets m_savePath; the filter is not used.
    return kind == FileDialogKind::Open ? m_openPath : m_savePath;
}

void CToolHost::ShowMessage(std::wstring_view text)
{
    m_errors << EncodeUtf8(text) << '\n';
}

bool CToolHost::AskYesNo(std::wstring_view text)
{
    m_errors << EncodeUtf8(text) << "（否）\n";
    return false;
}

SaveAnswer CToolHost::AskYesNoCancel(std::wstring_view text)
{
    m_errors << EncodeUtf8(text) << "（取消）\n";
    return SaveAnswer::Cancel;
}

void CToolHost::OnCharacterListReset()
{
    // A reset starts a new list, so positions from an earlier load are dropped and m_loaded stays
    // false until OnSaveLoaded runs again.
    m_located.clear();
    m_loaded = false;
}

void CToolHost::OnCharacterLocated(int position, CCharacterRecord&)
{
    // Only the position is kept; the record is not read.
    m_located.push_back(position);
}

void CToolHost::OnSaveLoaded()
{
    m_loaded = true;
}

void CToolHost::OnSaveWritten()
{
    m_written = true;
}

std::filesystem::path PathFromUtf8(const std::string& text)
{
    // Copying the bytes into a u8string makes the path read them as UTF-8 rather than in the
    // system code page.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    // u8string yields UTF-8 on every platform; its char8_t bytes are copied unchanged into a
    // std::string.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
