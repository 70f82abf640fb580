// Frames that draw only what changed: the director reports where a frame would differ from the
// last one drawn, and nothing when nothing visible changed (parked, hidden or transparent nodes
// that move, setters that set the same value). A redraw clipped to boxes paints exactly what the
// whole frame has inside them and nothing outside.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/action.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/render_texture.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "tests/engine/media_fixture.h"
#include "tests/engine/solid_texture.h"

namespace {

using namespace engine;

constexpr int kW = 512, kH = 384;  // the frame: half the design size

// A layer whose touches recolour a sprite, as a game's handler would.
class TouchLayer : public Layer {
  public:
    bool init() override {
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const std::vector<Touch*>&) override {
        if (target) target->setColor(Color3B{255, 0, 0});
    }
    Node* target = nullptr;
};

class FrameDamageTest : public MediaFixture {
  public:
    void SetUp() override {
        MediaFixture::SetUp();
        scene = Scene::create();
        layer = create<TouchLayer>();
        scene->addChild(layer);
        director().runWithScene(scene);
    }

    Ptr<Sprite> sprite(Vec2 at, Node* parent = nullptr) {
        auto s = Sprite::createWithTexture(solidTexture(40, 30, Color4B{20, 120, 220, 255}));
        s->setPosition(at);
        (parent ? parent : layer.get())->addChild(s);
        return s;
    }

    // Draws the whole frame, as the window does when told to.
    void draw() {
        auto frame = Texture::createEmpty(kW, kH, "frame");
        Canvas canvas(frame, Canvas::designToSurface(director().designSize(), kW, kH));
        canvas.clear(Color4F{0, 0, 0, 1});
        director().render(canvas);
    }

    // Plays frames; counts those that had something to draw (and draws them).
    int drawnIn(int frames) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            director().step(1.0 / 60);
            FrameDamage damage = director().frameDamage(kW, kH);
            if (damage.empty()) continue;
            ++drawn;
            last = damage;
            draw();
        }
        return drawn;
    }

    Ptr<Scene> scene;
    Ptr<TouchLayer> layer;
    FrameDamage last;
};

// One change after a still frame: whether the next frame has anything to draw.
struct ChangeCase {
    const char* name;
    std::function<void(FrameDamageTest&, Sprite&)> change;
    bool draws;
};

class OneChange : public FrameDamageTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(OneChange, DrawsOnlyWhenTheChangeShows) {
    auto s = sprite(Vec2(300, 200));
    EXPECT_EQ(drawnIn(2), 1);  // the first frame, then nothing
    GetParam().change(*this, *s);
    EXPECT_EQ(drawnIn(1), GetParam().draws ? 1 : 0);
    EXPECT_EQ(drawnIn(3), 0);
}

Ptr<RenderTexture> paintedTexture(FrameDamageTest& t, bool shown) {
    auto rt = RenderTexture::create(200, 100);
    rt->setPosition(Vec2(600, 500));
    rt->setVisible(shown);
    t.scene->addChild(rt);
    return rt;
}

// A stroke inside the texture (world points land on its pixels from its lower-left corner).
void stamp(RenderTexture& rt) {
    auto brush = Sprite::createWithTexture(solidTexture(12, 12, Color4B{250, 10, 10, 255}));
    brush->setPosition(Vec2(100, 50));
    rt.begin();
    brush->visit();
    rt.end();
}

const ChangeCase kChanges[] = {
    {"Opacity", [](auto&, Sprite& s) { s.setOpacity(128); }, true},
    {"Colour",
     [](auto&, Sprite& s) {
         s.setColor(Color3B{0, 255, 0});
     },
     true},
    {"Move", [](auto&, Sprite& s) { s.setPosition(Vec2(301, 200)); }, true},
    {"Scale", [](auto&, Sprite& s) { s.setScaleY(1.5f); }, true},
    {"Hide", [](auto&, Sprite& s) { s.setVisible(false); }, true},
    {"Flip", [](auto&, Sprite& s) { s.setFlipX(true); }, true},
    {"Picture",
     [](auto&, Sprite& s) {
         s.setTexture(solidTexture(40, 30, Color4B{1, 2, 3, 255}));
     },
     true},
    {"ZOrder", [](auto& t, Sprite& s) { t.layer->reorderChild(&s, 5); }, true},
    {"Removed", [](auto&, Sprite& s) { s.removeFromParent(); }, true},
    {"Added", [](auto& t, Sprite&) { t.sprite(Vec2(100, 100)); }, true},
    {"SameValues",
     [](auto&, Sprite& s) {
         s.setPosition(s.position());
         s.setScale(1);
         s.setRotation(0);
         s.setOpacity(255);
         s.setVisible(true);
         s.setColor(s.color());
         s.setTexture(s.texture());
         s.setFlipX(false);
     },
     false},
    {"ParkedMoves",
     [](auto& t, Sprite&) {
         auto p = t.sprite(Vec2(10000, 10000));
         t.drawnIn(1);
         p->setPosition(Vec2(10001, 10000));
         p->setScale(2);
     },
     false},
    {"ParkedFarMoves",
     [](auto& t, Sprite&) {
         auto p = t.sprite(Vec2(1e8f, 1e8f));
         t.drawnIn(1);
         p->setPosition(Vec2(1e8f, 2e8f));
     },
     false},
    {"ParkedComesBack",
     [](auto& t, Sprite&) {
         auto p = t.sprite(Vec2(10000, 10000));
         t.drawnIn(1);
         p->setPosition(Vec2(500, 400));
     },
     true},
    {"Parked", [](auto&, Sprite& s) { s.setPosition(Vec2(10000, 10000)); }, true},
    {"ParkedChildAddedAndRemoved",
     [](auto& t, Sprite&) {
         auto p = t.sprite(Vec2(1e8f, 1e8f));
         t.drawnIn(1);
         p->removeFromParent();
     },
     false},
    {"HiddenSubtreeMoves",
     [](auto& t, Sprite&) {
         auto group = Node::create();
         group->setVisible(false);
         t.layer->addChild(group);
         auto inside = t.sprite(Vec2(200, 200), group.get());
         t.drawnIn(1);
         inside->setPosition(Vec2(250, 260));
         inside->setOpacity(10);
         inside->removeFromParent();
     },
     false},
    {"HiddenSubtreeShown",
     [](auto& t, Sprite&) {
         auto group = Node::create();
         group->setVisible(false);
         t.layer->addChild(group);
         t.sprite(Vec2(200, 200), group.get());
         t.drawnIn(1);
         group->setVisible(true);
     },
     true},
    {"TransparentMoves",
     [](auto& t, Sprite&) {
         auto p = t.sprite(Vec2(100, 600));
         p->setOpacity(0);
         t.drawnIn(1);
         p->setPosition(Vec2(120, 620));
     },
     false},
    {"TextureDrawnInto",
     [](auto& t, Sprite& s) {
         auto rt = paintedTexture(t, true);
         t.drawnIn(1);
         stamp(*rt);
     },
     true},
    {"HiddenTextureDrawnInto",
     [](auto& t, Sprite& s) {
         auto rt = paintedTexture(t, false);
         t.drawnIn(1);
         stamp(*rt);
     },
     false},
    {"TextureCleared",
     [](auto& t, Sprite& s) {
         auto rt = paintedTexture(t, true);
         stamp(*rt);
         t.drawnIn(1);
         rt->clear(0, 0, 0, 0);
     },
     true},
    {"EmptyTextureCleared",
     [](auto& t, Sprite&) {
         auto rt = paintedTexture(t, true);
         t.drawnIn(1);
         rt->clear(0, 0, 0, 0);
     },
     false},
    {"LabelText",
     [](auto& t, Sprite&) {
         auto l = Label::create("one", "Sans", 30);
         l->setPosition(Vec2(500, 100));
         t.layer->addChild(l);
         t.drawnIn(1);
         l->setString("two");
     },
     true},
    {"LabelSameText",
     [](auto& t, Sprite&) {
         auto l = Label::create("one", "Sans", 30);
         l->setPosition(Vec2(500, 100));
         t.layer->addChild(l);
         t.drawnIn(1);
         l->setString("one");
     },
     false},
    {"Touch",
     [](auto& t, Sprite& s) {
         t.layer->target = &s;
         director().dispatchTouch(TouchPhase::Began, 0, Vec2(10, 10));
     },
     true},
    {"Resize", [](auto&, Sprite&) { director().setWindowSize(Size(800, 600)); }, true},
    {"Redraw", [](auto&, Sprite&) { director().redraw(); }, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, OneChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameDamageTest, AMotionDrawsWhileItRunsAndOnlyWhereItGoes) {
    auto s = sprite(Vec2(300, 200));
    drawnIn(1);
    s->runAction(MoveBy::create(0.5, Vec2(100, 0)));
    // Its first step shows the start (no change), then 30 steps move it.
    EXPECT_EQ(drawnIn(60), 30);
    EXPECT_EQ(drawnIn(60), 0);
    // The last frame drew where the sprite was and where it is: around x 195..220 of 512, not all.
    ASSERT_FALSE(last.whole);
    Rect all;
    for (const Rect& r : last.boxes) all = unionOf(all, r);
    EXPECT_NEAR(all.midX(), 200, 4);
    EXPECT_LT(all.size.width, 40);
    EXPECT_LT(all.size.height, 20);

    // A timer that runs every frame and changes nothing draws nothing.
    layer->schedule("idle", [&](float) { s->setPosition(s->position()); });
    EXPECT_EQ(drawnIn(30), 0);
    s->runAction(FadeTo::create(0.25, 100));
    EXPECT_GT(drawnIn(30), 10);
    EXPECT_EQ(drawnIn(30), 0);
}

TEST_F(FrameDamageTest, ATransitionAndTheSceneAfterItAreDrawnWhole) {
    sprite(Vec2(300, 200));
    drawnIn(1);
    auto next = Scene::create();
    next->addChild(Sprite::createWithTexture(solidTexture(10, 10, Color4B{9, 9, 9, 255})));
    director().replaceScene(TransitionScene::create(0.25, next));
    EXPECT_EQ(drawnIn(1), 1);
    EXPECT_TRUE(last.whole);
    // The bare transition never finishes by itself; its end swaps the scenes.
    director().runningTransition()->finish();
    EXPECT_EQ(drawnIn(1), 1);
    EXPECT_TRUE(last.whole);
    EXPECT_EQ(drawnIn(5), 0);
}

TEST_F(FrameDamageTest, ParticlesDrawWhileTheyLiveAndParkedOnesNever) {
    auto burst = ParticleSystem::create("burst.plist");
    burst->setPosition(Vec2(500, 400));
    layer->addChild(burst);
    auto parked = ParticleSystem::create("burst.plist");
    parked->setPosition(Vec2(10000, 10000));
    layer->addChild(parked);
    const int busy = drawnIn(60);
    EXPECT_GT(busy, 20);
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_EQ(drawnIn(60), 0);
    burst->removeFromParent();
    EXPECT_EQ(drawnIn(1), 0);  // it showed nothing any more
    parked->resetSystem();
    EXPECT_EQ(drawnIn(60), 0);
}

TEST_F(FrameDamageTest, ASkeletonDrawsWhileItsAnimationMoves) {
    auto rig = SkeletonAnimation::create("rig.json", "rig.atlas");
    ASSERT_FALSE(rig->isPlaceholder());
    rig->setPosition(Vec2(500, 300));
    layer->addChild(rig);
    drawnIn(1);
    rig->setAnimation("wave", true);
    EXPECT_EQ(drawnIn(30), 30);
    rig->clearTrack();
    EXPECT_EQ(drawnIn(30), 0);
    rig->setAnimation("jump", false);
    const int frames = static_cast<int>(rig->animationDuration("jump") * 60);
    EXPECT_GE(drawnIn(frames + 30), frames - 1);
    EXPECT_EQ(drawnIn(30), 0);  // it holds its last pose
}

// Fills a picture with a pattern that no drawing makes.
void scribble(const Texture& t) {
    cairo_surface_flush(t.surface());
    unsigned char* p = cairo_image_surface_get_data(t.surface());
    const int stride = cairo_image_surface_get_stride(t.surface());
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const std::uint32_t v = 0xff000000u | std::uint32_t(x * 7919 + y * 104729) % 0xffffffu;
            std::memcpy(p + y * stride + 4 * x, &v, 4);
        }
    cairo_surface_mark_dirty(t.surface());
}

TEST_F(FrameDamageTest, AClippedRedrawPaintsTheWholeFramesPixelsInsideTheBoxesAndNothingElse) {
    Canvas::setScaledCopies(false);
    // Every way the canvas draws: plain, scaled, turned small and large pictures, a turned
    // colour fill, text, particles, a skeleton and a render texture's stroke.
    sprite(Vec2(130, 140));
    sprite(Vec2(400, 300))->setScale(2.3f, 1.7f);
    sprite(Vec2(700, 200))->setRotation(33);
    auto big = Sprite::createWithTexture(solidTexture(300, 200, Color4B{200, 180, 20, 200}));
    big->setPosition(Vec2(520, 470));
    big->setRotation(-12);
    layer->addChild(big);
    auto fill = LayerColor::create(Color4B{30, 200, 90, 160}, 260, 140);
    fill->setPosition(Vec2(100, 450));
    fill->setRotation(20);
    layer->addChild(fill);
    auto text = Label::create("Clip me", "Sans", 44);
    text->setPosition(Vec2(760, 620));
    layer->addChild(text);
    auto burst = ParticleSystem::create("burst.plist");
    burst->setPosition(Vec2(300, 600));
    layer->addChild(burst);
    auto rig = SkeletonAnimation::create("rig.json", "rig.atlas");
    rig->setPosition(Vec2(850, 350));
    rig->setAnimation("wave", true);
    layer->addChild(rig);
    auto rt = RenderTexture::create(1024, 768);
    rt->setPosition(Vec2(512, 384));
    layer->addChild(rt);
    auto brush = Sprite::createWithTexture(solidTexture(12, 12, Color4B{250, 10, 10, 255}));
    rt->begin();
    for (int i = 0; i < 20; ++i) {
        brush->setPosition(Vec2(200 + 30 * i, 100 + 20 * i));
        brush->visit();
    }
    rt->end();
    for (int i = 0; i < 10; ++i) director().step(1.0 / 60);

    const Affine base = Canvas::designToSurface(director().designSize(), kW, kH);
    auto whole = Texture::createEmpty(kW, kH, "whole");
    {
        Canvas canvas(whole, base);
        canvas.clear(Color4F{0, 0, 0, 1});
        director().render(canvas);
    }
    const std::vector<Rect> boxes{Rect(0, 0, 90, 384), Rect(150, 60, 111, 97), Rect(300, 250, 212, 30),
                                  Rect(350.5f, 10.2f, 40, 300)};
    auto clipped = Texture::createEmpty(kW, kH, "clipped");
    auto before = Texture::createEmpty(kW, kH, "before");
    scribble(*clipped);
    scribble(*before);
    {
        Canvas canvas(clipped, base);
        canvas.setClip(boxes);
        canvas.clear(Color4F{0, 0, 0, 1});
        director().render(canvas);
    }
    Canvas::setScaledCopies(true);
    // Inside, pixman may pick another path for a picture that covers the whole box, and cairo
    // shades the soft edge of a turned fill cut by a box a little differently: a level in
    // places, more on a few edge pixels.
    int inside = 0, off = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            bool in = false;
            // The last box is widened to whole pixels.
            for (const Rect& r : boxes)
                in = in || (x >= std::floor(r.minX()) && x < std::ceil(r.maxX()) &&
                            y >= std::floor(r.minY()) && y < std::ceil(r.maxY()));
            const Color4B got = clipped->pixel(x, y);
            if (!in) {
                outside += !(got == before->pixel(x, y));
                continue;
            }
            ++inside;
            const Color4B want = whole->pixel(x, y);
            const int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                                    std::abs(got.b - want.b), std::abs(got.a - want.a)});
            off += d > 1;
        }
    EXPECT_GT(inside, 40000);
    EXPECT_EQ(outside, 0);
    EXPECT_LE(off, inside / 10000);
}

}  // namespace
