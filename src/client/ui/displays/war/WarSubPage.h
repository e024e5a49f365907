#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/TouchTap.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace engine::display {
class TouchEvent;
}  // namespace engine::display
namespace engine::ui {
class ScrollContainer;
}

namespace client::ui::displays::war {

class WarListCell;

// The chapter page, page "0302": one cell per row of the chapter (the missions won, the next
// one, a locked preview, then the meal and the story-and-next row of a complete chapter). A
// tap on a mission cell expands or collapses it; the story button plays the chapter's talk and
// the next button moves on to the next chapter. It shows the story manager's current chapter;
// every push (the progress, the chapter to show) rebuilds the cells 800 ms later.
class WarSubPage : public UIWindow,
                   public kit::TakesKey<game::dataCenter::ClientDataType::CHAPTER_DATA>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::WARSUB_DATA> {
public:
    static constexpr const char* ATLAS = "ui_war";
    static constexpr const char* TITLE = "选择地图";
    static constexpr int REBUILD_DELAY_MS = 800;
    static constexpr float TAP_LIMIT = 10;

    WarSubPage();
    ~WarSubPage() override;

    void initUI() override;

protected:
    void initialize() override;

public:
    void setData(kit::From<game::dataCenter::ClientDataType::CHAPTER_DATA>,
                 const std::shared_ptr<net::data::quest::QuestData>& data) override;
    void setData(kit::From<game::dataCenter::ClientDataType::WARSUB_DATA>,
                 const std::shared_ptr<int>& chapter) override;
    // Rebuilds 800 ms later, whatever was pushed.
    void scheduleRebuild();
    // Rebuilds the cells from the current chapter at once.
    void updateAllCell();

    const std::vector<engine::core::NodeRef<WarListCell>>& cells() const { return _cells; }
    engine::display::TextField* title() const { return _title.get(); }
    // The icon pool the cells load into; released when the page goes.
    int poolId() const { return _pool.id(); }

private:
    // The cell of a row, made (empty) when there is none yet.
    WarListCell* cellAt(std::size_t index);
    void onCellTouch(engine::display::TouchEvent& event, WarListCell& cell);
    void onCellTap(WarListCell& cell, engine::display::DisplayObject* target);
    void nextChapter();
    void refreshIcons();

    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::TextField> _title;
    engine::core::NodeRef<engine::ui::ScrollContainer> _container;
    std::vector<engine::core::NodeRef<WarListCell>> _cells;
    bool _built = false;
    engine::core::NodeRef<WarListCell> _selected;
    components::TouchTap _tap{TAP_LIMIT, 1e9f};
    std::vector<std::unique_ptr<kit::PageTimer>> _rebuilds;
    engine::core::Subscriptions _cellSubscriptions;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::war
