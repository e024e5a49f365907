/*
 * Runs the page on which one piece of equipment is recast in three tiers. The constructor takes
 * the piece from the equipment manager, initUI builds the nodes, and updateView fills them from
 * the recast entries that the stored bag holds for that piece. _chosen links the parts: chooseTier
 * sets it, the cell moves to its row, and the cost and the request follow it. forge sends the
 * request, at once or after a confirmation, and setData plays the effect and refreshes the page
 * when the reply arrives.
 */
#include "client/ui/displays/chongzhu/ChongZhuPage.h"

#include <algorithm>
#include <map>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/RecastRow.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/EquipChongZhuData.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Motion.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/Tween.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::chongzhu {

namespace {

using data::EquipDataManager;
using kit::Builder;

constexpr float ROWS_X = 20;
constexpr float ROWS_Y = 10;
constexpr float ROW_HEIGHT = 150;
constexpr float EMBLEM_X = 40;
constexpr float CELL_X = 200;
constexpr float GAUGE_X = 460;
// The three rows end at 10 + 3 * 150 = 460, so this line stands at 490.
constexpr float OWNED_Y = ROWS_Y + 3 * ROW_HEIGHT + 30;
// What the recast costs ends the line of what the player owns, so that the line stays clear of
// the buttons at the board's foot however tall the bars leave the board.
constexpr float OWNED_X = 130;
constexpr float OWNED_STEP = 100;
// Three owned labels of 100 each end at 430; the cost begins at 440.
constexpr float COST_X = OWNED_X + 3 * OWNED_STEP + 10;
constexpr float BUTTON_GAP = 200;
// The tier and forge buttons stand centred at the board's foot.
constexpr float BUTTONS_ABOVE_FOOT = 20;
constexpr double MOVE_SECONDS = 0.3;
// Gauges the table has not set yet: 修铸 and 精制 of 0 to 20, 百炼 of 0 to 30, each at 10.
constexpr float FIRST_MAXIMUM[] = {20, 20, 30};
constexpr float FIRST_VALUE = 10;

// Dereferences equipData without a test, so it must be set before a page is constructed: the
// constructor already reads the piece through here.
EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

// Counts 0 while there is no bag data.
int bagCount(int itemId) {
    const auto& bag = croe::GameHandle::getInstance().data().bagData;
    return bag ? bag->getItemCount(itemId) : 0;
}

// Each pattern ends in a single "%", and updateView relies on that when it cuts the last character
// off the second attribute. A new pattern must keep that ending.
const std::map<std::string, std::string>& patterns() {
    static const std::map<std::string, std::string> table = {
        {"REDUCE", "格挡+{0}%"}, {"REFLECT", "破招+{0}%"}, {"HIT", "命中+{0}%"}, {"UNTI_BSK", "防爆+{0}%"},
        {"BSK", "暴击+{0}%"},    {"AVD", "闪避+{0}%"},     {"MP", "气+{0}%"},    {"ATK", "攻+{0}%"},
        {"HP", "血+{0}%"},       {"DEF", "防+{0}%"}};
    return table;
}

}  // namespace

// The position in this table is the tier number used throughout the page: the same index picks the
// recast entry, the gauge, the labels and the button. Reordering the entries would break that
// match.
const std::array<ChongZhuPage::Tier, ChongZhuPage::TIERS> ChongZhuPage::TIER_TABLE = {{
    {"修铸", 24000071, "shanhu", "zhu", "lvYuan",
     "修铸是精致的基础，对装备的精制、百炼都有影响，重新修铸将清除已有精制、百炼属性"},
    {"精制", 24000072, "zhenzhu", "zhi", "lanYuan", "精制是百炼的基础，对装备百炼具有影响，重新精制将清除已有百炼属性"},
    {"百炼", 24000073, "shuijing", "lian", "ziYuan", "百炼以修铸、精制为基础，进一步提升装备属性"},
}};

ChongZhuPage::ChongZhuPage() : UIWindow(1), _model(manager().equipChongZhuData) {
    addAtlas(ATLAS);
    // The callback holds a NodeRef and not a bare this, so a call after the page is gone does
    // nothing. The cell is drawn flattened, so it has to be flattened again for a changed icon
    // texture to show.
    _pool = client::common::image::ResTexturePool::getInstance().addOnePool(
        [self = engine::core::NodeRef<ChongZhuPage>(this)] {
            if (auto* page = self.get(); page && page->_cell.get()) page->_cell->flatten();
        });
}

ChongZhuPage::~ChongZhuPage() = default;

void ChongZhuPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// Rows count upwards: tier 0 stands at 10 + 2 * 150 = 310 and tier 2 at 10.
float ChongZhuPage::rowY(int tier) const { return ROWS_Y + static_cast<float>(TIERS - 1 - tier) * ROW_HEIGHT; }

// Makes a fresh builder over the box stored by initUI, so it is of use only once _content is set.
// showButtons and moveCellTo place nodes through it in the same coordinates as the first layout.
Builder ChongZhuPage::content() { return Builder(*this, getAtlas(ATLAS), _subscriptions, _content); }

void ChongZhuPage::initUI() {
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const Builder page(*this, atlas, _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const Builder content = kit::titledBoard(page, TITLE).content;
    _content = content.box();
    engine::ui::Button& back =
        page.button("btn_fanhui_upSkin", page.width() - page.regionSize("btn_fanhui_upSkin").width - 20, 10,
                    [this] { this->back(); });
    if (auto down = common::KLUtil::getImage("btn_fanhui_downSkin", atlas)) back.setDownSkin(std::move(down));
    content.image("sanse_bg", ROWS_X, ROWS_Y);

    kit::TextStyle onGauge = kit::styles::onDark();
    onGauge.font = "Verdana";
    onGauge.size = static_cast<float>(FontSize::LITTLE_SMALL_2());
    onGauge.hAlign = engine::display::TextField::HAlign::CENTER;
    onGauge.vAlign = engine::display::TextField::VAlign::CENTER;
    onGauge.markup = false;
    const Builder::Size ring = content.regionSize("waiQuan");
    for (int tier = 0; tier < TIERS; ++tier) {
        const Tier& t = TIER_TABLE[static_cast<std::size_t>(tier)];
        const float y = rowY(tier);
        // The listener captures the emblem as a plain pointer. dispose clears _subscriptions
        // before the base class is disposed, so the listener is dropped first. It reacts when the
        // touch ends, not when it begins.
        if (auto* emblem = content.image(t.emblem, EMBLEM_X, y + 10))
            _subscriptions += emblem->addEventListener(engine::display::EventType::TOUCH, [this, tier, emblem](
                                                                                              engine::core::Event& e) {
                if (static_cast<engine::display::TouchEvent&>(e).getTouch(*emblem, engine::display::TouchPhase::ENDED))
                    showTierHelp(tier);
            });
        // The gauges stand the other way up: 修铸 at the top.
        const float gaugeY = ROWS_Y + static_cast<float>(tier) * ROW_HEIGHT;
        auto gauge = std::make_unique<ProgressBar>();
        gauge->setDirection(ProgressBar::VERTICAL);
        gauge->setTouchable(false);
        gauge->setBackgroundSkin(common::KLUtil::getImage(t.gauge, atlas));
        // The bar has a single skin that serves as both background and fill, so this must follow
        // setBackgroundSkin.
        gauge->shareBackgroundAsFill();
        // The maximum goes in before the value because setValue clamps to the range in force at
        // that moment.
        gauge->setMaximum(FIRST_MAXIMUM[tier]);
        gauge->setValue(FIRST_VALUE);
        const Builder::Size skin = content.regionSize(t.gauge);
        // Centres the skin in the ring: a skin 80 wide in a ring 100 wide starts 10 to the right
        // of GAUGE_X.
        _gauges[static_cast<std::size_t>(tier)] = &content.add(
            std::move(gauge), GAUGE_X + (ring.width - skin.width) / 2, gaugeY + (ring.height - skin.height) / 2);
        content.image("waiQuan", GAUGE_X, gaugeY)->setTouchable(false);
        _attrTexts[static_cast<std::size_t>(tier)] =
            &content.text("", {GAUGE_X, gaugeY, ring.width, ring.height}, onGauge);
        _attrTexts[static_cast<std::size_t>(tier)]->setTouchable(false);
    }

    // The effect plays beneath the piece's cell, on the row the cell stands on.
    _effectLayer = &content.put(std::make_unique<engine::display::Sprite>(), kit::at(CELL_X, rowY(0)));
    _effect = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{EFFECT_KEY, Json::object()}}, _effectLayer.get());
    _effect->loadRes([] {});
    auto& cell = content.put(std::make_unique<engine::display::Sprite>(), kit::at(CELL_X, rowY(0)));
    _cell = &cell;
    // Parts added through this builder are children of the cell and use its coordinates, so they
    // travel with it when moveCellTo moves it.
    const Builder cellParts(cell, GameUI::atlas_icon(), _subscriptions, {0, 0, 120, 150});
    cellParts.image("chengBian", 0, 0);
    if (_model) {
        const Builder::Size frame = cellParts.regionSize("chengBian");
        // The icon is centred as an 80 by 80 square: in a frame 100 wide it starts at 10.
        auto icon = std::make_unique<client::common::image::RIItemSmallIcon>(_model->equipid, _pool.id());
        cellParts.add(std::move(icon), (frame.width - 80) / 2, (frame.height - 80) / 2);
        // Under the cell, on the board's dark ground.
        auto label = std::make_unique<components::KLIconLabel>(120, components::KLIconLabel::DEFAULT_FONT_SIZE,
                                                               welcome::UIConfig::COLOR_WHITE);
        // Kind 0 stands for attack, 1 for defence and anything else for health; updateView picks
        // its attribute key by the same rule, so the two must change together.
        const int kind = EquipDataManager::getEquipType(_model->equipid);
        label->setIcon(kind == 0 ? "attack" : kind == 1 ? "define" : "hp");
        label->setText("0");
        _base = &cellParts.add(std::move(label), 0, frame.height + 5);
    }

    // The two lines stand on the panel's dark ground, under the rows.
    kit::TextStyle line = kit::styles::onDark();
    line.markup = false;
    content.text("现有：", {40, OWNED_Y, 90, 34}, line);
    for (int tier = 0; tier < TIERS; ++tier) {
        auto label = std::make_unique<components::KLIconLabel>(OWNED_STEP, components::KLIconLabel::DEFAULT_FONT_SIZE,
                                                               welcome::UIConfig::COLOR_WHITE);
        label->setIcon(TIER_TABLE[static_cast<std::size_t>(tier)].icon, atlas);
        label->setText("0");
        _owned[static_cast<std::size_t>(tier)] =
            &content.add(std::move(label), OWNED_X + static_cast<float>(tier) * OWNED_STEP, OWNED_Y);
    }
    content.text("需", {COST_X, OWNED_Y, 40, 34}, line);
    // Takes the width that is left: the label starts at 440 + 40 = 480 and runs to the right edge
    // of the content.
    auto cost = std::make_unique<components::KLIconLabel>(
        content.width() - COST_X - 40, components::KLIconLabel::DEFAULT_FONT_SIZE, welcome::UIConfig::COLOR_WHITE);
    cost->setIcon(TIER_TABLE[0].icon, atlas);
    cost->setText("0");
    _cost = &content.add(std::move(cost), COST_X + 40, OWNED_Y);

    const struct {
        const char* up;
        const char* down;
        const char* icon;
    } looks[] = {{"btn_yellow_big", "btn_yellow_big_down", "btn_xiuzhu"},
                 {"btn_zhong_big", "btn_zhong_big_down", "btn_jingzhi"},
                 {"btn_red_big", "btn_red_big_down", "btn_bailian"}};
    for (int tier = 0; tier < TIERS; ++tier) {
        kit::Look look = kit::looks::skinned(looks[tier].up, looks[tier].down, std::string(looks[tier].icon) + "_1");
        look.downIcon = std::string(looks[tier].icon) + "_2";
        _tierButtons[static_cast<std::size_t>(tier)] =
            &content.button(look, kit::bottomCentre(0, -BUTTONS_ABOVE_FOOT), [this, tier] { chooseTier(tier); });
    }
    kit::Look forgeLook = kit::looks::redBig("btn_duanzao_1");
    forgeLook.downIcon = "btn_duanzao_2";
    _forge = &content.button(forgeLook, kit::bottomCentre(0, -BUTTONS_ABOVE_FOOT), [this] { forge(); });
    _forge->setVisible(false);
    // The tier buttons the piece's recasts offer; every one stood on the same place until then.
    showButtons(recasts());

    // The page opens on the highest tier done. _chosen has to be set before updateView, which
    // reads it for the table row, the gauge and the cost. The cell is placed without a tween, so
    // it doesn't slide in on opening.
    _chosen = getEquipOpenMaxLevel();
    moveCellTo(_chosen, false);
    updateView();
}

// Finds the piece by uid in the stored bag at each call and does not keep the result, so a changed
// bag shows at the next updateView.
ChongZhuPage::Recasts ChongZhuPage::recasts() const {
    const auto bag = croe::GameHandle::getInstance().data().get(Keys::EQUIP_BAG_DATA);
    if (!bag || !_model) return {};
    for (const auto& equip : bag->equips)
        if (equip.uid == _model->uid) return equip.recasts.value();
    return {};
}

// Entries flagged open 1, 1, 0 give 1: index 2 fails and index 1 matches. An empty list starts the
// scan at -1 and falls through to 0. Since 0 also stands for "none done", a caller that needs the
// difference must look at the first entry's open flag, as showButtons does.
int ChongZhuPage::getEquipOpenMaxLevel() const {
    const Recasts list = recasts();
    for (int i = static_cast<int>(std::min<std::size_t>(list.size(), TIERS)) - 1; i >= 0; --i)
        if (list[static_cast<std::size_t>(i)].open == 1) return i;
    return 0;
}

// With "ATK" and 12 this gives "攻+12%".
std::string ChongZhuPage::getAttrStr(const std::string& key, int value) {
    const auto found = patterns().find(key);
    return found == patterns().end() ? std::string() : Lang::substitute(found->second, {std::to_string(value)});
}

std::string ChongZhuPage::attrText(int tier) const {
    const auto* text = _attrTexts[static_cast<std::size_t>(tier)].get();
    return text ? text->text() : std::string();
}

// Rereads everything from the stored bag and the table, so it can be called after any change.
// Without a piece it leaves the page as it is.
void ChongZhuPage::updateView() {
    if (!_model) return;
    const Recasts list = recasts();
    const int kind = EquipDataManager::getEquipType(_model->equipid);
    const std::string baseKey = kind == 0 ? "ATK" : kind == 1 ? "DEF" : "HP";
    // The tier's row (tiers count from 1 in the table); null without one.
    const auto* row = common::dat::row(common::dat::RECAST_SHEET, _chosen + 1);
    // Only the chosen tier's gauge takes its maximum from the table row; the others keep the one
    // they have. This happens before the values are set below, because setValue clamps to the
    // current maximum.
    if (row)
        if (auto* gauge = _gauges[static_cast<std::size_t>(_chosen)].get())
            gauge->setMaximum(static_cast<float>(row->maxBase + row->maxRandom));
    // Starts all three texts at zero, so that a tier without an entry doesn't keep an old result.
    for (auto& text : _attrTexts)
        if (auto* field = text.get()) field->setText(getAttrStr(baseKey, 0));
    for (std::size_t i = 0; i < list.size() && i < TIERS; ++i) {
        const auto& entry = list[i];
        std::string text = getAttrStr(baseKey, entry.add);
        const std::string extra = entry.attr.value_or("");
        // The text "null" counts as no attribute, just like an empty one.
        if (!extra.empty() && extra != "null") {
            const std::string second = getAttrStr(extra, entry.attrValue);
            // The second line carries no percent sign.
            if (!second.empty()) text += "\n" + second.substr(0, second.size() - 1);
        }
        if (auto* field = _attrTexts[i].get()) field->setText(text);
        if (auto* gauge = _gauges[i].get()) gauge->setValue(static_cast<float>(entry.add));
    }
    if (!list.empty()) {
        const std::size_t chosen = static_cast<std::size_t>(_chosen);
        // Shows the addValue of the chosen tier's entry, or " +0" if the list is too short to have
        // one. The label is a child of the flattened cell, so the cell is flattened again below
        // for the new text to appear.
        if (auto* label = _base.get())
            label->setText(" +" + std::to_string(chosen < list.size() ? list[chosen].addValue : 0));
        if (auto* cell = _cell.get()) cell->flatten();
    }
    for (int tier = 0; tier < TIERS; ++tier)
        if (auto* owned = _owned[static_cast<std::size_t>(tier)].get())
            owned->setText(std::to_string(bagCount(TIER_TABLE[static_cast<std::size_t>(tier)].material)));
    // Also hides the forge button and brings the tier buttons back, so each refresh undoes the
    // swap made by chooseTier.
    showButtons(list);
    // Without a table row the cost label keeps its last icon and number.
    if (row) {
        if (auto* cost = _cost.get()) {
            cost->setIcon(TIER_TABLE[static_cast<std::size_t>(_chosen)].icon, getAtlas(ATLAS));
            cost->setText(std::to_string(static_cast<long long>(row->cost(_model->pinJi, kind))));
        }
    }
}

// Hides every button and then shows those on offer. No entries, or a first tier not yet done, give
// tier 0 alone; the first tier done adds tier 1; tier 1 or 2 done shows all three.
void ChongZhuPage::showButtons(const Recasts& list) {
    for (auto& button : _tierButtons)
        if (auto* b = button.get()) b->setVisible(false);
    auto* forgeButton = _forge.get();
    if (!forgeButton) return;
    forgeButton->setVisible(false);
    std::vector<int> shown;
    if (list.empty())
        shown = {0};
    else if (getEquipOpenMaxLevel() == 0)
        shown = list[0].open == 1 ? std::vector<int>{0, 1} : std::vector<int>{0};
    else
        shown = {0, 1, 2};
    // Centred as a group, 精制 in the middle of three: their left sides stand BUTTON_GAP apart
    // about the forge button's where it stands centred.
    const Builder board = content();
    const kit::Place foot = kit::bottomCentre(0, -BUTTONS_ABOVE_FOOT);
    const float home = board.position(foot, Builder::sizeOf(*forgeButton)).x;
    // The offset of the leftmost button from the centred place: 0 for one button, -100 for two
    // (-100 and 100), -200 for three (-200, 0 and 200).
    const float first = -BUTTON_GAP * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto* button = _tierButtons[static_cast<std::size_t>(shown[i])].get();
        if (!button) continue;
        button->setVisible(true);
        // Taken from each button's own size, so buttons of different heights still share the same
        // foot line.
        const float top = board.position(foot, Builder::sizeOf(*button)).y;
        board.moveTo(*button, kit::at(home + first + BUTTON_GAP * static_cast<float>(i), top));
    }
}

void ChongZhuPage::moveCellTo(int tier, bool animated) {
    auto* cell = _cell.get();
    if (!cell) return;
    const Builder board = content();
    const kit::Place row = kit::at(CELL_X, rowY(tier));
    auto* stage = UiStage::get();
    // Without a stage there is no juggler to run a tween, so the cell is put on its row directly.
    if (!animated || !stage) {
        board.moveTo(*cell, row);
        return;
    }
    // Drops a move still under way; otherwise two quick choices would leave two tweens pulling the
    // cell to different rows.
    stage->juggler().removeTweens(*cell);
    kit::moveTo(stage->juggler().tween(*cell, MOVE_SECONDS, "easeInOut"), board, *cell, row);
}

// The order matters. updateView runs showButtons, which lays out the tier buttons and hides the
// forge button, and only then is the pressed button hidden and the forge button put at its x. The
// other way round, the refresh would undo the swap.
void ChongZhuPage::chooseTier(int tier) {
    _chosen = tier;
    updateView();
    auto* pressed = _tierButtons[static_cast<std::size_t>(tier)].get();
    auto* forgeButton = _forge.get();
    if (pressed && forgeButton) {
        pressed->setVisible(false);
        forgeButton->setX(pressed->x());
        forgeButton->setVisible(true);
    }
    moveCellTo(tier, true);
}

// Asks first only when a tier above the chosen one is done. With tier 2 done, choosing 0 asks with
// REDO_XIUZHU and choosing 1 with REDO_JINGZHI; choosing 2 sends the request straight away, as no
// tier lies above it.
void ChongZhuPage::forge() {
    const int done = getEquipOpenMaxLevel();
    if (done > _chosen) {
        croe::GameHandle::getInstance().addPopNoticeWindow(CONFIRM_TITLE, _chosen == 0 ? REDO_XIUZHU : REDO_JINGZHI,
                                                           [self = engine::core::NodeRef<ChongZhuPage>(this)] {
                                                               // The page may be gone by the time the player
                                                               // confirms, hence the NodeRef.
                                                               if (auto* page = self.get()) page->requestChouZhu();
                                                           });
        return;
    }
    requestChouZhu();
}

// Only sends the request; nothing on the page changes until setData is called.
void ChongZhuPage::requestChouZhu() {
    if (!_model) return;
    manager().requestRecast(_model->teamMember, _model->memberPos, _model->uid, _chosen);
}

void ChongZhuPage::showTierHelp(int tier) {
    const Tier& t = TIER_TABLE[static_cast<std::size_t>(tier)];
    // The window's OK closes it; it has nothing else to do.
    croe::GameHandle::getInstance().addPopNoticeWindow(t.name, t.help, {}, 1);
}

// The reply's content is not read. The new figures come from the stored bag through updateView, so
// the bag has to be up to date by then for them to show.
void ChongZhuPage::setData(kit::From<Keys::CHONGZHU_PAGE_RES>, const std::shared_ptr<Json>&) {
    if (_effect) {
        // Stops a run still playing, so that each reply starts the effect from the beginning.
        _effect->stopAll();
        _effect->startByIndex(0);
        ++_effectStarts;
    }
    // The layer was created on tier 0's row and doesn't follow the cell, so it is brought to the
    // cell's height here.
    if (auto* layer = _effectLayer.get(); layer && _cell.get()) layer->setY(_cell->y());
    updateView();
}

void ChongZhuPage::back() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(manager().equipOperateFromPage);
}

// Takes down what works on the nodes before the base class disposes the page: the cell's tweens,
// the effect drawing into its layer, and the listeners. The texture pool handle is given up as
// well.
void ChongZhuPage::dispose() {
    if (auto* cell = _cell.get())
        if (auto* stage = UiStage::get()) stage->juggler().removeTweens(*cell);
    if (_effect) _effect->clear();
    _effect.reset();
    _subscriptions.clear();
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::chongzhu
