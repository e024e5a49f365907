#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/xinfa/XinFaRow.h"
#include "client/ui/data/xinfa/XinFaUpgradePreview.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::xinfa {

// The aura upgrade "01010401": the attribute chosen on the list, the free crew members and
// the souls as tiles to consume, and a bar that previews the vigour and the level the picks
// reach. OK sends the picks (after a confirmation when a grade S or A one is among them).
class XinFaUpWindow : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::ROLE_BAG_DATA> {
public:
    using BagRecord = std::shared_ptr<net::data::role::RoleBagData>;
    static constexpr const char* ATLAS = "ui_xinfa";
    static constexpr const char* CONFIRM_TITLE = "升级确认";
    static constexpr const char* CONFIRM_TEXT = "您选择了消耗A级以上的船员或灵魂，确定么？";
    static constexpr int TILES_PER_ROW = 2;

    // One tile: a crew member or a kind of soul; count is what is left to take (-1 used up).
    struct Tile {
        int role_id = 0;
        int soul_id = 0;
        std::string name;
        int quality = 0;
        int poolid = 0;
        bool isSoul = false;
        int count = 0;
    };
    // One list row: the tiles it shows, by index into its side's tiles.
    struct TileRow {
        bool souls = false;
        std::vector<int> tiles;
    };

    XinFaUpWindow();
    ~XinFaUpWindow() override;

    void setData(kit::From<game::dataCenter::ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) override;

    // A tap on a tile, as the tile acts: it is counted down and its pick previewed.
    void tapTile(bool isSoul, int index);
    void setCellSelected(bool isSoul, int index, const Tile& tile);
    void sendUpdate();
    void onOk();
    void onBack();

    const data::xinfa::XinFaUpgradePreview& preview() const { return *_preview; }
    const std::vector<Tile>& roles() const { return _roles; }
    const std::vector<Tile>& souls() const { return _souls; }
    std::string badgeText() const;
    std::string footText() const;
    std::string levelText() const;
    std::string currentText() const;
    std::string nextText() const;
    components::KLButton* okButton() const { return _ok.get(); }
    // The crew members' and the souls' tiles, two to a row.
    kit::List<TileRow>* roleList() const { return _roleList.get(); }
    kit::List<TileRow>* soulList() const { return _soulList.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void XinFaHeadListRender(kit::Cell& cell, const TileRow& row);
    void fillLists();
    void showPreview();
    static std::vector<TileRow> rowsOf(const std::vector<Tile>& tiles, bool souls);

    data::xinfa::XinFaRow _row;
    std::unique_ptr<data::xinfa::XinFaUpgradePreview> _preview;
    BagRecord _bag;
    std::vector<Tile> _roles;
    std::vector<Tile> _souls;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<TileRow>> _roleList;
    engine::core::NodeRef<kit::List<TileRow>> _soulList;
    engine::core::NodeRef<engine::display::Image> _barFill;
    engine::core::NodeRef<engine::display::TextField> _badge;
    engine::core::NodeRef<engine::display::TextField> _foot;
    engine::core::NodeRef<engine::display::TextField> _level;
    engine::core::NodeRef<components::KLIconLabel> _current;
    engine::core::NodeRef<components::KLIconLabel> _next;
    engine::core::NodeRef<components::KLButton> _ok;
    float _barHeight = 0;
    float _barBottom = 0;
    float _barScale = 1;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::xinfa
