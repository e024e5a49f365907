/* Holds the shop's level, 20, as a constant readable without a ShopPage object. */
struct ShopPage {
    static constexpr int LEVEL = 20;
};
