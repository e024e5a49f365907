#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/friend/EnYuanItemRenderer.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::sns {
class FriendInfoRes;
}  // namespace client::net::data::sns
namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
template <class Record>
class List;
class Tabs;
}  // namespace client::ui::kit
namespace engine::display {
class Sprite;
class TextField;
}  // namespace engine::display
namespace engine::ui {
class TextInput;
}

namespace client::ui::displays::friends {

// The friends page "0109": three tabs (friends, enemies, followed players) over the list the
// friends manager stores for the tab, asked for only when none is stored, and the add-friend
// mode, where the player searches players by name and invites them. Every change goes to the
// server; the manager's pushes redraw the list of the tab shown.
class EnYuanPage : public UIWindow,
                   public kit::TakesKey<game::dataCenter::ClientDataType::FEIRND_DATA>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::ENRMY_DATA>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::ATTENTION_DATA>,
                   public kit::TakesKey<game::dataCenter::ClientDataType::ADD_FRIEND_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using List = net::data::sns::FriendInfoRes;
    using Row = EnYuanItemRenderer::Row;
    static constexpr const char* ATLAS = "ui_enyuan";
    static constexpr const char* SEARCH_TIP = "请输入要搜索船队名的关键字";
    static constexpr const char* NO_FRIENDS = "点击加好友就可以查找其他战船";
    static constexpr const char* NO_ENEMIES = "本战船暂时还没有仇敌";
    static constexpr const char* NO_FOLLOWED = "在仇敌内选择一个战船关注吧";
    static constexpr std::size_t SEARCH_CHARS = 10;

    EnYuanPage();
    ~EnYuanPage() override;

    void setData(kit::From<Keys::FEIRND_DATA>, const std::shared_ptr<List>& list) override;
    void setData(kit::From<Keys::ENRMY_DATA>, const std::shared_ptr<List>& list) override;
    void setData(kit::From<Keys::ATTENTION_DATA>, const std::shared_ptr<List>& list) override;
    void setData(kit::From<Keys::ADD_FRIEND_DATA>, const std::shared_ptr<List>& list) override;

    // The tab handler: a tab chosen (or shown again after the add-friend mode).
    void selectTab(int tab);
    void addFriendHandler();
    void returnHandler();
    // The search: the input's text, when there is one.
    void okHandler();

    bool inAddMode() const { return _addMode; }
    int currentIndex() const { return _currentIndex; }
    kit::Tabs* tabs() const;
    kit::List<Row>* list() const;
    engine::ui::TextInput* input() const;
    components::KLButton* addButton() const;
    components::KLButton* returnButton() const;
    components::KLButton* okButton() const;
    // The prompt over an empty list; empty when none shows.
    std::string promptShown() const;
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onTab(int tab);
    void makeTabs(bool search);
    void makeList(bool search);
    void showList(int tab, const std::shared_ptr<List>& list);
    void showFound(const std::shared_ptr<List>& list);
    void takePush(int tab, const std::shared_ptr<List>& list);
    void setSearchShown(bool shown);

    bool _addMode = false;
    int _currentIndex = -1;
    engine::core::NodeRef<kit::Tabs> _tabs;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<engine::display::DisplayObject> _frame;
    engine::core::NodeRef<engine::display::TextField> _prompt;
    engine::core::NodeRef<engine::display::Sprite> _search;
    engine::core::NodeRef<engine::display::TextField> _tip;
    engine::core::NodeRef<engine::ui::TextInput> _input;
    engine::core::NodeRef<components::KLButton> _addButton;
    engine::core::NodeRef<components::KLButton> _returnButton;
    engine::core::NodeRef<components::KLButton> _okButton;
    engine::core::Subscriptions _subscriptions;
    engine::core::Subscriptions _tabSubscriptions;
};

}  // namespace client::ui::displays::friends
