// The audio engine the game calls: sound effects by file name and background music.
// Effect ids are never reused; stopping an unknown or finished id does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What actually makes (or records) sound.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(std::uint32_t id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(std::uint32_t id) = 0;
    virtual void pauseEffect(std::uint32_t id) = 0;
    virtual void resumeEffect(std::uint32_t id) = 0;
    virtual void setEffectsVolume(float v) = 0;
    virtual bool isEffectPlaying(std::uint32_t id) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual bool isMusicPlaying() = 0;
};

class AudioEngine {
public:
    static AudioEngine& instance();
    // nullptr: no sound, only the engine's own account of what plays (the default).
    void setBackend(std::shared_ptr<AudioBackend> b) { backend_ = std::move(b); }

    std::uint32_t playEffect(const std::string& file, bool loop = false);
    void stopEffect(std::uint32_t id);
    void pauseEffect(std::uint32_t id);
    void resumeEffect(std::uint32_t id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float v);
    float effectsVolume() const { return effectsVolume_; }
    void preloadEffect(const std::string& file);

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float v);
    float backgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying() const;

    // Every call with its virtual time, for tests and the state dump, kept only while a recorder
    // is attached (the headless player, tests; a reset keeps it attached). The window attaches
    // none: a long session would keep every call for ever.
    void setRecording(bool on) { recording_ = on; }
    struct Call {
        double t;
        std::string op;    // "effect", "stop", "stop-all", "pause-all", "resume-all", "volume",
                           // "music", "music-stop", "music-pause", "music-resume", "music-volume", ...
        std::string file;  // where there is one
        std::uint32_t id = 0;
        bool loop = false;
        float value = 0;
    };
    const std::vector<Call>& calls() const { return calls_; }
    // Effects playing now, as far as the engine knows (ids and files).
    struct Playing {
        std::uint32_t id;
        std::string file;
        bool loop;
        bool paused;
        double started;
    };
    const std::vector<Playing>& playing() const { return playing_; }
    bool isEffectPlaying(std::uint32_t id) const;
    void reset();

private:
    void record(Call c);
    std::shared_ptr<AudioBackend> backend_;
    std::vector<Call> calls_;
    bool recording_ = false;
    std::vector<Playing> playing_;
    std::uint32_t nextId_ = 1;
    float effectsVolume_ = 1, musicVolume_ = 1;
    std::string music_;
    bool musicPlaying_ = false, musicPaused_ = false;
};

inline AudioEngine& audio() { return AudioEngine::instance(); }

}  // namespace engine
