#pragma once

#include <string>

#include "client/ui/common/IReturnable.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu::caiquan {

// What a stake row opens instead of the throw window when the player does not hold the stake:
// for a missing item ("item") that adventures bring it and that the host takes only unused
// level-1 items, leading to the adventure page "03"; for missing money ("yuanbao", silver as
// gold) that recharging brings gold, leading to the shop "06". Closes by its close buttons and
// the back key.
class CaiQuanFailedTipWindow : public components::KLPopupWindow, public common::IReturnable {
public:
    static constexpr const char* ITEM = "item";
    static constexpr const char* YUANBAO = "yuanbao";
    static constexpr const char* ITEM_TITLE = "道具不足";
    static constexpr const char* YUANBAO_TITLE = "购买失败";
    static constexpr const char* ITEM_TEXT =
        "船长，您没有该道具哦，冒险中可获得。\n<font color='#5E2612'>（拳王老汤只收1级且没有在使用中的道具哦）</font>";
    static constexpr const char* YUANBAO_TEXT = "船长，您的元宝不足，通过充值可获得元宝。";
    static constexpr float HEIGHT = 500;

    explicit CaiQuanFailedTipWindow(std::string kind);
    ~CaiQuanFailedTipWindow() override;

    const std::string& kind() const { return _kind; }
    // The page the action button leads to: "03" for a missing item, "06" for missing money.
    std::string targetPage() const;
    void onAction();
    void returnToLastPnl() override;
    void dispose() override;

protected:
    void configUI() override;

private:
    std::string _kind;
    bool _queued = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::caiquan
