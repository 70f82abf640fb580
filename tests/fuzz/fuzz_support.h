// Shared pieces of the fuzz targets: a private scratch folder, whole-file writes and a
// small picture to draw into. Each target keeps the engine's global state from growing
// between inputs (log lines, cached pictures, kept-aside files).
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/texture.h"

namespace fuzz {

// A folder of this process only: several targets run side by side. A fixed run names its own
// (ABC_FUZZ_SCRATCH, relative), so that the same paths are read on every machine.
inline const std::string& scratchDir() {
    static const std::string dir = [] {
        const char* fixed = std::getenv("ABC_FUZZ_SCRATCH");
        std::string d = fixed && *fixed ? std::string(fixed)
                                        : std::filesystem::temp_directory_path().string() + "/abc-fuzz-" +
                                              std::to_string(::getpid());
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A small target picture with the design space mapped onto it.
inline engine::TexturePtr smallTarget() {
    return engine::Texture::createEmpty(64, 64, "fuzz-target");
}

// Quiet, and from the same random state whatever ran before: a kept input replays alone as it
// ran in the fuzzer.
inline void beginInput() {
    engine::Log::instance().clear();
    engine::Log::instance().setEcho(false);
    engine::Random::instance().seed(1);
}

}  // namespace fuzz
