#pragma once

#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/idea/fb/FBSubListCell.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::ui {
class ScrollContainer;
}

namespace client::idea::fb {

// Page "9902", "副本": one dungeon's missions, one cell per row of the dungeon data, reused by
// position; the return row goes back to the dungeon list.
class FBSubPage : public ui::displays::UIWindow,
                  public ui::kit::TakesKey<game::dataCenter::ClientDataType::FBSUB_DATA> {
public:
    static constexpr const char* ATLAS = "ui_war";
    FBSubPage();
    ~FBSubPage() override;

    void initUI() override;
    void setData(ui::kit::From<game::dataCenter::ClientDataType::FBSUB_DATA>,
                 const std::shared_ptr<protocol::FBSubData>& data) override;
    // The rows again, handed to the cells by position.
    void updateAllCell();

    const std::vector<engine::core::NodeRef<FBSubListCell>>& cells() const { return _cells; }

protected:
    void initialize() override;

private:
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::ui::ScrollContainer> _container;
    std::vector<engine::core::NodeRef<FBSubListCell>> _cells;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::idea::fb
