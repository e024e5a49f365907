/*
 * Checks how LocalParams keeps settings in localParams.json and the password in a credential
 * store, and how GameSetting reads and writes its switches through it. Each test works in its own
 * folder, writes through the API or straight to the file, and calls restart() to make the next
 * read load from disk. Values read before a restart can come from memory, so a claim about storage
 * needs either a restart or a look at the file's text. The credential store lives outside the run
 * and survives restarts.
 */
#include "client/common/LocalParams.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "client/common/GameSetting.h"
#include "client/utils/Constants.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/MemoryCredentialBackend.h"
#include "engine/store/UnavailableCredentialBackend.h"
#include "support/ScopedSession.h"

namespace {

namespace fs = std::filesystem;
using client::common::GameSetting;
using client::common::LocalParams;
using client::utils::Constants;

// Gives each test an empty storage folder, a credential store held in memory and a running
// session. Tests reach LocalParams through params(), which follows the current run.
class LocalParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("localparams-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The second folder is the storage folder, where localParams.json is kept.
        Constants::setFolders(dir / "app", dir);
        credentials = std::make_shared<engine::store::CredentialStore>(
            std::make_unique<engine::store::MemoryCredentialBackend>());
        restart();
    }
    void TearDown() override {
        // The run ends before its folder is deleted.
        run.reset();
        fs::remove_all(dir);
    }
    // A new run of the app: nothing kept in memory.
    void restart() {
        run.reset();
        // A new session brings a new LocalParams, which loads the file again when it is first
        // used.
        run.emplace();
        // The new run knows nothing of the store, so it has to be handed over at each restart.
        LocalParams::setCredentialStore(credentials);
    }
    fs::path file() const { return dir / "localParams.json"; }
    // Gives the raw bytes of the file, or an empty string when there is none.
    std::string fileText() const {
        std::ifstream in(file());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test goes on.
    void writeFile(const std::string& text) { std::ofstream(file()) << text; }
    LocalParams& params() { return LocalParams::getInstance(); }

    // Declared before run, so it is destroyed after it and the nested session always ends first.
    testsupport::ScopedSession session;
    std::optional<client::Session> run;  // the current run, inside the test's session
    fs::path dir;
    // Reads the store directly, past LocalParams, to show what was really saved there.
    std::string secret(const std::string& key) { return credentials->load(key).secret; }

    std::shared_ptr<engine::store::CredentialStore> credentials;
};

// Compared byte for byte, so the order of the keys and the lack of spaces count too.
constexpr const char* DEFAULTS_FILE =
    R"({"finishMoveFMZip":0,"bgmMute":0,"bgmVolumn":100,"btnSoundOpen":1,"buffOpen":1})";

TEST_F(LocalParamsTest, FirstStartWritesExactlyTheDefaults) {
    EXPECT_FALSE(fs::exists(file()));
    // The file appears with the first read, not when the session starts.
    EXPECT_EQ(params().readInt("bgmMute"), 0);
    EXPECT_EQ(fileText(), DEFAULTS_FILE);
    EXPECT_EQ(params().readString("bgmMute"), "0");
    // With neither a stored value nor a default, a number reads as -1 and a text as nothing.
    EXPECT_EQ(params().readInt("appVersion"), -1);
    EXPECT_EQ(params().readString("gonggao"), std::nullopt);
    EXPECT_EQ(fileText(), DEFAULTS_FILE);  // reading keys without defaults writes nothing
}

TEST_F(LocalParamsTest, ValuesKeepTheirTypeAcrossRestarts) {
    params().writeInt("appVersion", 1002003);
    params().writeString("account", "sailor7");
    params().writeString("gonggao", "2014.3.7");
    restart();
    EXPECT_EQ(params().readInt("appVersion"), 1002003);
    EXPECT_EQ(params().readString("appVersion"), "1002003");
    EXPECT_EQ(params().readString("account"), "sailor7");
    EXPECT_EQ(params().readInt("account"), 0);  // a text that is not a number reads as 0
    // Numbers are stored without quotes and texts with them, even though either can be read as the
    // other.
    EXPECT_NE(fileText().find(R"("appVersion":1002003)"), std::string::npos);
    EXPECT_NE(fileText().find(R"("gonggao":"2014.3.7")"), std::string::npos);
}

// A stored value reads as a record's int field takes it: held within the record range, a text
// read as an ECMAScript number.
TEST_F(LocalParamsTest, StoredValuesReadAsRecordInts) {
    // The range runs from -67108864 to 2080374783, and values beyond it, Infinity included, stop
    // at the nearer end. "0x10" is read as hexadecimal 16, spaces around a number are skipped, [5]
    // reads as its text "5", and "9.9" loses its fraction.
    writeFile(R"({"big":3000000000,"low":-3000000000,"hex":"0x10","spaced":" 7 ","endless":"Infinity","list":[5],)"
              R"("cut":"9.9","word":"abc"})");
    const std::map<std::string, int> expected = {
        {"big", 2080374783},     {"low", -67108864}, {"hex", 16}, {"spaced", 7},
        {"endless", 2080374783}, {"list", 5},        {"cut", 9},  {"word", 0},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(params().readInt(key), value) << key;
}

TEST_F(LocalParamsTest, MissingDefaultIsStoredOnRead) {
    writeFile(R"({"account":"a"})");
    // The kind of read decides how the default is stored: readString leaves "1" in the file and
    // readInt leaves 1. Only the defaults asked for are added to an existing file.
    EXPECT_EQ(params().readString("btnSoundOpen"), "1");  // stored as text
    EXPECT_EQ(params().readInt("buffOpen"), 1);           // stored as a number
    EXPECT_EQ(fileText(), R"({"account":"a","btnSoundOpen":"1","buffOpen":1})");
}

TEST_F(LocalParamsTest, UnreadableFileIsSetAsideAndReplacedByDefaults) {
    // The last two are valid JSON but not objects, and count as unreadable just like broken or
    // empty text.
    for (const char* text : {"{not json", "", "[1,2,3]", "\"text\""}) {
        SCOPED_TRACE(text);
        restart();
        // Removes the copy from the round before, so the one compared below was made from this
        // text.
        fs::remove(dir / "localParams.json.bad");
        writeFile(text);
        EXPECT_EQ(params().readInt("finishMoveFMZip"), 0);
        EXPECT_EQ(fileText(), DEFAULTS_FILE);
        std::ifstream bad(dir / "localParams.json.bad");
        std::stringstream kept;
        kept << bad.rdbuf();
        EXPECT_EQ(kept.str(), text);
    }
}

// A damaged file from before the credential store may still hold the password: no file kept
// or written afterwards holds it, whether set aside now or by an earlier version, and the
// set-aside file is its owner's only.
TEST_F(LocalParamsTest, NoClearPasswordSurvivesADamagedLegacyFile) {
    // The rows cover a file cut off after the password, one cut off inside it, a password nested
    // in an array, and sound settings beside an older set-aside copy.
    struct Case {
        const char* settings;
        const char* setAside;  // an earlier version's copy, kept whole
    } cases[] = {
        {R"({"account":"sailor7","password":"old-pass","bgmMute":)", nullptr},
        {R"({"password": "old-pass)", nullptr},
        {R"([{"password":"old-pass"}])", nullptr},
        {DEFAULTS_FILE, R"({"password":"old-pass",)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        restart();
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(c.settings);
        if (c.setAside) {
            std::ofstream(dir / "localParams.json.bad") << c.setAside;
            // Readable by others on purpose, so the check for 0600 below shows that the mode was
            // really changed.
            fs::permissions(dir / "localParams.json.bad", fs::perms(0644));
        }
        // The first read loads the settings and so deals with the damaged file.
        EXPECT_EQ(params().readInt("bgmMute"), 0);
        // Makes LocalParams write once more, so the search below also covers a file saved after
        // the repair.
        params().writeString("account", "sailor8");
        ASSERT_TRUE(fs::exists(dir / "localParams.json.bad"));
        // Written again, whatever mode it had: only its owner can read it.
        EXPECT_EQ(fs::status(dir / "localParams.json.bad").permissions() & fs::perms::all, fs::perms(0600));
        // Looks through each file left in the folder rather than the two known names, so a
        // leftover temporary file would be caught as well.
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str().find("old-pass"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(LocalParamsTest, WithoutAStorageFolderNoFileIsTouched) {
    // A settings file in the working folder belongs to someone else.
    const fs::path previous = fs::current_path();
    // From here a relative localParams.json would mean this very file, so a path built from the
    // empty storage folder would show up as a change to it.
    fs::current_path(dir);
    writeFile("{not json");
    Constants::setFolders(dir / "app", {});
    restart();
    EXPECT_EQ(params().readInt("btnSoundOpen"), 1);
    // Without a file, settings still work for the length of the run.
    params().writeInt("bgmMute", 1);
    EXPECT_EQ(params().readInt("bgmMute"), 1);
    // Put back before teardown deletes the folder, and so that later tests start from the usual
    // place.
    fs::current_path(previous);
    EXPECT_EQ(fileText(), "{not json");
    EXPECT_FALSE(fs::exists(dir / "localParams.json.bad"));
}

TEST_F(LocalParamsTest, InterruptedWriteLeavesThePreviousSettings) {
    params().writeString("account", "sailor7");
    restart();
    // A crash in the middle of the next write leaves a partial temporary file behind.
    std::ofstream(dir / "localParams.json.tmp") << R"({"account":"sai)";
    // Loading ignores the partial temporary file and reads the finished one.
    EXPECT_EQ(params().readString("account"), "sailor7");
    params().writeInt("debuger", 1);
    restart();
    EXPECT_EQ(params().readInt("debuger"), 1);
    // The next write replaces the leftover and does not leave a temporary file of its own.
    EXPECT_FALSE(fs::exists(dir / "localParams.json.tmp"));
}

TEST_F(LocalParamsTest, FailedWriteKeepsValueInMemoryAndNextWriteStoresIt) {
    // Creates the defaults file first, so the text compared after the failed write is known.
    params().readInt("bgmMute");
    // A folder where the temporary file should go makes the write fail.
    fs::create_directory(dir / "localParams.json.tmp");
    params().writeString("account", "lost?");
    EXPECT_EQ(params().readString("account"), "lost?");
    EXPECT_EQ(fileText(), DEFAULTS_FILE);
    fs::remove(dir / "localParams.json.tmp");
    // A write stores the whole set of values, so saving debuger also saves the account that failed
    // before.
    params().writeInt("debuger", 0);
    restart();
    EXPECT_EQ(params().readString("account"), "lost?");
}

TEST_F(LocalParamsTest, PasswordLivesOnlyInTheCredentialStore) {
    params().writeString("account", "sailor7");
    params().writeString("password", "s3cret!");
    EXPECT_EQ(fileText().find("s3cret"), std::string::npos);
    // Not even the key may appear in the file.
    EXPECT_EQ(fileText().find("password"), std::string::npos);
    EXPECT_EQ(secret("password"), "s3cret!");
    // The file has no password, so after this the value can only come from the credential store.
    restart();
    EXPECT_EQ(params().readString("password"), "s3cret!");
}

TEST_F(LocalParamsTest, PasswordInAnOldFileIsMovedOut) {
    writeFile(R"({"account":"sailor7","password":"old-pass","finishMoveFMZip":1})");
    // Reading is enough to move the password: it goes into the store and the file is rewritten
    // without it, with the other keys unchanged.
    EXPECT_EQ(params().readString("password"), "old-pass");
    EXPECT_EQ(secret("password"), "old-pass");
    EXPECT_EQ(fileText(), R"({"account":"sailor7","finishMoveFMZip":1})");
}

TEST_F(LocalParamsTest, WithoutCredentialStoreNoPasswordIsRemembered) {
    // The new store takes effect only with the restart below, which hands it to the run.
    credentials = std::make_shared<engine::store::CredentialStore>(
        std::make_unique<engine::store::UnavailableCredentialBackend>("no secret service"));
    restart();
    params().writeString("password", "s3cret!");
    // The password is not kept in memory either, so it is gone even within the same run.
    EXPECT_EQ(params().readString("password"), std::nullopt);
    EXPECT_EQ(fileText().find("s3cret"), std::string::npos);
}

TEST_F(LocalParamsTest, SwitchesReadLazilyAndPersist) {
    // Flipping before any read still starts from the stored state.
    for (int stored : {0, 1}) {
        restart();
        params().writeInt("bgmMute", stored);
        // After this restart GameSetting has read nothing yet. A switch that assumed a fixed start
        // would fail for one of the two stored values, since the result must be 1 - stored.
        restart();
        GameSetting::getInstance().switchBGMMute();
        EXPECT_EQ(LocalParams::getInstance().readInt("bgmMute"), 1 - stored);
    }
    restart();
    GameSetting::getInstance().clickSoundOpen(false);
    // Shows that the setter wrote to the file and did not only change the value in memory.
    restart();
    EXPECT_FALSE(GameSetting::getInstance().clickSoundOpen());
    EXPECT_EQ(params().readInt("btnSoundOpen"), 0);
    GameSetting::getInstance().switchClickSoundOpen();
    EXPECT_TRUE(GameSetting::getInstance().clickSoundOpen());
    // Nothing has set this switch yet, so it shows the default, which is open.
    EXPECT_TRUE(GameSetting::getInstance().clickBuffOpen());
    GameSetting::getInstance().clickBuffOpen(false);
    restart();
    EXPECT_FALSE(GameSetting::getInstance().clickBuffOpen());
}

TEST_F(LocalParamsTest, VolumeOutsideRangeIsIgnored) {
    auto& settings = GameSetting::getInstance();
    EXPECT_EQ(settings.bgm_volumn(), 1);
    // A level outside 0 to 1 is dropped, not moved to the nearest end: -0.1 would otherwise leave
    // 0 instead of 1.
    for (double v : {1.5, -0.1}) {
        settings.bgm_volumn(v);
        EXPECT_EQ(settings.bgm_volumn(), 1);
    }
    settings.bgm_volumn(0.25);
    EXPECT_EQ(settings.bgm_volumn(), 0.25);
    EXPECT_EQ(fileText().find("0.25"), std::string::npos);  // the volume is not stored
}

}  // namespace
