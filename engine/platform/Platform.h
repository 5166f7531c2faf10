#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// Maps a POSIX locale ("ru_RU.UTF-8", "zh_TW", "pt") to a language.
SystemLanguage LanguageFromLocale(std::string_view locale);

// What the game needs from the operating system.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Opens a browser or store page. Only http, https and market URLs are
    // opened; answers false for anything else.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual SystemLanguage language() const = 0;
    // The device's maker as it may be sent to servers: never a name the
    // user gave the machine.
    virtual std::string deviceName() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual std::string osVersion() const = 0;
    virtual std::string appIdentifier() const = 0;
    // Ends the app after the current frame.
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;
};

// True for the URL schemes the app may hand to the system.
bool IsOpenableUrl(std::string_view url);

// A desktop's maker from the firmware's system vendor text: the vendor,
// trimmed and cut to 64 bytes, or "PC" when there is none or it is a
// placeholder ("To be filled by O.E.M." and the like).
std::string DesktopMakerFromVendor(std::string_view vendor);

// The desktop: xdg-open for URLs (spawned directly, never through a shell),
// the locale from the environment, the system vendor (never the host name,
// which users set to their own names) and the kernel.
class DesktopPlatform : public IPlatform {
public:
    explicit DesktopPlatform(std::string appIdentifier = "com.toygarage.game");
    bool OpenUrl(const std::string& url) override;
    SystemLanguage language() const override;
    std::string deviceName() const override;
    std::string deviceModel() const override;
    std::string osVersion() const override;
    std::string appIdentifier() const override { return appId_; }
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

private:
    std::string appId_;
    bool quit_ = false;
};

// For tests: remembers every call and answers with settable values.
class RecordingPlatform : public IPlatform {
public:
    bool OpenUrl(const std::string& url) override {
        if (!IsOpenableUrl(url)) return false;
        openedUrls.push_back(url);
        return true;
    }
    SystemLanguage language() const override { return systemLanguage; }
    std::string deviceName() const override { return name; }
    std::string deviceModel() const override { return model; }
    std::string osVersion() const override { return os; }
    std::string appIdentifier() const override { return appId; }
    void Quit() override { ++quitCalls; }
    bool quitRequested() const override { return quitCalls > 0; }

    std::vector<std::string> openedUrls;
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string name = "TestDevice";
    std::string model = "TestModel";
    std::string os = "TestOS 1.0";
    std::string appId = "com.toygarage.test";
    int quitCalls = 0;
};

}  // namespace eng
