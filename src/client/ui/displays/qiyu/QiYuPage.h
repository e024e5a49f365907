#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/HubWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu {

namespace keys = game::dataCenter;

// The activity hub, page "04": the header strip of the running activities over a paged list
// of one cell per activity, in the hub model's order. Tapping an icon or swiping the list
// changes the shown activity. It sends every hub query when it opens (and when it comes back
// from the page cache), rebuilds its cells from the model as the counted replies arrive (the
// fourth after an opening, then every one), and routes each activity's UI data keys to its
// cell. A kind of cell is one row of the page's cell table (QiYuPage.cpp).
class QiYuPage : public HubWindow,
                 public data::IQiYuPage,
                 public kit::TakesKey<keys::ClientDataType::PLAYER_DATA>,
                 public kit::TakesKey<keys::ClientDataType::LA_MIAN_DATA>,
                 public kit::TakesKey<keys::ClientDataType::ZHIDIAN_DATA>,
                 public kit::TakesKey<keys::ClientDataType::LEVEL_PRIZE_DATA>,
                 public kit::TakesKey<keys::ClientDataType::LEVEL_GAIN_RES>,
                 public kit::TakesKey<keys::ClientDataType::CANBAI_QUERY_RESULT>,
                 public kit::TakesKey<keys::ClientDataType::LANGHUANFUDI_QUERY>,
                 public kit::TakesKey<keys::ClientDataType::LANGHUANFUDI_RESULT>,
                 public kit::TakesKey<keys::ClientDataType::CONTINUOUS_LANDING_RESULT>,
                 public kit::TakesKey<keys::ClientDataType::CONTINUOUS_PRIZE_RESULT>,
                 public kit::TakesKey<keys::ClientDataType::CONSUME_REBATE_QUERY>,
                 public kit::TakesKey<keys::ClientDataType::CONSUME_REBATE_GAIN>,
                 public kit::TakesKey<keys::ClientDataType::MONTH_CARD_QUERY>,
                 public kit::TakesKey<keys::ClientDataType::MONTH_CARD_GAIN>,
                 public kit::TakesKey<keys::ClientDataType::INVITATION_CODE_QUERY>,
                 public kit::TakesKey<keys::ClientDataType::INVITATION_CODE_GAIN>,
                 public kit::TakesKey<keys::ClientDataType::ZHAOCAI_QUERY>,
                 public kit::TakesKey<keys::ClientDataType::ZHAOCAI_RESULT>,
                 public kit::TakesKey<keys::ClientDataType::ZHAOCAI_MSG>,
                 public kit::TakesKey<keys::ClientDataType::TANBAO_OPEN>,
                 public kit::TakesKey<keys::ClientDataType::CAI_QUAN_DATA>,
                 public kit::TakesKey<keys::ClientDataType::CAI_QUAN_RESULT>,
                 public kit::TakesKey<keys::ClientDataType::XIULIAN_OPEN>,
                 public kit::TakesKey<keys::ClientDataType::XIULIAN_RESULT>,
                 public kit::TakesKey<keys::ClientDataType::XU_YUAN_DATA>,
                 public kit::TakesKey<keys::ClientDataType::KAOROU_DIANCAN_RES>,
                 public kit::TakesKey<keys::ClientDataType::KAOROU_KAICHI_RES>,
                 public kit::TakesKey<keys::ClientDataType::KAOROU_DUIHUAN_RES> {
public:
    // The replies after an opening that rebuild the cells once the fourth has come.
    static constexpr int OPENING_REPLIES = 4;

    // How the page handles a UI data key: whether it counts toward the rebuild rule, and the
    // cell key of the cell it goes to (none: not forwarded). A login-streak key's value is a
    // list whose element n goes to the n-th login-streak cell.
    struct Route {
        bool counted = false;
        std::optional<std::string> cellKey;
        bool perLoginCell = false;
    };
    static Route route(std::string_view key);

    QiYuPage();
    ~QiYuPage() override;

    // The page on the stage, if any.
    static QiYuPage* current();

    // The model: the level-prize cell goes after the ninth prize, a guidance's after its thanks.
    bool onStage() const override { return inStage(); }
    void hideHuoDongPage() override;
    void finishedOneZhiDian(int index) override;
    // The bag pushed an item: the prayer cell, when it is shown, counts its items again.
    void onItemDataChanged();
    // The entries the page shows: the model's list, of the kinds the cell table has.
    static std::vector<data::qiyu::ActivityEntry> entries();
    // A UI data key's value as it reaches the page (also what screens hand it directly).
    void setData(std::string_view key, const croe::UiData& value);
    int dataState() const { return _dataState; }
    bool pageRequested() const { return _pageRequested; }

    void setData(kit::From<keys::ClientDataType::PLAYER_DATA>,
                 const std::shared_ptr<net::data::player::PlayerData>& value) override;
    void setData(kit::From<keys::ClientDataType::LA_MIAN_DATA>,
                 const std::shared_ptr<net::data::huodong::ChiJiRes>& value) override;
    void setData(kit::From<keys::ClientDataType::ZHIDIAN_DATA>,
                 const std::shared_ptr<net::data::huodong::ZhidianQueryResult>& value) override;
    void setData(kit::From<keys::ClientDataType::LEVEL_PRIZE_DATA>,
                 const std::shared_ptr<net::data::huodong::LevelPrizeQueryRes>& value) override;
    void setData(kit::From<keys::ClientDataType::LEVEL_GAIN_RES>,
                 const std::shared_ptr<net::data::huodong::LevelPrizeGainRes>& value) override;
    void setData(kit::From<keys::ClientDataType::CANBAI_QUERY_RESULT>,
                 const std::shared_ptr<net::data::huodong::CanBaiQueryResult>& value) override;
    void setData(kit::From<keys::ClientDataType::LANGHUANFUDI_QUERY>,
                 const std::shared_ptr<net::data::huodong::FudiQueryResult>& value) override;
    void setData(kit::From<keys::ClientDataType::LANGHUANFUDI_RESULT>,
                 const std::shared_ptr<net::data::huodong::FudiGainResult>& value) override;
    void setData(kit::From<keys::ClientDataType::CONTINUOUS_LANDING_RESULT>,
                 const std::shared_ptr<std::vector<net::data::huodong::ContinuousLoginQueryResult>>& value) override;
    void setData(kit::From<keys::ClientDataType::CONTINUOUS_PRIZE_RESULT>,
                 const std::shared_ptr<std::vector<net::data::huodong::ContinuousLoginPrizeResult>>& value) override;
    void setData(kit::From<keys::ClientDataType::CONSUME_REBATE_QUERY>,
                 const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongQueryRes>& value) override;
    void setData(kit::From<keys::ClientDataType::CONSUME_REBATE_GAIN>,
                 const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& value) override;
    void setData(kit::From<keys::ClientDataType::MONTH_CARD_QUERY>,
                 const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes>& value) override;
    void setData(kit::From<keys::ClientDataType::MONTH_CARD_GAIN>,
                 const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongGainRes>& value) override;
    void setData(kit::From<keys::ClientDataType::INVITATION_CODE_QUERY>,
                 const std::shared_ptr<net::data::huodong::cz::InvPrizeQueryRes>& value) override;
    void setData(kit::From<keys::ClientDataType::INVITATION_CODE_GAIN>,
                 const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& value) override;
    void setData(kit::From<keys::ClientDataType::CAI_QUAN_DATA>,
                 const std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt>& value) override;
    void setData(kit::From<keys::ClientDataType::CAI_QUAN_RESULT>,
                 const std::shared_ptr<net::data::huodong::CaiQuanDoResult>& value) override;
    void setData(kit::From<keys::ClientDataType::XIULIAN_OPEN>,
                 const std::shared_ptr<net::data::player::RoleBiguanRes>& value) override;
    void setData(kit::From<keys::ClientDataType::XIULIAN_RESULT>,
                 const std::shared_ptr<net::data::player::RoleBiguanRes>& value) override;
    void setData(kit::From<keys::ClientDataType::XU_YUAN_DATA>,
                 const std::shared_ptr<net::data::huodong::XuyuanData>& value) override;
    void setData(kit::From<keys::ClientDataType::KAOROU_DIANCAN_RES>,
                 const std::shared_ptr<net::data::huodong::TeaQueryResult>& value) override;
    void setData(kit::From<keys::ClientDataType::KAOROU_KAICHI_RES>,
                 const std::shared_ptr<net::data::huodong::TeaQueryResult>& value) override;
    void setData(kit::From<keys::ClientDataType::KAOROU_DUIHUAN_RES>,
                 const std::shared_ptr<net::data::huodong::TeaQueryResult>& value) override;
    void setData(kit::From<keys::ClientDataType::ZHAOCAI_QUERY>,
                 const std::shared_ptr<net::data::huodong::ZhaoCaiRes>& value) override;
    void setData(kit::From<keys::ClientDataType::ZHAOCAI_RESULT>,
                 const std::shared_ptr<net::data::huodong::ZhaoCaiResult>& value) override;
    void setData(kit::From<keys::ClientDataType::ZHAOCAI_MSG>,
                 const std::shared_ptr<net::data::huodong::ZhaoCaiMessege>& value) override;
    void setData(kit::From<keys::ClientDataType::TANBAO_OPEN>,
                 const std::shared_ptr<net::data::huodong::DieOpenRes>& value) override;

protected:
    void initUI() override;
    void requestOnReturn() override { sendOpeningRequests(); }

private:
    void sendOpeningRequests();
    // Takes the crew picker's picks for the cells while the page is on stage.
    void holdPicks();
    void createCells();
    template <class Record>
    void take(std::string_view key, const std::shared_ptr<Record>& value) {
        setData(key, croe::UiData(value));
    }
    template <class List>
    void forwardPerCell(std::string_view key, const std::shared_ptr<List>& list);

    int _dataState = 0;
    bool _pageRequested = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
