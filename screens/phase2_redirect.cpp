/*
 * Supplies the layout, file patterns and scene names of the lower-case chooser, while inherited
 * code builds it and handles the letters. init needs the base scene first, then passes both
 * records to the builders before the buttons go in. From here the user can go home, to the
 * settings, to a letter, or to the chooser on either side, and each button hook forwards to one
 * scene step.
 */
#include "screens/phase2_redirect.h"

#include "app/globals.h"

using namespace engine;

// The index is the letter's place in the alphabet, counted from 0. The rows hold 7, 7, 6 and 6
// entries, from the top of the screen down.
const Vec2 Phase2_Redirect::kTilePoints[26] = {
    {98, 607},  {230, 615}, {365, 607}, {482, 614}, {619, 607}, {744, 615}, {868, 615},
    {95, 463},  {215, 463}, {370, 471}, {505, 463}, {615, 463}, {742, 455}, {870, 455},
    {105, 312}, {228, 320}, {372, 320}, {525, 312}, {682, 312}, {830, 319}, {101, 158},
    {245, 157}, {367, 158}, {524, 158}, {691, 165}, {850, 157}};

// Shares its index with kTilePoints: entry 20 puts the animal at (160, 172), which is 59 right of
// and 14 above its tile at (101, 158).
const Vec2 Phase2_Redirect::kPicturePoints[26] = {
    {155, 609}, {289, 626}, {415, 625}, {545, 623}, {675, 623}, {795, 626}, {928, 639},
    {157, 461}, {277, 463}, {426, 469}, {555, 474}, {655, 475}, {808, 475}, {929, 456},
    {155, 339}, {295, 337}, {440, 321}, {586, 331}, {752, 327}, {900, 329}, {160, 172},
    {292, 175}, {445, 168}, {598, 164}, {761, 158}, {900, 187}};

namespace {

// The true after the two button positions is false in the upper-case chooser, which has no
// previousAction override.
const ChooserScreen::Frame kLowerFrame = {"AbcWimbrova_Phase2_Redirect",
                                          true,
                                          "phase_2_level_Selection_ipad.png",
                                          "phase_2_level_Selection_iphone.png",
                                          {45, 721},
                                          {984, 720},
                                          true,
                                          0.5f,
                                          0.25f,
                                          0.3f,
                                          &Phase2_Redirect_part_call};

// Both file patterns take a number, so the letter and animal pictures have to be numbered in step.
const LetterChooser::Letters kLowerLetters = {"phase_2_level_a_to_z_%d.png",
                                              "phase_2_level_animal_a_to_z_%d.png",
                                              Phase2_Redirect::kTilePoints,
                                              Phase2_Redirect::kPicturePoints,
                                              1.1f,
                                              "particle 1.mp3",
                                              &Phase_2_Which_Level,
                                              0.7f};

}  // namespace

bool Phase2_Redirect::init() {
    if (!SceneFrame::init()) return false;
    buildFrame(kLowerFrame);
    buildLetters(kLowerLetters);
    addButtons();
    finishSetup();
    return true;
}

void Phase2_Redirect::level_redirect(float) {
    replaceWithRoundFade("Phase2");
}

void Phase2_Redirect::levelscreen_redirect(float) {
    replaceWithRoundFade("SVL_LevelScreen");
}

void Phase2_Redirect::open_setting_screen(float) {
    replaceWithRoundFade("phase2_setting_screen");
}

void Phase2_Redirect::NextScene(float) {
    goToNeighbour("phase3_screen");
}

// The way back, which the upper-case chooser lacks. Both neighbours go through goToNeighbour,
// unlike the round fade used for the other destinations.
void Phase2_Redirect::PreviousScene(float) {
    goToNeighbour("phase1_redirect");
}

void Phase2_Redirect::homeAction() {
    levelscreen_redirect();
}
void Phase2_Redirect::settingsAction() {
    open_setting_screen();
}
void Phase2_Redirect::nextAction() {
    NextScene();
}
void Phase2_Redirect::previousAction() {
    PreviousScene();
}
