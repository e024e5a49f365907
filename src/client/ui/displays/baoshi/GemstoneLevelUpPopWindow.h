#pragma once

#include "engine/display/TextField.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/displays/baoshi/StoneRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::equip {
class MergeStoneRes;
}
namespace client::ui::components {
class KLButton;
}
namespace engine::display {
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::baoshi {

// The merge window of one gem: the count to merge, set with minus and plus in steps of the
// merge number, a preview of the gem one level up, and OK, which sends the merge. The reply
// closes it with the success notice.
class GemstoneLevelUpPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_baoshi_levelup_pop";
    static constexpr const char* TITLE = "升级宝石";
    static constexpr const char* SHORT_NOTICE = "输入的宝石数量不足";
    static constexpr const char* DONE_NOTICE = "恭喜你，合成宝石成功";
    // The requirement both preview levels show when the table has no level sheet.
    static constexpr int NO_SHEET_REQUIREMENT = 30;

    explicit GemstoneLevelUpPopWindow(StoneRow row);
    ~GemstoneLevelUpPopWindow() override;

    // Minus (false) or plus (true).
    void onTlistener(bool plus);
    void onOk();
    void updateView(const net::data::equip::MergeStoneRes& res);

    int count() const { return _count; }
    int remaining() const { return _remaining; }
    engine::display::TextField* countText() const { return _countText.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* plusButton() const { return _plus.get(); }
    components::KLButton* minusButton() const { return _minus.get(); }
    // The "数量" block's texts, from and to.
    std::pair<std::string, std::string> countBlock() const;

protected:
    void configUI() override;

private:
    void showCount();

    StoneRow _row;
    int _count = 0;
    int _remaining;
    int _mergeReqNum = 3;
    engine::core::NodeRef<engine::display::TextField> _countText;
    engine::core::NodeRef<engine::display::TextField> _countFrom;
    engine::core::NodeRef<engine::display::TextField> _countTo;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _plus;
    engine::core::NodeRef<components::KLButton> _minus;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::baoshi
