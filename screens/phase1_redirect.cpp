/*
 * Supplies the tables and scene names of the upper-case chooser and leaves the building to
 * inherited code. init passes a frame record and a letters record to the base builders, then adds
 * the buttons and finishes the setup. The protected hooks each forward to a public step, and that
 * step changes the scene.
 */
#include "screens/phase1_redirect.h"

#include "app/globals.h"

using namespace engine;

// Rows of 7, 7, 6 and 6, so index 7 starts the second row at (100, 458) and index 20 the fourth at
// (100, 157).
const Vec2 phase1_redirect::kTilePoints[26] = {
    {102, 610}, {228, 608}, {367, 610}, {495, 610}, {625, 610}, {750, 610}, {870, 610},
    {100, 458}, {216, 459}, {351, 458}, {495, 458}, {622, 457}, {744, 458}, {870, 458},
    {107, 317}, {222, 316}, {374, 316}, {524, 316}, {685, 316}, {841, 316}, {100, 157},
    {246, 156}, {379, 156}, {524, 156}, {684, 156}, {822, 156}};

// Pairs with kTilePoints by index: entry 0 sets a toy at (156, 607) beside the tile at (102, 610).
// Reordering one table alone would separate letters from their toys.
const Vec2 phase1_redirect::kPicturePoints[26] = {
    {156, 607}, {280, 622}, {418, 622}, {551, 619}, {677, 618}, {797, 623}, {925, 636},
    {155, 461}, {270, 461}, {395, 466}, {543, 472}, {658, 473}, {805, 475}, {927, 456},
    {158, 338}, {290, 337}, {439, 319}, {586, 332}, {749, 326}, {901, 329}, {169, 170},
    {306, 171}, {452, 164}, {598, 157}, {751, 153}, {882, 185}};

namespace {

// part_call goes in by address, so a write through this record changes the global itself.
const ChooserScreen::Frame kUpperFrame = {"AbcWimbrova_phase1_redirect",
                                          true,
                                          "selection_p1_i-pad.png",
                                          "selection_p1_i-phone5.png",
                                          {45, 721},
                                          {984, 720},
                                          false,
                                          0.3f,
                                          0.3f,
                                          0.3f,
                                          &part_call};

}  // namespace

bool phase1_redirect::init() {
    if (!SceneFrame::init()) return false;
    buildFrame(kUpperFrame);

    // Static, so the record still exists after init returns, whether or not the base keeps its
    // address.
    static const Letters kLetters = {"s_letter%d.png",
                                     "selection_A_Toy%d.png",
                                     kTilePoints,
                                     kPicturePoints,
                                     1.05f,
                                     nullptr,
                                     &Which_level,
                                     0.5f};
    buildLetters(kLetters);
    addButtons();
    finishSetup();
    return true;
}

// The scene name is the same for all 26 letters, so the choice has to travel outside this call;
// the letters record names Which_level for it.
void phase1_redirect::level_redirect(float) {
    replaceWithRoundFade("phase1");
}

void phase1_redirect::levelscreen_redirect(float) {
    replaceWithRoundFade("SVL_LevelScreen");
}

void phase1_redirect::open_setting_screen(float) {
    replaceWithRoundFade("phase1_setting_screen");
}

void phase1_redirect::NextScene(float) {
    goToNeighbour("Phase2_Redirect");
}

void phase1_redirect::homeAction() {
    levelscreen_redirect();
}
void phase1_redirect::settingsAction() {
    open_setting_screen();
}
void phase1_redirect::nextAction() {
    NextScene();
}
