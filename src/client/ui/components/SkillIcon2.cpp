/*
 * Builds a skill cell from an aptitude given as a letter, while the name and fruit type come from
 * the skill's row. Construction has two stages: the Deferred constructor only stores, and build()
 * fills the CellData record and hands it to setData.
 */
#include "client/ui/components/SkillIcon2.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

int SkillIcon2::aptitudeOfLetter(std::string_view letter) {
    // One capital letter only: "C" gives 3, while "c", "AB" and empty text give 0.
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'D') return letter[0] - 'A' + 1;
    return 0;
}

SkillIcon2::SkillIcon2(long long skillId, int poolId, std::string_view aptitudeLetter)
    : SkillIcon2(Deferred{}, skillId, poolId, aptitudeLetter) {
    build();
}

SkillIcon2::SkillIcon2(Deferred, long long skillId, int poolId, std::string_view aptitudeLetter)
    : _skillId(skillId), _poolId(poolId), _apt(aptitudeOfLetter(aptitudeLetter)) {}

void SkillIcon2::build() {
    const auto* row = common::dat::row(common::dat::SKILL_SHEET, _skillId);
    if (!row) return;
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::frame(std::to_string(_apt));
    data->icon = std::make_unique<common::image::RISkillSmallIcon>(_skillId, _poolId);
    data->aptitude = _apt;
    data->fruitType = row->fruitType;
    setData(std::move(data));
    _skillName = row->name.value_or("");
}

}  // namespace client::ui::components
