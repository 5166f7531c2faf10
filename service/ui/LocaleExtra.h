#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace service {

// An offered language: its column in the text table and its flag.
struct LocaleExtra {
    int m_languageIndex = 0;
    std::shared_ptr<eng::Sprite> m_flag;
    int _languageIndex() const { return m_languageIndex; }
    const std::shared_ptr<eng::Sprite>& _flag() const { return m_flag; }
};

}  // namespace service
