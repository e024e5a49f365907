#pragma once

namespace client::ui::displays::renDao {

// The level-up page's preview of the shell it raises: the experience the shell would have with
// the chosen shells consumed and the level that reaches, never below the shell's own level and
// never above the level table's highest. A level is left when the experience reaches its total
// (exactly reaching it counts), both when choosing and when unchoosing.
class LevelUpPreview {
public:
    // The shell's level, experience and aptitude (1 to 4, for its column of totals).
    void reset(int level, int exp, int apt);
    // A chosen shell's experience (negative when unchoosing it) joins the preview.
    void add(int exp);

    int exp() const { return _exp; }
    int level() const { return _level; }
    int baseLevel() const { return _baseLevel; }
    // The total that leaves the previewed level.
    int threshold() const { return threshold(_level); }
    int threshold(int level) const;

private:
    int _baseLevel = 1;
    int _apt = 4;
    int _exp = 0;
    int _level = 1;
};

}  // namespace client::ui::displays::renDao
