// SPDX-License-Identifier: GPL-3.0-or-later
/** @file mesh_loader_fuzz.cpp libFuzzer target: any bytes as a .k3d mesh, an ASE export and
 *  a text mesh. A refused file leaves the mesh empty; an accepted one names only vertices
 *  it has, and a binary mesh saved and read back is the same mesh. */
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/mesh.h"
#include "engine/tools.h"

namespace {

void Quiet(const char*, const char*) {}

KGraphicBase* NoTexture(const char*) {
    return nullptr; // the path is worked out from the damaged name; the load then fails
}

// The loaders take file names: each input goes through files of this process's own folder,
// in memory where the system offers a memory file system (thousands of inputs a second).
std::string Scratch(const char* name) {
    static const std::string folder = [] {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/korvanta_mesh_fuzz_XXXXXX"
                                                            : "/tmp/korvanta_mesh_fuzz_XXXXXX";
        const char* made = mkdtemp(pattern.data());
        if (!made) std::abort();
        return std::string(made);
    }();
    static const bool cleared = [] {
        std::atexit([] {
            for (const char* file : {"/mesh.k3d", "/mesh.k3d.saved", "/mesh.ase", "/mesh.txt"})
                std::remove((folder + file).c_str());
            rmdir(folder.c_str());
        });
        return true;
    }();
    (void)cleared;
    return folder + "/" + name;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
}

void CheckMesh(const KMesh3D& mesh, bool accepted) {
    if (!accepted) {
        if (!mesh.Vertices().empty() || !mesh.Faces().empty()) std::abort();
        return;
    }
    if (mesh.Vertices().empty() || mesh.Faces().empty()) std::abort();
    size_t count = mesh.Vertices().size();
    for (const KMeshFace& face : mesh.Faces())
        for (int32_t index : {face.a, face.b, face.c})
            if (index < 0 || size_t(index) >= count) std::abort();
}

bool SameBytes(const void* a, const void* b, size_t size) {
    return std::memcmp(a, b, size) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        SetMessageBoxHandler(Quiet);
        SetMeshTextureLoader({NoTexture, nullptr});
        return true;
    }();
    (void)ready;
    KMesh3DSoft mesh;

    const std::string binary = Scratch("mesh.k3d");
    WriteFile(binary, data, size);
    bool loaded = mesh.LoadMesh(binary.c_str(), size % 2 == 1);
    CheckMesh(mesh, loaded);
    if (loaded) {
        const std::string copy = binary + ".saved";
        if (!mesh.SaveMesh(copy.c_str())) std::abort();
        KMesh3DSoft again;
        if (!again.LoadMesh(copy.c_str(), false)) std::abort();
        if (again.TextureName() != mesh.TextureName() ||
            again.Vertices().size() != mesh.Vertices().size() ||
            again.Faces().size() != mesh.Faces().size() ||
            !SameBytes(again.Vertices().data(), mesh.Vertices().data(),
                       mesh.Vertices().size() * sizeof(KMeshVertex)) ||
            !SameBytes(again.Faces().data(), mesh.Faces().data(),
                       mesh.Faces().size() * sizeof(KMeshFace)))
            std::abort();
        std::remove(copy.c_str());
    }

    const std::string ase = Scratch("mesh.ase");
    WriteFile(ase, data, size);
    CheckMesh(mesh, mesh.ImportAse(ase.c_str(), 0.5f, true));

    const std::string text = Scratch("mesh.txt");
    WriteFile(text, data, size);
    CheckMesh(mesh, mesh.ImportTextMesh(text.c_str(), 2.0f, true));
    return 0;
}
