/*
 * Starts the game and reacts to the platform's life-cycle events. Launching registers globals,
 * scenes and host callbacks, settles the layout, the saved switches and the language, and only
 * then builds the first scene, so that its set-up finds all of them ready. detectLongPhone() and
 * restoreSwitches() write to the globals, while startLanguage() leaves that to its caller. Going
 * to the background stops animation and sound, and coming back restarts both.
 */
#include "app/startup/app_delegate.h"

#include <algorithm>
#include <array>

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "app/host_callbacks.h"
#include "app/languages.h"
#include "app/startup/scene_list.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/store.h"
#include "screens/splash_screen.h"

namespace {

constexpr std::array<engine::Size, 4> kLongPhonesLandscape = {
    engine::Size(568, 320), engine::Size(1136, 640), engine::Size(1334, 750), engine::Size(2208, 1242)};

// Exactly one of flag and count is set in each entry; restoreSwitches() tests flag to learn
// whether the store holds a bool or an int under the key.
struct SwitchKey {
    const char* key;
    bool* flag;
    int* count;
};

// In the order they are written and read.
const std::array<SwitchKey, 12>& switchKeys() {
    static const std::array<SwitchKey, 12> k = {{
        {"hideAnim", &hideAnim, nullptr},
        {"hideHint", &hideHint, nullptr},
        {"hideAlpha", &hideAlpha, nullptr},
        {"tapSetting", nullptr, &tapSetting},
        {"hideAnim1", &hideAnim1, nullptr},
        {"hideHint1", &hideHint1, nullptr},
        {"hideAlpha1", &hideAlpha1, nullptr},
        {"tapSetting1", nullptr, &tapSetting1},
        {"hideAnim2", &hideAnim2, nullptr},
        {"hideHint2", &hideHint2, nullptr},
        {"hideAlpha2", &hideAlpha2, nullptr},
        {"tapSetting2", nullptr, &tapSetting2},
    }};
    return k;
}

}  // namespace

void detectLongPhone(float w, float h) {
    for (engine::Size s : kLongPhonesLandscape) {
        // Only an exact size matches: 1136 x 640 sets I5_Width to 44, 640 x 1136 sets I5_Height to
        // 44, and 1280 x 720 changes nothing. Nothing is cleared here, so the globals must still
        // have their initial values.
        if (w > h && w == s.width && h == s.height) {
            isIphone5 = true;
            I5_Width = kLongPhoneShift;
        } else if (w <= h && w == s.height && h == s.width) {
            isIphone5 = true;
            I5_Height = kLongPhoneShift;
        }
    }
}

void restoreSwitches() {
    auto& st = engine::store();
    // False means that the defaults are not stored yet; the key turns true on the first run. That
    // run leaves the globals alone, as they already hold false and 0.
    if (!st.getBool(keys::kIsFirstTime)) {
        // Flushed by the flush after the first default.
        st.setBool(keys::kIsFirstTime, true);
        for (const SwitchKey& k : switchKeys()) {
            if (k.flag)
                st.setBool(k.key, false);
            else
                st.setInt(k.key, 0);
            st.flush();
        }
        return;
    }
    for (const SwitchKey& k : switchKeys()) {
        if (k.flag)
            *k.flag = st.getBool(k.key);
        else  // a hand-edited or stale count must not open a way round the last-one guard
            *k.count = std::clamp(st.getInt(k.key), 0, kMostSwitchedOff);
    }
}

int startLanguage() {
    // Neither number is range-checked here: device language "en" gives 13, which languageIndex()
    // later reads as English.
    if (engine::store().getBool(keys::kIsLocalAppLanguage))
        return engine::store().getInt(keys::kMyMultiLanguageID);
    return currentDeviceLanguageIndex();
}

bool AppDelegate::applicationDidFinishLaunching() {
    registerGlobals();
    registerScenes();
    installHostCallbacks();

    GoogleAnalytics::setTrackerWithTrackingId(engine::services().analyticsTrackingId);

    auto& director = engine::director();
    // The long-phone test needs the window's own size, since the design size set below is the same
    // on every device.
    engine::Size window = director.windowSize();
    detectLongPhone(window.width, window.height);

    // Has to be set before a scene is built: POSX() and POSY() divide this size and would
    // otherwise give 0.
    My_ScreenSize = engine::Size(1024, 768);
    director.setDesignSize(My_ScreenSize);

    restoreSwitches();
    // A screenshot or sheet save killed half way left its temporary file.
    engine::RenderTexture::discardUnfinishedSave("Image_Save.png");

    LanguageID = startLanguage();
    demoClass::My_LanguageCodeIs(LanguageID);

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(Splash_Screen::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    engine::audio().pauseBackgroundMusic();
    engine::audio().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::director().startAnimation();
    engine::audio().resumeBackgroundMusic();
    engine::audio().resumeAllEffects();
}

void AppDelegate::contextRecreated() {
    // Sent as a notification, so the delegate need not know which objects listen.
    engine::director().notifications().post("event_come_to_foreground");
}

namespace engine {
std::unique_ptr<Application> createApplication() {
    return std::make_unique<AppDelegate>();
}
}  // namespace engine
