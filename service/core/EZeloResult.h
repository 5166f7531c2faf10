#pragma once

namespace service {

// How a start-up of the service center ended. Callers treat every value but
// _ERROR as success.
enum class EZeloResult {
    _INSTA = 0,              // created now and started
    _ALREADY_INSTALLED = 1,  // it existed already
    _ERROR = 99,             // start-up failed
};

}  // namespace service
