#pragma once

#include "client/ui/components/KLButton.h"
#include "engine/display/TextField.h"
#include <array>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextField;
}  // namespace engine::display
namespace client::net::data::huodong {
class TeaQueryResult;
}  // namespace client::net::data::huodong
namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::kaorou {

// The fishing cell's coupon exchange: the coupons owned and earned today, and the two offers
// of training items for coupons. An exchange's reply opens its result window.
class KaoRouDuiHuanPage : public engine::display::Sprite {
public:
    static std::string ownedText(int owned);
    static std::string todayText(int today);
    static std::string costText(int coupons);
    // The training item's name, from its table row.
    static std::string itemName();

    KaoRouDuiHuanPage(kit::Builder::Atlas atlas, const kit::Box& box, int today, int owned);
    ~KaoRouDuiHuanPage() override;

    // An exchange's reply: the new counts, and the result window of the offer asked for.
    void onExchange(const net::data::huodong::TeaQueryResult& reply);
    // The exchange button of an offer (0 or 1).
    void exchange(int offer);

    int today() const { return _todayQuan; }
    int owned() const { return _totalQuan; }
    int prizeId() const { return _prizeid; }
    engine::display::TextField* ownedField() const { return _owned.get(); }
    components::KLButton* exchangeButton(int offer) const;
    void dispose() override;

private:
    void offerRow(const kit::Builder& page, float top, int offer);

    int _todayQuan = 0;
    int _totalQuan = 0;
    int _prizeid = 0;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::TextField> _owned;
    engine::core::NodeRef<engine::display::TextField> _today;
    std::array<engine::core::NodeRef<components::KLButton>, 2> _buttons;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::kaorou
