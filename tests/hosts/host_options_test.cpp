// Engine set-up from the host options, the device language from the locale, and the dump's
// number formatting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/node.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "hosts/host_impl.h"
#include "hosts/state_dump.h"

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
  public:
    // Null removes the variable, while "" sets it to an empty string; the locale table below needs
    // both. The old value is copied into a string because the pointer from getenv may not survive
    // the setenv or unsetenv that follows.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::string old_;
    // Tells a variable that was unset from one that was set but empty, so the destructor restores
    // the right one of the two.
    bool had_ = false;
};

TEST(HostsOptions, DeviceLanguageComesFromTheLocale) {
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        const char* expected;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value is passed over, so {"",
    // "", "it_IT"} gives "it", but "C" counts as a choice: with LC_ALL=C the French LANG is
    // ignored and the result is "en".
    const Case cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {nullptr, nullptr, "DE", "de"},
        {"es_ES", nullptr, "fr_FR", "es"},
        {nullptr, "pt_BR", "fr_FR", "pt"},
        {"", "", "it_IT", "it"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {"C", nullptr, "fr_FR", "en"},
    };
    for (const auto& c : cases) {
        // Each row sets or clears all three variables, so the locale of the machine running the
        // test cannot leak into a case.
        EnvVar a("LC_ALL", c.lcAll), m("LC_MESSAGES", c.lcMessages), l("LANG", c.lang);
        EXPECT_EQ(hosts::languageFromEnvironment(), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
    EXPECT_EQ(hosts::normalizeLanguage("FR"), "fr");
    EXPECT_FALSE(hosts::normalizeLanguage("fra"));
    EXPECT_FALSE(hosts::normalizeLanguage("f1"));
}

TEST(HostsOptions, DataFolderDefaultsAndStoreFile) {
    {
        EnvVar x("XDG_DATA_HOME", "/tmp/xdg-hosts");
        EXPECT_EQ(hosts::defaultDataDir(), "/tmp/xdg-hosts/abc-game");
    }
    {
        EnvVar x("XDG_DATA_HOME", nullptr), h("HOME", "/home/someone");
        EXPECT_EQ(hosts::defaultDataDir(), "/home/someone/.local/share/abc-game");
    }

    namespace fs = std::filesystem;
    // The process id keeps concurrent runs apart, and the two nested levels make prepareEngine
    // create missing parents too.
    fs::path dir =
        fs::temp_directory_path() / ("hosts-options-" + std::to_string(::getpid())) / "nested" / "data";
    // Two steps up from nested/data is the folder named after the process, so the whole tree goes.
    fs::remove_all(dir.parent_path().parent_path());
    hosts::HostOptions o;
    o.dataDir = dir.string();
    o.language = "fr";
    o.analyticsId = "UA-12345678-9";
    o.seed = 42;
    hosts::prepareEngine(o);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(engine::Files::instance().writableDir(), dir.string());
    EXPECT_EQ(engine::store().path(), (dir / "UserDefault.json").string());
    EXPECT_EQ(engine::services().deviceLanguage, "fr");
    EXPECT_EQ(engine::services().analyticsTrackingId, "UA-12345678-9");
    int first = engine::Random::instance().next();
    // Preparing again with seed 42 must restart the sequence, so the next draw equals the first
    // one.
    hosts::prepareEngine(o);
    EXPECT_EQ(engine::Random::instance().next(), first) << "a seed makes the run repeatable";

    // The store, services and random generator are shared by the whole process. The store leaves
    // its file before the folder is deleted, and later tests find no tracking id and English
    // again.
    engine::store().openInMemory();
    engine::services().analyticsTrackingId.clear();
    engine::services().deviceLanguage = "en";
    fs::remove_all(dir.parent_path().parent_path());
}

TEST(HostsStateDump, NumbersAreRoundedAndStable) {
    using J = hosts::OrderedJson;
    EXPECT_EQ(hosts::dumpNumber(512.0).dump(), "512");
    EXPECT_EQ(hosts::dumpNumber(0.1f).dump(), "0.1");
    EXPECT_EQ(hosts::dumpNumber(1.0 / 3).dump(), "0.3333");
    // Rounding to four decimals leaves a negative zero here, which must not print as "-0".
    EXPECT_EQ(hosts::dumpNumber(-0.00001).dump(), "0");
    EXPECT_EQ(hosts::dumpNumber(-2.5).dump(), "-2.5");
    EXPECT_EQ(hosts::dumpNumber(564654592.0).dump(), "564654592");
    EXPECT_EQ(hosts::dumpNumber(1e8f).dump(), "100000000");
    // JSON has no NaN or infinity, so both become null.
    EXPECT_EQ(hosts::dumpNumber(std::numeric_limits<double>::quiet_NaN()), J(nullptr));
    EXPECT_EQ(hosts::dumpNumber(std::numeric_limits<double>::infinity()), J(nullptr));
}

TEST(HostsStateDump, NodeFieldsInOrder) {
    auto parent = engine::Node::create();
    auto n = engine::Node::create();
    n->setPosition(10.25f, 20);
    n->setContentSize(engine::Size(100, 50));
    n->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    n->setScale(2, -1);
    n->setTag(7);
    parent->addChild(n, 3);
    auto j = hosts::dumpNode(*n);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"type", "name", "tag", "x", "y", "z", "scale_x", "scale_y",
                                        "rotation", "opacity", "visible", "box", "actions", "children"}));
    EXPECT_EQ(j["x"], 10.25);
    EXPECT_EQ(j["z"], 3);
    EXPECT_EQ(j["tag"], 7);
    EXPECT_EQ(j["scale_y"], -1);
    // Box of the scaled content, whatever the sign of the scale.
    EXPECT_EQ(j["box"], hosts::OrderedJson::parse("[-89.75, -5, 200, 50]"));
}

}  // namespace
