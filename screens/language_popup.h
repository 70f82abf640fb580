// The language pop-up: eleven language buttons and a close button over a background that
// takes every tap meant for the screen below.
#pragma once

#include <array>

#include "app/scene_frame.h"
#include "engine/menu.h"

class LanguageSelection : public Screen<LanguageSelection> {
  public:
    static constexpr engine::Tag kBackgroundTag = 1000;
    static constexpr engine::Tag kCloseTag = 1001;
    // Where a closed or used pop-up is parked.
    static constexpr engine::Vec2 kParked{564654592.0f, 56456456.0f};

    bool init() override;
    void Button_TouchMethod(engine::MenuItem* item);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    std::string typeName() const override { return "LanguageSelection"; }

    // Design position of language item i before the pop-up's factors.
    static engine::Vec2 languagePosition(int i);

    engine::MenuItem* backgroundItem() const { return background_; }
    engine::MenuItem* closeItem() const { return close_; }
    engine::MenuItem* languageItem(int i) const { return languages_.at(i); }

  private:
    engine::Size window_;
    float xFactor_ = 1, yFactor_ = 1;
    engine::MenuItem* background_ = nullptr;
    engine::Menu* backgroundMenu_ = nullptr;
    engine::MenuItem* close_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    std::array<engine::MenuItem*, 11> languages_{};
    std::array<engine::Menu*, 11> languageMenus_{};
};
