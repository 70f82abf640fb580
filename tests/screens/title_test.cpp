/*
 * Checks the title screen as a whole: the hand-over from the splash, the choice of language and
 * title picture, the motions of the art, the characters' random expressions, the play and language
 * buttons, the music and the back key. The tests drive the real scene frame by frame and read the
 * outcome from nodes, shared globals and the recorded host, audio and log entries. Many checks
 * come in pairs just before and just after a moment, and the running actions of a node show
 * whether it is still flying in or reacting to a tap. Loops over cases reset the director and the
 * globals so that no case inherits the state of the one before.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/action.h"
#include "engine/particles.h"
#include "engine/recording.h"
#include "engine/skeleton.h"
#include "screens/language_popup.h"
#include "tests/screens/title_fixture.h"

namespace {

using engine::Vec2;

// Adds nothing to TitleFixture; it gives these tests a suite name of their own.
class TitleScreen : public TitleFixture {};

// Puts each call into one string with its first argument only: a call with "13" reads
// "My_LanguageCodeIs(13)" and one without arguments is the bare name. Further arguments are
// dropped, so a test that needs them has to read the call itself.
std::vector<std::string> callNames(const std::vector<engine::RecordedCall>& calls) {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.name + (c.args.empty() ? "" : "(" + c.args[0] + ")"));
    return out;
}

TEST_F(TitleScreen, SplashHandsOverAtHalfASecondWithoutTransitionAndTheHostHearsInOrder) {
    startUp();
    EXPECT_EQ(sceneName(), "Splash_Screen");
    bool transition = false;
    // Half a second is 30 frames at 60 a second: after 29 the splash still shows, and the 30th
    // brings the title.
    for (int f = 0; f < 29; ++f) {
        stepFrames(1);
        transition |= engine::director().isTransitionRunning();
    }
    EXPECT_EQ(sceneName(), "Splash_Screen");
    stepFrames(1);
    EXPECT_EQ(sceneName(), "MainScreen");
    // Two more frames, so that a transition starting together with the change of scene would be
    // noticed too.
    stepFrames(2);
    transition |= engine::director().isTransitionRunning();
    EXPECT_FALSE(transition);

    // Start-up tells the raw device index (13, "en"); the title maps it to a language number.
    const std::vector<std::string> expected = {
        "My_LanguageCodeIs(13)", "ZYTPromotion_HideMoreButton", "ZYTPromotion_ShowHomeScreenPopup(false)",
        "My_LanguageCodeIs(10)", "ZYTPromotion_ShowMoreButton", "ZYTPromotion_ShowHomeScreenPopup(true)",
    };
    // The list isn't cleared after start-up, so this covers every host call so far, in order, and
    // an extra call would fail it as well.
    EXPECT_EQ(callNames(host->calls), expected);
    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens[0].name, "AbcWimbrova_MainScreen");
    EXPECT_TRUE(isMainScreen);
    EXPECT_TRUE(engine::Log::instance().contains("LanguageID IsLocalAppLanguage false 10"));
}

TEST_F(TitleScreen, BackFromTheChooserShowsTheHomePopupAfterOneAndAHalfSeconds) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    // Set by hand to stand for a return from the chooser; the new title reads the flag and clears
    // it.
    islevelScreen = true;
    host->calls.clear();
    engine::director().replaceScene(MainScreen::scene());
    stepFrames(1);
    EXPECT_FALSE(islevelScreen);
    // Unlike at a first start, the home popup isn't asked for at once.
    EXPECT_EQ(callNames(host->calls),
              (std::vector<std::string>{"My_LanguageCodeIs(10)", "ZYTPromotion_ShowMoreButton"}));
    // Looks at about 1.4 s and 1.6 s, on either side of the moment when the popup is due.
    stepSeconds(1.4);
    EXPECT_TRUE(hostCalls("ZYTPromotion_ShowHomeScreenPopup").empty());
    stepSeconds(0.2);
    auto home = hostCalls("ZYTPromotion_ShowHomeScreenPopup");
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home[0].args, std::vector<std::string>{"true"});
}

TEST_F(TitleScreen, LanguageNumberAndTitlePicture) {
    struct Case {
        const char* device;
        int saved;  // -1: no saved choice
        int language;
        const char* picture;
    };
    // A saved choice wins over the device ("de" with 8 saved gives Arabic), and a device language
    // without a picture of its own, such as "hr" or "xx", falls back to 10, English. Number 0 is a
    // real language, which is why -1 marks a missing choice.
    const Case cases[] = {
        {"de", -1, 2, "German.png"},
        {"de", 8, 8, "Arabic.png"},
        {"hr", -1, 10, "ABC_back.png"},
        {"zh", -1, 0, "Chinese(Simplified).png"},
        {"xx", -1, 10, "ABC_back.png"},
        {"en", 0, 0, "Chinese(Simplified).png"},
        {"en", 1, 1, "French.png"},
        {"en", 2, 2, "German.png"},
        {"en", 3, 3, "Spanish.png"},
        {"en", 4, 4, "Russian.png"},
        {"en", 5, 5, "Korean.png"},
        {"en", 6, 6, "Japanese.png"},
        {"en", 7, 7, "Dutch.png"},
        {"en", 9, 9, "Hindi.png"},
        {"en", 10, 10, "ABC_back.png"},
        // A stale store value out of range counts as English for the pictures.
        {"fr", 11, 11, "ABC_back.png"},
        {"fr", 54, 54, "ABC_back.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " saved " + std::to_string(c.saved));
        engine::Director::reset();
        resetGlobals();
        // A fresh store keeps one case's saved choice out of the next. It and the device language
        // have to be set before toTitle(), because start-up already tells the host a language.
        engine::store().openInMemory();
        engine::services().deviceLanguage = c.device;
        if (c.saved >= 0) {
            // A saved language takes two entries, the flag that says there is a choice and the
            // number itself.
            engine::store().setBool("IsLocalAppLanguage", true);
            engine::store().setInt("MyMultiLanguageID", c.saved);
        }
        host->calls.clear();
        ASSERT_NO_FATAL_FAILURE(toTitle());
        EXPECT_EQ(LanguageID, c.language);
        auto told = hostCalls("My_LanguageCodeIs");
        // One call comes from start-up and one from the title; the second holds the number the
        // title settled on.
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[1].args, std::vector<std::string>{std::to_string(c.language)});
        EXPECT_EQ(title->titlePicture()->displayName(), c.picture);
        EXPECT_EQ(title->titlePicture()->parent(), title->titleLayer());
        EXPECT_EQ(title->titlePicture()->position(), Vec2(511, 557));
        // Worked out from the picture and not from the number, because 11 and 54 show the English
        // title too.
        const bool english = std::string(c.picture) == "ABC_back.png";
        EXPECT_EQ(title->light() != nullptr, english);
        EXPECT_EQ(title->isScheduled(&MainScreen::light_anim), english);
        // English has six pieces of art besides the picture and the panel, 6 + 1 + 1 = 8; the
        // other languages have just the last two.
        EXPECT_EQ(title->titleLayer()->childrenCount(), english ? 8u : 2u);  // art, picture, panel
    }
}

TEST_F(TitleScreen, EnglishTitleArtAndItsMotions) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    engine::Layer* layer = title->titleLayer();
    // Only the art has z order 1 in this layer, so the title picture and the panel are left out.
    // The size check and the look-up of each name together prove that these six pieces are there
    // and no others.
    std::map<std::string, engine::Node*> art;
    for (auto& child : layer->children())
        if (child->zOrder() == 1) art[child->displayName()] = child.get();
    const std::map<std::string, Vec2> where = {
        {"Wimbrovaback.png", {513, 419}}, {"Wimbrova.png", {515, 435}},     {"Light1.png", {516, 435}},
        {"Mainscreen_A.png", {366, 564}}, {"Mainscreen_B.png", {514, 575}}, {"Mainscreen_C.png", {655, 571}},
    };
    ASSERT_EQ(art.size(), where.size());
    for (auto& [name, at] : where) {
        ASSERT_TRUE(art.count(name)) << name;
        EXPECT_EQ(art[name]->position(), at) << name;
    }

    // Letters hop 20 high, staggered by half a second, every 2 s.
    const char* letters[3] = {"Mainscreen_A.png", "Mainscreen_B.png", "Mainscreen_C.png"};
    // One entry for each letter and each 2 s cycle: the greatest height reached and the time it
    // was reached.
    double peakTime[3][2] = {};
    float peak[3][2] = {};
    auto* back = art["Wimbrovaback.png"];
    auto* word = art["Wimbrova.png"];
    float backPeak[2] = {}, wordPeak[2] = {};
    // 240 frames are 4 s, two full cycles of the letters.
    for (int f = 1; f <= 240; ++f) {
        stepFrames(1);
        const double t = (f - 1) / 60.0;  // the first frame counts as time 0
        const int cycle = t < 2.0 ? 0 : 1;
        for (int i = 0; i < 3; ++i) {
            Vec2 base = where.at(letters[i]);
            float up = art[letters[i]]->positionY() - base.y;
            EXPECT_GE(up, -0.01f);
            // The strict comparison keeps the first frame at the greatest height, so the time
            // doesn't drift if the letter rests there.
            if (up > peak[i][cycle]) {
                peak[i][cycle] = up;
                peakTime[i][cycle] = t;
            }
        }
        // The pulses don't follow the letters' 2 s cycle, so they are split at 3.6 s; one has to
        // peak on each side of it.
        const int pulseCycle = t < 3.6 ? 0 : 1;
        backPeak[pulseCycle] = std::max(backPeak[pulseCycle], back->scaleX());
        wordPeak[pulseCycle] = std::max(wordPeak[pulseCycle], word->scaleX());
        // Resting between pulses at the stretched scale.
        if (std::abs(t - 3.0) < 1e-6) {
            // Reached once, in frame 181, as (181 - 1) / 60 = 3; the small tolerance only covers
            // rounding.
            EXPECT_NEAR(back->scaleX(), 1.0f, 1e-3);
            EXPECT_NEAR(word->scaleX(), 1.0f, 1e-3);
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(std::string(letters[i]) + " cycle " + std::to_string(c));
            EXPECT_NEAR(peak[i][c], 20.0f, 0.1f);
            // The middle letter's second peak, for example, is due at 0.5 + 0.5 * 1 + 2.0 * 1 = 3
            // s. Two frames either way are allowed.
            EXPECT_NEAR(peakTime[i][c], 0.5 + 0.5 * i + 2.0 * c, 2.0 / 60);
        }
    }
    for (int c = 0; c < 2; ++c) {
        // Sampled once a frame, the quick eased rise may show slightly under its top.
        EXPECT_NEAR(backPeak[c], 1.05f, 0.01f) << c;
        EXPECT_NEAR(wordPeak[c], 1.05f, 0.01f) << c;
    }
}

TEST_F(TitleScreen, LightKeepsOneFrameAnimationAlternatingEvery700ms) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    engine::Sprite* light = title->light();
    ASSERT_NE(light, nullptr);
    std::vector<std::string> seen;
    for (int f = 0; f < 60 * 12; ++f) {
        stepFrames(1);
        // The first two seconds are left out, as the frame animation need not be running from the
        // start.
        if (f > 60 * 2 + 1) {
            ASSERT_NE(light->getActionByTag(MainScreen::kLightAnimationTag), nullptr) << f;
            // The pulse and one frame animation, however many times light_anim ran.
            ASSERT_EQ(light->numberOfRunningActions(), 2u) << f;
        }
        // Adds an entry only when the picture changes, so the list holds the order of the pictures
        // and not how long each one stayed.
        if (seen.empty() || seen.back() != light->displayName()) seen.push_back(light->displayName());
    }
    ASSERT_GE(seen.size(), 4u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i % 2 == 0 ? "Light1.png" : "Light2.png") << i;
}

TEST_F(TitleScreen, TitleDropsInAndTakesATapOnlyOnceItHasLanded) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    engine::Layer* layer = title->titleLayer();
    // The two actions are the drop and the endless float.
    EXPECT_EQ(layer->numberOfRunningActions(), 2u);
    stepSeconds(0.8);
    // Taken at 0.8 s, after the voice that the title plays by itself at half a second; it uses the
    // same file as the tap and would otherwise be counted.
    std::size_t from = engine::audio().calls().size();
    tapDesign(centre(title->titlePicture()));
    EXPECT_EQ(audioCount(from, "effect"), 0);
    // Still two, so the early tap started no reaction on top of the drop.
    EXPECT_EQ(layer->numberOfRunningActions(), 2u);

    stepSeconds(0.8);  // past 1.5 s: landed, only the endless float is left
    EXPECT_EQ(layer->numberOfRunningActions(), 1u);
    EXPECT_NEAR(layer->positionX(), 0.0f, 1e-3);
    EXPECT_NEAR(layer->positionY(), 0.0f, 10.0f);  // within the float's hop
    from = engine::audio().calls().size();
    tapDesign(centre(title->titlePicture()));
    EXPECT_EQ(audioCount(from, "effect", "ZIZ WIMBROVA.mp3"), 1);
    // The float and the reaction to the tap. A second tap is ignored while both are running, just
    // as a tap was during the drop.
    EXPECT_EQ(layer->numberOfRunningActions(), 2u);
    // Mid-reaction, a second tap does nothing.
    from = engine::audio().calls().size();
    tapDesign(centre(title->titlePicture()));
    EXPECT_EQ(audioCount(from, "effect"), 0);
}

TEST_F(TitleScreen, PlayWaitsForItsEntryThenBurstsAndFadesToTheChooserOnce) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    engine::Sprite* play = title->playButton();
    EXPECT_EQ(play->zOrder(), 10);
    stepSeconds(1.15);  // still settling after its fly-in, but on screen
    // The entry and the idle pulse run side by side until the button has landed.
    ASSERT_EQ(play->numberOfRunningActions(), 2u);
    // Makes sure that the button is on the screen, so that the tap below is really turned down and
    // doesn't just miss.
    ASSERT_GT(centre(play).y, 0.0f);
    std::size_t from = engine::audio().calls().size();
    // A burst would be added as a child of the title, so an unchanged count shows that none was
    // started.
    std::size_t children = title->childrenCount();
    tapDesign(centre(play));
    EXPECT_EQ(audioCount(from, "effect"), 0);
    EXPECT_EQ(title->childrenCount(), children);
    EXPECT_TRUE(title->isTouchEnabled());

    stepSeconds(0.45);  // landed, waiting for its next idle pulse
    ASSERT_EQ(play->numberOfRunningActions(), 1u);
    EXPECT_EQ(play->position(), Vec2(512, 83));
    from = engine::audio().calls().size();
    tapDesign(centre(play));
    // An accepted tap turns the title's touch off at once, the first bar to starting the change of
    // scene twice.
    EXPECT_FALSE(title->isTouchEnabled());
    EXPECT_EQ(audioCount(from, "effect", "particle.mp3"), 1);
    engine::ParticleSystem* burst = nullptr;
    // Picks the burst by its file name as well as its type, since other particle systems may hang
    // under the title.
    for (auto& child : title->children())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get()))
            if (p->fileName() == "ForestGreen_Star_Explosion_Particle.plist") burst = p;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), Vec2(512, 83));
    EXPECT_EQ(burst->zOrder(), 1000);
    // The tap's own motion has joined the idle pulse, and this is the state in which the next tap
    // is refused.
    EXPECT_EQ(play->numberOfRunningActions(), 2u);

    // Even with touch forced on, the button in mid-pulse ignores a second tap.
    title->setTouchEnabled(true);
    from = engine::audio().calls().size();
    tapDesign(centre(play));
    EXPECT_EQ(audioCount(from, "effect"), 0);

    // Looks at the running transition in each frame for 3 s, long enough for the fade to begin and
    // end; one of another kind would set `other`.
    bool faded = false, other = false;
    for (int f = 0; f < 60 * 3; ++f) {
        stepFrames(1);
        if (auto* t = engine::director().runningTransition()) {
            faded |= t->transitionName() == "CCTransitionRoundFade";
            other |= t->transitionName() != "CCTransitionRoundFade";
        }
    }
    EXPECT_TRUE(faded);
    EXPECT_FALSE(other);
    EXPECT_FALSE(engine::director().isTransitionRunning());
    EXPECT_EQ(sceneName(), "SVL_LevelScreen");
    for (const std::string& line : engine::Log::instance().lines())
        EXPECT_EQ(line.find("ignored"), std::string::npos) << line;
}

TEST_F(TitleScreen, EachExpressionRowSetsItsAnimationsAndTimeScales) {
    // What one character has to be playing after the row was chosen.
    struct Expect {
        const char* name;
        bool loop;
        float timeScale;  // 0: not set by the row
    };
    struct Row {
        Expect elephant, leopard, giraffe, duck, girl, monkey;
        const char* girlAfter;  // what the girl plays once her first cue ends
        bool bubbles;
    };
    // In the first row the girl's cue plays once and gives way to her idle. In the other rows her
    // cue loops, so girlAfter repeats its name.
    const Row rows[4] = {
        {{"idle_EB", true, 0.8f},
         {"Looking_R_Side_Eb", true, 0},
         {"Leg_Up_Down", true, 0.8f},
         {"Idle_Eb", true, 0},
         {"BUBULE_end", false, 0},
         {"Movements", true, 0},
         "idle_EB",
         false},
        {{"DANCE", true, 0.8f},
         {"idal_Eb", true, 0},
         {"Idle_Eb", true, 0.8f},
         {"Idle2", true, 0},
         {"BUBULE_idle_EB", true, 0.8f},
         {"Hang_Eb", true, 0},
         "BUBULE_idle_EB",
         true},
        {{"DANCE_EB", true, 0.8f},
         {"idal_Eb", true, 0},
         {"Leg_Up_Down", true, 0.8f},
         {"Idle_Eb", true, 0},
         {"buble_start", true, 0.5f},
         {"Hang", true, 0},
         "buble_start",
         false},
        {{"SHOUTING_EB", true, 0.8f},
         {"Looking_R_Side_Eb", false, 0},
         {"Idle_Eb", true, 0.8f},
         {"Idle2", true, 0},
         {"idle_bubule_in", true, 0.8f},
         {"Idel_Eb", true, 0},
         "idle_bubule_in",
         false},
    };
    // A seed for each row: the row is the random number masked to 0..3.
    int seeds[4] = {-1, -1, -1, -1};
    // Tries seeds from 0 and keeps the first that leads to each row, until all four are found.
    // Masking with 3 leaves 0 to 3, so a draw ending in binary 10 gives index 2, which the log
    // calls "Random 3".
    for (int s = 0; s < 1000 && std::count(seeds, seeds + 4, -1) > 0; ++s) {
        engine::Random::instance().seed(s);
        int r = engine::Random::instance().next() & 3;
        if (seeds[r] < 0) seeds[r] = s;
    }
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        // A row still at -1 had no seed among the thousand tried.
        ASSERT_GE(seeds[n - 1], 0);
        engine::Director::reset();
        resetGlobals();
        ASSERT_NO_FATAL_FAILURE(toTitle());
        const Row& row = rows[n - 1];
        // The bubbles start only with the second row; try the others against running ones.
        if (!row.bubbles) title->bubbles()->resetSystem();
        // Shows that the time scale starts from 1, so a different value further down comes from
        // the row.
        EXPECT_EQ(title->girl()->timeScale(), 1.0f);

        engine::Log::instance().clear();
        std::size_t from = engine::audio().calls().size();
        // Seeded right before the call, because the search above looked at the first number after
        // seeding; another draw in between would lead to a different row.
        engine::Random::instance().seed(seeds[n - 1]);
        // Called by hand instead of waiting for its schedule, so exactly one row is applied.
        title->RandomExpression(0);
        EXPECT_TRUE(engine::Log::instance().hasLine("Random " + std::to_string(n)));

        const std::pair<engine::SkeletonAnimation*, Expect> cells[] = {
            {title->elephant(), row.elephant}, {title->leopard(), row.leopard},
            {title->giraffe(), row.giraffe},   {title->duck(), row.duck},
            {title->girl(), row.girl},         {title->monkey(), row.monkey},
        };
        for (auto& [c, e] : cells) {
            SCOPED_TRACE(c->displayName());
            EXPECT_EQ(c->currentAnimation(), e.name);
            EXPECT_EQ(c->currentLoop(), e.loop);
            // A row that sets no time scale leaves it at 1, as with the leopard and the monkey
            // throughout.
            EXPECT_FLOAT_EQ(c->timeScale(), e.timeScale > 0 ? e.timeScale : 1.0f);
        }
        EXPECT_EQ(title->bubbles()->isActive(), row.bubbles);
        EXPECT_EQ(audioCount(from, "effect", "bubble blow.mp3"), row.bubbles ? 1 : 0);

        // Placeholder animations last 1 s; the girl's first cue of row 1 gives way to her idle.
        stepSeconds(1.2);
        EXPECT_EQ(title->girl()->currentAnimation(), row.girlAfter);
    }
}

TEST_F(TitleScreen, ScenerySkeletonsAndButtonsStandWhereTheyBelong) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    struct Character {
        engine::SkeletonAnimation* node;
        const char* file;
        Vec2 at;
        float sx, sy;
        const char* idle;
        int z;
    };
    // A negative x scale mirrors a character without changing its size, as with the duck's -0.76
    // and 0.76. The monkey alone has z order 0, below the other five.
    const Character characters[] = {
        {title->girl(), "girl.json", {508, 30}, 0.5f, 0.5f, "idle_EB", 8},
        {title->duck(), "duck.json", {231, 646}, -0.76f, 0.76f, "Idle_Eb", 8},
        {title->giraffe(), "giraffemain.json", {77, 190}, -0.55f, 0.55f, "Idle_Eb", 8},
        {title->leopard(), "Leapord.json", {1004, 50}, 0.65f, 0.65f, "idal_Eb", 8},
        {title->elephant(), "elephant_main.json", {167, 5}, -0.6f, 0.6f, "idle_EB", 8},
        {title->monkey(), "Monkey_main.json", {833, 494}, -0.5f, 0.5f, "Idel_Eb", 0},
    };
    for (const Character& c : characters) {
        SCOPED_TRACE(c.file);
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.node->displayName(), c.file);
        EXPECT_EQ(c.node->position(), c.at);
        EXPECT_FLOAT_EQ(c.node->scaleX(), c.sx);
        EXPECT_FLOAT_EQ(c.node->scaleY(), c.sy);
        EXPECT_EQ(c.node->currentAnimation(), c.idle);
        EXPECT_TRUE(c.node->currentLoop());
        EXPECT_EQ(c.node->zOrder(), c.z);
    }
    EXPECT_FLOAT_EQ(title->monkey()->rotation(), 20.0f);
    EXPECT_FALSE(title->bubbles()->isActive());
    EXPECT_EQ(title->bubbles()->position(), Vec2(515, 235));
    EXPECT_FLOAT_EQ(title->bubbles()->scale(), 0.8f);
    EXPECT_EQ(title->bubbles()->zOrder(), 1000);
    // Only the schedule is checked here; what a run of it does is tested row by row above.
    EXPECT_TRUE(title->isScheduled(&MainScreen::RandomExpression));

    stepSeconds(1.6);  // the buttons have flown in
    EXPECT_EQ(title->languageButton()->position(), Vec2(55, 550));
    // The buttons stay apart, and the title picture covers none of them, however the title floats.
    for (int f = 0; f < 60 * 4; f += 10) {
        stepFrames(10);
        auto worldBox = [](const engine::Node* n) {
            // A bounding box is in the space of the node's parent. The nodes compared hang under
            // different parents, so each box is taken to world space first.
            return n->parent()->nodeToWorldTransform().applyRect(n->boundingBox());
        };
        engine::Rect toggle = worldBox(title->panelItem(MainScreen::kToggle));
        engine::Rect lang = worldBox(title->languageButton());
        engine::Rect play = worldBox(title->playButton());
        engine::Rect picture = worldBox(title->titlePicture());
        EXPECT_FALSE(toggle.intersectsRect(lang)) << f;
        EXPECT_FALSE(picture.intersectsRect(toggle)) << f;
        EXPECT_FALSE(picture.intersectsRect(lang)) << f;
        EXPECT_FALSE(picture.intersectsRect(play)) << f;
        EXPECT_FALSE(play.intersectsRect(lang)) << f;
    }

    // Flown out, the panel's buttons stay clear of each other, the title and its letters.
    tapDesign(centre(title->panelItem(MainScreen::kToggle)));
    ASSERT_EQ(title->panelOpen(), 1);
    stepSeconds(1.1);
    std::vector<engine::Rect> panel;
    // These boxes are in the menu's own space, and the others are moved into it below.
    for (int tag : {1000, 1002, 1003, 1004}) panel.push_back(title->panelItem(tag)->boundingBox());
    std::vector<engine::Rect> others;  // in the title layer's space, lifted by the highest hop
    for (auto& child : title->titleLayer()->children()) {
        if (child.get() == title->panelMenu()) continue;
        engine::Rect b = child->boundingBox();
        const std::map<std::string, float> restY = {
            {"Mainscreen_A.png", 564}, {"Mainscreen_B.png", 575}, {"Mainscreen_C.png", 571}};
        if (auto it = restY.find(child->displayName()); it != restY.end()) {
            // Takes the present hop out of the box and then makes it 20 taller, so it covers the
            // letter from rest to the top of its hop. With B at 583, for example, the box goes
            // down by 583 - 575 = 8 first.
            b.origin.y -= child->positionY() - it->second;
            b.size.height += 20;
        }
        // Both boxes hang under the title layer, so taking off the menu's place is enough and the
        // layer's float drops out: a bottom edge at 500 becomes 500 - 270 = 230.
        b.origin = b.origin - title->panelMenu()->position();
        others.push_back(b);
    }
    // Starting j at i + 1 compares each pair once and keeps a button from being compared with
    // itself.
    for (std::size_t i = 0; i < panel.size(); ++i) {
        for (std::size_t j = i + 1; j < panel.size(); ++j)
            EXPECT_FALSE(panel[i].intersectsRect(panel[j])) << i << j;
        for (const engine::Rect& o : others) EXPECT_FALSE(panel[i].intersectsRect(o)) << i;
    }
}

TEST_F(TitleScreen, MusicPlaysOnlyWhenSwitchedOnAndTheVoiceComesAtHalfASecond) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "music on" : "music off");
        restartWithMusic(on);
        ASSERT_EQ(sceneName(), "MainScreen");
        std::vector<std::string> music;
        // Takes each operation whose name begins with "music"; restartWithMusic() reset the audio,
        // so the list begins with this start-up.
        for (auto& c : engine::audio().calls())
            if (c.op.rfind("music", 0) == 0) music.push_back(c.op + ":" + c.file);
        if (on) {
            EXPECT_EQ(music,
                      (std::vector<std::string>{"music-stop:", "music:MAIN SCREEN .mp3", "music-volume:"}));
            EXPECT_TRUE(engine::audio().isBackgroundMusicPlaying());
            EXPECT_FLOAT_EQ(engine::audio().backgroundMusicVolume(), 1.0f);
        } else {
            EXPECT_TRUE(music.empty());
        }
        // No effect by 0.45 s and one by 0.55 s puts the voice at half a second, with the music
        // switched on or off.
        std::size_t from = engine::audio().calls().size();
        stepSeconds(0.45);
        EXPECT_EQ(audioCount(from, "effect"), 0);
        stepSeconds(0.1);
        EXPECT_EQ(audioCount(from, "effect", "ZIZ WIMBROVA.mp3"), 1);
        // The total of one shows that no other effect came along with the voice.
        EXPECT_EQ(audioCount(from, "effect"), 1);
    }
}

TEST_F(TitleScreen, BackKeyClosesTheLanguagePopupThenAsksTheHostForItsExitPrompt) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    stepSeconds(1.6);  // the language button has landed
    std::size_t from = engine::audio().calls().size();
    tapDesign(centre(title->languageButton()));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language.get()->parent(), title);
    EXPECT_EQ(language.get()->zOrder(), 1000);
    EXPECT_EQ(language.get()->position(), Vec2(0, 0));
    EXPECT_TRUE(OpenMultilanguage);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_FALSE(title->isTouchEnabled());
    EXPECT_EQ(audioCount(from, "effect", "Other button.mp3"), 1);
    // Opening the popup turns the title's touch off only for a moment; half a second later it is
    // on again although the popup is still open.
    stepSeconds(0.5);
    EXPECT_TRUE(title->isTouchEnabled());

    // Still inside the back-key guard: nothing happens.
    host->calls.clear();
    // About 2.1 s after the title was built, short of the 3 s guard.
    backKey();
    EXPECT_TRUE(OpenMultilanguage);
    EXPECT_TRUE(host->calls.empty());

    stepSeconds(1.0);  // past 3 s
    backKey();
    EXPECT_FALSE(OpenMultilanguage);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    // The shared pointer has to be empty once the popup is closed, and the loop below makes sure
    // that the node has left the title too.
    EXPECT_EQ(language, nullptr);
    for (auto& child : title->children()) EXPECT_NE(child->typeName(), "LanguageSelection");
    EXPECT_EQ(callNames(host->calls), (std::vector<std::string>{"ZYTPromotion_ShowMoreButton",
                                                                "ZYTPromotion_ShowHomeScreenPopup(true)"}));
    EXPECT_EQ(sceneName(), "MainScreen");

    host->calls.clear();
    // With no popup left to close, the same key now goes through to the host.
    backKey();
    EXPECT_EQ(callNames(host->calls), std::vector<std::string>{"getInstance"});
    EXPECT_TRUE(engine::Log::instance().contains("Open Web View......"));
    EXPECT_TRUE(engine::Log::instance().contains("Back Key Click"));
    EXPECT_EQ(sceneName(), "MainScreen");  // the host decides
}

TEST_F(TitleScreen, LeavingWithThePopupOpenLeavesNoOpenFlagsOrPointerBehind) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    stepSeconds(1.6);
    tapDesign(centre(title->languageButton()));
    ASSERT_NE(language, nullptr);
    ASSERT_TRUE(isMultiLanguagePopupOpen);

    engine::director().replaceScene(MainScreen::scene());
    stepFrames(1);
    // The old title went with its scene, so the fixture's pointer has to be fetched again before
    // it is used.
    title = static_cast<MainScreen*>(mainLayer());
    EXPECT_EQ(language, nullptr);
    EXPECT_FALSE(OpenMultilanguage);
    EXPECT_FALSE(isMultiLanguagePopupOpen);

    // The new title works: its panel opens and its back key reaches the host.
    stepSeconds(3.1);
    // Leftover open flags would block this tap, since the panel's buttons do nothing while
    // isMultiLanguagePopupOpen is set.
    tapDesign(centre(title->panelItem(MainScreen::kToggle)));
    EXPECT_EQ(title->panelOpen(), 1);
    // Opening the panel puts the back key to sleep for 1 s, so the press has to wait until it is
    // awake again.
    stepSeconds(1.1);
    host->calls.clear();
    backKey();
    EXPECT_EQ(callNames(host->calls), std::vector<std::string>{"getInstance"});
}

TEST_F(TitleScreen, LongPhoneShiftsTheLayerAndKeepsTheLanguageButtonAtTheEdge) {
    ASSERT_NO_FATAL_FAILURE(toTitle({1136, 640}));
    ASSERT_TRUE(isIphone5);
    EXPECT_FLOAT_EQ(title->positionX(), 44.0f);
    bool phoneBackground = false, phoneRopes = false;
    for (auto& child : title->children()) {
        // The layer's children are searched by picture, and |= keeps a match once it is found. The
        // background also has to be unstretched.
        phoneBackground |=
            child->displayName() == "main_Bg_iphone.png" && child->zOrder() == -1 && child->scaleX() == 1.0f;
        phoneRopes |= child->displayName() == "main_Ropes_iphone.png" && child->zOrder() == 1;
    }
    EXPECT_TRUE(phoneBackground);
    EXPECT_TRUE(phoneRopes);
    stepSeconds(1.6);
    // The layer is shifted by 44, so 11 + 44 = 55 keeps the button as far from the left edge as on
    // the usual window.
    EXPECT_EQ(title->languageButton()->position(), Vec2(11, 550));
    tapDesign(centre(title->languageButton()));
    ASSERT_NE(language, nullptr);
    // -44 + 44 = 0 takes the layer's shift out again, so the popup starts at the edge.
    EXPECT_EQ(language.get()->position(), Vec2(-44, 0));
}

}  // namespace
