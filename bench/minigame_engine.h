// The engine as the mini-game benchmarks start it: a fresh director, silent audio, an in-memory
// store, an empty log and the game's globals, the 1024 x 768 design window, and the placeholder
// sizes for the pictures that are not in the repo.
#pragma once

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/texture.h"

inline void resetMiniGameEngine() {
    using namespace engine;
    Director::reset();
    audio().reset();
    store().openInMemory();
    Log::instance().clear();
    resetGlobals();
    My_ScreenSize = Size(1024, 768);
    director().setWindowSize({1024, 768});
    TextureCache::instance().clear();
    TextureCache::instance().placeholders().load(ABC_ASSETS_DIR "/placeholders.json");
}
