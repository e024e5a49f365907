/*
 * Keeps cards and skill animations alive between fights by moving their ownership between a hidden
 * stash and whichever container shows them. newFrame puts a new card in the stash, moveInto takes
 * a picture onto a container and park brings it back. Whoever destroys a container has to call
 * parkAll on it first, or the shared pictures go with it.
 */
#include "client/fight/FightCache.h"

#include "client/Session.h"
#include "client/fight/EffectSetIntro.h"
#include "client/fight/cards/Frame.h"
#include "client/fight/cards/HitReaction.h"
#include "client/fight/skill/BeAttack.h"
#include "client/fight/skill/SkillMap.h"
#include "client/ui/UiStage.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"

namespace client::fight {

FightCache& FightCache::instance() {
    auto& slot = Session::current().instances().fightCache;
    if (!slot) slot = std::make_unique<FightCache>();
    return *slot;
}

FightCache::FightCache()
    : makeHitReaction([] { return std::make_unique<skill::BeAttack>(); }),
      makeIntro([](engine::display::DisplayObjectContainer& container) -> std::unique_ptr<FightIntro> {
          return std::make_unique<EffectSetIntro>(container);
      }),
      _stash(std::make_unique<engine::display::Sprite>()),
      _idleJuggler(std::make_unique<engine::display::Juggler>()) {
    _stash->setVisible(false);
}

// The skills go before the stash that holds their pictures.
FightCache::~FightCache() { _skills.reset(); }

// A linked card is in a line-up already, so a role that appears twice in one fight gets two cards.
cards::Frame* FightCache::freeFrame(int roleId) const {
    for (const auto& ref : frames) {
        cards::Frame* frame = ref.get();
        if (frame && frame->roleId() == roleId && !frame->link()) return frame;
    }
    return nullptr;
}

cards::Frame& FightCache::newFrame(int count, int index, bool self) {
    cards::Frame& frame = adopt(std::make_unique<cards::Frame>(count, index, self));
    // Drops entries whose card is gone, so the list does not grow with dead references.
    std::erase_if(frames, [](const auto& ref) { return ref.get() == nullptr; });
    frames.emplace_back(&frame);
    return frame;
}

skill::SkillSource& FightCache::skills() {
    if (!_skills) _skills = std::make_unique<skill::SkillMap>();
    return *_skills;
}

void FightCache::setSkills(std::unique_ptr<skill::SkillSource> source) { _skills = std::move(source); }

void FightCache::park(engine::display::DisplayObject& object) {
    if (object.parent() == _stash.get()) return;
    moveInto(object, *_stash);
}

void FightCache::parkAll(engine::display::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) park(*container.getChildAt(container.numChildren() - 1));
}

// The parent owns the picture, so a move takes ownership out of the old parent and gives it to the
// target. Within the same parent only the order changes: with 5 children, index -1 becomes 4, the
// top.
void FightCache::moveInto(engine::display::DisplayObject& object, engine::display::DisplayObjectContainer& target,
                          int index) {
    std::unique_ptr<engine::display::DisplayObject> owned;
    if (object.parent()) {
        if (object.parent() == &target) {
            target.setChildIndex(object, index < 0 ? target.numChildren() - 1 : index);
            return;
        }
        owned = object.removeFromParent(false);
    }
    // A picture without a parent has no owner to take it from and stays as it is.
    if (!owned) return;
    if (index < 0)
        target.addChild(std::move(owned));
    else
        target.addChildAt(std::move(owned), index);
}

engine::display::Juggler& FightCache::juggler() {
    if (engine::display::Stage* stage = ui::UiStage::get()) return stage->juggler();
    return *instance()._idleJuggler;
}

}  // namespace client::fight
