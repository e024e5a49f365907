/*
 * Checks how the client derives version numbers, channel rules and service addresses from its
 * configuration. The version and channel tests call static functions directly, while the
 * channel-code tests write an appConfig.json into a temporary folder and read it through a
 * singleton that caches the result. The last test applies a JSON reply to the request
 * configuration and then reads the addresses that Constants builds from it.
 */
#include "client/utils/AppConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/platforms/PlatformConstants.h"
#include "client/utils/Constants.h"
#include "client/utils/KLAppConfig.h"
#include "client/utils/RequestConfig.h"

#include "engine/codec/Json.h"
#include "support/ScopedSession.h"

namespace {

using client::platforms::PlatformConstants;
using client::utils::AppConfig;
using client::utils::Constants;
using client::utils::KLAppConfig;
using client::utils::RequestConfig;

TEST(AppConfigTest, VersionAsInteger) {
    // Each part after the first shifts the number by three decimal digits: "2.10.5" is ((2 * 1000)
    // + 10) * 1000 + 5 = 2010005. The scale thus depends on the number of parts, and "1" is 1, not
    // 1000000. Four parts can exceed 32 bits, hence int64. One part that is not a number makes the
    // whole result 0.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1.2.3", 1002003},
        {"1.0.12", 1000012},
        {"2.10.5", 2010005},
        {"1", 1},
        {"1.2.3.4", 1002003004},
        {"9.999.999.999", 9999999999},
        {"", 0},
        {"1.x", 0},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(AppConfig::versionToInt(text), expected) << text;
    // The version is static, so this assignment outlives the test. Of the modes tried, 2 returns
    // the integer form as text; the default and 7 return the version unchanged.
    AppConfig::versionNumber = "2.10.5";
    EXPECT_EQ(AppConfig::getVersion(2), "2010005");
    EXPECT_EQ(AppConfig::getVersion(), "2.10.5");
    EXPECT_EQ(AppConfig::getVersion(7), "2.10.5");
}

TEST(AppConfigTest, TestChannelIdsShareTheOwnAccountPanel) {
    // Two names share the id 9002, so code that receives just the id cannot tell those channels
    // apart.
    EXPECT_EQ(PlatformConstants::PLATFORM_PX_TEST, 9002);
    EXPECT_EQ(PlatformConstants::PLATFORM_PX_3_DEMO, 9002);
    EXPECT_EQ(PlatformConstants::PLATFORM_UC, 10);
    EXPECT_EQ(PlatformConstants::PLATFORM_PX_YYB, 41);
    for (int id : {0, 500, 41, 9002, 1000, 1003}) EXPECT_TRUE(PlatformConstants::hasOwnAccountPanel(id)) << id;
    for (int id : {10, 3, 510, 1001}) EXPECT_FALSE(PlatformConstants::hasOwnAccountPanel(id)) << id;
}

class KLAppConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed and test name keep the tests in separate folders. The seed can repeat between runs,
        // so leftovers are deleted before the folder is created.
        dir = std::filesystem::temp_directory_path() /
              ("klapp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Constants::setFolders(dir, dir / "storage");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Overwrites the file, and the temporary stream closes it at once, so a read that follows sees
    // the full text.
    void write(const std::string& text) { std::ofstream(dir / "appConfig.json") << text; }
    testsupport::ScopedSession session;
    std::filesystem::path dir;
};

TEST_F(KLAppConfigTest, MissingFileGivesNoChannelCode) { EXPECT_FALSE(KLAppConfig::getInstance().cid()); }

TEST_F(KLAppConfigTest, ReadsCidOnceAndKeepsIt) {
    write(R"({"cid":"px01","other":1})");
    EXPECT_EQ(KLAppConfig::getInstance().cid(), "px01");
    // The file changes but the instance does not read it again, so the first code stays until
    // resetInstance is called.
    write(R"({"cid":"changed"})");
    EXPECT_EQ(KLAppConfig::getInstance().cid(), "px01");
}

TEST_F(KLAppConfigTest, InvalidOrKeylessFileGivesNoChannelCode) {
    for (const char* text : {"{not json", "[1,2]", R"({"name":"x"})"}) {
        // Without the reset, the second and third texts would be judged by the outcome cached for
        // the first.
        KLAppConfig::resetInstance();
        write(text);
        EXPECT_FALSE(KLAppConfig::getInstance().cid()) << text;
    }
}

TEST(RequestConfigFieldsTest, StoresNamedKeysAsTextAndIgnoresOthers) {
    testsupport::ScopedSession session;
    auto& config = RequestConfig::instance();
    EXPECT_FALSE(config.channel);
    // The number 7 tests the conversion to text, and "extra" is a key the configuration has no
    // field for.
    auto reply = engine::codec::Json::parse(
        R"({"channel":"http://a/","static":"http://s/","version":"http://v/version.json","id":7,"extra":"x"})");
    ASSERT_TRUE(config.apply(reply));
    EXPECT_EQ(config.channel, "http://a/");
    // The member has a trailing underscore because static is a C++ keyword; the JSON key does not.
    EXPECT_EQ(config.static_, "http://s/");
    EXPECT_EQ(config.id, "7");
    EXPECT_EQ(config.field("extra"), nullptr);
    // A reply that is not an object is refused and leaves the stored values alone, as the
    // addresses below still come from the earlier reply.
    EXPECT_FALSE(config.apply(engine::codec::Json::parse("[1]")));
    // The script name is appended directly to the channel address, so that address has to end with
    // a slash.
    EXPECT_EQ(Constants::config_authUrl(), "http://a/auth.php");
    EXPECT_EQ(Constants::Channel_Url(), "http://a/server_status2.php");
    EXPECT_EQ(Constants::Exchange_CDKey_Url(), "http://a/activate.php");
    EXPECT_EQ(Constants::Config_WebServer(), "http://s/");
}

}  // namespace
