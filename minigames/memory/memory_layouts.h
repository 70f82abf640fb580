// What a memory card round is laid out from: the card grid of every card count, and the stage's
// fixed places and timings.
#pragma once

#include <array>

#include "effects/action_effects.h"
#include "engine/action.h"
#include "engine/types.h"

// Card arrays have room for this many cards; a round uses at most kMostCards.
inline constexpr int kCardRoom = 25;
inline constexpr int kMostCards = 18;

// One row of the card grid: the slots of the covers (design points), the full card scale, and the
// quick entry of the covers on a later round.
struct CardGridRow {
    int cards;
    float scale;
    ActionEffects entry;
    float entryDuration;
    std::array<engine::Vec2, kMostCards> slots;
};

// The seven card counts, in the order of the round-size cycle's first half.
extern const std::array<CardGridRow, 7> kCardGrid;

// The row for a card count; nullptr for any count that is not in the grid.
const CardGridRow* cardGridRow(int cards);

// Where a card's picture sits in its face: (w - 90, h - 90) of the cover picture's size.
engine::Vec2 cardPicturePlace(engine::Size coverSize);

namespace memory_stage {

inline constexpr engine::Vec2 kParked{10000, 10000};
inline constexpr engine::Vec2 kButtonParked{1e8f, 1e8f};
inline constexpr engine::Vec2 kCentre{512, 384};
inline constexpr engine::Vec2 kCurtainDown{512, 420};
inline constexpr engine::Vec2 kCurtainDownLongPhone{512, 442};
inline constexpr engine::Vec2 kCurtainHalfway{512, 650};
inline constexpr engine::Vec2 kCurtainGone{512, 1200};
inline constexpr engine::Vec2 kFrameLongPhone{512, 395};
inline constexpr engine::Vec2 kBackButton{6500, 710};
inline constexpr engine::Vec2 kTitle{512, 630};
inline constexpr engine::Vec2 kTitleOffStage{-1000, 630};
inline constexpr float kNextButtonX = 974;
inline constexpr float kNextButtonY = 620;
inline constexpr float kPanelX = 770;

// First visit: the covers wait this long off stage on the left, then slide in.
inline constexpr float kIntroCoverDelay = 3.5f;
inline constexpr float kIntroCoverDuration = 1.3f;
inline constexpr int kIntroCovers = 4;

// The one-shot calls of the set-up, first visit and later round.
struct StartTimes {
    float touchOn;
    float shuffle;
};
inline constexpr StartTimes kFirstVisit{3.5f, 5.0f};
inline constexpr StartTimes kLaterRound{2.2f, 2.2f};

}  // namespace memory_stage

// The curtain's rise from where it stands, in design points scaled by (POSX, POSY): a quarter of a
// second's wait, 230 units up, then off the top of the screen; 4.0 s in all.
engine::ActionPtr curtainRise();
