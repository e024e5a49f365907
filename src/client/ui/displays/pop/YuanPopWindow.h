#pragma once

#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/crew/TileEntry.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}
namespace client::ui::components {
class RoleHeadCell;
}

namespace client::ui::displays::pop {

// The bonds of one line-up member: its head, what it says of the partners and items it still
// lacks (at most two lines), and every bond of its table row.
class YuanPopWindow : public components::KLPopupWindow {
public:
    static constexpr float HEIGHT = 830;

    explicit YuanPopWindow(data::crew::TileEntry entry);
    ~YuanPopWindow() override;

    void configUI() override;
    void dispose() override;

    std::string talk() const;
    const std::vector<std::string>& bondTexts() const { return _bondTexts; }
    components::KLButton* closeBtn() const { return _btn.get(); }

private:
    data::crew::TileEntry _data;
    client::common::image::ResTexturePool::Handle _pool;
    std::vector<std::string> _bondTexts;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    engine::core::NodeRef<engine::display::TextField> _talkTxt;
    engine::core::NodeRef<components::KLButton> _btn;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
