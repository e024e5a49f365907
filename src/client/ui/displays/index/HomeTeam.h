#pragma once

#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLList;
}

namespace client::ui::displays::index {

// The line-up strip on the home page's deck: one standing body per filled slot, three to a
// stage width, in a strip that scrolls sideways and snaps by whole members.
class HomeTeam : public engine::display::Sprite {
public:
    // One filled slot of the line-up.
    struct Row {
        int role_id = 0;
        // The body picture's id: the role id with its first two digits replaced by "52".
        long long face_id = 0;
        // The slot's position in the line-up's head rows.
        int index = 0;
    };
    // Unscaled stage pixels.
    static constexpr float HEIGHT = 360;

    static long long faceIdOf(int roleId);

    explicit HomeTeam(const std::vector<Row>& teamData);
    ~HomeTeam() override;

    void updateData(const std::vector<Row>& teamData);
    // The strip's size, whatever its bodies draw: the stage's width and HEIGHT.
    float cWidth() const override;
    float cHeight() const override;
    components::KLList* list() const;

private:
    engine::core::NodeRef<components::KLList> _list;
};

}  // namespace client::ui::displays::index
