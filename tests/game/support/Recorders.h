/*
 * Wraps the game's parts and levels in subclasses that add a line to one shared list when they are
 * called, so a test can compare the order of start-up and level changes. RegisterRecorders puts
 * them under the names of the real components. It has to run after the real types are registered
 * and before the scene is loaded, since the scene builds its components by those names. Apart from
 * the overrides, a recorder behaves as its base class.
 */
#pragma once

#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Fader.h"
#include "game/core/C_Help.h"
#include "game/core/C_MG_Placeholder.h"
#include "game/core/C_MG_Start.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/decor/C_MG_Decor.h"
#include "game/repair/levels/C_MG_Bottom.h"
#include "game/repair/levels/C_MG_Garage.h"
#include "game/repair/levels/C_MG_Motor.h"
#include "game/repair/levels/C_MG_Salon.h"
#include "game/road/C_MG_Road.h"

#include <string>
#include <vector>

namespace testing_support {

// What the recorders below saw, in order.
inline std::vector<std::string> g_gameCalls;

// A game part whose f_Init is written down before it runs.
template <class Base, const char* Name>
class RecordedPart : public Base {
public:
    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        // Passes the base's fields on so that the scene data still reaches them. The requires test
        // lets a base without a Fields template compile too.
        if constexpr (requires { Base::template Fields<T>(f); }) Base::template Fields<T>(f);
    }
    void f_Init() override {
        // Written before the base runs, so anything recorded from inside the base's f_Init comes
        // after this line.
        g_gameCalls.push_back(std::string(Name) + ".f_Init");
        Base::f_Init();
    }
};

// A level that writes down its calls; its leave sequence lasts leaveSeconds
// (one frame when 0).
template <class Base>
class RecordedLevel : public Base {
public:
    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        Base::template Fields<T>(f);
    }
    void f_Init() override {
        // Levels are named by their game object and not by type, which tells apart several objects
        // that share one class, such as placeholders.
        g_gameCalls.push_back(this->gameObject().name() + ".f_Init");
        Base::f_Init();
    }
    game::A_Level* f_ActivLevel() override {
        g_gameCalls.push_back(this->gameObject().name() + ".f_ActivLevel");
        return Base::f_ActivLevel();
    }
    // Only recorded; the base version is not called.
    void f_ReturnInstrument(bool done) override {
        g_gameCalls.push_back(this->gameObject().name() + ".f_ReturnInstrument(" +
                              (done ? "true" : "false") + ")");
    }
    // Replaces the base's leave sequence instead of wrapping it, so its length is known. With
    // leaveSeconds 0.5, the first line is written at the start and the "end" line after half a
    // second; calls recorded between the two happened while the level was leaving.
    eng::Sequence IEDiactivLevel() override {
        g_gameCalls.push_back(this->gameObject().name() + ".IEDiactivLevel");
        if (leaveSeconds > 0) {
            co_await eng::WaitSeconds{leaveSeconds};
        } else {
            // Even a leave time of 0 gives up one frame, so the sequence does not finish within
            // the step that started it.
            co_await eng::WaitFrame{};
        }
        g_gameCalls.push_back(this->gameObject().name() + ".IEDiactivLevel end");
    }
    // Not listed in Fields, so it is set by the test on the loaded level and not by scene data.
    float leaveSeconds = 0;
};

// These are named arrays because a string literal cannot be a template argument.
inline constexpr char kSound[] = "sound";
inline constexpr char kParticle[] = "particle";
inline constexpr char kHelp[] = "help";
inline constexpr char kFader[] = "fader";
inline constexpr char kUi[] = "ui";
inline constexpr char kCars[] = "cars";

// Makes the game scene build recorders in place of the real parts and levels.
inline void RegisterRecorders(eng::ComponentRegistry& registry) {
    // The list is global to the test program, so lines from an earlier test would otherwise stay
    // in it.
    g_gameCalls.clear();
    registry.Register<RecordedPart<game::C_Sound, kSound>>("C_Sound");
    registry.Register<RecordedPart<game::C_Particle, kParticle>>("C_Particle");
    registry.Register<RecordedPart<game::C_Help, kHelp>>("C_Help");
    registry.Register<RecordedPart<game::C_Fader, kFader>>("C_Fader");
    registry.Register<RecordedPart<game::C_UI, kUi>>("C_UI");
    registry.Register<RecordedPart<game::C_CarController, kCars>>("C_CarController");
    registry.Register<RecordedLevel<game::C_MG_Start>>("C_MG_Start");
    registry.Register<RecordedLevel<game::C_MG_Placeholder>>("C_MG_Placeholder");
    registry.Register<RecordedLevel<game::C_MG_Decor>>("C_MG_Decor");
    registry.Register<RecordedLevel<game::C_MG_Garage>>("C_MG_Garage");
    registry.Register<RecordedLevel<game::C_MG_Salon>>("C_MG_Salon");
    registry.Register<RecordedLevel<game::C_MG_Motor>>("C_MG_Motor");
    registry.Register<RecordedLevel<game::C_MG_Bottom>>("C_MG_Bottom");
    registry.Register<RecordedLevel<game::C_MG_Road>>("C_MG_Road");
}

}  // namespace testing_support
