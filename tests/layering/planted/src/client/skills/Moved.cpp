// Returns a plain width of 100 with no scale applied.
float width() { return 100; }
