#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/A_DropPart.h"

#include <array>
#include <memory>

namespace game {

class C_Fixtures;

// The bulb of the fixtures close-up. First the old bulb: tapped, it drops out
// of the socket and the wires come loose. When every pair is joined the new
// bulb comes in at a third of its size beside the socket; dragged into the
// socket it snaps in and lights, anywhere else it flies back.
class C_LampFixtures : public A_DropPart {
public:
    static constexpr int kOld = 0, kNew = 1, kLit = 2;  // pictures
    // Where the new bulb waits, in the socket's parent's space.
    static constexpr eng::Vec3 kWaitPlace{0.8f, -0.4f, -0.2f};

    C_Fixtures* c_fixtures = nullptr;
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;
    std::array<std::shared_ptr<eng::Sprite>, 3> ms_sprite;  // old, new, new lit
    eng::Vec3 m_starPos;  // its place in the socket, taken when it is created

    static void Fields(eng::FieldSet<C_LampFixtures>& f);

    // The old bulb in the socket, not to be tapped yet.
    void f_Init() override;
    // The old bulb can be tapped; the help hand points at it.
    void f_ActivLamp();
    // Every pair joined: the new bulb pops in beside the socket.
    void f_ActivWorkLamp();
    void f_Down(eng::Vec2 _clik) override;
    // The new bulb follows the finger; the old one stays.
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // The new bulb let go: in the socket it is used, elsewhere it flies back.
    void f_Ray();

    bool f_IsNew() const { return m_picture != kOld; }

protected:
    void OnCreate() override;
    eng::Vec3 f_Home() const override { return kWaitPlace; }

private:
    eng::Sequence IEDropLamp();
    eng::Sequence IEActivLamp();
    eng::Sequence IEUsed();
    void f_SetSprite(int _id);
    // The socket's place in the world.
    eng::Vec2 f_SocketPos() const;

    int m_picture = kOld;
};

}  // namespace game
