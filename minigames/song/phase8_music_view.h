// The alphabet song: the letters jump out of a hat and drift across on two rows, bursting by
// themselves while the song plays (view 1) or popped by the child's taps (view 2).
#pragma once

#include <string>
#include <vector>

#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/setting_panel.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "minigames/song/phase8_letters.h"

class Phase8_musicView : public Screen<Phase8_musicView>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase8_musicView"; }

    int activityNumber() const override { return 8; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {nextButton, previousButton}; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;

    void generateRndmPos();
    void StartView(float dt = 0);
    void genRndmQue();
    void changeBubbleTexture();
    void MoveBubblesAction(float dt = 0);
    void ABCDSong(float dt = 0);
    void CheckPosAlpha(float dt = 0);
    void jumpAnim(float dt = 0);
    void RegenerateScene(float dt = 0);
    void changeScene(float dt = 0);
    void NextScene(float dt = 0);
    void PreviousScene(float dt = 0);
    void method_level(engine::MenuItem* sender = nullptr);

    bool songMode() const { return view != 2; }
    const SongSide& side() const { return kSongSides[direction == 2 ? 1 : 0]; }
    bool isPopped(int letter) const { return letters[letter]->opacity() == 254; }

    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
    int letterStyle = 0;
    int poppedCount = 0;
    int direction = 0;
    int driftDistance = 0;
    engine::MenuItemImage* cornerMenuItem = nullptr;
    engine::Menu* cornerMenu = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* frontPicture = nullptr;
    // Letter i (1..26) at index i; index 0 unused.
    engine::Sprite* letters[kSongLetters + 1] = {};
    engine::Sprite* letterStrings[kSongLetters + 1] = {};
    // Each letter bursts once a run.
    bool burst[kSongLetters + 1] = {};
    engine::Sprite* modeToggle = nullptr;
    engine::Sprite* curtain = nullptr;
    engine::Sprite* hat = nullptr;
    engine::Sprite* handPointer = nullptr;
    engine::Vec2 upperRowStart, lowerRowStart;

  private:
    void switchMode(bool toTapMode);
    void closeCurtain();
    void burstLetter(int letter);
    void pop(int letter);
    void leaveTo(const char* className, bool resetView, bool buttonSound);
};
