/*
 * Plays sound effects and one music track through an optional backend, and keeps its own account
 * of them so that it also works without one. A request is first recorded, if recording is on, and
 * then applied to the engine's state and the backend. playEffect() hands out the id by which later
 * calls find the effect in playing_; an id not listed there never reaches the backend. With a
 * backend, finished effects leave that list only when another effect is played, so it may hold
 * sounds that have already ended.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"

namespace engine {

namespace {

// Without a backend nothing tells us when a sound ends; a mixer has a bounded number of
// voices too, so the oldest one-shot effects drop off past this many.
constexpr std::size_t kRecordedVoices = 64;

// Returns an empty path for a missing file. The log key contains the file name, so each missing
// sound is reported under its own key.
std::string resolve(const std::string& file) {
    std::string path = Files::instance().assetPath(file);
    if (path.empty()) Log::instance().once("missing-sound:" + file, "audio", "missing sound " + file);
    return path;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine a;
    return a;
}

// Fills in the time, which is why callers pass 0 as the first field.
void AudioEngine::record(Call c) {
    if (!recording_) return;
    c.t = director().time();
    calls_.push_back(std::move(c));
}

std::uint32_t AudioEngine::playEffect(const std::string& file, bool loop) {
    // Taken before the file is looked up, so a missing sound also uses up an id and shows in the
    // record.
    std::uint32_t id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 means "no effect" to callers
    record({0, "effect", file, id, loop, 0});
    if (backend_) {
        // Forget what the mixer has finished meanwhile.
        std::erase_if(playing_, [this](const Playing& p) { return !backend_->isEffectPlaying(p.id); });
    } else if (playing_.size() >= kRecordedVoices) {
        // New effects are appended, so the first one that does not loop is the oldest. If all 64
        // entries loop, the front one goes instead.
        auto oldest =
            std::find_if(playing_.begin(), playing_.end(), [](const Playing& p) { return !p.loop; });
        playing_.erase(oldest != playing_.end() ? oldest : playing_.begin());
    }
    std::string path = resolve(file);
    if (path.empty()) return id;  // silent, but the id stays valid
    if (backend_) {
        backend_->playEffect(id, path, loop);
        // An effect the backend does not report as playing right after its start is never listed,
        // so later stops or pauses of this id change nothing.
        if (!backend_->isEffectPlaying(id)) return id;
    }
    playing_.push_back({id, file, loop, false, director().time()});
    return id;
}

void AudioEngine::stopEffect(std::uint32_t id) {
    record({0, "stop", {}, id, false, 0});
    auto it = std::find_if(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; });
    if (it == playing_.end()) return;
    playing_.erase(it);
    // The sound may have ended since the last clean-up, so a backend must accept a stop for an id
    // it has finished.
    if (backend_) backend_->stopEffect(id);
}

void AudioEngine::pauseEffect(std::uint32_t id) {
    record({0, "pause", {}, id, false, 0});
    // Pauses are a flag, not a count: after two pauses a single resume is enough, and the second
    // pause makes no backend call.
    for (auto& p : playing_)
        if (p.id == id && !p.paused) {
            p.paused = true;
            if (backend_) backend_->pauseEffect(id);
        }
}

void AudioEngine::resumeEffect(std::uint32_t id) {
    record({0, "resume", {}, id, false, 0});
    for (auto& p : playing_)
        if (p.id == id && p.paused) {
            p.paused = false;
            if (backend_) backend_->resumeEffect(id);
        }
}

void AudioEngine::stopAllEffects() {
    record({0, "stop-all", {}, 0, false, 0});
    if (backend_)
        for (const auto& p : playing_) backend_->stopEffect(p.id);
    playing_.clear();
}

void AudioEngine::pauseAllEffects() {
    record({0, "pause-all", {}, 0, false, 0});
    for (auto& p : playing_)
        if (!p.paused) {
            p.paused = true;
            if (backend_) backend_->pauseEffect(p.id);
        }
}

// Also resumes effects that were paused one by one with pauseEffect(), since nothing tells them
// apart from those paused together.
void AudioEngine::resumeAllEffects() {
    record({0, "resume-all", {}, 0, false, 0});
    for (auto& p : playing_)
        if (p.paused) {
            p.paused = false;
            if (backend_) backend_->resumeEffect(p.id);
        }
}

void AudioEngine::setEffectsVolume(float v) {
    // Clamped before recording, so a request for 1.5 is recorded, stored and passed on as 1.
    v = std::clamp(v, 0.0f, 1.0f);
    record({0, "volume", {}, 0, false, v});
    effectsVolume_ = v;
    if (backend_) backend_->setEffectsVolume(v);
}

// Loads nothing: looking up the path only brings the log message for a missing file forward.
void AudioEngine::preloadEffect(const std::string& file) {
    record({0, "preload", file, 0, false, 0});
    resolve(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record({0, "music", file, 0, loop, 0});
    music_ = file;
    musicPaused_ = false;
    std::string path = resolve(file);
    // A missing file counts as no music, and the backend is stopped below so that the previous
    // track does not play on.
    musicPlaying_ = !path.empty();
    if (backend_) {
        if (path.empty())
            backend_->stopMusic();
        else
            backend_->playMusic(path, loop);
    }
}

void AudioEngine::stopBackgroundMusic() {
    record({0, "music-stop", {}, 0, false, 0});
    musicPlaying_ = musicPaused_ = false;
    if (backend_) backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    record({0, "music-pause", {}, 0, false, 0});
    // Keeps musicPaused_ from being set while musicPlaying_ is false.
    if (!musicPlaying_) return;
    musicPaused_ = true;
    if (backend_) backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record({0, "music-resume", {}, 0, false, 0});
    if (!musicPlaying_ || !musicPaused_) return;
    musicPaused_ = false;
    if (backend_) backend_->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    record({0, "music-volume", {}, 0, false, v});
    musicVolume_ = v;
    if (backend_) backend_->setMusicVolume(v);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Only the backend notices that a track without loop has ended; musicPlaying_ stays set until
    // the music is stopped or replaced.
    if (backend_) return backend_->isMusicPlaying();
    return musicPlaying_ && !musicPaused_;
}

bool AudioEngine::isEffectPlaying(std::uint32_t id) const {
    bool known = std::any_of(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; });
    if (!known) return false;
    // Without a backend a listed effect counts as playing even while paused.
    return backend_ ? backend_->isEffectPlaying(id) : true;
}

void AudioEngine::reset() {
    // The id counter keeps running: an id handed out before a reset is never handed out again.
    if (backend_) {
        // The ids come from playing_, so this has to run before the list is cleared below. The
        // backend itself stays attached.
        for (const auto& p : playing_) backend_->stopEffect(p.id);
        backend_->stopMusic();
        backend_->setEffectsVolume(1);
        backend_->setMusicVolume(1);
    }
    calls_.clear();
    playing_.clear();
    effectsVolume_ = musicVolume_ = 1;
    music_.clear();
    musicPlaying_ = musicPaused_ = false;
}

}  // namespace engine
