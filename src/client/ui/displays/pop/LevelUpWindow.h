#pragma once

#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "client/ui/components/KLIconLabel.h"

namespace client::ui::displays::pop {

// Congratulates the player on a new level and lists what it brings, from the level's row of
// the "Exp" table ("Player" sheet): the new stamina and energy caps, the number of crew
// members that can fight, and the gold and silver rewards. A level without a row shows the
// congratulation alone. It waits with the delayed pop-ups and, once closed, releases the next.
class LevelUpWindow : public components::KLPopupWindow {
public:
    explicit LevelUpWindow(int level);
    ~LevelUpWindow() override;

    // The text shown for the level; only the congratulation when the level has no row.
    static std::string textOf(int level);

    void configUI() override;
    void dispose() override;

    int level() const { return _level; }
    engine::ui::Button* okButton() const { return _btn.get(); }
    engine::display::TextField* textField() const { return _text.get(); }
    components::KLIconLabel* goldLabel() const { return _yuanbao.get(); }
    components::KLIconLabel* silverLabel() const { return _yinbi.get(); }

private:
    void onOk();

    int _level;
    engine::core::NodeRef<engine::ui::Button> _btn;
    engine::core::NodeRef<engine::display::TextField> _text;
    engine::core::NodeRef<components::KLIconLabel> _yuanbao;
    engine::core::NodeRef<components::KLIconLabel> _yinbi;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
