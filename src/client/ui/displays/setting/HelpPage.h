#pragma once

#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "engine/core/Connection.h"

namespace client::ui::displays::setting {

// The help view of the settings page: every help topic in one vertical list, built on the
// frame after it reaches the stage.
class HelpPage : public common::layerScrollController::LayerScrollContainer {
public:
    HelpPage();
    ~HelpPage() override;

    void dispose() override;

protected:
    void initialize() override;

private:
    void build();

    engine::core::Connection _frame;
};

}  // namespace client::ui::displays::setting
