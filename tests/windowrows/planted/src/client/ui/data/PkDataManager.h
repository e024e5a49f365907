// Declares compile-time window keys whose template arguments name the types that go with opening.
// DEAD_WINDOW takes two, the others one, and each key's text repeats its constant's name.
class PkDataManager {
public:
    static constexpr kit::OpenKey<net::data::arena::ArenaPrize> PRIZE_RESULT_WINDOW{"PRIZE_RESULT_WINDOW"};
    static constexpr kit::OpenKey<net::data::arena::BuyYiZhiRes> REFILL_WINDOW{"REFILL_WINDOW"};
    static constexpr kit::OpenKey<std::shared_ptr<net::data::arena::Attributes>, data::encouragement::IJiLiPop>
        DEAD_WINDOW{"DEAD_WINDOW"};
    static constexpr kit::OpenKey<ArenaListRow> PLAYER_WINDOW{"PLAYER_WINDOW"};
    // static constexpr kit::OpenKey<int> COMMENTED_WINDOW{"COMMENTED_WINDOW"};
};
