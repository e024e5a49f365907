// Moved onto the kit's areas: it converts nothing now, but is still listed.
float middle() { return 320; }
