// One OBJ reader of the model benchmark behind a common face: read a file, then give its
// triangles as the program's vertices (absent attributes zero) and material names ("" for none).
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "ObjTypes.h"

class IModelReading
{
public:
    virtual ~IModelReading() = default;
    virtual const char* Name() const = 0;
    // Reads the OBJ file (and its library), replacing what the last read gave.
    virtual void Read(const std::filesystem::path& obj) = 0;
    virtual size_t Triangles() const = 0;
    virtual MeshVertex Corner(size_t triangle, int corner) const = 0;
    virtual std::string Material(size_t triangle) const = 0;
};

std::unique_ptr<IModelReading> MakeProgramReading();
std::unique_ptr<IModelReading> MakeTinyObjReading();
std::unique_ptr<IModelReading> MakeFastObjReading();
