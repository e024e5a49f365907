// The common windows, each in the states a player meets: short and long texts.
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/ui/displays/create/TeamCreateWindow.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pop/CDKeyResult.h"
#include "client/ui/displays/pop/CDKeyWindow.h"
#include "client/ui/displays/pop/DisconnectPop.h"
#include "client/ui/displays/pop/GongGaoPopWindow.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "client/ui/displays/pop/InvitationCodeWindow.h"
#include "client/ui/displays/pop/LevelUpWindow.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "engine/codec/Json.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using namespace client::ui::displays;

// The scene names short and long are C++ keywords. They work only while the macro joins them into
// a longer name or a string and never uses them bare as an identifier.
GALLERY_SCREEN(NoticePopWindow, short) { openWindow(std::make_unique<pop::NoticePopWindow>("提示", "船员创建成功！")); }

GALLERY_SCREEN(NoticePopWindow, long) {
    openWindow(std::make_unique<pop::NoticePopWindow>(
        "提示", "您的账号已在另一台设备上登录，如果这不是您本人的操作，请尽快修改密码并重新登录游戏。"));
}

// The plain form, with no invitation switch set here. The next scene turns the switch on.
GALLERY_SCREEN(TeamCreateWindow, empty) { openWindow(std::make_unique<create::TeamCreateWindow>()); }

// Where the server lets a friend's invitation code be given: the code's row under the name's.
GALLERY_SCREEN(TeamCreateWindow, withInvitationCode) {
    // The switch has to be set before the window is built, as the code's row depends on it. The
    // new object leaves every other switch at its default.
    auto switches = std::make_shared<client::net::data::SwitchSetting>();
    switches->openInv = true;
    client::GlobalVars::setting() = switches;
    openWindow(std::make_unique<create::TeamCreateWindow>());
}

GALLERY_SCREEN(CDKeyWindow, empty) { openWindow(std::make_unique<pop::CDKeyWindow>()); }

GALLERY_SCREEN(InvitationCodeWindow, empty) { openWindow(std::make_unique<pop::InvitationCodeWindow>()); }

// Three digits, to show that the widest level still fits.
GALLERY_SCREEN(LevelUpWindow, largest) { openWindow(std::make_unique<pop::LevelUpWindow>(999)); }

GALLERY_SCREEN(CDKeyResult, shown) { openWindow(std::make_unique<pop::CDKeyResult>()); }

GALLERY_SCREEN(RankPopWindow, weapons) { openWindow(std::make_unique<pop::RankPopWindow>(1)); }

GALLERY_SCREEN(NoticePopWindow, okAlone) {
    // Unlike the two notices above, this one also passes a null third argument and a 1, which give
    // the notice with the OK button alone.
    openWindow(std::make_unique<pop::NoticePopWindow>("提示", "背包已满，请先整理背包。", nullptr, 1));
}

GALLERY_SCREEN(GongGaoPopWindow, empty) { openWindow(std::make_unique<pop::GongGaoPopWindow>()); }

// The guide is laid over a page, so page 01 is opened first. The arrow's direction is the last
// argument.
GALLERY_SCREEN(GameGuide, pointingDown) {
    showPage("01");
    guide::GuideManager::getInstance().showGuide(1, 1, 320, 600, {}, 1, guide::GameGuide::DOWN);
    settleFrames();
}

GALLERY_SCREEN(DisconnectPop, shown) { openWindow(std::make_unique<pop::DisconnectPop>()); }

// Both stocks are below their maximum, stamina at 20 of 60 and yuanqi at 5 of 30, so both have
// something to recover and their countdowns run. The times until full are 6000 s, or 1 h 40 min,
// and 9000 s, or 2 h 30 min.
GALLERY_SCREEN(InfoPopWindow, countingDown) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->name = "船长";
    player->level = 12;
    player->tili = 20;
    player->yuanqi = 5;
    player->yuanbao = 100;
    player->yinbi = 5000;
    auto& data = client::croe::GameHandle::getInstance().data();
    data.initPlayerData(player);
    // Starts from an empty record, so the two maxima below are the only values set in it.
    data.playerDat.emplace();
    data.playerDat->max_tili = 60;
    data.playerDat->max_yuanqi = 30;
    client::GlobalVars::openId() = "sailor20260001";
    client::net::data::player::TiliRecoverRes res;
    res.nextTiliInc = 300;
    res.tiliFullSec = 6000;
    res.nextYizhiInc = 900;
    res.YizhiFullSec = 9000;
    openWindow(std::make_unique<pop::InfoPopWindow>(nullptr, res));
}

}  // namespace
}  // namespace gallery
