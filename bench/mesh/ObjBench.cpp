// Reads a generated OBJ (a 1001 x 1001 grid, two million triangles with positions, texture
// coordinates, normals and two materials) with the program's reader and with tinyobjloader, file
// reading included, alternately five times each; prints MB/s of the medians and their ratio, and
// fails when the two readers' triangles differ. Nothing here asserts a time.
#include <tiny_obj_loader.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "FileIo.h"
#include "ObjReader.h"

namespace
{
constexpr int GRID = 1001; // vertices per side

void WriteModel(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "meshes");
    std::ofstream obj(folder / "meshes" / "pitch_fork.obj", std::ios::binary);
    obj << "mtllib pitch_fork\n";
    char line[256];
    for (int y = 0; y < GRID; ++y)
    {
        for (int x = 0; x < GRID; ++x)
        {
            const double u = double(x) / (GRID - 1), v = double(y) / (GRID - 1);
            std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", u * 4 - 2, v * 4 - 2,
                          0.3 * std::sin(u * 9) * std::cos(v * 7));
            obj << line;
            std::snprintf(line, sizeof line, "vt %.6f %.6f\n", u, v);
            obj << line;
            std::snprintf(line, sizeof line, "vn %.6f %.6f %.6f\n", -0.1 * std::cos(u * 9),
                          0.1 * std::sin(v * 7), -0.99);
            obj << line;
        }
    }
    for (int y = 0; y + 1 < GRID; ++y)
    {
        obj << (y < GRID / 2 ? "usemtl wood\n" : "usemtl iron\n");
        for (int x = 0; x + 1 < GRID; ++x)
        {
            const int a = y * GRID + x + 1, b = a + 1, c = a + GRID, d = c + 1;
            std::snprintf(line, sizeof line, "f %d/%d/%d %d/%d/%d %d/%d/%d\nf %d/%d/%d %d/%d/%d %d/%d/%d\n",
                          a, a, a, b, b, b, d, d, d, a, a, a, d, d, d, c, c, c);
            obj << line;
        }
    }
    std::ofstream mtl(folder / "meshes" / "pitch_fork", std::ios::binary);
    mtl << "newmtl wood\nKd 0.8 0.6 0.4\nmap_Kd ash_wood\nnewmtl iron\nKd 0.6 0.6 0.6\nmap_Kd forged_iron\n";
}

template <class Read> double Seconds(Read read)
{
    const auto start = std::chrono::steady_clock::now();
    read();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Near(float a, float b)
{
    return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a));
}

// The number of triangles both readers give alike: the same corners (position, texture
// coordinate, normal) and the material of the same name, in file order; 0 when the counts differ.
size_t SameTriangles(const CObjReader& ours, const tinyobj::attrib_t& attrib,
                     const std::vector<tinyobj::shape_t>& shapes,
                     const std::vector<tinyobj::material_t>& materials)
{
    std::vector<tinyobj::index_t> corners;
    std::vector<int> faceMaterials;
    for (const tinyobj::shape_t& shape : shapes)
    {
        corners.insert(corners.end(), shape.mesh.indices.begin(), shape.mesh.indices.end());
        faceMaterials.insert(faceMaterials.end(), shape.mesh.material_ids.begin(),
                             shape.mesh.material_ids.end());
    }
    if (corners.size() != ours.m_indexData.size() || faceMaterials.size() != ours.m_faceMaterials.size())
    {
        return 0;
    }
    size_t same = 0;
    for (size_t face = 0; face < faceMaterials.size(); ++face)
    {
        bool alike =
            faceMaterials[face] >= 0 && std::wstring(materials[size_t(faceMaterials[face])].name.begin(),
                                                     materials[size_t(faceMaterials[face])].name.end()) ==
                                            ours.m_materialTable[ours.m_faceMaterials[face]]->m_materialName;
        for (size_t c = face * 3; c < face * 3 + 3 && alike; ++c)
        {
            const MeshVertex& vertex = ours.m_uniqueVertices[ours.m_indexData[c]];
            for (int i = 0; i < 3; ++i)
            {
                alike &= Near(vertex.pos[i], attrib.vertices[size_t(corners[c].vertex_index) * 3 + i]);
                alike &= Near(vertex.normal[i], attrib.normals[size_t(corners[c].normal_index) * 3 + i]);
            }
            for (int i = 0; i < 2; ++i)
            {
                alike &= Near(vertex.uv[i], attrib.texcoords[size_t(corners[c].texcoord_index) * 2 + i]);
            }
        }
        same += alike;
    }
    return same;
}
} // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillmark-objbench";
    WriteModel(folder);
    const std::filesystem::path path = folder / "meshes" / "pitch_fork.obj";
    const double megabytes = double(std::filesystem::file_size(path)) / 1e6;

    std::vector<double> ours, theirs;
    CObjReader reader;
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    for (int run = 0; run < 5; ++run)
    {
        ours.push_back(Seconds(
            [&]
            {
                const std::filesystem::path folders[] = {folder};
                reader.ClearLists();
                reader.ReadObjFile(folders);
            }));
        theirs.push_back(Seconds(
            [&]
            {
                attrib = {};
                shapes.clear();
                materials.clear();
                std::string warning, error;
                tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &error, path.string().c_str(),
                                 (folder / "meshes").string().c_str());
            }));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    const double our = ours[2], their = theirs[2];
    const size_t triangles = reader.m_faceMaterials.size();
    const size_t same = SameTriangles(reader, attrib, shapes, materials);
    std::printf("OBJ of %.1f MB, %zu triangles, %zu of them the same in tinyobjloader's result\n", megabytes,
                triangles, same);
    std::printf("CObjReader      %7.1f MB/s (median %.3f s)\n", megabytes / our, our);
    std::printf("tinyobjloader   %7.1f MB/s (median %.3f s)\n", megabytes / their, their);
    std::printf("ratio           %7.2f x\n", their / our);
    std::filesystem::remove_all(folder);
    return triangles > 0 && same == triangles ? 0 : 1;
}
