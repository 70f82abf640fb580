/*
 * Drives a delayed particle burst helper through a running scene and checks when the burst, its
 * sound and its stop-all appear. A request made through ResetParticle shows nothing until its
 * delay has run down over stepped frames; then a particle system turns up among the helper's
 * children and the sound in the audio call log. The tests read those two places, so frames must be
 * stepped between a request and the checks on its burst.
 */
#include "effects/particle_setup.h"

#include "engine/particles.h"
#include "tests/effects/effects_fixture.h"

namespace {

using namespace engine;

class ParticleBurst : public EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        auto p = ParticleSetup::create();
        ASSERT_NE(p, nullptr);
        layer->addChild(p, 10000);
        helper = p.get();
    }
    // Keeps the order of the children, which lets a test match the i-th burst to the i-th request.
    std::vector<ParticleSystem*> bursts() const {
        std::vector<ParticleSystem*> out;
        for (auto& c : helper->children())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) out.push_back(ps);
        return out;
    }
    // Not owned: the layer holds the helper, so the pointer is good only while the helper stays
    // there.
    ParticleSetup* helper = nullptr;
};

TEST_F(ParticleBurst, SmallBurstAtThePointAfterTheDelay) {
    const std::uint32_t other = audio().playEffect("voice.mp3");
    helper->ResetParticle(false, Vec2(250, 540), 0.002f);
    EXPECT_TRUE(bursts().empty());
    EXPECT_TRUE(audioCalls("effect", "particle.mp3").empty());
    stepFrames(1);
    auto b = bursts();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->fileName(), "ToolCompleteParticle.plist");
    EXPECT_EQ(b[0]->position(), Vec2(250, 540));
    EXPECT_EQ(b[0]->zOrder(), 10000);
    EXPECT_FLOAT_EQ(b[0]->scaleX(), 1);
    EXPECT_FLOAT_EQ(b[0]->scaleY(), 1);
    EXPECT_TRUE(b[0]->isActive());
    auto played = audioCalls("effect", "particle.mp3");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played[0].loop);
    EXPECT_TRUE(audioCalls("stop-all").empty());
    EXPECT_TRUE(audio().isEffectPlaying(other));
    stepSeconds(3);
    EXPECT_EQ(bursts().size(), 1u);  // finished systems stay
    EXPECT_EQ(audioCalls("effect", "particle.mp3").size(), 1u);
}

TEST_F(ParticleBurst, BigBurstStopsAllEffectsFirstAndShowsAtTheCentre) {
    const std::uint32_t other = audio().playEffect("voice.mp3");
    helper->ResetParticle(true, Vec2(100, 600), 1.5f);
    stepSeconds(1.45);
    EXPECT_TRUE(bursts().empty());
    EXPECT_TRUE(audio().isEffectPlaying(other));
    stepSeconds(0.1);
    auto b = bursts();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->fileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(b[0]->position(), Vec2(512, 384));
    EXPECT_EQ(b[0]->zOrder(), 100000);
    EXPECT_FALSE(audio().isEffectPlaying(other));
    // The stop comes before the burst's own sound, which keeps playing.
    const auto& calls = audio().calls();
    // The size of the log stands for "not found"; stopAt keeps the first stop-all, playAt the last
    // matching play.
    std::size_t stopAt = calls.size(), playAt = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == "stop-all" && stopAt == calls.size()) stopAt = i;
        if (calls[i].op == "effect" && calls[i].file == "particle.mp3") playAt = i;
    }
    ASSERT_LT(stopAt, calls.size());
    EXPECT_LT(stopAt, playAt);
    // 1.5 / 60 is 0.025 s, so the stop may be one frame off but not two.
    EXPECT_NEAR(calls[stopAt].t, 1.5, 1.5 / 60);
    EXPECT_TRUE(audio().isEffectPlaying(calls[playAt].id));
}

TEST_F(ParticleBurst, ASecondRequestWhilePendingChangesTheBurstButNotItsTime) {
    helper->ResetParticle(false, Vec2(100, 100), 0.5f);
    stepSeconds(0.2);
    helper->ResetParticle(true, Vec2(300, 300), 0.5f);
    // 0.45 s after the first request, just short of its 0.5 s.
    stepSeconds(0.25);
    EXPECT_TRUE(bursts().empty());
    stepSeconds(0.1);  // 0.55 s after the first request
    auto b = bursts();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->fileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(b[0]->position(), Vec2(512, 384));
    // A timer started by the second request would fire at 0.7 s; running on to 1.55 s shows there
    // is none.
    stepSeconds(1.0);
    EXPECT_EQ(bursts().size(), 1u);
    EXPECT_EQ(audioCalls("effect", "particle.mp3").size(), 1u);
}

TEST_F(ParticleBurst, BurstsOnSuccessiveFramesAllShow) {
    for (int i = 0; i < 5; ++i) {
        // The 0.001 s delay ends within the single frame stepped, so no request finds an earlier
        // one pending.
        helper->ResetParticle(false, Vec2(100.0f + 50 * i, 200), 0.001f);
        stepFrames(1);
    }
    auto b = bursts();
    ASSERT_EQ(b.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b[i]->position(), Vec2(100.0f + 50 * i, 200)) << i;
    EXPECT_EQ(audioCalls("effect", "particle.mp3").size(), 5u);
}

TEST_F(ParticleBurst, NothingAfterTheSceneIsGone) {
    // A weak pointer watches the helper without keeping it alive; the fixture's own scene and
    // layer pointers must be dropped too, or they would hold it.
    std::weak_ptr<Node> kept = helper->shared();
    helper->ResetParticle(true, Vec2(0, 0), 1.5f);
    stepSeconds(0.5);
    director().replaceScene(Scene::create());
    helper = nullptr;
    scene.reset();
    layer.reset();
    stepSeconds(2.0);
    EXPECT_TRUE(kept.expired());
    EXPECT_TRUE(audioCalls("effect", "particle.mp3").empty());
    EXPECT_TRUE(audioCalls("stop-all").empty());
}

}  // namespace
