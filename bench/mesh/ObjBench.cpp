// Reads two generated OBJ models, a 1001 x 1001 grid of two million triangles with positions,
// texture coordinates, normals and two materials, and the same grid with positions only, with the
// program's reader, tinyobjloader and (where built with it) fast_obj, file reading included. Every
// timed read is a process of its own that reads the model once, as the program does: no reader
// finds memory another one has freed, or frees its own last result on the clock. Each round reads
// the model once with every reader, the first reader changing from round to round; the rounds give
// the medians of wall and processor time, with their spread, the ratios to the program's reader,
// and each reader's peak memory. Fails when a reader's triangles, read once more in this process,
// differ from the program's. Nothing here asserts a time.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ModelReading.h"

extern char** environ;

namespace
{
constexpr int GRID = 1001; // vertices per side
constexpr int ROUNDS = 7;

// A GRID x GRID sheet of vertices and two triangles a cell; textured, it has texture coordinates
// and normals on every corner and two materials, else positions and "f a b c" faces only.
void WriteGrid(std::ofstream& obj, bool textured)
{
    if (textured)
    {
        obj << "mtllib pitch_fork\n";
    }
    char line[256];
    for (int y = 0; y < GRID; ++y)
    {
        for (int x = 0; x < GRID; ++x)
        {
            const double u = double(x) / (GRID - 1), v = double(y) / (GRID - 1);
            std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", u * 4 - 2, v * 4 - 2,
                          0.3 * std::sin(u * 9) * std::cos(v * 7));
            obj << line;
            if (textured)
            {
                std::snprintf(line, sizeof line, "vt %.6f %.6f\n", u, v);
                obj << line;
                std::snprintf(line, sizeof line, "vn %.6f %.6f %.6f\n", -0.1 * std::cos(u * 9),
                              0.1 * std::sin(v * 7), -0.99);
                obj << line;
            }
        }
    }
    for (int y = 0; y + 1 < GRID; ++y)
    {
        if (textured)
        {
            obj << (y < GRID / 2 ? "usemtl wood\n" : "usemtl iron\n");
        }
        for (int x = 0; x + 1 < GRID; ++x)
        {
            const int a = y * GRID + x + 1, b = a + 1, c = a + GRID, d = c + 1;
            if (textured)
            {
                std::snprintf(line, sizeof line, "f %d/%d/%d %d/%d/%d %d/%d/%d\nf %d/%d/%d %d/%d/%d %d/%d/%d\n",
                              a, a, a, b, b, b, d, d, d, a, a, a, d, d, d, c, c, c);
            }
            else
            {
                std::snprintf(line, sizeof line, "f %d %d %d\nf %d %d %d\n", a, b, d, a, d, c);
            }
            obj << line;
        }
    }
}

struct CShape
{
    const char* name;
    const char* folder;
    bool textured;
};

const CShape SHAPES[] = {
    {"v/vt/vn grid, two materials", "textured", true},
    {"positions-only grid, \"f a b c\" faces", "positions", false},
};

// Writes the model "pitch_fork" into `folder`/meshes; answers the OBJ file's path.
std::filesystem::path WriteModel(const std::filesystem::path& folder, const CShape& shape)
{
    std::filesystem::create_directories(folder / "meshes");
    std::ofstream obj(folder / "meshes" / "pitch_fork.obj", std::ios::binary);
    WriteGrid(obj, shape.textured);
    std::ofstream mtl(folder / "meshes" / "pitch_fork", std::ios::binary);
    mtl << "newmtl wood\nKd 0.8 0.6 0.4\nmap_Kd ash_wood\nnewmtl iron\nKd 0.6 0.6 0.6\nmap_Kd forged_iron\n";
    return folder / "meshes" / "pitch_fork.obj";
}

std::vector<std::unique_ptr<IModelReading>> MakeReadings()
{
    std::vector<std::unique_ptr<IModelReading>> readings;
    readings.push_back(MakeProgramReading());
#ifdef QM_FAST_OBJ
    readings.push_back(MakeFastObjReading());
#endif
    readings.push_back(MakeTinyObjReading());
    return readings;
}

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// What one read in a process of its own took, and the process's peak resident memory in MB.
struct CReadTimes
{
    double wall;
    double processor;
    double peakMegabytes;
};

// The child of TimedRead: reads `obj` once with the reader of this name ("" reads nothing) and
// writes the wall and processor seconds of the read to standard output.
int ReadOnce(const std::string& reader, const std::filesystem::path& obj)
{
    for (const auto& reading : MakeReadings())
    {
        if (reading->Name() == reader)
        {
            const double processor = ProcessorSeconds();
            const auto start = std::chrono::steady_clock::now();
            reading->Read(obj);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%.9f %.9f\n", wall, ProcessorSeconds() - processor);
            return reading->Triangles() > 0 ? 0 : 1;
        }
    }
    std::printf("0 0\n");
    return reader.empty() ? 0 : 1;
}

// Reads `obj` in a new process of this program with the reader of this name ("" reads nothing);
// false when it cannot be run or reads no triangle.
bool TimedRead(const std::string& reader, const std::filesystem::path& obj, CReadTimes& times)
{
    int out[2];
    if (pipe(out) != 0)
    {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string once = "--read", path = obj.string(), name = reader;
    char* arguments[] = {self.data(), once.data(), name.data(), path.data(), nullptr};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char line[128] = "";
    FILE* reply = fdopen(out[0], "r");
    const bool answered = reply && std::fgets(line, sizeof line, reply) &&
                          std::sscanf(line, "%lf %lf", &times.wall, &times.processor) == 2;
    if (reply)
    {
        std::fclose(reply);
    }
    else
    {
        close(out[0]);
    }
    int status = 0;
    rusage usage{};
    if (!spawned || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        return false;
    }
    times.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    return answered;
}

struct CSpread
{
    double median, low, high;
};

CSpread Spread(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], seconds.front(), seconds.back()};
}

bool Near(float a, float b)
{
    return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a));
}

// The number of triangles `other` gives like `ours`: the same corners and material names in file
// order; 0 when the counts differ.
size_t SameTriangles(const IModelReading& ours, const IModelReading& other)
{
    if (ours.Triangles() != other.Triangles())
    {
        return 0;
    }
    size_t same = 0;
    for (size_t triangle = 0; triangle < ours.Triangles(); ++triangle)
    {
        bool alike = ours.Material(triangle) == other.Material(triangle);
        for (int c = 0; c < 3 && alike; ++c)
        {
            const MeshVertex a = ours.Corner(triangle, c), b = other.Corner(triangle, c);
            const float* x = &a.pos[0];
            const float* y = &b.pos[0];
            for (int i = 0; i < 8; ++i)
            {
                alike &= Near(x[i], y[i]);
            }
        }
        same += alike;
    }
    return same;
}

// The times and peaks of every reader's reads of one model, in the order of MakeReadings; the
// peak after them is that of a process that reads nothing.
struct CShapeTimes
{
    std::vector<std::vector<double>> walls, processors;
    std::vector<double> peaks;
    bool allRead = true;
};

// Times the reads of `obj`. Done before this process reads anything itself: a new process starts
// with the peak of the one it is started from.
CShapeTimes TimeShape(const std::filesystem::path& obj)
{
    std::vector<std::string> names;
    for (const auto& reading : MakeReadings())
    {
        names.push_back(reading->Name());
    }
    const size_t count = names.size();
    CShapeTimes shape;
    shape.walls.resize(count);
    shape.processors.resize(count);
    shape.peaks.assign(count + 1, 0.0);
    for (int round = 0; round < ROUNDS; ++round)
    {
        for (size_t k = 0; k < count; ++k)
        {
            const size_t r = (size_t(round) + k) % count;
            CReadTimes times{};
            shape.allRead &= TimedRead(names[r], obj, times);
            shape.walls[r].push_back(times.wall);
            shape.processors[r].push_back(times.processor);
            shape.peaks[r] = std::max(shape.peaks[r], times.peakMegabytes);
        }
    }
    CReadTimes nothing{};
    shape.allRead &= TimedRead("", obj, nothing);
    shape.peaks[count] = nothing.peakMegabytes;
    return shape;
}

// Prints one shape's times and reads it once more with every reader in this process; answers
// whether all gave the program's triangles.
bool CompareShape(const CShape& shape, const std::filesystem::path& obj, const CShapeTimes& times)
{
    const double megabytes = double(std::filesystem::file_size(obj)) / 1e6;
    std::vector<std::unique_ptr<IModelReading>> readings = MakeReadings();
    const size_t count = readings.size();
    for (const auto& reading : readings)
    {
        reading->Read(obj);
    }

    std::printf("\n%s: %.1f MB, %zu triangles (CObjReader)\n", shape.name, megabytes, readings[0]->Triangles());
    std::printf("%-14s %9s %24s %24s %10s %14s\n", "reader", "MB/s", "wall s: median (spread)",
                "processor s: median", "peak MB", "CObjReader is");
    bool allSame = times.allRead && readings[0]->Triangles() > 0;
    const CSpread ourWall = Spread(times.walls[0]), ourProcessor = Spread(times.processors[0]);
    for (size_t r = 0; r < count; ++r)
    {
        const CSpread wall = Spread(times.walls[r]), processor = Spread(times.processors[r]);
        char ratio[64] = "";
        if (r > 0)
        {
            std::snprintf(ratio, sizeof ratio, "%.2fx (%.2fx)", wall.median / ourWall.median,
                          processor.median / ourProcessor.median);
        }
        std::printf("%-14s %9.1f %7.3f (%.3f-%.3f) %9.3f (%.3f-%.3f) %10.1f %14s\n", readings[r]->Name(),
                    megabytes / wall.median, wall.median, wall.low, wall.high, processor.median, processor.low,
                    processor.high, times.peaks[r], ratio);
    }
    std::printf("(peak of a process that reads nothing: %.1f MB; ratios: wall (processor) time of the other "
                "reader over CObjReader's)\n",
                times.peaks.back());
    for (size_t r = 1; r < count; ++r)
    {
        const size_t same = SameTriangles(*readings[0], *readings[r]);
        std::printf("%s: %zu of %zu triangles the same\n", readings[r]->Name(), same, readings[0]->Triangles());
        allSame &= same == readings[0]->Triangles();
    }
    return allSame;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--read") == 0)
    {
        return ReadOnce(argv[2], argv[3]);
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillmark-objbench";
    std::vector<std::filesystem::path> models;
    std::vector<CShapeTimes> times;
    for (const CShape& shape : SHAPES)
    {
        models.push_back(WriteModel(folder / shape.folder, shape));
        times.push_back(TimeShape(models.back()));
    }
    bool allSame = true;
    for (size_t s = 0; s < models.size(); ++s)
    {
        allSame &= CompareShape(SHAPES[s], models[s], times[s]);
    }
    std::filesystem::remove_all(folder);
    return allSame ? 0 : 1;
}
