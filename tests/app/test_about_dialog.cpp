// The About box in-process: made from its template with the SysLink link (the program asks for the
// link class and carries a common-controls 6 manifest), opened with the focus on OK, so that Enter
// and Space close it as in any dialog.
#include "AboutDlg.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// What the dialog looked like when it was up, and the keys that were then sent to it.
struct CAboutVisit
{
    std::vector<UINT> keys;
    bool found = false;
    std::wstring linkClass;
    bool linkVisible = false;
    bool okFocused = false;
};

CAboutVisit* s_visit = nullptr;

HWND FindAbout()
{
    return FindWindowW(L"#32770", L"关于 Quillmark");
}

// Reads the open box and types the keys into its focused control, as the keyboard would.
void CALLBACK OnAboutUp(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A dialog box is shown once its message loop first runs idle.
    HWND about = FindAbout();
    if (!about || !IsWindowVisible(about))
    {
        return; // not up yet: the timer comes again
    }
    KillTimer(nullptr, timer);
    CAboutVisit& visit = *s_visit;
    visit.found = true;
    HWND link = GetDlgItem(about, IDC_HOME_LINK);
    wchar_t name[64] = {};
    GetClassNameW(link, name, 64);
    visit.linkClass = name;
    visit.linkVisible = link && IsWindowVisible(link);
    HWND focus = GetFocus();
    visit.okFocused = focus == GetDlgItem(about, IDOK);
    for (UINT key : visit.keys)
    {
        const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
        PostMessageW(focus, WM_KEYDOWN, key, 1 | (scan << 16));
        PostMessageW(focus, WM_CHAR, key == VK_RETURN ? L'\r' : L' ', 1 | (scan << 16));
        PostMessageW(focus, WM_KEYUP, key, 1 | (scan << 16) | 0xC0000000u);
    }
}

// A box that stays open this long was not closed by its keys.
void CALLBACK OnAboutStuck(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (HWND about = FindAbout())
    {
        EndDialog(about, IDCANCEL);
    }
}
} // namespace

TEST(AboutDialogTest, OpensWithItsLinkAndTheFocusOnOkSoEnterAndSpaceCloseIt)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_LINK_CLASS};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    for (UINT key : {VK_RETURN, VK_SPACE})
    {
        SCOPED_TRACE(key);
        CAboutVisit visit;
        visit.keys = {key};
        s_visit = &visit;
        SetTimer(nullptr, 0, 50, OnAboutUp);
        const UINT_PTR stuck = SetTimer(nullptr, 0, 30000, OnAboutStuck);
        CAboutDlg about;
        const INT_PTR result = about.DoModal();
        KillTimer(nullptr, stuck);
        s_visit = nullptr;
        EXPECT_TRUE(visit.found);
        EXPECT_EQ(visit.linkClass, L"SysLink");
        EXPECT_TRUE(visit.linkVisible);
        EXPECT_TRUE(visit.okFocused);
        EXPECT_EQ(result, IDOK) << "the key closed the box through its OK button";
    }
}

TEST(AboutDialogTest, TheProgramCarriesACommonControls6Manifest)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    ASSERT_NE(text, nullptr);
    const std::string manifest(text, SizeofResource(nullptr, found));
    const size_t controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
    ASSERT_NE(controls, std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\"", controls), std::string::npos);
}
