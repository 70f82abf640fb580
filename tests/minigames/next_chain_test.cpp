// The chain of next buttons through the nine activities, each link a round fade to the next class.
#include <string>
#include <vector>

#include "engine/registries.h"
#include "tests/minigames/sheet_fixture.h"

namespace {

using namespace engine;

struct Link {
    const char* from;
    const char* to;
    Vec2 next;  // where the next button stands
};

// The choosers keep their next button a little higher than the activities.
const Link kChain[] = {
    {"phase1_redirect", "Phase2_Redirect", {980, 630}},
    {"Phase2_Redirect", "phase3_screen", {980, 630}},
    {"phase3_screen", "Phase4_bubbleBlast", {980, 630}},
    {"Phase4_bubbleBlast", "Phase5_countView", {974, 620}},
    {"Phase5_countView", "Phase6_printerView", {974, 620}},
    {"Phase6_printerView", "Matching_Number", {974, 620}},
    {"Matching_Number", "Phase8_musicView", {974, 620}},
    {"Phase8_musicView", "Matching_Alphabates", {974, 620}},
};

class NextChain : public MinigameFixture {};

TEST_F(NextChain, EachNextButtonOpensTheNextActivityWithARoundFade) {
    for (const Link& l : kChain) {
        SCOPED_TRACE(std::string(l.from) + " -> " + l.to);
        Director::reset();
        audio().reset();
        resetGlobals();
        My_ScreenSize = Size(1024, 768);
        auto scene = SceneRegistry::instance().make(l.from);
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        stepSeconds(3.5);
        ASSERT_EQ(sceneName(), l.from);
        director().dispatchTouch(TouchPhase::Began, 1, windowPoint(l.next));
        stepFrames(1);
        director().dispatchTouch(TouchPhase::Ended, 1, windowPoint(l.next));
        std::string opened, transition;
        for (int f = 0; f < 90 && opened.empty(); ++f) {
            stepFrames(1);
            if (director().runningTransition()) {
                opened = sceneName();
                transition = transitionName();
            }
        }
        EXPECT_EQ(opened, l.to);
        EXPECT_EQ(transition, "CCTransitionRoundFade");
    }
}

}  // namespace
