#pragma once

#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class RoleHeadCell;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::xuyuan {

// What a prayer brought: the role whose souls came, with its head, the souls' count on a
// badge, its name and description. OK and the close button close it.
class XuYuanResultWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "祈祷应验";
    static constexpr float HEIGHT = 580;

    explicit XuYuanResultWindow(const net::data::huodong::XuyuanRes& result);
    ~XuYuanResultWindow() override;

    // "恭喜船长，您获得" + the count + "个”" + the role's name + "“灵魂", quotes as they stand.
    static std::string gainLine(int count, const std::string& name);

    const net::data::huodong::XuyuanRes& result() const { return _result; }
    void dispose() override;

protected:
    void configUI() override;

private:
    net::data::huodong::XuyuanRes _result;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::xuyuan
