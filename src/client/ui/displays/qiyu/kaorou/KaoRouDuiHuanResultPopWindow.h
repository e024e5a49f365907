#pragma once

#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu::kaorou {

// What a coupon exchange brought: the training items with their name, description and the
// count owned, and two ways on: to the crew roster "0101" to use them, or the same exchange
// again while the coupons reach.
class KaoRouDuiHuanResultPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "船长！有惊喜！";
    static constexpr const char* USE_LINE = "船员修炼，激发潜能，获得更强实力";
    static constexpr float HEIGHT = 700;

    struct Data {
        int prizeId = 0;
        int itemId = 0;
        int itemCount = 0;
        // The coupons owned after the exchange.
        int totalQuan = 0;
    };

    explicit KaoRouDuiHuanResultPopWindow(const Data& data);
    ~KaoRouDuiHuanResultPopWindow() override;

    // "恭喜船长！此次兑换获得" + the count + "个" + the item's name + "！".
    static std::string gainLine(int count, const std::string& name);

    const Data& data() const { return _data; }
    void onCrew();
    void onContinue();
    components::KLButton* crewButton() const { return _crew.get(); }
    components::KLButton* continueButton() const { return _continue.get(); }
    void dispose() override;

protected:
    void configUI() override;

private:
    Data _data;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::KLButton> _crew;
    engine::core::NodeRef<components::KLButton> _continue;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::kaorou
