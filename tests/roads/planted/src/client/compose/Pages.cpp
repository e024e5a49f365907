// Five pages: home and the fight have roads; the sell page has none (only its own file and a
// comment name it), the shop opens beyond the world's levels, the gem page's switch is off.
static const std::vector<kit::PageSpec> table = {
    kit::PageSpec::of<displays::index::HomePage>(KLUiType::INDEX_PAGE, {.index = 0}),
    kit::PageSpec::of<displays::equip::SellPage>(KLUiType::SELL_PAGE),
    kit::PageSpec::of<displays::baoshi::GemPage>(KLUiType::GEM_PAGE),
    kit::PageSpec::of<fight::FightPage>(PageKeys::FIGHT, {.type = 2}),
    kit::PageSpec::of<displays::shop::ShopPage>(KLUiType::SHOP_PAGE, {.isCache = false, .level = ShopPage::LEVEL}),
};
