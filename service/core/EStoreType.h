#pragma once

namespace service {

// The store a build is for. The number (as decimal text) goes to the servers.
enum class EStoreType : int {
    _GOOGLE_PLAY = 0,
    _HUAWEI = 1,
    _APPLE = 2,
    _AMAZON = 3,
};

}  // namespace service
