#pragma once

#include <string>

namespace service {

struct TBlock;

// One cross-promotion creative of a rule: its own ad id and the paths of its
// click target, screen image, icon and video (appended to the stored base
// URLs when used), its title and description.
class RuleCrossData {
public:
    RuleCrossData() = default;
    explicit RuleCrossData(const TBlock& block);

    const std::string& _zeloAdId() const { return m_zeloAdId; }
    const std::string& _urlClick() const { return m_urlClick; }
    const std::string& _urlScreen() const { return m_urlScreen; }
    const std::string& _urlIcon() const { return m_urlIcon; }
    const std::string& _urlVideo() const { return m_urlVideo; }
    const std::string& _title() const { return m_title; }
    const std::string& _description() const { return m_description; }

private:
    std::string m_zeloAdId;
    std::string m_urlClick;
    std::string m_urlScreen;
    std::string m_urlIcon;
    std::string m_urlVideo;
    std::string m_title;
    std::string m_description;
};

}  // namespace service
