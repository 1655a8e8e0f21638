/** @file mesh_boxer_view_test.cpp The game's boxer meshes drawn as the overview draws them:
 *  each stands inside the portrait box, whole from 175 cm up. Boxers are 160 to 205 cm;
 *  below 175 cm the placement sets the model lower, and its feet reach up to 16 pixels
 *  under the box. */
#include <string>

#include "tests/engine_gfx/mesh_gl_fixture.h"

namespace {

// The overview's portrait box on the 800 x 600 frame.
constexpr int BOX_LEFT = 44, BOX_TOP = 109, BOX_RIGHT = 302, BOX_BOTTOM = 367;

struct Extent {
    int left = 800, top = 600, right = -1, bottom = -1, count = 0;
};

Extent LitExtent(const std::vector<uint32_t>& frame) {
    Extent e;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (!Lit(frame[size_t(y) * 800 + size_t(x)])) continue;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
            ++e.count;
        }
    }
    return e;
}

} // namespace

TEST_F(MeshGLTest, EveryBoxerMeshStandsInsideThePortraitBox) {
    const char* const files[] = {"data/boxer01.k3d", "data/boxer01.K3D", "data/boxer02.K3D",
                                 "data/boxer03.K3D", "data/boxer04.K3D", "data/boxer05.K3D"};
    std::unique_ptr<KGraphicBase> portrait(CreateGraphic());
    ASSERT_TRUE(portrait->LoadImageFile("data/gfx/boxer01.jpg", true, true));
    for (const char* file : files) {
        mesh.reset(CreateMesh3D());
        ASSERT_TRUE(mesh->LoadMesh(file, false)) << file;
        mesh->SetMeshTexture(portrait.get());
        for (float height : {160.0f, 175.0f, 205.0f}) {
            for (float angle : {0.0f, 90.0f}) {
                Clear(0, 0, 0);
                mesh->Begin3D(true, false);
                mesh->SetRenderMode(1);
                mesh->DrawMesh(-0.525f, (height - 145) / 200, (height - 150) / 250 - 2.4f, -85, 0,
                               angle);
                mesh->End3D();
                window->ResetView();
                Extent e = LitExtent(Frame());
                SCOPED_TRACE(std::string(file) + " at " + std::to_string(int(height)) + " cm, " +
                             std::to_string(int(angle)) + " degrees");
                EXPECT_GT(e.count, 3000); // a figure, not a speck
                EXPECT_GE(e.left, BOX_LEFT);
                EXPECT_GE(e.top, BOX_TOP);
                EXPECT_LE(e.right, BOX_RIGHT);
                if (height >= 175) {
                    EXPECT_LE(e.bottom, BOX_BOTTOM);
                }
                EXPECT_LE(e.bottom, BOX_BOTTOM + 20);
                // Taller boxers fill more of the box's height.
                EXPECT_GT(e.bottom - e.top, 120);
            }
        }
        mesh->SetMeshTexture(nullptr);
    }
}
