/*
 * Runs the skill bag page: initUI builds the controls of all tabs once, and later changes mostly
 * switch visibility and refill the list on show. Bag data arrives through setData, from the data
 * centre's store or after a request, and refill turns it into rows for the current tab.
 * tabBar_changeHandler is the one place that changes the tab; the fusion panel alone is built on
 * entering its tab and dropped on leaving. The engravings picked for exchange live in the shared
 * SkillDataManager, not in the page, so the page clears them at several points.
 */
#include "client/ui/displays/skill/SkillPage.h"

#include "engine/core/Event.h"
#include "engine/display/EventType.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/equip/EquipBagData.h"
#include "engine/display/Image.h"
#include <algorithm>

#include "client/Lang.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TaBenIcon.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/components/listRender/SkillRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/skill/SkillRules.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/skill/SkillListFrame.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/Tabs.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::skill {

namespace {

using kit::Builder;
namespace parts = components::listRender::EquipRowParts;
namespace skillParts = components::listRender::SkillRowParts;
namespace rules = data::skill::SkillRules;

constexpr float TABS_Y = 10;
constexpr float STRIP_Y = 85;
// The strip starts at 85 and is 44 high, so it ends at 129, 11 above the lists. A change to one of
// these positions has to keep that order.
constexpr float LIST_TOP = 140;
constexpr float BUTTONS_HEIGHT = 90;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
// Requires skillData to be set. Code that may run without it, such as dispose and the exchange
// confirmation, tests the pointer itself.
data::SkillDataManager& manager() { return *centre().skillData; }

}  // namespace

const std::vector<std::string> SkillPage::GRADES = {"全部", "S级", "A级", "B级"};

SkillPage::SkillPage() : UIWindow(1) { addAtlas(ATLAS); }

SkillPage::~SkillPage() = default;

void SkillPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// Tells whether the engraving tabs exist, not whether a tab strip does: with openCVR on and a
// player below TABEN_LEVEL there is a strip with the skill tab alone, and this is false.
bool SkillPage::tabsOn() const { return _taben; }

int SkillPage::tabCount() const {
    const kit::Tabs* strip = _tabs.get();
    return strip ? strip->count() : 0;
}

void SkillPage::initUI() {
    UIWindow::initUI();
    const auto& switches = rules::switches();
    _taben = switches.openCVR && rules::playerLevel() >= TABEN_LEVEL;
    // Fusion depends on _taben, so its tab always comes fourth and its index matches TAB_XIULIAN.
    // At level 20 with both switches on, the strip has tabs 0 to 3; at level 19 it has tab 0
    // alone.
    _xiulian = _taben && switches.openSkillXL;
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, SkillListFrame::board());
    if (switches.openCVR) {
        std::vector<kit::Look> looks = {kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_skill")};
        if (_taben)
            for (const char* icon : {"txt_keying", "txt_suipian"})
                looks.push_back(kit::looks::skinned("btn_tab1_up", "btn_tab1_down", icon));
        if (_xiulian) looks.push_back(kit::looks::skinned("btn_tab1_up", "btn_tab1_down", "txt_ronghe"));
        _tabs = &page.tabs(kit::at(10, TABS_Y),
                           {.looks = looks, .gap = 5, .onChange = [this](int t) { tabBar_changeHandler(t); }});
    } else {
        page.image("txt_skill", 20, TABS_Y + 5);
    }
    const Builder strip = page.within({0, STRIP_Y, page.width(), 44});
    _strip = strip.skin(kit::picture("tipSkin", GameUI::atlas_icon2()), strip.fill({.right = 60, .left = 60}));
    kit::TextStyle tip = kit::styles::onDark();
    tip.hAlign = engine::display::TextField::HAlign::CENTER;
    _stripText = &strip.text(STRIP_TEXT, strip.fill({.top = 8, .right = 60, .left = 60}), tip);

    if (switches.openCVR) {
        auto radios = page.row(kit::at(30, STRIP_Y), 40);
        for (std::size_t i = 0; i < GRADES.size(); ++i) {
            auto& button = radios.add(std::make_unique<components::BtnSelect>(GRADES[i]));
            button.setVisible(false);
            // The page holds this subscription because the handler captures it. The grade is
            // chosen when the touch ends on the button, and the index is shifted by one: the first
            // radio gives -1, the last gives 2.
            _subscriptions += button.addEventListener(engine::display::EventType::TOUCH, [this, &button,
                                                                                          i](engine::core::Event& e) {
                if (static_cast<engine::display::TouchEvent&>(e).getTouch(button, engine::display::TouchPhase::ENDED))
                    selectGrade(static_cast<int>(i) - 1);
            });
            _grades.emplace_back(&button);
        }
        // Matches the initial _selectAptType of -1, which stands for all grades.
        if (auto* all = _grades.front().get()) all->setSelect(true);
    }
    const kit::Box box = page.fill({.top = LIST_TOP, .right = 25, .bottom = 20, .left = 25});
    const kit::ListLook look{.rowHeight = skillParts::ROW_HEIGHT, .gap = skillParts::ROW_GAP};
    _skills = &page.list<data::skill::SkillRow>(
        box, look, [this](kit::Cell& c, const data::skill::SkillRow& r) { SkillListRender(c, r); });
    // The engraving list ends BUTTONS_HEIGHT earlier to leave room for the shop and exchange
    // buttons. On a page 800 high, the other lists run from 140 to 780, this one from 140 to 690,
    // and the button area starts at 700.
    const kit::Box short_ = page.fill({.top = LIST_TOP, .right = 25, .bottom = 20 + BUTTONS_HEIGHT, .left = 25});
    _tabens = &page.list<data::skill::TaBenRow>(
        short_, look, [this](kit::Cell& c, const data::skill::TaBenRow& r) { TaBenListRender(c, r); });
    _suiPians = &page.list<data::skill::TaBenSuiPianRow>(
        box, look, [this](kit::Cell& c, const data::skill::TaBenSuiPianRow& r) { TaBenSuiPianListRender(c, r); });
    if (switches.openCVR) {
        const Builder buttons =
            page.within({0, box.y + box.height - BUTTONS_HEIGHT + 10, page.width(), BUTTONS_HEIGHT});
        kit::Look shop = kit::looks::yellowBig("go_corvasse_island_normal");
        shop.downIcon = "go_corvasse_island_down";
        _shop = &buttons.button(shop, kit::centre(-120), [this] { gogogo(); });
        kit::Look exchange = kit::looks::redBig("exchange_normal");
        exchange.downIcon = "exchange_down";
        _exchange = &buttons.button(exchange, kit::centre(120), [this] { onTriggered(); });
        _shop->setVisible(false);
        _exchange->setVisible(false);
    }
    // A stored bag is used at once; otherwise it is requested and setData fills the page when it
    // arrives. Either way the controls above must exist first, because setData fills the lists
    // through their references.
    if (auto stored = centre().get(Keys::SKILL_BAG_DATA))
        setData(kit::From<Keys::SKILL_BAG_DATA>{}, stored);
    else
        manager().requestOpenBag();
    // The fusion tab's materials: the crew and equipment bags.
    if (switches.openSkillXL) {
        if (!centre().get(Keys::ROLE_BAG_DATA) && centre().roleData) centre().roleData->requestOpenBag();
        if (!centre().get(Keys::EQUIP_BAG_DATA) && centre().equipData) centre().equipData->requestOpenBag();
    }
    // Comes last because it sets the visibility of the lists, which were all created in the same
    // area.
    tabBar_changeHandler(0);
}

void SkillPage::setData(kit::From<Keys::SKILL_BAG_DATA>, const std::shared_ptr<net::data::skill::SkillBagData>& bag) {
    _data = bag;
    // Covers a fusion tab chosen before the bag arrived, when showFusion had to give up. _data
    // must be assigned first, since showFusion checks it.
    if (_tab == TAB_XIULIAN && !_xiulianPanel.get()) showFusion();
    refill();
    // Also ends the loading display that onHeChengHandler starts for a merge.
    components::Loading::hideLoading();
}

void SkillPage::createFromCache() {
    UIWindow::createFromCache();
    // Must come before setData, whose refill may draw engraving rows with their pick marks. The
    // tab and the grade filter keep their values.
    manager().tanbenToBeSoldIds.clear();
    if (auto stored = centre().get(Keys::SKILL_BAG_DATA))
        setData(kit::From<Keys::SKILL_BAG_DATA>{}, stored);
    else
        manager().requestOpenBag();
}

// Fills just the list on show. The hidden ones may hold older rows, which is harmless because
// every tab change with a bag present ends in another refill. The fusion tab matches no branch, as
// its panel draws itself.
void SkillPage::refill() {
    if (!_data) return;
    const int shown = tabsOn() ? _tab : TAB_SKILLS;
    if (shown == TAB_SKILLS) {
        if (auto* list = _skills.get())
            list->setRows(manager().getSkillBagListData(_data.get(), getAtlas(ATLAS), list->poolId()));
    } else if (shown == TAB_TABEN) {
        if (auto* list = _tabens.get())
            list->setRows(manager().getTaBenBagListData(_data.get(), getAtlas(ATLAS), list->poolId(), _selectAptType));
    } else if (shown == TAB_SUIPIAN) {
        if (auto* list = _suiPians.get())
            list->setRows(manager().getTaBenSuiPianBagListData(_data.get(), list->poolId(), _selectAptType));
    }
}

void SkillPage::tabBar_changeHandler(int tab) {
    // Lets code select a tab as well as the player. The comparison keeps a change that came from
    // the strip itself from being sent back to it.
    if (_tabs.get() && _tabs->selected() != tab) _tabs->select(tab);
    _tab = tab;
    manager().skillPageSelectIndex = tab;
    if (auto* strip = _strip.get()) strip->setVisible(tab == TAB_SKILLS);
    if (auto* text = _stripText.get()) text->setVisible(tab == TAB_SKILLS);
    // One list shows, the current tab's, also before the bag has come.
    if (auto* list = _skills.get()) list->setVisible(tab == TAB_SKILLS);
    if (auto* list = _tabens.get()) list->setVisible(tab == TAB_TABEN);
    if (auto* list = _suiPians.get()) list->setVisible(tab == TAB_SUIPIAN);
    if (!_data) return;
    const bool grades = tab == TAB_TABEN || tab == TAB_SUIPIAN;
    for (auto& ref : _grades)
        if (auto* radio = ref.get()) radio->setVisible(grades);
    if (auto* button = _shop.get()) button->setVisible(tab == TAB_TABEN);
    if (auto* button = _exchange.get()) button->setVisible(tab == TAB_TABEN);
    // Entering the engraving tab starts with nothing picked; the clear precedes the refill below
    // so that the rows are drawn unmarked.
    if (tab == TAB_TABEN) manager().tanbenToBeSoldIds.clear();
    if (tab == TAB_XIULIAN) {
        // Choosing the fusion tab again keeps the panel that is already up, along with its state.
        if (!_xiulianPanel.get()) showFusion();
    } else {
        dropFusion();
    }
    refill();
}

// Does nothing until both the feature is on and the bag has come; setData calls it again for the
// second case. The crew bag is taken from the store as it is at this moment.
void SkillPage::showFusion() {
    if (!_xiulian || !_data) return;
    const kit::Box board = SkillListFrame::board();
    auto panel = std::make_unique<xiulian::SkillXiuLianPanel>(centre().get(Keys::ROLE_BAG_DATA),
                                                              centre().skillData.get(), centre().equipData.get(),
                                                              kit::Size{board.width, board.height - STRIP_Y - 10});
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, board);
    _xiulianPanel = &page.put(std::move(panel), kit::at(0, STRIP_Y));
}

void SkillPage::dropFusion() {
    if (auto* panel = _xiulianPanel.get()) panel->removeFromParent(true);
    // Cleared so that the next visit to the tab finds no panel and builds a new one.
    _xiulianPanel = nullptr;
}

// The radios act as one group: index i stands for grade i - 1, so aptType 1 marks the third radio
// and unmarks the others. The value is kept on any tab, but a refill is needed just where the list
// is filtered by it.
void SkillPage::selectGrade(int aptType) {
    for (std::size_t i = 0; i < _grades.size(); ++i)
        if (auto* radio = _grades[i].get()) radio->setSelect(static_cast<int>(i) - 1 == aptType);
    _selectAptType = aptType;
    if (_tab == TAB_TABEN || _tab == TAB_SUIPIAN) refill();
}

void SkillPage::SkillListRender(kit::Cell& cell, const data::skill::SkillRow& row) {
    auto& icon = skillParts::details(cell, row);
    // The content is captured by copy, so the tap does not depend on the row reference passed to
    // this render call.
    cell.onTapOn(icon, [this, content = row.content] {
        if (auto* list = _skills.get()) list->stopScrolling();
        components::KLPopUpManager::addPopUp(std::make_unique<SkillInfoPanel>(content, 0), true);
    });
    kit::Look think = kit::looks::red("canwu");
    think.downIcon = "canwu_down";
    auto& button = cell.button(think, kit::centreRight(-20), [this, row] { onThink(row); });
    // The limit is inclusive: level 15 can still be comprehended, level 16 cannot.
    button.setEnabled(row.level <= THINK_LEVEL_LIMIT);
}

// The choice and the page it came from are stored in the manager before the swap, so that they are
// in place when the next page opens. The row is copied, which keeps it valid after this page's
// list changes.
void SkillPage::onThink(const data::skill::SkillRow& row) {
    manager().selectThinkSkill = std::make_shared<data::skill::SkillRow>(row);
    manager().thinkFromPage = data::SkillDataManager::SKILL_PAGE;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::SkillDataManager::THINK_PAGE);
}

void SkillPage::TaBenListRender(kit::Cell& cell, const data::skill::TaBenRow& row) {
    parts::background(cell);
    cell.build().put(std::make_unique<components::TaBenIcon>(row.skill_id, row.poolid, row.apt, row.type),
                     kit::centreLeft(10));
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    cell.text(row.name, {115, 8, 260, 30}, name);
    const Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    icons.image("icon_apt_" + std::to_string(rules::letterGrade(row.apt)), 112, 40);
    cell.text(row.desc, {160, 42, 260, 28}, parts::line());
    cell.text("可兑换:", {115, 76, 80, 28}, parts::line());
    parts::iconLabel(icons, "copy", rules::blueprints(row.apt), kit::at(190, 74));
    // A row whose skillPos is not -1 gets the done mark and returns early. Without a radio it
    // cannot be added to the exchange picks.
    if (row.skillPos != -1) {
        icons.image("keying_done", kit::centreRight(-20));
        return;
    }
    const auto& sold = manager().tanbenToBeSoldIds;
    // The pick state is looked up by uid on each draw rather than stored in the row, so redrawing
    // the cells is enough to show a change.
    const bool chosen = std::find(sold.begin(), sold.end(), row.uid) != sold.end();
    if (auto* box = skillParts::radio(cell, chosen, kit::centreRight(-20)))
        cell.onTapOn(*box, [this, uid = row.uid] { toggleTaben(uid); });
}

// A second tap on the same uid takes it out again, which keeps the picks free of duplicates. Only
// the list is redrawn, since the bag has not changed.
void SkillPage::toggleTaben(const std::string& uid) {
    auto& sold = manager().tanbenToBeSoldIds;
    const auto it = std::find(sold.begin(), sold.end(), uid);
    if (it == sold.end())
        sold.push_back(uid);
    else
        sold.erase(it);
    if (auto* list = _tabens.get()) list->refill();
}

void SkillPage::onTriggered() {
    if (manager().tanbenToBeSoldIds.empty()) return croe::GameHandle::getInstance().addSystemNotice(PICK_NOTICE);
    // The confirmation captures nothing from the page and fetches the manager anew, so it does not
    // rely on the page still existing. The picks are passed to the request before they are
    // cleared.
    croe::GameHandle::getInstance().addPopNoticeWindow(EXCHANGE_TITLE, EXCHANGE_TEXT, [] {
        auto& skills = croe::GameHandle::getInstance().data().skillData;
        if (!skills) return;
        skills->requestSellTuoben(skills->tanbenToBeSoldIds);
        skills->tanbenToBeSoldIds.clear();
    });
}

void SkillPage::gogogo() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(CORVASSE_PAGE);
}

void SkillPage::TaBenSuiPianListRender(kit::Cell& cell, const data::skill::TaBenSuiPianRow& row) {
    parts::background(cell);
    cell.build().put(std::make_unique<components::TaBenIcon>(row.skill_id, row.poolid, row.apt, row.type, true),
                     kit::centreLeft(10));
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    cell.text(row.name + "碎片", {115, 8, 260, 30}, name);
    cell.build()
        .withAtlas(GameUI::atlas_icon())
        .image("icon_apt_" + std::to_string(rules::letterGrade(row.apt)), 112, 40);
    cell.text(Lang::substitute("数量：{0}", {row.quantity}), {115, 76, 200, 28}, parts::line());
    const int needed = rules::fragmentsNeeded(row.apt);
    // Too few fragments show the progress instead of a button: 3 owned of 5 needed reads "3/5"
    // before the label. Owning exactly the needed number already gives the merge button.
    if (row.quantity < needed) {
        kit::TextStyle count = parts::line();
        count.hAlign = engine::display::TextField::HAlign::RIGHT;
        cell.text(std::to_string(row.quantity) + "/" + std::to_string(needed) + "个可合成",
                  {cell.width() - 220, 40, 200, 30}, count);
        return;
    }
    kit::Look merge = kit::looks::red("hecheng");
    merge.downIcon = "hecheng";
    cell.button(merge, kit::centreRight(-20), [this, row] { onHeChengHandler(row); });
}

void SkillPage::onHeChengHandler(const data::skill::TaBenSuiPianRow& row) {
    components::Loading::showLoading();
    // The request names the engraving to be made, not the fragment: its id is the fragment's
    // itemid plus a fixed offset.
    manager().requestExchangeTuoben(row.itemid + data::SkillDataManager::SUIPIAN_TO_TABEN);
}

// The picks are cleared here because the manager outlives the page. The subscriptions go before
// the base class is disposed, as their handlers capture this page.
void SkillPage::dispose() {
    if (auto& skills = centre().skillData) skills->tanbenToBeSoldIds.clear();
    _subscriptions.clear();
    _data.reset();
    UIWindow::dispose();
}

// Without a fusion panel on show, the pick is ignored.
void SkillPage::selectTargetRongHeRole(int index) {
    if (auto* panel = _xiulianPanel.get()) panel->selectTargetRongHeRole(index);
}

void SkillPage::setData(kit::From<data::RoleDataManger::FUSION_CHANGED>,
                        const std::shared_ptr<net::data::player::FuseRes>&) {
    // The result itself is not read; its arrival is just the signal to redraw.
    refreshRongHeUI();
}

// Does nothing when the fusion tab is not open; a panel built later starts from the data current
// at that time.
void SkillPage::refreshRongHeUI() {
    if (auto* panel = _xiulianPanel.get()) panel->refresh();
}

}  // namespace client::ui::displays::skill
