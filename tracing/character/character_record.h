// What the three character scenes differ in by value: one constant record per scene, with the
// scene's set-up as an ordered recipe of steps. The order is the scene's own and is kept exactly:
// it is the order of node creation, timers, audio calls and log lines. The record is a template
// argument of the scene's base, so it must be `inline constexpr` in the scene's header (one object
// across translation units).
#pragma once

#include <cstdint>
#include <span>

#include "engine/node_ref.h"
#include "engine/types.h"
#include "tracing/core/tables.h"

class ParticleSetup;
class SettingPanel;

namespace tracing {

// One step of a set-up. The scene's own steps (Own1 ...) are its ownSetUp's.
enum class SetUpStep : std::uint8_t {
    WatchBackFlag,     // check_keyPad every frame
    HideMoreButton,    // the host's promotion button hidden
    StopEffects,       // every sound stopped
    ActivityNumber,    // sharing_time_hidebutton = activity
    Analytics,         // the screen sent to analytics
    Character,         // the chosen character put into its range (written back) and kept
    TracingState,      // no drag, checkpoint 1, no checkpoints, the trace-sound gate open
    TouchOn,           // touches on
    Particles,         // the particle layer at z 10000, in its global
    Menu,              // the pop-up menu at z 200000, in its global, its items parked
    Background,        // the background, z 0; a long phone shifts the scene
    Switches,          // the switches written (and read back)
    Panel,             // the panel behind the character
    PictureRows,       // the parked picture rows; the colour character at its place
    BackButton,        // the back button, parked
    Eraser,            // the demonstration's eraser brush
    Arrow,             // the demonstration's pointer arrow
    PaintBrush,        // the brush that paints the strokes
    Cover,             // the cover and the stroke textures
    PaintCover,        // the background and the panel painted onto the cover
    CharacterButtons,  // the previous and next character buttons
    BannerRoom,        // the banner room applied, and followed every frame
    BackKeyGuard,      // the back key off for 3 s
    CornerMenu,        // the corner menu button to the level chooser
    Own1,
    Own2,
    Own3,
    Own4,
    Own5,
    Own6,
};

// Where the pop-up menu stands: parked far off (raw 1e7, 1e7), at the right edge in layer units
// (770 * POSX + I5_Width, 0), or at the right edge as a design point ((770 + I5_Width) * POSX, 0).
enum class MenuPlace : std::uint8_t { ParkedFar, RightEdge, RightEdgeDesign };
// The background's centre: the screen's (My_ScreenSize / 2) or the design space's (512, 384).
enum class BackgroundAt : std::uint8_t { ScreenCentre, DesignCentre };
// How the back button leaves for the chooser: at once, or with the round fade.
enum class BackButtonLeaves : std::uint8_t { Cut, RoundFade };
// Where a scene logs the touch point: on every move, on the release, or nowhere.
enum class TouchLog : std::uint8_t { OnMove, OnRelease, Never };

// The character scene's picture rows.
enum class CharacterRow : std::uint8_t { Black, Colour, Grey, TraceAgain, ShowAgain };
// One parked picture per character ("<stem><character>.png"), at the design scale.
struct RowPictures {
    const char* stem = "";
    int z = 0;
    bool clear = false;  // opacity 0
    CharacterRow row = CharacterRow::Black;
};

// The previous and next character buttons ("<stem><character>.png") at their design points.
struct ButtonRow {
    const char* stem = "";
    engine::Vec2 prevAt;
    engine::Vec2 nextAt;
    int z = 0;
};

// The three sub-activity switches of an activity, their store keys and whether the set-up
// reads them back after a flush (else it logs them).
struct SwitchSet {
    const char* animKey = "";
    const char* hintKey = "";
    const char* alphaKey = "";
    bool* anim = nullptr;
    bool* hint = nullptr;
    bool* alpha = nullptr;
    bool readBack = false;
};

// The pointer arrow: at its design point, or parked.
struct ArrowLook {
    const char* picture = "";
    engine::Vec2 at;
    bool parked = false;
    int z = 0;
};

struct CharacterRecord {
    // The global that chooses the character, and the characters it may name.
    int* chosen = nullptr;
    int first = 1;
    int last = 1;
    const char* rangeLog = "";  // a chosen number out of range (one %d), written back as `first`
    const char* screen = "";    // sent to analytics
    int activity = 0;           // sharing_time_hidebutton while the scene runs
    engine::NodeRef<ParticleSetup>* particles = nullptr;  // the globals of its particle layer ...
    engine::NodeRef<SettingPanel>* menu = nullptr;        // ... and of its pop-up menu
    MenuPlace menuAt = MenuPlace::ParkedFar;
    const char* backgroundPad = "";    // the tablet picture, scaled to the design
    const char* backgroundPhone = "";  // the long phone's own picture
    BackgroundAt backgroundAt = BackgroundAt::ScreenCentre;
    SwitchSet switches;
    engine::Vec2 panelAt;  // design point
    float panelScale = 1;
    std::span<const RowPictures> rows;
    // Where the colour character stands once the rows are made (a design point); null: parked.
    engine::Vec2 (*colourPlace)(int character) = nullptr;
    int backButtonZ = 0;
    int eraserZ = 0;
    ArrowLook arrow;
    int paintBrushZ = 0;
    int strokeTextureCount = 0;
    ButtonRow buttons;
    const char* chooser = "";  // the scene the back button and the back key lead to
    BackButtonLeaves backButtonLeaves = BackButtonLeaves::Cut;
    const char* backKeyLog = nullptr;         // written by the back key; null: nothing
    bool backKeyWaitsForTouchedBack = false;  // the back key does nothing after a back-button touch
    bool buttonTapStopsEffects = false;       // a character button cuts every sound first
    bool buttonPulseUniform = false;          // the button comes back to POSXY, else to (POSX, POSY)
    TouchLog touchLog = TouchLog::Never;
    // The scene's table set: the running character's tables, and the room they need.
    const CharacterTables& (*tables)(int character) = nullptr;
    TableRoom room;
    std::span<const SetUpStep> recipe;
};

}  // namespace tracing
