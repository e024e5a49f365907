#pragma once

#include <optional>
#include <string>

#include "client/ui/components/KLCell.h"

namespace client::ui::components {

// The cell of a skill: its aptitude frame and small icon, with the aptitude and fruit-type
// marks for skills that have a fruit type (drawn at the mark scale). It can carry the
// closed-door training mark and the engraving mark. Empty without a skill row.
class SkillIcon : public KLCell {
public:
    SkillIcon(long long skillId, int poolId, float markScale = 1);

    long long skillId() const { return _skillId; }
    // None when the skill has no row.
    const std::optional<std::string>& skillName() const { return _skillName; }
    // The row's aptitude, read again on each call.
    int skillAptitude() const;

    // Shows the training mark of the level (at most 9) and aptitude (at most 3) below the
    // square's bottom-right corner; level 0 removes it.
    void setXiuLian(int level, int aptitude);
    void addKeyingIcon();
    void removeKeyingIcon();
    // Scales frame and picture only (1 is their normal size); the cell and its marks keep
    // theirs.
    void setScale(float value);

    float cWidth() const override { return 100 * uiScale(); }
    float cHeight() const override { return 100 * uiScale(); }
    void dispose() override;

    engine::display::Image* aptitudeMark() const { return _aptMark; }
    engine::display::Image* fruitMark() const { return _fruitMark; }
    engine::display::Image* xiulianImg() const { return _xiulianImg; }
    engine::display::Image* keyingIcon() const { return _keyingIcon; }

protected:
    void layoutData(CellData& data) override;

private:
    long long _skillId;
    float _markScale;
    std::optional<std::string> _skillName;
    engine::display::Image* _aptMark = nullptr;
    engine::display::Image* _fruitMark = nullptr;
    engine::display::Image* _xiulianImg = nullptr;
    engine::display::Image* _keyingIcon = nullptr;
};

}  // namespace client::ui::components
