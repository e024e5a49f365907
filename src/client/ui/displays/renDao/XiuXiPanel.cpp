/*
 * Carries a buy from the press of a button to the last animation. press asks refusal, marks the
 * tab busy and sends the request; the result enters through bought or boughtTen, which store
 * shells, take over the trader and the free count, and go on to tail. tail redraws the marks and
 * prices and starts a timer, after which followUp fills the list and either starts the shell's
 * flight or ends the busy state. _awaiting covers only the wait for the reply, while _moving lasts
 * until the result has been shown. opened joins the same path at tail without a purchase.
 */
#include "client/ui/displays/renDao/XiuXiPanel.h"

#include <algorithm>
#include <utility>

#include "client/common/dat/rows/SpiritRow.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/RISpiritIcon.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::renDao {

namespace {

using kit::Builder;
using net::data::spirit::SpiritData;
using Manager = data::RenDaoManager;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
void notice(const std::string& text) { croe::GameHandle::getInstance().addSystemNotice(text); }

const common::dat::SpiritCommonRow* commonRow(const char* key) {
    return common::dat::row(common::dat::SPIRIT_COMMON_SHEET, key);
}
// Without an "info" row the allowance is 0, so buys count as paid from the first one.
int freeCount() {
    const auto* info = commonRow("info");
    return info ? info->freeCount : 0;
}
// The price stays text because the label and the refusal notice show it as it stands; goldPrice
// turns it into a number for the comparison.
std::string goldText() {
    const auto* info = commonRow("info");
    return info ? info->yuanbao.value_or("0") : "0";
}
int goldPrice() { return static_cast<int>(std::strtol(goldText().c_str(), nullptr, 10)); }
// A missing row or a trader beyond the price list gives 0, a price that any balance from 0 up
// meets.
int silverPrice(int trader) {
    const auto* npc = commonRow("npc");
    return npc && trader >= 0 && trader < static_cast<int>(npc->yinbi.size()) ? npc->yinbi[std::size_t(trader)] : 0;
}

constexpr float LIST_HEIGHT = 340;
// The list fills its box less 10 on each side, so it is 340 - 20 = 320 high, and its rows are 170
// - 20 = 150 high. Two rows fit whole, which is why refreshList scrolls only from the third on.
constexpr float ROW_HEIGHT = 170;
constexpr float TRADER_TOP = 360;
constexpr float FRAME_SIDE = 100;
// A row's shells: the first cell's left edge and the step to the next.
constexpr float CELL_LEFT = 15;
// The renderer and newestCell both place by these two values, so a flying shell lands exactly on
// the cell that is drawn for it.
constexpr float CELL_STEP = 145;
constexpr float FLY_SECONDS = 0.3;
constexpr float COIN_SECONDS = 0.5;
constexpr const char* EASE = "easeInOut";
// How often a waiting buy looks whether the busy overlay has gone without a reply.
constexpr int WATCH_MS = 200;

}  // namespace

// Builds the parts that stay; the list, the selection mark and the name plate are made later by
// refreshList and tail.
XiuXiPanel::XiuXiPanel(data::RenDaoItem::Atlas atlas, float width, float height)
    : _atlas(std::move(atlas)),
      // Once the portraits are in, each trader's frame and face draw as one cached picture.
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { flattenTraders(); })) {
    const Builder tab(*this, _atlas, _subscriptions, {0, 0, width, height});
    const Builder icons = tab.withAtlas(GameUI::atlas_icon());
    _listBox = {10, 0, width - 20, LIST_HEIGHT};
    tab.nine(_atlas, "canvas", {24, 24, 1, 1}, _listBox);

    // The five traders, framed, left to right.
    const float step = (width - 40) / TRADERS;
    const kit::Box row{20, TRADER_TOP, width - 40, FRAME_SIDE + 20};
    tab.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1}, row);
    for (int i = 0; i < TRADERS; ++i) {
        // Centres each portrait in its fifth of the strip. With a width of 640, step is 120 and
        // the frames start at 30, 150, 270, 390 and 510.
        const float x = row.x + step * static_cast<float>(i) + (step - FRAME_SIDE) / 2;
        _frames[std::size_t(i)] = {x, row.y + 10, FRAME_SIDE, FRAME_SIDE};
        auto& portrait = tab.put(std::make_unique<engine::display::Sprite>(), kit::at(x, row.y + 10));
        // The current trader comes from replies alone, so a portrait takes no touches.
        portrait.setTouchable(false);
        const Builder inFrame = icons.into(portrait);
        inFrame.image("chengBian", kit::at(0, 0));
        inFrame.put(std::make_unique<common::image::RIFaceIcon>(FACES[std::size_t(i)], _pool.id()), kit::at(10, 10));
        _traders[std::size_t(i)] = &portrait;
    }

    // The three buttons at the foot, their prices above them.
    auto buttons = tab.row(kit::bottomCentre(0, -20), 20);
    kit::Look gold = kit::looks::skinned("btn_zhong_big", "btn_zhong_big_down", "btn_qianxinxiuxi_click");
    gold.downIcon = "btn_qianxinxiuxi_clicked";
    gold.disabled = "btn_big_disabled";
    gold.disabledIcon = "btn_qianxinxiuxi_disable";
    kit::Look ten = kit::looks::redBig("btn_xiu10ci_click");
    ten.downIcon = "btn_xiu10ci_clicked";
    ten.disabled = "btn_big_disabled";
    ten.disabledIcon = "btn_xiu10ci_disable";
    kit::Look one = kit::looks::redBig("btn_xiuxi_click");
    one.downIcon = "btn_xiuxi_clicked";
    _gold = &buttons.button(gold, [this] { press(TYPE_GOLD); });
    _ten = &buttons.button(ten, [this] { press(TYPE_TEN); });
    _one = &buttons.button(one, [this] { press(TYPE_ONE); });
    tab.put(kit::iconLabel({.width = 140, .icon = "gold", .text = goldText()}), kit::above(*_gold.get(), 8));
    _silver = &tab.put(kit::iconLabel({.width = 140, .icon = "silver", .text = "0"}), kit::above(*_one.get(), 8));
    // The silver price and the free-buy line stand in the same place above the one-buy button;
    // tail shows one of them at a time.
    _silver->setVisible(false);
    kit::TextStyle free = kit::styles::onDark();
    free.bold = true;
    free.hAlign = engine::display::TextField::HAlign::CENTER;
    _free = &tab.text(std::string(FREE) + "0/0", kit::Size{200, 32}, kit::above(*_one.get(), 8), free);

    _effectLayer = &tab.put(std::make_unique<engine::display::Sprite>(), kit::centre());
    // Sent once everything that opened and tail draw on, such as _frames and the price labels, is
    // in place.
    data::rendaoData().requestOpenPanel();
}

XiuXiPanel::~XiuXiPanel() = default;

std::string XiuXiPanel::tenNotice(int kept, int soul, int sold) {
    return "购买得到" + std::to_string(kept) + "个贝壳, " + std::to_string(soul) + "个彩钻,出售" +
           std::to_string(sold) + "个贝壳";
}

std::string XiuXiPanel::refusal(int type) const {
    if (_moving) return BUSY;
    if (data::rendaoData().getRenDaototalCount() >= Manager::CARRY_LIMIT) return FULL;
    // Without player data both balances count as 0.
    const auto& player = centre().player;
    const int gold = player ? player->yuanbao : 0;
    const int silver = player ? player->yinbi : 0;
    // The gold buy is settled here, so free buys and silver have no bearing on it.
    if (type == TYPE_GOLD) return gold < goldPrice() ? NO_GOLD + goldText() : std::string();
    // One price is checked for the ten-buy too: the server decides whether ten can be paid.
    if (_freeUsed >= freeCount() && silver < silverPrice(_pos)) return NO_SILVER;
    // Reached with a free buy left or enough silver. With an allowance of 3 and 2 used, the silver
    // is not looked at; with 3 used it must reach the trader's price.
    return {};
}

void XiuXiPanel::press(int type) {
    const std::string refused = refusal(type);
    if (!refused.empty()) return notice(refused);
    // Both flags are set before the request goes out: _moving makes refusal turn down a second
    // press, and _awaiting keeps watch looking.
    _moving = true;
    _awaiting = true;
    // The overlay has to be up before watch takes its first look, because watch reads a missing
    // overlay as the end of the wait.
    components::Loading::showLoading();
    watch();
    data::rendaoData().requestLearnSpirit(type);
}

// Repeats by starting its timer anew from its own callback. A reply ends the chain by clearing
// _awaiting and leaves _moving to the animations; if the overlay goes first, both flags are
// cleared here.
void XiuXiPanel::watch() {
    _watch.start(*this, WATCH_MS, [this] {
        if (!_awaiting) return;
        if (components::Loading::isLoading()) return watch();
        _awaiting = false;
        _moving = false;
    });
}

void XiuXiPanel::take(int pos, int freeUsed) {
    // Clamped so that _pos can index _frames and NAMES without a check: 7 becomes 4, and -1
    // becomes 0.
    _pos = std::clamp(pos, 0, TRADERS - 1);
    _freeUsed = freeUsed;
}

void XiuXiPanel::opened(const net::data::spirit::SpiritPanelData& panel) {
    take(panel.pos, panel.freeUsed);
    tail(std::nullopt, false);
}

void XiuXiPanel::bought(const net::data::spirit::SpiritLearnRes& res) {
    // Stops watch from ending the busy state; _moving stays set until the flight is over.
    _awaiting = false;
    std::optional<SpiritData> fly;
    // A shell flies only if the reply holds one and putBought accepts it. Otherwise fly stays
    // empty and followUp ends the busy state.
    if (res.spirit.itemid > 0 && data::rendaoData().putBought(res.spirit)) fly = res.spirit;
    take(res.pos, res.freeUsed);
    if (res.gainSoul > 0) showSoul(res.gainSoul);
    tail(fly, true);
}

void XiuXiPanel::boughtTen(const net::data::spirit::SpiritMultiLearnRes& res) {
    _awaiting = false;
    take(res.pos, res.freeUsed);
    if (res.gainSoul > 0) showSoul(res.gainSoul);
    const auto kept = res.keptSpirits();
    // Whatever the reply lists but does not keep counts as sold: 10 shells with 7 kept give 3.
    const int sold = static_cast<int>(res.spirit.size() - kept.size());
    notice(tenNotice(static_cast<int>(kept.size()), res.gainSoul, sold));
    // The kept shells lead the stored list in the reply's order: they go to the front from the last.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) data::rendaoData().putBought(*it);
    // Nothing flies after a ten-buy; the shells appear when followUp fills the list.
    tail(std::nullopt, false);
}

void XiuXiPanel::tail(std::optional<SpiritData> fly, bool single) {
    // The current trader: the selection frame and the name plate at the foot of the portrait.
    const Builder tab(*this, _atlas, _subscriptions);
    const kit::Box frame = _frames[std::size_t(_pos)];
    // tail runs after each reply, so the mark and the plate of the time before go first, or they
    // would pile up on the portraits.
    if (auto* old = _selected.get()) old->removeFromParent(true);
    if (auto* old = _plate.get()) old->removeFromParent(true);
    if (auto* mark = tab.withAtlas(GameUI::atlas_icon()).image("selected", kit::at(frame.x, frame.y))) {
        const kit::Box size = tab.boxOf(*mark);
        // The mark's size is known only once it is built, so it is centred in a second step. A
        // mark 120 wide on a frame of 100 starts 10 to the left of it.
        tab.moveTo(*mark,
                   kit::at(frame.x + (frame.width - size.width) / 2, frame.y + (frame.height - size.height) / 2));
        mark->setTouchable(false);
        _selected = mark;
    }
    // The plate sticks out 10 on either side of the frame and, being 30 high from 28 above the
    // frame's foot, 2 below it.
    auto& plate =
        tab.put(std::make_unique<engine::display::Sprite>(), kit::at(frame.x - 10, frame.y + frame.height - 28));
    plate.setTouchable(false);
    const Builder onPlate(plate, GameUI::atlas_icon2(), _subscriptions, {0, 0, frame.width + 20, 30});
    onPlate.skin({.region = "txt_bg"}, kit::Box{0, 0, frame.width + 20, 30});
    kit::TextStyle name = kit::styles::onDark();
    name.bold = true;
    name.hAlign = engine::display::TextField::HAlign::CENTER;
    onPlate.text(NAMES[std::size_t(_pos)], kit::Box{0, 0, frame.width + 20, 30}, name);
    _plate = &plate;

    if (auto* gold = _gold.get()) gold->setEnabled(_pos < GOLD_TRADERS);
    // The reverse of the test in refusal, so the tab shows a price exactly when a one-buy is
    // checked for silver.
    const bool free = _freeUsed < freeCount();
    if (auto* text = _free.get()) {
        text->setText(std::string(FREE) + std::to_string(_freeUsed) + "/" + std::to_string(freeCount()));
        text->setVisible(free);
    }
    if (auto* silver = _silver.get()) {
        silver->setText(std::to_string(silverPrice(_pos)));
        silver->setVisible(!free);
    }
    // The shell is captured by value, since the callback runs half a second later, when the reply
    // it came from may be gone.
    _timer.start(*this, FOLLOW_UP_MS, [this, fly, single] { followUp(fly, single); });
}

void XiuXiPanel::followUp(std::optional<SpiritData> fly, bool single) {
    // The list first: the bought shell flies to its own cell in it.
    refreshList();
    // From here the end of the busy state is flyIn's duty; in the other case nothing is left to
    // wait for and it ends at once.
    if (fly && single && Manager::panel())
        flyIn(*fly);
    else
        _moving = false;
}

void XiuXiPanel::flattenTraders() {
    // Portraits are held by reference and checked, as one may already have been removed when the
    // pictures arrive.
    for (const auto& trader : _traders)
        if (auto* portrait = trader.get()) portrait->flatten();
}

bool XiuXiPanel::tradersFlattened() const {
    return std::all_of(_traders.begin(), _traders.end(),
                       [](const auto& trader) { return trader.get() && trader.get()->isFlattened(); });
}

void XiuXiPanel::refreshList() {
    // The list is made on the first call and then reused; later calls only replace its rows.
    if (!_list.get()) {
        const Builder tab(*this, _atlas, _subscriptions);
        _list = &tab.list<Row>(kit::Box{_listBox.x + 10, _listBox.y + 10, _listBox.width - 20, _listBox.height - 20},
                               {.rowHeight = ROW_HEIGHT - 20, .gap = 0},
                               [this](kit::Cell& cell, const Row& row) { RenDaoListRender(cell, row); });
    }
    // The rows are asked for with the list's own pool id, so the list must exist by now.
    auto rows = data::rendaoData().getRenDaoItemListData(_list->poolId());
    // Counted before the rows are moved away. With 5 rows the list then scrolls to index 4; with 2
    // it stays where it is.
    const std::size_t count = rows.size();
    _list->setRows(std::move(rows));
    // The newest shells stay in view.
    if (count > 2) _list->scrollToDisplayIndex(static_cast<int>(count) - 1);
}

void XiuXiPanel::RenDaoListRender(kit::Cell& cell, const Row& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        const data::RenDaoItem& item = row[i];
        auto made = RenDaoCell::named(item, cell.poolId());
        // The cells of a row start at 15, 160, 305 and 450.
        auto& shown = cell.build().put(std::move(made), kit::at(CELL_LEFT + CELL_STEP * static_cast<float>(i), 0));
        // The tap handler keeps its own copy of the item, so it does not depend on the row, which
        // the next refresh replaces.
        cell.onTapOn(shown, [item] {
            components::KLPopUpManager::addPopUp(std::make_unique<RenDaoInfoPopWindow>(item, ""), true);
        });
    }
}

engine::display::Point XiuXiPanel::newestCell(const Builder& tab, engine::display::DisplayObject& icon) const {
    kit::List<Row>* list = _list.get();
    // With an empty list the icon is not moved and its present position serves as the landing.
    if (!list || list->size() == 0) return {icon.x(), icon.y()};
    list->validate();
    const kit::Cell* row = list->cellAt(static_cast<int>(list->size()) - 1);
    if (!row) return {icon.x(), icon.y()};
    // The list shows the newest shell last: the last cell of its last row.
    const kit::Box box = tab.boxOf(*row);
    // The last row may be partly filled: with 6 shells, four to a row, it holds 2, so index is 1
    // and the cell starts 160 from the row's left edge.
    const auto index = static_cast<float>(list->rows().back().size() - 1);
    // The icon is really moved there and its position read back, which turns the builder's design
    // pixels into the units the tween works in.
    tab.moveTo(icon, kit::at(box.x + CELL_LEFT + CELL_STEP * index, box.y));
    return {icon.x(), icon.y()};
}

void XiuXiPanel::flyIn(const SpiritData& spirit) {
    const data::RenDaoItem item = data::rendaoData().getRenDaoItemBySpiritData(spirit, _pool.id());
    engine::display::Stage* onStage = stage();
    const Builder tab(*this, _atlas, _subscriptions);
    auto& icon = tab.put(std::make_unique<common::image::RISpiritIcon>(spirit.itemid, _pool.id()), kit::at(0, 0));
    icon.setTouchable(false);
    _flying = &icon;
    // Read before the icon shrinks, as this is the scale it grows back to in flight.
    const float scale = icon.scaleX();
    // Must come before the icon is put at its start, because newestCell moves the icon itself.
    const engine::display::Point landing = newestCell(tab, icon);
    // It starts small in the middle, at the height of the buy buttons.
    const float buttonsTop = _one.get() ? tab.boxOf(*_one.get()).y : TRADER_TOP + FRAME_SIDE;
    tab.moveTo(icon, kit::centreX(buttonsTop));
    icon.setScale(scale * 0.3f);
    // A shell that adds nothing is sold: a silver coin flies to the top right, and the tab takes
    // presses again when it arrives.
    const bool sold = item.spiritType == 0 && item.addAttribute <= 0;
    // The callback goes through a checked reference, since the icon may be removed before the
    // tween ends.
    engine::core::NodeRef<engine::display::DisplayObject> flying = &icon;
    // Runs when the shell arrives, or at once without a stage. Each way through it ends with
    // _moving cleared, for a sold shell with a stage only after the coin's flight.
    auto done = [this, flying, sold, spirit] {
        engine::display::DisplayObject* arrived = flying.get();
        if (!sold) {
            if (arrived) arrived->removeFromParent(true);
            _moving = false;
            refreshList();
            return;
        }
        const Builder coinAt(*this, GameUI::atlas_icon(), _subscriptions);
        // The coin is placed beside the arrived icon, so it has to be made before that icon is
        // removed; without the icon it starts in the centre.
        engine::display::Image* coin =
            arrived ? coinAt.image("icon_silver", kit::rightOf(*arrived)) : coinAt.image("icon_silver", kit::centre());
        if (arrived) arrived->removeFromParent(true);
        // Done before the refresh, so that the list is filled without the sold shell.
        data::rendaoData().deleteOpenRenDaoRes(spirit);
        refreshList();
        engine::display::Stage* s = stage();
        // With no coin or no stage there is no tween to clear _moving, so it is cleared here, or
        // the tab would stay busy.
        if (!coin || !s) {
            if (coin) coin->removeFromParent(true);
            _moving = false;
            return;
        }
        coin->setTouchable(false);
        coin->setName(COIN);
        // The stage's top right corner, where the coin ends at half its size.
        const engine::display::Point corner = globalToLocal({static_cast<float>(s->stageWidth()), 0});
        engine::core::NodeRef<engine::display::DisplayObject> coinRef = coin;
        // Half the coin's width is taken off because it shrinks to half: a coin 40 wide ends 20
        // wide, with its right edge on the corner.
        s->juggler()
            .tween(*coin, COIN_SECONDS, EASE)
            .moveTo(corner.x - coin->width() / 2, corner.y)
            .scaleTo(coin->scaleX() * 0.5)
            .onComplete([this, coinRef] {
                if (auto* c = coinRef.get()) c->removeFromParent(true);
                _moving = false;
                refreshList();
            });
    };
    // Off the stage there is no juggler to run the flight, so the result is settled directly.
    if (!onStage) return done();
    onStage->juggler().tween(icon, FLY_SECONDS, EASE).moveTo(landing.x, landing.y).scaleTo(scale).onComplete(done);
}

// Plays beside the main path and leaves _moving alone, so the tab can take presses again while the
// points still fly.
void XiuXiPanel::showSoul(int soul) {
    (void)soul;
    // An effect still running from an earlier buy is dropped before the new one is made.
    _effects.reset();
    auto* layer = _effectLayer.get();
    if (!layer) return;
    _effects = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{skills::effects::EffectFactory::KEY_RENDAO2}}, layer);
    _effects->setFuncOneEffectStop([this](int) {
        const Builder tab(*this, _atlas, _subscriptions);
        engine::display::Image* icon = tab.image("icon_jingqi", kit::centre(), 2);
        engine::display::Stage* s = stage();
        if (!icon || !s) return;
        icon->setTouchable(false);
        engine::core::NodeRef<engine::display::DisplayObject> ref = icon;
        // Towards the stage's top left corner, back to its natural size.
        const engine::display::Point corner = globalToLocal({0, 0});
        // The completion captures only the icon's reference, as nothing in the panel changes when
        // the icon arrives.
        s->juggler()
            .tween(*icon, COIN_SECONDS, EASE)
            .moveTo(corner.x, corner.y)
            .scaleTo(icon->scaleX() / 2)
            .onComplete([ref] {
                if (auto* i = ref.get()) i->removeFromParent(true);
            });
    });
    // The resources may arrive after dispose has reset _effects, hence the check before the start.
    _effects->loadRes([this] {
        if (_effects) _effects->startByIndex(0);
    });
}

// This text and the silver text read as empty once their label is gone.
std::string XiuXiPanel::freeText() const { return _free.get() ? _free->text() : std::string(); }
bool XiuXiPanel::freeShown() const { return _free.get() && _free->visible(); }
std::string XiuXiPanel::silverText() const { return _silver.get() ? _silver->text() : std::string(); }

components::KLButton* XiuXiPanel::button(int type) const {
    // Any type other than the gold buy and the ten-buy gives the one-buy button.
    return type == TYPE_GOLD ? _gold.get() : (type == TYPE_TEN ? _ten.get() : _one.get());
}

void XiuXiPanel::dispose() {
    // The timers stop first, so neither followUp nor watch runs on a panel that is being taken
    // down.
    _timer.cancel();
    _watch.cancel();
    _awaiting = false;
    _moving = false;
    // The effect draws into _effectLayer, a child of this panel, so it goes before the panel's own
    // disposal.
    _effects.reset();
    _subscriptions.clear();
    Panel::dispose();
    // The pool handle is released last, after the nodes whose pictures were requested under its
    // id.
    _pool.reset();
}

}  // namespace client::ui::displays::renDao
