// What the three character scenes differ in by value: one constant record per scene. The record
// is a template argument of the scene's base, so it must be `inline constexpr` in the scene's
// header (one object across translation units).
#pragma once

#include <cstdint>

#include "engine/node_ref.h"
#include "tracing/core/tables.h"

class ParticleSetup;
class SettingPanel;

namespace tracing {

// How the back button leaves for the chooser: at once, or with the round fade.
enum class BackButtonLeaves : std::uint8_t { Cut, RoundFade };
// Where a scene logs the touch point: on every move, on the release, or nowhere.
enum class TouchLog : std::uint8_t { OnMove, OnRelease, Never };

struct CharacterRecord {
    // The global that chooses the character, and the characters it may name.
    int* chosen = nullptr;
    int first = 1;
    int last = 1;
    const char* rangeLog = "";  // a chosen number out of range (one %d), written back as `first`
    int activity = 0;           // sharing_time_hidebutton while the scene runs
    engine::NodeRef<ParticleSetup>* particles = nullptr;  // the globals of its particle layer ...
    engine::NodeRef<SettingPanel>* menu = nullptr;        // ... and of its pop-up menu
    const char* chooser = "";  // the scene the back button and the back key lead to
    BackButtonLeaves backButtonLeaves = BackButtonLeaves::Cut;
    const char* backKeyLog = nullptr;         // written by the back key; null: nothing
    bool backKeyWaitsForTouchedBack = false;  // the back key does nothing after a back-button touch
    bool buttonTapStopsEffects = false;       // a character button cuts every sound first
    bool buttonPulseUniform = false;          // the button comes back to POSXY, else to (POSX, POSY)
    TouchLog touchLog = TouchLog::Never;
    TableRoom room;  // of the scene's table set
};

}  // namespace tracing
