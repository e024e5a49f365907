#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu::caiquan {

class CaiQuanItem;
class CaiQuanResultWindow;

// The stakes game's page of the activity hub: the backdrop, the strip that counts down to the
// server's next offer, and three stake rows (the third, VIP 4's, filled only from VIP 4 when
// the offer has it). A game's outcome plays the two hands (lost, even or won) over the stage,
// then opens the result window. The countdown runs on while the cell is scrolled away; a new
// refresh time restarts it.
class CaiQuanCell : public kit::HubCell,
                    public kit::TakesKey<game::dataCenter::ClientDataType::CAI_QUAN_DATA>,
                    public kit::TakesKey<game::dataCenter::ClientDataType::CAI_QUAN_RESULT> {
public:
    static constexpr const char* ATLAS = "ui_caiquan";
    static constexpr float ROW_GAP = 190;
    static constexpr int ROWS = 3;

    // The countdown's label: "刷新" and the time left in red, hours (all their digits),
    // minutes and seconds two digits each.
    static std::string countdownText(double seconds);
    // The hands of an outcome: 23 lost, 22 even, 21 won.
    static int effectKey(int outcome);

    CaiQuanCell();
    ~CaiQuanCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::CAI_QUAN_DATA>,
                 const std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt>& offer) override;
    void setData(kit::From<game::dataCenter::ClientDataType::CAI_QUAN_RESULT>,
                 const std::shared_ptr<net::data::huodong::CaiQuanDoResult>& result) override;

    // The rows shown (null once a row is gone).
    std::vector<CaiQuanItem*> rows() const;
    engine::display::TextField* countdownLabel() const { return _label.get(); }
    // The outcome's hands while they play.
    bool playing() const { return _effects != nullptr; }
    // The countdown's tick (once a second).
    void tick();
    void dispose() override;

protected:
    void initialize() override;
    void drawUI() override;
    void onStrip() override;

private:
    void showOffer(const net::data::huodong::CaiQuanQueryReuslt& offer);
    void restartCountdown();
    void onPoolLoaded();
    void showResult(int outcome);

    ::client::common::image::ResTexturePool::Handle _pool;
    bool _builtOnce = false;
    std::optional<int> _shownRefresh;
    float _rowsTop = 0;
    std::vector<engine::core::NodeRef<CaiQuanItem>> _rows;
    engine::core::NodeRef<engine::display::TextField> _label;
    engine::core::NodeRef<CaiQuanResultWindow> _resultWindow;
    std::unique_ptr<skills::effects::EffectSet> _effects;
    engine::core::Connection _countdown;
};

}  // namespace client::ui::displays::qiyu::caiquan
