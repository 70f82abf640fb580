// Definitions of the character scene's shell; a scene's own source file includes this once and
// instantiates it for its class (template class tracing::CharacterScene<S, record>;).
#pragma once

#include "app/design_space.h"
#include "app/globals.h"
#include "chrome/button_press.h"
#include "chrome/leave.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "tracing/character/character_parts.h"
#include "tracing/character/character_scene.h"
#include "tracing/demonstration/demonstration.h"

namespace tracing {

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::check_keyPad(float) {
    if (touchedBack) this->setKeypadEnabled(false);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::method_level(engine::MenuItem*) {
    leaveActivity(*this, "SVL_LevelScreen", true);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::DigitLevelScreen(float) {
    if (R.backButtonLeaves == BackButtonLeaves::RoundFade)
        replaceWithRoundFade(R.chooser);
    else
        replaceWithNamed(R.chooser);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::NextNumber(float) {
    engine::director().changeScene(&S::scene);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::onBackKey() {
    if (R.backKeyWaitsForTouchedBack && touchedBack) return;
    if (R.backKeyLog) engine::log("%s", R.backKeyLog);
    leaveActivity(*this, R.chooser);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::move_animation(float) {
    eraseStep(revealTexture, eraserBrush, this, eraserPoints);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::characterButtonTap(engine::Sprite* button) {
    if (R.buttonTapStopsEffects) engine::audio().stopAllEffects();
    if constexpr (LeavesTapPhase<S>) self().leaveTapPhase();
    this->unscheduleAllSelectors();
    this->setTouchEnabled(false);
    engine::audio().playEffect("tap button.mp3", false);
    *R.chosen = static_cast<int>(button->tag());
    if (R.buttonPulseUniform)
        pulseButton(button, POSXY(1.0f), POSXY(1.0f));
    else
        pulseButton(button, POSX(), POSY());
    this->scheduleOnce(&CharacterScene::NextNumber, 1.0);
}

template <class S, const CharacterRecord& R>
bool CharacterScene<S, R>::tapCharacterButtons() {
    for (engine::Sprite* button : {prevButton, nextButton}) {
        if (!button->boundingBox().containsPoint(this->location)) continue;
        characterButtonTap(button);
        return true;
    }
    return false;
}

template <class S, const CharacterRecord& R>
bool CharacterScene<S, R>::pressBackIfTouched() {
    if (!backButton->boundingBox().containsPoint(this->location)) return false;
    pressBackButton(*this, backButton);
    this->scheduleOnce(&CharacterScene::DigitLevelScreen, 1.0);
    return true;
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!this->storeTouch(touches)) return;
    if (R.touchLog == TouchLog::OnMove) this->logTouchPoint();
    if (this->dragging != 1) return;
    const engine::Touch* t = touches.front();
    const engine::Vec2 q =
        this->convertToNodeSpace(engine::director().convertToGL(t->previousLocationInView()));
    reactToPen(menu(), this->traceStep(this->location, q));
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!this->storeTouch(touches)) return;
    if (R.touchLog == TouchLog::OnRelease) this->logTouchPoint();
    reactToPen(menu(), this->releaseStep());
}

}  // namespace tracing
