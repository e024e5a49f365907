#pragma once

#include "engine/ui/TextInput.h"
#include "client/ui/components/KLButton.h"
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::ui {
class TextInput;
}  // namespace engine::ui
namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::family {

// Founding a guild: the name, the VIP level and gold it needs (from the guild table), checked in
// turn when OK is pressed; the server founds it, and the guild page shows the hub once the
// guild's open reply comes.
class FamilyCreatePopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_create";
    static constexpr const char* TITLE_ATLAS = "ui_title";
    static constexpr const char* TITLE = "缔结盟约";
    static constexpr const char* HINT = "输入联盟名(最多5个汉字)";
    static constexpr const char* SAYING = "海路觅挚友,上船同生死\n结伴闯世界,盟战有你我";
    static constexpr const char* NO_NAME = "请输入联盟名称";
    static constexpr const char* LOW_VIP = "VIP等级不足";
    static constexpr const char* NO_GOLD = "元宝不足";
    static constexpr const char* TOO_LONG = "联盟名最长为五个汉字";
    static constexpr float HEIGHT = 640;

    FamilyCreatePopWindow();
    ~FamilyCreatePopWindow() override;

    void configUI() override;
    // The checks in order; the first that fails is noticed and the window stays.
    void onOk();

    engine::ui::TextInput* nameInput() const { return _name.get(); }
    components::KLButton* okButton() const { return _ok.get(); }

private:
    engine::core::NodeRef<engine::ui::TextInput> _name;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
