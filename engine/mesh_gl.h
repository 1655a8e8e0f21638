// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_gl.h Meshes of the OpenGL renderer: lit, textured triangles drawn in
 *  immediate mode into the lower-left 640 x 480 of the frame. */
#pragma once
#include "engine/mesh.h"

class KMesh3DGL : public KMesh3D {
public:
    void SetPerspective(double fovY, double aspect, double nearPlane, double farPlane) override;
    void Begin3D(bool clearDepth, bool orthographic) override;
    void End3D() override;
    void DrawMeshFlat(float x, float y, float z, float angleX, float angleY, float angleZ) override;
    void DrawMeshSmooth(float x, float y, float z, float angleX, float angleY,
                        float angleZ) override;

private:
    // What both drawings share: the model placed, blending and the texture set.
    void PlaceModel(float x, float y, float z, float angleX, float angleY, float angleZ);
    // The triangles with their texture coordinates: one normal a face (flat) or one a corner.
    void EmitFaces(bool vertexNormals) const;
};

// Whether the last Begin3D asked for the orthographic view (shared by every mesh).
bool MeshViewOrthographic();
