#pragma once

#include <functional>

namespace service {

// The plain service objects (local store, device data, plugin client ...)
// keep their single instance in a static field, yet they hold on to the
// engine they were made with. They end with that engine: when it shuts down,
// every reset registered while it was current runs (latest first), so a fresh
// engine - every test makes one - starts with no service objects at all.
class ServiceLifetime {
public:
    // Runs `reset` when the current engine shuts down. Without an engine the
    // reset never runs (logged).
    static void AtShutdown(std::function<void()> reset);
};

}  // namespace service
