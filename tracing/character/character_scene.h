// The shell every character scene has around the tracing core: the set-up run from the record's
// recipe, the service steps, the back button and back key, the previous and next character
// buttons, the touch-moved and touch-ended handlers with the pop-up menu's answer to the pen, and
// the members the three scenes share.
//
// S is the scene class, R its record (character_record.h). The touch-began routing and the
// scene's own set-up steps stay S's.
#pragma once

#include <array>
#include <vector>

#include "chrome/setting_panel.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/character/character_parts.h"
#include "tracing/character/character_record.h"
#include "tracing/core/tracing_scene.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
}  // namespace engine

namespace tracing {

// What a character scene provides beside the tracing core's hooks: its own set-up steps
// (SetUpStep::Own1 ...), public.
template <class S>
concept CharacterHooks = TracingHooks<S> && requires(S& s) {
    s.ownSetUp(SetUpStep::Own1);
};

// Optional: leaving for another character also leaves the scene's tap phase.
template <class S>
concept LeavesTapPhase = requires(S& s) {
    s.leaveTapPhase();
};

template <class S, const CharacterRecord& R>
class CharacterScene : public TracingScene<S, R.room>, public SettingPanelOwner {
  public:
    // The scene's record, for whoever opens the scene on a character (*record.chosen).
    static constexpr const CharacterRecord& record = R;
    // One picture per character, first to last, by character.
    using CharacterSprites = std::array<engine::Sprite*, R.last + 1>;

    // Runs the record's recipe, step by step.
    bool init() override;

    int activityNumber() const override { return R.activity; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {backButton}; }

    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;

    // --- service steps ---
    // The back key stays off once the back button was touched.
    void check_keyPad(float dt = 0);
    // The corner menu's button: out to the level chooser with the click.
    void method_level(engine::MenuItem* sender = nullptr);
    // Out to the scene's chooser, the back button's way.
    void DigitLevelScreen(float dt = 0);
    // The scene again, on the character a character button has chosen.
    void NextNumber(float dt = 0);
    // Every frame: the eraser brush uncovers the colour character along its way.
    void move_animation(float dt = 0);

    // --- what the tracing core asks of the scene ---
    const CharacterTables& characterTables() const { return R.tables(this->character_); }
    ParticleSetup* particles() const { return R.particles->get(); }
    engine::Sprite* tracedCharacter() const { return greyCharacters[this->character_]; }
    // The scene's pop-up menu, or nullptr.
    SettingPanel* menu() const { return R.menu->get(); }

    // Members the set-up builds.
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    CharacterSprites blackCharacters{};
    CharacterSprites colourCharacters{};
    CharacterSprites greyCharacters{};
    // The small grey character is the trace-again button, the small colour one the show-again one.
    CharacterSprites traceAgainButtons{};
    CharacterSprites showAgainButtons{};
    engine::Sprite* backButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* pointerArrow = nullptr;
    engine::Sprite* eraserBrush = nullptr;
    engine::RenderTexture* revealTexture = nullptr;
    engine::MenuItemImage* cornerMenuButton = nullptr;
    engine::Menu* cornerMenu = nullptr;
    // The eraser brush and its (-1, -1) neighbour in the layer's space, every frame.
    std::array<engine::Vec2, 2> eraserPoints{};

  protected:
    // S is complete here, where a scene is made: a missing hook fails by the concept's name.
    CharacterScene() {
        static_assert(CharacterHooks<S>, "the scene lacks a hook of the character scene");
        static_assert(R.rows.size() <= kMostRows, "a scene has at most five picture rows");
    }

    // The previous or next character button under the touch point: its tap, and true.
    bool tapCharacterButtons();
    // The back button under the touch point: its press and the chooser a second later, and true.
    bool pressBackIfTouched();

  private:
    static constexpr std::size_t kMostRows = 5;
    S& self() { return static_cast<S&>(*this); }
    void setUp(SetUpStep step);
    CharacterSprites& row(CharacterRow r);
    void characterButtonTap(engine::Sprite* button);
};

}  // namespace tracing
