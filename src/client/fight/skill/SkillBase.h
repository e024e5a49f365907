#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/fight/skill/FightSkill.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class Juggler;
class MovieClip;
class Texture;
class TextureAtlas;
}  // namespace engine::display
namespace client::fight::asset {
struct AssetOutcome;
}

namespace client::fight::skill {

// The base of every fight skill animation. It loads its atlas through the fight asset loader,
// builds its pictures once (initRes) and reports ready, also when the atlas could not be
// loaded: the animation then plays without pictures, and still hits and hands over. A play
// keeps the acting card, the targets and their damage records; the standard end makes every
// target show its hit at once, in order, and hands over 500 ms later with the first argument.
//
// Every step of a play is tied to that play: clear() starts a new one, so a pending hit or
// hand-over of the old play never arrives. What the animation shows goes to the fight
// timeline as "anim <class> ...".
class SkillBase : public FightSkill {
public:
    static constexpr double HAND_OVER_SECONDS = 0.5;
    static constexpr const char* SKILL_FOLDER = "resources/skills/bigskill/";

    explicit SkillBase(std::string className);
    ~SkillBase() override;

    // Starts the atlas load (the construction's second step); without an atlas path the
    // animation is ready at once.
    virtual void loadAlats();
    bool ready() const override { return _ready; }
    // Answers once it is ready, in the order asked; at once (and empty) when it is ready.
    [[nodiscard]] engine::core::Connection whenReady(std::function<void()> onReady);

    void play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) override;
    void clear() override;

    // A plain name lies in the skill folder; a path with "/" stays as it is.
    void setResurl(std::string_view url);
    const std::string& resurl() const { return _resurl; }
    const std::string& className() const { return _className; }

protected:
    virtual void initRes() {}
    // The standard end: every target's hit, then the hand-over 500 ms later.
    virtual void onPlayed();
    // Hides what the animation shows; called by clear.
    virtual void clearShown() {}

    void loaded(const asset::AssetOutcome& outcome);
    void markReady();

    void hitAll();
    void hitOne(std::size_t index);
    // The hand-over with the first argument, after a delay on the frame clock.
    void handOverAfter(double seconds);

    // Runs fn while the play that made it is still the current one.
    std::function<void()> guarded(std::function<void()> fn);
    // Calls fn after seconds on the frame clock, for this play only.
    void after(double seconds, std::function<void()> fn);

    // A clip of the frames, hidden, as our own child; on completion it calls onComplete for
    // the current play.
    engine::display::MovieClip& makeClip(std::vector<std::shared_ptr<const engine::display::Texture>> frames,
                                         double fps, double scaleX, double scaleY);
    void onClipComplete(engine::display::MovieClip& clip, std::function<void()> onComplete);
    // Rewinds, shows and plays a clip on the frame clock; stopClip takes it off and hides it.
    void startClip(engine::display::MovieClip& clip);
    void stopClip(engine::display::MovieClip& clip);

    static engine::display::Juggler& juggler();

    cards::Frame* attacker() const;
    std::size_t targetCount() const { return _injuredes.size(); }
    cards::Frame* target(std::size_t index) const;
    void record(const std::string& text) const;

    std::shared_ptr<const engine::display::TextureAtlas> _atlas;
    bool _isSelf = true;
    bool _rotation = false;
    int _play = 0;

private:
    struct ReadyWaiter;

    std::string _className;
    std::string _resurl;
    bool _ready = false;
    std::vector<std::shared_ptr<ReadyWaiter>> _waiters;
    engine::core::Connection _load;
    engine::core::NodeRef<cards::Frame> _attacker;
    std::vector<engine::core::NodeRef<cards::Frame>> _injuredes;
    Damages _damageData;

protected:
    engine::core::Subscriptions _subscriptions;  // last: gone first
};

}  // namespace client::fight::skill
