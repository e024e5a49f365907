#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/ui/data/canjuan/CanJuanSkillEntry.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"

namespace client::ui::displays::skill {

// The skill panel of a fragment skill: the skill at level 1 as the skill panel shows it, a row
// of piece cells with the owned count of each piece, and a merge button in place of the
// comprehend button, enabled when every piece is owned. The variant of the battle activities'
// fragment blocks while engravings are off.
class SkillInfoPanel2 : public SkillInfoPanel {
public:
    static constexpr const char* FRAGMENT_TITLE = "碎片信息";
    static constexpr const char* FRAGMENT_ATLAS = "ui_icon_canjuan_2";

    SkillInfoPanel2(net::data::skill::SkillData skill, int index, std::string title = FRAGMENT_TITLE,
                    std::optional<data::canjuan::CanJuanSkillEntry> fragments = std::nullopt);
    ~SkillInfoPanel2() override;

    // The merge: the panel closes and the merge is asked for.
    void onHeChengHandler();

    // The owned count of each piece, 1 to the skill's piece count.
    std::vector<int> pieceCounts() const;
    bool complete() const;

protected:
    void initialize() override;
    void configUI() override;
    void onTransformTouched() override;
    // Where the piece row starts: spread evenly, or from the left margin.
    bool _spreadPieces = true;

private:
    std::optional<data::canjuan::CanJuanSkillEntry> _data;
    engine::core::Subscriptions _pieceSubscriptions;
};

}  // namespace client::ui::displays::skill
