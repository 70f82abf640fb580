// The lower-case scene around its tracing: the letter's sound and black letter, the reveal under
// the eraser brush, the letter animals and the intro cut, the reward step and the replays from
// the tap phase.
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/support/tracer.h"
#include "tests/tracing/paint_check.h"
#include "tests/tracing/phase2_fixture.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/letter_scene.h"
#include "tracing/lower/lower.h"

using engine::Vec2;
using tracing::AnimalKind;
using tracing::letterAnimal;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kTol = 2.5 * kFrame;
const Vec2 kParked(10000, 10000);

// Virtual time of the first effect call of the file after `since`, or none.
std::optional<double> effectAt(const std::string& file, double since = -1) {
    for (const auto& c : engine::audio().calls())
        if (c.op == "effect" && c.file == file && c.t > since) return c.t;
    return std::nullopt;
}

// When the effect started for the file was cut (by its id or by a stop of all), or none.
std::optional<double> cutAt(const std::string& file) {
    std::uint32_t id = 0;
    for (const auto& c : engine::audio().calls()) {
        if (!id && c.op == "effect" && c.file == file)
            id = c.id;
        else if (id && ((c.op == "stop" && c.id == id) || c.op == "stop-all"))
            return c.t;
    }
    return std::nullopt;
}

bool near(Vec2 a, Vec2 b, float tol = 0.5f) {
    return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol;
}

const char* kEntrySound = "character & alphabet entry.mp3";

}  // namespace

class Phase2Presentation : public LowerSceneFixture {
  protected:
    void TearDown() override {
        hideAlpha2 = hideHint2 = hideAnim2 = false;
        LowerSceneFixture::TearDown();
    }

    // Runs the animal step of the scene's letter, as the set-up or a replay does.
    static void runAnimalStep(Phase2* p) {
        switch (letterAnimal(p->character()).kind) {
            case AnimalKind::Skeleton:
                p->Animation_create();
                break;
            case AnimalKind::BigToy:
                p->custom_animation_create();
                break;
            default:
                p->notebook_method();
                break;
        }
    }
};

TEST_F(Phase2Presentation, LetterVoiceThenBlackLetterAtItsPlace) {
    for (int letter : {1, 2, 3, 26}) {
        SCOPED_TRACE(letter);
        engine::Director::reset();
        engine::audio().reset();
        Phase2* p = open(letter);
        const std::string voice = engine::format("sound%d.mp3", letter);
        stepSeconds(1.0 - kFrame);
        EXPECT_FALSE(effectAt(voice));
        stepFrames(1);
        ASSERT_TRUE(effectAt(voice));
        EXPECT_EQ(effectCount(voice), 1);

        engine::Sprite* black = p->blackCharacters[letter];
        stepSeconds(2.8 - kFrame);
        EXPECT_EQ(black->position(), kParked);
        stepFrames(1);
        EXPECT_EQ(black->opacity(), 255);
        EXPECT_EQ(black->position(), letter <= 2 ? Vec2(512, 370) : Vec2(512, 384));
        // It may run again after a hand-over faded it: it shows the letter once more.
        black->setOpacity(0);
        p->letter_show();
        EXPECT_EQ(black->opacity(), 255);
        // The hand-over at the demonstration's end brings the grey letter to the same place.
        stepSeconds(0.5 + demoSeconds(letter));
        stepSeconds(2.3 + 2 * kFrame);
        EXPECT_EQ(p->greyCharacters[letter]->position(), black->position());
    }
}

TEST_F(Phase2Presentation, RevealIsWipedOnlyWhereTheBrushStands) {
    Phase2* p = open(3);
    engine::RenderTexture* reveal = p->revealTexture;
    stepFrames(2);
    // Off screen at the start, nothing of the cover is wiped.
    const Vec2 spot(300, 300), other(700, 500);
    EXPECT_EQ(paintcheck::alphaAt(reveal, spot), 255);
    EXPECT_EQ(paintcheck::alphaAt(reveal, other), 255);
    p->eraserBrush->setPosition(spot);
    stepFrames(1);
    EXPECT_EQ(paintcheck::alphaAt(reveal, spot), 0);
    EXPECT_EQ(paintcheck::alphaAt(reveal, other), 255);
    // The way between two frames is not filled in.
    p->eraserBrush->setPosition(other);
    stepFrames(1);
    EXPECT_EQ(paintcheck::alphaAt(reveal, other), 0);
    EXPECT_EQ(paintcheck::alphaAt(reveal, Vec2(500, 400)), 255);
    // Parked, it wipes nothing more.
    p->eraserBrush->setPosition(kParked);
    const engine::Rect before = paintcheck::paintedBox(reveal);
    stepFrames(5);
    EXPECT_EQ(paintcheck::paintedBox(reveal), before);
    EXPECT_EQ(paintcheck::alphaAt(reveal, Vec2(100, 650)), 255);
}

TEST_F(Phase2Presentation, CompletionPulseKeepsMarkersAndCheckpoints) {
    Phase2* p = open(4);
    stepSeconds(9);  // the first stroke's toys have faded in
    ASSERT_GT(p->toyCount, 2);
    std::vector<int> toyOpacity, checkpointOpacity;
    for (int i = 2; i < p->toyCount; ++i) toyOpacity.push_back(p->toys[i]->opacity());
    for (int i = 1; i < p->checkpointCount; ++i) checkpointOpacity.push_back(p->checkpoints[i]->opacity());
    p->render_done_scale();
    stepSeconds(0.85);
    EXPECT_EQ(p->penToy()->opacity(), 0);
    for (int i = 2; i < p->toyCount; ++i) EXPECT_EQ(p->toys[i]->opacity(), toyOpacity[i - 2]) << i;
    for (int i = 1; i < p->checkpointCount; ++i)
        EXPECT_EQ(p->checkpoints[i]->opacity(), checkpointOpacity[i - 1]) << i;
    EXPECT_FLOAT_EQ(p->greyCharacters[4]->scaleX(), 1.0f);
}

// --- letter animals ---

struct StartRunCase {
    int letter;
    double at;        // seconds after the set-up
    Vec2 place;       // the animal's (or part 2's) position then
    int opacity;      // its opacity then
    double soundCut;  // the animal sound's cut after the set-up; 0: no sound at all
};

class Phase2StartRuns : public Phase2Presentation, public ::testing::WithParamInterface<StartRunCase> {};

TEST_P(Phase2StartRuns, AnimalMovesSoundsAndLeaves) {
    const StartRunCase& c = GetParam();
    Phase2* p = open(c.letter);
    const std::string sound = engine::format("animal1_s%d.mp3", c.letter);
    stepSeconds(c.at);
    engine::Node* animal = nullptr;
    switch (letterAnimal(c.letter).kind) {
        case AnimalKind::Skeleton:
            animal = p->animalSkeleton;
            break;
        case AnimalKind::BigToy:
            animal = p->bigToy;
            break;
        case AnimalKind::Vase:
            animal = p->vaseParts[2];
            break;
        case AnimalKind::Xylophone:
            animal = p->xyloParts[2];
            break;
    }
    ASSERT_NE(animal, nullptr);
    // Within a frame of a's 600 units per second.
    EXPECT_TRUE(near(animal->position(), c.place, 12)) << animal->position().x << "," << animal->position().y;
    EXPECT_EQ(animal->opacity(), c.opacity);
    stepSeconds(5);
    if (c.soundCut == 0) {
        EXPECT_FALSE(effectAt(sound));
        return;
    }
    ASSERT_TRUE(effectAt(sound));
    ASSERT_TRUE(cutAt(sound));
    EXPECT_NEAR(*cutAt(sound) - t0, c.soundCut, kTol);
}

// Skeletons start 0.01 s after the set-up, the others in it.
const StartRunCase kStartRuns[] = {
    {1, 1.5, {600, 448.5}, 255, 3.1},  // half-way on its move to (-300, 0)
    {1, 3.1, {-300, 0}, 0, 3.1},       // arrived, gone
    {2, 3.3, {480, 400}, 0, 2.8},      // jumps in place, then gone
    {3, 3.0, {385, 250}, 255, 3.1 + 0.017},
    {3, 3.5, {385, 250}, 0, 3.1 + 0.017},
    {4, 2.4, {500, 210}, 255, 2.3 + 0.017},
    {4, 4.1, {2000, 210}, 255, 2.3 + 0.017},
    {10, 3.0, {520, 100}, 255, 3.1 + 0.017},
    {14, 2.5, {511, 396}, 0, 0},  // three pulses of 0.8 s, silent
    {17, 4.8, {-2000, 210}, 255, 1.3 + 0.017},
    {21, 3.1, {470, 210}, 0, 0},  // three rocks of 1.0 s, silent
    {22, 2.7, {526, 308}, 255, 0},
    {22, 2.9, {526, 308}, 0, 0},
    {24, 2.9, {407, 414}, 0, 0},
    {25, 3.3, {550, 385}, 0, 2.8},
};

INSTANTIATE_TEST_SUITE_P(Letters, Phase2StartRuns, ::testing::ValuesIn(kStartRuns), [](const auto& info) {
    return std::string(1, char('a' + info.param.letter - 1)) + "_" +
           std::to_string(static_cast<int>(info.param.at * 10));
});

TEST_F(Phase2Presentation, SkeletonQueuesOfEveryGroup) {
    struct Case {
        int letter;
        const char* first;
        std::vector<std::string> ends;  // animations that play through, in order
    };
    const Case cases[] = {
        {3, "idle", {"idle", "Tap", "Tap", "Tap", "idle_EB", "idle"}},
        {4, "Tab", {"idle", "Tab", "Tab", "Tab", "Tab", "idle"}},
        {6, "Idle", {"Idle", "Tap", "Idle_EB", "idle"}},
        {13, "idel", {"idel", "Tap", "idel_EB", "idle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        engine::Director::reset();
        Phase2* p = open(c.letter);
        stepFrames(1);
        ASSERT_NE(p->animalSkeleton, nullptr);
        std::vector<std::string> ends;
        p->animalSkeleton->setEndListener([&ends](const std::string& name) { ends.push_back(name); });
        stepSeconds(c.ends.size() + 0.5);
        ends.resize(std::min(ends.size(), c.ends.size()));
        EXPECT_EQ(ends, c.ends);
    }
}

// --- the intro cut ---

struct CutCase {
    int letter;
    bool alphaOff, hintOff, animOff;
    double voice;     // letter voice after the set-up; < 0: never
    double black;     // black letter shown first
    double handOver;  // toy show scheduled by the hand-over
    double reward;    // reward step
    bool afterDemo;   // hand-over and reward end a demonstration: they come no earlier
    bool cut;         // intro-cut flag at the end
};

std::string cutName(const CutCase& c) {
    std::string s(1, char('a' + c.letter - 1));
    s += c.alphaOff ? "_A" : "_a";
    s += c.hintOff ? "H" : "h";
    s += c.animOff ? "N" : "n";
    return s;
}

class Phase2IntroCut : public Phase2Presentation, public ::testing::WithParamInterface<CutCase> {};

TEST_P(Phase2IntroCut, SwitchesDecideOnceWhatFollowsTheAnimal) {
    const CutCase& c = GetParam();
    hideAlpha2 = c.alphaOff;
    hideHint2 = c.hintOff;
    hideAnim2 = c.animOff;
    Phase2* p = open(c.letter);
    const std::string voice = engine::format("sound%d.mp3", c.letter);
    engine::Sprite* black = p->blackCharacters[c.letter];
    const Vec2 place = tracing::letters::letterPlace(c.letter);
    double blackAt = -1, handOverAt = -1, rewardAt = -1;
    int blackShows = 0;
    bool blackWasShown = false;
    for (int f = 0; f <= 12 * 60; ++f) {
        const double t = now();
        const bool shown = black->opacity() == 255 && black->position() == place;
        if (shown && !blackWasShown) {
            ++blackShows;
            if (blackAt < 0) blackAt = t;
        }
        blackWasShown = shown;
        if (handOverAt < 0 && p->isScheduled(&Phase2::next_animal_show)) handOverAt = t;
        if (rewardAt < 0 && p->tapPhaseFlag) rewardAt = t;
        stepFrames(1);
    }
    auto expectAt = [&c](double got, double want, bool lowerBound, const char* what) {
        SCOPED_TRACE(what);
        if (want < 0) {
            EXPECT_LT(got, 0);
        } else if (lowerBound) {
            EXPECT_GE(got, want - kTol);
        } else {
            EXPECT_NEAR(got, want, kTol);
        }
    };
    const auto voiceAt = effectAt(voice);
    expectAt(voiceAt ? *voiceAt - t0 : -1, c.voice, false, "voice");
    expectAt(blackAt, c.black, false, "black letter");
    // However short the demonstration, the black letter never comes back after it.
    EXPECT_LE(blackShows, 1);
    expectAt(handOverAt, c.handOver, c.afterDemo, "hand-over");
    expectAt(rewardAt, c.reward, c.afterDemo, "reward");
    EXPECT_EQ(p->introCutFlag, c.cut ? 1 : 0);

    // A replay of the step with the same switches changes none of the presentation steps.
    const bool pending[4] = {p->isScheduled(&Phase2::voice_over), p->isScheduled(&Phase2::letter_show),
                             p->isScheduled(&Phase2::create_hint),
                             p->isScheduled(&Phase2::first_time_color_letter_show)};
    p->tapPhaseFlag = 1;
    runAnimalStep(p);
    EXPECT_EQ(p->introCutFlag, c.cut ? 1 : 0);
    EXPECT_EQ(p->isScheduled(&Phase2::voice_over), pending[0]);
    EXPECT_EQ(p->isScheduled(&Phase2::letter_show), pending[1]);
    EXPECT_EQ(p->isScheduled(&Phase2::create_hint), pending[2]);
    EXPECT_EQ(p->isScheduled(&Phase2::first_time_color_letter_show), pending[3]);
}

// Skeletons start on the first frame (0.017 s), the others in the set-up (0).
constexpr double S0 = kFrame;
const CutCase kCuts[] = {
    // c, a skeleton
    {3, false, false, false, 1.0, 3.8, 4.0, -1, true, false},
    {3, true, false, false, 1.0, -1, 4.0, -1, false, false},
    {3, false, true, false, 1.0, 3.8, -1, 4.0, true, false},
    {3, true, false, true, -1, -1, S0, -1, false, true},
    {3, true, true, false, 1.0, -1, -1, S0 + 3.0, false, true},
    {3, false, false, true, 1.0, S0 + 0.001, S0 + 0.002, -1, true, true},
    {3, false, true, true, 1.0, S0 + 0.001, -1, S0 + 0.002, true, true},
    // a, a big toy
    {1, false, false, false, 1.0, 3.8, 4.0, -1, true, false},
    {1, true, false, true, -1, -1, 0, -1, false, true},
    {1, true, true, false, 1.0, -1, -1, 3.2, false, true},
    {1, false, false, true, 1.0, 0.001, 0.002, -1, true, true},
    {1, false, true, true, 1.0, 0.001, -1, 0.002, true, true},
    // v, the vase
    {22, false, false, false, 1.0, 3.8, 4.0, -1, true, false},
    {22, true, false, true, -1, -1, 0, -1, false, true},
    {22, true, true, false, 1.0, -1, -1, 3.2, false, true},
    {22, false, false, true, 1.0, 0.01, 0.01, -1, true, true},
    {22, false, true, true, -1, 0, -1, 0.1, true, true},
    // x, the xylophone
    {24, false, false, false, 1.0, 3.8, 4.0, -1, true, false},
    {24, true, false, true, -1, -1, 0, -1, false, true},
    {24, true, true, false, 1.0, -1, -1, 3.2, false, true},
    {24, false, false, true, -1, 0.01, 0.01, -1, true, true},
    {24, false, true, true, -1, 0, -1, 0.1, true, true},
};

INSTANTIATE_TEST_SUITE_P(Switches, Phase2IntroCut, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return cutName(info.param); });

TEST_F(Phase2Presentation, IntroCutLogsAndKeepsTheEraseStep) {
    struct Case {
        int letter;
        const char* line;
    };
    for (Case c : {Case{3, "nt so animation"}, Case{1, "nt so animation"}, Case{22, "nt so animation of vas"},
                   Case{24, "nt so animation single"}}) {
        SCOPED_TRACE(c.letter);
        engine::Director::reset();
        engine::Log::instance().clear();
        hideAnim2 = true;
        Phase2* p = open(c.letter);
        stepFrames(2);
        const auto& lines = engine::Log::instance().lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.line)), 1);
        EXPECT_TRUE(p->isScheduled(&Phase2::move_animation));
    }
}

// --- the reward step ---

TEST_F(Phase2Presentation, RewardStepOnBothSides) {
    struct Case {
        int letter;
        int side;
        Vec2 traceAgain, showAgain;
        Vec2 animal;  // skeleton or big toy at its target; for v and x the parts layer's offset
        double entrySounds;
    };
    const Case cases[] = {
        {3, 1, {275, 511}, {275, 262}, {490, 250}, 1.0}, {3, 2, {761, 471}, {254, 476}, {390, 250}, 2.1},
        {1, 1, {275, 511}, {275, 262}, {670, 350}, 1.0}, {14, 2, {761, 471}, {254, 476}, {508, 464}, 2.1},
        {22, 1, {275, 511}, {275, 262}, {-20, 50}, 1.0}, {24, 2, {761, 471}, {254, 476}, {0, -150}, 2.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.letter << " side " << c.side);
        engine::Director::reset();
        engine::audio().reset();
        hideAlpha2 = true;
        Phase2* p = open(c.letter);
        stepSeconds(8);
        p->progressIndex = 3;
        p->dragging = 1;
        p->showAgainFlag = p->traceAgainFlag = 1;
        p->eraserBrush->setPosition(300, 300);
        const double tR = engine::director().time();
        engine::Random::instance().handNext({c.side - 1});
        p->Img_random_pos();
        EXPECT_EQ(p->entrySide, c.side);
        EXPECT_FALSE(p->isTouchEnabled());
        stepFrames(1);

        // What the traced letter leaves behind is gone.
        EXPECT_EQ(p->colourCharacters[c.letter]->opacity(), 0);
        EXPECT_EQ(p->blackCharacters[c.letter]->opacity(), 0);
        EXPECT_EQ(p->greyCharacters[c.letter]->position(), kParked);
        EXPECT_EQ(p->eraserBrush->position(), kParked);
        for (int i = 1; i < p->toyCount; ++i) EXPECT_EQ(p->toys[i]->position(), kParked) << i;
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(paintcheck::paintedBox(p->strokeTextures[i]).size.width == 0) << i;
        EXPECT_EQ(p->progressIndex, 0);
        EXPECT_EQ(p->dragging, 0);
        EXPECT_EQ(p->showAgainFlag, 0);
        EXPECT_EQ(p->traceAgainFlag, 0);
        EXPECT_EQ(p->tapPhaseFlag, 1);

        stepSeconds(3.5);
        EXPECT_TRUE(near(p->wordBanner->position(), {517, 677}));
        EXPECT_TRUE(near(p->traceAgainButtons[c.letter]->position(), c.traceAgain));
        EXPECT_TRUE(near(p->showAgainButtons[c.letter]->position(), c.showAgain));
        const auto sound = effectAt(kEntrySound);
        ASSERT_TRUE(sound);
        EXPECT_NEAR(*sound - tR, c.entrySounds, kTol);
        EXPECT_EQ(effectCount(kEntrySound), 3);
        switch (letterAnimal(c.letter).kind) {
            case AnimalKind::Skeleton:
                EXPECT_TRUE(near(p->animalSkeleton->position(), c.animal));
                EXPECT_EQ(p->animalSkeleton->opacity(), 255);
                break;
            case AnimalKind::BigToy:
                EXPECT_TRUE(near(p->bigToy->position(), c.animal));
                EXPECT_EQ(p->bigToy->opacity(), 255);
                break;
            case AnimalKind::Vase:
            case AnimalKind::Xylophone:
                EXPECT_TRUE(near(p->partsLayer->position(), c.animal));
                EXPECT_EQ((c.letter == 22 ? p->vaseParts[1] : p->xyloParts[1])->opacity(), 255);
                break;
        }
        EXPECT_FALSE(p->isTouchEnabled());
        stepSeconds(1.5);
        EXPECT_TRUE(p->isTouchEnabled());
        EXPECT_EQ(effectCount("particle.mp3"), 1);
    }
}

TEST_F(Phase2Presentation, CentreBurstOncePerSceneAndOneSquashLoopPerButton) {
    hideAlpha2 = true;
    Phase2* p = open(5);
    stepSeconds(8);
    engine::audio().reset();
    rewardOnSide(p, 1);
    stepSeconds(2);
    EXPECT_EQ(effectCount("particle.mp3"), 1);
    // Catch the buttons mid-squash, then reward again.
    stepSeconds(3.2);
    engine::Sprite* traceAgain = p->traceAgainButtons[5];
    EXPECT_LT(traceAgain->scaleX(), 1.0f);
    rewardOnSide(p, 2);
    stepSeconds(3);
    EXPECT_EQ(effectCount("particle.mp3"), 1);
    for (engine::Sprite* b : {traceAgain, p->showAgainButtons[5]}) {
        EXPECT_EQ(b->numberOfRunningActions(), 1u);
        EXPECT_FLOAT_EQ(b->scaleX(), 1.0f);
        EXPECT_FLOAT_EQ(b->scaleY(), 1.0f);
    }
    // The first squash reaches (0.7, 0.5) of the design scale and comes back.
    stepSeconds(2.0);
    EXPECT_NEAR(traceAgain->scaleX(), 0.7f, 0.02f);
    EXPECT_NEAR(traceAgain->scaleY(), 0.5f, 0.02f);
    stepSeconds(0.5);
    EXPECT_NEAR(traceAgain->scaleX(), 1.0f, 0.02f);
}

TEST_F(Phase2Presentation, SecondHalfHoldsTheAnimalAndOneIdleAtATime) {
    // d's start run moves the dragon off from 2.5 s; a reward step at 2.6 s must keep it.
    Phase2* d = open(4);
    stepSeconds(2.6);
    rewardOnSide(d, 1);
    stepSeconds(2);
    EXPECT_TRUE(near(d->animalSkeleton->position(), {600, 200}));

    // Replays of a big toy and of the vase: one idle each after every reward step.
    for (int letter : {1, 22}) {
        SCOPED_TRACE(letter);
        engine::Director::reset();
        hideAlpha2 = true;
        Phase2* p = open(letter);
        stepSeconds(8);
        rewardOnSide(p, 1);
        for (int replay = 0; replay < 2; ++replay) {
            stepSeconds(5);
            p->tapPhaseFlag = 1;
            runAnimalStep(p);
            stepSeconds(9);  // its reward step, second half and every finite motion
        }
        engine::Node* idler = letter == 1 ? static_cast<engine::Node*>(p->bigToy) : p->vaseParts[2];
        EXPECT_EQ(idler->numberOfRunningActions(), 1u);
        EXPECT_NE(idler->getActionByTag(tracing::kAnimalIdleTag), nullptr);
    }
}

// --- replays ---

TEST_F(Phase2Presentation, ShowAgainRedrawsTheRevealAndEndsInTheRewardStep) {
    struct Case {
        bool alphaOff, hintOff;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.alphaOff << c.hintOff);
        engine::Director::reset();
        engine::audio().reset();
        hideAlpha2 = c.alphaOff;
        hideHint2 = c.hintOff;
        Phase2* p = open(7);
        stepSeconds(8);
        rewardOnSide(p, 1);
        stepSeconds(5);
        // Some of the cover wiped, as a demonstration leaves it.
        p->eraserBrush->setPosition(512, 384);
        stepFrames(1);
        p->eraserBrush->setPosition(kParked);
        ASSERT_EQ(paintcheck::alphaAt(p->revealTexture, {512, 384}), 0);
        const int rewards = effectCount(kEntrySound);

        const Vec2 button = p->showAgainButtons[7]->position();
        tracer::down(button);
        tracer::up(button);
        EXPECT_EQ(p->showAgainFlag, 1);
        EXPECT_FALSE(p->isTouchEnabled());
        stepSeconds(0.9);
        stepFrames(1);
        EXPECT_EQ(paintcheck::alphaAt(p->revealTexture, {512, 384}), 255);
        EXPECT_EQ(p->colourCharacters[7]->opacity(), 255);
        EXPECT_EQ(p->animalSkeleton->position(), kParked);
        EXPECT_EQ(p->traceAgainButtons[7]->position(), kParked);
        EXPECT_EQ(p->showAgainButtons[7]->position(), kParked);
        stepSeconds(0.1);
        stepFrames(1);
        EXPECT_EQ(p->blackCharacters[7]->opacity(), 255);
        // The demonstration ends in the reward step, whatever the switches, and no tracing starts;
        // the banner comes down again even when that step finds it still leaving.
        stepSeconds(10);
        EXPECT_EQ(effectCount(kEntrySound), rewards + 3);
        EXPECT_TRUE(near(p->wordBanner->position(), {517, 677}));
        EXPECT_TRUE(p->isTouchEnabled());
        EXPECT_EQ(p->showAgainFlag, 0);
        EXPECT_FALSE(p->isScheduled(&Phase2::next_animal_show));
        EXPECT_EQ(p->greyCharacters[7]->position(), kParked);
    }
}

TEST_F(Phase2Presentation, TraceAgainTracesFromTheFirstStrokeIntoTheRewardStep) {
    hideHint2 = true;  // the trace-again replay traces all the same
    Phase2* p = open(19);
    stepSeconds(14);
    ASSERT_EQ(p->tapPhaseFlag, 1);
    const int voices = effectCount("sound19.mp3");
    const int rewards = effectCount(kEntrySound);

    tracer::down(p->traceAgainButtons[19]->position());
    tracer::up(p->traceAgainButtons[19]->position());
    EXPECT_EQ(p->traceAgainFlag, 1);
    stepSeconds(0.9);
    stepFrames(1);
    EXPECT_EQ(p->currentCheckpoint, 1);
    EXPECT_EQ(p->colourCharacters[19]->opacity(), 0);
    EXPECT_EQ(p->animalSkeleton->position(), kParked);
    // A second tap meanwhile does nothing.
    stepSeconds(1.5);
    p->traceAgainButtons[19]->setPosition(600, 600);
    tracer::down({600, 600});
    tracer::up({600, 600});
    EXPECT_FALSE(p->isScheduled(&Phase2::grey_small_letter_touch));

    tracer::Tracer<Phase2> t(p);
    EXPECT_TRUE(t.traceAll());
    stepSeconds(4);
    EXPECT_EQ(effectCount("sound19.mp3"), voices);
    EXPECT_EQ(effectCount(kEntrySound), rewards + 3);
    EXPECT_EQ(p->traceAgainFlag, 0);
}

TEST_F(Phase2Presentation, TapOnEveryKindOfAnimalLeadsToOneRewardStep) {
    for (int letter : {3, 1, 22, 24}) {
        SCOPED_TRACE(letter);
        engine::Director::reset();
        engine::audio().reset();
        hideAlpha2 = true;
        Phase2* p = open(letter);
        stepSeconds(8);
        rewardOnSide(p, 1);
        stepSeconds(5);
        ASSERT_TRUE(p->isTouchEnabled());
        const int rewards = effectCount(kEntrySound);
        Vec2 at;
        switch (letterAnimal(letter).kind) {
            case AnimalKind::Skeleton:
                p->animalSkeleton->setContentSize({200, 200});
                at = p->animalSkeleton->position();
                break;
            case AnimalKind::BigToy:
                at = p->bigToy->position();
                break;
            case AnimalKind::Vase:
                at = p->partsLayer->convertToWorldSpace(p->vaseParts[1]->position() + Vec2(0, 20));
                break;
            case AnimalKind::Xylophone:
                at = p->partsLayer->convertToWorldSpace(p->xyloParts[6]->position());
                break;
        }
        tracer::down(at);
        tracer::up(at);
        EXPECT_FALSE(p->isTouchEnabled());
        stepSeconds(8);
        EXPECT_EQ(effectCount(kEntrySound), rewards + 3);
    }
}

// The reward step moves the parts layer to a side's target; a tap on the top of the vase the child
// sees replays it on either side, transparent parts included.
TEST_F(Phase2Presentation, VaseIsHitWhereItIsSeenOnBothSides) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        engine::Director::reset();
        engine::audio().reset();
        hideAlpha2 = true;
        Phase2* p = open(22);
        stepSeconds(8);
        rewardOnSide(p, side);
        stepSeconds(5);
        ASSERT_TRUE(p->isTouchEnabled());
        ASSERT_NE(p->partsLayer->position(), Vec2(0, 0));
        int top = 1;
        for (int i = 2; i <= 3; ++i)
            if (p->vaseParts[i]->boundingBox().maxY() > p->vaseParts[top]->boundingBox().maxY()) top = i;
        const engine::Rect box = p->vaseParts[top]->boundingBox();
        const Vec2 at = p->partsLayer->convertToWorldSpace(Vec2(box.midX(), box.maxY() - 5));
        tracer::down(at);
        tracer::up(at);
        EXPECT_TRUE(p->isScheduled(&Phase2::notebook_method));
        EXPECT_FALSE(p->isTouchEnabled());
    }
}

// The headless script from a fresh start through both choosers to l's reward step and one replay
// of its animal.
TEST_F(Phase2Presentation, HeadlessScriptReachesTheRewardAndReplaysTheAnimal) {
    TestScript script;
    ASSERT_TRUE(script.play("lower_reward.txt"));
    Phase2* p = running();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->character(), 12);
    EXPECT_EQ(p->tapPhaseFlag, 1);
    // The start run and the replay of the leopard; two reward steps of three entry sounds.
    EXPECT_EQ(effectCount("animal1_s12.mp3"), 2);
    EXPECT_EQ(effectCount(kEntrySound), 6);
    EXPECT_EQ(effectCount("sound12.mp3"), 1);
    const Vec2 target = tracing::letterAnimal(12).targets[p->entrySide - 1];
    EXPECT_EQ(p->animalSkeleton->position(), target);
    EXPECT_TRUE(p->isTouchEnabled());
}

// Whole runs from the set-up to the tap phase for a letter of every animal kind under every
// switch setting the settings screen allows (at most two off).
struct WholeRun {
    int letter;
    int switches;  // bit 0 demonstration off, bit 1 guided tracing off, bit 2 animal intro off
};

class Phase2WholeRuns : public Phase2Presentation, public ::testing::WithParamInterface<WholeRun> {};

TEST_P(Phase2WholeRuns, ReachTheTapPhaseWithTheAnimalAtItsTarget) {
    const WholeRun& c = GetParam();
    hideAlpha2 = c.switches & 1;
    hideHint2 = c.switches & 2;
    hideAnim2 = c.switches & 4;
    Phase2* p = open(c.letter);
    if (!hideHint2) {
        tracer::Tracer<Phase2> t(p);
        ASSERT_TRUE(t.traceAll());
    }
    for (int f = 0; f < 20 * 60 && !p->tapPhaseFlag; ++f) stepFrames(1);
    ASSERT_EQ(p->tapPhaseFlag, 1);
    stepSeconds(5.1);
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_EQ(effectCount(kEntrySound), 3);
    const Vec2 target = tracing::letterAnimal(c.letter).targets[p->entrySide - 1];
    switch (letterAnimal(c.letter).kind) {
        case AnimalKind::Skeleton:
            EXPECT_EQ(p->animalSkeleton->position(), target);
            EXPECT_EQ(p->animalSkeleton->opacity(), 255);
            break;
        case AnimalKind::BigToy:
            EXPECT_TRUE(near(p->bigToy->position(), target));
            EXPECT_EQ(p->bigToy->opacity(), 255);
            break;
        case AnimalKind::Vase:
        case AnimalKind::Xylophone:
            EXPECT_EQ(p->partsLayer->position(), target);
            break;
    }
    EXPECT_EQ(p->blackCharacters[c.letter]->opacity(), 0);
    EXPECT_EQ(p->colourCharacters[c.letter]->opacity(), 0);
}

std::vector<WholeRun> wholeRuns() {
    std::vector<WholeRun> runs;
    for (int letter : {3, 1, 22, 24})
        for (int s = 0; s < 7; ++s) runs.push_back({letter, s});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(LettersAndSwitches, Phase2WholeRuns, ::testing::ValuesIn(wholeRuns()),
                         [](const auto& info) {
                             return std::string(1, char('a' + info.param.letter - 1)) + "_" +
                                    std::to_string(info.param.switches);
                         });

// The xylophone of x pulses along its parts every 4.0 s once the reward step has placed it.
TEST_F(Phase2Presentation, XylophonePulsesEveryFourSecondsAfterTheReward) {
    hideAlpha2 = true;
    Phase2* p = open(24);
    stepSeconds(8);
    rewardOnSide(p, 1);
    EXPECT_TRUE(p->isScheduled(&Phase2::x_animation_method));
    engine::Sprite* part2 = p->xyloParts[2];
    stepSeconds(4.0 - 2 * kFrame);
    EXPECT_FLOAT_EQ(part2->scaleX(), 1.0f);
    stepSeconds(0.5);
    EXPECT_GT(part2->scaleX(), 1.05f);
    stepSeconds(0.6);
    EXPECT_NEAR(part2->scaleX(), 1.0f, 0.01f);
    stepSeconds(3.4);
    EXPECT_GT(part2->scaleX(), 1.05f);
}
