/*
 * Builds eleven number and animal pairs on the inherited chooser frame and handles their touches
 * itself. Each pair is stored under its own number, so one index serves the point tables, the
 * pictures and Which_Number. Both touch handlers first need storeTouch to succeed, because hits
 * reads the location it leaves behind. Touching enlarges a pair; lifting the finger shrinks it and
 * schedules the change of scene.
 */
#include "screens/phase3_screen.h"

#include "app/globals.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/log.h"

using namespace engine;

// Rows of 4, 4 and 3; the index is the number itself, so 0 sits at (145, 534) and 10 at (784,
// 196).
const Vec2 phase3_screen::kNumberPoints[11] = {{145, 534}, {357, 545}, {590, 539}, {811, 536},
                                               {146, 367}, {378, 364}, {577, 361}, {805, 361},
                                               {188, 196}, {464, 197}, {784, 196}};

const Vec2 phase3_screen::kAnimalPoints[11] = {{205, 545}, {418, 546}, {645, 557}, {871, 545},
                                               {223, 365}, {435, 386}, {660, 363}, {861, 351},
                                               {250, 191}, {544, 198}, {867, 203}};

namespace {

const ChooserScreen::Frame kNumberFrame = {"AbcWimbrova_phase3_screen",
                                           false,
                                           "phase3_screen_i-pad.png",
                                           "phase3_screen_i-phone5.png",
                                           {50, 721},
                                           {985, 721},
                                           true,
                                           1.0f,
                                           1.0f,
                                           0.3f,
                                           &PtrclNumberScreen};

}  // namespace

bool phase3_screen::init() {
    if (!SceneFrame::init()) return false;
    buildFrame(kNumberFrame);

    const float px = POSX(), py = POSY();
    auto p = Sprite::create("phase3_screenPanel.png");
    p->setPosition(512 * px, 406 * py);
    p->setScale(px, py);
    addChild(p, 0);
    panel = p.get();

    // Eleven pairs, 0 to 10. The arrays have twelve places, so the last one stays null and loops
    // over them must stop at 10.
    for (int k = 0; k <= 10; ++k) {
        auto number = Sprite::create(format("phase3Screen_number%d.png", k));
        auto animal = Sprite::create(format("phase3Screen_Animal%d.png", k));
        // Positions and scales use the same factors, so the layout keeps its proportions: with px
        // at 0.5, number 0 lands at x 72.5 and is drawn at half width.
        number->setPosition(kNumberPoints[k].x * px, kNumberPoints[k].y * py);
        animal->setPosition(kAnimalPoints[k].x * px, kAnimalPoints[k].y * py);
        number->setScale(px, py);
        animal->setScale(px, py);
        addChild(number, 0);
        addChild(animal, 0);
        numbers[k] = number.get();
        animals[k] = animal.get();
    }

    addButtons();
    finishSetup();
    return true;
}

// Either picture counts as a touch on the pair. The result is for the last stored touch, so call
// storeTouch first.
bool phase3_screen::hits(int k) const {
    return numbers[k]->boundingBox().containsPoint(location) ||
           animals[k]->boundingBox().containsPoint(location);
}

void phase3_screen::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    for (int k = 0; k <= 10; ++k) {
        if (!hits(k)) continue;
        numbers[k]->runAction(ScaleTo::create(0.1, 1.15f * POSXY()));
        animals[k]->runAction(ScaleTo::create(0.1, 1.15f * POSXY()));
        Which_Number = k;
        log("whci num %d", k);
    }
    tapButtons();
}

void phase3_screen::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    const float px = POSX(), py = POSY();
    for (int k = 0; k <= 10; ++k) {
        if (!hits(k)) continue;
        acceptChoice();
        // The burst is placed on the animal even when the finger was lifted from the number.
        if (particles) particles->ResetParticle(false, animals[k]->position(), 0.1f);
        // Returns to px and py separately, the scale init gave, after the enlargement used one
        // factor for both directions.
        numbers[k]->runAction(ScaleTo::create(0.1, px, py));
        animals[k]->runAction(ScaleTo::create(0.1, px, py));
        Which_Number = k;
        // The wait leaves time for the 0.1 s shrink to finish before the scene is replaced.
        scheduleOnce(&phase3_screen::OpenDigitDrawView, 1.0);
    }
    logTouchPoint();
}

void phase3_screen::OpenDigitDrawView(float) {
    replaceWithNamed("phase3_Numbers");
}

void phase3_screen::redirectLevel(float) {
    replaceWithRoundFade("SVL_LevelScreen");
}

void phase3_screen::displaySettingScreen(float) {
    replaceWithRoundFade("SettingScreen");
}

void phase3_screen::NextScene(float) {
    goToNeighbour("Phase4_bubbleBlast");
}

void phase3_screen::PreviousScene(float) {
    goToNeighbour("Phase2_Redirect");
}

void phase3_screen::homeAction() {
    redirectLevel();
}
void phase3_screen::settingsAction() {
    displaySettingScreen();
}
void phase3_screen::nextAction() {
    NextScene();
}
void phase3_screen::previousAction() {
    PreviousScene();
}
