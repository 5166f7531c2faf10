#pragma once

namespace service {

// What a button of the dialogs and ad layouts means.
enum class EButton : int {
    _NONE = 0,
    _CLOSED = 1,
    _REDIRECT = 2,
    _YES = 3,
    _NO = 4,
    _LAITER = 5,
    _ESC = 6,
    _CANCEL = 7,
};

}  // namespace service
