#pragma once

#include <array>

#include "client/net/data/role/RoleAttr.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}

namespace client::ui::components {

class KLIconLabel;

// A member's four attributes stacked top to bottom (HP, attack, defence, MP), each an icon
// label on the base value; a change shows the sum with a green "+n" or a red "-n" beside it.
class AttrIconLabelList : public VJBaseControl {
public:
    static constexpr std::uint32_t UP_COLOUR = 0x00FF00;
    static constexpr std::uint32_t DOWN_COLOUR = 0xFF0000;
    // The values stand on the dark page ground.
    static constexpr std::uint32_t LABEL_COLOUR = 0xF0E6D2;

    explicit AttrIconLabelList(const net::data::role::RoleAttr& base);
    ~AttrIconLabelList() override;

    // Shows base + change per attribute; a zero change shows the base and empties its increment.
    void setData(const net::data::role::RoleAttr& delta);

    // What row i (0 HP .. 3 MP) shows: the value and the increment text.
    std::string valueText(int row) const;
    std::string incrementText(int row) const;
    std::uint32_t incrementColour(int row) const;

    static int of(const net::data::role::RoleAttr& attr, int row);

    float cWidth() const override;
    float cHeight() const override;

protected:
    void initialize() override;

private:
    net::data::role::RoleAttr _base;
    engine::core::Subscriptions _subscriptions;
    std::array<engine::core::NodeRef<KLIconLabel>, 4> _labels;
    std::array<engine::core::NodeRef<engine::display::TextField>, 4> _increments;
};

}  // namespace client::ui::components
