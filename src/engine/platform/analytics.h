#pragma once

#include <memory>

#include "engine/platform/backend_slot.h"

namespace engine {

// The publisher's analytics: the game reports when a level (a mission) starts and when it is completed.
class Analytics : public BackendSlot<Analytics> {
public:
    virtual ~Analytics() = default;

    // Levels count from 1.
    virtual void LevelStarted(int levelNumber) = 0;
    virtual void LevelCompleted() = 0;

protected:
    Analytics() = default;

private:
    friend class BackendSlot<Analytics>;
    [[nodiscard]] static std::unique_ptr<Analytics> MakeDefault();
};

} // namespace engine
