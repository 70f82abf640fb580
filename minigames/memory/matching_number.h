// The memory card game pairing animals with numbers.
#pragma once

#include "minigames/memory/memory_game.h"

class Matching_Number : public Screen<Matching_Number, MemoryGame> {
  public:
    Matching_Number() : Screen(kNumberMemory) {}

  protected:
    engine::Ptr<engine::Scene> nextRound() const override { return scene(); }
};
