/*
 * Draws the invitation page and keeps its tiers in step with two server replies. A draw builds the
 * code line and the tier panel, then fills them from the stored reply or asks for one; the query
 * reply stores itself and runs the same fill, so reply and draw may come in either order. The gain
 * reply touches just the tier it names. The node references are set during the draw, before
 * updateView reads them.
 */
#include "client/ui/displays/qiyu/InvPrizeCell.h"

#include "client/croe/GameHandle.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/GiftsCell2.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/TierRow.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using game::dataCenter::ClientDataType;
using welcome::UIConfig;

}  // namespace

InvPrizeCell::InvPrizeCell() : HubCell(Kind::INV_PRIZE, ATLAS) {}

InvPrizeCell::~InvPrizeCell() = default;

void InvPrizeCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Size strip = shared.regionSize("tipSkin");
    const kit::Builder code = cell.within(kit::area(strip.width, strip.height).centreX().top(bg.box.y + bg.px(130)));
    // The strip's picture is in the shared atlas while the page has its own, so the same box is
    // opened again through the shared builder.
    shared.within(code.box()).image("tipSkin", kit::topLeft());
    kit::TextStyle line = parts::boldLine(UIConfig::COLOR_NEW_WHITE);
    line.markup = false;
    _code = &code.text("邀请码", kit::area().across(25), line);
    _panel = parts::tierPanel(cell, bg.box);
    _tiers.clear();
    if (_res)
        updateView();
    else
        data::qiyuData().requestInvitationQuery();
}

void InvPrizeCell::updateView() {
    // A reply that comes before the draw stops here but stays in _res, and drawUI then shows it
    // without a new query.
    if (!_res || !drawn()) return;
    const int n = static_cast<int>(_res->nodes.size());
    parts::layTiers<GiftsCell2>(page(), _panel, _tiers, n, [this](int position) {
        return std::make_unique<GiftsCell2>(atlas(), position,
                                            [](int index) { data::qiyuData().requestGainInvPrize(index); });
    });
    // Runs after layTiers because the loop indexes _tiers up to n.
    for (int i = 0; i < n; ++i)
        if (auto* tier = _tiers[static_cast<std::size_t>(i)].get()) tier->setData(_res->nodes.at(i));
    if (auto* text = _code.get()) text->setText("邀请码：" + _res->invid.value_or(""));
}

void InvPrizeCell::setData(kit::From<ClientDataType::INVITATION_CODE_QUERY>,
                           const std::shared_ptr<net::data::huodong::cz::InvPrizeQueryRes>& res) {
    _res = res;
    updateView();
}

void InvPrizeCell::setData(kit::From<ClientDataType::INVITATION_CODE_GAIN>,
                           const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& res) {
    // Finds the tier by its amount, not its position. Without a match, as when _tiers is empty,
    // neither the button nor the notice changes.
    for (const auto& ref : _tiers) {
        GiftsCell2* tier = ref.get();
        if (!tier || tier->amount() != res->amount) continue;
        tier->setBtnState(1);
        croe::GameHandle::getInstance().addSystemNotice(CLAIMED_NOTICE);
        return;
    }
}

void InvPrizeCell::onStrip() { _tiers.clear(); }

std::vector<GiftsCell2*> InvPrizeCell::tiers() const {
    std::vector<GiftsCell2*> shown;
    for (const auto& ref : _tiers)
        if (auto* tier = ref.get()) shown.push_back(tier);
    return shown;
}

engine::display::TextField* InvPrizeCell::codeLine() const { return _code.get(); }

}  // namespace client::ui::displays::qiyu
