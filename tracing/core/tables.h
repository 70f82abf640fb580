// Per-character tracing tables: how the checkpoints form strokes, how a stroke restarts, where the
// guide toys sit and how the two toy shows bring them in. One tracing mechanism reads these rows for
// every character; the lower-case and number scenes bring their own tables of the same shape.
//
// Numbering follows the scene: checkpoints, toys and strokes count from 1. Points are design points
// (1024 x 768, y up); the scene multiplies them by POSX and POSY.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "engine/types.h"

namespace tracing {

// Inclusive range of checkpoint numbers, progress values or toy numbers.
struct Range {
    int first = 0;
    int last = 0;
    constexpr bool holds(int v) const { return v >= first && v <= last; }
};

// A short list kept inside its row, so that each table row stays one literal.
template <typename T, int N>
struct SmallList {
    std::array<T, N> items{};
    int count = 0;
    constexpr SmallList() = default;
    constexpr SmallList(std::initializer_list<T> list) {
        for (const T& v : list) items[count++] = v;
    }
    constexpr std::span<const T> view() const { return {items.data(), static_cast<std::size_t>(count)}; }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    constexpr int size() const { return count; }
    constexpr bool empty() const { return count == 0; }
};

inline constexpr int kMaxListedToys = 18;  // the most guide toys of any character, with room
using ToyList = SmallList<int, kMaxListedToys>;

// ---------------------------------------------------------------------------------------------
// Strokes: textures, ranges and the progress test.

// One stroke. The touch-moved step opens `texture` while the current checkpoint lies in `range`
// and tests the progress index against `test`. The test usually is the range's last checkpoint;
// where it lies below it (B stroke 2) the checkpoints above are reached only by advancing, and
// where it lies above it (e stroke 1) the test checkpoint is painted into the next texture.
struct StrokeRow {
    int stroke = 0;
    int texture = 0;  // stroke texture 1 to 4
    Range range;
    int test = 0;
    bool completion = false;              // last stroke: the test completes the character
    const char* completionLog = nullptr;  // logged at completion, exactly as written
    // A stroke end that also moves the current checkpoint on (R: its toy show leaves it alone).
    std::optional<int> setsCurrent;
};

// Which toy show a restart schedules.
enum class FollowUp { FirstShow, NextShow };  // first_animal_show, next_animal_show

// `reset`: the row whose range holds the current checkpoint restarts its stroke.
struct RestartRow {
    int stroke = 0;
    int texture = 0;  // cleared; the stroke's texture
    Range range;
    int restartIndex = 0;                    // new current checkpoint
    std::optional<engine::Vec2> startPoint;  // pen toy goes here; none: left where it is
    ToyList hiddenToys;                      // actions stopped and opacity 0 ...
    bool opacityOnly = false;                // ... or, on these rows, only opacity 0
    FollowUp followUp = FollowUp::NextShow;
};

// Release off the path: for each row in order whose range holds the current checkpoint, put the
// pen toy at `point`, clear `texture`, then `reset`.
struct ReleaseRow {
    int stroke = 0;
    int texture = 0;
    Range range;
    std::optional<engine::Vec2> point;
};

struct StrokeTable {
    std::span<const StrokeRow> strokes;  // in stroke order; the last one completes
    std::span<const RestartRow> restarts;
    std::span<const ReleaseRow> releases;
    float followUpDelay = 0;  // seconds from `reset` to its toy show
    // `reset` with the current checkpoint in no restart range: schedule the next toy show all the
    // same (true), or nothing.
    bool followUpOutsideRestarts = false;
    bool completionBurst = true;  // small particle burst at the centre on completion
    // What the completion does besides: clear the dragging flag or leave the finger dragging,
    // and switch touch back on after so many seconds (none: touch stays off for the reward step).
    bool completionClearsDragging = true;
    std::optional<float> completionTouchBack = 1.5f;
};

// ---------------------------------------------------------------------------------------------
// Checkpoints.

struct CheckpointTable {
    int count = 0;                            // last checkpoint number + 1, as the scene stores it
    std::span<const engine::Vec2> positions;  // checkpoint i at positions[i - 1]
    // Checkpoint i (1 to count - 1); (0, 0) outside, like the scene's unused slots.
    constexpr engine::Vec2 position(int i) const {
        return i >= 1 && i < count && i - 1 < static_cast<int>(positions.size()) ? positions[i - 1]
                                                                                 : engine::Vec2{};
    }
};

// ---------------------------------------------------------------------------------------------
// Guide toys and the two toy shows.

struct ToyFade {
    int toy = 0;
    float delay = 0;            // seconds before the fade to 255 starts
    std::optional<float> fade;  // this toy's own fade duration; else the row's or the table's
};
using FadeList = SmallList<ToyFade, kMaxListedToys>;

// One stroke of `next_animal_show`, chosen when the progress index lies in `progress`.
struct ToyShowRow {
    int stroke = 0;
    Range progress;
    bool entry = true;  // false: the stroke has no entry (first_animal_show serves it); do nothing
    std::optional<int> setsCurrent;        // current checkpoint written by the show
    std::optional<engine::Vec2> penPoint;  // pen toy put here at opacity 255 ...
    float penFadeDelay = 0;                // ... or, without a point, faded in where it is
    FadeList markers;
    const char* log = nullptr;  // debug line written by the show, exactly as written
    std::optional<float> fade;  // the row's fade duration; else the table's
    bool penOpaque = true;      // a pen point also makes the pen toy opaque (else it fades in a list)
};

// A guide toy placed at a design point; toys not listed stay parked.
struct PlacedToy {
    int toy = 0;
    engine::Vec2 at;
};

struct ToyTable {
    int count = 0;                           // T: toys 1 to T - 1 exist; toy 1 is the pen toy
    std::span<const engine::Vec2> points;    // toy i at points[i - 1]
    std::span<const Range> markersByStroke;  // stroke k's marker toys at [k - 1]
    int firstShowToys = 0;                   // first_animal_show fades in toys 1 to this
    std::span<const ToyShowRow> shows;
    float markerFadeDuration = 0;  // next_animal_show's fades (the pen toy's too)
    // Where toys are placed when the table lists them by number (else `points`, toy i at i - 1).
    std::span<const PlacedToy> placed;
};

// first_animal_show: toy i starts its 0.5 s fade after kFirstShowDelays[i - 1].
inline constexpr std::array<float, 10> kFirstShowDelays{0.1f, 0.5f, 0.9f, 1.3f, 1.7f,
                                                        2.0f, 2.4f, 2.8f, 3.1f, 3.4f};
inline constexpr float kFirstShowFade = 0.5f;

// ---------------------------------------------------------------------------------------------
// One character.

struct CharacterTables {
    int letter = 0;  // 1 to 26 (0 to 10 for digits)
    char name = 0;   // the character, 'A', 'a' or '0'
    const StrokeTable& strokes;
    const CheckpointTable& checkpoints;
    const ToyTable& toys;
};

// One case's 26 letters, First to First + 25, from its three look-ups by letter number (1 to
// 26), built on the first call; an out-of-range letter gets the first one.
template <char First, const StrokeTable& (*Strokes)(int), const CheckpointTable& (*Checkpoints)(int),
          const ToyTable& (*Toys)(int)>
const CharacterTables& letterTablesOf(int letter) {
    static const std::array<CharacterTables, 26> letters = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<CharacterTables, 26>{
            {CharacterTables{static_cast<int>(I) + 1, static_cast<char>(First + I), Strokes(I + 1),
                             Checkpoints(I + 1), Toys(I + 1)}...}};
    }
    (std::make_index_sequence<26>{});
    return letters[letter >= 1 && letter <= 26 ? letter - 1 : 0];
}

// ---------------------------------------------------------------------------------------------
// Room: what a table set asks of the scene's fixed arrays.

// The most checkpoints (CheckpointTable::count, the last checkpoint + 1) and guide toys
// (ToyTable::count) of any character of a set. Each set states its room beside its declarations
// and proves it against its rows at compile time; the tracing core sizes its arrays from it, so
// no row can name a checkpoint or toy outside them.
struct TableRoom {
    int checkpoints = 0;
    int toys = 0;
};

constexpr int mostCheckpoints(std::span<const CheckpointTable> set) {
    int most = 0;
    for (const CheckpointTable& t : set) most = t.count > most ? t.count : most;
    return most;
}

constexpr int mostToys(std::span<const ToyTable> set) {
    int most = 0;
    for (const ToyTable& t : set) most = t.count > most ? t.count : most;
    return most;
}

namespace room {
constexpr bool toy(int v, TableRoom r) {
    return v >= 1 && v <= r.toys;
}
constexpr bool checkpoint(int v, TableRoom r) {
    return v >= 1 && v < r.checkpoints;
}
// Progress spans and stroke ranges may start at 0 (before the first checkpoint).
constexpr bool checkpoints(Range v, TableRoom r) {
    return v.first >= 0 && v.first <= v.last && v.last < r.checkpoints;
}
}  // namespace room

// Every toy a toy table names (placed toys, stroke markers, the first show, the show rows'
// fades) and every checkpoint its show rows set lie in the room.
constexpr bool toysFit(std::span<const ToyTable> set, TableRoom r) {
    for (const ToyTable& t : set) {
        if (t.count > r.toys || t.firstShowToys > r.toys) return false;
        for (const PlacedToy& p : t.placed)
            if (!room::toy(p.toy, r)) return false;
        for (const Range& m : t.markersByStroke)
            if (!room::toy(m.first, r) || !room::toy(m.last, r)) return false;
        for (const ToyShowRow& row : t.shows) {
            if (row.setsCurrent && !room::checkpoint(*row.setsCurrent, r)) return false;
            for (const ToyFade& f : row.markers)
                if (!room::toy(f.toy, r)) return false;
        }
    }
    return true;
}

// Every checkpoint a stroke table names (ranges, tests, restart points) and every toy a restart
// hides lie in the room.
constexpr bool strokesFit(std::span<const StrokeTable> set, TableRoom r) {
    for (const StrokeTable& t : set) {
        for (const StrokeRow& s : t.strokes) {
            if (!room::checkpoints(s.range, r) || !room::checkpoint(s.test, r)) return false;
            if (s.setsCurrent && !room::checkpoint(*s.setsCurrent, r)) return false;
        }
        for (const RestartRow& s : t.restarts) {
            if (!room::checkpoints(s.range, r) || !room::checkpoint(s.restartIndex, r)) return false;
            for (int toy : s.hiddenToys)
                if (!room::toy(toy, r)) return false;
        }
        for (const ReleaseRow& s : t.releases)
            if (!room::checkpoints(s.range, r)) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Look-ups the tracing mechanism needs; nullptr when no row matches.

// The stroke whose texture a touch-moved step opens for this current checkpoint.
inline const StrokeRow* strokeHolding(const StrokeTable& t, int checkpoint) {
    for (const StrokeRow& r : t.strokes)
        if (r.range.holds(checkpoint)) return &r;
    return nullptr;
}

inline const RestartRow* restartHolding(const StrokeTable& t, int checkpoint) {
    for (const RestartRow& r : t.restarts)
        if (r.range.holds(checkpoint)) return &r;
    return nullptr;
}

// The stroke whose test fires at this progress value.
inline const StrokeRow* strokeTestedAt(const StrokeTable& t, int progress) {
    for (const StrokeRow& r : t.strokes)
        if (r.test == progress) return &r;
    return nullptr;
}

// The restart row of a stroke, by its number.
inline const RestartRow* restartOfStroke(const StrokeTable& t, int stroke) {
    for (const RestartRow& r : t.restarts)
        if (r.stroke == stroke) return &r;
    return nullptr;
}

// next_animal_show's row for this progress index (rows without entry included).
inline const ToyShowRow* toyShowFor(const ToyTable& t, int progress) {
    for (const ToyShowRow& r : t.shows)
        if (r.progress.holds(progress)) return &r;
    return nullptr;
}

inline const ToyShowRow* toyShowOfStroke(const ToyTable& t, int stroke) {
    for (const ToyShowRow& r : t.shows)
        if (r.stroke == stroke) return &r;
    return nullptr;
}

}  // namespace tracing
