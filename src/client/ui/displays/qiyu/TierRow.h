#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"

namespace client::ui::displays::qiyu::parts {

// The tier panel of a reward row ("listBg", 586 x 300, its bottom 20 above the background's).
kit::Box tierPanel(const kit::Builder& page, const kit::Box& background);
// Lays n tier widgets out in one row of the panel: a gap of panel width / n - 100 px shared
// around them, 35 below the panel's top. Widgets at the positions 0 to n-1 are reused or made
// with make(i); the ones behind n go.
template <class Widget>
void layTiers(const kit::Builder& page, const kit::Box& panel, std::vector<engine::core::NodeRef<Widget>>& widgets,
              int n, const std::function<std::unique_ptr<Widget>(int)>& make) {
    while (static_cast<int>(widgets.size()) > n) {
        if (auto* widget = widgets.back().get()) widget->removeFromParent(true);
        widgets.pop_back();
    }
    const float gap = n > 0 ? panel.width / static_cast<float>(n) - Widget::WIDTH : 0;
    for (int i = 0; i < n; ++i) {
        if (static_cast<int>(widgets.size()) <= i || !widgets[static_cast<std::size_t>(i)].get()) {
            auto& made = page.put(make(i), kit::at(0, 0));
            if (static_cast<int>(widgets.size()) <= i)
                widgets.emplace_back(&made);
            else
                widgets[static_cast<std::size_t>(i)] = &made;
        }
        Widget* widget = widgets[static_cast<std::size_t>(i)].get();
        page.moveTo(*widget, kit::at(panel.x + gap / 2 + static_cast<float>(i) * (Widget::WIDTH + gap), panel.y + 35),
                    {Widget::WIDTH, 0});
    }
}

}  // namespace client::ui::displays::qiyu::parts
