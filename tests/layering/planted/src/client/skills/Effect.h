/*
 * Fixes an effect's scale at 2, whatever the screen.
 */
#pragma once
struct Effect {
    double scale() const override { return 2; }
};
