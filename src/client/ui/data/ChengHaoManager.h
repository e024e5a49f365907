#pragma once

#include <functional>
#include <memory>

#include "client/ui/data/crew/ChengHaoInfo.h"
#include "client/ui/kit/OpenKey.h"

namespace client::net::data::chengjiu {
class ChengJiuInfo;
}  // namespace client::net::data::chengjiu
namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components

namespace client::ui::data {

// The title pushes (module 31): each patches the stored line-up's title list, goes out again
// under "teamRes" and announces itself with the level-up notice, at once for the VIP, skill
// and friend titles and the ranking ones, else after the window in front. Holds no state; one
// instance per session (data().manager<ChengHaoManager>(), registered by the titles feature).
class ChengHaoManager {
public:
    using Window = std::unique_ptr<components::VJBaseControl>;

    // The title's level-up notice (its row is in the window table).
    static constexpr kit::OpenKey<crew::ChengHaoInfo> UPGRADE_WINDOW{"UPGRADE_WINDOW"};

    // Titles whose notice shows at once (with every id above 1000).
    static bool showsAtOnce(int id);

    void showChengHaoUpGrade(std::shared_ptr<net::data::chengjiu::ChengJiuInfo> info);
};

}  // namespace client::ui::data
