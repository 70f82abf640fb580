// Particle systems from particle-designer property lists (gravity or radius emitters).
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// The defaults form a complete gravity emitter with a short duration, so a config is usable
// without setting each field. Members named with Variance sit next to the base value they belong
// to.
struct ParticleConfig {
    int emitterType = 0;  // 0 gravity, 1 radius
    int maxParticles = 50;
    float duration = 0.3f;  // -1 endless
    float angle = 90, angleVariance = 360;
    float speed = 150, speedVariance = 50;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float life = 0.6f, lifeVariance = 0.2f;
    float startSize = 24, startSizeVariance = 8, endSize = 4, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Color4F startColor{1, 0.9f, 0.3f, 1}, startColorVariance{}, endColor{1, 0.5f, 0.1f, 0},
        endColorVariance{};
    Vec2 sourcePositionVariance;
    BlendFunc blend = kBlendAdditive;
    std::string textureFileName;
    // Derived from two fields and not stored, so changing either one changes the rate. With the
    // defaults, 50 / 0.6 gives about 83 particles per second, or about 25 over the default 0.3
    // seconds.
    float emissionRate() const;  // maxParticles / life
};

// Parse errors name the file and the field.
ParticleConfig parseParticleConfig(const std::string& plistXml, const std::string& nameForErrors,
                                   TexturePtr* embeddedTexture);

class ParticleSystem : public Node {
public:
    // A missing or malformed file gives a small default burst and a log line.
    static Ptr<ParticleSystem> create(const std::string& plistFile);
    static Ptr<ParticleSystem> createWithConfig(const ParticleConfig& config, TexturePtr texture);

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    // Valid indexes for particlePosition() run from 0 to one less than this; beyond that,
    // vector::at throws std::out_of_range.
    std::size_t particleCount() const { return particles_.size(); }
    // A live particle's position in the node's space (tests).
    Vec2 particlePosition(std::size_t i) const { return particles_.at(i).pos; }
    const ParticleConfig& config() const { return config_; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
    // This setter and setDuration() write into the system's own config_, so config() shows the
    // change at once.
    void setBlendFunc(BlendFunc b) { config_.blend = b; }
    void setDuration(float d) { config_.duration = d; }
    const std::string& fileName() const { return file_; }

    void update(float dt) override;
    void onEnter() override;
    void draw(Canvas& canvas) override;
    std::string typeName() const override { return "particles"; }
    std::string displayName() const override { return file_; }
    void dumpExtra(nlohmann::json& out) const override;

private:
    // The float members have no initialisers, so a plain local Particle starts with indeterminate
    // values; whoever makes one must fill in every field. One struct carries the acceleration
    // fields as well as the angle and radius fields, whichever emitter type is in use.
    struct Particle {
        Vec2 pos, start, dir;
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation;
        float timeToLive;
    };
    void addParticle();
    ParticleConfig config_;
    TexturePtr texture_;
    std::string file_;
    // Held by value in a vector, so references and pointers to a particle can dangle once one is
    // added or removed.
    std::vector<Particle> particles_;
    // A new system starts out active, while removal on finish has to be switched on by the caller.
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0, emitCounter_ = 0;
};

}  // namespace engine
