// CObjReader: reads a Wavefront OBJ model and its MTL material library into the lists a mesh is
// built from: unique vertices in order of first use, three indices and one material per triangle,
// and the material table. The reading works on bytes (ReadObjFile with the whole text, or
// ReadObjText with views of its parts, and a way to open the library); ObjFiles.cpp finds the
// model's files and reads the OBJ file through views of it. No Direct3D here.
#pragma once

#include "ObjTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// Empties a list and gives its storage back.
template <class T> void FreeList(std::vector<T>& list)
{
    std::vector<T>().swap(list);
}

// Reads the material library whole into `bytes`; false when it cannot be opened.
using ObjLibraryOpener = std::function<bool(std::vector<uint8_t>& bytes)>;
// Gives a view of part of an OBJ text: its bytes from `offset` on, `length` of them or fewer only
// where the text ends (a shorter view ends the text, as a read error does). A view stays valid
// until the next is asked for.
using ObjTextViewer = std::function<std::span<const char>(uint64_t offset, size_t length)>;

class CObjScanner;

// One vertex reference of a face as written: p, p/t, p//n or p/t/n.
struct ObjFaceReference
{
    int64_t position = 0;
    int64_t texture = 0;
    int64_t normal = 0;
    bool hasTexture = false;
    bool hasNormal = false;
};

// The elements a face corner names, 1-based; 0 for a texture coordinate or normal it names none of.
struct ObjCorner
{
    uint64_t position;
    uint64_t texture;
    uint64_t normal;
};

// How many elements of each kind have been read so far.
struct ObjElementCounts
{
    size_t positions;
    size_t textures;
    size_t normals;
};

// The length of the views an OBJ file is read through: large enough that viewing costs few calls,
// small enough that the text in view adds little to the memory the lists take.
inline constexpr size_t OBJ_TEXT_VIEW = size_t(1) << 20;

// The model the program shows, its folders below the folder it is found in, and its file names.
inline constexpr wchar_t MODEL_NAME[] = L"pitch_fork";
inline constexpr wchar_t MESH_FOLDER[] = L"meshes";
inline constexpr wchar_t TEXTURE_FOLDER[] = L"textures";

class CObjReader
{
public:
    CObjReader() = default;
    CObjReader(const CObjReader&) = delete;
    CObjReader& operator=(const CObjReader&) = delete;

    // Reads the model "pitch_fork" from the first of `folders` whose "meshes" folder holds
    // "pitch_fork.obj" (an empty path is the current directory); its library is the file
    // "pitch_fork" beside it and its textures are in "textures" beside "meshes". MESH_E_FAIL when
    // no folder holds the model; then only the material "default" exists.
    MeshResult ReadObjFile(std::span<const std::filesystem::path> folders);
    // Reads an OBJ text, appending to the lists; the library is opened only when the text names one
    // ("mtllib") and is read after the geometry. MESH_OK or MESH_E_OUTOFMEMORY.
    MeshResult ReadObjFile(std::span<const uint8_t> text, const ObjLibraryOpener& openLibrary);
    // The same for a text read through views of `viewLength` bytes, as from a file (longer only for
    // a statement longer than half a view), so the text is never in view whole.
    MeshResult ReadObjText(const ObjTextViewer& viewer, const ObjLibraryOpener& openLibrary,
                           size_t viewLength = OBJ_TEXT_VIEW);
    // Reads an MTL text into the materials that exist; it never makes one.
    MeshResult ReadMtlFile(std::span<const uint8_t> text);

    void FreeBuckets();
    // Empties every list and the material table (the materials' textures are the owner's).
    void ClearLists();

    // The texture file of a material: "<texture folder>/<m_textureFile>.dds".
    std::filesystem::path TexturePath(const CObjMaterial& material) const;

    // Vertex reuse: slot k is the first node of the list of the vertices made from OBJ position k
    // (EMPTY_SLOT: none yet); the pool holds the other nodes of the lists.
    std::vector<BucketEntry> m_positionBuckets;
    std::vector<BucketEntry> m_bucketEntries;
    std::vector<MeshVertex> m_uniqueVertices;
    std::vector<uint32_t> m_indexData;    // three per triangle, in the file's order
    std::vector<uint32_t> m_faceMaterials; // one per triangle
    std::vector<std::unique_ptr<CObjMaterial>> m_materialTable; // 0 is "default"
    std::filesystem::path m_meshFolder;
    std::filesystem::path m_textureFolder;

private:
    struct CObjReading;
    class CTextWindow;

    // Every statement of the text the scanner starts in, then the library.
    MeshResult ReadStatements(CObjScanner& scanner, CTextWindow& window, const ObjLibraryOpener& openLibrary);
    // One statement, without the rest of its line; MESH_E_OUTOFMEMORY when a vertex cannot be kept.
    MeshResult ReadStatement(CObjScanner& scanner, CObjReading& reading);
    MeshResult ReadFace(CObjScanner& scanner, CObjReading& reading);
    // The lines of the common plain forms from the scanner's position on, while the window holds
    // enough text after them; MESH_E_OUTOFMEMORY when a vertex cannot be kept.
    MeshResult ReadPlainLines(CObjScanner& scanner, CObjReading& reading);
    // One such line at `at`, through its newline, moving `at` past it; false (nothing read) for
    // a line of another form.
    bool ReadPlainLine(const char*& at, CObjReading& reading, MeshResult& result);
    // The triangle of three corners, each naming elements among the `counts` read so far (the
    // caller skips a face with a reference that names none).
    MeshResult AddFace(const ObjCorner (&corners)[3], const ObjElementCounts& counts, CObjReading& reading);
    // Bucket slots for every position read so far (std::bad_alloc without memory for them), and
    // room in the lists for the faces to come.
    void MakeRoomForFaces(size_t positions);
    // Index in m_uniqueVertices of the vertex of these elements, appended when no vertex of the same
    // OBJ position has the same bytes; -1 when there is no memory for it. The position has its slot.
    int32_t FindOrAddVertex(const ObjCorner& corner, bool keyed, const CObjReading& reading);
    // The part of FindOrAddVertex past the position's slot; `elements` is the corner's key.
    int32_t FindOrAddOtherVertex(const ObjCorner& corner, uint64_t elements, const CObjReading& reading);
    // The first node of a position's list, and the node after `node` in its list; null for none.
    const BucketEntry* FirstNode(uint32_t position) const;
    const BucketEntry* NextNode(const BucketEntry& node) const;
    // The part of FindOrAddVertex that makes a new vertex.
    int32_t AddVertex(uint32_t position, uint64_t elements, const MeshVertex& vertex);
    // Index of the material of this name, or of a new one that looks for a texture of its name.
    uint32_t SelectMaterial(const std::wstring& name);
    uint32_t AddMaterial(const std::wstring& name, const std::wstring& textureFile);
};
