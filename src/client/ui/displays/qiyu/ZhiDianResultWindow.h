#pragma once

#include <memory>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu {

// What a master's thanks brought: the master's head and farewell, then one block per line-up
// member who gained, in two columns: head, name, the experience gained, and the level, with the
// new level after an arrow when it rose.
class ZhiDianResultWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "高人指点结果";
    static constexpr const char* FAREWELL = "无需客气，你的船员们大有长进，还要再接再厉。就此别过 ，以后有缘再见";
    static constexpr float HEIGHT = 800;
    static constexpr float PANEL_OFFSET = 110;

    explicit ZhiDianResultWindow(const net::data::huodong::ZhidianGainResult& result);
    ~ZhiDianResultWindow() override;

    const net::data::huodong::ZhidianGainResult& result() const { return _result; }

protected:
    void configUI() override;

private:
    net::data::huodong::ZhidianGainResult _result;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
