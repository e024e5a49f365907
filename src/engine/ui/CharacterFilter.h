#pragma once

#include <string_view>
#include <vector>

namespace engine::ui {

// The set of characters a text input accepts, written as a pattern: single characters and
// ranges ("0-9a-zA-Z"); a "^" switches to characters that are refused from there on
// ("^ " refuses the space); "\" takes the next character literally ("\-", "\^", "\\").
// A pattern wrapped in brackets is read as a character class: "[A-Za-z0-9]" accepts letters and
// digits only, not the brackets. An empty pattern accepts everything.
class CharacterFilter {
public:
    CharacterFilter() = default;
    explicit CharacterFilter(std::string_view pattern);

    bool accepts(char32_t c) const;
    bool acceptsEverything() const { return rules_.empty(); }

private:
    struct Rule {
        char32_t first;
        char32_t last;
        bool refuse;
    };
    std::vector<Rule> rules_;
    bool anyAccepting_ = false;
};

}  // namespace engine::ui
