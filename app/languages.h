// Localised texts and the device language.
#pragma once

#include <string>

inline constexpr int kLanguageCount = 11;
inline constexpr int kEnglish = 10;

// The language number to index texts and pictures with: `id` itself when it is a language
// number (0..10), else English. LanguageID may hold a raw device index or a stale store value.
int languageIndex(int id);
// languageIndex(LanguageID).
int currentLanguageIndex();

// The text for an English key in "MultiLanguage.plist", in the language of LanguageID. A key,
// language or file that cannot be found gives the key itself (logged once).
std::string ZytMultiLanguageString(const std::string& key);

// The 55 two-letter codes of the device-language list.
inline constexpr int kDeviceLanguageCount = 55;
const char* deviceLanguageCode(int index);
// Index of the code in the device-language list; 13 ("en") when it is not in the list.
int deviceLanguageIndex(const std::string& code);
// Index of the device's language as the platform reports it (services().deviceLanguage).
int currentDeviceLanguageIndex();
// Language number (0..10) of a device-language index.
int languageNumberForDeviceIndex(int index);
