#pragma once

#include <functional>

#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "client/ui/kit/List.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/testing/TouchHelpers.h"

namespace e2e {

// Picks the first member the crew picker lists and confirms it, by taps through the fixture's
// tap on the row's tick box and OK: the role id picked, 0 when the picker listed nobody, a tap
// missed or the tick box did not select the row.
inline int pickFirstCrewMember(engine::display::Stage& stage, client::ui::displays::team::RoleSelectPage& picker,
                               const std::function<bool(engine::display::DisplayObject*)>& tapOn) {
    if (picker.rows().empty() || picker.list() == nullptr) return 0;
    // The list lays out its cells when validated.
    engine::testing::validateAll(stage);
    const int picked = picker.rows()[0].role_id;
    auto* row = picker.list()->cellAt(0);
    auto* tick = row ? client::ui::components::listRender::SelectRoleListRender::tickBoxOf(*row) : nullptr;
    if (!tapOn(tick) || picker.selected() != 0 || !tapOn(picker.okButton())) return 0;
    return picked;
}

}  // namespace e2e
