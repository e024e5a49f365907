// The user data map: members found by key however many there are, new ones added last, and
// the whole map sent back in the order it came.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/ui/common/DataPersistenceServer.h"
#include "support/ScopedSession.h"

namespace {

using client::ui::common::DataPersistenceServer;
using Json = engine::codec::Json;

class DataPersistenceServerTest : public ::testing::Test {
protected:
    testsupport::ScopedSession session;
};

TEST_F(DataPersistenceServerTest, ALargeMapKeepsItsOrderAndFindsEveryMemberAfterChanges) {
    Json config = Json::object();
    for (int i = 0; i < 2000; ++i) config["k" + std::to_string(i)] = "v" + std::to_string(i);
    config["number"] = 7;
    auto reply = std::make_shared<Json>(Json{{"config", config}});
    DataPersistenceServer::onInit(reply);

    EXPECT_EQ(DataPersistenceServer::getValueForKey("k0"), "v0");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("k1999"), "v1999");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("number"), std::nullopt);  // no text
    EXPECT_EQ(DataPersistenceServer::getValueForKey("missing"), std::nullopt);

    DataPersistenceServer::setKeyValue("k5", "changed");
    DataPersistenceServer::setKeyValue("guideInfo", "1,2");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("k5"), "changed");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("guideInfo"), "1,2");
    // The stored reply is the map: it shows the change, with the new member last.
    config["k5"] = "changed";
    config["guideInfo"] = "1,2";
    EXPECT_EQ((*reply)["config"].dump(), config.dump());

    // Someone holding the stored reply reshapes it: the map still answers by its members.
    auto& members = (*reply)["config"].get_ref<Json::object_t&>();
    members.erase(members.begin());
    (*reply)["config"]["late"] = "here";
    (*reply)["config"]["later"] = "too";
    EXPECT_EQ(DataPersistenceServer::getValueForKey("later"), "too");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("k0"), std::nullopt);
    EXPECT_EQ(DataPersistenceServer::getValueForKey("k1"), "v1");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("late"), "here");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("guideInfo"), "1,2");

    DataPersistenceServer::clear();
    EXPECT_EQ(DataPersistenceServer::getValueForKey("k1"), std::nullopt);
    DataPersistenceServer::setKeyValue("a", "1");
    DataPersistenceServer::setKeyValue("b", "2");
    DataPersistenceServer::setKeyValue("a", "3");
    EXPECT_EQ(DataPersistenceServer::map().dump(), R"({"a":"3","b":"2"})");
}

}  // namespace
