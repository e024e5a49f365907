#pragma once

#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class RoleHeadCell;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::kaorou {

// What one fishing trip brought: the member's head and the potential he gained. OK and the
// close button close it.
class KaoRouKaiChiResultPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "恭喜船长！";
    static constexpr const char* CATCH = "船员钓上了一条巨大的海怪，潜力提升了！";
    static constexpr float HEIGHT = 640;

    KaoRouKaiChiResultPopWindow(int roleId, int addQianli);
    ~KaoRouKaiChiResultPopWindow() override;

    int roleId() const { return _roleId; }
    int addQianli() const { return _addQianli; }
    void dispose() override;

protected:
    void configUI() override;

private:
    int _roleId;
    int _addQianli;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::kaorou
