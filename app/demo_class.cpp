/*
 * Forwards each call to the host service by method name, with any arguments turned into strings,
 * through callHost, which gives false when no host is installed. printImage alone passes that
 * result on; the other methods drop it.
 */
#include "app/demo_class.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"

namespace {
bool callHost(const std::string& method, const std::vector<std::string>& args = {}) {
    auto& host = engine::services().host;
    return host && host->call(method, args);  // the result tells only whether the method exists
}
}  // namespace

void demoClass::ZYTPromotion_ShowMoreButton() {
    callHost("ZYTPromotion_ShowMoreButton");
}

void demoClass::ZYTPromotion_HideMoreButton() {
    callHost("ZYTPromotion_HideMoreButton");
}

void demoClass::ZYTPromotion_ShowHomeScreenPopup(bool show) {
    // Arguments travel as strings, so the flag goes out as the word "true" or "false".
    callHost("ZYTPromotion_ShowHomeScreenPopup", {show ? "true" : "false"});
}

void demoClass::ShowFullScreenAd() {
    callHost("ShowFullScreenAd");
}

void demoClass::My_LanguageCodeIs(int n) {
    callHost("My_LanguageCodeIs", {engine::format("%d", n)});
}

void demoClass::Open_Share_Sheet() {
    callHost("Open_Share_Sheet", {"Image_Save.png"});
}

bool demoClass::printImage() {
    return callHost("printImage", {"Image_Save.png"});
}

void demoClass::getInstance() {
    callHost("getInstance");
}
