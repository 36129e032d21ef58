// The program's reader in the model benchmark: CObjReader from the model's folder, as the program
// reads it, file reading and vertex merging included.
#include "ModelReading.h"

#include "ObjReader.h"

namespace
{
class CProgramReading : public IModelReading
{
public:
    const char* Name() const override { return "CObjReader"; }
    void Read(const std::filesystem::path& obj) override
    {
        // The model's folder is the one above "meshes".
        const std::filesystem::path folders[] = {obj.parent_path().parent_path()};
        m_reader.ClearLists();
        m_reader.ReadObjFile(folders);
    }
    size_t Triangles() const override { return m_reader.m_faceMaterials.size(); }
    MeshVertex Corner(size_t triangle, int corner) const override
    {
        return m_reader.m_uniqueVertices[m_reader.m_indexData[triangle * 3 + size_t(corner)]];
    }
    std::string Material(size_t triangle) const override
    {
        const uint32_t material = m_reader.m_faceMaterials[triangle];
        const std::wstring& name = m_reader.m_materialTable[material]->m_materialName;
        return material == 0 ? std::string() : std::string(name.begin(), name.end());
    }

private:
    CObjReader m_reader;
};
} // namespace

std::unique_ptr<IModelReading> MakeProgramReading()
{
    return std::make_unique<CProgramReading>();
}
