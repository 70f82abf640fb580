// The memory card games under test: either variant opened on a first visit or on a later round,
// touches on its cards, and a player that finds every pair.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/particles.h"
#include "minigames/memory/matching_alphabates.h"
#include "minigames/memory/matching_number.h"
#include "minigames/memory/memory_game.h"
#include "tests/effects/effects_fixture.h"

struct MemoryVariantCase {
    const char* name;
    const MemoryGameVariant* variant;
    std::function<engine::Ptr<engine::Scene>()> scene;
};

inline const MemoryVariantCase kMemoryVariants[] = {
    {"letters", &kLetterMemory, [] { return Matching_Alphabates::scene(); }},
    {"numbers", &kNumberMemory, [] { return Matching_Number::scene(); }},
};

class MemoryFixture : public EffectsFixture {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    // A fresh engine running a new scene of the variant, on the globals as they stand.
    MemoryGame* open(const MemoryVariantCase& v) {
        engine::Director::reset();
        engine::audio().reset();
        engine::Log::instance().clear();
        engine::director().runWithScene(v.scene());
        return game();
    }
    // The first round of a visit from the activity chooser.
    MemoryGame* openFirstVisit(const MemoryVariantCase& v) {
        *v.variant->introShown = false;
        Number_MemoryGame_Done = 0;
        return open(v);
    }
    // A later round that lays out `cards`, as the round after `counter` completed rounds.
    MemoryGame* openRound(const MemoryVariantCase& v, int cards, int counter = 1) {
        *v.variant->introShown = true;
        Number_MemoryGame_Done = counter;
        *v.variant->cardCount = cards;
        return open(v);
    }
    // A later round once its faces are placed and touch is on.
    MemoryGame* openShuffled(const MemoryVariantCase& v, int cards) {
        MemoryGame* g = openRound(v, cards);
        stepSeconds(2.3);
        return g;
    }

    MemoryGame* game() const { return dynamic_cast<MemoryGame*>(mainLayer()); }

    static engine::Vec2 window(engine::Vec2 design) { return {design.x, 768.0f - design.y}; }
    void down(engine::Vec2 p) {
        engine::director().dispatchTouch(engine::TouchPhase::Began, 1, window(p));
        stepFrames(1);
    }
    void up(engine::Vec2 p) {
        engine::director().dispatchTouch(engine::TouchPhase::Ended, 1, window(p));
        stepFrames(1);
    }
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
    // Where card i's face lies on the screen (the layer is not shifted on a tablet).
    static engine::Vec2 face(const MemoryGame* g, int i) { return g->faceHitBoxes[i]->position(); }
    void tapCard(const MemoryGame* g, int i) { tap(face(g, i)); }

    // Picks both cards of every pair and waits out each compare; returns the time of the last lift.
    double winRound(MemoryGame* g) {
        double lastLift = 0;
        for (int p = 0; p < g->pairsInRound; ++p) {
            tapCard(g, 2 * p);
            down(face(g, 2 * p + 1));
            lastLift = engine::director().time();
            up(face(g, 2 * p + 1));
            if (p + 1 < g->pairsInRound) stepSeconds(1.05);
        }
        return lastLift;
    }

    static std::size_t effectCount() { return audioCalls("effect").size(); }
    static std::vector<double> effectTimes(const std::string& file) {
        std::vector<double> out;
        for (const auto& c : audioCalls("effect", file)) out.push_back(c.t);
        return out;
    }
    static std::size_t logCount(const std::string& line) {
        std::size_t n = 0;
        for (const auto& l : engine::Log::instance().lines())
            if (l.find(line) != std::string::npos) ++n;
        return n;
    }
    static std::vector<engine::ParticleSystem*> bursts(engine::Node* parent, const std::string& file) {
        std::vector<engine::ParticleSystem*> out;
        for (const auto& c : parent->children())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get()); p && p->fileName() == file)
                out.push_back(p);
        return out;
    }
    static bool near(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.01f) {
        return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
    }
};
