/*
 * Ties the component names used in data files to the engine's C++ types. Each call stores a
 * factory, a type check and a field loader under its name, so a component listed here can be
 * created, matched in "@path:Type" references and filled from JSON.
 */
#include "engine/scene/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextMesh.h"

namespace eng {

// Must run before data naming these types is loaded. Registering a name again replaces its earlier
// entry. The strings are what data files contain, so renaming one breaks existing data.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<SpriteMask>("SpriteMask");
    registry.Register<TextMesh>("TextMesh");
    registry.Register<TextBlock>("TextBlock");
    registry.Register<Animator>("Animator");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
    registry.Register<EdgeCollider2D>("EdgeCollider2D");
    registry.Register<WheelJoint2D>("WheelJoint2D");
}

}  // namespace eng
