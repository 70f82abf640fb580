// The lower-case tracing scene: its set-up, the tracing step's rules on this scene's policy, the
// completion that runs once, the hand-over, and the buttons and taps. What it does as the other
// scenes do is in letter_scenes_test.cpp and tracing_scenes_test.cpp.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "effects/particle_setup.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "engine/store.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/support/tracer.h"
#include "tests/tracing/paint_check.h"
#include "tests/tracing/phase2_fixture.h"
#include "tracing/lower/lower.h"
#include "tracing/lower/lower_tables.h"

using engine::Rect;
using engine::Vec2;
using paintcheck::alphaAt;
using paintcheck::paintedBox;

namespace {

std::string numbered(const char* pattern, int n) {
    return engine::format(pattern, n);
}

}  // namespace

class Phase2Fixture : public LowerSceneFixture {};

// ------------------------------------------------------------------------------ set-up

TEST_F(Phase2Fixture, SetUpBuildsTheLetter) {
    Phase2* p = open(2);
    EXPECT_EQ(p->background->displayName(), "Phase2_i-pad_bg.png");
    EXPECT_EQ(p->background->position(), Vec2(512, 384));
    EXPECT_EQ(p->panel->displayName(), "p1_Panel.png");
    EXPECT_EQ(p->panel->position(), Vec2(508, 412));

    // Every letter's pictures exist, parked, but for the current colour letter.
    for (int i = 1; i <= 26; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->blackCharacters[i]->displayName(), numbered("phase_2_B_black_letter%d.png", i));
        EXPECT_EQ(p->blackCharacters[i]->zOrder(), 14);
        EXPECT_EQ(p->greyCharacters[i]->displayName(), numbered("phase_2_grey_letter%d.png", i));
        EXPECT_EQ(p->greyCharacters[i]->opacity(), 0);
        EXPECT_EQ(p->greyCharacters[i]->position(), Vec2(10000, 10000));
        EXPECT_EQ(p->colourCharacters[i]->displayName(), numbered("phase_2_main%d.png", i));
        EXPECT_EQ(p->colourCharacters[i]->zOrder(), 3);
        EXPECT_EQ(p->showAgainButtons[i]->displayName(), numbered("phase_2_small_color_%d.png", i));
        EXPECT_EQ(p->traceAgainButtons[i]->displayName(), numbered("phase_2_small_greay_%d.png", i));
        EXPECT_EQ(p->traceAgainButtons[i]->zOrder(), 50);
        if (i != 2) EXPECT_EQ(p->colourCharacters[i]->position(), Vec2(10000, 10000));
    }
    EXPECT_EQ(p->blackCharacters[0], nullptr);
    EXPECT_EQ(p->blackCharacters.size(), 27u);  // no slot past z

    EXPECT_EQ(p->eraserBrush->position(), Vec2(-100, 384));
    EXPECT_EQ(p->eraserBrush->zOrder(), -3);
    EXPECT_FLOAT_EQ(p->eraserBrush->scaleX(), 2.4f);
    EXPECT_EQ(p->eraserBrush->blendFunc().dst, engine::kBlendErase.dst);
    EXPECT_EQ(p->wordBanner->position(), Vec2(517, 6770));
    EXPECT_EQ(p->wordBanner->zOrder(), 100);
    EXPECT_EQ(p->wordLabel->parent(), p->wordBanner);
    EXPECT_EQ(p->paintBrush->position(), Vec2(502, 701));
    EXPECT_EQ(p->paintBrush->zOrder(), -10);
    EXPECT_EQ(p->revealTexture->zOrder(), 13);
    EXPECT_EQ(p->revealTexture->position(), Vec2(512, 384));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p->strokeTextures[k]->zOrder(), 14);
        EXPECT_TRUE(p->strokeTextures[k]->isEmpty());
    }
    EXPECT_EQ(p->pointerArrow->position(), Vec2(-200, 384));
    EXPECT_EQ(p->pointerArrow->zOrder(), 10000);
    EXPECT_EQ(p->backButton->position(), Vec2(1e8f, 1e8f));
    EXPECT_EQ(p->backButton->zOrder(), 10000);
    EXPECT_EQ(p->partsLayer->zOrder(), 15);
    EXPECT_EQ(p->cornerMenu->position(), Vec2(45, 720));
    EXPECT_EQ(p->cornerMenu->zOrder(), 100);
    EXPECT_EQ(p->cornerMenuButton->tag(), 1001);
    EXPECT_EQ(p->prevButton->zOrder(), 14);
    EXPECT_EQ(p->prevButton->position(), Vec2(109, 99));
    EXPECT_EQ(p->nextButton->position(), Vec2(920, 99));

    // Flags.
    EXPECT_EQ(p->letterSoundFlag, 1);
    EXPECT_EQ(p->traceAgainFlag + p->showAgainFlag + p->tapPhaseFlag + p->rewardBurstFlag, 0);
}

struct LetterSetUpCase {
    int letter;
    Vec2 place;
    float brush;      // the painting brush's uniform scale
    int checkpoints;  // the checkpoint count
    Vec2 first;       // checkpoint 1
    int toys;         // T
    Vec2 pen;         // toy 1's place
    bool vase, xylophone;
};

class Phase2LetterSetUp : public Phase2Fixture, public ::testing::WithParamInterface<LetterSetUpCase> {};

TEST_P(Phase2LetterSetUp, PlacesScalesAndTheLetterOwnRows) {
    const LetterSetUpCase c = GetParam();
    Phase2* p = open(c.letter);
    EXPECT_EQ(p->colourCharacters[c.letter]->position(), c.place);
    EXPECT_FLOAT_EQ(p->paintBrush->scaleX(), c.brush);
    EXPECT_FLOAT_EQ(p->paintBrush->scaleY(), c.brush);

    EXPECT_EQ(p->checkpointCount, c.checkpoints);
    EXPECT_EQ(p->checkpoints[0], nullptr);
    EXPECT_EQ(p->checkpointPositions[0], Vec2());
    // Nothing past the last checkpoint; the letter with the most checkpoints fills the arrays.
    if (c.checkpoints < static_cast<int>(p->checkpoints.size())) {
        EXPECT_EQ(p->checkpoints[c.checkpoints], nullptr);
        EXPECT_EQ(p->checkpointPositions[c.checkpoints], Vec2());
    } else {
        EXPECT_EQ(p->checkpoints.size(), static_cast<std::size_t>(c.checkpoints));
        EXPECT_EQ(p->checkpointPositions.size(), static_cast<std::size_t>(c.checkpoints));
    }
    EXPECT_EQ(p->checkpointPositions[1], c.first);
    for (int i = 1; i < c.checkpoints; ++i) {
        engine::Sprite* s = p->checkpoints[i];
        ASSERT_NE(s, nullptr) << i;
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->opacity(), 130);
        EXPECT_EQ(s->zOrder(), 500);
        EXPECT_FLOAT_EQ(s->scaleX(), 1.6f);
        EXPECT_FLOAT_EQ(s->scaleY(), 1.7f);
        EXPECT_EQ(s->position(), p->checkpointPositions[i]);
    }

    // T toys, transparent at z 15; toy T stays parked.
    EXPECT_EQ(p->toyCount, c.toys);
    for (int i = 1; i <= c.toys; ++i) {
        ASSERT_NE(p->toys[i], nullptr) << i;
        EXPECT_EQ(p->toys[i]->displayName(), numbered("phase_2_small_toy_%d.png", c.letter));
        EXPECT_EQ(p->toys[i]->opacity(), 0);
        EXPECT_EQ(p->toys[i]->zOrder(), 15);
    }
    EXPECT_EQ(p->toys[c.toys + 1], nullptr);
    EXPECT_EQ(p->toys[c.toys]->position(), Vec2(10000, 10000));
    EXPECT_EQ(p->penToy()->position(), c.pen);

    // The vase parts stand on screen only for v, the xylophone only for x; the start run of the
    // letter's own parts has made them opaque.
    EXPECT_EQ(p->vaseParts[1]->position(), c.vase ? Vec2(543, 150) : Vec2(10000, 10000));
    EXPECT_EQ(p->vaseParts[1]->opacity(), c.vase ? 255 : 0);
    EXPECT_EQ(p->xyloParts[2]->position(), c.xylophone ? Vec2(407, 414) : Vec2(0, 0));
    EXPECT_EQ(p->xyloParts[2]->opacity(), c.xylophone ? 255 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, Phase2LetterSetUp,
    ::testing::Values(LetterSetUpCase{1, {512, 370}, 1.45f, 23, {408, 440}, 14, {405, 439}, false, false},
                      LetterSetUpCase{2, {512, 370}, 1.85f, 23, {396, 560}, 14, {390, 556}, false, false},
                      LetterSetUpCase{9, {512, 384}, 1.85f, 10, {511, 465}, 7, {517, 471}, false, false},
                      LetterSetUpCase{13, {512, 384}, 1.45f, 29, {325, 518}, 14, {328, 500}, false, false},
                      LetterSetUpCase{22, {512, 384}, 1.45f, 14, {403, 515}, 8, {408, 509}, true, false},
                      LetterSetUpCase{24, {512, 384}, 1.45f, 17, {414, 516}, 13, {419, 514}, false, true}),
    [](const auto& info) { return std::string(1, static_cast<char>('a' + info.param.letter - 1)); });

// Checkpoints and toys go through the design-space factors of the screen size set at start-up.
TEST_F(Phase2Fixture, CheckpointsAndToysFollowTheScreenSize) {
    struct Case {
        engine::Size screen;
        Vec2 checkpoint1;
        float scaleX, scaleY;  // the checkpoints'
        Vec2 toy1;
        float toyX, toyY, penShow;
    };
    for (Case c :
         {Case{{512, 384}, {204, 220}, 0.8f, 0.85f, {202.5f, 219.5f}, 0.5f, 0.5f, 0.55f},
          Case{{1280, 720}, {510, 412.5f}, 2.0f, 1.59375f, {506.25f, 411.5625f}, 1.25f, 0.9375f, 1.203125f},
          Case{{768, 1024}, {408, 440}, 1.6f, 1.7f, {405, 439}, 1.0f, 1.0f, 1.1f}}) {
        SCOPED_TRACE(c.screen.width);
        My_ScreenSize = c.screen;
        Phase2* p = open(1);
        EXPECT_EQ(p->checkpointPositions[1], c.checkpoint1);
        EXPECT_FLOAT_EQ(p->checkpoints[1]->scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(p->checkpoints[1]->scaleY(), c.scaleY);
        EXPECT_EQ(p->penToy()->position(), c.toy1);
        EXPECT_FLOAT_EQ(p->toys[2]->scaleX(), c.toyX);
        EXPECT_FLOAT_EQ(p->toys[2]->scaleY(), c.toyY);
        EXPECT_EQ(p->toys[14]->position(), Vec2(10000, 10000));
        p->next_animal_show();
        stepSeconds(0.4);
        EXPECT_FLOAT_EQ(p->penToy()->scaleX(), c.penShow);
    }
}

TEST_F(Phase2Fixture, SwitchesAreWrittenAndLoggedOnEveryCreation) {
    hideAnim2 = true;
    hideHint2 = false;
    hideAlpha2 = true;
    open(3);
    EXPECT_TRUE(engine::store().getBool("hideAnim2"));
    EXPECT_FALSE(engine::store().getBool("hideHint2"));
    EXPECT_TRUE(engine::store().getBool("hideAlpha2"));
    EXPECT_TRUE(engine::Log::instance().contains("----hideAnim 1"));
    EXPECT_TRUE(engine::Log::instance().contains("----hideHint 0"));
    EXPECT_TRUE(engine::Log::instance().contains("----hideAlpha 1"));
    // Written again although nothing changed.
    engine::store().setBool("hideHint2", true);
    open(3);
    EXPECT_FALSE(engine::store().getBool("hideHint2"));
}

TEST_F(Phase2Fixture, LongPhoneShiftsTheLayerAndTheRevealCoversTheDesignSpace) {
    isIphone5 = true;
    I5_Width = 44;
    Phase2* p = open(5);
    EXPECT_EQ(p->positionX(), 44);
    EXPECT_EQ(p->background->displayName(), "Phase2_i-phone5_bg.png");
    EXPECT_FLOAT_EQ(p->background->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(p->backButton->scaleX(), 0.9f);
    EXPECT_EQ(p2_setting.get()->position(), Vec2(770 + 44, 0));
    const auto& cover = p->revealTexture->texture();
    EXPECT_EQ(cover->width(), 1024);
    EXPECT_EQ(cover->height(), 768);
    EXPECT_EQ(p->revealTexture->position(), Vec2(512, 384));
}

// ------------------------------------------------------------------------------ tracing step

TEST_F(Phase2Fixture, DragScaleOnlyOnThePathOffItTheStrokeRestarts) {
    Phase2* p = open(1);
    tracer::Tracer<Phase2> t(p);
    ASSERT_TRUE(t.waitTraceable());
    ASSERT_TRUE(t.grab());
    const float design = p->penToy()->scaleX();
    tracer::move({410, 445});
    EXPECT_FLOAT_EQ(p->penToy()->scaleX(), 1.3f);
    // The pen toy leaves checkpoint 1: the next move restarts the stroke and keeps the scale
    // the toy had; the toy show then scales it to 1.1.
    p->penToy()->setScale(design);
    p->penToy()->setPosition(900, 650);
    tracer::move({900, 650});
    EXPECT_EQ(p->dragging, 0);
    EXPECT_FLOAT_EQ(p->penToy()->scaleX(), design);
    EXPECT_EQ(p->penToy()->position(), Vec2(405, 439));
    EXPECT_TRUE(engine::Log::instance().contains("Check Point Value :-> 1 "));
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(p->penToy()->scaleX(), 1.1f);
}

// The stroke a toy show starts depends on the letter and the progress index only.
TEST_F(Phase2Fixture, ToyShowByProgressIndex) {
    struct Case {
        int letter, progress;
        int current;              // after the show
        std::optional<Vec2> pen;  // where the show puts the pen toy (none: it stays)
        std::vector<int> faded;   // toys at full opacity once the fades are over
        const char* log;
    };
    const Case cases[] = {
        {1, 0, 1, std::nullopt, {1, 2, 3, 4, 5, 6}, nullptr},
        {1, 13, 13, Vec2(554, 388), {8, 9, 10, 11}, "123"},
        {2, 10, 1, std::nullopt, {}, nullptr},  // between the ranges: no stroke
        {4, 13, 1, std::nullopt, {}, nullptr},
        {9, 7, 1, std::nullopt, {}, nullptr},
        {10, 10, 11, Vec2(550, 600), {1}, nullptr},
        {10, 11, 11, Vec2(550, 600), {1}, nullptr},
        {11, 11, 11, Vec2(590, 450), {5, 6}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.letter) + " at " + std::to_string(c.progress));
        Phase2* p = open(c.letter);
        const Vec2 placed = p->penToy()->position();
        p->progressIndex = c.progress;
        p->next_animal_show();
        EXPECT_EQ(p->letterSoundFlag, 0);
        EXPECT_EQ(effectCount(numbered("aa sound%d.mp3", c.letter)), 1);
        EXPECT_GE(p->penToy()->numberOfRunningActions(), 1u);  // the scale-to, in any case
        EXPECT_EQ(p->currentCheckpoint, c.current);
        EXPECT_EQ(p->penToy()->position(), c.pen.value_or(placed));
        if (c.log) EXPECT_TRUE(engine::Log::instance().contains(c.log));
        stepSeconds(2.5);
        for (int i = 1; i <= p->toyCount; ++i) {
            const bool full = std::find(c.faded.begin(), c.faded.end(), i) != c.faded.end();
            EXPECT_EQ(p->toys[i]->opacity(), full ? 255 : 0) << "toy " << i;
        }
        // A second show in the scene plays no voice.
        p->next_animal_show();
        EXPECT_EQ(effectCount(numbered("aa sound%d.mp3", c.letter)), 1);
        engine::audio().reset();
    }
}

TEST_F(Phase2Fixture, StrokeEndPausesTouchAndStartsTheNextStrokeAtOnce) {
    Phase2* p = open(1);
    tracer::Tracer<Phase2> t(p);
    std::optional<double> endAt;
    t.afterMove = [&] {
        if (!endAt && p->progressIndex == 13) endAt = engine::director().time();
    };
    ASSERT_TRUE(t.waitTraceable());
    ASSERT_TRUE(t.grab());
    t.dragStroke();
    ASSERT_TRUE(endAt);
    EXPECT_EQ(p->dragging, 0);
    EXPECT_FALSE(p->isTouchEnabled());
    // The pen toy keeps its opacity; the show ran on the next frame.
    EXPECT_EQ(p->penToy()->opacity(), 255);
    EXPECT_EQ(p->currentCheckpoint, 13);
    EXPECT_EQ(p->penToy()->position(), Vec2(554, 388));
    EXPECT_TRUE(engine::Log::instance().contains("123"));
    EXPECT_EQ(effectCount("aa sound1.mp3"), 1);  // the voice only with the first stroke
    while (!p->isTouchEnabled()) stepFrames(1);
    EXPECT_NEAR(engine::director().time() - *endAt, 0.5, 0.02);
}

TEST_F(Phase2Fixture, DCompletesOnceWhileTheFingerKeepsDragging) {
    Phase2* p = open(4);
    tracer::Tracer<Phase2> t(p);
    ASSERT_TRUE(t.traceUntil(22));
    t.dragStroke();
    ASSERT_EQ(p->progressIndex, p->checkpointCount);
    ASSERT_EQ(p->dragging, 1);
    EXPECT_FALSE(p->penToy()->isVisible());
    EXPECT_EQ(countLines("d complete"), 1);
    // Touch is back after 0.5 s; the same finger goes on over the last checkpoint.
    stepSeconds(0.55);
    ASSERT_TRUE(p->isTouchEnabled());
    const Vec2 last = p->checkpointPositions[23];
    for (int i = 0; i < 6; ++i) {
        tracer::move(last + Vec2(i % 2 ? 4 : -4, 0));
        stepFrames(1);
    }
    EXPECT_EQ(p->dragging, 1);
    EXPECT_EQ(countLines("d complete"), 1);
    EXPECT_EQ(effectCount("particle.mp3"), 1);
    EXPECT_EQ(p->progressIndex, p->checkpointCount);
    // A new hand-over re-arms it.
    p->first_time_color_letter_show();
    EXPECT_EQ(p->completionRan, 0);
}

// ------------------------------------------------------------------------------ hand-over

TEST_F(Phase2Fixture, HandOverOfTheThreeFlagSettings) {
    struct Case {
        bool traceAgain, showAgain;
        bool letters;   // colour and black letters animated
        double greyAt;  // grey letter at the place after (negative: never)
        double showAt;  // next_animal_show after
    };
    for (Case c : {Case{false, false, true, 2.3, 3.1}, Case{true, false, false, 0.03, 1.1},
                   Case{false, true, true, -1, -1}}) {
        SCOPED_TRACE(std::to_string(c.traceAgain) + std::to_string(c.showAgain));
        Phase2* p = open(3);
        p->traceAgainFlag = c.traceAgain;
        p->showAgainFlag = c.showAgain;
        p->currentCheckpoint = 7;
        p->dragging = 1;
        p->first_time_color_letter_show();
        EXPECT_EQ(p->eraserBrush->position(), Vec2(10000, 10000));
        EXPECT_FALSE(p->isScheduled(&Phase2::create_hint));
        EXPECT_EQ(p->colourCharacters[3]->numberOfRunningActions() > 0, c.letters);
        EXPECT_EQ(p->blackCharacters[3]->numberOfRunningActions() > 0, c.letters);
        EXPECT_EQ(p->isScheduled(&Phase2::next_animal_show), c.showAt > 0);
        EXPECT_EQ(p->currentCheckpoint, c.traceAgain || c.showAgain ? 7 : 1);
        EXPECT_EQ(p->traceAgainFlag, c.traceAgain ? 1 : 0);
        if (c.greyAt < 0) {
            EXPECT_EQ(p->greyCharacters[3]->numberOfRunningActions(), 0u);
            continue;
        }
        const int greyFrames = static_cast<int>(c.greyAt * 60 + 0.5);
        stepFrames(greyFrames);
        EXPECT_EQ(p->greyCharacters[3]->position(), Vec2(10000, 10000));
        stepFrames(2);
        EXPECT_EQ(p->greyCharacters[3]->position(), Vec2(512, 384));
        const int showFrames = static_cast<int>(c.showAt * 60 + 0.5) - greyFrames - 2;
        stepFrames(showFrames - 1);
        EXPECT_TRUE(p->isScheduled(&Phase2::next_animal_show));
        stepFrames(1);
        EXPECT_FALSE(p->isScheduled(&Phase2::next_animal_show));
    }
}

TEST_F(Phase2Fixture, DemonstrationEndsInTheStepItsSwitchesChoose) {
    // Guided tracing off: the end call is the reward step, so no toy show follows.
    hideHint2 = true;
    Phase2* p = open(6);
    stepSeconds(4.1 + demoSeconds(6));
    EXPECT_FALSE(p->isScheduled(&Phase2::next_animal_show));
    EXPECT_EQ(p->greyCharacters[6]->numberOfRunningActions(), 0u);
    hideHint2 = false;
    p = open(6);
    stepSeconds(4.1 + demoSeconds(6));
    EXPECT_TRUE(p->isScheduled(&Phase2::next_animal_show));
    EXPECT_EQ(p->eraserBrush->position(), Vec2(10000, 10000));
}

// Every switch setting runs from the set-up to its end: guided tracing to the completion, or,
// with the demonstration on and guided tracing off, the reward step instead of any toy show.
class Phase2Switches : public Phase2Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(Phase2Switches, TheSceneRunsToItsEnd) {
    hideAlpha2 = GetParam() & 1;
    hideHint2 = GetParam() & 2;
    hideAnim2 = GetParam() & 4;
    Phase2* p = open(19);
    tracer::Tracer<Phase2> t(p);
    if (hideHint2 && !hideAlpha2) {
        bool shown = false;
        for (int f = 0; f < 12 * 60; ++f) {
            stepFrames(1);
            shown = shown || p->isScheduled(&Phase2::next_animal_show);
        }
        EXPECT_FALSE(shown);
        EXPECT_EQ(p->penToy()->opacity(), 0);
        return;
    }
    if (hideAlpha2 && hideHint2 && !hideAnim2) {
        // Only the animal intro: the reward step follows it, and nothing is traced.
        stepSeconds(3.2);
        EXPECT_EQ(p->tapPhaseFlag, 1);
        EXPECT_FALSE(p->isScheduled(&Phase2::next_animal_show));
        return;
    }
    EXPECT_TRUE(t.traceAll());
    EXPECT_TRUE(p->isScheduled(&Phase2::Img_random_pos));
}

INSTANTIATE_TEST_SUITE_P(AllSettings, Phase2Switches, ::testing::Range(0, 8));

TEST_F(Phase2Fixture, CompletionPulseLeavesThePenToyTransparent) {
    Phase2* p = open(3);
    p->penToy()->setOpacity(255);
    p->render_done_scale();
    EXPECT_EQ(p->penToy()->opacity(), 0);
    EXPECT_EQ(p->greyCharacters[3]->numberOfRunningActions(), 1u);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p->strokeTextures[k]->numberOfRunningActions(), 1u) << k;
    stepSeconds(0.4);
    EXPECT_GT(p->greyCharacters[3]->scaleX(), 1.0f);
    stepSeconds(0.45);
    EXPECT_FLOAT_EQ(p->greyCharacters[3]->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(p->strokeTextures[2]->scaleX(), 1.0f);
}

// ------------------------------------------------------------------------------ buttons and taps

namespace {

enum class Target { Pen, TraceAgain, ShowAgain, Previous, Next, Nothing };

struct TapCase {
    const char* name;
    Target target;
    bool flagSet;   // the again button's flag before the tap
    bool tapPhase;  // the tap phase open
    // What follows.
    bool grabbed;
    int step;          // 1: grey_small_letter_touch, 2: color_small_letter_touch, 3: NextNumber, 0: none
    double touchBack;  // seconds until touch is on again; 0: stays on; -1: stays off
    unsigned bannerMoves;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

const TapCase kTaps[] = {
    {"pen", Target::Pen, false, false, true, 0, 0, 0},
    {"pen_in_tap_phase", Target::Pen, false, true, true, 0, 0, 1},
    {"trace_again", Target::TraceAgain, false, false, false, 1, 2.0, 1},
    {"trace_again_set", Target::TraceAgain, true, false, false, 0, 0, 0},
    {"trace_again_in_tap_phase", Target::TraceAgain, false, true, false, 1, 2.0, 2},
    {"show_again", Target::ShowAgain, false, false, false, 2, 2.0, 1},
    {"show_again_set", Target::ShowAgain, true, false, false, 0, 0, 0},
    {"previous", Target::Previous, false, true, false, 3, -1, 0},
    {"next", Target::Next, false, false, false, 3, -1, 0},
    {"nothing", Target::Nothing, false, false, false, 0, 0, 0},
    {"nothing_in_tap_phase", Target::Nothing, false, true, false, 0, 0, 1},
};

}  // namespace

class Phase2Taps : public Phase2Fixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Phase2Taps, EachTouchDoesWhatItsTargetAsks) {
    const TapCase c = GetParam();
    Phase2* p = open(7);
    // Where the reward step would bring the again buttons in.
    engine::Sprite* traceAgain = p->traceAgainButtons[7];
    engine::Sprite* showAgain = p->showAgainButtons[7];
    traceAgain->setPosition(250, 600);
    showAgain->setPosition(780, 600);
    p->penToy()->setOpacity(255);
    p->traceAgainFlag = c.target == Target::TraceAgain && c.flagSet;
    p->showAgainFlag = c.target == Target::ShowAgain && c.flagSet;
    p->tapPhaseFlag = c.tapPhase;

    Vec2 at;
    switch (c.target) {
        case Target::Pen:
            at = p->penToy()->position();
            break;
        case Target::TraceAgain:
            at = {250, 600};
            break;
        case Target::ShowAgain:
            at = {780, 600};
            break;
        case Target::Previous:
            at = {109, 99};
            break;
        case Target::Next:
            at = {920, 99};
            break;
        case Target::Nothing:
            at = {960, 400};
            break;
    }
    tracer::down(at);
    EXPECT_EQ(p->dragging, c.grabbed ? 1 : 0);
    EXPECT_EQ(p->isScheduled(&Phase2::grey_small_letter_touch), c.step == 1);
    EXPECT_EQ(p->isScheduled(&Phase2::color_small_letter_touch), c.step == 2);
    EXPECT_EQ(p->isScheduled(&Phase2::NextNumber), c.step == 3);
    EXPECT_EQ(p->wordBanner->numberOfRunningActions(), c.bannerMoves);
    if (c.step == 1) EXPECT_EQ(p->traceAgainFlag, 1);
    if (c.step == 2) EXPECT_EQ(p->showAgainFlag, 1);
    if (c.step == 1 || c.step == 2) {
        engine::Sprite* button = c.step == 1 ? traceAgain : showAgain;
        EXPECT_EQ(button->numberOfRunningActions(), 1u);  // the press pulse
        EXPECT_EQ(effectCount("tap button.mp3"), 1);
    }
    if (c.step == 3) EXPECT_EQ(Phase_2_Which_Level, c.target == Target::Previous ? 6 : 8);
    EXPECT_EQ(p->tapPhaseFlag, c.tapPhase && c.step != 3 ? 1 : 0);

    if (c.touchBack == 0) {
        EXPECT_TRUE(p->isTouchEnabled());
        return;
    }
    EXPECT_FALSE(p->isTouchEnabled());
    if (c.touchBack < 0) {
        EXPECT_FALSE(p->isScheduled(&Phase2::set_touch));
        return;
    }
    const int frames = static_cast<int>(c.touchBack * 60 + 0.5);
    stepFrames(frames - 1);
    EXPECT_FALSE(p->isTouchEnabled());
    stepFrames(1);
    EXPECT_TRUE(p->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Touches, Phase2Taps, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase2Fixture, VaseTapReplaysOncePerPartUnderThePoint) {
    Phase2* p = open(22);
    // Past the start run's fade and rocking.
    stepSeconds(8.5);
    p->tapPhaseFlag = 1;
    p->traceAgainButtons[22]->setPosition(250, 600);
    // Inside the first and the third part.
    tracer::down({560, 300});
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_EQ(p->traceAgainButtons[22]->position(), Vec2(10000, 10000));
    EXPECT_EQ(p->showAgainButtons[22]->position(), Vec2(10000, 10000));
    EXPECT_TRUE(p->isScheduled(&Phase2::notebook_method));
    EXPECT_EQ(p->partsLayer->numberOfRunningActions(), 2u);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(p->vaseParts[k]->numberOfRunningActions(), 2u) << k;
    stepSeconds(3.7 - 1.0 / 60);
    EXPECT_FALSE(p->isTouchEnabled());
    stepFrames(1);
    EXPECT_TRUE(p->isTouchEnabled());
}

TEST_F(Phase2Fixture, XylophoneIsHitInThePartsLayerSpace) {
    Phase2* p = open(24);
    stepSeconds(5);  // past the start run
    p->tapPhaseFlag = 1;
    // The reward step moves the parts layer; part 2 then stands 100 units right and 50 up.
    p->partsLayer->setPosition(100, 50);
    tracer::down(Vec2(407, 414));  // where part 2 stood before: now on nothing
    EXPECT_TRUE(p->isTouchEnabled());
    tracer::up(Vec2(407, 414));
    tracer::down(Vec2(507, 464));
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_TRUE(p->isScheduled(&Phase2::notebook_method));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(p->xyloParts[k]->numberOfRunningActions(), 1u) << k;
    // Touch back after 1.0 s, and once more 3.5 s after the tap.
    stepSeconds(1.0);
    EXPECT_TRUE(p->isTouchEnabled());
    p->setTouchEnabled(false);
    stepFrames(149);
    EXPECT_FALSE(p->isTouchEnabled());
    stepFrames(2);
    EXPECT_TRUE(p->isTouchEnabled());

    // A point inside parts 1 and 4 runs the row twice.
    Phase2* q = open(24);
    stepSeconds(5);
    q->tapPhaseFlag = 1;
    tracer::down(Vec2(519, 385));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(q->xyloParts[k]->numberOfRunningActions(), 2u) << k;
}

TEST_F(Phase2Fixture, AnimalTapsOfTheBigToyAndTheSkeleton) {
    struct Case {
        int letter;
        double replay;  // the animal step after
        int bigToyActions;
    };
    for (Case c : {Case{1, 1.0, 1}, Case{3, 0.5, 0}}) {
        SCOPED_TRACE(c.letter);
        Phase2* p = open(c.letter);
        p->tapPhaseFlag = 1;
        // The animal steps build these; here they stand in the middle.
        if (c.letter == 1) {
            auto toy = engine::Sprite::create("big_toy_test.png");
            toy->setPosition(700, 300);
            p->addChild(toy, 20);
            p->bigToy = toy.get();
        } else {
            auto skeleton = engine::SkeletonAnimation::create("test.json", "test.atlas");
            skeleton->setPosition(700, 300);
            p->addChild(skeleton, 20);
            p->animalSkeleton = skeleton.get();
        }
        tracer::down({700, 300});
        EXPECT_FALSE(p->isTouchEnabled());
        EXPECT_EQ(p->tapPhaseFlag, 1);
        EXPECT_EQ(p->isScheduled(&Phase2::custom_animation_create), c.letter == 1);
        EXPECT_EQ(p->isScheduled(&Phase2::Animation_create), c.letter == 3);
        if (p->bigToy) EXPECT_EQ(p->bigToy->numberOfRunningActions(), 1u);
        EXPECT_EQ(p->traceAgainButtons[c.letter]->position(), Vec2(10000, 10000));
        // Touch comes back after 3.5 s (the skeleton's second, shorter request keeps the first).
        stepSeconds(3.5 - 1.0 / 60);
        EXPECT_FALSE(p->isTouchEnabled());
        stepFrames(1);
        EXPECT_TRUE(p->isTouchEnabled());
    }
}

// ------------------------------------------------------------------------------ headless

// The headless script that QA uses to trace a to z keeps up with the scene: every letter
// completes once, without a restart on the way.
TEST_F(Phase2Fixture, TraceScriptCompletesEveryLetter) {
    TestScript script;
    ASSERT_TRUE(script.play("trace_lower_a_to_z.txt", {}, {}, true));
    for (int letter = 1; letter <= 26; ++letter) {
        const char* line = tracing::lowerStrokeTable(letter).strokes.back().completionLog;
        if (line) EXPECT_EQ(countLines(line), 1) << line;
    }
    // a and b write no line: their completion shows as the small burst (one per letter), and
    // each letter's reward step adds its one centre burst.
    EXPECT_EQ(effectCount("particle.mp3"), 52);
    for (const std::string& l : engine::Log::instance().lines())
        EXPECT_EQ(l.rfind("Check Point Value", 0), std::string::npos) << l;
}
