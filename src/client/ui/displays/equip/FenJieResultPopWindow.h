#pragma once

#include <string>

#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::equip {

// What a decomposition gave: how many pieces went, the items and the silver gained.
class FenJieResultPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "分解结果";

    explicit FenJieResultPopWindow(net::data::equip::EquipSmeltRes res);
    ~FenJieResultPopWindow() override;

    // The window's text: the count of pieces, then each item with its quantity, three to a
    // line, then the silver line.
    static std::string resultText(const net::data::equip::EquipSmeltRes& res);

protected:
    void configUI() override;

private:
    net::data::equip::EquipSmeltRes _res;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip
