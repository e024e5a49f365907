#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class MovieClip;
class Texture;
class TextureAtlas;
}  // namespace engine::display
namespace client::fight::cards {
class Frame;
}

namespace client::fight::skill {

class DieAni;

// One side's bar in the contest round: an hp strip and an mp strip over a background, each cut
// to 255 x value / total. As a value drains past a member's boundary (the sum of the members
// before it, highest first), the next card shows its depletion clip; when hp reaches 0 the
// side's death animation plays, and its end calls the completion once.
class HpMpTrough : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    using Cards = std::vector<cards::Frame*>;
    struct Member {
        std::int64_t hp = 0;
        std::int64_t mp = 0;
    };

    static constexpr const char* DIRECT_UP = "up";      // team 2, at the top
    static constexpr const char* DIRECT_DOWN = "down";  // team 1, at the bottom
    static constexpr float STRIP_WIDTH = 255;
    static constexpr float STRIP_HEIGHT = 30;
    static constexpr double DEPLETE_FPS = 6;

    HpMpTrough(Atlas alats, Atlas dieAlats, std::string direct = DIRECT_DOWN);
    ~HpMpTrough() override;

    // Prepares the bar for one contest: the side's cards, their hp and mp, the deplete atlas.
    void setMember(const Cards& members, const std::vector<Member>& membersData, const Atlas& alats);
    void setHpTotal(std::int64_t value);
    void setMpTotal(std::int64_t value);
    std::int64_t hp() const { return _hp; }
    std::int64_t mp() const { return _mp; }
    void setHp(double value);
    void setMp(double value);
    // Also handed to the death animation if it exists.
    void setOnComplete(std::function<void()> onComplete);

    float hpWidth() const { return _hpWidth; }
    float mpWidth() const { return _mpWidth; }
    DieAni* dieAni() const;
    // Takes the death animation off the screen and the clock.
    void hideDeath();
    int team() const { return _direct == DIRECT_UP ? 2 : 1; }
    // Kept by the contest for the whole run.
    void dispose() override {}

private:
    struct Strip {
        engine::display::Sprite* holder = nullptr;
        std::vector<std::int64_t> boundaries;
        std::vector<engine::core::NodeRef<engine::display::MovieClip>> clips;
        std::vector<std::shared_ptr<const engine::display::Texture>> frames;
        bool cut = false;
    };
    void setValue(Strip& strip, std::int64_t value, std::int64_t total, float& width, const char* what);
    void die();

    Atlas _alats;
    Atlas _dieAlats;
    std::string _direct;
    Strip _shp;
    Strip _smp;
    std::int64_t _hp = 0, _mp = 0, _hpTotal = 0, _mpTotal = 0;
    float _hpWidth = STRIP_WIDTH, _mpWidth = STRIP_WIDTH;
    std::vector<engine::core::NodeRef<cards::Frame>> _members;
    engine::core::NodeRef<DieAni> _dieMC;
    std::function<void()> _onComplete;
    bool _deathShown = false;
    int _deathPlay = 0;
};

}  // namespace client::fight::skill
