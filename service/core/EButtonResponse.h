#pragma once

namespace service {

// The answer of a service dialog (quit, rate).
enum class EButtonResponse {
    _YES = 0,
    _NO = 1,
    _LAITER = 2,
    _ESC = 3,
};

}  // namespace service
