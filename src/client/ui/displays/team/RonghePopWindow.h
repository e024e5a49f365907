#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCell.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/FuseConfirmData.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"

namespace client::ui::displays::team {

// The fusion confirm window: the player picks the inheritor among the consumed crew members
// (crew recipes) or skills (skill recipes), then confirms a last text listing all that is
// consumed, and only then is the fusion sent. The skill fusion also asks for the confirmation
// alone (showWarning), without ever showing the window.
class RonghePopWindow : public components::KLPopupWindow, public kit::TakesKey<data::RoleDataManger::FUSE_DONE> {
public:
    static constexpr int LAYOUT_TYPE_MEMBER = 0;
    static constexpr int LAYOUT_TYPE_SKILL = 1;
    static constexpr int CELLS_PER_ROW = 4;
    static constexpr const char* NO_INHERITOR = "-1";
    static constexpr const char* CONFIRM_TITLE = "提示";
    static constexpr const char* MEMBER_HEADING = "选择被传承的船员";
    static constexpr const char* SKILL_HEADING = "选择被继承经验的技能";
    static constexpr const char* MEMBER_FOOTER = "进修的角色可以继承以上被传承的船员等级和培养属性";
    static constexpr const char* SKILL_FOOTER = "修炼的技能可以继承所选择技能的总经验";
    static constexpr const char* MEMBER_NONE_NOTICE = "没有选择传承船员~";
    static constexpr const char* SKILL_NONE_NOTICE = "没有选择被继承经验的技能~";

    explicit RonghePopWindow(data::crew::FuseConfirmData data, int layoutType = LAYOUT_TYPE_MEMBER);
    ~RonghePopWindow() override;

    void configUI() override;
    void dispose() override;
    // The fusion is done: the window closes.
    void setData(kit::From<data::RoleDataManger::FUSE_DONE>,
                 const std::shared_ptr<net::data::player::FuseRes>& res) override;

    // "您确定消耗" and a part per material; the last item part ends in "?" only when no
    // engraving follows (isTaben cleared), the last engraving part always.
    static std::string confirmationText(const data::crew::FuseConfirmData& data, bool isTaben);
    // Opens the last confirmation (one at a time); its OK sends the fusion with uid as the
    // inheritor.
    void showWarning(const std::string& uid = NO_INHERITOR, bool isTaben = true);

    // A touch on cell i: it becomes the choice, or stops being it when it was.
    void toggle(int index);
    // The fuse button: the confirmation for the choice, or the notice that there is none.
    void onFuse();

    int layoutType() const { return _layoutType; }
    const data::crew::FuseConfirmData& data() const { return _data; }
    // The choice's key: the role id (crew layout) or the skill copy's uid, as text.
    const std::optional<std::string>& choice() const { return _choice; }
    int cellCount() const;
    bool confirmationOpen() const { return _confirm.get() != nullptr; }
    components::KLButton* fuseButton() const { return _fuse.get(); }
    engine::display::DisplayObject* cellAt(int index) const;

private:
    std::string keyOf(int index) const;

    data::crew::FuseConfirmData _data;
    int _layoutType;
    std::optional<std::string> _choice;
    std::vector<engine::core::NodeRef<components::KLCell>> _cells;
    std::vector<engine::core::NodeRef<engine::display::Image>> _frames;
    engine::core::NodeRef<croe::PopNoticeWindow> _confirm;
    engine::core::NodeRef<components::KLButton> _fuse;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
