#pragma once

#include <filesystem>
#include <string>

namespace eng {

// A whole file read into memory, telling apart the ways it can fail: a file
// that is not there, a folder where a file was expected, and a file that is
// there but cannot be read (permissions, I/O error). Callers treat these
// differently: a missing file is a first run, an unreadable one must not be
// replaced by a fresh one.
struct FileText {
    enum class Status { Ok, Missing, Folder, Unreadable };

    Status status = Status::Missing;
    std::string text;   // the bytes, when Ok
    std::string error;  // why it could not be read ("is a folder", the system's reason)

    bool ok() const { return status == Status::Ok; }

    static FileText Read(const std::filesystem::path& file);
};

}  // namespace eng
