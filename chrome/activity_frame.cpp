/*
 * Puts the shared parts on an activity's layer and takes the player back to the level screen.
 * setUpActivity reads its ActivityParts and writes raw pointers to the new nodes back through it,
 * while the layer holds the nodes as children. Both ways out end in leaveActivity, and only the
 * menu's asks for the click.
 */
#include "chrome/activity_frame.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/leave.h"
#include "chrome/setting_panel.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"

void ActivityFrame::onBackKey() {
    leaveActivity(*this, "SVL_LevelScreen");
}

void ActivityFrame::method_level(engine::MenuItem*) {
    leaveActivity(*this, "SVL_LevelScreen", true);
}

void setUpActivity(SceneFrame& activity, const ActivityParts& parts) {
    GoogleAnalytics::sendScreen(parts.screenName);

    // SettingPanel::owner() compares this with the parent's activityNumber(); when they differ, a
    // share hides none of the activity's buttons.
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

void openCurtain(engine::Sprite* curtain, double rise, double exit) {
    using namespace engine;
    audio().playEffect("Curtain open.mp3", false);
    // Speed 0.4 stretches the whole sequence 2.5 times: the 0.1 s delay lasts 0.25 s, and a rise
    // of 1 lasts 2.5 s.
    curtain->runAction(
        Speed::create(Sequence::create({DelayTime::create(0.1), MoveTo::create(rise, design(512, 650)),
                                        MoveTo::create(exit, design(512, 1200))}),
                      0.4f));
}
