/*
 * Lists the level prizes and sends claims for them. A draw takes the player's level, forgets the
 * levels hidden since the last draw and hands the stored prize list to the list control, which
 * calls LevelPrizeElementRender for its rows. A claim changes nothing on the page by itself; its
 * answer adds the level to _claimed and refills the rows, where showsButton leaves the button out.
 */
#include "client/ui/displays/qiyu/LevelPrizeCell.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using data::qiyu::LevelPrizeRow;
using welcome::UIConfig;

// The claim button's edge from the row's right, and its top from the row's top.
constexpr float BUTTON_RIGHT = 10;
constexpr float BUTTON_TOP = 22;

}  // namespace

LevelPrizeCell::LevelPrizeCell() : HubCell(Kind::LEVEL_PRIZE, ATLAS) {}

LevelPrizeCell::~LevelPrizeCell() = default;

void LevelPrizeCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Builder title = cell.within(parts::wideStrip(cell, bg.box.y + bg.px(130)));
    title.text(TITLE, kit::area().left(25).right(25), parts::stripLine(UIConfig::COLOR_NEW_WHITE, true));

    auto& store = croe::GameHandle::getInstance().data();
    // Without a player the level is 0, which leaves the buttons of all prizes above level 0
    // disabled. This and the clearing of _claimed come before setRows because the row renderer
    // reads both.
    _playerLevel = store.player ? store.player->level : 0;
    _claimed.clear();
    const float top = title.box().y + title.box().height + 5;
    // The bottom margin is the space below the background plus 25: in a cell 960 high with the
    // background ending at 900 it is 85, so the list ends 25 above the background's edge.
    auto& rows = cell.list<LevelPrizeRow>(
        kit::area().top(top).bottom(cell.height() - (bg.box.y + bg.box.height) + 25),
        {.rowHeight = ROW_HEIGHT, .gap = ROW_GAP},
        [this](kit::Cell& row, const LevelPrizeRow& prize) { LevelPrizeElementRender(row, prize); });
    _rows = &rows;
    rows.setRows(data::qiyuData().getLevelPrizeList());
}

// Two sources count: geted is the claim as stored when the list was read, _claimed holds the
// answers that came after it.
bool LevelPrizeCell::showsButton(const LevelPrizeRow& row) const { return !row.geted && !_claimed.contains(row.level); }

void LevelPrizeCell::LevelPrizeElementRender(kit::Cell& cell, const LevelPrizeRow& row) {
    const kit::Builder& box = cell.build();
    const kit::Builder shared = box.withAtlas(GameUI::atlas_icon2());
    const kit::Size ground = shared.regionSize("listBg_none");
    const kit::Builder onGround = box.within(kit::area(ground.width, ground.height).centreX().centreY());
    shared.within(onGround.box()).image("listBg_none", kit::topLeft());
    auto line = onGround.row(kit::centreLeft(5), 0);
    line.align(engine::ui::Align::Center);
    // Ids 1 to 3 have icons of their own and from 4 on they share one: id 7 shows icon_4.
    line.image("icon_" + std::to_string(std::min(row.id, 4)));
    // "升级到 N 级送": the level stands between the words, red on a plate of its own.
    const kit::TextStyle dark = parts::boldLine(UIConfig::COLOR_SHEN_ZHONG, false);
    parts::fitText(line, "升级到", dark);
    parts::platedText(onGround, line, std::to_string(row.level), parts::boldLine(UIConfig::COLOR_RED, false));
    parts::fitText(line, "级送", dark);
    // Prizes 1 and 3 give something besides gold, so their picture and a plus sign go before the
    // gold label.
    if (row.id == 1 || row.id == 3) {
        line.image(row.id == 1 ? "v1" : "v2");
        parts::platedText(onGround, line, "+", parts::boldLine(UIConfig::COLOR_RED, false));
    }
    parts::goldLabel(onGround, line, row.prize, dark);
    // Has to stay above the return for claimed rows, or those would miss the final arrangement of
    // their line.
    line.rearrange();
    if (!showsButton(row)) return;
    // The ground is centred in the row, so half the width left over is added to the edge. A row
    // 600 wide with a ground of 560 gives 10 + 20 = 30 from the row's right, which is 10 from the
    // ground's.
    auto& button = cell.button(parts::cellButton(atlas(), "btn_get", "btn_get_down", "btn_get_disabled"),
                               kit::topRight(-(BUTTON_RIGHT + (cell.width() - onGround.box().width) / 2), BUTTON_TOP),
                               [this, level = row.level] { claim(level); });
    button.setEnabled(row.level <= _playerLevel);
}

// The level is not marked as claimed here, so the button stays until an answer names that level.
void LevelPrizeCell::claim(int level) {
    components::Loading::showLoading();
    data::qiyuData().requestGainPrize(level);
}

void LevelPrizeCell::setData(kit::From<game::dataCenter::ClientDataType::LEVEL_GAIN_RES>,
                             const std::shared_ptr<net::data::huodong::LevelPrizeGainRes>& res) {
    // An answer for an undrawn page can be dropped, because the next draw clears _claimed and
    // reads the prize list again.
    if (!drawn()) return;
    // Inserted before the refill, which would otherwise draw the button once more. A repeated
    // answer for the same level adds nothing to the set.
    _claimed.insert(res->level);
    if (auto* rows = _rows.get()) rows->refill();
}

kit::List<LevelPrizeRow>* LevelPrizeCell::rows() const { return _rows.get(); }

}  // namespace client::ui::displays::qiyu
