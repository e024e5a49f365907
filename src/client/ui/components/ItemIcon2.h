#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/ui/components/KLCell.h"
#include "client/common/dat/rows/ItemSpecParams.h"

namespace client::ui::components {

// The cell of any reward item by id: gold (-1), silver (-2) and every kind of the item id
// scheme, each with its frame, picture, marks and name. Currency cells pick their picture
// and badge by the count given to drawNumbg.
class ItemIcon2 : public KLCell {
public:
    ItemIcon2(long long itemId, int poolId);
    ~ItemIcon2() override;

    long long itemId() const { return _itemId; }
    // The kind name of the id; empty for no kind.
    const std::string& type() const { return _type; }
    int count() const { return _count; }
    const std::string& itemName() const { return _itemName; }
    // A gift pack's spec.params; null otherwise.
    const ::client::common::dat::ItemSpecParams* libaoParams() const { return _libaoParams ? &*_libaoParams : nullptr; }

    // A 120 x 30 caption just under the square; the caption gap is not used.
    void setText(std::string_view text) override;
    // Stores the count; currency cells show the picture of that count, and the badge shows
    // the count (silver in units of ten thousand, and not below ten thousand).
    void drawNumbg(int count);

    float cWidth() const override;
    float cHeight() const override;

    void dispose() override;

    // The currency picture for a count.
    static const char* goldPicture(long long count);
    static const char* silverPicture(long long count);

private:
    void build(int poolId);
    void buildEngraving(long long engravingId, int poolId, bool fragment);
    void buildCrew(long long roleId, int poolId);
    void showCurrency();

    long long _itemId;
    std::string _type;
    int _count = 0;
    std::string _itemName;
    std::optional<::client::common::dat::ItemSpecParams> _libaoParams;
    engine::display::DisplayObject* _mark = nullptr;  // soul mark or fragment mask
};

}  // namespace client::ui::components
