// A comment naming KLUiType::SELL_PAGE or "0102" is no road.
void home() { swapPage(KLUiType::INDEX_PAGE); }
void fight() { swapPage(PageKeys::FIGHT); }
void inlay() { swapPage("0517"); }
void shop() { swapPage(KLUiType::SHOP_PAGE); }
