// Keyboard focus of a container's edit boxes outside the per-frame pass: moving it in a given
// order, taking it away, typing into the focused box between frames, and undo. No drawing here.
#pragma once

#include <span>
#include <string_view>

class CRVDXGui;
class CRVDXGUIControl;

// The focused edit box the pass would type into (the first in table order), or null.
CRVDXGUIControl* FocusedEdit(const CRVDXGui& gui);
// Gives the box the focus, alone in its container, with its whole text selected; its text now is
// what undo restores.
void FocusEdit(CRVDXGui& gui, CRVDXGUIControl& edit);
// Takes the focus from every edit box of the container; their texts stay.
void ClearFocus(CRVDXGui& gui);
// Moves the focus to the next box of `order` (ids), or the previous one, wrapping around; with no
// box of the order focused, to the first (or the last). Returns the focused box, null when no id
// names an edit box.
CRVDXGUIControl* MoveFocus(CRVDXGui& gui, std::span<const int> order, bool backwards);
// Applies typed characters to the box by its own rules (digits only, length limit, selection).
void TypeIntoEdit(CRVDXGUIControl& edit, std::wstring_view typed);
// Gives the box back the text it had when it got the focus, selected whole.
void UndoEdit(CRVDXGUIControl& edit);
