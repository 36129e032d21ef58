// CWin32SaveHost in-process: a helper thread answers the modal dialog the host shows, the way a
// user would (type a path, press the button), and reports what it saw.
#include "SaveHostWin32.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

namespace
{
// Polls for a top-level window with this caption for up to ten seconds.
HWND WaitForWindow(const wchar_t* title)
{
    // Two hundred polls at 50 ms each make up the ten seconds. A null result means the window
    // never appeared, and each caller then skips its answer.
    for (int i = 0; i < 200; ++i)
    {
        // FindWindowW matches the whole caption and searches top-level windows only, so this
        // succeeds once the host's modal call has created its window.
        if (HWND window = FindWindowW(nullptr, title))
        {
            return window;
        }
        Sleep(50);
    }
    return nullptr;
}

// Accumulator passed through the LPARAM of EnumChildWindows. It holds the class to match, the
// first visible child of that class, and the text of every child visited, one per line, for the
// failure message.
struct ChildSearch
{
    const wchar_t* className;
    HWND found;
    std::wstring texts;
};

BOOL CALLBACK CollectChild(HWND child, LPARAM param)
{
    auto* search = reinterpret_cast<ChildSearch*>(param);
    // Both buffers start empty, so a child whose class or text cannot be read adds an empty line
    // and never matches.
    wchar_t name[64] = L"";
    GetClassNameW(child, name, 64);
    wchar_t text[512] = L"";
    GetWindowTextW(child, text, 512);
    // Every child's text is appended, matching or not, so the message test can search all the
    // box's texts at once.
    search->texts += std::wstring(text) + L"\n";
    // Only the first visible match is kept. lstrcmpiW ignores case, so a search for "Edit" also
    // finds a class reported as "EDIT".
    if (!search->found && lstrcmpiW(name, search->className) == 0 && IsWindowVisible(child))
    {
        search->found = child;
    }
    // Returning TRUE lets the enumeration finish, so texts is complete even after a match.
    return TRUE;
}

ChildSearch FindChild(HWND parent, const wchar_t* className)
{
    ChildSearch search{className, nullptr, L""};
    // EnumChildWindows visits descendants at every depth, not only direct children.
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search;
}

class SaveHostTest : public ::testing::Test
{
protected:
    // OLE is initialised on the test thread, the thread the host's dialogs run on. The ASSERT
    // stops the test when that fails.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    void TearDown() override { OleUninitialize(); }

    CWin32SaveHost m_host;
};

TEST_F(SaveHostTest, ShowMessageIsAnOkBoxTitledWithTheProgram)
{
    std::wstring seen;
    // The helper thread stands in for the user while the main thread is blocked inside
    // ShowMessage: it waits for the box, reads its texts and presses OK.
    std::thread user(
        [&seen]
        {
            HWND box = WaitForWindow(L"Quillmark");
            if (box)
            {
                seen = FindChild(box, L"Static").texts;
                // PostMessageW queues the command without waiting, so the helper never blocks on
                // the dialog's thread. The modal loop then closes the box with IDOK.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
        });
    m_host.ShowMessage(L"载入失败：测试");
    // The thread is joined before the check because seen is captured by reference and written on
    // the helper thread.
    user.join();
    EXPECT_NE(seen.find(L"载入失败：测试"), std::wstring::npos)
        << "box texts: " << testing::PrintToString(seen);
}

// The question has Yes and No, with No as the default button; only Yes answers true.
TEST_F(SaveHostTest, AskYesNoDefaultsToNoAndIsTrueOnlyForYes)
{
    // Each answer gets a fresh box and a fresh helper. SCOPED_TRACE names the answer in any
    // failure.
    for (const int answer : {IDYES, IDNO})
    {
        SCOPED_TRACE(answer);
        int defaultButton = 0;
        bool hasYes = false, hasNo = false;
        std::thread user(
            [&]
            {
                if (HWND box = WaitForWindow(L"Quillmark"))
                {
                    // Shown once the box has set up its buttons.
                    for (int i = 0; i < 200 && !IsWindowVisible(box); ++i)
                    {
                        Sleep(50);
                    }
                    // Both buttons are inspected, and the one styled BS_DEFPUSHBUTTON is recorded.
                    // If neither has that style, defaultButton stays 0 and the IDNO check fails.
                    for (const int button : {IDYES, IDNO})
                    {
                        // For a missing button GetDlgItem gives null and the style reads as 0,
                        // which is never BS_DEFPUSHBUTTON.
                        const LONG style = GetWindowLongW(GetDlgItem(box, button), GWL_STYLE);
                        defaultButton = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? button : defaultButton;
                    }
                    hasYes = GetDlgItem(box, IDYES) != nullptr;
                    hasNo = GetDlgItem(box, IDNO) != nullptr;
                    PostMessageW(box, WM_COMMAND, answer, 0);
                }
            });
        // Blocks until the helper's posted answer closes the box.
        const bool yes = m_host.AskYesNo(L"仍然保存吗？");
        user.join();
        EXPECT_EQ(yes, answer == IDYES);
        EXPECT_TRUE(hasYes && hasNo);
        EXPECT_EQ(defaultButton, IDNO);
    }
}

// The question about unsaved edits: Yes, No and Cancel with Yes as the default, the exclamation
// icon, and each button's answer.
TEST_F(SaveHostTest, AskYesNoCancelOffersThreeAnswersWithYesAsTheDefault)
{
    // Each row pairs a button with the SaveAnswer it must produce, so the three outcomes share one
    // set of checks.
    const struct
    {
        int button;
        SaveAnswer answer;
    } rows[] = {{IDYES, SaveAnswer::Yes}, {IDNO, SaveAnswer::No}, {IDCANCEL, SaveAnswer::Cancel}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.button);
        int defaultButton = 0, buttons = 0;
        bool exclamation = false;
        std::thread user(
            [&]
            {
                if (HWND box = WaitForWindow(L"Quillmark"))
                {
                    for (int i = 0; i < 200 && !IsWindowVisible(box); ++i)
                    {
                        Sleep(50);
                    }
                    for (const int button : {IDYES, IDNO, IDCANCEL})
                    {
                        const HWND control = GetDlgItem(box, button);
                        // Adds one for each of the three buttons that exists, so a box with only
                        // two buttons gives 2.
                        buttons += control != nullptr;
                        const LONG style = GetWindowLongW(control, GWL_STYLE);
                        defaultButton = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? button : defaultButton;
                    }
                    // The test expects one of the box's children to hold the same icon handle that
                    // LoadIconW returns for IDI_EXCLAMATION.
                    const HICON warning = LoadIconW(nullptr, IDI_EXCLAMATION);
                    // Walks the direct children in z-order. A child that is not a static icon
                    // control answers STM_GETICON with 0, which never matches.
                    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                    {
                        exclamation = exclamation ||
                                      reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == warning;
                    }
                    PostMessageW(box, WM_COMMAND, row.button, 0);
                }
            });
        const SaveAnswer answer = m_host.AskYesNoCancel(L"是否保存对“存档 1.sav”的修改？");
        user.join();
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(buttons, 3);
        EXPECT_EQ(defaultButton, IDYES);
        EXPECT_TRUE(exclamation);
    }
}

TEST_F(SaveHostTest, OpenDialogReturnsTheChosenFileAndCancelReturnsNothing)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    std::filesystem::path file = std::filesystem::path(folder) / L"quillmark-host-test.sav";
    // Creates the file so that the typed path names an existing file, which
    // std::filesystem::equivalent needs.
    std::ofstream(file) << "WRDRn";

    std::thread user(
        [&file]
        {
            if (HWND dialog = WaitForWindow(L"Open"))
            {
                // The path is typed into the first visible edit control found under the dialog.
                HWND edit = FindChild(dialog, L"Edit").found;
                // Sent rather than posted, so the text is already in the edit box when the posted
                // IDOK arrives.
                SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
                PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            }
        });
    std::filesystem::path chosen = m_host.ChooseFile(FileDialogKind::Open, L"M&B存档 (*.sav)|*.sav||");
    user.join();
    // equivalent compares the files themselves, so a path returned with different case or short
    // names still matches.
    EXPECT_TRUE(std::filesystem::equivalent(chosen, file)) << chosen;

    // A second Open dialog is answered with Cancel, and ChooseFile must then return an empty path.
    std::thread cancel(
        []
        {
            if (HWND dialog = WaitForWindow(L"Open"))
            {
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            }
        });
    EXPECT_TRUE(m_host.ChooseFile(FileDialogKind::Open, L"M&B存档 (*.sav)|*.sav||").empty());
    cancel.join();
    // The temporary file is removed only after both dialogs are done with it.
    std::filesystem::remove(file);
}
} // namespace
