// CObjReader: the OBJ statements ("v", "vt", "vn", "f", "mtllib", "usemtl"), vertex reuse and
// the material table. A face whose reference names no element read so far is skipped.
#include "ObjReader.h"

#include "ObjElementList.h"
#include "ObjPlainNumbers.h"
#include "ObjScanner.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

namespace
{
constexpr size_t KEYWORD_CHARS = 255;
constexpr size_t LIBRARY_NAME_CHARS = 259;
// The key of the vertices whose elements were not kept (and of an empty slot): no corner has it.
constexpr uint64_t KEYLESS = EMPTY_SLOT.elements;

bool ReadReference(CObjScanner& scanner, ObjFaceReference& reference)
{
    if (!scanner.ReadIndex(reference.position))
    {
        return false;
    }
    if (scanner.Take('/'))
    {
        if (!scanner.NextIs('/'))
        {
            if (!scanner.ReadIndex(reference.texture))
            {
                return false;
            }
            reference.hasTexture = true;
        }
        if (scanner.Take('/'))
        {
            if (!scanner.ReadIndex(reference.normal))
            {
                return false;
            }
            reference.hasNormal = true;
        }
    }
    return true;
}

// The 1-based element an index names among `count` read so far (negative: counted back from the
// last one), or 0 when it names none.
uint64_t ResolveIndex(int64_t index, size_t count)
{
    if (index > 0)
    {
        return uint64_t(index) <= count ? uint64_t(index) : 0;
    }
    const int64_t fromEnd = int64_t(count) + index + 1;
    return index < 0 && fromEnd >= 1 ? uint64_t(fromEnd) : 0;
}

// The elements a reference names among those read so far; false when it names one that is not.
bool ResolveCorner(const ObjFaceReference& reference, const ObjElementCounts& counts, ObjCorner& corner)
{
    corner.position = ResolveIndex(reference.position, counts.positions);
    corner.texture = reference.hasTexture ? ResolveIndex(reference.texture, counts.textures) : 0;
    corner.normal = reference.hasNormal ? ResolveIndex(reference.normal, counts.normals) : 0;
    return corner.position != 0 && (corner.texture != 0 || !reference.hasTexture) &&
           (corner.normal != 0 || !reference.hasNormal);
}

// Copies element `index` (1-based) of a list; nothing for 0, which names none.
template <size_t WIDTH> void CopyElement(const CObjElementList<WIDTH>& list, uint64_t index, float* to)
{
    if (index != 0)
    {
        list.CopyTo(size_t(index - 1), to);
    }
}

template <size_t WIDTH> bool ReadFloats(CObjScanner& scanner, CObjElementList<WIDTH>& list)
{
    float values[WIDTH];
    for (size_t i = 0; i < WIDTH; ++i)
    {
        if (!scanner.ReadFloat(values[i]))
        {
            return false;
        }
    }
    list.Append(values);
    return true;
}

// The element `index` names among `count` read so far; `named` is cleared when it names none.
uint64_t ResolvePlainIndex(int64_t index, size_t count, bool& named)
{
    const uint64_t element = ResolveIndex(index, count);
    named &= element != 0;
    return element;
}

// A reference of unsigned plain indices after one space, resolved as it is read (`named` is
// cleared when an index names no element; `indexDigits` as ReadPlainIndex's guess); false for a
// reference of any other form.
bool ReadPlainCorner(const char*& at, const ObjElementCounts& counts, ObjCorner& corner, bool& named,
                     unsigned& indexDigits)
{
    if (*at != ' ')
    {
        return false;
    }
    ++at;
    int64_t index = 0;
    if (!ReadPlainIndex(at, index, indexDigits))
    {
        return false;
    }
    corner.position = ResolvePlainIndex(index, counts.positions, named);
    corner.texture = 0;
    corner.normal = 0;
    if (*at == '/')
    {
        ++at;
        if (*at != '/')
        {
            if (!ReadPlainIndex(at, index, indexDigits))
            {
                return false;
            }
            corner.texture = ResolvePlainIndex(index, counts.textures, named);
        }
        if (*at == '/')
        {
            ++at;
            if (!ReadPlainIndex(at, index, indexDigits))
            {
                return false;
            }
            corner.normal = ResolvePlainIndex(index, counts.normals, named);
        }
    }
    return true;
}

// The end of a plain line: its newline, with a carriage return before it or not.
bool SkipPlainLineEnd(const char*& at)
{
    // Branches rather than a computed step, for the same reason as in ReadPlainFloat.
    if (at[0] == '\n') [[likely]]
    {
        ++at;
        return true;
    }
    if (at[0] == '\r' && at[1] == '\n')
    {
        at += 2;
        return true;
    }
    return false;
}

template <class T> void ReserveAtLeast(std::vector<T>& list, size_t count)
{
    if (list.capacity() < count)
    {
        list.reserve(count);
    }
}

std::wstring Widen(std::string_view bytes, size_t limit)
{
    std::wstring text;
    const size_t length = bytes.size() < limit ? bytes.size() : limit;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        text.push_back(wchar_t(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}
} // namespace

// The lists and choices that live only while one OBJ text is read.
struct CObjReader::CObjReading
{
    CObjElementList<3> positions;
    CObjElementList<2> textureCoordinates;
    CObjElementList<3> normals;
    uint32_t material = 0;
    std::wstring library;
    unsigned indexDigits = 1; // the digits of the last plain index read, the guess for the next

    ObjElementCounts Counts() const { return {positions.Count(), textureCoordinates.Count(), normals.Count()}; }
};

// The part of a text that the scanner sees: one view, moved on to the statement being read when
// the scanner runs out of it, and doubled only for a statement longer than half of it (so every
// view reaches at least half a view further than the one before).
class CObjReader::CTextWindow
{
public:
    CTextWindow(const ObjTextViewer& viewer, size_t viewLength) : m_viewer(viewer), m_viewLength(viewLength) {}

    // Views the text from `keep` (inside the scanner's window) on and lets the scanner read on from
    // there. A view shorter than asked for is final: the text ends with it.
    void Refill(CObjScanner& scanner, const char* keep)
    {
        if (size_t(scanner.WindowEnd() - keep) > m_viewLength / 2)
        {
            m_viewLength *= 2;
        }
        m_offset += uint64_t(keep - m_view.data());
        m_view = m_viewer(m_offset, m_viewLength);
        scanner.SetWindow(m_view.data(), m_view.data() + m_view.size(), m_view.size() < m_viewLength);
    }

private:
    const ObjTextViewer& m_viewer;
    size_t m_viewLength;
    std::span<const char> m_view; // the scanner's window
    uint64_t m_offset = 0;        // of the view in the text
};

MeshResult CObjReader::ReadObjFile(std::span<const uint8_t> text, const ObjLibraryOpener& openLibrary)
{
    // One view of the whole text, longer than asked for, so the first is final.
    const ObjTextViewer whole = [text](uint64_t offset, size_t length)
    {
        const auto bytes = reinterpret_cast<const char*>(text.data());
        return std::span<const char>(bytes + offset, size_t(std::min<uint64_t>(length, text.size() - offset)));
    };
    return ReadObjText(whole, openLibrary, text.size() + 1);
}

MeshResult CObjReader::ReadObjText(const ObjTextViewer& viewer, const ObjLibraryOpener& openLibrary,
                                   size_t viewLength)
{
    CObjScanner scanner({});
    scanner.SetWindow(nullptr, nullptr, false);
    CTextWindow window(viewer, std::max(viewLength, size_t(1)));
    return ReadStatements(scanner, window, openLibrary);
}

MeshResult CObjReader::ReadStatements(CObjScanner& scanner, CTextWindow& window, const ObjLibraryOpener& openLibrary)
{
    try
    {
        CObjReading reading;
        reading.material = AddMaterial(L"default", L"");
        for (;;)
        {
            // A statement that runs out of the window has changed nothing yet: it is read again
            // once the window holds more. So is the skipping of the rest of its line.
            if (ReadPlainLines(scanner, reading) != MESH_OK)
            {
                FreeBuckets();
                return MESH_E_OUTOFMEMORY;
            }
            const char* const statement = scanner.Position();
            if (ReadStatement(scanner, reading) != MESH_OK)
            {
                FreeBuckets();
                return MESH_E_OUTOFMEMORY;
            }
            if (scanner.Starved())
            {
                window.Refill(scanner, statement);
                continue;
            }
            if (scanner.Failed())
            {
                break;
            }
            scanner.SkipLine();
            while (scanner.Starved())
            {
                window.Refill(scanner, scanner.Position()); // where the skipping starts
                scanner.SkipLine();
            }
        }
        FreeBuckets();
        std::vector<uint8_t> libraryText;
        if (!reading.library.empty() && openLibrary && openLibrary(libraryText))
        {
            ReadMtlFile(libraryText);
        }
        return MESH_OK;
    }
    catch (const std::bad_alloc&)
    {
        FreeBuckets();
        return MESH_E_OUTOFMEMORY;
    }
}

MeshResult CObjReader::ReadStatement(CObjScanner& scanner, CObjReading& reading)
{
    std::string_view keyword;
    if (!scanner.ReadToken(keyword, KEYWORD_CHARS))
    {
        return MESH_OK;
    }
    if (keyword == "v")
    {
        ReadFloats(scanner, reading.positions);
    }
    else if (keyword == "vt")
    {
        ReadFloats(scanner, reading.textureCoordinates);
    }
    else if (keyword == "vn")
    {
        ReadFloats(scanner, reading.normals);
    }
    else if (keyword == "f")
    {
        return ReadFace(scanner, reading);
    }
    else if (keyword == "mtllib")
    {
        std::string_view name;
        if (scanner.ReadToken(name, LIBRARY_NAME_CHARS))
        {
            reading.library = Widen(name, LIBRARY_NAME_CHARS);
        }
    }
    else if (keyword == "usemtl")
    {
        std::string_view name;
        if (scanner.ReadToken(name, MATERIAL_NAME_CHARS))
        {
            reading.material = SelectMaterial(Widen(name, MATERIAL_NAME_CHARS));
        }
    }
    return MESH_OK;
}

MeshResult CObjReader::ReadFace(CObjScanner& scanner, CObjReading& reading)
{
    ObjFaceReference references[3];
    for (ObjFaceReference& reference : references)
    {
        if (!ReadReference(scanner, reference))
        {
            return MESH_OK;
        }
    }
    const ObjElementCounts counts = reading.Counts();
    ObjCorner corners[3];
    for (int c = 0; c < 3; ++c)
    {
        if (!ResolveCorner(references[c], counts, corners[c]))
        {
            return MESH_OK;
        }
    }
    return AddFace(corners, counts, reading);
}

// Everything it calls is inlined: the lines, the number reads, the vertex search and the lists'
// appending, so the loop runs without a call per line.
[[gnu::flatten]] MeshResult CObjReader::ReadPlainLines(CObjScanner& scanner, CObjReading& reading)
{
    // A local cursor, kept in a register; the margin keeps every plain read inside the window.
    const char* at = scanner.Position();
    MeshResult result = MESH_OK;
    while (scanner.WindowEnd() - at >= PLAIN_LINE_MARGIN && ReadPlainLine(at, reading, result) && result == MESH_OK)
    {
    }
    scanner.MoveTo(at);
    return result;
}

bool CObjReader::ReadPlainLine(const char*& at, CObjReading& reading, MeshResult& result)
{
    const char* next = at;
    if (next[0] == 'f')
    {
        const ObjElementCounts counts = reading.Counts();
        ObjCorner corners[3];
        bool named = true;
        ++next;
        for (ObjCorner& corner : corners)
        {
            if (!ReadPlainCorner(next, counts, corner, named, reading.indexDigits))
            {
                return false;
            }
        }
        if (!SkipPlainLineEnd(next))
        {
            return false;
        }
        result = named ? AddFace(corners, counts, reading) : MESH_OK;
        at = next;
        return true;
    }
    if (next[0] != 'v')
    {
        return false;
    }
    // ' ' for a position, 't' for a texture coordinate, 'n' for a normal.
    const char kind = next[1] == 't' || next[1] == 'n' ? next[1] : ' ';
    const size_t count = kind == 't' ? 2 : 3;
    next += kind == ' ' ? 1 : 2;
    float values[3];
    for (size_t i = 0; i < count; ++i)
    {
        if (*next != ' ')
        {
            return false;
        }
        ++next;
        if (!ReadPlainFloat(next, values[i]))
        {
            return false;
        }
    }
    if (!SkipPlainLineEnd(next))
    {
        return false;
    }
    if (kind == 't')
    {
        reading.textureCoordinates.Append(values);
    }
    else
    {
        (kind == 'n' ? reading.normals : reading.positions).Append(values);
    }
    at = next;
    return true;
}

MeshResult CObjReader::AddFace(const ObjCorner (&corners)[3], const ObjElementCounts& counts, CObjReading& reading)
{
    if (counts.positions >= m_positionBuckets.size()) [[unlikely]]
    {
        MakeRoomForFaces(counts.positions);
    }
    // Below 2^31 elements of each kind, a corner's texture and normal fit one 64-bit key.
    const bool keyed = (counts.positions | counts.textures | counts.normals) >> 31 == 0;
    uint32_t face[3];
    for (int c = 0; c < 3; ++c)
    {
        const int32_t index = FindOrAddVertex(corners[c], keyed, reading);
        if (index < 0)
        {
            return MESH_E_OUTOFMEMORY;
        }
        face[c] = uint32_t(index);
    }
    // The material first and the three indices at the end, which are added whole or not at all:
    // when memory runs out, every face of the index list still has its material.
    m_faceMaterials.push_back(reading.material);
    m_indexData.insert(m_indexData.end(), std::begin(face), std::end(face));
    return MESH_OK;
}

void CObjReader::MakeRoomForFaces(size_t positions)
{
    // Every position read so far gets its slot, so a corner's slot is there to be looked at; the
    // slots double when more positions come. Without memory for them no face can be kept.
    const size_t slots = std::max(positions + 1, 2 * m_positionBuckets.size());
    try
    {
        m_positionBuckets.resize(slots, EMPTY_SLOT);
    }
    catch (const std::bad_alloc&)
    {
        m_positionBuckets.resize(positions + 1, EMPTY_SLOT);
    }
    // A closed triangle mesh has about as many vertices as positions and twice as many triangles.
    // The room in the other lists is only a guess: without memory for it, they grow as they are
    // filled.
    try
    {
        ReserveAtLeast(m_uniqueVertices, slots);
        ReserveAtLeast(m_faceMaterials, 2 * slots);
        ReserveAtLeast(m_indexData, 6 * slots);
    }
    catch (const std::bad_alloc&)
    {
    }
}

const BucketEntry* CObjReader::FirstNode(uint32_t position) const
{
    const BucketEntry& slot = m_positionBuckets[position];
    return slot.vertexIndex == EMPTY_SLOT.vertexIndex ? nullptr : &slot;
}

const BucketEntry* CObjReader::NextNode(const BucketEntry& node) const
{
    return node.next < 0 ? nullptr : &m_bucketEntries[size_t(node.next)];
}

int32_t CObjReader::FindOrAddVertex(const ObjCorner& corner, bool keyed, const CObjReading& reading)
{
    // Corners that name the same position, texture coordinate and normal are the same bytes, so a
    // corner is first looked for in its position's list by the other two, without copying any
    // floats: most corners are found in the slot itself.
    const uint64_t elements = keyed ? corner.texture | corner.normal << 32 : KEYLESS;
    const BucketEntry& slot = m_positionBuckets[corner.position];
    if (keyed && slot.elements == elements)
    {
        return int32_t(slot.vertexIndex);
    }
    return FindOrAddOtherVertex(corner, elements, reading);
}

// Out of line, so the loop that inlines FindOrAddVertex stays small.
[[gnu::noinline]] int32_t CObjReader::FindOrAddOtherVertex(const ObjCorner& corner, uint64_t elements, const CObjReading& reading)
{
    // The rest of the position's list by the key, then the whole list by the bytes: a vertex made
    // from other elements with equal bytes is the same vertex.
    const auto position = uint32_t(corner.position);
    const BucketEntry* const first = FirstNode(position);
    if (elements != KEYLESS)
    {
        for (const BucketEntry* node = first; node; node = NextNode(*node))
        {
            if (node->elements == elements)
            {
                return int32_t(node->vertexIndex);
            }
        }
    }
    MeshVertex vertex{};
    CopyElement(reading.positions, corner.position, vertex.pos);
    CopyElement(reading.textureCoordinates, corner.texture, vertex.uv);
    CopyElement(reading.normals, corner.normal, vertex.normal);
    for (const BucketEntry* node = first; node; node = NextNode(*node))
    {
        if (std::memcmp(&m_uniqueVertices[node->vertexIndex], &vertex, sizeof vertex) == 0)
        {
            return int32_t(node->vertexIndex);
        }
    }
    return AddVertex(position, elements, vertex);
}

int32_t CObjReader::AddVertex(uint32_t position, uint64_t elements, const MeshVertex& vertex)
{
    if (m_uniqueVertices.size() >= size_t(INT32_MAX) || m_bucketEntries.size() >= size_t(INT32_MAX))
    {
        return -1;
    }
    const auto index = uint32_t(m_uniqueVertices.size());
    try
    {
        // The vertices of one list all differ, so where a new one goes in it changes no result:
        // the first fills the slot, the others go into the pool behind it.
        m_uniqueVertices.push_back(vertex);
        BucketEntry& slot = m_positionBuckets[position];
        if (slot.vertexIndex == EMPTY_SLOT.vertexIndex)
        {
            slot = BucketEntry{index, -1, elements};
        }
        else
        {
            m_bucketEntries.push_back(BucketEntry{index, slot.next, elements});
            slot.next = int32_t(m_bucketEntries.size() - 1);
        }
        return int32_t(index);
    }
    catch (const std::bad_alloc&)
    {
        m_uniqueVertices.resize(index); // a vertex without its bucket entry is taken back
        return -1;
    }
}

void CObjReader::FreeBuckets()
{
    FreeList(m_positionBuckets);
    FreeList(m_bucketEntries);
}

void CObjReader::ClearLists()
{
    FreeBuckets();
    FreeList(m_uniqueVertices);
    FreeList(m_indexData);
    FreeList(m_faceMaterials);
    FreeList(m_materialTable);
}

uint32_t CObjReader::SelectMaterial(const std::wstring& name)
{
    for (size_t i = 0; i < m_materialTable.size(); ++i)
    {
        if (m_materialTable[i]->m_materialName == name)
        {
            return uint32_t(i);
        }
    }
    return AddMaterial(name, name);
}

uint32_t CObjReader::AddMaterial(const std::wstring& name, const std::wstring& textureFile)
{
    auto material = std::make_unique<CObjMaterial>();
    ResetMaterial(*material);
    material->m_materialName = name;
    material->m_textureFile = textureFile.substr(0, TEXTURE_FILE_CHARS);
    m_materialTable.push_back(std::move(material));
    return uint32_t(m_materialTable.size() - 1);
}
