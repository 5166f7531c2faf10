/*
 * Sets up the disk side of engine tests: temporary folders and an engine reading its assets from
 * one. Without a given assets folder, TestEngine owns a TempDir with the basic subfolders and
 * deletes it along with itself.
 */
#include "support/TestEngine.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <random>

namespace testing_support {
namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates parallel test runs and the counter separates folders within one
    // run. A leftover from an earlier process with the same id is cleared first.
    path_ = fs::temp_directory_path() /
            ("toygarage-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of a destructor.
    fs::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
    fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the text is flushed before the
    // caller goes on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TestEngine::TestEngine(TestEngineDef def) {
    if (def.assetsDir.empty()) {
        tempAssets_ = std::make_unique<TempDir>();
        assets_ = tempAssets_->path();
        fs::create_directories(assets_ / "resources");
        fs::create_directories(assets_ / "scenes");
    } else {
        assets_ = def.assetsDir;
    }
    eng::EngineDef ed;
    ed.assetsDir = assets_;
    ed.dataDir = def.dataDir;
    ed.seed = def.seed;
    ed.screenWidth = def.width;
    ed.screenHeight = def.height;
    engine_ = std::make_unique<eng::Engine>(std::move(ed));
}

TestEngine::~TestEngine() {
    // The engine goes first, while its assets folder still exists.
    engine_.reset();
}

void TestEngine::WriteAsset(const std::string& relative, const std::string& text) const {
    fs::path file = assets_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace testing_support
