#pragma once

#include "client/ui/components/KLButton.h"
#include <memory>

#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::family {

// The guild page for a player without a guild: found one (the founding window) or join one
// (the join page "0507").
class FamilyCreateOrJoinContent : public engine::display::Sprite {
public:
    static constexpr const char* ATLAS = "ui2_create_join_family";

    // Builds over the box (the page's board) from the panel's atlas.
    FamilyCreateOrJoinContent(const kit::Box& board, kit::Builder::Atlas atlas);
    ~FamilyCreateOrJoinContent() override;

    components::KLButton* createButton() const { return _create.get(); }
    components::KLButton* joinButton() const { return _join.get(); }

private:
    engine::core::NodeRef<components::KLButton> _create;
    engine::core::NodeRef<components::KLButton> _join;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
