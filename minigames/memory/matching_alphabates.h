// The memory card game pairing upper-case with lower-case letters.
#pragma once

#include "minigames/memory/memory_game.h"

class Matching_Alphabates : public Screen<Matching_Alphabates, MemoryGame> {
  public:
    Matching_Alphabates() : Screen(kLetterMemory) {}

  protected:
    engine::Ptr<engine::Scene> nextRound() const override { return scene(); }
};
