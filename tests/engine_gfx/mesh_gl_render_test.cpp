// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_gl_render_test.cpp What a textured mesh looks like through the OpenGL
 *  renderer: its texture from beside the file, flat against smooth light, blending, and
 *  one frame against a stored reference.
 *
 *  The reference tolerance: every pixel within 3 levels per channel, except at most 0.5%
 *  of the frame (2400 pixels). Mesa's llvmpipe draws the same frame every time; another
 *  Mesa version may round lighting and texture filtering one or two levels apart, and
 *  break ties differently on pixels whose centres lie exactly on a triangle's edge, which
 *  can differ by anything (the cube's silhouette and inner edges are about 2000 pixels).
 *  The flat drawing of the same cube is checked to lie far outside that tolerance, so the
 *  comparison does see a change of lighting.
 *
 *  To rewrite the reference after a deliberate change:
 *    KORVANTA_REWRITE_MESH_REFERENCE=1 SDL_VIDEODRIVER=offscreen \
 *      build/<x>/bin/kengine_tests --gtest_filter='MeshGLTest.TheSmoothCube*'
 *  (run from build/<x>/bin) and look at tests/engine_gfx/mesh_cube_reference.png. */
#include <algorithm>

#include "engine/graphic_gl.h"
#include "engine/image_load.h"
#include "tests/engine_gfx/mesh_gl_fixture.h"
#include "tests/frame_match.h"

namespace {

const char* const referencePath = KORVANTA_SOURCE_DIR "/tests/engine_gfx/mesh_cube_reference.png";

// Two 800 x 600 frames, counted by the renderers' own tolerance (3 levels a channel); the
// mesh tests allow their own number of pixels beyond it.
FrameDifference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    FrameDifference d = CompareFrames(a, 800, 600, b, 800, 600);
    EXPECT_TRUE(d.sameSize);
    return d;
}

double MeanBrightness(const std::vector<uint32_t>& frame) {
    double sum = 0;
    int count = 0;
    for (uint32_t p : frame) {
        if (!Lit(p)) continue;
        Rgb c = ToRgb(p);
        sum += c.r + c.g + c.b;
        ++count;
    }
    return count ? sum / (3.0 * count) : 0;
}

int LitCount(const std::vector<uint32_t>& frame) {
    return int(std::count_if(frame.begin(), frame.end(), Lit));
}

int countedFrees = 0;
KGraphicBase* CountedLoad(const char* path) {
    KGraphicBase* picture = CreateGraphic();
    picture->LoadImageFile(path, true, true);
    return picture;
}
void CountedFree(KGraphicBase* picture) {
    ++countedFrees;
    delete picture;
}

} // namespace

TEST_F(MeshGLTest, AnOwnedTextureGoesTheWayItsLoaderSays) {
    countedFrees = 0;
    SetMeshTextureLoader({CountedLoad, CountedFree});
    LoadCube(true);
    ASSERT_NE(mesh->Texture(), nullptr);
    SetMeshTextureLoader({}); // the picture loader again, for later loads
    mesh->FreeMesh();
    EXPECT_EQ(countedFrees, 1); // freed by the loader that made it
    LoadCube(true);
    mesh->FreeMesh();
    EXPECT_EQ(countedFrees, 1);
}

TEST_F(MeshGLTest, TheTextureBesideTheMeshFileIsLoadedAndOwned) {
    int64_t memoryBefore = TextureMemoryBytes();
    LoadCube(true);
    KGraphicBase* texture = mesh->Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(dynamic_cast<KGraphicGL*>(texture), nullptr);
    EXPECT_TRUE(texture->Loaded());
    EXPECT_EQ(texture->ImageWidth(), 64);
    EXPECT_EQ(mesh->TextureName(), "art/cube_skin.png");
    EXPECT_GT(TextureMemoryBytes(), memoryBefore);
    // Given its own picture again, the mesh neither deletes it nor lets it go unowned.
    mesh->SetMeshTexture(texture);
    EXPECT_EQ(mesh->Texture(), texture);
    EXPECT_TRUE(texture->Loaded());
    mesh->FreeMesh(); // the mesh's own picture goes with it
    EXPECT_EQ(mesh->Texture(), nullptr);
    EXPECT_EQ(TextureMemoryBytes(), memoryBefore);
}

TEST_F(MeshGLTest, TheTextureShowsOnTheModel) {
    LoadCube(true);
    std::vector<uint32_t> textured = DrawCube(1);
    mesh->SetMeshTexture(nullptr);
    std::vector<uint32_t> plain = DrawCube(1);
    // The same shape either way; only the textured one has the texture's colours.
    EXPECT_EQ(LitCount(textured), LitCount(plain));
    int coloured = 0, grey = 0;
    for (size_t i = 0; i < textured.size(); ++i) {
        Rgb t = ToRgb(textured[i]), p = ToRgb(plain[i]);
        coloured += std::max({t.r, t.g, t.b}) - std::min({t.r, t.g, t.b}) > 40;
        grey += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 4;
    }
    EXPECT_GT(coloured, 5000);
    EXPECT_EQ(grey, 0);
}

TEST_F(MeshGLTest, FlatAndSmoothLightTheSameShapeDifferently) {
    LoadCube(true);
    std::vector<uint32_t> flat = DrawCube(0);
    std::vector<uint32_t> smooth = DrawCube(1);
    // The same silhouette, somewhere in the middle of the 3D view.
    int flatLit = LitCount(flat);
    EXPECT_GT(flatLit, 20000);
    int silhouette = 0;
    for (size_t i = 0; i < flat.size(); ++i) silhouette += Lit(flat[i]) != Lit(smooth[i]);
    EXPECT_EQ(silhouette, 0);
    EXPECT_TRUE(Lit(flat[size_t(360) * 800 + 320])); // the 3D view's centre
    EXPECT_FALSE(Lit(flat[size_t(60) * 800 + 320])); // above the 3D view
    // Flat shading gives each side one light; smooth shading shades across a side, and
    // its colour-material grey of 0.7 in a white ambient light is brighter than the flat
    // default material's ambient of 0.2.
    FrameDifference d = Compare(flat, smooth);
    EXPECT_GT(d.pixelsBeyond, 10000);
    EXPECT_GT(MeanBrightness(smooth), MeanBrightness(flat) + 20);
}

TEST_F(MeshGLTest, ASofterLightKeepsTheShadingTheFullLightWashesOut) {
    LoadCube(true);
    std::vector<uint32_t> full = DrawCube(1);
    mesh->SetLight(0.45f, 0.8f);
    std::vector<uint32_t> soft = DrawCube(1);
    mesh->SetLight(1, 1);
    EXPECT_EQ(LitCount(full), LitCount(soft));
    // Under the full light most of the cube sits at the texture's own colour (the light
    // saturates); under the softer one the sides turned from the lamp fall darker.
    auto spread = [](const std::vector<uint32_t>& frame) {
        int lo = 255, hi = 0;
        for (uint32_t p : frame) {
            if (!Lit(p)) continue;
            Rgb c = ToRgb(p);
            int v = (c.r + c.g + c.b) / 3;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    };
    EXPECT_LT(MeanBrightness(soft), MeanBrightness(full) - 15);
    EXPECT_GT(spread(soft), spread(full));
}

TEST_F(MeshGLTest, BlendingMixesTheModelWithTheFrameBehindIt) {
    LoadCube(true, 128);
    auto draw = [&](bool blending, bool normal) {
        Clear(0, 0, 1);
        mesh->SetMeshBlending(blending, 1);
        mesh->SetMeshBlendMode(normal);
        mesh->Begin3D(true, false);
        mesh->DrawMesh(0, 0, -4, 0, 0, 0);
        mesh->End3D();
        window->ResetView();
        return ToRgb(Frame()[size_t(360) * 800 + 320]);
    };
    Rgb covered = draw(false, true), mixed = draw(true, true), added = draw(true, false);
    // The front side's centre, texel colour times light: without blending the blue
    // behind is gone; blended half and half; with the destination-alpha mode the frame's
    // full alpha keeps all of the blue and adds the model's half.
    EXPECT_LT(std::abs(mixed.b - (covered.b / 2 + 128)), 6);
    EXPECT_LT(std::abs(mixed.r - covered.r / 2), 6);
    EXPECT_EQ(added.b, 255);
    EXPECT_LT(std::abs(added.r - covered.r / 2), 6);
}

TEST_F(MeshGLTest, TheSmoothCubeMatchesItsReference) {
    LoadCube(true);
    std::vector<uint32_t> frame = DrawCube(1);
    if (std::getenv("KORVANTA_REWRITE_MESH_REFERENCE")) {
        ASSERT_TRUE(WriteImageFile(referencePath, FRAME_PNG, frame.data(), 800, 600));
        GTEST_SKIP() << "reference rewritten: " << referencePath;
    }
    KImage reference;
    ASSERT_TRUE(DecodeImageFile(referencePath, &reference));
    ASSERT_EQ(reference.width, 800);
    ASSERT_EQ(reference.height, 600);
    FrameDifference d = Compare(frame, reference.pixels);
    EXPECT_LE(d.pixelsBeyond, 2400) << "largest difference " << d.largest;
    // The tolerance is tight enough to see the other lighting.
    std::vector<uint32_t> flat = DrawCube(0);
    EXPECT_GT(Compare(flat, reference.pixels).pixelsBeyond, 2400);
    // And the cube turned a little further is another picture.
    std::vector<uint32_t> turned = DrawCube(1, 25, 45);
    EXPECT_GT(Compare(turned, reference.pixels).pixelsBeyond, 2400);
}
