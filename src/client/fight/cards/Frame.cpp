/*
 * Lays out a fighter card and plays its states: dressing by role id, placing in a team row, taking
 * hits and dying. dress picks the grade frame and adds a body picture; layoutBody fits that
 * picture once it is there, called by dress and by the picture pool. A hit goes through beAttack
 * to setDamage and setHp, which starts the death at 0 or less. Death has no flag of its own:
 * dead() looks at the stamp's visibility, so hiding the stamp is what revives a card.
 */
#include "client/fight/cards/Frame.h"

#include <algorithm>

#include "client/common/image/RIFaceBody.h"
#include "client/fight/FightCache.h"
#include "client/fight/FightTimeline.h"
#include "client/fight/cards/HitReaction.h"
#include "client/net/data/fight/FightReportDamage.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::fight::cards {

using client::utils::Constants;
namespace units = client::ui::kit::units;
using client::ui::kit::StagePixels;

namespace {

constexpr std::array<const char*, 4> GRADE_FRAMES = {"role_s", "role_a", "role_b", "role_c"};
constexpr const char* DIE_REGION = "die";

const char* labelOf(int effect) {
    switch (effect) {
        case 1:
            return " baoji";
        case 2:
            return " gedang";
        case 3:
            return " shanbi";
        default:
            return "";
    }
}

}  // namespace

// Looked up at team size minus 1. A team of 7 reads {2, 4, 3}: four cards in row 1 and three in
// row 2.
const std::array<Frame::LineupRow, 8> Frame::LineupConfig = {{
    {1, 1, 0},
    {1, 2, 0},
    {1, 3, 0},
    {1, 4, 0},
    {2, 3, 2},
    {2, 3, 3},
    {2, 4, 3},
    {2, 4, 4},
}};

// Role 100234 has '2' as its 4th digit and gets role_a. Ids of fewer than 4 digits, and other
// digits, fall back to role_c.
const char* Frame::gradeFrameOf(int roleId) {
    const std::string digits = std::to_string(roleId);
    if (digits.size() < 4) return GRADE_FRAMES[3];
    switch (digits[3]) {
        case '1':
            return GRADE_FRAMES[0];
        case '2':
            return GRADE_FRAMES[1];
        case '3':
            return GRADE_FRAMES[2];
        default:
            return GRADE_FRAMES[3];
    }
}

Frame::Frame(int count, int index, bool self)
    : _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { layoutBody(); })),
      _frameHolder(addChild(std::make_unique<engine::display::Sprite>())),
      _bodyHolder(addChild(std::make_unique<engine::display::Sprite>())) {
    setVisible(false);
    if (const auto& atlas = FightCache::instance().cardAtlas) {
        // A region missing from the atlas leaves its slot null, so the index still matches
        // GRADE_FRAMES; code reading _gradeFrames has to test for null.
        for (std::size_t i = 0; i < GRADE_FRAMES.size(); ++i) {
            auto texture = atlas->getTexture(GRADE_FRAMES[i]);
            if (!texture) continue;
            _gradeFrames[i] = &_frameHolder.addChild(std::make_unique<engine::display::Image>(texture));
            _gradeFrames[i]->setVisible(false);
        }
    }
    _frameHolder.setScale(units::pictureScale());
    setTeamPlace(count, index, self);
}

Frame::~Frame() = default;

float Frame::frameWidth() const {
    for (auto* frame : _gradeFrames)
        if (frame && frame->visible()) return frame->width() * units::pictureScale();
    return float(int(StagePixels::px(SLOT_WIDTH)));
}

float Frame::frameHeight() const {
    for (auto* frame : _gradeFrames)
        if (frame && frame->visible()) return frame->height() * units::pictureScale();
    return float(int(StagePixels::px(SLOT_HEIGHT)));
}

void Frame::setRoleId(int roleId) {
    if (roleId == _roleId) return;
    _roleId = roleId;
    dress();
}

void Frame::dress() {
    unflatten();
    const std::string grade = gradeFrameOf(_roleId);
    for (std::size_t i = 0; i < GRADE_FRAMES.size(); ++i)
        if (_gradeFrames[i]) _gradeFrames[i]->setVisible(grade == GRADE_FRAMES[i]);
    _bodyHolder.removeChildren();
    _body = &_bodyHolder.addChild(std::make_unique<common::image::RIFaceBody>(_roleId, _pool.id()));
    layoutBody();
}

void Frame::layoutBody() {
    common::image::RIFaceBody* body = _body.get();
    if (!body || !body->image()) return;
    // With a scale of 0.5 the 300 wide body becomes 150; on a card of 114 by 150 it lands at x
    // -18, y 0, centred and standing on the bottom edge.
    const float scale = units::pictureScale(0.5f);
    body->setScale(scale);
    body->setX((frameWidth() - BODY_SIZE * scale) / 2);
    body->setY(frameHeight() - BODY_SIZE * scale);
    if (!dead()) flatten();
}

void Frame::setTeamPlace(int count, int index, bool self) {
    // Hiding the stamp also tells a drop still running not to hide the parts when it ends. The hp
    // is left as it was.
    if (dead()) {
        _dieImg->setVisible(false);
        showParts(true);
        flatten();
    }
    _self = self;
    _index = index;
    const int size = count < 1 ? 1 : (count > 8 ? 8 : count);
    const LineupRow& row = LineupConfig[std::size_t(size - 1)];
    const int p = index + 1;
    const int m = int(StagePixels::px(MARGIN));
    const int g = int(StagePixels::px(ROW_GAP));
    const int w = int(StagePixels::px(SLOT_WIDTH));
    const int h = int(StagePixels::px(SLOT_HEIGHT));
    const bool inRow2 = row.rows == 2 && p > row.row1;
    const int column = inRow2 ? p - row.row1 : p;
    const int n = inRow2 ? row.row2 : row.row1;
    const int screenWidth = Constants::StageWidth;
    const int screenHeight = Constants::StageHeight;
    // Equal gaps left, right and between. In a team of 5, index 3 is p 4, so column 1 of 2 in row
    // 2; on a stage 960 wide with slots of 114 the gap is (960 - 228) / 3 = 244, giving x 244, and
    // 602 for index 4.
    const int gap = (screenWidth - n * w) / (n + 1);
    const int x = gap + (w + gap) * (column - 1);
    // Row 2 takes the screen edge and row 1 the place nearer the middle. With a stage 640 high, h
    // 150, m 60 and g 5, team 1's rows start at 430 and 275, the other side's at 60 and 215.
    const bool edgeRow = row.rows == 1 || inRow2;
    int y;
    if (self)
        y = edgeRow ? screenHeight - h - m : screenHeight - 2 * h - m - g;
    else
        y = edgeRow ? m : m + h + g;
    setX(float(x));
    setY(float(y));
    _toX = float(x);
    _toY = float(y);
}

bool Frame::dead() const {
    const engine::display::Image* stamp = _dieImg.get();
    return stamp && stamp->visible();
}

void Frame::setHp(int value) {
    _hp = value;
    if (_hp <= 0) startDeath();
}

void Frame::showParts(bool shown) {
    _frameHolder.setVisible(shown);
    _bodyHolder.setVisible(shown);
}

void Frame::startDeath() {
    FightTimeline::record("death " + place());
    unflatten();
    engine::display::Image* stamp = _dieImg.get();
    if (!stamp) {
        const auto& atlas = FightCache::instance().cardAtlas;
        auto texture = atlas ? atlas->getTexture(DIE_REGION) : nullptr;
        stamp = &addChild(std::make_unique<engine::display::Image>(texture));
        stamp->setScale(units::pictureScale());
        _dieImg = stamp;
    }
    setChildIndex(*stamp, numChildren() - 1);
    stamp->setVisible(true);
    stamp->setX((frameWidth() - stamp->width()) / 2);
    // It drops in from above the card, from no higher than the stage's top edge: a card in
    // the top row has less room above it than the drop.
    stamp->setY(std::max(StagePixels::px(DEATH_START_Y), -localToGlobal({0, 0}).y));
    // Each death has its own number. A completion carrying an older one does nothing, so a card
    // revived and killed again keeps its parts until its own drop ends.
    const int play = ++_deathPlay;
    auto& juggler = FightCache::juggler();
    juggler.removeTweens(*stamp);
    engine::core::NodeRef<Frame> self(this);
    juggler.tween(*stamp, DEATH_SECONDS).animate("y", (frameHeight() - stamp->height()) / 2).onComplete([self, play] {
        Frame* card = self.get();
        // A later placement or death has taken over.
        if (!card || play != card->_deathPlay || !card->dead()) return;
        card->showParts(false);
    });
}

void Frame::beAttack(const net::data::fight::FightReportDamage& hit, bool isSelf) {
    engine::display::DisplayObjectContainer* container = parent();
    // Without a parent, or in the stash, the hit is ignored and the hp stays.
    if (!container || container == &FightCache::instance().stash()) return;
    HitReaction* reaction = _hitReaction.get();
    FightCache& cache = FightCache::instance();
    if (!reaction && cache.makeHitReaction) {
        if (auto made = cache.makeHitReaction()) {
            reaction = &cache.adopt(std::move(made));
            _hitReaction = reaction;
        }
    }
    // Without a reaction the hit still counts: only its picture is missing.
    if (reaction) {
        reaction->setData(*this, hit, isSelf);
        reaction->setX(x());
        reaction->setY(y());
        // In a container of 10 a reaction coming from outside goes in at index 8, below the top
        // two; fewer than 2 children would make the index negative, hence the 0.
        FightCache::moveInto(*reaction, *container, container->numChildren() < 2 ? 0 : container->numChildren() - 2);
        reaction->start();
    }
    // Written before setDamage, so a fatal hit's line precedes the death line; the hp is worked
    // out ahead by the same saturating subtraction.
    FightTimeline::record("hit " + place() + " -" + std::to_string(hit.damage) + labelOf(hit.effect) + " hp " +
                          std::to_string(engine::core::saturatingSub(_hp, hit.damage)));
    setDamage(hit.damage);
}

void Frame::setLink(bool value) {
    _link = value;
    setVisible(value);
    // Done for linking and unlinking alike, so a reused card does not carry an old stamp.
    if (dead()) {
        _dieImg->setVisible(false);
        showParts(true);
    }
}

std::string Frame::place() const { return std::string(_self ? "1:" : "2:") + std::to_string(_index); }

}  // namespace client::fight::cards
