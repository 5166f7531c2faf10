// toygarage-devserver: the service protocol on loopback for local runs.
#include "tools/devserver/DevServer.h"
#include "tools/devserver/DevServerOptions.h"

#include <pthread.h>
#include <csignal>
#include <cstdio>

// Exits with 2 on bad options, 1 when the server cannot start, and 0 after the help text or a
// signal.
int main(int argc, char** argv) {
    using devserver::DevServerOptions;
    DevServerOptions::Result parsed =
        DevServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        std::fprintf(stderr, "toygarage-devserver: %s\n%s", parsed.error.c_str(),
                     DevServerOptions::Usage());
        return 2;
    }
    const DevServerOptions& opt = parsed.options;
    if (opt.help) {
        std::fputs(DevServerOptions::Usage(), stdout);
        return 0;
    }

    // Signals are taken by sigwait below, not by the server's threads.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before Start because new threads inherit the mask; a thread started earlier could
    // take the signal and end the process without Stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    devserver::DevServerDef def;
    def.host = opt.host;
    def.port = opt.port;
    def.repliesDir = opt.repliesDir;
    def.logFile = opt.logFile;
    devserver::DevServer server(def);
    if (!server.Start()) {
        std::fprintf(stderr, "toygarage-devserver: cannot listen on %s:%d or open the log\n",
                     opt.host.c_str(), opt.port);
        return 1;
    }
    // Printed after Start, when a port asked for as 0 has its real number. The flush matters when
    // stdout is a pipe, where the line would otherwise stay in the buffer while the program waits.
    std::printf("%s\n", server.BaseUrl().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
