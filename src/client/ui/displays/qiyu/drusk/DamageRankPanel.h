#pragma once

#include <string>
#include <vector>

#include "client/ui/data/drusk/PaiHangData.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::displays::qiyu::drusk {

// The live damage ranking of the world boss's fight page: one line per fleet, its place and
// name, its level and its damage, in the order given. Drawn once; the page makes a new panel
// for every ranking push.
class DamageRankPanel : public engine::display::Sprite {
public:
    // A line's items follow each other: the level icon 50 after the name, the level 5 after
    // the icon, the damage 50 after the level.
    static constexpr float LEVEL_GAP = 50;
    static constexpr float HURT_GAP = 50;

    explicit DamageRankPanel(std::vector<data::drusk::PaiHangData> rows);
    ~DamageRankPanel() override;

    const std::vector<data::drusk::PaiHangData>& rows() const { return _dgData; }
    // Every line's texts (place and name, level, damage), in order.
    const std::vector<std::vector<std::string>>& lines() const { return _lines; }
    void dispose() override;

private:
    std::vector<data::drusk::PaiHangData> _dgData;
    std::vector<std::vector<std::string>> _lines;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::drusk
