// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_file_test.cpp The .k3d mesh file: the game's meshes, round trips, damage. */
#include "engine/mesh.h"
#include "engine/tools.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Each message-box call the engine makes is appended here as "caption|text"; SetUp clears it, so
// each test sees only its own messages.
std::vector<std::string> messages;
// The joined form lets one string comparison check caption and text together, so an empty caption
// reads as a leading "|".
void RecordMessage(const char* caption, const char* text) {
    messages.push_back(std::string(caption) + "|" + text);
}

// Reads a whole file in binary mode; a path that cannot be opened yields an empty string, which
// the callers' size assertions then catch.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lays out MESH_HEADER_BYTES zero bytes with the file tag at offset 0, the texture name from
// offset 4, the vertex count at 264 and the face count at 268, all in the machine's own byte
// order. The name is copied without a terminator and depends on the zero fill after it.
std::string Header(uint32_t vertices, uint32_t faces, const std::string& texture = "skin.jpg") {
    std::string header(MESH_HEADER_BYTES, '\0');
    uint32_t tag = MESH_FILE_TAG;
    std::memcpy(header.data(), &tag, 4);
    std::memcpy(header.data() + 4, texture.data(), texture.size());
    std::memcpy(header.data() + 264, &vertices, 4);
    std::memcpy(header.data() + 268, &faces, 4);
    return header;
}

// A square of two faces as a file's bytes.
std::string Square(int32_t lastIndex = 3) {
    // The header's counts of four vertices and two faces match the arrays appended below, so the
    // body length agrees with the counts exactly.
    std::string bytes = Header(4, 2);
    KMeshVertex v[4] = {
        {0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}};
    // The raw struct bytes are appended, so the file body is the in-memory layout of KMeshVertex
    // and KMeshFace, padding included.
    bytes.append(reinterpret_cast<const char*>(v), sizeof v);
    KMeshFace f[2];
    f[0].a = 0, f[0].b = 1, f[0].c = 2, f[0].nz = 1, f[0].ub = 1, f[0].uc = 1, f[0].vc = 1;
    // The third index of the second face is the parameter, so Square(4) or Square(-1) name a
    // vertex outside 0..3. The nonzero value in an unused cell lets the round trip below show that
    // unused cells are kept.
    f[1].a = 0, f[1].b = 2, f[1].c = lastIndex, f[1].nz = 1, f[1].unused2[1] = 0xDEADBEEF;
    bytes.append(reinterpret_cast<const char*>(f), sizeof f);
    return bytes;
}

// Each test gets a fresh temporary folder and mesh, and message boxes are routed into `messages`
// for the test's length.
class MeshFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    KMesh3DSoft mesh;
    void SetUp() override {
        messages.clear();
        SetMessageBoxHandler(RecordMessage);
    }
    // Clearing the texture loader keeps a loader installed by one test from reaching the next.
    void TearDown() override {
        SetMessageBoxHandler(nullptr);
        SetMeshTextureLoader({});
    }
};

} // namespace

// Each shipped mesh must load, report the counts stored at 264 and 268, carry a texture name and
// save back to identical bytes, all without a message.
TEST_F(MeshFileTest, TheGamesMeshesLoadAndSaveBackByteForByte) {
    const char* names[] = {"boxer01.k3d", "boxer01.K3D", "boxer02.K3D",
                           "boxer03.K3D", "boxer04.K3D", "boxer05.K3D"};
    for (const char* name : names) {
        std::string path = std::string(KORVANTA_SOURCE_DIR) + "/data/" + name;
        std::string original = ReadBytes(path);
        ASSERT_GT(original.size(), size_t(MESH_HEADER_BYTES)) << name;
        ASSERT_TRUE(mesh.LoadMesh(path.c_str(), false)) << name;
        uint32_t vertices, faces;
        // The counts are read straight from the file's bytes, so this check does not rest on the
        // loader's own parsing.
        std::memcpy(&vertices, original.data() + 264, 4);
        std::memcpy(&faces, original.data() + 268, 4);
        EXPECT_EQ(mesh.Vertices().size(), vertices) << name;
        EXPECT_EQ(mesh.Faces().size(), faces) << name;
        EXPECT_FALSE(mesh.TextureName().empty()) << name;
        std::string copy = folder / "copy.k3d";
        ASSERT_TRUE(mesh.SaveMesh(copy.c_str())) << name;
        // Byte equality rather than a field comparison, so the name field, padding and unused face
        // cells must all survive.
        EXPECT_TRUE(ReadBytes(copy) == original) << name << " changed on the way back";
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MeshFileTest, SaveThenLoadKeepsEverything) {
    std::string file = folder.Write("square.k3d", Square());
    ASSERT_TRUE(mesh.LoadMesh(file.c_str(), false));
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    ASSERT_EQ(mesh.Faces().size(), 2u);
    EXPECT_EQ(mesh.TextureName(), "skin.jpg");
    EXPECT_EQ(mesh.Vertices()[2].y, 1.0f);
    EXPECT_EQ(mesh.Faces()[1].c, 3);
    EXPECT_EQ(mesh.Faces()[0].vc, 1.0f);
    std::string saved = folder / "saved.k3d";
    ASSERT_TRUE(mesh.SaveMesh(saved.c_str()));
    EXPECT_TRUE(ReadBytes(saved) == Square()); // the unused cells too
    KMesh3DSoft again;
    ASSERT_TRUE(again.LoadMesh(saved.c_str(), false));
    // memcmp covers whole structs, unused cells and padding included, so a reload must reproduce
    // every byte the first load held.
    EXPECT_EQ(std::memcmp(again.Faces().data(), mesh.Faces().data(), 2 * sizeof(KMeshFace)), 0);
    EXPECT_EQ(std::memcmp(again.Vertices().data(), mesh.Vertices().data(), 4 * sizeof(KMeshVertex)),
              0);

    // After FreeMesh there are no faces and SaveMesh refuses to write. A path into a folder that
    // does not exist must also fail rather than report success.
    mesh.FreeMesh();
    EXPECT_TRUE(mesh.Faces().empty());
    EXPECT_FALSE(mesh.SaveMesh(saved.c_str())); // nothing to save
    ASSERT_TRUE(again.LoadMesh(saved.c_str(), false));
    EXPECT_FALSE(again.SaveMesh((folder / "no/such/folder/x.k3d").c_str()));
}

// Each damaged file must fail with its own message, and the failures leave the mesh empty.
TEST_F(MeshFileTest, DamagedFilesFailWithTheirMessagesAndLeaveNoMesh) {
    // Unlike the ASE importer, LoadMesh shows nothing for a file that cannot be opened.
    EXPECT_FALSE(mesh.LoadMesh((folder / "missing.k3d").c_str(), false));
    EXPECT_TRUE(messages.empty()); // a missing file is quiet

    // A face count of zero fails the first check. The engine's message is compared in full, with
    // an empty caption.
    std::string zero = Square().replace(268, 4, std::string(4, '\0'));
    EXPECT_FALSE(mesh.LoadMesh(folder.Write("zero.k3d", zero).c_str(), false));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), "|Error _faceCount <= 0 || _pointCount <= 0");

    // Counts far past the file's size are refused before anything is allocated.
    std::string hugeVertices = Square().replace(264, 4, std::string("\xff\xff\xff\x7f", 4));
    // Only the vertex count is too large for the file, so loading stops at the vertex check while
    // the face count is still 2.
    EXPECT_FALSE(mesh.LoadMesh(folder.Write("v.k3d", hugeVertices).c_str(), false));
    EXPECT_EQ(messages.back(), "|Error meshPtr==NULL");
    // Here the vertices fit and the face count is too large, which gives the faces message
    // instead.
    std::string hugeFaces = Square().replace(268, 4, std::string("\xff\xff\xff\xff", 4));
    EXPECT_FALSE(mesh.LoadMesh(folder.Write("f.k3d", hugeFaces).c_str(), false));
    EXPECT_EQ(messages.back(), "|Error meshFacesPtr==NULL");
    // One byte short of the last face gives the same message as a huge face count, so the length
    // check counts whole faces.
    std::string cut = Square().substr(0, Square().size() - 1);
    EXPECT_FALSE(mesh.LoadMesh(folder.Write("cut.k3d", cut).c_str(), false));
    EXPECT_EQ(messages.back(), "|Error meshFacesPtr==NULL");
    // Four bytes, shorter than the header; only the failure is checked, not any message.
    EXPECT_FALSE(mesh.LoadMesh(folder.Write("short.k3d", "\x20\x64\x33\x6b").c_str(), false));
    // A face naming a vertex the mesh lacks.
    EXPECT_FALSE(mesh.LoadMesh(folder.Write("index.k3d", Square(4)).c_str(), false));
    // A negative index fails just as one past the end does. After both failures no vertices or
    // faces are left, even though the counts were valid.
    EXPECT_FALSE(mesh.LoadMesh(folder.Write("negative.k3d", Square(-1)).c_str(), false));
    EXPECT_TRUE(mesh.Vertices().empty());
    EXPECT_TRUE(mesh.Faces().empty());

    // A name filling its whole field with no terminator is cut at the field's end.
    std::string longName =
        Square().replace(4, MESH_TEXTURE_NAME_BYTES, std::string(MESH_TEXTURE_NAME_BYTES, 'n'));
    // The name field holds no zero byte, yet loading succeeds and the name is exactly the field's
    // width.
    ASSERT_TRUE(mesh.LoadMesh(folder.Write("name.k3d", longName).c_str(), false));
    EXPECT_EQ(mesh.TextureName().size(), size_t(MESH_TEXTURE_NAME_BYTES));
}

namespace {

// Shared by FakeLoad and FakeFree; the test resets them before installing the loader pair.
int loads = 0, frees = 0;
std::string lastPath;
// Records the requested path and counts calls. It returns the address of a static int, cast to a
// picture pointer, only for paths containing "skin", so "bad.png" comes back null.
KGraphicBase* FakeLoad(const char* path) {
    lastPath = path;
    loads++;
    static int picture;
    return lastPath.find("skin") != std::string::npos ? reinterpret_cast<KGraphicBase*>(&picture)
                                                      : nullptr;
}
// Counts frees without touching the pointer, which never points at a real picture.
void FakeFree(KGraphicBase*) {
    frees++;
}

} // namespace

TEST_F(MeshFileTest, TextureComesFromBesideTheMeshAndIsOwnedOnlyWhenLoaded) {
    // The result keeps the mesh's folder, takes the texture's base name after its last '/', '\\'
    // or ':', and joins the two with a backslash. For example "data/boxer01.k3d" with
    // "C:\\art/boxer01.jpg" gives "data\\boxer01.jpg", and a mesh with no folder gives the base
    // name alone.
    EXPECT_EQ(MeshTexturePath("data/boxer01.k3d", "C:\\art/boxer01.jpg"), "data\\boxer01.jpg");
    EXPECT_EQ(MeshTexturePath("boxer.k3d", "skin.jpg"), "skin.jpg");
    EXPECT_EQ(MeshTexturePath("a\\b/c.k3d", "x:y.png"), "a\\b\\y.png");

    loads = frees = 0;
    // The loader pair is used only when LoadMesh's second argument asks for the texture.
    SetMeshTextureLoader({FakeLoad, FakeFree});
    std::string file = folder.Write("square.k3d", Square());
    ASSERT_TRUE(mesh.LoadMesh(file.c_str(), true));
    EXPECT_EQ(loads, 1);
    // The loader receives the path MeshTexturePath builds from the mesh file and the stored name,
    // not the stored name itself.
    EXPECT_EQ(lastPath, MeshTexturePath(file, "skin.jpg"));
    ASSERT_NE(mesh.Texture(), nullptr);
    // A texture the mesh loaded itself is passed to the free function once, and the pointer is
    // cleared.
    mesh.FreeMesh(); // the mesh owned it
    EXPECT_EQ(frees, 1);
    EXPECT_EQ(mesh.Texture(), nullptr);

    int other = 0;
    auto* given = reinterpret_cast<KGraphicBase*>(&other);
    ASSERT_TRUE(mesh.LoadMesh(file.c_str(), false));
    // A texture set from outside survives FreeMesh: no free is counted and the pointer stays.
    mesh.SetMeshTexture(given);
    mesh.FreeMesh(); // a given picture is not the mesh's to free
    EXPECT_EQ(frees, 1);
    EXPECT_EQ(mesh.Texture(), given);

    // A texture that fails: the message, and the load still succeeds.
    std::string bare = Square().replace(4, 8, "bad.png\0", 8);
    // "bad.png" and its terminator fill the first eight bytes of the name field, so the loader
    // returns null. The result is a "Could not load texture" caption with empty text, and LoadMesh
    // still returns true.
    ASSERT_TRUE(mesh.LoadMesh(folder.Write("bare.k3d", bare).c_str(), true));
    EXPECT_EQ(messages.back(), "Could not load texture|");
}

namespace {

// Overrides only the two drawing calls, so the branch DrawMesh takes shows up as text.
struct RecordingMesh : KMesh3DSoft {
    std::string drawn;
    void DrawMeshFlat(float, float, float, float, float, float) override { drawn += "flat "; }
    void DrawMeshSmooth(float, float, float, float, float, float) override { drawn += "smooth "; }
};

} // namespace

TEST(Mesh3D, RenderModeChoosesTheDrawing) {
    RecordingMesh mesh;
    // Render mode starts at 0, which draws flat; after SetRenderMode(1) the same call draws
    // smooth, and the recorded string keeps the order.
    EXPECT_EQ(mesh.RenderMode(), 0);
    mesh.DrawMesh(0, 0, 0, 0, 0, 0);
    mesh.SetRenderMode(1);
    mesh.DrawMesh(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(mesh.drawn, "flat smooth ");
}
