#pragma once

#include <string>

namespace game {

// Counts and logs the problems a load-time scene check finds, one error line
// each, starting with the check's prefix ("GameScene: ").
class SceneChecker {
public:
    explicit SceneChecker(std::string prefix) : m_prefix(std::move(prefix)) {}

    void Problem(const std::string& text);
    // A part the scene must set.
    template <class T>
    void Set(const std::string& where, const T* part) {
        if (!part) Problem(where + " is not set");
    }
    int count() const { return m_count; }

private:
    std::string m_prefix;
    int m_count = 0;
};

}  // namespace game
