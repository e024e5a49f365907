#pragma once

#include <array>
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class LeafCheckBox;
class PointRadioBox;
}  // namespace client::ui::components

namespace client::ui::displays::pop {

// The filter and order window of the selection lists of one kind (0 crew, 1 to 3 equipment by
// slot kind, 4 skills): which qualities S, A, B, C are shown and whether the worst come first.
// The setting changes only on OK, which also hands the kind's last list data to its screens
// again so the open list redraws with it.
class RankPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "筛选条件设置";
    static constexpr std::array<const char*, 5> CATEGORIES = {"船员", "兵器", "防具", "饰品", "技能"};
    static constexpr std::array<const char*, 5> DATA_KEYS = {"RoleBagData", "EquipBagData", "EquipBagData",
                                                             "EquipBagData", "SkillBagData"};
    static constexpr std::array<const char*, 4> QUALITIES = {"S", "A", "B", "C"};
    static constexpr const char* DOWN_LABEL = "品质降";
    static constexpr const char* UP_LABEL = "品质升";
    static constexpr float HEIGHT = 640;

    // A kind outside 0 to 4 is read as 0.
    explicit RankPopWindow(int rankType);
    ~RankPopWindow() override;

    void configUI() override;
    // What a tap on a box does.
    void toggleQuality(int index);
    void chooseOrder(bool up);
    void onOk();

    components::LeafCheckBox* categoryBox(int kind) const;
    components::LeafCheckBox* qualityBox(int index) const;
    components::PointRadioBox* orderBox(bool up) const;

private:
    // A column on its panel under its heading; its boxes go in the builder returned.
    kit::Builder buildColumn(const kit::Box& box, const char* heading);

    int _rankType;
    std::array<engine::core::NodeRef<components::LeafCheckBox>, 5> _categories;
    std::array<engine::core::NodeRef<components::LeafCheckBox>, 4> _qualities;
    std::array<engine::core::NodeRef<components::PointRadioBox>, 2> _orders;  // down, up
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
