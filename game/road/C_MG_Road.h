#pragma once

#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"
#include "engine/text/TextMesh.h"
#include "game/core/A_Level.h"
#include "game/road/C_BGMuve.h"
#include "game/road/C_Pedal.h"
#include "game/road/C_PreborWork.h"
#include "game/road/C_Win.h"

#include <array>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// The road trip (level 6): the repaired car drives to the right through one
// of the scenery sets, drawn at random, with the pedals, the fuel gauge and
// the speedometer, until the fuel runs out and the finish screen counts up
// the distance and the coins.
class C_MG_Road : public A_Level {
public:
    std::vector<C_BGMuve*> c_bgMuve;               // the scenery sets
    std::array<C_Pedal*, 2> c_pedal{};             // gas and brake
    std::array<C_PreborWork*, 2> c_preborWorks{};  // fuel gauge, speedometer
    C_Win* c_win = nullptr;
    eng::GameObject* mg_sky = nullptr;  // the clouds, shown only on the road
    eng::Transform* mt_flag = nullptr;  // the start flag
    eng::TextMesh* mt_text = nullptr;   // the distance during the trip
    // The puff where the car vanishes, for any car rig without one of its own.
    eng::GameObject* mg_particle = nullptr;
    int m_km = 0;           // whole world units driven
    bool m_kmDone = false;  // the trip is over: the distance stays as the finish shows it
    int m_coint = 0;        // coins collected on this trip
    int m_choiseBG = 0;     // the scenery set in use
    bool m_clik = false;    // a pedal is held
    inline static C_MG_Road* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("c_bgMuve", &C_MG_Road::c_bgMuve)
            .Add("c_pedal", &C_MG_Road::c_pedal)
            .Add("c_preborWorks", &C_MG_Road::c_preborWorks)
            .Add("c_win", &C_MG_Road::c_win)
            .Add("mg_sky", &C_MG_Road::mg_sky)
            .Add("mt_flag", &C_MG_Road::mt_flag)
            .Add("mt_text", &C_MG_Road::mt_text)
            .Add("mg_particle", &C_MG_Road::mg_particle);
    }

    void f_Init() override;
    A_Level* f_ActivLevel() override;
    eng::Sequence IEActivLevel() override;
    eng::Sequence IEDiactivLevel() override;

    // Pedal input: _directrion > 0 speeds up, < 0 slows down, while _clik.
    void f_SetSpeed(float _directrion, bool _clik);
    // The car has stopped: the finish screen follows.
    void f_Done();
    void f_CointKM();

    // The scenery set in use, or null.
    C_BGMuve* f_GetBG() const;

protected:
    void OnRemove() override;
    void FixedUpdate() override;

private:
    eng::Sequence IEActivFlag(bool _activ);
    eng::Sequence IEDone();
    // Flag, counter, back buttons, pedals and gauges go.
    void f_HideHud();
    bool m_checked = false;  // the scene check has run (at the first reset)
    bool m_leave = false;    // the leave sequence has begun
};

}  // namespace game
