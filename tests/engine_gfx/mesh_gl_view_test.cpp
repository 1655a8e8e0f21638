// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_gl_view_test.cpp The 3D view of the OpenGL renderer: where it lies, how a
 *  model is placed in it, and the 2D frame left as it was once it is closed. */
#include <GL/gl.h>
#include <SDL2/SDL.h>

#include <array>

#include "engine/mesh_gl.h"
#include "tests/engine_gfx/mesh_gl_fixture.h"

namespace {

using Matrix = std::array<float, 16>; // column-major, as GL keeps it

Matrix ModelView() {
    Matrix m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

Matrix Translation(float x, float y, float z) {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

Matrix Times(const Matrix& a, const Matrix& b) {
    Matrix c{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) c[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
    return c;
}

// A turn of degrees about one axis (0 x, 1 y, 2 z), right-handed.
Matrix Turn(int axis, float degrees) {
    double r = degrees * M_PI / 180;
    float c = float(std::cos(r)), s = float(std::sin(r));
    Matrix m = Translation(0, 0, 0);
    int i = (axis + 1) % 3, j = (axis + 2) % 3;
    m[i * 4 + i] = c;
    m[i * 4 + j] = s;
    m[j * 4 + i] = -s;
    m[j * 4 + j] = c;
    return m;
}

void ExpectNear(const Matrix& actual, const Matrix& expected) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "element " << i;
}

std::array<int, 4> Viewport() {
    std::array<int, 4> v{};
    glGetIntegerv(GL_VIEWPORT, v.data());
    return v;
}

} // namespace

TEST_F(MeshGLTest, TheViewIsTheLowerLeft640By480AndStaysSoAfterEnd3D) {
    LoadCube(false);
    mesh->Begin3D(true, false);
    EXPECT_EQ(Viewport(), (std::array<int, 4>{0, 0, 640, 480}));
    mesh->DrawMesh(0, 0, -4, 10, 20, 30);
    mesh->End3D();
    EXPECT_EQ(Viewport(), (std::array<int, 4>{0, 0, 640, 480}));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    // The window's own reset brings the whole frame back.
    window->ResetView();
    EXPECT_EQ(Viewport(), (std::array<int, 4>{0, 0, 800, 600}));
}

TEST_F(MeshGLTest, ALetterboxedWindowKeepsThe3DViewInItsPlaceInTheFrame) {
    ResizeWindow(*window, 1600, 900);
    int w, h;
    SDL_GL_GetDrawableSize(window->WindowHandle(), &w, &h);
    if (w != 1600 || h != 900) GTEST_SKIP() << "this video driver keeps the drawable's size";
    // Drawn into the frame's own target, the view is the frame's lower-left 640 x 480 at any
    // window size. Drawn straight into the window, the frame is 1200 x 900 from x 200 and
    // the view is 960 x 720 there.
    const std::array<int, 4> expected = window->FrameDrawnOffscreen()
                                            ? std::array<int, 4>{0, 0, 640, 480}
                                            : std::array<int, 4>{200, 0, 960, 720};
    mesh.reset(CreateMesh3D());
    mesh->Begin3D(true, false);
    EXPECT_EQ(Viewport(), expected);
    mesh->End3D();
    EXPECT_EQ(Viewport(), expected);
}

TEST_F(MeshGLTest, ThePerspectiveIsTheFrustumOfItsFieldOfView) {
    mesh.reset(CreateMesh3D());
    mesh->Begin3D(true, false);
    Matrix p{};
    glGetFloatv(GL_PROJECTION_MATRIX, p.data());
    // 45 degrees high over 640 x 480: the frustum's x and y scales are near / right and
    // near / top.
    double top = std::tan(45 * M_PI / 360) * 0.1, right = top * 640 / 480;
    EXPECT_NEAR(p[5], 0.1 / top, 1e-4);
    EXPECT_NEAR(p[0], 0.1 / right, 1e-4);
    EXPECT_NEAR(p[10], -(500 + 0.1) / (500 - 0.1), 1e-5);
    mesh->SetPerspective(90, 2, 1, 10);
    glGetFloatv(GL_PROJECTION_MATRIX, p.data());
    EXPECT_NEAR(p[5], 1, 1e-5);
    EXPECT_NEAR(p[0], 0.5, 1e-5);
    mesh->End3D();
}

TEST_F(MeshGLTest, AnglesOfZeroAndScaleOfOneLeaveAPureTranslation) {
    LoadCube(false);
    mesh->Begin3D(true, false);
    mesh->DrawMesh(1.5f, -2, -7, 0, 0, 0);
    EXPECT_EQ(ModelView(), Translation(1.5f, -2, -7)); // exactly: nothing else was applied

    // Each angle turns about its own axis, x first, then y, then z.
    mesh->DrawMesh(1, 2, -5, 90, 0, 0);
    ExpectNear(ModelView(), Times(Translation(1, 2, -5), Turn(0, 90)));
    mesh->DrawMesh(1, 2, -5, 30, 60, 0);
    ExpectNear(ModelView(), Times(Times(Translation(1, 2, -5), Turn(0, 30)), Turn(1, 60)));
    mesh->DrawMesh(0, 0, -5, -85, 10, 200);
    ExpectNear(ModelView(),
               Times(Times(Times(Translation(0, 0, -5), Turn(0, -85)), Turn(1, 10)), Turn(2, 200)));

    // The scale comes between the place and the turns.
    mesh->SetMeshScale(2, 3, 4);
    mesh->DrawMesh(1, 2, -5, 0, 0, 0);
    EXPECT_EQ(ModelView(), (Matrix{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, -5, 1}));
    mesh->DrawMesh(0, 0, -5, 0, 0, 90);
    ExpectNear(ModelView(), Times(Times(Translation(0, 0, -5),
                                        Matrix{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}),
                                  Turn(2, 90)));
    mesh->End3D();
}

TEST_F(MeshGLTest, TheOrthographicViewCountsPixelsDownFromTheTopOfThe3DView) {
    LoadCube(false);
    mesh->SetMeshScale(20, 20, 20); // 30 pixels a side
    Clear(0, 0, 0);
    mesh->Begin3D(true, true);
    EXPECT_TRUE(MeshViewOrthographic());
    mesh->DrawMesh(100, 100, 0, 0, 0, 0);
    EXPECT_EQ(ModelView(), (Matrix{20, 0, 0, 0, 0, 20, 0, 0, 0, 0, 20, 0, 100, 380, 0, 1}));
    mesh->End3D();
    window->ResetView();
    std::vector<uint32_t> frame = Frame();
    // The 3D view starts 120 rows down the 600-row frame: its (100, 100) is the frame's
    // (100, 220).
    auto at = [&](int x, int y) { return frame[size_t(y) * 800 + size_t(x)]; };
    EXPECT_TRUE(Lit(at(100, 220)));
    EXPECT_TRUE(Lit(at(100 - 13, 220 + 13)));
    EXPECT_FALSE(Lit(at(100 - 17, 220)));
    EXPECT_FALSE(Lit(at(100, 220 + 17)));
    EXPECT_FALSE(Lit(at(100, 460))); // where it would be if y were not turned over

    // The perspective view again for the next Begin3D.
    mesh->Begin3D(true, false);
    EXPECT_FALSE(MeshViewOrthographic());
    mesh->End3D();
}

// What the 2D frame draws after the model, with the window's view reset as the game does,
// is what it draws without any model before it.
TEST_F(MeshGLTest, TwoDDrawingAfterTheModelIsUnchanged) {
    std::unique_ptr<KGraphicBase> halfRed = [] {
        static std::vector<uint32_t> pixels(32 * 32, 0x80ff2020);
        std::unique_ptr<KGraphicBase> p(CreateGraphic());
        EXPECT_TRUE(p->MakeImageFromPixels(pixels.data(), 32, 32, true));
        return p;
    }();
    auto scene = [&] {
        Clear(0.1f, 0.2f, 0.3f);
        halfRed->DrawRegionBlended(0, 0, 32, 32, 100, 300);
        halfRed->DrawRegion(0, 0, 32, 32, 150, 300);
        halfRed->FillRectangle(200, 300, 260, 340, 0.2f, 0.9f, 0.4f, 0.5f);
        halfRed->FillRectangle(300, 300, 360, 340, 0.9f, 0.9f, 0.1f, 1);
        halfRed->DrawLine(10, 500, 600, 520, 1, 1, 1, 1);
        halfRed->DrawRegionBlendedTransformed(0, 0, 32, 32, 400, 300, 30, 1.5f, 0.7f, false, false,
                                              0, 0);
        return Frame();
    };
    std::vector<uint32_t> before = scene();

    LoadCube(true, 160);
    mesh->SetMeshBlending(true, 1);
    for (int mode : {0, 1}) {
        mesh->Begin3D(true, false);
        mesh->SetRenderMode(mode);
        mesh->DrawMesh(0, 0, -4, 25, 35, 0);
        mesh->End3D();
        window->ResetView();
        EXPECT_TRUE(scene() == before) << "render mode " << mode;
    }
    // An untextured model turns texturing off; the pictures after it still show theirs.
    mesh->SetMeshTexture(nullptr);
    mesh->Begin3D(true, false);
    mesh->DrawMesh(0, 0, -4, 25, 35, 0);
    mesh->End3D();
    window->ResetView();
    EXPECT_TRUE(scene() == before) << "untextured model";
}

TEST(Mesh3DFactory, TheMeshFollowsTheRendererFlag) {
    bool was = OpenGLRenderer();
    SetOpenGLRenderer(true);
    std::unique_ptr<KMesh3D> gl(CreateMesh3D());
    EXPECT_NE(dynamic_cast<KMesh3DGL*>(gl.get()), nullptr);
    SetOpenGLRenderer(false);
    std::unique_ptr<KMesh3D> soft(CreateMesh3D());
    EXPECT_NE(dynamic_cast<KMesh3DSoft*>(soft.get()), nullptr);
    SetOpenGLRenderer(was);
}
