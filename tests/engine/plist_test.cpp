/*
 * Feeds property lists as text to parsePlist and as files to loadPlist, then checks the tree of
 * PlistValue that comes back or the PlistError thrown. Most inputs go through wrap, which adds the
 * XML header and the root element; cases about the document itself pass raw text. A tree is walked
 * with [] by key and at() by index, where a miss yields a null value, and its scalars are read
 * through lenient conversions. The base64 decoder and the from… makers are called directly,
 * without XML. The tests share no state, and the one that uses the disk works in its own temporary
 * folder.
 */
#include "engine/plist.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::loadPlist;
using engine::parsePlist;
using engine::PlistError;
using engine::PlistValue;

namespace {

// Puts the body inside a complete document, so a failure comes from the body and not from a
// missing header or root. An empty body still gives well-formed XML, which is how the "holds no
// value" case gets past the XML reader.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

TEST(DataPlist, NestedDictionariesAndArraysOfEveryType) {
    PlistValue v = parsePlist(wrap(R"(<dict>
    <key>Hello</key>
    <array>
        <string>Ni hao</string>
        <string>Bonjour &amp; salut</string>
        <string></string>
        <string>  spaced  </string>
    </array>
    <key>count</key><integer>-12</integer>
    <key>ratio</key><real>0.25</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>blob</key><data>
        SGVs
        bG8=
    </data>
    <key>when</key><date>2014-05-01T10:00:00Z</date>
    <key>inner</key>
    <dict>
        <key>deep</key><array><dict><key>n</key><integer>3</integer></dict></array>
        <key>none</key><dict/>
        <key>nothing</key><array></array>
    </dict>
</dict>)"),
                              "MultiLanguage.plist");
    ASSERT_TRUE(v.isDict());
    EXPECT_EQ(v.size(), 8u);
    // This refers into v, so v must stay alive and unassigned while hello is in use.
    const PlistValue& hello = v["Hello"];
    ASSERT_TRUE(hello.isArray());
    ASSERT_EQ(hello.size(), 4u);
    EXPECT_EQ(hello.at(0).asString(), "Ni hao");
    EXPECT_EQ(hello.at(1).asString(), "Bonjour & salut");
    // The type is checked as well as the text, because a null value also reads as "". An empty
    // <string> must remain a real array entry, or the entries after it would shift.
    EXPECT_EQ(hello.at(2).type(), PlistValue::Type::String);
    EXPECT_EQ(hello.at(2).asString(), "");
    // Blanks inside a <string> are content and stay, while the blanks and newlines that indent the
    // elements of a dict or array are skipped.
    EXPECT_EQ(hello.at(3).asString(), "  spaced  ");
    EXPECT_EQ(v["count"].type(), PlistValue::Type::Integer);
    EXPECT_EQ(v["count"].asInt(), -12);
    EXPECT_EQ(v["ratio"].type(), PlistValue::Type::Real);
    EXPECT_DOUBLE_EQ(v["ratio"].asReal(), 0.25);
    EXPECT_TRUE(v["on"].asBool());
    EXPECT_EQ(v["off"].type(), PlistValue::Type::Bool);
    EXPECT_FALSE(v["off"].asBool());
    EXPECT_EQ(v["blob"].type(), PlistValue::Type::Data);
    // The base64 is split over two indented lines: SGVs gives "Hel" and bG8= gives "lo", so the
    // blanks between them must be ignored. The decoded bytes are read through asString.
    EXPECT_EQ(v["blob"].asString(), "Hello");
    EXPECT_EQ(v["when"].type(), PlistValue::Type::Date);
    EXPECT_EQ(v["when"].asString(), "2014-05-01T10:00:00Z");
    EXPECT_EQ(v["inner"]["deep"].at(0)["n"].asInt(), 3);
    // A null value has size 0 too, so the kind is checked first to tell an empty dict from a key
    // that was lost.
    EXPECT_TRUE(v["inner"]["none"].isDict());
    EXPECT_EQ(v["inner"]["none"].size(), 0u);
    EXPECT_TRUE(v["inner"]["nothing"].isArray());

    // Lookups that miss give a null value all the way down, never a crash.
    EXPECT_EQ(v["absent"].type(), PlistValue::Type::Null);
    // [] on null gives null, at(5) on that gives null again, and asInt of null is 0, so callers
    // can chain lookups without checking each step.
    EXPECT_EQ(v["absent"]["deeper"].at(5).asInt(), 0);
    EXPECT_EQ(hello.at(99).asString(), "");
    // Using a value as the wrong kind behaves like a miss: a key looked up in an integer gives
    // null, and array() or dict() of another kind gives an empty container.
    EXPECT_EQ(v["count"]["x"].type(), PlistValue::Type::Null);
    EXPECT_TRUE(v["count"].array().empty());
    EXPECT_TRUE(hello.dict().empty());
    // has tells an absent key from a present one, which the default values returned by the
    // conversions cannot do.
    EXPECT_FALSE(v.has("absent"));
    EXPECT_TRUE(v.has("inner"));
}

TEST(DataPlist, ParticleNumbersReadFromRealAndIntegerAlike) {
    // Particle tools write whole numbers as <integer> and others as <real>, sometimes as text.
    PlistValue p = parsePlist(wrap(R"(<dict>
    <key>angle</key><real>90</real>
    <key>angleVariance</key><integer>360</integer>
    <key>duration</key><real>-1.000000</real>
    <key>emitterType</key><real>0</real>
    <key>maxParticles</key><integer>250</integer>
    <key>particleLifespan</key><real>0.7236</real>
    <key>speed</key><string>120.5</string>
    <key>startColorAlpha</key><integer>1</integer>
    <key>blendFuncSource</key><integer>770</integer>
    <key>gravityx</key><integer>1.5</integer>
    <key>textureFileName</key><string>star.png</string>
</dict>)"),
                              "ToolCompleteParticle.plist");
    EXPECT_DOUBLE_EQ(p["angle"].asReal(), 90);
    EXPECT_EQ(p["angle"].asInt(), 90);
    EXPECT_DOUBLE_EQ(p["angleVariance"].asReal(), 360);
    EXPECT_DOUBLE_EQ(p["duration"].asReal(), -1);
    EXPECT_EQ(p["emitterType"].asInt(), 0);
    EXPECT_EQ(p["maxParticles"].asInt(), 250);
    EXPECT_DOUBLE_EQ(p["particleLifespan"].asReal(), 0.7236);
    // asInt drops the fraction instead of rounding, so 0.7236 becomes 0; likewise the text "120.5"
    // below becomes 120.
    EXPECT_EQ(p["particleLifespan"].asInt(), 0);
    EXPECT_DOUBLE_EQ(p["speed"].asReal(), 120.5);
    EXPECT_EQ(p["speed"].asInt(), 120);
    EXPECT_DOUBLE_EQ(p["startColorAlpha"].asReal(), 1);
    EXPECT_EQ(p["blendFuncSource"].asInt(), 770);
    // An <integer> that holds 1.5 is accepted and keeps its fraction. Text that is no number at
    // all, such as "twelve", is refused by the malformed input test.
    EXPECT_DOUBLE_EQ(p["gravityx"].asReal(), 1.5);
    EXPECT_EQ(p["textureFileName"].asString(), "star.png");
    EXPECT_EQ(p["maxParticles"].asString(), "250");
    EXPECT_EQ(p["missing"].asReal(), 0);
}

TEST(DataPlist, MalformedInputThrowsAnErrorNamingTheFileAndTheProblem) {
    struct Case {
        std::string xml;
        std::string problem;
    };
    // The first three inputs fail as XML, the fourth is good XML without the right root, and the
    // rest are well-formed documents whose structure or scalar text is wrong. Each problem is a
    // fragment of the message, so the wording around it may change freely.
    const std::vector<Case> cases = {
        {"<plist><dict><key>a</key><string>x</dict></plist>", "malformed XML"},
        {"<?xml version=\"1.0\"?><plist><dict>", "malformed XML"},
        {"", "malformed XML"},
        {"<dict><key>a</key><string>x</string></dict>", "no <plist> root"},
        {wrap("<dict><key>a</key></dict>"), "key \"a\" has no value"},
        {wrap("<dict><key>a</key><key>b</key><true/></dict>"), "key \"a\" has no value"},
        {wrap("<dict><string>x</string></dict>"), "without a <key>"},
        {wrap("<dict><key>a</key><colour>red</colour></dict>"), "unknown element <colour>"},
        {wrap("<array><integer>twelve</integer></array>"), "bad integer \"twelve\""},
        {wrap("<array><real>1.5x</real></array>"), "bad real"},
        {wrap("<data>!!!</data>"), "bad base64"},
        {wrap("<dict>stray<key>a</key><true/></dict>"), "unexpected text"},
        {wrap(""), "holds no value"},
        {wrap("<true/><false/>"), "more than one value"},
        {wrap("<key>a</key>"), "outside a dict"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            parsePlist(c.xml, "PhaseCompleteParticle.plist");
            // Unlike FAIL, this does not leave the test, so the remaining cases still run after
            // one input is wrongly accepted.
            ADD_FAILURE() << "no error";
        } catch (const PlistError& e) {
            std::string msg = e.what();
            // rfind with start position 0 can match only at the very beginning, so this checks
            // that the message starts with the file name.
            EXPECT_EQ(msg.rfind("PhaseCompleteParticle.plist: ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
        }
    }
}

// The one decoder of <data> and of the particles' embedded pictures.
TEST(DataPlist, Base64DecodesBothAlphabetsSkipsBlanksAndRejectsStrayText) {
    struct Case {
        std::string in;
        bool ok;
        std::string bytes;
    };
    // The values of + / 8 are 62, 63 and 60, giving the bits 111110 111111 1111 and so the bytes
    // fb ff; - and _ stand for the same two values in the other alphabet. Space, tab, CR and LF
    // are skipped even before the padding, but a vertical tab is refused, as is more data after
    // the padding.
    const std::vector<Case> cases = {
        {"SGVsbG8=", true, "Hello"},
        {" SGVs\r\n\tbG8 = ", true, "Hello"},
        {"+/8=", true, "\xfb\xff"},
        {"-_8=", true, "\xfb\xff"},
        {"", true, ""},
        {"SGVs!G8=", false, ""},
        {"SGVsbG8=QQ", false, ""},
        {"SGVsbG8=\v", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Starting with old text shows that a successful decode replaces the output instead of
        // appending to it; even the empty input must clear it. After a refusal the output is not
        // checked, so callers should not rely on it.
        std::string out = "old";
        EXPECT_EQ(engine::base64Decode(c.in, out), c.ok);
        if (c.ok) EXPECT_EQ(out, c.bytes);
    }
}

TEST(DataPlist, NestingUpToTheDeepestLevelIsReadAndDeeperIsRefused) {
    // The string in the middle counts as a level: nested(1) is a bare string, and nested(3) is
    // that string inside two arrays.
    auto nested = [](int levels) {
        std::string body;
        for (int i = 1; i < levels; ++i) body += "<array>";
        body += "<string>core</string>";
        for (int i = 1; i < levels; ++i) body += "</array>";
        return wrap(body);
    };
    PlistValue v = parsePlist(nested(engine::kMaxPlistDepth), "deep.plist");
    // One level is the string itself, so kMaxPlistDepth - 1 steps down through the arrays reach
    // it.
    for (int i = 1; i < engine::kMaxPlistDepth; ++i) {
        PlistValue inner = v.at(0);  // a copy: v's own child must not be assigned over v
        v = inner;
    }
    EXPECT_EQ(v.asString(), "core");
    // The first count tests the exact boundary; the second shows that extreme nesting ends in the
    // same error and not in an exhausted stack. The text below spells out 512, so it must change
    // together with the constant.
    for (int levels : {engine::kMaxPlistDepth + 1, 100000}) {
        try {
            parsePlist(nested(levels), "deep.plist");
            ADD_FAILURE() << levels << " levels accepted";
        } catch (const PlistError& e) {
            EXPECT_NE(std::string(e.what()).find("deep.plist: nesting deeper than 512 levels"), std::string::npos)
                << e.what();
        }
    }
}

TEST(DataPlist, ErrorsGiveWhereInTheFile) {
    try {
        parsePlist("<plist>\n<dict>\n<key>a</key>\n<string>x</dict>\n</plist>", "bad.plist");
        FAIL();
    } catch (const PlistError& e) {
        EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
    }
    try {
        // This document is well-formed XML, so the error comes from the check of the dict's
        // structure, which gives an offset instead of a line.
        parsePlist(wrap("<dict><key>a</key></dict>"), "k.plist");
        FAIL();
    } catch (const PlistError& e) {
        EXPECT_NE(std::string(e.what()).find("(offset "), std::string::npos) << e.what();
    }
}

TEST(DataPlist, LenientConversionsBetweenScalars) {
    EXPECT_EQ(PlistValue::fromString("42").asInt(), 42);
    // Blanks around the number are ignored and the fraction is cut off, so " 7.9 " gives 7; text
    // without a number gives 0 and does not throw.
    EXPECT_EQ(PlistValue::fromString(" 7.9 ").asInt(), 7);
    EXPECT_EQ(PlistValue::fromString("abc").asInt(), 0);
    EXPECT_TRUE(PlistValue::fromString("true").asBool());
    EXPECT_TRUE(PlistValue::fromString("YES").asBool());
    EXPECT_TRUE(PlistValue::fromString("3").asBool());
    EXPECT_FALSE(PlistValue::fromString("0").asBool());
    EXPECT_FALSE(PlistValue::fromString("no").asBool());
    EXPECT_EQ(PlistValue::fromBool(true).asInt(), 1);
    EXPECT_EQ(PlistValue::fromBool(false).asString(), "false");
    EXPECT_TRUE(PlistValue::fromInt(2).asBool());
    EXPECT_DOUBLE_EQ(PlistValue::fromInt(-3).asReal(), -3);
    // Truncation goes towards zero: -2.5 becomes -2, where rounding down would give -3.
    EXPECT_EQ(PlistValue::fromReal(-2.5).asInt(), -2);
    // A real beyond the integer range is held at the largest value, since a plain cast of 1e300
    // would be undefined behaviour.
    EXPECT_EQ(PlistValue::fromReal(1e300).asInt(), std::numeric_limits<long long>::max());
    EXPECT_EQ(PlistValue::fromReal(0.5).asString(), "0.5");
    EXPECT_EQ(PlistValue().asString(), "");
    EXPECT_EQ(PlistValue().size(), 0u);
    EXPECT_EQ(PlistValue::fromInt(9).asString(), "9");
}

TEST(DataPlist, LoadReadsTheFileAndNamesAMissingOne) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("abc-plist-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "MultiLanguage.plist";
    {
        // The block closes the stream, which flushes the text to disk before loadPlist opens the
        // file.
        std::ofstream out(file);
        out << wrap("<dict><key>Play</key><array><string>a</string><string>b</string></array></dict>");
    }
    PlistValue v = loadPlist(file.string());
    EXPECT_EQ(v["Play"].at(1).asString(), "b");

    fs::path missing = dir / "nope.plist";
    try {
        loadPlist(missing.string());
        FAIL();
    } catch (const PlistError& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos);
    }
    {
        // Opening the file again truncates it, so the good list from before is replaced by an
        // unfinished one. The error must then carry the full path as loadPlist received it.
        std::ofstream out(file);
        out << "<plist><dict>";
    }
    try {
        loadPlist(file.string());
        FAIL();
    } catch (const PlistError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + ": malformed XML"), std::string::npos);
    }
    fs::remove_all(dir);
}

}  // namespace
