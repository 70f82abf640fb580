#include "minigames/phase5_count_view.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "effects/particle_setup.h"

bool Phase5_countView::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    GoogleAnalytics::sendScreen("AbcWimbrova_Phase5_countView");

    sharing_time_hidebutton = 5;
    SettingPanel::addTo(this, p5_setting, engine::Vec2(770.0f + I5_Width, 0), 200000);
    auto particles = ParticleSetup::create();
    PtrclCountView = particles.get();
    addChild(particles, 10000);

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
