// Scales a width of 100 by uiScale(), so a factor of 1.5 gives 150.
float width() { return 100 * Constants::uiScale(); }
