/*
 * Runs the alphabet as a song or as a tapping round: 26 letters hop out of a hat, drift across the
 * screen and burst. init builds the hat and letters unseen, StartView reveals the hat, genRndmQue
 * draws the look, and MoveBubblesAction starts the motion and the restart timer. In song mode
 * CheckPosAlpha bursts letters by position, in tap mode a touch does it through pop, and both end
 * in burstLetter. A run ends by changing to a new scene, whose init takes its mode from view.
 */
#include "minigames/song/phase8_music_view.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "chrome/activity_frame.h"
#include "chrome/button_press.h"
#include "chrome/leave.h"
#include "chrome/stage.h"
#include "effects/action_effects.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"

using namespace engine;

namespace {

// Only the letters' y separates a letter waiting in the hat from one on its row.
constexpr float kPopLine = 213;

}  // namespace

bool Phase8_musicView::init() {
    if (!SceneFrame::init()) return false;
    Memory_lower_upper_manage = false;
    Memory_number_object_manage = false;
    Number_MemoryGame_Done = 0;
    demoClass::ZYTPromotion_HideMoreButton();
    poppedCount = 0;
    // Anything but tap-and-learn is the song.
    if (view != 2) view = 1;
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase8_musicView",
                          .number = activityNumber(),
                          .panel = &music_setting,
                          .panelAt = Vec2(700.0f + I5_Width, 0),
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});
    audio().stopAllEffects();
    setTouchEnabled(true);

    const Size win = director().winSize();
    background = addStageBackground(this, "phase8_backi-pad.png", "phase8_backi-phone5.png",
                                    Vec2(win.width / 2, win.height / 2), 0);
    curtain =
        addStagePicture(this, "phase4_curtain-ipad.png", "phase4_curtain-iphone.png", design({512, 442}), 0);
    frontPicture =
        addStagePicture(this, "phase8_fronti-pad.png", "phase8_fronti-phone5.png", design({513, 445}), 12);

    // setUpActivity was given the addresses of both button pointers, so it has to run before they
    // are used here.
    nextButton->setScale(navButtonScaleX(), POSY());
    previousButton->setScale(navButtonScaleX(), POSY());

    openCurtain(curtain, 0.5, 0.7);

    // The direction is drawn before side() is read, because the hat, the hand and later the
    // letters all have to agree on it.
    generateRndmPos();
    const SongSide& s = side();
    auto hatSprite = Sprite::create("phase8_cap1.png");
    hatSprite->setScale(POSX(), 1.1f * POSY());
    hatSprite->setPosition(design(s.hat));
    hatSprite->setFlipX(s.hatMirrored);
    hatSprite->setVisible(false);
    addChild(hatSprite, 11);
    hat = hatSprite.get();
    auto hand = Sprite::create("handIndi.png");
    hand->setScale(0.5f);
    hand->setPosition(design(s.upperRow));
    hand->setVisible(false);
    addChild(hand, 11);
    handPointer = hand.get();

    for (int i = 1; i <= kSongLetters; ++i) {
        auto letter = Sprite::create(format("phase4_alpha3_%d.png", i));
        // Scale 0 keeps the letters out of sight until genRndmQue gives them their waiting size.
        letter->setScale(0);
        addChild(letter, 0, i);
        letters[i] = letter.get();
        auto string = Sprite::create("Phase8_strip0.png");
        string->setPosition(65, -55);
        string->setScale(0.9f);
        string->setVisible(false);
        letter->addChild(string);
        letterStrings[i] = string.get();
        string->runAction(RepeatForever::create(
            Animate::create(Animation::create({format("Phase8_strip%d.png", i)}, 0.5f))));
    }

    auto toggle = Sprite::create(view == 1 ? "phase8_btn2.png" : "phase8_btn1.png");
    // onTouchesBegan tests the bounding box and not the visibility, so it is the zero scale that
    // keeps the toggle out of reach until StartView.
    toggle->setScale(0);
    toggle->setPosition(designAtWindowEdge(978, 720));
    toggle->setVisible(false);
    addChild(toggle, 12);
    modeToggle = toggle.get();

    scheduleOnce(&Phase8_musicView::StartView, 3.0);
    guardBackKey();

    addActivityCornerMenu(*this);
    return true;
}

void Phase8_musicView::generateRndmPos() {
    direction = random(2) + 1;
}

void Phase8_musicView::StartView(float) {
    audio().stopAllEffects();
    hat->setVisible(true);
    modeToggle->setScale(POSX(), POSY());
    modeToggle->setVisible(true);
    genRndmQue();
}

// Opacity 255 marks a letter as not yet popped, which the touch test relies on. The style is drawn
// before changeBubbleTexture, which builds the picture names from it.
void Phase8_musicView::genRndmQue() {
    for (int i = 1; i <= kSongLetters; ++i) {
        letters[i]->setScale(POSXY(0.4f));
        letters[i]->setOpacity(255);
    }
    letterStyle = random(4) + 1;
    changeBubbleTexture();
    scheduleOnce(&Phase8_musicView::MoveBubblesAction, 1.0);
}

void Phase8_musicView::changeBubbleTexture() {
    const SongSide& s = side();
    // Kept in design units, unlike the two row starts; MoveBubblesAction multiplies it by POSX()
    // when it builds the drift.
    driftDistance = s.drift;
    upperRowStart = design(s.upperRow);
    lowerRowStart = design(s.lowerRow);
    for (int i = 1; i <= kSongLetters; ++i) {
        letters[i]->setTexture(format("phase4_alpha%d_%d.png", letterStyle, i));
        letters[i]->setPosition(design(s.start));
        letters[i]->setScale(POSXY(0.4f));
        letters[i]->setOpacity(255);
        letterStrings[i]->setVisible(isBalloonStyle(letterStyle));
    }
}

void Phase8_musicView::MoveBubblesAction(float) {
    const bool song = songMode();
    if (song) {
        audio().playEffect("LET'S LEARN ZIZ SONG.mp3", false);
        scheduleOnce(&Phase8_musicView::ABCDSong, 4.0);
        // Checked on every frame, and in song mode only, so in tap mode a letter that nobody
        // touches drifts on without bursting.
        schedule(&Phase8_musicView::CheckPosAlpha);
    } else {
        audio().playEffect("TAP AND LEARN ALPHABETS .mp3", false);
    }

    // One round lasts 0.8 + 2 * 0.2 = 1.2 s, so twenty keep the hat moving for 24 s, about as long
    // as letters are still leaving it.
    hat->runAction(Repeat::create(
        Sequence::create({DelayTime::create(0.8),
                          Animate::create(Animation::create({"phase8_cap2.png", "phase8_cap1.png"}, 0.2f))}),
        20));

    // All letters start their sequences together and the leading delay spaces them out. Letter 2
    // waits 0.4 s, hops to the lower row in 0.3 s, grows in 0.2 s and drifts for 7 s.
    for (int i = 1; i <= kSongLetters; ++i) {
        const SongLetterRow& row = kSongLetterRows[i - 1];
        const Vec2 start = row.upperRow ? upperRowStart : lowerRowStart;
        const double delay = song ? row.songDelay : row.tapDelay;
        const double drift = song ? row.songDrift : row.tapDrift;
        letters[i]->runAction(Sequence::create({
            DelayTime::create(delay),
            EaseBounceOut::create(MoveTo::create(0.3, start)),
            ScaleTo::create(0.2, POSXY(0.9f)),
            MoveTo::create(drift, Vec2(start.x + driftDistance * POSX(), start.y)),
        }));
    }

    if (!song) {
        // The hand sets off after 0.5 s, just when letter 1 has hopped (0.3 s) and grown (0.2 s),
        // and covers the same distance in the same 7.5 s, so it travels with that letter. The
        // pulse is a separate action so that it can repeat during the move.
        handPointer->runAction(Sequence::create(
            {DelayTime::create(0.5), Show::create(), MoveBy::create(7.5, Vec2(driftDistance * POSX(), 0))}));
        handPointer->runAction(RepeatForever::create(Sequence::create(
            {DelayTime::create(0.1), ScaleTo::create(0.3, POSXY(0.4f)), ScaleTo::create(0.3, POSXY(0.5f))})));
    }

    scheduleOnce(&Phase8_musicView::jumpAnim, 0.1);
    // Leaves time for the slowest run: in tap mode the last letter finishes at 24.2 + 0.3 + 0.2 +
    // 7 = 31.7 s.
    scheduleOnce(&Phase8_musicView::changeScene, 42.0);
}

void Phase8_musicView::ABCDSong(float) {
    audio().playEffect("ABCD Fenwix.mp3", false);
}

// The jump has no net offset, so it adds a bob of height 4 without shifting the drift. Odd and
// even letters pause for different times and so bob out of step.
void Phase8_musicView::jumpAnim(float) {
    for (int i = 1; i <= kSongLetters; ++i) {
        letters[i]->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(i % 2 ? 0.1 : 0.2), JumpBy::create(0.4, Vec2(0, 0), 4, 1)})));
        letterStrings[i]->setTexture(format("Phase8_strip%d.png", i));
    }
}

void Phase8_musicView::CheckPosAlpha(float) {
    const SongSide& s = side();
    for (int i = 1; i <= kSongLetters; ++i) {
        // Dividing by POSX() brings the position back to the design units of the threshold.
        // Without the burst flag, a letter past the threshold would start a new burst on each
        // frame.
        if (burst[i] || !s.pastThreshold(letters[i]->positionX() / POSX())) continue;
        burstLetter(i);
    }
}

// The drift is not stopped, so the letter bursts while moving. Both endings leave it at scale 0;
// the bubble's fade-in comes after that and therefore stays unseen.
void Phase8_musicView::burstLetter(int i) {
    burst[i] = true;
    letterStrings[i]->setVisible(false);
    auto frames = Animate::create(Animation::create(burstFrames(letterStyle, i), 0.1f));
    if (isBalloonStyle(letterStyle))
        letters[i]->runAction(Sequence::create({frames, ScaleTo::create(0.1, 0)}));
    else
        letters[i]->runAction(Sequence::create(
            {frames, FadeOut::create(0.001), ScaleTo::create(0.001, 0), FadeIn::create(0.001)}));
}

void Phase8_musicView::pop(int i) {
    letterStrings[i]->setVisible(false);
    handPointer->setVisible(false);
    // 254 looks the same as 255 but fails the touch test, so a second tap during the burst is not
    // counted again.
    letters[i]->setOpacity(254);
    audio().playEffect(format("musicAlpha%d.mp3", i), false);
    if (++poppedCount == kSongLetters) {
        // The run's own restart is pending and would win; the last pop's comes first.
        unschedule(&Phase8_musicView::changeScene);
        // Half a second lets the last burst finish: three pictures of 0.1 s, plus 0.1 s of
        // shrinking for a balloon.
        scheduleOnce(&Phase8_musicView::changeScene, 0.5);
    }
    burstLetter(i);
}

// Does the same as changeScene but has its own timer, used for the mode switch.
void Phase8_musicView::RegenerateScene(float) {
    director().changeScene(&Phase8_musicView::scene);
}

void Phase8_musicView::changeScene(float) {
    director().changeScene(&Phase8_musicView::scene);
}

// --- touches ---

void Phase8_musicView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    const Vec2 p = location;
    // The toggle is tested before the navigation buttons in song mode and after them in tap mode,
    // so where they overlap the mode decides which one wins.
    const bool onToggle = modeToggle->boundingBox().containsPoint(p);
    if (onToggle && view == 1) {
        switchMode(true);
    } else if (Sprite* b = navButtonAt(*this, p)) {
        // Stops the pending timers first, so that the restart cannot fire while the view is being
        // left.
        unscheduleAllSelectors();
        audio().stopAllEffects();
        pressToLeave(*this, b);
    } else if (onToggle && view == 2) {
        switchMode(false);
    }

    // The loop does not stop at the first hit, so one touch pops each eligible letter under the
    // point.
    for (int i = 1; i <= kSongLetters; ++i) {
        if (!letters[i]->boundingBox().containsPoint(p) || view != 2 || letters[i]->opacity() != 255 ||
            !(p.y > kPopLine * POSY()))
            continue;
        pop(i);
    }
}

// Hides the letters, stores the new mode in view and closes the curtain, then rebuilds the scene.
// The switch to tap mode also silences the song, before the tap sound is played so that the tap is
// still heard.
void Phase8_musicView::switchMode(bool toTapMode) {
    if (toTapMode) {
        handPointer->setVisible(false);
        unscheduleAllSelectors();
    }
    for (int i = 1; i <= kSongLetters; ++i) letters[i]->setVisible(false);
    if (toTapMode) audio().stopAllEffects();
    MyEffect::BouncingJelly(modeToggle, 0.1f, 0.001f);
    audio().playEffect("tap button.mp3", false);
    modeToggle->setTexture(toTapMode ? "phase8_btn1.png" : "phase8_btn2.png");
    view = toTapMode ? 2 : 1;
    // Has to come before RegenerateScene is scheduled below, or it would cancel that too. With
    // touches off as well, nothing can start a second switch.
    unscheduleAllSelectors();
    setTouchEnabled(false);
    // The hat's z-order of 11 would keep it in front of the curtain, which closes at 10.
    hat->setVisible(false);
    closeCurtain();
    scheduleOnce(&Phase8_musicView::RegenerateScene, 2.5);
}

void Phase8_musicView::closeCurtain() {
    curtain->stopAllActions();
    // At speed 0.4 the 0.7 s move takes 0.7 / 0.4 = 1.75 s, which fits within the 2.5 s that
    // switchMode waits before the rebuild.
    curtain->runAction(Speed::create(
        Sequence::create({CCZorderChange::create(10), MoveTo::create(0.7, design({512, 420}))}), 0.4f));
}

void Phase8_musicView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    logTouchPoint();
}

// --- navigation ---

void Phase8_musicView::leaveTo(const char* className, bool resetView, bool buttonSound) {
    // The neighbouring activities reset the mode to the song, while the way to the level screen
    // leaves view as it is.
    if (resetView) view = 1;
    leaveActivity(*this, className, buttonSound);
}

void Phase8_musicView::NextScene(float) {
    leaveTo("Matching_Alphabates", true, false);
}

void Phase8_musicView::PreviousScene(float) {
    leaveTo("Matching_Number", true, false);
}

void Phase8_musicView::method_level(MenuItem*) {
    leaveTo("SVL_LevelScreen", false, true);
}

void Phase8_musicView::onBackKey() {
    leaveTo("SVL_LevelScreen", false, false);
}
