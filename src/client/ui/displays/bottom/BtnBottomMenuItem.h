#pragma once

#include <string>

#include "client/ui/components/KLButton.h"

namespace client::ui::displays::bottom {

// A button of the bottom bar: it opens the page whose id it carries. It reports one sixth of
// the stage width and 100 design pixels of height, whatever its skins measure, so the bar
// lays out the same with any art.
class BtnBottomMenuItem : public components::KLButton {
public:
    static constexpr float HEIGHT = 100;

    explicit BtnBottomMenuItem(std::string index);

    const std::string& index() const { return _index; }

    float cWidth() const override;
    float cHeight() const override;

private:
    const std::string _index;
};

}  // namespace client::ui::displays::bottom
