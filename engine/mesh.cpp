// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh.cpp KMesh3D's settings and the binary .k3d mesh file, read and written. */
#include "engine/mesh.h"

#include "engine/data_path.h"
#include "engine/graphic.h"
#include "engine/mesh_gl.h"
#include "engine/tools.h"

#include <bit>
#include <cstdio>
#include <cstring>

// The file is little-endian and its records are read as they lie.
static_assert(std::endian::native == std::endian::little);

namespace {

// The default loader: a picture from CreateGraphic filled by LoadImageFile. When either step
// fails, the picture is deleted (deleting nullptr does nothing) and nullptr is returned, which
// LoadTexture takes as failure.
KGraphicBase* LoadPictureTexture(const char* path) {
    KGraphicBase* picture = CreateGraphic();
    if (picture && picture->LoadImageFile(path, true, true)) return picture;
    delete picture;
    return nullptr;
}

// Pairs with LoadPictureTexture, so pictures it made go back through delete.
void FreePictureTexture(KGraphicBase* picture) {
    delete picture;
}

// The default pair is kept apart from the one in use so SetMeshTextureLoader can bring it back.
// textureLoader is shared by every mesh and read only when a texture is loaded.
constexpr KMeshTextureLoader pictureTextureLoader{LoadPictureTexture, FreePictureTexture};
KMeshTextureLoader textureLoader = pictureTextureLoader;

// Assembles four bytes lowest first, whatever the machine's order: bytes 01 02 00 00 give 0x0201,
// that is 513.
uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The inverse of ReadU32: 513 is written as 01 02 00 00.
void WriteU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i));
}

// Leaves the file at its start so the header read that follows begins at byte 0. A failed seek
// gives -1, and ftell's own -1 is also below the header size, so LoadMesh rejects either.
long FileSize(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

} // namespace

void SetMeshTextureLoader(const KMeshTextureLoader& loader) {
    // Only the load function is tested, so a loader with load but no free is kept; FreeMesh and
    // SetMeshTexture then call nothing for its pictures.
    textureLoader = loader.load ? loader : pictureTextureLoader;
}

KMesh3D* CreateMesh3D() {
    if (OpenGLRenderer()) return new KMesh3DGL();
    return new KMesh3DSoft();
}

// Example: "levels\\ship.k3d" with stored name "C:/art/hull.png" gives folder "levels\\" and name
// "hull.png", so the result is "levels\\hull.png". A mesh file with no separator gives just
// "hull.png".
std::string MeshTexturePath(const std::string& meshFile, const std::string& storedName) {
    size_t folderEnd = meshFile.find_last_of("/:\\");
    std::string folder = folderEnd == std::string::npos ? "" : meshFile.substr(0, folderEnd + 1);
    size_t nameStart = storedName.find_last_of("/:\\");
    std::string name =
        nameStart == std::string::npos ? storedName : storedName.substr(nameStart + 1);
    std::string path = folder + name;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

KMesh3D::~KMesh3D() {
    FreeMesh();
}

void KMesh3D::SetMeshScale(float x, float y, float z) {
    scaleX = x;
    scaleY = y;
    scaleZ = z;
}

void KMesh3D::SetRenderMode(int mode) {
    renderMode = mode;
}

// Mode 0 draws flat; every other value draws smooth.
void KMesh3D::DrawMesh(float x, float y, float z, float angleX, float angleY, float angleZ) {
    if (renderMode == 0)
        DrawMeshFlat(x, y, z, angleX, angleY, angleZ);
    else
        DrawMeshSmooth(x, y, z, angleX, angleY, angleZ);
}

void KMesh3D::SetMeshBlendMode(bool normal) {
    blendSource = 0x0302;                        // source alpha
    blendDestination = normal ? 0x0303 : 0x0304; // one minus source alpha, or destination alpha
}

void KMesh3D::SetMeshTexture(KGraphicBase* picture) {
    if (picture == texture) return; // the mesh's own picture again: it stays the mesh's
    if (ownsTexture && texture && freeOwnedTexture) freeOwnedTexture(texture);
    texture = picture;
    // A picture put in from outside stays the caller's: ownership is dropped so FreeMesh will not
    // free it.
    ownsTexture = false;
    freeOwnedTexture = nullptr;
}

void KMesh3D::SetMeshBlending(bool enabled, float opacity_) {
    blending = enabled;
    opacity = opacity_;
}

void KMesh3D::FreeMesh() {
    // shrink_to_fit hands the memory back rather than keeping the capacity for the next load.
    vertices.clear();
    vertices.shrink_to_fit();
    faces.clear();
    faces.shrink_to_fit();
    if (ownsTexture && texture && freeOwnedTexture) freeOwnedTexture(texture);
    // A texture put in from outside stays set after FreeMesh, and textureName is kept in both
    // cases.
    if (ownsTexture) texture = nullptr;
    ownsTexture = false;
    freeOwnedTexture = nullptr;
}

void KMesh3D::LoadTexture(const char* meshFile) {
    // The name comes from the last load or import. If the load fails, the current texture stays in
    // place.
    std::string path = MeshTexturePath(meshFile, textureName);
    KGraphicBase* picture = textureLoader.load ? textureLoader.load(path.c_str()) : nullptr;
    if (!picture) {
        ShowMessage("Could not load texture", "");
        return;
    }
    // SetMeshTexture frees the previous owned picture and clears the ownership fields, so they
    // must be set after it, to the loader that made this picture.
    SetMeshTexture(picture);
    ownsTexture = true;
    freeOwnedTexture = textureLoader.free;
}

bool KMesh3D::LoadMesh(const char* file, bool loadTexture) {
    // Freed first, so every failure below leaves the mesh empty with no owned texture.
    FreeMesh();
    FILE* in = file ? OpenDataFile(file, "rb") : nullptr;
    if (!in) return false;
    uint8_t header[MESH_HEADER_BYTES];
    long size = FileSize(in);
    if (size < MESH_HEADER_BYTES || std::fread(header, 1, sizeof header, in) != sizeof header) {
        std::fclose(in);
        ShowMessage("", "Error _faceCount <= 0 || _pointCount <= 0");
        return false;
    }
    // Header layout: four bytes at 0 (the tag SaveMesh writes), the texture name in bytes 4 to
    // 263, the vertex count at 264 and the face count at 268. The vertices and then the faces
    // follow.
    uint32_t vertexCount = ReadU32(header + 264);
    uint32_t faceCount = ReadU32(header + 268);
    if (vertexCount == 0 || faceCount == 0) {
        std::fclose(in);
        ShowMessage("", "Error _faceCount <= 0 || _pointCount <= 0");
        return false;
    }
    // The counts are checked against what the file holds before anything is allocated, so
    // a damaged header cannot ask for gigabytes.
    uint64_t left = uint64_t(size) - MESH_HEADER_BYTES;
    // Widened to 64 bits so the largest counts cannot overflow. Example: a 1000-byte file leaves
    // 728 bytes; 10 vertices take 240, leaving 488 for faces, so at most 5 faces of 96 bytes pass.
    uint64_t vertexBytes = uint64_t(vertexCount) * sizeof(KMeshVertex);
    uint64_t faceBytes = uint64_t(faceCount) * sizeof(KMeshFace);
    if (vertexBytes > left) {
        std::fclose(in);
        ShowMessage("", "Error meshPtr==NULL");
        return false;
    }
    if (faceBytes > left - vertexBytes) {
        std::fclose(in);
        ShowMessage("", "Error meshFacesPtr==NULL");
        return false;
    }
    vertices.resize(vertexCount);
    faces.resize(faceCount);
    // Records are read straight into the structs, which match the file through the size asserts
    // and the little-endian assert.
    bool read = std::fread(vertices.data(), sizeof(KMeshVertex), vertexCount, in) == vertexCount &&
                std::fread(faces.data(), sizeof(KMeshFace), faceCount, in) == faceCount;
    std::fclose(in);
    if (!read) {
        FreeMesh();
        ShowMessage("", "Error meshFacesPtr==NULL");
        return false;
    }
    // A face that names a vertex the mesh does not have would be drawn from outside the
    // array: such a file is damaged.
    for (const KMeshFace& face : faces) {
        for (int32_t index : {face.a, face.b, face.c}) {
            // The sign test comes first, so the cast to unsigned that follows is exact.
            if (index < 0 || uint32_t(index) >= vertexCount) {
                FreeMesh();
                ShowMessage("", "Error face vertex out of range");
                return false;
            }
        }
    }
    // One byte longer than the field and zeroed, so a name filling all 260 bytes still ends; a
    // shorter one ends at its first zero byte.
    char name[MESH_TEXTURE_NAME_BYTES + 1] = {};
    std::memcpy(name, header + 4, MESH_TEXTURE_NAME_BYTES);
    textureName = name;
    if (loadTexture) LoadTexture(file);
    return true;
}

bool KMesh3D::SaveMesh(const char* file) {
    // A mesh without faces is never written, matching LoadMesh's refusal of a zero count.
    if (faces.empty() || !file) return false;
    std::string path = file;
    // The path is opened with fopen directly rather than the data opener, after each '\\' becomes
    // '/'.
    for (char& c : path)
        if (c == '\\') c = '/';
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    uint8_t header[MESH_HEADER_BYTES] = {};
    WriteU32(header, MESH_FILE_TAG);
    // At most 259 name bytes go in, so the zeroed header always keeps a terminating zero inside
    // the field.
    std::memcpy(header + 4, textureName.data(),
                std::min(textureName.size(), size_t(MESH_TEXTURE_NAME_BYTES - 1)));
    WriteU32(header + 264, uint32_t(vertices.size()));
    WriteU32(header + 268, uint32_t(faces.size()));
    bool written = std::fwrite(header, 1, sizeof header, out) == sizeof header &&
                   std::fwrite(vertices.data(), sizeof(KMeshVertex), vertices.size(), out) ==
                       vertices.size() &&
                   std::fwrite(faces.data(), sizeof(KMeshFace), faces.size(), out) == faces.size();
    // fclose runs even after a failed write, and its result counts, so a failed final flush also
    // returns false.
    return std::fclose(out) == 0 && written;
}
