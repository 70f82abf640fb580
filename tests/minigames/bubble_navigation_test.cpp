// Leaving the bubble games: the next button, the corner menu, the back key and the parked
// previous button; a scene change that a step cancelling every call falls into; and the
// long-phone layout.
#include <functional>

#include "app/globals.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "minigames/bubbles/phase4_bubble_blast.h"
#include "minigames/bubbles/phase5_count_view.h"
#include "tests/minigames/bubble_fixture.h"

namespace {

using namespace engine;

enum class Game { Letters, Counting };

// Runs the same checks on both games. After openGame exactly one of letters and counting is set,
// and the helpers pick the scene by asking whether letters is null.
class BubbleNavigation : public BubbleFixture {
  protected:
    // The other game's pointer is cleared because its scene is replaced; a stale letters would
    // make nextButton() and previousButton() read the wrong scene.
    SceneFrame* openGame(Game g) {
        if (g == Game::Letters) {
            letters = open<Phase4_bubbleBlast>();
            counting = nullptr;
            return letters;
        }
        counting = open<Phase5_countView>();
        letters = nullptr;
        return counting;
    }
    Sprite* nextButton() const { return letters ? letters->nextButton : counting->nextButton; }
    Sprite* previousButton() const { return letters ? letters->previousButton : counting->previousButton; }
    // Steps until a transition runs; the seconds that took, or -1.
    double untilTransition(double seconds) {
        // The condition is checked before the first frame, so a transition still running from an
        // earlier change would count as found after 0 s. Callers have to let the last one run out
        // first.
        const double from = now();
        if (!stepUntil([] { return director().runningTransition() != nullptr; }, seconds)) return -1;
        return now() - from;
    }

    Phase4_bubbleBlast* letters = nullptr;
    Phase5_countView* counting = nullptr;
};

TEST_F(BubbleNavigation, NextCornerMenuBackKeyAndTheParkedPreviousButton) {
    struct Case {
        Game game;
        const char* next;
        const char* previous;
    };
    for (const Case& c : {Case{Game::Letters, "Phase5_countView", "phase3_screen"},
                          Case{Game::Counting, "Phase6_printerView", "Phase4_bubbleBlast"}}) {
        SCOPED_TRACE(c.next);
        // The next button: touch off, the button sound and pulse, the scene 0.3 s later.
        SceneFrame* scene = openGame(c.game);
        // Longer than the back key's guard, which is over by 3.1 s, so the keypad check after the
        // tap sees it switched off rather than not yet on.
        stepSeconds(3.2);
        EXPECT_EQ(nextButton()->position(), Vec2(974, 620));
        EXPECT_TRUE(nextButton()->isFlipX());
        EXPECT_EQ(previousButton()->position(), Vec2(1e8f, 1e8f));
        audio().reset();
        const double tapped = now();
        tapNode(nextButton());
        EXPECT_FALSE(scene->isTouchEnabled());
        EXPECT_EQ(effectTimes("Other button.mp3", tapped).size(), 1u);
        EXPECT_GT(nextButton()->scaleX(), 1.01f);
        const double after = untilTransition(1);
        EXPECT_NEAR(now() - tapped, 0.3, kTol);
        ASSERT_GE(after, 0);
        EXPECT_EQ(director().runningTransition()->transitionName(), "CCTransitionRoundFade");
        EXPECT_EQ(sceneName(), c.next);
        EXPECT_FALSE(scene->isKeypadEnabled());
        stepSeconds(1.2);

        // The corner menu: the button sound, then the activity chooser.
        scene = openGame(c.game);
        stepSeconds(0.5);
        audio().reset();
        tapDesign({45, 720});
        EXPECT_EQ(effectTimes("Other button.mp3").size(), 1u);
        // The limit of 0.1 s, or six frames, shows that the menu changes the scene without the
        // next button's 0.3 s delay.
        ASSERT_GE(untilTransition(0.1), 0);
        EXPECT_EQ(sceneName(), "SVL_LevelScreen");
        stepSeconds(1.2);

        // The back key, once its guard is over: the chooser without a button sound.
        scene = openGame(c.game);
        stepSeconds(3.1);
        ASSERT_TRUE(scene->isKeypadEnabled());
        audio().reset();
        director().dispatchBackKey();
        ASSERT_GE(untilTransition(0.1), 0);
        EXPECT_EQ(sceneName(), "SVL_LevelScreen");
        EXPECT_TRUE(effectTimes("Other button.mp3").empty());
        stepSeconds(1.2);

        // The parked previous button would lead back.
        openGame(c.game);
        // The button is parked at 1e8, out of a tap's reach, so its handler is called directly.
        if (letters)
            letters->PreviousScene();
        else
            counting->PreviousScene();
        ASSERT_GE(untilTransition(0.1), 0);
        EXPECT_EQ(sceneName(), c.previous);
        stepSeconds(1.2);
    }
}

// A tap on the next button whose 0.3 s fall into a step that cancels every call of its scene.
struct CancelCase {
    const char* name;
    Game game;
    // Plays up to the moment of the tap; returns the step's check after the scene change.
    std::function<std::function<bool()>()> before;
};

TEST_F(BubbleNavigation, ASceneChangeSurvivesEveryStepThatCancelsAllCalls) {
    // Builds a prologue that stops lead seconds before the asking step of the given question. That
    // step comes 2.5 s after questionNumber changes, so a lead of 0.1 waits 2.4 s and the step
    // falls 0.1 s into the button's 0.3 s. Earlier questions are answered first by popping their
    // targets; for question 1 that loop does not run.
    auto askingIn = [this](double lead, int question) {
        return [this, lead, question]() -> std::function<bool()> {
            Phase4_bubbleBlast* p = letters;
            for (int q = 1; q < question; ++q) {
                stepUntil([&] { return p->inputOpen; }, 12);
                for (Sprite* b : p->bubbleList())
                    if (b->tag() == p->targetLetter && b->scale() > 0) tapNode(b);
            }
            stepUntil([&] { return p->questionNumber == question; }, 12);
            stepSeconds(2.5 - lead);
            EXPECT_FALSE(p->inputOpen);
            // True once the asking step has opened the input and the ScaleMyView call is gone,
            // which shows that the cancelling happened inside the window.
            return [p] { return p->inputOpen && !p->isScheduled(selectorKey(&SceneFrame::ScaleMyView)); };
        };
    };
    // Solves the counting question with n finds left to make by the tap itself.
    auto solve = [this](bool lastUnderNext) {
        // Either way this stops one find short: with a targetCount of 6 it taps until hitCount is
        // 5. The flag decides whether a last target is also laid under the next button, for one
        // tap to hit both.
        Phase5_countView* p = counting;
        stepUntil([&] { return p->isScheduled(&Phase5_countView::checkBlast); }, 6);
        while (p->hitCount < p->targetCount - 1) {
            Sprite* found = nullptr;
            stepUntil(
                [&] {
                    // Takes only a bubble that a tap would count: opacity 255 rules out one that
                    // is already bursting, and scale and x keep to those in full view.
                    for (Sprite* b : p->bubbleList())
                        if (b->tag() == p->targetValue && b->opacity() == 255 && b->scale() > 0.99f &&
                            b->positionX() > 60 && b->positionX() < 900)
                            return (found = b) != nullptr;
                    return false;
                },
                20);
            ASSERT_NE(found, nullptr);
            tapNode(found);
        }
        if (!lastUnderNext) return;
        // The last target waits under the next button.
        for (Sprite* b : p->bubbleList()) {
            if (b->tag() != p->targetValue || b->opacity() != 255) continue;
            // Its own actions would carry it on along its lane, and a bubble still at the wand has
            // scale 0 and no box to hit.
            b->stopAllActions();
            b->setScale(1);
            b->setPosition(p->nextButton->position());
            break;
        }
    };
    const CancelCase cases[] = {
        {"letters: 0.2 s before the first asking step", Game::Letters, askingIn(0.2, 1)},
        {"letters: a frame before the first asking step", Game::Letters, askingIn(1.0 / 60, 1)},
        {"letters: 0.1 s before the second asking step", Game::Letters, askingIn(0.1, 2)},
        {"counting: 0.1 s before the celebration", Game::Counting,
         [this, solve]() -> std::function<bool()> {
             solve(false);
             Phase5_countView* p = counting;
             // One find short: this one solves, 1.9 s later the tap.
             stepUntil(
                 [&] {
                     for (Sprite* b : p->bubbleList())
                         if (b->tag() == p->targetValue && b->opacity() == 255 && b->scale() > 0.99f &&
                             b->positionX() > 60 && b->positionX() < 900) {
                             tapNode(b);
                             return true;
                         }
                     return false;
                 },
                 20);
             EXPECT_TRUE(p->isScheduled(&Phase5_countView::displayScore));
             // The celebration comes 2 s after the solve. A tap at 1.9 s puts the scene change at
             // 2.2 s, so the celebration's cancelling falls between the two.
             stepSeconds(1.9);
             return [p] { return p->blower->position() == Vec2(10000, 10000); };
         }},
        {"counting: the next button's tap solves the question", Game::Counting,
         [this, solve]() -> std::function<bool()> {
             solve(true);
             Phase5_countView* p = counting;
             // The solve schedules displayScore, so finding it shows that the button's touch
             // reached the bubble as well.
             return [p] { return p->isScheduled(&Phase5_countView::displayScore); };
         }},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        openGame(c.game);
        const auto cancelled = c.before();
        const char* next = c.game == Game::Letters ? "Phase5_countView" : "Phase6_printerView";
        const double tapped = now();
        tapNode(nextButton());
        SceneFrame* scene = letters ? static_cast<SceneFrame*>(letters) : counting;
        EXPECT_FALSE(scene->isTouchEnabled());
        // A plain failure and continue let the other cases run; there is no transition to wait
        // out, since none started.
        if (untilTransition(1) < 0) {
            ADD_FAILURE() << "the scene change was lost";
            continue;
        }
        EXPECT_NEAR(now() - tapped, 0.3, kTol);
        // Without this, a case whose timing slipped would pass without testing the cancelling at
        // all.
        EXPECT_TRUE(cancelled()) << "the cancelling step did not run in the window";
        EXPECT_EQ(sceneName(), next);
        stepSeconds(1.2);
    }
}

TEST_F(BubbleNavigation, LongPhonesShiftTheLayerAndKeepPicturesUnscaled) {
    // The layout depends on these globals, so they are set before openGame.
    isIphone5 = true;
    I5_Width = 44;
    for (Game g : {Game::Letters, Game::Counting}) {
        SceneFrame* scene = openGame(g);
        SCOPED_TRACE(scene->typeName());
        EXPECT_FLOAT_EQ(scene->positionX(), 44);
        Sprite* back = letters ? letters->backBackground : counting->backBackground;
        Sprite* front = letters ? letters->frontBackground : counting->frontBackground;
        Sprite* curtain = letters ? letters->curtain : counting->curtain;
        EXPECT_TRUE(back->displayName().ends_with("-iphone.png"));
        EXPECT_TRUE(front->displayName().ends_with("-iphone.png"));
        EXPECT_EQ(curtain->displayName(), "phase4_curtain-iphone.png");
        for (Sprite* s : {back, front, curtain}) EXPECT_EQ(s->scaleX(), 1);
        EXPECT_EQ(front->zOrder(), 10);
        // Its screen place stays where it is on other windows: the layer's shift is undone.
        EXPECT_EQ(nextButton()->position(), Vec2(974 - 44, 620));
        // The box is in the layer's space, where the button's x is 930; converting adds the
        // layer's 44 and gives 974 on screen. Both corners are checked because the button's width
        // could still pass an edge of the 1024 wide window.
        const Rect box = nextButton()->boundingBox();
        Node* layer = nextButton()->parent();
        EXPECT_GE(layer->convertToWorldSpace(box.origin).x, 0);
        EXPECT_LE(layer->convertToWorldSpace({box.maxX(), box.maxY()}).x, 1024) << "wholly on screen";
        EXPECT_FLOAT_EQ(nextButton()->scaleX(), 0.9f);
        EXPECT_FLOAT_EQ(previousButton()->scaleX(), 0.9f);
        if (letters) {
            EXPECT_EQ(letters->cannon->position(), Vec2(814 + 44, 254));
            EXPECT_EQ(letters->wheel2->position(), Vec2(871 + 44, 201));
        }
        // After the press pulse the button is 0.9 wide again.
        stepSeconds(3.1);
        tapNode(nextButton());
        // The pulse is over by 0.25 s, while the scene change at 0.3 s has not begun, so the
        // button read here still belongs to the running scene.
        stepSeconds(0.25);
        EXPECT_FLOAT_EQ(nextButton()->scaleX(), 0.9f);
        stepSeconds(1.5);
    }
    // Globals outlive the test body. The checks above are EXPECTs, which do not leave the
    // function, so a failed one still gets here.
    isIphone5 = false;
    I5_Width = 0;
}

}  // namespace
