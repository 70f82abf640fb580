#include "tracing/numbers/phase3_numbers.h"

#include "app/globals.h"
#include "app/google_analytics.h"
#include "effects/particle_setup.h"
#include "engine/store.h"

bool phase3_Numbers::init() {
    if (!SceneFrame::init()) return false;
    engine::store().setBool("hideAnim", hideAnim);
    engine::store().setBool("hideHint", hideHint);
    engine::store().setBool("hideAlpha", hideAlpha);
    GoogleAnalytics::sendScreen("AbcWimbrova_phase2_phase3_Numbers");

    sharing_time_hidebutton = 3;
    SettingPanel::addTo(this, p3_setting, engine::Vec2(770.0f + I5_Width, 0), 200000);
    auto particles = ParticleSetup::create();
    PtrclNumber = particles.get();
    addChild(particles, 10000);

    auto back = engine::Sprite::create("Button_Back.png");
    back->setPosition(1e8f, 1e8f);
    addChild(back, 10000);
    backButton = back.get();

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    return true;
}
