// Scene files on the disk: reading with its size and kind checked first, and writing whole or
// not at all (a temporary file in the same folder, flushed, then renamed over the old one).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/scene.h"

namespace ocul {

namespace {

// Reads errno, so it has to run before another library call can overwrite the value.
std::string lastError() { return std::strerror(errno); }

// The empty field marks a problem with the document as a whole, and the missing scene tells the
// caller that nothing was read.
SceneRead fileFault(std::string problem) { return {std::nullopt, "", std::move(problem)}; }

}  // namespace

// Works from the cheapest check to the dearest: kind, reported size, content, then the parse in
// sceneFromJson, whose result is passed on as it is.
SceneRead readSceneFile(const std::string& path, const std::vector<std::string>& windowNames) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return fileFault("cannot be opened: " + error.message());
    if (std::filesystem::is_directory(status)) return fileFault("is a folder, not a scene file");
    // Pipes and devices stop here, before fopen, which could block on a pipe that has no writer.
    if (!std::filesystem::is_regular_file(status)) return fileFault("is not a regular file");
    const char* tooLargeText = "is larger than a scene file can be (1 MB)";
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A failed size query is not reported, because the read loop below applies the same limit to
    // the bytes it gets.
    if (!error && size > kMaxSceneFileBytes) return fileFault(tooLargeText);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return fileFault("cannot be read: " + lastError());
    std::string text;
    char buf[65536];
    bool tooLarge = false;
    for (;;) {
        const std::size_t got = std::fread(buf, 1, sizeof buf, file);
        text.append(buf, got);
        // Exactly 1048576 bytes pass: sixteen full buffers reach the limit without exceeding it,
        // and the next read returns 0. One byte more ends the loop, so text never holds more than
        // one buffer beyond the limit.
        if (text.size() > kMaxSceneFileBytes) {
            tooLarge = true;
            break;
        }
        // A short read means end of file or an error; ferror tells them apart after the loop.
        if (got < sizeof buf) break;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge) return fileFault(tooLargeText);  // it grew while being read
    if (failed) return fileFault("cannot be read: " + lastError());
    if (text.empty()) return fileFault("is empty");
    return sceneFromJson(text, windowNames);
}

std::string writeFileAtomically(const std::string& path, std::string_view text,
                                void (*beforeRename)(const char* temporary)) {
    const std::filesystem::path target(path);
    // A bare name such as "a.json" has no parent, so the temporary becomes "./.a.json." plus six
    // characters. Staying in the target's folder matters because rename cannot move a file between
    // file systems.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the X's in place and creates the file under a name not yet taken, so
    // temporary then holds the real name for the rename and the unlink.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return "cannot write in the folder " + folder.string() + ": " + lastError();
    // The new file gets the old one's permissions, else those of a newly made file.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        // Keeps the permission bits with set-id and sticky, and drops the file type bits.
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, hence the second call that puts it back. With a
        // mask of 022 a new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    std::string problem;
    std::size_t written = 0;
    // write may take only part of the text, so each round continues after the bytes already
    // written.
    while (problem.empty() && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) problem = "cannot be written: " + lastError();
        else written += std::size_t(n);
    }
    if (problem.empty() && ::fchmod(fd, mode) != 0) problem = "cannot be written: " + lastError();
    if (problem.empty() && ::fsync(fd) != 0) problem = "cannot be written: " + lastError();
    // Closes on failure too, but keeps the first problem as the one reported.
    if (::close(fd) != 0 && problem.empty()) problem = "cannot be written: " + lastError();
    if (problem.empty() && beforeRename != nullptr) beforeRename(temporary.c_str());
    if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        problem = "cannot be replaced: " + lastError();
    // Failures after mkstemp all end here, so no temporary file is left beside the target, which
    // still has its old content.
    if (!problem.empty()) ::unlink(temporary.c_str());
    return problem;
}

}  // namespace ocul
