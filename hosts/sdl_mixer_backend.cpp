// SDL2_mixer backend of the audio engine: one cached chunk per file, channels grown on demand,
// music through Mix_Music.
#include "hosts/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/log.h"

namespace hosts {

using engine::AudioBackend;
using engine::Log;

namespace {

// The pool doubles from 16 to 32, 64, 128 and at last 256 channels, one step each time an effect
// finds no free one.
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. The clamp matters below zero as well:
// SDL_mixer takes a negative volume as a query and would change nothing.
int mixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Translates the engine's effect ids into mixer channels. channelOf_ leads from id to channel and
// owner_ from channel to the last id started there; an id controls a channel only while both
// agree. Chunks stay loaded until destruction, so a playing channel never loses its samples.
class SdlMixerBackend : public AudioBackend {
  public:
    // Playback stops before the sounds are freed, and they are freed before the device closes. If
    // open() failed, it has already undone its own steps and nothing is left to do here.
    ~SdlMixerBackend() override {
        if (!opened_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::instance().write("audio", std::string("no audio: ") + SDL_GetError());
            return false;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::instance().write("audio", std::string("no audio: ") + Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // The mixer reports how many channels it really has; owner_ is sized by that answer so
        // that every channel number indexes it.
        channels_ = Mix_AllocateChannels(kFirstChannels);
        owner_.assign(channels_, 0);
        opened_ = true;
        return true;
    }

    void playEffect(std::uint32_t id, const std::string& path, bool loop) override {
        Mix_Chunk* chunk = load(path);
        if (!chunk) return;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // No free channel: enlarge the pool and try once more. With all 256 busy the new effect is
        // dropped and the playing ones go on.
        if (ch < 0 && channels_ < kMaxChannels) {
            grow();
            ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (ch < 0 || ch >= channels_) return;
        // The mixer handed out this channel because its former sound had ended. Forgetting that id
        // keeps the map from growing with each effect played. An owner of 0 means the channel has
        // had none.
        if (owner_[ch]) channelOf_.erase(owner_[ch]);
        owner_[ch] = id;
        channelOf_[id] = ch;
    }

    void stopEffect(std::uint32_t id) override {
        int ch = channel(id);
        if (ch >= 0) Mix_HaltChannel(ch);
        channelOf_.erase(id);
    }
    void pauseEffect(std::uint32_t id) override {
        int ch = channel(id);
        if (ch >= 0) Mix_Pause(ch);
    }
    void resumeEffect(std::uint32_t id) override {
        int ch = channel(id);
        if (ch >= 0) Mix_Resume(ch);
    }
    void setEffectsVolume(float v) override {
        volume_ = mixVolume(v);
        Mix_Volume(-1, volume_);  // every channel, the playing ones included
    }
    // Mix_Playing also counts paused channels, so a paused effect still reports true, unlike
    // paused music in isMusicPlaying.
    bool isEffectPlaying(std::uint32_t id) override {
        int ch = channel(id);
        return ch >= 0 && Mix_Playing(ch) != 0;
    }

    void playMusic(const std::string& path, bool loop) override {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        // The old music is already gone at this point, so a file that fails to load leaves silence
        // and a null music_, which the next call and the destructor both check for.
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            Log::instance().once("undecodable-sound:" + path, "audio",
                                 "cannot play " + path + ": " + Mix_GetError());
            return;
        }
        Mix_VolumeMusic(musicVolume_);
        // The counts differ from those for effects: here 1 plays once, while Mix_PlayChannel takes
        // 0 extra loops for the same. -1 repeats without end in both.
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float v) override {
        musicVolume_ = mixVolume(v);
        Mix_VolumeMusic(musicVolume_);
    }
    bool isMusicPlaying() override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

  private:
    // The channel still playing this id; -1 once the channel went to a newer sound, so a
    // stale stop never cuts someone else's effect.
    int channel(std::uint32_t id) const {
        auto it = channelOf_.find(id);
        if (it == channelOf_.end()) return -1;
        return owner_[it->second] == id ? it->second : -1;
    }

    void grow() {
        int n = std::min(channels_ * 2, kMaxChannels);
        channels_ = Mix_AllocateChannels(n);
        owner_.resize(channels_, 0);
        Mix_Volume(-1, volume_);  // new channels start at full volume otherwise
    }

    Mix_Chunk* load(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            Log::instance().once("undecodable-sound:" + path, "audio",
                                 "cannot play " + path + ": " + Mix_GetError());
        chunks_[path] = chunk;  // a failure is remembered: logged once, never retried
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::uint32_t, int> channelOf_;
    std::vector<std::uint32_t> owner_;
    int channels_ = 0;
    // Kept in mixer units, so that channels added by grow() and music started later get the volume
    // set earlier.
    int volume_ = MIX_MAX_VOLUME, musicVolume_ = MIX_MAX_VOLUME;
    Mix_Music* music_ = nullptr;
    bool opened_ = false;
};

}  // namespace

std::shared_ptr<AudioBackend> makeSdlMixerBackend() {
    auto b = std::make_shared<SdlMixerBackend>();
    if (!b->open()) return nullptr;
    return b;
}

}  // namespace hosts
