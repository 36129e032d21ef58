// The extruded solid of a filled outline, as the title's 3D text is made of: the closed contours of
// one glyph (in the font's y-up units, filled by the nonzero winding rule, as TrueType outlines
// are) become a front face at z = -depth, a back face at z = 0 and the side walls between them.
// Portable: the glyph outlines come from the caller.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct OutlinePoint
{
    float x;
    float y;
};

// A closed contour: the last point joins the first.
using OutlineContour = std::vector<OutlinePoint>;

// One vertex of the solid: position, then unit normal (24 bytes, as the title mesh stores it).
struct SolidVertex
{
    float pos[3];
    float normal[3];
};
static_assert(sizeof(SolidVertex) == 24);

struct COutlineSolid
{
    std::vector<SolidVertex> vertices;
    std::vector<uint32_t> indices; // three per triangle
};

// Appends the points of the quadratic Bezier from `from` (not appended again) over `control` to
// `to`, in as few straight pieces as keep every point of the curve within `deviation` of them.
void AddQuadratic(OutlineContour& contour, OutlinePoint from, OutlinePoint control, OutlinePoint to,
                  float deviation);
// The same for a cubic Bezier with two control points.
void AddCubic(OutlineContour& contour, OutlinePoint from, OutlinePoint first, OutlinePoint second,
              OutlinePoint to, float deviation);

// Appends to `solid` the faces and walls of the region that `contours` enclose, moved right by
// `offsetX`. Crossing or overlapping contours are filled once; a region of winding 0 is a hole.
void AddExtrudedOutline(COutlineSolid& solid, std::span<const OutlineContour> contours, float offsetX,
                        float depth);
