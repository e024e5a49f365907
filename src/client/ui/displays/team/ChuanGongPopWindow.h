#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/List.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::item {
class ItemBagData;
}

namespace client::ui::displays::team {

// The stone window of the experience transfer, "选择传承石": one row per transfer stone with
// its name, description and the count held. A held stone is taken for the transfer; a stone
// not held can be bought from the cash shop when it sells it.
class ChuanGongPopWindow : public components::KLPopupWindow {
public:
    using Json = engine::codec::Json;
    static constexpr const char* ATLAS = "ui_pop_chuancheng";
    static constexpr const char* TITLE = "选择传承石";

    // One stone row: the stone's name and description and the count the bag holds.
    struct Stone {
        int itemId = 0;
        std::string name;
        std::string desc;
        int count = 0;
    };

    ChuanGongPopWindow();
    ~ChuanGongPopWindow() override;

    void configUI() override;
    // An item bag reached the window: each stone the bag holds shows its count.
    void setData(const std::shared_ptr<net::data::item::ItemBagData>& bag);
    // A row's count, which also turns its button into the use button.
    void setCount(int row, int count);
    // The row's button, as a tap on it acts.
    void onStone(int row);

    const std::vector<Stone>& stones() const { return _stones; }
    kit::List<Stone>* list() const { return _list.get(); }
    void dispose() override;

private:
    void ChuanGongBagRender(kit::Cell& cell, const Stone& stone);

    std::vector<Stone> _stones;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<Stone>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
