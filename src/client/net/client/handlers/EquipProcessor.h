/*
 * Declares the equipment module's protocol numbers, its requests and the listener link for the
 * replies. Callers use the request methods and get the outcome later through the listener, since
 * none of the requests returns a value.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IEquipListener;
}

namespace client::net::client::handlers {

// The equipment module (5): the equipment and fragment bags, strengthening, selling, fragment
// merging, refining, decomposing, recasting and the gems.
class EquipProcessor : public AbstractProcessor {
public:
    // The numbering skips 5 and 10, so a new action must get its value from the protocol and not
    // from its place in this list.
    static constexpr int ACTION_OPEN = 1;
    static constexpr int ACTION_STRENGTH = 2;
    static constexpr int ACTION_UPDATE = 3;
    static constexpr int ACTION_SELL = 4;
    static constexpr int ACTION_MERGE = 6;
    static constexpr int ACTION_OPEN_FRAGMENT_BAG = 7;
    static constexpr int ACTION_UPDATE_FRAGMENT = 8;
    static constexpr int ACTION_JINGLIAN = 9;
    static constexpr int ACTION_OPEN_STONE_BAG = 11;
    static constexpr int ACTION_MERGE_STONE = 12;
    static constexpr int ACTION_INLAY_STONE = 13;
    static constexpr int ACTION_UNLAY_STONE = 14;
    static constexpr int ACTION_SMELT_EQUIP = 15;
    static constexpr int ACTION_RECART = 16;

    EquipProcessor();

    // The target is looked up again for each routed packet, so a listener may be set or replaced
    // after onInit.
    Link<listeners::IEquipListener> listener{links_, "EquipProcessor::listener"};

    void requestOpenBag();
    void requestStrength(int teamMember, int memberPos, const std::string& uid);
    // The JSON value becomes the "equips" member of the body; its shape is not checked here, so
    // the caller must build it as the protocol expects.
    void requestSellEquip(const Json& equips);
    void requestMergeFragment(int fragmentId);
    void requestOpenFragmentBag();
    // The caller's object goes as it is.
    void requestEquipJingLian(const Json& payload);
    void requestOpenStoneBag();
    void requestMergeStone(int itemid, int quantity);
    void requestInlayStone(int stoneid, const std::string& uid, int pos);
    void requestUnlayStone(const std::string& uid, int pos);
    void requestSmeltEquip(const Json& equips);
    void requestRecast(int teamMember, int memberPos, const std::string& uid, int type);

protected:
    void onInit() override;

private:
    // Bound by onInit to ACTION_MERGE, the action that requestMergeFragment sends.
    void handleMerge(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
