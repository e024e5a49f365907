#pragma once

#include "engine/ui/TextInput.h"
#include "client/ui/components/KLButton.h"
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

// The leader's window for a new guild notice of at most NOTICE_CHARS characters; an empty text is
// not sent. The hub shows the new notice once the server has taken it.
class FamilyModifyNoticePopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "修改联盟公告";
    static constexpr const char* HINT = "输入联盟公告,最多35字";
    static constexpr std::size_t NOTICE_CHARS = 35;
    static constexpr std::uint32_t TEXT_COLOUR = 0x753F27;
    static constexpr float HEIGHT = 520;

    FamilyModifyNoticePopWindow();
    ~FamilyModifyNoticePopWindow() override;

    void configUI() override;
    void onOk();

    engine::ui::TextInput* noticeArea() const { return _area.get(); }
    components::KLButton* okButton() const { return _ok.get(); }

private:
    engine::core::NodeRef<engine::ui::TextInput> _area;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
