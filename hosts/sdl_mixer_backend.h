// The desktop hosts' sound: the audio engine's backend through SDL2_mixer.
#pragma once

#include <memory>

#include "engine/audio.h"

namespace hosts {

// nullptr when audio cannot be opened.
std::shared_ptr<engine::AudioBackend> makeSdlMixerBackend();

}  // namespace hosts
