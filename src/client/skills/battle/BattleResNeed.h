#pragma once

#include <string>
#include <utility>

namespace client::skills::battle {

// One resource a clip needs before its first frame: an atlas (a texture with its region
// description, named below "texture/"), a clip or region description, or the bytes of a
// compressed texture (both paths below the resource folder).
class BattleResNeed {
public:
    static constexpr int TYPE_ATLAS = 1;
    static constexpr int TYPE_XML = 2;
    static constexpr int TYPE_BITMAP = 3;

    explicit BattleResNeed(int type_ = TYPE_ATLAS, std::string resUrl_ = {})
        : type(type_), resUrl(std::move(resUrl_)) {}

    int type;
    std::string resUrl;

    friend bool operator==(const BattleResNeed&, const BattleResNeed&) = default;
};

}  // namespace client::skills::battle
