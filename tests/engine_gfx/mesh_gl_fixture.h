// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_gl_fixture.h An OpenGL window with a depth buffer for the mesh tests, and a
 *  small textured cube written as a .k3d file with its texture beside it. */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphic.h"
#include "engine/image_write.h"
#include "engine/mesh.h"
#include "engine/window.h"
#include "tests/engine_gfx/gfx_fixture.h"

// A cube of side 1.5 round the origin: eight shared corners whose normals point away from
// the centre, and twelve faces, each square side mapping the whole texture (v = 0 at the
// picture's top row).
inline std::string CubeMeshBytes(const std::string& textureName) {
    std::string bytes(MESH_HEADER_BYTES, '\0');
    uint32_t tag = MESH_FILE_TAG, vertexCount = 8, faceCount = 12;
    std::memcpy(bytes.data(), &tag, 4);
    std::memcpy(bytes.data() + 4, textureName.data(), textureName.size());
    std::memcpy(bytes.data() + 264, &vertexCount, 4);
    std::memcpy(bytes.data() + 268, &faceCount, 4);
    const float h = 0.75f, n = 1 / std::sqrt(3.0f);
    KMeshVertex corners[8];
    for (int i = 0; i < 8; ++i) {
        float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f, sz = (i & 4) ? 1.0f : -1.0f;
        corners[i] = {sx * h, sy * h, sz * h, sx * n, sy * n, sz * n};
    }
    bytes.append(reinterpret_cast<const char*>(corners), sizeof corners);
    // Each side: its corners counter-clockwise seen from outside, top-left first.
    struct Side {
        int corner[4];
        float nx, ny, nz;
    };
    const Side sides[6] = {
        {{6, 7, 5, 4}, 0, 0, 1},  // front (+z)
        {{3, 2, 0, 1}, 0, 0, -1}, // back (-z)
        {{7, 3, 1, 5}, 1, 0, 0},  // right (+x)
        {{2, 6, 4, 0}, -1, 0, 0}, // left (-x)
        {{2, 3, 7, 6}, 0, 1, 0},  // top (+y)
        {{4, 5, 1, 0}, 0, -1, 0}, // bottom (-y)
    };
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    for (const Side& side : sides) {
        for (int half = 0; half < 2; ++half) {
            int order[3] = {0, 2, 3};
            if (half == 0) order[1] = 1, order[2] = 2;
            KMeshFace face;
            face.a = side.corner[order[0]];
            face.b = side.corner[order[1]];
            face.c = side.corner[order[2]];
            face.nx = side.nx, face.ny = side.ny, face.nz = side.nz;
            face.ua = u[order[0]], face.va = v[order[0]];
            face.ub = u[order[1]], face.vb = v[order[1]];
            face.uc = u[order[2]], face.vc = v[order[2]];
            bytes.append(reinterpret_cast<const char*>(&face), sizeof face);
        }
    }
    return bytes;
}

// 64 x 64: four quadrants (red, green, blue, yellow from the top left, clockwise) in
// 8-pixel checks with white, so the orientation of the mapping shows.
inline std::vector<uint32_t> CubeTexturePixels(uint8_t alpha = 255) {
    const uint32_t quadrant[4] = {0xd02020, 0x20b030, 0xd0c020, 0x2040d0};
    std::vector<uint32_t> pixels(64 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            int q = (y < 32) ? (x < 32 ? 0 : 1) : (x < 32 ? 3 : 2);
            bool check = ((x / 8) + (y / 8)) % 2 == 0;
            uint32_t rgb = check ? quadrant[q] : 0xf0f0f0;
            pixels[size_t(y) * 64 + size_t(x)] = uint32_t(alpha) << 24 | rgb;
        }
    }
    return pixels;
}

class MeshGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window.reset(CreateDisplayWindow(true, true));
        ASSERT_TRUE(window);
        if (!window->OpenGameWindow(800, 600, 32, true, "mesh test")) {
            window.reset();
            GTEST_SKIP() << "no OpenGL context can be had here";
        }
        window->SetFrameRateLimit(-1);
        Clear(0, 0, 0);
    }
    void TearDown() override {
        mesh.reset(); // its texture goes while the context is still there
        window.reset();
    }

    void Clear(float r, float g, float b) { ClearFrame(*window, r, g, b); }
    std::vector<uint32_t> Frame() { return ReadWholeFrame(*window); }

    // The cube and its texture written into the temporary folder; the mesh loaded with
    // the texture beside it.
    std::string WriteCube(uint8_t alpha = 255) {
        std::vector<uint32_t> pixels = CubeTexturePixels(alpha);
        EXPECT_TRUE(
            WriteImageFile(folder.File("cube_skin.png").c_str(), FRAME_PNG, pixels.data(), 64, 64));
        std::string file = folder.File("cube.k3d");
        std::ofstream(file, std::ios::binary) << CubeMeshBytes("art/cube_skin.png");
        return file;
    }
    void LoadCube(bool withTexture = true, uint8_t alpha = 255) {
        mesh.reset(CreateMesh3D());
        ASSERT_TRUE(mesh->LoadMesh(WriteCube(alpha).c_str(), withTexture));
    }
    // One frame of the cube as the overview draws its boxer: the 3D view over a cleared
    // frame, the 2D view back afterwards.
    std::vector<uint32_t> DrawCube(int renderMode, float angleX = 25, float angleY = 35) {
        Clear(0, 0, 0);
        mesh->Begin3D(true, false);
        mesh->SetRenderMode(renderMode);
        mesh->DrawMesh(0, 0, -4, angleX, angleY, 0);
        mesh->End3D();
        window->ResetView();
        return Frame();
    }

    std::unique_ptr<KDisplayWindow> window;
    std::unique_ptr<KMesh3D> mesh;
    TempFolder folder;
};

inline bool Lit(uint32_t pixel) {
    Rgb c = ToRgb(pixel);
    return c.r > 8 || c.g > 8 || c.b > 8;
}
