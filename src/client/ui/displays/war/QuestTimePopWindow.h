#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/WarChapterRow.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::war {

// A mission's challenges for the day are used up: VIP 3 and above may reset them for gold
// ((resets today + 1) x 10), the others are offered a top-up.
class QuestTimePopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "达到今日挑战次数上限";
    static constexpr int RESET_VIP = 3;

    explicit QuestTimePopWindow(data::WarChapterRow row);
    ~QuestTimePopWindow() override;

    void configUI() override;
    int price() const;
    components::KLButton* okButton() const { return _ok.get(); }
    engine::display::TextField* textField() const { return _text.get(); }
    // What the right button does: the reset at VIP 3 and above, else the recharge window.
    void onOk();

private:
    data::WarChapterRow _row;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<engine::display::TextField> _text;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::war
