// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_gl.cpp Meshes of the OpenGL renderer: the 3D view, its light and the flat
 *  and smooth drawings. */
#include "engine/mesh_gl.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/gl_quads.h"
#include "engine/graphic.h"
#include "engine/graphic_gl.h"
#include "engine/window_gl.h"

namespace {

bool orthographicView = false;

// The 3D view is the lower-left 640 x 480 of the 800 x 600 frame. When the window shows
// the frame at another size (letterboxed), the view is scaled with it so the model keeps
// its place in the frame.
void SetMeshViewport() {
    int x, y, width, height;
    GLFrameViewport(&x, &y, &width, &height);
    int screenW = ScreenWidth(), screenH = ScreenHeight();
    if (width <= 0 || height <= 0 || screenW <= 0 || screenH <= 0) {
        glViewport(0, 0, MESH_VIEW_WIDTH, MESH_VIEW_HEIGHT);
        return;
    }
    glViewport(x, y, static_cast<GLsizei>(int64_t(MESH_VIEW_WIDTH) * width / screenW),
               static_cast<GLsizei>(int64_t(MESH_VIEW_HEIGHT) * height / screenH));
}

} // namespace

bool MeshViewOrthographic() {
    return orthographicView;
}

void KMesh3DGL::SetPerspective(double fovY, double aspect, double nearPlane, double farPlane) {
    double top = std::tan(fovY * M_PI / 360.0) * nearPlane;
    double right = top * aspect;
    FlushGLQuads();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-right, right, -top, top, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

void KMesh3DGL::Begin3D(bool clearDepth, bool orthographic) {
    FlushGLQuads();
    UseGLFrameDepth(true);
    SetMeshViewport();
    SetPerspective(45, double(MESH_VIEW_WIDTH) / MESH_VIEW_HEIGHT, 0.1, 500);
    glLoadIdentity();

    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    if (clearDepth) glClear(GL_DEPTH_BUFFER_BIT);

    // The light is placed while the model-view is the identity: it stays with the camera.
    const GLfloat ambient[4] = {lightAmbient, lightAmbient, lightAmbient, 1};
    const GLfloat diffuse[4] = {lightDiffuse, lightDiffuse, lightDiffuse, 1};
    const GLfloat position[4] = {1, 1, 1, 1};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);

    orthographicView = orthographic;
    if (orthographic) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, MESH_VIEW_WIDTH, 0, MESH_VIEW_HEIGHT, -500, 500);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
}

void KMesh3DGL::End3D() {
    glDisable(GL_DEPTH_TEST);
    UseGLFrameDepth(false);
    glDisable(GL_LIGHTING);
    SetMeshViewport();
    // The 2D pictures draw flat, unlit, with their own colour and texture; leave nothing
    // of the model's drawing behind for them.
    glShadeModel(GL_FLAT);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    ForgetGLState();
}

void KMesh3DGL::PlaceModel(float x, float y, float z, float angleX, float angleY, float angleZ) {
    // The model's state is its own; the 2D record is forgotten once it has drawn.
    ForgetGLState();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (orthographicView) y = MESH_VIEW_HEIGHT - y;
    glTranslatef(x, y, z);
    if (scaleX != 1 || scaleY != 1 || scaleZ != 1) glScalef(scaleX, scaleY, scaleZ);
    if (angleX != 0) glRotatef(angleX, 1, 0, 0);
    if (angleY != 0) glRotatef(angleY, 0, 1, 0);
    if (angleZ != 0) glRotatef(angleZ, 0, 0, 1);

    if (blending) {
        glEnable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
    } else {
        glDisable(GL_BLEND);
    }
    // Only a picture of this renderer that holds an image can be bound; anything else
    // draws the model untextured rather than with whatever texture was bound last.
    if (texture && texture->Loaded() && dynamic_cast<KGraphicGL*>(texture)) {
        texture->BindRepeating();
    } else {
        glDisable(GL_TEXTURE_2D);
        ForgetGLState();
    }
}

void KMesh3DGL::DrawMeshFlat(float x, float y, float z, float angleX, float angleY, float angleZ) {
    if (faces.empty()) return;
    PlaceModel(x, y, z, angleX, angleY, angleZ);
    glShadeModel(GL_FLAT);
    glDisable(GL_COLOR_MATERIAL);
    glColor4f(1, 1, 1, 1);
    EmitFaces(false);
}

void KMesh3DGL::DrawMeshSmooth(float x, float y, float z, float angleX, float angleY,
                               float angleZ) {
    if (faces.empty()) return;
    PlaceModel(x, y, z, angleX, angleY, angleZ);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.7f, 0.7f, 0.7f, 1);
    EmitFaces(true);
    glColor4f(1, 1, 1, 1);
}

void KMesh3DGL::EmitFaces(bool vertexNormals) const {
    glBegin(GL_TRIANGLES);
    for (const KMeshFace& face : faces) {
        const KMeshVertex* corners[3] = {&vertices[size_t(face.a)], &vertices[size_t(face.b)],
                                         &vertices[size_t(face.c)]};
        const float u[3] = {face.ua, face.ub, face.uc};
        const float v[3] = {face.va, face.vb, face.vc};
        if (!vertexNormals) glNormal3f(face.nx, face.ny, face.nz);
        for (int k = 0; k < 3; ++k) {
            if (vertexNormals) glNormal3f(corners[k]->nx, corners[k]->ny, corners[k]->nz);
            glTexCoord2f(u[k], v[k]);
            glVertex3f(corners[k]->x, corners[k]->y, corners[k]->z);
        }
    }
    glEnd();
}
