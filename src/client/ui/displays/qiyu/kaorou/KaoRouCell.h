#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/crew/FishingPick.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Sprite;
}  // namespace engine::display

namespace client::ui::displays::qiyu::kaorou {

class KaoRouDianCanPage;
class KaoRouDuiHuanPage;
class KaoRouFirstPage;

// Fishing for potential, a page of the activity hub: it shows one of its three pages at a time
// (the first page with the crew picker, the bait page of the chosen member, the coupon exchange)
// and changes between them by the fishing keys the hub page hands it. What it was last handed
// stays through the hub's stripping: a rebuilt cell shows that page again.
class KaoRouCell : public kit::HubCell,
                   public kit::TakesKey<game::dataCenter::ClientDataType::KAOROU_DIANCAN_RES>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::KAOROU_KAICHI_RES>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::KAOROU_DUIHUAN_RES>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::KAOROU_DUIHUAN>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::KAOROU_DIANCAN> {
public:
    static constexpr const char* ATLAS = "ui2_kaorou_firstpage";
    static constexpr const char* BAIT_ATLAS = "ui2_kaorou_diancan";
    static constexpr const char* EXCHANGE_ATLAS = "ui2_kaorou_duihuan";

    // What the cell shows: the page a key leads to.
    enum class Type { FIRST, DIAN_CAN, DIAN_CAN_RES, KAI_CHI_RES, DUI_HUAN, DUI_HUAN_RES };
    // The type a state reply stands for: the exchange without trips left, the first page while
    // no member was chosen, else the bait page's state.
    static Type stateType(int drinkCount, bool memberChosen);

    KaoRouCell();
    ~KaoRouCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::KAOROU_DIANCAN_RES>,
                 const std::shared_ptr<net::data::huodong::TeaQueryResult>& state) override;
    void setData(kit::From<game::dataCenter::ClientDataType::KAOROU_KAICHI_RES>,
                 const std::shared_ptr<net::data::huodong::TeaQueryResult>& trip) override;
    void setData(kit::From<game::dataCenter::ClientDataType::KAOROU_DUIHUAN_RES>,
                 const std::shared_ptr<net::data::huodong::TeaQueryResult>& exchange) override;
    void setData(kit::From<game::dataCenter::ClientDataType::KAOROU_DUIHUAN>,
                 const std::shared_ptr<net::data::huodong::TeaQueryResult>& coupons) override;
    void setData(kit::From<game::dataCenter::ClientDataType::KAOROU_DIANCAN>,
                 const std::shared_ptr<data::crew::FishingPick>& pick) override;

    Type type() const { return _type; }
    KaoRouFirstPage* firstPage() const;
    KaoRouDianCanPage* baitPage() const;
    KaoRouDuiHuanPage* exchangePage() const;
    void dispose() override;

protected:
    void initialize() override;
    void drawUI() override;
    void onStrip() override;

private:
    void take(Type type, std::shared_ptr<net::data::huodong::TeaQueryResult> tea,
              std::shared_ptr<data::crew::FishingPick> pick);
    void showType();
    void dropPage();
    template <class Page>
    Page& replace(std::unique_ptr<Page> page);

    Type _type = Type::FIRST;
    std::shared_ptr<net::data::huodong::TeaQueryResult> _tea;
    std::shared_ptr<data::crew::FishingPick> _pick;
    engine::core::NodeRef<engine::display::Sprite> _page;
};

}  // namespace client::ui::displays::qiyu::kaorou
