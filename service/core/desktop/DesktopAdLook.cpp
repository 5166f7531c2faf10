/*
 * Builds an ad's network label by filling in the {network} and {price} marks of networkText.
 */
#include "service/core/desktop/DesktopAdLook.h"

namespace service {
namespace {

// The search goes on behind the inserted value, so a value that contains the key cannot loop for
// ever.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

}  // namespace

std::string DesktopAdLook::NetworkLabel(std::string_view network, int price) const {
    // "_ADMOB" reads "ADMOB".
    if (!network.empty() && network.front() == '_') network.remove_prefix(1);
    // With the default names price 1 reads "medium price"; a level outside the list, such as 7,
    // shows as its number.
    const std::string priceName = price >= 0 && static_cast<std::size_t>(price) < priceNames.size()
                                      ? priceNames[static_cast<std::size_t>(price)]
                                      : std::to_string(price);
    std::string text = networkText;
    ReplaceAll(text, "{network}", network);
    ReplaceAll(text, "{price}", priceName);
    return text;
}

}  // namespace service
