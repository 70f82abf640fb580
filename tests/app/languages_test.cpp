/*
 * Checks how translated texts are looked up. The fixture writes a property list into the assets
 * directory; the tests then ask ZytMultiLanguageString for keys and compare the returned text and
 * the log lines it leaves. The global LanguageID picks the entry of a key's array, so tests that
 * write a good list set it before the lookup.
 */
#include "app/languages.h"

#include <fstream>

#include "tests/app/app_fixture.h"

namespace {

class ShellTexts : public ShellFixture {
  protected:
    void writeTexts(const std::string& body) {
        std::ofstream f(assetsDir() + "/MultiLanguage.plist");
        f << body;
    }
    void writeGoodTexts() {
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
            "<key>Choose an activity</key><array>";
        for (int i = 0; i < 11; ++i) xml += "<string>choose-" + std::to_string(i) + "</string>";
        xml +=
            "</array>\n<key>Short</key><array><string>s0</string><string>s1</string></array>\n"
            "<key>Plain</key><string>not a list</string>\n</dict></plist>\n";
        writeTexts(xml);
    }
    int linesWith(const std::string& text) const {
        int n = 0;
        for (auto& l : engine::Log::instance().lines()) n += l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(ShellTexts, LanguageIdOutsideTheElevenLanguagesReadsAsEnglish) {
    writeGoodTexts();
    // Index 10 is the last entry and also the fallback: 11, -1 and 1000 all give choose-10, while
    // 4 gives choose-4.
    const std::pair<int, const char*> cases[] = {{0, "choose-0"},   {4, "choose-4"},   {9, "choose-9"},
                                                 {10, "choose-10"}, {11, "choose-10"}, {13, "choose-10"},
                                                 {54, "choose-10"}, {-1, "choose-10"}, {1000, "choose-10"}};
    for (auto& [id, text] : cases) {
        LanguageID = id;
        EXPECT_EQ(ZytMultiLanguageString("Choose an activity"), text) << id;
        EXPECT_EQ(LanguageID, id);  // the value itself stays
        EXPECT_EQ(languageIndex(id), (id >= 0 && id <= 10) ? id : 10);
    }
    LanguageID = 4;
    // Cleared because the loop has already looked this key up with id 4, and its lines could
    // satisfy the checks below.
    engine::Log::instance().clear();
    ZytMultiLanguageString("Choose an activity");
    EXPECT_TRUE(engine::Log::instance().hasLine("String choose-4"));
    EXPECT_TRUE(engine::Log::instance().hasLine("LanguageID 4"));
}

TEST_F(ShellTexts, WhatCannotBeFoundGivesTheKeyAndLogsOnce) {
    writeGoodTexts();
    LanguageID = 5;
    // Three rounds, so that a miss logged on every call would make the counts below 3 instead of
    // 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ZytMultiLanguageString("lable27"), "lable27");
        EXPECT_EQ(ZytMultiLanguageString("Short"), "Short");  // array too short for language 5
        EXPECT_EQ(ZytMultiLanguageString("Plain"), "Plain");
        EXPECT_EQ(ZytMultiLanguageString(""), "");
    }
    EXPECT_EQ(linesWith("lable27"), 1);
    EXPECT_EQ(linesWith("\"Short\""), 1);
    EXPECT_EQ(linesWith("\"Plain\""), 1);
    // The same key is found once the language fits its two entries: an earlier miss does not
    // stick.
    LanguageID = 1;
    EXPECT_EQ(ZytMultiLanguageString("Short"), "s1");
}

TEST_F(ShellTexts, MissingOrMalformedFileGivesTheKeys) {
    // The null entry means no file at all; the last body is well-formed XML whose root holds an
    // array instead of a dictionary.
    const char* const bodies[] = {nullptr, "", "<plist><dict><key>Choose an activity</key><array>",
                                  "not xml at all \x01\x02",
                                  "<plist><array><string>x</string></array></plist>"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body ? body : "(no file)");
        engine::Log::instance().clear();
        std::filesystem::remove(assetsDir() + "/MultiLanguage.plist");
        if (body) writeTexts(body);
        EXPECT_EQ(ZytMultiLanguageString("Choose an activity"), "Choose an activity");
        EXPECT_EQ(ZytMultiLanguageString("Notice"), "Notice");
        // The two lookups may log a line each or share one.
        EXPECT_LE(engine::Log::instance().lines().size(), 2u);
        EXPECT_GE(engine::Log::instance().lines().size(), 1u);
    }
}

}  // namespace
