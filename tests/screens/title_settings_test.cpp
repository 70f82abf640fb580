/*
 * Checks the title's settings panel: how it is built from the sound switches, how its buttons fly
 * out and back, and what the music, effects and share buttons do. A test reaches the title through
 * the fixture, steps time forward, taps an item at its current centre, then reads node state,
 * recorded audio and host calls, the store or the saved picture. The waits matter, since the title
 * has to land before a tap and the panel's items sleep for a second after the toggle opens it.
 */
#include <cmath>
#include <filesystem>

#include "engine/render_texture.h"
#include "engine/texture.h"
#include "screens/language_popup.h"
#include "tests/screens/title_fixture.h"

namespace {

using engine::Color4B;
using engine::Vec2;

// Two of these colours differ by at least 127 in some channel (kMusicOn and kMusicOff in green,
// 255 against 128), far more than the 8 that near() allows.
constexpr Color4B kToggleColour{255, 0, 255, 255};
constexpr Color4B kMusicOn{0, 255, 0, 255};
constexpr Color4B kMusicOff{0, 128, 0, 255};
constexpr Color4B kMicOn{0, 0, 255, 255};
constexpr Color4B kMicOff{0, 0, 128, 255};
constexpr Color4B kShareColour{255, 255, 0, 255};

class TitleSettings : public TitleFixture {
  protected:
    // Plain, distinct pictures for the panel, so that the screenshot can be read pixel by pixel.
    void panelPictures(float musicWidth = 90, float effectsWidth = 90, float shareWidth = 90) {
        // Call this before toTitle(), so that the pictures and their widths are in place when the
        // panel is built. The on and off pictures of a switch share one width.
        auto& m = engine::TextureCache::instance().placeholders();
        m.set("main_Sett_setting.png", {{90, 90}, kToggleColour, ""});
        m.set("main_Sett_soundon.png", {{musicWidth, 90}, kMusicOn, ""});
        m.set("main_Sett_soundof.png", {{musicWidth, 90}, kMusicOff, ""});
        m.set("Mic_On.png", {{effectsWidth, 90}, kMicOn, ""});
        m.set("Mic_off.png", {{effectsWidth, 90}, kMicOff, ""});
        m.set("main_Sett_share.png", {{shareWidth, 90}, kShareColour, ""});
    }

    // Reads the current title, so `title` has to be set again after each restart before an item is
    // looked up.
    engine::MenuItemImage* item(int tag) const { return title->panelItem(tag); }

    // The centre is worked out at each tap because the panel hangs under the title layer, which
    // keeps floating.
    void tapItem(int tag) { tapDesign(centre(item(tag))); }

    // Past the back-key guard, the title landed; the toggle then flies the panel out.
    void openPanelAfterGuard() {
        // The back-key guard lasts 3 s from the building of the title, and the items wake 1 s
        // after the toggle opens the panel; each wait goes 0.1 s beyond its limit.
        stepSeconds(3.1);
        tapItem(MainScreen::kToggle);
        ASSERT_EQ(title->panelOpen(), 1);
        stepSeconds(1.1);
        ASSERT_TRUE(item(MainScreen::kShare)->isEnabled());
    }

    // Compares channel by channel, alpha included, and lets each be off by up to 8, so small
    // rounding in drawing or saving doesn't matter.
    static bool near(Color4B a, Color4B b) {
        auto d = [](int x, int y) { return std::abs(x - y) <= 8; };
        return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b) && d(a.a, b.a);
    }
    // A design point of an image the size of the design space, stored the right way up.
    static Color4B pixelAt(const engine::Texture& t, Vec2 p) {
        // Design space counts y upwards while the stored rows run from the top, hence the flip: in
        // a picture 768 high, y = 670.5 reads row 768 - 1 - 670 = 97. The point has to lie inside
        // the picture.
        return t.pixel(static_cast<int>(std::floor(p.x)), t.height() - 1 - static_cast<int>(std::floor(p.y)));
    }
};

TEST_F(TitleSettings, PanelIsBuiltStackedUnderItsToggleWithPicturesFromTheSwitches) {
    struct Case {
        bool music, effects;
        const char *musicPicture, *effectsPicture;
    };
    // The mixed third case would show a picture that followed the wrong switch, which the first
    // two cases can't tell.
    const Case cases[] = {{true, true, "main_Sett_soundon.png", "Mic_On.png"},
                          {false, false, "main_Sett_soundof.png", "Mic_off.png"},
                          {true, false, "main_Sett_soundon.png", "Mic_off.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.musicPicture) + " " + c.effectsPicture);
        engine::Director::reset();
        resetGlobals();
        startUp();
        // The switches are set between start-up and the frame that builds the title, which is when
        // the panel picks its pictures. That gap is why toTitle() isn't used here.
        isBackground_SoundOn = c.music;
        isEffect_SoundOn = c.effects;
        stepFrames(30);
        ASSERT_EQ(sceneName(), "MainScreen");
        title = static_cast<MainScreen*>(mainLayer());

        engine::Menu* menu = title->panelMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->parent(), title->titleLayer());
        EXPECT_EQ(menu->zOrder(), 10);
        EXPECT_EQ(menu->position(), Vec2(0, 270));
        // The toggle is the last child, after the three buttons that share its place and the
        // parked item 10005.
        std::vector<engine::Tag> order;
        for (auto& child : menu->children()) order.push_back(child->tag());
        EXPECT_EQ(order, (std::vector<engine::Tag>{1002, 1003, 1004, 10005, 1000}));
        // Closed, the four items lie on one point, and only the toggle is enabled to take a tap
        // there.
        for (int tag : {1000, 1002, 1003, 1004}) {
            EXPECT_EQ(item(tag)->position(), Vec2(55, 400)) << tag;
            EXPECT_FLOAT_EQ(item(tag)->scale(), 1.0f) << tag;
            EXPECT_EQ(item(tag)->isEnabled(), tag == 1000) << tag;
        }
        // Item 10005 is in the menu but parked far outside the screen and disabled, so it can be
        // neither seen nor tapped.
        EXPECT_EQ(item(10005)->position(), Vec2(1e7f, 1e7f));
        EXPECT_FALSE(item(10005)->isEnabled());
        EXPECT_EQ(item(10005)->displayName(), "Setting_5_1.png");
        EXPECT_EQ(item(1000)->displayName(), "main_Sett_setting.png");
        EXPECT_EQ(item(1004)->displayName(), "main_Sett_share.png");
        EXPECT_EQ(item(1002)->normalImage()->displayName(), c.musicPicture);
        EXPECT_EQ(item(1002)->selectedImage()->displayName(), c.musicPicture);
        EXPECT_EQ(item(1003)->normalImage()->displayName(), c.effectsPicture);
        EXPECT_EQ(item(1003)->selectedImage()->displayName(), c.effectsPicture);
        EXPECT_EQ(title->panelOpen(), 0);
        // The toggle shows in the upper left corner once the title has landed.
        stepSeconds(1.5);
        // The menu at (0, 270) and the item at (55, 400) add up to (55, 670); the 30 points of
        // slack leave room for the title's float.
        Vec2 at = centre(item(1000));
        EXPECT_NEAR(at.x, 55, 30);
        EXPECT_NEAR(at.y, 670, 30);
    }
}

TEST_F(TitleSettings, ButtonsFlyOutToTheRightByTheirOwnWidths) {
    // Three different widths, so that a step worked out from one shared width would put at least
    // one button in the wrong place.
    panelPictures(90, 120, 70);
    ASSERT_NO_FATAL_FAILURE(toTitle());
    stepSeconds(3.1);
    std::size_t from = engine::audio().calls().size();
    tapItem(MainScreen::kToggle);
    EXPECT_EQ(title->panelOpen(), 1);
    EXPECT_EQ(audioCount(from, "effect", "Other button.mp3"), 1);
    // The title keeps the id of its latest click, which here is also the last audio call made.
    EXPECT_EQ(title->lastClickId(), engine::audio().calls().back().id);
    EXPECT_FALSE(title->isKeypadEnabled());
    for (int tag : {1002, 1003, 1004}) EXPECT_FALSE(item(tag)->isEnabled()) << tag;

    // Looks at 0.95 s and again at 1.05 s, which pins the waking of the buttons to the 1 s mark.
    stepSeconds(0.95);
    EXPECT_FALSE(item(1002)->isEnabled());
    stepSeconds(0.1);
    // x + (w + 15) * i from the toggle at (55, 400), w being each item's own width.
    EXPECT_EQ(item(1002)->position(), Vec2(55 + (90 + 15) * 1, 400));
    // With the widths given above this is 55 + 135 * 2 = 325, and the next is 55 + 85 * 3 = 310,
    // so the third button ends up left of the second.
    EXPECT_EQ(item(1003)->position(), Vec2(55 + (120 + 15) * 2, 400));
    EXPECT_EQ(item(1004)->position(), Vec2(55 + (70 + 15) * 3, 400));
    EXPECT_EQ(item(1000)->position(), Vec2(55, 400));
    for (int tag : {1002, 1003, 1004}) EXPECT_TRUE(item(tag)->isEnabled()) << tag;
    EXPECT_TRUE(title->isKeypadEnabled());
}

TEST_F(TitleSettings, ClosingWithinASecondStillWakesTheBackKey) {
    struct Case {
        const char* name;
        double openAt;    // seconds after the title was built
        bool keyAtClose;  // the back key right after closing
    };
    // Opened at 3.1 s, the panel closes at about 3.6 s, past the 3 s guard, so the back key works
    // at once. Opened at 1.6 s, it closes at about 2.1 s and the key has to wait for the guard to
    // end.
    const Case cases[] = {{"after the guard", 3.1, true}, {"inside the guard", 1.6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::reset();
        resetGlobals();
        ASSERT_NO_FATAL_FAILURE(toTitle());
        stepSeconds(c.openAt);
        tapItem(MainScreen::kToggle);
        ASSERT_EQ(title->panelOpen(), 1);
        const std::uint32_t openClick = title->lastClickId();
        stepSeconds(0.5);
        // Taken before the closing tap, so that the opening click isn't counted again below.
        std::size_t from = engine::audio().calls().size();
        tapItem(MainScreen::kToggle);
        EXPECT_EQ(title->panelOpen(), 0);
        // The opening click is cut by the closing one.
        const auto& calls = engine::audio().calls();
        bool cut = false;
        for (std::size_t i = from; i < calls.size(); ++i)
            cut |= calls[i].op == "stop" && calls[i].id == openClick;
        EXPECT_TRUE(cut);
        EXPECT_EQ(audioCount(from, "effect", "Other button.mp3"), 1);
        EXPECT_EQ(title->isKeypadEnabled(), c.keyAtClose);

        stepSeconds(2.0);
        // The opening's own 1 s mark has passed by now as well; it must not have woken the buttons
        // of a closed panel.
        for (int tag : {1002, 1003, 1004}) {
            EXPECT_EQ(item(tag)->position(), Vec2(55, 400)) << tag;
            EXPECT_FALSE(item(tag)->isEnabled()) << tag;
        }
        EXPECT_TRUE(title->isKeypadEnabled());
        // Cleared so that the one call left can only come from this key press.
        host->calls.clear();
        backKey();
        ASSERT_EQ(host->calls.size(), 1u);
        EXPECT_EQ(host->calls[0].name, "getInstance");
    }
}

TEST_F(TitleSettings, MusicSwitchMutesWithoutStopping) {
    for (bool builtWithMusic : {true, false}) {
        SCOPED_TRACE(builtWithMusic ? "built with music" : "built silent");
        restartWithMusic(builtWithMusic);
        // restartWithMusic() builds a new title but leaves the fixture's pointer alone, so it is
        // fetched again in each round.
        title = static_cast<MainScreen*>(mainLayer());
        ASSERT_NO_FATAL_FAILURE(openPanelAfterGuard());

        std::size_t from = engine::audio().calls().size();
        std::uint32_t before = title->lastClickId();
        tapItem(MainScreen::kMusic);
        EXPECT_EQ(isBackground_SoundOn, !builtWithMusic);
        // Switching off only turns the volume down to 0, and switching on turns it back up to 1.
        EXPECT_FLOAT_EQ(engine::audio().backgroundMusicVolume(), builtWithMusic ? 0.0f : 1.0f);
        EXPECT_EQ(item(1002)->normalImage()->displayName(),
                  builtWithMusic ? "main_Sett_soundof.png" : "main_Sett_soundon.png");
        EXPECT_EQ(item(1002)->selectedImage()->displayName(), item(1002)->normalImage()->displayName());
        EXPECT_NE(title->lastClickId(), before);
        // audioCount() matches the whole operation name, so this counts the cut of an earlier
        // click and not a "music-stop".
        EXPECT_EQ(audioCount(from, "stop"), 1);

        tapItem(MainScreen::kMusic);
        EXPECT_EQ(isBackground_SoundOn, builtWithMusic);
        EXPECT_FLOAT_EQ(engine::audio().backgroundMusicVolume(), builtWithMusic ? 1.0f : 0.0f);
        EXPECT_EQ(item(1002)->normalImage()->displayName(),
                  builtWithMusic ? "main_Sett_soundon.png" : "main_Sett_soundof.png");
        // The title's music runs on underneath; switching on starts none.
        EXPECT_EQ(audioCount(from, "music-stop"), 0);
        EXPECT_EQ(audioCount(from, "music"), 0);
        // Built silent, the title started no music, so none is playing even though the switch was
        // on between the two taps.
        EXPECT_EQ(engine::audio().isBackgroundMusicPlaying(), builtWithMusic);
    }
}

TEST_F(TitleSettings, EffectsSwitchWritesSoundUI) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(openPanelAfterGuard());
    // The count has to grow with each tap, which shows that the switch is flushed to the store at
    // once and not left for later.
    unsigned flushes = engine::store().flushCount();
    tapItem(MainScreen::kEffects);
    EXPECT_FALSE(isEffect_SoundOn);
    EXPECT_FLOAT_EQ(engine::audio().effectsVolume(), 0.0f);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::store().getInt("sound_UI", -1), 0);
    EXPECT_GT(engine::store().flushCount(), flushes);
    EXPECT_EQ(item(1003)->normalImage()->displayName(), "Mic_off.png");
    EXPECT_EQ(item(1003)->selectedImage()->displayName(), "Mic_off.png");

    flushes = engine::store().flushCount();
    tapItem(MainScreen::kEffects);
    EXPECT_TRUE(isEffect_SoundOn);
    EXPECT_FLOAT_EQ(engine::audio().effectsVolume(), 1.0f);
    EXPECT_EQ(engine::store().getInt("sound_UI", -1), 1);
    EXPECT_GT(engine::store().flushCount(), flushes);
    EXPECT_EQ(item(1003)->normalImage()->displayName(), "Mic_On.png");
}

TEST_F(TitleSettings, ShareSavesTheScreenWithoutThePanelAndHandsItToTheHost) {
    panelPictures();
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(openPanelAfterGuard());
    const std::string path = engine::Files::instance().writablePath("Image_Save.png");
    // No file may be there beforehand, or finding one later would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(path));
    host->calls.clear();

    // Down, a frame, up: the share runs on the release; everything is read in that same frame.
    Vec2 at = centre(item(MainScreen::kShare));
    // Touches count y from the top, so design y is turned round; window and design space are both
    // 1024 by 768 here, so nothing needs scaling.
    engine::director().dispatchTouch(engine::TouchPhase::Began, 1, {at.x, 768 - at.y});
    stepFrames(1);
    // The title has floated on by a frame, so the release aims at the item's new centre.
    at = centre(item(MainScreen::kShare));
    engine::director().dispatchTouch(engine::TouchPhase::Ended, 1, {at.x, 768 - at.y});

    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(engine::Log::instance().contains("Image Captured Successfully"));
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].name, "Open_Share_Sheet");
    // The host is given the bare file name and not the full path.
    EXPECT_EQ(host->calls[0].args, std::vector<std::string>{"Image_Save.png"});
    // The panel is hidden for the capture alone and is back before the frame ends.
    for (int tag : {1000, 1002, 1003, 1004}) EXPECT_TRUE(item(tag)->isVisible()) << tag;

    auto saved = engine::Texture::loadPng(path);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->width(), 1024);
    ASSERT_EQ(saved->height(), 768);
    // The same frame drawn with the panel, to show that the points do hit the items.
    auto shown = engine::RenderTexture::create(1024, 768);
    shown->begin();
    // No frame has been stepped since the release, so the items stand just where they stood in the
    // saved picture.
    title->visit();
    shown->end();
    const std::pair<int, Color4B> items[] = {
        {1000, kToggleColour}, {1002, kMusicOn}, {1003, kMicOn}, {1004, kShareColour}};
    for (auto& [tag, colour] : items) {
        SCOPED_TRACE(tag);
        Vec2 p = centre(item(tag));
        // Both checks are needed: without the first, a point that missed its item would let the
        // second pass.
        EXPECT_TRUE(near(pixelAt(*shown->texture(), p), colour));
        EXPECT_FALSE(near(pixelAt(*saved, p), colour));
    }

    // Busy for 2 s: the buttons and the back key sleep.
    for (int tag : {1002, 1003, 1004}) EXPECT_FALSE(item(tag)->isEnabled()) << tag;
    EXPECT_FALSE(title->isKeypadEnabled());
    // Looks at 1.9 s and 2.1 s, on either side of the 2 s for which the share keeps the panel
    // busy.
    stepSeconds(1.9);
    EXPECT_FALSE(item(1004)->isEnabled());
    stepSeconds(0.2);
    for (int tag : {1002, 1003, 1004}) EXPECT_TRUE(item(tag)->isEnabled()) << tag;
    EXPECT_TRUE(title->isKeypadEnabled());
}

TEST_F(TitleSettings, NothingWorksWhileTheLanguagePopupIsOpen) {
    ASSERT_NO_FATAL_FAILURE(toTitle());
    ASSERT_NO_FATAL_FAILURE(openPanelAfterGuard());
    tapDesign(centre(title->languageButton()));
    ASSERT_TRUE(isMultiLanguagePopupOpen);
    host->calls.clear();
    std::size_t from = engine::audio().calls().size();
    unsigned flushes = engine::store().flushCount();
    // Calls the handler directly, so the result doesn't depend on whether the popup catches the
    // touch first.
    for (int tag : {1000, 1002, 1003, 1004}) title->ActionOnSettingPanel(item(tag));
    EXPECT_EQ(title->panelOpen(), 1);
    EXPECT_TRUE(isBackground_SoundOn);
    EXPECT_TRUE(isEffect_SoundOn);
    // Each button would leave a trace of its own: a click sound, a changed switch, a store flush,
    // a host call, a saved file or, for the toggle, a closed panel.
    EXPECT_EQ(engine::audio().calls().size(), from);
    EXPECT_EQ(engine::store().flushCount(), flushes);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(std::filesystem::exists(engine::Files::instance().writablePath("Image_Save.png")));
    // A share that had run would have put this button to sleep for 2 s.
    EXPECT_TRUE(item(1004)->isEnabled());
}

}  // namespace
