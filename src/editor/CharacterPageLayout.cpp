// CMainFrame::BuildCharacterPage: the character page's background, fonts, styles and controls:
// level and experience, attributes, 24 skills, points, the name box, "完成", the number boxes and
// the header-flag check box. Fonts and styles are interleaved with the controls exactly so; the
// character list is appended by each load.
#include "MainFrame.h"

#include "ImageIds.h"
#include "ScreenIds.h"
#include "SkillNames.h"

namespace
{
// Each colour is a D3DCOLOR in ARGB order, and the top byte 0xFF makes every one of them fully
// opaque.
constexpr D3DCOLOR TITLE_COLOR = 0xFF401F0D;
constexpr D3DCOLOR ATTRIBUTE_COLOR = 0xFF192541;
constexpr D3DCOLOR ATTRIBUTE_HOVER_COLOR = 0xFF252ED1;
constexpr D3DCOLOR SKILL_COLOR = 0xFF3A5224;
constexpr D3DCOLOR SKILL_HOVER_COLOR = 0xFF20AF19;
constexpr D3DCOLOR LIST_COLOR = 0xFF5B3E27;
constexpr D3DCOLOR DONE_COLOR = 0xFF090807;
constexpr D3DCOLOR DONE_HOVER_COLOR = 0xFF187F11;

// The label of attribute row j goes with the number box SCREEN_ID_STRENGTH + j, so this order must
// stay the order of the ids 54 to 57.
constexpr const wchar_t* ATTRIBUTE_NAMES[] = {L"力：", L"敏：", L"智：", L"魅："};
// Labels and boxes of attribute row j both sit at 418 + 25 * j, giving rows at 418, 443, 468 and
// 493.
constexpr int ATTRIBUTE_TOP = 418;
constexpr int ATTRIBUTE_STEP = 25;
// Skill row k sits at 200 + 14 * k; the rows are 14 high, so they touch, and row 23 starts at 522.
constexpr int SKILL_TOP = 200;
constexpr int SKILL_STEP = 14;

// Source rectangles in the IDR_ATLAS image; both check-box looks are 30 by 45, the size of the
// style made from them below.
constexpr RECT UNCHECKED_UV{650, 135, 680, 180};
constexpr RECT CHECKED_UV{682, 135, 712, 180};
// The plain and focused name-box looks share one size of 590 by 65, and the two button looks share
// 235 by 80.
constexpr RECT NAME_BOX_UV{12, 545, 602, 610};
constexpr RECT NAME_BOX_FOCUSED_UV{12, 446, 602, 511};
constexpr RECT DONE_UV{330, 115, 565, 195};
constexpr RECT DONE_PRESSED_UV{330, 15, 565, 95};

// A label that only decorates: one colour, drawn from its point, never reacting to the pointer.
void AddPointLabel(CRVDXGui& gui, int id, const wchar_t* text, int x, int y, D3DCOLOR color, int font)
{
    // The rectangle has no size: only its corner places the text, and all three colours are the
    // same, so hovering changes nothing.
    gui.AddLabel(id, text, RECT{x, y, x, y}, color, font, color, color, false);
}
} // namespace

void CMainFrame::BuildCharacterPage()
{
    CRVDXGui& page = m_characterPageGui;
    page.SetBackground(IDR_CHARACTER_PAGE);

    // AddFont reports the new font's index through this variable; later calls receive -1 if it
    // sets none.
    int titleFont = -1;
    page.AddFont(L"楷体", 20, titleFont);
    AddPointLabel(page, 0, L"等级：", 285, 66, TITLE_COLOR, titleFont);
    AddPointLabel(page, 0, L"经验值：", 285, 86, TITLE_COLOR, titleFont);
    // These two start empty; ExchangeCharacter writes the level and experience into them by these
    // ids.
    AddPointLabel(page, SCREEN_ID_LEVEL, L"", 345, 66, TITLE_COLOR, titleFont);
    AddPointLabel(page, SCREEN_ID_EXPERIENCE, L"", 365, 86, TITLE_COLOR, titleFont);

    int headingFont = -1;
    page.AddFont(L"楷体", 17, headingFont);
    AddPointLabel(page, 0, L"属性", 66, 388, ATTRIBUTE_COLOR, headingFont);
    AddPointLabel(page, 0, L"技能", 315, 175, SKILL_COLOR, headingFont);
    AddPointLabel(page, 0, L"人物列表", 600, 258, LIST_COLOR, headingFont);

    int attributeFont = -1;
    page.AddFont(L"楷体", 15, attributeFont);
    for (int j = 0; j < 4; ++j)
    {
        const int top = ATTRIBUTE_TOP + ATTRIBUTE_STEP * j;
        page.AddLabel(0, ATTRIBUTE_NAMES[j], RECT{40, top, 220, top + 15}, ATTRIBUTE_COLOR, attributeFont,
                      ATTRIBUTE_HOVER_COLOR, ATTRIBUTE_COLOR, false);
    }

    int skillFont = -1;
    page.AddFont(L"楷体", 14, skillFont);
    for (int k = 0; k < SKILL_ROW_COUNT; ++k)
    {
        const int top = SKILL_TOP + SKILL_STEP * k;
        // Copied into a std::wstring so that AddLabel gets a zero-terminated string from c_str.
        const std::wstring name(SKILL_NAMES[size_t(k)]);
        page.AddLabel(0, name.c_str(), RECT{278, top, 518, top + 14}, SKILL_COLOR, skillFont, SKILL_HOVER_COLOR,
                      SKILL_COLOR, false);
    }
    // The three points labels sit 2 pixels above their number boxes at 537 and 557.
    AddPointLabel(page, 0, L"属性点:", 48, 535, ATTRIBUTE_COLOR, headingFont);
    AddPointLabel(page, 0, L"技能点:", 310, 535, SKILL_COLOR, headingFont);
    AddPointLabel(page, 0, L"武器点:", 310, 555, LIST_COLOR, headingFont);

    int nameFont = -1;
    page.AddFont(L"宋体", 18, nameFont);
    page.AddNameEdit(&NAME_BOX_UV, &NAME_BOX_FOCUSED_UV, RECT{245, 15, 555, 50}, IDR_ATLAS, nameFont);
    // One texture serves every look of the button; the hover look is the normal one.
    page.AddButton(IDR_ATLAS, &DONE_UV, SCREEN_ID_DONE, L"完成", RECT{685, 555, 785, 590}, 0, &DONE_PRESSED_UV, 0,
                   DONE_COLOR, DONE_HOVER_COLOR, titleFont);

    int skillBox = -1;
    // The skill boxes are 14 high, the same as SKILL_STEP, so they fill each row exactly.
    page.AddStyle(IDR_ATLAS, 48, 14, &NUMBER_BOX_UV, nullptr, skillBox);
    for (int k = 0; k < SKILL_ROW_COUNT; ++k)
    {
        page.AddNumberEdit(SCREEN_ID_FIRST_SKILL + k, 470, SKILL_TOP + SKILL_STEP * k, skillBox, 2, skillFont);
    }
    int valueBox = -1;
    page.AddStyle(IDR_ATLAS, 96, 15, &NUMBER_BOX_UV, nullptr, valueBox);
    for (int j = 0; j < 4; ++j)
    {
        // Ids 54 to 57, placed at the same tops as the attribute labels at x 40.
        page.AddNumberEdit(SCREEN_ID_STRENGTH + j, 120, ATTRIBUTE_TOP + ATTRIBUTE_STEP * j, valueBox, 10, skillFont);
    }
    page.AddNumberEdit(SCREEN_ID_ATTRIBUTE_POINTS, 113, 537, valueBox, 10, skillFont);
    page.AddNumberEdit(SCREEN_ID_SKILL_POINTS, 375, 537, valueBox, 10, skillFont);
    page.AddNumberEdit(SCREEN_ID_WEAPON_POINTS, 375, 557, valueBox, 10, skillFont);

    // The style's index goes straight into m_checkBoxStyle, and AddCheckBox is given no style of
    // its own, so this call must come first.
    page.AddStyle(IDR_ATLAS, 30, 45, &UNCHECKED_UV, &CHECKED_UV, page.m_checkBoxStyle);
    page.AddCheckBox(titleFont, RECT{595, 66, 715, 111});
}
