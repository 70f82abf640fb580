// A particle file: parsed, one system made from it, run for a few frames and drawn.
#include <cstdint>
#include <string>

#include "engine/particles.h"
#include "engine/plist.h"
#include "tests/fuzz/fuzz_support.h"

// Takes the input through a particle system's whole life. A PlistError ends the run quietly as
// refused input, while an exception of another type would escape and count as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::beginInput();
    engine::ParticleConfig config;
    engine::TexturePtr picture;
    try {
        config = engine::parseParticleConfig(fuzz::text(data, size), "fuzz.plist", &picture);
    } catch (const engine::PlistError&) {
        return 0;
    }
    auto system = engine::ParticleSystem::createWithConfig(config, picture);
    system->setPosition(32, 32);
    // Eight steps of 1/60 s make about 0.13 s, time for particles to exist before the draw.
    for (int frame = 0; frame < 8; ++frame) system->update(1.0f / 60);
    auto target = fuzz::smallTarget();
    engine::Canvas canvas(target, engine::Canvas::designToSurface(engine::Size(64, 64), 64, 64));
    system->visit(canvas);
    return 0;
}
