/*
 * Runs a loop of letter questions in which bubbles are shot from a cannon and the right ones are
 * tapped away. init builds the stage hidden, StartView shows the cannon, and generateQuestion
 * draws the letter and the row count; launch then picks a pattern, marks the targets by tag and
 * starts the flights. TouchON opens the input, and the last hit closes it and schedules the next
 * question. Since shakeBubbles cancels the calls scheduled on the scene, whatever must outlive
 * TouchON has to be scheduled after it or go through leaving_.
 */
#include "minigames/bubbles/phase4_bubble_blast.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/languages.h"
#include "chrome/activity_frame.h"
#include "chrome/button_press.h"
#include "chrome/leave.h"
#include "chrome/stage.h"
#include "effects/action_effects.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/platform.h"

using namespace engine;
using namespace bubble;

namespace {

std::string letterPicture(int style, int letter) {
    return format("phase4_alpha%d_%d.png", style, letter);
}

constexpr std::array<const char*, 3> kBurstFrames = {"phase4_bubbleAnim1.png", "phase4_bubbleAnim2.png",
                                                     "phase4_bubbleAnim3.png"};

}  // namespace

bool Phase4_bubbleBlast::init() {
    if (!SceneFrame::init()) return false;
    audio().stopAllEffects();
    demoClass::ZYTPromotion_HideMoreButton();
    // The questions clear the hits again but leave missCount alone, so misses add up from one
    // question to the next.
    hitCount = targetCount = missCount = questionNumber = 0;
    setTouchEnabled(true);
    // Fills nextButton and previousButton through the pointers given here, so it has to come
    // before they are scaled below.
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase4_bubbleBlast",
                          .number = activityNumber(),
                          .panel = &p4_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});

    const Vec2 centre(My_ScreenSize.width / 2, My_ScreenSize.height / 2);
    backBackground = addStageBackground(this, "phase4_BackBG.png", "phase4_BackBG-iphone.png", centre);
    curtain =
        addStagePicture(this, "phase4_curtain-ipad.png", "phase4_curtain-iphone.png", design(512, 442), 0);
    frontBackground =
        addStagePicture(this, "phase4_FrontBG.png", "phase4_FrontBG-iphone.png", design(513, 445), 10);

    openCurtain(curtain, 0.4, 0.5);

    nextButton->setScale(navButtonScaleX(), POSY());
    previousButton->setScale(navButtonScaleX(), POSY());

    auto label = Label::create(ZytMultiLanguageString("Find the letter A (a)"), "Myriad Pro", 55);
    label->setPosition(design(506, 594));
    label->setScale(POSX(), POSY());
    addChild(label, 0);
    instructionLabel = label.get();

    auto part = [this](const char* picture, float x, float y) {
        auto s = Sprite::create(picture);
        s->setPosition(design(x + I5_Width, y));
        s->setScale(POSX(), POSY());
        addChild(s, 0);
        return s.get();
    };
    cannonShadow = part("phase4_canon-shadow.png", 851, 159);
    wheel1 = part("phase4_wheel1.png", 815, 215);
    cannon = part("phase4_canon1.png", 814, 254);
    cannon->setRotation(20);
    wheel2 = part("phase4_wheel2.png", 871, 201);

    for (int i = 1; i <= kLetterBubbles; ++i) {
        auto b = Sprite::create("phase4_Bubble.png");
        b->setPosition(design(kCannonMouth));
        b->setScale(0);
        addChild(b, 0);
        bubbles[i] = b.get();
    }
    // No letter is asked yet, so any decoy may show.
    changeBubbleTexture();

    for (Node* n : {static_cast<Node*>(instructionLabel), static_cast<Node*>(cannonShadow),
                    static_cast<Node*>(wheel1), static_cast<Node*>(wheel2), static_cast<Node*>(cannon)})
        n->setVisible(false);

    scheduleOnce(&Phase4_bubbleBlast::StartView, 3.0);
    guardBackKey();

    addActivityCornerMenu(*this);
    return true;
}

// ---------------------------------------------------------------- the question cycle

void Phase4_bubbleBlast::StartView(float) {
    audio().stopAllEffects();
    for (Sprite* s : {cannonShadow, wheel1, cannon, wheel2}) {
        s->setVisible(true);
        s->setOpacity(0);
        s->runAction(FadeIn::create(0.5));
    }
    // Still hidden: this only brings the caption back to its place.
    CCActionEffects::CCEntryAction(instructionLabel, 1.0f, EntryFromTop);
    scheduleOnce(&Phase4_bubbleBlast::generateQuestion, 0.7);
}

void Phase4_bubbleBlast::generateQuestion(float) {
    ++questionNumber;
    instructionLabel->setVisible(false);
    inputOpen = false;
    hitCount = 0;
    targetCount = 0;
    for (int i = 1; i <= kLetterBubbles; ++i) {
        Sprite* b = bubbles[i];
        // The shake of the last question never ends by itself and would pull the bubble back to
        // its old slot. Should the stop cut a burst short, the opacity set below makes the bubble
        // live again.
        b->stopAllActions();
        b->setPosition(design(kCannonMouth));
        b->setScale(0);
        b->setOpacity(kLive);
        b->setTexture("phase4_Bubble.png");
    }
    // Counted from 1, so 3 gives C and c here and sndAlpha3.mp3 when touch opens; 0 stays free to
    // mark a bubble that is no target.
    targetLetter = 1 + random(26);
    const char upper = static_cast<char>('A' + targetLetter - 1);
    const char lower = static_cast<char>('a' + targetLetter - 1);
    instructionLabel->setString(ZytMultiLanguageString(format("Find the letter %c (%c)", upper, lower)));

    // The first six questions climb from one row to two; from the seventh on the count is drawn.
    // It must stay within 1 to 3, because it indexes the launcher and slot tables.
    if (questionNumber <= 3)
        rowCount = 1;
    else if (questionNumber <= 6)
        rowCount = 2;
    else
        rowCount = 1 + random(3);
    switch (rowCount) {
        case 1:
            singleRow();
            break;
        case 2:
            doubleRow();
            break;
        default:
            tripleRow();
            break;
    }
}

void Phase4_bubbleBlast::changeBubbleTexture() {
    for (int i = 1; i <= kLetterBubbles; ++i) {
        int letter = 1 + random(26);
        // The asked letter moves on by one and wraps: 5 becomes 6 and 26 becomes 1, so no decoy
        // can pass for a target.
        if (letter == targetLetter) letter = letter % 26 + 1;
        const int style = Random::instance().next() % 2 == 1 ? 2 : 1;
        decoyLetters[i] = letter;
        bubbles[i]->setTexture(letterPicture(style, letter));
    }
}

// The jumps have no net offset and run beside the flight. They repeat until shakeBubbles stops
// them when touch opens.
void Phase4_bubbleBlast::jumpBubbles(float) {
    for (int i = 1; i <= kLetterBubbles; ++i) {
        const bool odd = i % 2 == 1;
        bubbles[i]->runAction(RepeatForever::create(Sequence::create(
            {DelayTime::create(odd ? 0.25 : 0.1), JumpBy::create(odd ? 0.9 : 0.8, Vec2(0, 0), 2, 3)})));
    }
}

void Phase4_bubbleBlast::TouchON(float) {
    runAction(Sequence::create({CCSoundAction::create("FIND THE LETTER.mp3", 1.0f),
                                CCSoundAction::create(format("sndAlpha%d.mp3", targetLetter), 1.0f)}));
    instructionLabel->setVisible(true);
    instructionLabel->setOpacity(0);
    instructionLabel->runAction(FadeIn::create(0.5));
    inputOpen = true;
    shakeBubbles();
}

// The shake is built around the point where each bubble stands at this moment, so the flights must
// be over: a bubble stopped halfway would stay there. Each round ends with a move back to that
// same point, which keeps the bubble from wandering.
void Phase4_bubbleBlast::shakeBubbles() {
    // Banner-room scaling stops here too.
    leaving_.cancelAllBut(*this);
    for (int i = 1; i <= kLetterBubbles; ++i) {
        Sprite* b = bubbles[i];
        b->stopAllActions();
        const Vec2 p = b->position();
        const bool odd = i % 2 == 1;
        const float dy = odd ? 4.0f : 3.0f;
        b->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(odd ? 0.15 : 0.1), MoveTo::create(0.1, p + Vec2(2, dy)),
                              MoveTo::create(0.05, p)})));
    }
}

// ---------------------------------------------------------------- the row launchers

void Phase4_bubbleBlast::singleRow() {
    launch(1);
}

void Phase4_bubbleBlast::doubleRow() {
    launch(2);
}

void Phase4_bubbleBlast::tripleRow() {
    launch(3);
}

void Phase4_bubbleBlast::launch(int rows) {
    const Launcher& launcher = kLaunchers[rows];
    for (int i = 1; i <= kLetterBubbles; ++i) {
        bubbles[i]->stopAllActions();
        // Clears the targets of the last question; letters start at 1, so 0 never matches.
        bubbles[i]->setTag(0);
    }
    pattern_ = Random::instance().next() % launcher.patternCount + 1;
    const Pattern& p = launcher.patterns[pattern_ - 1];

    // The rest position is read once and each repeat returns to it, so a recoil must start from
    // rest. The triple one takes 7 × (0.6 + 0.1 + 0.1) = 5.6 s and is over before touch opens at
    // 7.5 s, and so before the next launch.
    auto recoil = [&launcher](Sprite* s, Vec2 offset) {
        const Vec2 at = s->position();
        s->runAction(
            Repeat::create(Sequence::create({DelayTime::create(launcher.recoilDelay),
                                             MoveTo::create(0.1, at + offset), MoveTo::create(0.1, at)}),
                           static_cast<unsigned>(launcher.recoilRepeats)));
    };
    recoil(cannon, kCannonRecoil);
    recoil(wheel1, kWheelRecoil);
    recoil(wheel2, kWheelRecoil);

    auto sound = [this](const char* file, float delay, int repeats) {
        runAction(Repeat::create(
            Sequence::create({DelayTime::create(delay), CCSoundAction::create(file, kShotSoundLength)}),
            static_cast<unsigned>(repeats)));
    };
    sound("top sound.mp3", launcher.shotSoundDelay, launcher.shotSoundRepeats);
    sound("bubble touch wall.mp3", launcher.wallSoundDelay, launcher.wallSoundRepeats);

    log("%s", p.name);
    targetCount = p.targetCount;
    // Has to come before the loop below, since it puts decoys on all six bubbles and would paint
    // over the targets.
    changeBubbleTexture();
    for (int t = 0; t < p.targetCount; ++t) {
        Sprite* b = bubbles[p.targets[t].bubble];
        b->setTexture(letterPicture(p.targets[t].style, targetLetter));
        b->setTag(targetLetter);
    }

    const float s = POSXY();
    for (int k = 0; k < launcher.shots; ++k) {
        const Shot& shot = launcher.schedule[k];
        // In Double Row seq1 shots 3 and 4 have wall 0 and so go by side wall 2, at x 350.
        const Wall& wall = kWalls[shot.wall ? shot.wall : p.sideWall];
        // After its delay a flight takes 0.1 + 0.2 + 0.2 + 0.2 = 0.7 s, the growth to full size
        // falling within the last move.
        std::vector<FiniteActionPtr> flight;
        if (shot.delay > 0) flight.push_back(DelayTime::create(shot.delay));
        flight.push_back(ScaleTo::create(0.1, 0.5f * s));
        flight.push_back(MoveTo::create(0.2, design(wall.top)));
        flight.push_back(MoveTo::create(0.2, design(wall.bottom)));
        flight.push_back(Spawn::create(
            {ScaleTo::create(0.1, s), MoveTo::create(0.2, design(kLandingSlots[rows][shot.slot]))}));
        // The schedule counts shots, not bubbles: order says which bubble flies as shot k. With a
        // single row, bubbles 3 to 6 get no flight and stay at scale 0, out of reach.
        bubbles[p.order[k]]->runAction(Sequence::create(flight));
    }

    scheduleOnce(&Phase4_bubbleBlast::TouchON, launcher.touchOnAfter);
    scheduleOnce(&Phase4_bubbleBlast::jumpBubbles, 0.1);
}

// ---------------------------------------------------------------- touches

void Phase4_bubbleBlast::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    leaving_.tapButtons(*this, location);

    // The next button does not hide a bubble under the same point.
    forEachUnder(bubbleList(), location, [this](Sprite* b) {
        // Asked again for each bubble, because the hit that completes the question closes the
        // input while more bubbles may still lie under the same point.
        if (!inputOpen) return;
        if (b->tag() == targetLetter)
            hit(b);
        else
            miss(b);
    });
}

void Phase4_bubbleBlast::onTouchesMoved(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void Phase4_bubbleBlast::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (storeTouch(touches)) logTouchPoint();
}

// The voice is counted before the reset, so it sees the last hit too. The next question waits 1 s,
// longer than the 0.3 s of burst frames, and closing the input keeps taps in that second from
// being judged.
void Phase4_bubbleBlast::hit(Sprite* bubble) {
    pop(bubble, format("sndAlpha%d.mp3", targetLetter), kBurstFrames);
    ++hitCount;
    voices.count(*this, kPraiseEverySecond, hitCount);
    if (hitCount == targetCount) {
        hitCount = 0;
        targetCount = 0;
        scheduleOnce(&Phase4_bubbleBlast::generateQuestion, 1.0);
        inputOpen = false;
    }
}

void Phase4_bubbleBlast::miss(Sprite* bubble) {
    missTap(*this, voices, kWrongEveryFourth, missCount, bubble);
}

// ---------------------------------------------------------------- leaving

void Phase4_bubbleBlast::NextScene(float) {
    leaveActivity(*this, "Phase5_countView");
}

void Phase4_bubbleBlast::PreviousScene(float) {
    leaveActivity(*this, "phase3_screen");
}
