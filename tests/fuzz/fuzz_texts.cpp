// The localised texts file: found among the assets and looked up as the screens do, in every
// language number (and one past them).
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/globals.h"
#include "app/languages.h"
#include "engine/platform.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::beginInput();
    static const std::string dir = [] {
        std::string d = fuzz::scratchDir() + "/texts";
        std::filesystem::create_directories(d);
        return d;
    }();
    fuzz::writeFile(dir + "/MultiLanguage.plist", fuzz::text(data, size));
    engine::Files::instance().setAssetsDir(dir);
    for (int id : {0, 3, kEnglish, kLanguageCount}) {
        LanguageID = id;
        (void)ZytMultiLanguageString("TARGET");
        (void)ZytMultiLanguageString("Choose an activity");
    }
    return 0;
}
