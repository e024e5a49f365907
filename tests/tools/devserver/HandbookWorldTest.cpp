// The handbook's collections of the game world over real HTTP: the crew owned and met (the
// lead owned, the seed's crew seen, the enemies of a fought mission met), the equipment in the
// bag owned, and an unknown kind refused.
#include "WorldFixture.h"

namespace {

using namespace worldtest;

class HandbookWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        token = created("book1", "航海家")["token"];
    }
    Json collection(int kind) {
        const Json batch = command(3, 8, token, {{"action", kind}});
        const Json* found = find(batch, 3, 8);
        return found ? *found : Json();
    }
    static bool holds(const Json& list, long long id) {
        for (const Json& v : list)
            if (v == id) return true;
        return false;
    }
    std::string token;
};

TEST_F(HandbookWorldTest, TheCrewIsOwnedAndMetAndTheEquipmentInTheBagOwned) {
    Json crew = collection(0);
    ASSERT_TRUE(crew.is_object());
    EXPECT_EQ(crew["id"], 0);
    EXPECT_TRUE(holds(crew["self"], 10000001)) << crew.dump();
    EXPECT_TRUE(holds(crew["others"], 10000002)) << "seen from the start";
    EXPECT_FALSE(holds(crew["others"], 10000101)) << "no mission fought yet";

    ASSERT_NE(find(command(4, 4, token, {{"chapter", 1}, {"mission", 0}}), 11, 0), nullptr);
    crew = collection(0);
    EXPECT_TRUE(holds(crew["others"], 10000101)) << "the enemy of the first mission";
    EXPECT_FALSE(holds(crew["others"], 10000001)) << "owned is not listed as met";

    const Json equipment = collection(1);
    EXPECT_TRUE(holds(equipment["self"], 22010030)) << equipment.dump();
    EXPECT_FALSE(holds(equipment["others"], 22010001)) << "owned wins over seen";
    EXPECT_EQ(collection(2)["id"], 2);

    const Json refused = command(3, 8, token, {{"action", 7}});
    EXPECT_EQ(find(refused, 3, 8), nullptr);
    EXPECT_NE(find(refused, 10, 0), nullptr);
}

}  // namespace
