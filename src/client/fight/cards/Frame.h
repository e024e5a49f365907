#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Saturating.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display
namespace client::common::image {
class RIFaceBody;
}
namespace client::net::data::fight {
class FightReportDamage;
}

namespace client::fight::cards {

class HitReaction;

// A fighter card: the grade frame picked from the role id, the fighter's full-body picture
// and, once its hp runs out, the death stamp. Cards are made by the line-up builder, kept in
// the fight cache for the whole run and reused by role id; they are never disposed.
//
// Positions are device pixels in the fight's effect container: a team of 1 to 4 stands in one
// row at its screen edge; 5 to 8 in two rows, the larger in front, next to the middle.
class Frame : public engine::display::Sprite {
public:
    // Rows and the cards in row 1 and row 2, by team size 1 to 8.
    struct LineupRow {
        int rows;
        int row1;
        int row2;
    };
    static const std::array<LineupRow, 8> LineupConfig;

    static constexpr float MARGIN = 60;
    static constexpr float ROW_GAP = 5;
    static constexpr float SLOT_WIDTH = 114;
    static constexpr float SLOT_HEIGHT = 150;
    static constexpr float BODY_SIZE = 300;
    static constexpr double DEATH_SECONDS = 0.5;
    static constexpr float DEATH_START_Y = -200;

    // The grade frame's region for a role id: its 4th decimal digit 1 to 4 is S, A, B, C.
    static const char* gradeFrameOf(int roleId);

    // A card for position index (from 0) of a team of count members on the side (self: team 1,
    // at the bottom). The card atlas (FightCache::cardAtlas) should be there; without it the
    // card shows no frame.
    Frame(int count, int index, bool self = true);
    ~Frame() override;

    int roleId() const { return _roleId; }
    // A new role id dresses the card; the same id again does nothing.
    void setRoleId(int roleId);
    // Places the card and brings a dead card back.
    void setTeamPlace(int count, int index, bool self = true);
    float toX() const { return _toX; }
    float toY() const { return _toY; }
    bool self() const { return _self; }
    int index() const { return _index; }
    // The frame's size in device pixels (the slot's size while there is no frame).
    float frameWidth() const;
    float frameHeight() const;

    int hp() const { return _hp; }
    // 0 or less starts the death.
    void setHp(int value);
    int mp() const { return _mp; }
    void setMp(int value) { _mp = value; }
    // Takes the damage off the hp (held at the ends of int), with the same death rule.
    void setDamage(int value) { setHp(engine::core::saturatingSub(_hp, value)); }
    void setRoleName(std::string name) { _roleName = std::move(name); }
    const std::string& roleName() const { return _roleName; }
    // The death stamp shows.
    bool dead() const;

    // One hit: shown only while the card is in a container; takes the damage off the hp.
    void beAttack(const net::data::fight::FightReportDamage& hit, bool isSelf);

    bool link() const { return _link; }
    // Linked: the card belongs to a line-up of the current round and shows; unlinked it hides
    // and is free for reuse.
    void setLink(bool value);

    // "1:0": the side (1 team 1, 2 team 2) and the position, as the timeline names cards.
    std::string place() const;

    // Cards are kept for the run.
    void dispose() override {}

private:
    void dress();
    void layoutBody();
    void showParts(bool shown);
    void startDeath();

    common::image::ResTexturePool::Handle _pool;
    // The parts are our own children. A death hides the frame and the body and shows the
    // stamp; placing or linking the card again turns that back.
    engine::display::Sprite& _frameHolder;
    engine::display::Sprite& _bodyHolder;
    std::array<engine::display::Image*, 4> _gradeFrames{};   // in the frame holder
    engine::core::NodeRef<common::image::RIFaceBody> _body;  // in the body holder
    engine::core::NodeRef<engine::display::Image> _dieImg;   // made on the first death
    engine::core::NodeRef<HitReaction> _hitReaction;
    int _deathPlay = 0;
    bool _self = true;
    int _index = 0;
    int _roleId = 0;
    float _toX = 0;
    float _toY = 0;
    int _hp = 0;
    int _mp = 0;
    std::string _roleName;
    bool _link = false;
};

}  // namespace client::fight::cards
