#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/LifeToken.h"
#include "service/core/EZeloResult.h"

#include <vector>

namespace game {

class A_Level;
class C_CarController;
class C_Help;
class C_Particle;
class C_Sound;
class C_UI;

// Starts the game scene once the service layer is up and switches levels:
// the old level leaves, the game fader goes black, every level is reset, the
// new level is activated and the screen fades back in.
class C_GameMananger : public eng::Behaviour {
public:
    // Level ids: the index of each level in a_levels.
    static constexpr int kLevelMenu = 0;
    static constexpr int kLevelGarage = 1;  // the repair levels follow in E_Game order
    static constexpr int kLevelSalon = 2;
    static constexpr int kLevelMotor = 3;
    static constexpr int kLevelBottom = 4;
    static constexpr int kLevelDecor = 5;
    static constexpr int kLevelRoad = 6;
    static constexpr int kLevelCount = 7;

    C_UI* c_ui = nullptr;
    C_CarController* c_carController = nullptr;
    C_Particle* c_particle = nullptr;
    C_Help* c_help = nullptr;
    C_Sound* c_sound = nullptr;
    std::vector<A_Level*> a_levels;  // by level id
    A_Level* a_usedLevel = nullptr;  // the current level, or the one being switched to
    // After this long without the service center's answer the wait is logged.
    float m_zeloWaitSeconds = 10;
    inline static C_GameMananger* mc_this = nullptr;

    static void Fields(eng::FieldSet<C_GameMananger>& f);

    // Starts the switch and returns at once. A request while an earlier one
    // has not yet reached black is dropped: the first one wins.
    void f_ChoiseLevel(int _idLevel);
    // The step at full black: reset all levels, activate a_usedLevel.
    void f_ChangeLevel();
    void f_InitLevel();

    // OnZeloCreate has run.
    bool isInit() const { return m_isInit; }
    // A switch has been asked for and has not reached black.
    bool isSwitching() const { return m_isSwitching; }
    int f_GetLevelId(const A_Level* level) const;

protected:
    void OnCreate() override;
    void OnRemove() override;
    void Start() override;
    void Update() override;

private:
    void f_OnZeloResult(service::EZeloResult _eZeloResult);
    void OnZeloCreate();
    eng::Sequence IEChoiseLevel(int _idLevel);

    bool m_isInit = false;
    bool m_isSwitching = false;
    bool m_isZeloWait = false;
    double m_zeloWaitSince = 0;
    LifeToken m_life;
};

}  // namespace game
