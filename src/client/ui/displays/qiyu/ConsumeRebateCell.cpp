/*
 * Draws the hub's spending-rebate page and keeps it in step with the server's replies. A query
 * reply is stored in _res, and both it and drawUI end in updateView, which writes nothing until
 * there is a record and a drawn page. updateView hands the gold spent and one node of the record
 * to each GiftsCell, whose button sends the claim with the tier's threshold. A gain reply finds
 * its tier by that same threshold and changes its button alone.
 */
#include "client/ui/displays/qiyu/ConsumeRebateCell.h"

#include "client/croe/GameHandle.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/GiftsCell.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/TierRow.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using game::dataCenter::ClientDataType;
using welcome::UIConfig;

}  // namespace

ConsumeRebateCell::ConsumeRebateCell() : HubCell(Kind::CONSUME_REBATE, ATLAS) {}

ConsumeRebateCell::~ConsumeRebateCell() = default;

// The sign of the time picks the text: 90061 gives "活动剩余1天1小时1分钟", 0 gives "活动已结束", and -7200
// gives the line with 2 hours left to claim.
std::string ConsumeRebateCell::timeLine(long long remain) {
    return parts::remainLine(remain, "活动剩余", "活动已结束");
}

void ConsumeRebateCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Box bar = countBar(cell, bg);
    // The icon, the words and the number share a sprite of their own, so they are centred on the
    // bar as one row.
    auto& spentRow = cell.container().addChild(std::make_unique<engine::display::Sprite>());
    _spentRow = &spentRow;
    const kit::Builder onBar = cell.into(spentRow).within(bar);
    auto row = onBar.row(kit::centre(), 4);
    parts::fitText(row, "已累计消费", parts::boldLine(UIConfig::COLOR_NEW_WHITE, false));
    if (auto icon = onBar.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) row.add(std::move(icon));
    _spent = &parts::fitText(row, "0", parts::boldLine(UIConfig::COLOR_NEW_YELLOW, false));

    const kit::Size strip = shared.regionSize("tipSkin");
    const kit::Builder time = cell.within(kit::area(strip.width, strip.height).centreX().top(bar.y + bar.height));
    shared.within(time.box()).image("tipSkin", kit::topLeft());
    _time = &time.text(" ", kit::area().across(25), parts::plainLine(UIConfig::COLOR_NEW_WHITE));
    _panel = parts::tierPanel(cell, bg.box);
    // References from an earlier drawing are dropped, so layTiers starts on the new panel with an
    // empty list.
    _tiers.clear();
    updateView();
}

void ConsumeRebateCell::updateView() {
    if (!_res || !drawn()) return;
    // Only a remaining time of exactly 0 hides the tiers. With five nodes, -3600 still shows five,
    // because rewards can be claimed after the activity has ended.
    const int n = _res->remain != 0 ? static_cast<int>(_res->nodes.size()) : 0;
    parts::layTiers<GiftsCell>(page(), _panel, _tiers, n, [this](int) {
        return std::make_unique<GiftsCell>(atlas(),
                                           [](int amount) { data::qiyuData().requestGainConsumeAmountPrize(amount); });
    });
    for (int i = 0; i < n; ++i) {
        if (auto* tier = _tiers[static_cast<std::size_t>(i)].get()) {
            // The amount has to go in before the tier: GiftsCell::setData compares the threshold
            // with the stored amount and would otherwise judge by the previous one.
            tier->setAmount(_res->consume);
            tier->setData(_res->nodes.at(i));
        }
    }
    if (auto* spent = _spent.get()) spent->setText(std::to_string(_res->consume));
    if (auto* line = _time.get()) line->setText(timeLine(_res->remain));
}

void ConsumeRebateCell::setData(kit::From<ClientDataType::CONSUME_REBATE_QUERY>,
                                const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongQueryRes>& res) {
    _res = res;
    updateView();
}

void ConsumeRebateCell::setData(kit::From<ClientDataType::CONSUME_REBATE_GAIN>,
                                const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& res) {
    for (const auto& ref : _tiers) {
        GiftsCell* tier = ref.get();
        // The threshold serves as the tier's key, and the first match ends the search. Without a
        // match no notice is shown.
        if (!tier || tier->amount() != res->amount) continue;
        tier->setBtnState(1);
        croe::GameHandle::getInstance().addSystemNotice(CLAIMED_NOTICE);
        return;
    }
}

void ConsumeRebateCell::onStrip() { _tiers.clear(); }

std::vector<GiftsCell*> ConsumeRebateCell::tiers() const {
    std::vector<GiftsCell*> shown;
    // Empty references are skipped, so an index in the result need not be the tier's position.
    for (const auto& ref : _tiers)
        if (auto* tier = ref.get()) shown.push_back(tier);
    return shown;
}

engine::display::TextField* ConsumeRebateCell::spentLine() const { return _spent.get(); }
engine::display::TextField* ConsumeRebateCell::timeText() const { return _time.get(); }

}  // namespace client::ui::displays::qiyu
