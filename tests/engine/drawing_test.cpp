/*
 * Checks the engine's drawing by its results: pictures are built in memory, drawn through a canvas
 * onto a small texture, and that texture's pixels are read back and compared with positions and
 * colours worked out by hand. The helpers supply the known picture, the target and throwaway
 * files; the tests then go from placeholder pictures and their manifest through sprites and
 * blending to labels. The log, the texture cache and the assets folder are shared singletons, so
 * tests that count log lines clear the log first, and the one that redirects the assets folder
 * sets it back at its end.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "tests/engine/solid_texture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A picture whose every pixel is distinct: (u, v) -> (10 + 30u, 20 + 40v, 0, 255), u, v < 8.
TexturePtr gradient(int w, int h) {
    auto t = Texture::createEmpty(w, h, "gradient");
    // Cairo requires a flush before its pixel memory is touched directly, and the matching
    // mark_dirty afterwards so that it does not go on using what it knew of the old contents.
    cairo_surface_flush(t->surface());
    unsigned char* data = cairo_image_surface_get_data(t->surface());
    int stride = cairo_image_surface_get_stride(t->surface());
    // The largest picture drawn here is 8 x 6, so red peaks at 10 + 30 * 7 = 220 and green at 20 +
    // 40 * 5 = 220. A channel above 255 would spill into the bits of its neighbour.
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            // Packed as one native 32-bit word with alpha in the top byte, then red, green and
            // blue. Alpha is full, so the premultiplied values cairo stores equal the plain ones.
            std::uint32_t px =
                0xff000000u | std::uint32_t(10 + 30 * u) << 16 | std::uint32_t(20 + 40 * v) << 8;
            std::memcpy(data + v * stride + u * 4, &px, 4);
        }
    cairo_surface_mark_dirty(t->surface());
    return t;
}

// Must follow the same formula as gradient(), since tests compare pixels read back from a canvas
// with this value.
Color4B gradientAt(int u, int v) {
    return {std::uint8_t(10 + 30 * u), std::uint8_t(20 + 40 * v), 0, 255};
}

// The tolerance holds for each channel on its own, not for their sum; a tolerance of 0 demands
// equality.
bool near(Color4B a, Color4B b, int tol = 2) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

std::string str(Color4B c) {
    return format("(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
}

// Counts a pixel as soon as its alpha is above zero, so faint filtered edges count as much as
// solid ones. Tests use it to prove that nothing landed outside the expected area.
int opaqueCount(const Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += t.pixel(x, y).a > 0;
    return n;
}

// A square target whose design space equals its pixels, y up.
struct Target {
    // Must be declared before the canvas: members are initialised in order of declaration, and the
    // canvas is built from this texture.
    TexturePtr tex;
    Canvas canvas;
    explicit Target(int n = 16)
        : tex(Texture::createEmpty(n, n)), canvas(tex, Canvas::designToSurface(Size(n, n), n, n)) {}
};

// Owns a fresh directory for the length of a test and deletes it with everything in it at the end
// of the scope, so paths returned by file() are valid only while the object lives.
class TempDir {
  public:
    TempDir() {
        // The process id keeps test processes running side by side apart, and the counter
        // separates directories made within one process.
        path_ = fs::temp_directory_path() /
                ("abc-drawing-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code reports failure without throwing, which matters because
        // an exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name, const std::string& content) const {
        std::string p = (path_ / name).string();
        // The temporary stream is closed at the end of this statement, so the content is on file
        // before the path is returned. Binary mode keeps odd bytes as they are.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    std::string str() const { return path_.string(); }

  private:
    fs::path path_;
    static inline int counter_ = 0;
};

}  // namespace

// ---------------------------------------------------------------- placeholders

TEST(DrawingPlaceholders, SizesFromManifestExactPatternAndDefault) {
    TempDir dir;
    std::string path = dir.file("placeholders.json", R"({
        "_default": [40, 30],
        "p1_i-pad_bkg.png": [1024, 768],
        "B_p1_main%d.png": {"size": [200, 220], "color": "#ff0000", "text": "{upper}"},
        "B_p1_main1%d.png": [10, 12],
        "icon_%02d_small.png": [16, 18],
        "B_p1_main7.png": [7, 7]
    })");
    PlaceholderManifest m;
    ASSERT_TRUE(m.load(path));
    // The icon names show that "%02d" also takes a number without its leading zero, while a name
    // with no digit at all in that place falls back to the default of 40 x 30. "B_p1_main12.png"
    // fits both patterns, as 12 after "main" or as 2 after "main1".
    struct Case {
        const char* name;
        Size size;
    } cases[] = {
        {"p1_i-pad_bkg.png", {1024, 768}}, {"B_p1_main3.png", {200, 220}},
        {"B_p1_main7.png", {7, 7}},      // exact name beats the pattern
        {"B_p1_main12.png", {10, 12}},   // the longer pattern wins
        {"B_p1_main1.png", {200, 220}},  // "1%d" needs a digit after the 1
        {"icon_05_small.png", {16, 18}},   {"icon_5_small.png", {16, 18}},
        {"icon__small.png", {40, 30}},     {"B_p1_mainX.png", {40, 30}},
        {"unknown.png", {40, 30}},
    };
    for (const auto& c : cases) EXPECT_EQ(m.lookup(c.name).size, c.size) << c.name;
    // The number matched by the pattern also drives the text: 3 turns "{upper}" into the third
    // letter, "C".
    auto red = m.lookup("B_p1_main3.png");
    ASSERT_TRUE(red.color.has_value());
    EXPECT_EQ(*red.color, (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(red.text, "C");
    EXPECT_EQ(m.defaultSize(), Size(40, 30));
}

TEST(DrawingPlaceholders, PatternsOfManyNumbersMatchWithoutTryingEverySplit) {
    // Twenty numbers in a row over a name of forty digits: trying every split takes hours.
    const std::string numbers = [] {
        std::string s;
        for (int i = 0; i < 20; ++i) s += "%d";
        return s;
    }();
    const std::string digits(40, '7');
    PlaceholderManifest m;
    m.set(numbers + "x.png", {Size(3, 3), std::nullopt, {}});
    m.set("n%d_%d.png", {Size(5, 5), std::nullopt, "{digit}"});
    // The name ending in "y" is the costly one: forty digits can be cut into twenty numbers in
    // about 69 thousand million ways, and all of them fail only at the last letter. "7x.png" has
    // one digit where at least twenty are needed. With two numbers in a name, "{digit}" takes the
    // first, so "n3_45.png" gives "3". Names without a match get 64 x 64, the size used when no
    // default was set.
    struct Case {
        std::string name;
        Size size;
        std::string text;
    } cases[] = {
        {digits + "x.png", {3, 3}, ""},  {digits + "y.png", {64, 64}, ""},       {"7x.png", {64, 64}, ""},
        {"n3_45.png", {5, 5}, "3"},      {"n3_.png", {64, 64}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.lookup(c.name).size, c.size) << c.name;
        EXPECT_EQ(m.lookup(c.name).text, c.text) << c.name;
    }
}

TEST(DrawingPlaceholders, TextSelectsTheCharacterOfTheNumber) {
    PlaceholderManifest m;
    m.set("up%d.png", {Size(10, 10), std::nullopt, "{upper}"});
    m.set("low%d.png", {Size(10, 10), std::nullopt, "{lower}!"});
    m.set("dig%d.png", {Size(10, 10), std::nullopt, "<{digit}>"});
    m.set("both%d.png", {Size(10, 10), std::nullopt, "{upper}{lower}"});
    // Letters count from 1, so 1 is "A", 13 is "M" and 26 is "Z", whereas digits stand for
    // themselves from 0. Characters around a field are kept, and several fields in one text are
    // each filled in.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"up1.png", "A"},    {"up26.png", "Z"},   {"up13.png", "M"},   {"low1.png", "a!"},
        {"low26.png", "z!"}, {"dig0.png", "<0>"}, {"dig9.png", "<9>"}, {"both2.png", "Bb"},
    };
    for (const auto& c : cases) EXPECT_EQ(m.lookup(c.name).text, c.text) << c.name;
}

TEST(DrawingPlaceholders, AClearLookWithoutTextIsClearEverywhere) {
    struct Case {
        PlaceholderLook look;
        bool clear;
    };
    // Only a colour given as fully transparent makes a clear picture; leaving the colour out still
    // paints something. In the first case not even the long name may leave a mark.
    const Case cases[] = {
        {{Size(40, 30), Color4B{0, 0, 0, 0}, {}}, true},
        {{Size(40, 30), Color4B{0, 0, 0, 0}, "A"}, false},  // the letter shows
        {{Size(40, 30), Color4B{20, 30, 40, 255}, {}}, false},
        {{Size(40, 30), std::nullopt, {}}, false},
    };
    for (const Case& c : cases) {
        auto t = makePlaceholderTexture("a_rather_long_picture_name.png", c.look);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 40);
        bool clear = true;
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) clear = clear && t->pixel(x, y).a == 0;
        EXPECT_EQ(clear, c.clear) << c.look.text;
    }
}

TEST(DrawingPlaceholders, MalformedManifestIsLoggedAndIgnored) {
    TempDir dir;
    // These fail in different ways: no content, JSON cut short, no JSON at all, and "[1, 2]",
    // which is valid JSON but not an object with names.
    const char* bad[] = {"", "{", "not json at all", "[1, 2]", "{\"a.png\": [1, 2, 3]", "\x01\x02\xff"};
    for (const char* content : bad) {
        // Cleared for each content, so that the check for a log line below can only be met by this
        // load.
        Log::instance().clear();
        PlaceholderManifest m;
        // Set before the load to show that a failed load still drops the earlier entries: the
        // lookup afterwards gives the default 64 x 64, not 5 x 5.
        m.set("keep.png", {Size(5, 5), std::nullopt, {}});
        EXPECT_FALSE(m.load(dir.file("bad.json", content))) << content;
        EXPECT_EQ(m.lookup("keep.png").size, Size(64, 64)) << content;
        EXPECT_FALSE(Log::instance().lines().empty()) << content;
    }
    // Bad entries are skipped, good ones kept.
    PlaceholderManifest m;
    // One bad entry makes load return false although the good ones are usable, so false does not
    // mean an empty manifest. The last entry has a valid size but is dropped whole because of its
    // colour, which is why "d1.png" gets the default size.
    EXPECT_FALSE(m.load(dir.file("mixed.json", R"({"a.png": "wide", "b.png": [-3, 4], "c.png": [3, 4],
                                                   "d%d.png": {"size": [1, 2], "color": "red"}})")));
    EXPECT_EQ(m.lookup("c.png").size, Size(3, 4));
    EXPECT_EQ(m.lookup("a.png").size, Size(64, 64));
    EXPECT_EQ(m.lookup("b.png").size, Size(64, 64));
    EXPECT_EQ(m.lookup("d1.png").size, Size(64, 64));
    EXPECT_FALSE(m.load(dir.str() + "/missing.json"));
}

TEST(DrawingPlaceholders, MissingPictureGivesPlaceholderLoggedOnce) {
    TempDir dir;
    // The folder is new and empty, so the picture is certain to be absent.
    Files::instance().setAssetsDir(dir.str());
    auto& cache = TextureCache::instance();
    cache.clear();
    cache.placeholders().set("ghost_picture.png", {Size(30, 20), std::nullopt, {}});
    Log::instance().clear();
    auto a = cache.add("ghost_picture.png");
    // Forces the second add to make the picture anew. That the log still has one line shows that
    // the record of reported names outlives the cached pictures.
    cache.clear();
    auto b = cache.add("ghost_picture.png");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->name(), "ghost_picture.png");
    EXPECT_EQ(a->width(), 30);
    EXPECT_EQ(a->height(), 20);
    long count =
        std::count_if(Log::instance().lines().begin(), Log::instance().lines().end(),
                      [](const std::string& l) { return l.find("ghost_picture.png") != std::string::npos; });
    EXPECT_EQ(count, 1);

    // A real picture in the assets folder is loaded, not replaced.
    ASSERT_TRUE(gradient(3, 2)->savePng(dir.str() + "/real.png"));
    auto real = cache.add("real.png");
    ASSERT_TRUE(real);
    EXPECT_FALSE(real->isPlaceholder());
    EXPECT_EQ(real->name(), "real.png");
    // PNG is lossless, so no tolerance is given: pixel (2, 1) must come back as exactly (70, 60,
    // 0, 255).
    EXPECT_TRUE(near(real->pixel(2, 1), gradientAt(2, 1), 0)) << str(real->pixel(2, 1));
    EXPECT_EQ(cache.add("real.png"), real);
    // A file that exists but cannot be decoded takes the same way out as an absent one: a
    // placeholder and a log line.
    dir.file("broken.png", "not a picture");
    auto broken = cache.add("broken.png");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->isPlaceholder());
    EXPECT_TRUE(Log::instance().contains("broken.png"));
    // The cache and the assets folder are shared with other tests, and the temporary folder
    // disappears when this test ends, so neither may go on referring to it.
    cache.clear();
    Files::instance().setAssetsDir("assets");
}

// A placeholder's pixels are made when something draws or reads it, not before: a picture
// parked off screen, hidden or transparent costs none. Drawn, it shows what it always showed.
TEST(DrawingPlaceholders, PaintedOnlyWhenFirstDrawn) {
    // Drawn at (8, 8), the 12 x 10 box covers x 2 to 13, so the pixel tested lies well inside its
    // border. At x = -20 it spans -26 to -14 and misses the target altogether.
    const PlaceholderLook look{Size(12, 10), Color4B{0, 0, 200, 255}, {}};
    struct Case {
        const char* what;
        Vec2 at;
        bool visible;
        std::uint8_t opacity;
        bool painted;
    } cases[] = {{"parked", {1e8f, 1e8f}, true, 255, false},
                 {"off the edge", {-20, 8}, true, 255, false},
                 {"hidden", {8, 8}, false, 255, false},
                 {"transparent", {8, 8}, true, 0, false},
                 {"on screen", {8, 8}, true, 255, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tex = makePlaceholderTexture("box.png", look);
        // The size must be known without painting, since a sprite needs it for layout before
        // anything is drawn.
        EXPECT_FALSE(tex->hasPixels());
        EXPECT_EQ(tex->size(), Size(12, 10));
        auto s = Sprite::createWithTexture(tex);
        s->setPosition(c.at);
        s->setVisible(c.visible);
        s->setOpacity(c.opacity);
        Target t(16);
        s->visit(t.canvas);
        EXPECT_EQ(tex->hasPixels(), c.painted);
        if (c.painted) EXPECT_EQ(t.tex->pixel(8, 8), (Color4B{0, 0, 200, 255}));
    }
    // Reading a pixel has to paint the picture just as drawing does, or the reader would see an
    // empty one.
    auto read = makePlaceholderTexture("box.png", look);
    EXPECT_EQ(read->pixel(6, 5), (Color4B{0, 0, 200, 255}));
    EXPECT_TRUE(read->hasPixels());
}

// Pictures that only the cache holds can be dropped; one asked for again is made again and its
// absence is not logged twice.
TEST(DrawingPlaceholders, CacheDropsOnlyThePicturesNothingElseHolds) {
    auto& cache = TextureCache::instance();
    cache.clear();
    Log::instance().clear();
    // Three kinds of ownership are set up: a texture held by a sprite, one held by a plain
    // pointer, and one whose returned pointer is dropped at once, leaving the cache as its only
    // holder.
    auto shown = Sprite::create("shown_picture.png");
    TexturePtr held = cache.add("held_picture.png");
    cache.add("forgotten_picture.png");
    cache.removeUnused();
    EXPECT_EQ(cache.find("shown_picture.png"), shown->texture());
    EXPECT_EQ(cache.find("held_picture.png"), held);
    // find() only looks and does not make a picture, so a null result proves the removal; add()
    // would have hidden it by creating a new one.
    EXPECT_EQ(cache.find("forgotten_picture.png"), nullptr);
    auto again = cache.add("forgotten_picture.png");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isPlaceholder());
    EXPECT_EQ(std::count_if(
                  Log::instance().lines().begin(), Log::instance().lines().end(),
                  [](const std::string& l) { return l.find("forgotten_picture.png") != std::string::npos; }),
              1);
    cache.clear();
}

TEST(DrawingPlaceholders, PictureShowsTheTextInItsColour) {
    // With a text the colour goes to the letter and the ground is light; without one, as in the
    // box further down, the same colour fills the ground instead.
    auto tex = makePlaceholderTexture("B_p1_main1.png", {Size(120, 120), Color4B{220, 0, 0, 255}, "A"});
    ASSERT_EQ(tex->width(), 120);
    int red = 0, light = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            Color4B p = tex->pixel(x, y);
            EXPECT_EQ(p.a, 255);
            red += p.r > 150 && p.g < 60 && p.b < 60;
            light += p.r > 230 && p.g > 230 && p.b > 230;
        }
    // The bounds are loose because the letter's shape depends on the font: some 300 red pixels
    // prove a letter, and a third of the 14400 pixels being light proves the ground.
    EXPECT_GT(red, 300);
    EXPECT_GT(light, 120 * 120 / 3);
    // Without a text: the box is filled with its colour, border darker.
    auto box = makePlaceholderTexture("x.png", {Size(50, 40), Color4B{0, 0, 200, 255}, {}});
    EXPECT_EQ(box->height(), 40);
    EXPECT_TRUE(near(box->pixel(45, 35), Color4B{0, 0, 200, 255}, 0)) << str(box->pixel(45, 35));
    EXPECT_LT(box->pixel(0, 0).b, 200);
}

// A letter placeholder centres its letter, and a clear background lets what lies beneath show.
TEST(DrawingPlaceholders, LetterIsCentredAndMayStandOnAClearBackground) {
    for (const char* letter : {"I", "B", "W"}) {
        // The last value is the background colour, here fully transparent, so the dark letter is
        // the only ink to be found inside the margins.
        auto tex = makePlaceholderTexture("B_black_letter2.png",
                                          {Size(460, 440), Color4B{34, 34, 34, 255}, letter, Color4B{}});
        int minX = 460, maxX = -1, minY = 440, maxY = -1, clear = 0;
        // The window leaves out the rim, 3 pixels at the sides and foot and 20 at the top, and
        // measures 454 x 417 pixels, the figure used in the last check.
        for (int y = 20; y < 437; ++y)
            for (int x = 3; x < 457; ++x) {
                Color4B p = tex->pixel(x, y);
                clear += p.a == 0;
                // Only fully opaque dark pixels count as ink, so the soft edges of the letter do
                // not widen the box being measured.
                if (p.a == 255 && p.r < 100) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
            }
        // maxX is still -1 if no ink was found, and the centre worked out below would then mean
        // nothing, so this check must stop the test. The expected centre is (460 / 2, 440 / 2).
        ASSERT_GE(maxX, 0) << letter;
        EXPECT_NEAR((minX + maxX) / 2.0, 230, 6) << letter;
        EXPECT_NEAR((minY + maxY) / 2.0, 220, 6) << letter;
        EXPECT_GT(clear, 454 * 417 / 2) << letter;
    }
}

// A turned mark: anticlockwise (a negative turn) takes its top to the left and its foot to the
// right; the manifest states the turn.
TEST(DrawingPlaceholders, MarkTurnsAboutTheCentre) {
    // Returns the mean x of the foot minus that of the top, so an upright mark gives about 0 and
    // an anticlockwise one a positive number. The two bands have their middles at rows 20.5 and
    // 68.5; a thin stroke through both, turned by 25.7 degrees, would shift by about 48 * 0.48 =
    // 23 pixels, well beyond the 8 asked for.
    auto leanOf = [](float turn) {
        PlaceholderLook look{Size(60, 90), Color4B{200, 0, 0, 255}, "I"};
        look.turn = turn;
        auto tex = makePlaceholderTexture("mark.png", look);
        // Mean x of the ink in the top and the bottom quarter of the mark's height.
        double sum[2] = {0, 0};
        int count[2] = {0, 0};
        for (int y = 12; y < 78; ++y)
            for (int x = 3; x < 57; ++x) {
                Color4B p = tex->pixel(x, y);
                if (p.r < 150 || p.g > 60) continue;
                // Rows 12 to 29 are the top band and 60 to 77 the foot; those between hardly show
                // the turn and are skipped.
                int part = y < 30 ? 0 : y >= 60 ? 1 : -1;
                if (part < 0) continue;
                sum[part] += x, ++count[part];
            }
        EXPECT_GT(count[0], 0);
        EXPECT_GT(count[1], 0);
        // The checks above do not stop the lambda when a band has no ink, so the divisor is kept
        // at 1 or more.
        return sum[1] / std::max(1, count[1]) - sum[0] / std::max(1, count[0]);
    };
    EXPECT_NEAR(leanOf(0), 0, 1.5);
    EXPECT_GT(leanOf(-25.7f), 8);
    EXPECT_LT(leanOf(25.7f), -8);

    PlaceholderManifest m;
    const std::string path = testing::TempDir() + "turned.json";
    {
        // The inner block closes the stream, and so writes the file out, before the manifest is
        // loaded from it.
        std::ofstream f(path);
        f << R"({"a.png": {"size": [60, 90], "text": "v", "turn": -25.7}, "b.png": {"turn": "left"}})";
    }
    EXPECT_FALSE(m.load(path));  // b's turn is no number
    EXPECT_FLOAT_EQ(m.lookup("a.png").turn, -25.7f);
    EXPECT_FLOAT_EQ(m.lookup("b.png").turn, 0);
}

// ---------------------------------------------------------------- sprites on a canvas

TEST(DrawingSprite, LandsOnTheRightPixels) {
    // 4 x 2 picture, anchor centre; the lower-left corner lands at (4, 4), so image pixel (u, v)
    // lands on surface pixel (4 + u, 10 + v) of the 16 x 16 target (y down), or mirrored.
    struct Case {
        // For the fraction, 6.3 - 2 = 4.3 and 4.8 - 1 = 3.8 both round to 4, so the picture lands
        // on the same whole pixels and its colours stay unfiltered. The picture's top is at height
        // 6, which is row 16 - 6 = 10 counted downwards.
        const char* what;
        Vec2 pos;
        bool flipX, flipY;
    } cases[] = {
        {"whole", {6, 5}, false, false}, {"fraction snaps", {6.3f, 4.8f}, false, false},
        {"flipX", {6, 5}, true, false},  {"flipY", {6, 5}, false, true},
        {"both", {6, 5}, true, true},
    };
    for (const auto& c : cases) {
        Target t;
        auto s = Sprite::createWithTexture(gradient(4, 2));
        s->setPosition(c.pos);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        s->visit(t.canvas);
        for (int v = 0; v < 2; ++v)
            for (int u = 0; u < 4; ++u) {
                int x = 4 + (c.flipX ? 3 - u : u), y = 10 + (c.flipY ? 1 - v : v);
                EXPECT_TRUE(near(t.tex->pixel(x, y), gradientAt(u, v), 0))
                    << c.what << " u=" << u << " v=" << v << " got " << str(t.tex->pixel(x, y));
            }
        // Exactly 4 x 2 pixels are covered, so nothing spilled over; the dirty box is given in
        // surface pixels with y down, like the reads above.
        EXPECT_EQ(opaqueCount(*t.tex), 8) << c.what;
        EXPECT_EQ(t.canvas.dirtyBox(), Rect(4, 10, 4, 2)) << c.what;
    }
}

// Small turned pictures take the pixel painter, changing ones cairo's paint: both must agree.
TEST(DrawingSprite, TurnedPictureLooksTheSameOnBothPaths) {
    auto draw = [](TexturePtr tex, float rotation, std::uint8_t opacity) {
        auto t = std::make_unique<Target>(64);
        auto s = Sprite::createWithTexture(tex);
        s->setPosition(32, 32);
        s->setRotation(rotation);
        s->setOpacity(opacity);
        s->visit(t->canvas);
        return t;
    };
    for (float rotation : {30.0f, 90.0f, 200.0f}) {
        for (std::uint8_t opacity : {std::uint8_t(255), std::uint8_t(128)}) {
            auto still = gradient(8, 6);
            auto changing = gradient(8, 6);
            changing->touch();  // as a render texture's picture: never cached by the painter
            auto a = draw(still, rotation, opacity), b = draw(changing, rotation, opacity);
            int covered = 0, differ = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    Color4B pa = a->tex->pixel(x, y), pb = b->tex->pixel(x, y);
                    covered += pa.a > 0 || pb.a > 0;
                    // Edges are filtered a little differently; inside, the colours match.
                    differ += !near(pa, pb, 40);
                }
            ASSERT_GT(covered, 40) << rotation;
            // The picture has only 48 pixels of area, so its filtered rim is a large share of it.
            // Up to a quarter may differ strongly, while the centre pixel must agree closely.
            EXPECT_LE(differ, covered / 4) << rotation << " " << int(opacity);
            EXPECT_TRUE(near(a->tex->pixel(32, 32), b->tex->pixel(32, 32), 12))
                << rotation << " " << str(a->tex->pixel(32, 32)) << " vs " << str(b->tex->pixel(32, 32));
        }
    }
}

TEST(DrawingSprite, RotatedClockwise) {
    Target t;
    auto s = Sprite::createWithTexture(gradient(4, 2));
    s->setPosition(8, 8);
    s->setRotation(90);
    s->visit(t.canvas);
    // A quarter turn clockwise on screen: image pixel (u, v) -> surface pixel (8 - v, 6 + u).
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 4; ++u)
            EXPECT_TRUE(near(t.tex->pixel(8 - v, 6 + u), gradientAt(u, v), 3))
                << "u=" << u << " v=" << v << " got " << str(t.tex->pixel(8 - v, 6 + u));
    // The turned picture fills columns 7 and 8 and rows 6 to 9; these two pixels touch it on the
    // right and at the top, so a shift by one in either direction shows.
    EXPECT_EQ(t.tex->pixel(9, 6).a, 0);
    EXPECT_EQ(t.tex->pixel(8, 5).a, 0);

    // Scaled up twice about the centre: 8 x 4 pixels from (4, 6) (y down), edges filtered.
    Target big;
    auto z = Sprite::createWithTexture(solidTexture(4, 2, {255, 255, 255, 255}));
    z->setPosition(8, 8);
    z->setScale(2);
    z->visit(big.canvas);
    // The block spans x 4 to 11 and y 6 to 9. Its rim may be partly transparent, so full alpha is
    // asked only of the inside, none just beyond the rim, and merely more than 100 on the rim
    // pixel (4, 8).
    for (int x = 5; x < 11; ++x) {
        EXPECT_EQ(big.tex->pixel(x, 7).a, 255) << x;
        EXPECT_EQ(big.tex->pixel(x, 8).a, 255) << x;
    }
    for (auto [x, y] : {std::pair{8, 5}, {8, 10}, {3, 8}, {12, 8}})
        EXPECT_EQ(big.tex->pixel(x, y).a, 0) << x << "," << y;
    EXPECT_GT(big.tex->pixel(4, 8).a, 100);
}

TEST(DrawingSprite, RepeatedScaledDrawsMatchTheFirst) {
    // The second draw at the same scale goes through a scaled copy of the picture; it must land
    // where the first, directly filtered draw did, mirrored the same way.
    struct Case {
        float sx, sy;
    } cases[] = {{2, 2}, {1.5f, 1.5f}, {-2, 1.5f}, {0.5f, -0.5f}, {3, 1}, {-1, -2}};
    for (const auto& c : cases) {
        auto tex = gradient(8, 6);
        auto s = Sprite::createWithTexture(tex);
        s->setScale(c.sx, c.sy);
        // Adding half of the drawn size, 8 * |sx| / 2 and 6 * |sy| / 2, puts the lower-left corner
        // at (10, 10) for every scale, so the corner stays on whole pixels. The widest case, 24
        // pixels, still fits into 40.
        s->setPosition(10 + std::fabs(c.sx) * 4, 10 + std::fabs(c.sy) * 3);
        Target first(40), again(40);
        s->visit(first.canvas);
        s->visit(again.canvas);
        s->visit(again.canvas);  // the copy is kept
        // Edges may be filtered differently; covered pixels and inner colours must agree.
        int worst = 0, inner = 0, coverage = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                Color4B a = first.tex->pixel(x, y), b = again.tex->pixel(x, y);
                coverage += (a.a > 0) != (b.a > 0);
                // The second target was drawn on twice, which makes half-transparent edges denser
                // but leaves opaque pixels alone, so colours are compared only where both are
                // opaque. Blue is 0 throughout the gradient and needs no check.
                if (a.a < 255 || b.a < 255) continue;
                ++inner;
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g)});
            }
        EXPECT_EQ(coverage, 0) << c.sx << "," << c.sy;
        EXPECT_GT(inner, 0) << c.sx << "," << c.sy;
        EXPECT_LE(worst, 6) << c.sx << "," << c.sy;
        EXPECT_EQ(first.canvas.dirtyBox(), again.canvas.dirtyBox()) << c.sx << "," << c.sy;
        // A changed picture is not drawn from a stale copy.
        tex->touch();
        // The picture is wiped behind the sprite's back after touch() has marked it as changed;
        // any pixel in the next draw could only come from an outdated copy.
        cairo_t* cr = cairo_create(tex->surface());
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        Target cleared(40);
        s->visit(cleared.canvas);
        EXPECT_EQ(opaqueCount(*cleared.tex), 0);
    }
}

TEST(DrawingSprite, OpacityScalesAlpha) {
    // Half a turn about (8, 8) maps the square onto itself, so the same pixel tests opacity on
    // both an upright and a turned draw.
    for (bool rotated : {false, true}) {
        Target t;
        auto s = Sprite::createWithTexture(solidTexture(8, 8, {255, 255, 255, 255}));
        s->setPosition(8, 8);
        if (rotated) s->setRotation(180);
        s->setOpacity(128);
        s->visit(t.canvas);
        Color4B p = t.tex->pixel(8, 8);
        EXPECT_NEAR(p.a, 128, 1) << rotated;
        EXPECT_NEAR(p.r, 128, 1) << rotated;  // premultiplied
        s->setOpacity(0);
        Target u;
        s->visit(u.canvas);
        EXPECT_EQ(opaqueCount(*u.tex), 0);
    }
}

TEST(DrawingSprite, BlendModes) {
    struct Case {
        BlendFunc blend;
        Color4B expect;
    } cases[] = {
        {kBlendPremultiplied, {0, 0, 102, 255}},
        {kBlendAlpha, {0, 0, 102, 255}},
        {kBlendAdditive, {102, 0, 102, 255}},
        {{BlendFactor::One, BlendFactor::One}, {102, 0, 102, 255}},
        {kBlendErase, {0, 0, 0, 0}},
        {{BlendFactor::DstColor, BlendFactor::Zero}, {0, 0, 102, 255}},  // unknown: over
    };
    Log::instance().clear();
    for (const auto& c : cases) {
        Target t;
        // 0.4 * 255 = 102, so the ground is (102, 0, 0, 255). Drawing over replaces it with the
        // sprite's blue, adding keeps both colours with alpha capped at 255, and erasing leaves
        // nothing, since the sprite is opaque.
        t.canvas.clear({0.4f, 0, 0, 1});
        auto s = Sprite::createWithTexture(solidTexture(4, 4, {0, 0, 102, 255}));
        s->setPosition(8, 8);
        s->setBlendFunc(c.blend);
        s->visit(t.canvas);
        EXPECT_TRUE(near(t.tex->pixel(8, 8), c.expect, 1)) << str(t.tex->pixel(8, 8));
        // The sprite covers only pixels 6 to 9 each way, so the corner must keep the ground colour
        // in every mode, erasing included.
        EXPECT_TRUE(near(t.tex->pixel(0, 0), {102, 0, 0, 255}, 1));
    }
    EXPECT_EQ(blendMode(kBlendErase), BlendMode::Erase);
    EXPECT_EQ(blendMode(kBlendAdditive), BlendMode::Add);
    EXPECT_EQ(blendMode({BlendFactor::DstColor, BlendFactor::Zero}), BlendMode::Over);
    long logged = std::count_if(Log::instance().lines().begin(), Log::instance().lines().end(),
                                [](const std::string& l) { return l.find("blend") != std::string::npos; });
    // The unknown pair was met twice, when drawn and in the direct call above, yet it is reported
    // once.
    EXPECT_EQ(logged, 1);
}

TEST(DrawingSprite, HugeCoordinatesDrawNothing) {
    Target t;
    auto s = Sprite::createWithTexture(solidTexture(4, 4, {255, 255, 255, 255}));
    // Values such as 1e30 do not fit an int, and converting them unchecked is undefined in C++, so
    // such positions have to be ruled out while they are still floating point.
    for (Vec2 p : {Vec2(1e8f, 1e8f), Vec2(10000, 10000), Vec2(-1e8f, 8), Vec2(8, -1e30f)}) {
        s->setPosition(p);
        s->setRotation(33);
        s->visit(t.canvas);
        t.canvas.fillRect(Rect(p.x, p.y, 5, 5), {255, 0, 0, 255});
    }
    s->setPosition(8, 8);
    s->setScale(0);
    s->visit(t.canvas);
    EXPECT_EQ(opaqueCount(*t.tex), 0);
    // An empty dirty box shows that the draws were dropped altogether, not merely clipped without
    // leaving pixels.
    EXPECT_TRUE(t.canvas.dirtyBox().empty());
    // The canvas still works afterwards.
    s->setScale(1);
    // Without undoing the turn, filtered edges would spoil the exact count of 4 x 4 = 16 pixels.
    s->setRotation(0);
    s->visit(t.canvas);
    EXPECT_EQ(opaqueCount(*t.tex), 16);
}

TEST(DrawingCanvas, FillRectAndDesignScale) {
    // A 1024 x 768 design drawn onto 512 x 384 pixels: everything halves.
    auto tex = Texture::createEmpty(512, 384);
    Canvas c(tex, Canvas::designToSurface(Size(1024, 768), 512, 384));
    // The 100 x 50 rectangle becomes 50 x 25 pixels at the lower left: columns 0 to 49, rows 359
    // to 383. The four reads test its corners from inside and just outside.
    c.fillRect(Rect(0, 0, 100, 50), {0, 255, 0, 255});
    EXPECT_EQ(tex->pixel(0, 383), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(tex->pixel(49, 359), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(tex->pixel(50, 383).a, 0);
    EXPECT_EQ(tex->pixel(0, 358).a, 0);
    c.push(Affine{1, 0, 0, 1, 0, 0}, 128, Color3B{});
    // The transform pushed is the identity, so only the opacity of 128 changes the result. This
    // rectangle reaches the design's upper right corner, which is surface pixel (511, 0).
    c.fillRect(Rect(1000, 700, 24, 68), {255, 255, 255, 255});
    EXPECT_NEAR(tex->pixel(511, 0).a, 128, 1);
    c.pop();
    EXPECT_EQ(c.state().opacity, 255);
}

// ---------------------------------------------------------------- labels

TEST(DrawingLabel, AllScriptsHaveSizeAndPixels) {
    const char* texts[] = {"Hello", "Привет", "مرحبا", "नमस्ते", "你好世界", "A1"};
    for (const char* text : texts) {
        auto l = Label::create(text, "Arial", 32);
        ASSERT_TRUE(l);
        // Fonts differ between machines, so the bounds only show that the text was measured and,
        // further down, that it left ink.
        EXPECT_GT(l->contentSize().width, 10) << text;
        EXPECT_GT(l->contentSize().height, 20) << text;
        EXPECT_EQ(l->anchorPoint(), Vec2(0.5f, 0.5f));
        Target t(256);
        l->setPosition(128, 128);
        l->visit(t.canvas);
        EXPECT_GT(opaqueCount(*t.tex), 40) << text;
    }
}

TEST(DrawingLabel, DimensionsColourAndChanges) {
    auto l = Label::create("Hi", "fonts/Missing Font.ttf", 20, Size(200, 60), TextAlign::Left);
    EXPECT_EQ(l->contentSize(), Size(200, 60));
    float w = Label::create("Hi", "fonts/Missing Font.ttf", 20)->contentSize().width;
    // An empty size lifts the fixed box, and the label returns to the natural width of its text,
    // equal to that of one created without dimensions.
    l->setDimensions(Size());
    EXPECT_EQ(l->contentSize().width, w);
    l->setString("Hi there, longer");
    EXPECT_GT(l->contentSize().width, w);
    l->setFontSize(40);
    EXPECT_GT(l->contentSize().height, 40);

    l->setColor({255, 0, 0});
    Target t(512);
    l->setPosition(256, 256);
    l->visit(t.canvas);
    int red = 0, other = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            // Colours are premultiplied, so the soft edges of the letters have less red but still
            // no green or blue; any other mix means the colour was not applied.
            Color4B p = t.tex->pixel(x, y);
            if (p.a == 0) continue;
            (p.g == 0 && p.b == 0 && p.r > 0 ? red : other)++;
        }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
}

TEST(DrawingSprite, SliverDrawsNothingAndKeepsTheTargetWorking) {
    // A card turning through scale 0 passes x scales like these on its way; one drawn sliver
    // must not leave the target unable to draw or to be saved.
    for (float sx : {1e-4f, 1e-5f, -1e-6f, 1e-9f}) {
        // At x scale 1e-4 the 180 pixel wide card is 0.018 pixels across, though still 54 tall.
        // Such a transform is nearly singular, and cairo keeps an error once one has occurred and
        // ignores later drawing.
        Target t(64);
        auto s = Sprite::createWithTexture(solidTexture(180, 180, {255, 255, 255, 255}));
        s->setPosition(32, 32);
        s->setScale(sx, 0.3f);
        s->visit(t.canvas);
        s->setRotation(30);
        s->visit(t.canvas);
        EXPECT_EQ(cairo_surface_status(t.tex->surface()), CAIRO_STATUS_SUCCESS) << sx;
        EXPECT_EQ(opaqueCount(*t.tex), 0) << sx;
        // The target is blank up to here, so exactly 5 x 5 = 25 covered pixels prove that the
        // canvas still draws after both the upright and the turned sliver.
        t.canvas.fillRect(Rect(0, 0, 5, 5), {255, 0, 0, 255});
        EXPECT_EQ(opaqueCount(*t.tex), 25) << sx;
    }
}
