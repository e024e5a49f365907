/*
 * Draws one ranking row into a list cell and answers how tall that row is. The fill step sends the
 * two head kinds to a centred text block and any other type to the fleet layout with its badge,
 * texts, level and button. Both head texts are put together by killText, fed from the boss state
 * in the data centre and, for the summary, from the manager's stored summary. Nothing is kept here
 * between calls: a row brings its own data and atlases, and the button's handler holds its own
 * copy.
 */
#include "client/ui/displays/qiyu/drusk/PaiHangListRender.h"

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/ui/List.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::qiyu::drusk {

namespace {

using data::drusk::PaiHangData;
using game::dataCenter::ClientDataType;
using welcome::UIConfig;

constexpr engine::display::Rectangle GRID{30, 30, 1, 1};
constexpr float NAME_LEFT = 110;
constexpr float LEVEL_LEFT = 340;

// Names come from other players: every text of a row is drawn plain, never read as markup.
kit::TextStyle plain(float size, std::uint32_t color, bool bold = false) {
    kit::TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.markup = false;
    style.wordWrap = false;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    return style;
}

// Head text wraps, unlike the fleet texts, because whole sentences have to fit the row's width.
// Starting from the plain style keeps markup off, which matters here too: the last hitter's name
// is part of the sentence.
kit::TextStyle descStyle(float size) {
    kit::TextStyle style = plain(size, UIConfig::COLOR_NEW_WHITE);
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.wordWrap = true;
    return style;
}

void descRow(kit::Cell& cell, const PaiHangData& row, const std::string& text, float size) {
    cell.nine(row.atlas, "desc_bg", GRID);
    cell.text(text, kit::area().across(20).top(8).bottom(8), descStyle(size));
}

void contentRow(kit::Cell& cell, const PaiHangData& row) {
    cell.nine(row.atlas, "rank_bg", GRID);
    const kit::Builder art = cell.build().withAtlas(row.atlas);
    // Index 0 marks the last-hit entry, so it gets the badge; other rows show their index as a
    // number on a disc.
    if (row.index == 0) {
        art.image("last_kill", kit::centreLeft(15));
    } else {
        auto* disc = art.image("index_bg", kit::centreLeft(25));
        if (disc) {
            // The number is centred in the box the disc takes up, so it follows the picture's
            // size; without a disc no number is drawn.
            const kit::Box place = art.boxOf(*disc);
            art.text(std::to_string(row.index), place, [] {
                kit::TextStyle style = plain(float(FontSize::H2()), UIConfig::COLOR_BLACK, true);
                style.hAlign = engine::display::TextField::HAlign::CENTER;
                return style;
            }());
        }
    }
    // The name's width stops 5 short of the level column: 340 - 110 - 5 = 225, so it runs from 110
    // to 335.
    cell.text(row.playerName, kit::area(LEVEL_LEFT - NAME_LEFT - 5, 36).left(NAME_LEFT).top(14),
              plain(float(FontSize::LITTLE_SMALL()), UIConfig::COLOR_SHEN_HEI));
    cell.text(Lang::substitute(Lang::PAIHANGLISTRENDER_NOTICE_1, {std::to_string(row.hurt)}),
              kit::area(300, 40).left(NAME_LEFT).bottom(12),
              plain(float(FontSize::NORMAL()), UIConfig::COLOR_SHEN_ZHONG, true));
    const kit::Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    auto* icon = icons.image("icon_level", kit::at(LEVEL_LEFT, 16));
    // Digits are placed one by one to the right of the icon. For level 45, hei_4 stands 4 past the
    // icon's right edge and hei_5 starts 20 further on. Without the icon or the number atlas the
    // digits are left out.
    if (row.numAtlas && icon) {
        const kit::Builder digits = cell.build().withAtlas(row.numAtlas);
        const kit::Box after = cell.build().boxOf(*icon);
        float x = after.x + after.width + 4;
        for (char digit : std::to_string(row.level)) {
            digits.image(std::string("hei_") + digit, kit::at(x, after.y + 2));
            x += PaiHangListRender::DIGIT_STEP;
        }
    }
    kit::Look look;
    look.up = "btn_zhenrong_click";
    look.down = "btn_zhenrong_clicked";
    look.skins = row.atlas;
    look.icon = "btn_zhenrong_click_icon";
    look.downIcon = "btn_zhenrong_clicked_icon";
    look.icons = row.atlas;
    // The handler captures the row by value, as a click comes after this call has returned and the
    // reference may no longer be valid.
    cell.button(look, kit::centreRight(-15), [row] { PaiHangListRender::showZhenRong(row); });
}

}  // namespace

float PaiHangListRender::height(const PaiHangData& row) { return row.isContent() ? ROW_HEIGHT : DESC_HEIGHT; }

void PaiHangListRender::fill(kit::Cell& cell, const PaiHangData& row) {
    if (row.type == PaiHangData::DESC) {
        descRow(cell, row, descText(), float(FontSize::NORMAL()));
    } else if (row.type == PaiHangData::WORLD_BOSS_DESC) {
        descRow(cell, row, summaryText(), float(FontSize::LITTLE_SMALL()));
    } else {
        contentRow(cell, row);
    }
}

std::string PaiHangListRender::killText(int bossLevel, int totalSec, const std::string& lastHit) {
    if (lastHit.empty()) return std::string(Lang::PAIHANGLISTRENDER_NOTICE_2);
    // Integer division gives whole minutes, rounded down: 125 seconds reads as 2 and 59 seconds as
    // 0.
    return std::to_string(bossLevel) + "级深海巨妖在开战" + std::to_string(totalSec / 60) + "分钟后被" + lastHit +
           "击杀！伤害排行前十名的船队可获得" + bag::ItemNames::listName(data::DruskManager::TRAINING_ITEM) + "和" +
           bag::ItemNames::SILVER + "奖励。";
}

namespace {

std::shared_ptr<net::data::worldboss::WorldBossOpenInfo> openInfo() {
    return croe::GameHandle::getInstance().data().get(ClientDataType::DRUSKLAIXI_OPEN);
}

}  // namespace

std::string PaiHangListRender::descText() {
    const auto info = openInfo();
    // With no boss state stored, the empty name takes killText's early return, so the zeros never
    // appear in the text.
    if (!info) return killText(0, 0, "");
    return killText(info->bossLevel, info->totalSec, info->lastHitName.value_or(""));
}

std::string PaiHangListRender::summaryText() {
    const auto info = openInfo();
    const auto& summary = data::druskData().worldBossSummaryData;
    // Only the hitter comes from the summary; level and time are still read from the boss state. A
    // missing summary or a missing name both become an empty string, which selects the text for a
    // boss that was not killed.
    const std::string lastHit = summary ? summary->lastHit.name.value_or("") : std::string();
    return killText(info ? info->bossLevel : 0, info ? info->totalSec : 0, lastHit);
}

void PaiHangListRender::showZhenRong(const PaiHangData& row) {
    auto& game = croe::GameHandle::getInstance();
    // A row with server id 0 gets only the notice, and no request is sent.
    if (row.serverid == 0) {
        game.addSystemNotice(std::string(Lang::PAIHANGLISTRENDER_NOTICE_3));
        return;
    }
    if (auto* team = game.data().teamData.get()) team->requestShowTeam(row.serverid, row.playerid);
}

}  // namespace client::ui::displays::qiyu::drusk
