#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/ui/data/RenDaoItem.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::renDao {

// The square icon of one shell: a sealed slot, or an open cell with its background, a count
// badge in its lower right corner and, for a shell id, the shell's picture; the shell's name
// can show under it. It only draws: the widget that embeds it decides what a touch on the seal
// or the background does, reading the cell's data and pos. A redraw (fengYin) starts from
// nothing, so the count, the badge and the name are set again after each.
class RenDaoCell : public engine::display::Sprite {
public:
    // The box the cell stands in; the name lies just under it.
    static constexpr float WIDTH = 100;
    static constexpr float HEIGHT = 108;
    static constexpr float NAME_HEIGHT = 45;

    // Draws nothing until fengYin is written.
    RenDaoCell(long long itemId, int poolId, bool background = false, bool multiScale = true);
    ~RenDaoCell() override;

    // The open cell of a list's shell: its level on the badge and its name under it.
    static std::unique_ptr<RenDaoCell> named(const data::RenDaoItem& item, int poolId);

    // The shell shown, set by the embedding widget.
    std::optional<data::RenDaoItem> data;
    // The crew page's slot index; -1 elsewhere.
    int pos = -1;

    // Every part goes, the name too; then true draws the seal, false the open look.
    void fengYin(bool sealed);
    // The id the next redraw draws; writing it does not redraw.
    long long itemid() const { return _itemid; }
    void itemid(long long id) { _itemid = id; }
    // Writes n into the count text of the open look; nothing before it.
    void count(int n);
    void showCount(bool visible);
    // Makes the name from data once per redraw (not without data), then shows or hides it.
    void showName(bool visible);

    bool sealed() const { return _look == Look::SEALED; }
    bool open() const { return _look == Look::OPEN; }
    bool hasPicture() const { return _picture.get() != nullptr; }
    // The count text and the name as shown; empty when hidden or not there.
    std::string countText() const;
    std::string nameText() const;
    bool backgroundAtNaturalSize() const { return !_multiScale; }

    void dispose() override;

private:
    enum class Look { BLANK, SEALED, OPEN };

    void clear();

    long long _itemid;
    int _poolId;
    bool _background;
    bool _multiScale;
    Look _look = Look::BLANK;
    engine::core::NodeRef<engine::display::Image> _badge;
    engine::core::NodeRef<engine::display::DisplayObject> _picture;
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::NodeRef<engine::display::TextField> _name;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
