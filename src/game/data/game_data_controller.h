#pragma once

#include "framework/save/savable_data.h"
#include "game/data/game_data.h"

namespace game {

// The owner of the saved game record. Everything else changes the record in memory through Instance.
class GameDataController : public Quillon::SavableData<GameData> {
public:
    static constexpr int ExecutionOrder = -100;
    static constexpr const char* DefaultDataName = "GameData";

    GameDataController() { SetDataName(DefaultDataName); }

    // The live owner, or null.
    [[nodiscard]] static GameDataController* Instance() { return instance.Get(); }

protected:
    void Awake() override;

    [[nodiscard]] std::string Serialize(const GameData& record) const override;
    [[nodiscard]] Quillon::SavedRecord<GameData> Parse(const std::string& text) const override;

private:
    static inline engine::Ref<GameDataController> instance;
};

} // namespace game
