// The lower-case scene's set-up, its navigation out of the scene and its small service steps.
#include "tracing/lower/phase2.h"

#include "app/design_space.h"
#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "app/languages.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "tracing/letters/letter_scene.h"

using namespace engine;

Vec2 Phase2::letterCentre() const {
    const Vec2 p = tracing::letters::letterPlace(letter_);
    return design(p.x, p.y);
}

void Phase2::addParked(Ptr<Sprite> sprite, int z) {
    sprite->setScale(POSX(), POSY());
    sprite->setPosition(kParked, kParked);
    addChild(sprite, z);
}

bool Phase2::init() {
    if (!SceneFrame::init()) return false;
    schedule(&Phase2::check_keyPad);

    GoogleAnalytics::sendScreen("AbcWimbrova_Phase2");
    demoClass::ZYTPromotion_HideMoreButton();
    audio().stopAllEffects();
    sharing_time_hidebutton = 2;

    letter_ = tracing::letters::letterInRange(Phase_2_Which_Level, "Phase2");

    auto particles = ParticleSetup::create();
    phase2_Particle = particles.get();
    addChild(particles, 10000);

    auto settings = SettingPanel::create();
    p2_setting = settings.get();
    settings->setPosition(770 * POSX() + I5_Width, 0);
    addChild(settings, 200000);
    settings->Hide_Buttons();

    dragging = 0;
    currentCheckpoint = 1;
    checkpointCount = 0;
    traceSoundGate = 1;
    setTouchEnabled(true);
    letterSoundFlag = 1;
    rewardBurstFlag = traceAgainFlag = showAgainFlag = tapPhaseFlag = 0;

    Ptr<Sprite> bkg;
    if (isIphone5) {
        setPositionX(positionX() + I5_Width);
        bkg = Sprite::create("Phase2_i-phone5_bg.png");
    } else {
        bkg = Sprite::create("Phase2_i-pad_bg.png");
        bkg->setScale(POSX(), POSY());
    }
    bkg->setPosition(design(512, 384));
    addChild(bkg, 0);
    background = bkg.get();

    auto pnl = Sprite::create("p1_Panel.png");
    pnl->setPosition(design(508, 412));
    pnl->setScale(POSX(), POSY());
    addChild(pnl, 0);
    panel = pnl.get();

    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("phase_2_B_black_letter%d.png", i));
        blackLetters[i] = s.get();
        addParked(s, 14);
    }
    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("phase_2_main%d.png", i));
        colourLetters[i] = s.get();
        addParked(s, 3);
    }
    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("phase_2_small_color_%d.png", i));
        showAgainButtons[i] = s.get();
        addParked(s, 50);
    }
    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("phase_2_small_greay_%d.png", i));
        traceAgainButtons[i] = s.get();
        addParked(s, 50);
    }
    colourLetters[letter_]->setPosition(letterCentre());

    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("phase_2_grey_letter%d.png", i));
        s->setOpacity(0);
        greyLetters[i] = s.get();
        addParked(s, 14);
    }

    auto back = Sprite::create("Button_Back.png");
    back->setPosition(100000000.0f, 100000000.0f);
    back->setScale(isIphone5 ? POSX() * 0.9f : POSX(), POSY());
    addChild(back, 10000);
    backButton = back.get();

    auto parts = Layer::create();
    addChild(parts, 15);
    partsLayer = parts.get();
    static constexpr Vec2 kVase[3] = {{543, 150}, {526, 308}, {590, 285}};
    for (int i = 1; i <= 3; ++i) {
        auto s = Sprite::create(format("vas_part%d.png", i));
        s->setScale(POSX(), POSY());
        s->setOpacity(0);
        s->setPosition(kParked, kParked);
        s->setAnchorPoint({0.5f, 0});
        parts->addChild(s, 50);
        vaseParts[i] = s.get();
        if (letter_ == 22) s->setPosition(design(kVase[i - 1].x, kVase[i - 1].y));
    }
    static constexpr Vec2 kXylophone[6] = {{520, 379}, {407, 414}, {463, 403},
                                           {518, 392}, {574, 382}, {634, 373}};
    for (int i = 1; i <= 6; ++i) {
        auto s = Sprite::create(format("x_part%d.png", i));
        s->setScale(POSX(), POSY());
        s->setOpacity(0);
        parts->addChild(s, 50);
        xyloParts[i] = s.get();
        if (letter_ == 24) s->setPosition(design(kXylophone[i - 1].x, kXylophone[i - 1].y));
    }

    auto eraser = Sprite::create("dummy_Drawing_Brush.png");
    eraser->setPosition(design(-100, 384));
    eraser->setBlendFunc(kBlendErase);
    eraser->setScale(POSXY(2.4f));
    addChild(eraser, -3);
    eraserBrush = eraser.get();

    auto banner = Sprite::create("Adss_Back.png");
    banner->setPosition(design(517, 6770));
    banner->setScale(POSX(), POSY());
    addChild(banner, 100);
    wordBanner = banner.get();
    auto word = Label::create(ZytMultiLanguageString(format("lable%d", letter_)), "Myriad Pro", 50);
    word->setPosition(banner->contentSize().width / 2, banner->contentSize().height / 2);
    banner->addChild(word);
    wordLabel = word.get();

    auto brush = Sprite::create("dummy_Drawing_Brush.png");
    brush->setScale(POSXY(1.45f));
    brush->setPosition(design(502, 701));
    addChild(brush, -10);
    paintBrush = brush.get();
    if (letter_ == 2 || letter_ == 9 || letter_ == 10) brush->setScale(POSX() * 1.85f);

    const int texW = static_cast<int>(1024 * POSX());
    const int texH = static_cast<int>(768 * POSY());
    // The cover spans the whole design space on every device (a long phone too), so the colour
    // letter stays hidden until the demonstration uncovers it.
    auto reveal = RenderTexture::create(texW, texH);
    reveal->setPosition(design(512, 384));
    addChild(reveal, 13);
    revealTexture = reveal.get();

    for (int i = 1; i <= 4; ++i) {
        auto tex = RenderTexture::create(texW, texH);
        tex->setPosition(design(512, 384));
        addChild(tex, 14);
        strokeTextures[i] = tex.get();
    }

    const tracing::letters::Neighbours around = tracing::letters::neighbours(letter_);
    auto prev = Sprite::create(format("phase_2_white_letter_%d.png", around.before));
    prev->setTag(around.before);
    prev->setScale(POSX(), POSY());
    prev->setPosition(design(109, 99));
    addChild(prev, 14);
    prevButton = prev.get();
    auto next = Sprite::create(format("phase_2_white_letter_%d.png", around.after));
    next->setTag(around.after);
    next->setScale(POSX(), POSY());
    next->setPosition(design(920, 99));
    addChild(next, 14);
    nextButton = next.get();

    revealTexture->begin();
    background->visit();
    panel->visit();
    revealTexture->end();

    store().setBool("hideAnim2", hideAnim2);
    store().setBool("hideHint2", hideHint2);
    store().setBool("hideAlpha2", hideAlpha2);
    log("----hideAnim %d", hideAnim2 ? 1 : 0);
    log("----hideHint %d", hideHint2 ? 1 : 0);
    log("----hideAlpha %d", hideAlpha2 ? 1 : 0);

    schedule(&Phase2::move_animation);
    scheduleOnce(&Phase2::voice_over, 1.0);
    if (!hideAlpha2) {
        scheduleOnce(&Phase2::create_hint, 4.0);
        scheduleOnce(&Phase2::letter_show, 3.8);
    } else {
        scheduleOnce(&Phase2::first_time_color_letter_show, 4.0);
    }

    animal_run();
    dumy_create();
    animal_create();

    switch (tracing::letters::animalOf(letter_)) {
        case tracing::letters::Animal::BigToy:
            custom_animation_create();
            break;
        case tracing::letters::Animal::Vase:
        case tracing::letters::Animal::Xylophone:
            notebook_method();
            break;
        case tracing::letters::Animal::Skeleton:
            scheduleOnce(&Phase2::Animation_create, 0.01);
            break;
    }

    auto arrow = Sprite::create("pd_work_todo_arrow_m.png");
    arrow->setPosition(design(-200, 384));
    arrow->setScale(POSX(), POSY());
    addChild(arrow, 10000);
    pointerArrow = arrow.get();

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    guardBackKey();

    auto item = MenuItemImage::create("main_Sett_menu.png", "main_Sett_menu.png",
                                      [this](MenuItem* sender) { method_level(sender); });
    item->setScale(POSXY());
    item->setTag(1001);
    auto menu = Menu::create({item});
    menu->setPosition(design(45, 720));
    addChild(menu, 100);
    cornerMenuButton = item.get();
    cornerMenu = menu.get();
    return true;
}

void Phase2::check_keyPad(float) {
    if (touchedBack) setKeypadEnabled(false);
}

void Phase2::method_level(MenuItem*) {
    setKeypadEnabled(false);
    audio().stopAllEffects();
    audio().playEffect("Other button.mp3", false);
    if (auto s = sceneNamed("SVL_LevelScreen")) replaceWithRoundFade(s);
}

void Phase2::DigitLevelScreen(float) {
    if (auto s = sceneNamed("Phase2_Redirect")) replaceWithRoundFade(s);
}

void Phase2::NextNumber(float) {
    director().replaceScene(Phase2::scene());
}

void Phase2::onBackKey() {
    if (touchedBack) return;
    log("Marvessa Keyback on phase1 activeeeee");
    setKeypadEnabled(false);
    audio().stopAllEffects();
    if (auto s = sceneNamed("Phase2_Redirect")) replaceWithRoundFade(s);
}
