/*
 * Draws sprites into RenderTexture objects and compares the stored pixels, the scene output and
 * the saved PNG files with values worked out by hand or with a second picture drawn another way.
 * Drawing goes between begin and end: begin makes the texture's canvas the active one, visit
 * without an argument draws there, and end restores the canvas active before. Stored colours are
 * premultiplied, and rows count from the top while world y counts upwards. The save tests set the
 * writable folder of the shared Files object and put it back to "." at the end.
 */
#include "engine/render_texture.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "engine/platform.h"
#include "tests/engine/solid_texture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The texture pixel that holds world point (x, y), counted from the texture's lower-left corner.
Color4B at(const RenderTexture& rt, int x, int y) {
    // Row 0 of the texture is its top, so y is turned over: in a texture 48 high, y 20 is read
    // from row 27.
    return rt.texture()->pixel(x, rt.pixelHeight() - 1 - y);
}

// Counts the pixels with some alpha. Tests use it to show that a stamp left nothing outside its
// expected area.
int paintedCount(const Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += t.pixel(x, y).a > 0;
    return n;
}

}  // namespace

TEST(DrawingRenderTexture, EraseBrushClearsUnderItsOpaquePixels) {
    struct Case {
        std::uint8_t opacity;
        // Erasing leaves 255 - opacity of an opaque pixel: 255 leaves 0 and 128 leaves 127.
        int alphaUnder;
    } cases[] = {{255, 0}, {128, 127}};
    for (const auto& c : cases) {
        auto rt = RenderTexture::create(64, 48);
        rt->setPosition(300, 200);  // anywhere: drawing uses world points
        rt->clear(1, 1, 1, 1);
        auto brush = Sprite::createWithTexture(solidTexture(10, 10, {255, 255, 255, 255}));
        brush->setBlendFunc(kBlendErase);
        brush->setOpacity(c.opacity);
        brush->setPosition(20, 20);
        rt->begin();
        brush->visit();
        rt->end();
        // The 10 x 10 brush centred on (20, 20) covers 15 up to 25 on both axes, so (16, 24) lies
        // inside it while x 14 and x 26 lie outside. The tolerance of 1 allows for rounding in the
        // blend.
        EXPECT_NEAR(at(*rt, 20, 20).a, c.alphaUnder, 1);
        EXPECT_NEAR(at(*rt, 16, 24).a, c.alphaUnder, 1);
        EXPECT_NEAR(at(*rt, 20, 20).r, c.alphaUnder, 1);  // premultiplied colour follows
        EXPECT_EQ(at(*rt, 14, 20).a, 255);
        EXPECT_EQ(at(*rt, 26, 20).a, 255);
        EXPECT_EQ(at(*rt, 50, 40), (Color4B{255, 255, 255, 255}));
        EXPECT_FALSE(rt->isEmpty());
    }
}

TEST(DrawingRenderTexture, WorldPointLandsOnTexturePixelWhateverItsPosition) {
    // Neither the place nor the scale of the node may move the drawing. At 1e8 neighbouring floats
    // are 8 apart, so adding the position and taking it off again would lose the dot's small
    // coordinates; the last place catches that.
    for (Vec2 place : {Vec2(0, 0), Vec2(512, 384), Vec2(-300, 77), Vec2(1e8f, 1e8f)}) {
        auto rt = RenderTexture::create(40, 30);
        rt->setPosition(place);
        rt->setScale(3);
        auto dot = Sprite::createWithTexture(solidTexture(2, 2, {0, 0, 255, 255}));
        dot->setPosition(11, 6);  // covers world [10, 12) x [5, 7)
        rt->begin();
        dot->visit();
        rt->end();
        for (auto [x, y] : {std::pair{10, 5}, {11, 5}, {10, 6}, {11, 6}})
            EXPECT_EQ(at(*rt, x, y), (Color4B{0, 0, 255, 255})) << place.x << " " << x << "," << y;
        // Four painted pixels in all, so nothing spilled over the edges of the 2 x 2 dot.
        EXPECT_EQ(paintedCount(*rt->texture()), 4) << place.x;
    }
}

TEST(DrawingRenderTexture, AdditiveStampsAccumulate) {
    auto rt = RenderTexture::create(16, 16);
    // Red 255 at alpha 60 is 60 once premultiplied, so three additive stamps bring both red and
    // alpha to 180.
    auto dot = Sprite::createWithTexture(solidTexture(4, 4, {255, 0, 0, 60}));
    dot->setBlendFunc(kBlendAdditive);
    dot->setPosition(8, 8);
    rt->begin();
    for (int i = 0; i < 3; ++i) dot->visit();
    rt->end();
    EXPECT_NEAR(at(*rt, 8, 8).a, 180, 1);
    EXPECT_NEAR(at(*rt, 8, 8).r, 180, 1);
    dot->setBlendFunc(kBlendPremultiplied);
    rt->begin();
    dot->visit();
    rt->end();
    // Over: 60 + 180 * (1 - 60/255).
    EXPECT_NEAR(at(*rt, 8, 8).a, 198, 1);
}

TEST(DrawingRenderTexture, ClearAndEmptiness) {
    auto rt = RenderTexture::create(8, 8);
    EXPECT_TRUE(rt->isEmpty());
    // The sprite has the full size and a central anchor, which puts the middle of the picture at
    // the node's position.
    EXPECT_EQ(rt->getSprite()->contentSize(), Size(8, 8));
    EXPECT_EQ(rt->getSprite()->anchorPoint(), Vec2(0.5f, 0.5f));
    rt->clear(1, 0, 0, 1);
    EXPECT_FALSE(rt->isEmpty());
    EXPECT_EQ(at(*rt, 0, 0), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(*rt, 7, 7), (Color4B{255, 0, 0, 255}));
    // A clear replaces what was there instead of blending, so no red is left. Its colour is given
    // unmultiplied: blue 1 at alpha 0.5 is stored as about 128 in both channels.
    rt->clear(0, 0, 1, 0.5f);
    EXPECT_NEAR(at(*rt, 3, 3).b, 128, 1);
    EXPECT_NEAR(at(*rt, 3, 3).a, 128, 1);
    EXPECT_EQ(at(*rt, 3, 3).r, 0);
    // A fully transparent clear makes the texture count as empty again, just like a new one.
    rt->clear(0, 0, 0, 0);
    EXPECT_TRUE(rt->isEmpty());
    EXPECT_EQ(paintedCount(*rt->texture()), 0);
    // The version has to grow when the pixels change, so that a holder of the texture can tell its
    // contents are new.
    unsigned before = rt->texture()->version();
    rt->beginWithClear(0, 1, 0, 1);
    rt->end();
    EXPECT_FALSE(rt->isEmpty());
    EXPECT_EQ(at(*rt, 5, 2), (Color4B{0, 255, 0, 255}));
    EXPECT_GT(rt->texture()->version(), before);
    // Begin and end without drawing keep an empty texture empty.
    auto idle = RenderTexture::create(8, 8);
    idle->begin();
    idle->end();
    EXPECT_TRUE(idle->isEmpty());
}

TEST(DrawingRenderTexture, NestedBeginsAndSizeLimit) {
    auto a = RenderTexture::create(4, 4), b = RenderTexture::create(4, 4);
    // Begins nest like a stack: ending b makes a's canvas active again, and ending a leaves no
    // canvas active.
    EXPECT_EQ(RenderTexture::activeCanvas(), nullptr);
    a->begin();
    Canvas* ca = RenderTexture::activeCanvas();
    b->begin();
    EXPECT_NE(RenderTexture::activeCanvas(), ca);
    b->end();
    EXPECT_EQ(RenderTexture::activeCanvas(), ca);
    a->end();
    EXPECT_EQ(RenderTexture::activeCanvas(), nullptr);
    // A node visited with no texture open draws nowhere and does not fail.
    Sprite::createWithTexture(solidTexture(2, 2, {1, 2, 3, 255}))->visit();

    // Emptying the log first ties the line found below to the oversized create.
    Log::instance().clear();
    auto huge = RenderTexture::create(5000, 4000);
    // Each side is cut to its own limit, 5000 to 4096 and 4000 to 3072, so the proportions are not
    // kept. The request still yields a usable texture, with a log entry.
    EXPECT_EQ(huge->pixelWidth(), 4096);
    EXPECT_EQ(huge->pixelHeight(), 3072);
    EXPECT_FALSE(Log::instance().lines().empty());
    {
        auto gone = RenderTexture::create(4, 4);
        // Destroyed while still open: the destructor must take its canvas off the active ones, or
        // later visits would draw through a dangling pointer.
        gone->begin();
    }
    EXPECT_EQ(RenderTexture::activeCanvas(), nullptr);
}

// A picture that is not smooth is enlarged by repeating its pixels, at whole offsets, onto a
// bare texture and over one already drawn on alike.
TEST(DrawingRenderTexture, PicturesThatAreNotSmoothEnlargeIntoBlocks) {
    auto source = RenderTexture::create(3, 2);
    source->clear(0, 0, 0, 0);
    // The colours are unmultiplied, as solidTexture takes them. Green 128 at alpha 128 is stored
    // as 128 * 128 / 255 = 64, which the check further down computes for itself.
    const Color4B pixels[2][3] = {{{255, 0, 0, 255}, {0, 128, 0, 128}, {0, 0, 255, 255}},
                                  {{10, 20, 30, 255}, {0, 0, 0, 0}, {200, 200, 200, 255}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            auto dot = Sprite::createWithTexture(solidTexture(1, 1, pixels[y][x]));
            // With the anchor in the corner and whole positions, the 1 x 1 dot covers exactly one
            // pixel, so the source holds the table without blurred edges.
            dot->setAnchorPoint(Vec2(0, 0));
            dot->setPosition(float(x), float(1 - y));  // row 0 is the top
            source->begin();
            dot->visit();
            source->end();
        }
    // Smoothness belongs to the texture, so the sprites made from it below are enlarged without
    // blending neighbouring pixels.
    source->texture()->setSmooth(false);
    struct Case {
        int scale;
        Vec2 at;
        bool drawnOnBefore;
    };
    // At scale 4 the picture is 12 x 8 and at scale 3 it is 9 x 6, so both fit the 16 x 10 target
    // even with the offset (2, 1). The last case repeats the first on a texture that has been
    // drawn on.
    for (const Case& c : {Case{4, {0, 0}, false}, Case{3, {2, 1}, false}, Case{4, {0, 0}, true}}) {
        SCOPED_TRACE(::testing::Message() << c.scale << " at " << c.at.x << "," << c.at.y << (c.drawnOnBefore ? " over" : ""));
        auto large = RenderTexture::create(16, 10);
        auto picture = Sprite::createWithTexture(source->texture());
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setScale(float(c.scale));
        picture->setPosition(c.at);
        if (c.drawnOnBefore) {
            // The speck is fully transparent: it changes no pixel, yet the texture no longer
            // counts as empty. The same result is therefore expected from drawing over existing
            // contents as from drawing on a bare texture.
            auto speck = Sprite::createWithTexture(solidTexture(1, 1, {0, 0, 0, 0}));
            speck->setPosition(15, 9);
            large->begin();
            speck->visit();
            large->end();
            ASSERT_FALSE(large->isEmpty());
        }
        large->begin();
        picture->visit();
        large->end();
        // World y counts upwards, so the picture's height and offset come off the target's height:
        // 10 - 0 - 8 = 2 at scale 4, and 10 - 1 - 6 = 3 at scale 3 with offset 1.
        const int top = 10 - int(c.at.y) - 2 * c.scale;  // image row of the picture's top
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 16; ++x) {
                const int px = (x - int(c.at.x)), py = (y - top);
                Color4B want{};
                // The signs must be tested before dividing, because integer division rounds
                // towards zero and would put -1 / 4 into column 0. Pixels outside the picture are
                // expected to stay transparent.
                if (px >= 0 && py >= 0 && px < 3 * c.scale && py < 2 * c.scale) {
                    // Integer division finds the source pixel of a block: at scale 4, columns 4 to
                    // 7 come from source column 1.
                    Color4B p = pixels[py / c.scale][px / c.scale];
                    // Premultiplied, as stored.
                    want = {static_cast<std::uint8_t>(p.r * p.a / 255), static_cast<std::uint8_t>(p.g * p.a / 255),
                            static_cast<std::uint8_t>(p.b * p.a / 255), p.a};
                }
                EXPECT_EQ(large->texture()->pixel(x, y), want) << x << "," << y;
            }
    }
}

// A save that fails half way keeps the picture saved before, and a folder where the file
// should be is reported, not replaced.
TEST(DrawingRenderTexture, FailedSaveLeavesThePreviousFileWhole) {
    fs::path dir = fs::temp_directory_path() / ("abc-rt-keep-" + std::to_string(::getpid()));
    // A process id can come round again, so remains of an earlier run are removed before the
    // folder is made.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Relative names given to saveToFile resolve against this folder. The setting lives in a
    // shared object, so it has to be restored before the test ends.
    Files::instance().setWritableDir(dir.string());
    auto first = RenderTexture::create(8, 8);
    first->clear(1, 0, 0, 1);
    ASSERT_TRUE(first->saveToFile("Image_Save.png"));
    const auto size = fs::file_size(dir / "Image_Save.png");

    auto second = RenderTexture::create(16, 16);
    second->clear(0, 0, 1, 1);
    // A save writes to the final name plus ".saving" before it takes the final name. A folder at
    // that temporary name makes the write fail before the old file is touched.
    fs::create_directories(dir / "Image_Save.png.saving");  // the new picture cannot be written
    EXPECT_FALSE(second->saveToFile("Image_Save.png"));
    EXPECT_EQ(fs::file_size(dir / "Image_Save.png"), size);
    // Equal size alone would not prove much, so the file is decoded: still 8 wide and red, not 16
    // wide and blue.
    auto back = Texture::loadPng((dir / "Image_Save.png").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 8);
    EXPECT_EQ(back->pixel(3, 3), (Color4B{255, 0, 0, 255}));

    // With the temporary name free again, the second picture can be written; this time the save
    // fails because a folder holds the final name.
    fs::remove_all(dir / "Image_Save.png.saving");
    fs::create_directories(dir / "Shot.png");
    EXPECT_FALSE(second->saveToFile("Shot.png"));
    EXPECT_TRUE(fs::is_directory(dir / "Shot.png"));
    EXPECT_FALSE(fs::exists(dir / "Shot.png.saving")) << "no half-written file is left behind";
    Files::instance().setWritableDir(".");
    fs::remove_all(dir);
}

// A save killed half way leaves its temporary file, which the next start removes. A folder at
// that name would make every save fail: it is left alone and logged once, naming it.
TEST(DrawingRenderTexture, LeftoverOfAKilledSaveGoesAndAFolderInItsWayIsLoggedOnce) {
    fs::path dir = fs::temp_directory_path() / ("abc-rt-leftover-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Files::instance().setWritableDir(dir.string());
    const fs::path leftover = dir / "Image_Save.png.saving";
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before the next call looks for it.
    std::ofstream(leftover) << "half a picture";
    std::ofstream(dir / "Image_Save.png") << "the last picture";
    RenderTexture::discardUnfinishedSave("Image_Save.png");
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(dir / "Image_Save.png"));
    Log::instance().clear();
    RenderTexture::discardUnfinishedSave("Image_Save.png");  // nothing left: nothing to say
    EXPECT_TRUE(Log::instance().lines().empty());

    // The inner folder gives the blocking folder some contents, so the check below would notice if
    // a discard or a save emptied it.
    fs::create_directories(leftover / "inside");
    auto rt = RenderTexture::create(8, 8);
    RenderTexture::discardUnfinishedSave("Image_Save.png");
    // One discard and three failed saves meet the same folder, yet the log must end with a single
    // line for it.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rt->saveToFile("Image_Save.png"));
    EXPECT_TRUE(fs::is_directory(leftover / "inside"));
    ASSERT_EQ(Log::instance().lines().size(), 1u);
    EXPECT_NE(Log::instance().lines()[0].find(leftover.string() + " is a directory"), std::string::npos)
        << Log::instance().lines()[0];

    fs::remove_all(leftover);
    // The earlier failures leave nothing behind in the object: once the folder is gone the same
    // texture saves, even though it was never drawn on.
    EXPECT_TRUE(rt->saveToFile("Image_Save.png"));
    Files::instance().setWritableDir(".");
    fs::remove_all(dir);
}

TEST(DrawingRenderTexture, SaveRoundTripKeepsAlpha) {
    fs::path dir = fs::temp_directory_path() / ("abc-rt-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Files::instance().setWritableDir(dir.string());
    auto rt = RenderTexture::create(20, 10);
    rt->clear(0, 0, 0, 0);
    // Green at alpha 100 is stored premultiplied as (0, 100, 0, 100). PNG keeps colours
    // unmultiplied, so saving and loading convert both ways and must return the same numbers.
    auto dot = Sprite::createWithTexture(solidTexture(4, 4, {0, 255, 0, 100}));
    dot->setPosition(4, 3);
    rt->begin();
    dot->visit();
    rt->end();
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    auto back = Texture::loadPng((dir / "Image_Save.png").string());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 20);
    ASSERT_EQ(back->height(), 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(back->pixel(x, y), rt->texture()->pixel(x, y)) << x << "," << y;
    EXPECT_EQ(at(*rt, 3, 2), (Color4B{0, 100, 0, 100}));

    Log::instance().clear();
    // The parent folder does not exist and saving does not create it: the call returns false and
    // logs the reason.
    EXPECT_FALSE(rt->saveToFile((dir / "no such folder" / "x.png").string()));
    EXPECT_FALSE(Log::instance().lines().empty());
    EXPECT_EQ(Texture::loadPng((dir / "missing.png").string()), nullptr);
    Files::instance().setWritableDir(".");
    fs::remove_all(dir);
}

TEST(DrawingRenderTexture, CompositesOnlyWhatWasDrawnAndMatchesTheFullPicture) {
    // The texture shows in the scene through its sprite; drawing only the dirty part must give
    // the same pixels as drawing the whole picture, flipped or not.
    for (int flips = 0; flips < 4; ++flips) {
        auto rt = RenderTexture::create(40, 30);
        rt->setPosition(20, 15);  // covers the 40 x 30 screen exactly
        rt->getSprite()->setFlipX(flips & 1);
        rt->getSprite()->setFlipY(flips & 2);
        auto dot = Sprite::createWithTexture(solidTexture(3, 5, {200, 50, 0, 255}));
        // Odd sizes need half positions to land on whole pixels: 3 x 5 around (7.5, 20.5) covers x
        // 6 to 9 and y 18 to 23, which is 15 pixels with hard edges.
        dot->setPosition(7.5f, 20.5f);
        rt->begin();
        dot->visit();
        rt->end();

        auto viaDirty = Texture::createEmpty(40, 30), viaSprite = Texture::createEmpty(40, 30);
        {
            Canvas c(viaDirty, Canvas::designToSurface(Size(40, 30), 40, 30));
            rt->visit(c);
        }
        {
            Canvas c(viaSprite, Canvas::designToSurface(Size(40, 30), 40, 30));
            // Visiting the sprite directly skips its parent, so the node's transform is pushed by
            // hand to put the sprite where rt->visit places it.
            c.push(rt->nodeToParentTransform(), 255, Color3B{});
            rt->getSprite()->visit(c);
        }
        EXPECT_EQ(paintedCount(*viaDirty), 15) << flips;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(viaDirty->pixel(x, y), viaSprite->pixel(x, y)) << flips << ": " << x << "," << y;
        if (flips == 0) {
            // The dot's centre row, y 20, is image row 29 - 20 = 9. Only the unflipped round is
            // checked here, because a flip moves the dot elsewhere.
            EXPECT_EQ(viaDirty->pixel(7, 29 - 20), (Color4B{200, 50, 0, 255}));
        }
    }
    // Empty or hidden: nothing is drawn.
    auto rt = RenderTexture::create(10, 10);
    rt->setPosition(5, 5);
    auto screen = Texture::createEmpty(10, 10);
    Canvas c(screen, Canvas::designToSurface(Size(10, 10), 10, 10));
    rt->visit(c);
    // An empty texture must not even mark the canvas as touched, otherwise a frame would have an
    // area to refresh for nothing.
    EXPECT_TRUE(c.dirtyBox().empty());
    rt->clear(1, 1, 1, 1);
    rt->setVisible(false);
    rt->visit(c);
    EXPECT_EQ(paintedCount(*screen), 0);
    rt->setVisible(true);
    // The opacity of the inner sprite applies when the node is drawn: opaque white at 128 reaches
    // the screen with alpha 128.
    rt->getSprite()->setOpacity(128);
    rt->visit(c);
    EXPECT_NEAR(screen->pixel(3, 3).a, 128, 1);
}

// Hit tests and the state dump see a render texture's picture centred on its position.
TEST(DrawingRenderTexture, BoundingBoxIsThePictureAroundItsPosition) {
    auto rt = RenderTexture::create(100, 60);
    rt->setPosition(512, 384);
    // Half the size comes off the position: 512 - 50 = 462 and 384 - 30 = 354. Scaling grows the
    // box around the same centre, so at scale 2 the corner is 512 - 100 = 412 and 384 - 60 = 324.
    EXPECT_EQ(rt->boundingBox(), Rect(462, 354, 100, 60));
    rt->setScale(2);
    EXPECT_EQ(rt->boundingBox(), Rect(412, 324, 200, 120));
}

// A texture the size of the screen keeps pixels only as far as it was drawn on, growing as strokes
// spread; what it holds and what it shows are the pixels a whole picture would have.
TEST(DrawingRenderTexture, OnlyThePartDrawnOnHoldsPixelsAndLooksWhole) {
    auto rt = RenderTexture::create(1024, 768);
    rt->setPosition(512, 384);
    EXPECT_TRUE(rt->storedBox().empty());
    // The texture reports its full size although it holds no pixels yet, so callers can use it as
    // if it were whole.
    EXPECT_EQ(rt->texture()->size(), Size(1024, 768));
    auto whole = Texture::createEmpty(1024, 768);
    // Turns world y over to image rows by hand, so y 660 goes to row 108. This picture holds all
    // its pixels from the start and serves as the reference.
    Canvas reference(whole, Affine{1, 0, 0, -1, 0, 768});

    // A brush and an eraser for each picture: a picture drawn twice at one scale is drawn the
    // second time from a scaled copy, and both must see the same history.
    struct Brushes {
        Ptr<Sprite> brush = Sprite::createWithTexture(solidTexture(9, 7, {30, 90, 160, 200}));
        Ptr<Sprite> eraser = Sprite::createWithTexture(solidTexture(4, 4, {255, 255, 255, 255}));
        Brushes() { eraser->setBlendFunc(kBlendErase); }
    } forStore, forWhole;
    // The order matters, since erasers follow the strokes they cut into. The stamp at (700, 200)
    // lies far from the first ones, so the stored part has to grow and still keep what it held.
    // Fractional places and scales bring in blended edges, where a small offset error would show.
    struct Stamp {
        bool erase;
        Vec2 at;
        float scale;
    } stamps[] = {{false, {100.5f, 660.25f}, 1},   {false, {130, 656}, 1.45f}, {true, {101, 660}, 1},
                  {false, {300.7f, 500.2f}, 2.4f}, {false, {700, 200}, 1},     {true, {299, 499}, 1.5f},
                  {false, {302, 501}, 2.4f}};
    for (const Stamp& st : stamps) {
        // Both sets get the same place and scale on each round, even though a single sprite of
        // each set is drawn.
        for (Brushes* b : {&forStore, &forWhole}) {
            Sprite* s = st.erase ? b->eraser.get() : b->brush.get();
            s->setPosition(st.at);
            s->setScale(st.scale);
        }
        rt->begin();
        (st.erase ? forStore.eraser : forStore.brush)->visit();
        rt->end();
        (st.erase ? forWhole.eraser : forWhole.brush)->visit(reference);
        // Checked after the first eraser, while the stamps still lie close together near the top
        // left.
        if (&st == &stamps[2]) {
            // From the top-left corner to the stamps near it.
            const Rect kept = rt->storedBox();
            // The stored box counts from the top, so world y 650 is 118. The second stamp ends
            // near x 136.5, hence (140, 118) must be inside, while the whole box stays under a
            // twentieth of the picture.
            EXPECT_TRUE(kept.containsPoint(Vec2(140, 768 - 650)));
            EXPECT_LT(kept.size.width * kept.size.height, 1024 * 768 / 20);
        }
    }
    // The far stamp at (700, 200) reaches about column 705 and row 572, roughly half of the
    // picture, so three quarters leaves room for some spare growth.
    EXPECT_LT(rt->storedBox().size.width * rt->storedBox().size.height, 1024 * 768 * 3 / 4);
    // Differences are counted and asserted once, as one expectation per pixel would mean 786432 of
    // them and a flood of messages.
    int differ = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) differ += rt->texture()->pixel(x, y) != whole->pixel(x, y);
    EXPECT_EQ(differ, 0);

    // Shown in a frame, flipped or not: the pixels of the whole picture's sprite.
    for (int flips = 0; flips < 4; ++flips) {
        rt->getSprite()->setFlipX(flips & 1);
        rt->getSprite()->setFlipY(flips & 2);
        auto viaStore = Texture::createEmpty(1024, 768), viaWhole = Texture::createEmpty(1024, 768);
        {
            Canvas c(viaStore, Canvas::designToSurface(Size(1024, 768), 1024, 768));
            rt->visit(c);
        }
        {
            Canvas c(viaWhole, Canvas::designToSurface(Size(1024, 768), 1024, 768));
            c.push(rt->nodeToParentTransform(), 255, Color3B{});
            rt->getSprite()->visit(c);
        }
        int shown = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                // Prints at most three differing pixels for each flip; the count is raised after
                // the print, so the first three are shown.
                if (viaStore->pixel(x, y) != viaWhole->pixel(x, y) && shown < 3) {
                    auto a = viaStore->pixel(x, y), b = viaWhole->pixel(x, y);
                    printf("%d,%d: %d %d %d %d vs %d %d %d %d dirty\n", x, y, a.r, a.g, a.b, a.a, b.r, b.g,
                           b.b, b.a);
                }
                shown += viaStore->pixel(x, y) != viaWhole->pixel(x, y);
            }
        EXPECT_EQ(shown, 0) << flips;
    }

    // A clear to transparent gives the pixels back; a node that is not a sprite takes the whole.
    rt->clear(0, 0, 0, 0);
    EXPECT_TRUE(rt->storedBox().empty());
    // The layer is a mere 4 x 4, yet the box becomes the full picture: a small area is worked out
    // for sprites, and other nodes take the safe choice of storing everything.
    auto layer = LayerColor::create(Color4B{0, 0, 0, 255}, 4, 4);
    rt->begin();
    layer->visit();
    rt->end();
    EXPECT_EQ(rt->storedBox(), Rect(0, 0, 1024, 768));
}

// A picture saved enlarged gives the file of the picture enlarged into blocks and then saved,
// byte for byte, without holding the large picture; too large an enlargement is refused.
TEST(DrawingRenderTexture, SaveEnlargedWritesTheFileOfTheBlockPicture) {
    fs::path dir = fs::temp_directory_path() / ("abc-rt-large-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Files::instance().setWritableDir(dir.string());
    auto screen = RenderTexture::create(7, 5);
    // The table mixes opaque, translucent and transparent dots. The index (i * 7) % 4 runs 0, 3,
    // 2, 1, and as a row is 7 wide the pattern shifts from row to row, so swapped rows or columns
    // would change the file.
    const Color4B dots[] = {{255, 0, 0, 255}, {0, 90, 0, 90}, {10, 20, 200, 255}, {0, 0, 0, 0}};
    for (int i = 0; i < 7 * 5; ++i) {
        auto dot = Sprite::createWithTexture(solidTexture(1, 1, dots[(i * 7) % 4]));
        dot->setAnchorPoint(Vec2(0, 0));
        dot->setPosition(float(i % 7), float(i / 7));
        screen->begin();
        dot->visit();
        screen->end();
    }
    // The last argument is the enlargement: 7 x 5 pixels become a 28 x 20 file. The compression is
    // spelled out because it comes before that argument.
    ASSERT_TRUE(screen->saveToFile("streamed.png", RenderTexture::kDefaultCompression, 4));

    auto large = RenderTexture::create(28, 20);
    // Set after the first save, so that save makes blocks whatever the flag says; the picture
    // drawn for comparison needs it to avoid blended edges.
    screen->texture()->setSmooth(false);
    auto picture = Sprite::createWithTexture(screen->texture());
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setScale(4);
    large->begin();
    picture->visit();
    large->end();
    ASSERT_TRUE(large->saveToFile("drawn.png"));
    auto bytes = [&](const char* name) {
        // Binary mode keeps the bytes unchanged on platforms that translate line ends in text
        // mode.
        std::ifstream f(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_EQ(bytes("streamed.png"), bytes("drawn.png"));
    auto back = Texture::loadPng((dir / "streamed.png").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), Size(28, 20));

    // 1100 * 4 = 4400 exceeds the 4096 width limit although 1100 alone would fit. The save is
    // refused instead of being cut to size, and no file appears.
    EXPECT_FALSE(RenderTexture::create(1100, 10)->saveToFile("too_wide.png", 1, 4));
    EXPECT_FALSE(fs::exists(dir / "too_wide.png"));
    Files::instance().setWritableDir(".");
    fs::remove_all(dir);
}
