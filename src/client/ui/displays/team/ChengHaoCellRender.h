#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/KLLayerPageListRender.h"
#include "client/ui/data/crew/ChengHaoInfo.h"
#include "client/ui/kit/Geometry.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
class TextureAtlas;
}  // namespace engine::display
namespace client::ui::displays::chenghao {
class ChengHaoCell;
class ChengHaoInfoWindow;
}  // namespace client::ui::displays::chenghao

namespace client::ui::displays::team {

// The titles page of a line-up's paged scroller (the team screen's and another player's): the
// line-up's total value and morale over a grid of the game's titles, held or empty. A tap on a
// title remembers the page as the team screen's page to return to and opens the title's
// information window.
class ChengHaoCellRender : public components::KLLayerPageListRender {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr float GRID_WIDTH = 566;
    static constexpr float GRID_TOP = 210;

    ChengHaoCellRender(std::vector<data::crew::ChengHaoInfo> titles, Atlas atlas, std::string worth,
                       std::string momentum, Atlas teamAtlas);
    ~ChengHaoCellRender() override;

    // The morale comes before the value here.
    void updateView(std::vector<data::crew::ChengHaoInfo> titles, std::string momentum, std::string worth);
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    std::string worthText() const;
    std::string momentumText() const;
    std::vector<data::crew::ChengHaoInfo> titles() const;
    // The title cells in grid order (every title but the last of the list).
    std::vector<chenghao::ChengHaoCell*> cells() const;
    // Where cell i of a grid lies: columns of whole cell widths, gaps shared out evenly.
    static kit::Box cellBox(int i, float cellWidth);
    // A tap on a title cell.
    void tapCell(int i);
    chenghao::ChengHaoInfoWindow* infoWindow() const;

protected:
    void onTouch(engine::display::TouchEvent& event) override;

private:
    void build();
    void createCell();

    std::vector<std::shared_ptr<data::crew::ChengHaoInfo>> _titles;
    Atlas _atlas;
    std::string _worth;
    std::string _momentum;
    Atlas _teamAtlas;
    bool _built = false;
    kit::Box _grid;
    engine::core::NodeRef<engine::display::TextField> _worthLabel;
    engine::core::NodeRef<engine::display::TextField> _momentumLabel;
    std::vector<engine::core::NodeRef<chenghao::ChengHaoCell>> _cells;
    engine::core::NodeRef<engine::display::DisplayObject> _shadow;
    engine::core::NodeRef<chenghao::ChengHaoInfoWindow> _window;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
