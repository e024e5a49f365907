/*
 * Shows a fragment that was just won, with every text and the picture derived from the fragment id
 * and the skill row it leads to. The window works from its own copy of the result, clears the
 * shared one after drawing, and forgets the robbery target when disposed.
 */
#include "client/ui/displays/qiyu/CanJuanSuccessPopWindow.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/CanJuanBookCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::qiyu {

namespace {

using kit::Builder;

constexpr float HEIGHT = 700;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// The skill of a fragment id.
const common::dat::ItemRow* skillOf(int canjuanId) {
    // Can be null when the sheet has no row for the skill, so fields read directly from it need a
    // test first.
    return common::dat::row(common::dat::SKILL_SHEET, common::enum_::ItemType::getSkillIdFromCanjuanId(canjuanId));
}

// The piece number is the fragment id's third digit.
int pieceOf(int canjuanId) { return (canjuanId / 100000) % 10; }

}  // namespace

CanJuanSuccessPopWindow::CanJuanSuccessPopWindow(net::data::canjuan::CanjuanRobRes res)
    : KLPopupWindow(true, true), _res(std::move(res)) {
    addAtlas(ATLAS);
    setDesignHeight(HEIGHT);
}

CanJuanSuccessPopWindow::~CanJuanSuccessPopWindow() = default;

CanJuanSuccessPopWindow::Texts CanJuanSuccessPopWindow::textsOf(int canjuanId) {
    using common::dat::ItemRow;
    const ItemRow* row = skillOf(canjuanId);
    const std::string name = common::dat::text(row, &ItemRow::name);
    // Piece 3 of a skill reads as its name followed by "碎片之3"; the note below opens with the same
    // string.
    const std::string piece = name + "碎片之" + std::to_string(pieceOf(canjuanId));
    // A skill without its fragment count names none (no "0" pieces).
    const std::string merge = row && row->merge > 0 ? std::to_string(row->merge) : std::string();
    // The strings fill Texts by position: headline, piece, desc, note. All four have the same
    // type, so reordering the fields would swap texts without a compile error.
    return {"恭喜船长，居然在对手身上搜出了一份" + name + "碎片，距离获得" + name + "又近了一步", piece,
            common::dat::text(row, &ItemRow::desc),
            piece + "是" + name + "的一部分碎片，收集齐" + merge + "份碎片后，通过拼合即可得到"};
}

void CanJuanSuccessPopWindow::configUI() {
    setTitle(TITLE);
    const Texts texts = textsOf(_res.canjuan_id);
    const Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, panelBox());
    panel.text(texts.headline, {20, 20, panel.width() - 40, 80}, kit::styles::windowBold());
    const long long skillId = common::enum_::ItemType::getSkillIdFromCanjuanId(_res.canjuan_id);
    const common::dat::ItemRow* row = skillOf(_res.canjuan_id);
    components::CanJuanBookCell::Piece piece;
    // Matches the fixed "获得数量:1" line further down; the two have to change together.
    piece.count = 1;
    piece.id = pieceOf(_res.canjuan_id);
    piece.skillId = int(skillId);
    // A missing row falls back to fruit type 0, so the cell is still drawn.
    piece.fruitType = row ? row->fruitType : 0;
    panel.put(std::make_unique<components::CanJuanBookCell>(piece, getAtlas(ATLAS)), kit::at(30, 115));
    // The texts start at 150, right of the book cell placed at 30, and the width less 170 leaves a
    // margin of 20 on the right.
    panel.text(texts.piece, {150, 110, panel.width() - 170, 34}, kit::styles::windowBold());
    panel.text(texts.desc, {150, 146, panel.width() - 170, 50}, kit::styles::rowText());
    panel.text("获得数量:1", {150, 198, panel.width() - 170, 30}, kit::styles::windowBold());
    panel.text(texts.note, {20, 250, panel.width() - 40, 90}, kit::styles::windowBody());
    // The button stands below the inner panel.
    const Builder window(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    window.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -40), [this] { onOk(); });
    // Cleared only after drawing; nothing in this window reads the shared result.
    if (auto& canjuan = dataCentre().canjuanData) canjuan->canjuanResult = nullptr;
    flatten();
}

void CanJuanSuccessPopWindow::onOk() {
    closeWindow();
    components::KLPopUpManager::popDelay();
}

void CanJuanSuccessPopWindow::dispose() {
    // Only the first call clears the target, so a repeated one leaves a newer target alone.
    if (disposed()) return;
    if (auto& canjuan = dataCentre().canjuanData) canjuan->canjuanRobberyTempObject.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu
