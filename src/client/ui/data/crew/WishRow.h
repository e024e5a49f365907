#pragma once

#include "client/ui/data/crew/PickerRow.h"

namespace client::ui::data::crew {

// One best-aptitude member offered by the soul prayer's wish picker: the member as every crew
// picker shows him, with the marks of the prayer.
struct WishRow : PickerRow {
    int inTeam = 0;
    bool selected = false;
    bool enableXuYuan = true;
};

}  // namespace client::ui::data::crew
