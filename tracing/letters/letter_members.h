// The members both letter scenes hold alike, beside the character scene's: the word banner, the
// letter animal and its parts, the reward step's points, and the flags of the reward and tap
// phases.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite.h"

namespace engine {
class Label;
class SkeletonAnimation;
}  // namespace engine

namespace tracing::letters {

struct LetterMembers {
    // Trace-again point, show-again point, animal point of the reward step.
    std::array<engine::Vec2, 3> rewardPoints{};
    engine::Sprite* wordBanner = nullptr;
    engine::Label* wordLabel = nullptr;
    std::uint8_t traceAgainFlag = 0;
    std::uint8_t showAgainFlag = 0;
    std::uint8_t tapPhaseFlag = 0;
    std::uint8_t introCutFlag = 0;
    std::uint8_t letterSoundFlag = 0;  // the letter's voice of the first toy show, once per scene
    std::uint8_t rewardBurstFlag = 0;
    int entrySide = 0;
    engine::SkeletonAnimation* animalSkeleton = nullptr;
    engine::Sprite* bigToy = nullptr;
    engine::Layer* partsLayer = nullptr;
    std::array<engine::Sprite*, 4> vaseParts{};  // 1 .. 3
    std::array<engine::Sprite*, 7> xyloParts{};  // 1 .. 6

    // The set-up's flags: the letter's voice still to come, no replay, reward or tap phase yet.
    void clearLetterFlags() {
        letterSoundFlag = 1;
        traceAgainFlag = showAgainFlag = tapPhaseFlag = rewardBurstFlag = introCutFlag = 0;
    }
    // A character button leaves the tap phase.
    void leaveTapPhase() { tapPhaseFlag = 0; }
};

}  // namespace tracing::letters
