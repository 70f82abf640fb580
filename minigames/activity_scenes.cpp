/*
 * Holds the steps that activities share from entering to leaving. Set-up fills a scene from its
 * ActivityParts and hands back raw pointers to the buttons, while the scene holds the nodes as
 * children. Helpers then add pictures and a corner menu, or run the curtain and button animations.
 * Both ways of leaving end in one routine that quiets the scene before the next one is made.
 */
#include "minigames/activity_scenes.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/setting_panel.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"

// The panel and parkedButton pointers are used without a null test, so each activity must supply
// both; particles and nextButton may be null.
void setUpActivity(SceneFrame& activity, const ActivityParts& parts) {
    GoogleAnalytics::sendScreen(parts.screenName);

    sharing_time_hidebutton = parts.number;
    SettingPanel::addTo(&activity, *parts.panel, parts.panelAt, parts.panelZ, parts.panelLayout);
    if (parts.particles) {
        auto particles = ParticleSetup::create();
        *parts.particles = particles.get();
        activity.addChild(particles, parts.particlesZ);
    }

    if (parts.nextButton) {
        auto next = engine::Sprite::create("Button_Back.png");
        next->setFlipX(true);
        next->setPosition(designAtWindowEdge(974, 620));
        activity.addChild(next, 10000);
        *parts.nextButton = next.get();
    }

    // Parked; nothing brings it on screen.
    auto parked = engine::Sprite::create("Button_Back.png");
    park(parked.get(), kParkedFarthest);
    activity.addChild(parked, 10000);
    *parts.parkedButton = parked.get();

    activity.ScaleMyView_Init();
    activity.schedule(&SceneFrame::ScaleMyView);
}

float navButtonScaleX() {
    // On the long phone the width is nine tenths of POSX(), so POSX() of 1 gives 0.9.
    return isIphone5 ? 0.9f * POSX() : POSX();
}

engine::Sprite* addStagePicture(SceneFrame& activity, const char* ipad, const char* phone, engine::Vec2 at,
                                int z) {
    auto s = engine::Sprite::create(isIphone5 ? phone : ipad);
    if (!isIphone5) s->setScale(POSX(), POSY());
    s->setPosition(at);
    activity.addChild(s, z);
    return s.get();
}

void openCurtain(engine::Sprite* curtain, double rise, double exit) {
    using namespace engine;
    audio().playEffect("Curtain open.mp3", false);
    // The delay and both moves sit inside a Speed of 0.4, so the times passed in are scaled by it
    // and not played as they stand.
    curtain->runAction(
        Speed::create(Sequence::create({DelayTime::create(0.1), MoveTo::create(rise, design(512, 650)),
                                        MoveTo::create(exit, design(512, 1200))}),
                      0.4f));
}

void pressNavButton(engine::Sprite* button, float scaleX, float scaleY) {
    using namespace engine;
    audio().playEffect("Other button.mp3", false);
    // The scales passed in are where the button ends, so they must be its resting scales or it
    // stays resized.
    button->runAction(
        Sequence::create({ScaleTo::create(0.1, POSXY(1.1f)), ScaleTo::create(0.1, scaleX, scaleY)}));
}

engine::Menu* addCornerMenu(SceneFrame& activity, float scale, engine::MenuCallback onTap,
                            engine::MenuItemImage** item) {
    using namespace engine;
    auto button = MenuItemImage::create("main_Sett_menu.png", "main_Sett_menu.png", std::move(onTap));
    button->setScale(scale);
    button->setTag(1001);
    auto menu = Menu::create({button});
    menu->setPosition(design(45, 720));
    activity.addChild(menu, 100);
    // The item is held by the menu and the menu by the scene; the caller gets plain pointers to
    // both.
    if (item) *item = button.get();
    return menu.get();
}

namespace {

// The next scene is made only once the effects are stopped: its set-up starts sounds of its own.
void leaveFor(SceneFrame& activity, bool click, const SceneMaker& makeNext) {
    using namespace engine;
    activity.setKeypadEnabled(false);
    audio().stopAllEffects();
    // Played after the stop, which would otherwise cut the click too.
    if (click) audio().playEffect("Other button.mp3", false);
    replaceWithRoundFade(makeNext);
}

}  // namespace

void leaveActivity(SceneFrame& activity, const char* className, bool click) {
    // The maker captures the pointer and not the text, so the name must live until the maker has
    // run.
    leaveFor(activity, click, [className] { return sceneNamed(className); });
}

void leaveActivity(SceneFrame& activity, engine::Ptr<engine::Scene> (*makeNext)(), bool click) {
    leaveFor(activity, click, makeNext);
}
