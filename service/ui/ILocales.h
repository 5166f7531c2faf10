#pragma once

#include "engine/render/Sprite.h"
#include "service/ui/LocaleExtra.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace service {

// The service screens' texts in the player's language.
class ILocales {
public:
    virtual ~ILocales() = default;
    // Switches to an offered language; answers the language current afterwards.
    virtual int SetLanguageActive(int languageIDSelected) = 0;
    // The stored language id.
    virtual int GetLanguage() = 0;
    // The current language's text; the key itself when it has none.
    virtual std::string GetLocale(const std::string& key) const = 0;
    // The offered languages, in the order their flags were found.
    virtual const std::vector<std::pair<int, LocaleExtra>>& _languagesAvailable() const = 0;
    virtual std::shared_ptr<eng::Sprite> GetLanguageFlag(int languageID) const = 0;
};

}  // namespace service
