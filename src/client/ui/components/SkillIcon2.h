#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/ui/components/KLCell.h"

namespace client::ui::components {

// A skill cell whose aptitude comes as a letter ("A" 1 to "D" 4, anything else 0): the frame
// of that aptitude and the skill's small icon. Empty without a skill row.
class SkillIcon2 : public KLCell {
public:
    SkillIcon2(long long skillId, int poolId, std::string_view aptitudeLetter = {});

    int apt() const { return _apt; }
    const std::optional<std::string>& skillName() const { return _skillName; }
    float cWidth() const override { return 100 * uiScale(); }
    float cHeight() const override { return 100 * uiScale(); }

    static int aptitudeOfLetter(std::string_view letter);

protected:
    struct Deferred {};
    // Stores what the cell is built from without building it: a subclass that lays the
    // record out in its own way sets up first, then calls build().
    SkillIcon2(Deferred, long long skillId, int poolId, std::string_view aptitudeLetter);
    void build();

private:
    long long _skillId;
    int _poolId;
    int _apt;
    std::optional<std::string> _skillName;
};

}  // namespace client::ui::components
