#pragma once

namespace engine::sdk {

// A usage-analytics service: the game pauses and resumes its session with the app.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void onPause() = 0;
    virtual void onResume() = 0;
};

}  // namespace engine::sdk
