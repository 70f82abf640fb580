// The title screen reached the way start-up reaches it, and the helpers its tests share.
#pragma once

#include <filesystem>
#include <string>

#include "app/scene_frame.h"
#include "engine/platform.h"
#include "screens/main_screen.h"
#include "tests/app/app_fixture.h"

class TitleFixture : public ShellFixture {
  protected:
    // Start-up, then the splash's half second: the title is built in the last of those frames.
    void toTitle(engine::Size window = {1024, 768}) {
        startUp(window);
        stepFrames(30);
        ASSERT_EQ(sceneName(), "MainScreen");
        title = static_cast<MainScreen*>(mainLayer());
    }

    // Centre of a node's content in design space (the title layer's own motion included).
    static engine::Vec2 centre(const engine::Node* n) {
        engine::Size s = n->contentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    // Audio calls from index `from` on, of one kind and file.
    int audioCount(std::size_t from, const std::string& op, const std::string& file = "") const {
        int n = 0;
        const auto& calls = engine::audio().calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == op && (file.empty() || calls[i].file == file)) ++n;
        return n;
    }

    // A title music file, so that the audio engine counts the music as playing.
    void provideMusic() {
        std::filesystem::copy_file(ABC_SOURCE_DIR "/tests/fixtures/media/beep.wav",
                                   std::filesystem::path(assetsDir()) / "MAIN SCREEN .mp3",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Start-up again from scratch with the title music present and the music switch as given,
    // played through the splash's half second.
    void restartWithMusic(bool musicOn) {
        engine::Director::reset();
        resetGlobals();
        engine::audio().reset();
        provideMusic();
        startUp();
        isBackground_SoundOn = musicOn;
        stepFrames(30);
    }

    // Presses and lets go of the back key, then plays a frame.
    void backKey() {
        engine::director().dispatchBackKey();
        stepFrames(1);
    }

    MainScreen* title = nullptr;
};
