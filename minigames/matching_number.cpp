#include "minigames/matching_number.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "effects/particle_setup.h"

bool Matching_Number::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    I5_Width = isIphone5 ? 44 : 0;
    GoogleAnalytics::sendScreen("AbcWimbrova_Matching_Number");

    sharing_time_hidebutton = 7;
    SettingPanel::addTo(this, matching_setting, engine::Vec2(770.0f + I5_Width, 0), 10000);
    auto particles = ParticleSetup::create();
    Matching_Number_Particle = particles.get();
    addChild(particles, 1000);

    auto next = engine::Sprite::create("Button_Back.png");
    next->setFlipX(true);
    next->setPosition((974.0f + I5_Width) * POSX(), 620 * POSY());
    addChild(next, 10000);
    nextButton = next.get();

    auto previous = engine::Sprite::create("Button_Back.png");
    previous->setPosition(1e8f, 1e8f);
    addChild(previous, 10000);
    previousButton = previous.get();

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    return true;
}
