// The picture embedded in a particle file: the input is the (gzip'ed or plain) PNG itself,
// wrapped in base64 and a minimal particle file as a tool would write it, then drawn.
#include <cstdint>
#include <string>

#include "engine/particles.h"
#include "engine/plist.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string base64(const std::string& in) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        for (int s = 18; s >= 0; s -= 6) out.push_back(digits[(v >> s) & 63]);
    }
    if (i < in.size()) {
        unsigned v = (unsigned char)in[i] << 16;
        if (i + 1 < in.size()) v |= (unsigned char)in[i + 1] << 8;
        out.push_back(digits[(v >> 18) & 63]);
        out.push_back(digits[(v >> 12) & 63]);
        out.push_back(i + 1 < in.size() ? digits[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::beginInput();
    const std::string file =
        "<plist><dict><key>maxParticles</key><integer>4</integer>"
        "<key>particleLifespan</key><real>1</real>"
        "<key>textureImageData</key><string>" +
        base64(fuzz::text(data, size)) + "</string></dict></plist>";
    engine::TexturePtr picture;
    engine::ParticleConfig config;
    try {
        config = engine::parseParticleConfig(file, "fuzz.plist", &picture);
    } catch (const engine::PlistError&) {
        __builtin_trap();  // the wrapper is always a valid file: only the picture may be bad
    }
    if (!picture) return 0;
    if (picture->width() <= 0 || picture->height() <= 0) __builtin_trap();
    auto system = engine::ParticleSystem::createWithConfig(config, picture);
    system->setPosition(32, 32);
    for (int frame = 0; frame < 4; ++frame) system->update(1.0f / 4);
    auto target = fuzz::smallTarget();
    engine::Canvas canvas(target, engine::Canvas::designToSurface(engine::Size(64, 64), 64, 64));
    system->visit(canvas);
    return 0;
}
