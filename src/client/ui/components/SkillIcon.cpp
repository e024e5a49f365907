/*
 * Builds a skill's cell from its row in the skill sheet and adds optional marks to it. The
 * constructor gathers the parts in a CellData record for setData; layoutData moves them out of
 * such a record into the display tree and places the marks by the frame's position and width. The
 * training and keying marks are handled apart from the record, and setting one first drops the
 * previous one.
 */
#include "client/ui/components/SkillIcon.h"

#include <algorithm>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/CellParts.h"
#include "client/utils/Constants.h"
#include "client/common/KLUtil.h"
#include "engine/display/Image.h"

namespace client::ui::components {

using utils::Constants;

SkillIcon::SkillIcon(long long skillId, int poolId, float markScale) : _skillId(skillId), _markScale(markScale) {
    // Without a row no record is set and the name stays none; a row without a name gives an empty
    // string instead.
    const auto* row = common::dat::row(common::dat::SKILL_SHEET, skillId);
    if (!row) return;
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::frame(row->aptitudeText());
    data->icon = std::make_unique<common::image::RISkillSmallIcon>(skillId, poolId);
    data->aptitude = row->grade();
    data->fruitType = row->fruitType;
    setData(std::move(data));
    _skillName = row->name.value_or("");
}

int SkillIcon::skillAptitude() const {
    const auto* row = common::dat::row(common::dat::SKILL_SHEET, _skillId);
    return row ? row->grade() : 0;
}

void SkillIcon::layoutData(CellData& data) {
    const float s = uiScale();
    _bg = addScaled(std::move(data.bg));
    if (data.icon) {
        data.icon->setScale(s);
        data.icon->setPosition(Constants::icon_offsetX * s, Constants::icon_offsetY * s);
        data.icon->setTouchable(false);
        _icon = &addChild(std::move(data.icon));
    }
    drop(_aptMark);
    drop(_fruitMark);
    if (cellParts::hasSkillMarks(data.aptitude, data.fruitType)) {
        const float fx = _bg ? _bg->x() : 0, fy = _bg ? _bg->y() : 0, fw = _bg ? _bg->width() : 0;
        _aptMark = addScaled(cellParts::skillAptitudeMark(data.aptitude), _markScale);
        if (_aptMark) {
            // At mark scale 1 the right edges meet: a frame at x 0, 100 wide, and a mark 30 wide
            // give x 70.
            _aptMark->setPosition((fx + fw - _aptMark->width()) * _markScale, fy - Constants::icon_skill_offsetY * s);
            // Added only with an aptitude mark, since its place is derived from it: centred across
            // it and within its upper 80 percent, so heights 40 and 20 put it 6 lower.
            _fruitMark = addScaled(cellParts::fruitTypeMark(data.fruitType), _markScale);
            if (_fruitMark)
                _fruitMark->setPosition(_aptMark->x() + (_aptMark->width() - _fruitMark->width()) / 2,
                                        _aptMark->y() + (_aptMark->height() * 0.8f - _fruitMark->height()) / 2);
        }
    }
    flatten();
}

// Level 12 with aptitude 5 uses the picture icon_right_down_9_3; a level of 0 or less only removes
// the mark.
void SkillIcon::setXiuLian(int level, int aptitude) {
    drop(_xiulianImg);
    if (level <= 0) return;
    const std::string region =
        "icon_right_down_" + std::to_string(std::min(level, 9)) + "_" + std::to_string(std::min(aptitude, 3));
    _xiulianImg = addScaled(common::KLUtil::getImage(region, GameUI::atlas_equip_jinglian()));
    if (!_xiulianImg) return;
    const float s = uiScale();
    _xiulianImg->setPosition(115 * s - _xiulianImg->width(), 110 * s - _xiulianImg->height());
}

void SkillIcon::addKeyingIcon() {
    drop(_keyingIcon);
    const float s = uiScale();
    _keyingIcon = addScaled(cellParts::icon("keying_icon"));
    if (_keyingIcon) _keyingIcon->setPosition(-6 * s, -6 * s);
}

void SkillIcon::removeKeyingIcon() { drop(_keyingIcon); }

void SkillIcon::setScale(float value) {
    if (_bg) _bg->setScale(value * uiScale());
    if (_icon) _icon->setScale(value * uiScale());
}

void SkillIcon::dispose() {
    if (disposed()) return;
    _aptMark = _fruitMark = _xiulianImg = _keyingIcon = nullptr;
    KLCell::dispose();
}

}  // namespace client::ui::components
