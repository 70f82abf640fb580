/*
 * Runs sound and z-order steps on a sprite inside sequences, spawns and repeats, and checks them
 * against the audio call log and the layer's child list. A sound step plays its file when its turn
 * comes, keeps the id of that play, and stops that id when its time is up or its action is cut
 * short. The log gives the id of a play, which the tests then look for among the stops. At least
 * one frame is stepped after runAction before the log is read.
 */
#include "effects/sound_action.h"

#include <functional>

#include "tests/effects/effects_fixture.h"

namespace {

using namespace engine;
using SoundStep = EffectsFixture;

TEST_F(SoundStep, InASequenceTheSoundLastsTheStepAndTheNextStepStartsAfterIt) {
    auto sprite = addSprite({100, 100});
    sprite->runAction(Sequence::create(
        {CCSoundAction::create("cards entry.mp3", 2.0f), MoveBy::create(1.0, Vec2(100, 0))}));
    stepFrames(1);
    auto played = audioCalls("effect", "cards entry.mp3");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played[0].loop);
    const std::uint32_t id = played[0].id;
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(audio().isEffectPlaying(id));

    stepSeconds(1.9);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    EXPECT_FLOAT_EQ(sprite->positionX(), 100);

    // About 2.1 s in: the move has had 0.1 s of its 1 s, which puts the sprite near x = 110.
    stepSeconds(0.2);
    EXPECT_FALSE(audio().isEffectPlaying(id));
    auto stops = audioCalls("stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, id);
    EXPECT_NEAR(stops[0].t, 2.0, 1.5 / 60);
    EXPECT_GT(sprite->positionX(), 100);
    EXPECT_LT(sprite->positionX(), 200);
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(sprite->positionX(), 200);
    EXPECT_EQ(audioCalls("stop").size(), 1u);  // nothing stops the sound twice
}

// Every way an action ends early cuts its sound at that moment.
TEST_F(SoundStep, StoppingTheActionRemovingTheNodeOrReplacingTheSceneCutsTheSound) {
    struct Case {
        const char* name;
        std::function<void(Node*)> stop;
    };
    const Case cases[] = {
        {"stop all actions", [](Node* n) { n->stopAllActions(); }},
        {"remove the node", [](Node* n) { n->removeFromParent(); }},
        {"replace the scene",
         [](Node*) {
             director().replaceScene(Scene::create());
             // One frame lets the director carry out the change before the checks that follow.
             director().step(1.0 / 60);
         }},
        {"stop the sequence holding it", [](Node* n) { n->stopActionByTag(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a new scene for each case, so the counts of one play and one stop belong to that
        // case alone; TearDown at the end of the loop body pairs with it.
        SetUp();
        auto sprite = addSprite({100, 100});
        auto seq = Sequence::create({DelayTime::create(0.1), CCSoundAction::create("long voice.mp3", 4.3f)});
        // The tag sits on the outer sequence, so stopActionByTag has to reach the sound step
        // through it.
        seq->setTag(7);
        sprite->runAction(seq);
        // 0.1 s of delay, then about 0.5 s of the 4.3 s sound, so the stop falls well inside it.
        stepSeconds(0.6);
        auto played = audioCalls("effect", "long voice.mp3");
        ASSERT_EQ(played.size(), 1u);
        const std::uint32_t id = played[0].id;
        ASSERT_TRUE(audio().isEffectPlaying(id));
        const double at = director().time();
        c.stop(sprite.get());
        EXPECT_FALSE(audio().isEffectPlaying(id));
        ASSERT_TRUE(stopped(id));
        EXPECT_NEAR(audioCalls("stop").back().t, at, 1.5 / 60);
        // Runs past the 4.4 s at which the sequence would have ended by itself, where a second
        // stop would show up.
        stepSeconds(5);
        EXPECT_EQ(audioCalls("stop").size(), 1u);
        TearDown();
    }
}

TEST_F(SoundStep, InASpawnTheSoundAndTheMoveStartTogether) {
    auto sprite = addSprite({100, 100});
    sprite->runAction(
        Spawn::create({MoveBy::create(1.0, Vec2(60, 0)), CCSoundAction::create("cards entry.mp3", 1.0f)}));
    stepFrames(1);
    EXPECT_EQ(audioCalls("effect", "cards entry.mp3").size(), 1u);
    EXPECT_NEAR(sprite->positionX(), 100, 0.01);  // both at their start in the first frame
    stepFrames(1);
    // 60 units in 1 s is one unit a frame.
    EXPECT_NEAR(sprite->positionX(), 101, 0.01);
    stepSeconds(1.05);
    EXPECT_FLOAT_EQ(sprite->positionX(), 160);
    EXPECT_TRUE(stopped(audioCalls("effect", "cards entry.mp3")[0].id));
}

TEST_F(SoundStep, CloneAndReverseKeepTheFileAndTheDurationAndPlayItAgain) {
    auto original = CCSoundAction::create("cards entry.mp3", 2.5f);
    for (ActionPtr copy : {original->clone(), original->reverse()}) {
        auto sound = std::dynamic_pointer_cast<CCSoundAction>(copy);
        ASSERT_NE(sound, nullptr);
        EXPECT_NE(sound, original);
        EXPECT_EQ(sound->getFileName(), "cards entry.mp3");
        EXPECT_DOUBLE_EQ(sound->duration(), 2.5);
        // A step that has not played yet has id 0.
        EXPECT_EQ(sound->getID(), 0u);
    }
    auto sprite = addSprite({0, 0});
    sprite->runAction(std::dynamic_pointer_cast<IntervalAction>(original->reverse()));
    stepFrames(1);
    ASSERT_EQ(audioCalls("effect", "cards entry.mp3").size(), 1u);
    // 2.45 s and then 2.55 s bracket the 2.5 s length carried over by the reversed copy.
    stepSeconds(2.45);
    EXPECT_TRUE(audio().isEffectPlaying(audioCalls("effect")[0].id));
    stepSeconds(0.1);
    EXPECT_FALSE(audio().isEffectPlaying(audioCalls("effect")[0].id));
}

// A step that ends after its sound was already cut (by a stop-all) must not cut the sound that
// started since: the ids are never handed out twice.
TEST_F(SoundStep, ALateStopNeverCutsANewerSound) {
    auto sprite = addSprite({0, 0});
    auto step = CCSoundAction::create("cards entry.mp3", 1.0f);
    sprite->runAction(step);
    stepSeconds(0.3);
    const std::uint32_t old = step->getID();
    audio().stopAllEffects();
    const std::uint32_t newer = audio().playEffect("particle.mp3");
    EXPECT_NE(newer, old);
    // The step's own end at 1 s falls in here and sends a stop for the old id, although that sound
    // is already gone.
    stepSeconds(1.0);
    EXPECT_TRUE(stopped(old));
    EXPECT_TRUE(audio().isEffectPlaying(newer));

    // The same for one step run twice: the second run's sound is its own.
    auto twice = CCSoundAction::create("tap button.mp3", 0.5f);
    sprite->runAction(Repeat::create(twice, 2));
    // Half of the first run; the 0.5 s stepped next lands half way through the second.
    stepSeconds(0.25);
    auto first = audioCalls("effect", "tap button.mp3");
    ASSERT_EQ(first.size(), 1u);
    stepSeconds(0.5);
    auto both = audioCalls("effect", "tap button.mp3");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0].id, both[1].id);
    EXPECT_FALSE(audio().isEffectPlaying(both[0].id));
    EXPECT_TRUE(audio().isEffectPlaying(both[1].id));
    EXPECT_TRUE(audio().isEffectPlaying(newer));
}

TEST_F(SoundStep, ZOrderStepChangesTheDrawingOrderExactlyWhenTheFirstMoveEnds) {
    auto mover = addSprite({0, 0}, 0);
    auto other = addSprite({0, 0}, 2);
    auto change = CCZorderChange::create(5u);
    // On this step getFileName() gives a pointer to the new z order, not a name.
    EXPECT_EQ(*change->getFileName(), 5u);
    EXPECT_DOUBLE_EQ(change->duration(), 0);
    mover->runAction(
        Sequence::create({MoveBy::create(1.0, Vec2(60, 0)), change, MoveBy::create(1.0, Vec2(0, 60))}));
    // Relies on the child list being kept in drawing order, so its last entry is the one on top.
    auto drawnLast = [&] { return layer->children().back().get(); };
    // Two moves of 1 s take 120 frames; 130 leaves room for the start frame and rounding.
    for (int frame = 1; frame <= 130; ++frame) {
        stepFrames(1);
        if (mover->positionX() < 60) {
            EXPECT_EQ(mover->zOrder(), 0) << frame;
            EXPECT_EQ(drawnLast(), other.get()) << frame;
        }
        if (mover->positionX() >= 60) {
            // In the very frame that x reaches 60 the new order must already hold: 5 lifts the
            // sprite above the other's 2.
            EXPECT_EQ(mover->zOrder(), 5) << frame;
            EXPECT_EQ(drawnLast(), mover.get()) << frame;
        }
    }
    EXPECT_FLOAT_EQ(mover->positionY(), 60);
    EXPECT_EQ(mover->zOrder(), 5);
}

}  // namespace
