/*
 * Picks voice files by index and plays them for a scene a moment after they are chosen. A tap
 * count that is due draws an index, choose stores it and schedules the call, and AppreciationSnd
 * turns it into a file and a sound.
 */
#include "minigames/bubbles/appreciation_voices.h"

#include "engine/audio.h"
#include "engine/node.h"
#include "engine/platform.h"

namespace {

// Thirteen of the names carry a blank before ".mp3"; they are the package's file names.
constexpr const char* kVoiceFiles[kVoiceCount] = {
    "AMAZING .mp3",    "AWESOME .mp3",  "CONGRATULATIONS.mp3", "FANTASTIC.mp3",
    "KEEP GOING .mp3", "LOVELY .mp3",   "MIND BLOWING .mp3",   "NICE WORK .mp3",
    "SUPERB .mp3",     "TOO GOOD .mp3", "VERY NICE .mp3",      "WELL DONE .mp3",
    "A AW.mp3",        "NO.mp3",        "THAT'S WRONG .mp3",   "TRY AGAIN .mp3",
    "WRONG .mp3",
};

constexpr const char* kPlayerKey = "AppreciationSnd";

}  // namespace

const char* appreciationVoiceFile(int index) {
    if (index < 1 || index > kVoiceCount) return nullptr;
    // Indices start at 1 and the table at 0: voice 13 is entry 12, "A AW.mp3".
    return kVoiceFiles[index - 1];
}

bool voiceDue(const VoiceRule& rule, int countAfterTap) {
    // A count of 0 would pass the remainder test, and an interval of 0 would divide by zero, so
    // both are ruled out first.
    return countAfterTap > 0 && rule.every > 0 && countAfterTap % rule.every == 0;
}

bool AppreciationVoicePlayer::count(engine::Node& scene, const VoiceRule& rule, int countAfterTap) {
    if (!voiceDue(rule, countAfterTap)) return false;
    choose(scene, rule.first + engine::random(rule.count));
    return true;
}

// The scheduled call captures this player, which must still exist when it runs.
void AppreciationVoicePlayer::choose(engine::Node& scene, int index) {
    pendingVoice = index;
    // A call already pending keeps its time and plays the latest index.
    scene.scheduleOnce(
        kPlayerKey, [this](float) { AppreciationSnd(); }, 0.1);
}

void AppreciationVoicePlayer::AppreciationSnd() {
    // The previous voice is stopped even when the pending index has no file.
    engine::audio().stopEffect(lastVoiceId);
    if (const char* file = appreciationVoiceFile(pendingVoice)) {
        lastVoiceId = engine::audio().playEffect(file, false);
        pendingVoice = 0;
    }
}
