#pragma once

#include <memory>

#include "client/ui/displays/BottomBoard.h"
#include "engine/core/NodeRef.h"

namespace client::ui::displays::bottom {

class BottomView;
class IndexBottomView;

// The game root's bottom board: the bottom bar along the stage's bottom edge, and the home
// menu under it while the home page is up. Both are the hub's shared instances; the board
// borrows them from the UI cache and gives the home menu back whenever it leaves.
class BottomPage : public BottomBoard {
public:
    BottomPage();
    ~BottomPage() override;

    void showIndexButtons() override;
    void hideIndexButtons() override;
    void showGuideView() override;
    void dispose() override;

    BottomView* bottomView() const;
    IndexBottomView* indexBottomView() const;

private:
    engine::core::NodeRef<BottomView> _bottomView;
    engine::core::NodeRef<IndexBottomView> _indexView;
    // The home menu while it is off the board and no UI cache keeps it.
    std::unique_ptr<IndexBottomView> _indexHeld;
};

}  // namespace client::ui::displays::bottom
