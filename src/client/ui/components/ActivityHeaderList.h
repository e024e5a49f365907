#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/qiyu/ActivityEntry.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::components {

// The strip of activity icons at the top of the activity hub pages ("04" and "09"): one icon
// (QiYuCell) per activity entry in a row that scrolls sideways between two arrows, the selected
// icon framed. Every new selection calls pageChangedFun with its index and switches the music
// to the activity's track. The selected index is remembered across redraws and while there are
// no icons.
class ActivityHeaderList : public VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui_qiyu_header";
    static constexpr float HEIGHT = 110;
    static constexpr float ICON_GAP = 10;

    ActivityHeaderList();
    ~ActivityHeaderList() override;

    // Keeps the entries and draws them again at once when the strip is built (else when it
    // builds); an empty list leaves only the background and the arrows.
    void setDataProvider(std::vector<data::qiyu::ActivityEntry> entries);
    const std::vector<data::qiyu::ActivityEntry>& dataProvider() const { return _entries; }
    int selectedItemIndex() const { return _selected; }
    // Ignored without entries, for the remembered index, and outside the entries; otherwise
    // remembered, and the icon selected when there are icons.
    void setSelectedItemIndex(int index);
    std::function<void(int)> pageChangedFun;

    // The arrows.
    void prePage();
    void nextPage();
    int numIcons() const;
    // The index of the framed icon; -1 while none is.
    int framedIcon() const { return _iconSelected ? _selected : -1; }
    kit::List<data::qiyu::ActivityEntry>* row() const;

    // The music track of an activity's type.
    static const char* trackOf(const std::string& type);

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawRow();
    void select(int index);

    std::vector<data::qiyu::ActivityEntry> _entries;
    bool _hasEntries = false;
    int _selected = 0;
    // Whether a drawn icon carries the selection; cleared when the icons are drawn anew.
    bool _iconSelected = false;
    engine::core::NodeRef<kit::List<data::qiyu::ActivityEntry>> _row;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::components
