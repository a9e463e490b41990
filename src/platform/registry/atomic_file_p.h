#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tintora::platform {

// What tells one state of a file from another.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    long long changedSeconds = 0;
    long long changedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

enum class ReadOutcome {
    Read,
    Missing,
    DanglingLink, // a symbolic link to nothing
    LinkLoop,     // symbolic links that lead round in a loop
    Unreadable,   // no permission to read it
    NotRegular,
    TooLarge,
    OutOfMemory, // its bytes would not fit in memory
    Failed
};

// Reads a whole regular file, links followed; a directory, a device or a pipe
// is not read at all.
ReadOutcome readRegularFile(const std::filesystem::path& path, std::size_t maxSize,
                            std::string& bytes, FileIdentity& identity);
// Up to maxSize bytes from the start of a regular file; empty otherwise.
std::string readFileHead(const std::filesystem::path& path, std::size_t maxSize);

enum class ReplaceOutcome { Replaced, Refused, Failed };

// Replaces the regular file at target with bytes so that a crash at any moment
// leaves the old file or the new one: a temporary file in the same folder,
// flushed, given the old file's mode (and owner, where allowed), then renamed
// over it. mayRename has the last word just before the rename; when it says
// no, the old file stays. Temporary files that earlier writers left are
// removed first.
ReplaceOutcome replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                     const std::function<bool()>& mayRename);

} // namespace tintora::platform
