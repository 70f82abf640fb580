/*
 * Pins down the services the engine stands on: file lookup and reading, random numbers, registries
 * of globals and scenes, the log, and the recorders of host calls. Part of this state is
 * process-wide, so the file tests save and restore the folders, and the service tests reset the
 * director and drop the callbacks they installed. Several tests check that a refused request
 * changes nothing, by filling the target with a known value first. Time is moved by stepping the
 * director, which also delivers the queued host callbacks.
 */
#include "engine/platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/recording.h"
#include "engine/registries.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// --- Files ---

class DataFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // Files is one shared object, so both folders are remembered here and put back in
        // TearDown; otherwise later tests in the same process would look in a deleted directory.
        savedAssets_ = Files::instance().assetsDir();
        savedWritable_ = Files::instance().writableDir();
        // The process id keeps test processes running side by side out of each other's files. The
        // folder is removed first in case an earlier process with the same id left one behind.
        dir_ = fs::temp_directory_path() / ("abc-files-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets" / "sub");
        // Each file holds its own relative name, so a read can prove which file it reached.
        // outside.png really exists next to the assets folder, so a name that climbed out would
        // find something and show up as a failure.
        for (const char* name :
             {"assets/a.png", "assets/sub/b.png", "assets/a..png", "assets/..hidden", "outside.png"}) {
            std::ofstream(dir_ / name) << name;
        }
        Files::instance().setAssetsDir((dir_ / "assets").string());
    }
    void TearDown() override {
        Files::instance().setAssetsDir(savedAssets_);
        Files::instance().setWritableDir(savedWritable_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string savedAssets_, savedWritable_;
};

TEST_F(DataFiles, AssetNamesNeverLeaveTheAssetsFolder) {
    const Files& f = Files::instance();
    const std::string assets = (dir_ / "assets").string();
    struct Case {
        std::string name;
        std::string expected;  // "" = rejected or missing
    };
    // The rule is about path components: one that is exactly ".." is refused even where the result
    // would stay inside, as in sub/../a.png, while dots that are part of a longer name are
    // accepted. Missing files, folders and refused names all give the same empty result.
    const std::vector<Case> cases = {
        {"a.png", assets + "/a.png"},
        {"sub/b.png", assets + "/sub/b.png"},
        {"a..png", assets + "/a..png"},      // dots inside a name are fine
        {"..hidden", assets + "/..hidden"},  // so is a name starting with them
        {"missing.png", ""},
        {"sub", ""},  // a folder is not an asset
        {"", ""},
        {"../outside.png", ""},
        {"sub/../a.png", ""},
        {"sub/../../outside.png", ""},
        {"..", ""},
        {"sub/..", ""},
        {"sub\\..\\..\\outside.png", ""},
        {(dir_ / "outside.png").string(), ""},  // absolute, even though it exists
        {"/etc/passwd", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(f.assetPath(c.name), c.expected) << c.name;
}

TEST_F(DataFiles, WritablePathsAndReading) {
    Files& f = Files::instance();
    f.setWritableDir((dir_ / "data").string());
    EXPECT_EQ(f.writablePath("Image_Save.png"), (dir_ / "data" / "Image_Save.png").string());
    // A folder set with a trailing slash must give the same path as without it, with no doubled
    // separator.
    f.setWritableDir((dir_ / "data").string() + "/");
    EXPECT_EQ(f.writablePath("Image_Save.png"), (dir_ / "data" / "Image_Save.png").string());

    std::string text = "keep";
    EXPECT_TRUE(Files::readFile((dir_ / "assets" / "sub" / "b.png").string(), text));
    EXPECT_EQ(text, "assets/sub/b.png");
    // The marker shows that a failed read leaves the caller's string as it was, neither emptied
    // nor partly filled.
    text = "keep";
    EXPECT_FALSE(Files::readFile((dir_ / "nope").string(), text));
    EXPECT_FALSE(Files::readFile((dir_ / "assets").string(), text));  // a folder
    EXPECT_EQ(text, "keep");
    EXPECT_TRUE(Files::exists((dir_ / "outside.png").string()));
    EXPECT_FALSE(Files::exists((dir_ / "nope").string()));
    EXPECT_FALSE(Files::exists(""));
}

// Only a regular file is read, and only up to the limit: a FIFO would block the reader until some
// writer came, a device such as /dev/zero would never end.
TEST_F(DataFiles, ReadingTakesOnlyARegularFileUpToTheLimit) {
    // These sit on either side of a limit: 10 bytes is read with a limit of 10, so the limit is
    // inclusive, and 11 bytes is one too many. The third file is one byte over the default limit.
    const fs::path at = dir_ / "at", over = dir_ / "over", huge = dir_ / "huge";
    std::ofstream(at) << std::string(10, 'x');
    std::ofstream(over) << std::string(11, 'x');
    std::ofstream(huge).close();
    fs::resize_file(huge, Files::kReadLimit + 1);  // sparse: costs no disk
    std::string text;
    ASSERT_TRUE(Files::readFile(at.string(), text, 10));
    EXPECT_EQ(text, std::string(10, 'x'));
    // Reading this file under the default limit shows that its refusal further down is due to the
    // limit of 10 and not to the file.
    ASSERT_TRUE(Files::readFile(over.string(), text));
    EXPECT_EQ(text, std::string(11, 'x'));

    const fs::path fifo = dir_ / "fifo", zero = dir_ / "zero";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link leads to a device, so the check for a regular file has to look at the target and
    // not at the link itself.
    fs::create_symlink("/dev/zero", zero);
    // 16 shifted left by 20 is 16,777,216 bytes, or 16 MiB.
    EXPECT_EQ(Files::kReadLimit, 16u << 20);
    for (const fs::path& p : {over, huge, fifo, zero, fs::path("/dev/zero")}) {
        text = "keep";
        // Just the 11-byte file gets the small limit. The others use the default, so they are
        // refused for their size or their type. Nobody writes to the FIFO, so a blocking open
        // would hang the test here.
        EXPECT_FALSE(Files::readFile(p.string(), text, p == over ? 10 : Files::kReadLimit)) << p;
        EXPECT_EQ(text, "keep") << p;
    }
}

// --- Random ---

TEST(DataRandom, ASeedRepeatsTheRunAndValuesStayInRange) {
    Random a, b;
    a.seed(1234);
    b.seed(1234);
    // Three kinds of draw are interleaved so that a difference in how much of the sequence one of
    // them consumes would put the two sources out of step.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.next(), b.next());
        ASSERT_EQ(a.below(10), b.below(10));
        ASSERT_EQ(a.uniform(), b.uniform());
    }
    b.seed(1235);
    int same = 0;
    // Neighbouring seeds must give unrelated sequences. A few equal values out of 100 could be
    // chance, so fewer than five are tolerated.
    for (int i = 0; i < 100; ++i) same += a.next() == b.next();
    EXPECT_LT(same, 5);

    std::set<int> faces;
    for (int i = 0; i < 10000; ++i) {
        int n = a.next();
        ASSERT_GE(n, 0);
        int d = a.below(6);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 6);
        faces.insert(d);
        double u = a.uniform();
        ASSERT_GE(u, 0.0);
        // uniform() leaves out its upper end, whereas minusOneToOne() below may return either end.
        ASSERT_LT(u, 1.0);
        double m = a.minusOneToOne();
        ASSERT_GE(m, -1.0);
        ASSERT_LE(m, 1.0);
        // The largest possible bound is included because scaling to it is where an int would
        // overflow or the bound itself might be returned.
        ASSERT_LT(a.below(INT_MAX), INT_MAX);
    }
    // With 10,000 draws over six values a missing face would mean that part of the range cannot be
    // reached.
    EXPECT_EQ(faces.size(), 6u);
    // A bound of zero or less has no valid result, so 0 is returned instead of dividing by it.
    EXPECT_EQ(a.below(0), 0);
    EXPECT_EQ(a.below(-5), 0);
    EXPECT_EQ(a.below(1), 0);
}

// --- registries ---

TEST(DataRegistry, SetParsesByTheGlobalsTypeAndRejectsBadValues) {
    bool b = false;
    int i = 0;
    float f = 0;
    double d = 0;
    std::string s;
    GlobalRegistry g;
    // The registry keeps the address, and the pointer's type decides how text is parsed later. The
    // variables must therefore live as long as the registry is used.
    g.add("hideAnim1", &b);
    g.add("Which_level", &i);
    g.add("POSX", &f);
    g.add("elapsed", &d);
    g.add("language", &s);

    struct Case {
        std::string name, value;
        bool ok;
    };
    // The same text can be valid for one type and not for another: 1e60 fits a double but
    // overflows a float, and an empty value suits just the string. 99999999999 is beyond the int
    // maximum of 2147483647. Numbers must use up the whole text, so a leading space or a trailing
    // letter is refused.
    const std::vector<Case> cases = {
        {"hideAnim1", "true", true},
        {"hideAnim1", "0", true},
        {"hideAnim1", "1", true},
        {"hideAnim1", "yes", false},
        {"hideAnim1", "", false},
        {"hideAnim1", "TRUE", false},
        {"Which_level", "2", true},
        {"Which_level", "-7", true},
        {"Which_level", "2.5", false},
        {"Which_level", "2x", false},
        {"Which_level", "", false},
        {"Which_level", " 2", false},
        {"Which_level", "99999999999", false},
        {"POSX", "1.25", true},
        {"POSX", "3", true},
        {"POSX", "1e60", false},
        {"POSX", "abc", false},
        {"POSX", "nan", false},
        {"elapsed", "-0.5", true},
        {"elapsed", "1e60", true},
        {"elapsed", "0.5s", false},
        {"language", "fr", true},
        {"language", "", true},
        {"nobody", "1", false},
    };
    for (const auto& c : cases) {
        // All five are reset before each case to values that differ from the defaults, so a
        // refused value that still wrote something, such as 0 or an empty string, would be
        // noticed.
        b = true;
        i = 11;
        f = 9;
        d = 9;
        s = "keep";
        EXPECT_EQ(g.set(c.name, c.value), c.ok) << c.name << " = '" << c.value << "'";
        if (!c.ok) {  // a refused value leaves the global alone
            EXPECT_TRUE(b);
            EXPECT_EQ(i, 11);
            EXPECT_EQ(f, 9);
            EXPECT_EQ(d, 9);
            EXPECT_EQ(s, "keep");
        }
    }
    // The last case above was refused, so the variables still hold the loop's starting values and
    // each of these calls has to change one.
    EXPECT_TRUE(g.set("hideAnim1", "0"));
    EXPECT_FALSE(b);
    EXPECT_TRUE(g.set("Which_level", "-7"));
    EXPECT_EQ(i, -7);
    EXPECT_TRUE(g.set("POSX", "1.25"));
    EXPECT_EQ(f, 1.25f);
    EXPECT_TRUE(g.set("elapsed", "1e60"));
    EXPECT_EQ(d, 1e60);
    EXPECT_TRUE(g.set("language", "fr"));
    EXPECT_EQ(s, "fr");
    // The refused name "nobody" must not have created an entry of its own.
    EXPECT_EQ(g.all().size(), 5u);
}

TEST(DataRegistry, ARangedIntIsClampedIntoItsRangeAndStillRefusesWhatDoesNotParse) {
    int i = 0;
    GlobalRegistry g;
    // The two bounds are inclusive. A number outside them is moved to the nearer one and set still
    // returns true: "3" becomes 2 and "-1" becomes 0.
    g.add("tapSetting", &i, 0, 2);
    const std::pair<const char*, int> clamped[] = {
        {"1", 1}, {"-1", 0}, {"3", 2}, {"2147483647", 2}, {"0", 0}};
    for (auto [value, held] : clamped) {
        EXPECT_TRUE(g.set("tapSetting", value)) << value;
        EXPECT_EQ(i, held) << value;
    }
    // Starting from 1, which is neither bound, makes a wrongly applied clamp visible. Text too
    // large for an int fails to parse and is refused, unlike 2147483647 above, which parses and is
    // clamped.
    i = 1;
    EXPECT_FALSE(g.set("tapSetting", "99999999999"));
    EXPECT_FALSE(g.set("tapSetting", "two"));
    EXPECT_EQ(i, 1);
    g.add("tapSetting", &i);  // registered again without a range
    EXPECT_TRUE(g.set("tapSetting", "5"));
    EXPECT_EQ(i, 5);
}

TEST(DataRegistry, ScenesByClassName) {
    SceneRegistry r;
    int made = 0;
    // The counter shows that the factory runs when a scene is made, and not when it is registered,
    // listed or looked up.
    r.add("phase1", [&] {
        ++made;
        return Scene::create();
    });
    r.add("MainScreen", [&] { return Scene::create(); });
    r.add("SettingScreen", [&] { return Scene::create(); });
    // Names come back sorted and not in the order they were added. The comparison is by character
    // code, so capitals precede lower case and phase1 goes last.
    EXPECT_EQ(r.names(), (std::vector<std::string>{"MainScreen", "SettingScreen", "phase1"}));
    EXPECT_TRUE(r.has("phase1"));
    EXPECT_FALSE(r.has("phase9"));
    EXPECT_NE(r.make("phase1"), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(r.make("phase9"), nullptr);
}

// --- log ---

TEST(DataLog, OnceLogsAKeyOnlyTheFirstTimeUntilCleared) {
    Log log;
    log.once("missing:a.png", "asset", "missing picture a.png");
    // The key alone decides, so this line is dropped although its text is new.
    log.once("missing:a.png", "asset", "missing picture a.png (again)");
    log.once("missing:b.mp3", "audio", "missing sound b.mp3");
    log.write("game", "plain");
    log.write("game", "plain");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"missing picture a.png", "missing sound b.mp3", "plain", "plain"}));
    EXPECT_TRUE(log.contains("sound b.mp3"));
    EXPECT_FALSE(log.contains("again"));
    // Clearing forgets the keys as well as the lines, which is why the same key logs again below.
    log.clear();
    EXPECT_TRUE(log.lines().empty());
    log.once("missing:a.png", "asset", "missing picture a.png");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(DataLog, KeepsTheNewestLinesUpToTheLimit) {
    Log log;
    log.setLimit(3);
    for (int i = 0; i < 5; ++i) log.write("game", std::to_string(i));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"2", "3", "4"}));
}

TEST(DataLog, EchoGoesToStandardErrorWithTheTag) {
    Log log;
    log.setEcho(true);
    ::testing::internal::CaptureStderr();
    log.write("store", "hello");
    // The tag appears in the echoed text but not in the stored line, so searches through the log
    // do not see it.
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[store] hello\n");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"hello"});
}

TEST(DataLog, FormatHandlesLongTextAndTheHelpersLogWithTheirTags) {
    // Far longer than a typical fixed buffer, so formatting that cut the text short would lose the
    // end of the result.
    std::string big(5000, 'x');
    std::string s = format("String %s|%d|%.2f", big.c_str(), 42, 1.5);
    EXPECT_EQ(s, "String " + big + "|42|1.50");
    EXPECT_EQ(format("%s", ""), "");
    EXPECT_EQ(format("LanguageID %d", 10), "LanguageID 10");

    const std::string marker = "data-log-marker " + std::to_string(::getpid());
    log("%s %s", marker.c_str(), big.c_str());
    // These helpers write to the shared log, which may already hold lines from other tests, so the
    // newest line is compared and not the whole list.
    EXPECT_EQ(Log::instance().lines().back(), marker + " " + big);
    logTagged("audio", "%s tagged", marker.c_str());
    EXPECT_EQ(Log::instance().lines().back(), marker + " tagged");
}

// --- services ---

class DataServices : public ::testing::Test {
  protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override {
        // The callbacks outlive the test in the shared services, so they are dropped here to keep
        // a later test from delivering into them.
        services().callbacks.reset();
        Director::reset();
    }
};

TEST_F(DataServices, RecordersKeepCallsAtTheVirtualTimeAndSkipMissingMethods) {
    director().runWithScene(Scene::create());
    RecordingHost host;
    // Names in this set behave as methods the host does not have: the call returns false and is
    // not recorded, which is why two calls are counted below and not three.
    host.missing = {"My_LanguageCodeIs"};
    RecordingAnalytics analytics;
    RecordingMessageBox box;

    EXPECT_TRUE(host.call("ZYTPromotion_HideMoreButton", {}));
    EXPECT_FALSE(host.call("My_LanguageCodeIs", {"10"}));  // the host lacks it: nothing happens
    director().step(0.5);
    // The expected time is read from the director, since the recorder stamps calls with that clock
    // and not with real time.
    const double t = director().time();
    EXPECT_TRUE(host.call("share", {"Image_Save.png", "x"}));
    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(host.calls[0].name, "ZYTPromotion_HideMoreButton");
    EXPECT_EQ(host.calls[1].t, t);
    EXPECT_EQ(host.calls[1].args, (std::vector<std::string>{"Image_Save.png", "x"}));

    EXPECT_TRUE(analytics.setTracker("UA-secret"));
    EXPECT_TRUE(analytics.trackerSet);
    EXPECT_TRUE(analytics.sendScreen("AbcWimbrova_MainScreen"));
    ASSERT_EQ(analytics.screens.size(), 1u);
    EXPECT_EQ(analytics.screens[0].name, "AbcWimbrova_MainScreen");
    EXPECT_EQ(analytics.screens[0].t, t);
    EXPECT_TRUE(analytics.screens[0].args.empty());

    RecordingAnalytics none;
    // Without the service both calls report failure and leave the recorder as it was.
    none.lacksService = true;
    EXPECT_FALSE(none.setTracker("UA-secret"));
    EXPECT_FALSE(none.trackerSet);
    EXPECT_FALSE(none.sendScreen("X"));
    EXPECT_TRUE(none.screens.empty());

    box.show("Do you want to exit?", "Exit");
    ASSERT_EQ(box.shown.size(), 1u);
    // The second argument, the title, is stored as the record's name, and the message goes into
    // its arguments.
    EXPECT_EQ(box.shown[0].name, "Exit");
    EXPECT_EQ(box.shown[0].args, std::vector<std::string>{"Do you want to exit?"});
}

// Turns each callback into a line of text in one list, so that both the values and the order
// across different callbacks can be compared at once.
struct CountingCallbacks : HostCallbacks {
    std::vector<std::string> got;
    void bannerHeight(const std::string& percent) override { got.push_back("banner " + percent); }
    void videoAdAvailable(bool a) override { got.push_back(a ? "ad 1" : "ad 0"); }
    void shareDone() override { got.push_back("share"); }
};

TEST_F(DataServices, HostCallbacksArriveAtTheNextFrameInOrder) {
    director().runWithScene(Scene::create());
    auto cb = std::make_shared<CountingCallbacks>();
    // The test keeps its own shared pointer, so the list can still be read after the services have
    // let go of the object.
    services().callbacks = cb;
    postHostCallback([](HostCallbacks& c) { c.bannerHeight("12"); });
    postHostCallback([](HostCallbacks& c) { c.videoAdAvailable(true); });
    EXPECT_TRUE(cb->got.empty());  // not on the caller's stack
    director().step(1.0 / 60);
    EXPECT_EQ(cb->got, (std::vector<std::string>{"banner 12", "ad 1"}));

    // Without callbacks installed a queued one is dropped quietly.
    postHostCallback([](HostCallbacks& c) { c.shareDone(); });
    // This callback was queued while the receiver was still installed. It is dropped all the same,
    // because the receiver is looked up when the frame delivers it and not when it is posted.
    services().callbacks.reset();
    director().step(1.0 / 60);
    EXPECT_EQ(cb->got.size(), 2u);
}

}  // namespace

TEST(DataRandom, HandedValuesComeFirstThenTheSeededSequenceGoesOn) {
    Random r, plain;
    r.seed(99);
    // A second source with the same seed and nothing handed to it shows where the sequence should
    // continue.
    plain.seed(99);
    r.handNext({7, 12, -3, 40});
    EXPECT_EQ(r.handedLeft(), 4u);
    EXPECT_EQ(r.next(), 7);
    // 12 modulo 5 is 2, so handed values are reduced to the requested range just as drawn ones
    // must be.
    EXPECT_EQ(r.below(5), 2) << "a handed value is taken modulo n";
    EXPECT_EQ(r.next(), 0) << "a negative value counts as 0, like rand() never returns one";
    EXPECT_EQ(r.below(0), 0) << "below(0) takes no value";
    EXPECT_EQ(r.below(100), 40);
    EXPECT_EQ(r.handedLeft(), 0u);
    // Four handed values have been used and below(0) took nothing, so both sources must still be
    // at the start of the seeded sequence.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(r.next(), plain.next()) << "handing consumed no draw";

    r.handNext({1});
    r.seed(99);
    EXPECT_EQ(r.handedLeft(), 0u) << "seeding drops what was handed";
}

TEST(DataRandom, ParticlesDrawFromAStreamOfTheirOwn) {
    Random& game = Random::instance();
    game.seed(5);
    const int first = game.next();
    game.seed(5);
    // The game's logic must not depend on how many particles are on screen, so even 1,000 particle
    // draws may not shift its next value.
    for (int i = 0; i < 1000; ++i) Random::particles().minusOneToOne();
    EXPECT_EQ(game.next(), first) << "particle draws leave the game's sequence alone";

    game.seed(5);
    const double p = Random::particles().uniform();
    // One seed call resets both streams, so a test or a replay that seeds the game's source gets
    // the same particles too.
    game.seed(5);
    EXPECT_EQ(Random::particles().uniform(), p) << "seeding the game's source repeats the particles'";
}
