#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/canjuan/CanJuanOwnerRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::canjuan {
class CanjuanOwnerList;
}

namespace client::ui::displays::qiyu {

// Page "0401": the players who hold a fragment of the skill chosen on a fragment cell, three at
// most, each with the piece a robbery would take and a rob button, and a last row that asks for
// other holders. The back button returns to the battle activities "09".
class CanjuanOwnerListView : public UIWindow,
                             public kit::TakesKey<game::dataCenter::ClientDataType::CAN_JUAN_OWNER_LIST> {
public:
    using Row = data::canjuan::CanJuanOwnerRow;
    static constexpr const char* ATLAS = "ui_canjuan_owner";
    static constexpr const char* PIECE_HEAD = "碎片:";
    static constexpr float ROW_HEIGHT = 160;
    static constexpr int HEADS = 3;

    CanjuanOwnerListView();
    ~CanjuanOwnerListView() override;

    void setData(kit::From<game::dataCenter::ClientDataType::CAN_JUAN_OWNER_LIST>,
                 const std::shared_ptr<net::data::canjuan::CanjuanOwnerList>& list) override;
    void dispose() override;

    // The piece a holder's fragment is: its hundred-thousands digit; 1 for no fragment.
    static int pieceOf(int canjuanId);
    // The heads of a holder: his faces as numbers, at most three; an entry that is not a number
    // is skipped. A player of a server lists his crew as faces (crew id plus the face base).
    static std::vector<long long> headsOf(const Row& row);

    // The rows' buttons: another set of holders, and the robbery of a holder.
    void change();
    void rob(const Row& row);

    kit::List<Row>* list() const { return _list.get(); }
    int skillId() const { return _skillId; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void showRows();
    void CanJuanOwnerListRender(kit::Cell& cell, const Row& row);

    int _skillId = 0;
    std::shared_ptr<net::data::canjuan::CanjuanOwnerList> _holders;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
