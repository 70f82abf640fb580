/*
 * Finds the text for an English key in the current language and maps device language codes to
 * numbers. Two numberings meet here: language numbers 0..10, which index the texts, and device
 * indexes 0..54, which are positions in kDeviceCodes. LanguageID can hold either, so the text
 * lookup goes through languageIndex(), which takes anything outside 0..10 as English.
 */
#include "app/languages.h"

#include <array>

#include "app/globals.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/plist.h"

namespace {

constexpr const char* kTextsFile = "MultiLanguage.plist";

// The order matters: kEnglishDeviceIndex and the cases in languageNumberForDeviceIndex() are
// positions in this list. Inserting a code shifts those after it, and one code too few would leave
// a null pointer that deviceLanguageIndex() compares with a string.
constexpr std::array<const char*, kDeviceLanguageCount> kDeviceCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

constexpr int kEnglishDeviceIndex = 13;

}  // namespace

int languageIndex(int id) {
    // 7 stays 7, while -1 and 19 both become 10.
    return id >= 0 && id < kLanguageCount ? id : kEnglish;
}

int currentLanguageIndex() {
    return languageIndex(LanguageID);
}

std::string ZytMultiLanguageString(const std::string& key) {
    // Read on every call: a scene looks its few texts up once, at set-up.
    std::string path = engine::Files::instance().assetPath(kTextsFile);
    if (path.empty()) {
        engine::Log::instance().once(std::string("texts-missing:") + kTextsFile, "game",
                                     engine::format("Missing %s: English keys shown", kTextsFile));
        return key;
    }
    engine::PlistValue texts;
    try {
        texts = engine::loadPlist(path);
    } catch (const std::exception& e) {
        engine::Log::instance().once(std::string("texts-bad:") + kTextsFile, "game",
                                     engine::format("Unreadable %s: %s", kTextsFile, e.what()));
        return key;
    }
    int index = currentLanguageIndex();
    const engine::PlistValue& entry = texts[key];
    // The tests run from container to element, so at(index) is reached only when the array is long
    // enough. An array of 4 texts has none for language 10, and the key comes back instead.
    if (!entry.isArray() || entry.size() <= static_cast<std::size_t>(index) ||
        entry.at(index).type() != engine::PlistValue::Type::String) {
        engine::Log::instance().once("text-missing:" + key, "game",
                                     engine::format("No text for \"%s\" in language %d", key.c_str(), index));
        return key;
    }
    std::string text = entry.at(index).asString();
    engine::log("String %s", text.c_str());
    engine::log("LanguageID %d", index);
    return text;
}

const char* deviceLanguageCode(int index) {
    return index >= 0 && index < kDeviceLanguageCount ? kDeviceCodes[index] : "";
}

int deviceLanguageIndex(const std::string& code) {
    // Only an exact match counts: "fr" gives 19, while "FR" and "fr-CA" are not found and give 13.
    for (int i = 0; i < kDeviceLanguageCount; ++i)
        if (code == kDeviceCodes[i]) return i;
    return kEnglishDeviceIndex;
}

int currentDeviceLanguageIndex() {
    return deviceLanguageIndex(engine::services().deviceLanguage);
}

int languageNumberForDeviceIndex(int index) {
    switch (index) {
        case 54:
            return 0;  // zh
        case 19:
            return 1;  // fr
        case 10:
            return 2;  // de
        case 15:
            return 3;  // es
        case 41:
            return 4;  // ru
        case 29:
            return 5;  // ko
        case 26:
            return 6;  // ja
        case 34:
            return 7;  // nl
        case 2:
            return 8;  // ar
        case 21:
            return 9;  // hi
        default:
            return kEnglish;
    }
}
