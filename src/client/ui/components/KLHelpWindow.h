#pragma once

#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

// A help text in the standard window frame: the topic as the title and a long rule text,
// aligned to the top, filling the inner panel.
class KLHelpWindow : public KLPopupWindow {
public:
    struct Data {
        std::string title;
        std::string text;
    };

    // The third argument is accepted as the callers pass it and changes nothing.
    explicit KLHelpWindow(Data data, bool showCloseBtn = false, int = 0);
    ~KLHelpWindow() override;

    void configUI() override;
    const Data& data() const { return _data; }
    engine::display::TextField* descField() const { return _desc.get(); }

private:
    Data _data;
    engine::core::NodeRef<engine::display::TextField> _desc;
};

}  // namespace client::ui::components
