// Shared set-up of the upper-case scene tests: the shell at the design size with every scene
// registered, and a way to open the scene on one letter.
#pragma once

#include <string>

#include "engine/audio.h"
#include "tests/tracing/scene_fixture.h"
#include "tracing/upper/phase1.h"

template <>
struct ChosenCharacter<phase1> {
    static constexpr int* global = &Which_level;
};

class UpperSceneFixture : public TracingSceneFixture<phase1> {};
