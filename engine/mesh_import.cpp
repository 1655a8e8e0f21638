// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_import.cpp KMesh3D's two text importers, their centring and their normals. */
#include "engine/mesh.h"

#include "engine/data_path.h"
#include "engine/tools.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Appends the whole file to text in 64 KiB blocks; callers pass an empty string. It is read in
// binary, so CR bytes stay and LineReader strips them. Returns false only when the file cannot be
// opened.
bool ReadText(const char* name, std::string& text) {
    FILE* file = name ? OpenDataFile(name, "rb") : nullptr;
    if (!file) return false;
    char block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
    std::fclose(file);
    return true;
}

// The whole number after `keyword` (searched from `from`), or -1 when there is none.
long NumberAfter(const std::string& text, const char* keyword, size_t from = 0) {
    size_t at = text.find(keyword, from);
    if (at == std::string::npos) return -1;
    // strtol skips the blanks after the keyword and at worst stops at the string's ending zero.
    // Example: "*MESH_NUMVERTEX 8" gives 8; a keyword followed by letters gives -1.
    const char* start = text.c_str() + at + std::strlen(keyword);
    char* end = nullptr;
    long value = std::strtol(start, &end, 10);
    return end == start ? -1 : value;
}

// Reports the chunk and returns false, so an importer can report and fail in one return statement.
bool MissingChunk(const char* keyword) {
    ShowMessage("Missing chunk", keyword);
    return false;
}

// The unit normal of the cross product (b - a) x (c - a). Example: a (0,0,0), b (1,0,0) and c
// (0,1,0) give (0,0,1). A face with collinear corners keeps its zero vector instead of being
// divided by zero. The indexes must already be in range.
void FaceNormal(const std::vector<KMeshVertex>& vertices, KMeshFace& face) {
    const KMeshVertex& a = vertices[size_t(face.a)];
    const KMeshVertex& b = vertices[size_t(face.b)];
    const KMeshVertex& c = vertices[size_t(face.c)];
    float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length > 0) {
        nx /= length;
        ny /= length;
        nz /= length;
    }
    face.nx = nx;
    face.ny = ny;
    face.nz = nz;
}

// The text mesh format's lines end in CR LF; a lone LF is taken too.
struct LineReader {
    const std::string& text;
    size_t position;
    // A last line with no LF runs to the end of the text. After it, position passes the size, and
    // a text ending in LF yields no empty last line.
    bool Next(std::string& line) {
        if (position >= text.size()) return false;
        size_t end = text.find('\n', position);
        if (end == std::string::npos) end = text.size();
        line = text.substr(position, end - position);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        position = end + 1;
        return true;
    }
};

} // namespace

// Example: x values from 2 to 6 make the box 0 to 6, so every x moves by 3 and ends between -1 and
// 3.
void KMesh3D::CenterVertices() {
    // The box always holds the origin: its corners start there.
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    for (const KMeshVertex& v : vertices) {
        const float p[3] = {v.x, v.y, v.z};
        for (int i = 0; i < 3; i++) {
            low[i] = std::min(low[i], p[i]);
            high[i] = std::max(high[i], p[i]);
        }
    }
    for (KMeshVertex& v : vertices) {
        v.x -= (low[0] + high[0]) / 2;
        v.y -= (low[1] + high[1]) / 2;
        v.z -= (low[2] + high[2]) / 2;
    }
}

// Face normals come first, and vertex normals are averaged from them. With fewer than two faces it
// stops after the face normals, leaving vertex normals as they were (zero after an import).
void KMesh3D::ComputeNormals() {
    for (KMeshFace& face : faces) FaceNormal(vertices, face);
    if (faces.size() < 2) return;
    // Each vertex takes the average of the first two faces that use it (not renormalised),
    // the one face when only one does, and the last face when none does.
    constexpr int32_t NONE = -1;
    // first and second hold, for each vertex, the indexes of the first two faces that name it, in
    // face order.
    std::vector<int32_t> first(vertices.size(), NONE), second(vertices.size(), NONE);
    for (size_t f = 0; f < faces.size(); f++) {
        for (int32_t index : {faces[f].a, faces[f].b, faces[f].c}) {
            size_t v = size_t(index);
            // A face naming the same vertex twice counts once: the first[v] != f test keeps it
            // from also being that vertex's second face.
            if (first[v] == NONE)
                first[v] = int32_t(f);
            else if (second[v] == NONE && first[v] != int32_t(f))
                second[v] = int32_t(f);
        }
    }
    for (size_t v = 0; v < vertices.size(); v++) {
        const KMeshFace* a = first[v] == NONE ? &faces.back() : &faces[size_t(first[v])];
        const KMeshFace* b = second[v] == NONE ? a : &faces[size_t(second[v])];
        // Example: faces with normals (0,0,1) and (1,0,0) give (0.5, 0, 0.5), about 0.71 long.
        vertices[v].nx = (a->nx + b->nx) / 2;
        vertices[v].ny = (a->ny + b->ny) / 2;
        vertices[v].nz = (a->nz + b->nz) / 2;
    }
}

bool KMesh3D::ImportAse(const char* file, float scale, bool loadTexture) {
    // Freed first, so each failure below leaves an empty mesh.
    FreeMesh();
    std::string text;
    if (!ReadText(file, text)) {
        ShowMessage("File not found", file ? file : "");
        return false;
    }
    long vertexCount = NumberAfter(text, "*MESH_NUMVERTEX");
    // Every vertex needs a line of its own, so a count past that is a damaged file.
    if (vertexCount <= 0 || size_t(vertexCount) > text.size() / 13) {
        ShowMessage("", "No Vertices");
        return false;
    }
    long faceCount = NumberAfter(text, "*MESH_NUMFACES ");
    // Each face needs at least its 11-byte "*MESH_FACE " keyword, so a 1100-byte file allows at
    // most 100 faces.
    if (faceCount <= 0 || size_t(faceCount) > text.size() / 11) {
        ShowMessage("", "No faces in this asc");
        return false;
    }
    size_t at = text.find("*MESH_VERTEX_LIST");
    if (at == std::string::npos) return MissingChunk("*MESH_VERTEX_LIST");
    vertices.assign(size_t(vertexCount), KMeshVertex{});
    for (long i = 0; i < vertexCount; i++) {
        // Each search moves on 13 bytes, the length of "*MESH_VERTEX ", past the last match, so it
        // finds the next entry. The trailing space keeps "*MESH_VERTEX_LIST" from matching.
        at = text.find("*MESH_VERTEX ", at);
        int index = -1;
        float x, y, z;
        if (at == std::string::npos ||
            std::sscanf(text.c_str() + at + 13, "%d %f %f %f", &index, &x, &y, &z) != 4 ||
            index < 0 || index >= vertexCount) {
            FreeMesh();
            return MissingChunk("*MESH_VERTEX");
        }
        // Each vertex lands at the index its line names, not in line order; a repeated index
        // overwrites the earlier one and leaves some slot at zero. Scale is applied before
        // centring.
        vertices[size_t(index)] = {x * scale, y * scale, z * scale, 0, 0, 0};
        at += 13;
    }
    // Centred before the faces are read; face normals use only differences of positions, so the
    // shift does not change them.
    CenterVertices();

    at = text.find("*MESH_FACE_LIST");
    if (at == std::string::npos) {
        FreeMesh();
        ShowMessage("", "no faces node found! (*MESH_FACE_LIST)");
        return false;
    }
    faces.assign(size_t(faceCount), KMeshFace{});
    for (long i = 0; i < faceCount; i++) {
        at = text.find("*MESH_FACE ", at);
        int a = -1, b = -1, c = -1;
        // The row runs from the keyword to the next LF (or the text's end), and A:, B: and C: are
        // looked for only inside it. A short row therefore cannot borrow numbers from the next
        // face. If the keyword is missing, the row is empty and the indexes stay -1, failing the
        // check below.
        size_t line = at == std::string::npos ? at : text.find('\n', at);
        std::string row = at == std::string::npos ? "" : text.substr(at, line - at);
        size_t pa = row.find("A:"), pb = row.find("B:"), pc = row.find("C:");
        if (pa != std::string::npos && pb != std::string::npos && pc != std::string::npos) {
            a = std::atoi(row.c_str() + pa + 2);
            b = std::atoi(row.c_str() + pb + 2);
            c = std::atoi(row.c_str() + pc + 2);
        }
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            FreeMesh();
            return MissingChunk("*MESH_FACE");
        }
        faces[size_t(i)].a = a;
        faces[size_t(i)].b = b;
        faces[size_t(i)].c = c;
        // Faces are stored in line order, unlike vertices; the 11 bytes of "*MESH_FACE " are
        // skipped before the next search.
        at += 11;
    }
    // Normals need the complete vertex and face arrays, so they come after both lists.
    ComputeNormals();

    // The name is the text between the first two quotes after "*BITMAP"; without a closing quote,
    // textureName stays as it was.
    size_t bitmap = text.find("*BITMAP");
    if (bitmap != std::string::npos) {
        size_t open = text.find('"', bitmap);
        size_t close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close != std::string::npos) textureName = text.substr(open + 1, close - open - 1);
    }

    // Texture coordinates, when the export has them.
    long tvertexCount = NumberAfter(text, "*MESH_NUMTVERTEX");
    if (tvertexCount > 0) {
        // The same bound as for vertices, with the 12-byte "*MESH_TVERT " keyword per entry.
        if (size_t(tvertexCount) > text.size() / 12) {
            FreeMesh();
            return MissingChunk("*MESH_TVERT");
        }
        at = text.find("*MESH_TVERTLIST");
        if (at == std::string::npos) {
            FreeMesh();
            return MissingChunk("*MESH_TVERTLIST");
        }
        // Coordinates that no entry names stay 0.
        std::vector<float> u(size_t(tvertexCount), 0), v(size_t(tvertexCount), 0);
        for (long i = 0; i < tvertexCount; i++) {
            at = text.find("*MESH_TVERT ", at);
            int index = -1;
            float tu, tv;
            if (at == std::string::npos ||
                std::sscanf(text.c_str() + at + 12, "%d %f %f", &index, &tu, &tv) != 3 ||
                index < 0 || index >= tvertexCount) {
                FreeMesh();
                return MissingChunk("*MESH_TVERT");
            }
            u[size_t(index)] = tu;
            v[size_t(index)] = tv;
            at += 12;
        }
        // A missing count gives -1, which never equals the positive face count, so it fails too.
        if (NumberAfter(text, "*MESH_NUMTVFACES") != faceCount) {
            FreeMesh();
            ShowMessage("", "Texture mapping count doesn't match polygon count");
            return false;
        }
        at = text.find("*MESH_TFACELIST");
        if (at == std::string::npos) {
            FreeMesh();
            return MissingChunk("*MESH_TFACELIST");
        }
        for (long i = 0; i < faceCount; i++) {
            at = text.find("*MESH_TFACE ", at);
            int index = -1, ta = -1, tb = -1, tc = -1;
            if (at == std::string::npos ||
                std::sscanf(text.c_str() + at + 12, "%d %d %d %d", &index, &ta, &tb, &tc) != 4 ||
                index < 0 || index >= faceCount || ta < 0 || tb < 0 || tc < 0 ||
                ta >= tvertexCount || tb >= tvertexCount || tc >= tvertexCount) {
                FreeMesh();
                return MissingChunk("*MESH_TFACE");
            }
            // Texture faces name their face by index, so they may come in any order; a face never
            // named keeps zero coordinates.
            KMeshFace& face = faces[size_t(index)];
            face.ua = u[size_t(ta)];
            // v is stored flipped: 0.25 in the file becomes 0.75.
            face.va = 1 - v[size_t(ta)];
            face.ub = u[size_t(tb)];
            face.vb = 1 - v[size_t(tb)];
            face.uc = u[size_t(tc)];
            face.vc = 1 - v[size_t(tc)];
            at += 12;
        }
    }
    // The texture loads only after the whole import has succeeded, and a failed texture load still
    // returns true.
    if (loadTexture) LoadTexture(file);
    return true;
}

bool KMesh3D::ImportTextMesh(const char* file, float scale, bool loadTexture) {
    FreeMesh();
    std::string text;
    if (!ReadText(file, text)) {
        ShowMessage("File not found", file ? file : "");
        return false;
    }
    // The vertex count is the number after this text: 'object" 0 0 120' gives 120.
    const char* header = "object\" 0 0";
    if (text.find(header) == std::string::npos) return MissingChunk(header);
    long vertexCount = NumberAfter(text, header);
    // Each vertex line needs at least one character and its LF, hence half the text's size as the
    // bound.
    if (vertexCount <= 0 || size_t(vertexCount) > text.size() / 2) {
        ShowMessage("", "No Vertices");
        return false;
    }
    // The vertex lines start on the line after the first place the count's digits occur.
    size_t at = text.find(std::to_string(vertexCount));
    at = text.find('\n', at);
    // With no LF after the digits, reading starts at the text's end, so the first Next fails.
    LineReader lines{text, at == std::string::npos ? text.size() : at + 1};
    std::string line;
    vertices.assign(size_t(vertexCount), KMeshVertex{});
    for (long i = 0; i < vertexCount; i++) {
        int flags, bone;
        float x, y, z, u, v;
        // All seven values must parse, but only the position is kept; texture coordinates are
        // dropped, so imported faces keep zero texture coordinates.
        if (!lines.Next(line) || std::sscanf(line.c_str(), "%d %f %f %f %f %f %d", &flags, &x, &y,
                                             &z, &u, &v, &bone) != 7) {
            FreeMesh();
            return MissingChunk("vertices");
        }
        vertices[size_t(i)] = {x * scale, y * scale, z * scale, 0, 0, 0};
    }
    CenterVertices();
    long normalCount = -1;
    // The normals block is a count line and then that many lines, skipped unread because
    // ComputeNormals makes the normals.
    if (!lines.Next(line) || std::sscanf(line.c_str(), "%ld", &normalCount) != 1 ||
        normalCount < 0) {
        FreeMesh();
        return MissingChunk("normals");
    }
    for (long i = 0; i < normalCount; i++) {
        if (!lines.Next(line)) {
            FreeMesh();
            return MissingChunk("normals");
        }
    }
    long faceCount = 0;
    if (!lines.Next(line) || std::sscanf(line.c_str(), "%ld", &faceCount) != 1 || faceCount <= 0 ||
        size_t(faceCount) > text.size() / 2) {
        FreeMesh();
        ShowMessage("", "No faces in this asc");
        return false;
    }
    faces.assign(size_t(faceCount), KMeshFace{});
    for (long i = 0; i < faceCount; i++) {
        int flags, a, b, c, na, nb, nc, group;
        // A blank in the sscanf format matches any run of whitespace, so the double spaces accept
        // single ones too. Only the three vertex indexes are kept; the normal indexes and the
        // group are dropped.
        if (!lines.Next(line) ||
            std::sscanf(line.c_str(), "%d %d  %d  %d  %d  %d  %d  %d", &flags, &a, &b, &c, &na, &nb,
                        &nc, &group) != 8 ||
            a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            FreeMesh();
            return MissingChunk("faces");
        }
        faces[size_t(i)].a = a;
        faces[size_t(i)].b = b;
        faces[size_t(i)].c = c;
    }
    // Normals come from the geometry alone, and the texture is loaded last, as in ImportAse.
    ComputeNormals();
    if (loadTexture) LoadTexture(file);
    return true;
}
