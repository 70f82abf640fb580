/*
 * Checks the pop-out settings menu in two states: parked out of reach, as each activity in the
 * table sets it up, and unparked on a plain layer where its items can be tapped. The table rows
 * hold expected numbers; a test opens a row's scene, then reads the main layer and the panel
 * global back and compares. The sharing tests fire the share item, load the saved picture from
 * disk and look at single pixels. Panel globals, switches, director and recorded calls are shared
 * state, so opening a scene resets the director first, and loops clear the recordings they are
 * about to count.
 */
#include "chrome/setting_panel.h"

#include <functional>

#include "app/startup/scene_list.h"
#include "effects/particle_setup.h"
#include "engine/menu.h"
#include "engine/registries.h"
#include "engine/render_texture.h"
#include "engine/texture.h"
#include "minigames/bubbles/phase4_bubble_blast.h"
#include "minigames/bubbles/phase5_count_view.h"
#include "minigames/memory/matching_alphabates.h"
#include "minigames/memory/matching_number.h"
#include "minigames/memory/memory_game.h"
#include "minigames/sheet/phase6_printer_view.h"
#include "minigames/song/phase8_music_view.h"
#include "tests/effects/effects_fixture.h"
#include "tracing/lower/lower.h"
#include "tracing/numbers/numbers.h"

namespace {

using namespace engine;

// Tells how many buttons of its own an activity has next to the menu: NextAndPrevious means two,
// with next listed first, while Back and Previous both mean one, which is parked.
enum class Buttons { Back, NextAndPrevious, Previous };

// One row of expectations for an activity. The panel and particle fields point at globals that the
// activity fills while it is set up, so they are meaningful only after open().
struct Activity {
    const char* name;
    // A factory rather than a scene, so that a test can set the globals first and have the set-up
    // read them.
    std::function<Ptr<Scene>()> scene;
    // The value sharing_time_hidebutton must hold once the activity is open; a share uses it to
    // find whose buttons to hide.
    int number;
    NodeRef<SettingPanel>* panel;
    Vec2 at;      // the menu layer, design point, before the long-phone shift
    // Multiplied by I5_Width and added to at.x: with a width of 44, 770 becomes 814, and the
    // printable sheet's -150 becomes -194.
    float shift;  // +1: moved right by I5_Width, -1: left
    int z;
    // 1 lets the items fly out in a row, 0 in a column.
    int layout;
    // Null for activities whose particles are not checked; particlesZ is then unused.
    NodeRef<ParticleSetup>* particles;
    int particlesZ;
    const char* screen;
    Buttons buttons;
};

// Tests pick rows by index (0 Phase2, 1 the numbers, 2 the letter bubbles, 4 the printable sheet,
// 6 the song), so a new row belongs at the end, or those indices must be changed too.
const Activity kActivities[] = {
    {"Phase2",
     [] { return Phase2::scene(); },
     2,
     &p2_setting,
     {770, 0},
     1,
     200000,
     1,
     &phase2_Particle,
     10000,
     "AbcWimbrova_Phase2",
     Buttons::Back},
    {"phase3_Numbers",
     [] { return phase3_Numbers::scene(); },
     3,
     &p3_setting,
     {770, 0},
     1,
     200000,
     1,
     &PtrclNumber,
     10000,
     "AbcWimbrova_phase2_phase3_Numbers",
     Buttons::Back},
    {"Phase4_bubbleBlast",
     [] { return Phase4_bubbleBlast::scene(); },
     4,
     &p4_setting,
     {770, 0},
     1,
     200000,
     1,
     nullptr,
     0,
     "AbcWimbrova_Phase4_bubbleBlast",
     Buttons::NextAndPrevious},
    {"Phase5_countView",
     [] { return Phase5_countView::scene(); },
     5,
     &p5_setting,
     {770, 0},
     1,
     200000,
     1,
     &PtrclCountView,
     10000,
     "AbcWimbrova_Phase5_countView",
     Buttons::NextAndPrevious},
    {"Phase6_printerView",
     [] { return Phase6_printerView::scene(); },
     6,
     &p6_setting,
     {-150, 10},
     -1,
     200000,
     0,
     nullptr,
     0,
     "AbcWimbrova_Phase6_printerView",
     Buttons::NextAndPrevious},
    {"Matching_Number",
     [] { return Matching_Number::scene(); },
     7,
     &matching_setting,
     {770, 0},
     1,
     10000,
     1,
     &Matching_Number_Particle,
     1000,
     "AbcWimbrova_Matching_Number",
     Buttons::NextAndPrevious},
    {"Phase8_musicView",
     [] { return Phase8_musicView::scene(); },
     8,
     &music_setting,
     {700, 0},
     1,
     200000,
     1,
     nullptr,
     0,
     "AbcWimbrova_Phase8_musicView",
     Buttons::NextAndPrevious},
    {"Matching_Alphabates",
     [] { return Matching_Alphabates::scene(); },
     9,
     &m1_setting,
     {770, 0},
     1,
     10000,
     1,
     &Matching_Alphabates_Particle,
     1000,
     "AbcWimbrova_Matching_Alphabates",
     Buttons::Previous},
};

// Where parked nodes are put, far beyond the 1024 by 768 design space. It is compared exactly, so
// an item that has moved even partly back fails.
const Vec2 kParked(1e8f, 1e8f);

// Opens activities from the table and gathers what they leave behind: their buttons, reported
// screens, clicks, log lines and the saved picture.
class ActivityMenu : public EffectsFixture {
  protected:
    // Runs a new scene of the activity; returns its main layer.
    SceneFrame* open(const Activity& a) {
        // Drops the scene of the previous pass before the next one runs, since the loops open many
        // activities within one test.
        Director::reset();
        director().runWithScene(a.scene());
        stepFrames(1);
        return dynamic_cast<SceneFrame*>(mainLayer());
    }
    // Takes the buttons from the activity's own list of nodes to hide for a share, so the activity
    // must be a SettingPanelOwner. Null entries are dropped and the order is kept: callers rely on
    // next coming before previous, and on the parked button being last.
    static std::vector<Node*> ownButtons(Node* activity) {
        std::vector<Node*> out;
        for (Node* n : dynamic_cast<SettingPanelOwner*>(activity)->nodesHiddenForShare())
            if (n) out.push_back(n);
        return out;
    }
    bool screenReported(const std::string& name) const {
        for (auto& s : analytics->screens)
            if (s.name == name) return true;
        return false;
    }
    // A running total of recorded button sounds. Tests that care about one tap take the count
    // before it and compare after.
    static std::size_t buttonClicks() { return audioCalls("effect", "Other button.mp3").size(); }
    // Counts lines that contain the text anywhere, so a common prefix such as "Marvessa" counts a
    // whole group of messages.
    std::size_t logCount(const std::string& line) const {
        std::size_t n = 0;
        for (auto& l : Log::instance().lines())
            if (l.find(line) != std::string::npos) ++n;
        return n;
    }
    // Reads the picture back from the writable folder, so the checks see what really reached the
    // disk.
    static TexturePtr savedImage() {
        return Texture::loadPng(Files::instance().writablePath("Image_Save.png"));
    }
    // The saved picture at a design point (image rows run top down).
    static Color4B at(const TexturePtr& image, Vec2 p) {
        // Design points count from the bottom and image rows from the top: in a picture 768 high,
        // y 120 is read from row 768 - 1 - 120 = 647.
        return image->pixel(static_cast<int>(p.x), image->height() - 1 - static_cast<int>(p.y));
    }
    // Calls the action directly, because the share item of a parked menu cannot be reached by a
    // tap.
    static void share(SettingPanel* panel) { panel->ActionOnSettingPanel(panel->item(SettingPanel::kShare)); }
};

// Runs the whole table twice, for a normal and a long phone, and checks placement, parking, the
// extra buttons, and that hiding and showing the menu does not bring parked items back.
TEST_F(ActivityMenu, EveryActivityPlacesItsMenuParksTheItemsAndAddsItsButtons) {
    for (bool longPhone : {false, true}) {
        for (const Activity& a : kActivities) {
            SCOPED_TRACE(std::string(a.name) + (longPhone ? " long phone" : ""));
            // Both phone globals must be set before the scene is made, as the set-up works out its
            // positions from them.
            isIphone5 = longPhone;
            I5_Width = longPhone ? 44 : 0;
            // Without clearing, a screen reported by an earlier row would satisfy the checks
            // below, above all the settings panel's own name, which is expected in every row.
            analytics->screens.clear();
            *a.panel = nullptr;
            SceneFrame* activity = open(a);
            ASSERT_NE(activity, nullptr);
            EXPECT_EQ(activity->typeName(), a.name);
            EXPECT_TRUE(screenReported(a.screen));
            EXPECT_TRUE(screenReported("AbcWimbrova_SettingPanel"));
            EXPECT_EQ(sharing_time_hidebutton, a.number);

            // The global was nulled before the scene was opened, so a panel found here was put
            // there by this set-up and is not left over.
            SettingPanel* panel = a.panel->get();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->parent(), activity);
            EXPECT_EQ(panel->position(), Vec2(a.at.x + a.shift * I5_Width, a.at.y));
            EXPECT_EQ(panel->zOrder(), a.z);
            EXPECT_EQ(panel->layout, a.layout);
            EXPECT_EQ(panel->open, 0);
            // Walks the tags from toggle to share, which relies on these being consecutive
            // numbers.
            for (int tag = SettingPanel::kToggle; tag <= SettingPanel::kShare; ++tag) {
                ASSERT_NE(panel->item(tag), nullptr);
                EXPECT_EQ(panel->item(tag)->position(), kParked) << tag;
                EXPECT_TRUE(panel->item(tag)->isVisible()) << tag;
                EXPECT_FLOAT_EQ(panel->item(tag)->scaleX(), longPhone ? 0.95f : 1.0f) << tag;
            }

            if (a.particles) {
                ASSERT_NE(a.particles->get(), nullptr);
                EXPECT_EQ(a.particles->get()->parent(), activity);
                EXPECT_EQ(a.particles->get()->zOrder(), a.particlesZ);
            }

            auto buttons = ownButtons(activity);
            // The printable sheet's seven own buttons come before its next and parked ones.
            const bool sheet = dynamic_cast<Phase6_printerView*>(activity) != nullptr;
            // The size test keeps the erase within the list; if the sheet came with fewer buttons,
            // the count check below reports it.
            if (sheet && buttons.size() >= 7) buttons.erase(buttons.begin(), buttons.begin() + 7);
            ASSERT_EQ(buttons.size(), a.buttons == Buttons::NextAndPrevious ? 2u : 1u);
            for (Node* b : buttons) {
                EXPECT_EQ(b->parent(), activity);
                EXPECT_EQ(b->zOrder(), 10000);
                EXPECT_EQ(b->displayName(), "Button_Back.png");
            }
            // The next button uses the same picture as the back button, mirrored. It is placed
            // from the right edge, so on a long phone it stands at 974 - 44 = 930.
            if (a.buttons == Buttons::NextAndPrevious) {
                auto* next = dynamic_cast<Sprite*>(buttons[0]);
                ASSERT_NE(next, nullptr);
                EXPECT_EQ(next->position(), Vec2(974.0f - I5_Width, 620));
                EXPECT_TRUE(next->isFlipX());
            }
            // Holds for both kinds of row: with two buttons the last is the previous one, with one
            // button it is the only one.
            EXPECT_EQ(buttons.back()->position(), kParked);

            // The toggle is where it would show without the parking, yet a tap there does nothing.
            const std::size_t clicks = buttonClicks();
            // An unparked toggle sits at (199, 711) inside the panel, so with the panel at (770,
            // 0) the tap lands on (969, 711).
            tapDesign(panel->position() + Vec2(199, 711));
            EXPECT_EQ(panel->open, 0);
            // On the printable sheet that spot is its own corner menu button's.
            if (!sheet) EXPECT_EQ(buttonClicks(), clicks);

            // Visibility only: the items stay parked.
            panel->HideSettingPanel();
            for (int tag = SettingPanel::kToggle; tag <= SettingPanel::kShare; ++tag) {
                EXPECT_FALSE(panel->item(tag)->isVisible());
                EXPECT_EQ(panel->item(tag)->position(), kParked);
            }
            panel->ShowSettingPanel();
            for (int tag = SettingPanel::kToggle; tag <= SettingPanel::kShare; ++tag) {
                EXPECT_TRUE(panel->item(tag)->isVisible());
                EXPECT_EQ(panel->item(tag)->position(), kParked);
            }
        }
    }
}

// Checks which keys and memory-game globals a set-up touches, and also which it must leave alone.
TEST_F(ActivityMenu, SetUpsWriteTheirSwitchesAndResetTheMemoryGameState) {
    // Both switches are on before anything opens, so the test can tell a key that was not written
    // from one written with its default.
    hideHint2 = true;
    hideAlpha = true;
    open(kActivities[0]);
    EXPECT_TRUE(store().getBool("hideHint2"));
    EXPECT_TRUE(store().has("hideAnim2") && store().has("hideAlpha2"));
    // hideAlpha is true at this point, yet Phase2 writes only the keys ending in 2; the plain ones
    // appear when the numbers activity opens.
    EXPECT_FALSE(store().has("hideAlpha"));
    open(kActivities[1]);
    EXPECT_TRUE(store().getBool("hideAlpha"));
    EXPECT_TRUE(store().has("hideAnim") && store().has("hideHint"));

    // Set to values other than the reset ones, so that a reset can be seen. This is repeated
    // before the song, because the sheet has already cleared part of it.
    Memory_number_object_manage = Memory_lower_upper_manage = true;
    Number_MemoryGame_Done = 3;
    open(kActivities[4]);  // the printable sheet
    EXPECT_FALSE(Memory_number_object_manage);
    // The sheet clears only the number flag and the counter; the lower and upper case flag is
    // cleared by the song, as checked further down.
    EXPECT_TRUE(Memory_lower_upper_manage);
    EXPECT_EQ(Number_MemoryGame_Done, 0);
    Memory_number_object_manage = Memory_lower_upper_manage = true;
    Number_MemoryGame_Done = 3;
    open(kActivities[6]);  // the song
    EXPECT_FALSE(Memory_number_object_manage || Memory_lower_upper_manage);
    EXPECT_EQ(Number_MemoryGame_Done, 0);
}

// The name in the table must work as the registry key and must also be the type name of the
// scene's first child, so a factory registered under the wrong name fails.
TEST_F(ActivityMenu, RegisteredByNameForTheChooserAndTheNextChain) {
    registerScenes();
    for (const Activity& a : kActivities) {
        SCOPED_TRACE(a.name);
        ASSERT_TRUE(SceneRegistry::instance().has(a.name));
        auto s = SceneRegistry::instance().make(a.name);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->children().empty());
        EXPECT_EQ(s->children().front()->typeName(), a.name);
    }
}

// Parking the menu stops no sound: each activity's set-up stops the sound effects itself, all but
// the printable sheet and the numbers memory game, whose effects play on into them.
TEST_F(ActivityMenu, ParkingStopsNoSoundAndEachSetUpStopsTheEffectsWhereItsActivityDoes) {
    auto p = SettingPanel::create();
    ASSERT_NE(p, nullptr);
    // Creating the panel comes before this reset, so the empty call list below speaks for
    // Hide_Buttons alone.
    audio().reset();
    p->Hide_Buttons();
    for (int tag = SettingPanel::kToggle; tag <= SettingPanel::kShare; ++tag)
        EXPECT_EQ(p->item(tag)->position(), kParked) << tag;
    EXPECT_TRUE(audio().calls().empty());

    registerScenes();
    // The flag says whether the set-up stops all effects; the names must match the registry keys.
    const std::pair<const char*, bool> setUps[] = {
        {"phase1", true},
        {"Phase2", true},
        {"phase3_Numbers", true},
        {"Phase4_bubbleBlast", true},
        {"Phase5_countView", true},
        {"Phase6_printerView", false},
        {"Matching_Number", false},
        {"Phase8_musicView", true},
        {"Matching_Alphabates", true},
    };
    for (auto [name, stops] : setUps) {
        SCOPED_TRACE(name);
        Director::reset();
        audio().reset();
        // An effect is left running before the scene is made. The scene is only made, not run, so
        // a stop has to happen while it is being built.
        const std::uint32_t playing = audio().playEffect("Other button.mp3", false);
        auto scene = SceneRegistry::instance().make(name);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(!audioCalls("stop-all").empty(), stops);
        // Checks the result besides the recorded call: where the set-up does not stop effects,
        // this one must still be playing.
        EXPECT_EQ(audio().isEffectPlaying(playing), !stops);
    }
}

// A menu that is not parked, as the items would work if they were reachable.
class OpenMenu : public ActivityMenu {
  protected:
    // Puts a panel at (770, 0) without hiding its buttons, so the items stay in their closed
    // stack, where taps reach the toggle.
    void SetUp() override {
        ActivityMenu::SetUp();
        auto p = SettingPanel::create();
        ASSERT_NE(p, nullptr);
        p->setPosition(770, 0);
        layer->addChild(p, 200000);
        panel = p.get();
        stepFrames(1);
    }
    // Item positions are relative to the panel, so the two are added; with the menu closed this
    // gives (969, 711).
    Vec2 toggleSpot() const { return panel->position() + panel->item(SettingPanel::kToggle)->position(); }
    // Leaves out the toggle, which stays enabled while the menu is closed. This is not the
    // opposite of allEnabled(): a half-enabled menu is true here and false there.
    bool anyEnabled() const {
        for (int tag = SettingPanel::kBack; tag <= SettingPanel::kShare; ++tag)
            if (panel->item(tag)->isEnabled()) return true;
        return false;
    }
    bool allEnabled() const {
        for (int tag = SettingPanel::kBack; tag <= SettingPanel::kShare; ++tag)
            if (!panel->item(tag)->isEnabled()) return false;
        return true;
    }
    // A plain pointer; the layer holds the panel as its child, so it is valid as long as the panel
    // stays on that layer.
    SettingPanel* panel = nullptr;
};

// Opens and closes the same panel once per layout, so the first pass must leave it closed and
// stacked for the second to start correctly.
TEST_F(OpenMenu, ToggleFliesTheItemsOutInARowOrAColumnAndBack) {
    struct Case {
        int layout;
        // Seconds from the tap until the items can be used.
        double enabledAfter;
    };
    for (Case c : {Case{1, 2.0}, Case{0, 1.0}}) {
        SCOPED_TRACE(c.layout ? "row" : "column");
        panel->layout = c.layout;
        // Closed, all items lie on the toggle's own spot.
        const Vec2 stack(199, 711);
        for (int tag = SettingPanel::kToggle; tag <= SettingPanel::kShare; ++tag)
            ASSERT_EQ(panel->item(tag)->position(), stack);
        EXPECT_FALSE(anyEnabled());
        EXPECT_TRUE(panel->item(SettingPanel::kToggle)->isEnabled());

        const std::size_t clicks = buttonClicks();
        tapDesign(toggleSpot());
        EXPECT_EQ(panel->open, 1);
        EXPECT_EQ(buttonClicks(), clicks + 1);
        // Remembers the sound of the opening tap, so that the closing tap can be shown to cut it
        // off.
        const std::uint32_t openClick = audioCalls("effect", "Other button.mp3").back().id;
        EXPECT_FALSE(anyEnabled());

        // Brackets the moment of enabling: for the row, still disabled at 1.9 s and enabled at
        // 2.05 s; for the column, 0.9 s and 1.05 s.
        stepSeconds(c.enabledAfter - 0.1);
        EXPECT_FALSE(anyEnabled());
        stepSeconds(0.15);
        EXPECT_TRUE(allEnabled());
        // Leaves time for the movement to finish before the resting places are measured.
        stepSeconds(1.0);
        for (int i = 1; i <= 4; ++i) {
            MenuItem* it = panel->item(SettingPanel::kToggle + i);
            Size box = it->boundingBox().size;
            // A row goes left by one box width per item and a column goes down by 1.1 box heights.
            // With a box 50 wide, the third item in a row rests at x 199 - 3 * 50 = 49.
            Vec2 expected = c.layout ? Vec2(stack.x - i * box.width, stack.y)
                                     : Vec2(stack.x, stack.y - i * 1.1f * box.height);
            EXPECT_NEAR(it->positionX(), expected.x, 0.01) << i;
            EXPECT_NEAR(it->positionY(), expected.y, 0.01) << i;
        }
        MenuItem* toggle = panel->item(SettingPanel::kToggle);
        EXPECT_EQ(toggle->position(), stack);
        EXPECT_FLOAT_EQ(toggle->scaleX(), 1);  // the squash is over
        EXPECT_FLOAT_EQ(toggle->scaleY(), 1);

        tapDesign(toggleSpot());
        EXPECT_EQ(panel->open, 0);
        // Closing disables the items at once, before they have flown back, so a tap on a moving
        // item does nothing.
        EXPECT_FALSE(anyEnabled());
        EXPECT_TRUE(stopped(openClick));
        stepSeconds(1.1);
        for (int tag = SettingPanel::kBack; tag <= SettingPanel::kShare; ++tag)
            EXPECT_EQ(panel->item(tag)->position(), stack) << tag;
        EXPECT_FALSE(anyEnabled());
    }
}

// The enabling is delayed, so a menu closed in the meantime must not have its items switched on by
// it later.
TEST_F(OpenMenu, ClosingBeforeTheItemsAreEnabledKeepsThemDisabled) {
    tapDesign(toggleSpot());
    stepSeconds(0.5);
    tapDesign(toggleSpot());
    // Longer than both enabling delays of the test above (2 s and 1 s), so a late enabling would
    // show.
    stepSeconds(3.0);
    EXPECT_EQ(panel->open, 0);
    EXPECT_FALSE(anyEnabled());
}

// The back item silences what is playing, disables the items at once and changes the scene after a
// short wait.
TEST_F(OpenMenu, BackItemLeavesForTheActivityChooser) {
    registerScenes();
    const std::uint32_t playing = audio().playEffect("voice.mp3");
    panel->ActionOnSettingPanel(panel->item(SettingPanel::kBack));
    EXPECT_TRUE(touchedBack);
    EXPECT_FALSE(audio().isEffectPlaying(playing));
    EXPECT_EQ(buttonClicks(), 1u);
    EXPECT_FALSE(anyEnabled());
    // No transition at 0.45 s but one at 0.55 s, which places the change at about half a second
    // after the tap.
    stepSeconds(0.45);
    EXPECT_EQ(director().runningTransition(), nullptr);
    stepSeconds(0.1);
    TransitionScene* t = director().runningTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transitionName(), "CCTransitionRoundFade");
    EXPECT_DOUBLE_EQ(t->duration(), 1.0);
    ASSERT_FALSE(t->inScene()->children().empty());
    EXPECT_EQ(t->inScene()->children().front()->typeName(), "SVL_LevelScreen");
}

// Taps each switch off and on again, so both flags end as they began, and checks flag, volume and
// picture together after every tap.
TEST_F(OpenMenu, MusicAndEffectsSwitchesFlipTheirGlobalVolumeAndPicture) {
    struct Case {
        int tag;
        bool* flag;
        // The name under which the audio recorder logs the volume change: music and effects have
        // separate ones.
        const char* volumeOp;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {SettingPanel::kMusic, &isBackground_SoundOn, "music-volume", "main_Sett_soundon.png",
         "main_Sett_soundof.png"},
        {SettingPanel::kEffects, &isEffect_SoundOn, "volume", "Mic_On.png", "Mic_off.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        MenuItemImage* it = panel->item(c.tag);
        // The loop expects off first and then on, so it holds only if the switch starts on.
        ASSERT_TRUE(*c.flag);
        EXPECT_EQ(it->normalImage()->displayName(), c.on);
        for (bool expected : {false, true}) {
            panel->ActionOnSettingPanel(it);
            EXPECT_EQ(*c.flag, expected);
            ASSERT_FALSE(audioCalls(c.volumeOp).empty());
            EXPECT_FLOAT_EQ(audioCalls(c.volumeOp).back().value, expected ? 1.0f : 0.0f);
            EXPECT_EQ(it->normalImage()->displayName(), expected ? c.on : c.off);
        }
        // The button sound of one tap is cut by the next.
        auto clicks = audioCalls("effect", "Other button.mp3");
        ASSERT_GE(clicks.size(), 2u);
        // The last entry but one is the sound of the first of the two taps.
        EXPECT_TRUE(stopped(clicks[clicks.size() - 2].id));
    }
    // Flipping the switches leaves this key out of the store.
    EXPECT_FALSE(store().has("sound_UI"));

    // A menu made while the switches are off starts with the off pictures.
    isBackground_SoundOn = isEffect_SoundOn = false;
    // The pictures are chosen from the globals when the panel is created, so the flags have to be
    // changed before this call.
    auto later = SettingPanel::create();
    EXPECT_EQ(later->item(SettingPanel::kMusic)->normalImage()->displayName(), "main_Sett_soundof.png");
    EXPECT_EQ(later->item(SettingPanel::kMusic)->selectedImage()->displayName(), "main_Sett_soundof.png");
    EXPECT_EQ(later->item(SettingPanel::kEffects)->normalImage()->displayName(), "Mic_off.png");
}

// On the printable sheet the previous button moves with the menu even though it starts parked; the
// letter bubbles serve as the contrast, where it stays parked throughout.
TEST_F(ActivityMenu, PrintableSheetSlidesItsPreviousButtonWithTheMenu) {
    for (const Activity& a : {kActivities[4], kActivities[2]}) {
        SCOPED_TRACE(a.name);
        SceneFrame* activity = open(a);
        SettingPanel* panel = a.panel->get();
        // The previous button is the last of the activity's own buttons in both rows used here.
        Node* previous = ownButtons(activity).back();
        panel->ActionOnSettingPanel(panel->item(SettingPanel::kToggle));
        stepSeconds(1.7);
        Vec2 opened = previous->position();
        panel->ActionOnSettingPanel(panel->item(SettingPanel::kToggle));
        stepSeconds(1.7);
        if (a.number == 6) {
            EXPECT_NEAR(opened.x, 48, 0.01);
            EXPECT_NEAR(opened.y, 240, 0.01);
            // Closing does not park the button again: after one round trip it rests at (45, 637),
            // on screen.
            EXPECT_NEAR(previous->positionX(), 45, 0.01);
            EXPECT_NEAR(previous->positionY(), 637, 0.01);
        } else {
            EXPECT_EQ(opened, kParked);
            EXPECT_EQ(previous->position(), kParked);
        }
    }
}

// Adds a marker to look for in the picture and a count of how often the share sheet was opened.
class ScreenshotShare : public ActivityMenu {
  protected:
    // The activity with a red square at (200, 100) to find in the picture.
    SceneFrame* openWithMarker(const Activity& a) {
        SceneFrame* activity = open(a);
        // The bubble games' stage would cover the spots the buttons leave clear.
        if (auto* letters = dynamic_cast<Phase4_bubbleBlast*>(activity)) {
            letters->backBackground->setVisible(false);
            letters->curtain->setVisible(false);
        }
        if (auto* counting = dynamic_cast<Phase5_countView*>(activity)) {
            counting->backBackground->setVisible(false);
            counting->curtain->setVisible(false);
        }
        auto marker = LayerColor::create(Color4B{255, 0, 0, 255}, 40, 40);
        // The square covers x 200 to 240 and y 100 to 140, so tests look at its middle, (220,
        // 120).
        marker->setPosition(200, 100);
        activity->addChild(marker, 5);
        return activity;
    }
    std::size_t shareSheets() const { return hostCalls("Open_Share_Sheet").size(); }
};

TEST_F(ScreenshotShare, CapturesTheUnsqueezedActivityWithoutItsButtonsAndSharesOnce) {
    const Activity& a = kActivities[2];  // the letter bubbles
    SceneFrame* activity = openWithMarker(a);
    SettingPanel* panel = a.panel->get();
    Node* next = ownButtons(activity).front();
    // 80 stands for a vertical scale of 0.8; the capture must undo it for the picture and put it
    // back afterwards.
    ScalePixels = 80;
    activity->ScaleMyView_Init();
    ASSERT_FLOAT_EQ(activity->scaleY(), 0.8f);

    share(panel);
    ASSERT_EQ(shareSheets(), 1u);
    EXPECT_EQ(hostCalls("Open_Share_Sheet")[0].args, std::vector<std::string>{"Image_Save.png"});
    const char* lines[] = {"Marvessa After Btn Action", "Marvessa After HideSettingPanel",
                           "Marvessa After ShowSettingPanel", "Marvessa After demoClass::Open_Share_Sheet"};
    // The search position is not set back between messages, so finding all four also proves that
    // they were logged in this order.
    std::size_t from = 0;
    const auto& log = Log::instance().lines();
    for (const char* l : lines) {
        while (from < log.size() && log[from].find(l) == std::string::npos) ++from;
        EXPECT_LT(from, log.size()) << l;
    }

    TexturePtr image = savedImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 1024);
    EXPECT_EQ(image->height(), 768);
    // The marker where it stands at full size, not where the squeeze shows it.
    Color4B marker = at(image, {220, 120});
    EXPECT_EQ(marker.a, 255);
    EXPECT_EQ(marker.r, 255);
    // Squeezed towards the top edge, the marker's middle would be at 768 - (768 - 120) * 0.8 =
    // 249.6; that spot must be empty in the picture.
    EXPECT_EQ(at(image, {220, 768 - (768 - 120) * 0.8f}).a, 0);
    // No next button.
    for (Vec2 p : {Vec2(974, 620), Vec2(930, 575), Vec2(1018, 665)}) EXPECT_EQ(at(image, p).a, 0);

    // Everything as it was.
    EXPECT_FLOAT_EQ(activity->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(activity->scaleY(), 0.8f);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(panel->isVisible());
    for (int tag = SettingPanel::kToggle; tag <= SettingPanel::kShare; ++tag)
        EXPECT_TRUE(panel->item(tag)->isVisible());

    // Inside the 3 s guard a share does nothing at all.
    const std::size_t clicks = buttonClicks(), lineCount = logCount("Marvessa");
    // Together with the 0.15 s further down this brackets the guard: refused 2.9 s after the first
    // share, accepted at 3.05 s.
    stepSeconds(2.9);
    share(panel);
    EXPECT_EQ(shareSheets(), 1u);
    EXPECT_EQ(buttonClicks(), clicks);
    EXPECT_EQ(logCount("Marvessa"), lineCount);
    stepSeconds(0.15);
    share(panel);
    EXPECT_EQ(shareSheets(), 2u);
}

// Moves each activity's buttons into plain view and compares the picture with one drawn before
// they were there, so a button missing from the hide list shows up as a difference.
TEST_F(ScreenshotShare, EachActivityKeepsItsOwnButtonsOutOfThePicture) {
    for (const Activity& a : kActivities) {
        SCOPED_TRACE(a.name);
        SceneFrame* activity = openWithMarker(a);
        // The activity's own pictures would cover the points looked at.
        {
            auto own = ownButtons(activity);
            // Hides the other children, but keeps the marker, the panel and the own buttons, whose
            // hiding is left to the share.
            for (const auto& c : activity->children())
                if (c->typeName() != "layer_color" && c.get() != a.panel->get() &&
                    std::find(own.begin(), own.end(), c.get()) == own.end())
                    c->setVisible(false);
        }
        if (auto* sheet = dynamic_cast<Phase6_printerView*>(activity)) {
            const char* names[7] = {"phase6_abc.png",     "phase6_mix.png",   "phase6_frame.png",
                                    "phase6_delet.png",   "phase6_print.png", "Button_Next.png",
                                    "Button_Previous.png"};
            for (int i = 0; i < 7; ++i) {
                auto b = Sprite::create(names[i]);
                activity->addChild(b, 10);
                // The sheet hides whatever these slots hold, so the test sprites now count among
                // its own buttons; the activity keeps them alive as children.
                sheet->sheetButtons[i] = b.get();
            }
        }
        // The memory games' stage would cover the spots the buttons leave clear.
        if (auto* game = dynamic_cast<MemoryGame*>(activity)) {
            game->background->setVisible(false);
            game->curtain->setVisible(false);
        }
        // What the activity shows without its buttons (its own background, if it has one).
        auto without = RenderTexture::create(1024, 768);
        without->begin();
        activity->visit();
        without->end();
        // Brought on screen so that the picture would show them.
        auto buttons = ownButtons(activity);
        // Spreads the buttons in a zigzag, at (100, 400), (190, 490), (280, 400) and so on, to
        // keep the examined spots apart.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setPosition(100.0f + 90 * i, 400.0f + (i % 2) * 90);
        share(a.panel->get());
        TexturePtr image = savedImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(at(image, {220, 120}).a, 255);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Color4B got = at(image, buttons[i]->position());
            const Color4B bare = at(without->texture(), buttons[i]->position());
            EXPECT_EQ(got.a, bare.a) << i;
            // Colours are compared only where the background is opaque, with a little room for
            // rounding; elsewhere equal alpha is enough.
            if (bare.a == 255) {
                EXPECT_NEAR(got.r, bare.r, 2) << i;
                EXPECT_NEAR(got.g, bare.g, 2) << i;
                EXPECT_NEAR(got.b, bare.b, 2) << i;
            }
            EXPECT_TRUE(buttons[i]->isVisible()) << i;
        }
        // Passes follow one another without a wait, so the 3 s guard must not carry over from one
        // opened activity to the next.
        EXPECT_EQ(shareSheets(), 1u);
        host->calls.clear();
    }
}

TEST_F(ScreenshotShare, WithNoActivityRunningNothingIsHidden) {
    SceneFrame* activity = openWithMarker(kActivities[2]);
    // 0 belongs to no row of the table, so the share finds no activity whose buttons it should
    // hide and the next button stays in the picture.
    sharing_time_hidebutton = 0;
    share(p4_setting.get());
    TexturePtr image = savedImage();
    ASSERT_NE(image, nullptr);
    Node* next = ownButtons(activity).front();
    EXPECT_EQ(at(image, next->position()).a, 255);
}

// The picture keeps the size of the design space, 1024 by 768, and does not grow with the longer
// screen.
TEST_F(ScreenshotShare, OnALongPhoneTheCaptureStillCoversTheDesignSpace) {
    isIphone5 = true;
    I5_Width = 44;
    openWithMarker(kActivities[2]);
    share(p4_setting.get());
    TexturePtr image = savedImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 1024);
    EXPECT_EQ(image->height(), 768);
    EXPECT_EQ(shareSheets(), 1u);
}

TEST_F(ScreenshotShare, ACaptureThatCannotBeSavedIsLoggedAndNotShared) {
    SceneFrame* activity = openWithMarker(kActivities[2]);
    Node* next = ownButtons(activity).front();
    // The folder does not exist, so writing the picture fails.
    Files::instance().setWritableDir((dir_ / "no such folder" / "deeper").string());
    // The sign does not matter for the result: -90 ends as a vertical scale of 0.9, and a failed
    // capture must restore it just like a good one.
    ScalePixels = -90;
    activity->ScaleMyView_Init();
    share(p4_setting.get());
    EXPECT_EQ(shareSheets(), 0u);
    EXPECT_TRUE(Log::instance().contains("Image Capture Failed"));
    EXPECT_FALSE(Log::instance().contains("Marvessa After demoClass::Open_Share_Sheet"));
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(p4_setting.get()->isVisible());
    EXPECT_TRUE(p4_setting.get()->item(SettingPanel::kShare)->isVisible());
    EXPECT_FLOAT_EQ(activity->scaleY(), 0.9f);
}

}  // namespace
