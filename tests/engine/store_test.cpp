/*
 * Checks a key-value store that saves typed settings to a JSON file on every change. A write goes
 * to a ".tmp" file next to the store and is then renamed over it, so an interrupted write leaves
 * the previous file whole. Opening treats a file that is absent as an empty store, while one that
 * cannot be read is moved to a ".corrupt" name, of which a limited number is kept. The tests
 * mostly write through one store, then open a second one on the same path to see what really
 * reached the disk.
 */
#include "engine/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/log.h"
#include "engine/platform.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, just like an empty file, so a test that expects empty content must check existence
// separately.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces earlier content. The stream closes when the function returns, so the text is on hand
// for the store that opens it next. The folder has to exist already, and a failed write is silent.
void spit(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

class DataStore : public ::testing::Test {
  protected:
    // The process id and the test name together give each test a folder of its own, even when
    // several test processes run at once. It is emptied first because a process id can come round
    // again after a run that never reached TearDown.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("abc-store-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "UserDefault.json").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    std::string path_;
};

TEST_F(DataStore, AllFourTypesSurviveAReopenWithTheirTypes) {
    {
        // The writer lives in its own block, so it is gone before the file is opened again and
        // nothing can come from its memory.
        KeyValueStore s;
        s.open(path_);
        EXPECT_TRUE(s.values().empty());  // missing file: empty store
        s.setBool("isFirstTime", true);
        s.setBool("hideAnim", false);
        s.setInt("tapSetting", -42);
        s.setInt("big", 2147483647);
        s.setFloat("volume", 0.1f);
        // JSON has no literal for infinity, so the store must write it in some form that reads
        // back as the same float.
        s.setFloat("huge", INFINITY);
        s.setString("MyMultiLanguageID", "fr \"quoted\" \xc3\xa9\n");
        s.setString("empty", "");
    }
    KeyValueStore r;
    r.open(path_);
    ASSERT_EQ(r.values().size(), 8u);
    // Compares the stored values instead of calling getInt and its kin, because those convert
    // between types and would hide a bool that came back as an int.
    EXPECT_EQ(r.values().at("isFirstTime"), KeyValueStore::Value(true));
    EXPECT_EQ(r.values().at("hideAnim"), KeyValueStore::Value(false));
    EXPECT_EQ(r.values().at("tapSetting"), KeyValueStore::Value(-42));
    EXPECT_EQ(r.values().at("big"), KeyValueStore::Value(2147483647));
    EXPECT_EQ(r.values().at("volume"), KeyValueStore::Value(0.1f));  // bit-exact float
    EXPECT_EQ(r.values().at("huge"), KeyValueStore::Value(INFINITY));
    EXPECT_EQ(r.values().at("MyMultiLanguageID"),
              KeyValueStore::Value(std::string("fr \"quoted\" \xc3\xa9\n")));
    EXPECT_EQ(r.values().at("empty"), KeyValueStore::Value(std::string()));
}

TEST_F(DataStore, EveryWriteIsOnDiskAtOnce) {
    KeyValueStore s;
    s.open(path_);
    unsigned before = s.flushCount();
    // Pairs a write with the check of what a second store reads afterwards. Where hideHint1 is set
    // to false it is read with a default of true, so a lost key fails instead of passing as false.
    struct Step {
        std::function<void()> write;
        std::function<void(const KeyValueStore&)> check;
    };
    std::vector<Step> steps = {
        {[&] { s.setBool("hideHint1", true); }, [](auto& r) { EXPECT_TRUE(r.getBool("hideHint1")); }},
        {[&] { s.setInt("tapSetting1", 3); }, [](auto& r) { EXPECT_EQ(r.getInt("tapSetting1"), 3); }},
        {[&] { s.setFloat("f", 2.5f); }, [](auto& r) { EXPECT_EQ(r.getFloat("f"), 2.5f); }},
        {[&] { s.setString("lang", "de"); }, [](auto& r) { EXPECT_EQ(r.getString("lang"), "de"); }},
        {[&] { s.setBool("hideHint1", false); }, [](auto& r) { EXPECT_FALSE(r.getBool("hideHint1", true)); }},
        {[&] { s.remove("lang"); }, [](auto& r) { EXPECT_FALSE(r.has("lang")); }},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].write();
        // One change, remove included, must cause exactly one flush. A store that batched its
        // writes would fall behind here.
        EXPECT_EQ(s.flushCount(), before + i + 1);
        KeyValueStore reader;  // what a crash right now would leave
        reader.open(path_);
        steps[i].check(reader);
        // Compares the whole content too, so a write that damaged another key is noticed.
        EXPECT_EQ(reader.values(), s.values());
    }
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(DataStore, AKillBeforeTheRenameKeepsThePreviousFile) {
    KeyValueStore s;
    s.open(path_);
    s.setInt("tapSetting", 1);
    s.setBool("hideAlpha", true);
    const std::string good = slurp(path_);
    const unsigned flushed = s.flushCount();

    bool reachedRename = false;
    // The hook runs once the temporary file is written. Returning false abandons the write at that
    // point, which leaves the disk as a killed process would.
    s.beforeRename = [&] {
        reachedRename = true;
        return false;  // killed here
    };
    s.setInt("tapSetting", 2);
    EXPECT_TRUE(reachedRename);
    EXPECT_EQ(s.flushCount(), flushed);
    // The hook is still set, so an explicit flush stops at the same place and must report the
    // failure. The abandoned write before it was not counted either.
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(slurp(path_), good);
    EXPECT_TRUE(fs::exists(path_ + ".tmp"));  // the half-done write is left behind

    KeyValueStore after;
    after.open(path_);  // the leftover temporary file is ignored
    EXPECT_EQ(after.getInt("tapSetting"), 1);
    EXPECT_TRUE(after.getBool("hideAlpha"));

    // The next run writes normally over the leftover.
    after.setInt("tapSetting", 5);
    KeyValueStore again;
    again.open(path_);
    EXPECT_EQ(again.getInt("tapSetting"), 5);
    EXPECT_TRUE(again.getBool("hideAlpha"));
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(DataStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // An empty file counts as unreadable, unlike an absent one. Valid JSON is refused as well when
    // it has the wrong shape: a list, an entry without a type, a value that does not match its
    // type, or an unknown type.
    const std::vector<std::string> bad = {
        "not json at all",
        "",
        "{\"hideAnim\": {\"type\": \"bool\", \"value\": tru",  // cut short
        "[1, 2]",
        "{\"hideAnim\": true}",                                     // untyped entry
        "{\"tapSetting\": {\"type\": \"int\", \"value\": \"x\"}}",  // value of the wrong type
        "{\"a\": {\"type\": \"colour\", \"value\": 1}}",
        std::string("\x00\x01\xff", 3),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        spit(path_, bad[i]);
        KeyValueStore s;
        s.open(path_);
        EXPECT_TRUE(s.values().empty());
        // The first copy takes the plain name and later ones are numbered from 1, so the eighth
        // case ends in ".corrupt.7". This numbering needs kKeptAside to be at least the number of
        // cases; beyond that the copies change names.
        const std::string aside = i == 0 ? path_ + ".corrupt" : path_ + ".corrupt." + std::to_string(i);
        // Has to come before the content check: one of the cases is an empty file, and slurp gives
        // the same empty string for a file that is not there.
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(slurp(aside), bad[i]);  // earlier copies are never overwritten
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_TRUE(engine::Log::instance().contains("key-value store unreadable, kept aside as " + aside));

        // Defaults from here on, and the store writes a good file again.
        EXPECT_EQ(s.getInt("tapSetting", 7), 7);
        s.setInt("tapSetting", 1);
        KeyValueStore r;
        r.open(path_);
        EXPECT_EQ(r.getInt("tapSetting"), 1);
        fs::remove(path_);
    }
}

// A write killed before its rename leaves the temporary file; opening the store at the next start
// removes it. A folder at that name would make every write fail: it stays, logged once.
TEST_F(DataStore, OpeningRemovesTheLeftoverOfAKilledWriteAndLogsAFolderInItsWayOnce) {
    spit(path_, "{\"tapSetting\": {\"type\": \"int\", \"value\": 2}}");
    spit(path_ + ".tmp", "{\"tapSetting\": {\"type\": \"int\", \"val");
    KeyValueStore s;
    s.open(path_);
    EXPECT_EQ(s.getInt("tapSetting"), 2);
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));

    // The folder is not empty, so removing it would take a recursive delete, which the store must
    // not do to something it did not write.
    fs::create_directories(path_ + ".tmp/inside");
    // Cleared so that the count below covers exactly the second open and the two failed writes,
    // which together may log one line.
    engine::Log::instance().clear();
    s.open(path_);
    s.setInt("tapSetting", 3);
    s.setInt("tapSetting", 4);
    EXPECT_EQ(s.flushCount(), 0u);
    EXPECT_TRUE(fs::is_directory(path_ + ".tmp/inside"));
    ASSERT_EQ(engine::Log::instance().lines().size(), 1u);
    EXPECT_NE(engine::Log::instance().lines()[0].find(path_ + ".tmp is a directory"), std::string::npos)
        << engine::Log::instance().lines()[0];
}

// Only a regular file within the reading limit is a store: a FIFO would block start-up and
// /dev/zero fill the memory. Anything else is unreadable, kept aside, and the game starts from
// defaults.
TEST_F(DataStore, AStoreThatIsNotARegularFileOrTooLargeIsKeptAside) {
    const std::string entry = "{\"tapSetting\": {\"type\": \"int\", \"value\": 3}}";
    // Each case puts something different at the store's path. The too large one is still valid
    // JSON, since spaces may follow the object; it passes the limit by the length of the entry, so
    // size is the one reason to refuse it.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0); }},
        {"/dev/zero", [&] { fs::create_symlink("/dev/zero", path_); }},
        {"a folder", [&] { fs::create_directories(fs::path(path_) / "x"); }},
        {"too large", [&] { spit(path_, entry + std::string(engine::Files::kReadLimit, ' ')); }},
    };
    int kept = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        KeyValueStore s;
        s.open(path_);
        EXPECT_TRUE(s.values().empty());
        // symlink_status looks at the link itself rather than at its target. The link to /dev/zero
        // must be moved like any other entry, with no trace left at the store's path.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path_)));
        // Copies from earlier cases stay in the folder, so the number goes on rising: no suffix
        // for the FIFO, then .1, .2 and .3.
        const std::string aside = path_ + ".corrupt" + (kept ? "." + std::to_string(kept) : "");
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        EXPECT_TRUE(engine::Log::instance().contains("key-value store unreadable, kept aside as " + aside));
        ++kept;
        s.setInt("tapSetting", 1);  // and a good store is written again
        KeyValueStore r;
        r.open(path_);
        EXPECT_EQ(r.getInt("tapSetting"), 1);
        fs::remove(path_);
    }
    // Just within the limit, it is read.
    spit(path_, entry + std::string(engine::Files::kReadLimit - entry.size(), ' '));
    KeyValueStore s;
    s.open(path_);
    EXPECT_EQ(s.getInt("tapSetting"), 3);
}

// Each start with an unreadable store keeps one more copy aside, but only the latest few: the
// oldest goes, the others move down one name, and the newest takes the last.
TEST_F(DataStore, OnlyTheLatestUnreadableStoresAreKeptAside) {
    // Five starts more than there are places, so the copies "bad 0" to "bad 4" must be gone at the
    // end.
    const int starts = KeyValueStore::kKeptAside + 5;
    for (int i = 0; i < starts; ++i) {
        spit(path_, "bad " + std::to_string(i));
        KeyValueStore s;
        s.open(path_);
    }
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(dir_)) kept.push_back(e.path().filename().string());
    // The unreadable store is moved, not copied, so the folder holds nothing but the kept copies.
    EXPECT_EQ(kept.size(), std::size_t(KeyValueStore::kKeptAside));
    for (int n = 0; n < KeyValueStore::kKeptAside; ++n) {
        const std::string aside = path_ + ".corrupt" + (n ? "." + std::to_string(n) : "");
        // The lowest name holds the oldest survivor: with n = 0 the number is starts - kKeptAside
        // = 5, so ".corrupt" reads "bad 5", and each following name is one start newer.
        EXPECT_EQ(slurp(aside), "bad " + std::to_string(starts - KeyValueStore::kKeptAside + n)) << aside;
    }
    const std::string last = path_ + ".corrupt." + std::to_string(KeyValueStore::kKeptAside - 1);
    EXPECT_TRUE(engine::Log::instance().contains("key-value store unreadable, kept aside as " + last));
}

TEST_F(DataStore, KeepingCopiesAsideNeverEmptiesAFolderAtTheOldestName) {
    // A folder with a file in it stands where the oldest copy would be.
    const std::string oldest = path_ + ".corrupt";
    fs::create_directory(oldest);
    spit(oldest + "/photo.png", "precious");
    // The folder takes up one of the names, leaving kKeptAside - 1 for copies. With two starts
    // more than kKeptAside, the rotation has to run several times while the folder is in its way.
    for (int i = 0; i < KeyValueStore::kKeptAside + 2; ++i) {
        spit(path_, "bad " + std::to_string(i));
        KeyValueStore s;
        s.open(path_);
    }
    EXPECT_EQ(slurp(oldest + "/photo.png"), "precious");
    // The copies still stay bounded, the newest one in the last place.
    const std::string last = path_ + ".corrupt." + std::to_string(KeyValueStore::kKeptAside - 1);
    EXPECT_EQ(slurp(last), "bad " + std::to_string(KeyValueStore::kKeptAside + 1));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
    // The count includes the folder itself, so the number of copies is one less than kKeptAside.
    EXPECT_EQ(entries, std::size_t(KeyValueStore::kKeptAside));
}

// Needs no folder, so it does without the fixture: the store is kept in memory.
TEST(DataStoreRead, OtherTypesConvertLenientlyAndAbsentKeysGiveTheDefault) {
    KeyValueStore s;
    s.openInMemory();
    s.setBool("t", true);
    s.setBool("f", false);
    s.setInt("i", 7);
    s.setInt("zero", 0);
    s.setFloat("x", 2.75f);
    s.setFloat("neg", -3.5f);
    s.setString("num", "12");
    s.setString("real", "1.5");
    s.setString("word", "hello");
    s.setString("true", "true");

    EXPECT_EQ(s.getInt("t"), 1);
    // A stored false converts to 0. The default of 9 would show up if the store took it for an
    // absent value.
    EXPECT_EQ(s.getInt("f", 9), 0);
    EXPECT_EQ(s.getInt("x"), 2);
    // Fractions are cut towards zero: -3.5 gives -3, where rounding down would give -4.
    EXPECT_EQ(s.getInt("neg"), -3);
    EXPECT_EQ(s.getInt("num"), 12);
    EXPECT_EQ(s.getInt("real"), 1);
    // Text that is no number falls back to the caller's default, as if the key were absent.
    EXPECT_EQ(s.getInt("word", 4), 4);
    EXPECT_EQ(s.getInt("absent", 5), 5);

    EXPECT_TRUE(s.getBool("i"));
    // Zero is a stored value and means false, so the default of true must not win.
    EXPECT_FALSE(s.getBool("zero", true));
    EXPECT_TRUE(s.getBool("x"));
    EXPECT_TRUE(s.getBool("num"));
    EXPECT_TRUE(s.getBool("true"));
    EXPECT_TRUE(s.getBool("word", true));
    EXPECT_FALSE(s.getBool("absent"));
    EXPECT_TRUE(s.getBool("absent", true));

    EXPECT_EQ(s.getFloat("i"), 7.f);
    EXPECT_EQ(s.getFloat("t"), 1.f);
    EXPECT_EQ(s.getFloat("real"), 1.5f);
    EXPECT_EQ(s.getFloat("word", 0.5f), 0.5f);
    EXPECT_EQ(s.getFloat("absent", -1.f), -1.f);

    EXPECT_EQ(s.getString("i"), "7");
    EXPECT_EQ(s.getString("t"), "true");
    EXPECT_EQ(s.getString("x"), "2.75");
    EXPECT_EQ(s.getString("absent", "en"), "en");

    // The ten set calls above count as one flush each; the reads in between add nothing.
    EXPECT_EQ(s.flushCount(), 10u);  // in memory, writes still count as flushed
    EXPECT_TRUE(s.path().empty());
}

TEST_F(DataStore, WritesCreateTheMissingFolder) {
    // Two folder levels are absent. Opening must accept that, and the first write has to create
    // both.
    const std::string nested = (dir_ / "a" / "b" / "store.json").string();
    KeyValueStore s;
    s.open(nested);
    s.setString("k", "v");
    KeyValueStore r;
    r.open(nested);
    EXPECT_EQ(r.getString("k"), "v");
}

TEST_F(DataStore, AWriteThatCannotReachTheDiskFailsAndIsLoggedOnce) {
    spit(dir_ / "file", "x");
    // A regular file stands where the folder should be, so the folder cannot be created, whatever
    // permissions the test runs with.
    const std::string blocked = (dir_ / "file" / "store.json").string();  // its folder is a file
    KeyValueStore s;
    s.open(blocked);
    // Taken after open, so that lines logged earlier do not count. Two failed writes and a failed
    // flush may then add just one line.
    const std::size_t logged = engine::Log::instance().lines().size();
    s.setInt("tapSetting", 1);
    s.setInt("tapSetting", 2);
    EXPECT_EQ(s.flushCount(), 0u);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.getInt("tapSetting"), 2);  // the running game keeps its value
    EXPECT_EQ(engine::Log::instance().lines().size(), logged + 1);
    EXPECT_TRUE(engine::Log::instance().contains("key-value store: cannot write " + blocked));
}

}  // namespace
