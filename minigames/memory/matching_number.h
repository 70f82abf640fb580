// The memory card game pairing animals with numbers.
#pragma once

#include "minigames/memory/memory_game.h"

class Matching_Number : public MemoryGame {
  public:
    Matching_Number() : MemoryGame(kNumberMemory) {}
    // nullptr when the set-up fails.
    static engine::Ptr<Matching_Number> create() { return engine::create<Matching_Number>(); }
    static engine::Ptr<engine::Scene> scene() { return sceneHolding<Matching_Number>(); }

  protected:
    engine::Ptr<engine::Scene> nextRound() const override { return scene(); }
};
