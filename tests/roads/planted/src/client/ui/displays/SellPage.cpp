// Swaps to the sell page's id from within the sell page itself.
void SellPage::back() { swapPage(KLUiType::SELL_PAGE); }
