/*
 * Drives the audio engine in three ways: with a fake mixer that logs requests, with no mixer at
 * all, and with the SDL_mixer backend on a silent output. The tests make calls, then compare the
 * recorded calls, the engine's own list of playing effects and what the mixer was told. The shared
 * engine, the log and the assets folder are process-wide, so the fixture resets them for each
 * test, and a test attaches its mixer after that.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "hosts/sdl_mixer_backend.h"

using namespace engine;

namespace {

// The macro must expand to a string literal, since the path is joined to it at compile time.
constexpr const char* kMedia = ABC_SOURCE_DIR "/tests/fixtures/media";

// A mixer stand-in: effects play until stopped or until the test ends them.
struct FakeMixer : AudioBackend {
    // The two sets are independent: a paused effect stays in playing, and a stop does not take an
    // id out of paused.
    std::set<std::uint32_t> playing, paused;
    std::vector<std::string> log;
    float volume = 1;
    bool music = false, musicPaused = false;

    // Path and loop flag are ignored and no file is opened, so a missing file can be turned away
    // only by the engine, before it gets here.
    void playEffect(std::uint32_t id, const std::string& path, bool) override {
        playing.insert(id);
        log.push_back("play " + std::to_string(id));
    }
    void stopEffect(std::uint32_t id) override {
        playing.erase(id);
        log.push_back("stop " + std::to_string(id));
    }
    void pauseEffect(std::uint32_t id) override {
        paused.insert(id);
        log.push_back("pause " + std::to_string(id));
    }
    void resumeEffect(std::uint32_t id) override {
        paused.erase(id);
        log.push_back("resume " + std::to_string(id));
    }
    void setEffectsVolume(float v) override { volume = v; }
    bool isEffectPlaying(std::uint32_t id) override { return playing.count(id) != 0; }
    // New music starts unpaused even if the music before it was paused.
    void playMusic(const std::string&, bool) override { music = true, musicPaused = false; }
    void stopMusic() override { music = false; }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void setMusicVolume(float) override {}
    bool isMusicPlaying() override { return music && !musicPaused; }
};

class MediaAudio : public ::testing::Test {
  protected:
    // The mixer is detached, so a test that attaches none works on the engine's own records alone.
    // The log is emptied because some tests count its lines, and the director's reset puts the
    // virtual time that stamps the calls back to zero.
    void SetUp() override {
        Director::reset();
        audio().setBackend(nullptr);
        audio().reset();
        Log::instance().clear();
        savedAssets_ = Files::instance().assetsDir();
        Files::instance().setAssetsDir(kMedia);
    }
    // Runs after a skipped set-up too. Dropping the backend here keeps one test's mixer from
    // staying attached to the shared engine.
    void TearDown() override {
        audio().setBackend(nullptr);
        audio().reset();
        Files::instance().setAssetsDir(savedAssets_);
    }
    // Filters the recorded calls by operation, in the order made. The result is a copy, so later
    // calls do not change it; while nothing is recorded it has nothing to find.
    std::vector<AudioEngine::Call> callsOf(const std::string& op) const {
        std::vector<AudioEngine::Call> out;
        for (const auto& c : audio().calls())
            if (c.op == op) out.push_back(c);
        return out;
    }
    std::string savedAssets_;
};

TEST_F(MediaAudio, IdsAreNeverReusedAndStaleStopsCutNothing) {
    auto mixer = std::make_shared<FakeMixer>();
    audio().setBackend(mixer);
    // A repeated id would collapse in the set, so the final size of 5000 + 100 shows that none
    // came twice.
    std::set<std::uint32_t> ids;
    for (int i = 0; i < 5000; ++i) {
        std::uint32_t id = audio().playEffect("beep.wav", i % 7 == 0);
        EXPECT_NE(id, 0u);
        ids.insert(id);
        // Stops are mixed in so that there are ids of ended effects that could be reused: single
        // stops at 0, 3, 6 and so on, a stop of everything at 0, 500, 1000.
        if (i % 3 == 0) audio().stopEffect(id);
        if (i % 500 == 0) audio().stopAllEffects();
    }
    // A reset between scenes or tests does not restart the numbering.
    audio().reset();
    for (int i = 0; i < 100; ++i) ids.insert(audio().playEffect("beep.wav"));
    EXPECT_EQ(ids.size(), 5100u);

    // An effect ends by itself; its id is stopped later, after a newer one started.
    std::uint32_t old = audio().playEffect("beep.wav");
    // Taking the id out of the fake's set ends the sound with no stop call passing through the
    // engine.
    mixer->playing.erase(old);
    std::uint32_t newer = audio().playEffect("beep.wav", true);
    // Emptied so that the check below covers just the three stale stops.
    mixer->log.clear();
    audio().stopEffect(old);
    audio().stopEffect(old);
    audio().stopEffect(123456789);  // never handed out
    // The message is built only when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(mixer->log.empty()) << mixer->log.front();
    EXPECT_TRUE(audio().isEffectPlaying(newer));
    EXPECT_FALSE(audio().isEffectPlaying(old));
    // The calls are kept all the same.
    EXPECT_GE(callsOf("stop").size(), 3u);
}

TEST_F(MediaAudio, RecordsEveryCallWithItsVirtualTime) {
    Director::instance().runWithScene(Scene::create());
    Director::instance().step(0.5);
    std::uint32_t id = audio().playEffect("beep.wav", true);
    Director::instance().step(0.25);
    audio().setEffectsVolume(0);
    audio().playBackgroundMusic("beep.wav", true);
    Director::instance().step(0.25);
    audio().stopEffect(id);

    // No mixer is attached, yet the calls are kept. Their times are sums of the steps before them:
    // 0.5, then 0.5 + 0.25 = 0.75, then 1.0, all exact in binary.
    const auto& calls = audio().calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, "effect");
    EXPECT_EQ(calls[0].file, "beep.wav");
    EXPECT_EQ(calls[0].id, id);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_DOUBLE_EQ(calls[0].t, 0.5);
    EXPECT_EQ(calls[1].op, "volume");
    EXPECT_EQ(calls[1].value, 0);
    EXPECT_DOUBLE_EQ(calls[1].t, 0.75);
    EXPECT_EQ(calls[2].op, "music");
    EXPECT_EQ(calls[3].op, "stop");
    EXPECT_DOUBLE_EQ(calls[3].t, 1.0);
}

// The window attaches no recorder: a long session keeps no calls, and the sound is the same.
TEST_F(MediaAudio, WithoutARecorderNoCallIsKept) {
    // A separate engine, because the shared one is switched to recording for the whole program; a
    // new one starts with recording off.
    AudioEngine window;
    auto mixer = std::make_shared<FakeMixer>();
    window.setBackend(mixer);
    // Each pass gives the mixer a play and a stop, 2 x 1000 = 2000 log lines, while the engine
    // keeps no call.
    for (int i = 0; i < 1000; ++i) window.stopEffect(window.playEffect("beep.wav", i % 2 == 0));
    window.playBackgroundMusic("beep.wav");
    window.setEffectsVolume(0.5f);
    EXPECT_TRUE(window.calls().empty());
    EXPECT_EQ(mixer->log.size(), 2000u);
    EXPECT_TRUE(window.isBackgroundMusicPlaying());
    EXPECT_EQ(mixer->volume, 0.5f);
    std::uint32_t id = window.playEffect("beep.wav");
    EXPECT_TRUE(window.isEffectPlaying(id));

    // From the moment a recorder is attached, every call is kept; a reset keeps it attached.
    window.setRecording(true);
    window.reset();
    // This id dates from before the reset; the stop is recorded all the same.
    window.stopEffect(id);
    window.playEffect("beep.wav");
    ASSERT_EQ(window.calls().size(), 2u);
    EXPECT_EQ(window.calls()[0].op, "stop");
    EXPECT_EQ(window.calls()[1].op, "effect");
    // Switching off ends the recording but leaves the calls already kept.
    window.setRecording(false);
    window.playEffect("beep.wav");
    EXPECT_EQ(window.calls().size(), 2u);
}

TEST_F(MediaAudio, VolumeReachesEffectsAlreadyPlaying) {
    auto mixer = std::make_shared<FakeMixer>();
    audio().setBackend(mixer);
    std::uint32_t id = audio().playEffect("beep.wav", true);
    audio().setEffectsVolume(0);
    // Still playing, at volume 0: the recording and the mixer both say so.
    EXPECT_TRUE(audio().isEffectPlaying(id));
    EXPECT_EQ(audio().effectsVolume(), 0);
    EXPECT_EQ(mixer->volume, 0);
    auto volume = callsOf("volume");
    ASSERT_EQ(volume.size(), 1u);
    EXPECT_EQ(volume[0].value, 0);
    audio().setEffectsVolume(3);  // out of range: clamped
    EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST_F(MediaAudio, PauseAllThenResumeAllOnlyTouchesPlayingEffects) {
    auto mixer = std::make_shared<FakeMixer>();
    audio().setBackend(mixer);
    std::uint32_t a = audio().playEffect("beep.wav", true);
    std::uint32_t b = audio().playEffect("beep.wav", false);
    std::uint32_t c = audio().playEffect("beep.wav", false);
    audio().stopEffect(c);
    audio().playBackgroundMusic("beep.wav");
    audio().pauseEffect(b);  // already paused by hand: paused once, resumed once

    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
    // c was stopped before the pause, so it must be missing here.
    EXPECT_EQ(mixer->paused, (std::set<std::uint32_t>{a, b}));
    // The engine keeps a paused flag of its own, checked apart from the mixer's set.
    for (const auto& p : audio().playing()) EXPECT_TRUE(p.paused) << p.id;
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
    // Resuming all also releases b, though it was paused by hand: the two kinds of pause are not
    // told apart.
    EXPECT_TRUE(mixer->paused.empty());
    for (const auto& p : audio().playing()) EXPECT_FALSE(p.paused) << p.id;
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    int pausesOfB =
        static_cast<int>(std::count(mixer->log.begin(), mixer->log.end(), "pause " + std::to_string(b)));
    EXPECT_EQ(pausesOfB, 1);
    EXPECT_EQ(std::count(mixer->log.begin(), mixer->log.end(), "resume " + std::to_string(c)), 0);
    // A bulk pause is recorded as one call, although it reaches the mixer effect by effect.
    EXPECT_EQ(callsOf("pause-all").size(), 1u);
    EXPECT_EQ(callsOf("resume-all").size(), 1u);
    EXPECT_EQ(callsOf("music-pause").size(), 1u);
    EXPECT_EQ(callsOf("music-resume").size(), 1u);
}

TEST_F(MediaAudio, RecordingOnlyKeepsThePlayingList) {
    std::uint32_t a = audio().playEffect("beep.wav", true);
    std::uint32_t b = audio().playEffect("beep.wav");
    audio().pauseAllEffects();
    for (const auto& p : audio().playing()) EXPECT_TRUE(p.paused);
    audio().resumeAllEffects();
    audio().stopEffect(a);
    // b is a one-shot, yet it stays listed, as no mixer reports its end.
    ASSERT_EQ(audio().playing().size(), 1u);
    EXPECT_EQ(audio().playing()[0].id, b);
    // Without a mixer nothing says when a one-shot ends: the list stays bounded all the same.
    for (int i = 0; i < 1000; ++i) audio().playEffect("beep.wav");
    EXPECT_LE(audio().playing().size(), 64u);
    audio().stopAllEffects();
    EXPECT_TRUE(audio().playing().empty());
    audio().playBackgroundMusic("beep.wav", false);
    // Music that does not loop also counts as playing until it is stopped, for the same reason.
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(MediaAudio, MissingSoundIsSilentLoggedOnceAndItsIdStaysValid) {
    auto mixer = std::make_shared<FakeMixer>();
    audio().setBackend(mixer);
    std::uint32_t a = audio().playEffect("no such sound.mp3");
    std::uint32_t b = audio().playEffect("no such sound.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    // The engine finds the file missing before it calls the mixer, yet still hands out fresh ids,
    // so callers can keep and stop them as usual.
    EXPECT_TRUE(mixer->log.empty());
    EXPECT_FALSE(audio().isEffectPlaying(a));
    audio().stopEffect(a);  // harmless
    audio().playBackgroundMusic("../outside.mp3");
    // The fake would report this music as playing had it got the call, so a false result means the
    // engine turned the path down.
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    int lines = static_cast<int>(
        std::count_if(Log::instance().lines().begin(), Log::instance().lines().end(),
                      [](const std::string& l) { return l.find("no such sound.mp3") != std::string::npos; }));
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(callsOf("effect").size(), 2u);
}

// The desktop mixer, on SDL's silent "dummy" output.
class MediaSdlMixer : public MediaAudio {
  protected:
    // The driver has to be chosen before the backend is made, because SDL reads the variable when
    // it opens audio.
    void SetUp() override {
        MediaAudio::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend_ = hosts::makeSdlMixerBackend();
        if (!backend_) GTEST_SKIP() << "no audio output here";
        audio().setBackend(backend_);
    }
    // The base detaches the backend from the engine first; the fixture's own reference goes after
    // that.
    void TearDown() override {
        MediaAudio::TearDown();
        backend_.reset();
    }
    std::shared_ptr<AudioBackend> backend_;
};

TEST_F(MediaSdlMixer, PlaysTheFixtureAndKeepsIdsApartFromChannels) {
    std::uint32_t a = audio().playEffect("beep.wav", true);
    EXPECT_TRUE(backend_->isEffectPlaying(a));
    EXPECT_TRUE(audio().isEffectPlaying(a));
    // The sound ends by itself; its channel goes to the next sound, which the old id must not reach.
    Mix_HaltChannel(-1);
    EXPECT_FALSE(backend_->isEffectPlaying(a));
    std::uint32_t b = audio().playEffect("beep.wav", true);
    // Called on the backend itself, past the engine's handling of stale ids, so the backend's own
    // link from id to channel is what is tested.
    backend_->stopEffect(a);
    backend_->pauseEffect(a);
    EXPECT_TRUE(backend_->isEffectPlaying(b));
    // With -1 this returns the number of paused channels; 0 means the stale pause did not touch
    // b's channel.
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio().stopAllEffects();
    EXPECT_FALSE(backend_->isEffectPlaying(b));
}

TEST_F(MediaSdlMixer, VolumeReachesPlayingAndNewChannels) {
    for (int i = 0; i < 4; ++i) audio().playEffect("beep.wav", true);
    audio().setEffectsVolume(0);
    // A volume of -1 only asks, and channel -1 gives the average over all channels. Volumes are
    // not negative, so an average of 0 means each one is 0.
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
    audio().setEffectsVolume(0.5f);
    // More effects than the first channels: the mixer grows, new channels keep the volume.
    for (int i = 0; i < 40; ++i) audio().playEffect("beep.wav", true);
    // Asking with -1 leaves the count unchanged. 4 + 40 looping effects need 44 channels at once.
    EXPECT_GE(Mix_AllocateChannels(-1), 44);
    // Half of SDL_mixer's maximum of 128 is 64; new channels left at full volume would raise the
    // average.
    EXPECT_EQ(Mix_Volume(-1, -1), 64);
    EXPECT_EQ(audio().playing().size(), 44u);
}

TEST_F(MediaSdlMixer, UndecodableAndMissingFilesAreSilent) {
    std::uint32_t a = audio().playEffect("garbage.mp3");
    std::uint32_t b = audio().playEffect("garbage.mp3");
    std::uint32_t c = audio().playEffect("missing.wav");
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_FALSE(audio().isEffectPlaying(b));
    EXPECT_FALSE(audio().isEffectPlaying(c));
    // Counted before the music call below, so it covers the two effect plays: the second failure
    // adds no line.
    EXPECT_EQ(std::count_if(Log::instance().lines().begin(), Log::instance().lines().end(),
                            [](const std::string& l) { return l.find("garbage.mp3") != std::string::npos; }),
              1);
    audio().playBackgroundMusic("garbage.mp3");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // A failed music start must not block a later good one.
    audio().playBackgroundMusic("beep.wav", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

}  // namespace
