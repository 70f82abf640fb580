// The headless player against a small recording application: script checking, store presets,
// touches in design space, the clock, host events, the monkey and the state dump.
#include "hosts/headless_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/registries.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "hosts/state_dump.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// Plays scripts through HeadlessPlayer and compares what reached a recording application with what
// the script asked for. The application, its layer and its callbacks write into the global seen,
// while play keeps the player's output and error text. A run returns 0 when it succeeds, 2 for a
// fault in the script and 1 when the game throws; failure messages begin with the script line.
// Engine state is global and outlives the player, so tests can inspect it after play, and those
// with several cases call SetUp and TearDown around each one.
struct TouchEvent {
    TouchPhase phase;
    Vec2 at;
    std::uint64_t frame;
};

// What the recording application saw.
struct Seen {
    std::vector<TouchEvent> touches;
    int backs = 0, pauses = 0, resumes = 0, contexts = 0;
    // Kept as text, because the banner event passes its value on unparsed: "abc" arrives just like
    // "89".
    std::vector<std::string> banners;
    std::vector<bool> adsAvailable;
    int adsShown = 0, shares = 0;
    // Stays -1 when the application never launched or the store held no Level.
    int levelAtLaunch = -1;
    int launches = 0;
    // Makes the layer's touch handler throw, to imitate a game that fails in mid-script.
    bool throwOnTouch = false;
};
// Global because the player builds the application itself and the tests never hold it.
Seen seen;

class RecorderLayer : public engine::Layer {
  public:
    bool init() override {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setContentSize(engine::Size(1024, 768));
        return true;
    }
    // Stamps each touch with the director's frame, which lets tests measure the time between
    // events. The throw comes first, so a failing touch leaves no record.
    void record(TouchPhase p, const std::vector<engine::Touch*>& ts) {
        if (seen.throwOnTouch) throw std::runtime_error("touch handler failed");
        for (auto* t : ts) seen.touches.push_back({p, t->location(), engine::director().frame()});
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& t) override { record(TouchPhase::Began, t); }
    void onTouchesMoved(const std::vector<engine::Touch*>& t) override { record(TouchPhase::Moved, t); }
    void onTouchesEnded(const std::vector<engine::Touch*>& t) override { record(TouchPhase::Ended, t); }
    void onBackKey() override { ++seen.backs; }
    // Appears as the node's type in the dump and is also the key under which the scene is
    // registered.
    std::string typeName() const override { return "hosts_recorder"; }
};

// Used both at launch and, through the scene registry, by the script command "open".
engine::Ptr<engine::Scene> recorderScene() {
    auto s = engine::Scene::create();
    s->addChild(engine::create<RecorderLayer>());
    return s;
}

class RecorderCallbacks : public engine::HostCallbacks {
  public:
    void bannerHeight(const std::string& p) override { seen.banners.push_back(p); }
    void videoAdAvailable(bool a) override { seen.adsAvailable.push_back(a); }
    void videoAdShown() override { ++seen.adsShown; }
    void shareDone() override { ++seen.shares; }
};

class RecorderApp : public engine::Application {
  public:
    // With fail set, launching throws before anything is recorded, so seen.launches counts only
    // starts that got past that point.
    explicit RecorderApp(bool fail = false) : fail_(fail) {}
    bool applicationDidFinishLaunching() override {
        if (fail_) throw std::runtime_error("launch exploded");
        ++seen.launches;
        // Read during launch, which shows whether the script's presets were in the store before
        // start-up ran.
        seen.levelAtLaunch = engine::store().getInt("Level", -1);
        engine::services().callbacks = std::make_shared<RecorderCallbacks>();
        // This host call, the screen and the sound below give the dump one known entry in each of
        // its lists.
        engine::services().host->call("call_multilang", {"3"});
        engine::services().analytics->sendScreen("AbcWimbrova_Recorder");
        engine::audio().playEffect("hello.mp3");
        engine::director().runWithScene(recorderScene());
        return true;
    }
    void applicationDidEnterBackground() override { ++seen.pauses; }
    void applicationWillEnterForeground() override { ++seen.resumes; }
    void contextRecreated() override { ++seen.contexts; }

  private:
    bool fail_;
};

// The global registry is given the addresses of these two, so they must outlive the tests that
// register them.
bool hostsTestFlag = true;
float hostsTestScale = 0.25f;

class HostsHeadlessPlayer : public ::testing::Test {
  protected:
    // Brings the engine's global state back to that of a fresh process. It is also called by hand
    // between cases, so it must work when repeated. The fixed seed makes the monkey's events
    // repeatable.
    void SetUp() override {
        engine::Director::reset();
        engine::Log::instance().clear();
        engine::audio().reset();
        engine::store().openInMemory();
        engine::Random::instance().seed(11);
        engine::audio().setRecording(false);  // as a fresh process: the player attaches the recorder
        hosts::installRecordingServices();
        // Drops the callbacks of an earlier launch, so that a run which never starts the game has
        // none.
        engine::services().callbacks.reset();
        engine::SceneRegistry::instance().add("hosts_recorder", recorderScene);
        seen = Seen{};
    }
    void TearDown() override {
        engine::Director::reset();
        engine::services().callbacks.reset();
        engine::store().openInMemory();
    }

    // Builds a new player for each script and empties both streams first, so they hold this run's
    // text only. The player is gone when this returns; checks after it look at the engine's
    // globals and at seen.
    int play(const std::string& script, int w = 1024, int h = 768, bool failingApp = false) {
        hosts::HeadlessPlayer player(w, h,
                                     [failingApp] { return std::make_unique<RecorderApp>(failingApp); });
        out_.str({});
        err_.str({});
        return player.run(script, out_, err_);
    }

    std::ostringstream out_, err_;
};

TEST_F(HostsHeadlessPlayer, ScriptErrorsNameTheirLine) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"start\nfly 1 2", 2, "unknown command 'fly'"},
        {"tap 1", 1, "expects 2 arguments"},
        {"# comment\n\ntap 1 2 3", 3, "expects 2 arguments"},
        {"wait abc", 1, "not a decimal number"},
        {"wait -1", 1, "must not be negative"},
        {"tap 1e3 4", 1, "not a decimal number"},
        {"tap 0x10 4", 1, "not a decimal number"},
        {"drag 1 2 3 4", 1, "expects 5 arguments"},
        {"start\nstore Level int 3", 2, "before start"},
        {"store Level int x", 1, "not an int"},
        {"store Level int 99999999999", 1, "not an int"},
        {"store Level maybe 1", 1, "unknown type"},
        {"store Flag bool yes", 1, "bool value"},
        {"store Level int", 1, "expects a key, a type and a value"},
        {"start\nwait 1\nstart", 3, "already started"},
        {"pause", 1, "has not started"},
        {"context-lost", 1, "has not started"},
        {"start\nhost banner", 2, "expects one value"},
        {"start\nhost video-ad-available 2", 2, "0 or 1"},
        {"start\nhost share-done now", 2, "takes no value"},
        {"start\nhost rocket", 2, "unknown event"},
        {"monkey -3 10", 1, "COUNT"},
        {"monkey 2.5 10", 1, "COUNT"},
        {"shot", 1, "expects a path"},
        {"start\nset", 2, "expects a global and a value"},
        {"start\nopen NoSuchScene", 2, "unknown scene class 'NoSuchScene'"},
        // Found while running:
        {"start\nset noSuchGlobal 1", 2, "unknown global"},
        {"start\nset hostsTestFlag maybe", 2, "bad value"},
        {"start\nup 1 2", 2, "no touch is down"},
        {"start\ndown 1 2\ndown 3 4", 3, "already down"},
        {"start\ndown 1 2\ntap 3 4", 3, "already down"},
        {"start\ndown 1 2\nmonkey 10 1", 3, "touch is down"},
        {"start\nshot /nonexistent-dir/x.png", 2, "cannot write"},
    };
    // The longest line is read; one byte more is refused, even as a comment.
    const std::string longest = "# " + std::string(hosts::kMaxScriptLine - 2, 'x');
    // Two commands come back, "start" and "wait 1". The comment has "# " and the limit minus 2
    // letters, which is exactly the limit.
    EXPECT_EQ(hosts::parseScript("start\n" + longest + "\nwait 1\n").size(), 2u);
    try {
        // The added x makes the comment 4097 characters, one over the limit.
        hosts::parseScript("start\n" + longest + "x\n");
        ADD_FAILURE() << "a line past the longest accepted";
    } catch (const hosts::ScriptError& e) {
        EXPECT_STREQ(e.what(), "script:2: line longer than 4096 characters");
    }
    // Registered so that "set hostsTestFlag maybe" fails on its value and not as an unknown
    // global.
    engine::GlobalRegistry::instance().add("hostsTestFlag", &hostsTestFlag);
    for (const auto& c : cases) {
        // The framework has already run SetUp once; this call clears what the previous script left
        // behind.
        SetUp();
        EXPECT_EQ(play(c.script), 2) << c.script;
        std::string prefix = "script:" + std::to_string(c.line) + ": ";
        // Searching backwards from position 0 can match only at the start, so this means "begins
        // with the prefix".
        EXPECT_EQ(err_.str().rfind(prefix, 0), 0u) << c.script << " -> " << err_.str();
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.script << " -> " << err_.str();
        TearDown();
    }
}

TEST_F(HostsHeadlessPlayer, BadLinesAreFoundBeforeAnythingRuns) {
    for (const char* script : {"start\nwait 2\nstore Late int 1\n", "start\nwait 2\nopen NoSuchScene\n"}) {
        SetUp();
        EXPECT_EQ(play(script), 2) << script;
        EXPECT_EQ(err_.str().rfind("script:3: ", 0), 0u) << err_.str();
        EXPECT_EQ(engine::director().frame(), 0u) << script;
        EXPECT_EQ(seen.launches, 0) << "start-up ran before the script was checked: " << script;
        TearDown();
    }
}

TEST_F(HostsHeadlessPlayer, StorePresetsAreTypedAndSeenByStartUp) {
    // The integer's trailing comment must be dropped, while the string keeps the space between its
    // two words.
    ASSERT_EQ(play("store isFirstTime bool true\n"
                   "store Level int 3   # a comment\n"
                   "store Volume float 0.5\n"
                   "store Name string Ada Lovelace\n"
                   "store Off bool 0\n"
                   "start\n"),
              0)
        << err_.str();
    auto& s = engine::store();
    EXPECT_TRUE(s.getBool("isFirstTime"));
    // The default is true, so a false answer proves that the preset was stored and not merely
    // missing.
    EXPECT_FALSE(s.getBool("Off", true));
    EXPECT_EQ(s.getInt("Level"), 3);
    EXPECT_FLOAT_EQ(s.getFloat("Volume"), 0.5f);
    EXPECT_EQ(s.getString("Name"), "Ada Lovelace");
    EXPECT_EQ(seen.levelAtLaunch, 3);
}

// Script coordinates are window pixels with y down from the top; the game sees a 1024 x 768 space
// with y up. At 512 x 384 the scale is 2, so (50, 350) becomes 50 * 2 = 100 and (384 - 350) * 2 =
// 68. At 2048 x 768 only x is halved: each axis has its own scale.
TEST_F(HostsHeadlessPlayer, TouchesArriveInDesignSpaceWithYUp) {
    struct Case {
        int w, h;
        const char* script;
        Vec2 design;
    };
    const Case cases[] = {
        {1024, 768, "start\ntap 100 700\n", {100, 68}},
        {512, 384, "start\ntap 50 350\n", {100, 68}},
        {2048, 768, "start\ntap 2048 0\n", {1024, 768}},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(play(c.script, c.w, c.h), 0) << err_.str();
        // A tap makes a press and a release with no move between them; the lines below index both.
        ASSERT_EQ(seen.touches.size(), 2u) << c.script;
        EXPECT_EQ(seen.touches[0].phase, TouchPhase::Began);
        EXPECT_EQ(seen.touches[1].phase, TouchPhase::Ended);
        for (const auto& t : seen.touches) {
            EXPECT_NEAR(t.at.x, c.design.x, 1e-3) << c.script;
            EXPECT_NEAR(t.at.y, c.design.y, 1e-3) << c.script;
        }
        EXPECT_EQ(seen.touches[1].frame, seen.touches[0].frame + 1)
            << "a tap's down and up are one frame apart";
        TearDown();
    }
}

TEST_F(HostsHeadlessPlayer, DragMovesEveryFrameAlongTheLine) {
    // With y turned over, the line runs from (100, 100) to (400, 400). Spread over six moves, 300
    // units give 50 a frame on each axis.
    ASSERT_EQ(play("start\ndrag 100 668 400 368 0.1\n"), 0) << err_.str();
    // 0.1 s = 6 frames: down, six moves, up at the end.
    ASSERT_EQ(seen.touches.size(), 8u);
    EXPECT_EQ(seen.touches.front().phase, TouchPhase::Began);
    EXPECT_EQ(seen.touches.back().phase, TouchPhase::Ended);
    // The release comes after the last move without a frame of its own, so the drag takes its six
    // frames and no more.
    EXPECT_EQ(engine::director().frame(), 6u);
    for (int i = 1; i <= 6; ++i) {
        const auto& m = seen.touches[i];
        EXPECT_EQ(m.phase, TouchPhase::Moved);
        // The press happens on frame 0, so move number i falls on frame i.
        EXPECT_EQ(m.frame, std::uint64_t(i));
        EXPECT_NEAR(m.at.x, 100 + 50 * i, 1e-3);
        EXPECT_NEAR(m.at.y, 100 + 50 * i, 1e-3);
    }
    EXPECT_NEAR(seen.touches.back().at.x, 400, 1e-3);
    EXPECT_NEAR(seen.touches.back().at.y, 400, 1e-3);
}

// Unlike a tap, these commands leave the touch down while time passes. The wait of 0.05 s is 3
// frames, which is the gap between press and move, and window y 738 turns into 768 - 738 = 30.
TEST_F(HostsHeadlessPlayer, StepByStepTouchAndBackKey) {
    ASSERT_EQ(play("start\ndown 10 758\nwait 0.05\nmove 20 748\nup 30 738\nback\nback\n"), 0) << err_.str();
    ASSERT_EQ(seen.touches.size(), 3u);
    EXPECT_EQ(seen.touches[2].phase, TouchPhase::Ended);
    EXPECT_NEAR(seen.touches[2].at.y, 30, 1e-3);
    EXPECT_EQ(seen.touches[1].frame - seen.touches[0].frame, 3u);
    EXPECT_EQ(seen.backs, 2);
}

// Seconds are turned into frames at 60 a second and rounded: 0.01 s is 0.6 of a frame and becomes
// 1, and 1 s plus 1.5 s is 60 + 90 = 150. The cases without "start" show that the clock runs
// before the game does.
TEST_F(HostsHeadlessPlayer, WaitAdvancesWholeFrames) {
    struct Case {
        const char* script;
        std::uint64_t frames;
    };
    const Case cases[] = {
        {"wait 0.5", 30}, {"wait 0", 0}, {"wait 0.01", 1}, {"wait 1\nwait 1.5", 150}, {"start\nwait 2", 120},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(play(c.script), 0) << err_.str();
        EXPECT_EQ(engine::director().frame(), c.frames) << c.script;
        EXPECT_NEAR(engine::director().time(), c.frames / 60.0, 1e-9) << c.script;
        TearDown();
    }
}

TEST_F(HostsHeadlessPlayer, LifeCycleAndHostEventsReachTheGame) {
    ASSERT_EQ(play("start\npause\nresume\ncontext-lost\n"
                   "host banner 89\nhost video-ad-available 1\nhost video-ad-shown\nhost share-done\n"
                   "host banner abc\n"),
              0)
        << err_.str();
    EXPECT_EQ(seen.pauses, 1);
    EXPECT_EQ(seen.resumes, 1);
    EXPECT_EQ(seen.contexts, 1);
    // Host callbacks wait for the next frame.
    EXPECT_TRUE(seen.banners.empty());
    // This one step hands over all the waiting events, with the two banner values in script order.
    engine::director().step(1.0 / 60);
    EXPECT_EQ(seen.banners, (std::vector<std::string>{"89", "abc"}));
    EXPECT_EQ(seen.adsAvailable, std::vector<bool>{true});
    EXPECT_EQ(seen.adsShown, 1);
    EXPECT_EQ(seen.shares, 1);
}

// The running scene is replaced without a transition. One step is made before looking, and the
// scene found must have the recording layer as its first child.
TEST_F(HostsHeadlessPlayer, OpenReplacesTheSceneAtOnce) {
    ASSERT_EQ(play("start\ntap 1 1\nopen hosts_recorder\n"), 0) << err_.str();
    EXPECT_FALSE(engine::director().isTransitionRunning());
    engine::director().step(1.0 / 60);
    auto* scene = engine::director().runningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->children().at(0)->typeName(), "hosts_recorder");
}

TEST_F(HostsHeadlessPlayer, GameFailuresExitWithOne) {
    EXPECT_EQ(play("start\n", 1024, 768, true), 1);
    EXPECT_NE(err_.str().find("script:1: the game failed: launch exploded"), std::string::npos) << err_.str();

    SetUp();
    // Set after SetUp, which would otherwise clear it along with the rest of seen.
    seen.throwOnTouch = true;
    EXPECT_EQ(play("start\nwait 1\ntap 5 5\n"), 1);
    EXPECT_NE(err_.str().find("script:3:"), std::string::npos) << err_.str();
}

// The 300 events are spread over 4 s, which is 240 frames, so some frames must carry more than
// one. Every press has to be released and every pause resumed by the end, or commands after a
// monkey would find the game in a half-finished state.
TEST_F(HostsHeadlessPlayer, MonkeySpreadsBalancedEventsOverItsTime) {
    ASSERT_EQ(play("start\nmonkey 300 4\n"), 0) << err_.str();
    EXPECT_EQ(engine::director().frame(), 240u);
    EXPECT_EQ(seen.pauses, seen.resumes);
    EXPECT_GT(seen.backs, 0);
    // The count may only go between 0 and 1: a press needs it at 0, a release at 1, and the end at
    // 0.
    int down = 0, began = 0;
    for (const auto& t : seen.touches) {
        // The bounds are those of the design space, edges included.
        EXPECT_GE(t.at.x, 0);
        EXPECT_LE(t.at.x, 1024);
        EXPECT_GE(t.at.y, 0);
        EXPECT_LE(t.at.y, 768);
        if (t.phase == TouchPhase::Began) {
            EXPECT_EQ(down, 0) << "a touch began while another was down";
            ++down;
            ++began;
        } else if (t.phase == TouchPhase::Ended) {
            EXPECT_EQ(down, 1);
            --down;
        }
    }
    EXPECT_EQ(down, 0);
    EXPECT_GT(began, 100);
    // Copied before SetUp empties seen for the second run.
    auto first = seen.touches;
    int backs = seen.backs;

    // The same seed gives the same events.
    SetUp();
    ASSERT_EQ(play("start\nmonkey 300 4\n"), 0) << err_.str();
    ASSERT_EQ(seen.touches.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance: the same seed repeats the same arithmetic.
        EXPECT_EQ(seen.touches[i].at, first[i].at);
        EXPECT_EQ(seen.touches[i].frame, first[i].frame);
    }
    EXPECT_EQ(seen.backs, backs);
}

// Checks the dump after half a second of play against what the script and the recorder's launch
// are known to have done.
TEST_F(HostsHeadlessPlayer, DumpHasTheFieldsInOrder) {
    engine::GlobalRegistry::instance().add("hostsTestFlag", &hostsTestFlag);
    engine::GlobalRegistry::instance().add("hostsTestScale", &hostsTestScale);
    ASSERT_EQ(
        play("store isFirstTime bool true\nstore Level int 2\nstart\nset hostsTestFlag false\nwait 0.5\n"
             "dump -\n"),
        0)
        << err_.str();
    // The ordered kind keeps the keys as they stand in the text; the plain json type would sort
    // them and hide a wrong order.
    auto j = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"time", "frame", "scene", "transition", "globals", "store", "audio",
                                        "host", "analytics", "message_boxes", "log", "nodes"}));
    EXPECT_EQ(j["time"], 0.5);
    EXPECT_EQ(j["frame"], 30);
    EXPECT_EQ(j["scene"], "hosts_recorder");
    EXPECT_TRUE(j["transition"].is_null());
    EXPECT_EQ(j["globals"]["hostsTestFlag"], false);
    // 0.25 is exact as a float and as a double, so plain equality works.
    EXPECT_EQ(j["globals"]["hostsTestScale"], 0.25);
    EXPECT_EQ(j["store"]["isFirstTime"], true);
    EXPECT_EQ(j["store"]["Level"], 2);
    ASSERT_EQ(j["audio"].size(), 1u);
    EXPECT_EQ(j["audio"][0]["op"], "effect");
    EXPECT_EQ(j["audio"][0]["file"], "hello.mp3");
    // The sound was played during launch, before any frame, so its time is 0.
    EXPECT_EQ(j["audio"][0]["t"], 0);
    ASSERT_EQ(j["host"].size(), 1u);
    EXPECT_EQ(j["host"][0], nlohmann::ordered_json::parse(R"({"t":0,"call":"call_multilang","args":["3"]})"));
    ASSERT_EQ(j["analytics"].size(), 1u);
    EXPECT_EQ(j["analytics"][0]["screen"], "AbcWimbrova_Recorder");
    EXPECT_EQ(j["message_boxes"], nlohmann::ordered_json::array());
    EXPECT_TRUE(j["log"].is_array());
    EXPECT_EQ(j["nodes"]["type"], "scene");
    ASSERT_EQ(j["nodes"]["children"].size(), 1u);
    EXPECT_EQ(j["nodes"]["children"][0]["type"], "hosts_recorder");
    EXPECT_EQ(j["nodes"]["children"][0]["box"].size(), 4u);
    // Two spaces of indent, a stable text.
    EXPECT_EQ(out_.str().substr(0, 12), "{\n  \"time\": ");
}

// Commands are executed one at a time on a player that stays alive, so the test can show boxes
// between them. Each box carries the clock's time when it was shown: 0.25 s after the first wait,
// then 0.25 + 1.0 = 1.25.
TEST_F(HostsHeadlessPlayer, DumpListsTheShownMessageBoxesWithTheirTime) {
    hosts::HeadlessPlayer player(1024, 768, [] { return std::make_unique<RecorderApp>(); });
    std::ostringstream out;
    for (const auto& c : hosts::parseScript("start\nwait 0.25\n")) player.execute(c, out);
    // Text first, then title; the dump lists them the other way round.
    engine::services().messageBox->show("You can choose maximum of 12 letters and numbers", "Notice");
    for (const auto& c : hosts::parseScript("wait 1.0\n")) player.execute(c, out);
    engine::services().messageBox->show("Please Choose atleast 1 activity to play", "Choose an activity");
    for (const auto& c : hosts::parseScript("dump -\n")) player.execute(c, out);
    EXPECT_EQ(nlohmann::ordered_json::parse(out.str())["message_boxes"].dump(),
              R"([{"t":0.25,"title":"Notice","text":"You can choose maximum of 12 letters and numbers",)"
              R"("buttons":["OK"]},{"t":1.25,"title":"Choose an activity","text":)"
              R"("Please Choose atleast 1 activity to play","buttons":["OK"]}])");
}

// The window is 640 x 480 here, unlike the design space, so a picture saved at design size would
// fail.
TEST_F(HostsHeadlessPlayer, ShotWritesThePictureAtTheWindowSize) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("hosts-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "frame.png").string();
    ASSERT_EQ(play("start\nshot " + path + "\ndump " + (dir / "d.json").string() + "\n", 640, 480), 0)
        << err_.str();
    auto tex = engine::Texture::loadPng(path);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 640);
    EXPECT_EQ(tex->height(), 480);
    // Only shows that a dump of some length reached the file; its fields are checked elsewhere.
    EXPECT_TRUE(fs::file_size(dir / "d.json") > 100);
    fs::remove_all(dir);
}

}  // namespace
