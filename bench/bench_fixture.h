// What every scene benchmark starts from: a fresh engine with the placeholder manifest, the
// design-size window and the game's globals at their defaults.
#pragma once

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/texture.h"

namespace bench {

inline void freshEngine() {
    engine::Director::reset();
    engine::audio().reset();
    engine::store().openInMemory();
    engine::Log::instance().clear();
    resetGlobals();
    My_ScreenSize = engine::Size(1024, 768);
    engine::director().setWindowSize({1024, 768});
    engine::TextureCache::instance().clear();
    engine::TextureCache::instance().placeholders().load(ABC_ASSETS_DIR "/placeholders.json");
}

// The log keeps every line; long runs would spend their time trimming it.
inline void trimLog() {
    if (engine::Log::instance().lines().size() > 20000) engine::Log::instance().clear();
}

}  // namespace bench
