#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::data {

// What every shell widget draws of one shell: the row of table "Spirit" with the level,
// experience and holder of an owned shell (or level 1 for a shell shown from the table).
struct RenDaoItem {
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    // One attribute the shell adds: its icon key, what each level adds and its level-1 value.
    struct Attribute {
        std::string key;
        int add = 0;
        int base = 0;
        // The value at a level: (level - 1) x add + base.
        long long valueAt(int atLevel) const { return static_cast<long long>(atLevel - 1) * add + base; }
        bool operator==(const Attribute&) const = default;
    };

    long long itemid = 0;
    int poolid = 0;
    int count = 0;
    std::string name;
    // 1 ("A", the best) to 4 ("D").
    int apt = 4;
    // The soul points an exchange costs.
    int jingqi = 0;
    // The icon key, two joined by ";" for a shell of two attributes; empty without attribute.
    std::string attType;
    // A shell of one attribute: what a level adds and the level-1 value.
    int addAttribute = 0;
    int base = 0;
    int level = 0;
    int exp = 0;
    // The holder's name, empty when nobody holds the shell.
    std::string zhuangbeizhe;
    int teamMember = -1;
    int memberPos = 0;
    std::string uid;
    // The experience the shell gives when consumed, on top of its own.
    int addExp = 0;
    // Where list rows take their button pictures; may be none.
    Atlas atlas;
    // Chosen to be consumed on the level-up page.
    bool selected = false;
    // 0: one attribute; 1: two.
    int spiritType = 0;
    // A shell of two attributes: what a level adds to each and their level-1 values.
    std::vector<int> addAttributes;
    std::vector<int> bases;

    // The shell's attributes in code order: one for a shell of one attribute kind, two for one
    // of two kinds, none for a shell without attribute.
    std::vector<Attribute> attributes() const;
    // "+" and the value of each attribute at a level.
    std::vector<std::string> valueTexts(int atLevel) const;
};

}  // namespace client::ui::data
