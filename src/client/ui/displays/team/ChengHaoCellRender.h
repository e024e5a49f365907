#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/KLLayerPageListRender.h"
#include "client/ui/data/crew/ChengHaoInfo.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::team {

// The titles page of a line-up's paged scroller: the line-up's total worth and momentum over a
// grid of title cells, each with its name and level. Tapping a title remembers the page as the
// line-up page to return to.
class ChengHaoCellRender : public components::KLLayerPageListRender {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr int COLUMNS = 4;

    ChengHaoCellRender(std::vector<data::crew::ChengHaoInfo> titles, Atlas atlas, std::string worth, std::string momentum,
                       Atlas teamAtlas);
    ~ChengHaoCellRender() override;

    // The momentum comes before the worth here.
    void updateView(std::vector<data::crew::ChengHaoInfo> titles, std::string momentum, std::string worth);
    void createUIWidthData() override;
    void removeDisExceptData() override;

    std::string worthText() const;
    std::string momentumText() const;
    const std::vector<data::crew::ChengHaoInfo>& titles() const { return _titles; }

private:
    void draw() override;

    std::vector<data::crew::ChengHaoInfo> _titles;
    Atlas _atlas;
    std::string _worth;
    std::string _momentum;
    Atlas _teamAtlas;
    bool _built = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
