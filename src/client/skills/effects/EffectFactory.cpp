/*
 * Turns an integer effect key into a name or a new effect by indexing one constant table, whose
 * rows pair a construction function with a name. The lookups share one bounds check, which gives
 * null for a key outside the table; a row without a class is a separate case that each caller
 * tests for itself where it matters.
 */
#include "client/skills/effects/EffectFactory.h"

#include <array>

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/uieffects/EffectCaiQuanEven.h"
#include "client/skills/effects/uieffects/EffectCaiQuanLose.h"
#include "client/skills/effects/uieffects/EffectCaiQuanWin.h"
#include "client/skills/effects/uieffects/EffectCanJuan.h"
#include "client/skills/effects/uieffects/EffectCanWu.h"
#include "client/skills/effects/uieffects/EffectChouzhu.h"
#include "client/skills/effects/uieffects/EffectChuanGong.h"
#include "client/skills/effects/uieffects/EffectEquipHeCheng.h"
#include "client/skills/effects/uieffects/EffectFightStart.h"
#include "client/skills/effects/uieffects/EffectGaoDengJi.h"
#include "client/skills/effects/uieffects/EffectGetJuanZhou.h"
#include "client/skills/effects/uieffects/EffectGuangHuan.h"
#include "client/skills/effects/uieffects/EffectHengXian.h"
#include "client/skills/effects/uieffects/EffectJinbidiaoluo.h"
#include "client/skills/effects/uieffects/EffectLoading.h"
#include "client/skills/effects/uieffects/EffectQiangHua.h"
#include "client/skills/effects/uieffects/EffectQuanQuan.h"
#include "client/skills/effects/uieffects/EffectRenDao2.h"
#include "client/skills/effects/uieffects/EffectRoundStart.h"
#include "client/skills/effects/uieffects/EffectShaiZi.h"
#include "client/skills/effects/uieffects/EffectVeylXiao.h"
#include "client/skills/effects/uieffects/EffectXuYuan.h"
#include "client/skills/effects/uieffects/EffectZhaoCai.h"
#include "client/skills/effects/uieffects/EffectZhaoMu.h"

namespace client::skills::effects {

namespace {

using Make = std::unique_ptr<EffectBase> (*)(EffectData, battle::BattleRes*);

// Each instantiation is a plain function with the signature of Make, so a table row can hold its
// address. T must derive from EffectBase and take these two arguments.
template <class T>
std::unique_ptr<EffectBase> make(EffectData data, battle::BattleRes* res) {
    return std::make_unique<T>(std::move(data), res);
}

struct Row {
    Make effectClass;
    const char* effectName;
};

using namespace uieffects;

// The position is the key: index 15 is the row KEY_ZhaoCai picks, so a row inserted or removed in
// the middle moves the later keys to other effects. Rows of keys without an effect therefore stay
// as placeholders, with an empty string and not null, since getEffectName builds a std::string
// from it.
const std::array<Row, EffectFactory::KEY_COUNT> effectArr{{
    {nullptr, ""},
    {make<EffectFightStart>, "fightstart"},
    {make<EffectRoundStart>, "roundstart"},
    {make<EffectCanWu>, "canwu"},
    {make<EffectChuanGong>, "chuangong"},
    {make<EffectQiangHua>, "qianghua"},
    {make<EffectZhaoMu>, "zhaomu"},
    {make<EffectCanJuan>, "canjuan"},
    {nullptr, ""},
    {nullptr, ""},
    {nullptr, ""},
    {make<EffectXuYuan>, "xuyuan"},
    {nullptr, ""},
    {make<EffectGetJuanZhou>, "getjuanzhou"},
    {make<EffectLoading>, "loading"},
    {make<EffectZhaoCai>, "yuanbaodrop"},
    {make<EffectEquipHeCheng>, "equiphecheng"},
    {make<EffectVeylXiao>, "veylxiao"},
    {make<EffectShaiZi>, "shaizi"},
    {make<EffectGuangHuan>, "guanghuan"},
    {make<EffectGaoDengJi>, "gaodengji"},
    {make<EffectCaiQuanWin>, "caiquanwin"},
    {make<EffectCaiQuanEven>, "caiquaneven"},
    {make<EffectCaiQuanLose>, "caiquanlose"},
    {make<EffectRenDao2>, "rendao2"},
    {make<EffectHengXian>, "hengxian"},
    {make<EffectQuanQuan>, "xiulian"},
    {make<EffectChouzhu>, "ChouZhuEffect"},
    {make<EffectJinbidiaoluo>, "jinbidiaoluo"},
}};

// The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
// KEY_COUNT at 29, key 28 is the last one accepted.
const Row* rowOf(int key) {
    return key >= 0 && key < EffectFactory::KEY_COUNT ? &effectArr[std::size_t(key)] : nullptr;
}

}  // namespace

std::string EffectFactory::getEffectName(int key) {
    const Row* row = rowOf(key);
    return row ? row->effectName : "";
}

bool EffectFactory::getEffectClass(int key) {
    const Row* row = rowOf(key);
    return row && row->effectClass;
}

// The fallback is a bare EffectBase, whose effectKey is 0 whatever key was asked for: an effect
// made for key 8 is not found by EffectSet::startByEffectKey(8), though its index still starts it.
std::unique_ptr<EffectBase> EffectFactory::createEffect(int key, EffectData data, battle::BattleRes* battleRes) {
    const Row* row = rowOf(key);
    if (row && row->effectClass) return row->effectClass(std::move(data), battleRes);
    return std::make_unique<EffectBase>(std::move(data), battleRes);
}

}  // namespace client::skills::effects
