// Callbacks from the host. The engine queues them and runs them on its thread at the start of
// the next frame, so they may touch the globals and the store directly.
#pragma once

#include <string>

#include "engine/platform.h"

// The host's banner value as a decimal integer: leading blanks and a sign accepted, stops at
// the first non-digit, 0 without digits; clamped to the int range.
int parseBannerPercent(const std::string& text);

class GameHostCallbacks : public engine::HostCallbacks {
  public:
    // ScaleMyView: the view keeps percent + 1 of its height (negative: anchored at the bottom).
    void bannerHeight(const std::string& percent) override;
    // isAdColonyAdAvailable.
    void videoAdAvailable(bool available) override;
    // AdColonyVideoShown.
    void videoAdShown() override;
    // saveShareCallback.
    void shareDone() override;
};

// Installs the game's callbacks in services().callbacks.
void installHostCallbacks();
