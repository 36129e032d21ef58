// Focus moved from the keyboard: the order it follows and its wrap, the whole text selected and
// replaced by typing, the selection drawn on the system's highlight, a click that ends it, undo.
#include "GuiFixture.h"

#include "GuiFocus.h"

namespace
{
class FocusTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        const RECT number = {757, 220, 931, 284};
        m_gui.AddStyle(312, 96, 15, &number, nullptr, m_style);
        int font = -1;
        m_gui.AddFont(L"宋体", 18, font);
        m_gui.AddLabel(21, L"不是输入框", RECT{0, 0, 90, 20}, 0xFF000000, font, 0, 0, false);
        // Table order differs from the reading order the tests ask for.
        for (int id : {22, 20, 21})
        {
            m_gui.AddNumberEdit(id, 100, 100 + 40 * (id - 20), m_style, 10, font);
            Box(id)->m_text = std::to_wstring(id);
        }
    }

    CRVDXGUIControl* Box(int id)
    {
        for (const auto& control : m_gui.m_controls)
        {
            if (control && control->m_id == id && control->m_type == GUI_TYPE_EDIT)
            {
                return control.get();
            }
        }
        return nullptr;
    }

    int FocusedId() const
    {
        const CRVDXGUIControl* focused = FocusedEdit(m_gui);
        return focused ? focused->m_id : 0;
    }

    int m_style = -1;
};

TEST_F(FocusTest, TabOrderIsTheGivenOrderAndWrapsBothWays)
{
    const int order[] = {20, 21, 99, 22}; // 99 names nothing, 21 is also a label's id: skipped, found
    const struct
    {
        bool backwards;
        int focused;
    } steps[] = {{false, 20}, {false, 21}, {false, 22}, {false, 20}, {true, 22}, {true, 21}, {true, 20}};
    for (const auto& step : steps)
    {
        CRVDXGUIControl* moved = MoveFocus(m_gui, order, step.backwards);
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->m_id, step.focused);
        EXPECT_EQ(FocusedId(), step.focused);
        EXPECT_TRUE(moved->m_textSelected);
        EXPECT_EQ(moved->m_focusText, moved->m_text);
        EXPECT_TRUE(m_gui.m_textEntry);
        const int focusedBoxes = int(std::count_if(m_gui.m_controls.begin(), m_gui.m_controls.end(),
                                                   [](const auto& c) { return c && c->m_pressed; }));
        EXPECT_EQ(focusedBoxes, 1);
    }
    ClearFocus(m_gui);
    EXPECT_EQ(FocusedId(), 0);
    EXPECT_FALSE(m_gui.m_textEntry);
    EXPECT_EQ(MoveFocus(m_gui, order, true)->m_id, 22) << "with no focus Shift+Tab starts at the end";
}

TEST_F(FocusTest, TypingReplacesASelectedTextWhole)
{
    const struct
    {
        const char* name;
        bool digitsOnly;
        const wchar_t* start;
        const wchar_t* typed;
        const wchar_t* result;
        bool stillSelected;
    } cases[] = {
        {"a digit replaces the number", true, L"42", L"7", L"7", false},
        {"backspace empties it, typing goes on", true, L"42", L"\b5", L"5", false},
        {"a refused letter keeps text and selection", true, L"42", L"a\t", L"42", true},
        {"a minus sign may lead", true, L"42", L"-3", L"-3", false},
        {"a minus sign may not follow", true, L"42", L"1-2", L"12", false},
        {"free text too", false, L"名字", L"李逍遥", L"李逍遥", false},
        {"the length limit still holds", true, L"1", L"123456789012", L"1234567890", false},
    };
    CRVDXGUIControl& box = *Box(20);
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        box.m_option = row.digitsOnly;
        box.m_text = row.start;
        FocusEdit(m_gui, box);
        RunFrame(600, 500, m_leftButton, row.typed);
        EXPECT_TRUE(box.m_text == row.result);
        EXPECT_EQ(box.m_textSelected, row.stillSelected);
    }
    // Without a selection a number box keeps refusing a minus sign after its first character.
    box.m_option = true;
    box.m_text = L"12";
    box.m_textSelected = false;
    RunFrame(600, 500, m_leftButton, L"-");
    EXPECT_EQ(box.m_text, L"12");
}

TEST_F(FocusTest, TheSelectionIsDrawnOnTheHighlightUntilAClickEndsIt)
{
    const COLORREF system = GetSysColor(COLOR_HIGHLIGHT);
    const D3DCOLOR highlight = D3DCOLOR_XRGB(GetRValue(system), GetGValue(system), GetBValue(system));
    CRVDXGUIControl& box = *Box(21);
    box.m_text = L"888";
    const auto highlighted = [&]
    {
        RenderAndCapture(600, 500);
        int count = 0;
        for (int y = box.m_rect.top; y < box.m_rect.bottom; ++y)
        {
            for (int x = box.m_rect.left; x < box.m_rect.right; ++x)
            {
                count += PixelAt(x, y) == highlight;
            }
        }
        return count;
    };
    const int before = highlighted();
    FocusEdit(m_gui, box);
    const int selected = highlighted();
    EXPECT_GT(selected, before + 40) << "the text's extent is filled with the highlight colour";
    EXPECT_LT(selected, (box.m_rect.right - box.m_rect.left) * (box.m_rect.bottom - box.m_rect.top))
        << "only the text's extent, not the whole box";

    // A press on the focused box ends the selection: typing then appends, as before.
    Click((box.m_rect.left + box.m_rect.right) / 2, (box.m_rect.top + box.m_rect.bottom) / 2);
    EXPECT_TRUE(box.m_pressed);
    EXPECT_FALSE(box.m_textSelected);
    EXPECT_EQ(highlighted(), before);
    RunFrame(600, 500, m_leftButton, L"9");
    EXPECT_EQ(box.m_text, L"8889");
}

TEST_F(FocusTest, UndoGivesBackTheTextTheBoxHadWhenItGotTheFocus)
{
    CRVDXGUIControl& box = *Box(22);
    box.m_text = L"500";
    Click((box.m_rect.left + box.m_rect.right) / 2, (box.m_rect.top + box.m_rect.bottom) / 2);
    EXPECT_EQ(box.m_focusText, L"500") << "a click gives the focus too";
    RunFrame(600, 500, m_leftButton, L"\b\b\b12");
    EXPECT_EQ(box.m_text, L"12");
    RunFrame(600, 500, m_leftButton); // staying focused keeps the undo point
    UndoEdit(box);
    EXPECT_EQ(box.m_text, L"500");
    EXPECT_TRUE(box.m_textSelected);
    RunFrame(600, 500, m_leftButton, L"7");
    EXPECT_EQ(box.m_text, L"7");

    TypeIntoEdit(box, L"x8"); // between frames, by the box's own rules
    EXPECT_EQ(box.m_text, L"78");

    // A value the program shows in the focused box (another save loaded, another character) is
    // the new undo point: undo never brings back a value of what was shown before.
    int32_t shown = 4321;
    m_gui.ExchangeInt(GUI_EXCHANGE_SHOW, 22, shown);
    TypeIntoEdit(box, L"5");
    UndoEdit(box);
    EXPECT_EQ(box.m_text, L"4321");
}
} // namespace
