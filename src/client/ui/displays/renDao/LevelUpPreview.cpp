#include "client/ui/displays/renDao/LevelUpPreview.h"

#include <algorithm>

#include "client/ui/data/RenDaoManager.h"

namespace client::ui::displays::renDao {

namespace {

// Each walk of the levels stops after this many steps.
constexpr int PASSES = 20;

}  // namespace

void LevelUpPreview::reset(int level, int exp, int apt) {
    _baseLevel = level;
    _level = level;
    _exp = exp;
    _apt = apt;
}

int LevelUpPreview::threshold(int level) const { return data::RenDaoManager::getLevelUpTotalExpByLevel(level, _apt); }

void LevelUpPreview::add(int exp) {
    _exp += exp;
    // A shell already past the table's highest level previews its own level.
    const int top = std::max(data::RenDaoManager::getRenDaoMaxLevel(), _baseLevel);
    if (_exp >= threshold(_level)) {
        for (int pass = 0; pass < PASSES && _level < top; ++pass)
            if (_exp >= threshold(_level)) ++_level;
        if (_level >= top) _level = top;
    }
    if (_level > _baseLevel && _exp < threshold(_level - 1)) {
        for (int pass = 0; pass < PASSES; ++pass) {
            if (_exp < threshold(_level - 1)) --_level;
            if (_level <= _baseLevel) {
                _level = _baseLevel;
                break;
            }
        }
    }
}

}  // namespace client::ui::displays::renDao
