#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/team/FormationData.h"
#include "client/ui/components/KLLayerPageListRender.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObject;
class TextureAtlas;
}  // namespace engine::display

namespace engine::display {
class Sprite;
}

namespace client::ui::displays::team {

// The bench page of a line-up's paged scroller: eight slots beside the fighting line-up, each
// locked, open or holding a crew member, the bonus icon of every slot (lit while a member sits
// in it) and the bonus totals the bench gives. Made with isMe off it is read-only.
class SubTeamCellRender : public components::KLLayerPageListRender {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr int SLOTS = 8;
    static constexpr const char* MOTTO = "总有一天会出现能守护你的同伴";
    static constexpr const char* EARLIER_FIRST = "请先激活上一个位置";

    SubTeamCellRender(Atlas teamAtlas, Atlas benchAtlas, net::data::team::FormationData subTeam, bool isMe = true);
    ~SubTeamCellRender() override;

    // The slot's state: 0 locked, 1 open, else the role id sitting in it.
    static int stateOf(const net::data::team::FormationData& subTeam, int slot);
    // "第一位" ... "第八位".
    static std::string caption(int slot);

    // What the bonus icon of a slot explains.
    static std::string bonusText(int slot);

    void updateView(net::data::team::FormationData subTeam);
    // A tap on a slot's bonus icon and on its head (own bench only).
    void tapIcon(int slot);
    void tapHead(int slot);
    void dispose() override;
    void createUIWidthData() override;
    void removeDisExceptData() override;

    const net::data::team::FormationData& subTeam() const { return _subTeam; }
    engine::display::DisplayObject* slotHead(int slot) const;
    std::vector<std::string> captions() const;
    std::vector<std::string> totals() const;

private:
    void build();
    void buildSlots();

    Atlas _teamAtlas;
    Atlas _benchAtlas;
    net::data::team::FormationData _subTeam;
    bool _isMe;
    bool _built = false;
    // The board and the heads: drawn at READ_ONLY_SCALE about the page's centre in another
    // player's line-up. Our own child, kept for the render's life.
    engine::display::Sprite* _content = nullptr;
    client::common::image::ResTexturePool::Handle _pool;
    // The bonus icons and the heads in slot order (null where a picture is missing), and the
    // captions, the totals and their pictures.
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _icons;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _heads;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _labels;
    std::vector<std::string> _captions;
    std::vector<std::string> _totals;
    // The open bonus explanation, closed with the page.
    engine::core::NodeRef<engine::display::DisplayObject> _bonusWindow;
    engine::core::Subscriptions _slotSubscriptions;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
