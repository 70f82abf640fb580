// Per-frame costs of particle systems and skeletons: update plus drawing into a window-sized canvas.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/canvas.h"
#include "engine/particles.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "engine/texture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60;

// A white ball, opaque in the middle and fading to nothing at radius n / 2, so 16 for a size of
// 32. The corners beyond that radius stay clear, because a cairo gradient carries its last stop
// outwards.
TexturePtr softBall(int n) {
    auto t = Texture::createEmpty(n, n, "ball");
    cairo_t* cr = cairo_create(t->surface());
    cairo_pattern_t* p = cairo_pattern_create_radial(n / 2.0, n / 2.0, 0, n / 2.0, n / 2.0, n / 2.0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    return t;
}

// An endless 300-particle emitter in full flow; args: start size in design units.
void BM_EndlessEmitter300(benchmark::State& state) {
    // A fixed seed makes the two size runs draw the same random values.
    Random::instance().seed(1);
    ParticleConfig c;
    c.maxParticles = 300;
    // A duration of -1 means that the emitter never stops, so the load holds however many
    // iterations are run.
    c.duration = -1;
    c.life = 1, c.lifeVariance = 0.3f;
    c.startSize = static_cast<float>(state.range(0)), c.startSizeVariance = 2, c.endSize = 4;
    c.speed = 150, c.speedVariance = 50, c.angleVariance = 180;
    c.gravity = Vec2(0, -100);
    c.startSpinVariance = 90, c.endSpin = 180;
    auto p = ParticleSystem::createWithConfig(c, softBall(32));
    p->setPosition(512, 384);
    // Four seconds of updates. The longest life is 1.3 seconds, so particles are dying and being
    // replaced at a steady rate before the clock starts.
    for (int i = 0; i < 240; ++i) p->update(kFrame);
    auto target = Texture::createEmpty(1024, 768);
    Canvas canvas(target, Canvas::designToSurface(Size(1024, 768), 1024, 768));
    // Cleared once, outside the loop: the frames draw over one another, and the time covers update
    // and drawing without a clear.
    canvas.clear({0.2f, 0.3f, 0.4f, 1});
    for (auto _ : state) {
        p->update(kFrame);
        p->visit(canvas);
    }
    state.counters["particles"] = static_cast<double>(p->particleCount());
}
BENCHMARK(BM_EndlessEmitter300)->Arg(12)->Arg(32)->Unit(benchmark::kMicrosecond);

// A 30-bone skeleton: a spine of bones with a part on each, every bone keyed with curves.
// args: part size in pixels.
struct Rig {
    fs::path dir;
    explicit Rig(int part) {
        // The process id and part size keep the folders of parallel runs and of the two sizes
        // apart.
        dir = fs::temp_directory_path() /
              ("media-bench-" + std::to_string(::getpid()) + "-" + std::to_string(part));
        fs::create_directories(dir);
        // Each part takes a cell two pixels wider than itself, so linear filtering does not pick
        // up its neighbour. Size 24 gives 9 per row and 4 rows; size 40 gives 6 per row and 5
        // rows, 210 pixels high. Size 48 would need 6 rows and run off the 256-pixel page.
        const int bones = 30, perRow = 256 / (part + 2);
        auto page = Texture::createEmpty(256, 256);
        cairo_t* cr = cairo_create(page->surface());
        std::string atlas =
            "\nrig.png\nsize: 256,256\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        nlohmann::json j;
        // The root comes first because a bone has to be listed after its parent.
        j["bones"].push_back({{"name", "root"}});
        nlohmann::json anim = nlohmann::json::object();
        for (int i = 0; i < bones; ++i) {
            int x = (i % perRow) * (part + 2), y = (i / perRow) * (part + 2);
            cairo_set_source_rgba(cr, (i % 3) / 2.0, (i % 5) / 4.0, 0.6, 1);
            cairo_rectangle(cr, x, y, part, part);
            cairo_fill(cr);
            std::string n = "b" + std::to_string(i);
            atlas += n + "\n  rotate: false\n  xy: " + std::to_string(x) + ", " + std::to_string(y) +
                     "\n  size: " + std::to_string(part) + ", " + std::to_string(part) +
                     "\n  orig: " + std::to_string(part) + ", " + std::to_string(part) +
                     "\n  offset: 0, 0\n  index: -1\n";
            // A tree: each bone hangs off one of the previous few.
            std::string parent = i < 3 ? "root" : "b" + std::to_string(i - 3);
            j["bones"].push_back({{"name", n},
                                  {"parent", parent},
                                  {"x", 10 + i % 3 * 8},
                                  {"y", 12},
                                  {"rotation", (i % 7) * 5}});
            // Bone, slot, attachment and atlas region share one name, which is what links a part's
            // picture to its bone.
            j["slots"].push_back({{"name", n}, {"bone", n}, {"attachment", n}});
            j["skins"]["default"][n][n] = {{"width", part}, {"height", part}};
            // The curve shapes the first half second; the second half is linear. The angle starts
            // and ends at 0, so the turning loops without a jump, and its peak grows from 20
            // degrees for b0 to 49 for b29.
            anim["bones"][n]["rotate"] = {{{"time", 0}, {"angle", 0}, {"curve", {0.25, 0, 0.75, 1}}},
                                          {{"time", 0.5}, {"angle", 20 + i}},
                                          {{"time", 1}, {"angle", 0}}};
            anim["bones"][n]["translate"] = {{{"time", 0}, {"x", 0}, {"y", 0}},
                                             {{"time", 1}, {"x", 3}, {"y", -2}}};
            anim["bones"][n]["scale"] = {{{"time", 0}, {"x", 1}, {"y", 1}},
                                         {{"time", 1}, {"x", 1.1}, {"y", 0.9}}};
        }
        cairo_destroy(cr);
        j["animations"]["idle"] = anim;
        page->savePng((dir / "rig.png").string());
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the skeleton is loaded.
        std::ofstream(dir / "rig.json") << j.dump();
        std::ofstream(dir / "rig.atlas") << atlas;
    }
    ~Rig() {
        // With an error code remove_all reports a failed delete instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_Skeleton30Bones(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)));
    std::string savedAssets = Files::instance().assetsDir();
    // The loader finds files by name in the assets folder, so it is pointed at the rig before
    // create() and set back after the loop.
    Files::instance().setAssetsDir(rig.dir.string());
    auto s = SkeletonAnimation::create("rig.json", "rig.atlas");
    if (s->isPlaceholder()) state.SkipWithError("bench rig did not load");
    s->setAnimation("idle", true);
    s->setPosition(512, 200);
    auto target = Texture::createEmpty(1024, 768);
    Canvas canvas(target, Canvas::designToSurface(Size(1024, 768), 1024, 768));
    canvas.clear({0.2f, 0.3f, 0.4f, 1});
    for (auto _ : state) {
        s->update(kFrame);
        s->visit(canvas);
    }
    Files::instance().setAssetsDir(savedAssets);
    // Both sizes call their page rig.png, so a cached page from one run must not be left for the
    // next.
    TextureCache::instance().clear();
}
BENCHMARK(BM_Skeleton30Bones)->Arg(24)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
