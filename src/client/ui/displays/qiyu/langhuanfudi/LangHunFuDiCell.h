#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "engine/display/TextField.h"
#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/huodong/FudiItemsInfo.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::huodong {
class FudiGainResult;
class FudiQueryResult;
class FudisInfo;
}  // namespace client::net::data::huodong
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace engine::display {
class DisplayObject;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu::langhuanfudi {

// The shown tier of the treasure land: its prizes, the digs left today, the days the run has
// left, the price of a dig and the player's balance in the tier's currency.
struct FuDiData {
    int fudiID = 1;
    std::vector<net::data::huodong::FudiItemsInfo> items;
    int cishu = 0;
    int leftTime = 0;
    int huaFei = 0;
    int curRiches = 0;
};

// The treasure land's page of the activity hub: the balance, a line of the digs left and the
// days left, the prize grid of the chosen tier, the three tier buttons and the dig button with
// its price. A dig flashes random squares on the shared ticker, slowing down, stops on the won
// square and opens the prize window half a second later. The tiers come from the treasure-land
// cache; without any, the cell asks for them once.
class LangHunFuDiCell : public kit::HubCell,
                        public kit::TakesKey<game::dataCenter::ClientDataType::LANGHUANFUDI_QUERY>,
                        public kit::TakesKey<game::dataCenter::ClientDataType::LANGHUANFUDI_RESULT> {
public:
    static constexpr const char* ATLAS = "ui_langhuanfudi";
    static constexpr const char* NO_DIGS_NOTICE = "考古次数已用完！";
    static constexpr int TIERS = 3;
    static constexpr int COLUMNS = 4;
    static constexpr float SQUARE_STEP = 120;
    // The pick animation: draws 1 to 10 every tick, 11 to 15 every second, 16 to 21 every
    // third; the 21st ends it. The prize window 500 ms after.
    static constexpr int LAST_DRAW = 21;
    static constexpr int PRIZE_DELAY_MS = 500;
    static constexpr std::array<const char*, TIERS> TIER_NAMES{"zhenpin", "jipin", "juepin"};

    // The view of tier t from a query and the cached tiers; none without both.
    static std::optional<FuDiData> makeView(const net::data::huodong::FudiQueryResult* query,
                                            const std::vector<net::data::huodong::FudisInfo>* tiers, int tier,
                                            int silver, int gold);
    static int leftDays(double seconds);
    static std::string infoLine(int cishu, int leftTime);
    // An amount as tier 1 writes it: above 10000 as whole ten-thousands and "万".
    static std::string amountText(int tier, int amount);
    // The ticks from the animation's start at which draw n (1 to 21) comes.
    static int drawTick(int draw);
    // The square's picture code of a prize (gold, silver and skill piles, else the item).
    static long long squareId(const net::data::huodong::FudiItemsInfo& item);
    // What a tap on a square's item shows (a notice, a window or nothing).
    static void showSquare(long long itemId, int poolId);

    LangHunFuDiCell();
    ~LangHunFuDiCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::LANGHUANFUDI_QUERY>,
                 const std::shared_ptr<net::data::huodong::FudiQueryResult>& query) override;
    void setData(kit::From<game::dataCenter::ClientDataType::LANGHUANFUDI_RESULT>,
                 const std::shared_ptr<net::data::huodong::FudiGainResult>& result) override;

    // A tier button's tap (1 to 3), and the dig button's.
    void selectTier(int tier);
    void dig();
    int tier() const { return _tier; }
    const std::optional<FuDiData>& view() const { return _view; }
    bool picking() const { return _running; }
    bool waiting() const { return _waiting; }
    // The square lit now (-1 none).
    int lit() const;
    int squares() const { return int(_squares.size()); }
    components::KLButton* digButton() const { return _dig.get(); }
    components::KLButton* tierButton(int tier) const;
    engine::display::TextField* infoText() const { return _info.get(); }
    components::KLIconLabel* priceLabel() const { return _price.get(); }
    components::KLIconLabel* balanceLabel() const { return _balance.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void drawUI() override;
    void onStrip() override;

private:
    // Marks the tier's button, dresses the dig button in the tier's pictures and shows the tier.
    void chooseTier(int tier);
    void showTier();
    void setTexts();
    void buildGrid();
    void highlight(int square);
    void pickStep();
    void endPick();
    void openPrize();
    void enableDig(bool enabled);

    std::shared_ptr<net::data::huodong::FudiQueryResult> _query;
    std::shared_ptr<net::data::huodong::FudiGainResult> _gain;
    int _tier = 1;
    std::optional<FuDiData> _view;
    bool _canQuBao = false;
    bool _running = false;
    bool _waiting = false;
    int _ticks = 0;
    int _draws = 0;
    kit::Box _panel{};
    kit::Box _bgBox{};
    float _digTop = 0;
    ::client::common::image::ResTexturePool::Handle _pool;
    std::array<engine::core::NodeRef<components::KLButton>, TIERS> _tiers{};
    engine::core::NodeRef<components::KLButton> _dig;
    engine::core::NodeRef<components::KLIconLabel> _price;
    engine::core::NodeRef<components::KLIconLabel> _balance;
    engine::core::NodeRef<engine::display::TextField> _info;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _squares;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _lights;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _badges;
    engine::core::Connection _ticker;
    kit::PageTimer _prizeTimer;
};

}  // namespace client::ui::displays::qiyu::langhuanfudi
