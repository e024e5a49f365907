#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::chongzhi {

// The own channel's recharge confirm page: the account, the platform-coin balance, the product
// and the price; OK pays the price from the balance (the direct recharge) and closes at once,
// Cancel only closes. The bonus is not shown; it only enters the success message.
class ChongZhiPage : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_chongzhi_sure";
    static constexpr const char* PRODUCT = "Tolvane";
    static constexpr float SCALE = 1.2f;
    static constexpr float WIDTH = 471, HEIGHT = 535;

    ChongZhiPage(int price, int bonus);
    ~ChongZhiPage() override;

    void configUI() override;
    void onOk();
    void onCancel();

    int price() const { return _price; }
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* cancelButton() const { return _cancel.get(); }

private:
    int _price;
    int _bonus;
    bool _sent = false;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _cancel;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chongzhi
