#pragma once

#include "service/ui/ILocales.h"
#include "service/ui/LocaleTable.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace service {

// The service screens' texts. The language is the device's on the first run
// and the player's choice afterwards, kept under "mk_languageZeloCenter";
// offered are the languages that have both a column in the text table and a
// flag. Made once per run by the layout registry, before any service view.
class Locales : public ILocales {
public:
    static constexpr const char* kTablePath = "Zelo/Setting/Localelanguage";
    static constexpr const char* kFlagsPath = "Zelo/Setting/iconFlag";
    static constexpr int kEnglish = 10;
    static constexpr int kUnrecognised = 43;

    // Makes the single instance once, with the current engine.
    static void Create();
    static ILocales* _this() { return mi_this; }

    explicit Locales(eng::Engine& engine);

    int SetLanguageActive(int languageIDSelected) override;
    int GetLanguage() override;
    std::string GetLocale(const std::string& key) const override;
    const std::vector<std::pair<int, LocaleExtra>>& _languagesAvailable() const override {
        return md_languagesAvailable;
    }
    std::shared_ptr<eng::Sprite> GetLanguageFlag(int languageID) const override;

    const std::string mk_language = "mk_languageZeloCenter";

private:
    const LocaleExtra* Offered(int languageID) const;
    std::string ReadTable() const;

    eng::Engine& engine_;
    std::vector<std::pair<int, LocaleExtra>> md_languagesAvailable;
    std::map<std::string, std::string> md_locale;
    inline static Locales* mi_this = nullptr;
};

}  // namespace service
