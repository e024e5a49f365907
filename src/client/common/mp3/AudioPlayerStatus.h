#pragma once

namespace client::common::mp3 {

// The states of the music player.
enum class AudioPlayerStatus { STOP = 0, BUFFERING = 1, PLAY = 2, PAUSE = 3 };

}  // namespace client::common::mp3
