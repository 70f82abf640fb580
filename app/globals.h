// Process-wide state that crosses scenes. Everything lives here so that it is easy to see
// and to reset; all of it belongs to the engine thread.
#pragma once

#include <string>

#include "engine/node_ref.h"
#include "engine/types.h"

class LanguageSelection;
class ParticleSetup;
class SettingPanel;

// Layout and banner room.
inline constexpr int kLongPhoneShift = 44;  // I5_Width / I5_Height on a long phone, else 0
extern engine::Size My_ScreenSize;
extern bool isIphone5;
extern int I5_Width;
extern int I5_Height;
extern float ScalePixels;
extern bool IsScaleWithAnimation;

// Language and sound.
extern int LanguageID;
extern bool isEffect_SoundOn;
extern bool isBackground_SoundOn;

// Sub-activity switches (true = that sub-activity is off) and their counters: how many of the
// three are off, at most two so that one always plays.
inline constexpr int kMostSwitchedOff = 2;
extern bool hideAlpha1, hideHint1, hideAnim1;
extern int tapSetting1;
extern bool hideAlpha2, hideHint2, hideAnim2;
extern int tapSetting2;
extern bool hideAlpha, hideHint, hideAnim;
extern int tapSetting;

// Chosen characters.
extern int Which_level;
extern int Phase_2_Which_Level;
extern int Which_Number;

// Navigation and pop-up bookkeeping.
extern bool isMainScreen;
extern bool islevelScreen;
extern bool OpenMultilanguage;
extern bool isMultiLanguagePopupOpen;
extern bool touchedBack;
extern int sharing_time_hidebutton;

// Mini-game state.
extern int LevelNo_memory;
extern int Number_LevelNo_memory;
extern int Number_MemoryGame_Done;
extern bool Memory_lower_upper_manage;
extern bool Memory_number_object_manage;
extern int view;

// Objects of the running scene. Handles, not pointers: a scene built and thrown away, or one
// released, leaves them empty instead of pointing into freed memory.
extern engine::NodeRef<LanguageSelection> language;
extern engine::NodeRef<LanguageSelection> multi;
extern engine::NodeRef<ParticleSetup> parti_lvl;
extern engine::NodeRef<ParticleSetup> part_call;
extern engine::NodeRef<ParticleSetup> Phase2_Redirect_part_call;
extern engine::NodeRef<ParticleSetup> PtrclNumberScreen;
extern engine::NodeRef<SettingPanel> p1_setting;
extern engine::NodeRef<ParticleSetup> part_call1;
extern engine::NodeRef<SettingPanel> p2_setting;
extern engine::NodeRef<ParticleSetup> phase2_Particle;
extern engine::NodeRef<SettingPanel> p3_setting;
extern engine::NodeRef<ParticleSetup> PtrclNumber;
extern engine::NodeRef<SettingPanel> p4_setting;
extern engine::NodeRef<SettingPanel> p5_setting;
extern engine::NodeRef<ParticleSetup> PtrclCountView;
extern engine::NodeRef<SettingPanel> p6_setting;
extern engine::NodeRef<SettingPanel> music_setting;
extern engine::NodeRef<SettingPanel> m1_setting;
extern engine::NodeRef<ParticleSetup> Matching_Alphabates_Particle;
extern engine::NodeRef<SettingPanel> matching_setting;
extern engine::NodeRef<ParticleSetup> Matching_Number_Particle;

// Back to the values of a fresh process (tests).
void resetGlobals();
// Makes the plain globals known to engine::GlobalRegistry (dump and `set`).
void registerGlobals();

// Store keys.
namespace keys {
inline constexpr const char* kIsFirstTime = "isFirstTime";
inline constexpr const char* kIsLocalAppLanguage = "IsLocalAppLanguage";
inline constexpr const char* kMyMultiLanguageID = "MyMultiLanguageID";
inline constexpr const char* kIsAdColonyAdAvailable = "isAdColonyAdAvailable";
inline constexpr const char* kSoundUI = "sound_UI";
}  // namespace keys
