#pragma once

#include <array>
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::family {

// Appointing a member: vice-leader, elite or regular member, each sent as it is (the server
// decides); closing sends nothing.
class FamilyRenMingPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_renmingpop";
    static constexpr float HEIGHT = 680;
    static constexpr float GAP = 16;

    FamilyRenMingPopWindow(std::string name, int serverId, int playerId);
    ~FamilyRenMingPopWindow() override;

    void configUI() override;
    void appoint(int post);
    // The buttons of vice-leader, elite and regular member, in that order.
    components::KLButton* postButton(std::size_t i) const { return i < _posts.size() ? _posts[i].get() : nullptr; }

private:
    std::string _name;
    int _serverId;
    int _playerId;
    std::array<engine::core::NodeRef<components::KLButton>, 3> _posts;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
