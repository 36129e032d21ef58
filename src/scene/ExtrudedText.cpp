// CreateExtrudedText: the glyphs' TrueType outlines (GetGlyphOutlineW, native form) read at a
// cell height of the font's em square and divided by it, flattened, filled and extruded, and put
// into one mesh. The program makes the solid itself: Wine's D3DXCreateTextW triangulates glyphs
// differently from one call to the next and now and then corrupts the heap while doing so.
#include "ExtrudedText.h"

#include "ComRelease.h"
#include "MeshFill.h"
#include "OutlineSolid.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

namespace
{
constexpr DWORD OUTLINE_FORMAT = GGO_NATIVE | GGO_UNHINTED;
constexpr MAT2 IDENTITY = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};

OutlinePoint ToUnits(const POINTFX& point, float unit)
{
    return {(point.x.value + point.x.fract / 65536.0f) / unit,
            (point.y.value + point.y.fract / 65536.0f) / unit};
}

template <class T> T ReadAt(const std::vector<BYTE>& data, size_t at)
{
    T value;
    std::memcpy(&value, &data[at], sizeof value);
    return value;
}

// Adds the points of one curve record to the contour, which already holds its starting point.
void AddCurve(OutlineContour& contour, WORD type, const std::vector<OutlinePoint>& points, float deviation)
{
    const size_t count = points.size();
    switch (type)
    {
    case TT_PRIM_LINE: contour.insert(contour.end(), points.begin(), points.end()); break;
    case TT_PRIM_QSPLINE:
        // A B-spline: between two control points the curve passes through their midpoint.
        for (size_t i = 0; i + 1 < count; ++i)
        {
            const OutlinePoint next = points[i + 1];
            const OutlinePoint to =
                i + 2 == count ? next : OutlinePoint{(points[i].x + next.x) / 2, (points[i].y + next.y) / 2};
            AddQuadratic(contour, contour.back(), points[i], to, deviation);
        }
        break;
    case TT_PRIM_CSPLINE:
        for (size_t i = 0; i + 2 < count; i += 3)
        {
            AddCubic(contour, contour.back(), points[i], points[i + 1], points[i + 2], deviation);
        }
        break;
    }
}

// The closed contours of one glyph's outline data; a record that runs past the data ends it.
std::vector<OutlineContour> ReadContours(const std::vector<BYTE>& data, float em, float deviation)
{
    std::vector<OutlineContour> contours;
    for (size_t at = 0; at + sizeof(TTPOLYGONHEADER) <= data.size();)
    {
        const auto header = ReadAt<TTPOLYGONHEADER>(data, at);
        const size_t end = at + header.cb;
        if (header.cb < sizeof header || end > data.size())
        {
            break;
        }
        OutlineContour contour = {ToUnits(header.pfxStart, em)};
        std::vector<OutlinePoint> points;
        for (size_t curve = at + sizeof header; curve + offsetof(TTPOLYCURVE, apfx) <= end;)
        {
            const WORD type = ReadAt<WORD>(data, curve + offsetof(TTPOLYCURVE, wType));
            const WORD count = ReadAt<WORD>(data, curve + offsetof(TTPOLYCURVE, cpfx));
            const size_t first = curve + offsetof(TTPOLYCURVE, apfx);
            if (first + count * sizeof(POINTFX) > end)
            {
                break;
            }
            points.clear();
            for (WORD i = 0; i < count; ++i)
            {
                points.push_back(ToUnits(ReadAt<POINTFX>(data, first + i * sizeof(POINTFX)), em));
            }
            AddCurve(contour, type, points, deviation);
            curve = first + count * sizeof(POINTFX);
        }
        // The contour closes on its start; a last point there would only add an empty edge.
        if (contour.size() > 1 && contour.back().x == contour.front().x &&
            contour.back().y == contour.front().y)
        {
            contour.pop_back();
        }
        contours.push_back(std::move(contour));
        at = end;
    }
    return contours;
}

// Adds the glyphs of `text` in `dc`'s current font, whose cell is `em` pixels high, in cell heights.
void AddGlyphs(COutlineSolid& solid, HDC dc, const wchar_t* text, float em, float deviation, float extrusion)
{
    float pen = 0.0f;
    std::vector<BYTE> data;
    for (const wchar_t* c = text; *c; ++c)
    {
        GLYPHMETRICS glyph{};
        const DWORD size = GetGlyphOutlineW(dc, *c, OUTLINE_FORMAT, &glyph, 0, nullptr, &IDENTITY);
        if (size == GDI_ERROR)
        {
            continue;
        }
        data.assign(size, 0);
        if (size > 0 &&
            GetGlyphOutlineW(dc, *c, OUTLINE_FORMAT, &glyph, size, data.data(), &IDENTITY) == GDI_ERROR)
        {
            continue;
        }
        AddExtrudedOutline(solid, ReadContours(data, em, deviation), pen, extrusion);
        pen += glyph.gmCellIncX / em;
    }
}

// The em size of `dc`'s font, 0 when it has no outlines.
UINT EmSquare(HDC dc)
{
    const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (size < sizeof(OUTLINETEXTMETRICW))
    {
        return 0;
    }
    std::vector<BYTE> metrics(size);
    auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
    return GetOutlineTextMetricsW(dc, size, outline) ? outline->otmEMSquare : 0;
}

// The solid of `text` in `dc`'s font. The outlines are read with the font's cell made as high as
// its em square and divided by it, the units of Direct3D's text meshes, exact and unhinted
// whatever height was asked for.
HRESULT ReadTextSolid(HDC dc, const wchar_t* text, float deviation, float extrusion, COutlineSolid& solid)
{
    const UINT square = EmSquare(dc);
    LOGFONTW face{};
    if (square == 0 || !GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof face, &face))
    {
        return E_FAIL;
    }
    face.lfHeight = LONG(square);
    face.lfWidth = 0;
    HFONT emFont = CreateFontIndirectW(&face);
    if (!emFont)
    {
        return E_FAIL;
    }
    HGDIOBJ previous = SelectObject(dc, emFont);
    HRESULT result = S_OK;
    try
    {
        AddGlyphs(solid, dc, text, float(square), deviation, extrusion);
    }
    catch (const std::bad_alloc&)
    {
        result = E_OUTOFMEMORY;
    }
    SelectObject(dc, previous);
    DeleteObject(emFont);
    return result;
}

HRESULT CreateSolidMesh(IDirect3DDevice9* device, const COutlineSolid& solid, ID3DXMesh** mesh)
{
    const size_t faces = solid.indices.size() / 3;
    if (faces == 0 || faces > 0xFFFFFFFFu / 3)
    {
        return E_FAIL;
    }
    ID3DXMesh* made = nullptr;
    HRESULT result = D3DXCreateMeshFVF(DWORD(faces), DWORD(solid.vertices.size()), DRAWN_MESH_OPTIONS,
                                       D3DFVF_XYZ | D3DFVF_NORMAL, device, &made);
    if (FAILED(result) || !made)
    {
        return FAILED(result) ? result : E_FAIL;
    }
    const std::vector<uint32_t> attributes(faces, 0); // one subset
    if (!FillMesh(made, solid.vertices.data(), solid.vertices.size() * sizeof(SolidVertex),
                  solid.indices.data(), attributes.data(), faces))
    {
        ReleaseCom(made);
        return E_FAIL;
    }
    *mesh = made;
    return S_OK;
}
} // namespace

HRESULT CreateExtrudedText(IDirect3DDevice9* device, HDC dc, const wchar_t* text, float deviation,
                           float extrusion, ID3DXMesh** mesh, float& width)
{
    *mesh = nullptr;
    width = 0.0f;
    try
    {
        COutlineSolid solid;
        const HRESULT result = ReadTextSolid(dc, text, deviation, extrusion, solid);
        if (FAILED(result))
        {
            return result;
        }
        if (!solid.vertices.empty())
        {
            const auto [low, high] = std::minmax_element(
                solid.vertices.begin(), solid.vertices.end(),
                [](const SolidVertex& a, const SolidVertex& b) { return a.pos[0] < b.pos[0]; });
            width = high->pos[0] - low->pos[0];
        }
        return CreateSolidMesh(device, solid, mesh);
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
}
