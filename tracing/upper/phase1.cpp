#include "tracing/upper/phase1.h"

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

namespace {

constexpr float kParked = 10000.0f;

Vec2 design(float x, float y) {
    return {x * POSX(), y * POSY()};
}

}  // namespace

void phase1::addParked(Ptr<Sprite> sprite, int z) {
    sprite->setScale(POSX(), POSY());
    sprite->setPosition(kParked, kParked);
    addChild(sprite, z);
}

bool phase1::init() {
    if (!SceneFrame::init()) return false;
    schedule(&phase1::check_keyPad);

    demoClass::ZYTPromotion_HideMoreButton();
    audio().stopAllEffects();
    sharing_time_hidebutton = 1;
    GoogleAnalytics::sendScreen("AbcWimbrova_phase1");

    // A corrupt letter number would index past every per-letter table.
    letter_ = tracing::letters::letterInRange(Which_level, "phase1");

    dragging = 0;
    currentCheckpoint = 1;
    traceSoundGate = 1;
    setTouchEnabled(true);

    auto particles = ParticleSetup::create();
    part_call1 = particles.get();
    addChild(particles, 10000);

    auto settings = SettingPanel::create();
    p1_setting = settings.get();
    settings->setPosition(10000000.0f, 10000000.0f);
    addChild(settings, 200000);
    settings->Hide_Buttons();

    letterSoundFlag = 1;
    traceAgainFlag = showAgainFlag = tapPhaseFlag = rewardBurstFlag = introCutFlag = demoSkipFlag = 0;

    const Vec2 centre(My_ScreenSize.width / 2, My_ScreenSize.height / 2);
    Ptr<Sprite> bkg;
    if (isIphone5) {
        setPositionX(positionX() + I5_Width);
        bkg = Sprite::create("p1_i-phone5_bkg.png");
    } else {
        bkg = Sprite::create("p1_i-pad_bkg.png");
        bkg->setScale(POSX(), POSY());
    }
    bkg->setPosition(centre);
    addChild(bkg, 0);
    background = bkg.get();

    store().setBool("hideAnim1", hideAnim1);
    store().setBool("hideHint1", hideHint1);
    store().setBool("hideAlpha1", hideAlpha1);
    log("----hideAnim %d", hideAnim1 ? 1 : 0);
    log("----hideHint %d", hideHint1 ? 1 : 0);
    log("----hideAlpha %d", hideAlpha1 ? 1 : 0);

    auto pnl = Sprite::create("p1_Panel.png");
    pnl->setPosition(design(508, 412));
    pnl->setScale(POSX(), POSY());
    addChild(pnl, 0);
    panel = pnl.get();

    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("B_black_letter%d.png", i));
        blackLetters[i] = s.get();
        addParked(s, 14);
    }
    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("B_p1_main%d.png", i));
        colourLetters[i] = s.get();
        addParked(s, 3);
    }
    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("s_main%d.png", i));
        showAgainButtons[i] = s.get();
        addParked(s, 50);
    }
    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("s_gray_letter%d.png", i));
        traceAgainButtons[i] = s.get();
        addParked(s, 50);
    }
    colourLetters[letter_]->setPosition(letterCentre());

    for (int i = 1; i <= 26; ++i) {
        auto s = Sprite::create(format("B_grey_letter%d.png", i));
        s->setOpacity(0);
        greyLetters[i] = s.get();
        addParked(s, 14);
    }

    auto back = Sprite::create("Button_Back.png");
    back->setPosition(100000000.0f, 100000000.0f);
    back->setScale(isIphone5 ? POSX() * 0.9f : POSX(), POSY());
    addChild(back, 10);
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
    addChild(eraser, -1);
    eraserBrush = eraser.get();

    auto arrow = Sprite::create("pd_work_todo_arrow_m.png");
    arrow->setPosition(design(-100, 384));
    arrow->setScale(POSX(), POSY());
    addChild(arrow, 100);
    pointerArrow = arrow.get();

    auto brush = Sprite::create("dummy_Drawing_Brush.png");
    brush->setScale(POSXY(1.45f));
    brush->setPosition(design(502, 701));
    addChild(brush, -1);
    paintBrush = brush.get();

    const int texW = static_cast<int>(1024 * POSX());
    const int texH = static_cast<int>(768 * POSY());
    // The cover spans the whole design space on every device, so the colour letter stays hidden
    // until the demonstration uncovers it.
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

    revealTexture->begin();
    background->visit();
    panel->visit();
    revealTexture->end();

    auto banner = Sprite::create("Adss_Back.png");
    banner->setPosition(design(517, 6770));
    banner->setScale(POSX(), POSY());
    addChild(banner, 100);
    wordBanner = banner.get();
    auto word = Label::create(ZytMultiLanguageString(format("lable%d", letter_)), "Myriad Pro", 50);
    word->setPosition(banner->contentSize().width / 2, banner->contentSize().height / 2);
    banner->addChild(word);
    wordLabel = word.get();

    const auto [before, after] = tracing::letters::neighbours(letter_);
    auto prev = Sprite::create(format("w_letter%d.png", before));
    prev->setTag(before);
    prev->setScale(POSX(), POSY());
    prev->setPosition(design(109, 99));
    addChild(prev, 14);
    prevButton = prev.get();
    auto next = Sprite::create(format("w_letter%d.png", after));
    next->setTag(after);
    next->setScale(POSX(), POSY());
    next->setPosition(design(920, 99));
    addChild(next, 14);
    nextButton = next.get();

    schedule(&phase1::move_animation);
    scheduleOnce(&phase1::voice_over, 1.0);
    if (!hideAlpha1) {
        scheduleOnce(&phase1::create_hint, 4.0);
        scheduleOnce(&phase1::letter_show, 3.8);
    } else {
        scheduleOnce(&phase1::first_time_color_letter_show, 4.0);
    }

    animal_run();
    dumy_create();
    animal_create();

    switch (letter_) {
        case 1:
        case 2:
        case 14:
        case 21:
        case 25:
            custom_animation_create();
            break;
        case 22:
        case 24:
            notebook_method();
            break;
        default:
            scheduleOnce(&phase1::Animation_create, 0.01);
            break;
    }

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

void phase1::check_keyPad(float) {
    if (touchedBack) setKeypadEnabled(false);
}

void phase1::voice_over(float) {
    audio().playEffect(format("sound%d.mp3", letter_), false);
}

void phase1::method_level(MenuItem*) {
    setKeypadEnabled(false);
    audio().stopAllEffects();
    audio().playEffect("Other button.mp3", false);
    if (auto s = sceneNamed("SVL_LevelScreen")) replaceWithRoundFade(s);
}

void phase1::DigitLevelScreen(float) {
    if (auto s = sceneNamed("phase1_redirect")) director().replaceScene(s);
}

void phase1::NextNumber(float) {
    director().replaceScene(phase1::scene());
}

void phase1::onBackKey() {
    if (touchedBack) return;
    log("Marvessa Keyback on phase1 activeeeee");
    setKeypadEnabled(false);
    audio().stopAllEffects();
    if (auto s = sceneNamed("phase1_redirect")) replaceWithRoundFade(s);
}

void phase1::pulseButton(Sprite* button) {
    button->runAction(
        Sequence::create({ScaleTo::create(0.1, POSXY(1.1f)), ScaleTo::create(0.1, POSX(), POSY())}));
}

void phase1::characterButtonTap(Sprite* button) {
    audio().stopAllEffects();
    tapPhaseFlag = 0;
    unscheduleAllSelectors();
    setTouchEnabled(false);
    audio().playEffect("tap button.mp3", false);
    Which_level = static_cast<int>(button->tag());
    pulseButton(button);
    scheduleOnce(&phase1::NextNumber, 1.0);
}

void phase1::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    partsTouchPoint = partsLayer->convertToNodeSpace(convertToWorldSpace(location));

    if (backButton->boundingBox().containsPoint(location)) {
        setTouchEnabled(false);
        audio().playEffect("Other button.mp3", false);
        backButton->runAction(
            Sequence::create({ScaleTo::create(0.1, POSXY(1.1f)),
                              ScaleTo::create(0.1, isIphone5 ? 0.9f * POSX() : POSX(), POSY())}));
        scheduleOnce(&phase1::DigitLevelScreen, 1.0);
    }

    // The pen grab takes the touch before the buttons.
    if (!grabPen() && !again_button_taps()) {
        if (prevButton->boundingBox().containsPoint(location))
            characterButtonTap(prevButton);
        else if (nextButton->boundingBox().containsPoint(location))
            characterButtonTap(nextButton);
    }
    tap_phase_touch();
}
