#pragma once

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}
namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::family::chuangguan {

// How many war chests go to the picked member: a number from 0 up to the guild's stock, set by
// steps of one and ten; OK keeps it for the picker's hand-out.
class FamilyFenPeiPop : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_buy_pop";
    static constexpr const char* TITLE = "分配道具";
    static constexpr const char* DESCRIPTION = "您分配\"闯关宝箱\"的数量";
    static constexpr float HEIGHT = 520;

    // Made with the guild's stock as its bound; the number confirmed for an earlier hand-out
    // is dropped, so only this window's OK decides what the picker sends.
    FamilyFenPeiPop();
    ~FamilyFenPeiPop() override;

    void configUI() override;

    // The number after a step (-10, -1, +1 or +10) from n with the bound: up never past the
    // bound (+1 stays, +10 stops at it); down to no less than 1 (-1 leaves 0 at 0).
    static int step(int n, int delta, int bound);

    void onStep(int delta);
    void onOk();
    int count() const { return _count; }
    int bound() const { return _itemCount; }
    components::KLButton* stepButton(int delta) const;
    components::KLButton* okButton() const { return _ok.get(); }

private:
    void showCount();

    int _itemCount = 0;
    int _count = 0;
    engine::core::NodeRef<engine::display::TextField> _box;
    engine::core::NodeRef<components::KLButton> _steps[4];
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
