// The alphabet song: the timelines of both modes, the letters' schedule, both directions, the
// bursts, tap pops, the mode toggle, the restarts and what each way out does to the mode.
#include "minigames/song/phase8_music_view.h"

#include <map>
#include <sstream>

#include "app/startup/app_delegate.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/minigames/sheet_fixture.h"

namespace {

using namespace engine;

// Runs one song scene on a simulated clock and checks it frame by frame. A test calls openSong,
// which fixes the random direction and style, keeps the scene in s and its start in t0, then moves
// on with until or stepFrames to a moment counted from t0. StartView comes at 3.0 s, the letters'
// run begins at 4.0 s and the run's own restart falls at 46.0 s. A restart does not update s, so
// code that may step past one compares s with running() before reading it.
class MusicView : public MinigameFixture {
  protected:
    // Handed values sit in a shared random source and would outlive the test, where a leftover
    // could decide a draw in the next one.
    void TearDown() override {
        Random::instance().clearHanded();
        MinigameFixture::TearDown();
    }
    // A new song scene in the mode, going the direction (1 or 2) with the letter style (1..4).
    Phase8_musicView* openSong(int mode, int direction = 1, int style = 3) {
        view = mode;
        Random::instance().clearHanded();
        // The scene draws the direction first and the style second, both counted from zero:
        // direction 2 with style 4 is handed over as 1 and 3. Clearing first keeps a value left by
        // an earlier scene from taking the direction's place.
        Random::instance().handNext({direction - 1, style - 1});
        s = open<Phase8_musicView>();
        // open has already run one frame of 1/60 s, so taking it off puts t0 at the moment the
        // scene began.
        t0 = director().time() - 1.0 / 60;
        return s;
    }
    // The scene now running, if it is a song scene.
    Phase8_musicView* running() const { return dynamic_cast<Phase8_musicView*>(mainLayer()); }
    // Gives the time of the earliest play, or -1 if the file was not played, so a result of 0 or
    // more means it was heard. The stamps use the director's clock, which open starts afresh, so
    // tests compare them directly with 4.0 or 8.0.
    static double firstEffect(const std::string& file) {
        for (auto& c : audio().calls())
            if (c.op == "effect" && c.file == file) return c.t;
        return -1;
    }
    // The margin of 0.02 s is a little more than one frame (0.0167 s), so a call made one frame
    // off the schedule still counts.
    static bool stopAllAt(double t) {
        for (auto& c : audio().calls())
            if (c.op == "stop-all" && std::abs(c.t - t) < 0.02) return true;
        return false;
    }
    // Taps every live letter that stands on its row, frame by frame, until all are popped, the
    // scene changes or the time is up; returns the time of the last pop.
    double popEverything(double until) {
        double last = -1;
        // The scene is compared first, so poppedCount is read only while s is the one running. If
        // nothing gets popped before the time is up, the result stays -1.
        while (running() == s && s->poppedCount < kSongLetters && director().time() < until) {
            for (int i = 1; i <= kSongLetters; ++i) {
                Sprite* l = s->letters[i];
                // Letters waiting in the hat stand near y 104 at scale 0.4, while the rows lie at
                // 250 and 475. The limits 240 and 0.85 therefore pass over letters in the hat and
                // those still too small on their way to a row.
                if (s->isPopped(i) || l->positionY() < 240 || l->scaleX() < 0.85f) continue;
                tap(l->position());
                // tap runs a frame and the restart may fall within it, so the scene is checked
                // again before s is asked anything more.
                if (running() != s) break;
                if (s->isPopped(i)) last = director().time();
            }
            // The break above leaves only the inner loop. This test leaves the outer one too, and
            // spares a further frame once the last letter is popped.
            if (running() != s || s->poppedCount == kSongLetters) break;
            stepFrames(1);
        }
        return last;
    }
    Phase8_musicView* s = nullptr;
    double t0 = 0;
};

// Walks through one complete run per mode. Checks come in pairs just before and just after a
// scheduled moment, such as 2.97 and 3.0 or 45.98 and 46.02, so a step that comes too early fails
// as well as one that comes too late.
TEST_F(MusicView, SetUpThenStartViewThenTheRunInEitherMode) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "song" : "tap and learn");
        // These globals get values that differ from the ones expected after opening, otherwise the
        // checks below would pass even if the scene left them alone.
        Memory_lower_upper_manage = Memory_number_object_manage = true;
        Number_MemoryGame_Done = 3;
        openSong(mode);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(screenReported("AbcWimbrova_Phase8_musicView"));
        EXPECT_FALSE(Memory_lower_upper_manage);
        EXPECT_FALSE(Memory_number_object_manage);
        EXPECT_EQ(Number_MemoryGame_Done, 0);
        EXPECT_EQ(sharing_time_hidebutton, 8);
        EXPECT_EQ(music_setting.get()->position(), Vec2(700, 0));
        EXPECT_EQ(firstEffect("Curtain open.mp3"), 0);
        EXPECT_EQ(s->frontPicture->zOrder(), 12);
        EXPECT_EQ(s->modeToggle->displayName(), mode == 1 ? "phase8_btn2.png" : "phase8_btn1.png");
        EXPECT_FALSE(s->modeToggle->isVisible());
        EXPECT_FALSE(s->hat->isVisible());
        // Until StartView the letters have scale 0 and so cannot be seen, though they already
        // carry their number as tag and their string in place.
        for (int i = 1; i <= kSongLetters; ++i) {
            EXPECT_EQ(s->letters[i]->scaleX(), 0);
            EXPECT_EQ(s->letters[i]->tag(), i);
            EXPECT_EQ(s->letterStrings[i]->position(), Vec2(65, -55));
        }

        // The curtain, at 0.4 times the speed: waits 0.25 s, rises to 650 by 1.5 s, off by 3.25 s.
        until(t0 + 0.25);
        EXPECT_FLOAT_EQ(s->curtain->positionY(), 442);
        until(t0 + 1.5);
        EXPECT_NEAR(s->curtain->positionY(), 650, 5);
        // Two frames before StartView the hat is still hidden and the keypad off, so the back key
        // has no effect during the opening.
        until(t0 + 2.97);
        EXPECT_FALSE(s->hat->isVisible());
        EXPECT_FALSE(s->isKeypadEnabled());
        until(t0 + 3.0);
        EXPECT_TRUE(s->hat->isVisible());
        EXPECT_TRUE(s->modeToggle->isVisible());
        EXPECT_FLOAT_EQ(s->modeToggle->scaleX(), 1.0f);
        EXPECT_TRUE(stopAllAt(3.0));
        EXPECT_TRUE(s->isKeypadEnabled());
        EXPECT_EQ(s->letterStyle, 3);
        // StartView puts all the letters on one spot in the hat at scale 0.4. The picture name
        // joins style and letter, so style 3 gives letter 2 the file phase4_alpha3_2.png.
        for (int i = 1; i <= kSongLetters; ++i) {
            EXPECT_EQ(s->letters[i]->displayName(), format("phase4_alpha3_%d.png", i));
            EXPECT_FLOAT_EQ(s->letters[i]->scaleX(), 0.4f);
            EXPECT_EQ(s->letters[i]->position(), Vec2(175, 104));
            EXPECT_TRUE(s->letterStrings[i]->isVisible()) << "balloons have strings";
        }
        until(t0 + 3.25);
        EXPECT_NEAR(s->curtain->positionY(), 1200, 8);

        until(t0 + 4.02);
        // Each mode has its own introduction at 4.0 s, and the other mode's must not have been
        // played at all.
        if (mode == 1) {
            EXPECT_NEAR(firstEffect("LET'S LEARN ZIZ SONG.mp3"), 4.0, 0.02);
            EXPECT_EQ(firstEffect("TAP AND LEARN ALPHABETS .mp3"), -1);
        } else {
            EXPECT_NEAR(firstEffect("TAP AND LEARN ALPHABETS .mp3"), 4.0, 0.02);
            EXPECT_EQ(firstEffect("LET'S LEARN ZIZ SONG.mp3"), -1);
        }
        // Letter A leaves at 4.0 s and needs 0.5 s to reach its row, so by 4.55 s the hand can
        // point at it. Only tap and learn shows the hand.
        until(t0 + 4.55);
        EXPECT_EQ(s->handPointer->isVisible(), mode == 2);
        // The hat opens and shuts every 1.2 s.
        until(t0 + 4.0 + 0.85);
        EXPECT_EQ(s->hat->displayName(), "phase8_cap2.png");
        until(t0 + 4.0 + 1.05);
        EXPECT_EQ(s->hat->displayName(), "phase8_cap1.png");
        until(t0 + 8.05);
        // The song starts 4 s into the run, after the introduction. In tap and learn firstEffect
        // gives -1, which makes the left side false and matches the mode.
        EXPECT_EQ(firstEffect("ABCD Fenwix.mp3") >= 0, mode == 1);
        if (mode == 1) EXPECT_NEAR(firstEffect("ABCD Fenwix.mp3"), 8.0, 0.02);

        // 42 s after the run began the scene starts again at once, in the same mode.
        until(t0 + 45.98);
        EXPECT_EQ(running(), s);
        until(t0 + 46.02);
        ASSERT_NE(running(), nullptr);
        EXPECT_NE(running(), s);
        // The restart swaps the scenes without a fade, unlike the ways out tested further down.
        EXPECT_EQ(director().runningTransition(), nullptr);
        EXPECT_EQ(view, mode);
    }
}

// Every letter's course, measured in the running scene: when it leaves the hat, on which row it
// lands, and when its drift ends, in both modes.
TEST_F(MusicView, LettersLeaveTheHatOnScheduleAndDriftForTheirTimes) {
    // Delays count from the start of the run at 4.0 s, and drifts are the seconds spent crossing
    // after the 0.5 s flight from hat to row. The letter itself serves only to name a failing row.
    struct Row {
        char letter;
        bool upper;
        double songDelay, songDrift, tapDelay, tapDrift;
    };
    // Upper and lower rows alternate. In tap and learn the letters follow one another by 1 s from
    // C on, with drifts of 7.5 s above and 7 s below. The song keeps the same delays up to K, then
    // follows its own rhythm, and shortens the drifts of Q to 6.5 s and R to 6 s.
    const Row rows[kSongLetters] = {
        {'A', true, 0, 7.5, 0, 7.5},       {'B', false, 0.4, 7, 0.4, 7},
        {'C', true, 1.2, 7.5, 1.2, 7.5},   {'D', false, 2.2, 7, 2.2, 7},
        {'E', true, 3.2, 7.5, 3.2, 7.5},   {'F', false, 4.2, 7, 4.2, 7},
        {'G', true, 5.2, 7.5, 5.2, 7.5},   {'H', false, 6.2, 7, 6.2, 7},
        {'I', true, 7.2, 7.5, 7.2, 7.5},   {'J', false, 8.2, 7, 8.2, 7},
        {'K', true, 9.2, 7.5, 9.2, 7.5},   {'L', false, 9.5, 7, 10.2, 7},
        {'M', true, 9.9, 7.5, 11.2, 7.5},  {'N', false, 10.4, 7, 12.2, 7},
        {'O', true, 10.9, 7.5, 13.2, 7.5}, {'P', false, 11.4, 7, 14.2, 7},
        {'Q', true, 12.7, 6.5, 15.2, 7.5}, {'R', false, 13.5, 6, 16.2, 7},
        {'S', true, 14.2, 7.5, 17.2, 7.5}, {'T', false, 15.2, 7, 18.2, 7},
        {'U', true, 16.2, 7.5, 19.2, 7.5}, {'V', false, 17.2, 7, 20.2, 7},
        {'W', true, 18.4, 7.5, 21.2, 7.5}, {'X', false, 19.2, 7, 22.2, 7},
        {'Y', true, 20.9, 7.5, 23.2, 7.5}, {'Z', false, 21.7, 7, 24.2, 7},
    };
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "song" : "tap and learn");
        openSong(mode, 1, 1);  // bubbles: a song-mode burst leaves the position alone
        const double run = t0 + 4.0;
        until(run - 0.5);  // waiting in the hat
        std::map<int, double> left, ended;
        std::map<int, float> landedY;
        // The last drift ends in tap and learn with Z, at 24.2 + 0.5 + 7 = 31.7 s. Watching for 36
        // s covers it and stops short of the restart at 42 s, so s remains the running scene
        // throughout.
        while (director().time() < run + 36) {
            stepFrames(1);
            const double now = director().time() - run;
            for (int i = 1; i <= kSongLetters; ++i) {
                Vec2 p = s->letters[i]->position();
                if (!left.count(i) && p.x != 175) left[i] = now;  // the hops in the hat move y only
                // The height is taken once, 0.35 s after the letter left, when it has to be at its
                // row already.
                if (left.count(i) && !landedY.count(i) && now >= left[i] + 0.35) landedY[i] = p.y;
                // The upper row ends at 333 + 1100 = 1433 and the lower at 1434. One limit of 1433
                // serves both, noting a lower letter at most one point early, which the 0.04 s
                // margin absorbs.
                if (!ended.count(i) && p.x >= 333.5f + 1100 - 0.5f) ended[i] = now;
            }
        }
        for (int i = 1; i <= kSongLetters; ++i) {
            const Row& r = rows[i - 1];
            SCOPED_TRACE(r.letter);
            const double delay = mode == 1 ? r.songDelay : r.tapDelay;
            const double drift = mode == 1 ? r.songDrift : r.tapDrift;
            ASSERT_TRUE(left.count(i));
            EXPECT_NEAR(left[i], delay, 0.04);
            EXPECT_NEAR(landedY[i], r.upper ? 475 : 250, 5) << "hops are 4 high";
            ASSERT_TRUE(ended.count(i));
            EXPECT_NEAR(ended[i], delay + 0.5 + drift, 0.04);
        }
    }
}

// Direction 2 swaps the sides: the hat stands on the right, its picture is mirrored and the drift
// is negative. Row heights stay at 475 and 250, while the start of each row moves from about x 333
// to about 734.
TEST_F(MusicView, BothDirectionsPutHatStartRowsAndThresholdOnOneSide) {
    struct Case {
        int direction;
        Vec2 hat, start, upper, lower;
        bool mirrored;
        int drift;
    };
    const Case cases[] = {
        {1, {158, 88}, {175, 104}, {333, 475}, {334, 250}, false, 1100},
        {2, {875, 113}, {860, 130}, {734, 475}, {733, 250}, true, -1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        openSong(2, c.direction, 2);
        EXPECT_EQ(s->direction, c.direction);
        EXPECT_EQ(s->hat->position(), c.hat);
        EXPECT_EQ(s->hat->isFlipX(), c.mirrored);
        EXPECT_FLOAT_EQ(s->hat->scaleY(), 1.1f);
        EXPECT_EQ(s->handPointer->position(), c.upper);
        // The drift and the rows are read only after StartView has run.
        until(t0 + 3.0);
        EXPECT_EQ(s->driftDistance, c.drift);
        EXPECT_EQ(s->upperRowStart, c.upper);
        EXPECT_EQ(s->lowerRowStart, c.lower);
        EXPECT_EQ(s->letters[7]->position(), c.start);
        EXPECT_FALSE(s->letterStrings[7]->isVisible()) << "bubbles have no strings";
        // Letters that wait in the hat stay below the line that separates them from the rows.
        EXPECT_LT(s->letters[7]->boundingBox().maxY(), 213);
        // The hand keeps pace with letter A.
        until(t0 + 4.0 + 4.0);
        // By now A has spent 0.5 s in flight and 3.5 s of its 7.5 s drift. The hand is not fixed
        // to the letter, so 30 points of difference are allowed.
        EXPECT_NEAR(s->handPointer->positionX(), s->letters[1]->positionX(), 30);
    }
}

// Song mode: each letter bursts once, by itself, past its side's threshold, with its style's frames.
TEST_F(MusicView, SongModeBurstsEveryLetterOnceWithItsStylesFrames) {
    struct Case {
        int direction, style;
    };
    // The four cases cover all four styles, with one balloon style and one bubble style for each
    // direction.
    for (const Case& c : {Case{1, 3}, Case{2, 4}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.direction << " style " << c.style);
        openSong(1, c.direction, c.style);
        std::map<int, std::vector<std::string>> shown;
        std::map<int, float> burstX;
        until(t0 + 4.5);
        tap(s->letters[1]->position());  // taps do nothing in song mode
        EXPECT_FALSE(s->isPopped(1));
        // Runs until the scene replaces itself. The second comparison is needed because stepFrames
        // may bring the new scene, after which s must not be read.
        while (running() == s) {
            stepFrames(1);
            if (running() != s) break;
            for (int i = 1; i <= kSongLetters; ++i) {
                auto& names = shown[i];
                std::string n = s->letters[i]->displayName();
                // A name is added only when the picture changes, so the list holds the order of
                // pictures and not the frames each one lasted. A second burst would add its names
                // again and break the comparison below.
                if (names.empty() || names.back() != n) names.push_back(n);
                // Keeps the position in the first frame in which the burst is seen, to compare
                // with the threshold: beyond 800 when moving right, under 250 when moving left.
                if (s->burst[i] && !burstX.count(i)) burstX[i] = s->letters[i]->positionX();
            }
        }
        EXPECT_NEAR(director().time() - t0, 46.0, 0.02) << "the run's own restart";
        for (int i = 1; i <= kSongLetters; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(burstX.count(i));
            if (c.direction == 1)
                EXPECT_GT(burstX[i], 800);
            else
                EXPECT_LT(burstX[i], 250);
            std::vector<std::string> expected{format("phase4_alpha%d_%d.png", c.style, i)};
            for (const std::string& f : burstFrames(c.style, i)) expected.push_back(f);
            EXPECT_EQ(shown[i], expected) << "one burst, frames in order";
        }
        // The expected lists above come from burstFrames itself, so a wrong balloon number there
        // would go unnoticed. These literals pin it for four letters, which get the balloons 4, 2,
        // 1 and 3.
        EXPECT_EQ(burstFrames(3, 1)[0], "blastballon4_1.png");
        EXPECT_EQ(burstFrames(4, 2)[1], "blastballon2_2.png");
        EXPECT_EQ(burstFrames(3, 23)[2], "blastballon1_3.png");
        EXPECT_EQ(burstFrames(4, 24)[0], "blastballon3_1.png");
    }
}

TEST_F(MusicView, BurstsEndAtScaleZeroBalloonsAndBubblesAlike) {
    for (int style : {3, 1}) {
        SCOPED_TRACE(style);
        openSong(1, 1, style);
        until(t0 + 4.0 + 7.6);  // A has crossed x 800
        ASSERT_TRUE(s->burst[1]);
        EXPECT_FALSE(s->letterStrings[1]->isVisible());
        // Half a second is enough for the burst to finish and the letter to shrink away.
        stepSeconds(0.5);
        EXPECT_EQ(s->letters[1]->scaleX(), 0);
        EXPECT_EQ(s->letters[1]->opacity(), 255) << "the bubble fades in again at scale 0";
        EXPECT_EQ(allEffects(), 3) << "curtain, introduction and song only: bursts are silent";
    }
}

TEST_F(MusicView, TapPopsLettersOnTheirRowsOnlyOnceAndTogetherWhenTheyOverlap) {
    openSong(2);
    // B leaves the hat 0.4 s into the run, so after 0.1 s it is still waiting there and a tap on
    // it must neither pop it nor play its sound.
    until(t0 + 4.0 + 0.1);
    // B still waits in the hat, below the line.
    tap(s->letters[2]->position());
    EXPECT_FALSE(s->isPopped(2));
    EXPECT_EQ(effects("musicAlpha2.mp3"), 0);
    until(t0 + 4.0 + 1.0);
    tap(s->letters[1]->position());
    EXPECT_TRUE(s->isPopped(1));
    EXPECT_EQ(effects("musicAlpha1.mp3"), 1);
    EXPECT_FALSE(s->handPointer->isVisible());
    EXPECT_FALSE(s->letterStrings[1]->isVisible());
    EXPECT_EQ(s->poppedCount, 1);
    // The burst frames go on after the tap: 0.1 s later the second picture is showing.
    stepSeconds(0.1);
    EXPECT_EQ(s->letters[1]->displayName(), "blastballon4_2.png");
    tap(s->letters[1]->position());
    EXPECT_EQ(effects("musicAlpha1.mp3"), 1) << "a popped letter is ignored";
    EXPECT_EQ(s->poppedCount, 1);

    // Two letters under one finger pop together.
    until(t0 + 4.0 + 3.0);
    for (int i : {3, 4}) {
        // Without stopping the actions the drift would carry the letters off the common point
        // before the tap.
        s->letters[i]->stopAllActions();
        s->letters[i]->setPosition(600, 400);
    }
    tap(Vec2(600, 400));
    EXPECT_TRUE(s->isPopped(3));
    EXPECT_TRUE(s->isPopped(4));
    // A from the earlier tap and these two make three, so the repeated tap on A was not counted.
    EXPECT_EQ(s->poppedCount, 3);
}

TEST_F(MusicView, ATapPlayerPopsAllTwentySixAndTheSceneStartsAgainHalfASecondLater) {
    openSong(2, 2, 4);
    until(t0 + 4.0);
    // The limit of 45 s lies before the restart at 46 s, so a player that is too slow fails on the
    // count below and not through a changed scene.
    const double last = popEverything(t0 + 45);
    ASSERT_EQ(s->poppedCount, kSongLetters);
    for (int i = 1; i <= kSongLetters; ++i) EXPECT_EQ(effects(format("musicAlpha%d.mp3", i)), 1) << i;
    // Within the frame the scene is replaced 0.5 s after the last pop, long before the run's 42 s.
    while (running() == s) stepFrames(1);
    // last was read after the frame of the final tap, hence the margin of about one frame around
    // the half second.
    EXPECT_NEAR(director().time() - last, 0.5, 0.02);
    EXPECT_LT(director().time() - t0, 40);
    EXPECT_EQ(director().runningTransition(), nullptr);
    EXPECT_EQ(view, 2);
    // The count is read through running(), since s still points to the scene that was replaced.
    EXPECT_EQ(running()->poppedCount, 0);
}

// Switching hides the hat and letters, lowers the curtain and then opens a new scene in the other
// mode, 2.5 s after the tap. The two directions differ in one respect: leaving the song stops the
// sounds and hides the hand, while leaving tap and learn does neither.
TEST_F(MusicView, TheToggleSwitchesTheModeBothWaysThroughTheCurtain) {
    struct Case {
        int from, to;
        const char* shows;
        bool stopsSounds;
    };
    for (const Case& c : {Case{1, 2, "phase8_btn1.png", true}, Case{2, 1, "phase8_btn2.png", false}}) {
        SCOPED_TRACE(c.from);
        openSong(c.from);
        // Until StartView the toggle has no size.
        until(t0 + 2.0);
        tap(Vec2(978, 720));
        EXPECT_EQ(view, c.from);
        until(t0 + 4.0 + 1.0);
        // The hand and the number of stop-all calls are noted before the tap, because StartView
        // has already made such a call and only the difference tells what the toggle did.
        const bool handShown = s->handPointer->isVisible();
        const std::size_t stops = std::count_if(audio().calls().begin(), audio().calls().end(),
                                                [](auto& a) { return a.op == "stop-all"; });
        tap(s->modeToggle->position());
        EXPECT_EQ(view, c.to);
        EXPECT_EQ(s->modeToggle->displayName(), c.shows);
        // The count covers the whole scene, so exactly one sound also proves that the tap at 2.0 s
        // went unheard.
        EXPECT_EQ(effects("tap button.mp3"), 1);
        EXPECT_FALSE(s->isTouchEnabled());
        EXPECT_FALSE(s->hat->isVisible());
        for (int i = 1; i <= kSongLetters; ++i) EXPECT_FALSE(s->letters[i]->isVisible());
        EXPECT_EQ(std::count_if(audio().calls().begin(), audio().calls().end(),
                                [](auto& a) { return a.op == "stop-all"; }),
                  stops + (c.stopsSounds ? 1 : 0));
        EXPECT_EQ(s->handPointer->isVisible(), c.stopsSounds ? false : handShown);
        // With these callbacks cancelled, neither can fire while the curtain is coming down.
        EXPECT_FALSE(s->isScheduled(&Phase8_musicView::changeScene));
        EXPECT_FALSE(s->isScheduled(&SceneFrame::ScaleMyView));
        // Depth 10 keeps the curtain under the front picture, which is at 12.
        EXPECT_EQ(s->curtain->zOrder(), 10);
        stepSeconds(1.75);
        EXPECT_NEAR(s->curtain->positionY(), 420, 1);
        const double switched = director().time();
        while (running() == s) stepFrames(1);
        // After 1.75 s of the 2.5 s, 0.75 s remain. The margin of 0.03 s takes in the frame that
        // tap itself ran.
        EXPECT_NEAR(director().time() - switched, 2.5 - 1.75, 0.03);
        EXPECT_EQ(director().runningTransition(), nullptr);
        // The new scene builds its toggle from the changed view, so the choice has survived the
        // replacement.
        EXPECT_EQ(running()->modeToggle->displayName(), c.shows);
    }
}

// Starts from tap and learn so that a reset to the song is visible: moving to the next or previous
// scene sets view to 1, while both ways to the menu leave it at 2.
TEST_F(MusicView, EachWayOutKeepsOrResetsTheMode) {
    struct Case {
        const char* way;
        const char* target;
        int viewAfter;
        int buttonSounds;
    };
    const Case cases[] = {
        {"next", "Matching_Alphabates", 1, 1},
        {"previous", "Matching_Number", 1, 0},
        {"corner menu", "SVL_LevelScreen", 2, 1},
        {"back key", "SVL_LevelScreen", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        openSong(2);
        // Just after StartView at 3.0 s, when the keypad has been enabled and the back key can
        // work.
        until(t0 + 3.1);
        const std::string way = c.way;
        if (way == "next") {
            tap(s->nextButton->position());
            EXPECT_FALSE(s->isTouchEnabled());
            EXPECT_FALSE(s->isScheduled(&Phase8_musicView::MoveBubblesAction)) << "all steps cancelled";
            // The next button leaves with a short delay: the song is still there after 0.25 s and
            // gone after about 0.3 s.
            stepSeconds(0.25);
            EXPECT_EQ(sceneName(), "Phase8_musicView");
            stepSeconds(0.05);
        } else if (way == "previous") {
            s->PreviousScene();  // its button is parked off screen
        } else if (way == "corner menu") {
            tap(Vec2(45, 720));
        } else {
            director().dispatchBackKey();
        }
        // One more frame lets the requested scene take over, and the fade is still running when
        // its name is read.
        stepFrames(1);
        EXPECT_EQ(sceneName(), c.target);
        EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
        EXPECT_EQ(view, c.viewAfter);
        EXPECT_EQ(effects("Other button.mp3"), c.buttonSounds);
    }
}

// The scene also corrects view itself, so a later restart opens in mode 1 and not in 7.
TEST_F(MusicView, AModeOtherThanTapAndLearnIsTheSong) {
    openSong(7);
    EXPECT_EQ(view, 1);
    EXPECT_EQ(s->modeToggle->displayName(), "phase8_btn2.png");
    until(t0 + 4.02);
    EXPECT_NEAR(firstEffect("LET'S LEARN ZIZ SONG.mp3"), 4.0, 0.02);
}

TEST_F(MusicView, LongPhoneShiftsTheLayerAndUsesThePhonePictures) {
    // The phone flags must be set before the scene is built, as it picks its pictures and
    // positions then.
    longPhone();
    openSong(1);
    EXPECT_EQ(s->positionX(), 44);
    EXPECT_EQ(s->background->displayName(), "phase8_backi-phone5.png");
    EXPECT_EQ(s->curtain->displayName(), "phase4_curtain-iphone.png");
    EXPECT_EQ(s->frontPicture->displayName(), "phase8_fronti-phone5.png");
    // The layer is moved right by 44, so the toggle is placed 44 further left within it and still
    // appears at x 978.
    EXPECT_EQ(s->modeToggle->position(), Vec2(978 - 44, 720));
    EXPECT_FLOAT_EQ(s->nextButton->scaleX(), 0.9f);
    EXPECT_EQ(music_setting.get()->position(), Vec2(744, 0));
}

// On a 1136 x 640 window the toggle keeps its 1024 x 768 screen place against the layer's shift,
// wholly on screen, and a tap there switches the mode.
TEST_F(MusicView, OnALongPhoneTheToggleStaysOnScreenAndATapThereSwitchesTheMode) {
    const Size window(1136, 640);
    // open and tap assume a 1024 x 768 window, so this test does their work by hand. The window
    // size and the phone detection have to come after the reset and before the scene is built.
    Director::reset();
    audio().reset();
    director().setWindowSize(window);
    detectLongPhone(window.width, window.height);
    ASSERT_EQ(I5_Width, 44);
    view = 1;
    Random::instance().handNext({0, 2});
    director().runWithScene(Phase8_musicView::scene());
    stepFrames(1);
    s = running();
    ASSERT_NE(s, nullptr);
    t0 = director().time() - 1.0 / 60;
    until(t0 + 4.0 + 1.0);

    const Rect box = s->modeToggle->boundingBox();
    // Both corners are converted to world points, which include the layer's shift. Their middle
    // must be 978, as on a screen without the shift.
    const Vec2 lo = s->convertToWorldSpace(box.origin), hi = s->convertToWorldSpace({box.maxX(), box.maxY()});
    EXPECT_GE(lo.x, 0);
    EXPECT_LE(hi.x, 1024) << "wholly on screen";
    EXPECT_FLOAT_EQ((lo.x + hi.x) / 2, 978);

    // Scales the design point to window pixels, with y counted from the top: x is 978 * 1136 /
    // 1024, about 1085, and y is 48 * 640 / 768 = 40.
    const Vec2 pixel(978.0f * window.width / 1024, (768 - 720) * window.height / 768);
    director().dispatchTouch(TouchPhase::Began, 1, pixel);
    director().dispatchTouch(TouchPhase::Ended, 1, pixel);
    stepFrames(1);
    EXPECT_EQ(view, 2);
    EXPECT_EQ(s->modeToggle->displayName(), "phase8_btn1.png");
}

// Placeholder sizes: tap-and-learn letters of one row never overlap at full size, and the toggle
// stays clear of the next button.
TEST_F(MusicView, LettersOfARowNeverMeetInTapAndLearn) {
    openSong(2, 1, 2);
    until(t0 + 4.0);
    while (director().time() < t0 + 4.0 + 36) {
        stepFrames(1);
        // Stepping by two pairs only letters of the same row, as odd numbers go above and even
        // ones below.
        for (int a = 1; a <= kSongLetters; ++a)
            for (int b = a + 2; b <= kSongLetters; b += 2) {
                Sprite *la = s->letters[a], *lb = s->letters[b];
                // Letters in the hat share one spot at scale 0.4 and would overlap there by
                // design, so only pairs at full size are compared.
                if (la->scaleX() < 0.89f || lb->scaleX() < 0.89f) continue;
                // Past the far edge the letters come to rest on one another, out of sight.
                const Rect screen(0, 0, 1024, 768);
                if (!screen.intersectsRect(la->boundingBox()) || !screen.intersectsRect(lb->boundingBox()))
                    continue;
                ASSERT_FALSE(la->boundingBox().intersectsRect(lb->boundingBox()))
                    << a << " and " << b << " at " << director().time() - t0;
            }
    }
    EXPECT_FALSE(s->modeToggle->boundingBox().intersectsRect(s->nextButton->boundingBox()));
    EXPECT_LE(s->modeToggle->boundingBox().size.height, 140);
}

// The script QA uses to play tap-and-learn through must keep up with the letters.
TEST_F(MusicView, TapScriptPopsEveryLetterAndSeesTheRestart) {
    TestScript script;
    audio().reset();
    // Nothing is handed over here, so direction and style come from the seeded source, and the
    // seed makes each run the same.
    Random::instance().seed(22);
    ASSERT_TRUE(script.play("song_tap_all.txt"));
    double lastPop = -1;
    for (int i = 1; i <= kSongLetters; ++i) {
        EXPECT_EQ(effects(format("musicAlpha%d.mp3", i)), 1) << i;
        lastPop = std::max(lastPop, firstEffect(format("musicAlpha%d.mp3", i)));
    }
    std::vector<double> opened;
    for (auto& a : analytics->screens)
        if (a.name == "AbcWimbrova_Phase8_musicView") opened.push_back(a.t);
    // One opening is the script's own and the second is the restart after the last pop; a third
    // would mean the scene had started again too soon.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NEAR(opened[1] - lastPop, 0.5, 0.02);
    EXPECT_EQ(view, 2);
}

}  // namespace
