#include "client/ui/data/xinfa/XinFaUpgradePreview.h"

#include <utility>

#include "client/ui/data/xinfa/XinFaRow.h"

namespace client::ui::data::xinfa {

XinFaUpgradePreview::XinFaUpgradePreview(const XinFaRow& row,
                                         ::client::common::dat::Sheet<::client::common::dat::JueRow> jueSheet)
    : _sheet(std::move(jueSheet)), _attr(row.attr), _level(row.level), _vigerCount(row.soul), _vigerMax(row.soulMax) {}

int XinFaUpgradePreview::vigourOf(const int (&table)[5], int quality) {
    return quality >= 1 && quality <= 4 ? table[quality] : 0;
}

void XinFaUpgradePreview::addSoul(int soulId, int quality) {
    const std::string key = std::to_string(soulId);
    _usedRoleOrSouls[key] = _usedRoleOrSouls.value(key, 0) + 1;
    gain(vigourOf(SoulToVigArr, quality), quality);
}

void XinFaUpgradePreview::addRole(int roleId, int quality) {
    _usedRoleOrSouls[std::to_string(roleId)] = 1;
    gain(vigourOf(RoleToVigArr, quality), quality);
}

int XinFaUpgradePreview::requirement(int level) const {
    const auto* row = _sheet.find(level);
    return row ? row->req_vig : 0;
}

int XinFaUpgradePreview::valueAt(int level) const {
    const auto* row = _sheet.find(level);
    return row ? row->value(_attr) : 0;
}

// Each requirement met raises the level and carries the rest over. A level with no positive
// requirement is the top of the table: the walk stops there instead of looping for ever, and
// the vigour stays in the bar.
void XinFaUpgradePreview::gain(int vigour, int quality) {
    if (quality > 0 && quality < 3) _hasSA = true;
    int g = vigour;
    while (_vigerMax > 0 && g + _vigerCount >= _vigerMax) {
        g = g + _vigerCount - _vigerMax;
        _vigerCount = 0;
        ++_addLevel;
        _vigerMax = requirement(_level + _addLevel);
    }
    _vigerCount += g;
}

int XinFaUpgradePreview::percent() const {
    if (_vigerMax <= 0) return 100;
    const long long share = static_cast<long long>(_vigerCount) * 100 / _vigerMax;
    return share > 100 ? 100 : static_cast<int>(share);
}

}  // namespace client::ui::data::xinfa
