#pragma once

#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Control.h"

namespace client::ui::displays::qiyu::langhuanfudi {

// One prize of a dig: the item (for a skill the skill), how many, its kind (2 gold, 3 silver,
// 4 skill, else an item) and, for a skill, its level.
struct FudiPrize {
    int itemid = 0;
    int count = 0;
    int type = 0;
    int select = 0;
};

// What a dig of the treasure land found: the guide's word, the prize's picture and the line
// "获得：" with its name and count (a skill's level on a second line). Shows the first prize of
// its list; an empty list shows the frame only. Closes by OK and its close button.
class PrizePopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_kaogu_result";
    static constexpr const char* TITLE = "获得物品";
    static constexpr const char* SPEECH = "呵~船长。似乎找到了好东西呦~";
    static constexpr int TYPE_GOLD = 2;
    static constexpr int TYPE_SILVER = 3;
    static constexpr int TYPE_SKILL = 4;
    static constexpr int TYPE_YINBI = -2;
    static constexpr int TYPE_YUANBAO = -3;
    static constexpr float HEIGHT = 600;

    explicit PrizePopWindow(std::vector<FudiPrize> items);
    ~PrizePopWindow() override;

    // The prize's line: "获得：" + name + "×" + count, for a skill with " \n等级：" + level.
    static std::string prizeLine(const FudiPrize& prize);
    // The name shown for an id (of a kind, gold -3, silver -2); empty without a table row.
    static std::string prizeName(int itemId, bool skill);
    // The gold or silver picture's size for an amount: "yuanbao_l", "yuanbao", "yuanbao_b",
    // "yuanbao_la"; "yinbi_s", "yinbi", "yinbi_b".
    static std::string moneyCell(int type, int count);

    const std::vector<FudiPrize>& items() const { return _items; }
    const std::string& line() const { return _line; }

protected:
    void configUI() override;

private:
    std::vector<FudiPrize> _items;
    std::string _line;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::ui::Control> _icon;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::langhuanfudi
