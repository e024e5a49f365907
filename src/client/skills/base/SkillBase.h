#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/frelk/TimelineClipImporter.h"
#include "client/skills/battle/BattleResNeed.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Juggler;
class Sprite;
}  // namespace engine::display

namespace client::skills::battle {
class BattleRes;
}

namespace client::skills::base {

// The base of every animated piece the clip engine plays: skill clips, intro pairs, the
// contest round and the named UI effects. A driver fills in the cells, faces, damages, hit
// outcomes, direction, container and resource set, has every resource of resNeedVec loaded,
// sets the stop callback and starts the skill; the skill calls the stop callback once, with
// itself, when it ends or is stopped.
//
// The skill owns neither the cells, the container nor the resource set (it holds checked
// references, so any of them may go first); it owns its backdrop and what its subclass builds
// between start and stop. A skill that is let go from inside its own frame step or stop
// callback must outlive that call: owners hand it to release(), which disposes it and
// destroys it at the end of the frame.
class SkillBase : public engine::core::Trackable {
public:
    static constexpr int MAX_ENEMY_NUM = 8;
    using StopFunc = std::function<void(SkillBase&)>;

    SkillBase();
    ~SkillBase() override;
    SkillBase(const SkillBase&) = delete;
    SkillBase& operator=(const SkillBase&) = delete;

    // Disposes the skill (a running one is stopped first, with its callback) and destroys it
    // at the end of the frame.
    static void release(std::unique_ptr<SkillBase> skill);

    // Stops a running skill (its stop callback fires), then drops the references it holds.
    virtual void dispose();

    battle::BattleRes* battleRes() const;
    virtual void setBattleRes(battle::BattleRes* battleRes);
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    engine::display::DisplayObject* targetRole() const { return _targetRole.get(); }
    virtual void setTargetRole(engine::display::DisplayObject* cell);
    engine::display::DisplayObject* targetEnemy() const { return _targetEnemy.get(); }
    virtual void setTargetEnemy(engine::display::DisplayObject* cell);

    // Pictures put in place of clip symbols: a new container holding one picture of a loaded
    // atlas (drawn as one cached picture when flattened); an empty container when the atlas or
    // the picture is missing. The addresses are the type-1 needs a skill lists for them.
    virtual std::string getFaceIconResUrl(int face) const;
    virtual std::unique_ptr<engine::display::Sprite> getFaceIconReplaceObj(int face, bool flatten = true,
                                                                           bool centre = false) const;
    virtual std::string getFaceBodyResUrl(int face) const;
    virtual std::unique_ptr<engine::display::Sprite> getFaceBodyReplaceObj(int face, bool centre = false) const;
    virtual std::string getSkillSmallIconResUrl(int skillId) const;
    virtual std::unique_ptr<engine::display::Sprite> getSkillSmallIconReplaceObj(int skillId,
                                                                                 bool flatten = true) const;
    virtual std::string getEquipSmallIconResUrl(int id) const;
    virtual std::unique_ptr<engine::display::Sprite> getEquipSmallIconReplaceObj(int id, bool flatten = true) const;
    virtual std::string getEquipIconResUrl(int id) const;
    virtual std::unique_ptr<engine::display::Sprite> getEquipIconReplaceObj(int id, bool flatten = true,
                                                                            bool centre = false) const;
    virtual std::string getSkillIconResUrl(int skillId) const;
    virtual std::unique_ptr<engine::display::Sprite> getSkillIconReplaceObj(int skillId, bool flatten = true) const;

    int faceRole() const { return _faceRole; }
    virtual void setFaceRole(int face) { _faceRole = face; }
    const std::vector<int>& faceEnemys() const { return _faceEnemys; }
    const std::vector<int>& damageEnemys() const { return _damageEnemys; }
    const std::vector<int>& faceEffects() const { return _faceEffects; }
    // Slot 0's face, damage and hit outcome: the single target's (0 before initVecEnemy).
    int uniqueEnemyFaceId() const;
    int uniqueEnemyDamage() const;
    int uniqueEffect() const;
    // The sum of every damage slot, in 32-bit arithmetic, taken at the first read and kept.
    int totalEnemyDamage();
    // Makes the face, damage and outcome slots, count of each, all 0.
    virtual void initVecEnemy(int count = 1);
    // Fills slot pos; a slot below 0, from MAX_ENEMY_NUM up or past the slots made is ignored.
    virtual void addEnemyFaceDamageAt(int face, int damage, int pos, int effect);

    // What the skill needs loaded before it starts; read after the fields are set.
    virtual std::vector<battle::BattleResNeed> resNeedVec() const { return {}; }

    int direction() const { return _direction; }
    virtual void setDirection(int direction) { _direction = direction; }
    bool running() const { return _running; }
    void setStopFunc(StopFunc stopFunc) { _stopFunc = std::move(stopFunc); }
    // Ends a running skill: its pictures go, then the stop callback runs, last.
    virtual void stop();
    virtual int skillType() const;
    // Starts a skill that is not running: the backdrop, if any, then startProcess.
    virtual void start();
    // Where the skill draws; null is ignored.
    virtual void setContainer(engine::display::DisplayObjectContainer* container);
    engine::display::DisplayObjectContainer* container() const { return _container.get(); }

    // The frame clock the skill's clips run on: that of the stage the container is on, else
    // the game's stage; null without either.
    engine::display::Juggler* frameClock() const { return frameClockOf(container()); }
    static engine::display::Juggler* frameClockOf(const engine::display::DisplayObjectContainer* container);
    engine::display::Image* backgroundImage() const;

protected:
    virtual void stopProcess() {}
    virtual void startProcess() {}
    // Makes the full-stage black backdrop, shown from the next start, unless one exists.
    virtual void useBackgroundWidthColor();
    // A clip from a loaded description and loaded texture items (item i serving atlas i);
    // null, with a trace, when a resource is missing or the import fails.
    std::unique_ptr<frelk::ConvertedClip> importClip(const std::string& xmlUrl,
                                                     const std::vector<std::string>& textureUrls,
                                                     frelk::TimelineClipImporter::ReplaceMap* replace = nullptr,
                                                     const engine::codec::Json* adjust = nullptr, int side = 1,
                                                     const std::vector<std::string>* mirrorNames = nullptr,
                                                     int mirrorSide = 2) const;

private:
    // A picture of a region of a loaded type-1 atlas in a new container.
    std::unique_ptr<engine::display::Sprite> replaceObj(const std::string& atlasUrl, const std::string& region,
                                                        bool flatten, bool centre, bool wholePixels) const;

    engine::core::NodeRef<engine::display::DisplayObject> _targetRole;
    engine::core::NodeRef<engine::display::DisplayObject> _targetEnemy;
    int _faceRole = 0;
    std::vector<int> _faceEnemys;
    std::vector<int> _damageEnemys;
    std::vector<int> _faceEffects;
    int _index = 0;
    engine::core::NodeRef<battle::BattleRes> _battleRes;
    int _totalEnemyDamage = -1;
    int _direction = 0;
    bool _running = false;
    StopFunc _stopFunc;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _container;
    // The backdrop: owned here until a start puts it in the container.
    std::unique_ptr<engine::display::Image> _backgroundOwned;
    engine::core::NodeRef<engine::display::Image> _backgroundShown;
};

}  // namespace client::skills::base
