#pragma once

#include <functional>
#include <string>

#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"

namespace engine::ui {
class Button;
}

namespace client::ui::displays::skill {

// The frame the two skill list pages share under the top bar: the title image at the top
// left, the OK button at the top right, the sort and filter buttons under the title, and the
// list of skill rows in a shadow frame below them.
struct SkillListFrame {
    engine::ui::Button* ok = nullptr;
    engine::ui::Button* sort = nullptr;
    engine::ui::Button* filter = nullptr;
    kit::List<data::skill::SkillRow>* list = nullptr;

    struct Spec {
        std::string title;
        // Design pixels between the title and the sort and filter buttons (the picker's strip).
        float strip = 0;
        std::function<void()> onOk;
        std::function<void()> onSort;
        std::function<void()> onFilter;
        std::function<void(kit::Cell&, const data::skill::SkillRow&)> fill;
    };

    // Builds into the page: `page` is the board under the top bar, drawing from the page's atlas.
    static SkillListFrame build(const kit::Builder& page, Spec spec);
    // The board under the top bar of a page, in design pixels.
    static kit::Box board();
};

}  // namespace client::ui::displays::skill
