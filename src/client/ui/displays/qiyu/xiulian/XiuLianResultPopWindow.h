#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::common::dat {
class ItemRow;
}  // namespace client::common::dat
namespace client::net::data::player {
class RoleBiguanRes;
}  // namespace client::net::data::player
namespace client::ui::components {
class SkillIcon;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::xiulian {

// What a retreat brought: the member, its talent skill with the cultivation badge, and the
// cultivation attribute and the skill's strength before and after. Closes by OK and its close
// button.
class XiuLianResultPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "修炼成果";
    static constexpr float HEIGHT = 820;

    // One line of a block: an icon of the shared icon atlas ("icon_" + name) and its text.
    struct Line {
        std::string icon;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    explicit XiuLianResultPopWindow(std::shared_ptr<net::data::player::RoleBiguanRes> record);
    ~XiuLianResultPopWindow() override;

    // The icon of a cultivation attribute ("hp" for one not listed).
    static std::string attributeIcon(const std::string& attrType);
    // The attribute line of level n (none at level 0): the attribute's icon and
    // base + (n - 1) * inc as a whole number.
    static std::optional<Line> attributeLine(const engine::codec::Json& biguan, int level);
    // The skill line: the strength of the talent skill at its level, the same in both blocks.
    static Line skillLine(const ::client::common::dat::ItemRow& skill, int skillLevel);
    // The badge's level: the cultivation level, at most 9 (0 shows none).
    static int badgeLevel(int biguanLevel);

    // The lines of the block before (level L - 1) and after (level L), as shown.
    const std::vector<Line>& before() const { return _before; }
    const std::vector<Line>& after() const { return _after; }
    components::SkillIcon* skillIcon() const;

    void dispose() override;

protected:
    void configUI() override;

private:
    std::vector<Line> block(int level) const;

    std::shared_ptr<net::data::player::RoleBiguanRes> _record;
    int _roleId = 0;
    int _skillId = 0;
    int _skillLevel = 1;
    int _biguanLevel = 0;
    engine::codec::Json _biguan;
    std::vector<Line> _before;
    std::vector<Line> _after;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::ui::Control> _member;
    engine::core::NodeRef<components::SkillIcon> _skillIcon;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::xiulian
