#pragma once

#include <memory>
#include <optional>

#include "client/common/dat/rows/RoleRow.h"
#include "client/ui/components/KLCell.h"

namespace client::ui::components {

// The cell of a crew member: the face on the member's aptitude frame, with the soul mark in
// the bottom-right corner when asked. Role id -1 (or pool id -1) makes an empty slot cell,
// which screens dress with backBgImage.
class RoleHeadCell : public KLCell {
public:
    RoleHeadCell(long long roleId, int poolId, bool soul = false);

    long long roleId() const { return _roleId; }
    // The crew row; null for an empty cell.
    const ::client::common::dat::RoleRow* dat() const { return _dat ? &*_dat : nullptr; }
    int posIndex() const { return _posIndex; }
    void setPosIndex(int index) { _posIndex = index; }
    int headStats() const { return _headStats; }
    void setHeadStats(int stats) { _headStats = stats; }

    // Shows the given frame, front and face, laid out as any cell's data.
    void backBgImage(std::unique_ptr<engine::display::Image> frame, std::unique_ptr<engine::display::Image> front,
                     std::unique_ptr<engine::display::DisplayObject> face);

    float cWidth() const override { return 100 * uiScale(); }
    float cHeight() const override { return 100 * uiScale(); }
    void dispose() override;

private:
    long long _roleId;
    std::optional<::client::common::dat::RoleRow> _dat;
    int _posIndex = -1;
    int _headStats = 0;
    engine::display::Image* _soulMark = nullptr;
};

}  // namespace client::ui::components
