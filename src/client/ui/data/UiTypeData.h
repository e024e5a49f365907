#pragma once

#include <optional>
#include <string>

#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageClass.h"

namespace client::ui::data {

// One control of a page in the page registry.
struct UiTypeData {
    PageClass cla;
    // -1: on top of the main board; otherwise the child index it is inserted at.
    int index = -1;
    unsigned type = KLWindowType::NORMAL;
    // The hub's shared instance of the class: detached, never disposed, when its page is left.
    bool isCache = false;
    // The player level below which the page stays closed; 0: no gate.
    int level = 0;
    // The page's name in the level-gate notice.
    std::string name;
};

// What a registration gives: the class, and only the members it sets.
struct UiTypeRegistration {
    PageClass cla{};
    std::optional<int> index{};
    std::optional<bool> isCache{};
    std::optional<unsigned> type{};
    std::optional<int> level{};
    std::optional<std::string> name{};
};

}  // namespace client::ui::data
