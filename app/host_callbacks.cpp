/*
 * Turns the host's reports into shared state: a banner value becomes ScalePixels plus a pending
 * flag that SceneFrame::ScaleMyView() picks up, and news about video ads goes into the store,
 * flushed at once.
 */
#include "app/host_callbacks.h"

#include <cctype>
#include <climits>

#include "app/globals.h"
#include "engine/log.h"
#include "engine/store.h"

int parseBannerPercent(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps long digit strings from overflowing and still leaves room
        // for INT_MIN: "-2147483648" gives exactly that, while "2147483648" is cut to 2147483647
        // below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

void GameHostCallbacks::bannerHeight(const std::string& percent) {
    int n = parseBannerPercent(percent);
    // "90" gives 91, a scale of 0.91 held at the top; "-90" gives -89, a scale of 0.89 held at the
    // bottom. Adding 1 as a float avoids int overflow at INT_MAX.
    ScalePixels = static_cast<float>(n) + 1.0f;
    IsScaleWithAnimation = true;
    engine::log("%d View Scale", n);
}

void GameHostCallbacks::videoAdAvailable(bool available) {
    if (available) {
        if (auto& box = engine::services().messageBox)
            box->show("AdColony ad Available", "AdColony ad Available");
    }
    engine::store().setBool(keys::kIsAdColonyAdAvailable, available);
    engine::store().flush();
}

void GameHostCallbacks::videoAdShown() {
    if (auto& box = engine::services().messageBox)
        box->show("AdColony Video Compelte", "AdColony Video Compelte");
    engine::store().setBool(keys::kIsAdColonyAdAvailable, false);
    engine::store().flush();
}

void GameHostCallbacks::shareDone() {
    engine::log("Sharing Done");
}

void installHostCallbacks() {
    engine::services().callbacks = std::make_shared<GameHostCallbacks>();
}
