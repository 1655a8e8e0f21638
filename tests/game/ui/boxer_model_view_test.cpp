// SPDX-License-Identifier: GPL-3.0-or-later
/** @file boxer_model_view_test.cpp The game's boxer meshes drawn where the overview places
 *  them: every build, for the shortest and the tallest boxer, stands whole inside the
 *  portrait box, his head below the top of the 3D view (frame y 120, where a head would be
 *  cut) and his feet above the box's bottom. */
#include <algorithm>
#include <string>

#include "game/ui/boxer_model.h"
#include "tests/engine_gfx/mesh_gl_fixture.h"

namespace {

// The 3D view is the lower-left 640 x 480 of the frame: nothing shows above this row.
constexpr int VIEW_TOP = 600 - MESH_VIEW_HEIGHT;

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

TEST_F(MeshGLTest, EveryBoxerMeshStandsWholeInsideThePortraitBox) {
    const char* const files[] = {"data/boxer01.k3d", "data/boxer01.K3D", "data/boxer02.K3D",
                                 "data/boxer03.K3D", "data/boxer04.K3D", "data/boxer05.K3D"};
    std::unique_ptr<KGraphicBase> portrait(CreateGraphic());
    ASSERT_TRUE(portrait->LoadImageFile("data/gfx/boxer01.jpg", true, true));
    for (const char* file : files) {
        mesh.reset(CreateMesh3D());
        ASSERT_TRUE(mesh->LoadMesh(file, false)) << file;
        mesh->SetMeshTexture(portrait.get());
        int shortest = 0;
        for (int height : {MODEL_SHORTEST_CM, MODEL_TALLEST_CM}) {
            for (float angle : {0.0f, 90.0f}) {
                const ModelPlacement place = BoxerModelPlacement(height);
                Clear(0, 0, 0);
                mesh->Begin3D(true, false);
                mesh->SetRenderMode(1);
                mesh->DrawMesh(place.x, place.y, place.z, MODEL_TILT, 0, angle);
                mesh->End3D();
                window->ResetView();
                Extent e = LitExtent(Frame());
                SCOPED_TRACE(std::string(file) + " at " + std::to_string(height) + " cm, " +
                             std::to_string(int(angle)) + " degrees");
                EXPECT_GT(e.count, 3000);   // a figure, not a speck
                EXPECT_GT(e.top, VIEW_TOP); // the head is whole, not cut by the view's edge
                EXPECT_GE(e.top, MODEL_BOX_Y1);
                EXPECT_LE(e.bottom, MODEL_BOX_Y2);
                EXPECT_GE(e.left, MODEL_BOX_X1);
                EXPECT_LE(e.right, MODEL_BOX_X2);
                // Taller boxers look taller.
                if (angle == 0 && height == MODEL_SHORTEST_CM) shortest = e.bottom - e.top;
                if (angle == 0 && height == MODEL_TALLEST_CM) {
                    EXPECT_GT(e.bottom - e.top, shortest);
                }
                EXPECT_GT(e.bottom - e.top, 150);
            }
        }
        mesh->SetMeshTexture(nullptr);
    }
}

TEST(BoxerModelPlacement, HeightsOutsideTheRangeStandAsTheNearest) {
    const ModelPlacement tall = BoxerModelPlacement(MODEL_TALLEST_CM);
    const ModelPlacement giant = BoxerModelPlacement(30000);
    EXPECT_FLOAT_EQ(giant.z, tall.z);
    EXPECT_FLOAT_EQ(BoxerModelPlacement(-5).z, BoxerModelPlacement(MODEL_SHORTEST_CM).z);
    EXPECT_LT(BoxerModelPlacement(MODEL_SHORTEST_CM).z, tall.z); // the taller, the nearer
}
