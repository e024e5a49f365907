#pragma once

#include "client/ui/common/IReturnable.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Control.h"

namespace client::ui::displays::qiyu::caiquan {

// What a game of stakes brought, after its hands have played: the host with his line for a win
// or a loss, then "羸得了" with the prize times the outcome, or "损失了" with the stake, as the pair
// stood when the throw was sent. Closes by OK, its close button and the back key.
class CaiQuanResultWindow : public components::KLPopupWindow, public common::IReturnable {
public:
    static constexpr const char* ATLAS = "ui_caiquan_pop";
    static constexpr const char* WIN_SPEECH = "嚯嚯，运气不错嘛！这些就归你了！";
    static constexpr const char* LOSS_SPEECH = "东西我就拿走了哦！哈哈哈...";
    static constexpr const char* WON = "羸得了";
    static constexpr const char* LOST = "损失了";
    static constexpr float HEIGHT = 700;
    static constexpr float PANEL_MARGIN = 40;
    static constexpr float LINE_GAP = 20;
    static constexpr float OK_MARGIN = 15;

    CaiQuanResultWindow(bool win, int poolId);
    ~CaiQuanResultWindow() override;

    bool win() const { return _win; }
    // The result line's caption, as it stands under the icon.
    const std::string& caption() const { return _caption; }
    // Redraws the result icon once the cell's pool has its picture.
    void flattenIcon();
    void returnToLastPnl() override;
    void dispose() override;

protected:
    void configUI() override;

private:
    bool _win;
    int _poolId;
    bool _queued = false;
    std::string _caption;
    engine::core::NodeRef<engine::ui::Control> _icon;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::caiquan
