// tinyobjloader in the model benchmark: LoadObj with its triangulation, the shapes' faces in order.
#include "ModelReading.h"

#include <tiny_obj_loader.h>

namespace
{
class CTinyObjReading : public IModelReading
{
public:
    const char* Name() const override { return "tinyobjloader"; }
    void Read(const std::filesystem::path& obj) override
    {
        // Each read starts from empty lists, so nothing of the last model's attributes, shapes or
        // materials remains.
        m_attrib = {};
        m_shapes.clear();
        m_materials.clear();
        std::string warning, error;
        // The material base folder is the OBJ's own folder with a trailing slash, so a bare
        // "mtllib" name is looked up beside the OBJ file.
        tinyobj::LoadObj(&m_attrib, &m_shapes, &m_materials, &warning, &error, obj.string().c_str(),
                         (obj.parent_path().string() + "/").c_str());
        m_corners.clear();
        m_faceMaterials.clear();
        // Shapes are appended in file order. After triangulation each face has three indices and
        // one material id, so corner k of triangle t is m_corners[t * 3 + k].
        for (const tinyobj::shape_t& shape : m_shapes)
        {
            m_corners.insert(m_corners.end(), shape.mesh.indices.begin(), shape.mesh.indices.end());
            m_faceMaterials.insert(m_faceMaterials.end(), shape.mesh.material_ids.begin(),
                                   shape.mesh.material_ids.end());
        }
    }
    size_t Triangles() const override { return m_faceMaterials.size(); }
    MeshVertex Corner(size_t triangle, int corner) const override
    {
        const tinyobj::index_t& index = m_corners[triangle * 3 + size_t(corner)];
        MeshVertex vertex{};
        Copy(m_attrib.vertices, 3, index.vertex_index, vertex.pos);
        Copy(m_attrib.normals, 3, index.normal_index, vertex.normal);
        Copy(m_attrib.texcoords, 2, index.texcoord_index, vertex.uv);
        return vertex;
    }
    std::string Material(size_t triangle) const override
    {
        // A face without a material has a negative id, which becomes "" as IModelReading asks.
        const int material = m_faceMaterials[triangle];
        return material < 0 ? std::string() : m_materials[size_t(material)].name;
    }

private:
    static void Copy(const std::vector<tinyobj::real_t>& list, int width, int index, float* to)
    {
        // A negative index means the attribute is absent and leaves it zero. Indices count from 0,
        // so index 4 of width 2 copies elements 8 and 9.
        for (int i = 0; index >= 0 && i < width; ++i)
        {
            to[i] = list[size_t(index * width + i)];
        }
    }

    tinyobj::attrib_t m_attrib;
    std::vector<tinyobj::shape_t> m_shapes;
    std::vector<tinyobj::material_t> m_materials;
    std::vector<tinyobj::index_t> m_corners;
    std::vector<int> m_faceMaterials;
};
} // namespace

std::unique_ptr<IModelReading> MakeTinyObjReading()
{
    return std::make_unique<CTinyObjReading>();
}
