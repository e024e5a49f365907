/*
 * Shows a recruited member, first behind a recruit effect and then, for a roulette recruit, with a
 * bonus roll. setData stores the result and starts the effect while the view is hidden; the
 * effect's stop leads to endEffect(), which reveals the view and may start the roll. step() then
 * moves a highlight over the cells until it lands, and a timer calls showResult(). Data and
 * interface can be ready in either order, so both build() and setData try to draw. The phase tells
 * the callbacks how far this has gone.
 */
#include "client/ui/displays/team/RoleGetView.h"

#include "client/common/TimerManager.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/enum/ItemType.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/TeamRoleView.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/team/RoleCard.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;

// Negative ids mark the two currencies, which have no quantity badge in their cells and their own
// reward wording.
constexpr long long GOLD = -1;
constexpr long long SILVER = -2;
// A soul's id is its member's id plus this offset: soul 1000012 belongs to member 12.
constexpr long long SOUL_OFFSET = 1000000;
// Added to a fragment's id to reach the row of the whole piece.
constexpr long long FRAGMENT_OFFSET = 9000000;
constexpr float BUTTONS_Y = 680;
constexpr float BUTTON_OFFSET = 110;
constexpr float CELLS_TOP = 630;
constexpr float CELL_SIZE = 100;
constexpr float CELL_GAP = 30;
// Two rows of 100 with a gap of 10 make the board 210 high, from y 630 to 840.
constexpr kit::Box BOARD{40, CELLS_TOP, 560, 2 * CELL_SIZE + 10};
// This comes to y 860, which is 20 below the board's lower edge.
constexpr float BUTTONS_BELOW_BOARD_Y = CELLS_TOP + 2 * CELL_SIZE + 30;

std::string rowName(long long id) { return common::dat::text(common::dat::itemRow(id), &common::dat::ItemRow::name); }

std::string roleName(long long id) {
    return common::dat::text(common::dat::row(common::dat::ROLE_SHEET, id), &common::dat::RoleRow::name);
}

void swapPage(const std::string& page) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

// Markup is off in both sizes, so item names are drawn literally.
kit::TextStyle lineStyle(bool small) {
    kit::TextStyle style = small ? kit::styles::rowText() : kit::styles::windowBold();
    style.markup = false;
    return style;
}

}  // namespace

// The integer argument is ignored. The name picture may load at any moment, but it flattens the
// view only in the Result phase, because cells and highlight still change before that.
RoleGetView::RoleGetView(int)
    : UIWindow(-1),
      _random(std::random_device{}()),
      _namePool(common::image::ResTexturePool::getInstance().addOnePool([this] {
          if (_phase == Phase::Result) flatten();
      })) {
    isNoTopBoard = true;
}

RoleGetView::~RoleGetView() = default;

RoleGetView* RoleGetView::onStage() {
    GameUI* ui = GameUI::current();
    if (!ui) return nullptr;
    // The newest view: one left a moment ago may still stand under it until its switch ends.
    auto& board = ui->stageView();
    // Children are searched from the topmost down, and a disposed view still on the board is
    // passed over.
    for (int i = board.numChildren() - 1; i >= 0; --i)
        if (auto* view = dynamic_cast<RoleGetView*>(board.getChildAt(i)); view && !view->disposed()) return view;
    return nullptr;
}

void RoleGetView::initialize() {
    UIWindow::initialize();
    auto& black = Builder(*this, nullptr, _subscriptions).quad(kit::area(), 0.85f);
    // Under everything the view draws.
    setChildIndex(black, 0);
    addAtlas(ATLAS);
    loadAtlas();
}

// Ends the page switch only if this view is still the current page; after a move elsewhere it must
// not hide that page's loading screen.
void RoleGetView::loadAtlasComplete() {
    UIWindow::loadAtlasComplete();
    GameUI* ui = GameUI::current();
    if (!ui || pageType.empty() || ui->nowPageIndex() != pageType) return;
    components::Loading::hideLoading();
    swapPageComplete();
    // Hidden while the recruit effect plays, unless it has already stopped.
    if (!_revealRequested) setVisible(false);
}

void RoleGetView::initUI() {
    UIWindow::initUI();
    build();
}

void RoleGetView::build() {
    // The guard keeps the pool and the drawing from being set up twice.
    if (_built) return;
    _built = true;
    _bonusPool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        for (auto& cell : _getSoulSelects)
            if (auto* c = cell.get()) c->flatten();
    });
    // Draws a result that came before the interface; one that comes later is drawn by setData.
    if (_data) drawResult();
}

// The buttons stand above the picture: below the attribute box, or below the bonus board.
void RoleGetView::buildButtons(float y) {
    const Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    kit::Look crew = kit::looks::yellowBig("txt_member");
    kit::Look goOn = kit::looks::redBig("txt_goon");
    // The words on both buttons are pictures from the view's own atlas.
    crew.icons = goOn.icons = getAtlas(ATLAS);
    _crewBtn = &stage.button(crew, kit::topCentre(-BUTTON_OFFSET, y), [this] { onCrew(); });
    _continueBtn = &stage.button(goOn, kit::topCentre(BUTTON_OFFSET, y), [this] { onContinue(); });
}

// Keeps its own copy, so the caller's result need not outlive the call.
void RoleGetView::setData(const std::string&, const net::data::cashshop::RecruitRes& result) {
    _data = std::make_shared<const net::data::cashshop::RecruitRes>(result);
    if (_built && !_drawn) drawResult();
}

void RoleGetView::setData(const std::string& key, const data::RecruitShow& show) {
    using skills::effects::EffectSet;
    fromPage = show.fromPage;
    _roulette = show.roulette;
    // Storing the card comes before the effect is made, so the picture under it can already be
    // drawn when the effect stops.
    setData(key, show.card);
    // A newer recruit drops the effect of the one before.
    _effect.reset();
    if (GameUI* ui = GameUI::current()) {
        _effect = std::make_unique<EffectSet>(
            std::vector<EffectSet::Entry>{{skills::effects::EffectFactory::KEY_ZhaoMu,
                                           skills::effects::EffectData(std::make_unique<RoleCard>(show.card))}},
            ui);
        _effect->setFuncOneEffectStop([this](int) { endEffect(); });
        _effect->loadRes([this] {
            // The effect may have been dropped while its resources were loading, hence the check.
            if (_effect) _effect->startByIndex(0);
        });
    }
    setVisible(false);
    // Without a GameUI there is no effect whose stop could reveal the view, so it is revealed here
    // at once.
    if (!_effect) endEffect();
}

// Reveals the view before the roll starts, so the highlight is seen moving. A recruit that is not
// a roulette is only revealed.
void RoleGetView::endEffect() {
    reveal();
    if (_roulette) {
        showGuideView();
        startSoulSelectAnimation();
    }
    if (_effect) _effect->clear();
    _effect.reset();
}

void RoleGetView::drawResult() {
    _drawn = true;
    const auto& bonus = _data->bonus;
    const auto* won = bonus.wonItem();
    const Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    // Tapping the figure does the same as the continue button.
    _face.draw(stage, *_data, _namePool.id(), [this] { onContinue(); });
    // With no roll or no won item there is no board, and the buttons go straight below the
    // attribute box and stay visible.
    if (!bonus.hasRoll() || !won) return buildButtons(BUTTONS_Y);
    _finalSoulPos = bonus.pos;
    _finalSoulCount = won->quantity;
    // Only a board of six can be rolled over; any other list shows its won item at once.
    _canAnimation = static_cast<int>(bonus.items.size()) == BONUS_CELLS;
    buildBonusBoard();
    buildButtons(BUTTONS_BELOW_BOARD_Y);
    // Hidden until showResult(), so the buttons do not appear before the roll has ended.
    showButtons(false);
}

// Builds the cells, the hidden reward board and the highlight. The board sprite is put at the
// origin, so BOARD's stage coordinates hold inside it too.
void RoleGetView::buildBonusBoard() {
    const Builder stage(*this, GameUI::atlas_icon(), _subscriptions);
    auto board = std::make_unique<engine::display::Sprite>();
    const Builder boardParts = stage.into(*board).within(BOARD);
    boardParts.nine(GameUI::atlas_icon(), "descBg", {20, 20, 1, 1}, boardParts.fill());
    board->setVisible(false);
    _board = &stage.put(std::move(board), kit::at(0, 0));
    const float rowWidth = 3 * CELL_SIZE + 2 * CELL_GAP;
    const float left = (stage.width() - rowWidth) / 2;
    const auto& items = _data->bonus.items;
    // Three cells to a row: on a 640 wide stage left is 140, so cell 4 is in column 1 of row 1, at
    // x 270, y 740.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items.value()[i];
        auto cell = std::make_unique<components::ItemIcon2>(item.itemid, _bonusPool.id());
        if (item.itemid != GOLD && item.itemid != SILVER) cell->drawNumbg(item.quantity);
        const float x = left + (CELL_SIZE + CELL_GAP) * static_cast<float>(i % 3);
        const float y = CELLS_TOP + (CELL_SIZE + 10) * static_cast<float>(i / 3);
        _getSoulSelects.emplace_back(&stage.put(std::move(cell), kit::at(x, y)));
    }
    // Added after the cells so that it is drawn over them.
    _highlight = stage.image("selected", kit::at(left, CELLS_TOP));
    if (auto* highlight = _highlight.get()) highlight->setVisible(false);
}

// The flag tells loadAtlasComplete() not to hide the view again if the atlas finishes after the
// effect. Only Hidden becomes Shown, so a later phase is not set back.
void RoleGetView::reveal() {
    _revealRequested = true;
    if (_phase == Phase::Hidden) _phase = Phase::Shown;
    setVisible(true);
}

// A negative position means there is nothing to roll, and a list that cannot be rolled over goes
// straight to its result. Otherwise step() is registered and runs until it disconnects itself.
void RoleGetView::startSoulSelectAnimation() {
    if (_finalSoulPos < 0) return showGuideView();
    if (!_canAnimation) return showResult();
    _phase = Phase::Rolling;
    _loop = 0;
    _highlights.clear();
    _ticker = common::TimerManager::getInstance().add(common::TimerCallback::bind<&RoleGetView::step>(this), false, 1);
}

// Lights a random cell on each of the first RANDOM_STEPS calls. The call after those takes the
// position given by the result, so chance affects only the show and not the prize.
void RoleGetView::step() {
    int cell = std::uniform_int_distribution<int>(0, BONUS_CELLS - 1)(_random);
    if (++_loop > RANDOM_STEPS) {
        // Disconnected before the result timer starts, so no further step can move the highlight
        // off the won cell.
        _ticker.disconnect();
        _loop = 0;
        cell = _finalSoulPos;
        _phase = Phase::Landed;
        _resultTimer.start(*this, RESULT_DELAY_MS, [this] { showResult(); });
    }
    _highlights.push_back(cell);
    auto* highlight = _highlight.get();
    // A position beyond the cells gives null, and the highlight then stays where it was.
    auto* target = cell < static_cast<int>(_getSoulSelects.size()) ? _getSoulSelects[std::size_t(cell)].get() : nullptr;
    if (!highlight || !target) return;
    highlight->setVisible(true);
    // Centres the highlight even when it is larger than the cell: 120 wide over a 100 wide cell at
    // x 270, it goes to x 260.
    highlight->setX(target->x() + (target->cWidth() - highlight->width()) / 2);
    highlight->setY(target->y() + (target->cHeight() - highlight->height()) / 2);
}

// Replaces the cells with the reward board and brings the buttons back. The buttons are shown
// before the early return, so the player can leave even when there is no won item or board to
// fill.
void RoleGetView::showResult() {
    _phase = Phase::Result;
    for (auto& cell : _getSoulSelects)
        if (auto* c = cell.get()) c->setVisible(false);
    if (auto* highlight = _highlight.get()) highlight->setVisible(false);
    showGuideView();
    showButtons(true);
    const auto* won = _data ? _data->bonus.wonItem() : nullptr;
    auto* board = dynamic_cast<engine::display::DisplayObjectContainer*>(_board.get());
    if (!won || !board) return;
    const Builder parts = Builder(*board, GameUI::atlas_icon(), _subscriptions).within(BOARD);
    if (auto* cell = _getSoulSelects[std::size_t(_finalSoulPos)].get()) {
        // The won cell itself moves onto the board, so no second icon is made. It was hidden with
        // the others above and must be shown again.
        parts.put(cell->removeFromParent(false), kit::centreLeft(20));
        cell->setVisible(true);
    }
    _reward = rewardLines(won->itemid, _finalSoulCount);
    auto lines = parts.column(kit::centreLeft(150), 10);
    lines.text(_reward.first, {BOARD.width - 170, 40}, lineStyle(false));
    lines.text(_reward.second, {BOARD.width - 170, 36}, lineStyle(true));
    board->setVisible(true);
    // Comes last, when everything has its final place; a name picture that loads later flattens
    // the view again.
    flatten();
}

// Gives the title and the amount line: GOLD with 50 gives "奖励50元宝". Any other item adds its name
// and a counting word.
std::pair<std::string, std::string> RoleGetView::rewardLines(long long itemId, int quantity) {
    const std::string count = std::to_string(quantity);
    if (itemId == GOLD) return {"招募送元宝活动奖励", "奖励" + count + "元宝"};
    if (itemId == SILVER)
        return {std::string("招募送") + bag::ItemNames::SILVER + "活动奖励", "奖励" + count + bag::ItemNames::SILVER};
    return {"招募送魂魄活动奖励", "奖励" + itemName(itemId) + " " + count + " 个"};
}

// Picks the table by item kind, since members and souls are named in the role sheet and the rest
// in the item sheet. An id of no known kind gives an empty string.
std::string RoleGetView::itemName(long long itemId) {
    using common::enum_::ItemType;
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return {};
    if (*kind == ItemType::Role()) return roleName(itemId);
    if (*kind == ItemType::Skill() || *kind == ItemType::ZhuangBei()) return rowName(itemId);
    if (*kind == ItemType::Soul()) return roleName(itemId - SOUL_OFFSET) + " 灵魂";
    // The name is that of the whole piece, followed by the word for fragments.
    if (*kind == ItemType::ZhuangBeiSuiPian()) return rowName(itemId + FRAGMENT_OFFSET) + " 碎片";
    // Other kinds keep their name in the row's info block; a row without one names it at the top.
    const auto* row = common::dat::itemRow(itemId);
    if (row && row->info) return row->infoName();
    return common::dat::text(row, &common::dat::ItemRow::name);
}

// Does nothing until the continue button exists or when the guide does not need this step, so the
// several calls to it are harmless. The guide points at the button's centre, and its callback goes
// to TEAM_PAGE, not to fromPage.
void RoleGetView::showGuideView() {
    auto& guide = guide::GuideManager::getInstance();
    auto* button = _continueBtn.get();
    if (!button || !guide.isNeedGuide(GUIDE_STEP)) return;
    const auto bounds = button->boundsIn(nullptr);
    guide.showGuide(GUIDE_STEP, GUIDE_TEXT, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2,
                    [] { swapPage(TEAM_PAGE); });
}

void RoleGetView::showButtons(bool shown) {
    for (auto* button : {_crewBtn.get(), _continueBtn.get()})
        if (button) button->setVisible(shown);
}

// The view's own visibility counts as well, because a button keeps its flag while the whole view
// is hidden.
bool RoleGetView::buttonsShown() const { return _continueBtn && _continueBtn->visible() && visible(); }

// Returns to the page the recruit was started from. The swap comes before popDelay(), as it does
// in onCrew().
void RoleGetView::onContinue() {
    swapPage(fromPage);
    components::KLPopUpManager::popDelay();
}

void RoleGetView::onCrew() {
    swapPage(ROSTER_PAGE);
    components::KLPopUpManager::popDelay();
}

void RoleGetView::dispose() {
    if (disposed()) return;
    // Neither the roulette's ticker entry nor its pending result outlives the view.
    _ticker.disconnect();
    // The timer, effect and pool callbacks all capture this view, so each source is stopped or
    // released before the base class is torn down.
    _resultTimer.cancel();
    if (_effect) _effect->clear();
    _effect.reset();
    _namePool.reset();
    _bonusPool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
