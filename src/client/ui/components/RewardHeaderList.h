#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::huodong::lt {
class LTHuodongData;
}  // namespace client::net::data::huodong::lt
namespace client::ui::kit {
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::components {

// The reward page's header strip: one cell per activity between a left and a right arrow,
// scrolling sideways, one cell chosen. Every new choice calls pageChangedFun with its index;
// the index is remembered while no cells exist and applied when they are drawn.
class RewardHeaderList : public VJBaseControl {
public:
    using Activity = std::shared_ptr<net::data::huodong::lt::LTHuodongData>;
    static constexpr const char* ATLAS = "ui_qiyu_header";
    static constexpr float HEIGHT = 110;
    static constexpr float ARROW_WIDTH = 46;
    static constexpr float CELL_GAP = 10;

    RewardHeaderList();
    ~RewardHeaderList() override;

    // Keeps the activities and draws them at once when built (else when it builds); null
    // (an empty pointer) is ignored.
    void setDataProvider(std::shared_ptr<const std::vector<Activity>> activities);
    const std::vector<Activity>& dataProvider() const;
    int selectedItemIndex() const { return _selected; }
    void setSelectedItemIndex(int index);
    std::function<void(int)> pageChangedFun;

    void prePage();
    void nextPage();
    int numCells() const;
    kit::List<Activity>* list() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawList();
    void select(int index);

    std::shared_ptr<const std::vector<Activity>> _activities;
    int _selected = 0;
    // Whether a drawn cell carries the choice; cleared when the cells are drawn anew.
    bool _cellSelected = false;
    engine::core::NodeRef<kit::List<Activity>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::components
