#pragma once

#include <string>
#include <vector>

namespace devserver {

// toygarage-devserver [--host 127.0.0.1] [--port P] [--replies DIR] [--log FILE]
struct DevServerOptions {
    std::string host = "127.0.0.1";
    int port = 8765;  // 0: a free port, printed at start
    std::string repliesDir;
    std::string logFile;
    bool help = false;

    struct Result;
    // Pure: reads the arguments after the program name.
    static Result Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

struct DevServerOptions::Result {
    bool ok = true;
    std::string error;
    DevServerOptions options;
};

}  // namespace devserver
