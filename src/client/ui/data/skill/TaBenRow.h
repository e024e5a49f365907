#pragma once

#include <memory>
#include <string>

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::data::skill {

// One owned engraving as the skill bag's engraving tab and the engraving choice window list it.
struct TaBenRow {
    // The skill the engraving fits.
    int skill_id = 0;
    // The engraving's own item id (group 28).
    int itemid = 0;
    std::string name;
    std::string skillName;
    std::string desc;
    std::string type;
    double value = 0;
    // "A" to "D", "A" the best.
    std::string apt;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    int poolid = 0;
    std::string uid;
    // The engraving slot it fills in a skill; -1 while free.
    int skillPos = -1;
    bool itemSelected = false;
};

}  // namespace client::ui::data::skill
