#include "client/ui/displays/login/ChannelList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using client::ui::displays::login::ChannelList;
using Json = ChannelList::Json;

std::vector<int> channels(const std::vector<ChannelList::Entry>& entries) {
    std::vector<int> numbers;
    for (const auto& e : entries) numbers.push_back(e.channel);
    return numbers;
}

Json servers(std::initializer_list<int> keys) {
    Json all = Json::object();
    for (int key : keys) all[std::to_string(key)] = {{"server_id", 1000 + key}, {"name", "s" + std::to_string(key)}};
    return all;
}

TEST(ChannelListTest, TheRecentListPutsTheLastLoginFirstAndDropsItsFirstOccurrence) {
    struct Case {
        Json lastLogin;
        Json logined;
        std::vector<int> order;
    };
    const Case cases[] = {
        {5, {3, 5, 8}, {5, 3, 8}},    {7, {3, 5}, {7, 3, 5}},    {0, Json::array(), {0}},
        {nullptr, {5, 5}, {0, 5, 5}}, {5, {5, 3, 5}, {5, 3, 5}},
    };
    for (const Case& c : cases) {
        Json reply = {{"servers", servers({3, 5, 8})}, {"logined", c.logined}};
        if (!c.lastLogin.is_null()) reply["last_login"] = c.lastLogin;
        const ChannelList list(reply);
        EXPECT_EQ(list.recentOrder(), c.order) << reply.dump();
    }
    // Recent numbers that name no listed server get no entry; the others keep their order.
    const ChannelList list(Json{{"last_login", 7}, {"logined", {3, 9, 5}}, {"servers", servers({3, 5})}});
    EXPECT_EQ(channels(list.recent()), (std::vector<int>{3, 5}));
}

TEST(ChannelListTest, AllServersSortByChannelNumberHighestFirstAndCarryTheirChannel) {
    const ChannelList list(Json{{"servers", servers({2, 10, 1})}});
    EXPECT_EQ(channels(list.all()), (std::vector<int>{10, 2, 1}));
    EXPECT_EQ(list.all().front().server["channel"], 10);
    EXPECT_EQ(list.all().front().server["server_id"], 1010);
    // A server in both sections is listed in both.
    const ChannelList both(Json{{"last_login", 2}, {"servers", servers({2, 10})}});
    EXPECT_EQ(channels(both.recent()), (std::vector<int>{2}));
    EXPECT_EQ(channels(both.all()), (std::vector<int>{10, 2}));
}

TEST(ChannelListTest, TheBadgeIsTheFirstFlagSetInTheJsonSense) {
    struct Case {
        Json entry;
        std::string badge;
    };
    const Case cases[] = {
        {{{"baoman", true}, {"weihu", true}}, "baoman"},
        {{{"xinfu", 1}, {"baoman", true}, {"tuijian", true}, {"weihu", true}}, "xin"},
        {{{"xinfu", false}, {"baoman", 0}, {"tuijian", ""}, {"weihu", nullptr}}, ""},
        {{{"xinfu", "0"}}, "xin"},
        {{{"tuijian", "yes"}, {"weihu", 1}}, "tuijian"},
        {{{"weihu", 2.5}}, "weihu"},
        {Json::object(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ChannelList::badgeOf(c.entry), c.badge) << c.entry.dump();
}

TEST(ChannelListTest, AGarbledReplyListsWhatCanBeUsedOfIt) {
    const Json replies[] = {
        nullptr,
        "not an object",
        Json::array({1, 2}),
        {{"servers", "many"}, {"logined", 5}, {"last_login", "soon"}},
        {{"servers", {{"x", {{"name", "bad key"}}}, {"4", "not an entry"}, {"6", {{"name", "ok"}}}}},
         {"logined", {"3", nullptr, 2.5, 6}},
         {"last_login", 99999999999}},
    };
    for (const Json& reply : replies) {
        const ChannelList list(reply);
        for (const auto& entry : list.all()) EXPECT_EQ(entry.channel, 6) << reply.dump();
        EXPECT_LE(list.all().size(), 1u);
    }
    const ChannelList last(replies[4]);
    EXPECT_EQ(last.recentOrder(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(channels(last.recent()), (std::vector<int>{6}));
}

}  // namespace
