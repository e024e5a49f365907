/*
 * Draws the dice board and plays a server result as a chain of callbacks in which one stage starts
 * the next: the TANBAO_DIE setData, diceEnded, haloArrived, walk, landed, complete. _chain is true
 * while this plays, and diceEnded, haloArrived, walk and landed give up once it is false. The
 * enabled state of the once button doubles as the lock against a second roll: setControls closes
 * it when a request goes out, and complete, initView or stopAuto opens it again. The balances on
 * screen are kept apart from the real ones, so they can lag until the prize has flown.
 */
#include "client/ui/displays/qiyu/tanbao/TanBaoPage.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieGain.h"
#include "client/net/data/huodong/DieRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/TanBaoManager.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::qiyu::tanbao {

namespace {

using data::TanBaoManager;
using skills::effects::EffectFactory;
using skills::effects::EffectSet;

constexpr float PITCH = 120;
constexpr int COLUMNS = 5;
constexpr int ROWS = 7;
// The bottom row stands a little lower than the pitch.
constexpr float BOTTOM_DROP = 10;
// Five columns and seven rows of 120 make a board 600 wide and 850 high, the last 10 coming from
// the lowered bottom row.
constexpr float BOARD_WIDTH = COLUMNS * PITCH;
constexpr float BOARD_HEIGHT = ROWS * PITCH + BOTTOM_DROP;
constexpr float TIP_LEFT = 120;
constexpr float TIP_TOP = 120;
// Taken off the board's width: 600 - 250 = 350, so the bar runs from 120 to 470 and ends 10 short
// of the right column at 480.
constexpr float TIP_NARROWER = 250;
constexpr float PAPER_INSET = 6;
constexpr float LABEL_WIDTH = 150;
constexpr float LABEL_GAP = 5;
constexpr float BUTTON_GAP = 10;
// Two big buttons side by side fit between the ring's side columns.
constexpr float BUTTON_SCALE = 0.85F;
constexpr float PANEL_ABOVE_ROW = 8;
// Added to a square's left edge wherever the piece is sent; landed() takes it off again to find
// the square's corner.
constexpr float PIECE_RIGHT = 3;
constexpr float HALO_SCALE = 0.5F;
constexpr std::uint32_t TIP_COLOUR = 0x442E13;
constexpr std::uint32_t PANEL_COLOUR = 0xFFFFFE;
constexpr const char* EASE = "easeInOut";
constexpr const char* PIECE = "qizi";
constexpr const char* HALO = "guanghuan";

game::dataCenter::DataCenter& store() { return croe::GameHandle::getInstance().data(); }

int playerGold() { return store().player ? store().player->yuanbao : 0; }
int playerSilver() { return store().player ? store().player->yinbi : 0; }

// Null while there is no stage. The animation stages then skip their tween and go straight on, so
// a roll still reaches complete().
engine::display::Juggler* clock() {
    auto* stage = UiStage::get();
    return stage ? &stage->juggler() : nullptr;
}

// The set holds a single entry, which is why callers start it with startByIndex(0). It gets a
// plain pointer to the layer, so it has to go before the layer does.
std::unique_ptr<EffectSet> effectOf(int key, engine::display::Sprite* layer) {
    return std::make_unique<EffectSet>(std::vector<EffectSet::Entry>{{key}}, layer);
}

// For these types the result handler shows only the cost of the roll at first; the real totals
// wait for complete().
bool isMoney(int type) {
    return type == TanBaoManager::TYPE_YUANBAO || type == TanBaoManager::TYPE_YINBI ||
           type == TanBaoManager::TYPE_SHAIZI;
}

// A button of the board: a shared skin with the board's icon, pressed "_clicked".
kit::Look buttonLook(kit::Look (*skin)(std::string), const std::string& icon) {
    kit::Look look = skin(icon + "_click");
    look.downIcon = icon + "_clicked";
    look.skinScale = BUTTON_SCALE;
    return look;
}

kit::TextStyle panelStyle() {
    kit::TextStyle style;
    style.size = 22;
    style.color = PANEL_COLOUR;
    style.bold = true;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    return style;
}

}  // namespace

// The starting square is part of the path: 3 to 7 gives 3, 4, 5, 6, 7, and 17 to 0 gives 17, 18,
// 19, 0. Only a landing on 0 wraps.
std::vector<int> TanBaoPage::pathOf(int oldPos, int pos) {
    std::vector<int> path;
    const int from = std::clamp(oldPos, 0, SQUARES - 1);
    if (closedLap(oldPos, pos)) {
        for (int i = from; i < SQUARES; ++i) path.push_back(i);
        path.push_back(0);
        return path;
    }
    // The lower bound is the start, so a target behind it gives a path of that one square instead
    // of walking backwards.
    const int to = std::clamp(pos, from, SQUARES - 1);
    for (int i = from; i <= to; ++i) path.push_back(i);
    return path;
}

// From 17 to 0 the face is 20 - 17 = 3; from 12 to 0 it would be 8 and is cut to 6. An unchanged
// position gives 0, for which diceEnded() keeps the old face if the atlas has no such picture.
int TanBaoPage::faceOf(int oldPos, int pos) {
    if (closedLap(oldPos, pos)) return std::min(SQUARES - oldPos, 6);
    return pos - oldPos;
}

// The division drops the rest: 1234567 becomes "123万". Exactly 1000000 is still written out.
std::string TanBaoPage::silverText(long long silver) {
    if (silver > 1000000) return std::to_string(silver / 10000) + "万";
    return std::to_string(silver);
}

// The ring runs clockwise from the top left: 0-4 along the top, 5-9 down the right side, 10-14
// leftwards along the bottom, 15-19 up the left side. Square 12 is column 2, row 6, so it stands
// at x 240, y 730.
kit::Box TanBaoPage::squareBox(int i) {
    int column = 0;
    int row = 0;
    if (i < 5) {
        column = i;
    } else if (i < 10) {
        column = 4;
        row = i - 4;
    } else if (i < 15) {
        column = 14 - i;
        row = 6;
    } else {
        row = 20 - i;
    }
    return {column * PITCH, row * PITCH + (row == ROWS - 1 ? BOTTOM_DROP : 0), PITCH, PITCH};
}

// The board stands over the whole page: the top information bar, with its marquee, goes while
// it shows, and the bottom bar stays.
TanBaoPage::TanBaoPage() : UIWindow(BgPage::DEFAULT_BG) {
    isNoTopBoard = true;
    addAtlas(ATLAS);
}

// Defined here because the header only forward-declares EffectSet, and destroying the unique_ptr
// members needs the full type.
TanBaoPage::~TanBaoPage() = default;

void TanBaoPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void TanBaoPage::initUI() {
    UIWindow::initUI();
    auto& model = data::tanbaoData();
    // The list lives in the shared model and is fetched only if it is not there yet.
    // resetItemIcon() looks prizes up in it by index.
    if (!model.tanbaoItems) model.tanbaoItems = TanBaoManager::getTanBaoItems();
    drawBoard();
}

void TanBaoPage::drawBoard() {
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions);
    page.cover("tanbao_bg");
    const kit::Box area = kit::board(0);
    // Centred in the free area; when that is lower than the board's 850, the board starts at the
    // area's top edge rather than above it.
    _boardAt = {(page.width() - BOARD_WIDTH) / 2, area.y + std::max(0.0F, (area.height - BOARD_HEIGHT) / 2)};
    auto& boardSprite = page.put(std::make_unique<engine::display::Sprite>(), kit::at(_boardAt.x, _boardAt.y));
    _board = &boardSprite;
    const kit::Builder board = page.into(boardSprite);
    for (int i = 0; i < SQUARES; ++i) {
        const kit::Box at = squareBox(i);
        _squares[std::size_t(i)] =
            &board.add(std::make_unique<TanBaoItemIcon>(i, getAtlas(ATLAS)), kit::at(at.x, at.y));
    }

    // The tip bar with the player's gold and silver, on a light paper for its dark texts.
    const kit::Builder shared = board.withAtlas(GameUI::atlas_icon2());
    const float tipHeight = shared.regionSize("tipSkin").height;
    const kit::Box tipBox{TIP_LEFT, TIP_TOP, BOARD_WIDTH - TIP_NARROWER, tipHeight};
    shared.nine(GameUI::atlas_icon2(), "tipSkin", {20, 10, 1, 1}, tipBox);
    const kit::Builder tip = board.within(tipBox);
    tip.nine(board.atlas(), "tip_paper", {6, 6, 1, 1}, kit::area().inset(PAPER_INSET));
    auto money = tip.row(kit::centre(), LABEL_GAP);
    _gold = &money.add(kit::iconLabel({.width = LABEL_WIDTH, .icon = "gold", .text = "0", .colour = TIP_COLOUR}));
    _silver = &money.add(kit::iconLabel({.width = LABEL_WIDTH, .icon = "silver", .text = "0", .colour = TIP_COLOUR}));

    // Two info panels above the bottom row: the price of a roll and the free rolls left.
    const kit::Size panelSize = board.regionSize("info_bg");
    // Worked upwards from the bottom row: its top is 730, so the panels end at 722. The buttons
    // are then stacked upwards from this value.
    const float panelTop = squareBox(10).y - PANEL_ABOVE_ROW - panelSize.height;
    // Both panels keep 10 away from the side columns: this one starts at 130, the other ends at
    // 470.
    const kit::Box priceBox{PITCH + BUTTON_GAP, panelTop, panelSize.width, panelSize.height};
    const kit::Box freeBox{4 * PITCH - BUTTON_GAP - panelSize.width, panelTop, panelSize.width, panelSize.height};
    board.within(priceBox).image("info_bg", kit::topLeft());
    board.within(freeBox).image("info_bg", kit::topLeft());
    auto price = board.within(priceBox).row(kit::centre(), 2);
    price.text("1/", {30, panelSize.height}, panelStyle());
    price.add(kit::iconLabel({.width = 70, .icon = "gold", .text = std::to_string(PRICE), .colour = PANEL_COLOUR}));
    _free = &board.within(freeBox).text("0", kit::area(), panelStyle());

    // The four buttons in two rows above the panels, and the die half-way up to the tip bar.
    const kit::Size buttonSize = board.withAtlas(GameUI::atlas_icon()).regionSize("btn_yellow_big", BUTTON_SCALE);
    const float lowerTop = panelTop - BUTTON_GAP - buttonSize.height;
    const float upperTop = lowerTop - BUTTON_GAP - buttonSize.height;
    const float leftX = (BOARD_WIDTH - 2 * buttonSize.width - BUTTON_GAP) / 2;
    const float rightX = leftX + buttonSize.width + BUTTON_GAP;
    _quit = &board.button(buttonLook(kit::looks::yellowBig, "btn_quit"), kit::at(leftX, upperTop), [this] { quit(); });
    _gains = &board.button(buttonLook(kit::looks::yellowBig, "btn_debao"), kit::at(rightX, upperTop),
                           [this] { openGains(); });
    _ten = &board.button(buttonLook(kit::looks::redBig, "btn_xun10"), kit::at(leftX, lowerTop),
                         [this] { autoRequestTen(); });
    _once = &board.button(buttonLook(kit::looks::yellowBig, "btn_xun"), kit::at(rightX, lowerTop),
                          [this] { requestRoll(); });
    // The same picture serves as the up and the down skin, and it comes from the page's atlas
    // rather than a shared one.
    kit::Look dieLook = kit::looks::skinned(_face, _face);
    dieLook.skins = board.atlas();
    const kit::Size dieSize = board.regionSize(_face);
    const float tipBottom = tipBox.y + tipBox.height;
    _die =
        &board.button(dieLook, kit::at((BOARD_WIDTH - dieSize.width) / 2, (tipBottom + upperTop - dieSize.height) / 2),
                      [this] { requestRoll(); });

    // The piece in the middle of the ring, the halo hidden at its rest point, and the three
    // effect layers.
    if (auto* piece = board.image(PIECE, kit::at(0, 0))) {
        _piece = piece;
        // Placed in a second step because centring needs the picture's own size.
        board.moveTo(*piece, kit::at((BOARD_WIDTH - piece->width()) / 2, (BOARD_HEIGHT - piece->height()) / 2));
    }
    // The middle of the page in the board's coordinates, hence the subtraction of the board's
    // position.
    _haloRest = {page.width() / 2 - _boardAt.x, page.height() / 2 - _boardAt.y};
    if (auto* halo = board.image(HALO, kit::at(_haloRest.x, _haloRest.y))) {
        _halo = halo;
        halo->setScale(0);
    }
    auto layer = [&board] {
        auto& made = board.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
        // The layers lie over the board, so they must not take the taps meant for the squares and
        // buttons.
        made.setTouchable(false);
        return &made;
    };
    _pieceLayer = layer();
    _haloLayer = layer();
    _dieLayer = layer();
    // The throw plays at the die button's corner, since the button itself is hidden meanwhile.
    if (auto* die = _die.get()) board.moveTo(*_dieLayer, kit::at(board.boxOf(*die).x, board.boxOf(*die).y));
    _pieceEffect = effectOf(EffectFactory::KEY_VEYLXIAO, _pieceLayer.get());
    _haloEffect = effectOf(EffectFactory::KEY_GUANGHUAN, _haloLayer.get());
    _dieEffect = effectOf(EffectFactory::KEY_SHAIZI, _dieLayer.get());
    // This callback is what carries a roll on after the throw; without it the chain would stop
    // here with the controls locked.
    _dieEffect->setFuncOneEffectStop([this](int) { diceEnded(); });
    // A landing effect that ends by itself (it has no clip) gives the piece its picture back.
    _pieceEffect->setFuncOneEffectStop([this](int) {
        // While a chain runs, its own stages decide whether the piece is visible.
        if (!_chain) showPiece(true);
    });
    // Set last: until then the data handlers store their numbers but leave the display alone.
    _drawn = true;
    _shownFree = 0;
    showPlayerMoney();
}

// An index outside 0-19 gives the nearest end of the ring, so positions from the server can be
// passed in unchecked.
kit::Point TanBaoPage::squareCorner(int i) const {
    const kit::Box at = squareBox(std::clamp(i, 0, SQUARES - 1));
    return {at.x, at.y};
}

void TanBaoPage::setData(kit::From<Keys::TANBAO_REQUEST>, const std::shared_ptr<net::data::huodong::Die>& state) {
    initView(*state);
}

// Brings the whole board to the server's state: free rolls, prizes and the piece's place. It is
// also the second half of a closed lap, which complete() leaves with the controls locked.
void TanBaoPage::initView(const net::data::huodong::Die& state) {
    // Stored before the early return, because requestRoll() decides by this count whether a roll
    // has to be paid for.
    _freeCnt = state.free;
    if (_pieceEffect) _pieceEffect->stopAll();
    if (!_drawn || left()) return;
    showPiece(true);
    // A prize flown off square 0 at the close of a lap leaves with the new lap's board.
    if (auto* flown = _flying.get()) flown->removeFromParent(true);
    _shownFree = state.free;
    if (auto* text = _free.get()) text->setText(std::to_string(state.free));
    std::vector<int> choices;
    for (const auto& choice : state.choices.value()) choices.push_back(net::data::EcmaConvert::toInt32(choice));
    // Square 0 does not use the index sent for it; it shows entry 19 of the item list.
    if (!choices.empty()) choices[0] = SQUARES - 1;
    resetItemIcon(std::move(choices));
    _curPos = state.pos;
    if (auto* piece = _piece.get(); piece && clock()) {
        const kit::Point to = squareCorner(state.pos);
        // An older movement must not go on pulling the piece towards another square.
        clock()->removeTweens(*piece);
        clock()->tween(*piece, STEP_SECONDS, EASE).moveTo(to.x + PIECE_RIGHT, to.y);
    }
    if (_awaitState) {
        _awaitState = false;
        // The controls are opened before the loop goes on, since autoRequestTen() locks them again
        // for its next request.
        setControls(true);
        if (_auto) autoRequestTen();
    }
}

// Each choice is an index into the item list: a 7 at position 3 puts item 7 on square 3. A
// negative or too large index, or a missing list, leaves the square as it was, as does a list that
// is too short to reach it.
void TanBaoPage::resetItemIcon(std::vector<int> choices) {
    const auto& items = data::tanbaoData().tanbaoItems;
    for (int i = 0; i < SQUARES && i < static_cast<int>(choices.size()); ++i) {
        const int c = choices[std::size_t(i)];
        auto* icon = square(i);
        if (!icon || c < 0 || !items || c >= static_cast<int>(items->size())) continue;
        icon->setItemInfo((*items)[std::size_t(c)]);
    }
}

bool TanBaoPage::requestRoll() {
    if (rolling() || _awaitState) return false;
    // The gold check runs only when no free roll is left.
    if (_freeCnt <= 0 && !store().checkYuanBaoEnough(PRICE)) return false;
    // From here rolling() is true, so further taps send nothing until the controls are opened
    // again.
    setControls(false);
    data::tanbaoData().requestDie();
    return true;
}

// Stores the result and starts the animation. Positions are clamped to the ring first, because
// they later pick squares and the die's face.
void TanBaoPage::setData(kit::From<Keys::TANBAO_DIE>, const std::shared_ptr<net::data::huodong::DieRes>& res) {
    _msg = res->msg.value_or("");
    _curPos = std::clamp(res->pos, 0, SQUARES - 1);
    _prePos = std::clamp(res->oldPos, 0, SQUARES - 1);
    _lastPos = 0;
    const std::vector<int> path = pathOf(_prePos, _curPos);
    _zhuanWanPos.assign(path.begin(), path.end());
    _walked.clear();
    // Kept before the new count overwrites it: it tells whether this roll was free or paid.
    const int freeBefore = _freeCnt;
    _freeCnt = res->free;
    if (!_drawn || left()) return;
    _chain = true;
    setControls(false);
    const data::TanBaoItemInfo* prize = landingPrize();
    if (prize && isMoney(prize->type)) {
        // Only the price is shown as gone: 500 gold reads 480, or 3 free rolls read 2. The new
        // totals would give the win away before the piece arrives.
        if (freeBefore <= 0) {
            _shownGold -= PRICE;
            if (auto* gold = _gold.get()) gold->setText(std::to_string(_shownGold));
        } else {
            _shownFree = std::max(0, _shownFree - 1);
            if (auto* text = _free.get()) text->setText(std::to_string(_shownFree));
        }
    } else {
        // No balance is won here, so the real figures can be shown at once.
        _shownFree = res->free;
        if (auto* text = _free.get()) text->setText(std::to_string(_shownFree));
        showPlayerMoney();
    }
    if (auto* die = _die.get()) die->setVisible(false);
    _dieEffect->loadRes([this] {
        // Loading may finish after dispose() has dropped the effect, hence the test.
        if (_dieEffect) _dieEffect->startByIndex(0);
    });
}

// The pointer leads into the square's own item info and is valid only until that is replaced or
// cleared. Null means an empty or missing square.
const data::TanBaoItemInfo* TanBaoPage::landingPrize() const {
    const int landing = closedLap(_prePos, _curPos) ? _lastPos : _curPos;
    auto* icon = square(landing);
    return icon && icon->itemInfo() ? &*icon->itemInfo() : nullptr;
}

// Puts the thrown face on the die button, shows it again and sends the halo off to the landing
// square.
void TanBaoPage::diceEnded() {
    if (!_chain || left()) return;
    const std::string face = "shaizi_" + std::to_string(faceOf(_prePos, _curPos));
    if (auto* die = _die.get()) {
        const auto atlas = getAtlas(ATLAS);
        if (auto texture = atlas ? atlas->getTexture(face) : nullptr) {
            _face = face;
            // Two images of one texture, because each skin is handed over to the button as an
            // object of its own.
            auto up = std::make_unique<engine::display::Image>(texture);
            up->readjustSize();
            auto down = std::make_unique<engine::display::Image>(texture);
            down->readjustSize();
            die->setDefaultSkin(std::move(up));
            die->setDownSkin(std::move(down));
        }
        die->setVisible(true);
    }
    auto* halo = _halo.get();
    if (_haloEffect) _haloEffect->stopAll();
    // Without a halo or a stage the flight is skipped, but the chain goes on.
    if (!halo || !clock()) return haloArrived();
    halo->setVisible(true);
    const kit::Point to = squareCorner(closedLap(_prePos, _curPos) ? _lastPos : _curPos);
    auto& tween = clock()->tween(*halo, STEP_SECONDS, EASE);
    tween.moveTo(to.x, to.y).scaleTo(HALO_SCALE);
    tween.onComplete([this] { haloArrived(); });
}

// Swaps the flying halo picture for the effect on the landing square, then lets the piece walk.
void TanBaoPage::haloArrived() {
    if (!_chain || left()) return;
    _haloEffect->loadRes([this] {
        // Tested again because the page may have been left while the effect was loading.
        if (!_chain || left()) return;
        const kit::Point at = squareCorner(closedLap(_prePos, _curPos) ? _lastPos : _curPos);
        if (auto* layer = _haloLayer.get()) layer->setPosition(at.x, at.y);
        _haloEffect->startByIndex(0);
        if (auto* halo = _halo.get()) {
            // Hidden and back at its rest point, the picture is ready to fly out on the next roll.
            halo->setVisible(false);
            halo->setPosition(_haloRest.x, _haloRest.y);
        }
        walk();
    });
}

// Takes one square off the queue per call and calls itself when the tween ends; the empty queue
// leads to landed(). The path 17, 18, 19, 0 makes four tweens of 0.5 s, the first to the square
// the piece leaves.
void TanBaoPage::walk() {
    if (!_chain || left()) return;
    if (_zhuanWanPos.empty()) return landed();
    const int next = _zhuanWanPos.front();
    _zhuanWanPos.pop_front();
    _walked.push_back(next);
    // The landing effect of the previous roll may still have the piece hidden.
    showPiece(true);
    auto* piece = _piece.get();
    // The recursion ends because each call has already removed a square.
    if (!piece || !clock()) return walk();
    const kit::Point to = squareCorner(next);
    clock()->removeTweens(*piece);
    auto& tween = clock()->tween(*piece, STEP_SECONDS, EASE);
    tween.moveTo(to.x + PIECE_RIGHT, to.y);
    tween.onComplete([this] { walk(); });
}

// Plays the landing effect in place of the piece and flies the prize icon to the gains button.
void TanBaoPage::landed() {
    _pieceEffect->loadRes([this] {
        if (!_chain || left()) return;
        if (auto* piece = _piece.get()) {
            if (auto* layer = _pieceLayer.get()) layer->setPosition(piece->x() - PIECE_RIGHT, piece->y());
        }
        _pieceEffect->startByIndex(0);
        showPiece(false);
        if (_haloEffect) _haloEffect->stopAll();
        auto* icon = square(closedLap(_prePos, _curPos) ? _lastPos : _curPos);
        auto* prize = icon ? icon->getCell() : nullptr;
        auto* button = _gains.get();
        auto* board = _board.get();
        // Anything missing for the flight, such as a square already emptied, goes straight to
        // complete(), so the controls are still released.
        if (!icon || !icon->itemInfo() || !prize || !button || !board || !clock()) return complete();
        // The prize leaves its square for the board, where it flies into the gains button.
        const auto from = prize->localToGlobal({0, 0});
        const auto onBoard = board->globalToLocal(from);
        const auto target = board->globalToLocal(button->localToGlobal({0, 0}));
        // Both points are worked out before this, as the icon's place on screen depends on its
        // parent. The call hands over ownership, which passes on to the board.
        auto moved = prize->removeFromParent(false);
        if (!moved) return complete();
        auto& flying = board->addChild(std::move(moved));
        flying.setPosition(onBoard.x, onBoard.y);
        _flying = &flying;
        auto& tween = clock()->tween(flying, STEP_SECONDS, EASE);
        tween.moveTo(target.x, target.y);
        tween.onComplete([this] { complete(); });
    });
}

// Ends the chain. An ordinary landing pays out on screen and frees the controls; a closed lap
// skips all that and leaves them locked until initView() has the new board.
void TanBaoPage::complete() {
    if (left()) return;
    _chain = false;
    ++_played;
    if (closedLap(_prePos, _curPos)) {
        // The new lap's prizes come with the board's state; a roll waits for it.
        _awaitState = true;
        data::tanbaoData().requestQuery();
        if (_pieceEffect) _pieceEffect->stopAll();
        showPiece(true);
        return;
    }
    auto* icon = square(_curPos);
    if (icon && icon->itemInfo()) {
        // The square's own text names the prize for this type and for a roll that stays on 0;
        // otherwise the server's message does. Either way this must come before the item info is
        // cleared below.
        const bool named = icon->itemInfo()->type == TanBaoManager::TYPE_SANBEI || (_prePos == 0 && _curPos == 0);
        croe::GameHandle::getInstance().addSystemNotice("恭喜你获得" + (named ? icon->itemName() : _msg));
    }
    _shownFree = _freeCnt;
    if (auto* text = _free.get()) text->setText(std::to_string(_shownFree));
    showPlayerMoney();
    if (icon) {
        // With icon and info both gone, a later landing here finds no prize and skips flight and
        // notice.
        icon->removeCell();
        icon->setItemInfoValue(std::nullopt);
    }
    if (auto* flown = _flying.get()) flown->removeFromParent(true);
    // Must precede the loop's next step: the other way round, the buttons would be open while its
    // request is under way.
    setControls(true);
    if (_auto) autoRequestTen();
}

// The count drops before it is tested: the first call takes it from 10 to 9, the tenth to 0, and
// the eleventh reaches -1 and stops, which makes ten rolls. complete() calls it after an ordinary
// landing, initView() after a closed lap.
void TanBaoPage::autoRequestTen() {
    --_autoNum;
    _auto = true;
    if (_autoNum < 0) return stopAuto();
    if (_awaitState) return;
    // Tested at every step, so the loop ends early once the free rolls and the gold are used up.
    if (_freeCnt <= 0 && !store().checkYuanBaoEnough(PRICE)) return stopAuto();
    setControls(false);
    data::tanbaoData().requestDie();
}

// The count goes back to ten so that the next press starts a full series.
void TanBaoPage::stopAuto() {
    _auto = false;
    _autoNum = TEN;
    setControls(true);
}

void TanBaoPage::setData(kit::From<Keys::TANBAO_GAIN>, const std::shared_ptr<net::data::huodong::DieGain>& gains) {
    std::vector<int> tally;
    for (const auto& count : gains->gains.value()) tally.push_back(net::data::EcmaConvert::toInt32(count));
    // Stored before the window is made, which gets no data through its constructor.
    data::tanbaoData().gains = std::move(tally);
    components::KLPopUpManager::addPopUp(std::make_unique<TanBaoGainwidow>());
}

// Only sends the request; the window opens when the answer reaches the TANBAO_GAIN handler.
void TanBaoPage::openGains() {
    components::Loading::showLoading();
    data::tanbaoData().requestQueryGain();
}

// The quit button stays enabled during a roll, so the refusal is made here. It also covers the
// wait for a new lap's board, when the controls are still locked.
void TanBaoPage::quit() {
    if (rolling()) {
        croe::GameHandle::getInstance().addSystemNotice(BUSY);
        return;
    }
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::QIYU_PAGE);
}

// There is no separate flag: enabling or disabling the once button anywhere changes this answer.
// Before the board is drawn it is false.
bool TanBaoPage::rolling() const {
    auto* once = _once.get();
    return once && !once->isEnabled();
}

void TanBaoPage::setControls(bool enabled) {
    // The gains and quit buttons are left out, so they react during a roll too.
    for (auto* button : {_ten.get(), _once.get(), _die.get()})
        if (button) button->setEnabled(enabled);
}

void TanBaoPage::showMoney(int gold, int silver) {
    // Remembered because a paid roll takes the price off the shown amount, not off the player's
    // data.
    _shownGold = gold;
    if (auto* label = _gold.get()) label->setText(std::to_string(gold));
    if (auto* label = _silver.get()) label->setText(silverText(silver));
}

void TanBaoPage::showPlayerMoney() { showMoney(playerGold(), playerSilver()); }

void TanBaoPage::showPiece(bool shown) {
    if (auto* piece = _piece.get()) piece->setVisible(shown);
}

bool TanBaoPage::left() const { return disposed(); }

TanBaoItemIcon* TanBaoPage::square(int i) const {
    // Null for an index off the ring as well as for a square that no longer exists; callers test
    // for it.
    return i >= 0 && i < SQUARES ? _squares[std::size_t(i)].get() : nullptr;
}
engine::display::Image* TanBaoPage::piece() const { return _piece.get(); }
engine::display::Image* TanBaoPage::halo() const { return _halo.get(); }
components::KLButton* TanBaoPage::dieButton() const { return _die.get(); }
components::KLButton* TanBaoPage::onceButton() const { return _once.get(); }
components::KLButton* TanBaoPage::tenButton() const { return _ten.get(); }
components::KLButton* TanBaoPage::gainsButton() const { return _gains.get(); }
components::KLButton* TanBaoPage::quitButton() const { return _quit.get(); }
engine::display::TextField* TanBaoPage::freeText() const { return _free.get(); }
components::KLIconLabel* TanBaoPage::goldLabel() const { return _gold.get(); }
components::KLIconLabel* TanBaoPage::silverLabel() const { return _silver.get(); }

void TanBaoPage::dispose() {
    // The flags fall first, so a callback set off by what follows finds no chain or loop to
    // continue. The effects go before the base class is disposed, as they hold plain pointers to
    // layers on the board.
    _auto = false;
    _chain = false;
    _pieceEffect.reset();
    _haloEffect.reset();
    _dieEffect.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::tanbao
