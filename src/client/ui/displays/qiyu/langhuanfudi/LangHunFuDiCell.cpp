/*
 * Runs a prize grid with three price tiers, from the query to the prize window. Query replies and
 * the cached tiers are merged by makeView into one view, from which the texts and the grid are
 * drawn. dig checks the view and sends a request; its result updates the view and the query, then
 * starts a ticker that lights random squares until endPick lights the won one and a timer opens
 * the prize. _running blocks tier changes and digs during the animation, and _canQuBao blocks a
 * second dig after a request. Stripping or disposing the page must stop both the ticker and the
 * timer.
 */
#include "client/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"

#include <cmath>
#include <random>

#include "client/common/TimerManager.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/FudiManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::langhuanfudi {

namespace {

using ::client::common::enum_::ItemType;
using net::data::huodong::FudiItemsInfo;
using welcome::UIConfig;
namespace huodong = net::data::huodong;

constexpr int TICKS_PER_SECOND_TENTH = 1;
constexpr float DAY_SECONDS = 86400;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
// Both balances read 0 while there is no player data.
int silver() { return centre().player ? centre().player->yinbi : 0; }
int gold() { return centre().player ? centre().player->yuanbao : 0; }

std::mt19937& draws() {
    // One generator, seeded at first use, serves every cell. It only picks the squares flashed on
    // the way; the won square comes from the result.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The pointer leads into the shared manager's data and is not owned, so callers fetch it anew for
// each use instead of storing it.
const std::vector<huodong::FudisInfo>* cachedTiers() {
    const auto& tiers = data::fudiManager().fudis;
    return tiers ? &*tiers : nullptr;
}

}  // namespace

LangHunFuDiCell::LangHunFuDiCell() : HubCell(Kind::LANG_HUN_FU_DI, ATLAS) {}

LangHunFuDiCell::~LangHunFuDiCell() = default;

std::optional<FuDiData> LangHunFuDiCell::makeView(const huodong::FudiQueryResult* query,
                                                  const std::vector<huodong::FudisInfo>* tiers, int tier, int silver,
                                                  int gold) {
    // Tiers count from 1 while the list counts from 0, so tier 3 reads index 2 and needs at least
    // three rows.
    if (!query || !tiers || tier < 1 || tier > int(tiers->size())) return std::nullopt;
    const huodong::FudisInfo& row = (*tiers)[std::size_t(tier - 1)];
    FuDiData view;
    view.fudiID = tier;
    for (const FudiItemsInfo& item : row.items) view.items.push_back(item);
    // The digs left are the tier's limit less those already made: a limit of 10 with 3 gained
    // leaves 7.
    view.cishu = row.limit - query->gainedOn(tier);
    view.leftTime = leftDays(query->left);
    // Tier 1 is priced and paid in silver, the others in gold, so price and balance must switch
    // together.
    view.huaFei = tier == 1 ? row.reqYinbi : row.reqYuanbao;
    view.curRiches = tier == 1 ? silver : gold;
    return view;
}

// A started day counts as a whole one: 3600 seconds give 1, 86401 give 2, and 0 gives 0.
int LangHunFuDiCell::leftDays(double seconds) { return int(std::ceil(seconds / DAY_SECONDS)); }

std::string LangHunFuDiCell::infoLine(int cishu, int leftTime) {
    return "今日剩：" + std::to_string(cishu) + "次 活动结束时间：" + std::to_string(leftTime) + "天";
}

std::string LangHunFuDiCell::amountText(int tier, int amount) {
    // Exactly 10000 is still written out. Above it the division drops the rest, so 25999 becomes
    // "2万". Other tiers show the full number.
    if (tier == 1 && amount > 10000) return std::to_string(amount / 10000) + "万";
    return std::to_string(amount);
}

// The gaps grow from one tick to two and then three: draw 10 comes at tick 9, draw 11 at 11, draw
// 15 at 19, draw 16 at 22 and draw 21 at 37. Each branch continues from the last tick of the one
// before, so changing one means shifting those after it.
int LangHunFuDiCell::drawTick(int draw) {
    if (draw <= 10) return draw - 1;
    if (draw <= 15) return 9 + 2 * (draw - 10);
    return 19 + 3 * (draw - 15);
}

// The type is tested before the item id, since gold, silver and skill prizes take a fixed picture
// code whatever id they carry.
long long LangHunFuDiCell::squareId(const FudiItemsInfo& item) {
    if (item.type == PrizePopWindow::TYPE_GOLD) return kit::ItemIcon::TYPE_YUANBAO;
    if (item.type == PrizePopWindow::TYPE_SILVER) return kit::ItemIcon::TYPE_YINBI;
    if (item.type == PrizePopWindow::TYPE_SKILL) return kit::ItemIcon::TYPE_SKILL;
    return item.itemid;
}

void LangHunFuDiCell::showSquare(long long itemId, int poolId) {
    // buildGrid passes 0 for skill prizes, which makes their squares ignore taps here. Ids without
    // a known kind, or of a kind not listed below, show nothing either.
    if (itemId <= 0) return;
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return;
    auto& hub = croe::GameHandle::getInstance();
    if (*kind == ItemType::ZhuangBei()) {
        data::openWindow(data::EquipDataManager::VIEW_EQUIP_WINDOW, data::EquipDataManager::basePiece(int(itemId)));
    } else if (*kind == ItemType::FuZhu() || *kind == ItemType::TeShu()) {
        components::KLPopUpManager::addPopUp(
            std::make_unique<bag::ItemInfoWindow>(itemId, bag::ItemInfoWindow::TITLE, true));
    } else if (*kind == ItemType::Spirit()) {
        data::openWindow(reward::ItemPreview::SHELL_WINDOW, {itemId, poolId});
    } else if (*kind == ItemType::ZhuangBeiSuiPian() || *kind == ItemType::Soul() || *kind == ItemType::Stone()) {
        hub.addSystemNotice(reward::ItemPreview::noticeText(itemId, 1));
    }
}

void LangHunFuDiCell::initialize() {
    HubCell::initialize();
    // The pool is made here, ahead of drawing, because the grid's icons are created with its id.
    // The callback walks the current squares and skips those that are gone or are no containers.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        for (const auto& square : _squares)
            if (auto* shown = dynamic_cast<engine::display::DisplayObjectContainer*>(square.get())) shown->flatten();
    });
}

void LangHunFuDiCell::setData(kit::From<game::dataCenter::ClientDataType::LANGHUANFUDI_QUERY>,
                              const std::shared_ptr<huodong::FudiQueryResult>& query) {
    _query = query;
    // The manager takes the reply first because makeView reads the tiers from its cache on the
    // next line.
    data::fudiManager().takeReply(*query);
    if (auto made = makeView(_query.get(), cachedTiers(), _tier, silver(), gold())) _view = std::move(made);
    // The page is redrawn here only if it had asked for the data; otherwise the new view waits for
    // the next draw.
    if (_waiting && drawn()) showTier();
}

void LangHunFuDiCell::drawUI() {
    const kit::Builder cell = page();
    // The upper parts are stacked downwards, each placed from the box of the one before, while the
    // dig button and its price are measured up from the background's foot.
    const Backdrop bg = backdrop(cell, "huodong_bg");
    const kit::Box bar = countBar(cell, bg);
    auto balance = cell.row(kit::topCentre(0, bar.y + 2), 4);
    balance.text("现有", {60, 32}, parts::boldLine(UIConfig::COLOR_NEW_WHITE, false));
    _balance =
        &balance.add(kit::iconLabel({.width = 150, .icon = "silver", .text = "", .colour = UIConfig::COLOR_NEW_WHITE}));
    const kit::Box strip = parts::wideStrip(cell, bar.y + bar.height + 4);
    _info = &cell.text("", kit::Box{strip.x + 25, strip.y, strip.width - 50, strip.height},
                       parts::stripLine(UIConfig::COLOR_NEW_WHITE, true));
    const kit::Size panel = cell.regionSize("huodong_item_bg");
    _panel = cell.box(kit::area(panel.width, panel.height).centreX(0).top(strip.y + strip.height + 5));
    cell.image("huodong_item_bg", kit::at(_panel.x, _panel.y));
    _bgBox = bg.box;
    _dig = nullptr;
    // The price of a dig right above the dig button, 15 above the background's foot.
    const kit::Size digSize = cell.regionSize("qubao_zhenpin_click_txt");
    _digTop = bg.box.y + bg.box.height - 15 - digSize.height;
    auto price = cell.row(kit::topCentre(0, _digTop - 40), 4);
    price.text("需", {30, 32}, parts::boldLine(UIConfig::COLOR_NEW_WHITE, false));
    _price =
        &price.add(kit::iconLabel({.width = 120, .icon = "silver", .text = "", .colour = UIConfig::COLOR_NEW_WHITE}));
    // This comes last because it uses the panel box, the dig button's top and both labels set
    // above. A redrawn page therefore starts on tier 1 again.
    chooseTier(1);
}

// The ticker and the timer are stopped before the squares they act on are dropped. The query and
// the last result are kept, so the next draw can rebuild the view without asking again.
void LangHunFuDiCell::onStrip() {
    _ticker.disconnect();
    _prizeTimer.cancel();
    _running = false;
    _ticks = 0;
    _draws = 0;
    _view.reset();
    _squares.clear();
    _lights.clear();
    _badges.clear();
}

components::KLButton* LangHunFuDiCell::tierButton(int tier) const {
    return tier >= 1 && tier <= TIERS ? _tiers[std::size_t(tier - 1)].get() : nullptr;
}

void LangHunFuDiCell::selectTier(int tier) {
    // A change during the animation would replace the grid and its lights, so it is refused.
    // chooseTier itself has no such check and relies on callers.
    if (_running || !drawn()) return;
    chooseTier(tier);
}

void LangHunFuDiCell::chooseTier(int tier) {
    _ticker.disconnect();
    _draws = 0;
    _ticks = 0;
    _canQuBao = true;
    const kit::Builder cell = page();
    // The tier buttons, the chosen one in its pressed picture; the dig button in the tier's.
    for (auto& button : _tiers)
        if (auto* shown = button.get()) shown->removeFromParent(true);
    const kit::Size size = cell.regionSize("btn_jipin_click");
    const float y = _panel.y + 48;
    for (int t = 1; t <= TIERS; ++t) {
        const std::string name = TIER_NAMES[std::size_t(t - 1)];
        const std::string pressed = "btn_" + name + "_clicked";
        const std::string up = t == tier ? pressed : "btn_" + name + "_click";
        // The middle button is centred on 320 and its neighbours stand one width plus 20 to either
        // side: at a width of 100 the left edges are 150, 270 and 390.
        const float x = 320 - size.width / 2 + float(t - 2) * (size.width + 20);
        _tiers[std::size_t(t - 1)] =
            &cell.button(parts::cellButton(atlas(), up, pressed), kit::at(x, y), [this, t] { selectTier(t); });
    }
    if (auto* old = _dig.get()) old->removeFromParent(true);
    const std::string name = TIER_NAMES[std::size_t(tier - 1)];
    _dig = &cell.button(parts::cellButton(atlas(), "qubao_" + name + "_click_txt", "qubao_" + name + "_clicked_txt"),
                        kit::topCentre(0, _digTop), [this] { dig(); });
    if (auto* price = _price.get()) price->setIcon(tier == 1 ? "silver" : "gold");
    if (auto* balance = _balance.get()) balance->setIcon(tier == 1 ? "silver" : "gold");
    // If no view can be made, a view of this same tier is kept, but one of another tier is dropped
    // so that its prizes and price never appear under the wrong button.
    if (auto made = makeView(_query.get(), cachedTiers(), tier, silver(), gold()))
        _view = std::move(made);
    else if (_view && _view->fudiID != tier)
        _view.reset();
    _tier = tier;
    showTier();
}

void LangHunFuDiCell::showTier() {
    if (!_view) {
        // _waiting stays set once the request is out, so the cell asks at most once and later
        // calls without a view just return.
        if (!_waiting) {
            _waiting = true;
            components::Loading::showLoading();
            data::qiyuData().requestFudiQuery();
        }
        return;
    }
    setTexts();
    buildGrid();
}

void LangHunFuDiCell::setTexts() {
    if (!_view) return;
    if (auto* info = _info.get()) info->setText(infoLine(_view->cishu, _view->leftTime));
    if (auto* price = _price.get()) price->setText(amountText(_view->fudiID, _view->huaFei));
    if (auto* balance = _balance.get()) balance->setText(amountText(_view->fudiID, _view->curRiches));
}

void LangHunFuDiCell::buildGrid() {
    // The old nodes are taken off the page before the lists are cleared, as the lists are the only
    // way to find them again.
    for (auto* list : {&_squares, &_lights, &_badges}) {
        for (const auto& object : *list)
            if (auto* shown = object.get()) shown->removeFromParent(true);
        list->clear();
    }
    if (!_view) return;
    const kit::Builder cell = page();
    const kit::Builder board = cell.within(_panel);
    for (std::size_t k = 0; k < _view->items.size(); ++k) {
        const FudiItemsInfo& item = _view->items[k];
        // Squares fill rows of four: k = 5 falls in column 1 of row 1, at x = 25 + 120 = 145 and y
        // = 105 + 120 = 225.
        const float x = 25 + SQUARE_STEP * float(k % COLUMNS);
        const float y = 105 + SQUARE_STEP * float(k / COLUMNS);
        const long long id = squareId(item);
        const std::string picture =
            item.type == PrizePopWindow::TYPE_SKILL ? "skill_" + std::to_string(item.itemid) : "";
        auto& square =
            board.add(std::make_unique<kit::ItemIcon>(id, _pool.id(), atlas(), picture, item.quantity), kit::at(x, y));
        const long long tapped = item.type == PrizePopWindow::TYPE_SKILL ? 0 : item.itemid;
        board.onTap(square, [this, tapped] { showSquare(tapped, _pool.id()); });
        _squares.emplace_back(&square);
        const kit::Builder over = board.within(kit::Box{x, y, kit::ItemIcon::SIDE, kit::ItemIcon::SIDE});
        auto* light = over.withAtlas(GameUI::atlas_icon()).image("selected", kit::centre());
        if (light) light->setVisible(false);
        // The reference is stored even when the picture is missing, so that light i always belongs
        // to square i, as highlight and lit expect. Badges are never looked up by index, so
        // missing ones are left out.
        _lights.emplace_back(light);
        if (item.itemid > 0 && ItemType::isItemAEquip(item.itemid)) {
            static constexpr const char* BADGES[] = {"zhen_icon", "ji_icon", "jue_icon"};
            // The badge follows the shown tier, not the item: tier 1 uses the first name. The
            // index relies on fudiID staying within 1 to 3.
            if (auto* badge = board.image(BADGES[std::size_t(_view->fudiID - 1)], kit::at(x + 65, y + 67)))
                _badges.emplace_back(badge);
        }
    }
}

// One pass lights the given square and turns off the rest, so -1 or any index outside the grid
// clears them all.
void LangHunFuDiCell::highlight(int square) {
    for (std::size_t i = 0; i < _lights.size(); ++i)
        if (auto* light = _lights[i].get()) light->setVisible(int(i) == square);
}

int LangHunFuDiCell::lit() const {
    for (std::size_t i = 0; i < _lights.size(); ++i)
        if (auto* light = _lights[i].get(); light && light->visible()) return int(i);
    return -1;
}

void LangHunFuDiCell::enableDig(bool enabled) {
    if (auto* button = _dig.get()) button->setEnabled(enabled);
}

void LangHunFuDiCell::dig() {
    // Taps are ignored during the animation, after a request has been sent, and while there is no
    // view to take the price from.
    if (_running || !_canQuBao || !_view) return;
    auto& hub = croe::GameHandle::getInstance();
    if (_view->cishu <= 0) return hub.addSystemNotice(NO_DIGS_NOTICE);
    if (_view->fudiID == 1 && silver() < _view->huaFei)
        return hub.addSystemNotice(std::string(bag::ItemNames::SILVER) + "不足！");
    if (_view->fudiID != 1 && !centre().checkYuanBaoEnough(_view->huaFei)) return;
    // The lock is set before the request leaves, so a second tap cannot send another. openPrize
    // lifts it, as does choosing a tier.
    _canQuBao = false;
    enableDig(false);
    components::Loading::showLoading();
    data::qiyuData().requestFudiGain(_view->fudiID);
}

void LangHunFuDiCell::setData(kit::From<game::dataCenter::ClientDataType::LANGHUANFUDI_RESULT>,
                              const std::shared_ptr<huodong::FudiGainResult>& result) {
    components::Loading::hideLoading();
    _gain = result;
    const auto* tiers = cachedTiers();
    if (_view && tiers && _view->fudiID <= int(tiers->size())) {
        const huodong::FudisInfo& row = (*tiers)[std::size_t(_view->fudiID - 1)];
        // A result marked NO_LEFT carries no remaining time, so the earlier value stays.
        if (result->left != huodong::FudiGainResult::NO_LEFT) _view->leftTime = leftDays(result->left);
        _view->cishu = row.limit - result->gained;
        _view->curRiches = _view->fudiID == 1 ? silver() : gold();
    }
    if (_query && _view) {
        // The query is brought up to date as well, because makeView counts from it when a tier is
        // chosen again.
        _query->setGained(_view->fudiID, result->gained);
        if (result->left != huodong::FudiGainResult::NO_LEFT) _query->left = result->left;
    }
    // With the page not drawn the numbers are stored, but no animation runs and no prize window
    // opens.
    if (!drawn() || !_view) return;
    setTexts();
    buildGrid();
    _running = true;
    _ticks = 0;
    _draws = 0;
    // The first step runs at once, as draw 1 is due at tick 0; the ticker delivers the rest.
    pickStep();
    _ticker = ::client::common::TimerManager::getInstance().add(
        ::client::common::TimerCallback(this, &_ticker, [this] { pickStep(); }), true, TICKS_PER_SECOND_TENTH);
}

void LangHunFuDiCell::pickStep() {
    if (!_running) return;
    // A square is lit only when the next draw is due, and the ticks between just count up. The
    // last draw ends the run instead of lighting a random square.
    if (_ticks == drawTick(_draws + 1)) {
        ++_draws;
        if (_draws >= LAST_DRAW) return endPick();
        if (!_squares.empty())
            highlight(int(std::uniform_int_distribution<std::size_t>(0, _squares.size() - 1)(draws())));
    }
    ++_ticks;
}

void LangHunFuDiCell::endPick() {
    _ticker.disconnect();
    _running = false;
    _ticks = 0;
    _draws = 0;
    // A position outside the grid lights nothing.
    highlight(_gain ? _gain->position : -1);
    // The delay leaves the won square lit for a moment before the window covers it.
    _prizeTimer.start(*this, PRIZE_DELAY_MS, [this] { openPrize(); });
}

void LangHunFuDiCell::openPrize() {
    // The lock is lifted before the result is checked, so the dig button works again even if there
    // is no prize to show.
    _canQuBao = true;
    enableDig(true);
    if (!_gain) return;
    FudiPrize prize;
    prize.type = _gain->type;
    const bool skill = prize.type == PrizePopWindow::TYPE_SKILL;
    // Skill prizes have the two ids swapped: the prize's itemid comes from select and its select
    // from itemId.
    prize.itemid = skill ? _gain->select : _gain->itemId;
    prize.select = skill ? _gain->itemId : _gain->select;
    // A position outside the tier's prizes counts nothing.
    const bool inGrid = _view && _gain->position >= 0 && _gain->position < int(_view->items.size());
    prize.count = inGrid ? _view->items[std::size_t(_gain->position)].quantity : 0;
    components::KLPopUpManager::addPopUp(std::make_unique<PrizePopWindow>(std::vector<FudiPrize>{prize}));
}

void LangHunFuDiCell::dispose() {
    if (disposed()) return;
    // Both callbacks capture this cell, so they are stopped before the pool and the base class are
    // released.
    _ticker.disconnect();
    _prizeTimer.cancel();
    _pool.reset();
    HubCell::dispose();
}

}  // namespace client::ui::displays::qiyu::langhuanfudi
