/*
 * The record is filled in two steps: Create sets the package name and store, and OnCreate later
 * adds the client identity, keeping the id in the local store for runs in which the plugin gives
 * none. The make, model, language and screen getters hold no state and ask the current engine at
 * each call. Create must run first, because the instance is null until then.
 */
#include "service/core/DevInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "service/core/CrashReports.h"
#include "service/core/ServiceLifetime.h"
#include "service/core/dbLocal.h"

#include <utility>

namespace service {

DevInfo* DevInfo::mi_this = nullptr;

void DevInfo::Create(const std::string& _packageName, EStoreType _eStoreType) {
    if (mi_this) return;
    auto* info = new DevInfo();
    info->m_packageName = _packageName;
    // The enum's number as decimal text, so _AMAZON becomes "3".
    info->m_storeType = std::to_string(static_cast<int>(_eStoreType));
    mi_this = info;
    // The cleanup owns the instance and deletes it. The static pointer is cleared first, so that
    // _this() does not hand out a deleted object.
    ServiceLifetime::AtShutdown([info] {
        if (mi_this == info) mi_this = nullptr;
        delete info;
    });
}

void DevInfo::OnCreate(int _clientType, const std::string& _clientId,
                       const std::string& _operating_system_version,
                       const std::string& _bundle_code) {
    // The store may be null; the id is then still taken into the record for this run.
    IdbLocal* store = dbLocal::_this();
    if (!store) eng::Log::Error("DevInfo: OnCreate: no local store; the client id is not kept");
    // A fresh id wins and overwrites the stored one. With an empty answer the stored id is used,
    // and only when that is missing too is an error reported, leaving m_clientId as it was.
    if (!_clientId.empty()) {
        eng::Log::AddSecret(_clientId);
        if (store) store->_clientID(_clientId);
        m_clientId = _clientId;
    } else if (std::string stored = store ? store->_clientID() : std::string(); !stored.empty()) {
        m_clientId = std::move(stored);
    } else {
        CrashReports::CrashError("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
    }
    // Set in all three cases, even without an id, so the "-987" default of the system version is
    // replaced by whatever the plugin sent.
    m_clientType = _clientType;
    m_operating_system_version = _operating_system_version;
    m_bundle_code = _bundle_code;
}

namespace {

// Reads from the current engine; the defaults stand in when there is none.
eng::Engine* CurrentEngine() {
    return eng::Engine::TryGet();
}

}  // namespace

std::string DevInfo::_MAKE() const {
    eng::Engine* e = CurrentEngine();
    return e ? e->platform().deviceName() : std::string();
}

std::string DevInfo::_MODEL() const {
    eng::Engine* e = CurrentEngine();
    return e ? e->platform().deviceModel() : std::string();
}

std::string DevInfo::_DEVICE_LANGUAGE() const {
    eng::Engine* e = CurrentEngine();
    // Without an engine the language counts as Unknown, which has no case in GetLang and so gives
    // "EN".
    return std::string(GetLang(e ? e->platform().language() : eng::SystemLanguage::Unknown));
}

int DevInfo::_SCREEN_ORIENTATION() const {
    eng::Engine* e = CurrentEngine();
    return e ? e->screen().orientation : 0;
}

int DevInfo::_SCREEN_HEIGHT() const {
    eng::Engine* e = CurrentEngine();
    return e ? e->screen().height : 0;
}

int DevInfo::_SCREEN_WIDTH() const {
    eng::Engine* e = CurrentEngine();
    return e ? e->screen().width : 0;
}

// The view points at string literals, which live as long as the program, so callers may keep it.
std::string_view DevInfo::GetLang(eng::SystemLanguage language) {
    using L = eng::SystemLanguage;
    // The table mixes language codes such as "KO" and "SV" with country codes such as "CZ" and
    // "JP". The servers expect exactly these, so replacing them by one standard would change what
    // is sent.
    switch (language) {
        case L::Afrikaans:
            return "AF";
        case L::Arabic:
            return "AR";
        case L::Belarusian:
            return "BE";
        case L::Bulgarian:
            return "BG";
        case L::Czech:
            return "CZ";
        case L::Danish:
            return "DK";
        case L::Dutch:
            return "NL";
        case L::Estonian:
            return "EE";
        case L::Finnish:
            return "FI";
        case L::French:
            return "FR";
        case L::German:
            return "DE";
        case L::Greek:
            return "GR";
        case L::Hebrew:
            return "HE";
        case L::Hungarian:
            return "HU";
        case L::Indonesian:
            return "ID";
        case L::Italian:
            return "IT";
        case L::Japanese:
            return "JP";
        case L::Korean:
            return "KO";
        case L::Latvian:
            return "LV";
        case L::Norwegian:
            return "NO";
        case L::Polish:
            return "PL";
        case L::Portuguese:
            return "PT";
        case L::Romanian:
            return "RO";
        case L::Russian:
            return "RU";
        case L::SerboCroatian:
            return "HR";
        case L::Slovak:
            return "SK";
        case L::Slovenian:
            return "SL";
        case L::Spanish:
            return "ES";
        case L::Swedish:
            return "SV";
        case L::Thai:
            return "TH";
        case L::Turkish:
            return "TR";
        case L::Ukrainian:
            return "UA";
        case L::Vietnamese:
            return "VI";
        // Both Chinese scripts give the same code, so the servers cannot tell them apart.
        case L::ChineseSimplified:
            return "ZH";
        case L::ChineseTraditional:
            return "ZH";
        // English has no case of its own and is answered here, together with every unlisted
        // language.
        default:
            return "EN";
    }
}

}  // namespace service
