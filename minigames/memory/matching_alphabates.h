// The memory card game pairing upper-case with lower-case letters.
#pragma once

#include "minigames/memory/memory_game.h"

class Matching_Alphabates : public MemoryGame {
  public:
    Matching_Alphabates() : MemoryGame(kLetterMemory) {}
    // nullptr when the set-up fails.
    static engine::Ptr<Matching_Alphabates> create() { return engine::create<Matching_Alphabates>(); }
    static engine::Ptr<engine::Scene> scene() { return sceneHolding<Matching_Alphabates>(); }

  protected:
    engine::Ptr<engine::Scene> nextRound() const override { return scene(); }
};
