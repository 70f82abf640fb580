/*
 * Checks particle effects from text to pixels: plist data is parsed into a config, a system built
 * from it is stepped in fixed frames, and the result is read back as counts, positions or canvas
 * pixels. The parser throws PlistError on malformed data, while ParticleSystem::create logs the
 * failure and carries on with the default config, so the two levels are tested apart. Cases rely
 * on a cleared log and on a random source seeded before the system runs, because emission draws
 * from it. The drawing tests build one motionless particle in code instead of loading a fixture.
 */
#include "engine/particles.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/plist.h"
#include "tests/engine/media_fixture.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

class MediaParticles : public MediaFixture {
  protected:
    // The base set-up has to be called by hand because this override replaces it; without it the
    // assets folder would not point at the fixtures. Seeding the game's source also reseeds the
    // stream particles draw from, so each test starts from the same sequence.
    void SetUp() override {
        MediaFixture::SetUp();
        Random::instance().seed(42);
    }
    // Steps the system by hand, keeping the most particles seen.
    std::size_t run(ParticleSystem& p, float seconds) {
        std::size_t most = 0;
        // Rounding matters because seconds / kFrame can land just under a whole number, and
        // truncation would then drop a frame. For example 0.3 s gives 18 steps and 2 s gives 120.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
            p.update(kFrame);
            // The peak is sampled after each update, since the count at the end of a burst is 0
            // and would say nothing about whether the maximum was respected.
            most = std::max(most, p.particleCount());
        }
        return most;
    }
};

TEST_F(MediaParticles, ReadsTheEmitterFields) {
    ParticleConfig c = parseParticleConfig(mediaText("burst.plist"), "burst.plist", nullptr);
    EXPECT_EQ(c.emitterType, 0);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.gravity.y, -200);
    EXPECT_FLOAT_EQ(c.life, 0.4f);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.1f);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.8f);
    EXPECT_FLOAT_EQ(c.startColorVariance.g, 0.1f);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_FLOAT_EQ(c.endSpin, 180);
    EXPECT_FLOAT_EQ(c.sourcePositionVariance.x, 4);
    EXPECT_EQ(c.blend, kBlendAdditive);
    EXPECT_EQ(c.textureFileName, "spark.png");
    EXPECT_FLOAT_EQ(c.emissionRate(), 100);  // 40 particles over a 0.4 s life

    ParticleConfig r = parseParticleConfig(mediaText("radius.plist"), "radius.plist", nullptr);
    EXPECT_EQ(r.emitterType, 1);
    EXPECT_FLOAT_EQ(r.maxRadius, 80);
    EXPECT_FLOAT_EQ(r.rotatePerSecond, 90);
}

TEST_F(MediaParticles, EmbeddedPictureIsUnpacked) {
    TexturePtr tex;
    parseParticleConfig(mediaText("embedded.plist"), "embedded.plist", &tex);
    // Fatal on purpose: the lines below dereference the texture.
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 8);
    EXPECT_EQ(tex->height(), 8);
    Color4B px = tex->pixel(3, 3);
    EXPECT_EQ(px.g, 255);
    EXPECT_EQ(px.r, 0);
    // The file's own picture wins over the missing file it names.
    auto p = ParticleSystem::create("embedded.plist");
    // The log has not been cleared since set-up, so this covers the direct parse above as well as
    // the load through create.
    EXPECT_FALSE(Log::instance().contains("not-there.png"));
}

// A picture that cannot be unpacked leaves the file's texture name to stand in, with the reason
// in the log.
TEST_F(MediaParticles, UnusableEmbeddedPictureFallsBackToTheTextureName) {
    const std::string good = mediaText("embedded.plist");
    const std::string packed =
        "H4sIAD8aMWsC/+sM8HPn5ZLiYmBg4PX0cAkC0hwgzMEGJI/w7+sGUkKeLo4hFXOSE378/28fZ2MkwsDgorbf8VHw"
        "b5A2Bk9XP5d1TglNAIeizXxLAAAA";
    // Each case swaps this exact text for its own. If the fixture were repacked, find would return
    // npos and replace would throw, so the mismatch is reported here first.
    ASSERT_NE(good.find(packed), std::string::npos);
    struct Case {
        const char* name;
        const char* data;
        const char* reason;
    } cases[] = {
        {"damaged stream",
         "H4sIAD8aMWsC/+sM8HPn5ZLiYmA6uq+uKlNYiEZ6lptcftWqtbFcCBjEdNR7TynISSSmpTVFPTl+mJq6+OyFqwuq"
         "NcpsXBUNZc0vFFMXWoeizXxLAAAA",
         "compressed data is damaged"},
        {"cut short",
         "H4sIAD8aMWsC/+sM8HPn5ZLiYmBg4PX0cAkC0hwgzMEGJI/w7+sGUkKeLg==", "compressed data is damaged"},
        {"not a picture", "aGVsbG8gd29ybGQ=", "not a PNG"},
        {"not base64", "%%%%", "not base64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and cache are emptied for each case because all of them use the name case.plist;
        // a line left by an earlier case could otherwise satisfy the check.
        Log::instance().clear();
        TextureCache::instance().clear();
        std::string text = good;
        text.replace(text.find(packed), packed.size(), c.data);
        TexturePtr tex;
        ParticleConfig config = parseParticleConfig(text, "case.plist", &tex);
        // An unusable picture is not a parse error: no exception is thrown, the output pointer
        // stays null and the rest of the config is still filled in.
        EXPECT_FALSE(tex);
        EXPECT_EQ(config.textureFileName, "not-there.png");
        EXPECT_TRUE(Log::instance().hasLine(std::string("embedded picture of case.plist unusable (") +
                                            c.reason + ")"));
    }
}

// Packs three bytes at a time into a 24-bit value and emits it as four 6-bit digits. For "hi" the
// value is 0x686900, whose digits 26, 6 and 36 give "aGk", and one '=' completes the group. Empty
// input gives an empty string.
std::string base64(const std::string& in) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        // Going through unsigned char keeps bytes of 0x80 and above, which PNG data contains, from
        // being sign-extended into the upper bits of the group.
        std::uint32_t v = std::uint32_t(static_cast<unsigned char>(in[i])) << 16;
        if (i + 1 < in.size()) v |= std::uint32_t(static_cast<unsigned char>(in[i + 1])) << 8;
        if (i + 2 < in.size()) v |= static_cast<unsigned char>(in[i + 2]);
        // With n bytes left, n + 1 digits carry data and the others become '='. One byte left
        // gives two digits and "==", while three or more fill all four places.
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= in.size() - i ? digits[(v >> (18 - 6 * k)) & 63] : '=');
    }
    return out;
}

TEST_F(MediaParticles, PicturesUpToTheLargestSideAreReadAndLargerOnesRefused) {
    // The same limit holds for picture files and for pictures embedded in a particle file, and
    // a refused one is refused from its header.
    const std::string dir = ::testing::TempDir() + "abc-largest-picture";
    // This accepts a folder that already exists, so a directory left by an earlier run does not
    // fail the test.
    std::filesystem::create_directories(dir);
    // The limit applies to each side separately, so width and height are tried in turn at the
    // limit and one past it. Keeping the other side at 1 keeps the pictures small.
    struct Case {
        int w, h;
        bool read;
    } cases[] = {{kMaxTextureSide, 1, true},
                 {1, kMaxTextureSide, true},
                 {kMaxTextureSide + 1, 1, false},
                 {1, kMaxTextureSide + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const std::string path = dir + "/" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        // Creating and saving must work even one pixel past the limit, as the refusing cases need
        // a real file to load.
        ASSERT_TRUE(Texture::createEmpty(c.w, c.h)->savePng(path));
        Log::instance().clear();
        auto file = Texture::loadPng(path);
        EXPECT_EQ(file != nullptr, c.read);
        if (file) EXPECT_EQ(file->width(), c.w);
        EXPECT_EQ(Log::instance().contains("larger than 4096 pixels a side"), !c.read);

        std::string png;
        ASSERT_TRUE(Files::readFile(path, png));
        // The same PNG bytes now go through the particle parser. The dictionary holds just a
        // particle count and the picture, which is enough for it to be accepted.
        const std::string plist =
            "<plist><dict><key>maxParticles</key><integer>1</integer>"
            "<key>textureImageData</key><string>" +
            base64(png) + "</string></dict></plist>";
        TexturePtr embedded;
        parseParticleConfig(plist, "large.plist", &embedded);
        EXPECT_EQ(embedded != nullptr, c.read);
        if (embedded) EXPECT_EQ(embedded->height(), c.h);
        EXPECT_EQ(Log::instance().contains("larger than 4096 pixels a side"), !c.read);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(MediaParticles, MalformedFilesGiveClearErrors) {
    const std::string good = mediaText("burst.plist");
    // Makes a copy of the valid burst with one piece changed, so the error can come from that
    // piece alone. The first match is replaced, so a value that is not unique needs its key in the
    // search text, and the whitespace between them must match the fixture. Text that is not found
    // makes replace throw.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        std::string text, expect;
    } cases[] = {
        {mediaText("broken.plist"), "malformed XML"},
        {"<plist><array><integer>1</integer></array></plist>", "not a dictionary"},
        {mediaText("bad_field.plist"), "\"maxParticles\" is not a number"},
        {replaced("<integer>40</integer>", "<integer>0</integer>"), "\"maxParticles\" is out of range"},
        {replaced("<key>emitterType</key>\n    <integer>0</integer>",
                  "<key>emitterType</key>\n    <integer>3</integer>"),
         "\"emitterType\""},
        {replaced("<key>particleLifespan</key>\n    <real>0.4</real>",
                  "<key>particleLifespan</key>\n    <real>-1</real>"),
         "\"particleLifespan\" is negative"},
        {replaced("<key>speed</key>\n    <integer>120</integer>",
                  "<key>speed</key>\n    <string>fast</string>"),
         "\"speed\" is not a number"},
        {replaced("<integer>770</integer>", "<integer>99999999999</integer>"),
         "\"blendFuncSource\" is not a blend factor"},
    };
    // A case that is wrongly accepted is recorded without ending the loop, so the remaining cases
    // still run. The message must name both the problem and the file, because the caller passes
    // the file name just for reporting.
    for (const auto& c : cases) {
        try {
            parseParticleConfig(c.text, "case.plist", nullptr);
            ADD_FAILURE() << "accepted, expected: " << c.expect;
        } catch (const PlistError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("case.plist"), std::string::npos) << e.what();
        }
    }
}

TEST_F(MediaParticles, MissingOrMalformedFilesGiveTheDefaultBurst) {
    // The list covers a file that is absent, one that is not valid XML and one with a bad field.
    // The repeated broken.plist is there for the count at the end.
    for (const char* name : {"no such.plist", "broken.plist", "bad_field.plist", "broken.plist"}) {
        auto p = ParticleSystem::create(name);
        ASSERT_TRUE(p) << name;
        // Comparing with a freshly built ParticleConfig keeps the test valid if the default
        // maximum changes.
        EXPECT_EQ(p->config().maxParticles, ParticleConfig{}.maxParticles) << name;
        EXPECT_EQ(p->fileName(), name);
        // Two seconds must be longer than the default burst plus the life of its last particles,
        // as the checks below expect it to be inactive and empty.
        std::size_t most = run(*p, 2);
        EXPECT_GT(most, 0u) << name;
        EXPECT_FALSE(p->isActive()) << name;
        EXPECT_EQ(p->particleCount(), 0u) << name;
    }
    const auto& lines = Log::instance().lines();
    auto count = [&](const char* what) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_EQ(count("no such.plist"), 1);
    EXPECT_EQ(count("broken.plist"), 1);  // logged once though loaded twice
    EXPECT_EQ(count("bad_field.plist"), 1);
}

TEST_F(MediaParticles, BurstEndsAfterItsDurationAndItsParticlesLife) {
    auto p = ParticleSystem::create("burst.plist");
    const ParticleConfig& c = p->config();
    EXPECT_TRUE(p->isActive());
    // The fixture lasts 0.5 s, so this stops at 0.45 s, after 27 frames, while it is still
    // emitting. The next run of 6 frames crosses the end to 0.55 s.
    std::size_t most = run(*p, c.duration - 0.05f);
    EXPECT_TRUE(p->isActive());
    EXPECT_GT(p->particleCount(), 0u);
    most = std::max(most, run(*p, 0.1f));
    EXPECT_FALSE(p->isActive());
    EXPECT_GT(p->particleCount(), 0u);  // the last ones still fly
    // A particle emitted at the very end may live for life plus variance, 0.4 + 0.1 s. The extra
    // 0.05 s absorbs the frame steps, so nothing can still be flying afterwards.
    most = std::max(most, run(*p, c.life + c.lifeVariance + 0.05f));
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_LE(most, static_cast<std::size_t>(c.maxParticles));
    EXPECT_GT(most, 10u);

    // Reset starts a new burst.
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    run(*p, 0.2f);
    EXPECT_GT(p->particleCount(), 0u);
    // Stop ends the emission at once; what flies finishes its life.
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    // Particles may expire in the next update but none may be added, hence "at most" instead of
    // equality.
    std::size_t flying = p->particleCount();
    p->update(kFrame);
    EXPECT_LE(p->particleCount(), flying);
}

TEST_F(MediaParticles, EndlessEmitterStaysActiveWithinItsMaximum) {
    auto p = ParticleSystem::create("endless.plist");
    ASSERT_EQ(p->config().maxParticles, 300);
    std::size_t most = run(*p, 10);
    EXPECT_TRUE(p->isActive());
    EXPECT_LE(most, 300u);
    EXPECT_GT(p->particleCount(), 200u);
    // A long frame cannot overfill it either.
    p->update(5);
    p->update(5);
    EXPECT_LE(p->particleCount(), 300u);
    EXPECT_TRUE(p->isActive());
}

TEST_F(MediaParticles, RadiusEmitterCirclesAtItsStartRadius) {
    auto p = ParticleSystem::create("radius.plist");
    p->update(kFrame);
    // Without this the loop below would pass without checking a single particle.
    ASSERT_GT(p->particleCount(), 0u);
    for (std::size_t i = 0; i < p->particleCount(); ++i) {
        // Start radius 80 shrinking to 0 over the particle's life: just below 80 after one frame.
        float r = p->particlePosition(i).length();
        EXPECT_GT(r, 70) << i;
        EXPECT_LE(r, 80.01f) << i;
    }
}

TEST_F(MediaParticles, SameSeedSameParticles) {
    auto positions = [&](std::uint64_t seed) {
        // Seeding comes before create so that whatever is drawn while the system is built or run
        // belongs to the repeated sequence.
        Random::instance().seed(seed);
        auto p = ParticleSystem::create("burst.plist");
        // Eighteen frames fall inside the 0.5 s burst, so there are particles to compare. Both
        // coordinates are compared exactly, without a tolerance.
        run(*p, 0.3f);
        std::vector<float> out;
        for (std::size_t i = 0; i < p->particleCount(); ++i) {
            out.push_back(p->particlePosition(i).x);
            out.push_back(p->particlePosition(i).y);
        }
        return out;
    };
    EXPECT_EQ(positions(5), positions(5));
    EXPECT_NE(positions(5), positions(6));
}

TEST_F(MediaParticles, RunsAndDumpsInTheScene) {
    auto scene = Scene::create();
    auto p = ParticleSystem::create("burst.plist");
    p->setPosition(300, 200);
    p->setScale(2, 0.5f);
    scene->addChild(p, 5);
    Director::instance().runWithScene(scene);
    // The director now drives the updates through the scene. Twelve frames make 0.2 s, well within
    // the burst, so the system is active when dumped.
    for (int i = 0; i < 12; ++i) Director::instance().step(kFrame);
    EXPECT_GT(p->particleCount(), 0u);
    nlohmann::json j;
    p->dumpExtra(j);
    EXPECT_EQ(j["active"], true);
    EXPECT_EQ(j["count"], p->particleCount());
    EXPECT_EQ(p->typeName(), "particles");
    EXPECT_EQ(p->displayName(), "burst.plist");

    // Finished with auto-remove: it leaves its parent, without deleting itself mid-update.
    p->setAutoRemoveOnFinish(true);
    // Two more seconds outlast the burst and its longest-lived particles, about 1 s together, so
    // the system must have finished and left the scene.
    for (int i = 0; i < 120; ++i) Director::instance().step(kFrame);
    EXPECT_EQ(scene->childrenCount(), 0u);
}

// One still particle of a given colour at the emitter.
Ptr<ParticleSystem> still(Color4F colour, BlendFunc blend, float size = 20) {
    // The emission rate is the maximum divided by the life, here 1 / 100 per second, so the
    // particle takes about 100 updates of one second to appear. The cap of 200 makes the loop end
    // even if none does.
    ParticleConfig c;
    c.maxParticles = 1;
    c.duration = -1;
    c.angleVariance = c.speed = c.speedVariance = 0;
    c.life = 100, c.lifeVariance = 0;
    c.startSize = c.endSize = size, c.startSizeVariance = c.endSizeVariance = 0;
    c.startColor = c.endColor = colour;
    c.blend = blend;
    auto p = ParticleSystem::createWithConfig(c, nullptr);
    // One particle per life time: it appears once its share of the life has passed.
    for (int i = 0; i < 200 && p->particleCount() == 0; ++i) p->update(1);
    EXPECT_EQ(p->particleCount(), 1u);
    return p;
}

// Design size and surface are both 64 by 64, so one unit is one pixel, and the emitter at 32,32
// stays in the middle when y is flipped. The system is drawn but not updated, so it can be passed
// in again.
Color4B drawAt(ParticleSystem& p, Color4F background, int x, int y) {
    auto target = Texture::createEmpty(64, 64);
    Canvas canvas(target, Canvas::designToSurface(Size(64, 64), 64, 64));
    canvas.clear(background);
    p.setPosition(32, 32);
    p.visit(canvas);
    return target->pixel(x, y);
}

TEST_F(MediaParticles, DrawnColouredWithTheFilesBlend) {
    auto over = still({1, 0, 0, 1}, kBlendAlpha);
    Color4B centre = drawAt(*over, {0, 0, 1, 1}, 32, 32);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.b, 60);  // covers the blue
    // The particle is 20 wide and centred on 32, so it spans 22 to 42 and leaves 5,5 untouched.
    Color4B outside = drawAt(*over, {0, 0, 1, 1}, 5, 5);
    EXPECT_EQ(outside.b, 255);

    auto add = still({1, 0, 0, 1}, kBlendAdditive);
    Color4B added = drawAt(*add, {0, 0, 1, 1}, 32, 32);
    EXPECT_GT(added.r, 200);
    EXPECT_EQ(added.b, 255);  // adds to the blue

    auto erase = still({1, 1, 1, 1}, kBlendErase);
    Color4B erased = drawAt(*erase, {0, 0, 1, 1}, 32, 32);
    // Erasing takes away what the canvas already holds, so success shows as lost alpha and not as
    // a colour.
    EXPECT_LT(erased.a, 40);
}

TEST_F(MediaParticles, ParticleFarLargerThanTheCanvasCoversIt) {
    // Corners beyond what an int holds: clipped to the canvas, not wrapped.
    for (float size : {1e6f, 1e15f}) {
        auto huge = still({1, 0, 0, 1}, kBlendAlpha, size);
        for (auto [x, y] : {std::pair{0, 0}, {63, 63}, {32, 32}}) {
            Color4B c = drawAt(*huge, {0, 0, 1, 1}, x, y);
            EXPECT_GT(c.r, 200) << size << " at " << x << "," << y;
        }
    }
}

TEST_F(MediaParticles, DrawingMarksTheCanvasDirty) {
    auto p = still({1, 1, 1, 1}, kBlendAlpha);
    auto target = Texture::createEmpty(64, 64);
    Canvas canvas(target, Canvas::designToSurface(Size(64, 64), 64, 64));
    canvas.clear({0, 0, 0, 0});
    // Clearing must not count as drawing, otherwise the box below would say nothing about the
    // particle.
    ASSERT_TRUE(canvas.dirtyBox().empty());
    p->setPosition(10, 50);
    p->visit(canvas);
    Rect d = canvas.dirtyBox();
    EXPECT_FALSE(d.empty());
    // Height 50 measured from the bottom is row 64 - 50 = 14 from the top.
    EXPECT_TRUE(d.containsPoint(Vec2(10, 14)));  // y down in pixels
    // The particle is 20 wide, which leaves up to 4 pixels for a margin around it; a box covering
    // the whole canvas would fail.
    EXPECT_LE(d.size.width, 24);
}

}  // namespace
