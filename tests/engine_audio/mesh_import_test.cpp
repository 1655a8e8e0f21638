// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_import_test.cpp The two text mesh importers: centring, normals, mapping, damage. */
#include "engine/mesh.h"
#include "engine/tools.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Holds the message boxes as "caption|text"; cleared in SetUp for each test.
std::vector<std::string> messages;
void RecordMessage(const char* caption, const char* text) {
    messages.push_back(std::string(caption) + "|" + text);
}

// Three vertices of a right triangle and a fourth off to the side: two faces share an
// edge, and vertex 3 is used by the second face only.
const std::string ase = R"(*3DSMAX_ASCIIEXPORT	200
*MATERIAL_LIST {
	*MATERIAL 0 {
		*MAP_DIFFUSE {
			*BITMAP "C:\art\skin.jpg"
		}
	}
}
*GEOMOBJECT {
	*MESH {
		*MESH_NUMVERTEX 4
		*MESH_NUMFACES 2
		*MESH_VERTEX_LIST {
			*MESH_VERTEX    0	2.0000	2.0000	2.0000
			*MESH_VERTEX    1	4.0000	2.0000	2.0000
			*MESH_VERTEX    2	2.0000	4.0000	2.0000
			*MESH_VERTEX    3	2.0000	2.0000	6.0000
		}
		*MESH_FACE_LIST {
			*MESH_FACE    0:    A:    0 B:    1 C:    2 AB:    1 BC:    1 CA:    1
			*MESH_FACE    1:    A:    0 B:    3 C:    1 AB:    1 BC:    1 CA:    1
		}
		*MESH_NUMTVERTEX 3
		*MESH_TVERTLIST {
			*MESH_TVERT 0	0.0000	0.0000	0.0000
			*MESH_TVERT 1	1.0000	0.2500	0.0000
			*MESH_TVERT 2	0.5000	1.0000	0.0000
		}
		*MESH_NUMTVFACES 2
		*MESH_TFACELIST {
			*MESH_TFACE 0	0	1	2
			*MESH_TFACE 1	2	1	0
		}
	}
}
)";

class MeshImportTest : public ::testing::Test {
protected:
    TempFolder folder;
    KMesh3DSoft mesh;
    void SetUp() override {
        messages.clear();
        SetMessageBoxHandler(RecordMessage);
    }
    // Only the message handler is reset, since this fixture installs no texture loader.
    void TearDown() override { SetMessageBoxHandler(nullptr); }
    // Replaces the first match only. A missing `from` records a failure and returns the text
    // unchanged, so a mistyped pattern cannot pass an undamaged file as a damaged one.
    std::string Replace(std::string text, const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

} // namespace

TEST_F(MeshImportTest, AseGivesScaledCentredVerticesNormalsAndMapping) {
    // The scale of 0.5 is applied before centring; false leaves the texture unloaded.
    ASSERT_TRUE(mesh.ImportAse(folder.Write("m.ase", ase).c_str(), 0.5f, false));
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    ASSERT_EQ(mesh.Faces().size(), 2u);
    // Scaled by a half the box is 0..2 x 0..2 x 0..3 (it always holds the origin), centred
    // on (1, 1, 1.5).
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].x, 0.0f);
    // Worked through x: 2..4 halves to 1..2, the box widened to hold the origin is 0..2 with
    // centre 1, so vertex 1 lands at 2 - 1 = 1 and vertex 0 at 1 - 1 = 0. In z, 2..6 gives 0..3
    // with centre 1.5, so vertex 3 is at 1.5 and vertex 0 at -0.5.
    EXPECT_FLOAT_EQ(mesh.Vertices()[1].x, 1.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].y, 1.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[3].z, 1.5f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].z, -0.5f);
    // Face 0 lies in z = const with its normal up z; face 1 in y = const, facing -y... its
    // winding (0, 3, 1) gives (b - a) x (c - a) = (0,0,1) x (1,0,0) = (0,1,0).
    const KMeshFace& f0 = mesh.Faces()[0];
    const KMeshFace& f1 = mesh.Faces()[1];
    // Face 0 has (b - a) = (2,0,0) and (c - a) = (0,2,0); their cross product (0,0,4) normalised
    // gives nz 1.
    EXPECT_FLOAT_EQ(f0.nz, 1.0f);
    EXPECT_FLOAT_EQ(f1.ny, 1.0f);
    EXPECT_FLOAT_EQ(std::sqrt(f1.nx * f1.nx + f1.ny * f1.ny + f1.nz * f1.nz), 1.0f);
    // Vertices 0 and 1 average both faces (not renormalised); 2 has face 0, 3 face 1.
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].ny, 0.5f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].nz, 0.5f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[1].nz, 0.5f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].nz, 1.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[3].ny, 1.0f);
    // Mapping (u, 1 - v) of the texture vertices each face names.
    EXPECT_FLOAT_EQ(f0.ub, 1.0f);
    EXPECT_FLOAT_EQ(f0.vb, 0.75f);
    EXPECT_FLOAT_EQ(f0.va, 1.0f);
    // Face 1 names texture vertices 2, 1, 0, so corner a gets (0.5, 1), which gives u 0.5 and v 0.
    EXPECT_FLOAT_EQ(f1.ua, 0.5f);
    EXPECT_FLOAT_EQ(f1.va, 0.0f);
    // The *BITMAP string is stored as written, drive letter and backslashes included.
    EXPECT_EQ(mesh.TextureName(), "C:\\art\\skin.jpg");
    EXPECT_TRUE(messages.empty());

    // What was imported saves and loads back the same.
    std::string saved = folder / "m.k3d";
    ASSERT_TRUE(mesh.SaveMesh(saved.c_str()));
    KMesh3DSoft loaded;
    ASSERT_TRUE(loaded.LoadMesh(saved.c_str(), false));
    EXPECT_EQ(loaded.TextureName(), mesh.TextureName());
    EXPECT_EQ(loaded.Faces()[1].ny, mesh.Faces()[1].ny);
    EXPECT_EQ(loaded.Vertices()[3].z, mesh.Vertices()[3].z);
}

TEST_F(MeshImportTest, DamagedAseFilesFailWithTheirMessages) {
    // Unlike LoadMesh, the importer reports a missing file, with the full path as the text.
    EXPECT_FALSE(mesh.ImportAse((folder / "none.ase").c_str(), 1, false));
    EXPECT_EQ(messages.back(), "File not found|" + (folder / "none.ase"));
    // Each case removes or renames one part of the good file, and the expected message names the
    // part the importer looked for.
    EXPECT_FALSE(mesh.ImportAse(
        folder.Write("a.ase", Replace(ase, "*MESH_NUMVERTEX 4", "")).c_str(), 1, false));
    EXPECT_EQ(messages.back(), "|No Vertices");
    EXPECT_FALSE(mesh.ImportAse(folder.Write("b.ase", Replace(ase, "*MESH_NUMFACES 2", "")).c_str(),
                                1, false));
    EXPECT_EQ(messages.back(), "|No faces in this asc");
    EXPECT_FALSE(mesh.ImportAse(
        folder.Write("c.ase", Replace(ase, "*MESH_FACE_LIST", "*FACES")).c_str(), 1, false));
    EXPECT_EQ(messages.back(), "|no faces node found! (*MESH_FACE_LIST)");
    // Three mapping faces against two polygons: the counts must match exactly.
    EXPECT_FALSE(mesh.ImportAse(
        folder.Write("d.ase", Replace(ase, "*MESH_NUMTVFACES 2", "*MESH_NUMTVFACES 3")).c_str(), 1,
        false));
    EXPECT_EQ(messages.back(), "|Texture mapping count doesn't match polygon count");
    EXPECT_FALSE(mesh.ImportAse(
        folder.Write("e.ase", Replace(ase, "*MESH_VERTEX_LIST", "*VERTS")).c_str(), 1, false));
    EXPECT_EQ(messages.back(), "Missing chunk|*MESH_VERTEX_LIST");
    // A face naming a vertex that is not there, and a count far past the file.
    EXPECT_FALSE(mesh.ImportAse(
        folder.Write("f.ase", Replace(ase, "C:    2 AB", "C:    9 AB")).c_str(), 1, false));
    // Index 9 is past the four vertices; this failure is reported as the face chunk missing, not
    // as a bad index.
    EXPECT_EQ(messages.back(), "Missing chunk|*MESH_FACE");
    EXPECT_FALSE(mesh.ImportAse(
        folder.Write("g.ase", Replace(ase, "*MESH_NUMVERTEX 4", "*MESH_NUMVERTEX 2000000000"))
            .c_str(),
        1, false));
    // A vertex count far past the file gives the same message as no count at all, and no faces are
    // left in the mesh.
    EXPECT_EQ(messages.back(), "|No Vertices");
    EXPECT_TRUE(mesh.Faces().empty());
}

namespace {

// The vertex positions repeat the ASE sample's. Each face line's third to fifth numbers are its
// indices (the second face is 0, 3, 1), so the same normals and centring come out.
const std::string textMesh = "Frame 0\r\n"
                             "Meshes: 1\r\n"
                             "\"object\" 0 0\r\n"
                             "4\r\n"
                             "0 2.0 2.0 2.0 0.0 0.0 -1\r\n"
                             "0 4.0 2.0 2.0 1.0 0.0 -1\r\n"
                             "0 2.0 4.0 2.0 0.0 1.0 -1\r\n"
                             "0 2.0 2.0 6.0 1.0 1.0 -1\r\n"
                             "2\r\n"
                             "0.0 0.0 1.0\r\n"
                             "0.0 1.0 0.0\r\n"
                             "2\r\n"
                             "0 0  1  2  0  0  0  1\r\n"
                             "0 0  3  1  1  1  1  1\r\n";

} // namespace

// The two normal lines are passed over. The normals are computed from the faces instead, so face 1
// gets ny 1 and vertex 0 gets the unrenormalised average, as in the ASE case.
TEST_F(MeshImportTest, TextMeshReadsVerticesSkipsNormalsAndBuildsFaces) {
    ASSERT_TRUE(mesh.ImportTextMesh(folder.Write("m.txt", textMesh).c_str(), 0.5f, false));
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    ASSERT_EQ(mesh.Faces().size(), 2u);
    EXPECT_FLOAT_EQ(mesh.Vertices()[1].x, 1.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[3].z, 1.5f);
    EXPECT_EQ(mesh.Faces()[1].b, 3);
    EXPECT_FLOAT_EQ(mesh.Faces()[1].ny, 1.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].nz, 0.5f);
    EXPECT_TRUE(messages.empty());

    EXPECT_FALSE(mesh.ImportTextMesh(
        folder.Write("a.txt", Replace(textMesh, "\"object\" 0 0", "\"thing\" 0 0")).c_str(), 1,
        false));
    // The renamed object fails with the text searched for, which starts after the opening quote.
    EXPECT_EQ(messages.back(), "Missing chunk|object\" 0 0");
    EXPECT_FALSE(mesh.ImportTextMesh(
        folder.Write("b.txt", Replace(textMesh, "\"object\" 0 0\r\n4", "\"object\" 0 0\r\n0"))
            .c_str(),
        1, false));
    EXPECT_EQ(messages.back(), "|No Vertices");
    EXPECT_FALSE(mesh.ImportTextMesh(
        folder.Write("c.txt", Replace(textMesh, "\r\n2\r\n0 0", "\r\n0\r\n0 0")).c_str(), 1,
        false));
    EXPECT_EQ(messages.back(), "|No faces in this asc");
    EXPECT_FALSE(mesh.ImportTextMesh(
        folder.Write("d.txt", Replace(textMesh, "0 0  3  1", "0 0  3  7")).c_str(), 1, false));
    // Index 7 on a four-vertex mesh and a file cut at 120 characters both fail; neither message is
    // checked.
    EXPECT_FALSE(
        mesh.ImportTextMesh(folder.Write("e.txt", textMesh.substr(0, 120)).c_str(), 1, false));
    EXPECT_FALSE(mesh.ImportTextMesh((folder / "none.txt").c_str(), 1, false));
    EXPECT_EQ(messages.back(), "File not found|" + (folder / "none.txt"));
    // After all the failures the mesh holds no vertices.
    EXPECT_TRUE(mesh.Vertices().empty());
}
