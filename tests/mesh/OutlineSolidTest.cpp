// Tests of the extruded outline: the faces fill what the nonzero rule fills (holes, overlaps,
// crossing contours, either orientation), the walls face out of the solid, and curves are cut
// into pieces that stay within the deviation.
#include <gtest/gtest.h>

#include "OutlineSolid.h"

#include <cmath>
#include <string>

namespace
{
// Extrusion depth for every solid here: the front faces are checked at z = 0 and the back faces at
// z = -DEPTH.
constexpr float DEPTH = 0.2f;

// The corners run up the left side, across the top and down the right side, which is clockwise
// with y pointing up; reversing them gives the counter-clockwise square used for holes and the
// opposite orientation.
OutlineContour Square(float left, float bottom, float size, bool clockwise = true)
{
    OutlineContour square = {
        {left, bottom}, {left, bottom + size}, {left + size, bottom + size}, {left + size, bottom}};
    if (!clockwise)
    {
        std::reverse(square.begin(), square.end());
    }
    return square;
}

// The area of the triangles whose normal is `normalZ`, after checking they all lie at `z`.
double FaceArea(const COutlineSolid& solid, float normalZ, float z)
{
    // Triangles are chosen only by the normal z of their first vertex. Each area is half the
    // absolute cross product of two edges; for example (0,0), (1,0), (0,1) gives |1·1 − 0·0| / 2 =
    // 0.5.
    double area = 0.0;
    for (size_t i = 0; i + 2 < solid.indices.size(); i += 3)
    {
        const SolidVertex& a = solid.vertices[solid.indices[i]];
        if (a.normal[2] != normalZ)
        {
            continue;
        }
        const SolidVertex& b = solid.vertices[solid.indices[i + 1]];
        const SolidVertex& c = solid.vertices[solid.indices[i + 2]];
        EXPECT_EQ(a.pos[2], z);
        EXPECT_EQ(b.pos[2], z);
        EXPECT_EQ(c.pos[2], z);
        area += std::fabs((b.pos[0] - a.pos[0]) * (c.pos[1] - a.pos[1]) -
                          (c.pos[0] - a.pos[0]) * (b.pos[1] - a.pos[1])) /
                2;
    }
    return area;
}
} // namespace

// Expected areas under the nonzero rule: a hole subtracts, 1 − 0.25 = 0.75; overlapping squares
// count once, 1 + 1 − 0.25 = 1.75; the bow-tie is two triangles of 0.25 each. Two points enclose
// nothing.
TEST(OutlineSolid, TheFacesFillWhatTheNonzeroRuleFills)
{
    const struct
    {
        const char* name;
        std::vector<OutlineContour> contours;
        double area;
    } rows[] = {
        {"a clockwise square", {Square(0, 0, 1)}, 1.0},
        {"a counter-clockwise square", {Square(0, 0, 1, false)}, 1.0},
        {"a square with a square hole", {Square(0, 0, 1), Square(0.25f, 0.25f, 0.5f, false)}, 0.75},
        {"two overlapping squares", {Square(0, 0, 1), Square(0.5f, 0.5f, 1)}, 1.75},
        {"a contour crossing itself", {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}, 0.5},
        {"a contour of two points", {{{0, 0}, {1, 1}}}, 0.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        COutlineSolid solid;
        AddExtrudedOutline(solid, row.contours, 0.0f, DEPTH);
        // Back faces have normal z = −1 at z = −DEPTH, and front faces have normal z = +1 at z =
        // 0. Both must cover the same filled area.
        EXPECT_NEAR(FaceArea(solid, -1.0f, -DEPTH), row.area, 1e-6);
        EXPECT_NEAR(FaceArea(solid, 1.0f, 0.0f), row.area, 1e-6);
        for (uint32_t index : solid.indices)
        {
            ASSERT_LT(index, solid.vertices.size());
        }
    }
}

TEST(OutlineSolid, WallsFaceOutOfTheSolidAndSpanTheDepth)
{
    for (bool clockwise : {true, false})
    {
        SCOPED_TRACE(clockwise ? "clockwise outline" : "counter-clockwise outline");
        const std::vector<OutlineContour> ring = {Square(0, 0, 1, clockwise),
                                                  Square(0.25f, 0.25f, 0.5f, !clockwise)};
        COutlineSolid solid;
        AddExtrudedOutline(solid, ring, 2.0f, DEPTH);
        int walls = 0;
        // Stepping by six assumes each wall is one quad of six indices, with a on the front and c
        // on the back. Cap triangles reached by this stride are recognised by a nonzero normal z
        // and skipped.
        for (size_t i = 0; i < solid.indices.size(); i += 6)
        {
            const SolidVertex& a = solid.vertices[solid.indices[i]];
            const SolidVertex& c = solid.vertices[solid.indices[i + 2]];
            if (a.normal[2] != 0.0f)
            {
                EXPECT_GE(a.pos[0], 2.0f); // moved right by the offset
                continue;
            }
            ++walls;
            EXPECT_EQ(a.pos[2], 0.0f);
            EXPECT_EQ(c.pos[2], -DEPTH);
            EXPECT_NEAR(std::hypot(a.normal[0], a.normal[1]), 1.0, 1e-6);
            // Out of the solid: away from the centre on the outer walls, towards it on the hole's.
            const float midX = (a.pos[0] + c.pos[0]) / 2 - 2.5f;
            const float midY = (a.pos[1] + c.pos[1]) / 2 - 0.5f;
            const bool outer = std::fabs(midX) > 0.4f || std::fabs(midY) > 0.4f;
            const float away = a.normal[0] * midX + a.normal[1] * midY;
            EXPECT_TRUE(outer ? away > 0 : away < 0) << "wall at " << midX << ", " << midY;
        }
        // Four outer edges plus four hole edges give eight walls, each one quad.
        EXPECT_EQ(walls, 8);
    }
}

TEST(OutlineSolid, CurvesStayWithinTheDeviation)
{
    const OutlinePoint from{0, 0}, first{0.2f, 0.9f}, second{0.9f, -0.4f}, to{1, 0.3f};
    for (float deviation : {0.1f, 0.01f, 0.001f})
    {
        SCOPED_TRACE(std::to_string(deviation));
        for (bool cubic : {false, true})
        {
            OutlineContour pieces = {from};
            if (cubic)
            {
                AddCubic(pieces, from, first, second, to, deviation);
            }
            else
            {
                AddQuadratic(pieces, from, first, to, deviation);
            }
            EXPECT_EQ(pieces.back().x, to.x);
            EXPECT_EQ(pieces.back().y, to.y);
            // No more than 65 pieces are expected, even at the smallest deviation.
            EXPECT_LE(pieces.size(), 66u);
            // Every point of the curve is near the piece of its own parameter interval.
            const size_t n = pieces.size() - 1;
            for (int k = 0; k <= 1000; ++k)
            {
                const double t = k / 1000.0, u = 1 - t;
                const double x = cubic ? u * u * u * from.x + 3 * u * u * t * first.x +
                                             3 * u * t * t * second.x + t * t * t * to.x
                                       : u * u * from.x + 2 * u * t * first.x + t * t * to.x;
                const double y = cubic ? u * u * u * from.y + 3 * u * u * t * first.y +
                                             3 * u * t * t * second.y + t * t * t * to.y
                                       : u * u * from.y + 2 * u * t * first.y + t * t * to.y;
                const size_t piece = std::min(n - 1, size_t(t * n));
                const OutlinePoint a = pieces[piece], b = pieces[piece + 1];
                const double dx = b.x - a.x, dy = b.y - a.y;
                const double distance = std::fabs((x - a.x) * dy - (y - a.y) * dx) / std::hypot(dx, dy);
                ASSERT_LE(distance, deviation * 1.01) << (cubic ? "cubic" : "quadratic") << " at t = " << t;
            }
        }
    }
}
