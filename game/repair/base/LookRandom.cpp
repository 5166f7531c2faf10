#include "game/repair/base/LookRandom.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <string>

namespace game {

namespace {
// FNV-1a: the same on every platform, so a seed gives the same looks everywhere.
std::uint64_t Hash(const std::string& _text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : _text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

void LookRandom::Seed(const eng::Component& _owner) {
    m_random.Seed(_owner.engine().random().SeedValue() ^ Hash(_owner.gameObject().Path()));
}

}  // namespace game
