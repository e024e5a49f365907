#pragma once

#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::war {

// A random find of a mission: a crew member's soul picked up, or a master's coaching of the
// line-up. An item event of no known kind closes at once.
class RandomResPopWindow : public components::KLPopupWindow {
public:
    explicit RandomResPopWindow(const net::data::quest::RandEventRes& event);
    ~RandomResPopWindow() override;

    void configUI() override;
    engine::display::TextField* topLine() const { return _top.get(); }
    engine::display::TextField* descLine() const { return _desc.get(); }

    // The experience a coaching offers: base + base x (level - 1) x 0.1, in its shortest form.
    static std::string coachingExp(int base, int level);

private:
    struct Content {
        std::string title;
        long long headRole = 0;
        std::string top;
        std::string name;
        std::string count;
        std::string desc;
        std::string bottom;
    };
    // What the window shows; none when the event has nothing to show.
    std::optional<Content> content() const;

    net::data::quest::RandEventRes _event;
    engine::core::NodeRef<engine::display::TextField> _top;
    engine::core::NodeRef<engine::display::TextField> _desc;
    engine::core::Subscriptions _subscriptions;
    ::client::common::image::ResTexturePool::Handle _pool;
};

}  // namespace client::ui::displays::war
