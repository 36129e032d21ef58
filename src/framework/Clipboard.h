// The system clipboard as Unicode text: one call to put a text there, one to read it back.
// Each opens the clipboard for the owner window and closes it again before it returns.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Replaces the clipboard's contents with the text; false when the clipboard could not be had.
bool SetClipboardText(HWND owner, const std::wstring& text);
// The clipboard's text, or nothing when it holds none or could not be opened.
std::optional<std::wstring> GetClipboardText(HWND owner);
