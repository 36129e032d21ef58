// Tests of the OBJ and MTL reader from inline texts: vertices, indices and materials, the face
// forms, comments and unknown statements, the library, broken references and long tokens, a text
// read piece by piece, and the search for the model's files.
#include <gtest/gtest.h>

#include "ObjReader.h"
#include "SaveTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace
{
// The span points into the string's own storage without a copy, so it is valid only while `text`
// lives and stays unchanged.
std::span<const uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// What one read gives back: the reader's result, which stays MESH_E_FAIL unless the call returns,
// and whether the reader asked for the material library at all.
struct CReadResult
{
    MeshResult result = MESH_E_FAIL;
    bool libraryOpened = false;
};

// Reads `obj`; the library, when asked for, is `mtl` (nullopt: it cannot be opened).
CReadResult Read(CObjReader& reader, const std::string& obj, std::optional<std::string> mtl = std::nullopt)
{
    // The flag is set before `mtl` is looked at, so a library that cannot be opened still counts
    // as asked for. Returning false is how the callback says the library is missing.
    CReadResult read;
    read.result = reader.ReadObjFile(Bytes(obj),
                                     [&](std::vector<uint8_t>& bytes)
                                     {
                                         read.libraryOpened = true;
                                         if (!mtl)
                                         {
                                             return false;
                                         }
                                         // The library text is copied into the reader's buffer, so
                                         // the reader never holds on to `mtl` itself.
                                         bytes.assign(mtl->begin(), mtl->end());
                                         return true;
                                     });
    return read;
}

// Normal and texture coordinate default to zero, which is what a corner gets when its face names
// no normal or no texture coordinate, as the "p" forms below show.
MeshVertex Vertex(float x, float y, float z, float nx = 0, float ny = 0, float nz = 0, float u = 0,
                  float v = 0)
{
    return MeshVertex{{x, y, z}, {nx, ny, nz}, {u, v}};
}

// memcmp compares every byte, so 0.0f and -0.0f count as different here, unlike with ==. The
// message prints each component only when the bytes differ.
void ExpectVertex(const MeshVertex& actual, const MeshVertex& expected)
{
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0)
        << "pos (" << actual.pos[0] << ", " << actual.pos[1] << ", " << actual.pos[2] << ") normal ("
        << actual.normal[0] << ", " << actual.normal[1] << ", " << actual.normal[2] << ") uv ("
        << actual.uv[0] << ", " << actual.uv[1] << ")";
}

// Four positions, four texture coordinates and four normals, all different from one another, so a
// built vertex shows which element each part of a reference named. For example, "2/4/2" gives
// position (1,0,0), coordinate (0,1) and normal (0,0,1).
const std::string SQUARE = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                           "vn 0 0 -1\nvn 0 0 1\nvn 1 0 0\nvn 0 1 0\n";
} // namespace

// Corners 1/1/1 and 3/3/3 come back in the second face with the same bytes, so they reuse vertices
// 0 and 2. Only 4/4/4 is new, which gives indices 0 1 2 0 2 3.
TEST(ObjReader, SharesVerticesInOrderOfFirstUse)
{
    CObjReader reader;
    // Both faces come before any usemtl, so both get material 0, the "default" entry the reader
    // makes by itself.
    ASSERT_EQ(Read(reader, SQUARE + "f 1/1/1 2/2/2 3/3/3\nf 1/1/1 3/3/3 4/4/4\n").result, MESH_OK);
    ASSERT_EQ(reader.m_uniqueVertices.size(), 4u);
    EXPECT_EQ(reader.m_indexData, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(reader.m_faceMaterials, (std::vector<uint32_t>{0, 0}));
    // Corner 2/2/2: position (1,0,0), normal vn 2 (0,0,1) and coordinate vt 2 (1,0).
    ExpectVertex(reader.m_uniqueVertices[1], Vertex(1, 0, 0, 0, 0, 1, 1, 0));
    ExpectVertex(reader.m_uniqueVertices[3], Vertex(0, 1, 0, 0, 1, 0, 0, 1));
    ASSERT_EQ(reader.m_materialTable.size(), 1u);
    EXPECT_EQ(reader.m_materialTable[0]->m_materialName, L"default");
    EXPECT_TRUE(reader.m_materialTable[0]->m_textureFile.empty());
    EXPECT_TRUE(reader.m_positionBuckets.empty()) << "the buckets live only while the file is read";
}

TEST(ObjReader, OnePositionWithTwoNormalsGivesTwoVertices)
{
    CObjReader reader;
    // Face 2 brings 1//2, a known position with a new normal, so it becomes vertex 3; 3//1 is
    // vertex 2; 4//1 is new as vertex 4. Face 3 reuses 3, 1 and 4, which gives 0 1 2 3 2 4 3 1 4.
    ASSERT_EQ(Read(reader, SQUARE + "f 1//1 2//1 3//1\nf 1//2 3//1 4//1\nf 1//2 2//1 4//1\n").result,
              MESH_OK);
    ASSERT_EQ(reader.m_uniqueVertices.size(), 5u);
    EXPECT_EQ(reader.m_indexData, (std::vector<uint32_t>{0, 1, 2, 3, 2, 4, 3, 1, 4}));
    ExpectVertex(reader.m_uniqueVertices[0], Vertex(0, 0, 0, 0, 0, -1));
    ExpectVertex(reader.m_uniqueVertices[3], Vertex(0, 0, 0, 0, 0, 1));
    // Equal bytes reached through different texture indices are one vertex, and so are a corner
    // without a texture coordinate and one whose coordinate is (0, 0), whichever came first.
    CObjReader same;
    // vt 1 and vt 2 are both (0.5, 0.5), so face 2 reuses 0 1 2. In face 3 a bare "1" and the
    // "2/3" with (0,0) are new vertices 3 and 4. Face 4 then finds the same bytes through "1/3"
    // and a bare "2".
    ASSERT_EQ(Read(same, "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0.5 0.5\nvt 0.5 0.5\nvt 0 0\n"
                         "f 1/1 2/1 3/1\nf 1/2 2/2 3/2\nf 1 2/3 3/2\nf 1/3 2 3/1\n")
                  .result,
              MESH_OK);
    EXPECT_EQ(same.m_uniqueVertices.size(), 5u);
    EXPECT_EQ(same.m_indexData, (std::vector<uint32_t>{0, 1, 2, 0, 1, 2, 3, 4, 2, 3, 4, 2}));
}

TEST(ObjReader, ReadsEveryReferenceFormAndTheStatementsAroundThem)
{
    // Each row adds faces after SQUARE, and only the first built vertex is checked. Every face
    // must give exactly one triangle and one material entry.
    const struct
    {
        const char* name;
        std::string faces;
        MeshVertex first;
    } rows[] = {
        {"p", "f 2 3 4\n", Vertex(1, 0, 0)},
        {"p/t", "f 2/3 3/3 4/3\n", Vertex(1, 0, 0, 0, 0, 0, 1, 1)},
        {"p//n", "f 2//3 3//3 4//3\n", Vertex(1, 0, 0, 1, 0, 0)},
        {"p/t/n", "f 2/4/2 3/3/3 4/2/4\n", Vertex(1, 0, 0, 0, 0, 1, 0, 1)},
        {"four references: the first three", "f 2 3 4 1\n", Vertex(1, 0, 0)},
        {"comments and unknown statements",
         "# f 1 1 1\no fork\ng head\ns 1\n#f 1 2 3\nusemap x\nf 2 3 4 # end\n", Vertex(1, 0, 0)},
        {"last line without a newline", "f 2 3 4", Vertex(1, 0, 0)},
        {"CRLF lines", "g a\r\nf 2 3 4\r\n", Vertex(1, 0, 0)},
        {"numbers in C notation", "v +1e0 -.5 5.\nf -1 3 4\n", Vertex(1, -0.5f, 5)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CObjReader reader;
        ASSERT_EQ(Read(reader, SQUARE + row.faces).result, MESH_OK);
        ASSERT_EQ(reader.m_indexData.size(), 3u);
        ASSERT_EQ(reader.m_faceMaterials.size(), 1u);
        ExpectVertex(reader.m_uniqueVertices[0], row.first);
    }
}

// "v 1 2 3 4" keeps (1,2,3) and drops the 4. Six indices mean that the "f 1 2 3" hidden after the
// padding on the "g" line was read as a face, besides the last face.
TEST(ObjReader, AFourthCoordinateAndLongLinesAreDropped)
{
    // Up to 1000 characters after a keyword are dropped with the rest of the line; what lies
    // beyond them is read as statements again.
    const std::string padding(1000 - 2, 'x');
    CObjReader reader;
    ASSERT_EQ(Read(reader, "v 1 2 3 4\nv 4 5 6\nv 7 8 9\ng " + padding +
                               " f 1 2 3\nvt 0.5 0.25 0.125\n"
                               "f 1/1 2/1 3/1\n")
                  .result,
              MESH_OK);
    ASSERT_EQ(reader.m_indexData.size(), 6u);
    ExpectVertex(reader.m_uniqueVertices[0], Vertex(1, 2, 3));
    // The last face uses vt 1 (0.5, 0.25) and drops its third component 0.125. Its first corner
    // differs from vertex 0 only in that coordinate, so it becomes vertex 3.
    ExpectVertex(reader.m_uniqueVertices[3], Vertex(1, 2, 3, 0, 0, 0, 0.5f, 0.25f));
}

TEST(ObjReader, FacesThatNameNoElementAreSkipped)
{
    // A bad reference skips the whole face and leaves no material entry, but reading goes on.
    // Indices are checked against what has been read so far: in "position not read yet" the 5
    // becomes valid once a fifth "v" is read.
    const struct
    {
        const char* name;
        std::string faces;
        std::vector<uint32_t> indices;
        size_t vertices;
    } rows[] = {
        {"index 0", "f 0 1 2\nf 1 2 3\n", {0, 1, 2}, 3},
        {"position past the end", "f 1 2 5\nf 1 2 3\n", {0, 1, 2}, 3},
        {"position not read yet", "f 1 2 3\nv 9 9 9\nf 1 2 5\n", {0, 1, 2, 0, 1, 3}, 4},
        {"texture coordinate past the end", "f 1/5 2/1 3/1\nf 1/1 2/1 3/1\n", {0, 1, 2}, 3},
        {"normal past the end", "f 1//1 2//1 3//9\nf 1//1 2//1 3//1\n", {0, 1, 2}, 3},
        {"normal 0", "f 1//0 2 3\nf 1 2 3\n", {0, 1, 2}, 3},
        {"relative indices", "f -4 -3 -2\nf -1/-1/-1 -2/-2/-2 -3/-3/-3\n", {0, 1, 2, 3, 4, 5}, 6},
        {"relative past the start", "f -5 1 2\nf 1 2 3\n", {0, 1, 2}, 3},
        {"huge index", "f 99999999999999 1 2\nf 1 2 3\n", {0, 1, 2}, 3},
    };
    // Each row gets a fresh reader, so vertex numbering starts at 0 for every case.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CObjReader reader;
        ASSERT_EQ(Read(reader, SQUARE + row.faces).result, MESH_OK);
        EXPECT_EQ(reader.m_indexData, row.indices);
        EXPECT_EQ(reader.m_uniqueVertices.size(), row.vertices);
        EXPECT_EQ(reader.m_faceMaterials.size(), row.indices.size() / 3);
    }
    // -1 names the last element read so far: position 4, texture coordinate 4 and normal 4.
    CObjReader reader;
    // With four elements of each kind read, -1 names the fourth: position (0,1,0), normal vn 4
    // (0,1,0) and coordinate vt 4 (0,1).
    ASSERT_EQ(Read(reader, SQUARE + "f -1/-1/-1 1 2\n").result, MESH_OK);
    ExpectVertex(reader.m_uniqueVertices[0], Vertex(0, 1, 0, 0, 1, 0, 0, 1));
}

TEST(ObjReader, ANumberThatCannotBeReadEndsTheReading)
{
    // A number that cannot be read stops the reading without failing it. The result stays MESH_OK,
    // and no face after the bad number, nor the bad face itself, reaches the index data.
    const struct
    {
        const char* name;
        std::string tail;
    } rows[] = {
        {"a word for a coordinate", "v 1 x 3\nf 1 2 3\n"},
        {"a short vertex runs into the next line", "v 1 2\nv 1 2 3\nf 1 2 3\n"},
        {"an exponent without digits", "v 1e 2 3\nf 1 2 3\n"},
        {"a float too large", "vn 1e39 0 0\nf 1 2 3\n"},
        {"a face index that is a word", "f 1 2 x\nf 1 2 3\n"},
        {"a face cut short by the end", "f 1 2"},
        {"a slash and a space read on into the next number", "f 1/ 2 3\n"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CObjReader reader;
        EXPECT_EQ(Read(reader, SQUARE + row.tail).result, MESH_OK);
        EXPECT_TRUE(reader.m_indexData.empty());
        EXPECT_TRUE(reader.m_faceMaterials.empty());
    }
}

TEST(ObjReader, UsemtlSelectsOrMakesMaterialsAndTheLibraryFillsThem)
{
    // Materials are numbered in the order usemtl first names them: wood 1, iron 2. "usemtl
    // default" picks the existing entry 0, and the face before any usemtl is also 0, which gives 0
    // 1 2 1 0.
    const std::string obj = SQUARE + "mtllib fork.mtl\nf 1 2 3\nusemtl wood\nf 1 2 3\nusemtl iron\nf 2 3 4\n"
                                     "usemtl wood\nf 1 3 4\nusemtl default\nf 1 2 4\n";
    // Outside a used material tokens are dropped one by one, so "newmtl" counts mid-line too.
    const std::string mtl = "# library\nnewmtl unused\nKd 0 0 0 map_Kd nothing newmtl wood\n"
                            "Ka 0.1 0.2 0.3\nKd 0.4 0.5 0.6\nKs 0.7 0.8 0.9\nNs 96.5\nTr 0.25\nillum "
                            "2\nmap_Kd planks.dds extra\nunknown 1 2 3\n"
                            "newmtl iron\r\nd 0.5\r\nillum 3\r\n";
    CObjReader reader;
    const CReadResult read = Read(reader, obj, mtl);
    ASSERT_EQ(read.result, MESH_OK);
    EXPECT_TRUE(read.libraryOpened);
    EXPECT_EQ(reader.m_faceMaterials, (std::vector<uint32_t>{0, 1, 2, 1, 0}));
    // Three entries, so "unused", whose newmtl is never used, makes no material, and the "Kd" and
    // "map_Kd" on its line fill nothing.
    ASSERT_EQ(reader.m_materialTable.size(), 3u);
    const CObjMaterial& wood = *reader.m_materialTable[1];
    EXPECT_EQ(wood.m_materialName, L"wood");
    EXPECT_EQ(wood.m_textureFile, L"planks.dds");
    // TexturePath adds ".dds" even when the name already ends in it.
    EXPECT_EQ(reader.TexturePath(wood), std::filesystem::path("planks.dds.dds"))
        << "a name that ends in .dds gets it twice";
    EXPECT_EQ(wood.m_ambient[2], 0.3f);
    EXPECT_EQ(wood.m_diffuse[0], 0.4f);
    EXPECT_EQ(wood.m_specular[1], 0.8f);
    // "Ns 96.5" comes out as 96.
    EXPECT_EQ(wood.m_shininess, 96);
    EXPECT_EQ(wood.m_alpha, 0.25f) << "Tr is taken as it stands";
    // Here "illum 2" turns specular on and "illum 3" leaves it off, as the iron entry shows.
    EXPECT_TRUE(wood.m_specularOn);
    const CObjMaterial& iron = *reader.m_materialTable[2];
    EXPECT_EQ(iron.m_textureFile, L"iron") << "a material is its own texture name unless map_Kd says";
    EXPECT_EQ(iron.m_alpha, 0.5f);
    EXPECT_FALSE(iron.m_specularOn);
    // Diffuse 0.8, ambient 0.2 and specular 1.0 are the values a material keeps when the library
    // does not set them.
    EXPECT_EQ(iron.m_diffuse[0], 0.8f) << "defaults stay where the library says nothing";
    EXPECT_EQ(iron.m_ambient[0], 0.2f);
    EXPECT_EQ(iron.m_specular[0], 1.0f);
    const CObjMaterial& fallback = *reader.m_materialTable[0];
    EXPECT_TRUE(fallback.m_textureFile.empty());
    EXPECT_EQ(fallback.m_diffuse[0], 0.8f);
    // The default material has no texture file, and after reading it holds no texture either.
    EXPECT_EQ(fallback.m_texture, nullptr);
}

TEST(ObjReader, TheLibraryIsReadOnlyWhenNamedAndMayBeMissing)
{
    // Without "mtllib" the callback is never called. Material "a" keeps its own name as texture
    // file, although the offered library says "b".
    CObjReader unnamed;
    EXPECT_FALSE(Read(unnamed, SQUARE + "usemtl a\nf 1 2 3\n", "newmtl a\nmap_Kd b\n").libraryOpened);
    EXPECT_EQ(unnamed.m_materialTable[1]->m_textureFile, L"a");

    CObjReader missing;
    // A named library that cannot be opened does not fail the read, and the faces are still read.
    const CReadResult read = Read(missing, SQUARE + "mtllib x\nusemtl a\nf 1 2 3\n");
    EXPECT_EQ(read.result, MESH_OK);
    EXPECT_TRUE(read.libraryOpened);
    EXPECT_EQ(missing.m_materialTable[1]->m_textureFile, L"a");
    EXPECT_EQ(missing.m_indexData.size(), 3u);
}

TEST(ObjReader, LongTokensAreCutToTheirBuffers)
{
    const std::string name(400, 'n');
    const std::string file(400, 'f');
    CObjReader reader;
    // The 300-character unknown keyword is dropped with its line. Both usemtl lines carry the same
    // 400-character name, and the cut name finds one material, so both faces get entry 1.
    ASSERT_EQ(Read(reader,
                   SQUARE + std::string(300, 'k') + " 1 2\nmtllib " + std::string(400, 'l') + "\nusemtl " +
                       name + "\nf 1 2 3\nusemtl " + name + "\nf 1 2 3\n",
                   "newmtl " + name + "\nmap_Kd " + file + "\nKd 0.5 0.5 0.5\n")
                  .result,
              MESH_OK);
    ASSERT_EQ(reader.m_materialTable.size(), 2u) << "a cut name still finds its material";
    const CObjMaterial& material = *reader.m_materialTable[1];
    EXPECT_EQ(material.m_materialName, std::wstring(MATERIAL_NAME_CHARS, L'n'));
    EXPECT_EQ(material.m_textureFile, std::wstring(TEXTURE_FILE_CHARS, L'f'));
    // The "Kd" after the cut map_Kd is still applied, so cutting a token does not upset the lines
    // after it.
    EXPECT_EQ(material.m_diffuse[0], 0.5f);
    EXPECT_EQ(reader.m_faceMaterials, (std::vector<uint32_t>{1, 1}));
}

TEST(ObjReader, BytesAboveAsciiAreCharactersOfTheirOwnValue)
{
    CObjReader reader;
    // Byte 0xE9 becomes the wide character of the same value, so the name is not read as UTF-8.
    ASSERT_EQ(Read(reader, SQUARE + "usemtl caf\xE9\nf 1 2 3\n").result, MESH_OK);
    EXPECT_EQ(reader.m_materialTable[1]->m_materialName, L"caf\u00E9");
}

// Reads `obj` through views of `viewLength` bytes, each a copy of its own, so that reading past a
// view is caught; the library is `mtl`.
MeshResult ReadInPieces(CObjReader& reader, const std::string& obj, size_t viewLength, const std::string& mtl)
{
    // The one vector is replaced at each call, so the span of an earlier call no longer holds once
    // the reader asks for the next view.
    std::vector<char> view;
    return reader.ReadObjText(
        [&](uint64_t offset, size_t length)
        {
            const auto begin = obj.begin() + ptrdiff_t(offset);
            // The length is cut to what remains of the text, so the last view may be shorter than
            // asked. `offset` must not pass `obj.size()`, or `begin` would lie outside the string.
            view = std::vector<char>(begin, begin + ptrdiff_t(std::min<uint64_t>(obj.size() - offset, length)));
            return std::span<const char>(view);
        },
        [&](std::vector<uint8_t>& bytes)
        {
            // Here the library always opens, so every text compares against a whole read that got
            // the same library.
            bytes.assign(mtl.begin(), mtl.end());
            return true;
        },
        viewLength);
}

// Only indices, face materials, vertex bytes, material names and texture files are compared, not
// colours. An ASSERT here ends this helper, not the calling test.
void ExpectSameModel(const CObjReader& read, const CObjReader& expected)
{
    EXPECT_EQ(read.m_indexData, expected.m_indexData);
    EXPECT_EQ(read.m_faceMaterials, expected.m_faceMaterials);
    ASSERT_EQ(read.m_uniqueVertices.size(), expected.m_uniqueVertices.size());
    for (size_t i = 0; i < expected.m_uniqueVertices.size(); ++i)
    {
        ExpectVertex(read.m_uniqueVertices[i], expected.m_uniqueVertices[i]);
    }
    ASSERT_EQ(read.m_materialTable.size(), expected.m_materialTable.size());
    for (size_t i = 0; i < expected.m_materialTable.size(); ++i)
    {
        EXPECT_EQ(read.m_materialTable[i]->m_materialName, expected.m_materialTable[i]->m_materialName);
        EXPECT_EQ(read.m_materialTable[i]->m_textureFile, expected.m_materialTable[i]->m_textureFile);
    }
}

TEST(ObjReader, ATextReadInPiecesGivesWhatTheWholeTextGives)
{
    // Statements that run past the end of a view in every way: numbers, indices, slashes, long
    // names, long lines, a failed number at the very end, and one statement longer than a view,
    // which must grow for it.
    const std::string spaces(600000, ' ');
    // The 600000 spaces make single statements longer than any view. The last text mixes simple
    // lines with ones that break a rule: four coordinates, a lone CR, an unknown "vx", index 0,
    // and a short vertex at the very end.
    const std::string texts[] = {
        SQUARE + "mtllib lib\nusemtl " + std::string(300, 'w') + "\nf 1/1/1 2/2/2 3/3/3\nf -1//-2 2//1 3//4 1\n"
                 "g " + std::string(1500, 'x') + " f 1 2 3\r\nv 1.000000000000000000001 2e-3 -0.12345678\n"
                 "f 4 3 2\nusemtl b\nf 1/2 2/3 4/4",
        SQUARE + "v 1e" + spaces + "f 1 2 3\n",
        SQUARE + "f 1 2\n",
        "v" + spaces + "1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\nf 3 2 1\n",
        // Plain lines, read a quicker way in a large window, beside lines that only look plain.
        "v 1 2 3\nv -0.5 0.25 1.\nv 1.5e1 2 3\nv  4 5 6\nv 7 8 9 1\nv 12345678 0.123456789 -7\n"
        "v +1 2 3\nv 0.1234567 -9999999.5 -0\nv 16777217 1 2\nvt 0.5 0.25\r\nvt 1 1\nvt .5 1\nvn 0 0 -1\n"
        "vn 0 1 0 \nvx 1 2 3\nf 1/1/1 2/2/2 3/3/3\nf 1//1 2//2 4//2\nf 1/1 2/2 3/1\nf 4 5 6\nf 1 2 3 4\n"
        "f -1 -2 -3\nf 1/ 2 3\nf 1/1/1 2/2/2 3/3/3 \nf 12345678 1 2\nf 0 1 2\nf 1 2 3\r\nfo 1 2 3\n"
        "f 7 8 9\nf 1 2 3\rf 3 2 1\nf 2 3 4\n\nf 3 4 5\nv 1 2\nf 1 2 3\n",
    };
    const std::string mtl = "newmtl b\nmap_Kd bark\n";
    // The whole-text read is the reference. Every view size, down to one byte, must give the same
    // model.
    for (size_t t = 0; t < std::size(texts); ++t)
    {
        CObjReader whole;
        ASSERT_EQ(Read(whole, texts[t], mtl).result, MESH_OK);
        // OBJ_TEXT_VIEW is the view length the next test makes its file exceed three times.
        for (size_t view : {size_t(1), size_t(3), size_t(8), size_t(100), OBJ_TEXT_VIEW})
        {
            SCOPED_TRACE(testing::Message() << "text " << t << ", views of " << view);
            CObjReader pieces;
            ASSERT_EQ(ReadInPieces(pieces, texts[t], view, mtl), MESH_OK);
            ExpectSameModel(pieces, whole);
        }
    }
}

TEST(ObjFiles, AFileLongerThanAViewGivesWhatItsWholeTextGives)
{
    // Lines of changing lengths, so that views end inside numbers, indices and line ends, at
    // offsets that are no multiple of a page.
    std::string obj = "mtllib m\nusemtl wood\n";
    // Each turn adds one v, vt and vn. The fraction's extra digits (i % 7) and the index lengths
    // change the line sizes, so views end at changing places in a line.
    for (int i = 0; obj.size() < 3 * OBJ_TEXT_VIEW; ++i)
    {
        obj += "v " + std::to_string(i % 1000) + "." + std::string(size_t(i % 7), '3') + " -" +
               std::to_string(i % 13) + ".5 0.25\nvt 0.5 0." + std::to_string(i) + "\nvn 0 0 1\n";
        if (i >= 2)
        {
            // From i = 2 there are i + 1 positions, so i - 1 and i are valid. For i = 2 the face
            // is "1/2 2/1 -1/-2": positions 1, 2, 3 with coordinates 2, 1, 2, where -2 of three
            // coordinates is the second.
            obj += "f " + std::to_string(i - 1) + "/" + std::to_string(i) + " " + std::to_string(i) + "/1 -1/-2\n";
        }
    }
    // The model is looked for as meshes/pitch_fork.obj under each given folder. The folder name
    // outside ASCII checks that such paths work. No library file is written, so, as with the whole
    // read, "wood" keeps only its name.
    CTempFolder folder(u8"大模型");
    std::filesystem::create_directories(folder.m_path / "meshes");
    WriteBytes(folder / u8"meshes/pitch_fork.obj", std::vector<uint8_t>(obj.begin(), obj.end()));
    const std::filesystem::path folders[] = {folder.m_path};
    CObjReader file;
    ASSERT_EQ(file.ReadObjFile(folders), MESH_OK);
    CObjReader whole;
    ASSERT_EQ(Read(whole, obj).result, MESH_OK);
    EXPECT_GT(whole.m_faceMaterials.size(), 10000u);
    ExpectSameModel(file, whole);

    // An empty file reads as MESH_OK with no vertices or indices, leaving only the default
    // material.
    WriteBytes(folder / u8"meshes/pitch_fork.obj", {});
    CObjReader empty;
    ASSERT_EQ(empty.ReadObjFile(folders), MESH_OK);
    EXPECT_TRUE(empty.m_uniqueVertices.empty() && empty.m_indexData.empty());
    EXPECT_EQ(empty.m_materialTable.size(), 1u);
}

TEST(ObjFiles, TheModelComesFromTheFirstFolderThatHoldsIt)
{
    CTempFolder empty(u8"空");
    // A directory bearing the model's name is not taken for the file, so the search goes on to the
    // next folder.
    std::filesystem::create_directories(empty.m_path / "meshes" / "pitch_fork.obj"); // a folder: passed over
    CTempFolder program(u8"程序文件夹");
    std::filesystem::create_directories(program.m_path / "meshes");
    const std::string obj = SQUARE + "mtllib other.mtl\nusemtl wood\nf 1 2 3\n";
    WriteBytes(program / u8"meshes/pitch_fork.obj", std::vector<uint8_t>(obj.begin(), obj.end()));
    const std::string mtl = "newmtl wood\nmap_Kd grain\n";
    // The library is read from "meshes/pitch_fork" beside the model, not from the name after
    // mtllib, since "other.mtl" is never written and wood still gets "grain".
    WriteBytes(program / u8"meshes/pitch_fork", std::vector<uint8_t>(mtl.begin(), mtl.end()));

    const std::filesystem::path folders[] = {empty.m_path, program.m_path};
    CObjReader reader;
    ASSERT_EQ(reader.ReadObjFile(folders), MESH_OK);
    EXPECT_EQ(reader.m_indexData.size(), 3u);
    ASSERT_EQ(reader.m_materialTable.size(), 2u);
    // Textures are looked for in the "textures" folder beside "meshes", with ".dds" added to the
    // name.
    EXPECT_EQ(reader.m_meshFolder, program.m_path / "meshes");
    EXPECT_EQ(reader.TexturePath(*reader.m_materialTable[1]), program.m_path / "textures" / "grain.dds");

    CObjReader none;
    const std::filesystem::path nowhere[] = {empty.m_path};
    // When no folder holds the model, the result is MESH_E_FAIL, and the table still holds just
    // the default material.
    EXPECT_EQ(none.ReadObjFile(nowhere), MESH_E_FAIL);
    ASSERT_EQ(none.m_materialTable.size(), 1u);
    EXPECT_EQ(none.m_materialTable[0]->m_materialName, L"default");
    EXPECT_TRUE(none.m_uniqueVertices.empty());
}

TEST(ObjFiles, ThePitchForkHasItsMaterialsAndTextures)
{
    // The model shipped in QM_MODEL_DIR: four materials, and socket and tines share one texture.
    const std::filesystem::path folders[] = {QM_MODEL_DIR};
    CObjReader reader;
    ASSERT_EQ(reader.ReadObjFile(folders), MESH_OK);
    ASSERT_EQ(reader.m_materialTable.size(), 4u);
    const wchar_t* names[] = {L"default", L"shaft", L"socket", L"tines"};
    const wchar_t* textures[] = {L"", L"ash_wood", L"forged_iron", L"forged_iron"};
    std::vector<size_t> faces(4, 0);
    // Each face's material index counts one face for that entry, so every material must cover more
    // than 100 faces.
    for (uint32_t material : reader.m_faceMaterials)
    {
        ++faces[material];
    }
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(reader.m_materialTable[i]->m_materialName, names[i]);
        EXPECT_EQ(reader.m_materialTable[i]->m_textureFile, textures[i]);
        EXPECT_GT(faces[i], 100u) << "every material is drawn";
        if (i > 0)
        {
            EXPECT_TRUE(std::filesystem::is_regular_file(reader.TexturePath(*reader.m_materialTable[i])));
        }
    }
    // Fewer unique vertices than half the indices shows that corners are shared, not built once
    // per corner.
    EXPECT_LT(reader.m_uniqueVertices.size(), reader.m_indexData.size() / 2) << "vertices are shared";
    // It lies along the x axis, over the items page's free panel, and fits the turn about x.
    for (const MeshVertex& vertex : reader.m_uniqueVertices)
    {
        // x stays within [-2.31, 0.85], and the distance from the x axis stays under 0.4.
        EXPECT_TRUE(vertex.pos[0] >= -2.31f && vertex.pos[0] <= 0.85f);
        EXPECT_LT(std::hypot(vertex.pos[1], vertex.pos[2]), 0.4f);
    }
}
