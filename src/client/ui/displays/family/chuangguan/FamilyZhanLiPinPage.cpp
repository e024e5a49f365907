/*
 * Shows the guild's war chests and lets the leader start handing them out. initUI builds the page
 * and requests the prizes; the setData overloads then take the data by key, filling the list,
 * opening the member window or opening the log. Handing out runs from a cell's button through
 * distribute, which uses a stored member list or requests one, to FamilySelectMemberPopWindow. The
 * chest count travels beside that path, in baoxiangNum of FamilyDataManager.
 */
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"

#include <utility>
#include <vector>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/common/dat/rows/BanghuiWarRows.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family::chuangguan {

namespace {

using HAlign = engine::display::TextField::HAlign;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
data::FamilyDataManager& guilds() { return centre().manager<data::FamilyDataManager>(); }

constexpr float PLATE_HEIGHT = 110;
constexpr float LIST_TOP = 170;
// The list's plate reaches this far past the list, above and below.
constexpr float LIST_PLATE = 20;
constexpr float LIST_PLATE_BELOW = 40;
// The foot of the board under the list's plate: the log and return buttons.
constexpr float FOOT = 84;
constexpr float FOOT_INSET = 10;
constexpr float CELL_TOP = 50;

kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

}  // namespace

FamilyZhanLiPinPage::FamilyZhanLiPinPage() : UIWindow(-1) { addAtlas(ATLAS); }

FamilyZhanLiPinPage::~FamilyZhanLiPinPage() = default;

void FamilyZhanLiPinPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FamilyZhanLiPinPage::initUI() {
    UIWindow::initUI();
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    page.cover("pagebg");
    page.skin(kit::picture("title_info_bg"), kit::area().across(10).top(10).height(PLATE_HEIGHT));
    // The list and its plate fill the board down to its foot, which holds the two buttons above
    // the bottom bar.
    const float listBottom = FOOT + LIST_PLATE_BELOW;
    // The plate runs from 150 below the top to 84 above the bottom, and the list from 170 to 124.
    // That leaves 20 of plate above the list and 40 below it, so a change to FOOT moves both lower
    // edges together.
    page.skin(kit::picture("celllistbg"), kit::area().across(20).top(LIST_TOP - LIST_PLATE).bottom(FOOT));
    page.image("title", kit::topCentre(0, 18));
    kit::TextStyle description = kit::styles::onDark();
    description.size = float(FontSize::NORMAL());
    description.hAlign = HAlign::CENTER;
    page.text(DESCRIPTION, kit::area().across(30).top(80).height(36), description);
    _cells = &page.list<Entry>(kit::area().across(30).top(LIST_TOP).bottom(listBottom),
                               {.rowHeight = ENTRY_HEIGHT, .gap = 2},
                               [this](kit::Cell& cell, const Entry& entry) { FamilyZhanLiPinCell(cell, entry); });
    _log = &page.button({.up = "btn_upSkin1", .down = "btn_upSkin2", .skins = page.atlas()},
                        kit::bottomLeft(40, -FOOT_INSET), [this] { showLog(); });
    // The callback captures nothing and looks up the current GameUI when tapped, doing nothing if
    // there is none.
    _back = &page.button({.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()},
                         kit::bottomRight(-20, -FOOT_INSET), [] {
                             if (GameUI* ui = GameUI::current()) ui->swapPage(data::FamilyDataManager::FAMILY_PAGE);
                         });
    // Requested last, once _cells is set, because the setData for the prizes drops its data when
    // there is no list to fill.
    guilds().requestBangPrizeList();
}

// The background starts CELL_TOP below the cell's top, which leaves the strip above it for the
// title picture. Texts go through the plate builder and count from the background's corner.
void FamilyZhanLiPinPage::FamilyZhanLiPinCell(kit::Cell& cell, const Entry& entry) {
    cell.image("celltitle_" + entry.title, kit::topCentre(0, 0));
    const kit::Box background = cell.build().box(kit::area().top(CELL_TOP).bottom(0));
    cell.build().skin(kit::picture("cellbg"), background);
    const kit::Builder plate = cell.build().within(background);
    // The icon is placed in cell coordinates, unlike the texts, so the background's x and y are
    // added by hand.
    cell.itemIcon(entry.itemid, kit::at(background.x + 24, background.y + 30));
    // An item without a row in the item sheet still gets its cell, with an empty name and
    // description.
    const auto* row = common::dat::itemRow(entry.itemid);
    kit::TextStyle name = plain(kit::styles::rowTitle());
    name.size = float(FontSize::H2());
    plate.text(row ? row->infoName() : std::string(), kit::area(350, 40).left(160).top(20), name);
    kit::TextStyle desc = plain(kit::styles::rowText());
    desc.size = float(FontSize::LITTLE_SMALL());
    plate.text(row ? row->infoDesc() : std::string(), kit::area(350, 100).left(160).top(64), desc);
    plate.text(Lang::substitute(COUNT, {entry.count}), kit::area(300, 34).left(24).bottom(20),
               plain(kit::styles::rowText()));
    // The callback holds its own copy of the entry, so it does not depend on the row reference
    // passed to this call. The button is built for each entry and then hidden from players who may
    // not distribute.
    auto& button = cell.button({.up = "btn_fenpei_click", .down = "btn_fenpei_clicked", .skins = cell.build().atlas()},
                               kit::bottomRight(-20, -16), [this, entry] { distribute(entry); });
    button.setVisible(entry.distribute);
}

// Without a list there is nothing to fill and the data is dropped. A count of 0 leaves the list
// empty; any positive count gives a single entry with title "1", drawn with the picture
// "celltitle_1". The right to distribute is taken from myRank at this moment, so a later change of
// rank shows only after the next call.
void FamilyZhanLiPinPage::setData(kit::From<Keys::FAMILY_ZHANLI_PIN_OPEN>,
                                  const std::shared_ptr<net::data::banghui::BangPrizes>& prizes) {
    auto* list = _cells.get();
    if (!list) return;
    std::vector<Entry> entries;
    if (prizes->warPrizeCount > 0)
        entries.push_back({"1", common::dat::BANGHUI_WAR_CHEST_ITEM, prizes->warPrizeCount,
                           guilds().myRank == data::FamilyDataManager::MEMBER_POST_ZUZHANG});
    list->setRows(std::move(entries));
}

// The count is stored first, so it is already in the manager when the member window opens on
// either path. With a stored list the window opens within this call and no request is sent.
void FamilyZhanLiPinPage::distribute(const Entry& entry) {
    guilds().baoxiangNum = entry.count;
    // A member list stored before, from whichever screen, is used as it is.
    if (auto stored = centre().get(Keys::FAMILY_MEMBER)) {
        setData(kit::From<Keys::FAMILY_MEMBER>{}, stored);
        return;
    }
    guilds().requestBanghuiMembers();
}

// Opens a new window on each call, whether the list came from the stored copy in distribute or was
// delivered under the FAMILY_MEMBER key.
void FamilyZhanLiPinPage::setData(kit::From<Keys::FAMILY_MEMBER>,
                                  const std::shared_ptr<net::data::banghui::BanghuiMemberList>& members) {
    components::KLPopUpManager::addPopUp(std::make_unique<FamilySelectMemberPopWindow>(members));
}

// Only sends the request; the log window is opened by the setData below, once the events are
// there.
void FamilyZhanLiPinPage::showLog() { guilds().requestPrizeDistributeList(); }

void FamilyZhanLiPinPage::setData(kit::From<Keys::FAMILY_ZHANLI_PIN__FENPEI_JILU>,
                                  const std::shared_ptr<net::data::banghui::BangEvents>& events) {
    components::KLPopUpManager::addPopUp(std::make_unique<FamilyZhanLiPinJILuPopWindow>(events));
}

}  // namespace client::ui::displays::family::chuangguan
