// The form's keys, the wheel and the editing commands, through the real message flow: keys are
// posted to the view and pass the frame's accelerators and TranslateMessage as in the program's
// loop; the wheel arrives as WM_MOUSEWHEEL; Cut, Copy and Paste go through the real clipboard
// and the real toolbar.
#include "EditorFixture.h"

#include "Clipboard.h"
#include "FrameworkIds.h"
#include "GuiFocus.h"

#include <commctrl.h>

#include <gtest/gtest.h>

namespace
{
// A keyboard-state entry with its high bit set means the key is down.
constexpr BYTE DOWN = 0x80;

class FormKeysTest : public EditorTest
{
protected:
    void TearDown() override
    {
        // Clears the modifiers before the base TearDown, so no Shift, Ctrl or Alt state outlives
        // the test.
        SetModifiers({});
        EditorTest::TearDown();
    }

    // A key press with modifiers held, as the program's message loop handles it: the frame's
    // accelerators first, then TranslateMessage (which makes the WM_CHAR) and the view.
    void Press(UINT key, std::initializer_list<UINT> modifiers = {})
    {
        SetModifiers(modifiers);
        // An Alt combination arrives as WM_SYSKEYDOWN with bit 29, the context code, set in
        // lParam.
        const bool alt = std::find(modifiers.begin(), modifiers.end(), VK_MENU) != modifiers.end();
        // lParam holds repeat count 1 in bits 0 to 15 and the scan code from bit 16 upward, plus
        // bit 29 for Alt. Tab, with scan code 0x0F, gives 0x000F0001.
        const LPARAM scan = LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (alt ? 1 << 29 : 0) | 1;
        // Posted rather than sent, so Pump routes it through the accelerators and
        // TranslateMessage.
        PostMessageW(m_frame.m_view.GetSafeHwnd(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, scan);
        Pump();
        // Cleared only after pumping, because the accelerators and TranslateMessage read the
        // modifier state while the key is handled.
        SetModifiers({});
    }

    void Pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            // WM_QUIT is dropped and the pump goes on, so a quit posted by a command cannot stop
            // it.
            if (message.message == WM_QUIT)
            {
                continue;
            }
            // When PreTranslateMessage handles the message, as an accelerator, the message is
            // neither translated nor dispatched, so no WM_CHAR is made.
            if (!m_frame.PreTranslateMessage(message))
            {
                // TranslateMessage posts the WM_CHAR, and this same loop picks it up because it
                // runs until the queue is empty.
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    static void SetModifiers(std::initializer_list<UINT> modifiers)
    {
        BYTE state[256] = {};
        // The whole state is read first so that other keys keep theirs; only Shift, Ctrl and Alt
        // are cleared and then set.
        GetKeyboardState(state);
        for (UINT key : {VK_SHIFT, VK_CONTROL, VK_MENU})
        {
            state[key] = 0;
        }
        for (UINT key : modifiers)
        {
            state[key] = DOWN;
        }
        SetKeyboardState(state);
    }

    // A wheel turn over a canvas point as the layout gives it (the message carries screen pixels).
    void Wheel(int delta, int x, int y)
    {
        // Layout y plus 19 gives client coordinates, which are then made screen coordinates, the
        // form WM_MOUSEWHEEL carries.
        POINT point{x, y + 19};
        ClientToScreen(m_frame.m_view.GetSafeHwnd(), &point);
        // The delta goes in the high word of wParam, and the low word, the key flags, is 0.
        SendToView(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(point.x, point.y));
    }

    int FocusedId()
    {
        // The focused box on the current page, or 0 when none has the focus.
        const CRVDXGUIControl* edit = FocusedEdit(m_frame.PageGui());
        return edit ? edit->m_id : 0;
    }

    int CurrentRow()
    {
        CSaveDocument& document = TheDocument();
        // Row 0 is the player. A companion's row is its index, so m_companions[5] gives row 5.
        return document.m_current == &document.m_player ? 0
                                                         : int(document.m_current - document.m_companions.data());
    }

    bool ButtonEnabled(UINT command)
    {
        // Asks the toolbar control itself, so the answer is the state last applied to the button.
        return SendMessageW(m_frame.m_toolBar.GetSafeHwnd(), TB_ISBUTTONENABLED, command, 0) != 0;
    }

    // A press and release on the toolbar's button of the command.
    void ClickToolbar(UINT command)
    {
        HWND toolbar = m_frame.m_toolBar.GetSafeHwnd();
        // The command's index gives the button's rectangle, and its centre is where the mouse is
        // sent.
        const LRESULT index = SendMessageW(toolbar, TB_COMMANDTOINDEX, command, 0);
        RECT rect{};
        SendMessageW(toolbar, TB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&rect));
        const LPARAM centre = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        SendMessageW(toolbar, WM_MOUSEMOVE, 0, centre);
        SendMessageW(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        SendMessageW(toolbar, WM_LBUTTONUP, 0, centre);
        // Pump handles whatever the button press put on the queue.
        Pump();
    }

    std::wstring TextOf(int id) { return CharacterControl(id)->m_text; }
};

// Tab order on the character page: the name, the five boxes 54 to 57 and 60, the 24 skill boxes 14
// to 37, then 61 and 62. That is 32 boxes in all.
const std::vector<int> CHARACTER_ORDER = []
{
    std::vector<int> order{1, 54, 55, 56, 57, 60};
    for (int id = 14; id < 38; ++id)
    {
        order.push_back(id);
    }
    order.push_back(61);
    order.push_back(62);
    return order;
}();

TEST_F(FormKeysTest, TabWalksEachPageInReadingOrderAndWrapsBothWays)
{
    LoadFixture(MakeFixtureOptions(401));
    Press(VK_TAB);
    EXPECT_EQ(FocusedId(), 0) << "the main page has no box";
    Press('C');
    ASSERT_EQ(m_frame.m_page, 1);
    RunFrames();
    // One step more than the order's length, so the last Tab wraps: step 32 expects
    // CHARACTER_ORDER[0], the name box.
    for (size_t step = 0; step <= CHARACTER_ORDER.size(); ++step)
    {
        SCOPED_TRACE(step);
        Press(VK_TAB);
        RunFrames();
        const int expected = CHARACTER_ORDER[step % CHARACTER_ORDER.size()];
        EXPECT_EQ(FocusedId(), expected);
        EXPECT_TRUE(CharacterControl(expected)->m_textSelected);
        EXPECT_TRUE(m_frame.m_textEntry);
        EXPECT_EQ(m_frame.m_page, 1);
    }
    // The loop ended on the first box, so Shift+Tab wraps back to 62.
    Press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(FocusedId(), 62) << "Shift+Tab from the first box wraps to the last";
    Press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(FocusedId(), 61);

    // Enter leaves the box, which makes 'I' a page key again.
    Press(VK_RETURN);
    EXPECT_EQ(FocusedId(), 0);
    Press('I');
    ASSERT_EQ(m_frame.m_page, 2);
    // Forward twice, then backward once: with one box, every direction lands on 102.
    for (bool backwards : {false, false, true})
    {
        Press(VK_TAB, backwards ? std::initializer_list<UINT>{VK_SHIFT} : std::initializer_list<UINT>{});
        EXPECT_EQ(FocusedId(), 102) << "the money box is the items page's only box";
    }
    EXPECT_EQ(m_frame.m_page, 2);
}

TEST_F(FormKeysTest, TypingReplacesATabSelectedValueAndEnterLeavesTheBox)
{
    LoadFixture(MakeFixtureOptions(402));
    Press('C');
    Press(VK_TAB);
    Press(VK_TAB);
    // Two Tabs: the name box, then strength.
    ASSERT_EQ(FocusedId(), 54);
    // The first digit replaces the text that Tab selected, giving "91".
    Press('9');
    Press('1');
    RunFrames();
    EXPECT_EQ(TextOf(54), L"91");
    Press(VK_TAB);
    // Tab selects agility's value and Backspace empties it, which is collected later as 0.
    Press(VK_BACK);
    RunFrames();
    EXPECT_EQ(TextOf(55), L"") << "Backspace empties a selected value";
    // Typed faster than frames come: each character still reaches the box it was typed into.
    Press(VK_TAB);
    Press('5');
    Press(VK_TAB);
    Press('6');
    // Enter leaves box 57 before any frame has run, yet the 5 and the 6 must each reach their own
    // box.
    Press(VK_RETURN);
    RunFrames();
    EXPECT_EQ(TextOf(56), L"5");
    EXPECT_EQ(TextOf(57), L"6");
    EXPECT_EQ(FocusedId(), 0);
    EXPECT_FALSE(m_frame.m_textEntry);
    Press('I'); // no box has the focus: a page key again
    EXPECT_EQ(m_frame.m_page, 2);
    const CCharacterRecord& player = TheDocument().m_player;
    // Collected when 'I' changed the page: 91, 0 from the empty box, 5 and 6.
    EXPECT_EQ(player.m_strength, 91);
    EXPECT_EQ(player.m_agility, 0);
    EXPECT_EQ(player.m_intelligence, 5);
    EXPECT_EQ(player.m_charisma, 6);
}

TEST_F(FormKeysTest, ListKeysGoThroughEveryLocatedCharacterCollectingTheEdits)
{
    LoadFixture(MakeFixtureOptions(403));
    CSaveDocument& document = TheDocument();
    // The list holds the player plus m_companionCount companions, and this save has 15.
    const int last = document.m_companionCount;
    ASSERT_EQ(last, 15);
    Press('C');
    RunFrames();
    // Each Down collects the strength typed for the row being left before the next row is shown.
    for (int row = 1; row <= last; ++row)
    {
        SCOPED_TRACE(row);
        CharacterControl(54)->m_text = std::to_wstring(100 + row);
        Press(VK_DOWN);
        EXPECT_EQ(CurrentRow(), row);
        const CCharacterRecord& previous = row == 1 ? document.m_player : document.m_companions[size_t(row - 1)];
        EXPECT_EQ(previous.m_strength, 100 + row) << "collected before the next is shown";
        EXPECT_EQ(TextOf(54), FormatInt(document.m_current->m_strength));
    }
    Press(VK_DOWN);
    EXPECT_EQ(CurrentRow(), last) << "Down stops at the end of the list";
    const struct
    {
        UINT key;
        int row;
    } keys[] = {{VK_HOME, 0}, {VK_UP, 0}, {VK_END, last}, {VK_UP, last - 1}, {VK_PRIOR, 0}, {VK_NEXT, last}};
    for (const auto& step : keys)
    {
        Press(step.key);
        EXPECT_EQ(CurrentRow(), step.row) << "key " << step.key;
        EXPECT_EQ(m_frame.m_page, 1);
    }

    // With a box focused the list keys do nothing.
    Press(VK_TAB);
    Press(VK_HOME);
    EXPECT_EQ(CurrentRow(), last);
    // Esc returns to the main page and 'I' opens the items page. After Enter there, Home still
    // moves nothing.
    Press(VK_ESCAPE);
    Press('I');
    Press(VK_RETURN);
    Press(VK_HOME);
    EXPECT_EQ(CurrentRow(), last) << "nor on the items page";
    EXPECT_EQ(m_frame.m_page, 2);
}

TEST_F(FormKeysTest, TheWheelScrollsTheGridAndChoosesFromTheListButNeverChangesABox)
{
    LoadFixture(MakeFixtureOptions(404));
    Press('I');
    RunFrames();
    CRVDXGUIListBox& grid = *m_frame.m_itemGrid;
    // Runs a frame so that the scroll is applied, then gives the row of the first visible item.
    // Index 12 in a grid of 6 columns is row 2.
    const auto firstShownRow = [&]
    {
        RunFrames();
        for (const CRVDXGUIListBoxItem& item : grid.m_items)
        {
            if (item.m_visible)
            {
                return item.m_index / grid.m_columns;
            }
        }
        return -1;
    };
    ASSERT_EQ(firstShownRow(), 0);
    const int thumbTop = grid.m_thumbRect.top;
    // A negative delta is a turn towards the user and scrolls down one row.
    Wheel(-WHEEL_DELTA, 650, 300); // towards the user: down
    EXPECT_GT(grid.m_thumbRect.top, thumbTop);
    EXPECT_EQ(firstShownRow(), 1);
    // The wheel also scrolls over the scroll bar, and two notches move two rows, from 1 to 3.
    Wheel(-2 * WHEEL_DELTA, 775, 300); // over the scroll bar, two notches
    EXPECT_EQ(firstShownRow(), 3);
    // Half notches add up: 60 alone does nothing, and a second 60 completes 120, scrolling up one
    // row to 2.
    Wheel(WHEEL_DELTA / 2, 650, 300); // half a notch waits for the other half
    EXPECT_EQ(firstShownRow(), 3);
    Wheel(WHEEL_DELTA / 2, 650, 300);
    EXPECT_EQ(firstShownRow(), 2);
    const int scrolled = grid.m_thumbRect.top;
    const std::wstring money = ItemsControl(102)->m_text;
    const RECT& box = ItemsControl(102)->m_rect;
    // The money box's rectangle is in client coordinates, so 19 is taken off before Wheel adds it
    // back.
    Wheel(-WHEEL_DELTA, (box.left + box.right) / 2, (box.top + box.bottom) / 2 - 19);
    EXPECT_EQ(grid.m_thumbRect.top, scrolled) << "a wheel over the money box scrolls nothing";
    EXPECT_EQ(ItemsControl(102)->m_text, money);

    Press('C');
    const RECT& label = m_frame.m_characterItems[0]->m_rect;
    // Over the list, a turn down selects the next character, three notches move three rows (1 to
    // 4), and a turn up goes back to 3.
    Wheel(-WHEEL_DELTA, label.left + 20, label.top + 7 - 19);
    EXPECT_EQ(CurrentRow(), 1);
    Wheel(-3 * WHEEL_DELTA, label.left + 20, label.top + 7 - 19);
    EXPECT_EQ(CurrentRow(), 4);
    Wheel(WHEEL_DELTA, label.left + 20, label.top + 7 - 19);
    EXPECT_EQ(CurrentRow(), 3);
    const RECT& strength = CharacterControl(54)->m_rect;
    const std::wstring value = TextOf(54);
    Wheel(-WHEEL_DELTA, strength.left + 5, strength.top + 5 - 19);
    EXPECT_EQ(CurrentRow(), 3) << "a wheel over a number box changes nothing";
    EXPECT_EQ(TextOf(54), value);
    EXPECT_EQ(m_frame.m_page, 1);
}

TEST_F(FormKeysTest, CutCopyPasteAndUndoWorkOnTheFocusedBoxAndAreGreyedWithoutOne)
{
    const UINT commands[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
    HWND owner = m_frame.GetSafeHwnd();
    // Before a load no box is focused, so Cut, Copy and Paste are greyed. New stays greyed
    // throughout.
    EXPECT_FALSE(ButtonEnabled(ID_FILE_NEW));
    for (UINT command : commands)
    {
        EXPECT_FALSE(ButtonEnabled(command)) << command;
    }
    LoadFixture(MakeFixtureOptions(405));
    Press('C');
    RunFrames();
    ASSERT_TRUE(SetClipboardText(owner, L"张三丰"));
    // Ctrl+V with no focused box leaves the name unchanged.
    Press('V', {VK_CONTROL}); // no box: nothing to paste into
    EXPECT_EQ(TextOf(1), TheDocument().m_player.m_name);

    // Tab focuses the name box with its text selected, and the frame then enables the three
    // buttons.
    Press(VK_TAB);
    RunFrames();
    for (UINT command : commands)
    {
        EXPECT_TRUE(ButtonEnabled(command)) << command;
    }
    EXPECT_FALSE(ButtonEnabled(ID_FILE_NEW));

    // The name box: a Chinese name pasted over the selected name, copied back, cut, undone.
    const std::wstring name = TextOf(1);
    // The paste replaces the selected name.
    Press('V', {VK_CONTROL});
    EXPECT_EQ(TextOf(1), L"张三丰");
    SetClipboardText(owner, L"");
    // The clipboard is emptied first, so the check proves that Ctrl+Insert copied.
    Press(VK_INSERT, {VK_CONTROL});
    EXPECT_EQ(GetClipboardText(owner).value_or(L"?"), L"张三丰");
    // Shift+Delete cuts, which empties the box and leaves the copied text on the clipboard.
    Press(VK_DELETE, {VK_SHIFT});
    EXPECT_EQ(TextOf(1), L"");
    EXPECT_EQ(GetClipboardText(owner).value_or(L"?"), L"张三丰");
    Press(VK_BACK, {VK_MENU});
    EXPECT_EQ(TextOf(1), name) << "Alt+Backspace gives back the name the box had when it got the focus";
    // Ctrl+X cuts the restored name, putting it on the clipboard.
    Press('X', {VK_CONTROL});
    EXPECT_EQ(GetClipboardText(owner).value_or(L"?"), name);
    SetClipboardText(owner, L"一二三四五六七八九十");
    // The first paste adds ten characters and the second only four, so the name box holds at most
    // 14 characters.
    Press(VK_INSERT, {VK_SHIFT});
    Press(VK_INSERT, {VK_SHIFT});
    EXPECT_EQ(TextOf(1), L"一二三四五六七八九十一二三四") << "a paste stops at the length limit";

    // Number boxes, through the toolbar's buttons: digits only, a leading minus, the limits.
    const struct
    {
        int id;
        const wchar_t* start;
        bool selectAll;
        const wchar_t* clipboard;
        const wchar_t* result;
    } pastes[] = {
        {14, L"3", true, L"12", L"12"},
        {14, L"3", false, L"12", L"31"},     // at the end, up to the skill box's two digits
        {54, L"8", false, L"abc", L"8"},     // letters are refused
        {54, L"8", true, L"-1 2\r\n", L"-12"},
        {54, L"8", false, L"-5", L"85"},     // a minus that would not lead is refused
        {54, L"1", false, L"23456789012345", L"1234567890"},
    };
    // For each row: set the text, focus the box, force the selection state, then paste through the
    // toolbar. With no selection the paste goes at the end. "-1 2\r\n" keeps the minus and the
    // digits, giving "-12". Strength holds ten digits, so "1" plus 14 more digits gives
    // "1234567890".
    for (const auto& row : pastes)
    {
        SCOPED_TRACE(testing::Message() << row.id << " pasted into " << row.start);
        CRVDXGUIControl& box = *CharacterControl(row.id);
        box.m_text = row.start;
        // FocusEdit may change the selection, so m_textSelected is set after it.
        FocusEdit(m_frame.m_characterPageGui, box);
        box.m_textSelected = row.selectAll;
        ASSERT_TRUE(SetClipboardText(owner, row.clipboard));
        ClickToolbar(ID_EDIT_PASTE);
        EXPECT_EQ(box.m_text, row.result);
    }
    CRVDXGUIControl& strength = *CharacterControl(54);
    // Copy takes the whole text that the last row left in the box.
    ClickToolbar(ID_EDIT_COPY);
    EXPECT_EQ(GetClipboardText(owner).value_or(L"?"), L"1234567890");
    strength.m_text = L"77";
    ClickToolbar(ID_EDIT_CUT);
    EXPECT_EQ(GetClipboardText(owner).value_or(L"?"), L"77");
    EXPECT_EQ(strength.m_text, L"");
    // Ctrl+Z brings back the text the box had when FocusEdit focused it: "1", from the last row.
    Press('Z', {VK_CONTROL});
    EXPECT_EQ(strength.m_text, L"1");

    // The buttons follow the focus within a frame.
    Press(VK_RETURN);
    RunFrames();
    for (UINT command : commands)
    {
        EXPECT_FALSE(ButtonEnabled(command)) << command;
    }
    // ClickControl runs frames, and within them the buttons follow the new focus.
    ClickControl(strength);
    for (UINT command : commands)
    {
        EXPECT_TRUE(ButtonEnabled(command)) << command;
    }
}
} // namespace
