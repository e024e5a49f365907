/*
 * Shows one login-streak activity and lets the player claim a day's rewards. The two handlers set
 * up in the constructor feed _res: a query reply replaces the record, a prize reply only its claim
 * states. drawUI builds the two lines and the list, then shows the record it has or asks for one.
 * showRecord fills the lines and calls showRows, which derives the day rows that
 * ContinuousLandingListRender draws. claim only sends the request; a row changes when the reply
 * has updated the record and the rows are set again.
 */
#include "client/ui/displays/qiyu/ContinuousLandingCell.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using common::enum_::ItemType;
using data::qiyu::ContinuousLandingRow;
using game::dataCenter::ClientDataType;
using net::data::huodong::ContinuousLoginPrizeResult;
using net::data::huodong::ContinuousLoginQueryResult;
using welcome::UIConfig;

// Reward icons stand at 30, 140, 250 and so on from the row's left edge.
constexpr float REWARD_LEFT = 30;
constexpr float REWARD_STEP = 110;
constexpr float HEADING_WIDTH = 200;
constexpr float HEADING_HEIGHT = 28;
// The heading's top inside the row's frame, and the room on either side of the day number.
constexpr float HEADING_TOP = 6;
constexpr float DAY_GAP = 8;
// How far the claim button and its stamp stand in from the right border of the row's panel.
constexpr float CLAIM_INSET = 14;

// A gift pack's contents as the streak shows them: its items, then its gold.
std::vector<net::data::item::SimpleItemData> packContents(long long packId) {
    std::vector<net::data::item::SimpleItemData> items;
    const auto* row = common::dat::row(common::dat::LIBAO_SHEET, packId);
    // An unknown pack, or a row without parameters, gives an empty list instead of an error.
    if (!row || !row->spec.params) return items;
    const auto& params = *row->spec.params;
    auto add = [&](int id, int count) {
        auto& item = items.emplace_back();
        item.itemid = id;
        item.quantity = count;
    };
    for (const auto& entry : params.items) add(entry.id, entry.count);
    // Gold travels as an entry with the item id -1, after the items and only when above 0: two of
    // item 101 and 50 gold become (101, 2), (-1, 50).
    if (params.money.cash > 0) add(-1, params.money.cash);
    return items;
}

// Markup is off because the description comes from the server: characters that would read as tags
// appear as written.
kit::TextStyle descStyle() {
    kit::TextStyle style = parts::stripLine(UIConfig::COLOR_NEW_WHITE, false);
    style.markup = false;
    return style;
}

}  // namespace

// The handlers are registered here and not in drawUI, so a reply that comes before the page is
// drawn is kept and drawUI can show it.
ContinuousLandingCell::ContinuousLandingCell() : HubCell(Kind::CONTINUOUS_LANDING, ATLAS) {
    accept(ClientDataType::CONTINUOUS_LANDING_RESULT.name(), [this](const croe::UiData& value) {
        auto res = value.get<ContinuousLoginQueryResult>();
        if (!res) return;
        _res = std::move(res);
        if (drawn()) showRecord();
    });
    accept(ClientDataType::CONTINUOUS_PRIZE_RESULT.name(), [this](const croe::UiData& value) {
        const auto prize = value.get<ContinuousLoginPrizeResult>();
        // Claim states have no meaning without the activity they belong to, so a prize reply
        // before the first record is dropped.
        if (!prize || !_res) return;
        // The shared record is changed in place, so whoever holds the pointer from record() sees
        // the new states too. The rows alone are set again, since the day count and the
        // description do not depend on them.
        _res->gainInfo = prize->gainInfo;
        if (drawn()) showRows();
    });
}

ContinuousLandingCell::~ContinuousLandingCell() = default;

void ContinuousLandingCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Box bar = countBar(cell, bg);
    _days = &cell.text(SAMPLE_LINE, bar, parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    const kit::Builder desc = cell.within(parts::wideStrip(cell, bar.y + bar.height));
    _desc = &desc.text(" ", kit::area().across(25), descStyle());
    const kit::Size ground = shared.regionSize("listBg");
    // The list starts 10 below the description strip and ends 25 above the backdrop's bottom. In a
    // cell 800 high with a backdrop ending at 760, the bottom inset is 800 - 760 + 25 = 65.
    // ROW_HEIGHT is used only when the atlas gives no height for "listBg".
    auto& rows = cell.list<ContinuousLandingRow>(
        kit::area().top(desc.box().y + desc.box().height + 10).bottom(cell.height() - (bg.box.y + bg.box.height) + 25),
        {.rowHeight = ground.height > 0 ? ground.height : ROW_HEIGHT, .gap = ROW_GAP},
        [this](kit::Cell& row, const ContinuousLandingRow& day) { ContinuousLandingListRender(row, day); });
    _rows = &rows;
    // A record that came before the drawing, or was left from an earlier one, is shown without
    // another query. Otherwise the answer reaches the page through the query handler.
    if (_res)
        showRecord();
    else
        data::qiyuData().requestContinuousLoginQuery();
}

// Needs a record: _res is read without a test here, so callers check or set it first.
void ContinuousLandingCell::showRecord() {
    if (auto* line = _days.get()) line->setText("您已连续登录" + std::to_string(_res->loginDay) + "天");
    if (auto* line = _desc.get()) {
        const auto& info = _res->info;
        // When info is not an object, the lookup yields end(), the same as a missing "desc". Both
        // cases, and a value that cannot be turned into text, leave the line blank.
        const auto desc = info.is_object() ? info.find("desc") : info.end();
        line->setText(desc != info.end() ? net::data::EcmaConvert::toText(*desc).value_or(" ") : " ");
    }
    showRows();
}

void ContinuousLandingCell::showRows() {
    auto* rows = _rows.get();
    if (!rows || !_res) return;
    // The rows are derived from the whole record each time, which is how new claim states reach
    // the buttons and stamps.
    rows->setRows(data::QiYuDataManager::getContinuousLandingList(*_res, atlas(), rows->poolId()));
}

void ContinuousLandingCell::ContinuousLandingListRender(kit::Cell& cell, const ContinuousLandingRow& row) {
    const kit::Builder& box = cell.build();
    const auto* ground = box.withAtlas(GameUI::atlas_icon2()).image("listBg", kit::centre());
    // The claim button and its stamp stand inside the row's panel, which is narrower than the row.
    const kit::Builder panel = ground ? box.within(box.boxOf(*ground)) : box;
    // "连续登录 N 天": the day number, red, stands between the words.
    const kit::Builder heading = box.within(kit::area(HEADING_WIDTH, HEADING_HEIGHT).centreX().top(HEADING_TOP));
    auto words = heading.row(kit::centre(), DAY_GAP);
    parts::fitText(words, "连续登录", parts::boldLine(UIConfig::COLOR_SHEN_ZHONG, false));
    parts::fitText(words, std::to_string(row.day), parts::boldLine(UIConfig::COLOR_RED, false));
    parts::fitText(words, "天", parts::boldLine(UIConfig::COLOR_SHEN_ZHONG, false));
    float x = REWARD_LEFT;
    for (const auto& reward : row.items) {
        auto& icon = cell.itemIcon(reward.itemId(), kit::centreLeft(x));
        // A negative count is taken as 0: the icon then carries no number, and the tap passes on
        // 0.
        const int count = reward.count > 0 ? reward.count : 0;
        if (count > 0) icon.drawNumbg(count);
        icon.setText(icon.itemName());
        // The id and count are copied because the tap comes after this render has returned.
        cell.onTapOn(icon, [id = reward.itemId(), count] { showReward(id, count); });
        x += REWARD_STEP;
    }
    // State 0 draws a disabled button, 1 an enabled one, and any other value the claimed stamp.
    // This differs from GiftsCell, where a successful claim sets the button state to 1.
    if (row.gainState != 0 && row.gainState != 1) {
        panel.image("getted", kit::centreRight(-CLAIM_INSET));
        return;
    }
    // The button keeps its own copy of the row, so the claim does not depend on the list's records
    // staying in place.
    auto& button = panel.button(parts::cellButton(atlas(), "get1", "get2", "get3"), kit::centreRight(-CLAIM_INSET),
                                [this, row] { claim(row); });
    button.setEnabled(row.gainState == 1);
}

void ContinuousLandingCell::claim(const ContinuousLandingRow& row) {
    data::qiyuData().requestGainForContinuousLogin(row.huoDongId, row.day, row.items);
}

// An item without a known type does nothing on a tap. A gift pack opens a window with its
// contents, the types listed below open the preview, and other types are ignored.
void ContinuousLandingCell::showReward(long long itemId, int count) {
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return;
    if (*kind == ItemType::LiBao()) {
        components::Loading::showLoading();
        // The window lists the contents of a single pack; count plays no part in this branch.
        components::KLPopUpManager::addPopUp(
            std::make_unique<bag::LiBaoInfoWindow>(packContents(itemId), bag::LiBaoInfoWindow::LIBAO));
        return;
    }
    // A further item type needs an entry here before its icon answers a tap.
    for (std::string_view shown :
         {ItemType::YinBi(), ItemType::YuanBao(), ItemType::ZhuangBei(), ItemType::Skill(), ItemType::FuZhu(),
          ItemType::TeShu(), ItemType::ZhuangBeiSuiPian(), ItemType::Soul(), ItemType::Role()})
        if (*kind == shown) return reward::ItemPreview::show(itemId, count, net::data::Json(), -1);
}

kit::List<ContinuousLandingRow>* ContinuousLandingCell::rows() const { return _rows.get(); }
engine::display::TextField* ContinuousLandingCell::dayLine() const { return _days.get(); }
engine::display::TextField* ContinuousLandingCell::descLine() const { return _desc.get(); }

}  // namespace client::ui::displays::qiyu
