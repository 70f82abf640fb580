/*
 * Opens the language pop-up over a running title screen and drives it with touches. The tests
 * check its layout, that taps don't get through it, and what closing it or choosing a language
 * does to the globals, the store, the host and the scene. Closing only parks the pop-up, so the
 * title below lives on; a choice replaces the whole scene, after which the pointers taken at the
 * start are stale. A test that loops over several cases resets the engine and the globals itself,
 * since the fixture does this only once per test.
 */
#include "screens/language_popup.h"

#include "app/scene_frame.h"
#include "engine/menu.h"
#include "tests/app/app_fixture.h"

namespace {

// Something under the pop-up that counts the taps reaching it.
class Beneath : public engine::Layer {
  public:
    bool init() override {
        // Lets the layer receive touches of its own, counted apart from the taps on its menu item.
        setTouchEnabled(true);
        auto item = engine::MenuItemImage::create("Language_0.png", "Language_0.png",
                                                  [this](engine::MenuItem*) { ++itemTaps; });
        auto menu = engine::Menu::create({item});
        // The tests tap (100, 100) to hit this item, so the two must move together.
        menu->setPosition(100, 100);
        addChild(menu);
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { ++layerTouches; }
    int itemTaps = 0, layerTouches = 0;
};

// The pop-up is reached through the game's global handle, language, which reads as null once the
// pop-up is gone.
class ShellLanguagePopup : public ShellFixture {
  protected:
    // The title screen with a pop-up opened on it the way its language button does.
    void openOnTitle(engine::Size window = {1024, 768}) {
        startUp(window);
        // Gives the title half a second to come up before anything is added to it. The ASSERTs
        // leave only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        stepSeconds(0.5);
        ASSERT_EQ(sceneName(), "MainScreen");
        title = mainLayer();
        auto under = engine::create<Beneath>();
        beneath = under.get();
        // Order 5 lies below the pop-up's 1000, so the pop-up has the first chance at a touch.
        title->addChild(under, 5);
        auto popup = LanguageSelection::create();
        ASSERT_TRUE(popup);
        language = popup.get();
        // Cancels the sideways shift of the title layer, so that the pop-up's own coordinates
        // match the window.
        popup->setPosition(-static_cast<float>(I5_Width), 0);
        title->addChild(popup, 1000);
        // Set by hand, as no button was tapped; the closing and choosing tests expect to see it
        // cleared.
        OpenMultilanguage = true;
        // Forgets the calls made during start-up, so the tests count only what the pop-up causes.
        host->calls.clear();
        stepFrames(1);
    }
    // Centre of a node in design space.
    static engine::Vec2 centre(engine::Node* n) {
        // Takes the middle in the node's own space and converts it, so parents' offsets and the
        // node's scale are included.
        engine::Size s = n->contentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    // Plain pointers into the running scene; once that scene is replaced they may be compared but
    // not followed.
    engine::Node* title = nullptr;
    Beneath* beneath = nullptr;
};

TEST_F(ShellLanguagePopup, ItemsAndPositions) {
    engine::Ptr<LanguageSelection> popup;
    {
        ASSERT_NO_FATAL_FAILURE(openOnTitle());
        // Shares ownership, so the pop-up stays alive for the rest of the test.
        popup = std::static_pointer_cast<LanguageSelection>(language.get()->shared());
    }
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_TRUE(popup->isTouchEnabled());

    engine::MenuItem* bg = popup->backgroundItem();
    // The tags 1000 and 1001 keep background and close button clear of the languages, whose tags
    // are their indices 0 to 10.
    EXPECT_EQ(bg->tag(), 1000);
    // The background is a menu item itself: enabled and as large as the window, it can catch the
    // taps that miss the buttons.
    EXPECT_TRUE(bg->isEnabled());
    EXPECT_EQ(bg->parent()->position(), engine::Vec2(512, 384));
    EXPECT_EQ(bg->displayName(), "Complete_PopupBg.png");
    engine::Node* box = nullptr;
    for (auto& child : bg->children())
        if (child->displayName() == "PopUp_Box.png") box = child.get();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->rotation(), 90.0f);
    EXPECT_EQ(box->position(), engine::Vec2(512, 384));  // the item's centre
    // The background covers the window.
    engine::Rect bgBox = bg->boundingBox();
    engine::Vec2 bgOrigin = bg->parent()->convertToWorldSpace(bgBox.origin);
    // The background may reach beyond the window, hence limits and not exact values.
    EXPECT_LE(bgOrigin.x, 0.0f);
    EXPECT_LE(bgOrigin.y, 0.0f);
    EXPECT_GE(bgOrigin.x + bgBox.size.width, 1024.0f);
    EXPECT_GE(bgOrigin.y + bgBox.size.height, 768.0f);

    engine::MenuItem* close = popup->closeItem();
    EXPECT_EQ(close->tag(), 1001);
    EXPECT_EQ(close->parent()->position(), engine::Vec2(880, 691));
    EXPECT_FLOAT_EQ(close->scale(), 1.0f);

    std::vector<engine::Rect> boxes;
    for (int i = 0; i < 11; ++i) {
        engine::MenuItem* item = popup->languageItem(i);
        EXPECT_EQ(item->tag(), i);
        EXPECT_EQ(item->displayName(), engine::format("Language_%d.png", i));
        EXPECT_FLOAT_EQ(item->scale(), 0.6f);
        EXPECT_EQ(item->parent()->position(), LanguageSelection::languagePosition(i));
        engine::Rect b = item->boundingBox();
        b.origin = item->parent()->convertToWorldSpace(b.origin);
        boxes.push_back(b);
    }
    engine::Rect c = close->boundingBox();
    c.origin = close->parent()->convertToWorldSpace(c.origin);
    // The close button joins the eleven languages, and each pair of the twelve boxes is compared
    // once: 12 * 11 / 2 = 66 pairs.
    boxes.push_back(c);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << i << " meets " << j;

    // Rows of four, four and three from the top down. Index 6 is row 1, column 2, so it sits at
    // (605, 393).
    const std::vector<engine::Vec2> expected = {{269, 594}, {440, 594}, {605, 594}, {765, 594},
                                                {269, 393}, {440, 393}, {605, 393}, {765, 393},
                                                {269, 201}, {440, 201}, {605, 201}};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(LanguageSelection::languagePosition(i), expected[i]);
}

TEST_F(ShellLanguagePopup, LongPhoneMovesTheCloseButtonAndCoversTheShiftedWindow) {
    // This window shape makes the game set isIphone5, which moves the close button 20 to the left,
    // from 880 to 860.
    ASSERT_NO_FATAL_FAILURE(openOnTitle({1136, 640}));
    ASSERT_TRUE(isIphone5);
    auto* popup = language.get();
    EXPECT_EQ(popup->closeItem()->parent()->position(), engine::Vec2(860, 691));
    // Placed against the title's shift, so its background lands on the window centre.
    EXPECT_EQ(centre(popup->backgroundItem()), engine::Vec2(512, 384));
}

TEST_F(ShellLanguagePopup, NoTapReachesWhatLiesBeneath) {
    ASSERT_NO_FATAL_FAILURE(openOnTitle());
    // The points are the item of Beneath, the centre, two opposite corners, and a gap between
    // languages: x 355 lies between the columns at 269 and 440, y 500 between the rows at 393 and
    // 594.
    for (engine::Vec2 p : {engine::Vec2(100, 100), engine::Vec2(512, 384), engine::Vec2(5, 5),
                           engine::Vec2(1019, 763), engine::Vec2(355, 500)})
        tapDesign(p);
    EXPECT_EQ(beneath->itemTaps, 0);
    EXPECT_EQ(beneath->layerTouches, 0);
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    // No call at all means that none of these taps set off a language or the close button.
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(ShellLanguagePopup, CloseParksThePopupAndShowsTheHomePopupOnlyOnTheTitle) {
    for (bool onTitle : {true, false}) {
        SCOPED_TRACE(onTitle ? "title" : "activity chooser");
        // Each round needs a fresh title, pop-up and store, or the first round's closing would
        // show in the second.
        engine::Director::reset();
        resetGlobals();
        engine::store().openInMemory();
        ASSERT_NO_FATAL_FAILURE(openOnTitle());
        // The scene is still the title; only the flag changes, as that is what the closing code
        // goes by.
        isMainScreen = onTitle;  // the activity chooser clears it
        auto* popup = language.get();
        // The index of the next audio call, so the click must be the first sound after the tap.
        std::size_t effects = engine::audio().calls().size();
        tapDesign(centre(popup->closeItem()));

        EXPECT_EQ(popup->position(), LanguageSelection::kParked);
        // Closing moves the pop-up away but leaves it a child of the title.
        EXPECT_EQ(popup->parent(), title);
        EXPECT_FALSE(OpenMultilanguage);
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        EXPECT_EQ(hostCalls("ZYTPromotion_ShowMoreButton").size(), 1u);
        auto home = hostCalls("ZYTPromotion_ShowHomeScreenPopup");
        EXPECT_EQ(home.size(), onTitle ? 1u : 0u);
        if (onTitle && !home.empty()) {
            EXPECT_EQ(home[0].args, std::vector<std::string>{"true"});
        }
        ASSERT_GT(engine::audio().calls().size(), effects);
        EXPECT_EQ(engine::audio().calls()[effects].file, "Other button.mp3");
        EXPECT_TRUE(hostCalls("My_LanguageCodeIs").empty());
        EXPECT_EQ(mainLayer(), title);

        // Parked, it takes nothing: the screen below gets its taps again.
        tapDesign({100, 100});
        EXPECT_EQ(beneath->itemTaps, 1);
    }
}

// For each of the eleven languages, the results due at once are checked before a frame runs, and
// the new title and the saved values afterwards.
TEST_F(ShellLanguagePopup, EachLanguageButtonChoosesItsLanguage) {
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        engine::Director::reset();
        resetGlobals();
        useStoreFile();
        ASSERT_NO_FATAL_FAILURE(openOnTitle());
        auto* popup = language.get();
        engine::Vec2 at = centre(popup->languageItem(i));
        engine::Size w = engine::director().windowSize();
        // In a 1024 x 768 window design points and pixels have the same size, so only y is
        // flipped.
        engine::Vec2 px(at.x, w.height - at.y);
        engine::director().dispatchTouch(engine::TouchPhase::Began, 1, px);
        stepFrames(1);
        // Sent by hand, as tapDesign() would step a frame after the release and the scene could
        // change before the checks below.
        engine::director().dispatchTouch(engine::TouchPhase::Ended, 1, px);
        EXPECT_EQ(LanguageID, i);
        EXPECT_FALSE(OpenMultilanguage);
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        auto told = hostCalls("My_LanguageCodeIs");
        ASSERT_GE(told.size(), 1u);
        EXPECT_EQ(told[0].args, std::vector<std::string>{std::to_string(i)});

        // Watches three frames, so that a transition ending early would still be noticed: the
        // title must be swapped in directly.
        bool transition = false;
        for (int f = 0; f < 3; ++f) {
            stepFrames(1);
            transition |= engine::director().isTransitionRunning();
        }
        EXPECT_FALSE(transition);
        EXPECT_EQ(sceneName(), "MainScreen");
        EXPECT_NE(mainLayer(), title);  // a new title screen
        EXPECT_EQ(LanguageID, i);       // which reads the saved choice
        EXPECT_EQ(language, nullptr);   // the old pop-up went with its scene

        // Read back from the file: the index and the flag that marks it as the player's own
        // choice.
        engine::store().open(storePath());
        EXPECT_TRUE(engine::store().getBool("IsLocalAppLanguage"));
        EXPECT_EQ(engine::store().getInt("MyMultiLanguageID"), i);
    }
}

TEST_F(ShellLanguagePopup, ChoiceOnTheActivityChooserSavesTellsTheHostAndShowsTheTitle) {
    useStoreFile();
    ASSERT_NO_FATAL_FAILURE(openOnTitle());
    // Stands in for the activity chooser, which needn't be opened for this.
    isMainScreen = false;
    auto* popup = language.get();
    tapDesign(centre(popup->languageItem(3)));
    stepFrames(1);
    EXPECT_EQ(hostCalls("ZYTPromotion_ShowHomeScreenPopup").size(), 1u);  // only the new title's
    auto told = hostCalls("My_LanguageCodeIs");
    ASSERT_EQ(told.size(), 2u);  // the choice, then the new title
    EXPECT_EQ(told[0].args, std::vector<std::string>{"3"});
    EXPECT_EQ(told[1].args, std::vector<std::string>{"3"});
    EXPECT_EQ(sceneName(), "MainScreen");

    // A restart keeps the choice whatever the device says.
    engine::Director::reset();
    // Clears LanguageID, so the 3 expected at the end can only come from the file.
    resetGlobals();
    engine::store().open(storePath());
    // A device language other than the default, which would win if the saved choice were ignored.
    engine::services().deviceLanguage = "fr";
    startUp();
    EXPECT_EQ(LanguageID, 3);
}

}  // namespace
