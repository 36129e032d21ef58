// fast_obj in the model benchmark (built when FAST_OBJ_DIR names its folder): fast_obj_read, whose
// lists start with a dummy element that index 0 names.
#include "ModelReading.h"

#include <fast_obj.h>

namespace
{
class CFastObjReading : public IModelReading
{
public:
    ~CFastObjReading() override { Free(); }
    const char* Name() const override { return "fast_obj"; }
    void Read(const std::filesystem::path& obj) override
    {
        Free();
        m_mesh = fast_obj_read(obj.string().c_str());
    }
    // Every face of the generated models is a triangle.
    size_t Triangles() const override { return m_mesh ? m_mesh->face_count : 0; }
    MeshVertex Corner(size_t triangle, int corner) const override
    {
        const fastObjIndex& index = m_mesh->indices[triangle * 3 + size_t(corner)];
        MeshVertex vertex{};
        Copy(m_mesh->positions, 3, index.p, vertex.pos);
        Copy(m_mesh->normals, 3, index.n, vertex.normal);
        Copy(m_mesh->texcoords, 2, index.t, vertex.uv);
        return vertex;
    }
    std::string Material(size_t triangle) const override
    {
        const unsigned material = m_mesh->face_materials[triangle];
        return material < m_mesh->material_count ? m_mesh->materials[material].name : "";
    }

private:
    static void Copy(const float* list, unsigned width, unsigned index, float* to)
    {
        for (unsigned i = 0; index > 0 && i < width; ++i)
        {
            to[i] = list[index * width + i];
        }
    }
    void Free()
    {
        if (m_mesh)
        {
            fast_obj_destroy(m_mesh);
            m_mesh = nullptr;
        }
    }

    fastObjMesh* m_mesh = nullptr;
};
} // namespace

std::unique_ptr<IModelReading> MakeFastObjReading()
{
    return std::make_unique<CFastObjReading>();
}
