// SetClipboardText / GetClipboardText over CF_UNICODETEXT.
#include "Clipboard.h"

#include <cstring>

bool SetClipboardText(HWND owner, const std::wstring& text)
{
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
    {
        return false;
    }
    if (void* data = GlobalLock(memory))
    {
        std::memcpy(data, text.c_str(), bytes);
        GlobalUnlock(memory);
    }
    bool handedOver = false;
    if (OpenClipboard(owner))
    {
        // Once SetClipboardData takes the memory, the system frees it.
        handedOver = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }
    if (!handedOver)
    {
        GlobalFree(memory);
    }
    return handedOver;
}

std::optional<std::wstring> GetClipboardText(HWND owner)
{
    if (!OpenClipboard(owner))
    {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    // The clipboard owns this memory; it is only read here.
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT))
    {
        if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory)))
        {
            // The size is what was allocated: the text ends at its first zero, if not before.
            const size_t capacity = GlobalSize(memory) / sizeof(wchar_t);
            text.emplace(data, wcsnlen(data, capacity));
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}
