// Tests of the companion table against the fifteen names and face patterns written out here byte
// by byte, independently of the table, in list order; and of a load that finds each companion by
// these literal faces, so a typo in the table cannot pass through the fixtures that share it.
#include <gtest/gtest.h>

#include "ByteSearch.h"
#include "Companions.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "SaveTestSupport.h"

namespace
{
struct CLiteralCompanion
{
    const wchar_t* m_name;
    uint8_t m_face[11];
};

// List positions 1 .. 15; names as UTF-16 code units, faces as the bytes the save holds.
constexpr CLiteralCompanion LITERAL_COMPANIONS[] = {
    {L"\u6CE2\u5C14\u67E5", {0x35, 0xE2, 0x46, 0x90, 0x1A, 0x06, 0x9D, 0x25, 0x2C, 0xB5, 0x1D}},       // 波尔查
    {L"\u96C5\u7C73\u62C9", {0x5B, 0x92, 0xC5, 0xDE, 0xB8, 0x6D, 0x3B, 0x58, 0x98, 0x80, 0x1D}},       // 雅米拉
    {L"\u7F57\u5C14\u592B", {0x2E, 0xD7, 0x8A, 0xA5, 0xA8, 0xC6, 0x75, 0x2C, 0x89, 0x1A, 0x1E}},       // 罗尔夫
    {L"\u6CD5\u63D0\u65AF", {0xA3, 0x3C, 0x8F, 0x74, 0xD0, 0x95, 0x18, 0x6A, 0x0B, 0x0F, 0x00}},       // 法提斯
    {L"\u9A6C\u5C3C\u5FB7", {0x8D, 0xD2, 0xC8, 0x12, 0x37, 0x89, 0x0B, 0x57, 0x99, 0xC8, 0x1D}},       // 马尼德
    {L"\u827E\u96F7\u6069", {0xD3, 0xB8, 0x6D, 0x1B, 0x39, 0x5B, 0x9D, 0x49, 0xE1, 0xC2, 0x1D}},       // 艾雷恩
    {L"\u51EF\u7279\u7433", {0x52, 0x97, 0x4D, 0x6B, 0x22, 0xAA, 0x15, 0x59, 0x9E, 0xA4, 0x1E}},       // 凯特琳
    {L"\u514B\u96F7\u65AF", {0x13, 0x38, 0x2F, 0x5D, 0x80, 0x9C, 0xCE, 0x39, 0xAD, 0xC7, 0x1C}},       // 克雷斯
    {L"\u6770\u59C6\u65AF", {0x6D, 0xD3, 0xD5, 0x9C, 0x2A, 0xA6, 0x8B, 0x4F, 0x25, 0x36, 0x1E}},       // 杰姆斯
    {L"\u4E9A\u63D0\u66FC", {0x53, 0xAB, 0x4E, 0x59, 0x23, 0x91, 0x4B, 0x2B, 0x36, 0x55, 0x1D}},       // 亚提曼
    {L"\u96F7\u8428\u91CC\u7279", {0x6A, 0xE9, 0x55, 0xEB, 0xD6, 0xD1, 0xD5, 0x44, 0xDB, 0xB0, 0x1D}}, // 雷萨里特
    {L"\u8D1D\u65AF\u56FE\u5C14", {0x62, 0x4A, 0x32, 0x28, 0x23, 0x97, 0x6F, 0x5C, 0x31, 0xD3, 0x1C}}, // 贝斯图尔
    {L"\u5FB7\u8D5B\u7EF4", {0xF4, 0x44, 0x4D, 0x63, 0x97, 0x52, 0xA1, 0x33, 0xDB, 0x02, 0x1E}},       // 德赛维
    {L"\u73ED\u8FBE\u514B", {0xCB, 0x46, 0x8D, 0x1C, 0xC7, 0x91, 0x2C, 0x57, 0x8A, 0x46, 0x1E}},       // 班达克
    {L"\u5C3C\u624E", {0x4C, 0x57, 0x4E, 0xDE, 0x92, 0x95, 0x4E, 0x5F, 0x9C, 0x36, 0x1E}},             // 尼扎
};
static_assert(std::size(LITERAL_COMPANIONS) == 15);

std::vector<uint8_t> LiteralFace(int position)
{
    const uint8_t* face = LITERAL_COMPANIONS[position - 1].m_face;
    return std::vector<uint8_t>(face, face + 11);
}
} // namespace

TEST(Companions, TheTableHoldsEachNameAndFaceInListOrder)
{
    ASSERT_EQ(COMPANIONS.size(), std::size(LITERAL_COMPANIONS));
    for (int position = 1; position <= 15; ++position)
    {
        SCOPED_TRACE(testing::Message() << "list position " << position);
        EXPECT_EQ(COMPANIONS[position - 1].m_name, std::wstring_view(LITERAL_COMPANIONS[position - 1].m_name));
        EXPECT_EQ(HexToBytes(COMPANIONS[position - 1].m_face), LiteralFace(position));
    }
}

// Each companion's record carries its literal face (over whatever the generator wrote there):
// the load must find every one of them at its record and give it its literal name.
TEST(Companions, ALoadFindsEachCompanionByItsLiteralFace)
{
    const CFixtureSave save = BuildFixtureSave(MakeFixtureOptions(17));
    std::vector<uint8_t> bytes = save.m_bytes;
    for (int position = 1; position <= 15; ++position)
    {
        const std::vector<uint8_t> face = LiteralFace(position);
        std::copy(face.begin(), face.end(), bytes.begin() + save.m_recordOffsets[position] + 1176);
    }
    CScriptedHost host;
    CSaveDocument document;
    document.m_host = &host;
    ASSERT_TRUE(document.LoadSaveBytes("literal.sav", bytes));
    for (int position = 1; position <= 15; ++position)
    {
        SCOPED_TRACE(testing::Message() << "list position " << position);
        EXPECT_EQ(document.m_companions[position].m_offset, save.m_recordOffsets[position]);
        EXPECT_EQ(document.m_companions[position].m_name, std::wstring_view(LITERAL_COMPANIONS[position - 1].m_name));
    }
}
