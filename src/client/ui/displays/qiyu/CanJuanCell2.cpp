/*
 * Lays out a grid of skill blocks from an activity entry's rows and keeps the blocks in step with
 * pushed counts. Each block holds its own copy of a row and offers robbing or merging, depending
 * on the kinds of piece held; both actions go through the shared fragment manager. A push rebuilds
 * the matching block in place, and that block's row is then copied back into the cell, so a later
 * full redraw starts from the same counts. The icon pool's callback reaches the blocks through
 * weakly held references, which is why teardown empties those first.
 */
#include "client/ui/displays/qiyu/CanJuanCell2.h"

#include <algorithm>
#include <utility>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/canjuan/CanjuanSkill.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/skill/SkillInfoPanel2.h"
#include "client/ui/displays/skill/SkillInfoPanel92.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/CountBadge.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::qiyu {

namespace {

constexpr float BLOCK_WIDTH = 160;
constexpr float PLATE_HEIGHT = 200;
constexpr float ICON_BAND = 125;
// The button band starts at 204, and its 60 makes a block 264 high. ROW_GAP is measured from top
// to top, so 283 leaves 19 between two rows.
constexpr float BUTTON_TOP = PLATE_HEIGHT + 4;
constexpr float BLOCK_HEIGHT = BUTTON_TOP + 60;

// Can be null, so callers test the result before using it.
data::CanJuanDataManager* fragments() { return croe::GameHandle::getInstance().data().canjuanData.get(); }

kit::TextStyle blockText() {
    // Light on the block's dark plate.
    kit::TextStyle style = kit::styles::onDark();
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    return style;
}

}  // namespace

// Counts kinds, not copies: pieces with counts 2, 0 and 1 give 2, and an empty list gives 0. With
// a canjuanType of 3 the line then reads "2/3".
int CanJuanCell2::ownedKinds(const SkillRow& row) {
    return static_cast<int>(
        std::count_if(row.canjuans.begin(), row.canjuans.end(), [](const auto& piece) { return piece.count > 0; }));
}

std::string CanJuanCell2::fragmentLine(const SkillRow& row) {
    return std::to_string(ownedKinds(row)) + "/" + std::to_string(row.canjuanType);
}

// --- a skill's block ---

CanJuanCell2::SuiPianCell::SuiPianCell(kit::Builder::Atlas cellAtlas, SkillRow row, int poolId)
    : _atlas(std::move(cellAtlas)), _data(std::move(row)), _poolId(poolId) {
    draw();
}

CanJuanCell2::SuiPianCell::~SuiPianCell() = default;

void CanJuanCell2::SuiPianCell::draw() {
    const kit::Builder block(*this, _atlas, _subscriptions, kit::Box{0, 0, BLOCK_WIDTH, BLOCK_HEIGHT});
    block.skin(kit::picture("teamBg", GameUI::atlas_icon2()), kit::area().height(PLATE_HEIGHT).top(0));
    const kit::Builder band = block.within(kit::area().height(ICON_BAND).top(0));
    auto& icon = band.put(std::make_unique<components::SkillIcon>(_data.skillId, _poolId), kit::centre());
    _icon = &icon;
    icon.setTouchable(true);
    _subscriptions += icon.addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& event) {
        auto& touch = static_cast<engine::display::TouchEvent&>(event);
        // The icon is looked up when the touch arrives, so a touch after it has gone is ignored.
        // Propagation stops only for a completed tap; other touches go on to the parents.
        if (auto* target = _icon.get(); target && _tap.handle(touch, *target)) {
            touch.stopPropagation();
            openPanel();
        }
    });
    auto& badge = block.put(std::make_unique<kit::CountBadge>(kit::CountBadge::Look{}),
                            kit::at(block.boxOf(icon).x + block.boxOf(icon).width - 24, block.boxOf(icon).y + 76));
    badge.show(_data.count);
    // The badge's own text decides whether there is a badge: if show() leaves it empty, the
    // reference is dropped and badgeCount() gives -1.
    _badge = badge.text().empty() ? nullptr : &badge;
    block.text(_data.name, kit::area(0, 28).across(4).top(ICON_BAND), blockText());
    _line = &block.text(fragmentLine(_data), kit::area(0, 28).across(4).top(ICON_BAND + 32), blockText());
    drawButton();
}

void CanJuanCell2::SuiPianCell::drawButton() {
    if (auto* old = _button.get()) old->removeFromParent(true);
    _buttonSubscriptions.clear();
    // Decided once and captured by value, so the picture and the action cannot disagree. New
    // counts therefore need a new button: with six kinds needed, five held give the rob button and
    // six the merge button.
    const bool merge = merges();
    kit::Look look = kit::looks::red(merge ? "hebing_upSkin" : "qiangduo_upSkin");
    look.downIcon = merge ? "hebing_downSkin" : "qiangduo_downSkin";
    look.icons = _atlas;
    const kit::Builder below(*this, _atlas, _buttonSubscriptions, kit::Box{0, BUTTON_TOP, BLOCK_WIDTH, 60});
    _button = &below.button(look, kit::topCentre(), [this, merge] {
        if (merge)
            onHeChengHandler();
        else
            onQiangDuoHandler();
    });
}

int CanJuanCell2::SuiPianCell::badgeCount() const {
    const kit::CountBadge* badge = _badge.get();
    // The empty text is ruled out first because std::stoi throws on it.
    return badge && !badge->text().empty() ? std::stoi(badge->text()) : -1;
}

void CanJuanCell2::SuiPianCell::updateView(const net::data::canjuan::CanjuanSkill& skill) {
    // Only the pieces and the copies come from the push; the name, the skill id and the number of
    // kinds needed stay as the row first gave them.
    _data.canjuans = skill.canjuan.value();
    _data.count = skill.skill_count;
    // Drawn again whole: the line, the badge and the button follow the new counts.
    _subscriptions.clear();
    _buttonSubscriptions.clear();
    removeAllChildren();
    // Emptied so that drawButton() finds no earlier button to remove; the children are already
    // gone.
    _button = nullptr;
    draw();
}

void CanJuanCell2::SuiPianCell::updateHeader() { flatten(); }

void CanJuanCell2::SuiPianCell::openPanel() const {
    net::data::skill::SkillData skill;
    skill.itemid = _data.skillId;
    skill.level = 1;
    const auto& setting = GlobalVars::setting();
    // Without a setting the plain SkillInfoPanel2 opens, as it does when openCVR is off. Both
    // panels get the skill at level 1 together with the block's row.
    if (setting && setting->openCVR)
        components::KLPopUpManager::addPopUp(
            std::make_unique<skill::SkillInfoPanel92>(skill, 0, skill::SkillInfoPanel2::FRAGMENT_TITLE, _data));
    else
        components::KLPopUpManager::addPopUp(
            std::make_unique<skill::SkillInfoPanel2>(skill, 0, skill::SkillInfoPanel2::FRAGMENT_TITLE, _data));
}

void CanJuanCell2::SuiPianCell::onQiangDuoHandler() {
    auto* canjuan = fragments();
    if (!canjuan) return;
    // Must be set before the page is swapped: the holder list reads it while initializing to know
    // whose holders to request.
    canjuan->selectSkillId = _data.skillId;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::CANJUAN_OWNER_LIST_VIEW);
    canjuan->curSkillGot = ownedKinds(_data);
    canjuan->curSkillTotal = _data.canjuanType;
}

// Changes no counts here; the block's row changes only in updateView(), when a push brings new
// numbers.
void CanJuanCell2::SuiPianCell::onHeChengHandler() {
    components::Loading::showLoading();
    if (auto* canjuan = fragments()) canjuan->requestCanjuanMerge(_data.skillId);
}

void CanJuanCell2::SuiPianCell::dispose() {
    // The listeners capture this, so they go before the sprite is torn down.
    _subscriptions.clear();
    _buttonSubscriptions.clear();
    Sprite::dispose();
}

// --- the cell ---

CanJuanCell2::CanJuanCell2(const data::qiyu::ActivityEntry& entry)
    : HubCell(Kind::CAN_JUAN, ATLAS),
      _skills(entry.skills),
      _pool(::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
          for (SuiPianCell* block : blocks()) block->updateHeader();
      })) {}

CanJuanCell2::~CanJuanCell2() = default;

// Blocks that no longer exist are left out, so a position in the result need not match a position
// in _skills. Match by skill id, as setData() does.
std::vector<CanJuanCell2::SuiPianCell*> CanJuanCell2::blocks() const {
    std::vector<SuiPianCell*> shown;
    for (const auto& block : _blocks)
        if (auto* b = block.get()) shown.push_back(b);
    return shown;
}

void CanJuanCell2::drawUI() {
    kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    // Rounds up: four skills give (4 + 2) / 3 = 2 rows.
    const int rows = (static_cast<int>(_skills.size()) + COLUMNS - 1) / COLUMNS;
    const float gridWidth = (COLUMNS - 1) * COLUMN_GAP + BLOCK_WIDTH;
    // Without the lower limit of one row, an empty list would give a height of -19. Two rows give
    // 283 + 264 = 547.
    const float gridHeight = static_cast<float>(std::max(rows, 1) - 1) * ROW_GAP + BLOCK_HEIGHT;
    const float bandTop = bg.box.y + bg.px(TOP_BAND);
    // The width counts all three columns even when fewer are filled, so a single skill stands in
    // the left column, not in the middle.
    const float left = (cell.width() - gridWidth) / 2;
    const float top = bandTop + (bg.box.y + bg.box.height - bandTop - gridHeight) / 2;
    for (std::size_t i = 0; i < _skills.size(); ++i) {
        // Fills row by row: index 4 lands in column 1 of row 1, at left + 180 and top + 283.
        const float x = left + static_cast<float>(i % COLUMNS) * COLUMN_GAP;
        const float y = top + static_cast<float>(i / COLUMNS) * ROW_GAP;
        auto& block = cell.add(std::make_unique<SuiPianCell>(atlas(), _skills[i], _pool.id()), kit::at(x, y));
        _blocks.emplace_back(&block);
    }
}

// drawUI() only appends, so the list has to be emptied before the blocks are drawn anew.
void CanJuanCell2::onStrip() { _blocks.clear(); }

void CanJuanCell2::setData(std::string_view, const croe::UiData& value) {
    const auto skill = value.get<net::data::canjuan::CanjuanSkill>();
    // A value of another type is ignored, and so is a push that comes before the cell is drawn.
    if (!skill || !drawn()) return;
    for (SuiPianCell* block : blocks()) {
        if (block->data().skillId != skill->skill_id) continue;
        block->updateView(*skill);
        // The cell's rows follow, for a later drawing.
        for (SkillRow& row : _skills)
            if (row.skillId == skill->skill_id) row = block->data();
        return;
    }
}

void CanJuanCell2::updateData(const data::qiyu::ActivityEntry& entry) {
    // An empty slice keeps the present rows and blocks instead of clearing the grid.
    if (entry.skills.empty()) return;
    _skills = entry.skills;
    redraw();
}

void CanJuanCell2::dispose() {
    if (disposed()) return;
    // The pool's callback captures this and walks the blocks, so the references and the pool
    // handle are released before the base is disposed.
    _blocks.clear();
    _pool.reset();
    HubCell::dispose();
}

}  // namespace client::ui::displays::qiyu
