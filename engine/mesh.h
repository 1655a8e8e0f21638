// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh.h KMesh3D: one textured triangle mesh, its .k3d file and its text importers. */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class KGraphicBase;

// 24 bytes in the file: position, then normal.
struct KMeshVertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
};
static_assert(sizeof(KMeshVertex) == 24);

// 96 bytes in the file: 24 four-byte cells, some never used but kept so a file is written
// back as it was read.
struct KMeshFace {
    int32_t a = 0, b = 0, c = 0;
    float nx = 0, ny = 0, nz = 0;
    float ua = 0, va = 0;
    uint32_t unused1[4] = {};
    float ub = 0, vb = 0;
    uint32_t unused2[4] = {};
    float uc = 0, vc = 0;
    uint32_t unused3[4] = {};
};
static_assert(sizeof(KMeshFace) == 96);

constexpr uint32_t MESH_FILE_TAG = 0x6B336420;
constexpr int MESH_HEADER_BYTES = 272;
constexpr int MESH_TEXTURE_NAME_BYTES = 260;
constexpr int MESH_VIEW_WIDTH = 640;
constexpr int MESH_VIEW_HEIGHT = 480;

// How meshes get the pictures they own. By default a picture of the current renderer
// (CreateGraphic) loaded with LoadImageFile and deleted when the mesh lets it go; tests put
// their own in. A loader without a load function brings the default back.
struct KMeshTextureLoader {
    KGraphicBase* (*load)(const char* path) = nullptr; // nullptr on failure
    void (*free)(KGraphicBase* picture) = nullptr;
};
void SetMeshTextureLoader(const KMeshTextureLoader& loader);

// The texture beside a mesh file: the mesh's folder (up to its last "/", ":" or "\") and
// the file-name part of the stored name, with "/" turned into "\" as the data names are
// written (the data opener takes either).
std::string MeshTexturePath(const std::string& meshFile, const std::string& storedName);

class KMesh3D {
public:
    KMesh3D() = default;
    virtual ~KMesh3D();
    KMesh3D(const KMesh3D&) = delete;
    KMesh3D& operator=(const KMesh3D&) = delete;

    virtual void SetPerspective(double fovY, double aspect, double nearPlane, double farPlane) = 0;
    virtual void Begin3D(bool clearDepth, bool orthographic) = 0;
    virtual void End3D() = 0;
    virtual void SetMeshScale(float x, float y, float z);
    virtual void SetRenderMode(int mode);
    virtual void DrawMesh(float x, float y, float z, float angleX, float angleY, float angleZ);
    virtual void DrawMeshFlat(float x, float y, float z, float angleX, float angleY,
                              float angleZ) = 0;
    virtual void DrawMeshSmooth(float x, float y, float z, float angleX, float angleY,
                                float angleZ) = 0;
    virtual void SetMeshBlendMode(bool normal);
    virtual void SetMeshTexture(KGraphicBase* picture);
    virtual void SetMeshBlending(bool enabled, float opacity);
    virtual bool ImportAse(const char* file, float scale, bool loadTexture);
    virtual bool ImportTextMesh(const char* file, float scale, bool loadTexture);
    virtual bool LoadMesh(const char* file, bool loadTexture);
    // The one white light Begin3D sets up, as strengths of its ambient and diffuse parts:
    // 1 and 1 unless the scene asks for a softer light. Kept by the mesh object, not the file.
    void SetLight(float ambient, float diffuse) {
        lightAmbient = ambient;
        lightDiffuse = diffuse;
    }
    float LightAmbient() const { return lightAmbient; }
    float LightDiffuse() const { return lightDiffuse; }
    virtual bool SaveMesh(const char* file);
    virtual void FreeMesh();

    const std::vector<KMeshVertex>& Vertices() const { return vertices; }
    const std::vector<KMeshFace>& Faces() const { return faces; }
    const std::string& TextureName() const { return textureName; }
    KGraphicBase* Texture() const { return texture; }
    int RenderMode() const { return renderMode; }

protected:
    // After an import: vertex normals from the faces' normals.
    void ComputeNormals();
    void CenterVertices();
    void LoadTexture(const char* meshFile);

    KGraphicBase* texture = nullptr;
    bool ownsTexture = false;
    // How the owned texture goes: the loader that made it, even if another was put in since.
    void (*freeOwnedTexture)(KGraphicBase*) = nullptr;
    std::string textureName;
    bool blending = false;
    float opacity = 1.0f;
    float scaleX = 1.0f, scaleY = 1.0f, scaleZ = 1.0f;
    float lightAmbient = 1.0f, lightDiffuse = 1.0f;
    int renderMode = 0;
    int blendSource = 0x0302;      // source alpha
    int blendDestination = 0x0303; // one minus source alpha
    std::vector<KMeshVertex> vertices;
    std::vector<KMeshFace> faces;
};

// Keeps meshes for the renderer that never draws them: every drawing operation does
// nothing.
class KMesh3DSoft : public KMesh3D {
public:
    void SetPerspective(double, double, double, double) override {}
    void Begin3D(bool, bool) override {}
    void End3D() override {}
    void DrawMeshFlat(float, float, float, float, float, float) override {}
    void DrawMeshSmooth(float, float, float, float, float, float) override {}
};

// A new empty mesh for the current renderer: KMesh3DGL with OpenGL, KMesh3DSoft otherwise.
KMesh3D* CreateMesh3D();
