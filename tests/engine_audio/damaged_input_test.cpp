// SPDX-License-Identifier: GPL-3.0-or-later
/** @file damaged_input_test.cpp Sounds and meshes damaged at random: a clean answer every time,
 *  and whatever loads is whole. */
#include "engine/audio_clip.h"
#include "engine/mesh.h"
#include "engine/tools.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Flips a few bytes from `from` on and sometimes cuts the tail, with a fixed seed.
std::string Damage(const std::string& original, std::mt19937& random, size_t from = 0) {
    std::string bytes = original;
    int flips = 1 + int(random() % 8);
    for (int i = 0; i < flips; i++) bytes[from + random() % (bytes.size() - from)] = char(random());
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    return bytes;
}

void Quiet(const char*, const char*) {}

} // namespace

TEST(DamagedInput, OggDecodesWholeFramesOrFails) {
    std::string original = ReadBytes(std::string(KORVANTA_SOURCE_DIR) + "/data/snd/KO.ogg");
    ASSERT_FALSE(original.empty());
    std::mt19937 random(6);
    int decoded = 0;
    for (int round = 0; round < 150; round++) {
        // The headers fill the first few kilobytes; past them is audio.
        std::string bytes = Damage(original, random, round % 5 ? original.size() / 2 : 0);
        std::vector<int16_t> pcm;
        int channels = 0, rate = 0;
        if (DecodeOggVorbis(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pcm,
                            channels, rate)) {
            decoded++;
            ASSERT_TRUE(channels == 1 || channels == 2) << round;
            ASSERT_FALSE(pcm.empty()) << round;
            ASSERT_EQ(pcm.size() % size_t(channels), 0u) << round;
        }
    }
    // Most single flips land in audio packets, which decode with a glitch.
    EXPECT_GT(decoded, 10);
}

TEST(DamagedInput, MeshesLoadConsistentOrNotAtAll) {
    std::string original = ReadBytes(std::string(KORVANTA_SOURCE_DIR) + "/data/boxer01.k3d");
    ASSERT_GT(original.size(), size_t(MESH_HEADER_BYTES));
    TempFolder folder;
    SetMessageBoxHandler(Quiet);
    std::mt19937 random(7);
    KMesh3DSoft mesh;
    int refused = 0;
    for (int round = 0; round < 150; round++) {
        std::string bytes = Damage(original, random);
        // Aim some of the damage at the counts.
        if (round % 3 == 0) bytes[264 + random() % 8] = char(random());
        std::string file = folder.Write("m.k3d", bytes);
        if (!mesh.LoadMesh(file.c_str(), false)) {
            refused++;
            ASSERT_TRUE(mesh.Faces().empty());
            continue;
        }
        size_t needed = MESH_HEADER_BYTES + mesh.Vertices().size() * sizeof(KMeshVertex) +
                        mesh.Faces().size() * sizeof(KMeshFace);
        ASSERT_LE(needed, bytes.size()) << round;
        for (const KMeshFace& face : mesh.Faces())
            for (int32_t index : {face.a, face.b, face.c})
                ASSERT_TRUE(index >= 0 && size_t(index) < mesh.Vertices().size()) << round;
    }
    SetMessageBoxHandler(nullptr);
    EXPECT_GT(refused, 10);
}
