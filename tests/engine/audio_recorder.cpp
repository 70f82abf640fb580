// The tests read the audio calls the game made, as the headless player's dump does: the recorder
// is attached for the whole test program.
#include <gtest/gtest.h>

#include "engine/audio.h"

namespace {

struct AudioRecorder : ::testing::Environment {
    void SetUp() override { engine::audio().setRecording(true); }
};

[[maybe_unused]] ::testing::Environment* const kAudioRecorder =
    ::testing::AddGlobalTestEnvironment(new AudioRecorder);

}  // namespace
