#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::renDao {

// A shell slot of a member page: sealed until the member reaches the slot's level, then open
// with its background, the shell's icon (item ids above 26000000), its name under the cell
// and its level on a count badge. It only draws; the page decides what a tap does.
class RenDaoCell : public engine::display::Sprite {
public:
    static constexpr float SIDE = 100;
    static constexpr long long FIRST_SHELL_ID = 26000000;

    explicit RenDaoCell(int poolId);
    ~RenDaoCell() override;

    int pos() const { return _pos; }
    void setPos(int pos) { _pos = pos; }
    long long itemid() const { return _itemid; }
    int count() const { return _count; }
    bool fengYin() const { return _fengYin; }
    std::string name() const;

    // The shell the slot holds and its level; drawn once the slot is open.
    void setShell(long long itemId, int level);
    void clearShell();
    // true: the sealed look (and the shell is forgotten); false: the open look.
    void setFengYin(bool sealed);

    float cWidth() const override;
    float cHeight() const override;

private:
    void redraw();

    int _poolId;
    int _pos = 0;
    long long _itemid = 0;
    int _count = 0;
    bool _fengYin = true;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
