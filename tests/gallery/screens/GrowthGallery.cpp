// The crew growth screens with a small crew: the roster's crew and soul tabs, training and its
// result, the transfer with a donor, the donor picker, the stone window, the breakthrough page,
// and the aura list and upgrade page.
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/jue/JueListData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/XinFaDataManager.h"
#include "client/ui/displays/team/ChuanGongPopWindow.h"
#include "client/ui/displays/team/DiscipleBreakPage.h"
#include "client/ui/displays/qiyu/CanJuanFailPopWindow.h"
#include "client/ui/displays/qiyu/CanJuanSuccessPopWindow.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/RonghePopWindow.h"
#include "client/ui/displays/xinfa/XinFaWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::RoleDataManger;
using Json = engine::codec::Json;

// Fills the shared DataCenter with a small crew and opens the growth pages and windows over it.
// Records are stored with save() before the page is shown, so they are there when it opens. The
// chosen member, the donor and the roster tab are fields on roleData and are likewise set before
// showPage. The breakthrough page and the aura list are also handed data once they are up. Two
// windows about robbed pieces need no crew and take their whole state from a result record.
client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

// shenjia follows the level at 100 a level, so level 30 gives 3000. exp and the four attributes
// are equal for each member, and cengci is 0 unless given.
Json role(int id, int level, int potential, int cengci = 0) {
    return {{"role_id", id},
            {"level", level},
            {"exp", 40},
            {"potential", potential},
            {"shenjia", 100 * level},
            {"cengci", cengci},
            {"total_attr", {{"hp", 1700}, {"atk", 300}, {"def", 205}, {"mp", 250}}}};
}

void storeCrew() {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 20;
    data().player = player;
    auto bag = std::make_shared<client::net::data::role::RoleBagData>();
    // Four members whose potential is twice their level, with cengci 1, 2, 0 and 0. The screens
    // below choose members by these ids, so an id changed here must be changed there too.
    bag->fromObject(
        {{"roles",
          {role(10000004, 30, 60, 1), role(10000005, 66, 132, 2), role(10000007, 20, 40), role(10000010, 8, 16)}},
         {"souls",
          {{{"id", 11000010}, {"count", 60}}, {{"id", 11000006}, {"count", 12}}, {{"id", 11000003}, {"count", 40}}}}});
    data().save(ClientDataType::ROLE_BAG_DATA, bag);
}

void select(int roleId, RoleDataManger::SelectKind kind = RoleDataManger::SelectKind::CrewRow) {
    data().roleData->selectRole = RoleDataManger::Selection{roleId, kind};
}

GALLERY_SCREEN(DisciplePage, crew) {
    storeCrew();
    data().roleData->disciplePageSelectIndex = 0;
    showPage("0101");
}

GALLERY_SCREEN(DisciplePage, souls) {
    storeCrew();
    data().roleData->disciplePageSelectIndex = 1;
    showPage("0101");
}

GALLERY_SCREEN(DisciplePage, fusion) {
    storeCrew();
    auto setting = std::make_shared<client::net::data::SwitchSetting>();
    // Switches fusion on and names three targets, none of them in the stored crew. The global
    // settings object is replaced as a whole, before the page opens.
    setting->openFuse = true;
    setting->fuseMemebers = Json::array({10000106, 10000105, 10000104});
    client::GlobalVars::setting() = setting;
    data().roleData->disciplePageSelectIndex = 2;
    showPage("0101");
}

GALLERY_SCREEN(RonghePopWindow, crew) {
    storeCrew();
    client::ui::data::crew::FuseConfirmData fuse;
    fuse.targetId = 10000106;
    fuse.roles = {10000007, 10000010};
    auto& window = openWindow(std::make_unique<client::ui::displays::team::RonghePopWindow>(fuse));
    window.toggle(0);
}

GALLERY_SCREEN(CanJuanSuccessPopWindow, piece) {
    client::net::data::canjuan::CanjuanRobRes res;
    res.win = 1;
    res.canjuan_id = 12220001;
    openWindow(std::make_unique<client::ui::displays::qiyu::CanJuanSuccessPopWindow>(res));
}

GALLERY_SCREEN(CanJuanFailPopWindow, fled) {
    client::net::data::canjuan::CanjuanRobRes res;
    // win is 1 while canjuan_id keeps its default: the fight was won but no piece is named, and
    // the fail window is the one shown for it.
    res.win = 1;
    openWindow(std::make_unique<client::ui::displays::qiyu::CanJuanFailPopWindow>(res));
}

GALLERY_SCREEN(DiscipleFostePager, fourChoices) {
    storeCrew();
    select(10000004);
    showPage("01010101");
}

GALLERY_SCREEN(FosterResultView, proposal) {
    storeCrew();
    select(10000004);
    auto res = std::make_shared<client::net::data::role::RoleTrainRes>();
    // The deltas cover a rise, a fall and no change. Potential 55 is 5 below the 60 that storeCrew
    // gives member 10000004.
    res->fromObject(
        {{"potential", 55}, {"item_count", 45}, {"train_delta", {{"hp", 24}, {"atk", -6}, {"def", 0}, {"mp", 5}}}});
    data().save(ClientDataType::ROLE_TRAN_RESULT_DATA, res);
    showPage("01010102");
}

GALLERY_SCREEN(DiscipleTransPage, withDonor) {
    storeCrew();
    select(10000010);
    data().roleData->roleTransFrom = 10000007;
    data().roleData->roleOperiateFromPage = "0101";
    showPage("01010103");
}

GALLERY_SCREEN(DiscipleTransPage, noDonor) {
    storeCrew();
    select(10000010);
    // Zero stands for no donor. The field lives in the shared store, so writing it here keeps a
    // donor chosen earlier from showing up.
    data().roleData->roleTransFrom = 0;
    showPage("01010103");
}

GALLERY_SCREEN(TransformSelectPage, donors) {
    storeCrew();
    select(10000010);
    showPage("01010104");
}

GALLERY_SCREEN(ChuanGongPopWindow, stones) {
    storeCrew();
    select(10000010);
    data().roleData->roleTransFrom = 10000007;
    showPage("01010103");
    openWindow(std::make_unique<client::ui::displays::team::ChuanGongPopWindow>());
}

GALLERY_SCREEN(DiscipleBreakPage, tierOne) {
    storeCrew();
    select(10000004, RoleDataManger::SelectKind::Record);
    showPage("01010106");
    client::ui::data::crew::SoulRow soul;
    soul.soul_id = 11000004;
    soul.count = 45;
    // The soul row is a field of the page itself, so it can only be set once the page is on stage.
    // With no page there, nothing is set.
    if (auto* page = client::ui::displays::team::DiscipleBreakPage::onStage()) page->roleData = soul;
    settleFrames(300);
}

void storeAura() {
    auto list = std::make_shared<client::net::data::jue::JueListData>();
    list->fromObject({{"juelist",
                       {{{"attr", "hp"}, {"level", 3}, {"vigour", 40}},
                        {{"attr", "mp"}, {"level", 0}, {"vigour", 0}},
                        {{"attr", "atk"}, {"level", 7}, {"vigour", 12}},
                        {{"attr", "def"}, {"level", 30}, {"vigour", 5}}}}});
    data().save(ClientDataType::XIN_FA_LIST_DATA, list);
    // front() needs at least one entry from getJueList, which is fed the four records above. The
    // selection is made here because the upgrade screen opens without choosing an attribute
    // itself.
    data().xinFaData->selectXinFa = data().xinFaData->getJueList(*list).front();
}

GALLERY_SCREEN(XinFaWindow, fourAttributes) {
    storeCrew();
    storeAura();
    showPage("0104");
    // Passes the saved list straight to the manager now that the page is up. If no list is stored,
    // the call is skipped.
    if (auto list = data().get(ClientDataType::XIN_FA_LIST_DATA)) data().xinFaData->onJueInfoList(list);
    settleFrames(300);
}

GALLERY_SCREEN(XinFaUpWindow, picks) {
    storeCrew();
    storeAura();
    showPage("01010401");
}

}  // namespace
}  // namespace gallery
