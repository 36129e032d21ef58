// Tests of the document's unsaved edits: values that saving would write, compared with those last
// loaded or written; an edit typed back, a clamped skill level, the name and a failed save.
#include <gtest/gtest.h>

#include <functional>

#include "SaveDocument.h"
#include "SaveFixture.h"
#include "SaveTestSupport.h"

namespace
{
// The fixture writes a generated save to a fresh temporary folder and loads it, so each test
// starts from a document with no edits; the host is attached first so any dialog or message during
// the load reaches the scripted host.
class SavedValues : public testing::Test
{
protected:
    SavedValues()
    {
        m_document.m_host = &m_host;
        m_options.m_flagByte = 7;            // not 0: the flag is clear, and saving writes it as 1
        m_options.m_player.m_slots[36] = 15; // the first skill row of the list, at its highest level
        WriteBytes(m_path, BuildFixtureSave(m_options).m_bytes);
        EXPECT_TRUE(m_document.LoadSaveFile(m_path));
    }

    // Members are initialised in declaration order, so the folder exists before the path is built
    // from it, and the document is destroyed before the folder is removed.
    CTempFolder m_folder;
    std::filesystem::path m_path = m_folder / u8"a.sav";
    CFixtureOptions m_options = MakeFixtureOptions(71);
    CScriptedHost m_host;
    CSaveDocument m_document;
};
} // namespace

// Each row takes fresh values, so changes never pile up from one row to the next.
TEST_F(SavedValues, OnlyAValueThatSavingWritesDifferentlyIsAnEdit)
{
    EXPECT_FALSE(m_document.HasUnsavedEdits()) << "right after the load, whatever its flag byte";
    const struct
    {
        const char* what;
        std::function<void(CSaveValues&)> change;
        bool edited;
    } rows[] = {
        {"nothing", [](CSaveValues&) {}, false},
        {"a companion's strength", [](CSaveValues& v) { v.m_records[9].m_strength += 1; }, true},
        {"the player's money", [](CSaveValues& v) { v.m_records[0].m_money ^= 0x100; }, true},
        {"the last companion's weapon points", [](CSaveValues& v) { v.m_records[15].m_weaponPoints = -1; },
         true},
        {"a skill level",
         [](CSaveValues& v) { v.m_records[0].m_skills[1] = (v.m_records[0].m_skills[1] + 1) % 16; }, true},
        {"the header flag", [](CSaveValues& v) { v.m_headerFlag = !v.m_headerFlag; }, true},
        {"a level above the highest, saved as the highest",
         [](CSaveValues& v) { v.m_records[0].m_skills[0] = 20; }, false},
        {"the name, never saved", [](CSaveValues& v) { v.m_records[3].m_name = L"别名"; }, false},
        {"the level, never saved", [](CSaveValues& v) { v.m_records[0].m_level += 5; }, false},
    };
    // The fixture set slot 36, which backs the first skill row, to 15; the clamp row's 20 saves as
    // 15 only because of this.
    ASSERT_EQ(m_document.m_player.m_skills[0], 15);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CSaveValues values = m_document.TakeValues();
        // Record 0 is the player and 15 the last companion, as the row names use them.
        ASSERT_EQ(values.m_records.size(), 16u);
        row.change(values);
        EXPECT_EQ(m_document.HasUnsavedEdits(values), row.edited);
    }
}

TEST_F(SavedValues, ASaveOrALoadMakesTheValuesTheSavedOnesAndAFailedSaveDoesNot)
{
    const int32_t strength = m_document.m_companions[4].m_strength;
    m_document.m_companions[4].m_strength = strength + 10;
    EXPECT_TRUE(m_document.HasUnsavedEdits());
    m_document.m_companions[4].m_strength = strength;
    EXPECT_FALSE(m_document.HasUnsavedEdits()) << "typed back";

    m_document.m_current = &m_document.m_companions[4];
    EXPECT_EQ(m_document.CurrentPosition(), 4);
    m_document.m_companions[4].m_strength = strength + 10;
    // A folder sitting where the backup goes blocks the backup, so the save fails and the edit
    // stays unsaved.
    std::filesystem::create_directories(m_folder / u8"a.sav.bak" / u8"in-the-way"); // no backup: no save
    EXPECT_FALSE(m_document.SaveDocument());
    EXPECT_TRUE(m_document.HasUnsavedEdits());
    std::filesystem::remove_all(m_folder / u8"a.sav.bak");
    EXPECT_TRUE(m_document.SaveDocument());
    EXPECT_FALSE(m_document.HasUnsavedEdits());

    m_document.m_headerFlag = !m_document.m_headerFlag;
    // One queued answer stands for the file the Save As dialog returns.
    m_host.m_choices = {m_folder / u8"b.sav"};
    m_document.SaveDocumentAs();
    EXPECT_FALSE(m_document.HasUnsavedEdits()) << "saved under the new name";

    m_document.m_player.m_money += 1;
    EXPECT_TRUE(m_document.LoadSaveFile(m_path));
    EXPECT_FALSE(m_document.HasUnsavedEdits()) << "a load replaces the edits";

    // Without a loaded path, edits are not reported at all.
    m_document.m_path.clear();
    m_document.m_player.m_money += 1;
    EXPECT_FALSE(m_document.HasUnsavedEdits()) << "no save loaded, nothing to lose";
    // The current companion chosen before the saves and the reload is still at position 4.
    EXPECT_EQ(m_document.CurrentPosition(), 4);
}
