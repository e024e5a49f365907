/*
 * Shows the blood battle one step at a time: whichever reply arrives last is stored in a variant,
 * and the type it holds picks the view to build. The five setData overloads all end in hold, which
 * stores the record and then redraws; drawUI reads the stored record and adds the new view as a
 * child. While no record is held, drawUI asks for the run's current step instead, and the answer
 * comes back through a setData.
 */
#include "client/ui/displays/qiyu/XueZhanCell.h"

#include <utility>

#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/qiyu/XueZhanIndexCell.h"
#include "client/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "client/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"
#include "client/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"
#include "client/ui/displays/qiyu/XueZhanTeamCell_IOS.h"

namespace client::ui::displays::qiyu {

namespace {

using game::dataCenter::ClientDataType;

// Merges several lambdas into one callable whose overloads std::visit chooses between by the
// variant's alternative.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Lets the lambda types be deduced from the braces at the point of use, which C++17 needs for an
// aggregate like this one.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

XueZhanCell::XueZhanCell() : HubCell(Kind::XUE_ZHAN, ATLAS) {}

XueZhanCell::~XueZhanCell() = default;

void XueZhanCell::setData(kit::From<ClientDataType::XUE_ZHAN_INDEX>,
                          const std::shared_ptr<net::data::battle::BattleOpenInfo>& record) {
    hold(record);
}

void XueZhanCell::setData(kit::From<ClientDataType::XUE_ZHAN_GATE_INFO>,
                          const std::shared_ptr<net::data::battle::BattleGateInfo>& record) {
    hold(record);
}

void XueZhanCell::setData(kit::From<ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER>,
                          const std::shared_ptr<net::data::battle::BattleYestodayBuff>& record) {
    hold(record);
}

void XueZhanCell::setData(kit::From<ClientDataType::XUE_ZHAN_NODE_BUFFER>,
                          const std::shared_ptr<net::data::battle::BattleNodeBuff>& record) {
    hold(record);
}

void XueZhanCell::setData(kit::From<ClientDataType::XUE_ZHAN_NODE_PRIZE>,
                          const std::shared_ptr<net::data::battle::BattleNodePrize>& record) {
    hold(record);
}

// The shared_ptr's type alone selects the variant's alternative, so a null record would still
// count as held; callers pass a real one, since the views dereference it when they build.
void XueZhanCell::hold(Record record) {
    // Stored before the redraw because drawUI builds from _data.
    _data = std::move(record);
    // The old view goes before the new one is built: never two at once.
    redraw();
}

void XueZhanCell::onPageShown() { data::xueZhanData().showPaiHangRizeWindow(); }

void XueZhanCell::drawUI() {
    // Adds no child here, so the cell stays empty until a reply comes through setData.
    if (std::holds_alternative<std::monostate>(_data)) {
        components::Loading::showLoading();
        data::xueZhanData().requestOpen();
        return;
    }
    const Atlas cell = atlas();
    std::unique_ptr<XueZhanView> view = std::visit(
        Overloaded{
            [](std::monostate) -> std::unique_ptr<XueZhanView> { return nullptr; },
            [&](const std::shared_ptr<net::data::battle::BattleOpenInfo>& r) -> std::unique_ptr<XueZhanView> {
                return std::make_unique<XueZhanIndexCell>(cell, r);
            },
            [&](const std::shared_ptr<net::data::battle::BattleGateInfo>& r) -> std::unique_ptr<XueZhanView> {
                return std::make_unique<XueZhanTeamCell_IOS>(cell, r);
            },
            [&](const std::shared_ptr<net::data::battle::BattleYestodayBuff>& r) -> std::unique_ptr<XueZhanView> {
                return std::make_unique<XueZhanSelectedPropCell_IOS>(cell, r);
            },
            [&](const std::shared_ptr<net::data::battle::BattleNodeBuff>& r) -> std::unique_ptr<XueZhanView> {
                return std::make_unique<XueZhanSelectedPropCell2_IOS>(cell, r);
            },
            [&](const std::shared_ptr<net::data::battle::BattleNodePrize>& r) -> std::unique_ptr<XueZhanView> {
                return std::make_unique<XueZhanPrizeCell_IOS>(cell, r);
            }},
        _data);
    // Only the monostate lambda gives null, and that case has already returned above.
    if (!view) return;
    // The reference is taken before the move, because view is empty once addChild owns the object.
    XueZhanView& shown = *view;
    addChild(std::move(view));
    _currentPage = &shown;
}

}  // namespace client::ui::displays::qiyu
