/*
 * Shows a particle burst with its sound after a delay: ResetParticle() stores the kind and point
 * in members, and ResetTimer() reads them when the one-shot timer fires.
 */
#include "effects/particle_setup.h"

#include "engine/audio.h"
#include "engine/particles.h"

bool ParticleSetup::init() {
    if (!SceneFrame::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ParticleSetup::ResetParticle(bool phaseComplete, engine::Vec2 point, float delay) {
    isPhaseComplete = phaseComplete;
    burstPoint = point;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer(float) {
    if (!isPhaseComplete) {
        engine::audio().playEffect("particle.mp3", false);
        auto burst = engine::ParticleSystem::create("ToolCompleteParticle.plist");
        burst->setScale(POSX(), POSY());
        burst->setPosition(burstPoint);
        addChild(burst, 10000);
        burst->resetSystem();
    } else {
        // Silences other effects first, so that this sound is heard alone.
        engine::audio().stopAllEffects();
        engine::audio().playEffect("particle.mp3", false);
        auto burst = engine::ParticleSystem::create("PhaseCompleteParticle.plist");
        burst->setScale(POSX(), POSY());
        // The middle of a 1024x768 layout, scaled; burstPoint plays no part here.
        burst->setPosition(512 * POSX(), 384 * POSY());
        addChild(burst, 100000);
    }
}
