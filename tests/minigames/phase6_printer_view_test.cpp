// The printable sheet's scene: set-up, palette pages and arrows, picks through tiles and
// pictures, the twelve-character limit, page styles, frames, the buttons' feedback and the ways out.
#include "minigames/sheet/phase6_printer_view.h"

#include <set>

#include "hosts/state_dump.h"
#include "minigames/memory/memory_game.h"
#include "tests/minigames/sheet_fixture.h"

namespace {

using namespace engine;

// Drives the printable sheet's scene with simulated taps and clock steps, then compares the
// sheet's model, its sprites and the recorded sounds and messages. Tests begin with openSheet,
// which leaves the scene in v; turnTo, pickedTiles and shownLines read v and need that call first.
// A tap lands where a sprite stands at that moment, and characters of other pages are parked at
// (10000, 10000), so the right page has to be turned up before a character is tapped. Picks are
// checked twice, in sheet.slots and in the frames the sprites show, so that model and picture
// cannot drift apart. Timed behaviour is checked by stepping the director and reading scale,
// sounds or scene name just before and after the moment.
class PrinterView : public MinigameFixture {
  protected:
    // The tests drop the returned pointer and go through v. A second call replaces v, as WaysOut
    // does for its cases.
    Phase6_printerView* openSheet() {
        v = open<Phase6_printerView>();
        return v;
    }
    // Brings the page that shows the id on screen with the arrows.
    void turnTo(int page) {
        while (v->palettePage < page) tap(v->nextPageArrow->position());
        while (v->palettePage > page) tap(v->previousPageArrow->position());
    }
    // Asks the scene about each id, counting from 1 as the sprite tables do. Comparing the whole
    // set catches an unwanted extra pick as well as a missing one.
    std::set<int> pickedTiles() const {
        std::set<int> out;
        for (int id = 1; id <= kSheetCharacters; ++id)
            if (v->isPicked(id)) out.insert(id);
        return out;
    }
    // Reads the lines back from the sprites' frame names and not from sheet.slots, so a change
    // that stayed in the model is noticed.
    std::array<int, kSheetLines> shownLines() const {
        std::array<int, kSheetLines> out{};
        for (int k = 0; k < kSheetLines; ++k) {
            std::string name = v->lineSprites[k]->displayName();
            // Cuts off the prefix and lets stoi stop at the dot: "phase6_alphaLine37.png" gives
            // 37. A name with no number after the prefix makes stoi throw.
            out[k] = std::stoi(name.substr(std::string("phase6_alphaLine").size()));
        }
        return out;
    }
    // Null until openSheet has run; the helpers use it without a check.
    Phase6_printerView* v = nullptr;
};

TEST_F(PrinterView, SetUpLaysOutPalettePageOneEmptyLinesAndButtons) {
    // Both globals start away from the values expected below, so false and 0 can only come from
    // opening the sheet.
    Memory_number_object_manage = true;
    Number_MemoryGame_Done = 3;
    openSheet();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(screenReported("AbcWimbrova_Phase6_printerView"));
    EXPECT_EQ(hostCalls("ZYTPromotion_HideMoreButton").size(), 1u);
    EXPECT_EQ(sharing_time_hidebutton, 6);
    EXPECT_FALSE(Memory_number_object_manage);
    EXPECT_EQ(Number_MemoryGame_Done, 0);
    EXPECT_EQ(p6_setting.get()->position(), Vec2(-150, 10));
    EXPECT_EQ(p6_setting.get()->open, 0);

    // A page holds twelve characters. Ids 1 to 12 stand at their table points, and the rest are
    // parked far off the stage where taps cannot reach them.
    for (int id = 1; id <= kSheetCharacters; ++id) {
        const bool shown = id <= 12;
        EXPECT_EQ(v->tiles[id]->position(), shown ? Phase6_printerView::tilePoint(id) : Vec2(10000, 10000))
            << id;
        EXPECT_EQ(v->pictures[id]->position(),
                  shown ? Phase6_printerView::picturePoint(id) : Vec2(10000, 10000))
            << id;
        EXPECT_EQ(v->tiles[id]->displayName(), format("phase6_greyalpha%d.png", id));
        EXPECT_EQ(v->tiles[id]->opacity(), 255);
    }
    for (int k = 0; k < kSheetLines; ++k) {
        EXPECT_EQ(v->lineSprites[k]->position(), Vec2(760, Phase6_printerView::kLineY[k]));
        // Frame 100 is the picture of a line without a character.
        EXPECT_EQ(v->lineSprites[k]->displayName(), "phase6_alphaLine100.png");
        EXPECT_FLOAT_EQ(v->lineSprites[k]->scaleX(), 0.5f);
    }
    // Opacity 100 marks an arrow with nowhere to go: page 1 has no page before it.
    EXPECT_EQ(v->previousPageArrow->opacity(), 100);
    EXPECT_EQ(v->nextPageArrow->opacity(), 255);
    EXPECT_FALSE(v->pageStyleSprite->isVisible());
    EXPECT_EQ(v->frameSprite->displayName(), "phase6_frame1.png");
    EXPECT_EQ(v->nameCaption->string(), "Name");
    EXPECT_EQ(v->printCaption->fontSize(), 50);
    EXPECT_EQ(v->printCaption->color(), (Color3B{0, 0, 255}));
    EXPECT_EQ(v->cornerMenu->position(), Vec2(45, 720));
    EXPECT_TRUE(v->isTouchEnabled());

    // The vocal after half a second; the print button pulses; the back key wakes at 3.0 s.
    const double t0 = director().time() - 1.0 / 60;
    // The vocal is due at 0.5 s. Checking at 0.47 and 0.52 leaves more than one frame of 1/60 s on
    // either side, so rounding to frames cannot upset the result.
    until(t0 + 0.47);
    EXPECT_EQ(effects("TAP ON THE PRINT BUTTON TO TAKE OUT THE PRINT.mp3"), 0);
    until(t0 + 0.52);
    EXPECT_EQ(effects("TAP ON THE PRINT BUTTON TO TAKE OUT THE PRINT.mp3"), 1);
    // One pulse takes two seconds, with the peak of 1.1 at 1.0 s and rest again at 2.0 s.
    until(t0 + 1.0);
    EXPECT_NEAR(v->printButton->scaleX(), 1.1f, 0.01);
    until(t0 + 2.0);
    EXPECT_NEAR(v->printButton->scaleX(), 1.0f, 0.01);
    until(t0 + 2.98);
    EXPECT_FALSE(v->isKeypadEnabled());
    until(t0 + 3.02);
    EXPECT_TRUE(v->isKeypadEnabled());
}

// Every character is picked by its tile and by its picture, on its own page, and by nothing else.
TEST_F(PrinterView, EveryTileAndPictureOnItsPageTogglesItsCharacter) {
    openSheet();
    for (int id = 1; id <= kSheetCharacters; ++id) {
        SCOPED_TRACE(id);
        // Ids rise through the loop, so pages turn only from 1 to 2 and from 2 to 3. The sound
        // count at the end relies on that order.
        turnTo(Phase6_printerView::pageOf(id));
        // The second tap on a sprite releases the character again, so the picture is tried on an
        // empty sheet just as the tile was, and the pick lands in slot 0 both times.
        for (Sprite* s : {v->tiles[id], v->pictures[id]}) {
            tap(s->position());
            EXPECT_EQ(pickedTiles(), std::set<int>{id});
            EXPECT_EQ(v->tiles[id]->displayName(), format("phase6_alpha%d.png", id));
            EXPECT_EQ(v->sheet.slots[0], id);
            EXPECT_EQ(v->sheet.LastAlphaBetSelected, id);
            tap(s->position());
            EXPECT_TRUE(pickedTiles().empty());
            EXPECT_EQ(v->tiles[id]->displayName(), format("phase6_greyalpha%d.png", id));
            EXPECT_EQ(v->sheet.slots[0], kEmptyLine);
        }
    }
    EXPECT_EQ(effects("tap button.mp3"), 2) << "the two page turns; tiles play nothing";
}

TEST_F(PrinterView, PicksReachTheLinePicturesAndHideThePageStyle) {
    openSheet();
    // The page style has to be on show first, or the check that a pick hides it would prove
    // nothing.
    tap(v->pageStyleButton->position());
    ASSERT_TRUE(v->pageStyleSprite->isVisible());
    tap(v->tiles[9]->position());
    EXPECT_FALSE(v->pageStyleSprite->isVisible());
    tap(v->pictures[4]->position());
    // Two picks share the twelve lines, 12 / 2 = 6 each. Character 4 was picked second, yet it
    // takes the first six lines.
    EXPECT_EQ(shownLines(), (std::array<int, kSheetLines>{4, 4, 4, 4, 4, 4, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(v->Total_Alphabet_Selected(), 2);
    // Tile and picture pulse together.
    stepSeconds(0.2);
    // A tap's pulse peaks about 0.2 s after the tap and is over by about 0.45 s.
    EXPECT_NEAR(v->tiles[4]->scaleX(), 1.1f, 0.02);
    EXPECT_NEAR(v->pictures[4]->scaleX(), 1.1f, 0.02);
    stepSeconds(0.25);
    EXPECT_NEAR(v->tiles[4]->scaleX(), 1.0f, 0.01);
}

TEST_F(PrinterView, ArrowsTurnThePagesAndDimmedOnesDoNothing) {
    openSheet();
    struct Step {
        bool next;
        int page;
        std::uint8_t nextOpacity, previousOpacity;
        int sounds;  // "tap button.mp3" so far
    };
    // The steps run on one scene, each from the page the last one left, and sounds is a running
    // total. The third "next" finds page 3 already up, so page and total stay at 3 and 2; the two
    // steps back then bring the total to 4.
    const Step steps[] = {
        {false, 1, 255, 100, 0},                                                   // dimmed: ignored, silent
        {true, 2, 255, 255, 1},  {true, 3, 100, 255, 2},  {true, 3, 100, 255, 2},  // dimmed
        {false, 2, 255, 255, 3}, {false, 1, 255, 100, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << (s.next ? "next" : "previous") << " to page " << s.page);
        Sprite* arrow = s.next ? v->nextPageArrow : v->previousPageArrow;
        tap(arrow->position());
        EXPECT_EQ(v->palettePage, s.page);
        EXPECT_EQ(v->nextPageArrow->opacity(), s.nextOpacity);
        EXPECT_EQ(v->previousPageArrow->opacity(), s.previousOpacity);
        EXPECT_EQ(effects("tap button.mp3"), s.sounds);
        // Checks all characters after each step, including the parked ones, so a tile left behind
        // from the former page shows up.
        for (int id = 1; id <= kSheetCharacters; ++id) {
            const bool shown = Phase6_printerView::pageOf(id) == s.page;
            EXPECT_EQ(v->tiles[id]->position(),
                      shown ? Phase6_printerView::tilePoint(id) : Vec2(10000, 10000))
                << id;
            EXPECT_EQ(v->pictures[id]->position(),
                      shown ? Phase6_printerView::picturePoint(id) : Vec2(10000, 10000))
                << id;
        }
    }
}

TEST_F(PrinterView, ATwelfthPickFillsTheSheetAndAThirteenthOnlyShowsTheNotice) {
    openSheet();
    // Ids 1 to 12 are all on page 1, so no page turn is needed to fill the sheet.
    for (int id = 1; id <= 12; ++id) tap(v->tiles[id]->position());
    EXPECT_EQ(v->Total_Alphabet_Selected(), 12);
    turnTo(2);
    // A copy taken before the refused tap, to show afterwards that the lines did not change.
    const auto lines = v->sheet.slots;
    // Read before the tap because the dump must carry this very time: the notice is raised by the
    // tap itself, before the clock moves on.
    const double noticeAt = engine::director().time();
    tap(v->tiles[20]->position());
    // Stops the test here if there is no notice, since the next lines read the first entry.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].name, "Notice");
    EXPECT_EQ(messages->shown[0].args,
              std::vector<std::string>{"You can choose maximum of 12 letters and numbers"});
    // And a tester sees it in the dump.
    auto boxes = hosts::dumpState()["message_boxes"];
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["t"], hosts::dumpNumber(noticeAt));
    EXPECT_EQ(boxes[0]["title"], "Notice");
    EXPECT_EQ(boxes[0]["text"], "You can choose maximum of 12 letters and numbers");
    EXPECT_EQ(boxes[0]["buttons"], hosts::OrderedJson::array({"OK"}));
    EXPECT_EQ(v->sheet.slots, lines);
    EXPECT_FALSE(v->isPicked(20));
    // The refused character does not become the last selection; that stays at 12, the last one
    // accepted.
    EXPECT_EQ(v->sheet.LastAlphaBetSelected, 12);
    EXPECT_EQ(v->tiles[20]->scaleX(), 1.0f) << "no pulse";

    turnTo(1);
    // The limit blocks new picks but not releases. Tapping 5 on a full sheet takes it off, 12 - 1
    // = 11, without a second notice.
    tap(v->pictures[5]->position());
    EXPECT_EQ(v->Total_Alphabet_Selected(), 11);
    EXPECT_FALSE(v->isPicked(5));
    EXPECT_EQ(messages->shown.size(), 1u);
}

TEST_F(PrinterView, MixReleasesEarlierPicksAndPicksTwelveDrawnCharacters) {
    openSheet();
    tap(v->tiles[2]->position());
    tap(v->tiles[7]->position());
    // 2 and 7 still stand on the lines, so their draws are taken again.
    Random::instance().handNext({1, 6, 29, 36, 0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    tap(v->mixButton->position());
    // A draw gives the character one higher: 29 becomes 30 and 0 becomes 1. Of the fifteen numbers
    // handed in, 1 and 6 are turned down, the next twelve fill the lines and the final 18 is left
    // over. The lines keep the order of the draws and are not sorted.
    const std::array<int, kSheetLines> drawn{
        30, 37, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18,
    };
    EXPECT_EQ(v->sheet.slots, drawn);
    EXPECT_EQ(shownLines(), drawn);
    EXPECT_EQ(pickedTiles(), std::set<int>(drawn.begin(), drawn.end()));
    EXPECT_FALSE(v->isPicked(2));
    EXPECT_EQ(v->tiles[2]->displayName(), "phase6_greyalpha2.png");
    EXPECT_EQ(v->tiles[30]->displayName(), "phase6_alpha30.png");
    EXPECT_EQ(v->Total_Alphabet_Selected(), 12);
    EXPECT_EQ(effects("tap button.mp3"), 1);

    tap(v->clearButton->position());
    EXPECT_TRUE(pickedTiles().empty());
    EXPECT_EQ(v->Total_Alphabet_Selected(), 0);
    // -1 stands for no last selection.
    EXPECT_EQ(v->sheet.LastAlphaBetSelected, -1);
    EXPECT_EQ(shownLines()[0], kEmptyLine);
}

TEST_F(PrinterView, PageStylesStartFromAClearedSheetAndFramesCycle) {
    openSheet();
    // Seven taps on six styles, so the last one shows the wrap: k = 6 gives style 6 and k = 7
    // gives style 1.
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        // The two ids differ and stay on page 1 for each k: 2 and 6 for k = 1, 8 and 12 for k = 7.
        // The count of 2 below also shows that the previous round left the sheet empty.
        tap(v->tiles[k % 12 + 1]->position());
        tap(v->tiles[(k + 4) % 12 + 1]->position());
        ASSERT_EQ(v->Total_Alphabet_Selected(), 2);
        tap(v->pageStyleButton->position());
        const int style = (k - 1) % 6 + 1;
        EXPECT_EQ(v->pageStyle, style);
        EXPECT_TRUE(v->pageStyleSprite->isVisible());
        EXPECT_EQ(v->pageStyleSprite->displayName(), format("phase6_page%d.png", style));
        EXPECT_TRUE(pickedTiles().empty());
        // A newly made SheetModel serves as the pattern for an empty sheet.
        EXPECT_EQ(v->sheet.slots, SheetModel().slots);
        EXPECT_EQ(shownLines(), SheetModel().slots);
    }
    // The sheet opens with frame 1, so the first tap gives 2; after frame 7 the count returns to
    // 1.
    const int frames[] = {2, 3, 4, 5, 6, 7, 1, 2};
    for (int f : frames) {
        tap(v->frameButton->position());
        EXPECT_EQ(v->frameNumber, f);
        EXPECT_EQ(v->frameSprite->displayName(), format("phase6_frame%d.png", f));
    }
    EXPECT_TRUE(v->pageStyleSprite->isVisible()) << "frames leave the page style";
}

TEST_F(PrinterView, SheetButtonsPlayTheirSoundAndPulseWithTouchLeftOn) {
    openSheet();
    stepSeconds(3);  // the print button's own pulse is back at rest every 2 s
    for (Sprite* b : {v->frameButton, v->pageStyleButton, v->mixButton, v->clearButton, v->nextPageArrow}) {
        SCOPED_TRACE(b->displayName());
        // The count is taken anew for each button because the sounds add up over the loop.
        const int before = effects("tap button.mp3");
        tap(b->position());
        EXPECT_EQ(effects("tap button.mp3"), before + 1);
        // "Other button.mp3" belongs to the buttons that leave the sheet, so it must stay silent
        // here.
        EXPECT_EQ(effects("Other button.mp3"), 0);
        EXPECT_TRUE(v->isTouchEnabled());
        stepSeconds(0.2);
        EXPECT_NEAR(b->scaleX(), 1.1f, 0.02);
        stepSeconds(0.25);
        EXPECT_NEAR(b->scaleX(), 1.0f, 0.01);
    }
}

TEST_F(PrinterView, WaysOut) {
    struct Case {
        const char* name;
        const char* target;
        int buttonSounds;
        double delay;
    };
    // Only "next" waits before the scene changes. The back key leaves at once, like the corner
    // menu, but without a button sound.
    const Case cases[] = {
        {"next", "Matching_Number", 1, 0.3},
        {"corner menu", "SVL_LevelScreen", 1, 0},
        {"back key", "SVL_LevelScreen", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSheet();
        // The back key wakes at 3.0 s, so a shorter wait would leave that case on the sheet.
        stepSeconds(3.1);
        const std::string way = c.name;
        if (way == "next") {
            tap(v->nextButton->position());
            EXPECT_FALSE(v->isTouchEnabled());
            stepSeconds(0.1);
            EXPECT_NEAR(v->nextButton->scaleX(), 1.1f, 0.02);
            // Brackets the 0.3 s delay: 0.1 + 0.15 = 0.25 s after the tap the sheet is still up,
            // and the further 0.1 s below passes the mark.
            stepSeconds(c.delay - 0.15);
            EXPECT_EQ(sceneName(), "Phase6_printerView");
            stepSeconds(0.1);
        } else if (way == "corner menu") {
            tap(Vec2(45, 720));
        } else {
            director().dispatchBackKey();
            stepFrames(1);
        }
        EXPECT_EQ(sceneName(), c.target);
        EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
        EXPECT_FALSE(v->isKeypadEnabled());
        EXPECT_EQ(effects("Other button.mp3"), c.buttonSounds);
        bool stopped = false;
        // Counts a stop-all only after 3.0 s, since one made while the sheet was being set up
        // would say nothing about leaving it.
        for (auto& call : audio().calls()) stopped |= call.op == "stop-all" && call.t > 3.0;
        EXPECT_TRUE(stopped);
    }
    // The memory game that follows starts afresh: a visit to the sheet resets its state.
    Memory_number_object_manage = true;
    // Left at 2 on purpose: without the reset on opening the sheet, the memory game would start
    // partway through its rounds.
    Number_MemoryGame_Done = 2;
    openSheet();
    stepSeconds(3.1);
    tap(v->nextButton->position());
    stepSeconds(1.5);
    EXPECT_EQ(sceneName(), "Matching_Number");
    // The game came in as a first visit (its intro marks the visit again): the title is still on
    // its way in, where a later round shows it in place at once.
    auto* game = dynamic_cast<MemoryGame*>(mainLayer());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(Memory_number_object_manage);
    EXPECT_GT(game->title->numberOfRunningActions(), 0u);
    EXPECT_EQ(Number_MemoryGame_Done, 0);
}

TEST_F(PrinterView, LongPhoneShiftsTheLayerAndNarrowsTheButtons) {
    longPhone();
    openSheet();
    // Positions below are relative to the layer, which itself stands 44 to the right. Tile 1 at
    // 120 - 22 = 98 therefore appears at 142 on the stage, and the tap at the end adds the same
    // 44.
    EXPECT_EQ(v->positionX(), 44);
    EXPECT_EQ(v->background->displayName(), "phase6_i-phone5.png");
    EXPECT_EQ(v->page->displayName(), "i-phone5-page.png");
    EXPECT_EQ(v->page->position(), Vec2(810, 358));
    EXPECT_EQ(v->tiles[1]->position(), Vec2(120 - 22, 584));
    EXPECT_EQ(v->lineSprites[0]->position(), Vec2(760 + 14, 610));
    EXPECT_EQ(v->pageStyleButton->position(), Vec2(160 - 44, 720));
    EXPECT_EQ(v->clearButton->position(), Vec2(833 + 88, 720));
    EXPECT_EQ(v->frameSprite->position(), Vec2(795 + 8, 362));
    EXPECT_FLOAT_EQ(v->frameSprite->scaleX(), 1.2f);
    for (Sprite* b : {v->nextButton, v->previousButton, v->pageStyleButton, v->mixButton, v->frameButton,
                      v->clearButton, v->nextPageArrow, v->previousPageArrow})
        EXPECT_FLOAT_EQ(b->scaleX(), 0.9f) << b->displayName();
    // A tap still finds the tile where it is drawn.
    tap(v->tiles[3]->position() + Vec2(44, 0));
    EXPECT_TRUE(v->isPicked(3));
}

// Placeholder sizes: no two hit boxes of page 1 to 3 share a point with a tile of another
// character, a sheet button or an arrow.
TEST_F(PrinterView, HitBoxesOfDifferentCharactersAndButtonsNeverMeet) {
    openSheet();
    std::vector<std::pair<std::string, Rect>> boxes;
    for (int id = 1; id <= kSheetCharacters; ++id) {
        // Centres come from the point functions because the sprites of pages 2 and 3 are parked;
        // only their sizes are taken from the sprites.
        Vec2 t = Phase6_printerView::tilePoint(id), p = Phase6_printerView::picturePoint(id);
        Size ts = v->tiles[id]->boundingBox().size, ps = v->pictures[id]->boundingBox().size;
        boxes.push_back(
            {format("tile %d", id), Rect(t.x - ts.width / 2, t.y - ts.height / 2, ts.width, ts.height)});
        boxes.push_back(
            {format("picture %d", id), Rect(p.x - ps.width / 2, p.y - ps.height / 2, ps.width, ps.height)});
    }
    for (Sprite* b : {v->pageStyleButton, v->mixButton, v->frameButton, v->clearButton, v->printButton,
                      v->nextPageArrow, v->previousPageArrow, v->nextButton})
        boxes.push_back({b->displayName(), b->boundingBox()});
    // "tile 7" is cut at the space and stoi skips the blank, giving 7. A name without a space
    // gives -1, which marks a button, so button frame names must not contain one.
    auto idOf = [](const std::string& n) {
        return n.find(' ') == std::string::npos ? -1 : std::stoi(n.substr(n.find(' ')));
    };
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            int ia = idOf(boxes[a].first), ib = idOf(boxes[b].first);
            // Skips pairs that may overlap: tile and picture of one character do the same thing,
            // and characters of different pages are not up together. Tile 3 against tile 20 is
            // skipped, while tile 3 against an arrow is compared, as buttons stay up on all pages.
            if (ia > 0 && ib > 0 &&
                (ia == ib || Phase6_printerView::pageOf(ia) != Phase6_printerView::pageOf(ib)))
                continue;
            EXPECT_FALSE(boxes[a].second.intersectsRect(boxes[b].second))
                << boxes[a].first << " meets " << boxes[b].first;
        }
    // The print button at its largest stays clear of the frame button.
    Rect print = v->printButton->boundingBox();
    // Grows the box about its centre: half of 1.1 is 0.55, so a width of 100 centred on 200
    // reaches from 145 to 255.
    Rect pulsed(print.midX() - print.size.width * 0.55f, print.midY() - print.size.height * 0.55f,
                print.size.width * 1.1f, print.size.height * 1.1f);
    EXPECT_FALSE(pulsed.intersectsRect(v->frameButton->boundingBox()));
}

}  // namespace
