// The title screen: fairground scenery, the title in the chosen language, six characters that
// change expression every 5 s, the Play and language buttons and the settings panel (music,
// effects, screenshot share).
#pragma once

#include <array>
#include <cstdint>

#include "app/scene_frame.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

class MainScreen : public Screen<MainScreen> {
  public:
    enum PanelTag {
        kToggle = 1000,
        kMusic = 1002,
        kEffects = 1003,
        kShare = 1004,
        kFifth = 10005,
    };
    // Tag of the light's frame animation, so that only one runs.
    static constexpr engine::Tag kLightAnimationTag = 4711;

    bool init() override;
    void onExit() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;
    std::string typeName() const override { return "MainScreen"; }

    // Steps.
    void RandomExpression(float dt);
    void light_anim(float dt);
    void vocal_start(float dt);
    void Click_Play_Button(float dt);
    void touch_enable(float dt);
    void displayCustomPop(float dt);

    // The settings panel (title_settings_panel.cpp).
    void create_SettingPanel();
    void ActionOnSettingPanel(engine::MenuItem* item);
    void EnabledPanel(float dt);
    void DisabledPanel();
    void ShowSettingPanel();
    void HideSettingPanel();

    // What the screen built, for the state dump and the tests.
    engine::Layer* titleLayer() const { return titleLayer_; }
    engine::Sprite* titlePicture() const { return titlePicture_; }
    engine::Sprite* light() const { return light_; }
    engine::Sprite* playButton() const { return play_; }
    engine::Sprite* languageButton() const { return languageButton_; }
    engine::ParticleSystem* bubbles() const { return bubbles_; }
    engine::SkeletonAnimation* girl() const { return girl_; }
    engine::SkeletonAnimation* duck() const { return duck_; }
    engine::SkeletonAnimation* giraffe() const { return giraffe_; }
    engine::SkeletonAnimation* leopard() const { return leopard_; }
    engine::SkeletonAnimation* monkey() const { return monkey_; }
    engine::SkeletonAnimation* elephant() const { return elephant_; }
    engine::MenuItemImage* panelItem(int tag) const;
    engine::Menu* panelMenu() const { return panelMenu_; }
    int panelOpen() const { return panelOpen_; }
    std::uint32_t lastClickId() const { return lastClick_; }

  private:
    void buildScenery();
    void buildTitle();
    void buildCharactersAndButtons();
    void openLanguagePopup();
    void playClick();
    void shareScreenshot();

    engine::Sprite* background_ = nullptr;
    std::array<engine::Sprite*, 3> clouds_{};
    engine::Layer* titleLayer_ = nullptr;
    engine::Sprite* titlePicture_ = nullptr;
    engine::Sprite* light_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::Sprite* languageButton_ = nullptr;
    engine::ParticleSystem* bubbles_ = nullptr;
    engine::SkeletonAnimation* girl_ = nullptr;
    engine::SkeletonAnimation* duck_ = nullptr;
    engine::SkeletonAnimation* giraffe_ = nullptr;
    engine::SkeletonAnimation* leopard_ = nullptr;
    engine::SkeletonAnimation* monkey_ = nullptr;
    engine::SkeletonAnimation* elephant_ = nullptr;

    // Settings panel: toggle, music, effects, share, and a fifth item that is never reachable.
    std::uint32_t lastClick_ = 0;
    int panelOpen_ = 0;
    std::array<engine::MenuItemImage*, 5> panelItems_{};
    engine::Menu* panelMenu_ = nullptr;
};
