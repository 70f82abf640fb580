#include "tracing/lower/phase2.h"

#include "app/globals.h"
#include "app/google_analytics.h"
#include "effects/particle_setup.h"
#include "engine/store.h"

bool Phase2::init() {
    if (!SceneFrame::init()) return false;
    engine::store().setBool("hideAnim2", hideAnim2);
    engine::store().setBool("hideHint2", hideHint2);
    engine::store().setBool("hideAlpha2", hideAlpha2);
    GoogleAnalytics::sendScreen("AbcWimbrova_Phase2");

    sharing_time_hidebutton = 2;
    SettingPanel::addTo(this, p2_setting, engine::Vec2(770.0f + I5_Width, 0), 200000);
    auto particles = ParticleSetup::create();
    phase2_Particle = particles.get();
    addChild(particles, 10000);

    auto back = engine::Sprite::create("Button_Back.png");
    back->setPosition(1e8f, 1e8f);
    addChild(back, 10000);
    backButton = back.get();

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    return true;
}
