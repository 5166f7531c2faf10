#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "game/repair/base/C_Problem.h"

#include <array>
#include <vector>

namespace game {

class C_Transmission;
class C_WireTransmissionMuve;
class C_WireTransmissionTarget;

// The work of the transmission close-up: three loose wire ends pop in, each
// dragged into its socket shifts the gear knob one step along its path, and
// after the third the transmission is repaired.
class C_TransmissionProblem : public C_Problem {
public:
    static constexpr int kWires = 3;

    C_Transmission* c_transmission = nullptr;
    std::array<C_WireTransmissionTarget*, kWires> c_target{};
    std::array<C_WireTransmissionMuve*, kWires> c_muve{};  // end i belongs to socket i
    eng::Transform* mt_transmission = nullptr;             // the gear knob
    // The knob's path for connection k: local x and y over 0 to 1.
    std::vector<eng::Curve> ac_muveX, ac_muveY;
    int m_count = 0;  // connections made

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("c_transmission", &C_TransmissionProblem::c_transmission)
            .Add("c_target", &C_TransmissionProblem::c_target)
            .Add("c_muve", &C_TransmissionProblem::c_muve)
            .Add("mt_transmission", &C_TransmissionProblem::mt_transmission)
            .Add("ac_muveX", &C_TransmissionProblem::ac_muveX)
            .Add("ac_muveY", &C_TransmissionProblem::ac_muveY);
    }

    // The close-up opens: no connections, sockets off, the ends at home and
    // popping in one by one, the knob at the start of its first path.
    void f_ActivProblem(bool _activ) override;
    // A wire end reached its socket: the knob moves on. Answers false.
    bool f_Work() override;
    // The knob's local place.
    void f_MuveTrans(float _x, float _y);

protected:
    void OnCreate() override;

private:
    eng::Sequence IEActiv();
    eng::Sequence IEWorkTransmission();
    // Path k's x and y at _step; false (logged once) when path k is missing.
    bool f_PathAt(int _k, float _step, eng::Vec2& _at);
    void f_Gate(bool _open);

    int m_reportedPath = -1;
};

}  // namespace game
