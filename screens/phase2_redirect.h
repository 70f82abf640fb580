// The lower-case chooser: 26 letters a to z, each with its animal, opening Phase2.
#pragma once

#include "screens/chooser_screen.h"

// Fills in the letter chooser for the lower-case set. The base reaches the protected hooks, and
// these call the public scene steps; previousAction is overridden too, because this chooser has a
// neighbour on both sides.
class Phase2_Redirect : public Screen<Phase2_Redirect, LetterChooser> {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase2_Redirect"; }

    void level_redirect(float dt = 0) override;
    void levelscreen_redirect(float dt = 0);
    void open_setting_screen(float dt = 0);
    void NextScene(float dt = 0);
    void PreviousScene(float dt = 0);

    static const engine::Vec2 kTilePoints[26];
    static const engine::Vec2 kPicturePoints[26];

  protected:
    void homeAction() override;
    void settingsAction() override;
    void nextAction() override;
    void previousAction() override;
};
