// CObjReader: where the model's files are. The model is taken from the first folder that holds its
// OBJ file, which is read piece by piece; the library and the textures are looked for beside it.
// Files are opened by Unicode path (wide-character on Windows), never through a code page.
#include "ObjReader.h"

#include "FileIo.h"

#include <cstdio>
#include <memory>
#include <new>

namespace
{
std::filesystem::path ModelFile(const std::filesystem::path& meshFolder, const wchar_t* extension)
{
    return meshFolder / (std::wstring(MODEL_NAME) + extension);
}

struct CFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, CFileCloser>;

// The regular file at `path`, opened for reading without a buffer of its own (the reader reads
// large pieces); null when there is none or it cannot be opened.
FilePointer OpenForReading(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        return nullptr;
    }
#ifdef _WIN32
    FilePointer file(_wfopen(path.c_str(), L"rb"));
#else
    FilePointer file(std::fopen(path.c_str(), "rb"));
#endif
    if (file)
    {
        std::setvbuf(file.get(), nullptr, _IONBF, 0);
    }
    return file;
}
} // namespace

MeshResult CObjReader::ReadObjFile(std::span<const std::filesystem::path> folders)
{
    for (const std::filesystem::path& folder : folders)
    {
        m_meshFolder = folder / MESH_FOLDER;
        m_textureFolder = folder / TEXTURE_FOLDER;
        const FilePointer file = OpenForReading(ModelFile(m_meshFolder, L".obj"));
        if (file)
        {
            // A read error ends the text, as the end of the file does. The library is the
            // model's own file, whatever name "mtllib" gives.
            return ReadObjText(
                [&](char* to, size_t count) { return std::fread(to, 1, count, file.get()); },
                [this](std::vector<uint8_t>& library) {
                    return ReadWholeFile(ModelFile(m_meshFolder, L""), library) == FileReadStatus::Ok;
                });
        }
    }
    try
    {
        AddMaterial(L"default", L"");
    }
    catch (const std::bad_alloc&)
    {
        return MESH_E_OUTOFMEMORY;
    }
    return MESH_E_FAIL;
}

std::filesystem::path CObjReader::TexturePath(const CObjMaterial& material) const
{
    std::filesystem::path path = m_textureFolder / "";
    path += material.m_textureFile + L".dds";
    return path;
}
