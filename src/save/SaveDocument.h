// The one loaded save: the whole file as bytes, its path, the header flag and the decoded records
// of the player and the fifteen companions; loading, locating, saving. Dialogs and message boxes
// go through ISaveHost, reports to the editor screen through ISaveScreen.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "CharacterRecord.h"
#include "FileIo.h"
#include "SaveHost.h"
#include "SaveParse.h"

inline constexpr std::wstring_view SAVE_FILE_FILTER = L"M&B存档 (*.sav)|*.sav||";

// The values of a save that the editor changes: the header flag and every located record (0 the
// player, 1 .. m_companionCount the companions).
struct CSaveValues
{
    bool m_headerFlag = false;
    std::vector<CCharacterRecord> m_records;
};

class CSaveDocument
{
public:
    CSaveDocument() = default;
    CSaveDocument(const CSaveDocument&) = delete;
    CSaveDocument& operator=(const CSaveDocument&) = delete;

    // The Load command: asks the host for a file and loads it.
    void LoadSave();
    // Loads the file at `path` (what LoadSave does once a file is chosen).
    bool LoadSaveFile(const std::filesystem::path& path);
    // Loads a save from bytes already in memory, read from `path` when it had `stamp`. All or
    // nothing: a refused save leaves the loaded one, its records and the screen as they were.
    bool LoadSaveBytes(const std::filesystem::path& path, std::vector<uint8_t> bytes, const CFileStamp& stamp = {});

    // Save; true when the file was written.
    bool SaveDocument();
    void SaveDocumentAs();
    // Writes the header flag and every located character into m_data (the in-memory half of a save).
    void EncodeSave();

    bool IsLoaded() const { return !m_path.empty(); }

    // Unsaved edits (SavedValues.cpp): the document's values now, the list position of m_current
    // among them, and whether saving `values` would write anything other than what was last
    // loaded or saved. Without a loaded save there is nothing to lose.
    CSaveValues TakeValues() const;
    int CurrentPosition() const;
    bool HasUnsavedEdits(const CSaveValues& values) const;
    bool HasUnsavedEdits() const { return HasUnsavedEdits(TakeValues()); }

    std::filesystem::path m_path; // empty: no save loaded
    int32_t m_size = 0;
    std::vector<uint8_t> m_data;
    int32_t m_flagOffset = 0;
    ISaveScreen* m_screen = nullptr; // not owned; null: reports go nowhere
    CCharacterRecord* m_current = &m_player;
    CCharacterRecord m_player;
    std::array<CCharacterRecord, COMPANION_SLOTS> m_companions;
    int32_t m_companionCount = 0;
    bool m_headerFlag = false;
    ISaveHost* m_host = nullptr; // not owned; null: no dialogs, messages go nowhere
    bool m_makeBackups = true;    // copy a file to FILE.bak before its first overwrite after a load

private:
    // LoadSaveBytes with the searches `scan` has begun while the file was read.
    bool AdoptSave(const std::filesystem::path& path, std::vector<uint8_t> bytes, const CFileStamp& stamp,
                   CSaveScan& scan);
    // Checks the overwrite of `target`, makes its backup, hands over the screen's edits, encodes
    // and writes m_data there; false when nothing was written.
    bool WriteSave(const std::filesystem::path& target);
    bool MayOverwrite(const std::filesystem::path& target);
    bool BackUp(const std::filesystem::path& target);
    void ShowMessage(std::wstring_view message);

    CFileStamp m_savedStamp;   // m_path as this program last read or wrote it
    CSaveValues m_savedValues; // the values as last loaded or written
    std::vector<std::filesystem::path> m_backedUp; // files backed up since the load
};
