// Shared set-up of the number scene tests: the shell at the design size with every scene
// registered, and a way to open the scene on one digit.
#pragma once

#include "tests/tracing/scene_fixture.h"
#include "tracing/numbers/numbers.h"

class NumberSceneFixture : public TracingSceneFixture<phase3_Numbers> {};
