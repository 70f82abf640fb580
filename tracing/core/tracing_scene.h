// The tracing mechanism every character scene runs: checkpoints, guide toys, the pen grab, the
// touch-moved step with its brush passes, stroke tests and advance, the release, the stroke
// restart, the trace-sound gate and the completion pulse.
//
// S is the scene class; what it provides is stated by the concepts below (TracingHooks, and the
// optional hooks each under its own name). Steps stay members with their scene names, so whoever
// schedules a step makes one timer entry.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "app/scene_frame.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/core/policy.h"
#include "tracing/core/tables.h"

class ParticleSetup;

namespace tracing {

// Where a touch-moved step or a release left the pen, for the scene to react to once the step
// has run (its pop-up menu keeps out of the way while the pen is on the path).
enum class PenReport : std::uint8_t {
    None,      // no pen toy: the step did nothing
    OnPath,    // the pen toy met the current checkpoint and follows the finger
    LeftPath,  // it missed the current checkpoint: the stroke restarted
    Released,  // the finger came up
};

// Optional hooks, run when the scene has them.
// After each painting stamp.
template <class S>
concept StampsBrush = requires(S& s, engine::Vec2 at) {
    s.brushStamped(at);
};
// After the stroke tests of each brush pass.
template <class S>
concept TestsProgress = requires(S& s) {
    s.progressTested();
};
// After an advance to the next checkpoint.
template <class S>
concept ReportsAdvance = requires(S& s) {
    s.advanced();
};
// In place of the completion pulse and the reward step.
template <class S>
concept OwnsCompletion = requires(S& s) {
    s.completionReached();
};
// The reward step the completion schedules when the scene has no completion of its own.
template <class S>
concept CompletesByRewardStep = requires(S& s) {
    s.Img_random_pos(0.0f);
};
// static constexpr auto kSoundResetStep = &S::x: the step that reopens the trace-sound gate.
template <class S>
concept NamesSoundReset = requires {
    S::kSoundResetStep;
};
// A first toy show, which a restart of a stroke whose row asks for it schedules.
template <class S>
concept HasFirstShow = requires(S& s) {
    s.first_animal_show(0.0f);
};
// At a stroke end, before the next stroke's show is scheduled.
template <class S>
concept EndsStroke = requires(S& s, const StrokeRow& row) {
    s.strokeEnded(row);
};
// After a restart (row null: outside every restart range), in place of the show the stroke
// table gives it (scheduleRestartShow).
template <class S>
concept OwnsRestartShow = requires(S& s, const RestartRow* restart) {
    s.restarted(restart);
};

// What every scene on the mechanism provides, as public members; the completion is its own or
// the mechanism's pulse followed by the reward step.
template <class S>
concept TracingHooks = requires(S& s, const S& cs) {
    { S::tracingPolicy() } -> std::same_as<const TracingPolicy&>;
    { cs.characterTables() } -> std::same_as<const CharacterTables&>;  // the running character's
    { cs.particles() } -> std::convertible_to<ParticleSetup*>;         // the scene's particle layer
    { cs.tracedCharacter() } -> std::convertible_to<engine::Sprite*>;  // the picture traced over
    s.next_animal_show(0.0f);  // the next stroke's toy show, scheduled by the mechanism
}
&&(OwnsCompletion<S> || CompletesByRewardStep<S>);

// R is the room of the scene's table set: the arrays below hold every checkpoint and toy a row
// can name (tables.h proves it per set), so indices from the tables need no bound checks.
template <class S, TableRoom R>
class TracingScene : public Screen<S> {
  public:
    // S is complete here, where a scene is made: a missing hook fails by the concept's name.
    TracingScene() { static_assert(TracingHooks<S>, "the scene lacks a hook of the tracing core"); }

    // --- steps ---
    void set_touch(float dt = 0);
    // Checkpoints of the character: count, positions and the invisible sprites.
    void dumy_create();
    void dumy_set_position();
    // Guide toys: their count, then the transparent toys at their places.
    void animal_run();
    void animal_create();
    // Restarts the stroke of the current checkpoint.
    void reset();
    // Reopens the trace-sound gate and cuts the last sound started.
    void sound_flag_method(float dt = 0);
    // The pulse of the traced character after the last checkpoint.
    void render_done_scale(float dt = 0);

    // --- what the mechanism reads, for the scenes and tests ---
    int character() const { return character_; }
    engine::Sprite* penToy() const { return toys[1]; }
    // The checkpoint's hit box; empty when the character has no such checkpoint.
    engine::Rect checkpointBox(int i) const;
    // The stroke texture 1 to 4 whose stroke range holds the checkpoint, or 0.
    int textureOfCheckpoint(int checkpoint) const;
    // Number of the character's last checkpoint.
    int lastCheckpoint() const;

    // Tracing members.
    std::array<engine::Sprite*, R.toys + 1> toys{};          // 1 .. R.toys; toy 1 is the pen toy
    std::array<engine::RenderTexture*, 5> strokeTextures{};  // 1 .. 4
    engine::Sprite* paintBrush = nullptr;
    int traceSoundGate = 1;
    std::uint32_t lastEffectId = 0;
    int dragging = 0;
    int currentCheckpoint = 1;
    std::array<engine::Sprite*, R.checkpoints> checkpoints{};  // 1 .. the last checkpoint
    std::array<engine::Vec2, R.checkpoints> checkpointPositions{};
    int checkpointCount = 0;
    int progressIndex = 0;
    int toyCount = 0;
    // Set by a completion under a once-only policy; cleared by rearmCompletion().
    std::uint8_t completionRan = 0;
    void rearmCompletion() { completionRan = 0; }
    // Every stroke's painting cleared, as a replay or the reward step starts.
    void clearStrokes() {
        for (int i = 1; i <= 4; ++i) clearStrokeTexture(i);
    }

  protected:
    // The pen grab of the touch-began handler; true when it took the touch.
    bool grabPen();
    // One touch-moved step for a touch now at p (layer space) that came from q; the touch point
    // (location) is p.
    [[nodiscard]] PenReport traceStep(engine::Vec2 p, engine::Vec2 q);
    // The release of the touch-ended handler, after the touch point is stored; always Released.
    [[nodiscard]] PenReport releaseStep();
    // The stroke tests on the progress index.
    void strokeTests();
    // A toy show row: current checkpoint, pen toy and the fades (default fade `fade`).
    void applyShowRow(const ToyShowRow& row, float fade);
    // The toy show that the stroke table gives a restart (row) or a reset outside every restart
    // range (null), after the table's follow-up delay.
    void scheduleRestartShow(const RestartRow* row);

    void clearStrokeTexture(int texture);
    void hideMarker(int toy, bool opacityOnly);
    // Fades a toy in after the delay.
    void fadeToyIn(int toy, float delay, float duration);

    // The character this scene shows, put into its range by the set-up.
    int character_ = 1;

  private:
    S& self() { return static_cast<S&>(*this); }
    const S& self() const { return static_cast<const S&>(*this); }
    const StrokeTable& strokeTable() const { return self().characterTables().strokes; }
    // The restart row for the current checkpoint, with the policy's fallback.
    const RestartRow* restartRow() const;
};

}  // namespace tracing
