/*
 * Takes the fight's scale from two sources: layoutScale() from Constants::uiScale(), the other
 * functions from kit::units::pictureScale().
 */
#include "client/Game.h"
namespace {
float layoutScale() { return float(Constants::uiScale()); }
}  // namespace
namespace other {
float u() { return kit::units::pictureScale(); }
double stageScale() const override { return kit::units::pictureScale(); }
}  // namespace other
double FightPage::u() { return kit::units::pictureScale(); }
double FightPage::mcScale() const { return kit::units::pictureScale(); }
