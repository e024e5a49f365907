/*
 * Shows the outcome of a fight and, after a win, lets the player turn one of several prize cards.
 * configUI builds the win or loss layout from the fight report; a tap on a card reaches pick,
 * which fills the cards, stores them in the shared lottery data and enables the buttons. onReplay
 * sets a flag in the fight data, and a window built under that flag restores the stored cards
 * through resetData instead of taking a pick. Picked silver also starts a delayed banner with a
 * tween, an effect and a strip on the stage, which dispose has to stop and remove.
 */
#include "client/ui/displays/pop/CanJuanSuccessPopWindow2.h"

#include <random>
#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/fight/FightReport.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLootChipCell.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/displays/qiyu/CanJuanSuccessPopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::pop {

namespace {

using bag::ItemNames;

constexpr int GOLD = -1;
constexpr int SILVER = -2;
constexpr int TYPE_ROBBERY = 1;
constexpr int TYPE_ARENA = 2;
constexpr std::uint32_t NEAR_WHITE = 0xfffffe;
constexpr float BANNER_WIDTH = 420;
constexpr float BANNER_HEIGHT = 200;
constexpr float BANNER_REST_TOP = 25;
constexpr float SILVER_STRIP = 120;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

// Markup is off because this style also draws player names, which must appear as typed even when
// they contain tag characters.
kit::TextStyle onPicture() {
    kit::TextStyle style = kit::styles::windowBold();
    style.color = NEAR_WHITE;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.markup = false;
    return style;
}

void skipLevelForButtons() {
    if (auto& war = centre().warData) war->jumpRound = data::WarDataManager::JUMP_ROUND_REST;
}

}  // namespace

// Both bounds are inclusive. The function is returned by reference, so a caller that assigns to it
// replaces the source for later draws in every window.
CanJuanSuccessPopWindow2::Random& CanJuanSuccessPopWindow2::random() {
    static Random source = [](int low, int high) {
        static std::mt19937 engine{std::random_device{}()};
        return std::uniform_int_distribution<int>(low, high)(engine);
    };
    return source;
}

CanJuanSuccessPopWindow2::CanJuanSuccessPopWindow2(net::data::canjuan::CanjuanRobRes res,
                                                   std::shared_ptr<const net::data::fight::FightReport> report,
                                                   bool won, bool robbery)
    : KLPopupWindow(false, true),
      _data(std::move(res)),
      _dataFight(std::move(report)),
      _type(won),
      _typePage(robbery),
      _pool(::client::common::image::ResTexturePool::getInstance().addOnePool()) {
    // A missing report becomes an empty one, so the other methods can dereference _dataFight
    // without a null check.
    if (!_dataFight) _dataFight = std::make_shared<const net::data::fight::FightReport>();
    addAtlas(ATLAS);
    setDesignHeight(HEIGHT);
}

CanJuanSuccessPopWindow2::~CanJuanSuccessPopWindow2() = default;

std::string CanJuanSuccessPopWindow2::prizeLine(const net::data::canjuan::CanjuanRobRes& res) {
    if (res.canjuan_id == 0) return "抢夺碎片<font color='#FF0000'>失败</font>";
    return "成功抢到:<font color='#FF0000'>" + qiyu::CanJuanSuccessPopWindow::textsOf(res.canjuan_id).piece + "</font>";
}

int CanJuanSuccessPopWindow2::decoyId(int n) { return 22010000 + n; }

// Silver with meso 0 gives PLUNDER alone; with another meso, 500 silver reads as the silver name
// followed by " X500". Three of an unnamed item read "奖励 X3".
std::string CanJuanSuccessPopWindow2::captionOf(int itemId, int count, int meso) {
    if (itemId == SILVER) return meso == 0 ? PLUNDER : std::string(ItemNames::SILVER) + " X" + std::to_string(count);
    if (itemId == GOLD) return std::string(ItemNames::GOLD) + " X" + std::to_string(count);
    // A prize the tables do not name still says how many came.
    const std::string name = ItemNames::cardName(itemId);
    return (name.empty() ? "奖励" : name) + " X" + std::to_string(count);
}

void CanJuanSuccessPopWindow2::initialize() {
    KLPopupWindow::initialize();
    loadAtlas();
}

void CanJuanSuccessPopWindow2::configUI() {
    const auto& report = *_dataFight;
    _replayMode = centre().fightData && centre().fightData->replay;
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    // The result over its picture on the panel's top edge.
    if (auto* result = panel.image(_type ? "win" : "lose", kit::topCentre())) {
        const kit::Box box = panel.boxOf(*result);
        // Raising the picture by half its height centres it on the edge. box was measured before
        // the move, so the caption subtracts the same half again: a box 80 high at y 0 puts the
        // text at -40.
        result->setY(result->y() - result->height() / 2);
        _result = result;
        _resultText =
            &panel.text(_type ? WON : LOST, {box.x, box.y - box.height / 2, box.width, box.height}, onPicture());
    }
    // The two sides' names.
    const auto& rounds = report.rounds.value();
    // The left name comes from the first round and is blank when the report has no rounds. The
    // right name comes from the selection kept in the data centre, which has one field for robbery
    // and one for other fights.
    const std::string left = rounds.empty() ? std::string() : rounds.front().team1.name.value_or("");
    const std::string right = _typePage ? centre().curSelectPlayerNameCanquan : centre().curSelectPlayerNamePk;
    auto names = panel.row(kit::topCentre(0, 80), 10);
    for (const std::string* name : {&left, &right}) {
        auto plate = std::make_unique<engine::display::Sprite>();
        const kit::Builder on(*plate, getAtlas(ATLAS), _subscriptions, kit::Box{0, 0, 200, 56});
        on.image("nameBg", kit::centre());
        kit::TextStyle style = onPicture();
        on.text(*name, kit::Box{0, 0, 200, 56}, style);
        names.add(std::move(plate));
        // Addresses are compared, not texts, so the "vs" picture follows the first plate even if
        // both sides have the same name.
        if (name == &left) {
            if (auto vs = panel.withAtlas(GameUI::atlas_icon()).picture("vs")) names.add(std::move(vs));
        }
    }
    const float lineTop = 160;
    if (_type && _typePage) {
        kit::TextStyle line = kit::styles::windowBold();
        line.hAlign = engine::display::TextField::HAlign::CENTER;
        panel.text(prizeLine(_data), kit::area(0, 40).across(20).top(lineTop), line);
    }
    if (_type) {
        kit::TextStyle prompt = kit::styles::windowBold();
        panel.text(PROMPT, kit::area(0, 36).across(30).top(lineTop + 60), prompt);
        const float cardsTop = lineTop + 120;
        // CARD_GAP runs from one card's left edge to the next, so the row is taken as two gaps and
        // one card wide. With a panel of 600, a gap of 180 and a card of 150, the first card
        // starts at 45 and the next at 225.
        const float left0 = (panel.width() - 2 * CARD_GAP - components::KLLootChipCell::SIZE) / 2;
        for (int i = 0; i < CARDS; ++i) {
            auto& cell = panel.add(std::make_unique<components::KLLootChipCell>(getAtlas(ATLAS)),
                                   kit::at(left0 + CARD_GAP * static_cast<float>(i), cardsTop));
            _cells[static_cast<std::size_t>(i)] = &cell;
            if (auto* body = cell.body())
                _subscriptions += body->addEventListener(
                    engine::display::EventType::TOUCH, [this, i, body](engine::core::Event& event) {
                        auto& touch = static_cast<engine::display::TouchEvent&>(event);
                        // Each card has its own tap tracker, and a touch that it does not accept
                        // as a tap travels on. An accepted tap is stopped here so that parent
                        // nodes do not handle it too.
                        if (!_taps[static_cast<std::size_t>(i)].handle(touch, *body)) return;
                        touch.stopPropagation();
                        pick(i);
                    });
        }
    } else {
        kit::TextStyle help = kit::styles::windowBold();
        panel.text(LOST_HELP, kit::area(0, 80).across(30).top(lineTop), help);
        auto ways = panel.column(kit::topCentre(0, lineTop + 110), 20);
        ways.button(kit::Look{.up = "btn_strength", .down = "btn_strength_down", .skins = getAtlas(ATLAS)},
                    [this] { onStrengthen(); });
        ways.button(kit::Look{.up = "btn_foste", .down = "btn_foste_down", .skins = getAtlas(ATLAS)},
                    [this] { onFoster(); });
    }
    // The buttons on the panel's bottom edge.
    const kit::Builder captions = panel.withAtlas(GameUI::atlas_popupwindow());
    auto buttons = captions.row(kit::bottomCentre(0, 30), _type ? 20 : 10);
    _replay = &buttons.button(kit::looks::yellowBig("text_replay"), [this] { onReplay(); });
    if (!_type) _formation = &buttons.button(kit::looks::redBig("text_duixing"), [this] { onFormation(); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onOk(); });
    // The silver banner, hidden, standing just above the window.
    const kit::Builder window(*this, GameUI::atlas_icon2(), _subscriptions, windowBox());
    auto& banner = window.put(std::make_unique<engine::display::Sprite>(),
                              kit::at((window.width() - BANNER_WIDTH) / 2, -BANNER_HEIGHT - 2));
    _banner = &banner;
    const kit::Builder on(banner, GameUI::atlas_icon2(), _subscriptions, kit::Box{0, 0, BANNER_WIDTH, BANNER_HEIGHT});
    on.nine(GameUI::atlas_icon2(), "alphaBg", {20, 20, 1, 1}, kit::area());
    on.withAtlas(getAtlas(ATLAS)).image("qiangduochenggong", kit::topCentre(0, 50));
    on.nine(GameUI::atlas_icon2(), "numBg", {10, 10, 1, 1}, kit::area(240, 44).centreX(0).bottom(20));
    _bannerText = &on.text("", kit::area(240, 44).centreX(0).bottom(20), onPicture());
    banner.setVisible(false);
    for (const auto& item : report.extraItems()) _extra.emplace_back(item.itemid, item.quantity);
    if (_replayMode && _type) resetData();
    // After a fresh win the buttons stay off until pick has turned a card, so they cannot be used
    // to skip the choice.
    enableButtons(!_type || _replayMode);
}

void CanJuanSuccessPopWindow2::enableButtons(bool enabled) {
    for (auto* button : {_ok.get(), _replay.get(), _formation.get()})
        if (button) button->setEnabled(enabled);
}

components::KLLootChipCell* CanJuanSuccessPopWindow2::card(int index) const {
    return index >= 0 && index < CARDS ? _cells[static_cast<std::size_t>(index)].get() : nullptr;
}

std::unique_ptr<engine::display::DisplayObject> CanJuanSuccessPopWindow2::iconOf(int itemId) const {
    if (itemId == 0) return nullptr;
    return std::make_unique<components::ItemIcon2>(itemId, _pool.id());
}

// The prize is fixed by the report: whichever card is tapped shows reward, and the tap only
// decides where it appears. A tap on a card that is already face up, or during a replay, is
// ignored.
void CanJuanSuccessPopWindow2::pick(int index) {
    auto* picked = card(index);
    if (!picked || !picked->faceDown() || _replayMode) return;
    const auto& report = *_dataFight;
    const auto& reward = report.reward;
    auto& lottery = centre().fightData->lottery;
    // For other report types the unpicked cards are left as they are and their lottery entries are
    // not written.
    const bool othersShown = report.type == TYPE_ROBBERY || report.type == TYPE_ARENA;
    std::size_t nextExtra = 0;
    for (int i = 0; i < CARDS; ++i) {
        auto* cell = card(i);
        if (!cell) continue;
        auto& entry = lottery[static_cast<std::size_t>(i)];
        if (i == index) {
            const std::string text = captionOf(reward.itemid, reward.quantity, reward.meso);
            entry = data::FightDataManager::LotteryCard{reward.itemid, text, 1};
            cell->setData(iconOf(reward.itemid), text, true, false);
            if (reward.itemid == SILVER)
                _bannerTimer.start(*this, static_cast<int>(BANNER_DELAY_MS), [this] { showBanner(); });
            continue;
        }
        if (!othersShown) continue;
        // Extras are dealt in order to the unpicked cards. With one extra, the first such card
        // shows it and the next gets a decoy; an extra with id 0 is replaced by a decoy too. A
        // draw of 3 would give decoy id 22010003.
        int id = 0, count = 1;
        if (nextExtra < _extra.size()) std::tie(id, count) = _extra[nextExtra];
        ++nextExtra;
        if (id == 0) {
            id = decoyId(random()(1, DECOYS));
            count = 1;
        }
        std::string text;
        // Unpicked silver gets no count added. With meso 0 it reads the silver name, where the
        // picked card would read PLUNDER; otherwise a draw of 0 or 1 chooses between the two.
        if (id == SILVER)
            text = reward.meso == 0 || random()(0, 1) == 0 ? std::string(ItemNames::SILVER) : PLUNDER;
        else
            text = captionOf(id, count, reward.meso);
        entry = data::FightDataManager::LotteryCard{id, text, 0};
        cell->setData(iconOf(id), text, false, false);
    }
    enableButtons(true);
}

// Reads back what pick stored in the fight data, which outlives the window that wrote it; isselect
// 1 marks the card the player chose.
void CanJuanSuccessPopWindow2::resetData() {
    const auto& lottery = centre().fightData->lottery;
    for (int i = 0; i < CARDS; ++i) {
        const auto& entry = lottery[static_cast<std::size_t>(i)];
        if (auto* cell = card(i)) cell->setData(iconOf(entry.id), entry.name, entry.isselect == 1, true);
    }
}

bool CanJuanSuccessPopWindow2::bannerShown() const {
    const auto* banner = _banner.get();
    return banner && banner->visible();
}

std::string CanJuanSuccessPopWindow2::bannerText() const {
    const auto* text = _bannerText.get();
    return text ? text->text() : std::string();
}

void CanJuanSuccessPopWindow2::showBanner() {
    auto* banner = _banner.get();
    if (!banner) return;
    if (auto* text = _bannerText.get()) text->setText(std::to_string(_dataFight->reward.quantity) + ItemNames::SILVER);
    banner->setVisible(true);
    if (_replayMode) return;
    // The banner comes down over the result's plate, which it covers from then on.
    if (auto* result = _result.get()) result->setVisible(false);
    if (auto* text = _resultText.get()) text->setVisible(false);
    _effect = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{COIN_EFFECT_KEY}}, this);
    _effect->setFuncOneEffectStop([this](int) {
        if (_effect) _effect->clear();
    });
    _effect->loadRes([this] {
        if (_effect) _effect->startByIndex(0);
    });
    engine::display::Stage* onStage = stage();
    if (!onStage) return;
    // Down from above the window to 25 from its top, in the banner's own scale.
    const float perDesign = banner->height() / BANNER_HEIGHT;
    onStage->juggler()
        .tween(*banner, 1.0, "easeInOut")
        .animate("y", banner->y() + (BANNER_HEIGHT + 2 + BANNER_REST_TOP) * perDesign);
    // The silver laid across the foot of the screen, gone with the window.
    const kit::Builder screen(*onStage, getAtlas(ATLAS), _subscriptions);
    // The strip is built on the stage, not in the window, so it would stay behind when the window
    // goes; _silverStrip lets dispose remove it.
    _silverStrip = screen.skin(kit::picture("yinbi", getAtlas(ATLAS)), kit::area().height(SILVER_STRIP).bottom(0));
}

void CanJuanSuccessPopWindow2::leaveTo(const char* page) {
    closeWindow();
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

void CanJuanSuccessPopWindow2::onOk() {
    skipLevelForButtons();
    leaveTo(_typePage ? data::KLUiType::FIRE_PAGE : data::KLUiType::PK_PAGE);
}

void CanJuanSuccessPopWindow2::onReplay() {
    skipLevelForButtons();
    // This copy of the shared pointer keeps the report alive after closeWindow, when the window's
    // own members may be gone. The replay flag and jumpRound are set before createFightView is
    // called; the 0 replaces the value skipLevelForButtons has just stored.
    auto report = _dataFight;
    if (auto& fights = centre().fightData) fights->replay = true;
    if (auto& war = centre().warData) war->jumpRound = 0;
    closeWindow();
    if (GameUI* ui = GameUI::current(); ui && report) ui->createFightView(*report);
}

void CanJuanSuccessPopWindow2::onFormation() {
    skipLevelForButtons();
    const auto& rounds = _dataFight->rounds.value();
    const auto* side = rounds.empty() ? nullptr : &rounds.front().team2;
    // The request needs both ids, so a report without rounds or with a zero id leads to a notice
    // instead. closeWindow is not called on either path.
    if (!side || side->serverId == 0 || side->playerId == 0)
        return croe::GameHandle::getInstance().addSystemNotice(NO_LINE_UP);
    if (auto& team = centre().teamData) team->requestShowTeam(side->serverId, side->playerId);
}

void CanJuanSuccessPopWindow2::onStrengthen() {
    skipLevelForButtons();
    leaveTo(data::KLUiType::EQUIP_PAGE);
}

void CanJuanSuccessPopWindow2::onFoster() {
    skipLevelForButtons();
    leaveTo(data::KLUiType::WAR_PAGE);
}

void CanJuanSuccessPopWindow2::dispose() {
    // A second call returns at once. The timer and the tween go first, as either could still reach
    // the banner; the tween belongs to the stage's juggler, which does not end with the window.
    // The base dispose comes last, after the strip, effect, listeners and texture pool have been
    // let go.
    if (disposed()) return;
    _bannerTimer.cancel();
    if (auto* banner = _banner.get(); banner && stage()) stage()->juggler().removeTweens(*banner);
    if (auto* strip = _silverStrip.get()) strip->removeFromParent(true);
    if (_effect) _effect->clear();
    _effect.reset();
    _subscriptions.clear();
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
