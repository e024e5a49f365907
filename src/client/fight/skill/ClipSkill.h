#pragma once

#include <memory>
#include <vector>

#include "client/fight/skill/ClipPlacement.h"
#include "client/fight/skill/SkillBase.h"

namespace engine::display {
class Image;
class MovieClip;
class Texture;
}  // namespace engine::display

namespace client::fight::skill {

struct ClipSkillRow;

// A skill of the static data with a look of its own: one clip, a clip per target, or a
// thrown picture, placed and timed by its row of the clip table. When its last clip or flight
// ends, every target shows its hit and the hand-over follows 500 ms later (a row with hits at
// the start hits as its clips start). Without pictures (its atlas failed) it hits and hands
// over at once.
class ClipSkill : public SkillBase {
public:
    explicit ClipSkill(const ClipSkillRow& row);
    const ClipSkillRow& row() const { return _row; }

    void play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) override;

protected:
    void initRes() override;
    void onPlayed() override;
    void clearShown() override;

private:
    using Frames = std::vector<std::shared_ptr<const engine::display::Texture>>;

    ClipPlacement::Input placeInput(const engine::display::DisplayObject& shown, const cards::Frame* on) const;
    void show(engine::display::MovieClip& clip, const ClipPlacement::Result& at);
    void playOne();
    void playEach();
    void playFlying();
    void playClipThenThrow();
    void throwAfterClip();
    void playThrowThenClip();
    void playPicturePerTarget();
    void end();
    engine::display::Image& picture(std::size_t index);
    void recordAt(const std::string& what, const engine::display::DisplayObject& shown);

    const ClipSkillRow& _row;
    Frames _vt;                                     // the frame list of the clips made per play
    engine::display::MovieClip* _mc = nullptr;      // our own child, hidden between plays
    std::vector<engine::display::MovieClip*> _mcs;  // this play's clips, one per target
    std::shared_ptr<const engine::display::Texture> _pictureTexture;
    std::vector<engine::display::Image*> _attackTmgs;  // thrown pictures, kept for later plays
    bool _ending = false;
};

}  // namespace client::fight::skill
