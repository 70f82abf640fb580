// The praise and wrong-answer voices the mini-games comment a child's taps with: one table of the
// seventeen files (the same in every language), and the player a scene owns.
#pragma once

#include <cstdint>

namespace engine {
class Node;
}

// Indices 1 to 12 are praise voices, 13 to 17 wrong-answer voices.
inline constexpr int kFirstPraiseVoice = 1;
inline constexpr int kPraiseVoiceCount = 12;
inline constexpr int kFirstWrongVoice = 13;
inline constexpr int kWrongVoiceCount = 5;
inline constexpr int kVoiceCount = kPraiseVoiceCount + kWrongVoiceCount;

// The file of a voice index 1 to 17; nullptr for any other index.
const char* appreciationVoiceFile(int index);

// When a scene's counter, just increased, brings a voice and which one: every `every`-th count
// chooses first + random(count).
struct VoiceRule {
    int every;
    int first;
    int count;
};
inline constexpr VoiceRule kPraiseEverySecond{2, kFirstPraiseVoice, kPraiseVoiceCount};
inline constexpr VoiceRule kWrongEverySecond{2, kFirstWrongVoice, kWrongVoiceCount};
inline constexpr VoiceRule kWrongEveryFourth{4, kFirstWrongVoice, kWrongVoiceCount};

// The voice player of one scene. A choice is played 0.1 s later by a one-shot call on the scene;
// a choice made while that call is pending only replaces the index, so the latest choice plays
// once. Cancelling the scene's scheduled calls drops a pending voice.
class AppreciationVoicePlayer {
  public:
    // Counts a tap against the rule: when the count is due, draws a voice and chooses it.
    // True when a voice was chosen.
    bool count(engine::Node& scene, const VoiceRule& rule, int countAfterTap);
    // Sets the pending voice index and schedules AppreciationSnd 0.1 s later on the scene.
    void choose(engine::Node& scene, int index);
    // Cuts the voice this player started last, then plays the pending one if it is 1 to 17.
    void AppreciationSnd();

    int pendingVoice = 0;  // 0 = none chosen
    std::uint32_t lastVoiceId = 0;
};

// Whether a counter value brings a voice under the rule.
bool voiceDue(const VoiceRule& rule, int countAfterTap);
