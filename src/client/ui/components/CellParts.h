#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::display {
class Image;
}

namespace client::ui::components {

// What the icon cells read from table rows and take from the shared atlases.
namespace cellParts {

using Row = std::shared_ptr<nlohmann::ordered_json>;

// The value at a dotted path of the row as text (numbers in decimal); empty when absent.
std::string text(const Row& row, std::string_view path);
// The value at a dotted path as a whole number; 0 when absent or not a number.
long long number(const Row& row, std::string_view path);
// An image of the icon atlas ("ui_icon"); null when the region is missing.
std::unique_ptr<engine::display::Image> icon(std::string_view region, bool touchable = false);
// An image of the head atlas ("ui_role_head").
std::unique_ptr<engine::display::Image> head(std::string_view region, bool touchable = false);
// The aptitude frame "head_" + aptitude.
std::unique_ptr<engine::display::Image> frame(std::string_view aptitude, bool touchable = true);

// The marks of a skill with a fruit type: "icon_skill_apt_" + aptitude and
// "icon_fruitType_" + fruit type; shown only for a fruit type and an aptitude of 1 to 3.
bool hasSkillMarks(int aptitude, int fruitType);
std::unique_ptr<engine::display::Image> skillAptitudeMark(int aptitude);
std::unique_ptr<engine::display::Image> fruitTypeMark(int fruitType);

}  // namespace cellParts

}  // namespace client::ui::components
