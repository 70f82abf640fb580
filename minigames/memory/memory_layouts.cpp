/*
 * Supplies the fixed geometry of a card round: one grid row per card count, the offset of a
 * picture in its face, and the curtain's rising action. A round looks up its row by count and
 * reads the slots, scale and entry from it. A row lists as many slots as it has cards and the rest
 * of its array stays at default points, so loops must stop at the row's card count.
 */
#include "minigames/memory/memory_layouts.h"

#include "app/scene_frame.h"

using engine::Vec2;

// Columns for 6, 8, 10 and 18 cards (6: the middle column last, bottom slot first), rows for 4,
// 12 and 14; 14 cards leave the centre (512, 392) empty.
const std::array<CardGridRow, 7> kCardGrid = {{
    {4, 1.0f, EntryFromLeft, 1.0f, {Vec2(400, 515), Vec2(640, 515), Vec2(400, 295), Vec2(640, 295)}},
    {6,
     1.0f,
     EntryFromLeft,
     1.0f,
     {Vec2(270, 515), Vec2(270, 295), Vec2(750, 515), Vec2(750, 295), Vec2(520, 295), Vec2(520, 515)}},
    {8,
     1.0f,
     EntryFromRight,
     1.0f,
     {Vec2(200, 515), Vec2(200, 295), Vec2(410, 515), Vec2(410, 295), Vec2(620, 515), Vec2(620, 295),
      Vec2(830, 515), Vec2(830, 295)}},
    {10,
     0.8f,
     EntryFromLeft,
     1.0f,
     {Vec2(180, 515), Vec2(180, 295), Vec2(350, 515), Vec2(350, 295), Vec2(520, 515), Vec2(520, 295),
      Vec2(690, 515), Vec2(690, 295), Vec2(855, 515), Vec2(855, 295)}},
    {12,
     0.7f,
     EntryFromRight,
     1.0f,
     {Vec2(200, 540), Vec2(410, 540), Vec2(620, 540), Vec2(830, 540), Vec2(200, 395), Vec2(410, 395),
      Vec2(620, 395), Vec2(830, 395), Vec2(200, 250), Vec2(410, 250), Vec2(620, 250), Vec2(830, 250)}},
    {14,
     0.7f,
     EntryFromLeft,
     1.0f,
     {Vec2(175, 535), Vec2(343, 535), Vec2(512, 535), Vec2(683, 535), Vec2(850, 535), Vec2(175, 392),
      Vec2(343, 392), Vec2(683, 392), Vec2(850, 392), Vec2(175, 250), Vec2(343, 250), Vec2(512, 250),
      Vec2(683, 250), Vec2(850, 250)}},
    {18,
     0.65f,
     EntryFromLeft,
     1.5f,
     {Vec2(160, 550), Vec2(160, 410), Vec2(160, 260), Vec2(300, 550), Vec2(300, 410), Vec2(300, 260),
      Vec2(440, 550), Vec2(440, 410), Vec2(440, 260), Vec2(580, 550), Vec2(580, 410), Vec2(580, 260),
      Vec2(720, 550), Vec2(720, 410), Vec2(720, 260), Vec2(860, 550), Vec2(860, 410), Vec2(860, 260)}},
}};

// A linear search, so the order of the rows doesn't matter here. An odd count such as 5, or an
// even one such as 16, matches no row, and the caller has to check the pointer before use.
const CardGridRow* cardGridRow(int cards) {
    for (const CardGridRow& row : kCardGrid)
        if (row.cards == cards) return &row;
    return nullptr;
}

Vec2 cardPicturePlace(engine::Size coverSize) {
    return {coverSize.width - 90, coverSize.height - 90};
}

engine::ActionPtr curtainRise() {
    using namespace engine;
    const Vec2 halfway(memory_stage::kCurtainHalfway.x * POSX(), memory_stage::kCurtainHalfway.y * POSY());
    const Vec2 gone(memory_stage::kCurtainGone.x * POSX(), memory_stage::kCurtainGone.y * POSY());
    // Speed stretches the inner 0.1 + 0.7 + 0.8 = 1.6 s by 1 / 0.4 to 4.0 s; the wait becomes 0.25
    // s, the moves 1.75 s and 2.0 s.
    return Speed::create(
        Sequence::create({DelayTime::create(0.1), MoveTo::create(0.7, halfway), MoveTo::create(0.8, gone)}),
        0.4f);
}
