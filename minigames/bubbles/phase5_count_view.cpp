/*
 * Sends 27 counting bubbles across the screen in waves until enough bubbles with the asked number
 * or picture have been tapped. genRndmQue asks a new question or repeats the old one, and
 * MoveBubblesAction runs one cycle, at the end of which checkBlast repeats the question. The find
 * that reaches targetCount cancels the cycle and leads through displayScore to a new question.
 * repeatFlag tells the two ways into genRndmQue apart, and hitCount runs on through repeats. Scale
 * 0 takes the place of an input flag, because such a bubble cannot be met by a touch.
 */
#include "minigames/bubbles/phase5_count_view.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/languages.h"
#include "chrome/activity_frame.h"
#include "chrome/button_press.h"
#include "chrome/leave.h"
#include "chrome/stage.h"
#include "effects/action_effects.h"
#include "effects/particle_setup.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/platform.h"
#include "engine/skeleton.h"

using namespace engine;
using namespace bubble;

namespace {

std::string valuePicture(int mode, int value) {
    return format("phase5_number%d_%d.png", mode, value);
}

constexpr std::array<const char*, 3> kBurstFrames = {"phase4_bubbleAnim11.png", "phase4_bubbleAnim22.png",
                                                     "phase4_bubbleAnim33.png"};
constexpr Vec2 kBlowerPoint{150, 330};

}  // namespace

bool Phase5_countView::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    audio().stopAllEffects();
    setTouchEnabled(true);
    missCount = 0;
    repeatFlag = false;
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase5_countView",
                          .number = activityNumber(),
                          .panel = &p5_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .particles = &PtrclCountView,
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});

    const Vec2 centre(My_ScreenSize.width / 2, My_ScreenSize.height / 2);
    backBackground = addStageBackground(this, "phase5_BackBG.png", "phase5_BackBG-iphone.png", centre);
    curtain =
        addStagePicture(this, "phase4_curtain-ipad.png", "phase4_curtain-iphone.png", design(512, 442), 0);
    frontBackground = addStagePicture(this, "phase5_FrontBG.png", "phase5_FrontBG-iphone.png",
                                      design(513, 445), isIphone5 ? 10 : 13);

    openCurtain(curtain, 0.4, 0.5);

    nextButton->setScale(navButtonScaleX(), POSY());
    previousButton->setScale(navButtonScaleX(), POSY());

    auto g = SkeletonAnimation::create("girl.json", "girl.atlas", 1);
    g->setToSetupPose();
    g->setAnimation("idle", true);
    g->setPosition(design(134, 63));
    g->setScale(POSXY(0.65f));
    g->setTimeScale(0.8f);
    addChild(g, 11);
    girl = g.get();

    auto question = Label::create("", "Myriad Pro", 45);
    question->setPosition(design(510, 650));
    question->setScale(POSX(), POSY());
    addChild(question, 11);
    questionLabel = question.get();

    auto panel = Layer::create();
    panel->setScale(1);
    addChild(panel, 0);
    // Set before the first label is made, since panelLabel adds to it. One parent lets
    // displayScore move and shrink all five labels together.
    scorePanel = panel.get();
    auto panelLabel = [this](const std::string& text, float size, float x, float y, bool hidden) {
        auto l = Label::create(text, "Myriad Pro", size);
        l->setPosition(design(x, y));
        l->setScale(POSX(), POSY());
        l->setVisible(!hidden);
        scorePanel->addChild(l);
        return l.get();
    };
    targetCaption = panelLabel(ZytMultiLanguageString("TARGET"), 40, 174, 576, false);
    bigCountLabel = panelLabel("", 100, 167, 511, true);
    totalLabel = panelLabel("", 60, 197, 522, true);
    separatorLabel = panelLabel("|", 50, 172, 528, true);
    foundLabel = panelLabel("", 60, 145, 523, true);

    // Filled by bubble, read by lane: bubbles 1 to 3 lie in lanes 1 to 3, so those entries serve
    // MoveBubblesAction as its lane table.
    for (int i = 1; i <= kCountingBubbles; ++i) lanePoints[i] = kLanePoints[laneOf(i)];

    // No question is asked yet: the pictures are decoys of the numbers.
    for (int i = 1; i <= kCountingBubbles; ++i) {
        decoyValues[i] = 1 + random(10);
        auto b = Sprite::create(valuePicture(1, decoyValues[i]));
        b->setScale(0);
        b->setPosition(design(kWandPoint));
        addChild(b, 12);
        bubbles[i] = b.get();
    }

    girl->setVisible(false);
    questionLabel->setVisible(false);
    targetCaption->setVisible(false);

    auto particle = ParticleSystem::create("countView_Bubble_Particle.plist");
    particle->setScale(POSXY(0.85f));
    particle->stopSystem();
    particle->setPosition(design(kBlowerPoint));
    addChild(particle, 1000);
    blower = particle.get();

    scheduleOnce(&Phase5_countView::StartView, 3.0);
    guardBackKey();

    addActivityCornerMenu(*this);
    return true;
}

// ---------------------------------------------------------------- questions and cycles

void Phase5_countView::StartView(float) {
    audio().stopAllEffects();
    for (Node* n : {static_cast<Node*>(girl), static_cast<Node*>(questionLabel),
                    static_cast<Node*>(targetCaption), static_cast<Node*>(bigCountLabel)})
        n->setVisible(true);
    CCActionEffects::CCEntryAction(questionLabel, 0.5f, 1.0f, EntryFromTop);
    genRndmQue();
}

// The number is already in the sentence when genRndmQue has it translated: mode 2 asks for "1
// animal" when the value is 1 and for "4 animals" when it is 4.
std::string Phase5_countView::questionKey() const {
    if (questionMode == 1) return format("Find The number %d", targetValue);
    if (targetValue == 1) return format("Tap on the bubble that has %d animal", targetValue);
    return format("Tap on the bubble that has %d animals", targetValue);
}

void Phase5_countView::genRndmQue(float) {
    if (!repeatFlag) {
        // The saved copies are what a repeat restores below. A cycle carries nine targets, so a
        // count up to nine can be reached within one.
        targetCount = savedTargetCount = 5 + random(5);
        bigCountLabel->setVisible(true);
        separatorLabel->setVisible(false);
        foundLabel->setVisible(false);
        totalLabel->setVisible(false);
        bigCountLabel->setString(format("%d", targetCount));
        totalLabel->setString(format("%d", targetCount));
        scheduleOnce(&Phase5_countView::MoveBubblesAction, 1.0);
        for (int i = 1; i <= kCountingBubbles; ++i) {
            bubbles[i]->stopAllActions();
            bubbles[i]->setPosition(design(kWandPoint));
            bubbles[i]->setScale(0);
        }
        questionMode = savedMode = 1 + (Random::instance().next() & 1);
        targetCaption->setVisible(true);
        // displayScore leaves the panel at scale 0.
        scorePanel->setScale(1);
        targetValue = savedValue = 1 + random(9);
        if (questionMode == 1)
            runAction(
                Sequence::create({CCSoundAction::create("FIND THE NUMBER.mp3", 1.0f),
                                  CCSoundAction::create(format("sndNumber%d.mp3", targetValue), 1.0f)}));
        else
            audio().playEffect(format("countAnimSnd%d.mp3", targetValue), false);
    } else {
        // Scheduled rather than called, so that the pictures, tags and start positions set further
        // down are in place before the waves begin.
        scheduleOnce(&Phase5_countView::MoveBubblesAction, 0.00001);
        targetCount = savedTargetCount;
        questionMode = savedMode;
        targetValue = savedValue;
    }
    // Puts decoys and tag 0 on every bubble, so it must run before displayRndmNumbers marks the
    // targets.
    changeBubbleTexture();
    questionLabel->setString(ZytMultiLanguageString(questionKey()));
    displayRndmNumbers();
}

void Phase5_countView::changeBubbleTexture() {
    for (int i = 1; i <= kCountingBubbles; ++i) {
        int value = 1 + random(10);
        // With 9 asked, a drawn 9 becomes 10, so a decoy never shows the answer.
        if (value == targetValue) ++value;
        decoyValues[i] = value;
        Sprite* b = bubbles[i];
        b->setTexture(valuePicture(questionMode, value));
        b->setPosition(design(kWandPoint));
        b->setScale(0);
        // sendBubblesHome can stop a burst partway, which leaves 254; without this the bubble
        // could not be tapped in later cycles.
        b->setOpacity(kLive);
        b->setTag(0);
    }
}

void Phase5_countView::displayRndmNumbers() {
    targetSet_ = 1 + random(3);
    for (int n : kTargetSets[targetSet_ - 1]) {
        bubbles[n]->setTexture(valuePicture(questionMode, targetValue));
        bubbles[n]->setTag(targetValue);
    }
}

void Phase5_countView::MoveBubblesAction(float) {
    scheduleOnce(&Phase5_countView::jokerAnim, 1.0);
    audio().playEffect("bubble sound.mp3", false);
    // Repeats at the same 2 s as kWaveInterval, so the blower's pauses keep step with the waves.
    schedule(&Phase5_countView::sndBubbleOut, 2.0, 8, 1.0);
    blower->resetSystem();

    const float s = POSXY();
    for (int n = 1; n <= kCountingBubbles; ++n) {
        // Bubble 8 is in wave 2, lane 2: it starts to grow at 2 × 2 + 0.4 = 4.4 s, reaches its
        // lane point at 4.9 s, and drifts from 5 s to 11 s.
        const int wave = waveOf(n), lane = laneOf(n);
        const Vec2 point = design(lanePoints[lane]);
        Sprite* b = bubbles[n];
        b->stopAllActions();
        b->runAction(
            Sequence::create({DelayTime::create(kWaveInterval * wave + kLaneEntryDelays[lane - 1]),
                              ScaleTo::create(0.2, s), EaseBackOut::create(MoveTo::create(0.3, point))}));
        b->runAction(Sequence::create({DelayTime::create(kWaveInterval * wave + kDriftDelay),
                                       MoveTo::create(6.0, Vec2(kDriftEndX * POSX(), point.y))}));
        // Runs at the same time as the entry and the drift and has no end of its own; a
        // stopAllActions has to end it.
        b->runAction(RepeatForever::create(Sequence::create(
            {DelayTime::create(kBobDelays[wave][lane - 1]), JumpBy::create(0.7, Vec2(5, 0), 10, 1)})));
    }
    blower->runAction(
        Sequence::create({DelayTime::create(18), Hide::create(), DelayTime::create(4), Show::create()}));
    // The last wave starts to drift at 2 × 8 + 1 = 17 s, so it has done 4 of its 6 s when
    // checkBlast sends it home.
    scheduleOnce(&Phase5_countView::checkBlast, 21.0);
}

// The start is played once and the loop queued behind it; find schedules jokerAnimEnd to take the
// girl out of that loop.
void Phase5_countView::jokerAnim(float) {
    girl->setToSetupPose();
    girl->setAnimation("buble_start", false);
    girl->addAnimation("BUBULE_idle_EB", true);
}

void Phase5_countView::jokerAnimEnd(float) {
    girl->setToSetupPose();
    girl->setAnimation("BUBULE_end", false);
    girl->addAnimation("idle_EB", true);
}

// One pause of the blower: it stops here, and Stop_Particle starts it again 0.8 s later with the
// sound.
void Phase5_countView::sndBubbleOut(float) {
    blower->stopSystem();
    scheduleOnce(&Phase5_countView::Stop_Particle, 0.8);
}

void Phase5_countView::Stop_Particle(float) {
    blower->setPosition(design(kBlowerPoint));
    blower->resetSystem();
    audio().playEffect("bubble sound.mp3", false);
}

// Leaves pictures, tags and opacity as they are. At scale 0 the bubbles drop out of reach at once,
// so when find calls this during a touch, the rest of that touch's loop meets none.
void Phase5_countView::sendBubblesHome() {
    for (int i = 1; i <= kCountingBubbles; ++i) {
        bubbles[i]->stopAllActions();
        bubbles[i]->setScale(0);
        bubbles[i]->setPosition(design(kWandPoint));
    }
}

// Reached only while the question is open, since the last find cancels it. The flag has to be set
// before genRndmQue, which would otherwise draw a new question while the old hits stand.
void Phase5_countView::checkBlast(float) {
    sendBubblesHome();
    log("-----Schedule again------");
    // Finds made in this cycle still count.
    repeatFlag = true;
    genRndmQue();
}

void Phase5_countView::displayScore(float) {
    // Must come before the call scheduled at the end. jokerAnimEnd, due 1 s earlier, has run by
    // now; with a delay beyond 2 s it would be lost here.
    leaving_.cancelAllBut(*this);
    for (int i = 1; i <= kCountingBubbles; ++i) {
        bubbles[i]->setScale(0);
        bubbles[i]->setPosition(design(kWandPoint));
    }
    // Back at the wand with the next cycle's first restart.
    blower->setPosition(10000, 10000);
    if (auto* p = PtrclCountView.get()) p->ResetParticle(true, design(512, 384), 0.5f);
    targetCaption->setVisible(true);
    scorePanel->setScale(1);
    questionLabel->setString("");
    // Takes about 3.2 s, so the panel is back at its origin and at scale 0 before genRndmQue shows
    // it again at 4 s.
    scorePanel->runAction(Sequence::create(
        {DelayTime::create(1.0), ScaleTo::create(0.2, 1.3f), MoveTo::create(1.0, design(435, -200)),
         DelayTime::create(1.0), MoveTo::create(0.001, Vec2(0, 0)), ScaleTo::create(0.001, 0, 0)}));
    scheduleOnce(&Phase5_countView::genRndmQue, 4.0);
}

// ---------------------------------------------------------------- touches

void Phase5_countView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    leaving_.tapButtons(*this, location);

    forEachUnder(bubbleList(), location, [this](Sprite* b) {
        if (b->tag() == targetValue)
            find(b);
        else
            miss(b);
    });
}

void Phase5_countView::onTouchesMoved(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void Phase5_countView::onTouchesEnded(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void Phase5_countView::find(Sprite* bubble) {
    // Its drift and bob go on unseen.
    pop(bubble, format("sndNumber%d.mp3", targetValue), kBurstFrames);
    ++hitCount;
    scorePanel->setScale(1);
    bigCountLabel->setVisible(false);
    separatorLabel->setVisible(true);
    foundLabel->setVisible(true);
    totalLabel->setVisible(true);
    foundLabel->setString(format("%d", hitCount));
    voices.count(*this, kPraiseEverySecond, hitCount);
    if (hitCount != targetCount) return;

    // Order matters from here on: the two calls are scheduled after the cancelling, or they would
    // go with it, and repeatFlag is cleared so that the question after displayScore is a new one.
    sendBubblesHome();
    repeatFlag = false;
    // Drops the cycle, the blower's pauses, the praise voice just chosen and banner-room scaling.
    leaving_.cancelAllBut(*this);
    scheduleOnce(&Phase5_countView::displayScore, 2.0);
    scheduleOnce(&Phase5_countView::jokerAnimEnd, 1.0);
    hitCount = 0;
}

// The bubble stays live and hitCount unchanged, so tapping the same decoy again counts as another
// miss.
void Phase5_countView::miss(Sprite* bubble) {
    missTap(*this, voices, kWrongEverySecond, missCount, bubble);
}

// ---------------------------------------------------------------- leaving

void Phase5_countView::NextScene(float) {
    leaveActivity(*this, "Phase6_printerView");
}

void Phase5_countView::PreviousScene(float) {
    leaveActivity(*this, "Phase4_bubbleBlast");
}
