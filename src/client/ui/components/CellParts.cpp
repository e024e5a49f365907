/*
 * Turns loosely typed table values into text or whole numbers and builds atlas images from
 * composed region names. Numbers go through text(), so digits stored as a string and a JSON number
 * read alike.
 */
#include "client/ui/components/CellParts.h"

#include <cstdlib>

#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"

namespace client::ui::components::cellParts {

// A fraction is cut toward zero, so 2.9 gives "2"; booleans, arrays and objects give empty text,
// as a null row does.
std::string text(const Row& row, std::string_view path) {
    if (!row) return {};
    const auto* value = common::KLUtil::getFromObject(row.get(), std::string(path));
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_integer()) return std::to_string(value->get<long long>());
    if (value->is_number()) return std::to_string(static_cast<long long>(value->get<double>()));
    return {};
}

// Parsing stops at the first character that is not a digit, so the text "12a" gives 12 and "a"
// gives 0.
long long number(const Row& row, std::string_view path) {
    const std::string t = text(row, path);
    return t.empty() ? 0 : std::strtoll(t.c_str(), nullptr, 10);
}

std::unique_ptr<engine::display::Image> icon(std::string_view region, bool touchable) {
    return common::KLUtil::getImage(region, GameUI::atlas_icon(), touchable);
}

std::unique_ptr<engine::display::Image> head(std::string_view region, bool touchable) {
    return common::KLUtil::getImage(region, GameUI::atlas_head(), touchable);
}

// Aptitude "3" takes the region "head_3".
std::unique_ptr<engine::display::Image> frame(std::string_view aptitude, bool touchable) {
    return icon("head_" + std::string(aptitude), touchable);
}

bool hasSkillMarks(int aptitude, int fruitType) { return fruitType != 0 && aptitude != 0 && aptitude < 4; }

std::unique_ptr<engine::display::Image> skillAptitudeMark(int aptitude) {
    return icon("icon_skill_apt_" + std::to_string(aptitude));
}

std::unique_ptr<engine::display::Image> fruitTypeMark(int fruitType) {
    return icon("icon_fruitType_" + std::to_string(fruitType));
}

}  // namespace client::ui::components::cellParts
