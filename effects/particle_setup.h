// A scene's particle helper: bursts after a delay, small at a point or big at the centre.
#pragma once

#include "app/scene_frame.h"

class ParticleSetup : public Screen<ParticleSetup> {
  public:
    bool init() override;
    // Schedules one burst after the delay. While one is pending, a new request only replaces
    // the kind and the point; the pending burst keeps its time.
    void ResetParticle(bool isPhaseComplete, engine::Vec2 point, float delay);
    void ResetTimer(float dt);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override { storeTouch(touches); }
    std::string typeName() const override { return "ParticleSetup"; }

    bool isPhaseComplete = false;
    engine::Vec2 burstPoint;
};
