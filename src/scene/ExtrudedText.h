// CreateExtrudedText: a line of text as a lit 3D solid, made from the glyph outlines of the font
// selected into a device context: one unit is the font's cell height, the baseline is y = 0, the
// text starts at x = 0 and reaches from z = 0 to z = -extrusion; vertices are a position and a
// normal (24 bytes) and every face is in subset 0. Curves are cut within `deviation` of the outline.
// The mesh is dynamic and write-only in the default pool (given back before a device's Reset, as
// the toolkit's quads are), so `width` tells how far the text reaches along x, from its leftmost
// to its rightmost point, without reading the mesh.
#pragma once

#include <d3d9.h>
#include <d3dx9mesh.h>

HRESULT CreateExtrudedText(IDirect3DDevice9* device, HDC dc, const wchar_t* text, float deviation,
                           float extrusion, ID3DXMesh** mesh, float& width);
