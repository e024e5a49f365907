/* Converts a design length to stage pixels; static, so callers need no object. */
struct StagePixels {
    static float px(float design);
};
