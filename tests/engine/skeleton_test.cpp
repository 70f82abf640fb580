/*
 * Drives a SkeletonAnimation by hand and checks what it reports: bone poses, track state, bounding
 * box and painted pixels. Most tests load rig.json with rig.atlas, start an animation, move time
 * forward by calling update with a chosen length, then compare the result with values worked out
 * from the key times. Malformed and incomplete input is checked at two levels: parseSkeleton
 * throws SkeletonError, while SkeletonAnimation::create turns the same trouble into a placeholder
 * node and a log line. The tests share the process-wide TextureCache, Log and Director, so
 * placeholder looks must be cleared after each test.
 */
#include "engine/skeleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/texture.h"
#include "tests/engine/media_fixture.h"

using namespace engine;

namespace {

class MediaSkeleton : public MediaFixture {
  protected:
    // The placeholder table lives in a singleton and outlasts the test. Without the clear, the
    // look registered for fox.json would still apply in whichever test runs next.
    void TearDown() override {
        MediaFixture::TearDown();
        TextureCache::instance().placeholders().clear();
    }
    // Uses EXPECT because a fatal ASSERT needs a function that returns void. A rig that failed to
    // load is therefore still returned, and the test goes on with the placeholder.
    Ptr<SkeletonAnimation> rig() {
        auto s = SkeletonAnimation::create("rig.json", "rig.atlas");
        EXPECT_FALSE(s->isPlaceholder());
        return s;
    }
    // One update of the given length: key times are met exactly.
    static void advance(SkeletonAnimation& s, float seconds) { s.update(seconds); }
    // The pose is zeroed first, so an unknown bone gives one failed expectation and then zeros
    // rather than indeterminate numbers in the checks that follow.
    static SkeletonAnimation::BonePose pose(const SkeletonAnimation& s, const char* bone) {
        SkeletonAnimation::BonePose p{};
        EXPECT_TRUE(s.bonePose(bone, p)) << bone;
        return p;
    }
};

TEST_F(MediaSkeleton, SetupPoseChainsTheBones) {
    auto s = rig();
    auto arm = pose(*s, "arm");
    EXPECT_FLOAT_EQ(arm.x, 20);
    EXPECT_FLOAT_EQ(arm.y, 80);  // body at 50, arm 30 above it
    auto head = pose(*s, "head");
    EXPECT_FLOAT_EQ(head.y, 110);
    // An unknown bone is reported through the return value. The arm variable serves just as the
    // output slot here and is not read afterwards.
    EXPECT_FALSE(s->bonePose("tail", arm));
    EXPECT_FLOAT_EQ(s->animationDuration("wave"), 2);
    EXPECT_FLOAT_EQ(s->animationDuration("jump"), 1);
    // An unknown animation has length 0 rather than raising an error.
    EXPECT_EQ(s->animationDuration("nope"), 0);
}

TEST_F(MediaSkeleton, PosesAtKeysAndBetween) {
    auto s = rig();
    s->setAnimation("wave", false);
    // Target times are absolute, with the rotation expected at each. Between keys the value is
    // linear: 0.5 s is halfway from 0 to 90, so 45, and 1.5 s is halfway from 90 to 30, so 60. The
    // last step runs past the 2 s end and must hold 30.
    struct Step {
        float to, rotation;
    } steps[] = {{0, 0}, {0.5f, 45}, {1, 90}, {1.5f, 60}, {2, 30}, {3, 30}};
    float at = 0;
    for (const auto& st : steps) {
        // update takes a length, not a time, so the step is the difference from the previous
        // target. The first one is a step of 0, which must still apply the pose of the first key.
        advance(*s, st.to - at);
        at = st.to;
        EXPECT_NEAR(pose(*s, "arm").rotation, st.rotation, 0.05) << "at " << at;
    }

    // Stepped: holds the first key until the next; then linear back. Bezier ease-in-out on scale.
    s->setAnimation("jump", false);
    // At 0.25 s the body has not reached its stepped key at 0.5 s, so y is still the setup value
    // of 50. Scale is already on its way from 1 to 1.5.
    advance(*s, 0.25f);
    EXPECT_NEAR(pose(*s, "body").y, 50, 1e-3);
    float quarterScale = pose(*s, "body").scaleX;
    EXPECT_GT(quarterScale, 1.0f);
    EXPECT_LT(quarterScale, 1.2f);  // slower than the linear 1.25
    advance(*s, 0.25f);
    EXPECT_NEAR(pose(*s, "body").y, 150, 1e-3);
    EXPECT_NEAR(pose(*s, "body").scaleX, 1.5, 1e-3);
    // From the key at 0.5 s, y falls linearly from 150 to 50 at 1 s, so 0.75 s gives 100.
    advance(*s, 0.25f);
    EXPECT_NEAR(pose(*s, "body").y, 100, 1e-3);
    // The arm sits on the body: it follows the body's move and scale.
    EXPECT_GT(pose(*s, "arm").y, 100 + 30);
}

TEST_F(MediaSkeleton, LoopsAndTimeScale) {
    auto s = rig();
    s->setAnimation("wave", true);
    // 2.5 s into a 2 s loop is 0.5 s into the second cycle, which gives 45 degrees. currentTime is
    // not wrapped and keeps counting, so it reads 2.5.
    advance(*s, 2.5f);
    EXPECT_NEAR(pose(*s, "arm").rotation, 45, 0.05);
    EXPECT_EQ(s->currentAnimation(), "wave");
    EXPECT_TRUE(s->currentLoop());
    EXPECT_NEAR(s->currentTime(), 2.5, 1e-3);

    // Setting the animation that is already playing restarts it from 0. One second at half speed
    // is then 0.5 s of animation time, and currentTime reports that scaled time rather than the
    // real second.
    s->setAnimation("wave", true);
    s->setTimeScale(0.5f);
    advance(*s, 1);
    EXPECT_NEAR(pose(*s, "arm").rotation, 45, 0.05);
    EXPECT_NEAR(s->currentTime(), 0.5, 1e-3);
}

TEST_F(MediaSkeleton, AVeryShortLoopReportsAtMostSixteenEndsAStep) {
    // 1e30 cycles in one step: counted without a conversion that overflows.
    auto s = SkeletonAnimation::createWithData(
        parseSkeleton(R"({"bones": [{"name": "root"}],
                          "animations": {"blink": {"bones": {"root": {"rotate": [{"time": 1e-30}]}}}}})",
                      mediaText("rig.atlas"), "", 1, "short.json"),
        "short.json");
    int ends = 0;
    s->setEndListener([&](const std::string& name) { ends += name == "blink"; });
    s->setAnimation("blink", true);
    advance(*s, 1);
    EXPECT_EQ(ends, 16);
}

TEST_F(MediaSkeleton, QueuedEntriesFollowTheirPredecessor) {
    auto s = rig();
    std::vector<std::string> ended;
    s->setEndListener([&](const std::string& n) { ended.push_back(n); });
    // The looping wave is 2 s long, so the jump takes over at 2.0 s, and the second wave 0.5 s
    // later at 2.5 s. The steps below stop at 1.9, 2.1 and 2.6 s, so each new entry must start
    // with the 0.1 s left over from the step that crossed its start.
    s->setAnimation("wave", true);
    s->addAnimation("jump", false);       // after one full cycle of the loop
    s->addAnimation("wave", true, 0.5f);  // when the jump has run 0.5 s
    advance(*s, 1.9f);
    EXPECT_EQ(s->currentAnimation(), "wave");
    advance(*s, 0.2f);
    EXPECT_EQ(s->currentAnimation(), "jump");
    EXPECT_NEAR(s->currentTime(), 0.1, 1e-3);
    EXPECT_FALSE(s->currentLoop());
    advance(*s, 0.5f);
    EXPECT_EQ(s->currentAnimation(), "wave");
    EXPECT_NEAR(s->currentTime(), 0.1, 1e-3);
    // The first wave finished a cycle and is reported. The jump was replaced at 0.5 s, before its
    // own end at 1 s, so it reports nothing.
    EXPECT_EQ(ended, std::vector<std::string>{"wave"});

    // A looping animation reports each cycle; a one-shot its end, once.
    ended.clear();
    // The wave stands at 0.1 s. Four more seconds bring it to 4.1 s, past the cycle ends at 2 s
    // and 4 s, hence two reports.
    advance(*s, 4);
    EXPECT_EQ(ended.size(), 2u);
    s->setAnimation("jump", false);
    // Cleared after the switch, so that the list holds just what the following 3 s report. The
    // jump ends at 1 s and the remaining 2 s must not report it again.
    ended.clear();
    advance(*s, 3);
    EXPECT_EQ(ended, std::vector<std::string>{"jump"});
    EXPECT_EQ(s->currentAnimation(), "jump");  // stays on its last frame

    // Queued on an empty track: starts at once.
    s->clearTrack();
    EXPECT_EQ(s->currentAnimation(), "");
    s->addAnimation("wave", false);
    EXPECT_EQ(s->currentAnimation(), "wave");
}

TEST_F(MediaSkeleton, ClearSetupPoseAndUnknownNames) {
    auto s = rig();
    s->setAnimation("wave", true);
    advance(*s, 0.5f);
    // An unknown name leaves the running animation alone instead of stopping it.
    s->setAnimation("walk", true);
    EXPECT_EQ(s->currentAnimation(), "wave");
    s->addAnimation("walk", true);
    // Time goes from 0.5 s to 3.5 s, past the cycle end at 2 s where a queued entry would take
    // over. Wave still playing shows that the unknown name was never queued.
    advance(*s, 3);
    EXPECT_EQ(s->currentAnimation(), "wave");
    EXPECT_TRUE(Log::instance().contains("unknown animation \"walk\" in rig.json"));

    s->clearTrack();
    // At 3.5 s the wave is 1.5 s into its cycle, so the arm is held at about 60 degrees. Being far
    // from 0, it lets the last check tell a real reset from a pose that was at rest anyway.
    float held = pose(*s, "arm").rotation;
    advance(*s, 0.5f);
    EXPECT_FLOAT_EQ(pose(*s, "arm").rotation, held);  // the pose stays
    s->setToSetupPose();
    EXPECT_FLOAT_EQ(pose(*s, "arm").rotation, 0);
}

TEST_F(MediaSkeleton, BoundingBoxFollowsThePoseAndTheNode) {
    auto s = rig();
    Rect setup = s->boundingBox();
    // Body 40 x 60 from y 50; head up to 110 + 30; arm reaching x 50.
    EXPECT_NEAR(setup.minX(), -20, 0.01);
    EXPECT_NEAR(setup.minY(), 50, 0.01);
    EXPECT_NEAR(setup.maxX(), 50, 0.01);
    EXPECT_NEAR(setup.maxY(), 140, 0.01);

    s->setAnimation("jump", false);
    advance(*s, 0.5f);  // body 100 higher, scaled 1.5 about its bone
    Rect up = s->boundingBox();
    // Scaling is about the body's own bone, so its lower edge only moves up with the bone, from 50
    // to 150. The lift alone would put the top at 240; the 1.5 scale must push it further.
    EXPECT_NEAR(up.minY(), 150, 0.01);
    EXPECT_GT(up.maxY(), setup.maxY() + 100);

    s->setPosition(500, 100);
    // The negative x scale mirrors the node about x 500, so the arm points left. The body, 20 wide
    // on each side, is scaled by 1.5 and then halved, which puts its right edge at 515: 495 is
    // inside and 520 outside.
    s->setScale(-0.5f, 0.5f);
    Rect placed = s->boundingBox();
    EXPECT_NEAR(placed.minY(), 100 + 150 * 0.5f, 0.01);
    EXPECT_LT(placed.minX(), 500);
    EXPECT_TRUE(placed.containsPoint(Vec2(500 - 5, 100 + 200 * 0.5f)));
    EXPECT_FALSE(placed.containsPoint(Vec2(500 + 20, 100 + 200 * 0.5f)));  // mirrored
}

TEST_F(MediaSkeleton, DrawsRegionsWithNodeOpacityAndColour) {
    auto s = rig();
    s->setPosition(100, 0);
    // Each call paints into a fresh, cleared target, so no pixel of an earlier picture can satisfy
    // a later check. Design size and surface size are equal, so one design unit is one pixel.
    auto paint = [&](SkeletonAnimation& node) {
        auto target = Texture::createEmpty(200, 300);
        Canvas canvas(target, Canvas::designToSurface(Size(200, 300), 200, 300));
        canvas.clear({0, 0, 0, 0});
        node.visit(canvas);
        return target;
    };
    // Pixels are y down: design y -> 300 - y.
    auto t = paint(*s);
    Color4B body = t->pixel(100, 300 - 70);
    EXPECT_EQ(body.g, 200);
    EXPECT_EQ(body.a, 255);
    Color4B head = t->pixel(100, 300 - 125);
    EXPECT_EQ(head.r, 255);
    EXPECT_EQ(head.b, 255);
    // The arm's region is stored turned in the atlas: red is its inner half, blue its outer one.
    Color4B inner = t->pixel(100 + 27, 300 - 80), outer = t->pixel(100 + 45, 300 - 80);
    EXPECT_GT(inner.r, 200);
    EXPECT_LT(inner.b, 50);
    EXPECT_GT(outer.b, 200);
    EXPECT_LT(outer.r, 50);
    EXPECT_EQ(t->pixel(100, 300 - 5).a, 0);

    s->setOpacity(128);
    s->setColor(Color3B{255, 0, 0});
    t = paint(*s);
    head = t->pixel(100, 300 - 125);
    // The target holds premultiplied colour: a white head tinted red at opacity 128 has both alpha
    // and red near 128, where straight colour would keep red at 255. The tint removes green
    // completely.
    EXPECT_NEAR(head.a, 128, 2);
    EXPECT_NEAR(head.r, 128, 2);
    EXPECT_EQ(head.g, 0);

    // The slot colour timeline fades the head out; the attachment timeline swaps it.
    s->setOpacity(255);
    s->setColor(Color3B{});
    s->setAnimation("jump", false);
    advance(*s, 1);
    t = paint(*s);
    // Body back down, scaled 2 (up to 170); the head above it, faded out.
    EXPECT_EQ(t->pixel(100, 300 - 160).g, 200);
    EXPECT_EQ(t->pixel(100, 300 - 200).a, 0);
    // Changing animation must drop the faded slot colour that jump left behind, or the head would
    // be invisible in the next picture.
    s->setAnimation("wave", false);
    advance(*s, 1);
    t = paint(*s);
    Color4B blink = t->pixel(100, 300 - 125);
    EXPECT_EQ(blink.r, 255);
    EXPECT_EQ(blink.b, 0);  // yellow
}

TEST_F(MediaSkeleton, MissingFilesGiveAPlaceholderBox) {
    TextureCache::instance().placeholders().set("fox.json", PlaceholderLook{Size(80, 120), {}, {}});
    // The registered look of 80 x 120 is multiplied by the scale of 0.5, giving a 40 x 60 box. It
    // is centred on the node in x, so it starts at -20. Missing files still yield a node, never
    // null.
    auto s = SkeletonAnimation::create("fox.json", "fox.atlas", 0.5f);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isPlaceholder());
    EXPECT_TRUE(Log::instance().contains("fox.json"));
    Rect box = s->boundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 40);
    EXPECT_FLOAT_EQ(box.size.height, 60);
    EXPECT_FLOAT_EQ(box.minX(), -20);

    // A placeholder accepts names it cannot know and gives them a length of 1 s, so game code that
    // waits for an animation to end keeps moving.
    EXPECT_TRUE(s->hasAnimation("anything at all"));
    EXPECT_FLOAT_EQ(s->animationDuration("Idle"), 1);
    int ends = 0;
    s->setEndListener([&](const std::string&) { ++ends; });
    s->setAnimation("Idle", false);
    s->addAnimation("Run", true);
    // Idle ends at 1 s and Run takes over. Run is then only 0.5 s in, so a single end is reported.
    advance(*s, 1.5f);
    EXPECT_EQ(s->currentAnimation(), "Run");
    EXPECT_EQ(ends, 1);

    auto target = Texture::createEmpty(100, 100);
    Canvas canvas(target, Canvas::designToSurface(Size(100, 100), 100, 100));
    s->setPosition(50, 10);
    s->visit(canvas);
    EXPECT_GT(target->pixel(50, 50).a, 0);

    // Atlas missing, skeleton there: a placeholder too.
    auto half = SkeletonAnimation::create("rig.json", "gone.atlas");
    EXPECT_TRUE(half->isPlaceholder());
    EXPECT_TRUE(Log::instance().contains("gone.atlas"));
}

TEST_F(MediaSkeleton, AMissingPagePictureDrawsEveryPartAsABox) {
    // Each part pushes a drawing state of its own: the later parts must not read a moved one.
    std::string atlas = mediaText("rig.atlas");
    // Replaces the 7 characters of the page name, leaving the atlas text valid. Only the picture
    // fails to load, so the skeleton is real and its bones still place the boxes.
    atlas.replace(atlas.find("rig.png"), 7, "gone.png");
    auto s = SkeletonAnimation::createWithData(parseSkeleton(mediaText("rig.json"), atlas, "", 1, "rig.json"),
                                               "rig.json");
    ASSERT_FALSE(s->isPlaceholder());
    s->setPosition(100, 0);
    auto target = Texture::createEmpty(200, 300);
    Canvas canvas(target, Canvas::designToSurface(Size(200, 300), 200, 300));
    canvas.clear({0, 0, 0, 0});
    s->visit(canvas);
    // The boxes are translucent, with an alpha of about 160. The same sample points as for the
    // real pictures show that they stand where the parts would.
    EXPECT_NEAR(target->pixel(100, 300 - 70).a, 160, 2);   // body
    EXPECT_NEAR(target->pixel(100, 300 - 125).a, 160, 2);  // head, drawn after two pushes
    EXPECT_EQ(target->pixel(100, 300 - 5).a, 0);
}

TEST_F(MediaSkeleton, MalformedFilesGiveClearErrors) {
    const std::string json = mediaText("rig.json"), atlas = mediaText("rig.atlas");
    // Parses the good text anew on each call, so a case carries only its own damage and not that
    // of the cases before it.
    auto edit = [&](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json j = nlohmann::json::parse(json);
        change(j);
        return j.dump();
    };
    const auto waveBones = "/animations/wave/bones"_json_pointer;
    // expect is a part of the message, not the whole of it.
    struct Case {
        std::string json, atlas, expect;
    } cases[] = {
        {mediaText("broken.json"), atlas, "not JSON"},
        {"[1, 2]", atlas, "not a skeleton object"},
        {R"({"bones": [{"name": "root", "x": 1e400}]})", atlas, "not JSON"},
        {R"({"slots": []})", atlas, "no \"bones\" list"},
        {edit([](auto& j) { j["bones"][2]["parent"] = "torso"; }), atlas, "unknown parent \"torso\""},
        {edit([](auto& j) { j["slots"][2]["bone"] = "neck"; }), atlas,
         "slot \"head\": unknown bone \"neck\""},
        {edit([](auto& j) { j["slots"][2]["color"] = "white"; }), atlas, "colour \"white\""},
        {edit([](auto& j) { j["bones"][1]["y"] = "fifty"; }), atlas, "bone \"body\": \"y\" is not a number"},
        {edit([&](auto& j) {
             // Renames the timeline's bone: the copy has to come before the erase, which removes
             // the source.
             j[waveBones]["hand"] = j[waveBones]["arm"];
             j[waveBones].erase("arm");
         }),
         atlas, "animation \"wave\": unknown bone \"hand\""},
        {edit([&](auto& j) { j[waveBones]["arm"]["rotate"][2]["time"] = 0.5; }), atlas,
         "key times go backwards"},
        {json, mediaText("broken.atlas"), "atlas line 5"},
        {json, "  xy: 1, 2\nbody\n", "a field before any page name"},
        {json, "", "atlas has no page"},
        {json, "rig.png\n" + std::string(kMaxAtlasLine + 1, 'x') + "\n", "atlas line 2: longer than 4096 characters"},
        // Read without recursing into them: deeper than any stack.
        {R"({"bones": )" + std::string(200000, '[') + std::string(200000, ']') + "}", atlas,
         "a bone without a name"},
        {R"({"bones": [{"name": "root"}], "slots": )" + std::string(200000, '[') + std::string(200000, ']') +
             "}",
         atlas, "unknown bone"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means that the input was accepted. An exception of another
            // type is not caught here and fails the test as well.
            parseSkeleton(c.json, c.atlas, "", 1, "case.json");
            ADD_FAILURE() << "accepted, expected: " << c.expect;
        } catch (const SkeletonError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.expect), std::string::npos) << what;
            // rfind from position 0 can match just at the start, so this checks that the message
            // begins with the name passed as the last argument.
            EXPECT_EQ(what.rfind("case.json: ", 0), 0u) << what;
        }
    }
    // A line at the longest is read.
    std::string padded = atlas;
    // The search text starts at the line's first character, so end - at is the full line length.
    // Filling up with spaces makes it exactly kMaxAtlasLine, one character less than the line
    // rejected above.
    const std::size_t at = padded.find("  xy: 0, 0"), end = padded.find('\n', at);
    padded.insert(end, kMaxAtlasLine - (end - at), ' ');
    EXPECT_NO_THROW(parseSkeleton(json, padded, "", 1, "case.json"));

    // Through the node: a placeholder and a log line, no crash.
    auto s = SkeletonAnimation::create("broken.json", "rig.atlas");
    EXPECT_TRUE(s->isPlaceholder());
    EXPECT_TRUE(Log::instance().contains("malformed skeleton broken.json"));
    auto t = SkeletonAnimation::create("rig.json", "broken.atlas");
    EXPECT_TRUE(t->isPlaceholder());
}

TEST_F(MediaSkeleton, RunsInTheSceneAndDumps) {
    auto scene = Scene::create();
    auto s = rig();
    scene->addChild(s);
    s->setAnimation("wave", true);
    Director::instance().runWithScene(scene);
    // 30 steps of 1/60 s make 0.5 s. The test never calls update itself: being a child of the
    // running scene is enough for the node to advance.
    for (int i = 0; i < 30; ++i) Director::instance().step(1.0 / 60);
    EXPECT_NEAR(s->currentTime(), 0.5, 1e-3);
    EXPECT_NEAR(pose(*s, "arm").rotation, 45, 0.1);
    nlohmann::json j;
    s->dumpExtra(j);
    EXPECT_EQ(j["animation"], "wave");
    EXPECT_EQ(j["loop"], true);
    EXPECT_NEAR(j["time"].get<double>(), 0.5, 1e-3);
    EXPECT_EQ(s->typeName(), "skeleton");
    EXPECT_EQ(s->displayName(), "rig.json");
}

}  // namespace
