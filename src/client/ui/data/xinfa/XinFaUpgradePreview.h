#pragma once

#include <map>
#include <string>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/JueRow.h"
#include "engine/codec/Json.h"

namespace client::ui::data::xinfa {

struct XinFaRow;

// What the aura upgrade page previews while the player picks crew and souls to consume: the
// vigour in the bar, the level the picks reach and what is to be sent. The server decides the
// result; this only walks the "Jue" sheet as the picks add vigour.
class XinFaUpgradePreview {
public:
    using Json = engine::codec::Json;

    // The row being upgraded and the aura's level sheet.
    XinFaUpgradePreview(const XinFaRow& row, ::client::common::dat::Sheet<::client::common::dat::JueRow> jueSheet);

    // One pick: a soul (one of its kind) or a whole crew member, of a quality 1 to 4.
    void addSoul(int soulId, int quality);
    void addRole(int roleId, int quality);

    int vigerCount() const { return _vigerCount; }
    int vigerMax() const { return _vigerMax; }
    int addLevel() const { return _addLevel; }
    bool hasSA() const { return _hasSA; }
    // Whether the walk found a level with no positive requirement: the top of the table.
    bool atTop() const { return _vigerMax <= 0; }
    // The bar's fill, 0 to 100; 100 at the top of the table.
    int percent() const;
    // The level the bar fills towards (shown on its badge), the level reached and its values.
    int targetLevel() const { return _level + _addLevel + 1; }
    int reachedLevel() const { return _level + _addLevel; }
    int valueAt(int level) const;
    // Crew member ids and soul ids as text, to the number picked.
    const Json& usedRoleOrSouls() const { return _usedRoleOrSouls; }

    // The vigour one consumed member or soul gives, by quality (index 0 matches none).
    static constexpr int RoleToVigArr[] = {0, 72, 27, 6, 1};
    static constexpr int SoulToVigArr[] = {0, 4, 3, 2, 1};
    static int vigourOf(const int (&table)[5], int quality);

private:
    void gain(int vigour, int quality);
    int requirement(int level) const;

    ::client::common::dat::Sheet<::client::common::dat::JueRow> _sheet;
    std::string _attr;
    int _level;
    int _vigerCount;
    int _vigerMax;
    int _addLevel = 0;
    bool _hasSA = false;
    Json _usedRoleOrSouls = Json::object();
};

}  // namespace client::ui::data::xinfa
