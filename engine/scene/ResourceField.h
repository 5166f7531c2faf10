#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FieldLoad.h"

#include <memory>
#include <string>

namespace eng {

// Reads a field that names a drawing resource by path: null clears it, a
// string loads it through `load` (a Graphics member). A load problem is
// logged at the field's location; the stand-in the cache gives is kept.
template <class T>
bool LoadResourceField(const nlohmann::json& j, std::shared_ptr<T>& out, LoadContext& ctx,
                       std::string& why, const char* what,
                       std::shared_ptr<T> (Graphics::*load)(std::string_view, std::string*)) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        why = std::string("expected ") + what + " resource path";
        return false;
    }
    std::string error;
    out = (ctx.engine().graphics().*load)(j.get<std::string>(), &error);
    if (!error.empty()) ctx.Error(error);
    return true;
}

}  // namespace eng
