/*
 * Supplies the flight, landing, lane and timing numbers that the two bubble scenes look up by row
 * count, wave or lane. Tables used from index 1 open with an empty entry, while the delays and the
 * target sets start at index 0. Each shot takes its bubble from a pattern and its slot from the
 * schedule, so the two must agree in length.
 */
#include "minigames/bubbles/bubble_tables.h"

namespace bubble {

using engine::Vec2;

const std::array<std::array<Vec2, 7>, 4> kLandingSlots = {{
    {},
    {{{}, {456, 470}, {464, 262}}},
    {{{}, {270, 458}, {275, 253}, {523, 453}, {533, 251}}},
    {{{}, {185, 473}, {193, 266}, {391, 467}, {398, 267}, {593, 462}, {602, 265}}},
}};

const std::array<Wall, 6> kWalls = {{
    {},
    {{140, 607}, {140, 203}},
    {{350, 625}, {350, 204}},
    {{396, 625}, {416, 204}},
    {{280, 625}, {280, 204}},
    {{480, 598}, {480, 204}},
}};

namespace {

// Side wall 0 works here because no shot of the single schedule leaves its wall at 0.
constexpr Pattern kSingle[] = {
    {"Single Row seq1", {1, 2}, {{{1, 1}}}, 1, 0},
    {"Single Row seq2", {1, 2}, {{{2, 2}}}, 1, 0},
};

// In seq2 the third shot is bubble 4, a target, which goes by side wall 2 to slot 4.
constexpr Pattern kDouble[] = {
    {"Double Row seq1", {2, 1, 3, 4}, {{{1, 2}, {2, 2}}}, 2, 2},
    {"Double Row seq2", {1, 3, 4, 2}, {{{1, 1}, {3, 1}, {4, 2}}}, 3, 2},
    {"Double Row seq3", {3, 4, 2, 1}, {{{2, 1}, {4, 1}}}, 2, 3},
    {"Double Row seq4", {4, 2, 1, 3}, {{{1, 2}, {2, 1}, {3, 2}}}, 3, 3},
};

constexpr Pattern kTriple[] = {
    {"triple Row seq1", {2, 1, 3, 4, 6, 5}, {{{1, 2}, {2, 2}, {6, 2}}}, 3, 0},
    {"triple Row seq2", {1, 3, 5, 6, 2, 4}, {{{2, 2}, {3, 2}, {5, 1}}}, 3, 0},
    {"triple Row seq3", {3, 4, 5, 6, 2, 1}, {{{1, 1}, {6, 1}}}, 2, 0},
    {"triple Row seq4", {1, 2, 5, 6, 3, 4}, {{{2, 2}, {3, 1}}}, 2, 0},
    {"triple Row seq5", {4, 2, 5, 1, 6, 3}, {{{3, 1}, {4, 2}, {6, 1}}}, 3, 0},
    {"triple Row seq6", {4, 2, 5, 6, 1, 3}, {{{2, 2}, {3, 1}, {4, 2}}}, 3, 0},
};

}  // namespace

// Touch opens after the last landing: the triple's last shot leaves at 5 s and lands 0.7 s later,
// well before 7.5 s.
const std::array<Launcher, 4> kLaunchers = {{
    {},
    {1, 2, {{{0, 1, 1}, {1, 1, 2}}}, 2, 0.4f, 2, 0.35f, 2, 0.36f, 2.5f, 2, kSingle},
    {2, 4, {{{1, 1, 2}, {2, 1, 1}, {3, 0, 4}, {4, 0, 3}}}, 5, 0.6f, 4, 0.6f, 4, 0.61f, 6.0f, 4, kDouble},
    {3,
     6,
     {{{1, 1, 2}, {2, 1, 1}, {3, 4, 4}, {4, 4, 3}, {5, 5, 6}, {6, 5, 5}}},
     7,
     0.6f,
     5,
     0.8f,
     5,
     0.81f,
     7.5f,
     6,
     kTriple},
}};

const std::array<Vec2, 4> kLanePoints = {{{}, {391, 191}, {387, 358}, {380, 527}}};

const std::array<float, 3> kLaneEntryDelays = {0.2f, 0.4f, 0.6f};

const std::array<std::array<float, 3>, kWaves> kBobDelays = {{
    {0, 0.1f, 0.15f},
    {0.1f, 0, 0.15f},
    {0.15f, 0.1f, 0},
    {0.1f, 0, 0.15f},
    {0, 0.1f, 0.15f},
    {0.1f, 0, 0.15f},
    {0, 0.1f, 0.15f},
    {0.15f, 0.1f, 0},
    {0, 0.1f, 0.15f},
}};

// Each set holds one bubble of every wave; in the first, 5 is in wave 1 and 9 in wave 2, counted
// from 0.
const std::array<std::array<int, 9>, 3> kTargetSets = {{
    {1, 5, 9, 12, 14, 16, 20, 23, 25},
    {2, 6, 7, 11, 13, 16, 21, 22, 26},
    {3, 4, 8, 10, 15, 16, 21, 22, 27},
}};

}  // namespace bubble
