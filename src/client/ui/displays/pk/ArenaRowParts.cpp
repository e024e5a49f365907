/*
 * Holds the drawing pieces and rules that arena rows have in common. The row helpers put their
 * parts into a cell the caller is filling, and take colours from whether the row is the player's
 * own, marked by the type "me". Others measure how much list fits on the stage, or count and
 * shorten UTF-8 text without splitting a character. challenge is the gate in front of a fight
 * request: it decides whether the caller's send runs at all.
 */
#include "client/ui/displays/pk/ArenaRowParts.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/FaceCell.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/pk/UseItemWindow.h"
#include "client/ui/kit/StageBox.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/TextMarkup.h"

namespace client::ui::displays::pk::rowParts {

namespace {

using kit::Builder;

constexpr int HEAD_COUNT = 3;
constexpr float HEAD_GAP = 110;
constexpr float HEAD_LEFT = 110;
constexpr float HEAD_TOP = 45;
constexpr float RANK_X = 20;
constexpr float LEVEL_WIDTH = 90;

// The tab views start under the page's tab bar and end above the bottom bar.
constexpr float VIEW_TOP = 100 + 50 + 73;
constexpr float BOTTOM_BAR = 110;

kit::TextStyle rankStyle(bool light) {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::H1());
    // The own row's light background takes the figure in the dark row colour.
    style.color = light ? welcome::UIConfig::COLOR_ZHONG : welcome::UIConfig::COLOR_WHITE;
    style.bold = true;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    return style;
}

}  // namespace

kit::Look own(const kit::Builder::Atlas& atlas, std::string up, std::string down, std::string icon) {
    kit::Look look = kit::looks::skinned(std::move(up), std::move(down), std::move(icon));
    // Replaces the atlas the look was made with, so the skin names are searched in the one passed
    // in.
    look.skins = atlas;
    return look;
}

// The fixed parts take 223 above and 110 below, so a stage 1136 high leaves 803.
float viewHeight() { return kit::stageBox().height - VIEW_TOP - BOTTOM_BAR; }

float listHeight(float top, float rowHeight, float gap) {
    // The last row needs no gap after it, so one gap is added to the space before dividing. With
    // 700 free, rows of 152 and gaps of 8, 708 / 160 gives 4 rows, and the height is 4 * 160 - 8 =
    // 632. Too little space still gives one row.
    const float rows = std::max(1.f, std::floor((viewHeight() - top + gap) / (rowHeight + gap)));
    return rows * (rowHeight + gap) - gap;
}

kit::TextStyle onRow(bool light, bool bold) {
    kit::TextStyle style = kit::styles::rowTitle();
    style.bold = bold;
    style.color = light ? welcome::UIConfig::COLOR_ZHONG : welcome::UIConfig::COLOR_BEIGE;
    return style;
}

kit::TextStyle small(bool light) {
    kit::TextStyle style = onRow(light);
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.wordWrap = false;
    return style;
}

std::string ownRow(kit::Cell& cell, const data::ArenaListRow& row) {
    cell.nine(GameUI::atlas_icon2(), "descBg", {36, 36, 500, 40});
    cell.button(own(cell.build().atlas(), "text_refresh_up", "text_refresh_down"), kit::centreRight(-25), [] {
        components::Loading::showLoading();
        croe::GameHandle::getInstance().data().pkData->requestUpdateScore();
    });
    cell.text("当前积分：" + std::to_string(row.score), {120, 50, 320, 30}, onRow(true, true));
    cell.text("保持此排名每10分钟获得积分" + std::to_string(row.exp), {120, 86, 420, 30}, small(true));
    const auto& player = croe::GameHandle::getInstance().data().player;
    // Without player data the name is empty.
    return player ? player->name.value_or("") : "";
}

// Any type other than "beatback" and "attack" gets the line-up look, the own row's "me" included.
kit::Look actionLook(const std::string& type) {
    if (type == "beatback") {
        kit::Look look = kit::looks::skinned("btn_yellow", "btn_yellow_down", "text_fanji_down");
        look.downIcon = "text_fanji_up";
        return look;
    }
    if (type == "attack") return kit::looks::red("text_pk_up");
    return kit::looks::skinned("btn_zhong", "btn_zhong_down", "text_zhenrong_up");
}

std::string cut(const std::string& text, std::size_t limit) {
    std::size_t count = 0, at = 0;
    while (at < text.size() && count < limit) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The first byte of a UTF-8 character tells its length. Cutting "a船b" to 2 steps over 1
        // byte and then 3, and returns the first 4 bytes.
        at += byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        ++count;
    }
    // A text that ends inside a character would carry the position past its end, hence the limit
    // to its size.
    return text.substr(0, std::min(at, text.size()));
}

std::size_t length(const std::string& text) {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and are skipped, so "a船" has 4 bytes but
    // counts 2.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void heads(kit::Cell& cell, const data::ArenaListRow& row) {
    // A row with fewer than three faces shows just those, and one with none adds no heads.
    const int count = std::min<int>(HEAD_COUNT, int(row.faces.size()));
    for (int i = 0; i < count; ++i) {
        const int face = row.faces[std::size_t(i)];
        std::unique_ptr<components::KLCell> head;
        // The crew head's id keeps the last six digits of the face number: 12345678 becomes
        // 10345678.
        if (row.serverid == 0)
            head = std::make_unique<components::FaceCell>(face, row.poolid);
        else
            head = std::make_unique<components::RoleHeadCell>(10000000 + face % 1000000, row.poolid);
        head->setTouchable(false);
        cell.build().put(std::move(head), kit::at(HEAD_LEFT + HEAD_GAP * float(i), HEAD_TOP));
    }
}

void playerTap(kit::Cell& cell, const data::ArenaListRow& row, bool invite) {
    if (row.serverid == 0) return;
    // The pick holds its own copy of the row, as the tap comes after this call has returned.
    cell.onTap([pick = data::PkDataManager::PlayerPick{row, invite}] {
        data::openWindow(data::PkDataManager::PLAYER_WINDOW, pick);
    });
}

void rankAndPoints(kit::Cell& cell, const data::ArenaListRow& row) {
    const bool light = row.type == "me";
    // Rank and points share the same left edge and width and are both centred, so they line up
    // whatever their number of digits.
    cell.text(std::to_string(row.rank), {RANK_X - 10, 50, 90, 50}, rankStyle(light));
    kit::TextStyle points = onRow(light);
    points.hAlign = engine::display::TextField::HAlign::CENTER;
    cell.text("+" + std::to_string(row.exp), {RANK_X - 10, 104, 90, 30}, points);
}

std::unique_ptr<components::KLIconLabel> levelLabel(int value) {
    auto label = std::make_unique<components::KLIconLabel>(LEVEL_WIDTH);
    label->setIcon("level");
    label->setText(std::to_string(value));
    return label;
}

void level(kit::Cell& cell, int value, float x) { cell.build().put(levelLabel(value), kit::at(x, 10)); }

// The first match wins. With rankedOnly, an own row of rank 0 is passed over, and the result is -1
// if no other fits.
int ownRowIndex(const std::vector<data::ArenaListRow>& rows, bool rankedOnly) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].type == "me" && (!rankedOnly || rows[i].rank > 0)) return int(i);
    return -1;
}

void challenge(int challengesLeft, const std::function<void()>& send) {
    auto& data = croe::GameHandle::getInstance().data();
    // Checked first and without the overlay, because this path only opens a window and no request
    // follows.
    if (challengesLeft == 0) {
        components::KLPopUpManager::addPopUp(UseItemWindow::showWindow());
        return;
    }
    components::Loading::showLoading();
    // Without player data the energy check is skipped and the challenge is sent.
    if (data.player && data.player->yuanqi < 1) {
        data.pkData->requestQueryBuyYiZhi();
        return;
    }
    send();
}

std::string escaped(const std::string& name) { return engine::display::TextMarkup::escape(name); }

}  // namespace client::ui::displays::pk::rowParts
