/*
 * Copies the selected row's shared fields into an operation page's view model; later changes to
 * the row do not reach the copy.
 */
#include "client/ui/data/EquipSubject.h"

#include "client/ui/data/EquipRow.h"

namespace client::ui::data {

void EquipSubject::fillFrom(const EquipRow& row) {
    equipid = row.equip_id;
    equipName = row.name;
    pinJi = row.apt;
    uid = row.uid;
    memberPos = row.memberPos;
    teamMember = row.teamMember;
    qianhuaLevel = row.level;
    // The cast drops the fraction, so 57.9 becomes 57.
    attr = static_cast<int>(row.attr);
    attrType = row.attrType;
    stones = row.stones;
}

}  // namespace client::ui::data
