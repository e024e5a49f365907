// The guild join page "0507" listing the ranked guilds with one applied to, after a search with
// a row's buttons open; the guild's detail window with the longest notice and a full roster.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/ui/displays/family/FamilyInfoPopWindow.h"
#include "client/ui/displays/family/FamilyJoinPage.h"
#include "engine/ui/TextInput.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

namespace family = client::ui::displays::family;
namespace banghui = client::net::data::banghui;
using Json = engine::codec::Json;
using Keys = client::game::dataCenter::ClientDataType;

Json guildLine(int rank, const char* name, const char* leader, int level, int members, int applied) {
    return {{"banghui_id", rank},
            {"rank", rank},
            {"name", name},
            {"leader_name", leader},
            {"level", level},
            {"memberCount", members},
            {"applied", applied},
            {"leader_server_id", 1001},
            {"leader_player_id", 800000 + rank}};
}

// A guild list as the page takes it under a key.
template <class Key>
void deliverGuilds(const Key& key, const Json& lines) {
    auto list = std::make_shared<banghui::BanghuiList>();
    list->fromObject({{"banghuis", lines}});
    client::croe::GameHandle::getInstance().sendDataToUI(key, list);
}

GALLERY_SCREEN(FamilyJoinPage, listing) {
    showPage("0507");
    // The first line is the player's own (empty without a guild): the page leaves it out.
    deliverGuilds(Keys::FAMILY_RANK_LIST,
                  Json::array({guildLine(0, "", "", 0, 0, 0), guildLine(1, "黑胡子联盟", "黑胡子", 3, 5, 0),
                               guildLine(2, "珊瑚海盟", "珊瑚女王殿下", 2, 3, 1),
                               guildLine(3, "<b>铁锚帮</b>", "铁锚", 1, 1, 0)}));
    settleFrames();
}

GALLERY_SCREEN(FamilyJoinPage, afterASearchWithARowOpen) {
    showPage("0507");
    auto* join = this->page<family::FamilyJoinPage>();
    if (join) join->searchInput()->setText("海");
    deliverGuilds(Keys::FAMILY_JOIN_SEARCH_RES, Json::array({guildLine(2, "珊瑚海盟", "珊瑚女王殿下", 2, 3, 0)}));
    settleFrames();
    if (join) join->openRow(0);
    settleFrames();
}

GALLERY_SCREEN(FamilyInfoPopWindow, longestNoticeAndFullRoster) {
    showPage("0507");
    const char* names[] = {"黑胡子船长", "红发", "白鲸号", "<b>浪里白条</b>", "老水手", "海蛇", "小渔夫", "北风"};
    Json members = Json::array();
    for (int i = 0; i < 20; ++i)
        members.push_back(
            {{"name", names[i % 8]}, {"rank", i == 0 ? 1 : 1 + i % 4}, {"level", 60 - i}, {"arena_rank", 3 + i * 17}});
    auto detail = std::make_shared<banghui::BanghuiDetail>();
    detail->fromObject({{"banghui",
                         {{"banghui_id", 1},
                          {"name", "黑胡子联盟"},
                          {"leader_name", "黑胡子船长"},
                          {"level", 3},
                          {"memberCount", 20},
                          {"notice", "每晚八点闯关，不来的船长扣贡献！全体船员务必准时上线集合出发，一起"}}},
                        {"members", members}});
    openWindow(std::make_unique<family::FamilyInfoPopWindow>(detail));
}

}  // namespace
}  // namespace gallery
