#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/equip/RecastData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/chongzhu/ProgressBar.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::skills::effects {
class EffectSet;
}
namespace client::ui::data {
struct EquipChongZhuData;
}
namespace client::ui::kit {
class Builder;
}

namespace client::ui::displays::chongzhu {

// The reforging page: one piece of the two highest grades in three tiers, each built on the
// one below (修铸, 精制, 百炼). It shows each tier's result on its gauge, offers the tiers that
// are open, asks before a redo clears the tiers above, sends the forge request and plays the
// reforge effect on each reply.
class ChongZhuPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::CHONGZHU_PAGE_RES> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Json = engine::codec::Json;
    using Recasts = std::vector<net::data::equip::RecastData>;
    static constexpr const char* ATLAS = "ui3_chongzhu";
    static constexpr const char* TITLE = "txt_zhuangbeiduanzao";
    static constexpr int TIERS = 3;
    static constexpr int EFFECT_KEY = 27;
    static constexpr const char* CONFIRM_TITLE = "提示";
    static constexpr const char* REDO_XIUZHU = "重新修铸将清空精制、百炼属性，是否进行修铸？";
    static constexpr const char* REDO_JINGZHI = "重新精制将清空百炼属性，是否进行精制？";
    // Each tier's name, material, material icon, emblem and gauge skin.
    struct Tier {
        const char* name;
        int material;
        const char* icon;
        const char* emblem;
        const char* gauge;
        const char* help;
    };
    static const std::array<Tier, TIERS> TIER_TABLE;

    ChongZhuPage();
    ~ChongZhuPage() override;

    void setData(kit::From<Keys::CHONGZHU_PAGE_RES>, const std::shared_ptr<Json>& reply) override;
    void dispose() override;

    // The recast lines of the piece as the stored equipment bag has them; none without it.
    Recasts recasts() const;
    // The highest tier done (scanning tiers 2 down to 0); 0 when none is.
    int getEquipOpenMaxLevel() const;
    // The text of an attribute key with a value ("攻+{0}%" for "ATK"); empty for other keys.
    static std::string getAttrStr(const std::string& key, int value);

    // The player's taps.
    void chooseTier(int tier);
    void forge();
    void showTierHelp(int tier);
    void back();

    int chosenTier() const { return _chosen; }
    components::KLButton* tierButton(int tier) const { return _tierButtons[static_cast<std::size_t>(tier)].get(); }
    components::KLButton* forgeButton() const { return _forge.get(); }
    ProgressBar* gauge(int tier) const { return _gauges[static_cast<std::size_t>(tier)].get(); }
    std::string attrText(int tier) const;
    components::KLIconLabel* costLabel() const { return _cost.get(); }
    components::KLIconLabel* ownedLabel(int tier) const { return _owned[static_cast<std::size_t>(tier)].get(); }
    components::KLIconLabel* baseLabel() const { return _base.get(); }
    engine::display::Sprite* equipCell() const { return _cell.get(); }
    int effectStarts() const { return _effectStarts; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void updateView();
    void showButtons(const Recasts& list);
    void moveCellTo(int tier, bool animated);
    void requestChouZhu();
    float rowY(int tier) const;
    kit::Builder content();

    std::shared_ptr<data::EquipChongZhuData> _model;
    int _chosen = 0;
    std::array<engine::core::NodeRef<components::KLButton>, TIERS> _tierButtons;
    engine::core::NodeRef<components::KLButton> _forge;
    std::array<engine::core::NodeRef<ProgressBar>, TIERS> _gauges;
    std::array<engine::core::NodeRef<engine::display::TextField>, TIERS> _attrTexts;
    std::array<engine::core::NodeRef<components::KLIconLabel>, TIERS> _owned;
    engine::core::NodeRef<components::KLIconLabel> _cost;
    engine::core::NodeRef<components::KLIconLabel> _base;
    engine::core::NodeRef<engine::display::Sprite> _cell;
    engine::core::NodeRef<engine::display::Sprite> _effectLayer;
    std::unique_ptr<skills::effects::EffectSet> _effect;
    int _effectStarts = 0;
    // The board's content, in design pixels of the page: where the buttons and the cell move.
    kit::Box _content{};
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chongzhu
