// The two 3D items in the real main frame, read from the back buffer of its device: the bronze
// title rocking on the main page and the pitch fork turning on the items page, both by the clock
// seam alone; the title's solid; and pages drawn without an item that could not be made.
#include "EditorFixture.h"

#include "Clock.h"
#include "ComRelease.h"
#include "ExtrudedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
DWORD s_ticks = 0;
DWORD FixedTicks()
{
    return s_ticks;
}

class SceneItemsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetGuiTickSource(FixedTicks);
    }
    void TearDown() override
    {
        SetGuiTickSource(nullptr);
        EditorTest::TearDown();
    }

    // One frame at `ticks` milliseconds, read back before anything else draws.
    CFrameImage Frame(DWORD ticks)
    {
        s_ticks = ticks;
        RunFrames();
        return ReadBackBuffer();
    }
};
} // namespace

TEST_F(SceneItemsTest, TheMainPageShowsTheBronzeTitleRockingByTheClock)
{
    ASSERT_NE(m_frame.m_titleMesh, nullptr);
    const CFrameImage rocked = Frame(3000); // sin(3) * 30 degrees: nearly upright
    const CFrameImage later = Frame(4000);  // sin(4) * 30 degrees: tilted the other way
    ID3DXMesh* title = m_frame.m_titleMesh;
    m_frame.m_titleMesh = nullptr;
    const CFrameImage without = Frame(3000);
    m_frame.m_titleMesh = title;
    ASSERT_FALSE(rocked.pixels.empty() || later.pixels.empty() || without.pixels.empty());

    // The title lies in the upper left part of the view, drawn in the bronze material: every pixel
    // it covers is a dark, warm brown.
    const UINT right = rocked.width / 2;
    const UINT bottom = rocked.height / 2;
    int titlePixels = 0;
    int bronze = 0;
    for (UINT y = 0; y < bottom; ++y)
    {
        for (UINT x = 0; x < right; ++x)
        {
            if (rocked.At(x, y) != without.At(x, y))
            {
                ++titlePixels;
                const D3DCOLOR c = rocked.At(x, y);
                const int r = int((c >> 16) & 0xFF), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
                bronze += r > g && g > b && r <= 140;
            }
        }
    }
    EXPECT_GT(titlePixels, 300);
    EXPECT_GT(bronze, titlePixels * 9 / 10);
    EXPECT_EQ(Differences(rocked, without, right, 0, rocked.width, rocked.height), 0)
        << "nothing else changes";
    EXPECT_GT(Differences(rocked, later, 0, 0, right, bottom), 200) << "a second later it has moved";
    EXPECT_EQ(Differences(rocked, Frame(3000), 0, 0, rocked.width, rocked.height), 0)
        << "time alone moves it";
}

// The vertex bytes of a mesh, for comparing two builds.
std::vector<BYTE> VertexBytes(ID3DXMesh* mesh)
{
    std::vector<BYTE> bytes(size_t(mesh->GetNumVertices()) * mesh->GetNumBytesPerVertex());
    void* data = nullptr;
    if (SUCCEEDED(mesh->LockVertexBuffer(D3DLOCK_READONLY, &data)))
    {
        std::memcpy(bytes.data(), data, bytes.size());
        mesh->UnlockVertexBuffer();
    }
    return bytes;
}

namespace
{
void ExpectMatrix(const D3DXMATRIX& actual, const D3DXMATRIX& expected)
{
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "element " << i;
    }
}

D3DXMATRIX WorldAfterFrame(IDirect3DDevice9* device)
{
    D3DXMATRIX world;
    device->GetTransform(D3DTS_WORLD, &world);
    return world;
}
} // namespace

// What the device holds after a frame: the title's world is centre, scale 0.13, move to
// (-1.9, 1.1, 0), then a swing of sin(t) x 30 degrees about the axis through the origin and
// (-1.9, 2.1, 0); its light, material and states stay for the items page, whose world is a turn of
// t radians about x.
TEST_F(SceneItemsTest, TheTitleAndTheModelAreDrawnWithTheirMatricesLightAndStates)
{
    ASSERT_NE(m_frame.m_titleMesh, nullptr);
    IDirect3DDevice9* device = m_frame.m_device;
    const std::vector<BYTE> bytes = VertexBytes(m_frame.m_titleMesh);
    float low = 1000.0f, high = -1000.0f;
    for (size_t at = 0; at < bytes.size(); at += 24)
    {
        float x;
        std::memcpy(&x, &bytes[at], sizeof x);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    D3DXMATRIX centre, scale, move;
    D3DXMatrixTranslation(&centre, (high - low) * -0.5f, 0.0f, 0.0f);
    D3DXMatrixScaling(&scale, 0.13f, 0.13f, 0.13f);
    D3DXMatrixTranslation(&move, -1.9f, 1.1f, 0.0f);
    const D3DXMATRIX upright = centre * scale * move;
    const D3DXVECTOR3 axis(-1.9f, 2.1f, 0.0f);
    for (DWORD ticks : {0u, 1000u, 4712u, 31416u})
    {
        SCOPED_TRACE(ticks);
        Frame(ticks);
        D3DXMATRIX rock;
        D3DXMatrixRotationAxis(&rock, &axis, std::sin(ticks / 1000.0f) * D3DX_PI / 6.0f);
        ExpectMatrix(WorldAfterFrame(device), upright * rock);
    }

    D3DLIGHT9 light{};
    BOOL enabled = FALSE;
    ASSERT_HRESULT_SUCCEEDED(device->GetLight(0, &light));
    device->GetLightEnable(0, &enabled);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(light.Type, D3DLIGHT_DIRECTIONAL);
    const float expectedLight[] = {1,    1,    1,    1,  0.6f,  0.6f, 0.6f, 0.6f,  0.6f,
                                   0.6f, 0.6f, 0.6f, 12, -0.2f, -4,   0,    -0.5f, 1};
    EXPECT_EQ(std::memcmp(&light.Diffuse, expectedLight, sizeof expectedLight), 0);
    EXPECT_EQ(light.Range + light.Falloff + light.Attenuation0 + light.Attenuation1 + light.Attenuation2 +
                  light.Theta + light.Phi,
              0.0f);
    D3DMATERIAL9 material{};
    device->GetMaterial(&material);
    const D3DCOLORVALUE bronze = {69.0f / 255.0f, 45.0f / 255.0f, 13.0f / 255.0f, 1.0f};
    D3DMATERIAL9 expectedMaterial{};
    expectedMaterial.Diffuse = expectedMaterial.Ambient = bronze;
    EXPECT_EQ(std::memcmp(&material, &expectedMaterial, sizeof material), 0);
    const std::pair<D3DRENDERSTATETYPE, DWORD> states[] = {{D3DRS_LIGHTING, TRUE},
                                                           {D3DRS_ZENABLE, D3DZB_TRUE},
                                                           {D3DRS_NORMALIZENORMALS, TRUE},
                                                           {D3DRS_SPECULARENABLE, TRUE},
                                                           {D3DRS_CULLMODE, D3DCULL_NONE}};
    for (const auto& [state, value] : states)
    {
        SCOPED_TRACE(state);
        DWORD actual = 0;
        device->GetRenderState(state, &actual);
        EXPECT_EQ(actual, value);
    }

    LoadFixture({});
    m_frame.GoToPage(2);
    for (DWORD ticks : {500u, 1000u})
    {
        SCOPED_TRACE(ticks);
        Frame(ticks);
        D3DXMATRIX turn;
        D3DXMatrixRotationX(&turn, ticks / 1000.0f);
        ExpectMatrix(WorldAfterFrame(device), turn);
    }
}

TEST_F(SceneItemsTest, TheTitleIsOneLitSolidTheSameOnEveryBuild)
{
    ID3DXMesh* title = m_frame.m_titleMesh;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetFVF(), DWORD(D3DFVF_XYZ | D3DFVF_NORMAL));
    ASSERT_EQ(title->GetNumBytesPerVertex(), 24u);
    DWORD* attributes = nullptr;
    ASSERT_HRESULT_SUCCEEDED(title->LockAttributeBuffer(D3DLOCK_READONLY, &attributes));
    EXPECT_EQ(std::count(attributes, attributes + title->GetNumFaces(), 0u), long(title->GetNumFaces()))
        << "subset 0";
    title->UnlockAttributeBuffer();

    // "Quillmark" on its baseline, about four cell heights long, extruded 0.2 towards the viewer;
    // every normal is a unit vector.
    const std::vector<BYTE> bytes = VertexBytes(title);
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    for (size_t at = 0; at < bytes.size(); at += 24)
    {
        float v[6];
        std::memcpy(v, &bytes[at], sizeof v);
        for (int i = 0; i < 3; ++i)
        {
            low[i] = std::min(low[i], v[i]);
            high[i] = std::max(high[i], v[i]);
        }
        ASSERT_NEAR(std::sqrt(v[3] * v[3] + v[4] * v[4] + v[5] * v[5]), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(low[0], 0.0f, 0.1f);
    EXPECT_NEAR(high[0], 4.1f, 0.5f);
    EXPECT_NEAR(low[1], 0.0f, 0.1f);
    EXPECT_NEAR(high[1], 0.66f, 0.15f);
    EXPECT_FLOAT_EQ(low[2], -0.2f);
    EXPECT_FLOAT_EQ(high[2], 0.0f);

    // Built again from the same font, the solid is the same to the byte.
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, CLEARTYPE_NATURAL_QUALITY, 0, L"楷体");
    HGDIOBJ previous = SelectObject(dc, font);
    for (int build = 0; build < 3; ++build)
    {
        ID3DXMesh* again = nullptr;
        float width = 0.0f;
        ASSERT_HRESULT_SUCCEEDED(
            CreateExtrudedText(m_frame.m_device, dc, L"Quillmark", 0.001f, 0.2f, &again, width));
        EXPECT_FLOAT_EQ(width, high[0] - low[0]);
        EXPECT_TRUE(VertexBytes(again) == bytes) << "build " << build;
        ReleaseCom(again);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
}

// Under Wine the first vertex buffer of each kind takes a large block of memory of its own, so the
// main page's buffers, the title's and the model's included, are all of the one kind its text
// sprite needs.
TEST_F(SceneItemsTest, TheMainPageAndTheModelDrawFromVertexBuffersOfOneKind)
{
    LoadFixture({});
    Frame(0);
    std::vector<IDirect3DVertexBuffer9*> buffers = m_frame.m_mainPageGui.m_quads;
    buffers.push_back(m_frame.m_mainPageGui.m_backgroundQuad);
    IDirect3DVertexBuffer9* meshBuffers[2] = {};
    ID3DXMesh* meshes[2] = {m_frame.m_titleMesh, m_frame.m_model.m_builtMesh};
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_NE(meshes[i], nullptr) << "the title, and the model built after the first frame";
        ASSERT_HRESULT_SUCCEEDED(meshes[i]->GetVertexBuffer(&meshBuffers[i]));
        buffers.push_back(meshBuffers[i]);
    }
    for (IDirect3DVertexBuffer9* buffer : buffers)
    {
        ASSERT_NE(buffer, nullptr);
        D3DVERTEXBUFFER_DESC desc{};
        ASSERT_HRESULT_SUCCEEDED(buffer->GetDesc(&desc));
        EXPECT_EQ(desc.Pool, D3DPOOL_DEFAULT);
        EXPECT_EQ(desc.Usage, DWORD(D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY));
    }
    for (IDirect3DVertexBuffer9*& buffer : meshBuffers)
    {
        ReleaseCom(buffer);
    }
}

// The model is not needed before the items page: it is built once, after the first frame.
TEST_F(SceneItemsTest, TheModelIsBuiltOnceAfterTheFirstFrame)
{
    EXPECT_EQ(m_frame.m_model.m_builtMesh, nullptr);
    LoadFixture({});
    EXPECT_EQ(m_frame.m_model.m_builtMesh, nullptr);
    Frame(0);
    ID3DXMesh* built = m_frame.m_model.m_builtMesh;
    ASSERT_NE(built, nullptr) << "the pitch fork is copied beside the test";
    m_frame.GoToPage(2);
    Frame(0);
    EXPECT_EQ(m_frame.m_model.m_builtMesh, built);
}

TEST_F(SceneItemsTest, TheItemsPageShowsThePitchForkTurningAboutX)
{
    LoadFixture({});
    Frame(0); // the main page leaves light, material and states in the device; the model follows
    ASSERT_NE(m_frame.m_model.m_builtMesh, nullptr) << "the pitch fork is copied beside the test";
    ASSERT_EQ(m_frame.m_model.m_materialTable.size(), 4u);
    m_frame.GoToPage(2);
    const CFrameImage flat = Frame(0);
    const CFrameImage turned = Frame(1500);
    ID3DXMesh* built = m_frame.m_model.m_builtMesh;
    m_frame.m_model.m_builtMesh = nullptr;
    const CFrameImage without = Frame(0);
    m_frame.m_model.m_builtMesh = built;
    ASSERT_FALSE(flat.pixels.empty() || turned.pixels.empty() || without.pixels.empty());

    // Along the view's middle row: the shaft at the centre, the band and socket left of it, the
    // tines (just off the row) further left; the item grid on the right is untouched.
    const UINT middle = flat.height / 2;
    const UINT centre = flat.width / 2;
    for (UINT x : {centre + 60, centre, centre - 150, centre - 200})
    {
        SCOPED_TRACE(x);
        EXPECT_GT(Differences(flat, without, x - 3, middle - 3, x + 4, middle + 4), 30);
    }
    EXPECT_GT(Differences(flat, without, centre - 290, middle - 50, centre - 270, middle + 50), 30);
    EXPECT_EQ(Differences(flat, without, flat.width * 69 / 100, 0, flat.width, flat.height), 0);
    EXPECT_GT(Differences(flat, without, 0, 0, centre + 130, flat.height), 2000);

    // Textured per material: without the textures the shaft and the head look otherwise, while
    // the untextured band (material 0) stays as it was.
    std::vector<IDirect3DTexture9*> textures;
    for (auto& material : m_frame.m_model.m_materialTable)
    {
        textures.push_back(material->m_texture);
        material->m_texture = nullptr;
    }
    const CFrameImage plain = Frame(0);
    for (size_t i = 0; i < textures.size(); ++i)
    {
        m_frame.m_model.m_materialTable[i]->m_texture = textures[i];
    }
    EXPECT_GT(Differences(flat, plain, centre - 60, middle - 5, centre + 60, middle + 6), 100);
    EXPECT_GT(Differences(flat, plain, centre - 210, middle - 5, centre - 190, middle + 6), 20);
    EXPECT_EQ(Differences(flat, plain, centre - 154, middle - 2, centre - 146, middle + 3), 0);

    // Turned by 1.5 radians the tines stand across the row: the picture has changed.
    EXPECT_GT(Differences(flat, turned, 0, 0, centre, flat.height), 500);
}
