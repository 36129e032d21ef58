// Checking a save's bytes and locating and decoding its characters, without touching the document:
// the document adopts a parsed save only when all of it succeeded.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ByteSearch.h"
#include "CharacterRecord.h"

inline constexpr std::wstring_view MESSAGE_TOO_LARGE = L"该文件超过 2 GB，不是可以读取的存档。";
inline constexpr int COMPANION_SLOTS = 32; // list positions 1 .. 15 are used

struct CParsedSave
{
    std::vector<uint8_t> m_data;
    int32_t m_flagOffset = 0;
    bool m_headerFlag = false;
    CCharacterRecord m_player;
    std::array<CCharacterRecord, COMPANION_SLOTS> m_companions;
};

// The two searches of a load, the record marker from the start and the faces from the player's
// record on, advanced while the file is still being read (Scan), so that each chunk is searched
// while it is in the cache. ParseSave finishes them; a scan never fed searches the whole buffer.
class CSaveScan
{
public:
    CSaveScan();

    void Scan(std::span<const uint8_t> soFar);
    // The position just past the first marker, or -1.
    int32_t FinishMarker(std::span<const uint8_t> data);
    // The position just past each face's first occurrence from `start` on, or -1.
    const std::vector<int32_t>& FinishFaces(std::span<const uint8_t> data, int64_t start);

private:
    CFirstOccurrences m_marker;
    std::optional<CFirstOccurrences> m_faces; // begun once the marker is found
};

// Checks and decodes `save.m_data`; returns the message that refuses it, or an empty text.
std::wstring_view ParseSave(CParsedSave& save, CSaveScan& scan);
