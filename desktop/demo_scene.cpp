// A small scene that shows the engine at work without the game's art: sprites (placeholders),
// a label, a menu whose item runs an action, a render texture painted by a moving brush, and
// a few running actions. `abc-game --demo` runs it; it is also registered as "demo".
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/platform.h"
#include "engine/registries.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"

namespace desktop {

namespace {

using namespace engine;

// A soft round brush drawn with cairo: the game's brushes are pictures, this one needs none.
TexturePtr makeBrush(int size, double r, double g, double b) {
    auto tex = Texture::createEmpty(size, size, "demo_brush");
    cairo_t* cr = cairo_create(tex->surface());
    cairo_pattern_t* pat =
        cairo_pattern_create_radial(size / 2.0, size / 2.0, 0, size / 2.0, size / 2.0, size / 2.0);
    cairo_pattern_add_color_stop_rgba(pat, 0, r, g, b, 1);
    cairo_pattern_add_color_stop_rgba(pat, 1, r, g, b, 0);
    cairo_set_source(cr, pat);
    cairo_paint(cr);
    cairo_pattern_destroy(pat);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(tex->surface());
    tex->touch();
    return tex;
}

class DemoLayer : public Layer {
  public:
    // The painted texture's size.
    static constexpr float kPaperW = 700, kPaperH = 360;

    bool init() override {
        Size win = director().winSize();
        addChild(LayerColor::create(Color4B{40, 60, 110, 255}), -10);

        auto title = Label::create("ABC engine demo", "DejaVu Sans", 40);
        title->setPosition(win.width / 2, win.height - 50);
        addChild(title, 5);

        // Placeholders stand in for the pictures (labelled boxes).
        const char* pictures[] = {"demo_apple.png", "demo_ball.png", "demo_cat.png"};
        for (int i = 0; i < 3; ++i) {
            auto s = Sprite::create(pictures[i]);
            s->setPosition(180 + i * 140, 560);
            addChild(s, 1);
            sprites_.push_back(s.get());
        }
        sprites_[0]->runAction(RepeatForever::create(RotateBy::create(2.0, 90)));
        sprites_[1]->runAction(
            RepeatForever::create(Sequence::create({EaseSineInOut::create(ScaleTo::create(0.8, 1.4f)),
                                                    EaseSineInOut::create(ScaleTo::create(0.8, 1.0f))})));
        sprites_[2]->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(1.0, Vec2(0, 60)), MoveBy::create(1.0, Vec2(0, -60))})));

        // The menu item makes the cat jump and plays a sound (silent when missing).
        auto item = MenuItemImage::create("demo_button.png", "demo_button.png", [this](MenuItem*) {
            audio().playEffect("demo_jump.mp3");
            sprites_[2]->runAction(JumpBy::create(0.6, Vec2(0, 0), 80, 1));
        });
        auto menu = Menu::create({item});
        menu->setPosition(820, 560);
        addChild(menu, 2);
        auto hint = Label::create("tap the box to jump; drag to paint", "DejaVu Sans", 20);
        hint->setPosition(win.width / 2, 470);
        addChild(hint, 5);

        canvas_ = RenderTexture::create(int(kPaperW), int(kPaperH));
        canvas_->setPosition(win.width / 2, 230);
        canvas_->clear(1, 1, 1, 0.15f);
        addChild(canvas_, 3);
        brush_ = Sprite::createWithTexture(makeBrush(28, 1.0, 0.8, 0.2));
        pen_ = Sprite::createWithTexture(makeBrush(20, 0.3, 1.0, 0.5));

        setTouchEnabled(true);
        scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        t_ += dt;
        // A Lissajous path over the texture, in its own pixels.
        brush_->setPosition(kPaperW / 2 + 300 * std::sin(t_ * 1.3), kPaperH / 2 + 150 * std::sin(t_ * 2.1));
        canvas_->begin();
        brush_->visit();
        canvas_->end();
    }

    void onTouchesBegan(const std::vector<Touch*>& t) override { paint(t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { paint(t); }

    std::string typeName() const override { return "demo"; }

  private:
    void paint(const std::vector<Touch*>& touches) {
        Vec2 corner(canvas_->positionX() - kPaperW / 2, canvas_->positionY() - kPaperH / 2);
        Rect box(corner.x, corner.y, kPaperW, kPaperH);
        canvas_->begin();
        for (Touch* t : touches) {
            // Dabs every few units from the previous point, so a fast drag paints a line.
            Vec2 from = t->previousLocation(), to = t->location();
            int dabs = std::max(1, int(from.distance(to) / 4));
            for (int i = 1; i <= dabs; ++i) {
                Vec2 p = from + (to - from) * (float(i) / float(dabs));
                if (!box.containsPoint(p)) continue;
                pen_->setPosition(p - corner);
                pen_->visit();
            }
        }
        canvas_->end();
    }

    std::vector<Sprite*> sprites_;
    Ptr<RenderTexture> canvas_;
    Ptr<Sprite> brush_, pen_;
    float t_ = 0;
};

Ptr<Scene> makeDemoScene() {
    auto scene = Scene::create();
    auto layer = create<DemoLayer>();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

class DemoApplication : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        auto& d = director();
        d.setDesignSize(Size(1024, 768));
        d.setAnimationInterval(1.0 / 60);
        auto scene = makeDemoScene();
        if (!scene) return false;
        d.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        director().stopAnimation();
        audio().pauseBackgroundMusic();
        audio().pauseAllEffects();
    }
    void applicationWillEnterForeground() override {
        director().startAnimation();
        audio().resumeBackgroundMusic();
        audio().resumeAllEffects();
    }
};

}  // namespace

void registerDemoScene() {
    SceneRegistry::instance().add("demo", makeDemoScene);
}

std::unique_ptr<Application> makeDemoApplication() {
    return std::make_unique<DemoApplication>();
}

}  // namespace desktop
