// The guild's member page "0510" with a member's buttons open for each post of the player (the
// leader on a vice-leader's row, a vice-leader on a trainee's, a regular member on the leader's,
// the player's own row), the appointment window with a long name, and the leave-a-message
// window with the longest message.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/FamilyMemberPage.h"
#include "client/ui/displays/family/FamilyRenMingPopWindow.h"
#include "client/ui/displays/friend/LeaveMessegeWindow.h"
#include "engine/ui/TextInput.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;
using client::game::dataCenter::ClientDataType;
namespace family = client::ui::displays::family;

client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

constexpr int ME = 4242;

// Eight members: the player (of the given post) listed last by the server, a leader, two
// vice-leaders, an elite with a long name, regular members and a trainee.
void deliverMembers(int myPost) {
    hub().data().playerId = ME;
    hub().data().manager<client::ui::data::FamilyDataManager>().myRank = myPost;
    const struct {
        int id;
        const char* name;
        int rank, level, arena, contrib;
    } members[] = {
        {800001, "黑胡子", 1, 62, 3, 98000},  {800002, "红发船长", 2, 55, 18, 45210},
        {800003, "白鲸号", 2, 51, 40, 30100}, {800004, "<b>浪里白条</b>七号", 3, 47, 120, 9999},
        {800005, "老水手", 4, 35, 860, 1200}, {800006, "海蛇", 4, 30, 1500, 310},
        {800007, "小渔夫", 0, 15, 0, 0},      {ME, "启航者", myPost, 40, 210, 5600},
    };
    Json list = Json::array();
    for (const auto& m : members)
        list.push_back({{"server_id", 1001},
                        {"player_id", m.id},
                        {"name", m.name},
                        {"rank", m.rank},
                        {"level", m.level},
                        {"arena_rank", m.arena},
                        {"total_contrib", m.contrib}});
    auto record = std::make_shared<client::net::data::banghui::BanghuiMemberList>();
    record->fromObject({{"myrank", myPost}, {"members", list}});
    hub().sendDataToUI(ClientDataType::FAMILY_MEMBER, record);
}

// The member page with the list delivered and one row's buttons open.
#define MEMBERS_OPEN(myPost, row)                                 \
    showPage("0510");                                             \
    deliverMembers(myPost);                                       \
    settleFrames();                                               \
    if (auto* members = this->page<family::FamilyMemberPage>()) { \
        members->openRow(row);                                    \
        members->list()->scrollToDisplayIndex(row);               \
    }                                                             \
    settleFrames()

GALLERY_SCREEN(FamilyMemberPage, leaderOnViceLeader) { MEMBERS_OPEN(1, 2); }

GALLERY_SCREEN(FamilyMemberPage, viceLeaderOnTrainee) { MEMBERS_OPEN(2, 7); }

GALLERY_SCREEN(FamilyMemberPage, memberOnLeader) { MEMBERS_OPEN(4, 1); }

GALLERY_SCREEN(FamilyMemberPage, ownRowOfTheLeader) { MEMBERS_OPEN(1, 0); }

GALLERY_SCREEN(FamilyMemberPage, ownRowOfATrainee) { MEMBERS_OPEN(0, 0); }

GALLERY_SCREEN(FamilyRenMingPopWindow, longName) {
    showPage("0510");
    openWindow(std::make_unique<family::FamilyRenMingPopWindow>("浪里白条七号船长", 1001, 800004));
}

GALLERY_SCREEN(LeaveMessegeWindow, hint) {
    showPage("0510");
    openWindow(std::make_unique<client::ui::displays::friends::LeaveMessegeWindow>(1001, 800004, "浪里白条"));
}

GALLERY_SCREEN(LeaveMessegeWindow, longest) {
    showPage("0510");
    auto& window =
        openWindow(std::make_unique<client::ui::displays::friends::LeaveMessegeWindow>(1001, 800004, "浪里白条"));
    std::string text;
    const std::string sentence = "明晚八点启航港集合，带上朗姆酒和炮弹，一起去打海怪！";  // 25 characters
    for (int i = 0; i < 8; ++i) text += sentence;
    window.textArea()->setText(text);
    settleFrames();
}

}  // namespace
}  // namespace gallery
