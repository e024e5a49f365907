// The friends manager's stored lists as the friend module's replies edit them (through the
// friend listener, as in the game), the mailbox's tabs, what each mail row and each enemy row
// offers.
#include "../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModFriend.h"
#include "client/net/data/mail/MailList.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/FriendRemoveInfo.h"
#include "client/ui/data/MailDataManager.h"
#include "client/ui/displays/friend/EnYuanItemRenderer.h"
#include "client/ui/displays/mail/MailItemRender2.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::mail::MailList;
using client::net::data::sns::FriendInfo;
using client::net::data::sns::FriendInfoRes;
using client::net::data::sns::FriendRemoveInfo;
using client::ui::data::MailDataManager;
using Json = engine::codec::Json;

// Records are filled through their own fromObject rather than by setting members, so a case can
// leave out any member it does not care about. The result is shared because the data center stores
// shared records, and one test below compares the stored pointer itself with the one made here.
template <class Record>
std::shared_ptr<Record> made(const Json& object) {
    auto record = std::make_shared<Record>();
    record->fromObject(object);
    return record;
}

// The default level is why a case that names no level expects "1:7:10". Where the same player is
// listed twice, the level is the only thing that tells his two entries apart.
Json player(int sid, int pid, int level = 10) {
    return {{"server_id", sid}, {"player_id", pid}, {"name", "p" + std::to_string(pid)}, {"level", level}};
}

// "sid:pid:level" of each entry, in order; "-" when nothing is stored.
std::string entries(const std::shared_ptr<FriendInfoRes>& list) {
    // A list never stored and a list stored empty must read differently, since an added friend is
    // ignored in the first case and kept in the second: null gives "-", an empty list gives "".
    if (!list) return "-";
    std::string out;
    // The separator goes in only once something has been written, so two players read "1:7:10
    // 1:8:10" with no blank at either end.
    for (const FriendInfo& f : list->result.value())
        out += (out.empty() ? "" : " ") + std::to_string(f.server_id) + ":" + std::to_string(f.player_id) + ":" +
               std::to_string(f.level);
    return out;
}

// The friend module is a member, so each test gets a fresh one, while the data center is reached
// through a singleton. Lists stored by one round of a loop are therefore still there in the next
// round unless they are cleared.
class MailFriendsDataTest : public uitest::UiFixture {
protected:
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    client::game::mod::ModFriend mod;
};

TEST_F(MailFriendsDataTest, FriendRepliesEditTheStoredListsInPlace) {
    using Key = const client::ui::kit::UiKey<FriendInfoRes>&;
    // A reference, so a case is bound to the ClientDataType key itself and not to a copy of it.
    struct Case {
        const char* what;
        Key key;
        std::optional<Json> stored;  // the key's list before the reply; none: never asked for
        // The module comes in as a parameter, so the replies in the table need no access to the
        // fixture; the loop hands over its own module.
        std::function<void(client::game::mod::ModFriend&)> reply;
        const char* after;
    };
    const Json two = Json::array({player(1, 7), player(1, 8)});
    // The same player stands at both ends with levels 1 and 2. After an edit the level that is
    // left shows which entry went: "1:8:10 1:7:2" means the first one was taken out.
    const Json twice = Json::array({player(1, 7, 1), player(1, 8), player(1, 7, 2)});
    const auto add = [](int sid, int pid, int level) { return made<FriendInfo>(player(sid, pid, level)); };
    // A removal names its player by "sid" and "pid", where a friend entry uses "server_id" and
    // "player_id"; the two records cannot be built from the same object.
    const auto removed = [](int sid, int pid) { return made<FriendRemoveInfo>({{"sid", sid}, {"pid", pid}}); };
    // Several replies capture the lists and helpers above by reference. That holds because the
    // table is used up inside this same function.
    const Case cases[] = {
        {"a query replaces the list whole", ClientDataType::FEIRND_DATA, Json{{"result", two}},
         [](auto& m) {
             // The reply shares no player with the stored list, so a merge would show three
             // entries instead of one.
             m.onQueryFriend(made<FriendInfoRes>({{"result", Json::array({player(2, 9)})}}));
         },
         "2:9:10"},
        {"the enemies' query", ClientDataType::ENRMY_DATA, std::nullopt,
         [&](auto& m) {
             // Nothing is stored under the key here, so the query has to create the list as well
             // as fill it.
             m.onQueryEnemy(made<FriendInfoRes>({{"result", two}}));
         },
         "1:7:10 1:8:10"},
        {"the followed players' query", ClientDataType::ATTENTION_DATA, std::nullopt,
         [&](auto& m) {
             m.onQueryFollow(made<FriendInfoRes>({{"result", two}}));
         },
         "1:7:10 1:8:10"},
        {"an invited friend goes last", ClientDataType::FEIRND_DATA, Json{{"result", two}},
         [&](auto& m) { m.onAddFriendRequest(add(1, 9, 3)); }, "1:7:10 1:8:10 1:9:3"},
        {"an invitation before the list was asked for changes nothing", ClientDataType::FEIRND_DATA, std::nullopt,
         [&](auto& m) { m.onAddFriendRequest(add(1, 9, 3)); }, "-"},
        {"an empty stored list takes him as its only entry", ClientDataType::FEIRND_DATA,
         Json{{"result", Json::array()}}, [&](auto& m) { m.onAddFriendRequest(add(1, 9, 3)); }, "1:9:3"},
        {"a friend again: his first entry leaves, the new one goes last", ClientDataType::FEIRND_DATA,
         Json{{"result", twice}}, [&](auto& m) { m.onAddFriendRequest(add(1, 7, 5)); }, "1:8:10 1:7:2 1:7:5"},
        {"an accepted request from the mail adds the friend too", ClientDataType::FEIRND_DATA, Json{{"result", two}},
         [&](auto& m) { m.onAddFriendConfirm(add(3, 1, 4)); }, "1:7:10 1:8:10 3:1:4"},
        {"a refused request changes nothing", ClientDataType::FEIRND_DATA, Json{{"result", two}},
         [&](auto& m) { m.onAddFriendReject(add(3, 1, 4)); }, "1:7:10 1:8:10"},
        {"a followed player goes last", ClientDataType::ATTENTION_DATA, Json{{"result", two}},
         [&](auto& m) { m.onFollowPlayer(add(1, 3, 6)); }, "1:7:10 1:8:10 1:3:6"},
        {"removing takes the first entry only", ClientDataType::FEIRND_DATA, Json{{"result", twice}},
         [&](auto& m) { m.onRemoveFriend(removed(1, 7)); }, "1:8:10 1:7:2"},
        {"removing needs both ids: the same id on another server stays", ClientDataType::FEIRND_DATA,
         Json{{"result", two}}, [&](auto& m) { m.onRemoveFriend(removed(2, 7)); }, "1:7:10 1:8:10"},
        {"an enemy removed", ClientDataType::ENRMY_DATA, Json{{"result", two}},
         [&](auto& m) { m.onRemoveEnemy(removed(1, 8)); }, "1:7:10"},
        {"a followed player removed", ClientDataType::ATTENTION_DATA, Json{{"result", two}},
         [&](auto& m) { m.onRemoveFollow(removed(1, 7)); }, "1:8:10"},
        {"a removal from a list never asked for stays unasked", ClientDataType::ATTENTION_DATA, std::nullopt,
         [&](auto& m) { m.onRemoveFollow(removed(1, 7)); }, "-"},
        {"a reply without a record does nothing", ClientDataType::FEIRND_DATA, Json{{"result", two}},
         [](auto& m) { m.onAddFriendRequest(nullptr); }, "1:7:10 1:8:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the cases that start with no list would find the one the case before them
        // left under the same key, and could not read "-".
        data().clearClintData();
        std::shared_ptr<FriendInfoRes> before;
        if (c.stored) data().save(c.key, before = made<FriendInfoRes>(*c.stored));
        c.reply(mod);
        // The list is read straight after the handler returns, with no turn of the clock between,
        // so the edit has to be complete by then.
        EXPECT_EQ(entries(data().get(c.key)), c.after);
    }
}

TEST_F(MailFriendsDataTest, EditsChangeTheStoredRecordItselfAndTheSearchOnlyByASearch) {
    const auto friends = made<FriendInfoRes>({{"result", Json::array({player(1, 7)})}});
    data().save(ClientDataType::FEIRND_DATA, friends);
    // The search finds the very player who is added on the next line, so an edit that also reached
    // the search's list would show there as a second entry.
    mod.onSearchFriend(made<FriendInfoRes>({{"result", Json::array({player(1, 9)})}}));
    mod.onAddFriendRequest(made<FriendInfo>(player(1, 9)));
    // Shared pointers compare by address. A new record with the same players in it would fail
    // here, and a screen still holding the old record would miss the edit.
    EXPECT_EQ(data().get(ClientDataType::FEIRND_DATA), friends) << "edited in place, not replaced";
    EXPECT_EQ(entries(friends), "1:7:10 1:9:10");
    EXPECT_EQ(entries(data().get(ClientDataType::ADD_FRIEND_DATA)), "1:9:10") << "the search stays as it came";
}

// The id goes into the player id, which is how the tests below recognise a mail after the tabs
// have filtered and reordered the box.
Json mail(int type, int status, int id) {
    return {{"type", type}, {"status", status}, {"serverid", 0}, {"playerid", id}, {"name", "n"}, {"content", "c"}};
}

// The player ids of a tab's mails, in the order shown.
std::vector<int> shown(const std::shared_ptr<MailList>& box, int tab) {
    std::vector<int> ids;
    // Each row looks its mail up in the box and can answer null once the mail is gone, so the box
    // must stay unchanged while the rows are read.
    for (const auto& row : MailDataManager::mailsOfTab(box, tab)) ids.push_back(row.mail()->playerid);
    return ids;
}

TEST_F(MailFriendsDataTest, EachTabShowsItsKindsAmongTheFirstThirtyMailsClaimablePrizesFirst) {
    // One mail at least of each kind, with ids 1 to 8 in box order. Id 6 is the only claimable
    // prize near the front: type 4 with status 1. Id 8 has a type that belongs to none of the
    // narrower tabs.
    Json mails = Json::array({mail(1, 0, 1), mail(3, 0, 2), mail(4, 0, 3), mail(5, 0, 4), mail(2, 1, 5), mail(4, 1, 6),
                              mail(4, 2, 7), mail(9, 0, 8)});
    // The fillers take places 9 to 38. Only 22 of them, ids 100 to 121, fall within the first
    // thirty.
    for (int i = 0; i < 30; ++i) mails.push_back(mail(3, 0, 100 + i));
    mails.push_back(mail(4, 1, 200));  // at place 39: out of every tab's reach
    const auto box = made<MailList>({{"mails", mails}});
    struct Case {
        int tab;
        std::vector<int> first;  // the first ids shown
        std::size_t count;
    };
    // The cut to thirty comes before the filter and the reordering: were it last, id 200 would
    // lead both ALL and SYSTEM. ALL holds 8 + 22 mails with id 6 moved to the front and the others
    // in box order. FRIENDS takes types 3 and 5, so ids 2 and 4 and then the 22 fillers.
    const Case cases[] = {
        {MailDataManager::ALL, {6, 1, 2, 3, 4, 5, 7, 8}, 30},
        {MailDataManager::FIGHTS, {1, 5}, 2},
        {MailDataManager::FRIENDS, {2, 4, 100}, 2 + 22},
        {MailDataManager::SYSTEM, {6, 3, 7}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const auto ids = shown(box, c.tab);
        EXPECT_EQ(ids.size(), c.count);
        // This must stop the test, because the next line builds a range of that length from the
        // start of the ids and would run past the end of a shorter list.
        ASSERT_GE(ids.size(), c.first.size());
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + std::ptrdiff_t(c.first.size())), c.first);
    }
    EXPECT_TRUE(MailDataManager::mailsOfTab(nullptr, MailDataManager::ALL).empty());
}

TEST_F(MailFriendsDataTest, AMailHeldByARowStaysItsOwnWhenNewMailsArriveInFront) {
    const auto box = made<MailList>({{"mails", Json::array({mail(4, 1, 1), mail(3, 0, 2)})}});
    const auto rows = MailDataManager::mailsOfTab(box, MailDataManager::ALL);
    ASSERT_EQ(rows.size(), 2u);
    // Forty new mails are more than a tab's thirty, so a row that only remembered its place in the
    // box would now read one of these instead of its own mail.
    for (int i = 0; i < 40; ++i) box->pushNew(*made<client::net::data::mail::MailItem>(mail(3, 0, 50 + i)));
    EXPECT_EQ(rows[0].mail()->playerid, 1);
    EXPECT_EQ(rows[1].mail()->playerid, 2);
    box->mails.value().clear();
    // A row does not keep its mail alive. Whoever holds a row across a change of the box has to be
    // ready for null.
    EXPECT_EQ(rows[0].mail(), nullptr) << "a box emptied holds the mail no more";
}

TEST_F(MailFriendsDataTest, EachMailRowOffersWhatItsTypeAndStatusCallFor) {
    using client::ui::displays::mail::MailItemRender2;
    using Action = MailItemRender2::Action;
    struct Case {
        int type;
        int status;
        Action action;
        const char* label;
        const char* text;  // the start of the row's text
    };
    // Statuses beyond the known ones are in the table on purpose. A type 1 mail with status 7
    // still tells of a defeat but offers nothing, as only status 1 leads to the arena. Type 3
    // offers a message at status 0 and 9 alike, and a type with no rule of its own, such as 8,
    // offers nothing.
    const Case cases[] = {
        {1, 0, Action::NONE, "", "对方在竞技场中挑战本战船，船员们齐心协力，将对方击败。"},
        {1, 1, Action::ARENA, "", "对方在竞技场中挑战本战船，船员们被对方击败，排名滑落至12。"},
        {1, 7, Action::NONE, "", "对方在竞技场中挑战本战船，船员们被对方击败，排名滑落至12。"},
        {2, 0, Action::NONE, "", "对方偷袭了本战船，想抢夺本战船的“12”技能碎片，船员们奋力反抗，击退对手。"},
        {2, 1, Action::FIGHT_BACK, "", "对方偷袭了本战船，想抢夺本战船的“12”技能碎片，船员们奋力反抗，奈何"},
        {2, 3, Action::NONE, "", "对方偷袭了本战船"},
        {3, 0, Action::MESSAGE, "", "12"},
        {3, 9, Action::MESSAGE, "", "12"},
        {4, 0, Action::NONE, "", "12"},
        {4, 1, Action::CLAIM, "", "12"},
        {4, 2, Action::NONE, "已领取", "12"},
        {4, 5, Action::NONE, "", "12"},
        {5, 0, Action::ANSWER, "", "海蛇邀请本战船结为好友"},
        {5, 1, Action::MESSAGE, "已同意", "海蛇邀请本战船结为好友"},
        {5, 2, Action::MESSAGE, "已拒绝", "海蛇邀请本战船结为好友"},
        {5, 3, Action::NONE, "", "海蛇邀请本战船结为好友"},
        {8, 1, Action::NONE, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
        // The content "12" serves as the rank in type 1, as the skill's name in type 2 and as the
        // whole text in types 3 and 4; the name shows up in type 5 only.
        const auto item = made<client::net::data::mail::MailItem>(
            {{"type", c.type}, {"status", c.status}, {"name", "海蛇"}, {"content", "12"}});
        const auto look = MailItemRender2::lookOf(*item);
        EXPECT_EQ(look.action, c.action);
        EXPECT_EQ(look.label, c.label);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix. An empty expected start matches every text.
        EXPECT_EQ(look.text.rfind(c.text, 0), 0u) << look.text;
    }
}

TEST_F(MailFriendsDataTest, AnEnemysKindGivesHisKindTextAndFightBack) {
    using client::ui::displays::friends::EnYuanItemRenderer;
    using FightBack = EnYuanItemRenderer::FightBack;
    // The values 0 and 4 lie just outside the kinds that have a meaning and must fall back to
    // nothing. Kind 3 can be fought back without having a text, so the text is no sign of whether
    // the fight is offered.
    const std::tuple<int, FightBack, const char*> cases[] = {
        {1, FightBack::NONE, ""}, {2, FightBack::ARENA, "竞技仇人"}, {3, FightBack::CHALLENGE, ""},
        {0, FightBack::NONE, ""}, {4, FightBack::NONE, ""},
    };
    for (const auto& [type, fightBack, text] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(EnYuanItemRenderer::fightBackOf(type), fightBack);
        // The text is a C string, so it is compared by its characters; a plain equality would
        // compare two addresses.
        EXPECT_STREQ(EnYuanItemRenderer::kindText(type), text);
    }
}

}  // namespace
