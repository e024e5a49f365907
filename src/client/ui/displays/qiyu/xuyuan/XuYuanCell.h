#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/components/RoleHeadCell.h"
#include "engine/display/TextField.h"
#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
class Sprite;
class TextField;
}  // namespace engine::display
namespace client::ui::components {
class KLButton;
class RoleHeadCell;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::xuyuan {

// The prayer for souls, a page of the activity hub: the prayers left today over the pray
// button, the prayer item with its count, and the member prayed with (his full figure) beside
// the role whose souls the prayers bring (its head and name). The member is changed on page
// "0402"; a prayer's outcome comes back through the hub model, which plays its effect, opens
// the result window and pushes the new counts here.
class XuYuanCell : public kit::HubCell, public kit::TakesKey<game::dataCenter::ClientDataType::XU_YUAN_DATA> {
public:
    static constexpr const char* ATLAS = "ui_xuyuan";
    static constexpr const char* COUNT_ATLAS = "ui_xuyuan_count";
    static constexpr const char* TIP = "每天免费祈祷1次，VIP3以上可用船精灵祈祷多次";
    static constexpr const char* NO_TARGET = "不能对该船员祈祷哦~";
    static constexpr const char* USED_UP = "船长，你的祈祷次数已经用完，请明天继续吧";
    // The badge's width for one digit of the count, in design pixels.
    static constexpr float BADGE_DIGIT = 20;

    // "祈祷次数:" and the prayers used over those allowed.
    static std::string countLabel(int used, int allowed);

    XuYuanCell();
    ~XuYuanCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::XU_YUAN_DATA>,
                 const std::shared_ptr<net::data::huodong::XuyuanData>& state) override;
    void updateItemCount() override;
    // Each time the hub shows it: the stored state again (the member may have changed on "0402").
    void onPageShown() override;

    void onPray();
    void onChange();
    void openItemInfo();

    // What the drawing shows, for the tests.
    components::KLButton* prayButton() const { return _pray.get(); }
    components::KLButton* changeButton() const { return _change.get(); }
    engine::display::TextField* countText() const { return _count.get(); }
    engine::display::TextField* badgeText() const { return _badgeText.get(); }
    engine::display::DisplayObject* badge() const { return _badge.get(); }
    engine::display::DisplayObject* itemCell() const { return _item.get(); }
    bool showsMember() const { return _body.get() != nullptr; }
    bool showsTarget() const { return _head.get() != nullptr; }
    // The pray button's up skin as last drawn.
    const std::string& prayFace() const { return _prayFace; }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;
    void drawUI() override;

private:
    void showData();
    void dropFigures();
    void onPoolLoaded();
    int allowance() const;

    std::shared_ptr<net::data::huodong::XuyuanData> _data;
    ::client::common::image::ResTexturePool::Handle _pool;
    kit::Box _panel{};
    kit::Box _bottom{};
    // The pray button's box in the bottom strip.
    kit::Box _prayBox{};
    std::string _prayFace;
    float _badgeWidth = 0;
    engine::core::NodeRef<components::KLButton> _pray;
    engine::core::NodeRef<components::KLButton> _change;
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::NodeRef<engine::display::DisplayObject> _item;
    engine::core::NodeRef<engine::display::DisplayObject> _badge;
    engine::core::NodeRef<engine::display::TextField> _badgeText;
    engine::core::NodeRef<engine::display::Sprite> _body;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    engine::core::NodeRef<engine::display::DisplayObject> _name;
};

}  // namespace client::ui::displays::qiyu::xuyuan
