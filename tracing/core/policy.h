// What the tracing scenes do differently in value: one constant policy per scene. What differs
// per character lives in the tables; what differs in meaning is a named hook of the scene.
#pragma once

#include <optional>

namespace tracing {

struct TracingPolicy {
    // Checkpoints: the brush picture, scaled by POSX and POSY times these, at z 500, invisible.
    float checkpointScaleX = 1.6f;
    double checkpointScaleY = 1.4;
    std::optional<int> checkpointOpacity;  // none: the picture's own

    // Guide toys: one picture for all toys of a character ("%d" is its number); toys 1 to T - 1
    // exist, or 1 to T.
    const char* toyPicture = "";
    bool lastToyExists = false;

    // The pen toy is grabbed only above this opacity.
    int grabAbove = 200;
    // Uniform scale of the pen toy while dragged: after every move, or only while it stays on
    // the current checkpoint.
    double dragScale = 1.2;
    bool dragScaleOnPathOnly = false;
    // An advance stamps the brush lower by the long-phone height (I5_Height).
    bool advanceShiftsLongPhone = false;

    // Release: back to the design scale; at most one restart per release.
    bool releaseRescalesPen = true;
    bool releaseRestartsOnce = false;

    // reset: cancels a pending toy show first; touch pause and log line ("%d": current checkpoint).
    bool resetCancelsShows = true;
    float restartTouchPause = 0.2f;
    const char* restartLog = "%d ckpoint vn reset";
    // A current checkpoint in no restart range (below the last) restarts the stroke whose texture
    // range holds it, unless that stroke has ended, so the pen toy never stays off the path for good.
    bool restartByTexture = false;

    // Stroke end: the pen toy turns transparent until its next show; touch back and the show after
    // so many seconds.
    bool strokeEndHidesPen = true;
    float strokeEndTouchBack = 1.5f;
    float strokeEndShowDelay = 0.8f;

    // Completion: the pen toy hidden (visibility); the completion runs once until it is re-armed
    // (a finger that keeps dragging does not complete the character again).
    bool completionHidesPen = false;
    bool completionOnce = false;

    // --- Added for the number scene; the defaults keep the letter scenes as they were. ---
    // The scene keeps the last checkpoint number as its checkpoint count (else last + 1).
    bool countIsLastCheckpoint = false;
    // Drawing order of the guide toys and of the pen toy among them.
    int toyZ = 15;
    int penToyZ = 15;
    // A second animal_create (after trace-again) hides and re-places the toys it has.
    bool rerunKeepsToys = false;
    // What a pen grab plays and logs; nothing when null.
    const char* grabSound = "tap button.mp3";
    const char* grabLog = "1";
    // reset pauses touch for restartTouchPause; false: touch stays as it is. A null restartLog
    // writes no line.
    bool restartPausesTouch = true;
    // reset with the current checkpoint in no restart range puts the pen toy on that checkpoint,
    // so that a pen toy dropped off the path there can be grabbed and traced on.
    bool lostPenBackOnCheckpoint = false;
};

}  // namespace tracing
