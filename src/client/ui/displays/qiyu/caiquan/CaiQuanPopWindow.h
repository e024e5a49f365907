#pragma once

#include <optional>

#include "client/ui/components/KLButton.h"
#include "client/ui/common/IReturnable.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::caiquan {

// The throw of a game of stakes: the host's dare and three throws, rock, scissors and paper. A
// throw asks the stakes model to play the chosen row (which closes this window and sends the
// row and the stake, never the throw); presses within three seconds of the last one count
// nothing. Closes by its close button, the back key, a throw and a new offer.
class CaiQuanPopWindow : public components::KLPopupWindow, public common::IReturnable {
public:
    static constexpr const char* ATLAS = "ui_caiquan_pop";
    static constexpr const char* DARE = "你要是赢了我呢，就给你双倍奖励，要是输了呢，东西我就拿走了！出拳吧！";
    static constexpr const char* HEADING = "选择你要出的拳";
    static constexpr int PRESS_GAP_MS = 3000;
    static constexpr float HEIGHT = 640;

    CaiQuanPopWindow();
    ~CaiQuanPopWindow() override;

    // A press of a throw (its code); ignored within three seconds of the last counted one.
    void press(int code);
    components::KLButton* rockButton() const { return _rock.get(); }
    components::KLButton* scissorsButton() const { return _scissors.get(); }
    components::KLButton* paperButton() const { return _paper.get(); }
    void returnToLastPnl() override;
    void dispose() override;

protected:
    void configUI() override;

private:
    bool _queued = false;
    std::optional<int> _lastPress;
    engine::core::NodeRef<components::KLButton> _rock;
    engine::core::NodeRef<components::KLButton> _scissors;
    engine::core::NodeRef<components::KLButton> _paper;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::caiquan
