// The extruded solid of a filled outline. The faces are cut into horizontal slabs at every
// point's height and wherever two edges cross, so that inside one slab no edges cross: there the
// edges are ordered by x, and the spans where the winding number is not 0 become trapezoids. This
// fills crossing and overlapping contours (as emboldened glyphs have) exactly once.
#include "OutlineSolid.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int MAX_CURVE_PIECES = 64;
// Heights closer than this (in the outline's units) are one slab boundary.
constexpr double SAME_HEIGHT = 1e-7;

struct CPoint
{
    double x;
    double y;
};

CPoint Of(OutlinePoint point)
{
    return {point.x, point.y};
}

// A non-horizontal edge with its lower end first; `winding` is +1 for an edge that runs upwards.
struct CFillEdge
{
    CPoint low;
    CPoint high;
    int winding;

    double XAt(double y) const { return low.x + (y - low.y) * (high.x - low.x) / (high.y - low.y); }
};

template <class Visit> void ForEachEdge(std::span<const OutlineContour> contours, Visit visit)
{
    for (const OutlineContour& contour : contours)
    {
        for (size_t i = 0; i < contour.size(); ++i)
        {
            visit(Of(contour[i]), Of(contour[(i + 1) % contour.size()]));
        }
    }
}

std::vector<CFillEdge> FillEdges(std::span<const OutlineContour> contours)
{
    std::vector<CFillEdge> edges;
    ForEachEdge(contours,
                [&](CPoint a, CPoint b)
                {
                    if (a.y < b.y)
                    {
                        edges.push_back({a, b, 1});
                    }
                    else if (a.y > b.y)
                    {
                        edges.push_back({b, a, -1});
                    }
                });
    return edges;
}

// The heights where a slab ends: every end of an edge and every point where two edges cross.
std::vector<double> SlabBounds(const std::vector<CFillEdge>& edges)
{
    std::vector<double> heights;
    for (size_t i = 0; i < edges.size(); ++i)
    {
        const CFillEdge& a = edges[i];
        heights.push_back(a.low.y);
        heights.push_back(a.high.y);
        for (size_t j = i + 1; j < edges.size(); ++j)
        {
            const CFillEdge& b = edges[j];
            if (b.low.y >= a.high.y || a.low.y >= b.high.y)
            {
                continue;
            }
            const CPoint da{a.high.x - a.low.x, a.high.y - a.low.y};
            const CPoint db{b.high.x - b.low.x, b.high.y - b.low.y};
            const double denominator = da.x * db.y - da.y * db.x;
            if (denominator == 0.0)
            {
                continue;
            }
            const CPoint gap{b.low.x - a.low.x, b.low.y - a.low.y};
            const double t = (gap.x * db.y - gap.y * db.x) / denominator;
            const double s = (gap.x * da.y - gap.y * da.x) / denominator;
            if (t > 0.0 && t < 1.0 && s > 0.0 && s < 1.0)
            {
                heights.push_back(a.low.y + t * da.y);
            }
        }
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(
        std::unique(heights.begin(), heights.end(), [](double a, double b) { return b - a < SAME_HEIGHT; }),
        heights.end());
    return heights;
}

void AddQuad(COutlineSolid& solid, const CPoint (&corners)[4], double zNear, double zFar,
             const float (&normal)[3])
{
    // zNear is taken by corners 0 and 1 and zFar by 2 and 3 (the walls); the faces give both alike.
    const auto first = uint32_t(solid.vertices.size());
    for (int i = 0; i < 4; ++i)
    {
        const double z = i < 2 ? zNear : zFar;
        solid.vertices.push_back(
            {{float(corners[i].x), float(corners[i].y), float(z)}, {normal[0], normal[1], normal[2]}});
    }
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
    {
        solid.indices.push_back(first + index);
    }
}

// The front and back faces of the trapezoid between edges `left` and `right` in the slab from
// `bottom` to `top`.
void AddFaces(COutlineSolid& solid, const CFillEdge& left, const CFillEdge& right, double bottom, double top,
              double offsetX, double depth)
{
    const CPoint corners[4] = {{left.XAt(bottom) + offsetX, bottom},
                               {right.XAt(bottom) + offsetX, bottom},
                               {right.XAt(top) + offsetX, top},
                               {left.XAt(top) + offsetX, top}};
    if (corners[1].x - corners[0].x <= 0.0 && corners[2].x - corners[3].x <= 0.0)
    {
        return;
    }
    static constexpr float TOWARDS_VIEWER[3] = {0.0f, 0.0f, -1.0f};
    static constexpr float AWAY[3] = {0.0f, 0.0f, 1.0f};
    AddQuad(solid, corners, -depth, -depth, TOWARDS_VIEWER);
    AddQuad(solid, corners, 0.0, 0.0, AWAY);
}

void AddFill(COutlineSolid& solid, std::span<const OutlineContour> contours, double offsetX, double depth)
{
    const std::vector<CFillEdge> edges = FillEdges(contours);
    const std::vector<double> bounds = SlabBounds(edges);
    std::vector<std::pair<double, const CFillEdge*>> crossing;
    for (size_t k = 0; k + 1 < bounds.size(); ++k)
    {
        const double bottom = bounds[k];
        const double top = bounds[k + 1];
        const double middle = (bottom + top) / 2.0;
        crossing.clear();
        for (const CFillEdge& edge : edges)
        {
            if (edge.low.y < middle && edge.high.y > middle)
            {
                crossing.emplace_back(edge.XAt(middle), &edge);
            }
        }
        std::sort(crossing.begin(), crossing.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        int winding = 0;
        const CFillEdge* left = nullptr;
        for (const auto& [x, edge] : crossing)
        {
            const int before = winding;
            winding += edge->winding;
            if (before == 0)
            {
                left = edge;
            }
            else if (winding == 0)
            {
                AddFaces(solid, *left, *edge, bottom, top, offsetX, depth);
            }
        }
    }
}

// Twice the signed area: positive when the contours run counter-clockwise (y up).
double SignedArea(std::span<const OutlineContour> contours)
{
    double area = 0.0;
    ForEachEdge(contours, [&](CPoint a, CPoint b) { area += a.x * b.y - b.x * a.y; });
    return area;
}

void AddWalls(COutlineSolid& solid, std::span<const OutlineContour> contours, double offsetX, double depth)
{
    // TrueType's outer contours run clockwise, with the filled side to the right of each edge;
    // an outline drawn the other way round has it to the left.
    const double outward = SignedArea(contours) > 0.0 ? -1.0 : 1.0;
    ForEachEdge(
        contours,
        [&](CPoint a, CPoint b)
        {
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double length = std::hypot(dx, dy);
            if (length == 0.0)
            {
                return;
            }
            const float normal[3] = {float(-dy * outward / length), float(dx * outward / length), 0.0f};
            const CPoint corners[4] = {
                {a.x + offsetX, a.y}, {b.x + offsetX, b.y}, {b.x + offsetX, b.y}, {a.x + offsetX, a.y}};
            AddQuad(solid, corners, 0.0, -depth, normal);
        });
}

int Pieces(double bend, float deviation)
{
    if (!(deviation > 0.0f))
    {
        return MAX_CURVE_PIECES;
    }
    const double pieces = std::ceil(std::sqrt(bend / deviation));
    return pieces < 1.0 ? 1 : pieces > MAX_CURVE_PIECES ? MAX_CURVE_PIECES : int(pieces);
}

double Length(double x, double y)
{
    return std::hypot(x, y);
}
} // namespace

void AddQuadratic(OutlineContour& contour, OutlinePoint from, OutlinePoint control, OutlinePoint to,
                  float deviation)
{
    // A straight piece over a parameter step h strays at most |from - 2 control + to| h^2 / 4.
    const int n =
        Pieces(Length(from.x - 2.0 * control.x + to.x, from.y - 2.0 * control.y + to.y) / 4.0, deviation);
    for (int i = 1; i < n; ++i)
    {
        const double t = double(i) / n;
        const double u = 1.0 - t;
        contour.push_back({float(u * u * from.x + 2.0 * u * t * control.x + t * t * to.x),
                           float(u * u * from.y + 2.0 * u * t * control.y + t * t * to.y)});
    }
    contour.push_back(to);
}

void AddCubic(OutlineContour& contour, OutlinePoint from, OutlinePoint first, OutlinePoint second,
              OutlinePoint to, float deviation)
{
    // The second derivative is at most 6 max(|from - 2 first + second|, |first - 2 second + to|);
    // a straight piece over a step h strays at most an eighth of that times h^2.
    const double bend =
        6.0 * std::max(Length(from.x - 2.0 * first.x + second.x, from.y - 2.0 * first.y + second.y),
                       Length(first.x - 2.0 * second.x + to.x, first.y - 2.0 * second.y + to.y));
    const int n = Pieces(bend / 8.0, deviation);
    for (int i = 1; i < n; ++i)
    {
        const double t = double(i) / n;
        const double u = 1.0 - t;
        const double a = u * u * u, b = 3.0 * u * u * t, c = 3.0 * u * t * t, d = t * t * t;
        contour.push_back({float(a * from.x + b * first.x + c * second.x + d * to.x),
                           float(a * from.y + b * first.y + c * second.y + d * to.y)});
    }
    contour.push_back(to);
}

void AddExtrudedOutline(COutlineSolid& solid, std::span<const OutlineContour> contours, float offsetX,
                        float depth)
{
    AddFill(solid, contours, offsetX, depth);
    AddWalls(solid, contours, offsetX, depth);
}
