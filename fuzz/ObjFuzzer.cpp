// Fuzzer: reads arbitrary bytes as a model: the OBJ text up to the first NUL byte, the material
// library after it (no NUL: no library). Whatever is read must be a consistent mesh: whole
// triangles, indices and materials that exist, vertices in order of first use, names within
// their lengths; and the text handed over in small pieces, as a file is read, must give exactly
// what the whole text gives.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "ObjReader.h"

namespace
{
bool SameModel(const CObjReader& a, const CObjReader& b)
{
    if (a.m_uniqueVertices.size() != b.m_uniqueVertices.size() || a.m_indexData != b.m_indexData ||
        a.m_faceMaterials != b.m_faceMaterials || a.m_materialTable.size() != b.m_materialTable.size())
    {
        return false;
    }
    if (!a.m_uniqueVertices.empty() && std::memcmp(a.m_uniqueVertices.data(), b.m_uniqueVertices.data(),
                                                   a.m_uniqueVertices.size() * sizeof(MeshVertex)) != 0)
    {
        return false;
    }
    for (size_t i = 0; i < a.m_materialTable.size(); ++i)
    {
        const CObjMaterial& x = *a.m_materialTable[i];
        const CObjMaterial& y = *b.m_materialTable[i];
        if (x.m_materialName != y.m_materialName || x.m_textureFile != y.m_textureFile ||
            std::memcmp(x.m_diffuse, y.m_diffuse, sizeof x.m_diffuse) != 0)
        {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t objSize = nul ? size_t(nul - data) : size;
    // Copies, so that reading one byte past either text is caught.
    const std::vector<uint8_t> obj(data, data + objSize);
    const std::vector<uint8_t> mtl(nul ? nul + 1 : data + size, data + size);
    CObjReader reader;
    const MeshResult result = reader.ReadObjFile(obj, [&](std::vector<uint8_t>& bytes) {
        bytes = mtl;
        return nul != nullptr;
    });
    FUZZ_CHECK(result == MESH_OK);
    // Views of 1 to 16 bytes (chosen by the input) end the reader's window anywhere; each is a copy
    // of its own, so that reading one byte past it is caught.
    CObjReader pieces;
    std::vector<char> view;
    const MeshResult piecesResult = pieces.ReadObjText(
        [&](uint64_t offset, size_t length) {
            const auto begin = obj.begin() + ptrdiff_t(offset);
            view = std::vector<char>(begin, begin + ptrdiff_t(std::min<uint64_t>(obj.size() - offset, length)));
            return std::span<const char>(view);
        },
        [&](std::vector<uint8_t>& bytes) {
            bytes = mtl;
            return nul != nullptr;
        },
        size % 16 + 1);
    FUZZ_CHECK(piecesResult == MESH_OK);
    FUZZ_CHECK(SameModel(reader, pieces));
    FUZZ_CHECK(reader.m_positionBuckets.empty() && reader.m_bucketEntries.empty());
    FUZZ_CHECK(reader.m_indexData.size() == 3 * reader.m_faceMaterials.size());
    FUZZ_CHECK(!reader.m_materialTable.empty() && reader.m_materialTable[0]->m_materialName == L"default");
    for (uint32_t index : reader.m_indexData)
    {
        FUZZ_CHECK(index < reader.m_uniqueVertices.size());
    }
    for (uint32_t material : reader.m_faceMaterials)
    {
        FUZZ_CHECK(material < reader.m_materialTable.size());
    }
    // Every vertex is used, the first time in order. (Equal vertices of two positions written
    // alike stay apart: vertices are shared within one OBJ position only.)
    uint32_t next = 0;
    for (uint32_t index : reader.m_indexData)
    {
        FUZZ_CHECK(index <= next);
        next = std::max(next, index + 1);
    }
    FUZZ_CHECK(next == reader.m_uniqueVertices.size());
    for (size_t i = 0; i < reader.m_materialTable.size(); ++i)
    {
        const CObjMaterial& material = *reader.m_materialTable[i];
        FUZZ_CHECK(material.m_materialName.size() <= MATERIAL_NAME_CHARS);
        FUZZ_CHECK(material.m_textureFile.size() <= TEXTURE_FILE_CHARS);
        FUZZ_CHECK(material.m_texture == nullptr);
        for (size_t j = 0; j < i; ++j)
        {
            FUZZ_CHECK(reader.m_materialTable[j]->m_materialName != material.m_materialName);
        }
    }
    return 0;
}
