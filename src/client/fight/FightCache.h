#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class Juggler;
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::fight::cards {
class Frame;
class HitReaction;
}  // namespace client::fight::cards
namespace client::fight::skill {
class SkillSource;
}  // namespace client::fight::skill

namespace client::fight {

class FightIntro;

// What fight playback keeps for the whole run (the current session): the card atlas, the hit
// clip atlas and the hit labels, every card ever made, the skill animations, and the stash
// that owns those shared pictures while no fight shows them.
//
// Cards and skill animations are never disposed. When a fight puts one on its effect
// container the container holds it; whatever leaves a container goes back to the stash
// (park), so the next fight finds it again.
class FightCache {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    using Texture = std::shared_ptr<const engine::display::Texture>;

    struct EffectNames {
        Texture baoji;   // critical hit
        Texture gedang;  // block
        Texture shanbi;  // dodge
    };

    // The current session's cache, made on first use.
    static FightCache& instance();

    FightCache();
    ~FightCache();
    FightCache(const FightCache&) = delete;
    FightCache& operator=(const FightCache&) = delete;

    // "resources/ui/ui_fight": the card frames, the death stamp, the page's pictures.
    Atlas cardAtlas;
    // "resources/skills/bigskill/CommonAttack": the hit clip's frames.
    Atlas commonAttack;
    // The labels of a critical hit, a block and a dodge.
    EffectNames effectnames;
    // The three above have been asked for and answered (each may have failed).
    bool assetsLoaded = false;

    // Every card made, in order of making; a card destroyed by someone else reads null.
    std::vector<engine::core::NodeRef<cards::Frame>> frames;
    // The first card of the role that no line-up holds, or null.
    cards::Frame* freeFrame(int roleId) const;
    // A new card for position index of a team of count on the side, stashed and listed.
    cards::Frame& newFrame(int count, int index, bool self);

    // Makes the hit reaction of a card on its first hit (BeAttack unless a test installs
    // another).
    std::function<std::unique_ptr<cards::HitReaction>()> makeHitReaction;
    // Makes the fight page's banners in its effect container: the clip engine's named effects
    // (BannerIntro, plain texts, stands in where they are not wanted).
    std::function<std::unique_ptr<FightIntro>(engine::display::DisplayObjectContainer& container)> makeIntro;
    // Where the rounds get their skill animations: the skill table (SkillMap) unless a test
    // installs another source.
    skill::SkillSource& skills();
    void setSkills(std::unique_ptr<skill::SkillSource> source);

    // Takes a shared picture off whatever holds it and keeps it hidden in the stash.
    void park(engine::display::DisplayObject& object);
    // Parks every child of the container.
    void parkAll(engine::display::DisplayObjectContainer& container);
    // Moves a shared picture (stashed or shown elsewhere) into a container, on top or at index.
    static void moveInto(engine::display::DisplayObject& object, engine::display::DisplayObjectContainer& target,
                         int index = -1);
    // Keeps a new shared picture in the stash and hands it back.
    template <class T>
    T& adopt(std::unique_ptr<T> object) {
        return _stash->addChild(std::move(object));
    }
    engine::display::Sprite& stash() const { return *_stash; }

    // The frame clock fight playback animates on: the stage's.
    static engine::display::Juggler& juggler();

private:
    std::unique_ptr<engine::display::Sprite> _stash;
    // Stands in for the stage's clock where there is no stage (nothing advances it).
    std::unique_ptr<engine::display::Juggler> _idleJuggler;
    std::unique_ptr<skill::SkillSource> _skills;
};

}  // namespace client::fight
