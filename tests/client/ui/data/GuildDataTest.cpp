// The guild's and the chat's data: the guild manager's texts, rows, orders, level table and name
// bytes; the chat lines per channel with their times and the guild mark; the guild listener's
// keys and the guild id it keeps; and what a logout leaves of them.
#include "CrewFixture.h"
#include "client/game/mod/ModBanghui.h"
#include "client/game/mod/ModMessage.h"
#include "client/net/data/banghui/BangApplyRes.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangContribRes.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangMemberSimpleInfo.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BangRes.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/banghui/ChangeRankRes.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"

namespace {

using namespace crewtest;
using client::ui::data::FamilyDataManager;
using client::ui::data::MessageDataManager;
namespace banghui = client::net::data::banghui;
using client::net::data::message::MessageChat;

// The records are copied out of their shared pointers, because the guild manager's list methods
// are called here with plain vectors of values.
template <class Record>
std::vector<Record> listOf(const Json& entries) {
    std::vector<Record> out;
    for (const Json& entry : entries) out.push_back(*decoded<Record>(entry));
    return out;
}

class GuildDataTest : public CrewFixture {
protected:
    void TearDown() override {
        // One test sets this hook to a lambda that refers to a local variable of its own. It has
        // to be cleared here, before the base teardown, so that nothing can call it after that
        // variable is gone.
        data().hooks.homeOnStage = nullptr;
        CrewFixture::TearDown();
    }
    static FamilyDataManager& guild() { return data().manager<FamilyDataManager>(); }
    static MessageDataManager& chat() { return data().manager<MessageDataManager>(); }
    // Position 2 is used for world lines and 3 for guild lines. The channel a line ends up in is
    // decided by the callback it is given to, so callers pass a matching position.
    static std::shared_ptr<MessageChat> line(const std::string& name, const std::string& text, int position = 2) {
        return decoded<MessageChat>({{"position", position}, {"name", name}, {"vip", 0}, {"message", text}});
    }
    static std::vector<std::string> names(const std::vector<client::ui::data::ChatEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& entry : entries) out.push_back(entry.content->name.value_or(""));
        return out;
    }
};

TEST_F(GuildDataTest, AnEventReadsAsItsTextAndAgeJoinedByTheMark) {
    // The age is rounded down to its largest unit: 125 seconds read as 2 minutes, 59 as just now,
    // and 216000, which is two and a half days, as 2 days. Where no text results, as for type 7
    // with value -1 or type 9, the mark and the age still follow.
    const struct {
        Json event;
        std::string text;
    } cases[] = {
        {{{"memberName", "阿福"}, {"type", 5}, {"seconds", 125}}, "阿福 加入了本联盟&&2分钟前"},
        {{{"memberName", "阿福"}, {"type", 2}, {"value", 30}, {"seconds", 59}},
         "阿福 建设了联盟，联盟经验增加30&&刚刚"},
        {{{"memberName", "阿福"}, {"type", 4}, {"value", 3}, {"seconds", 86400}}, "阿福 使用了3个参战令&&1天前"},
        {{{"memberName", "阿福"}, {"otherName", "老杰克"}, {"type", 7}, {"value", -1}, {"seconds", 3600}}, "&&1小时前"},
        {{{"type", 9}, {"seconds", 216000}}, "&&2天前"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyDataManager::getFamilyEventStr(*decoded<banghui::BangEvent>(c.event)), c.text)
            << c.event.dump();
    // The second argument is copied to each row as zhanji, and the rows keep the order of the
    // events.
    const auto rows = FamilyDataManager::getEventsInfoList(
        listOf<banghui::BangEvent>(Json::array({cases[0].event, cases[1].event})), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].text, cases[1].text);
    EXPECT_EQ(rows[0].zhanji, 1);
    // Posts outside the known range on either side give an empty text instead of failing.
    EXPECT_EQ(FamilyDataManager::getFamilyMemberPost(5), "");
    EXPECT_EQ(FamilyDataManager::getFamilyMemberPost(-1), "");
    EXPECT_EQ(FamilyDataManager::getFamilyMemberPost(FamilyDataManager::MEMBER_POST_FUZUZHANG), "副盟主");
}

TEST_F(GuildDataTest, ApplicantsAndMembersComeInTheirOrders) {
    // Level and arena rank order these three differently, so each sort key gives its own result:
    // by level 10, 20, 30 it is b, c, a, and by rank 1, 2, 9 it is c, a, b. An unknown key falls
    // back to the level order.
    const auto applicants = listOf<banghui::BanghuiMember>(Json::array({
        {{"name", "a"}, {"level", 30}, {"arena_rank", 2}},
        {{"name", "b"}, {"level", 10}, {"arena_rank", 9}},
        {{"name", "c"}, {"level", 20}, {"arena_rank", 1}},
    }));
    const struct {
        std::string key;
        std::vector<std::string> order;
    } sorts[] = {{"level", {"b", "c", "a"}}, {"rank", {"c", "a", "b"}}, {"other", {"b", "c", "a"}}};
    for (const auto& sort : sorts) {
        std::vector<std::string> got;
        for (const auto& row : FamilyDataManager::getFamilyShenQingList(applicants, sort.key)) got.push_back(row.sname);
        EXPECT_EQ(got, sort.order) << sort.key;
    }

    // Members go by latest login, then higher level, then lower rank number. y leads the three
    // with login 100 through level 40, w and x tie at level 30 and rank 2 beats 4, and z comes
    // last for its login of 50 despite the highest level.
    const auto list = decoded<banghui::BanghuiMemberList>(
        {{"members", Json::array({{{"name", "x"}, {"last_login", 100}, {"level", 30}, {"rank", 4}},
                                  {{"name", "y"}, {"last_login", 100}, {"level", 40}, {"rank", 4}},
                                  {{"name", "z"}, {"last_login", 50}, {"level", 60}, {"rank", 1}},
                                  {{"name", "w"}, {"last_login", 100}, {"level", 30}, {"rank", 2}}})}});
    std::vector<std::string> got;
    for (const auto& row : FamilyDataManager::getMemberInfo(list.get(), 7)) {
        got.push_back(row.name);
        EXPECT_EQ(row.poolid, 7);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"y", "w", "x", "z"}));
    EXPECT_TRUE(FamilyDataManager::getMemberInfo(nullptr, 7).empty());

    // The row's rank is the arena rank, while the guild rank turns into the title in zhiwu: p has
    // guild rank 1 and arena rank 3, so its row reads "盟主" and 3.
    const auto detail = FamilyDataManager::getFamilyInfoList(listOf<banghui::BangMemberSimpleInfo>(
        Json::array({{{"name", "p"}, {"rank", 1}, {"level", 9}, {"arena_rank", 3}}, {{"name", "q"}, {"rank", 0}}})));
    ASSERT_EQ(detail.size(), 2u);
    EXPECT_EQ(detail[1].index, 1);
    EXPECT_EQ(detail[0].zhiwu, "盟主");
    EXPECT_EQ(detail[0].rank, 3);
    EXPECT_EQ(detail[1].zhiwu, "见习成员");
}

TEST_F(GuildDataTest, TheLevelTableAndTheFoundingRequirementsComeFromTheGuildTable) {
    // The info values are strings in the table and the level values are numbers. The requirements
    // therefore come both parsed, as 300, and as the raw text "300".
    write("Banghui",
          {{"levelup", {{"1", {{"exp", 1000}, {"memberLimit", 20}}}, {"2", {{"exp", 3000}, {"memberLimit", 25}}}}},
           {"info", {{"createCost", "300"}, {"createReqVip", "2"}}}});
    EXPECT_EQ(FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(2).exp, 3000);
    EXPECT_EQ(FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(2).maxMemmber, 25);
    // The table stops at level 2, so a higher level gives a row of zeros instead of the last known
    // one.
    EXPECT_EQ(FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(7).exp, 0);
    EXPECT_EQ(FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(7).maxMemmber, 0);
    const auto needs = FamilyDataManager::createRequirements();
    EXPECT_EQ(needs.cost, 300);
    EXPECT_EQ(needs.vip, 2);
    EXPECT_EQ(needs.costText, "300");
}

TEST_F(GuildDataTest, WithoutTheInfoRowFoundingNeedsNothing) {
    // The table exists but has no info entry, and the requirements must then fall back to zeros
    // and empty texts without an error.
    write("Banghui", {{"levelup", Json::object()}});
    const auto needs = FamilyDataManager::createRequirements();
    EXPECT_EQ(needs.cost, 0);
    EXPECT_EQ(needs.vip, 0);
    EXPECT_EQ(needs.vipText, "");
}

TEST_F(GuildDataTest, ANameCountsItsGb2312BytesAndTwoForACharacterOutsideTheSet) {
    // A Chinese character counts two bytes here although UTF-8 uses three: five of them make 10,
    // and three plus four digits make 6 + 4 = 10. The character written as four escaped bytes is
    // outside the set and counts 2, so between four Chinese characters it gives 8 + 2 = 10. Spaces
    // count too.
    const struct {
        const char* name;
        int bytes;
    } cases[] = {
        {"abcdefghij", 10}, {"abcdefghijk", 11}, {"海盗联盟五", 10},      {"海盗联盟五x", 11},
        {"海盗联1234", 10}, {"   ", 3},          {"\xF0\x9F\x8C\x8A", 2}, {"海盗\xF0\x9F\x8C\x8A联盟", 10},
    };
    for (const auto& c : cases) EXPECT_EQ(FamilyDataManager::nameBytes(c.name), c.bytes) << c.name;
}

TEST_F(GuildDataTest, TheHubsGuildSetsThePostAndTheGuildIdAndAGuildlessOneClearsIt) {
    // A guild id from before is put in first, so the test sees it replaced by 12 and, after a
    // reply with id -1, set to 0 and not to -1.
    data().familyId = 9;
    guild().onFamilyOpen(*decoded<banghui::BanghuiOpenInfo>({{"banghui_id", 12}, {"myrank", 2}}));
    EXPECT_EQ(data().familyId, 12);
    EXPECT_EQ(guild().myRank, 2);
    guild().onFamilyOpen(*decoded<banghui::BanghuiOpenInfo>({{"banghui_id", -1}, {"myrank", 0}}));
    EXPECT_EQ(data().familyId, 0) << "no stale guild: chat drops its guild tab";

    // A player is known by server and number together. The reply for player 5 on server 1002
    // concerns somebody else, so it returns false and the post stays 4; the one for server 1001
    // matches and sets it to 1.
    data().serverId = 1001;
    data().playerId = 5;
    guild().myRank = 4;
    EXPECT_FALSE(
        guild().onChangeRank(*decoded<banghui::ChangeRankRes>({{"server_id", 1002}, {"player_id", 5}, {"rank", 1}})));
    EXPECT_EQ(guild().myRank, 4);
    EXPECT_TRUE(
        guild().onChangeRank(*decoded<banghui::ChangeRankRes>({{"server_id", 1001}, {"player_id", 5}, {"rank", 1}})));
    EXPECT_EQ(guild().myRank, 1);
}

TEST_F(GuildDataTest, EachChannelKeepsItsTwelveLatestLinesWithTheirTimes) {
    int second = 0;
    // The clock moves on with each reading: the first five give 9 o'clock and the later ones 14.
    // Lines w0 to w4 thus carry the morning time, and w1 is still one of them when it becomes the
    // oldest line. Single digits in each part show that the time is padded with zeros.
    chat().localTime = [&] {
        std::tm at{};
        at.tm_hour = second < 5 ? 9 : 14;
        at.tm_min = 5;
        at.tm_sec = 7;
        ++second;
        return at;
    };
    // Thirteen lines are one more than a channel keeps, so w0 is dropped and w1 to w12 remain. The
    // guild line that follows must not push out a world line, as each channel has its own limit.
    for (int i = 0; i < 13; ++i) chat().onMessageChat(line("w" + std::to_string(i), "hi"));
    chat().onMessageFamilyChat(line("g", "hi", 3));
    ASSERT_EQ(chat().chatList().size(), 12u);
    ASSERT_EQ(chat().chatListAndTime().size(), 12u);
    EXPECT_EQ(chat().chatListAndTime().front().content->name, "w1") << "the first line went";
    EXPECT_EQ(chat().chatListAndTime().front().content, chat().chatList().front()) << "the entry holds the record";
    EXPECT_EQ(chat().chatListAndTime().front().time, "09:05:07");
    EXPECT_EQ(chat().chatListAndTime().back().time, "14:05:07");
    EXPECT_EQ(names(chat().familyChatListAndTime()), std::vector<std::string>{"g"});
    // Both channels push under this one key, so the slot holds the latest push, here the guild
    // line's. The channel stored with it tells a reader whose entries these are.
    const auto pushed = data().get(ClientDataType::CHAT_LIST);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->channel, MessageDataManager::FAMILY);
    EXPECT_EQ(pushed->entries.size(), 1u);
}

TEST_F(GuildDataTest, AGuildLineArrivingOnTheHomeScreenIsMarked) {
    bool home = true;
    // The hook reads home by reference, so changing the variable below changes the answer for
    // later lines.
    data().hooks.homeOnStage = [&] { return home; };
    chat().onMessageFamilyChat(line("阿福", "集合", 3));
    home = false;
    chat().onMessageFamilyChat(line("老杰克", "好", 3));
    chat().onMessageChat(line("珊瑚", "世界"));
    // The mark is decided when a line arrives and then stays in its name: the first line keeps it
    // although the home screen has gone by the time of this check.
    EXPECT_EQ(names(chat().familyChatListAndTime()), (std::vector<std::string>{"[联盟]阿福", "老杰克"}));
    EXPECT_EQ(names(chat().chatListAndTime()), std::vector<std::string>{"珊瑚"});
}

TEST_F(GuildDataTest, TheMessageListenerRoutesChatToTheManagerAndTheLoudspeakerToTheScreens) {
    // The listener is a local object, yet its lines show up in chat(), so it hands them to the
    // shared manager and keeps none to itself.
    client::game::mod::ModMessage mod;
    mod.onMessageChat(line("a", "x"));
    mod.onMessageFamilyChat(line("b", "y", 3));
    auto item = decoded<client::net::data::message::MessageChatItem>({{"itemid", 24000003}, {"quantity", 0}});
    mod.onUpdateMessageItem(item);
    EXPECT_EQ(chat().chatList().size(), 1u);
    EXPECT_EQ(chat().familyChatList().size(), 1u);
    EXPECT_EQ(data().get(ClientDataType::CHAT_ITEM), item) << "pushed as it came";
}

TEST_F(GuildDataTest, EveryGuildReplyLandsUnderItsKeyAndTheIdPushKeepsTheGuildId) {
    client::game::mod::ModBanghui mod;
    struct Case {
        const char* what;
        std::function<void()> reply;
        std::function<bool()> landed;
    };
    const auto open = decoded<banghui::BanghuiOpenInfo>({{"banghui_id", 3}});
    // This reply and the search reply have equal content but are separate objects. The checks
    // compare pointers, so a reply stored under the other's key would be noticed. The member,
    // result and event pairs below work the same way.
    const auto list = decoded<banghui::BanghuiList>({{"banghuis", Json::array()}});
    const auto search = decoded<banghui::BanghuiList>({{"banghuis", Json::array()}});
    const auto members = decoded<banghui::BanghuiMemberList>({{"myrank", 1}});
    const auto applicants = decoded<banghui::BanghuiMemberList>({{"myrank", 2}});
    const auto notice = decoded<banghui::BangRes>({{"value", 1}});
    const auto started = decoded<banghui::BangRes>({{"value", 1}});
    const auto gameLog = decoded<banghui::BangEvents>({{"events", Json::array()}});
    const auto spoilsLog = decoded<banghui::BangEvents>({{"events", Json::array()}});
    const auto report = std::make_shared<client::ui::displays::family::familyFight::FFFightReport>();
// One use gives a whole Case: the callback's name as text, a lambda that delivers the record, and
// one that checks that the key holds this same pointer. The lambdas capture by reference, so the
// records and mod must outlive the cases.
#define GUILD_CASE(callback, record, key)                                                                   \
    {                                                                                                       \
#callback, [&] { mod.callback(record); }, [&] { return data().get(ClientDataType::key) == record; } \
    }
    const Case cases[] = {
        GUILD_CASE(onOpenBanghui, open, FAMILY_OPEN),
        GUILD_CASE(onBanghuiList, list, FAMILY_RANK_LIST),
        GUILD_CASE(onBanghuiSearchRes, search, FAMILY_JOIN_SEARCH_RES),
        GUILD_CASE(onMemberList, members, FAMILY_MEMBER),
        GUILD_CASE(onApplyList, applicants, FAMILY_SHENGQING),
        GUILD_CASE(onChangeNoticeRes, notice, FAMILY_CHANGE_NOTICE_RES),
        GUILD_CASE(onStartCaiquanRes, started, FAMILY_START_CAIQUAN),
        GUILD_CASE(onBanghuiEvents, gameLog, FAMILY_CAIQUAN_ZHANJI),
        GUILD_CASE(onBanghuiPrizeDistributeList, spoilsLog, FAMILY_ZHANLI_PIN__FENPEI_JILU),
        GUILD_CASE(onBanghuiWarReplay, report, FAMILY_GUANZHAN_RES),
    };
#undef GUILD_CASE
    for (const Case& c : cases) {
        // Adds the callback's name to a failure message, since the check itself only reports a
        // false landed().
        SCOPED_TRACE(c.what);
        c.reply();
        EXPECT_TRUE(c.landed());
    }
    EXPECT_EQ(data().get(ClientDataType::FAMILY_RANK_LIST), list) << "the search did not land under the list's key";
    // The opening reply carried guild id 3, but the listener only stores that record. Taking the
    // id from it is the work of the manager's onFamilyOpen, which is not called here.
    EXPECT_EQ(data().familyId, 0) << "only the id push sets the guild id";

    // The pushes run in this order on the same data. The second 7 is needed so that the last push,
    // which has no value, is seen to clear the id and does not just find a 0 already there.
    const struct {
        Json push;
        int id;
    } ids[] = {{{{"value", 7}}, 7}, {{{"value", 0}}, 0}, {{{"value", 7}}, 7}, {Json::object(), 0}};
    for (const auto& c : ids) {
        // An empty case is replaced by an object with an unrelated key, so the record is decoded
        // from a reply that has content but no value.
        mod.onBanghuiIdRes(decoded<banghui::BangRes>(c.push.empty() ? Json{{"other", 1}} : c.push));
        EXPECT_EQ(data().familyId, c.id) << c.push.dump();
    }
}

TEST_F(GuildDataTest, ALogoutLeavesNoGuildAndNoChat) {
    // Each field first gets a value other than its default, so that every check after clearLogin
    // shows a real change.
    guild().myRank = 1;
    guild().curNotice = "公告";
    guild().baoxiangNum = 3;
    guild().fenpeiNum = 2;
    data().familyId = 4;
    chat().chatIndex = MessageDataManager::FAMILY;
    chat().onMessageChat(line("a", "x"));
    chat().onMessageFamilyChat(line("b", "y", 3));
    data().clearLogin();
    EXPECT_EQ(guild().myRank, 0);
    EXPECT_FALSE(guild().curNotice);
    EXPECT_EQ(guild().baoxiangNum + guild().fenpeiNum, 0);
    EXPECT_EQ(data().familyId, 0);
    EXPECT_EQ(chat().chatIndex, MessageDataManager::WORLD);
    EXPECT_TRUE(chat().chatList().empty());
    // The list with times is checked for the guild channel and the plain list for the world
    // channel, so both forms and both channels are seen to be emptied.
    EXPECT_TRUE(chat().familyChatListAndTime().empty());
}

}  // namespace
