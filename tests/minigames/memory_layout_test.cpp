#include <algorithm>
#include <map>

#include "tests/minigames/memory_fixture.h"

namespace {

using namespace engine;

class MemoryLayout : public MemoryFixture {};

// Every card count of the grid on a later round, both variants.
TEST_F(MemoryLayout, GridPlacesScalesAndBringsInTheCoversOfEveryCardCount) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        for (const CardGridRow& row : kCardGrid) {
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(row.cards));
            MemoryGame* g = openRound(v, row.cards);
            ASSERT_NE(g, nullptr);
            const int n = row.cards;
            EXPECT_EQ(g->cardCount(), n);
            EXPECT_EQ(g->cardsMade(), n);
            EXPECT_EQ(g->pairsInRound, n / 2);
            EXPECT_FLOAT_EQ(g->cardScale(), row.scale);

            // The quick entry: every cover jumps a screen width to its side at once.
            const float side = row.entry == EntryFromRight ? 1024.0f : -1024.0f;
            for (int i = 0; i < n; ++i) {
                EXPECT_TRUE(near(g->covers[i]->position(), row.slots[i] + Vec2(side, 0))) << i;
                EXPECT_FLOAT_EQ(g->covers[i]->scaleX(), row.scale) << i;
                EXPECT_FLOAT_EQ(g->covers[i]->scaleY(), row.scale) << i;
                EXPECT_FLOAT_EQ(g->faceHitBoxes[i]->scale(), row.scale) << i;
                EXPECT_FLOAT_EQ(g->coverHitBoxes[i]->scale(), row.scale) << i;
                // A closed face has no width and the design height.
                EXPECT_FLOAT_EQ(g->cardFaces[i]->scaleX(), 0) << i;
                EXPECT_FLOAT_EQ(g->cardFaces[i]->scaleY(), 1) << i;
                EXPECT_EQ(g->cardFaces[i]->tag(), 1001 + i / 2) << i;
                if (v.variant->cardFace) {
                    Sprite* picture = g->cardPictures[i];
                    ASSERT_NE(picture, nullptr);
                    EXPECT_EQ(picture->parent(), g->cardFaces[i]);
                    EXPECT_FLOAT_EQ(picture->scale(), row.scale);
                    // Centred in the face: (w - 90, h - 90) of the 180 x 180 cover.
                    EXPECT_EQ(picture->position(), Vec2(90, 90));
                } else {
                    EXPECT_EQ(g->cardPictures[i], nullptr);
                }
            }
            // Back-out from the left overshoots its slot; the bounce from the right never does.
            float beyond = -1e9f;
            const double entryEnd = row.entryDuration;
            while (director().time() < entryEnd - 0.1) {
                stepFrames(1);
                beyond = std::max(beyond, side < 0 ? g->covers[0]->positionX() - row.slots[0].x
                                                   : row.slots[0].x - g->covers[0]->positionX());
            }
            EXPECT_FALSE(near(g->covers[0]->position(), row.slots[0], 0.5f));
            stepSeconds(0.1 + 2 * kFrame);
            if (side < 0)
                EXPECT_GT(beyond, 1.0f);
            else
                EXPECT_LE(beyond, 0.01f);
            for (int i = 0; i < n; ++i) EXPECT_TRUE(near(g->covers[i]->position(), row.slots[i])) << i;

            // The shuffle lays the hit boxes on the slots.
            stepSeconds(2.3 - director().time());
            std::vector<Vec2> faces;
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(g->coverHitBoxes[i]->position(), g->covers[i]->position()) << i;
                EXPECT_EQ(g->faceHitBoxes[i]->position(), g->cardFaces[i]->position()) << i;
                faces.push_back(g->cardFaces[i]->position());
            }
            // Neighbouring slots never share a point of their hit boxes, nor the next button.
            if (g->nextButton)
                for (int i = 0; i < n; ++i)
                    EXPECT_FALSE(
                        g->nextButton->boundingBox().intersectsRect(g->coverHitBoxes[i]->boundingBox()))
                        << i;
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    EXPECT_FALSE(
                        g->coverHitBoxes[i]->boundingBox().intersectsRect(g->coverHitBoxes[j]->boundingBox()))
                        << i << " " << j;
        }
    }
}

// The set-up's schedule, from the set-up's time 0: the first visit with its intro, a later round,
// and the 13th round, which has 4 cards again but no intro.
TEST_F(MemoryLayout, FirstVisitAndLaterRoundTimelines) {
    struct Times {
        std::vector<double> curtainSounds;
        double instruction;  // < 0: none
        double titleFlies;   // < 0: stands at (512, 630) from the start
        double coversMove;
        double touchOn;
        double cardsEntry;
        double curtainGone;  // < 0: parked from the start
        double shuffle;
        double backKey;
    };
    struct Case {
        const char* name;
        const MemoryVariantCase& v;
        bool firstVisit;
        int cards, counter;
        Times t;
    };
    const MemoryVariantCase& letters = kMemoryVariants[0];
    const MemoryVariantCase& numbers = kMemoryVariants[1];
    const Case cases[] = {
        {"letters first visit", letters, true, 4, 0, {{0, 0.1}, 3.2, 3.2, 3.5, 0, 3.7, 4.0, 5.0, 3.0}},
        {"numbers first visit", numbers, true, 4, 0, {{0, 0.1}, 3.2, 3.2, 3.5, 3.5, 3.7, 4.0, 5.0, 3.0}},
        {"letters round 2", letters, false, 6, 1, {{}, -1, -1, 0, 0, 0.2, -1, 2.2, 3.0}},
        {"numbers round 7", numbers, false, 18, 6, {{}, -1, -1, 0, 2.2, 0.2, -1, 2.2, 3.0}},
        {"letters round 13", letters, false, 4, 0, {{}, -1, -1, 0, 0, 0.2, -1, 2.2, 3.0}},
        {"numbers round 13", numbers, false, 4, 0, {{}, -1, -1, 0, 2.2, 0.2, -1, 2.2, 3.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.v.variant->cardCount = c.firstVisit ? 18 : c.cards;
        MemoryGame* g = c.firstVisit ? openFirstVisit(c.v) : openRound(c.v, c.cards, c.counter);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->cardCount(), 4 * (c.firstVisit) + c.cards * (!c.firstVisit));
        EXPECT_TRUE(*c.v.variant->introShown || c.firstVisit);
        if (!c.firstVisit) {
            EXPECT_EQ(g->curtain->position(), Vec2(10000, 10000));
            EXPECT_EQ(g->title->position(), Vec2(512, 630));
        } else {
            EXPECT_EQ(g->title->position(), Vec2(-1000, 630));
            // The first round makes every card the global held and lays out four.
            EXPECT_EQ(g->cardsMade(), 18);
            for (int i = 4; i < 18; ++i) EXPECT_EQ(g->covers[i]->position(), Vec2(10000, 10000)) << i;
        }
        const Vec2 slot0 = kCardGrid[c.cards == 4 ? 0 : c.cards == 6 ? 1 : 6].slots[0];
        double titleFlies = -1, coversMove = -1, touchOn = g->isTouchEnabled() ? 0 : -1, curtainGone = -1,
               shuffle = -1, backKey = -1, coversIn = -1;
        // The first frame jumps the covers off to the left (first visit, in the intro) and starts
        // the entries; from then on, a change from one frame to the next is a move.
        stepFrames(1);
        Vec2 cover0 = g->covers[0]->position(), title = g->title->position();
        if (!c.firstVisit) coversMove = kFrame;
        while (director().time() < 5.3) {
            stepFrames(1);
            const double t = director().time();
            if (titleFlies < 0 && g->title->position() != title) titleFlies = t;
            if (coversMove < 0 && g->covers[0]->position() != cover0) coversMove = t;
            cover0 = g->covers[0]->position();
            if (coversIn < 0 && near(g->covers[0]->position(), slot0)) coversIn = t;
            if (touchOn < 0 && g->isTouchEnabled()) touchOn = t;
            if (curtainGone < 0 && g->curtain->positionY() >= 1199.99f && g->curtain->positionY() < 9999)
                curtainGone = t;
            if (shuffle < 0 && logCount("Card Random Assign Comp.") > 0) shuffle = t;
            if (backKey < 0 && g->isKeypadEnabled()) backKey = t;
        }
        // A one-shot fires on the first frame at or past its time; the intro runs a frame after
        // the set-up, and a step started in a frame counts that frame as its time 0, so a move
        // shows up to three frames after its time.
        const double F = 3.5 * kFrame;
        const std::vector<double> curtainSounds = effectTimes("Curtain open.mp3");
        ASSERT_EQ(curtainSounds.size(), c.t.curtainSounds.size());
        for (std::size_t i = 0; i < curtainSounds.size(); ++i)
            EXPECT_NEAR(curtainSounds[i], c.t.curtainSounds[i], F);
        const std::vector<double> instruction = effectTimes(c.v.variant->instructionVoice);
        if (c.t.instruction < 0) {
            EXPECT_TRUE(instruction.empty());
        } else {
            ASSERT_EQ(instruction.size(), 1u);
            EXPECT_NEAR(instruction[0], c.t.instruction, F);
        }
        if (c.t.titleFlies < 0)
            EXPECT_LT(titleFlies, 0);
        else
            EXPECT_NEAR(titleFlies, c.t.titleFlies, F);
        EXPECT_NEAR(coversMove, c.t.coversMove, F);
        EXPECT_NEAR(touchOn, c.t.touchOn, F);
        const std::vector<double> entry = effectTimes("cards entry.mp3");
        ASSERT_EQ(entry.size(), 1u);
        EXPECT_NEAR(entry[0], c.t.cardsEntry, F);
        if (c.t.curtainGone < 0)
            EXPECT_EQ(g->curtain->position(), Vec2(10000, 10000));
        else
            EXPECT_NEAR(curtainGone, c.t.curtainGone, F);
        EXPECT_NEAR(shuffle, c.t.shuffle, F);
        EXPECT_EQ(logCount("Card Random Assign Comp."), 1u);
        EXPECT_NEAR(backKey, c.t.backKey, F);
        if (c.firstVisit) EXPECT_NEAR(coversIn, 4.8, F);
        EXPECT_EQ(g->title->position(), Vec2(512, 630));
        EXPECT_TRUE(*c.v.variant->introShown);
    }
}

// The numbers game starts the rise in its set-up and again in the intro; moves stack, so the
// second start must replace the first, not add to it.
TEST_F(MemoryLayout, TheCurtainRisesOnceAtItsOwnPace) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        MemoryGame* g = openFirstVisit(v);
        struct Point {
            double t;
            float y;
        };
        // 0.25 s still, 230 units up in 1.75 s, then 550 more in 2.0 s.
        for (Point p : {Point{0.2, 420}, Point{2.0, 650}, Point{4.1, 1200}}) {
            stepSeconds(p.t - director().time());
            EXPECT_NEAR(g->curtain->positionY(), p.y, 8.0f) << p.t;
        }
        EXPECT_EQ(g->curtain->numberOfRunningActions(), 0u);
    }
}

TEST_F(MemoryLayout, LongPhoneUsesThePhonePicturesAndShiftsTheLayer) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        isIphone5 = true;
        MemoryGame* g = openFirstVisit(v);
        EXPECT_EQ(I5_Width, 44);
        EXPECT_EQ(g->positionX(), 44);
        EXPECT_EQ(g->background->displayName(), "memory_view_i-phone5_bg.png");
        EXPECT_EQ(g->frontFrame->displayName(), "memory_view_i-phone5_front.png");
        EXPECT_EQ(g->curtain->displayName(), "memory_view_i-phone5_Curtain.png");
        EXPECT_EQ(g->frontFrame->position(), Vec2(512, 395));
        for (Sprite* s : {g->background, g->frontFrame, g->curtain}) EXPECT_EQ(s->scaleX(), 1.0f);
        EXPECT_EQ(g->cornerMenu->position(), Vec2(45, 720));
        if (g->nextButton) {
            // Its screen place stays where it is on other windows: the layer's shift is undone.
            EXPECT_EQ(g->nextButton->position(), Vec2(974 - 44, 620));
            EXPECT_FLOAT_EQ(g->nextButton->scaleX(), 0.9f);
            EXPECT_FLOAT_EQ(g->previousButton->scaleX(), 0.9f);
        } else {
            EXPECT_FLOAT_EQ(g->previousButton->scaleX(), 1.0f);
        }
        // The letters' curtain waits lower on the phone until the intro lifts it from (512, 420).
        EXPECT_EQ(g->curtain->positionY(), v.variant->curtainRisesAtSetUp ? 420 : 442);
        isIphone5 = false;
        I5_Width = 0;
    }
}

TEST_F(MemoryLayout, TabletStageAndButtons) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        MemoryGame* g = openFirstVisit(v);
        EXPECT_EQ(g->positionX(), 0);
        EXPECT_EQ(g->background->displayName(), "memory_view_i-pad_bg.png");
        EXPECT_EQ(g->frontFrame->position(), Vec2(512, v.variant->frameY));
        EXPECT_EQ(g->frontFrame->zOrder(), 10);
        EXPECT_EQ(g->curtain->zOrder(), 9);
        EXPECT_EQ(g->backButton->position(), Vec2(6500, 710));
        EXPECT_EQ(g->previousButton->position(), Vec2(1e8f, 1e8f));
        EXPECT_EQ(g->title->zOrder(), 2);
        EXPECT_FLOAT_EQ(g->title->fontSize(), v.variant->titleFontSize);
        EXPECT_EQ(g->title->fontName(), "Myriad Pro");
        EXPECT_EQ(g->nextButton != nullptr, v.variant->nextScene != nullptr);
        EXPECT_EQ(sharing_time_hidebutton, v.variant->activityNumber);
        EXPECT_EQ(g->praiseGate, 1);
        EXPECT_TRUE(g->selectionAllowed);
        EXPECT_EQ(g->faceHitBoxes[0]->zOrder(), v.variant->faceHitBoxZ);
        EXPECT_EQ(g->coverHitBoxes[0]->zOrder(), v.variant->coverHitBoxZ);
        EXPECT_EQ(g->faceHitBoxes[0]->opacity(), v.variant->hitBoxOpacity);
        if (v.variant->tintedHitBoxes) {
            EXPECT_EQ(g->faceHitBoxes[0]->color(), (Color3B{255, 0, 0}));
            EXPECT_EQ(g->coverHitBoxes[0]->color(), (Color3B{0, 255, 0}));
        }
        // Face pictures by kind and value.
        for (int i = 0; i < 4; ++i) {
            const int value = g->cardValues[i];
            EXPECT_EQ(value, g->valueDraw[i / 2]);
            const std::string picture = format(i % 2 ? v.variant->oddPicture : v.variant->evenPicture, value);
            if (v.variant->cardFace) {
                EXPECT_EQ(g->cardFaces[i]->displayName(), v.variant->cardFace);
                EXPECT_EQ(g->cardPictures[i]->displayName(), picture);
            } else {
                EXPECT_EQ(g->cardFaces[i]->displayName(), picture);
            }
        }
    }
}

}  // namespace
