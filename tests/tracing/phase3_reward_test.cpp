// The number scene's counting animals (intro and replay), the reward step in each of its three
// layouts and the taps of the tap phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "hosts/headless_player.h"
#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/phase1_fixture.h"
#include "tracing/numbers/numbers_animals_table.h"

using engine::Vec2;

namespace {

const Vec2 kParked(10000, 10000);

Vec2 at(tracing::DesignPoint p) {
    return {p.x, p.y};
}

// Index of the first log line that holds the text, or -1.
int logIndex(const std::string& text) {
    const auto& lines = engine::Log::instance().lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return int(i);
    return -1;
}

}  // namespace

class CountingAnimalsTest : public NumberSceneFixture {};

// One table over 0 to 10: kind, file, count, places, scales, z and the animation queue.
TEST_F(CountingAnimalsTest, EveryDigitStandsItsAnimalsAsTheTableSays) {
    struct Expect {
        int count;
        const char* file;
        float scale;
        const char* names[3];
    };
    const Expect kExpect[11] = {
        {2, "liopord.json", 0.5f, {"idle", nullptr, nullptr}},
        {1, "Kangaroo_300.json", 0.8f, {"Idle", "idle_EB", "Tap"}},
        {2, "Giraffe.json", 0.5f, {"idle", "idle_EB", "Tap"}},
        {3, "cat.json", 0.8f, {"idle", "idle_EB", "Tap"}},
        {4, "dragon.json", 0.5f, {"idle", "idle_EB", "Tab"}},
        {5, "Zebra.json", 0.3f, {"idel", "idle_EB", "Tap"}},
        {6, "R-rooster.json", 0.5f, {"idle", "idle_EB", "Tap"}},
        {7, "phase3_obj7.png", 0.35f, {}},
        {8, "Quail.json", 0.5f, {"idle", "idle_EB", "Tap"}},
        {9, "snail.json", 0.3f, {"Idle", "idle_EB", "Tap"}},
        {10, "Mouse.json", 0.15f, {"idel", "idle_EB", "Tap"}},
    };
    for (int d = 0; d <= 10; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        const Expect& e = kExpect[d];
        phase3_Numbers* p = open(d);
        const auto& row = tracing::countingAnimals(d);
        ASSERT_EQ(int(row.positions.size()), e.count);
        for (int i = 0; i < 13; ++i) {
            engine::SkeletonAnimation* s = p->countingAnimals[i];
            if (d == 7 || i >= e.count) {
                EXPECT_EQ(s, nullptr) << i;
                continue;
            }
            ASSERT_NE(s, nullptr) << i;
            EXPECT_EQ(s->displayName(), e.file);
            EXPECT_EQ(s->zOrder(), 50);
            EXPECT_EQ(s->position(), at(row.positions[i]));
            EXPECT_FLOAT_EQ(s->scaleX(), d == 0 && i == 1 ? -e.scale : e.scale);
            EXPECT_FLOAT_EQ(s->scaleY(), e.scale);
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(s->currentAnimation(), e.names[0]);
            EXPECT_EQ(s->currentLoop(), e.names[1] == nullptr);
        }
        for (int i = 0; i < 7; ++i) {
            engine::Sprite* o = p->sevenObjects[i];
            if (d != 7) {
                EXPECT_EQ(o, nullptr);
                continue;
            }
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->zOrder(), 200);
            EXPECT_EQ(o->position(), at(row.positions[i]));
            EXPECT_FLOAT_EQ(o->scaleX(), 0.35f);
        }
        // The queue: the first two once, then the third loops.
        if (d != 0 && d != 7) {
            engine::SkeletonAnimation* s = p->countingAnimals[0];
            stepSeconds(s->animationDuration(e.names[0]) + 0.05);
            EXPECT_EQ(s->currentAnimation(), e.names[1]);
            EXPECT_FALSE(s->currentLoop());
            stepSeconds(s->animationDuration(e.names[1]));
            EXPECT_EQ(s->currentAnimation(), e.names[2]);
            EXPECT_TRUE(s->currentLoop());
        }
    }
}

TEST_F(CountingAnimalsTest, LeopardsMeetAndVanishAndSevensObjectsWobble) {
    phase3_Numbers* p = open(0);
    auto* a = p->countingAnimals[0];
    auto* b = p->countingAnimals[1];
    stepSeconds(1.15);
    EXPECT_EQ(a->position(), Vec2(645, 2));
    stepSeconds(0.3);
    EXPECT_EQ(a->position(), Vec2(567, 2));
    EXPECT_EQ(b->position(), Vec2(486, 2));
    EXPECT_FLOAT_EQ(b->scaleX(), -0.5f);
    stepSeconds(1.2);  // 2.65 s: the scale actions have ended
    EXPECT_FLOAT_EQ(a->scaleX(), 0);
    EXPECT_FLOAT_EQ(b->scaleY(), 0);
    EXPECT_TRUE(a->isVisible());
    stepSeconds(2.5);  // the dispatch hides them
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    phase3_Numbers* seven = open(7);
    struct Sample {
        double t;
        float angle;
    };
    // Each round: 0.5 s still, then 20, 0, -20, 0 over 0.5 s each; five rounds in 12.5 s.
    const Sample kSamples[] = {{0.5, 0}, {1.0, 20}, {1.5, 0}, {2.0, -20}, {2.5, 0}, {3.5, 20}, {12.5, 0}};
    stepFrames(1);  // the actions' first step, their time 0
    double t = 0;
    for (const Sample& s : kSamples) {
        stepSeconds(s.t - t);
        t = s.t;
        for (engine::Sprite* o : seven->sevenObjects) EXPECT_NEAR(o->rotation(), s.angle, 0.01) << s.t;
    }
    EXPECT_EQ(seven->sevenObjects[0]->numberOfRunningActions(), 0u);
}

TEST_F(CountingAnimalsTest, CountingVoiceFromTwoSecondsCutByTheDispatch) {
    for (bool hideIntro : {false, true}) {
        SCOPED_TRACE(hideIntro ? "intro off" : "intro on");
        engine::audio().reset();
        hideAnim = hideIntro;
        hideHint = true;  // guided tracing off: the demonstration ends in the reward step
        phase3_Numbers* p = open(5);
        EXPECT_EQ(p->dispatchPending, !hideIntro);
        if (hideIntro) EXPECT_FALSE(p->countingAnimals[0]->isVisible());  // hidden at set-up
        stepSeconds(1.95);
        EXPECT_EQ(effectCount("animalSnd5.mp3"), 0);
        stepSeconds(0.1);
        EXPECT_EQ(effectCount("animalSnd5.mp3"), 1);
        stepSeconds(3.2);
        // When the voice was cut: the first stop of every effect, or of the voice, after it began.
        double began = -1, cut = -1;
        std::uint32_t id = 0;
        for (const auto& c : engine::audio().calls()) {
            if (c.op == "effect" && c.file == "animalSnd5.mp3") began = c.t - t0, id = c.id;
            if (began >= 0 && cut < 0 && (c.op == "stop-all" || (c.op == "stop" && c.id == id)))
                cut = c.t - t0;
        }
        EXPECT_NEAR(began, 2.0, 0.02);
        // Intro on: the dispatch at 5.0 s. Intro off: it runs under the demonstration of 5 until
        // its end call, the reward step, at 0.1 + 3.5 s.
        EXPECT_NEAR(cut, hideIntro ? 3.6 : 5.0, 0.04);
        EXPECT_FALSE(p->countingAnimals[0]->isVisible() && !hideIntro);
    }
}

// --- the reward step ---

class RewardStep : public NumberSceneFixture {
  protected:
    // The digit straight into its reward step (all three sub-activities off), in the layout.
    phase3_Numbers* reward(int digit, int layout) {
        hideAnim = hideHint = hideAlpha = true;
        phase3_Numbers* p = open(digit);
        engine::Log::instance().clear();
        engine::audio().reset();
        engine::Random::instance().handNext({layout - 1 + 3 * 7});
        stepFrames(2);  // completeAlphabet 0.001 s after the dispatch
        EXPECT_EQ(p->rewardLayout, layout);
        EXPECT_TRUE(p->tapPhaseFlag);
        return p;
    }
    engine::Node* animal(phase3_Numbers* p) const {
        return p->digit() == 7 ? static_cast<engine::Node*>(p->sevenObjects[0]) : p->countingAnimals[0];
    }
};

TEST_F(RewardStep, EachLayoutPlacesTheButtonsAndBringsEveryDigitsAnimal) {
    struct Layout {
        const char* log;
        Vec2 show, trace;
        double showIn, traceIn;
        Vec2 skeletonStart, spriteStart;
        double animalDelay;
    };
    const Layout kLayouts[3] = {
        {"----rndm 1", {335, 351}, {327, 572}, 1.0, 1.0, {1599, 380}, {1686, 510}, 0.5},
        {"----rndm 2", {761, 471}, {254, 476}, 2.5, 1.0, {1475, 360}, {1500, 430}, 1.0},
        {"----rndm 3", {748, 350}, {276, 351}, 1.0, 1.0, {495, 1480}, {495, 1480}, 0.5},
    };
    const Vec2 kTargets[11][3] = {
        {{599, 380}, {475, 360}, {495, 480}}, {{599, 380}, {440, 360}, {445, 420}},
        {{640, 380}, {520, 360}, {525, 420}}, {{599, 380}, {405, 360}, {420, 450}},
        {{599, 380}, {475, 360}, {495, 480}}, {{640, 380}, {500, 360}, {546, 420}},
        {{599, 380}, {400, 360}, {409, 460}}, {{686, 510}, {500, 430}, {495, 480}},
        {{599, 380}, {526, 410}, {510, 485}}, {{599, 380}, {380, 411}, {400, 480}},
        {{599, 380}, {500, 360}, {495, 440}},
    };
    const float kScales[11] = {0.4f, 0.7f, 0.4f, 0.7f, 0.7f, 0.4f, 0.7f, 1.0f, 1.0f, 0.7f, 0.3f};
    const char* kAnimations[11] = {"idle", "Idle",  "idle", "idle", "idle", "idel",
                                   "idle", nullptr, "idle", "Idle", "idel"};
    for (int layout = 1; layout <= 3; ++layout) {
        const Layout& l = kLayouts[layout - 1];
        for (int d = 0; d <= 10; ++d) {
            SCOPED_TRACE("layout " + std::to_string(layout) + " digit " + std::to_string(d));
            phase3_Numbers* p = reward(d, layout);
            // The layout's log line and entry sound; layout 2's three sounds come later.
            const int logAt = logIndex(l.log);
            ASSERT_GE(logAt, 0);
            const int sounds = effectCount("character & alphabet entry.mp3");
            EXPECT_EQ(sounds, layout == 2 ? 0 : 1);
            // Letters, toys and strokes gone; the animal at its start, scaled and playing.
            EXPECT_EQ(p->blackCharacters[d]->position(), kParked);
            EXPECT_EQ(p->greyCharacters[d]->position(), kParked);
            EXPECT_EQ(p->strokeTextures[1]->position(), kParked);
            for (int i = 1; i < p->toyCount; ++i) EXPECT_EQ(p->toys[i]->position(), kParked) << i;
            engine::Node* a = animal(p);
            EXPECT_TRUE(a->isVisible());
            EXPECT_EQ(a->position(), d == 7 ? l.spriteStart : l.skeletonStart);
            EXPECT_FLOAT_EQ(a->scaleX(), kScales[d]);
            EXPECT_FLOAT_EQ(a->scaleY(), kScales[d]);
            if (kAnimations[d]) {
                auto* s = static_cast<engine::SkeletonAnimation*>(a);
                EXPECT_EQ(s->currentAnimation(), kAnimations[d]);
                EXPECT_TRUE(s->currentLoop());
            }
            // The animal waits, then moves in 1.0 s.
            stepSeconds(l.animalDelay - 0.05);
            EXPECT_EQ(a->position(), d == 7 ? l.spriteStart : l.skeletonStart);
            stepSeconds(1.1);
            EXPECT_EQ(a->position(), kTargets[d][layout - 1]);
            EXPECT_EQ(p->rewardPositions[layout][2], kTargets[d][layout - 1]);
            // The buttons enter from beyond the edge to their places, at 1.3.
            stepSeconds(std::max(l.showIn, l.traceIn) + 0.5 - l.animalDelay - 1.05 + 0.05);
            EXPECT_EQ(p->showAgainButtons[d]->position(), l.show);
            EXPECT_EQ(p->traceAgainButtons[d]->position(), l.trace);
            EXPECT_FLOAT_EQ(p->showAgainButtons[d]->scaleX(), 1.3f);
            if (layout == 2) EXPECT_EQ(effectCount("character & alphabet entry.mp3"), 2);
        }
    }
}

// One tap hits one thing: the big digits at their full 1.3, the character buttons at the 1.2 of
// their pulse and the animal at its target never meet, in any layout, for any digit.
TEST_F(RewardStep, ButtonsCharacterButtonsAndAnimalNeverMeet) {
    auto grown = [](engine::Rect r, float by) {
        const float w = r.size.width * by, h = r.size.height * by;
        return engine::Rect(r.midX() - w / 2, r.midY() - h / 2, w, h);
    };
    for (int layout = 1; layout <= 3; ++layout) {
        for (int d = 0; d <= 10; ++d) {
            SCOPED_TRACE("layout " + std::to_string(layout) + " digit " + std::to_string(d));
            phase3_Numbers* p = reward(d, layout);
            stepSeconds(4.2);  // everything in place, before the first idle pulse
            const std::vector<std::pair<const char*, engine::Rect>> boxes = {
                {"show-again", p->showAgainButtons[d]->boundingBox()},
                {"trace-again", p->traceAgainButtons[d]->boundingBox()},
                {"animal", animal(p)->boundingBox()},
                {"previous", grown(p->prevButton->boundingBox(), 1.2f)},
                {"next", grown(p->nextButton->boundingBox(), 1.2f)},
            };
            for (std::size_t i = 0; i < boxes.size(); ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(boxes[i].second.intersectsRect(boxes[j].second))
                        << boxes[i].first << " meets " << boxes[j].first;
        }
    }
}

TEST_F(RewardStep, SevensObjectKeepsItsWobbleAngleOutsideLayoutTwo) {
    for (int layout = 1; layout <= 3; ++layout) {
        SCOPED_TRACE(layout);
        hideAnim = hideHint = hideAlpha = false;
        hideAnim = true;
        hideAlpha = true;
        phase3_Numbers* p = open(7);
        stepSeconds(0.9);  // the objects lean towards 20
        // Straight into the reward from mid-wobble.
        const float angle = p->sevenObjects[0]->rotation();
        ASSERT_GT(std::fabs(angle), 1.0f);
        engine::Random::instance().handNext({layout - 1});
        p->completeAlphabet();
        EXPECT_EQ(p->sevenObjects[0]->rotation(), layout == 2 ? 0.0f : angle);
        EXPECT_EQ(p->sevenObjects[0]->numberOfRunningActions(), 1u);  // only its move in
    }
}

TEST_F(RewardStep, TimelineOfPulsesBurstAndIdlePulses) {
    phase3_Numbers* p = reward(4, 1);
    struct Sample {
        double t;
        float nav;           // the character buttons' scale
        float showX, showY;  // the show-again button's
        float traceX;
        int bursts;
    };
    // The step ran one frame in; samples are seconds after it.
    const Sample kSamples[] = {
        {0.45, 1.0f, 1.3f, 1.3f, 1.3f, 0}, {0.65, 1.2f, 1.3f, 1.3f, 1.3f, 0},
        {0.95, 1.0f, 1.3f, 1.3f, 1.3f, 0}, {1.45, 1.2f, 1.3f, 1.3f, 1.3f, 0},
        {1.65, 1.0f, 1.3f, 1.3f, 1.3f, 1}, {1.95, 1.0f, 1.3f, 1.3f, 1.3f, 1},
        {5.0, 1.0f, 1.3f, 1.3f, 1.3f, 1},  {5.5, 1.0f, 1.0f, 0.8f, 1.3f, 1},
        {6.0, 1.0f, 1.3f, 1.3f, 1.3f, 1},  {7.0, 1.0f, 1.3f, 1.3f, 1.0f, 1},
        {11.5, 1.0f, 1.0f, 0.8f, 1.3f, 1}, {14.5, 1.0f, 1.3f, 1.3f, 1.0f, 1},
    };
    double t = 0;
    for (const Sample& s : kSamples) {
        stepSeconds(s.t - t);
        t = s.t;
        SCOPED_TRACE(s.t);
        EXPECT_NEAR(p->prevButton->scaleX(), s.nav, 0.03);
        EXPECT_NEAR(p->nextButton->scaleY(), s.nav, 0.03);
        EXPECT_NEAR(p->showAgainButtons[4]->scaleX(), s.showX, 0.03);
        EXPECT_NEAR(p->showAgainButtons[4]->scaleY(), s.showY, 0.03);
        EXPECT_NEAR(p->traceAgainButtons[4]->scaleX(), s.traceX, 0.03);
        EXPECT_EQ(effectCount("particle.mp3"), s.bursts);
    }
}

TEST_F(RewardStep, ZerosFirstLeopardComesBackUnmirrored) {
    phase3_Numbers* p = reward(0, 3);
    EXPECT_TRUE(p->countingAnimals[0]->isVisible());
    EXPECT_FALSE(p->countingAnimals[1]->isVisible());
    EXPECT_FLOAT_EQ(p->countingAnimals[0]->scaleX(), 0.4f);
}

// --- taps of the tap phase ---

TEST_F(RewardStep, ShowAgainReplaysTheDemonstrationAndTheRewardFollows) {
    phase3_Numbers* p = reward(3, 1);
    stepSeconds(2.0);
    const std::size_t children = p->children().size();
    engine::audio().reset();
    tapDesign({335, 351});
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_EQ(effectCount("tap button.mp3"), 1);
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::ColorNumberRestart));
    stepSeconds(0.2);
    EXPECT_EQ(effectCount("particle.mp3"), 1);
    EXPECT_NEAR(p->showAgainButtons[3]->scaleX(), 1.2f, 0.01);
    stepSeconds(0.8);
    // ColorNumberRestart: the reward sprites parked, the cover rebuilt, the demonstration due.
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_EQ(p->showAgainButtons[3]->position(), kParked);
    EXPECT_EQ(p->countingAnimals[0]->position(), kParked);
    EXPECT_EQ(p->blackCharacters[3]->position(), Vec2(507, 467));
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::create_hint));
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::completeAlphabet));
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::check_keyPad));
    // hideHint set: the end call is the reward step itself, at 0.1 + 3.5 s, and not again at 4.5 s.
    engine::Log::instance().clear();
    stepSeconds(3.65);
    EXPECT_EQ(logIndex("----rndm") >= 0, true);
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::completeAlphabet));
    engine::Log::instance().clear();
    stepSeconds(1.0);
    EXPECT_EQ(logIndex("----rndm"), -1);
    EXPECT_EQ(p->children().size(), children);
}

TEST_F(RewardStep, TraceAgainClearsTheDigitAndLeadsIntoTracing) {
    for (bool longPhone : {false, true}) {
        SCOPED_TRACE(longPhone ? "long phone" : "tablet");
        isIphone5 = longPhone;
        I5_Width = longPhone ? 44 : 0;
        phase3_Numbers* p = reward(5, 3);
        stepSeconds(2.0);
        p->currentCheckpoint = 7;
        p->paintedCount = 30;
        p->dragging = 1;
        engine::audio().reset();
        // Trace-again of layout 3 at (276, 351); the layer is shifted on a long phone.
        tapDesign(Vec2(276 + I5_Width, 351));
        EXPECT_TRUE(p->traceAgainFlag);
        EXPECT_FALSE(p->isTouchEnabled());
        EXPECT_EQ(effectCount("tap button.mp3"), 1);
        EXPECT_EQ(p->currentCheckpoint, 1);
        EXPECT_EQ(p->paintedCount, 0);
        EXPECT_EQ(p->dragging, 0);
        EXPECT_EQ(p->colourCharacters[5]->opacity(), 0);
        EXPECT_FALSE(p->isScheduled(&phase3_Numbers::ScaleMyView));
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::first_time_color_letter_show));
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::animal_create));
        EXPECT_EQ(p->strokeTextures[1]->position(), Vec2(512, 384));
        EXPECT_EQ(p->strokeTextures[2]->position(), Vec2(512, 384));
        // Where the set-up puts the cover, on every window.
        EXPECT_EQ(p->revealTexture->position(), Vec2(512, 384));
        // 1.0 s later the tap-phase form: the grey digit fades in at once, the flag is cleared.
        stepSeconds(1.0);
        EXPECT_FALSE(p->traceAgainFlag);
        EXPECT_EQ(p->showAgainButtons[5]->position(), kParked);
        EXPECT_EQ(p->traceAgainButtons[5]->position(), kParked);
        EXPECT_EQ(p->countingAnimals[0]->position(), kParked);
        EXPECT_EQ(p->greyCharacters[5]->position(), Vec2(507, 467));
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::first_animal_show));
        stepSeconds(1.05);
        EXPECT_EQ(p->greyCharacters[5]->opacity(), 255);
        stepSeconds(0.1);
        EXPECT_FALSE(p->isScheduled(&phase3_Numbers::first_animal_show));
        isIphone5 = false;
        I5_Width = 0;
    }
}

TEST_F(RewardStep, AnimalTapReplaysTheCountingAnimalsTwiceInARow) {
    for (int d : {4, 7, 0}) {
        SCOPED_TRACE(d);
        phase3_Numbers* p = reward(d, 2);
        stepSeconds(2.5);  // the animal has arrived
        const std::size_t children = p->children().size();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            engine::audio().reset();
            engine::Node* a = animal(p);
            const Vec2 where = a->position();
            tapDesign(where);
            EXPECT_FALSE(p->isTouchEnabled());
            EXPECT_EQ(effectCount("tap button.mp3"), 1);
            EXPECT_TRUE(p->isScheduled(&phase3_Numbers::animAnimals));
            EXPECT_FALSE(p->isScheduled(&phase3_Numbers::check_keyPad));
            stepSeconds(1.0);
            // The replay: the same nodes at their intro places, no voice, no dispatch.
            EXPECT_TRUE(p->isTouchEnabled());
            EXPECT_FALSE(p->tapPhaseFlag);
            EXPECT_EQ(p->children().size(), children);
            EXPECT_EQ(p->showAgainButtons[d]->position(), kParked);
            EXPECT_EQ(p->traceAgainButtons[d]->position(), kParked);
            const auto& row = tracing::countingAnimals(d);
            for (std::size_t i = 0; i < row.positions.size(); ++i) {
                engine::Node* n =
                    d == 7 ? static_cast<engine::Node*>(p->sevenObjects[i]) : p->countingAnimals[i];
                EXPECT_TRUE(n->isVisible()) << i;
                EXPECT_EQ(n->position(), at(row.positions[i])) << i;
            }
            EXPECT_FALSE(p->isScheduled(&phase3_Numbers::startView));
            // Taps during the wait do nothing: not on the parked buttons, not on the animal.
            tapDesign({761, 471});
            tapDesign(at(row.positions[0]));
            EXPECT_FALSE(p->isScheduled(&phase3_Numbers::ColorNumberRestart));
            EXPECT_FALSE(p->isScheduled(&phase3_Numbers::animAnimals));
            EXPECT_EQ(effectCount("tap button.mp3"), 1);
            const double wait = d == 7 ? 3.5 : 5.5;
            stepSeconds(wait - 1.0 - 0.3);
            EXPECT_FALSE(p->tapPhaseFlag);
            stepSeconds(0.3);
            EXPECT_TRUE(p->tapPhaseFlag);
            EXPECT_EQ(effectCount("animalSnd" + std::to_string(d) + ".mp3"), 0);
            stepSeconds(2.5);
        }
    }
}

TEST_F(RewardStep, TouchOutsideTheThreeDoesNothing) {
    phase3_Numbers* p = reward(6, 1);
    stepSeconds(3.0);
    engine::audio().reset();
    tapDesign({900, 650});
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_TRUE(engine::audio().calls().empty());
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::ColorNumberRestart));
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::animAnimals));
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::check_keyPad));
}

// The QA scripts from the number chooser: each reaches the reward step, replays the animal, shows
// the demonstration again and ends in guided tracing after trace-again.
TEST_F(RewardStep, HeadlessScriptsTapEveryKindInTheTapPhase) {
    struct Script {
        const char* file;
        int digit;
        bool traced;  // guided tracing completed before the first reward
    };
    for (const Script& c :
         {Script{"number_reward_4.txt", 4, true}, Script{"number_reward_0.txt", 0, true},
          Script{"number_reward_7.txt", 7, true}, Script{"number_reward_10.txt", 10, false}}) {
        SCOPED_TRACE(c.file);
        std::string text;
        ASSERT_TRUE(engine::Files::readFile(std::string(ABC_SOURCE_DIR "/tests/scripts/") + c.file, text));
        engine::Director::reset();
        engine::audio().reset();
        engine::Log::instance().clear();
        engine::Random::instance().seed(19);
        hosts::HeadlessPlayer player(1024, 768);
        std::ostringstream out;
        bool completed = false;
        for (const hosts::ScriptCommand& cmd : hosts::parseScript(text)) {
            if (cmd.name == "shot" || cmd.name == "dump") continue;
            player.execute(cmd, out);
            if (auto* p = running(); p && p->tracingCompleted()) completed = true;
        }
        phase3_Numbers* p = running();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->digit(), c.digit);
        EXPECT_EQ(completed, c.traced);
        // Three reward steps: after tracing (or the demonstration), after the replay and after
        // show-again; the layouts the scripts' taps expect.
        std::vector<std::string> layouts;
        for (const auto& l : engine::Log::instance().lines())
            if (l.find("----rndm") != std::string::npos) layouts.push_back(l.substr(l.find("----rndm")));
        EXPECT_EQ(layouts, (std::vector<std::string>{"----rndm 1", "----rndm 2", "----rndm 1"}));
        EXPECT_EQ(effectCount("animalSnd" + std::to_string(c.digit) + ".mp3"), 1);  // no voice in the replay
        // Trace-again: the grey digit in the centre and the pen toy on its way in.
        EXPECT_FALSE(p->traceAgainFlag);
        EXPECT_EQ(p->greyCharacters[c.digit]->position(), Vec2(507, 467));
        EXPECT_EQ(p->greyCharacters[c.digit]->opacity(), 255);
        EXPECT_EQ(p->traceAgainButtons[c.digit]->position(), kParked);
        EXPECT_GT(p->penToy()->opacity(), 0);
    }
}

// The layout comes from the game's seeded source: however many values the particle systems draw
// from their own stream, a seeded run gets the same layouts.
TEST_F(RewardStep, ParticleDrawsNeverShiftTheSeededLayout) {
    auto layouts = [&](int particleDraws) {
        engine::Random::instance().seed(7);
        hideAnim = hideHint = hideAlpha = true;
        std::vector<int> got;
        for (int round = 0; round < 12; ++round) {
            phase3_Numbers* p = open(round % 11);
            for (int i = 0; i < particleDraws; ++i) engine::Random::particles().next();
            stepFrames(2);
            stepSeconds(2.0);  // the big burst at 1.5 s draws as many particles as it emits
            got.push_back(p->rewardLayout);
        }
        return got;
    };
    const std::vector<int> plain = layouts(0);
    EXPECT_EQ(layouts(997), plain);
    EXPECT_EQ(layouts(13), plain);
    // All three occur.
    for (int l = 1; l <= 3; ++l) EXPECT_NE(std::find(plain.begin(), plain.end(), l), plain.end()) << l;
}

// A touch on a big digit and the animal at once: the button's own effects happen, but the animal
// tap cancels what the button scheduled, so only the replay follows.
TEST_F(RewardStep, ButtonAndAnimalAtOnceLeadOnlyToTheReplay) {
    for (bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "trace-again" : "show-again");
        phase3_Numbers* p = reward(2, 1);
        stepSeconds(4.2);
        engine::Sprite* button = trace ? p->traceAgainButtons[2] : p->showAgainButtons[2];
        animal(p)->stopAllActions();
        animal(p)->setPosition(button->position());
        engine::audio().reset();
        tapDesign(button->position());
        EXPECT_EQ(effectCount("tap button.mp3"), 2);
        EXPECT_EQ(p->traceAgainFlag, trace);
        EXPECT_FALSE(p->isScheduled(&phase3_Numbers::ColorNumberRestart));
        EXPECT_FALSE(p->isScheduled(&phase3_Numbers::first_time_color_letter_show));
        EXPECT_FALSE(p->isScheduled(&phase3_Numbers::animal_create));
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::animAnimals));
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::completeAlphabet));
    }
}
