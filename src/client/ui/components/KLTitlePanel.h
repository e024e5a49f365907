#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {

class KLButton;

// The large content panel of most pages, headed by one title picture of "ui_tab" (title mode)
// or by a row of tab buttons (tab mode, when the title name is empty). The change callback runs
// one frame after every tab change, also once for the first tab when the tabs are made.
class KLTitlePanel : public VJBaseControl {
public:
    struct Item {
        std::string icon_name;  // region of the tab's caption picture in "ui_tab"
    };

    explicit KLTitlePanel(std::string titleName = {});
    ~KLTitlePanel() override;

    float contentBgWidth() const;
    float contentBgHeight() const;
    void dispose() override;
    // The panel never reports a page switch.
    void swapPageComplete(bool) override {}
    void initUI() override;
    float cWidth() const override;
    float cHeight() const override;
    // Only the first callback counts; it reads selectIndex() for the new tab.
    void setOnChangeFun(std::function<void()> fn);
    void setDataProvider(std::vector<Item> items);
    void setSelectIndex(int index);
    int selectIndex() const { return _selectIndex; }

    const std::vector<engine::core::NodeRef<KLButton>>& tabs() const { return _btns; }

protected:
    void initialize() override;

private:
    void createBtns();
    void onTrigger(int index);
    void setSelectedBtn(int index);
    void skinTab(int index, const char* skin);
    void onTabChaneEventHandle();

    std::string _titleName;
    std::vector<Item> _dataProvider;
    std::vector<engine::core::NodeRef<KLButton>> _btns;
    int _selectIndex = 0;
    std::function<void()> _changeFun;
    bool _built = false;
    engine::core::Subscriptions _tabSubscriptions;
};

}  // namespace client::ui::components
