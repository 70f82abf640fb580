/*
 * Builds the animated title screen and starts the play and language actions from it. init settles
 * the language first, then adds scenery, title and characters; layering depends on both the z
 * values and the order of adding. From then on timers drive the show: RandomExpression changes the
 * characters' animations every five seconds, and light_anim starts the title light on the English
 * screen. Taps are accepted on nodes that run just their idle loop, so the number of running
 * actions serves as a busy flag. The language pop-up is tracked in language, which the back key
 * and onExit use to take it down.
 */
#include "screens/main_screen.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "app/languages.h"
#include "chrome/stage.h"
#include "effects/action_effects.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "screens/language_popup.h"

using namespace engine;

namespace {

// Title pictures of the language numbers 0 to 9; English (10) has its own art.
constexpr const char* kTitlePictures[10] = {
    "Chinese(Simplified).png",
    "French.png",
    "German.png",
    "Spanish.png",
    "Russian.png",
    "Korean.png",
    "Japanese.png",
    "Dutch.png",
    "Arabic.png",
    "Hindi.png",
};

// A picture at a design point, stretched by the design factors.
Ptr<Sprite> stretched(const char* picture, float x, float y) {
    auto s = Sprite::create(picture);
    s->setPosition(design(x, y));
    s->setScale(POSX(), POSY());
    return s;
}

// Drifts left forever and jumps back to the right edge.
void drift(Node* cloud, Vec2 to, double seconds, Vec2 back) {
    // The first pass starts from where the cloud was placed, later ones from the jump-back point,
    // so the speed differs. The first cloud covers 800 to -200 in 20 s, 50 design units a second,
    // and afterwards 1100 to -200 in the same time, 65 a second.
    cloud->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(seconds, design(to.x, to.y)), Place::create(design(back.x, back.y))})));
}

// Skeletons are loaded at scale 1 and scaled afterwards; a negative x mirrors the character.
Ptr<SkeletonAnimation> character(const char* name, float x, float y, float sx, float sy, const char* idle) {
    std::string base(name);
    auto c = SkeletonAnimation::create(base + ".json", base + ".atlas", 1.0f);
    c->setPosition(design(x, y));
    c->setScale(sx * POSX(), sy * POSY());
    // The idle animation loops until RandomExpression changes it.
    c->setAnimation(idle, true);
    return c;
}

// A pulse that repeats forever, each cycle eased back-out as a whole.
ActionPtr pulse(double up, double down, double rest) {
    // The last step returns to the plain design scale, so cycles do not add up to a growing
    // picture.
    return RepeatForever::create(EaseBackOut::create(
        Sequence::create({ScaleTo::create(up, 1.05f * POSX(), 1.05f * POSY()),
                          ScaleTo::create(down, POSX(), POSY()), DelayTime::create(rest)})));
}

Ptr<IntervalAction> hop() {
    // With no offset the node lands where it took off, so repeating the hop never moves it away.
    return JumpBy::create(1.0, Vec2(0, 0), 20 * POSY(), 1);
}

}  // namespace

bool MainScreen::init() {
    if (!SceneFrame::init()) return false;

    // A language picked in the pop-up beats the device language. LanguageID has to be settled
    // before the title is built, since the title art is chosen by language.
    if (store().getBool(keys::kIsLocalAppLanguage)) {
        LanguageID = store().getInt(keys::kMyMultiLanguageID);
        log("LanguageID IsLocalAppLanguage true %d", LanguageID);
    } else {
        LanguageID = languageNumberForDeviceIndex(currentDeviceLanguageIndex());
        log("LanguageID IsLocalAppLanguage false %d", LanguageID);
    }
    demoClass::My_LanguageCodeIs(LanguageID);

    isMainScreen = true;
    GoogleAnalytics::sendScreen("AbcWimbrova_MainScreen");
    demoClass::ZYTPromotion_ShowMoreButton();
    // The flag is used up here: with it set, the home pop-up waits 1.5 s this time; without it,
    // the pop-up shows at once.
    if (islevelScreen) {
        islevelScreen = false;
        scheduleOnce(&MainScreen::displayCustomPop, 1.5);
    } else {
        demoClass::ZYTPromotion_ShowHomeScreenPopup(true);
    }
    setTouchEnabled(true);

    // At z -1 the background stays behind the scenery, which is added at the default z of 0.
    background_ = addStageBackground(this, "Ipad.png", "main_Bg_iphone.png", design(512, 384), -1);

    buildScenery();
    buildTitle();
    buildCharactersAndButtons();

    // With the sound setting off, the music is left as it is, neither stopped nor started.
    if (isBackground_SoundOn) {
        audio().stopBackgroundMusic();
        audio().playBackgroundMusic("MAIN SCREEN .mp3", true);
        audio().setBackgroundMusicVolume(1.0f);
    }

    // The first change comes after five seconds; until then the characters keep the idle
    // animations they were built with.
    schedule(&MainScreen::RandomExpression, 5.0);
    scheduleOnce(&MainScreen::vocal_start, 0.5);
    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    guardBackKey();
    setTouchEnabled(true);

    create_SettingPanel();
    return true;
}

void MainScreen::buildScenery() {
    auto cloud1 = stretched("main_Cloud.png", 800, 670);
    auto cloud2 = stretched("main_Cloud2.png", 800, 600);
    auto cloud3 = stretched("main_Cloud.png", 1100, 700);
    addChild(cloud1);
    addChild(cloud2);
    addChild(cloud3);
    drift(cloud1.get(), {-200, 680}, 20, {1100, 680});
    drift(cloud2.get(), {-200, 750}, 25, {1100, 700});
    drift(cloud3.get(), {-200, 650}, 30, {1100, 640});
    clouds_ = {cloud1.get(), cloud2.get(), cloud3.get()};

    // Train and trolley go in before the wheels, so at equal z the wheels are drawn over them.
    addChild(stretched("Trrain.png", 925, 304));
    addChild(stretched("Trollwy.png", 784, 288));
    struct Wheel {
        const char* picture;
        float x, y;
    };
    static constexpr Wheel kWheels[] = {{"Tyre_big.png", 898, 261},   {"Tyre_big.png", 856, 263},
                                        {"Tyre_Small.png", 934, 258}, {"Tyre_Small.png", 966, 257},
                                        {"Tyre_Small.png", 808, 257}, {"Tyre_Small.png", 764, 257}};
    for (const Wheel& w : kWheels) {
        auto tyre = stretched(w.picture, w.x, w.y);
        // A full turn in half a second, repeated, gives two turns a second; ending on 360 degrees
        // hides the seam between repeats.
        tyre->runAction(RepeatForever::create(RotateBy::create(0.5, 360)));
        addChild(tyre);
    }

    // The monkey is added before the tent, so the tent covers it where they overlap.
    auto monkey = character("Monkey_main", 833, 494, -0.5f, 0.5f, "Idel_Eb");
    monkey->setRotation(20);
    addChild(monkey);
    monkey_ = monkey.get();

    addChild(stretched("Tent.png", 478, 422));
    addChild(stretched("Cannnon.png", 866, 192));
}

void MainScreen::buildTitle() {
    // Above the characters, so that the settings panel inside it is never hidden by them.
    auto layer = Layer::create();
    addChild(layer, 9);
    titleLayer_ = layer.get();

    const int lang = currentLanguageIndex();
    // The table ends at number 9, so English must be sorted out before it is indexed.
    const char* picture = lang == kEnglish ? "ABC_back.png" : kTitlePictures[lang];
    if (lang == kEnglish) {
        auto back = stretched("Wimbrovaback.png", 513, 419);
        auto word = stretched("Wimbrova.png", 515, 435);
        auto light = stretched("Light1.png", 516, 435);
        auto a = stretched("Mainscreen_A.png", 366, 564);
        auto b = stretched("Mainscreen_B.png", 514, 575);
        auto c = stretched("Mainscreen_C.png", 655, 571);
        // These go in at z 1 and the title picture at z 0, so they appear above it although it is
        // added later.
        for (auto* n : {back.get(), word.get(), light.get(), a.get(), b.get(), c.get()})
            layer->addChild(n, 1);

        // Each letter has a two-second cycle with the hop at a different point: A starts at 0 s, B
        // at 0.5 s and C at 1.0 s, so the hops run through the title as a wave.
        a->runAction(RepeatForever::create(Sequence::create({hop(), DelayTime::create(1.0)})));
        b->runAction(
            RepeatForever::create(Sequence::create({DelayTime::create(0.5), hop(), DelayTime::create(0.5)})));
        c->runAction(RepeatForever::create(Sequence::create({DelayTime::create(1.0), hop()})));
        // The rests are chosen per pulse so that the cycles match: 0.5 + 0.5 + 2.6 and 0.8 + 0.8 +
        // 2.0 both make 3.6 s, which keeps the three pictures in step.
        back->runAction(pulse(0.5, 0.5, 2.6));
        word->runAction(pulse(0.8, 0.8, 2.0));
        light->runAction(pulse(0.8, 0.8, 2.0));
        // light_ is set, and its timer started, in the English case alone.
        light_ = light.get();
        schedule(&MainScreen::light_anim, 2.0);
    }

    auto title = stretched(picture, 511, 557);
    layer->addChild(title, 0);
    titlePicture_ = title.get();

    // A spawn lasts as long as its longest part, so each half takes 2.0 s and the breathing cycle
    // 4.0 s. This endless loop is the one action that onTouchesBegan expects on an idle title.
    layer->runAction(RepeatForever::create(Sequence::create({
        Spawn::create({ScaleTo::create(2.0, 1.05f), JumpBy::create(1.5, Vec2(0, 0), 10 * POSY(), 1)}),
        Spawn::create({ScaleTo::create(1.5, 1.0f), JumpBy::create(2.0, Vec2(0, 0), 10 * POSY(), 1)}),
    })));
    // The layer starts above the window and drops in. The eased move with its rest lasts 1.5 s;
    // during that time two actions run on the layer, so a tap on the title is ignored.
    layer->setPosition(0, 1000 * POSY());
    layer->runAction(
        EaseBackInOut::create(Sequence::create({MoveTo::create(0.5, Vec2(0, 0)), DelayTime::create(1.0)})));
}

void MainScreen::buildCharactersAndButtons() {
    const float s = POSXY();

    addChild(stretched("Wobbin_Stand.png", 945, 122), 0);

    auto girl = character("girl", 508, 30, 0.5f, 0.5f, "idle_EB");
    addChild(girl, 8);
    girl_ = girl.get();

    auto play = stretched("Play.png", 512, 83);
    addChild(play, 10);
    play_ = play.get();
    CCActionEffects::CCEntryAction(play_, 1.0f, 0.3f, EntryFromBottom);
    // The spawn runs for the 0.8 s of the spin although the shrinking is done after 0.2 s. With
    // the wait and the return to full size, a cycle takes 3.0 s.
    play_->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(2.0),
        Spawn::create({ScaleTo::create(0.2, 0.8f * s), RotateBy::create(0.8, 360)}),
        ScaleTo::create(0.2, s),
    })));

    auto bubbles = ParticleSystem::create("Main_Screen_Bubble.plist");
    bubbles->setPosition(design(515, 235));
    bubbles->setScale(0.8f * s);
    // The emitter is kept silent until RandomExpression picks the row with blowBubbles.
    bubbles->stopSystem();
    addChild(bubbles, 1000);
    bubbles_ = bubbles.get();

    // Subtracting I5_Width moves the button further left wherever that width is not zero.
    auto lang = stretched("multiLangauge.png", 55 - static_cast<float>(I5_Width), 550);
    addChild(lang, 10);
    languageButton_ = lang.get();
    CCActionEffects::CCEntryAction(languageButton_, 1.0f, 0.5f, EntryFromBottom);
    // Wait, shrink and return make 3.5 s, and as with the play button this loop is the single
    // action of an idle button.
    languageButton_->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(3.0),
        ScaleTo::create(0.3, 0.8f * s),
        ScaleTo::create(0.2, s),
    })));

    auto duck = character("duck", 231, 646, -0.76f, 0.76f, "Idle_Eb");
    addChild(duck, 8);
    duck_ = duck.get();
    auto giraffe = character("giraffemain", 77, 190, -0.55f, 0.55f, "Idle_Eb");
    addChild(giraffe, 8);
    giraffe_ = giraffe.get();
    auto leopard = character("Leapord", 1004, 50, 0.65f, 0.65f, "idal_Eb");
    addChild(leopard, 8);
    leopard_ = leopard.get();
    auto elephant = character("elephant_main", 167, 5, -0.6f, 0.6f, "idle_EB");
    addChild(elephant, 8);
    elephant_ = elephant.get();

    Ptr<Sprite> ropes;
    if (isIphone5) {
        // The phone has its own ropes picture, placed at the same design point but left at its
        // natural scale.
        ropes = Sprite::create("main_Ropes_iphone.png");
        ropes->setPosition(design(513, 681));
    } else {
        ropes = stretched("Ropes.png", 513, 681);
    }
    // At z 1 the ropes hang over the scenery and behind the characters at z 8.
    addChild(ropes, 1);
}

// The timer calls this every two seconds, but the first call does the work; later ones find the
// tagged action and return.
void MainScreen::light_anim(float) {
    // One endless frame animation is enough; a second one would fight the first.
    if (!light_ || light_->getActionByTag(kLightAnimationTag)) return;
    auto frames = Animation::create({"Light1.png", "Light2.png", "Light2.png", "Light1.png"}, 0.7f);
    ActionPtr forever = RepeatForever::create(Animate::create(frames));
    // The check at the top finds the animation by this tag, so without it another loop would be
    // started on each call.
    forever->setTag(kLightAnimationTag);
    light_->runAction(forever);
}

void MainScreen::RandomExpression(float) {
    // One animation change for one character.
    struct Cue {
        const char* name;
        bool loop = true;
        float timeScale = 0;  // 0: keeps the present time scale
    };
    // One row is a complete scene: what all five characters do together until the next change.
    struct Row {
        Cue elephant, leopard, giraffe, duck;
        Cue girl, girlNext;  // girlNext: queued after girl, when named
        bool girlSet;        // girl's cue replaces the track instead of joining it
        bool blowBubbles;
        Cue monkey;
    };
    static const Row kRows[4] = {
        {{"idle_EB", true, 0.8f},
         {"Looking_R_Side_Eb"},
         {"Leg_Up_Down", true, 0.8f},
         {"Idle_Eb"},
         {"BUBULE_end", false},
         {"idle_EB"},
         false,
         false,
         {"Movements"}},
        {{"DANCE", true, 0.8f},
         {"idal_Eb"},
         {"Idle_Eb", true, 0.8f},
         {"Idle2"},
         {"BUBULE_idle_EB", true, 0.8f},
         {nullptr},
         false,
         true,
         {"Hang_Eb"}},
        {{"DANCE_EB", true, 0.8f},
         {"idal_Eb"},
         {"Leg_Up_Down", true, 0.8f},
         {"Idle_Eb"},
         {"buble_start", true, 0.5f},
         {nullptr},
         true,
         false,
         {"Hang"}},
        {{"SHOUTING_EB", true, 0.8f},
         {"Looking_R_Side_Eb", false},
         {"Idle_Eb", true, 0.8f},
         {"Idle2"},
         {"idle_bubule_in", true, 0.8f},
         {nullptr},
         false,
         false,
         {"Idel_Eb"}},
    };

    // Masking with 3 leaves 0 to 3, and adding 1 gives 1 to 4. A random 13 leaves 1, so n is 2 and
    // the second row, the bubble-blowing one, is used.
    const int n = (Random::instance().next() & 3) + 1;
    log("Random %d", n);
    const Row& row = kRows[n - 1];

    // Clearing the track and going back to the setup pose keeps parts moved by the old animation
    // from staying where they were. On the emptied track the added animation is first in line. A
    // missing character is skipped.
    auto restart = [](SkeletonAnimation* c, const Cue& cue) {
        if (!c) return;
        c->clearTrack();
        c->setToSetupPose();
        c->addAnimation(cue.name, cue.loop);
        if (cue.timeScale > 0) c->setTimeScale(cue.timeScale);
    };
    restart(elephant_, row.elephant);
    restart(leopard_, row.leopard);
    restart(giraffe_, row.giraffe);
    restart(duck_, row.duck);
    // The girl is handled apart from restart because her cue may replace the track or be followed
    // by a second one.
    if (girl_) {
        girl_->clearTrack();
        girl_->setToSetupPose();
        if (row.girlSet)
            girl_->setAnimation(row.girl.name, row.girl.loop);
        else
            girl_->addAnimation(row.girl.name, row.girl.loop);
        // The time scale outlives the row: after the third row sets 0.5, the first row, which
        // names none, plays at 0.5 as well.
        if (row.girl.timeScale > 0) girl_->setTimeScale(row.girl.timeScale);
        // In the first row the ending animation does not loop, so the queued idle takes over when
        // it finishes; the other rows leave this name null.
        if (row.girlNext.name) girl_->addAnimation(row.girlNext.name, row.girlNext.loop);
        if (row.blowBubbles) audio().playEffect("bubble blow.mp3");
    }
    // The emitter restarts for the bubble row and is stopped for every other, so bubbles from an
    // earlier pick do not go on.
    if (bubbles_) {
        if (row.blowBubbles)
            bubbles_->resetSystem();
        else
            bubbles_->stopSystem();
    }
    restart(monkey_, row.monkey);
}

void MainScreen::vocal_start(float) {
    audio().playEffect("ZIZ WIMBROVA.mp3");
}

void MainScreen::Click_Play_Button(float) {
    // Reached one second after the play tap, which leaves time for the button's bounce and the
    // star burst.
    replaceWithRoundFade("SVL_LevelScreen");
}

void MainScreen::touch_enable(float) {
    setTouchEnabled(true);
}

void MainScreen::displayCustomPop(float) {
    demoClass::ZYTPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::onTouchesBegan(const std::vector<Touch*>& touches) {
    // The areas are tested in the order title, play, language, and one touch triggers at most one
    // of them.
    if (!storeTouch(touches)) return;
    const float s = POSXY();

    // The title picture lives in the title layer; its box is taken into this layer's space.
    Rect titleBox = titleLayer_->nodeToParentTransform().applyRect(titlePicture_->boundingBox());
    // A node in the middle of a reaction runs more than its idle loop and ignores the tap.
    if (titleBox.containsPoint(location) && titleLayer_->numberOfRunningActions() == 1) {
        audio().playEffect("ZIZ WIMBROVA.mp3");
        // While this runs, the layer has a second action next to its idle loop, so further taps on
        // the title are ignored for two seconds.
        titleLayer_->runAction(
            EaseBackOut::create(Sequence::create({ScaleTo::create(1.0, 1.1f), ScaleTo::create(1.0, 1.0f)})));
    } else if (play_->boundingBox().containsPoint(location) && play_->numberOfRunningActions() == 1) {
        // Touch goes off so that a second tap cannot plan another scene change. It would come back
        // after 4.0 s, well after the change planned for 1.0 s.
        setTouchEnabled(false);
        scheduleOnce(&MainScreen::touch_enable, 4.0);
        // Shrinking and returning take 0.45 s and end at the normal scale.
        play_->runAction(Sequence::create({ScaleTo::create(0.2, 0.6f * s), ScaleTo::create(0.25, s)}));
        auto burst = ParticleSystem::create("ForestGreen_Star_Explosion_Particle.plist");
        burst->setPosition(play_->position());
        burst->setScale(s);
        addChild(burst, 1000);
        audio().playEffect("particle.mp3");
        scheduleOnce(&MainScreen::Click_Play_Button, 1.0);
    } else if (languageButton_->boundingBox().containsPoint(location) &&
               languageButton_->numberOfRunningActions() == 1) {
        // The flag is raised before the pop-up exists; from here on the back key closes the pop-up
        // instead of acting on the screen.
        OpenMultilanguage = true;
        setTouchEnabled(false);
        scheduleOnce(&MainScreen::touch_enable, 0.5);
        languageButton_->runAction(
            Sequence::create({ScaleTo::create(0.1, 0.8f * s), ScaleTo::create(0.1, s)}));
        audio().playEffect("Other button.mp3");
        openLanguagePopup();
    }
}

void MainScreen::openLanguagePopup() {
    auto popup = LanguageSelection::create();
    // If creation fails, the screen stays as it was and language is not touched.
    if (!popup) return;
    language = popup.get();
    // The negative offset cancels the shift of this layer on a long phone, since the pop-up places
    // itself by the whole window.
    popup->setPosition(-static_cast<float>(I5_Width), 0);
    addChild(popup, 1000);
}

void MainScreen::onTouchesMoved(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void MainScreen::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (storeTouch(touches)) logTouchPoint();
}

void MainScreen::onBackKey() {
    // With a pop-up open the key closes it and stops there. Here the pop-up is removed from the
    // tree, whereas its own close button merely parks it; that button also clears
    // OpenMultilanguage, so after it the key takes the normal path below.
    if (OpenMultilanguage) {
        OpenMultilanguage = false;
        isMultiLanguagePopupOpen = false;
        // The reference may already be empty, in which case just the flags and the promotion state
        // are reset.
        if (LanguageSelection* popup = language.get()) popup->removeFromParent();
        language = nullptr;
        demoClass::ZYTPromotion_ShowMoreButton();
        demoClass::ZYTPromotion_ShowHomeScreenPopup(true);
        return;
    }
    SceneFrame::onBackKey();
    log("Open Web View......");
    demoClass::getInstance();
    log("Back Key Click");
}

void MainScreen::onExit() {
    // The parent test in the next step limits the clean-up to a pop-up that hangs under this
    // screen. One held by another node keeps its reference and its flags.
    SceneFrame::onExit();
    // A pop-up of this screen goes with it: nothing may later act on it or believe it open.
    if (LanguageSelection* popup = language.get(); popup && popup->parent() == this) {
        language = nullptr;
        OpenMultilanguage = false;
        isMultiLanguagePopupOpen = false;
    }
}
