#pragma once

#include <functional>
#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/IBenchConfirm.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}

namespace client::ui::displays::subTeam {

// A message window with an item's icon and its owned count: the bench activation's confirm.
// OK runs the action and closes only when told to; close always closes.
class NoticePopWindow2 : public components::KLPopupWindow, public data::IBenchConfirm {
public:
    NoticePopWindow2(std::string title, std::string desc, std::function<void()> okFunc, bool sureCloseWin = true,
                     int itemId = 0, int poolId = -1);
    ~NoticePopWindow2() override;

    void configUI() override;
    // Reads the owned count from the bag again; a closed window does nothing.
    void updateNum() override;
    void close() override { closeWindow(); }
    void drawNumbg(int count);
    bool isDisposed() const { return disposed(); }
    void onOk();

    // The count as the badge writes it: 10000 and more in units of ten thousand, unrounded.
    static std::string countText(int count);

    const std::string& desc() const { return _desc; }
    std::string countShown() const;
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* closeBtn() const { return _close.get(); }

private:
    std::string _title;
    std::string _desc;
    std::function<void()> _okFunc;
    bool _sureCloseWin;
    int _itemId;
    int _poolId;
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::subTeam
