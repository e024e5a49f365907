#pragma once

#include <string>
#include <vector>

#include "client/net/data/item/ExpCardUseRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::kuafu {

// What an experience card did: the member's figure on its card with its four totals as the crew
// bag holds them now, the experience added and the level reached.
class TeamRoleAddExpResultPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_team";
    static constexpr const char* TITLE = "使用结果";

    explicit TeamRoleAddExpResultPopWindow(net::data::item::ExpCardUseRes res);
    ~TeamRoleAddExpResultPopWindow() override;

    void configUI() override;

    // The four totals, then "+exp" and the level, as shown.
    const std::vector<std::string>& texts() const { return _texts; }
    components::KLButton* closeBtn() const { return _close.get(); }

private:
    net::data::item::ExpCardUseRes _res;
    std::vector<std::string> _texts;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::kuafu
