// The activity-settings screens: three switches (demonstration, animal intro, guided tracing)
// with a cross over each one that is off; at least one stays on. The number and the letter
// activities' screens share this layer.
#pragma once

#include "app/scene_frame.h"
#include "engine/sprite.h"

class ActivitySettingsLayer : public SceneFrame {
  public:
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;

    static constexpr engine::Vec2 kHintPoint{790, 195};
    static constexpr engine::Vec2 kAnimPoint{505, 433};
    static constexpr engine::Vec2 kAlphaPoint{243, 194};
    static constexpr const char* kTitleKey = "You can customize the game by turning each activity ON or OFF!";

    engine::Sprite* background = nullptr;
    // Parked for good: the back key is the way back.
    engine::Sprite* backButton = nullptr;
    engine::Sprite* hintSwitch = nullptr;
    engine::Sprite* animSwitch = nullptr;
    engine::Sprite* alphaSwitch = nullptr;
    engine::Sprite* hintCross = nullptr;
    engine::Sprite* animCross = nullptr;
    engine::Sprite* alphaCross = nullptr;
    engine::Label* title = nullptr;

    // The screen's switch globals and their store keys.
    struct Switches {
        const char* analytics;
        bool hidesPromotion;
        bool* alpha;
        bool* anim;
        bool* hint;
        int* count;
        const char* alphaKey;
        const char* animKey;
        const char* hintKey;
        const char* countKey;
        bool alphaJelly;
    };

  protected:
    void build(const Switches& s);
    // The activity's chooser with the round fade.
    virtual void openChooser() = 0;

  private:
    void tapSwitch(bool& flag, const char* key, engine::Sprite* cross, bool jelly);
    void backButtonAction(float dt);

    const Switches* switches_ = nullptr;
};
