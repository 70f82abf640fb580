/*
 * Runs a screen where the child picks up to twelve of 37 characters from a three-page palette and
 * sees them as lines on a sheet that can be framed, mixed, cleared and printed. A touch is stored
 * in location, then offered to the navigation buttons, the sheet buttons and the palette. The
 * SheetModel holds the choice and has this screen as its lines, to be repainted through
 * lineWritten and linesSwapped. The tiles carry their picked look separately, so each change must
 * update both model and tiles.
 */
#include "minigames/sheet/phase6_printer_view.h"

#include <iterator>

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/languages.h"
#include "chrome/activity_frame.h"
#include "chrome/button_press.h"
#include "chrome/leave.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "minigames/sheet/sheet_print.h"

using namespace engine;

namespace {

constexpr Vec2 kParkedAt{kParked, kParked};
constexpr Color3B kInk{0, 0, 255};

std::string numbered(const char* pattern, int n) {
    return format(pattern, n);
}

}  // namespace

// Indexed by character id from 1, so entry 0 is only a filler. Pages reuse the same spots: ids 1
// and 13 both sit at (120, 584), which is why a page must be parked before another is shown.
const Vec2 Phase6_printerView::kTilePoints[kSheetCharacters + 1] = {
    {},         {120, 584}, {265, 585}, {401, 583}, {118, 463}, {261, 463}, {402, 462}, {116, 345},
    {265, 344}, {382, 346}, {108, 218}, {266, 218}, {404, 217}, {120, 584}, {265, 585}, {401, 583},
    {118, 463}, {261, 463}, {402, 462}, {116, 345}, {265, 344}, {402, 346}, {108, 218}, {266, 218},
    {404, 217}, {113, 92},  {262, 91},  {119, 578}, {251, 584}, {403, 581}, {118, 449}, {265, 455},
    {406, 451}, {119, 316}, {262, 314}, {405, 316}, {128, 186}, {283, 185},
};

const Vec2 Phase6_printerView::kPicturePoints[kSheetCharacters + 1] = {
    {},         {177, 573}, {315, 580}, {466, 581}, {179, 456}, {312, 460}, {464, 459}, {183, 355},
    {326, 335}, {445, 332}, {167, 210}, {326, 218}, {461, 214}, {183, 583}, {320, 589}, {447, 582},
    {179, 456}, {312, 460}, {464, 459}, {183, 355}, {301, 328}, {445, 332}, {163, 221}, {326, 218},
    {461, 214}, {162, 68},  {310, 108}, {172, 585}, {304, 595}, {451, 589}, {168, 448}, {319, 444},
    {453, 457}, {180, 308}, {309, 298}, {456, 295}, {185, 174}, {351, 184},
};

const float Phase6_printerView::kLineY[kSheetLines] = {610, 564, 519, 473, 424, 377,
                                                       331, 285, 240, 192, 144, 97};

// The ranges are 1 to 12, 13 to 26 and 27 upwards; id 12 gives page 1, 13 gives 2 and 27 gives 3.
// The page-turning methods spell out the same limits, so a change has to be made in both places.
int Phase6_printerView::pageOf(int id) {
    return id <= 12 ? 1 : id <= 26 ? 2 : 3;
}

// The id isn't checked and must lie in 1 to kSheetCharacters. Half of I5_Width is taken off before
// the scaling to the screen, the same shift as for the pictures, so tile and picture stay
// together.
Vec2 Phase6_printerView::tilePoint(int id) {
    return design(kTilePoints[id].x - I5_Width / 2, kTilePoints[id].y);
}

Vec2 Phase6_printerView::picturePoint(int id) {
    return design(kPicturePoints[id].x - I5_Width / 2, kPicturePoints[id].y);
}

Vec2 Phase6_printerView::linePoint(int line) {
    return design(760.0f + I5_Width / 3, kLineY[line]);
}

bool Phase6_printerView::init() {
    if (!SceneFrame::init()) return false;
    Memory_number_object_manage = false;
    Number_MemoryGame_Done = 0;
    demoClass::ZYTPromotion_HideMoreButton();
    // This has to come before addFixedElements, which dereferences nextButton and previousButton
    // to scale them.
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase6_printerView",
                          .number = activityNumber(),
                          .panel = &p6_setting,
                          .panelAt = Vec2(-150.0f - I5_Width, 10),
                          .panelLayout = 0,
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});
    if (auto* p = p6_setting.get()) p->open = 0;

    // The fresh model drops the choice of an earlier set-up. Its lines pointer must be set after
    // this assignment, which would otherwise overwrite it.
    sheet = SheetModel();
    sheet.lines = this;
    frameNumber = 1;
    pageStyle = 0;
    palettePage = 1;
    setTouchEnabled(true);
    scheduleOnce(&Phase6_printerView::PrintVocal, 0.5);

    const Size win = director().winSize();
    if (isIphone5) {
        background = addSprite("phase6_i-phone5.png", Vec2(win.width / 2, win.height / 2));
        background->setScale(1.0f);
        setPositionX(positionX() + I5_Width);
        page = addSprite("i-phone5-page.png", design(810, 358));
        page->setScale(1.0f);
    } else {
        background = addSprite("phase6_i-pad.png", Vec2(win.width / 2, win.height / 2));
        page = addSprite("page.png", design(765, 360));
    }
    addFixedElements();
    addPalette();

    const float s = POSXY();
    // The print button swells and shrinks in a two-second cycle without end. On the long phone it
    // returns to the narrower 0.9 width that addFixedElements gives the buttons there.
    printButton->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.0, 1.1f * s),
         isIphone5 ? ScaleTo::create(1.0, 0.9f * POSX(), POSY()) : ScaleTo::create(1.0, s)})));

    guardBackKey();

    addActivityCornerMenu(*this);
    return true;
}

// The sprite is stretched to the screen's scale, and callers that need another scale set it
// afterwards. The raw pointer returned stays valid only as long as the scene keeps the child.
Sprite* Phase6_printerView::addSprite(const std::string& picture, Vec2 at, int z) {
    auto sprite = Sprite::create(picture);
    sprite->setScale(POSX(), POSY());
    sprite->setPosition(at);
    addChild(sprite, z);
    return sprite.get();
}

Label* Phase6_printerView::addLabel(const std::string& text, float size, Vec2 at) {
    auto label = Label::create(text, "Myriad Pro", size);
    label->setColor(kInk);
    label->setScale(POSX(), POSY());
    label->setPosition(at);
    addChild(label);
    return label.get();
}

void Phase6_printerView::addFixedElements() {
    pageStyleButton = addSprite("phase6_abc.png", design(160.0f - I5_Width, 720));
    mixButton = addSprite("phase6_mix.png", design(249.0f - I5_Width, 720));
    frameButton = addSprite("phase6_frame.png", design(738.0f + 2 * I5_Width, 720));
    clearButton = addSprite("phase6_delet.png", design(833.0f + 2 * I5_Width, 720));
    printButton = addSprite("phase6_print.png", design(642, 716));
    linePicture = addSprite("phase6_line.png", design(517, 349));
    nameCaption = addLabel(ZytMultiLanguageString("Name"), 30, design(590, 652));
    nameBlank = addLabel("----------", 30, design(683, 645));
    dateCaption = addLabel(ZytMultiLanguageString("Date"), 30, design(839, 652));
    dateBlank = addLabel("----------", 30, design(923, 645));
    if (isIphone5) {
        frameSprite = addSprite("phase6_frame1.png", design(795.0f + I5_Width / 5, 362));
        frameSprite->setScaleX(1.2f * POSX());
    } else {
        frameSprite = addSprite("phase6_frame1.png", design(769, 362));
    }
    pageStyleSprite = addSprite("phase6_page1.png", design(762.0f + I5_Width / 3, 356));
    // Hidden until a page style is tapped; pageStyle is still 0 then.
    pageStyleSprite->setVisible(false);
    nextPageArrow = addSprite("Button_Next.png", design(458.0f + I5_Width / 6, 54));
    previousPageArrow = addSprite("Button_Previous.png", design(65.0f - I5_Width, 57));
    // Opacity doubles as the arrow's state: 100 means there is no page in that direction, and the
    // tap methods ignore an arrow at 250 or less. Page 1 has nothing before it.
    previousPageArrow->setOpacity(100);
    printCaption = addLabel(ZytMultiLanguageString("Print->"), 50, design(515, 733));

    nextButton->setScale(POSX(), POSY());
    previousButton->setScale(POSX(), POSY());
    if (isIphone5)
        for (Sprite* b : {nextButton, previousButton, pageStyleButton, mixButton, frameButton, clearButton,
                          printButton, nextPageArrow, previousPageArrow})
            b->setScaleX(0.9f * POSX());

    Node* buttons[] = {pageStyleButton, mixButton,     frameButton,      clearButton,
                       printButton,     nextPageArrow, previousPageArrow};
    // sheetButtons has to have room for all seven entries, and nodesHiddenForShare reads them from
    // there.
    std::copy(std::begin(buttons), std::end(buttons), sheetButtons);
}

// All tiles and pictures are made once, off stage, and turning a page only moves them. That keeps
// the picked look of characters on pages not shown.
void Phase6_printerView::addPalette() {
    for (int id = 1; id <= kSheetCharacters; ++id) {
        tiles[id] = addSprite(numbered("phase6_greyalpha%d.png", id), kParkedAt);
        pictures[id] = addSprite(numbered("phase6_alphaAnim%d.png", id), kParkedAt);
    }
    showPage(1, 12, true);
    for (int k = 0; k < kSheetLines; ++k) {
        auto line = Sprite::create("phase6_alphaLine100.png");
        line->setScale(POSXY(0.5f));
        line->setPosition(linePoint(k));
        addChild(line);
        // The sprite is kept by line index, so that lineWritten and linesSwapped can change its
        // picture later.
        lineSprites[k] = line.get();
    }
}

std::vector<Node*> Phase6_printerView::nodesHiddenForShare() const {
    std::vector<Node*> nodes(std::begin(sheetButtons), std::end(sheetButtons));
    nodes.push_back(nextButton);
    nodes.push_back(previousButton);
    return nodes;
}

// The value picks the picture by its number in the file name. Before addPalette has made the
// line's sprite, the call does nothing.
void Phase6_printerView::lineWritten(int line, int value) {
    if (lineSprites[line]) lineSprites[line]->setTexture(numbered("phase6_alphaLine%d.png", value));
}

void Phase6_printerView::linesSwapped(int a, int b) {
    if (!lineSprites[a] || !lineSprites[b]) return;
    // Holding the first texture in its own pointer keeps it alive while the sprite that used it
    // takes the other one. Only the pictures change places; the sprites stay on their lines.
    TexturePtr ta = lineSprites[a]->texture();
    lineSprites[a]->setTexture(lineSprites[b]->texture());
    lineSprites[b]->setTexture(ta);
}

// Must agree with the widths set in addFixedElements, or a button would change its width after its
// first press.
float Phase6_printerView::restScaleX() const {
    return isIphone5 ? 0.9f * POSX() : POSXY();
}

void Phase6_printerView::pulse(Node* node) {
    pulseButton(node, POSXY(), POSXY(), POSXY(1.1f), 0.2);
}

void Phase6_printerView::pressSheetButton(Node* button) {
    audio().playEffect("tap button.mp3", false);
    pulseButton(button, restScaleX(), isIphone5 ? POSY() : POSXY(), POSXY(1.1f), 0.2);
}

// --- touches ---

void Phase6_printerView::onTouchesBegan(const std::vector<Touch*>& touches) {
    // Besides telling whether there is a touch to handle, storeTouch sets location, which the
    // handlers below read.
    if (!storeTouch(touches)) return;
    const Vec2 p = location;
    // Navigation is tested first and returns, so a tap that leaves the screen doesn't also change
    // the sheet.
    if (Sprite* b = navButtonAt(*this, p)) {
        pressToLeave(*this, b);
        return;
    }
    handleSheetButtons();
    handlePalette();
}

void Phase6_printerView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    logTouchPoint();
}

// The first button whose box holds the point takes the tap, so the order of the tests decides
// where boxes overlap. The result is false when none was hit.
bool Phase6_printerView::handleSheetButtons() {
    const Vec2 p = location;
    auto hit = [&](Node* n) { return n->boundingBox().containsPoint(p); };
    if (hit(printButton)) {
        pressSheetButton(printButton);
        sheet_print::print(*this,
                           {previousButton, frameButton, nextButton, clearButton, printButton, printCaption});
    } else if (hit(frameButton)) {
        tapFrame();
    } else if (hit(pageStyleButton)) {
        tapPageStyle();
    } else if (hit(mixButton)) {
        tapMix();
    } else if (hit(clearButton)) {
        tapClear();
    } else if (hit(nextPageArrow)) {
        tapNextPage();
    } else if (hit(previousPageArrow)) {
        tapPreviousPage();
    } else {
        return false;
    }
    return true;
}

void Phase6_printerView::tapFrame() {
    pressSheetButton(frameButton);
    // Frames run from 1 to 7 and wrap around: after 7 comes 1.
    frameNumber = frameNumber < 7 ? frameNumber + 1 : 1;
    frameSprite->setTexture(numbered("phase6_frame%d.png", frameNumber));
}

void Phase6_printerView::tapPageStyle() {
    // A page style and chosen characters exclude each other, so the choice is emptied here, and
    // picking or mixing hides the style again.
    clearSheet();
    pressSheetButton(pageStyleButton);
    pageStyleSprite->setVisible(true);
    // The first tap turns 0 into 1, and 6 wraps to 1. Hiding the style doesn't reset the counter:
    // if style 3 was hidden, the next tap shows 4.
    pageStyle = pageStyle < 6 ? pageStyle + 1 : 1;
    pageStyleSprite->setTexture(numbered("phase6_page%d.png", pageStyle));
}

void Phase6_printerView::tapMix() {
    pressSheetButton(mixButton);
    pageStyleSprite->setVisible(false);
    // The old marks are removed before the new ones are set; otherwise characters that the mix
    // leaves out would still look picked.
    for (int id = 1; id <= kSheetCharacters; ++id)
        if (isPicked(id)) freeTile(id);
    for (int id : sheet.mix()) pickTile(id);
}

void Phase6_printerView::tapClear() {
    pressSheetButton(clearButton);
    pageStyleSprite->setVisible(false);
    clearSheet();
}

void Phase6_printerView::clearSheet() {
    // Model and tiles are cleared together. The loop covers all three pages, since picked
    // characters may be on a page that isn't shown.
    sheet.clear();
    for (int id = 1; id <= kSheetCharacters; ++id)
        if (isPicked(id)) freeTile(id);
}

// Both ends are included. Parking matters for touches too: handlePalette tests every character,
// and a hidden page left in place would share its boxes with the page on show.
void Phase6_printerView::showPage(int first, int last, bool shown) {
    for (int id = first; id <= last; ++id) {
        tiles[id]->setPosition(shown ? tilePoint(id) : kParkedAt);
        pictures[id]->setPosition(shown ? picturePoint(id) : kParkedAt);
    }
}

void Phase6_printerView::tapNextPage() {
    // A dimmed arrow has opacity 100 and a working one 255, so this stops taps on the last page.
    if (nextPageArrow->opacity() <= 250) return;
    pressSheetButton(nextPageArrow);
    if (palettePage <= 3) ++palettePage;
    // From page 1 the step leads to 2 and wakes the previous arrow; from 2 it leads to 3 and dims
    // this one. Hiding 1 to 26 on page 3 parks page 1 again, which does no harm.
    if (palettePage == 2) {
        previousPageArrow->setOpacity(255);
        showPage(1, 12, false);
        showPage(13, 26, true);
    } else if (palettePage == 3) {
        showPage(1, 26, false);
        showPage(27, 37, true);
        nextPageArrow->setOpacity(100);
    }
}

void Phase6_printerView::tapPreviousPage() {
    if (previousPageArrow->opacity() <= 250) return;
    pressSheetButton(previousPageArrow);
    if (palettePage > 0) --palettePage;
    // The mirror of tapNextPage: leaving page 3 wakes the next arrow, and reaching page 1 dims
    // this one.
    if (palettePage == 2) {
        nextPageArrow->setOpacity(255);
        showPage(13, 26, true);
        showPage(27, 37, false);
    } else if (palettePage == 1) {
        previousPageArrow->setOpacity(100);
        showPage(1, 12, true);
        showPage(13, 26, false);
    }
}

// Changes only the look. The caller has to take the character out of the sheet model itself.
void Phase6_printerView::freeTile(int id) {
    tiles[id]->setTexture(numbered("phase6_greyalpha%d.png", id));
    tiles[id]->setOpacity(255);
}

void Phase6_printerView::pickTile(int id) {
    tiles[id]->setTexture(numbered("phase6_alpha%d.png", id));
    // Opacity 254 looks the same as the 255 of a free tile, yet sets the two states apart.
    tiles[id]->setOpacity(254);
}

void Phase6_printerView::handlePalette() {
    const Vec2 p = location;
    for (int id = 1; id <= kSheetCharacters; ++id) {
        // The grey tile and the picture beside it both count as the character. Where boxes
        // overlap, the lowest id is tried first.
        if (!tiles[id]->boundingBox().containsPoint(p) && !pictures[id]->boundingBox().containsPoint(p))
            continue;
        // A full sheet refuses a new character but still lets a picked one be removed, so the
        // search goes on in case the point also lies on one of those.
        if (!isPicked(id) && sheet.Total_Alphabet_Selected == kSheetLines) {
            if (auto& box = services().messageBox)
                box->show(ZytMultiLanguageString("You can choose maximum of 12 letters and numbers"),
                          ZytMultiLanguageString("Notice"));
            continue;
        }
        pageStyleSprite->setVisible(false);
        pulse(tiles[id]);
        pulse(pictures[id]);
        if (!isPicked(id)) {
            pickTile(id);
            sheet.pick(id);
        } else {
            freeTile(id);
            sheet.remove(id);
        }
        // One tap toggles at most one character.
        return;
    }
}

// --- navigation ---

void Phase6_printerView::PrintVocal(float) {
    audio().playEffect("TAP ON THE PRINT BUTTON TO TAKE OUT THE PRINT.mp3", false);
}

void Phase6_printerView::NextScene(float) {
    // The target is given by class name as a string, so a renamed scene must be changed here by
    // hand; the compiler won't notice.
    leaveActivity(*this, "Matching_Number");
}

void Phase6_printerView::PreviousScene(float) {
    leaveActivity(*this, "Phase5_countView");
}
