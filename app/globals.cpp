/*
 * Defines the state that scenes, start-up and host callbacks share, and keeps its initial values
 * in one place. A static object calls resetGlobals() at load time, so the values hold before
 * start-up code runs, and a later call brings them back. registerGlobals() hands the addresses of
 * the plain values to the registry under their own names. A new global needs its definition, its
 * line in resetGlobals() and, if it is a plain value, its line in registerGlobals().
 */
#include "app/globals.h"

#include "engine/platform.h"
#include "engine/registries.h"

engine::Size My_ScreenSize;
bool isIphone5;
int I5_Width;
int I5_Height;
float ScalePixels;
bool IsScaleWithAnimation;

int LanguageID;
bool isEffect_SoundOn;
bool isBackground_SoundOn;

bool hideAlpha1, hideHint1, hideAnim1;
int tapSetting1;
bool hideAlpha2, hideHint2, hideAnim2;
int tapSetting2;
bool hideAlpha, hideHint, hideAnim;
int tapSetting;

int Which_level;
int Phase_2_Which_Level;
int Which_Number;

bool isMainScreen;
bool islevelScreen;
bool OpenMultilanguage;
bool isMultiLanguagePopupOpen;
bool touchedBack;
int sharing_time_hidebutton;

int LevelNo_memory;
int Number_LevelNo_memory;
int Number_MemoryGame_Done;
bool Memory_lower_upper_manage;
bool Memory_number_object_manage;
int view;

engine::NodeRef<LanguageSelection> language;
engine::NodeRef<LanguageSelection> multi;
engine::NodeRef<ParticleSetup> parti_lvl;
engine::NodeRef<ParticleSetup> part_call;
engine::NodeRef<ParticleSetup> Phase2_Redirect_part_call;
engine::NodeRef<ParticleSetup> PtrclNumberScreen;
engine::NodeRef<SettingPanel> p1_setting;
engine::NodeRef<ParticleSetup> part_call1;
engine::NodeRef<SettingPanel> p2_setting;
engine::NodeRef<ParticleSetup> phase2_Particle;
engine::NodeRef<SettingPanel> p3_setting;
engine::NodeRef<ParticleSetup> PtrclNumber;
engine::NodeRef<SettingPanel> p4_setting;
engine::NodeRef<SettingPanel> p5_setting;
engine::NodeRef<ParticleSetup> PtrclCountView;
engine::NodeRef<SettingPanel> p6_setting;
engine::NodeRef<SettingPanel> music_setting;
engine::NodeRef<SettingPanel> m1_setting;
engine::NodeRef<ParticleSetup> Matching_Alphabates_Particle;
engine::NodeRef<SettingPanel> matching_setting;
engine::NodeRef<ParticleSetup> Matching_Number_Particle;

namespace {
// Initial values of a fresh process, applied at load time and by resetGlobals().
struct InitialValues {
    // Objects of one source file are constructed in the order of their definitions, so
    // initialValues has to stay below the globals: placed above the handles, it would assign to
    // objects that are not constructed yet.
    InitialValues() { resetGlobals(); }
} initialValues;
}  // namespace

void resetGlobals() {
    My_ScreenSize = engine::Size(0, 0);
    isIphone5 = false;
    I5_Width = 0;
    I5_Height = 0;
    // 100 is the full view: bannerScale() gives 100 / 100 = 1.0, and a value that is not negative
    // holds the view at its top edge.
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;

    // Equal to kEnglish; it holds until start-up takes the language from the store or the device.
    LanguageID = 10;
    isEffect_SoundOn = true;
    isBackground_SoundOn = true;

    // Nothing is switched off, so each group's counter starts at 0; the flags and the counter of a
    // group have to change together.
    hideAlpha1 = hideHint1 = hideAnim1 = false;
    tapSetting1 = 0;
    hideAlpha2 = hideHint2 = hideAnim2 = false;
    tapSetting2 = 0;
    hideAlpha = hideHint = hideAnim = false;
    tapSetting = 0;

    Which_level = 0;
    Phase_2_Which_Level = 1;
    Which_Number = 0;

    isMainScreen = false;
    islevelScreen = false;
    OpenMultilanguage = false;
    isMultiLanguagePopupOpen = false;
    touchedBack = false;
    sharing_time_hidebutton = 0;

    LevelNo_memory = 18;
    Number_LevelNo_memory = 18;
    Number_MemoryGame_Done = 0;
    Memory_lower_upper_manage = false;
    Memory_number_object_manage = false;
    view = 1;

    language = multi = nullptr;
    parti_lvl = part_call = Phase2_Redirect_part_call = PtrclNumberScreen = nullptr;
    part_call1 = phase2_Particle = PtrclNumber = PtrclCountView = nullptr;
    Matching_Alphabates_Particle = Matching_Number_Particle = nullptr;
    p1_setting = p2_setting = p3_setting = p4_setting = p5_setting = p6_setting = nullptr;
    music_setting = m1_setting = matching_setting = nullptr;
}

// The registry receives addresses, not values, which works because the globals live as long as the
// process. The node handles are left out, as they are no plain values.
void registerGlobals() {
    auto& r = engine::GlobalRegistry::instance();
    r.add("My_ScreenSize.width", &My_ScreenSize.width);
    r.add("My_ScreenSize.height", &My_ScreenSize.height);
    r.add("isIphone5", &isIphone5);
    r.add("I5_Width", &I5_Width, 0, kLongPhoneShift);
    r.add("I5_Height", &I5_Height, 0, kLongPhoneShift);
    r.add("ScalePixels", &ScalePixels);
    r.add("IsScaleWithAnimation", &IsScaleWithAnimation);
    // No range is given here: LanguageID may hold a device index up to 54, and languageIndex()
    // maps whatever lies outside 0..10 to English.
    r.add("LanguageID", &LanguageID);
    r.add("isEffect_SoundOn", &isEffect_SoundOn);
    r.add("isBackground_SoundOn", &isBackground_SoundOn);
    r.add("hideAlpha1", &hideAlpha1);
    r.add("hideHint1", &hideHint1);
    r.add("hideAnim1", &hideAnim1);
    // The same limits as the clamp in restoreSwitches(): a count of 3 would mean that no
    // sub-activity of the group is left to play.
    r.add("tapSetting1", &tapSetting1, 0, kMostSwitchedOff);
    r.add("hideAlpha2", &hideAlpha2);
    r.add("hideHint2", &hideHint2);
    r.add("hideAnim2", &hideAnim2);
    r.add("tapSetting2", &tapSetting2, 0, kMostSwitchedOff);
    r.add("hideAlpha", &hideAlpha);
    r.add("hideHint", &hideHint);
    r.add("hideAnim", &hideAnim);
    r.add("tapSetting", &tapSetting, 0, kMostSwitchedOff);
    r.add("Which_level", &Which_level);
    r.add("Phase_2_Which_Level", &Phase_2_Which_Level);
    r.add("Which_Number", &Which_Number);
    r.add("isMainScreen", &isMainScreen);
    r.add("islevelScreen", &islevelScreen);
    r.add("OpenMultilanguage", &OpenMultilanguage);
    r.add("isMultiLanguagePopupOpen", &isMultiLanguagePopupOpen);
    r.add("touchedBack", &touchedBack);
    r.add("sharing_time_hidebutton", &sharing_time_hidebutton);
    r.add("LevelNo_memory", &LevelNo_memory);
    r.add("Number_LevelNo_memory", &Number_LevelNo_memory);
    r.add("Number_MemoryGame_Done", &Number_MemoryGame_Done);
    r.add("Memory_lower_upper_manage", &Memory_lower_upper_manage);
    r.add("Memory_number_object_manage", &Memory_number_object_manage);
    r.add("view", &view);
}
