/*
 * Holds the timing and travel tables of the alphabet song and picks the pictures for a letter's
 * burst.
 */
#include "minigames/song/phase8_letters.h"

#include "engine/log.h"

// Both modes share their timing up to letter 11. From letter 12 the song delays are shorter, so
// the last letter leaves at 21.7 s instead of 24.2 s.
const SongLetterRow kSongLetterRows[kSongLetters] = {
    {true, 0, 7.5f, 0, 7.5f},         {false, 0.4f, 7, 0.4f, 7},        {true, 1.2f, 7.5f, 1.2f, 7.5f},
    {false, 2.2f, 7, 2.2f, 7},        {true, 3.2f, 7.5f, 3.2f, 7.5f},   {false, 4.2f, 7, 4.2f, 7},
    {true, 5.2f, 7.5f, 5.2f, 7.5f},   {false, 6.2f, 7, 6.2f, 7},        {true, 7.2f, 7.5f, 7.2f, 7.5f},
    {false, 8.2f, 7, 8.2f, 7},        {true, 9.2f, 7.5f, 9.2f, 7.5f},   {false, 9.5f, 7, 10.2f, 7},
    {true, 9.9f, 7.5f, 11.2f, 7.5f},  {false, 10.4f, 7, 12.2f, 7},      {true, 10.9f, 7.5f, 13.2f, 7.5f},
    {false, 11.4f, 7, 14.2f, 7},      {true, 12.7f, 6.5f, 15.2f, 7.5f}, {false, 13.5f, 6, 16.2f, 7},
    {true, 14.2f, 7.5f, 17.2f, 7.5f}, {false, 15.2f, 7, 18.2f, 7},      {true, 16.2f, 7.5f, 19.2f, 7.5f},
    {false, 17.2f, 7, 20.2f, 7},      {true, 18.4f, 7.5f, 21.2f, 7.5f}, {false, 19.2f, 7, 22.2f, 7},
    {true, 20.9f, 7.5f, 23.2f, 7.5f}, {false, 21.7f, 7, 24.2f, 7},
};

// The waiting place and the row starts lie short of the threshold, so no letter bursts before it
// drifts: 175, 333 and 334 are below 800 in direction 1, and 860, 734 and 733 are above 250 in
// direction 2.
const SongSide kSongSides[2] = {
    {{175, 104}, {333, 475}, {334, 250}, 1100, 800, {158, 88}, false},
    {{860, 130}, {734, 475}, {733, 250}, -1100, 250, {875, 113}, true},
};

std::vector<std::string> burstFrames(int style, int letter) {
    if (!isBalloonStyle(style))
        return {"phase4_bubbleAnim1.png", "phase4_bubbleAnim2.png", "phase4_bubbleAnim3.png"};
    // Letters 1, 5, 9 .. take balloon 4, then 2, 1 and 3 in turn.
    static constexpr int kBalloon[4] = {4, 2, 1, 3};
    // Letter 6 gives (6 - 1) % 4 = 1, which is balloon 2.
    const int b = kBalloon[(letter - 1) % 4];
    return {engine::format("blastballon%d_1.png", b), engine::format("blastballon%d_2.png", b),
            engine::format("blastballon%d_3.png", b)};
}
