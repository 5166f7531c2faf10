#include "game/road/C_BGMuve.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/road/C_BGSection.h"

namespace game {

template <class F>
void C_BGMuve::f_ForEach(F _visit) {
    for (const auto* layer : {&c_bgBack, &c_bgCentr, &c_bgFront}) {
        for (size_t i = 0; i < layer->size(); ++i) {
            if (C_BGSection* section = (*layer)[i]) _visit(*section, i == 0);
        }
    }
}

void C_BGMuve::f_Init() {
    if (const eng::Camera* camera = engine().graphics().MainCamera()) {
        float left = camera->ScreenToWorldPoint({0, 0, 0}).x;
        for (eng::Transform* parent : mt_parent) {
            if (!parent) continue;
            eng::Vec3 p = parent->position();
            parent->SetPosition({left, p.y, p.z});
        }
    }
    f_ForEach([](C_BGSection& section, bool first) { section.f_Init(first); });
    gameObject().SetActive(false);
}

void C_BGMuve::f_ActivBG() {
    gameObject().SetActive(true);
    for (C_BGSection* section : c_bgFront) {
        if (section) section->f_ActivItems();
    }
}

void C_BGMuve::f_Work() {
    // Every section wraps before any scrolls: one that re-enters next to a
    // neighbour that has already scrolled this step would sit that much
    // apart, and the seams would grow wrap after wrap.
    f_ForEach([](C_BGSection& section, bool) { section.f_Wrap(); });
    f_ForEach([](C_BGSection& section, bool) { section.f_Muve(); });
}

}  // namespace game
