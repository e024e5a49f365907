#pragma once

#include <memory>
#include <vector>

#include "client/skills/base/SkillBase.h"

namespace client::skills {

// A skill played after its intro that the driver sees as one skill: the intro plays, then the
// skill itself within the same call, and the pair stops once, after the skill. Every setting
// the driver makes is passed on to both parts; index and stop callback stay the pair's. A stop
// during the intro stops it without starting the skill.
template <class Base>
class SkillPair : public Base {
public:
    SkillPair(std::unique_ptr<base::SkillBase> intro, std::unique_ptr<base::SkillBase> inner)
        : _intro(std::move(intro)), _inner(std::move(inner)) {}

    base::SkillBase& introPart() const { return *_intro; }
    base::SkillBase& innerPart() const { return *_inner; }

    void setBattleRes(battle::BattleRes* battleRes) override {
        Base::setBattleRes(battleRes);
        both([&](base::SkillBase& part) { part.setBattleRes(battleRes); });
    }
    void setTargetRole(engine::display::DisplayObject* cell) override {
        if (cell == this->targetRole()) return;
        Base::setTargetRole(cell);
        both([&](base::SkillBase& part) { part.setTargetRole(cell); });
    }
    void setTargetEnemy(engine::display::DisplayObject* cell) override {
        if (cell == this->targetEnemy()) return;
        Base::setTargetEnemy(cell);
        both([&](base::SkillBase& part) { part.setTargetEnemy(cell); });
    }
    void setFaceRole(int face) override {
        Base::setFaceRole(face);
        both([&](base::SkillBase& part) { part.setFaceRole(face); });
    }
    void setDirection(int direction) override {
        Base::setDirection(direction);
        both([&](base::SkillBase& part) { part.setDirection(direction); });
    }
    void setContainer(engine::display::DisplayObjectContainer* container) override {
        Base::setContainer(container);
        both([&](base::SkillBase& part) { part.setContainer(container); });
    }
    void initVecEnemy(int count = 1) override {
        Base::initVecEnemy(count);
        both([&](base::SkillBase& part) { part.initVecEnemy(count); });
    }
    void addEnemyFaceDamageAt(int face, int damage, int pos, int effect) override {
        if (pos < 0 || pos >= base::SkillBase::MAX_ENEMY_NUM || pos >= int(this->faceEnemys().size())) return;
        Base::addEnemyFaceDamageAt(face, damage, pos, effect);
        both([&](base::SkillBase& part) { part.addEnemyFaceDamageAt(face, damage, pos, effect); });
    }
    std::vector<battle::BattleResNeed> resNeedVec() const override {
        auto needs = _intro->resNeedVec();
        for (auto& need : _inner->resNeedVec()) needs.push_back(std::move(need));
        return needs;
    }
    void dispose() override {
        Base::dispose();
        _intro->dispose();
        _inner->dispose();
    }

protected:
    void startProcess() override {
        _intro->setStopFunc([this](base::SkillBase&) {
            _inner->setStopFunc([this](base::SkillBase&) { this->stop(); });
            _inner->start();
        });
        _intro->start();
    }
    void stopProcess() override {
        _intro->setStopFunc(nullptr);
        _intro->stop();
        _inner->setStopFunc(nullptr);
        _inner->stop();
    }

    template <class F>
    void both(F&& f) {
        f(*_intro);
        f(*_inner);
    }

    std::unique_ptr<base::SkillBase> _intro;
    std::unique_ptr<base::SkillBase> _inner;
};

}  // namespace client::skills
