// The letter and number choosers share one frame: background, home, settings, next and
// (parked) previous buttons, the particle helper, the back key; the letter choosers also share
// their tiles.
#pragma once

#include <array>
#include <string>

#include "app/scene_frame.h"
#include "engine/node_ref.h"
#include "engine/sprite.h"

class ParticleSetup;

class ChooserScreen : public SceneFrame {
  public:
    enum class Button { None, Settings, Home, Next, Previous };

    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;

    engine::Sprite* background = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* settingsButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    // Parked for good; the upper-case chooser has none.
    engine::Sprite* previousButton = nullptr;
    ParticleSetup* particles = nullptr;

    // What differs between the choosers' frames.
    struct Frame {
        const char* analytics;
        bool stopEffects;
        const char* tabletBackground;
        const char* phoneBackground;
        // Screen places: on a long phone both move by I5_Width against the layer's shift.
        engine::Vec2 home;
        engine::Vec2 settings;
        bool hasPrevious;
        float settingsDelay, homeDelay, nextDelay;
        engine::NodeRef<ParticleSetup>* particleGlobal;
    };

  protected:
    // Set-up up to the background: host, effects, analytics, particle helper, touch on.
    void buildFrame(const Frame& f);
    // The buttons, after the characters.
    void addButtons();
    // Banner room and the back-key guard.
    void finishSetup();

    // Tests settings, home, next and previous at the touch point; the first hit gets the
    // feedback and its action after the button's delay.
    Button tapButtons();
    // A choice is taken: touch and the back key stay off, whatever the 3.0 s guard had planned,
    // so nothing can start a second scene change while the first is pending.
    void acceptChoice();

    virtual void homeAction() = 0;
    virtual void settingsAction() = 0;
    virtual void nextAction() = 0;
    virtual void previousAction() {}

    // Next and previous: back key off, effects stopped, the neighbour (a registered scene name)
    // with the round fade.
    void goToNeighbour(const char* className);

    // Sprite scaled by (POSX, POSY), 0.9 POSX in x on a long phone.
    engine::Ptr<engine::Sprite> makeButton(const char* picture, engine::Vec2 at);

    Frame frame_{};
};

class LetterChooser : public ChooserScreen {
  public:
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    virtual void level_redirect(float dt = 0) = 0;

    // 1 to 26; 0 unused.
    std::array<engine::Sprite*, 27> tiles{};
    std::array<engine::Sprite*, 27> pictures{};

    struct Letters {
        const char* tilePicture;  // "%d" with the letter number
        const char* companionPicture;
        const engine::Vec2* tilePoints;  // 26 design points, A / a first
        const engine::Vec2* picturePoints;
        float pulse;           // tap scale factor
        const char* tapSound;  // or nullptr
        int* chosen;           // the global that takes the letter
        float redirectDelay;
    };

  protected:
    void buildLetters(const Letters& l);

    const Letters* letters_ = nullptr;
};
