#pragma once

#include <functional>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu::drusk {

// The rules of the world boss's auto-battle, with a close button and an OK button that opts in
// (type 0); another type shows OK alone, and type 2 no OK button.
class DingShangWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "托管说明";
    static constexpr float HEIGHT = 820;

    // The rules with the auto-battle's gold cost in both places.
    static std::string rules(int cost);

    explicit DingShangWindow(bool showCloseBtn = false, int type = 0, std::function<void()> onOk = {});
    ~DingShangWindow() override;

    void configUI() override;
    void onOk();

    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* closeBtn() const { return _close.get(); }

private:
    int _type;
    std::function<void()> _onOk;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::drusk
