/*
 * Builds the tabbed crew roster: a tab bar, a hint strip and two lists that share one box, with
 * the fusion panel made on demand over the same area. Content waits for the role bag; setData()
 * stores it and applyBag() fills the selected tab, while onTabChange() does the same after a tap.
 * The row buttons write their choice into the shared crew data before they swap pages, so that the
 * next page can read it. The texture pool handle gives its id to the row data and is reset in
 * dispose().
 */
#include "client/ui/displays/team/DisciplePage.h"

#include "client/GlobalVars.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/displays/team/DiscipleBreakPage.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/displays/team/RongHePanel.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/net/data/equip/EquipBagData.h"
#include "engine/display/Image.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float ROW_HEIGHT = 112;
constexpr float ROW_GAP = 10;
// The tab panel's content under its tabs (as the other tabbed pages have it).
constexpr float CONTENT_BELOW_TABS = 73;
constexpr float HINT_HEIGHT = 50;
// Indexed by tab number, so the order must match TAB_CREW 0, TAB_SOUL 1 and TAB_FUSION 2.
// tabCount() is at most 3, which keeps the index in range.
constexpr const char* TAB_FACES[] = {"txt_disciple", "txt_soul", "txt_skillxiulian"};

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }
data::RoleDataManger& crew() { return *dataCentre().roleData; }

void swapPage(const char* page) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

// Gives 0 until the player record is there. tabCount() then stays at two, and canTransfer()
// refuses a member of level 1 because 1 < 0 fails.
int playerLevel() {
    const auto& player = dataCentre().player;
    return player ? player->level : 0;
}

// Pairs a face with its "_down" twin, so "peiyang" also needs "peiyang_down". Both come from the
// atlas passed in, not from the shared icon atlas.
kit::Look discipleLook(const std::string& face, const Builder::Atlas& atlas) {
    kit::Look look = kit::looks::skinned(face, face + "_down");
    look.skins = atlas;
    return look;
}

std::unique_ptr<components::KLIconLabel> iconLabel(const char* icon, const std::string& text, float width) {
    return kit::iconLabel({.width = width, .icon = icon, .atlas = GameUI::atlas_icon(), .text = text});
}

}  // namespace

DisciplePage::DisciplePage() : UIWindow(1) {
    addAtlas(ATLAS);
    // The callback captures this, so dispose() resets the handle before the page goes.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] { flattenRows(); });
}

DisciplePage::~DisciplePage() = default;

void DisciplePage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// The third tab needs all of these at once: level 11 or more, a loaded setting record and its
// openFuse flag. At level 10, or before the settings are there, the answer is 2.
int DisciplePage::tabCount() {
    const auto& setting = GlobalVars::setting();
    return playerLevel() >= FUSION_LEVEL && setting && setting->openFuse ? 3 : 2;
}

// The limit is strict: a player of level 20 can pass experience to a member of level 59, but not
// to one of level 60.
bool DisciplePage::canTransfer(int memberLevel) { return memberLevel < 3 * playerLevel(); }

// With leftCount 3 and has 1 the text is "再获得3个可突破"; with has 0 it ends in "个可招募". Nothing left to
// collect gives an empty string, the case in which SoulListRender() draws a button instead.
std::string DisciplePage::soulStateText(const data::crew::SoulRow& row) {
    if (row.leftCount <= 0) return {};
    return "再获得" + std::to_string(row.leftCount) + (row.has == 1 ? "个可突破" : "个可招募");
}

void DisciplePage::initUI() {
    UIWindow::initUI();
    auto panel = std::make_unique<components::KLTitlePanel>();
    std::vector<components::KLTitlePanel::Item> items;
    items.reserve(std::size_t(tabCount()));
    for (int i = 0; i < tabCount(); ++i) items.push_back({TAB_FACES[i]});
    panel->setDataProvider(std::move(items));
    const int remembered = crew().disciplePageSelectIndex;
    // The remembered tab may be the fusion tab from a time when it was offered. A remembered 2
    // with only two tabs falls back to the crew tab.
    panel->setSelectIndex(remembered < tabCount() ? remembered : TAB_CREW);
    // Attached after the remembered tab is set, because the hint and the lists that the handler
    // works on are built further down.
    panel->setOnChangeFun([this] { onTabChange(); });
    panel->setY(kit::titledPageTop());
    auto& tabs = addChild(std::move(panel));
    _tabs = &tabs;
    // Kept as a member because showFusion() later sizes and places its panel by the same box.
    _content = kit::band(kit::titledPageTopDesign() + CONTENT_BELOW_TABS, kit::contentHeightOf(tabs));

    const Builder page(*this, getAtlas(ATLAS), _subscriptions, _content);
    if (auto* strip = page.withAtlas(GameUI::atlas_icon2()).image("tipSkin", kit::topCentre())) _hintStrip = strip;
    kit::TextStyle centred = team::growthStyles::centred();
    centred.vAlign = engine::display::TextField::VAlign::CENTER;
    _hint = &page.text("", {0, 0, page.width(), HINT_HEIGHT}, centred);
    // The lists start 10 below the hint, at 60. Both get this same box, so just one of them may be
    // visible at a time.
    const Builder::Box listBox = page.fill({.top = HINT_HEIGHT + 10, .right = 20, .bottom = 10, .left = 20});
    const kit::ListLook look{.rowHeight = ROW_HEIGHT, .gap = ROW_GAP};
    _crew = &page.list<data::crew::CrewRow>(
        listBox, look, [this](kit::Cell& cell, const data::crew::CrewRow& row) { DiscipleListRender(cell, row); });
    _souls = &page.list<data::crew::SoulRow>(
        listBox, look, [this](kit::Cell& cell, const data::crew::SoulRow& row) { SoulListRender(cell, row); });
    // Both lists stay hidden until a bag is applied and showContent() picks one. On the fusion tab
    // they remain hidden.
    _crew->setVisible(false);
    _souls->setVisible(false);

    // Must come after the tabs and lists are built, since setData() fills them at once when the
    // bag is already stored. Otherwise the bag is requested and the page stays without rows until
    // it arrives.
    if (auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) {
        setData({}, bag);
    } else {
        crew().requestOpenBag();
    }
    // The fusion panel reads the skill and equipment bags.
    if (!dataCentre().getDataByType(ClientDataType::SKILL_BAG_DATA.text).isStored() && dataCentre().skillData)
        dataCentre().skillData->requestOpenBag();
    if (!dataCentre().get(ClientDataType::EQUIP_BAG_DATA) && dataCentre().equipData)
        dataCentre().equipData->requestOpenBag();
}

// Gives -1 while there is no tab bar, which matches none of the tab constants.
int DisciplePage::selectedTab() const { return _tabs ? _tabs->selectIndex() : -1; }

void DisciplePage::selectTab(int index) {
    if (_tabs && index >= 0 && index < tabCount()) _tabs->setSelectIndex(index);
}

// A bag that comes before initUI() has built the tabs is only kept; initUI() looks up the stored
// bag itself at its end.
void DisciplePage::setData(kit::From<ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) {
    _bag = bag;
    if (!_tabs) return;
    applyBag();
}

// The fusion panel takes the bag in its constructor, so a new bag means replacing the whole panel.
// The lists only need new rows.
void DisciplePage::applyBag() {
    if (!_bag) return;
    const int tab = selectedTab();
    if (tab == TAB_FUSION) {
        dropFusion();
        showFusion();
    } else {
        showContent(tab);
    }
}

void DisciplePage::onTabChange() {
    // Until the bag is here only the highlight moves; the content follows when it arrives.
    if (!_bag) return;
    const int tab = selectedTab();
    if (tab == TAB_FUSION) {
        // Choosing the fusion tab again keeps the open panel, and with it whatever the player has
        // selected there.
        if (!_fusion) showFusion();
    } else {
        // The panel lies over the list area, so it has to go before a list is shown again.
        dropFusion();
        showContent(tab);
    }
    crew().disciplePageSelectIndex = tab;
}

// Undoes the hiding done by showFusion() and treats every tab other than TAB_SOUL as the crew tab.
// Only the list being shown gets rows; the other is filled from _bag when its own tab is chosen,
// so neither shows rows from an older bag.
void DisciplePage::showContent(int tab) {
    for (auto* part : {static_cast<engine::display::DisplayObject*>(_hintStrip.get()),
                       static_cast<engine::display::DisplayObject*>(_hint.get())})
        if (part) part->setVisible(true);
    auto* crewList = _crew.get();
    auto* soulList = _souls.get();
    if (!crewList || !soulList) return;
    const bool souls = tab == TAB_SOUL;
    if (auto* hint = _hint.get()) hint->setText(souls ? SOUL_HINT : CREW_HINT);
    crewList->setVisible(!souls);
    soulList->setVisible(souls);
    const auto atlas = getAtlas(ATLAS);
    if (souls) {
        // The atlas and pool id are handed over here because the renderers take them from
        // row.atlas and row.poolid, not from the page.
        soulList->setRows(crew().getSoulListData(_bag.get(), atlas, _pool.id()));
    } else {
        crewList->setRows(crew().getRolesInBag(_bag.get(), atlas, _pool.id()));
    }
}

// Hides the hint and the lists first, so they disappear even when there is no bag yet and no panel
// can be made.
void DisciplePage::showFusion() {
    for (auto* part : {static_cast<engine::display::DisplayObject*>(_hintStrip.get()),
                       static_cast<engine::display::DisplayObject*>(_hint.get()),
                       static_cast<engine::display::DisplayObject*>(_crew.get()),
                       static_cast<engine::display::DisplayObject*>(_souls.get())})
        if (part) part->setVisible(false);
    if (!_bag) return;
    auto panel = std::make_unique<RongHePanel>(_bag, dataCentre().skillData.get(), dataCentre().equipData.get(),
                                               kit::Size{_content.width, _content.height});
    _fusion = &Builder(*this, nullptr, _subscriptions).put(std::move(panel), kit::at(0, _content.y));
}

// Does nothing to the display when no panel is open. The reference is cleared explicitly so that
// the test in onTabChange() sees at once that a new panel is needed.
void DisciplePage::dropFusion() {
    if (auto* panel = _fusion.get()) panel->removeFromParent(true);
    _fusion = nullptr;
}

void DisciplePage::selectTargetRongHeRole(int index) {
    if (auto* panel = _fusion.get()) panel->selectTargetRongHeRole(index);
}

// A hidden hint keeps its old text, so visibility is tested too; on the fusion tab the result is
// empty.
std::string DisciplePage::hintText() const {
    const auto* hint = _hint.get();
    return hint && hint->visible() ? hint->text() : std::string();
}

bool DisciplePage::listShown() const {
    const auto* crewList = _crew.get();
    const auto* soulList = _souls.get();
    return (crewList && crewList->visible()) || (soulList && soulList->visible());
}

// Draws one crew row. The tap handlers copy the row, so they do not depend on the reference passed
// in here after the call ends.
void DisciplePage::DiscipleListRender(kit::Cell& cell, const data::crew::CrewRow& row) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    auto& head =
        cell.build().put(std::make_unique<components::RoleHeadCell>(row.role_id, row.poolid), kit::centreLeft(6));
    cell.onTapOn(head, [this, row] {
        // Stops a list that is still gliding before the info panel opens over it. A row without
        // content only stops the list.
        if (auto* list = _crew.get()) list->stopScrolling();
        if (row.content) openRoleInfoPanel(*row.content);
    });
    kit::TextStyle name = team::growthStyles::rowTitle();
    // Names are data, so markup is off and their characters appear as they stand.
    name.markup = false;
    cell.text(row.name, {120, 10, 150, 34}, name);
    const Builder shared = cell.build().withAtlas(GameUI::atlas_icon());
    shared.image("icon_apt_" + std::to_string(row.quality), kit::at(270, 6));
    cell.build().put(iconLabel("icon_level", std::to_string(row.level), 100), kit::at(120, 48));
    cell.text("悬赏金:", {120, 80, 80, 26}, team::growthStyles::row());
    cell.build().put(iconLabel("icon_gold", std::to_string(row.price), 120), kit::at(190, 76));
    if (row.inTeam == 1) cell.text(IN_TEAM, {cell.width() - 120, 8, 110, 28}, team::growthStyles::row());

    const Builder::Atlas atlas = row.atlas;
    auto buttons = cell.build().row(kit::bottomRight(-12, -10), 10);
    auto& transfer = buttons.button(discipleLook("chuangong", atlas), [this, row] { onTransfer(row); });
    transfer.setDisabledSkin(common::KLUtil::getImage("btn_disabled", GameUI::atlas_icon()));
    transfer.setDisabledIcon(common::KLUtil::getImage("chuangong_disabled", atlas));
    // Sets the look for the level as it is now; onTransfer() tests again at the tap, reading the
    // player's level anew.
    transfer.setEnabled(canTransfer(row.level));
    buttons.button(discipleLook("peiyang", atlas), [this, row] { onTrain(row); });
}

// Draws one soul row, whose right side has three cases. Souls still to collect show the text from
// soulStateText(); otherwise has 1 gives the breakthrough button and anything else the recruit
// button. For example, leftCount 0 with has 1 leads to onBreak().
void DisciplePage::SoulListRender(kit::Cell& cell, const data::crew::SoulRow& row) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    cell.build().put(std::make_unique<components::RoleHeadCell>(row.role_id, row.poolid), kit::centreLeft(6));
    kit::TextStyle name = team::growthStyles::rowTitle();
    name.markup = false;
    cell.text(row.name + " 灵魂", {120, 12, 200, 34}, name);
    const Builder shared = cell.build().withAtlas(GameUI::atlas_icon());
    shared.image("icon_apt_" + std::to_string(row.quality), kit::at(320, 8));
    cell.text("数量：" + std::to_string(row.count), {120, 62, 200, 30}, team::growthStyles::row());
    if (row.leftCount > 0) {
        cell.text(soulStateText(row), {cell.width() - 210, 40, 200, 30}, team::growthStyles::row());
    } else if (row.has == 1) {
        cell.button(discipleLook("tupo", row.atlas), kit::centreRight(-15), [this, row] { onBreak(row); });
    } else {
        cell.button(discipleLook("zhaomu", row.atlas), kit::centreRight(-15), [this, row] { onRecruit(row); });
    }
}

void DisciplePage::onTransfer(const data::crew::CrewRow& row) {
    if (!canTransfer(row.level)) return;
    crew().selectRole = data::RoleDataManger::Selection{row.role_id, data::RoleDataManger::SelectKind::CrewRow};
    crew().roleOperiateFromPage = data::KLUiType::DISCIPLE_PAGE;
    // Clears the donor left from an earlier transfer, so the transfer page opens with an empty
    // donor cell. The page stored above is where its close button returns.
    crew().roleTransFrom = 0;
    swapPage(data::KLUiType::DISCIPLE_TRANFORM_PAGE);
}

void DisciplePage::onTrain(const data::crew::CrewRow& row) {
    crew().selectRole = data::RoleDataManger::Selection{row.role_id, data::RoleDataManger::SelectKind::CrewRow};
    swapPage(data::KLUiType::DISCIPLE_FOSTER_PAGE);
}

// Repeats the row's conditions, so a direct call cannot ask for a member already owned or for one
// with souls still missing. The request takes the soul's id, not the role's.
void DisciplePage::onRecruit(const data::crew::SoulRow& row) {
    if (row.has != 0 || row.leftCount > 0) return;
    crew().requestSoulRecruit(row.soul_id);
}

// Needs an owned member, since the id for the selection is read from row.role; without that record
// nothing happens.
void DisciplePage::onBreak(const data::crew::SoulRow& row) {
    if (row.has != 1 || row.leftCount > 0 || !row.role) return;
    crew().selectRole = data::RoleDataManger::Selection{row.role->role_id, data::RoleDataManger::SelectKind::Record};
    swapPage(data::KLUiType::DISCIPLE_BREAK_PAGE);
    // The page can be looked up only after the swap has put it on stage. If it is not there, the
    // row is not handed over.
    if (auto* page = DiscipleBreakPage::onStage()) page->roleData = row;
}

// A page back from the cache may still hold an older bag, so the stored one is applied again.
void DisciplePage::createFromCache() {
    UIWindow::createFromCache();
    refreshFromStore();
}

void DisciplePage::refreshFromStore() {
    if (auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) {
        setData({}, bag);
    } else {
        crew().requestOpenBag();
    }
}

void DisciplePage::flattenRows() {
    if (auto* list = _crew.get()) list->flatten();
    if (auto* list = _souls.get()) list->flatten();
}

// A second call returns at once. The pool handle is reset before the base class disposes, because
// its callback reaches into the lists.
void DisciplePage::dispose() {
    if (disposed()) return;
    dropFusion();
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
