#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/qiyu/ActivityEntry.h"
#include "client/ui/displays/HubWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::fire {

namespace keys = game::dataCenter;

// The battle activities, page "09": the header strip of the server-fought activities over a
// paged list of one cell per activity, in the hub model's order (the world boss from level 13,
// the blood battle from 11, one fragment cell per six skills of the fragment bag). It asks for
// the fragment bag when it is built and when it comes back from the page cache, builds its
// cells again on every bag, routes each UI data key to its cell and runs the shown cell's duty
// on every page change. A kind of cell is one row of the page's cell table (FirePage.cpp).
class FirePage : public HubWindow,
                 public kit::TakesKey<keys::ClientDataType::DRUSKLAIXI_OPEN>,
                 public kit::TakesKey<keys::ClientDataType::CAN_JUAN_BAG_DATA>,
                 public kit::TakesKey<keys::ClientDataType::CAN_JUAN_SINGLE_DATA>,
                 public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_INDEX>,
                 public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_GATE_INFO>,
                 public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER>,
                 public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_NODE_BUFFER>,
                 public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_NODE_PRIZE> {
public:
    // The cell map's key of a fragment cell: this and the group's number.
    static constexpr const char* CANJUAN_KEY = "canjuan_";

    // Where a UI data key goes: the cell key of the cell it is handed to, with the key as it
    // came; a fragment bag builds the cells again instead, and a single fragment skill goes to
    // every fragment cell.
    struct Route {
        enum class To { CELL, REBUILD, FRAGMENT_CELLS };
        To to = To::CELL;
        std::string cellKey;
    };
    static Route route(std::string_view key);
    // The cell key of an entry.
    static std::string cellKeyOf(const data::qiyu::ActivityEntry& entry);
    // The entries the page shows: the model's list, of the kinds the cell table has.
    static std::vector<data::qiyu::ActivityEntry> entries();

    FirePage();
    ~FirePage() override;

    // A UI data key's value as it reaches the page.
    void setData(std::string_view key, const croe::UiData& value);

    void setData(kit::From<keys::ClientDataType::DRUSKLAIXI_OPEN>,
                 const std::shared_ptr<net::data::worldboss::WorldBossOpenInfo>& value) override;
    void setData(kit::From<keys::ClientDataType::CAN_JUAN_BAG_DATA>,
                 const std::shared_ptr<net::data::canjuan::CanjuanBag>& value) override;
    void setData(kit::From<keys::ClientDataType::CAN_JUAN_SINGLE_DATA>,
                 const std::shared_ptr<net::data::canjuan::CanjuanSkill>& value) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_INDEX>,
                 const std::shared_ptr<net::data::battle::BattleOpenInfo>& value) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_GATE_INFO>,
                 const std::shared_ptr<net::data::battle::BattleGateInfo>& value) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER>,
                 const std::shared_ptr<net::data::battle::BattleYestodayBuff>& value) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_NODE_BUFFER>,
                 const std::shared_ptr<net::data::battle::BattleNodeBuff>& value) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_NODE_PRIZE>,
                 const std::shared_ptr<net::data::battle::BattleNodePrize>& value) override;

protected:
    void initUI() override;
    void requestOnReturn() override { requestData(); }

private:
    void requestData();
    void createCells();
    template <class Record>
    void take(std::string_view key, const std::shared_ptr<Record>& value) {
        setData(key, croe::UiData(value));
    }

    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::fire
