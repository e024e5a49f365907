#pragma once

#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::chongzhi {

// The own channel's recharge confirm page: the account, the platform-coin balance, the product
// (the gold the price buys, ten to the yuan) and the price; OK pays the price from the balance
// (the direct recharge) and closes at once, Cancel only closes. The bonus is not shown; it only
// enters the success message.
class ChongZhiPage : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_chongzhi_sure";
    static constexpr float SCALE = 1.2f;
    static constexpr float WIDTH = 471, HEIGHT = 535;

    ChongZhiPage(int price, int bonus);
    ~ChongZhiPage() override;

    void configUI() override;
    void onOk();
    void onCancel();

    int price() const { return _price; }
    // What the price buys, as the product line names it: "300元宝" for 30 yuan.
    static std::string productOf(int price);
    // The values of the four lines, top to bottom (empty before the page is built).
    std::vector<std::string> lineValues() const;
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* cancelButton() const { return _cancel.get(); }

private:
    int _price;
    int _bonus;
    bool _sent = false;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _cancel;
    std::vector<engine::core::NodeRef<engine::display::TextField>> _values;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chongzhi
