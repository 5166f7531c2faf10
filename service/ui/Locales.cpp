/*
 * Keeps the texts of one active language and the list of languages on offer. The constructor takes
 * the saved or the platform's language, offers each language that has both a flag and a table
 * column, and then activates the choice. The saved preference is the only record of the current
 * language: SetLanguageActive writes it and GetLanguage reads it back.
 */
#include "service/ui/Locales.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Prefs.h"
#include "service/core/ServiceLifetime.h"

#include <algorithm>

namespace service {

void Locales::Create() {
    if (mi_this) return;
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) {
        eng::Log::Error("Locales: Create: ERROR : no engine");
        return;
    }
    mi_this = new Locales(*engine);
    // The pointer is cleared after the delete, so a later Create can build a new instance.
    ServiceLifetime::AtShutdown([] {
        delete mi_this;
        mi_this = nullptr;
    });
}

// A table that cannot be loaded reads as empty text, which leaves no language on offer and makes
// labels show their keys.
std::string Locales::ReadTable() const {
    std::optional<std::string> text = engine_.resources().LoadText(kTablePath);
    return text ? *text : std::string();
}

Locales::Locales(eng::Engine& engine) : engine_(engine) {
    eng::Prefs& prefs = engine_.prefs();
    int candidate = kEnglish;
    if (prefs.HasKey(mk_language)) {
        candidate = prefs.GetInt(mk_language);
    } else {
        candidate = static_cast<int>(engine_.platform().language());
        if (candidate == kUnrecognised) candidate = kEnglish;
    }

    const std::vector<std::optional<int>> header = LocaleTable::HeaderIds(ReadTable());
    // The flags in the order of their language ids ("2_xx" before "10_xx").
    struct Flag {
        int id;
        std::string name;
    };
    std::vector<Flag> flags;
    for (const std::string& name : engine_.graphics().SpriteNames(kFlagsPath)) {
        if (std::optional<int> id = LocaleTable::FlagId(name)) flags.push_back({*id, name});
    }
    // Sorted by number because name order would put "10_xx" first. The stable sort keeps flags of
    // equal id in their listed order, which decides the winner below.
    std::stable_sort(flags.begin(), flags.end(),
                     [](const Flag& a, const Flag& b) { return a.id < b.id; });
    for (const Flag& flag : flags) {
        if (Offered(flag.id)) continue;  // the first flag of an id wins
        auto it = std::find(header.begin(), header.end(), std::optional<int>(flag.id));
        // A flag without a table column is not offered.
        if (it == header.end()) continue;
        LocaleExtra extra;
        // The ids start at column 2, so an id third in the header gets column 4.
        extra.m_languageIndex = 2 + static_cast<int>(it - header.begin());
        extra.m_flag = engine_.graphics().LoadSprite(std::string(kFlagsPath) + "#" + flag.name);
        md_languagesAvailable.emplace_back(flag.id, std::move(extra));
    }

    const int selected = Offered(candidate) ? candidate : kEnglish;
    // Overwrites a saved language that is no longer offered with English.
    prefs.SetInt(mk_language, selected);
    if (!Offered(kEnglish) && selected == kEnglish) {
        eng::Log::Error("Locales: Create: ERROR : English is not offered; labels show their keys");
    }
    SetLanguageActive(selected);
}

const LocaleExtra* Locales::Offered(int languageID) const {
    for (const auto& [id, extra] : md_languagesAvailable) {
        if (id == languageID) return &extra;
    }
    return nullptr;
}

// A language not on offer changes nothing and returns the current one. Otherwise the table is read
// again and its column replaces the previous texts.
int Locales::SetLanguageActive(int languageIDSelected) {
    const LocaleExtra* extra = Offered(languageIDSelected);
    if (!extra) return GetLanguage();
    int shortRows = 0;
    md_locale =
        LocaleTable::Column(ReadTable(), static_cast<size_t>(extra->m_languageIndex), &shortRows);
    if (shortRows > 0) {
        eng::Log::Error("Locales: SetLanguageActive: ERROR : " + std::to_string(shortRows) +
                        " rows of the text table have no column for language " +
                        std::to_string(languageIDSelected));
    }
    engine_.prefs().SetInt(mk_language, languageIDSelected);
    return languageIDSelected;
}

int Locales::GetLanguage() {
    return engine_.prefs().GetInt(mk_language, kEnglish);
}

std::string Locales::GetLocale(const std::string& key) const {
    auto it = md_locale.find(key);
    // A missing key is returned as its own text, so a gap shows up on screen.
    return it != md_locale.end() ? it->second : key;
}

std::shared_ptr<eng::Sprite> Locales::GetLanguageFlag(int languageID) const {
    const LocaleExtra* extra = Offered(languageID);
    return extra ? extra->m_flag : nullptr;
}

}  // namespace service
