// The upper-case chooser: 26 letters A to Z, each with its toy, opening phase1.
#pragma once

#include "screens/chooser_screen.h"

class phase1_redirect : public Screen<phase1_redirect, LetterChooser> {
  public:
    bool init() override;
    std::string typeName() const override { return "phase1_redirect"; }

    void level_redirect(float dt = 0) override;
    void levelscreen_redirect(float dt = 0);
    void open_setting_screen(float dt = 0);
    void NextScene(float dt = 0);

    static const engine::Vec2 kTilePoints[26];
    static const engine::Vec2 kPicturePoints[26];

  protected:
    void homeAction() override;
    void settingsAction() override;
    void nextAction() override;
};
