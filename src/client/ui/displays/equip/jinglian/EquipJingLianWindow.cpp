/*
 * Runs the refining page: the player spends materials from the bag to earn points towards a
 * piece's next stage. createUI draws everything from the model; a tap on a material goes through
 * chooseUnit, which records the unit and previews points and stage without touching the model.
 * refine sends the recorded units, and the reply enters at setData, updates the model and redraws
 * the page. _reqclData has a value exactly while units are chosen, and both refine and close
 * decide by it. Points are held in two ways: within the current stage in the model, and summed
 * from stage 0 in _jinduNumTmp.
 */
#include "client/ui/displays/equip/jinglian/EquipJingLianWindow.h"

#include <algorithm>

#include "client/common/KLUtil.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/JingLianRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/EquipJingLianData.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianCell.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/EventType.h"
#include "engine/ui/ProgressBar.h"

namespace client::ui::displays::equip::jinglian {

namespace {

using data::EquipDataManager;
using kit::Builder;
using Json = engine::codec::Json;

constexpr float INFO_Y = 10;
constexpr float INFO_HEIGHT = 150;
constexpr float GRADE_X = 170;
constexpr float STAGE_X = GRADE_X + 150;
constexpr float BAR_Y = 190;
constexpr float MATERIALS_Y = 250;
constexpr float CELL = 100;
constexpr float CELL_GAP = 15;

// Dereferenced without a test: the equipment manager must exist before this window is constructed.
EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

// The requirement of a stage for a grade; 0 where the table or the grade has none.
int requirement(int grade, int stage) {
    const auto* req = common::dat::row(common::dat::JINGLIAN_SHEET, common::dat::JINGLIAN_REQ);
    const auto* row = req ? req->find(std::to_string(stage)) : nullptr;
    return row ? net::data::EcmaConvert::toInt32(row->of(grade).value_or(0)) : 0;
}

}  // namespace

// The model is taken here, so the opener must have set equipJLData first. Without one the page
// keeps its empty board, as createUI returns at once.
EquipJingLianWindow::EquipJingLianWindow() : _model(manager().equipJLData) {
    addAtlas(ATLAS);
    // Sets the page that close will swap to, replacing whatever an earlier screen stored there.
    manager().equipOperateFromPage = data::KLUiType::EQUIP_PAGE;
    // The cells redraw themselves when their pictures arrive.
    _pool = client::common::image::ResTexturePool::getInstance().addOnePool();
}

EquipJingLianWindow::~EquipJingLianWindow() = default;

// Stages above the top one are read as the top one, so asking for the stage after the last still
// gives the bar a maximum.
int EquipJingLianWindow::getDjMaxJinDu(int grade, int stage) { return requirement(grade, std::min(stage, MAXLV)); }

// The points needed to get from stage 0 to the given stage. With requirements of 100, 200 and 300,
// stage 2 gives 300 and stage 0 gives 0. A requirement of 0 marks the end of the table and stops
// the sum.
int EquipJingLianWindow::getDjTotalJinDu(int grade, int stage) {
    int total = 0;
    for (int n = 1; n <= std::min(stage, MAXLV); ++n) {
        const int need = requirement(grade, n);
        if (need <= 0) break;
        total += need;
    }
    return total;
}

// The stage that a sum of points counted from stage 0 reaches. With requirements of 100, 200 and
// 300, a total of 350 pays for stages 1 and 2, and the 50 left do not cover stage 3, so the result
// is 2.
int EquipJingLianWindow::getUpDengJie(int grade, int total, int curStage) {
    int left = total;
    int reached = 0;
    for (int n = 1; n <= MAXLV; ++n) {
        const int need = requirement(grade, n);
        // A stage comes only after the one below it: the walk ends at the first stage the
        // table lacks or the points do not cover.
        if (need <= 0 || left < need) break;
        left -= need;
        reached = n;
    }
    // The preview never falls below the stage the piece already has, even where the table gives
    // less for its points.
    return std::max(reached, curStage);
}

void EquipJingLianWindow::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void EquipJingLianWindow::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const Builder content = kit::titledBoard(page, TITLE).content;
    // A sprite of its own holds what changes, so createUI can empty and refill it while the board
    // and title stay.
    _content = &content.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    _contentSize = {content.width(), content.height()};
    createUI();
}

void EquipJingLianWindow::createUI() {
    if (!_model || !_content.get()) return;
    // The touch listeners hold plain references to their cells, so they are dropped before the
    // cells are removed.
    _contentSubscriptions.clear();
    _content->removeAllChildren();
    _cailiaos.clear();
    const data::EquipJingLianData& model = *_model;
    // Preview state starts again from the model: the stage last previewed is the current one.
    _djTmp = model.curStage;
    const float width = _contentSize.width;
    const Builder content(*_content.get(), getAtlas(ATLAS), _contentSubscriptions, {0, 0, width, _contentSize.height});
    const Builder icons = content.withAtlas(GameUI::atlas_icon());

    content.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, {20, INFO_Y, width - 40, INFO_HEIGHT});
    content.put(std::make_unique<EquipJingLianCell>(model.equipid, _pool.id(), model.curStage, model.qianhuaLevel),
                kit::at(40, INFO_Y + 25));
    kit::TextStyle name = kit::styles::windowBold();
    name.markup = false;
    content.text(model.equipName, {GRADE_X, INFO_Y + 20, 300, 36}, name);
    icons.image("icon_apt_" + std::to_string(model.pinJi), GRADE_X, INFO_Y + 70);
    components::listRender::EquipRowParts::iconLabel(icons, "level", std::to_string(model.qianhuaLevel),
                                                     kit::at(GRADE_X + 60, INFO_Y + 76), 80);
    showDengJie();

    auto bar = std::make_unique<engine::ui::ProgressBar>();
    bar->setBackgroundSkin(common::KLUtil::getImage("bar_hp_bg", GameUI::atlas_icon2()));
    bar->setFillSkin(common::KLUtil::getImage("bar_hp_fillskin", GameUI::atlas_icon2()));
    bar->setTouchable(false);
    const kit::Box barBox{40, BAR_Y, width - 80, 30};
    _bar = &content.add(std::move(bar), barBox.x, barBox.y);
    _bar->setSize(barBox.width, barBox.height);
    content.nine(GameUI::atlas_icon2(), "bar_hp_mask", {6, 6, 1, 1}, barBox)->setTouchable(false);
    kit::TextStyle onBar = kit::styles::onDark();
    onBar.hAlign = engine::display::TextField::HAlign::CENTER;
    onBar.markup = false;
    _barText = &content.text("", barBox, onBar);
    _barText->setTouchable(false);
    showProgress(model.curJindu, model.maxJindu);
    // The bar shows points within the stage, but the running sum starts at stage 0. With
    // requirements of 100 and 200, a piece at stage 1 with 50 points starts at 150.
    _jinduNumTmp = model.curJindu + getDjTotalJinDu(model.pinJi, model.curStage);

    auto buttons = content.row(kit::bottomCentre(0, -20), 120);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    _close = &buttons.button(close, [this] { this->close(); });
    kit::Look refineLook = kit::looks::redBig("btn_jinglian_click");
    refineLook.downIcon = "btn_jinglian_clicked";
    refineLook.disabled = "btn_big_disabled";
    refineLook.disabledIcon = "btn_jinglian_disable";
    _refine = &buttons.button(refineLook, [this] { refine(); });
    showCaiLiao();
}

// Taking away the arrow and the next stage as well makes this the way to end a preview; resectView
// relies on that. Stage 0 has no picture.
void EquipJingLianWindow::showDengJie() {
    for (auto* ref : {&_stageIcon, &_arrow, &_nextStageIcon})
        if (auto* shown = ref->get()) shown->removeFromParent(true);
    if (!_model || !_content.get()) return;
    const Builder stages(*_content.get(), GameUI::atlas_equip_jinglian(), _contentSubscriptions);
    if (_model->curStage > 0)
        _stageIcon = stages.image("dengjie_" + std::to_string(_model->curStage), STAGE_X, INFO_Y + 66);
}

void EquipJingLianWindow::showProgress(int value, int maximum) {
    if (auto* bar = _bar.get()) {
        bar->setMinimum(0);
        bar->setMaximum(static_cast<float>(maximum));
        bar->setValue(static_cast<float>(value));
    }
    if (auto* text = _barText.get()) text->setText(std::to_string(value) + "/" + std::to_string(maximum));
}

void EquipJingLianWindow::showCaiLiao() {
    for (auto& ref : _cailiaos)
        if (auto* cell = ref.get()) cell->removeFromParent(true);
    _cailiaos.clear();
    if (!_model || !_content.get()) return;
    const float width = _contentSize.width;
    const Builder content(*_content.get(), getAtlas(ATLAS), _contentSubscriptions, {0, 0, width, _contentSize.height});
    // Rounded up to whole rows, with at least one so that an empty list still gets its panel. One
    // row makes the panel 130 high, two make it 245.
    const int rows = std::max<int>(1, (static_cast<int>(_model->items.size()) + PER_ROW - 1) / PER_ROW);
    content.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
                 {20, MATERIALS_Y, width - 40, rows * (CELL + CELL_GAP) + CELL_GAP});
    for (std::size_t i = 0; i < _model->items.size(); ++i) {
        // Cells stand 115 apart, so the second in a row starts at 155.
        const float x = 40 + static_cast<float>(i % PER_ROW) * (CELL + CELL_GAP);
        const float y = MATERIALS_Y + CELL_GAP + static_cast<float>(i / PER_ROW) * (CELL + CELL_GAP);
        auto& cell = content.put(std::make_unique<EquipCaiLiaoCell>(_model->items[i], _pool.id()), kit::at(x, y));
        // Lacking materials are added too: the position in _cailiaos has to match the one in the
        // model's items, because the listener passes that index to chooseUnit.
        _cailiaos.emplace_back(&cell);
        // A material the bag lacks never reacts.
        if (cell.count() <= 0) {
            cell.setTouchable(false);
            continue;
        }
        _contentSubscriptions +=
            cell.addEventListener(engine::display::EventType::TOUCH, [this, i, &cell](engine::core::Event& e) {
                if (static_cast<engine::display::TouchEvent&>(e).getTouch(cell, engine::display::TouchPhase::ENDED))
                    chooseUnit(i);
            });
    }
}

std::string EquipJingLianWindow::progressText() const {
    const auto* text = _barText.get();
    return text ? text->text() : std::string();
}

// Takes one unit of a material: it is recorded for the request, leaves the badge, and adds its
// points to the running sum, from which stage and bar are worked out anew.
void EquipJingLianWindow::chooseUnit(std::size_t index) {
    if (!_model || index >= _cailiaos.size()) return;
    EquipCaiLiaoCell* cell = _cailiaos[index].get();
    // The badge is the limit: once it reads 0, further taps do nothing, so no more units are
    // recorded than the bag held.
    if (!cell || cell->count() <= 0) return;
    // Undoes the disabling done in refine, so that a new choice can be sent.
    if (auto* button = _refine.get()) button->setEnabled(true);
    // Created at the first unit and not earlier, because its mere presence means that something is
    // chosen.
    if (!_reqclData) _reqclData.emplace();
    ++(*_reqclData)[std::to_string(cell->itemid())];
    cell->setCount(cell->count() - 1);
    _jinduNumTmp += cell->cellData().addJindu;
    const int grade = _model->pinJi;
    const int reached = getUpDengJie(grade, _jinduNumTmp, _model->curStage);
    // The arrow and target are redrawn when the preview climbs past the last one shown; units that
    // stay within a stage change the bar alone.
    if (reached > _djTmp && _content.get()) {
        for (auto* ref : {&_arrow, &_nextStageIcon})
            if (auto* shown = ref->get()) shown->removeFromParent(true);
        const Builder stages(*_content.get(), GameUI::atlas_icon(), _contentSubscriptions);
        _arrow = stages.image("arrow", STAGE_X + 70, INFO_Y + 72);
        _nextStageIcon = stages.withAtlas(GameUI::atlas_equip_jinglian())
                             .image("dengjie_" + std::to_string(reached), STAGE_X + 120, INFO_Y + 66);
        _djTmp = reached;
    }
    // Turns the sum back into points within the stage. With requirements of 100, 200 and 300, a
    // sum of 310 reaches stage 2 and leaves 10, so the bar reads "10/300".
    const int within = reached > 0 ? _jinduNumTmp - getDjTotalJinDu(grade, reached) : _jinduNumTmp;
    showProgress(within, getDjMaxJinDu(grade, reached + 1));
}

// The request maps item ids to units and names the piece by owner, position and uid. With nothing
// chosen, materials is an empty object, not a missing key.
EquipJingLianWindow::Json EquipJingLianWindow::payload() const {
    Json materials = Json::object();
    if (_reqclData)
        for (const auto& [id, units] : *_reqclData) materials[id] = units;
    return {{"materials", materials},
            {"teamMember", _model ? _model->teamMember : -1},
            {"memberPos", _model ? _model->memberPos : 0},
            {"uid", _model ? _model->uid : std::string()}};
}

void EquipJingLianWindow::refine() {
    if (!_model) return;
    auto& hub = croe::GameHandle::getInstance();
    // The top stage is tested before the choice, so its notice appears even when units are chosen,
    // and nothing is sent.
    if (_model->curStage >= MAXLV) {
        hub.addSystemNotice(TOP_NOTICE);
        return;
    }
    if (!_reqclData) {
        hub.addSystemNotice(CHOOSE_NOTICE);
        return;
    }
    // Overlay and disabled button come before the request, so a second tap cannot send the same
    // units again.
    components::Loading::showLoading();
    if (auto* button = _refine.get()) button->setEnabled(false);
    manager().requestEquipJingLian(payload());
}

void EquipJingLianWindow::close() {
    // With units chosen, the first tap merely gives them back and the page stays; the next one
    // leaves.
    if (_reqclData) {
        resectView();
        return;
    }
    if (GameUI* ui = GameUI::current()) ui->swapPage(manager().equipOperateFromPage);
}

// Drops the choice without a request. The model was not touched by choosing, so points and stage
// are restored from it, and the badges are counted from the bag again.
void EquipJingLianWindow::resectView() {
    if (!_model) return;
    _djTmp = _model->curStage;
    _jinduNumTmp = _model->curJindu + getDjTotalJinDu(_model->pinJi, _model->curStage);
    showProgress(_model->curJindu, _model->maxJindu);
    _reqclData.reset();
    for (auto& ref : _cailiaos)
        if (auto* cell = ref.get()) cell->recsetCount();
    showDengJie();
}

void EquipJingLianWindow::setData(kit::From<Keys::EQUIP_JINGLIAN>, const std::shared_ptr<Json>& reply) {
    // Ends the overlay that refine put up, before the reply is examined, so a reply that
    // updateView ignores does not leave the page covered. The pointer itself must not be null.
    components::Loading::hideLoading();
    updateView(*reply);
}

void EquipJingLianWindow::updateView(const Json& reply) {
    if (!_model || !reply.is_object()) return;
    // The units were spent by this request; kept, they would be sent again with the next one and
    // make close act as an undo.
    _reqclData.reset();
    // A key the reply lacks keeps the model's value: a reply with currJingLianValue alone changes
    // the points and leaves level and stage.
    auto field = [&](const char* key, int fallback) {
        const auto it = reply.find(key);
        return it == reply.end() ? fallback : net::data::EcmaConvert::toInt32(*it);
    };
    data::EquipJingLianData& model = *_model;
    model.curJindu = field("currJingLianValue", model.curJindu);
    model.qianhuaLevel = field("strength", model.qianhuaLevel);
    model.curStage = field("jingLianLevel", model.curStage);
    // Held at the top stage, so the requirement looked up below stays within the table's range.
    model.nextStage = std::min(model.curStage + 1, MAXLV);
    // The maximum is looked up for grades 1 and 2; for other grades the model keeps the one it
    // has.
    if (model.pinJi == 1 || model.pinJi == 2) model.maxJindu = requirement(model.pinJi, model.nextStage);
    createUI();
}

// The window's own references, listeners and picture pool go first, and the base class is disposed
// last.
void EquipJingLianWindow::dispose() {
    _cailiaos.clear();
    _contentSubscriptions.clear();
    _subscriptions.clear();
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::equip::jinglian
