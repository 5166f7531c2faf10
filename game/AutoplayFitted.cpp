/*
 * Chooses the next loose part to carry and works out where the finger must hold it, telling tools
 * and parts apart by dynamic_cast. NextPart takes the tool that is out and answers the first of
 * its parts that Autoplay::Ready accepts; Goal turns that part into a world point, and
 * DropOnArrival says whether to release it there. Nothing is stored between calls, so each answer
 * follows from the scene as it stands at that moment.
 */
#include "game/AutoplayFitted.h"

#include "game/Autoplay.h"
#include "game/repair/fitted/C_Bolts.h"
#include "game/repair/fitted/C_BoltsMuve.h"
#include "game/repair/fitted/C_BoltsTarget.h"
#include "game/repair/fitted/C_DetailMuve.h"
#include "game/repair/fitted/C_DetailTarget.h"
#include "game/repair/fitted/C_Gear.h"
#include "game/repair/fitted/C_GearMuve.h"
#include "game/repair/fitted/C_GearProblem.h"
#include "game/repair/fitted/C_GearTarget.h"
#include "game/repair/fitted/C_KeyMuve.h"
#include "game/repair/fitted/C_Patches.h"
#include "game/repair/fitted/C_PathesMuve.h"
#include "game/repair/fitted/C_Suspension.h"
#include "game/repair/handwork/C_Oil.h"
#include "game/repair/handwork/C_OilCap.h"
#include "game/repair/handwork/C_OilProblem.h"

#include <vector>

namespace game {

namespace {
// The order of the list decides which part goes first. Null entries are skipped, and an empty list
// gives null.
template <class T>
C_Touch* FirstReady(const std::vector<T*>& _parts) {
    for (T* part : _parts) {
        if (part && Autoplay::Ready(&part->gameObject())) return part;
    }
    return nullptr;
}
}  // namespace

// A null tool fails each cast and falls through to the final null.
C_Touch* AutoplayFitted::NextPart(C_Instrument* _out) {
    if (auto* patches = dynamic_cast<C_Patches*>(_out)) return FirstReady(patches->c_pathesMuve);
    if (auto* suspension = dynamic_cast<C_Suspension*>(_out))
        return FirstReady(suspension->c_detailMuve);
    // The wrench is asked before the bolts, so no loose bolt is offered while the wrench can be
    // taken.
    if (auto* bolts = dynamic_cast<C_Bolts*>(_out)) {
        if (bolts->c_keyMuve && Autoplay::Ready(&bolts->c_keyMuve->gameObject()))
            return bolts->c_keyMuve;
        return FirstReady(bolts->c_boltsMuve);
    }
    if (auto* gear = dynamic_cast<C_Gear*>(_out); gear && gear->c_gearProblem)
        return FirstReady(gear->c_gearProblem->c_gearMuve);
    // The single cap is put in a one-element list so that it passes the same readiness test as the
    // other parts.
    if (auto* oil = dynamic_cast<C_Oil*>(_out); oil && oil->c_oilCap)
        return FirstReady(std::vector<C_OilCap*>{oil->c_oilCap});
    return nullptr;
}

// `_world` is written only on the paths that return true; after false it keeps the caller's old
// value.
bool AutoplayFitted::Goal(const C_Touch& _part, eng::Vec2& _world) {
    if (auto* patch = dynamic_cast<const C_PathesMuve*>(&_part)) {
        if (!patch->c_patches) return false;
        // The patch is tested just above where the finger holds it.
        _world =
            patch->c_patches->f_GetPosProblem(patch->m_id) - eng::Vec2{0, C_PathesMuve::kAbove};
        return true;
    }
    if (auto* part = dynamic_cast<const C_DetailMuve*>(&_part)) {
        if (!part->c_target) return false;
        _world = part->c_target->transform().position().xy();
        return true;
    }
    if (auto* bolt = dynamic_cast<const C_BoltsMuve*>(&_part)) {
        if (!bolt->c_target) return false;
        // The bolt is held just above the finger.
        _world = bolt->c_target->transform().position().xy() - eng::Vec2{0, C_BoltsMuve::kAbove};
        return true;
    }
    if (auto* gear = dynamic_cast<const C_GearMuve*>(&_part)) {
        if (!gear->c_target) return false;
        _world = gear->c_target->transform().position().xy();
        return true;
    }
    if (auto* cap = dynamic_cast<const C_OilCap*>(&_part)) {
        if (!cap->c_target) return false;
        // The cap is held above the finger, onto the open opening.
        _world = cap->c_target->f_PosCap() - eng::Vec2{0, C_OilCap::kAboveFinger};
        return true;
    }
    if (auto* wrench = dynamic_cast<const C_KeyMuve*>(&_part)) {
        if (!wrench->mt_key) return false;
        // The head on the first loose bolt: the finger is where the wrench is
        // held, off the head.
        const eng::Vec2 head = wrench->mt_key->position().xy() - wrench->mt_trans->position().xy();
        // Holes with m_work set are passed over, so the goal moves along the list as they get it.
        // Example: a wrench at (1, 1) with its head at (1.5, 2) gives head = (0.5, 1), and a hole
        // at (3, 3) sends the finger to (2.5, 2).
        for (const C_BoltsTarget* hole : wrench->c_boltTarget) {
            if (!hole || hole->m_work) continue;
            _world = hole->transform().position().xy() - head;
            return true;
        }
        return false;
    }
    return false;
}

bool AutoplayFitted::DropOnArrival(const C_Touch& _part) {
    return !dynamic_cast<const C_KeyMuve*>(&_part);
}

}  // namespace game
