// The letter animals and the reward step of the upper-case scene: the start runs of every kind of
// animal with their sounds and animation queues, the reward step on both entry sides, the taps
// of the tap phase, and whole runs from the set-up to the tap phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/tracing/phase1_fixture.h"
#include "tests/support/tracer.h"
#include "tracing/letters/letter_animals.h"

using engine::Vec2;

namespace {

constexpr double F = 1.0 / 60;
const Vec2 kParked(10000, 10000);
const char* kEntrySound = "character & alphabet entry.mp3";

std::vector<engine::AudioEngine::Call> effects(const std::string& file) {
    std::vector<engine::AudioEngine::Call> out;
    for (const auto& c : engine::audio().calls())
        if (c.op == "effect" && c.file == file) out.push_back(c);
    return out;
}

// Time of the stop of an effect id, or -1.
double stopTime(std::uint32_t id) {
    for (const auto& c : engine::audio().calls())
        if (c.op == "stop" && c.id == id) return c.t;
    return -1;
}

bool near(Vec2 a, Vec2 b, float tolerance = 0.01f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

class Phase1Reward : public UpperSceneFixture {
  protected:
    // Plays frames until the condition holds; false after the time.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        for (int f = 0; f < seconds * 60; ++f) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }

    // Opens the letter with only the animal intro on and waits for its reward step and for touch
    // to come back on.
    phase1* atTapPhase(int letter) {
        hideAlpha1 = hideHint1 = true;
        hideAnim1 = false;
        phase1* p = open(letter);
        EXPECT_TRUE(stepUntil([p] { return p->tapPhaseFlag == 1; }, 5));
        stepSeconds(3.6);
        EXPECT_TRUE(p->isTouchEnabled());
        return p;
    }
};

// ------------------------------------------------------------------ start runs

namespace {

struct StartCase {
    char name;
    // Checked at `when` seconds after the set-up: where the animal is and how opaque.
    double when;
    Vec2 at;
    int opacity;
};

}  // namespace

TEST_F(Phase1Reward, StartRunOfEveryKindPlacesMovesAndSoundsTheAnimal) {
    const StartCase cases[] = {
        {'C', 3.35, {385, 250}, 255},  {'C', 3.45, {385, 250}, 0},     {'D', 2.45, {500, 210}, 255},
        {'D', 4.05, {2000, 210}, 255}, {'Q', 4.75, {-2000, 210}, 255}, {'E', 3.45, {520, 150}, 0},
        {'A', 3.05, {-300, 0}, 0},     {'B', 3.25, {480, 400}, 0},     {'N', 2.45, {511, 396}, 0},
        {'U', 3.05, {470, 210}, 0},    {'Y', 3.25, {550, 385}, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.name) + " at " + std::to_string(c.when));
        engine::Director::reset();
        engine::audio().reset();
        const int letter = c.name - 'A' + 1;
        const tracing::LetterAnimal& a = tracing::letterAnimal(letter);
        phase1* p = open(letter);
        // Big toys exist from the set-up and start moving at once; skeletons come 0.01 s in.
        if (a.kind == tracing::AnimalKind::Skeleton) stepFrames(2);
        engine::Node* animal = a.kind == tracing::AnimalKind::BigToy
                                   ? static_cast<engine::Node*>(p->bigToy)
                                   : static_cast<engine::Node*>(p->animalSkeleton);
        ASSERT_NE(animal, nullptr);
        EXPECT_EQ(animal->parent(), p);
        EXPECT_EQ(animal->zOrder(), 50);
        EXPECT_TRUE(near(animal->position(), a.start));
        EXPECT_FLOAT_EQ(animal->scaleX(), a.scale);
        if (a.kind == tracing::AnimalKind::BigToy)
            EXPECT_EQ(animal->anchorPoint(), letter == 21 ? Vec2(0.5f, 0) : Vec2(0.5f, 0.5f));

        // The looping animal sound, cut by its id at its time; none for N and U.
        const auto sounds = effects(tracing::animalSound(letter));
        if (a.soundCut) {
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_TRUE(sounds[0].loop);
            EXPECT_EQ(p->lastEffectId, sounds[0].id);
            stepSeconds(*a.soundCut + 0.05);
            EXPECT_NEAR(stopTime(sounds[0].id) - sounds[0].t, *a.soundCut, F + 1e-6);
        } else {
            EXPECT_TRUE(sounds.empty());
        }

        ASSERT_TRUE(stepUntil([&] { return now() >= c.when - 1e-6; }, 10));
        EXPECT_TRUE(near(animal->position(), c.at, 0.5f))
            << animal->position().x << "," << animal->position().y;
        EXPECT_EQ(animal->opacity(), c.opacity);
    }
}

TEST_F(Phase1Reward, BigToysMoveAsTheirRowsSay) {
    // N pulses three times to 1.02, U rocks three times between -10 and 10, both end invisible.
    phase1* p = open(14);
    stepSeconds(0.2);
    EXPECT_GT(p->bigToy->scaleX(), 1.0f);
    EXPECT_LE(p->bigToy->scaleX(), 1.02f + 1e-4f);
    stepSeconds(2.3);
    EXPECT_FLOAT_EQ(p->bigToy->scaleX(), 1.0f);
    EXPECT_EQ(p->bigToy->opacity(), 0);

    engine::Director::reset();
    p = open(21);
    // The set-up's actions take their first step in the first frame.
    stepSeconds(0.5 + F);
    EXPECT_NEAR(p->bigToy->rotation(), -10, 1e-3);
    stepSeconds(2.6);
    EXPECT_NEAR(p->bigToy->rotation(), 10, 1e-3);
    EXPECT_EQ(p->bigToy->opacity(), 0);

    // B jumps in place: off its point during the jumps, back on it at the end.
    engine::Director::reset();
    p = open(2);
    stepSeconds(0.2);
    EXPECT_GT(p->bigToy->positionY(), 400);
    EXPECT_FLOAT_EQ(p->bigToy->positionX(), 480);
}

TEST_F(Phase1Reward, SkeletonsPlayTheQueueOfTheirGroup) {
    struct Case {
        int letter;
        std::vector<std::string> ends;  // animations in the order they end or loop
    };
    const Case cases[] = {
        {4, {"idle", "Tab", "Tab", "Tab", "Tab", "idle", "idle"}},
        {3, {"idle", "Tap", "Tap", "Tap", "Tap", "Tap", "idle_EB", "idle"}},
        {13, {"idel", "Tap", "idel_EB", "idle", "idle"}},
        // The looping Tap of this group still gives way to the queue after one cycle.
        {6, {"Idle", "Tap", "Idle_EB", "idle", "idle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        engine::Director::reset();
        phase1* p = open(c.letter);
        stepFrames(1);
        ASSERT_NE(p->animalSkeleton, nullptr);
        const auto q = tracing::animationQueue(tracing::letterAnimal(c.letter).queue,
                                               phase1::animalPolicy().tapQueueTaps);
        EXPECT_EQ(p->animalSkeleton->currentAnimation(), q.current.name);
        EXPECT_EQ(p->animalSkeleton->currentLoop(), q.current.loop);
        std::vector<std::string> ends;
        p->animalSkeleton->setEndListener([&ends](const std::string& name) { ends.push_back(name); });
        stepSeconds(c.ends.size() + 0.5);
        ends.resize(std::min(ends.size(), c.ends.size()));
        EXPECT_EQ(ends, c.ends);
    }
}

TEST_F(Phase1Reward, VaseAndXylophoneAppearAtOnceAndVanishAfterTwoPointEight) {
    phase1* p = open(22);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->vaseParts[i]->opacity(), 255);
    stepSeconds(1.0);
    EXPECT_LT(p->vaseParts[2]->rotation(), 0);
    EXPECT_EQ(p->vaseParts[1]->rotation(), 0);
    stepSeconds(1.9);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->vaseParts[i]->opacity(), 0);
    EXPECT_TRUE(effects(tracing::animalSound(22)).empty());

    engine::Director::reset();
    p = open(24);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->xyloParts[i]->opacity(), 255);
    stepSeconds(0.3);
    EXPECT_EQ(p->xyloParts[1]->scaleX(), 1.0f);
    EXPECT_GT(p->xyloParts[2]->scaleX(), 1.0f);  // the first grow pulse has no delay
    EXPECT_EQ(p->xyloParts[6]->scaleX(), 1.0f);  // the last waits 0.4 s
    stepSeconds(2.6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->xyloParts[i]->opacity(), 0);
    p->notebook_method();  // X's replay run without the tap phase: the same start again
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->xyloParts[i]->opacity(), 255);

    // Any other letter: nothing.
    engine::Director::reset();
    p = open(3);
    const unsigned before = p->vaseParts[1]->numberOfRunningActions();
    p->notebook_method();
    EXPECT_EQ(p->vaseParts[1]->numberOfRunningActions(), before);
    EXPECT_EQ(p->vaseParts[1]->opacity(), 0);
}

// ------------------------------------------------------------------ reward step

namespace {

struct RewardCase {
    int letter;
    int side;
};

}  // namespace

TEST_F(Phase1Reward, RewardStepOnBothSides) {
    const RewardCase cases[] = {{3, 1}, {3, 2}, {5, 1}, {1, 2}, {14, 1}, {22, 2}, {24, 1}};
    for (const RewardCase& c : cases) {
        SCOPED_TRACE("letter " + std::to_string(c.letter) + " side " + std::to_string(c.side));
        engine::Director::reset();
        engine::audio().reset();
        // No demonstration, and the reward step once the start motions are over.
        hideAlpha1 = true;
        phase1* p = open(c.letter);
        stepSeconds(3.5);
        const tracing::LetterAnimal& a = tracing::letterAnimal(c.letter);
        const tracing::RewardSpots& spots = tracing::rewardSpots(c.side);
        rewardOnSide(p, c.side);
        const double tR = now();

        EXPECT_EQ(p->tapPhaseFlag, 1);
        EXPECT_EQ(p->currentCheckpoint, 0);
        EXPECT_EQ(p->rewardBurstFlag, 1);
        EXPECT_TRUE(p->isTouchEnabled());
        EXPECT_TRUE(p->isScheduled(&phase1::move_animation));
        EXPECT_FALSE(p->isScheduled(&phase1::check_keyPad));
        EXPECT_FALSE(p->isScheduled(&SceneFrame::ScaleMyView));
        EXPECT_EQ(p->rewardPoints[0], spots.traceAgain);
        EXPECT_EQ(p->rewardPoints[1], spots.showAgain);
        engine::Sprite* trace = p->traceAgainButtons[c.letter];
        engine::Sprite* show = p->showAgainButtons[c.letter];
        // The buttons start off screen and fly in after 1.0 s.
        EXPECT_FALSE(engine::Rect(0, 0, 1024, 768).containsPoint(trace->position()));
        EXPECT_FALSE(engine::Rect(0, 0, 1024, 768).containsPoint(show->position()));
        EXPECT_EQ(p->eraserBrush->position(), kParked);
        EXPECT_EQ(p->greyCharacters[c.letter]->position(), kParked);
        if (a.kind == tracing::AnimalKind::Vase || a.kind == tracing::AnimalKind::Xylophone)
            EXPECT_EQ(p->partsLayer->position(), a.targets[c.side - 1]);
        else
            EXPECT_EQ(p->rewardPoints[2], a.targets[c.side - 1]);

        // An action run outside a frame takes its first step, at its time 0, in the next frame.
        stepUntil([&] { return now() - tR >= 0.5 + F - 1e-6; }, 1);
        EXPECT_TRUE(near(p->wordBanner->position(), {517, 677}));
        EXPECT_EQ(p->colourCharacters[c.letter]->opacity(), 0);
        stepFrames(2);
        EXPECT_FALSE(p->isTouchEnabled());  // the second half pauses touch for 3.0 s
        if (a.kind == tracing::AnimalKind::Skeleton) {
            EXPECT_EQ(p->animalSkeleton->position(), a.targets[c.side - 1]);
            EXPECT_FLOAT_EQ(p->animalSkeleton->scaleX(), a.rewardScale.value_or(a.scale));
        }

        stepUntil([&] { return now() - tR >= 2.05; }, 3);
        EXPECT_TRUE(near(trace->position(), spots.traceAgain));
        EXPECT_TRUE(near(show->position(), spots.showAgain));
        EXPECT_FLOAT_EQ(trace->scaleX(), 1.0f);
        if (a.kind == tracing::AnimalKind::Vase)
            for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->vaseParts[i]->opacity(), 255);
        if (a.kind == tracing::AnimalKind::Xylophone) {
            for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->xyloParts[i]->opacity(), 255);
            EXPECT_TRUE(p->isScheduled(&phase1::x_animation_method));
        }
        if (a.kind == tracing::AnimalKind::Skeleton) EXPECT_EQ(p->animalSkeleton->opacity(), 255);

        stepUntil([&] { return now() - tR >= 3.55; }, 3);
        EXPECT_TRUE(p->isTouchEnabled());
        if (a.kind == tracing::AnimalKind::BigToy) {
            EXPECT_TRUE(near(p->bigToy->position(), a.targets[c.side - 1]));
            EXPECT_EQ(p->bigToy->opacity(), 255);
            EXPECT_NE(p->bigToy->getActionByTag(phase1::kAnimalIdleTag), nullptr);
        }

        // The phase-complete burst 0.9 s in, after all effects stop; then three entry sounds of
        // 0.3 s from the side's moment on, 0.5 s apart.
        const auto burst = effects("particle.mp3");
        ASSERT_EQ(burst.size(), 1u);
        EXPECT_NEAR(burst[0].t - t0 - tR, 0.9, F + 1e-6);
        {
            const auto& calls = engine::audio().calls();
            auto it = std::find_if(calls.begin(), calls.end(),
                                   [](const auto& c) { return c.file == "particle.mp3"; });
            ASSERT_NE(it, calls.begin());
            EXPECT_EQ(std::prev(it)->op, "stop-all");
        }
        const auto entries = effects(kEntrySound);
        ASSERT_EQ(entries.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(entries[i].t - t0 - tR, spots.entrySoundsAfter + 0.5 * i, F + 1e-6) << i;
            EXPECT_NEAR(stopTime(entries[i].id) - entries[i].t, 0.3, F + 1e-6) << i;
        }

        // A later reward step of the same scene bursts nothing.
        p->Img_random_pos();
        stepSeconds(1.5);
        EXPECT_EQ(effects("particle.mp3").size(), 1u);
    }
}

TEST_F(Phase1Reward, RenderDoneScalePulsesTheGreyLetterAndTheStrokes) {
    phase1* p = open(3);
    p->penToy()->setOpacity(255);
    p->render_done_scale();
    EXPECT_EQ(p->penToy()->opacity(), 0);
    stepSeconds(0.2 + F);
    EXPECT_NEAR(p->greyCharacters[3]->scaleX(), 1.1f, 1e-3);
    EXPECT_NEAR(p->strokeTextures[2]->scaleY(), 1.1f, 1e-3);
    stepSeconds(0.2);
    EXPECT_NEAR(p->greyCharacters[3]->scaleX(), 1.0f, 1e-3);
    stepSeconds(0.2);
    EXPECT_NEAR(p->strokeTextures[4]->scaleX(), 1.1f, 1e-3);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(p->greyCharacters[3]->scaleX(), 1.0f);
    EXPECT_EQ(p->greyCharacters[3]->numberOfRunningActions(), 0u);
}

// ------------------------------------------------------------------ taps in the tap phase

TEST_F(Phase1Reward, AnyTouchInTheTapPhaseSendsTheBannerUp) {
    phase1* p = atTapPhase(3);
    EXPECT_TRUE(near(p->wordBanner->position(), {517, 677}));
    tapDesign({990, 400});  // nothing there
    stepSeconds(1.0);
    EXPECT_TRUE(near(p->wordBanner->position(), {517, 6770}));

    // A touch within the first 0.5 s of a reward step cancels the drop.
    p->Img_random_pos();
    stepSeconds(0.2);
    tapDesign({990, 400});
    stepSeconds(1.1);
    EXPECT_TRUE(near(p->wordBanner->position(), {517, 6770}));
}

TEST_F(Phase1Reward, SkeletonTapReplaysTheAnimalIntoANewReward) {
    phase1* p = atTapPhase(3);
    const std::size_t soundsBefore = effects(tracing::animalSound(3)).size();
    const std::size_t entriesBefore = effects(kEntrySound).size();
    const engine::Rect box = p->animalSkeleton->boundingBox();
    const double tap = now();
    tapDesign({box.midX(), box.midY()});
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_EQ(p->traceAgainButtons[3]->position(), kParked);
    EXPECT_EQ(p->showAgainButtons[3]->position(), kParked);
    EXPECT_TRUE(p->isScheduled(&phase1::Animation_create));

    ASSERT_TRUE(stepUntil([&] { return effects(tracing::animalSound(3)).size() > soundsBefore; }, 1));
    EXPECT_NEAR(now() - tap, 0.5, 2 * F);
    stepFrames(1);
    EXPECT_TRUE(near(p->animalSkeleton->position(), {385, 250}));
    EXPECT_EQ(p->animalSkeleton->opacity(), 255);

    // The reward step comes back 3.2 s later; the start motion's fade at 3.4 s hides the
    // skeleton, and the second half shows it again 0.8 s after it places it.
    ASSERT_TRUE(stepUntil([&] { return p->animalSkeleton->position() == kParked; }, 4));
    EXPECT_NEAR(now() - tap, 0.5 + 3.2, 3 * F);
    stepSeconds(0.3);
    EXPECT_EQ(p->animalSkeleton->opacity(), 0);
    stepSeconds(0.3);
    EXPECT_NE(p->animalSkeleton->position(), kParked);
    stepSeconds(0.8);
    EXPECT_EQ(p->animalSkeleton->opacity(), 255);
    stepSeconds(2.5);
    EXPECT_EQ(effects(kEntrySound).size(), entriesBefore + 3);
}

TEST_F(Phase1Reward, BigToyTapPulsesAndReplays) {
    phase1* p = atTapPhase(1);
    const engine::Rect box = p->bigToy->boundingBox();
    tapDesign({box.midX(), box.midY()});
    stepSeconds(0.2 - F);
    EXPECT_NEAR(p->bigToy->scaleX(), 1.04f, 1e-3);
    EXPECT_FALSE(p->isTouchEnabled());
    stepSeconds(0.8);
    EXPECT_TRUE(near(p->bigToy->position(), {1500, 897}, 1));
    // No idle fights the motion: the replay dropped it.
    EXPECT_EQ(p->bigToy->getActionByTag(phase1::kAnimalIdleTag), nullptr);
    EXPECT_EQ(p->bigToy->rotation(), 0);
    ASSERT_TRUE(stepUntil([&] { return p->bigToy->position() == kParked; }, 4));
    stepSeconds(3.0);
    EXPECT_TRUE(near(p->bigToy->position(), p->rewardPoints[2]));
    EXPECT_EQ(p->bigToy->opacity(), 255);
}

// The reward step moves the parts layer by a side's offset; a tap on the top of the vase the
// child sees replays it, on either side, once the parts are opaque.
TEST_F(Phase1Reward, VasePartsAreHitWhereTheyAreSeenWhileOpaque) {
    for (int side : {1, 2}) {
        SCOPED_TRACE("side " + std::to_string(side));
        engine::Director::reset();
        engine::audio().reset();
        phase1* p = atTapPhase(22);
        rewardOnSide(p, side);
        stepSeconds(3.6);
        ASSERT_TRUE(p->isTouchEnabled());
        ASSERT_EQ(p->partsLayer->position(), tracing::letterAnimal(22).targets[side - 1]);

        // The top of the visible vase: the highest part's box, seen through the moved layer.
        int top = 1;
        for (int i = 2; i <= 3; ++i)
            if (p->vaseParts[i]->boundingBox().maxY() > p->vaseParts[top]->boundingBox().maxY()) top = i;
        const engine::Rect box = p->vaseParts[top]->boundingBox();
        const Vec2 hit = p->partsLayer->convertToWorldSpace(Vec2(box.midX(), box.maxY() - 5));

        p->vaseParts[top]->setOpacity(250);
        tapDesign(hit);
        EXPECT_FALSE(p->isScheduled(&phase1::notebook_method));
        p->vaseParts[top]->setOpacity(255);
        stepSeconds(0.1);
        const std::size_t before = effects(kEntrySound).size();
        tapDesign(hit);
        EXPECT_TRUE(p->isScheduled(&phase1::notebook_method));
        EXPECT_FALSE(p->isTouchEnabled());
        stepSeconds(1.1);
        EXPECT_EQ(p->partsLayer->position(), Vec2(0, 0));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->vaseParts[i]->opacity(), 255);
        // Three reward steps in one frame: their entry sounds all play.
        stepSeconds(2.5 + 3.5);
        EXPECT_EQ(effects(kEntrySound).size(), before + 9);
        EXPECT_EQ(p->partsLayer->position(), tracing::letterAnimal(22).targets[p->entrySide - 1]);
    }
}

TEST_F(Phase1Reward, XylophonePartsAreHitWhereTheyAreSeenAtAnyOpacity) {
    phase1* p = atTapPhase(24);
    engine::Sprite* part = p->xyloParts[3];
    part->setOpacity(0);
    const Vec2 seen = p->partsLayer->convertToWorldSpace(part->position());
    const std::size_t before = effects(kEntrySound).size();
    tapDesign(seen);
    EXPECT_TRUE(p->isScheduled(&phase1::notebook_method));
    stepSeconds(0.2 - F);
    EXPECT_NEAR(p->xyloParts[6]->scaleX(), 1.1f, 1e-3);
    stepSeconds(1.0);
    EXPECT_EQ(p->partsLayer->position(), Vec2(0, 0));
    stepSeconds(2.8 + 3.5);
    EXPECT_EQ(effects(kEntrySound).size(), before + 18);
}

TEST_F(Phase1Reward, AgainButtonsStartTheirReplaysAndFallThroughWhileFlagged) {
    phase1* p = atTapPhase(3);
    engine::Sprite* show = p->showAgainButtons[3];
    tapDesign(show->position());
    EXPECT_EQ(p->showAgainFlag, 1);
    EXPECT_TRUE(p->isScheduled(&phase1::color_small_letter_touch));
    stepSeconds(1.0);
    EXPECT_EQ(show->position(), kParked);

    engine::Director::reset();
    engine::audio().reset();
    p = atTapPhase(3);
    engine::Sprite* trace = p->traceAgainButtons[3];
    tapDesign(trace->position());
    EXPECT_EQ(p->traceAgainFlag, 1);
    EXPECT_TRUE(p->isScheduled(&phase1::grey_small_letter_touch));

    // With its flag set, the trace-again button lying on the next button lets the tap through.
    engine::Director::reset();
    p = atTapPhase(3);
    p->traceAgainButtons[3]->setPosition(p->nextButton->position());
    p->traceAgainFlag = 1;
    tapDesign(p->nextButton->position());
    EXPECT_EQ(Which_level, 4);
    EXPECT_TRUE(p->isScheduled(&phase1::NextNumber));
    EXPECT_FALSE(p->isScheduled(&phase1::grey_small_letter_touch));

    // With the flag clear the button takes it.
    engine::Director::reset();
    p = atTapPhase(3);
    p->traceAgainButtons[3]->setPosition(p->nextButton->position());
    tapDesign(p->nextButton->position());
    EXPECT_EQ(Which_level, 3);
    EXPECT_TRUE(p->isScheduled(&phase1::grey_small_letter_touch));
}

TEST_F(Phase1Reward, PreviousAndNextLeaveTheTapPhase) {
    for (int button = 0; button < 2; ++button) {
        engine::Director::reset();
        engine::audio().reset();
        phase1* p = atTapPhase(1);
        engine::Sprite* b = button == 0 ? p->prevButton : p->nextButton;
        tapDesign(b->position());
        EXPECT_EQ(p->tapPhaseFlag, 0);
        EXPECT_EQ(Which_level, button == 0 ? 26 : 2);
        EXPECT_FALSE(p->isTouchEnabled());
        stepSeconds(1.0);
        phase1* next = running();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, p);
        EXPECT_EQ(next->character(), button == 0 ? 26 : 2);
    }
}

// ------------------------------------------------------------------ whole runs

// Each kind of animal with every sub-activity on: set-up, animal, voice, demonstration, guided
// tracing, the completion and the reward step, timed against the flow.
TEST_F(Phase1Reward, WholeActivityFromSetUpToTheTapPhase) {
    for (int letter : {3, 4, 1, 22, 24}) {
        SCOPED_TRACE(letter);
        engine::Director::reset();
        engine::audio().reset();
        analytics->screens.clear();
        host->calls.clear();
        hideAlpha1 = hideHint1 = hideAnim1 = false;
        phase1* p = open(letter);
        const tracing::LetterAnimal& a = tracing::letterAnimal(letter);

        tracer::Tracer<phase1> t(p);
        double completed = -1;
        t.afterMove = [&] {
            if (completed < 0 && t.completed()) completed = now();
        };
        ASSERT_TRUE(t.traceAll());
        ASSERT_TRUE(stepUntil([p] { return p->tapPhaseFlag == 1; }, 3));
        const double tR = now();
        EXPECT_NEAR(tR - completed, 1.3, 2 * F);
        stepSeconds(4.0);

        // The scene's own screen view (its pop-up menu reports one of its own).
        int views = 0;
        for (const auto& v : analytics->screens) views += v.name == "AbcWimbrova_phase1";
        EXPECT_EQ(views, 1);
        EXPECT_EQ(hostCalls("ZYTPromotion_HideMoreButton").size(), 1u);

        auto at = [this](const engine::AudioEngine::Call& c) { return c.t - t0; };
        const auto animal = effects(tracing::animalSound(letter));
        if (a.soundCut) {
            ASSERT_EQ(animal.size(), 1u);
            // Audio calls carry the time their frame started at.
            EXPECT_NEAR(at(animal[0]), a.kind == tracing::AnimalKind::Skeleton ? 0.01 : 0, F);
            EXPECT_NEAR(stopTime(animal[0].id) - animal[0].t, *a.soundCut, F + 1e-6);
        } else {
            EXPECT_TRUE(animal.empty());
        }
        const auto voice = effects("sound" + std::to_string(letter) + ".mp3");
        ASSERT_EQ(voice.size(), 1u);
        EXPECT_NEAR(at(voice[0]), 1.0, F + 1e-6);
        const auto demo = effects("aa sound" + std::to_string(letter) + ".mp3");
        ASSERT_GE(demo.size(), 1u);
        EXPECT_NEAR(at(demo[0]), 4.0, F + 1e-6);

        // The small burst at the completion, the big one 0.9 s into the reward step.
        const auto bursts = effects("particle.mp3");
        ASSERT_EQ(bursts.size(), 2u);
        EXPECT_NEAR(at(bursts[0]) - completed, 0.0, 2 * F);
        EXPECT_NEAR(at(bursts[1]) - tR, 0.9, F + 1e-6);
        const auto entries = effects(kEntrySound);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_NEAR(at(entries[0]) - tR, tracing::rewardSpots(p->entrySide).entrySoundsAfter, F + 1e-6);

        EXPECT_EQ(p->tapPhaseFlag, 1);
        EXPECT_TRUE(p->isTouchEnabled());
        EXPECT_TRUE(
            near(p->traceAgainButtons[letter]->position(), tracing::rewardSpots(p->entrySide).traceAgain));
    }
}

// The headless script of the reward layout: B and C with only the animal intro on, a shot of each
// reward, taps on the animals and a replay.
TEST_F(Phase1Reward, HeadlessScriptReachesTheRewardAndReplaysTheAnimal) {
    TestScript script;
    ASSERT_TRUE(script.play("upper_reward.txt"));
    phase1* p = running();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->character(), 3);
    EXPECT_EQ(p->tapPhaseFlag, 1);
    // B's reward, then C's reward and the replay of the cat after its tap.
    EXPECT_EQ(effects(tracing::animalSound(2)).size(), 1u);
    EXPECT_EQ(effects(tracing::animalSound(3)).size(), 2u);
    EXPECT_EQ(effects(kEntrySound).size(), 9u);
    EXPECT_EQ(p->animalSkeleton->position(), tracing::letterAnimal(3).targets[p->entrySide - 1]);
}
