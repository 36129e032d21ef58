// Unsaved edits in the editor: every way of leaving or replacing the save, without edits and with
// each answer to the question, with the file's bytes checked after each; an edit typed back; the
// status bar's mark. Edits are typed into a box through the view, as a user types them.
#include "EditorFixture.h"

#include "FrameworkIds.h"
#include "ScreenIds.h"

namespace
{
const std::wstring QUESTION = L"是否保存对“存档 1.sav”的修改？";
constexpr int32_t TYPED_STRENGTH = 987;

enum class Way
{
    QuitButton,  // "退出" on the main page
    CloseBox,    // WM_CLOSE: the close box, Alt+F4, the system menu
    MenuExit,    // "退出(&X)"
    EndSession,  // WM_QUERYENDSESSION
    LoadButton,  // "载入存档" and the Open dialog
    DroppedFile, // a file dropped on the window
};

enum class Case
{
    NoEdits,
    Yes,
    No,
    Cancel,
    YesButTheSaveFails,
};

const char* const WAY_NAMES[] = {"QuitButton", "CloseBox",   "MenuExit",
                                 "EndSession", "LoadButton", "DroppedFile"};
const char* const CASE_NAMES[] = {"NoEdits", "Yes", "No", "Cancel", "YesButTheSaveFails"};

// One way of leaving and the cases tried with it in turn on one frame: every case but the last
// must keep the frame's window, since a closed frame cannot be shown again.
struct Row
{
    Way way;
    std::vector<Case> cases;
};

std::string RowName(const testing::TestParamInfo<Row>& info)
{
    std::string name = WAY_NAMES[int(info.param.way)];
    for (Case what : info.param.cases)
    {
        name += std::string("_") + CASE_NAMES[int(what)];
    }
    return name;
}

void SetInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[at + size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
    }
}

class UnsavedEditsTest : public EditorTest
{
protected:
    void LoadSave()
    {
        m_loaded = LoadFixture(MakeFixtureOptions(401), u8"存档 1.sav");
        m_other = m_folder / u8"另一个.sav";
        WriteBytes(m_other, BuildFixtureSave(MakeFixtureOptions(402)).m_bytes);
        RunFrames();
    }

    // Types a new strength for the player into its box on the character page; the box keeps the
    // focus, so nothing has collected it.
    void TypeStrength(const std::wstring& text)
    {
        m_frame.GoToPage(PAGE_CHARACTER);
        ClickControl(*CharacterControl(SCREEN_ID_STRENGTH));
        for (size_t i = 0; i < 12; ++i)
        {
            SendToView(WM_CHAR, '\b');
        }
        for (wchar_t ch : text)
        {
            SendToView(WM_CHAR, ch);
        }
        RunFrames();
        ASSERT_EQ(CharacterControl(SCREEN_ID_STRENGTH)->m_text, text);
    }

    // The loaded file's bytes with the typed strength.
    std::vector<uint8_t> EditedBytes() const
    {
        std::vector<uint8_t> bytes = m_loaded.m_bytes;
        SetInt32(bytes, size_t(m_loaded.m_recordOffsets[0]), TYPED_STRENGTH);
        return bytes;
    }

    // Leaves or replaces the save the given way; true when the program went on.
    bool Leave(Way way)
    {
        HWND frame = m_frame.GetSafeHwnd();
        switch (way)
        {
        case Way::QuitButton:
        case Way::LoadButton:
        {
            SendToView(WM_KEYDOWN, VK_ESCAPE); // the main page, as a user reaches the menu
            m_host.m_choices = {m_other};
            const int id = way == Way::QuitButton ? SCREEN_ID_QUIT : SCREEN_ID_LOAD;
            ClickControl(*m_frame.m_mainPageGui.FindControl(id));
            if (way == Way::LoadButton)
            {
                return TheDocument().m_path == m_other;
            }
            MSG quit;
            return PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
        }
        case Way::CloseBox: SendMessageW(frame, WM_CLOSE, 0, 0); return !IsWindow(frame);
        case Way::MenuExit:
        {
            SendMessageW(frame, WM_COMMAND, ID_APP_EXIT, 0);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
            {
                DispatchMessageW(&message);
            }
            return !IsWindow(frame);
        }
        case Way::EndSession: return SendMessageW(frame, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP) == TRUE;
        case Way::DroppedFile:
            SendMessageW(frame, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(m_other.wstring())), 0);
            return TheDocument().m_path == m_other;
        }
        return false;
    }

    CFixtureSave m_loaded;
    std::filesystem::path m_other;
};

class EachWayOfLeaving : public UnsavedEditsTest, public testing::WithParamInterface<Row>
{
};

TEST_P(EachWayOfLeaving, AsksOnlyWithEditsAndKeepsThemUnlessTheUserGoesOn)
{
    const Way way = GetParam().way;
    for (const Case what : GetParam().cases)
    {
        SCOPED_TRACE(CASE_NAMES[int(what)]);
        LoadSave();
        m_host.m_saveQuestions.clear();
        m_host.m_messages.clear();
        const std::filesystem::path blocker = m_folder / u8"存档 1.sav.bak";
        std::filesystem::remove_all(blocker);
        TypeStrength(FormatInt(what == Case::NoEdits ? TheDocument().m_player.m_strength : TYPED_STRENGTH));
        if (what == Case::YesButTheSaveFails)
        {
            // A folder where the backup must go: the save fails before the file is touched.
            std::filesystem::create_directories(blocker / u8"in-the-way");
        }
        m_host.m_saveAnswer = what == Case::No                                        ? SaveAnswer::No
                              : what == Case::Yes || what == Case::YesButTheSaveFails ? SaveAnswer::Yes
                                                                                      : SaveAnswer::Cancel;

        const bool wentOn = Leave(way);

        const bool goesOn = what == Case::NoEdits || what == Case::Yes || what == Case::No;
        EXPECT_EQ(wentOn, goesOn);
        EXPECT_EQ(m_host.m_saveQuestions,
                  what == Case::NoEdits ? std::vector<std::wstring>{} : std::vector<std::wstring>{QUESTION});
        EXPECT_TRUE(SameBytes(what == Case::Yes ? EditedBytes() : m_loaded.m_bytes, ReadBytes(m_path)));
        if (!goesOn)
        {
            EXPECT_EQ(TheDocument().m_path, m_path);
            EXPECT_TRUE(m_frame.HasUnsavedEdits()) << "the edits stay";
            EXPECT_EQ(m_frame.m_page == PAGE_CHARACTER ? CharacterControl(SCREEN_ID_STRENGTH)->m_text
                                                       : FormatInt(TheDocument().m_player.m_strength),
                      FormatInt(TYPED_STRENGTH));
        }
        if (what == Case::YesButTheSaveFails)
        {
            ASSERT_EQ(m_host.m_messages.size(), 1u);
            EXPECT_EQ(m_host.m_messages[0].rfind(L"保存失败", 0), 0u);
        }
    }
}

// Closing destroys the frame: its cases that close go last, one to a frame.
const Row ROWS[] = {
    {Way::QuitButton, {Case::Cancel, Case::YesButTheSaveFails, Case::NoEdits, Case::No, Case::Yes}},
    {Way::EndSession, {Case::Cancel, Case::YesButTheSaveFails, Case::NoEdits, Case::No, Case::Yes}},
    {Way::LoadButton, {Case::Cancel, Case::YesButTheSaveFails, Case::NoEdits, Case::No, Case::Yes}},
    {Way::DroppedFile, {Case::Cancel, Case::YesButTheSaveFails, Case::NoEdits, Case::No, Case::Yes}},
    {Way::CloseBox, {Case::Cancel, Case::YesButTheSaveFails, Case::Yes}},
    {Way::CloseBox, {Case::No}},
    {Way::CloseBox, {Case::NoEdits}},
    {Way::MenuExit, {Case::Cancel, Case::YesButTheSaveFails, Case::Yes}},
    {Way::MenuExit, {Case::No}},
    {Way::MenuExit, {Case::NoEdits}},
};

INSTANTIATE_TEST_SUITE_P(Editor, EachWayOfLeaving, testing::ValuesIn(ROWS), RowName);

std::wstring StatusPane(HWND bar)
{
    wchar_t text[MAX_PATH * 2] = {};
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
}
} // namespace

// Values, not keystrokes: the mark comes with an edit and goes when it is typed back, saved or
// replaced by a load; a flag ticked and unticked again is no edit either.
TEST_F(UnsavedEditsTest, TheStatusBarMarksUnsavedEditsUntilTheyAreSavedOrTypedBack)
{
    LoadSave();
    HWND bar = m_frame.m_statusBar.GetSafeHwnd();
    const std::wstring path = m_path.wstring();
    const std::wstring strength = FormatInt(TheDocument().m_player.m_strength);
    m_frame.ShowSavePath();
    EXPECT_EQ(StatusPane(bar), path);

    TypeStrength(FormatInt(TYPED_STRENGTH));
    m_frame.ShowSavePath();
    EXPECT_EQ(StatusPane(bar), path + L" *");
    TypeStrength(L"0" + strength); // the same value
    m_frame.ShowSavePath();
    EXPECT_EQ(StatusPane(bar), path);

    CRVDXGUIControl& flag = *CharacterControl(SCREEN_ID_HEADER_FLAG);
    flag.m_option = !flag.m_option;
    EXPECT_TRUE(m_frame.HasUnsavedEdits());
    flag.m_option = !flag.m_option;
    EXPECT_FALSE(m_frame.HasUnsavedEdits());

    // The money box of the items page counts as well, and F12 saves it.
    m_frame.GoToPage(PAGE_ITEMS);
    ItemsControl(SCREEN_ID_MONEY)->m_text = L"12345";
    m_frame.ShowSavePath();
    EXPECT_EQ(StatusPane(bar), path + L" *");
    SendMessageW(m_frame.GetSafeHwnd(), WM_CLOSE, 0, 0); // Cancel: stays, marked
    EXPECT_EQ(m_host.m_saveQuestions.size(), 1u);
    EXPECT_EQ(StatusPane(bar), path + L" *");
    SendToView(WM_KEYDOWN, VK_F12);
    EXPECT_EQ(StatusPane(bar), path);
    EXPECT_EQ(GetInt32(ReadBytes(m_path), size_t(m_loaded.m_recordOffsets[0]) + 304), 12345);

    ItemsControl(SCREEN_ID_MONEY)->m_text = L"1";
    m_frame.ShowSavePath();
    EXPECT_EQ(StatusPane(bar), path + L" *");
    m_host.m_saveAnswer = SaveAnswer::No;
    SendMessageW(m_frame.GetSafeHwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(m_other.wstring())),
                 0);
    EXPECT_EQ(StatusPane(bar), m_other.wstring()) << "a new save has no edits";
    EXPECT_FALSE(m_frame.HasUnsavedEdits());
}

// Windows may end the session while the question is already up (the user has not answered yet):
// that end is refused rather than asked about a second time, and the answer given then decides.
TEST_F(UnsavedEditsTest, TheEndOfTheSessionWhileTheQuestionIsOpenIsRefusedNotAskedAgain)
{
    LoadSave();
    TypeStrength(FormatInt(TYPED_STRENGTH));
    HWND frame = m_frame.GetSafeHwnd();
    LRESULT endWhileAsking = TRUE;
    m_host.m_whileAsking = [&] { endWhileAsking = SendMessageW(frame, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF); };
    m_host.m_saveAnswer = SaveAnswer::Yes;

    EXPECT_EQ(SendMessageW(frame, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_EQ(endWhileAsking, FALSE);
    EXPECT_EQ(m_host.m_saveQuestions, std::vector<std::wstring>{QUESTION});
    EXPECT_TRUE(SameBytes(EditedBytes(), ReadBytes(m_path)));
}
