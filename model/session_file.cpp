/*
 * Opens a session file for reading and throws RztError when it cannot be opened, names a folder,
 * or is no regular file; FileErrorText turns the system's error into the error box's text. The
 * constructor records a stamp of the file as opened. Read hands the reader bytes and runs the
 * callback after each read, and RefuseIfChanged compares a fresh stamp with the recorded one.
 * Windows goes through std::filesystem and an ifstream; other systems hold a file descriptor.
 */
#include "model/session_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <utility>

#include "base/errors.h"

namespace {

bool FolderExists(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has no parent part and counts as in an existing folder; a failed check
    // counts as no folder.
    return folder.empty() || std::filesystem::is_directory(folder, error);
}

// The error box's text for a system error of opening or reading the file.
// A file missing from a folder that is missing too is a wrong path.
std::string FileErrorText(int error, const std::string& path)
{
    switch (error) {
    // Example: a missing "a.txt" in an existing folder gives "File not found"; in a missing
    // folder, "Invalid filename".
    case ENOENT: return FolderExists(path) ? "File not found" : "Invalid filename";
    case ENOTDIR: return "Invalid filename";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR: return "File access denied";
    default: return "I/O error " + std::to_string(error);
    }
}

constexpr std::string_view FileChanged = "The session was not loaded: the file changed while it was read";

}  // namespace

void SessionFile::RefuseAllButFiles(bool isFolder, bool isFile)
{
    // A folder is also no regular file, so it is tested first to get the access-denied text.
    if (isFolder) Refuse(FileErrorText(EISDIR, path_));
    if (!isFile) Refuse(std::string(NotASession) + "it is a pipe or a device, not a file");
}

#ifdef _WIN32
static std::filesystem::path NativePath(const std::string& path)
{
    // The bytes are taken as char8_t, so the path is read as UTF-8 rather than the system's code
    // page.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

// The path is UTF-8; a status check comes first, as opening a pipe would wait.
SessionFile::SessionFile(const std::string& path, std::function<void()> afterEachRead)
    : path_(path), afterEachRead_(std::move(afterEachRead))
{
    const auto name = NativePath(path);
    std::error_code error;
    const auto status = std::filesystem::status(name, error);
    // A path that does not exist skips the check; the open then fails and errno picks the message.
    if (std::filesystem::exists(status)) RefuseAllButFiles(std::filesystem::is_directory(status),
                                                           std::filesystem::is_regular_file(status));
    file_.open(name, std::ios::binary);
    if (!file_) throw RztError(FileErrorText(errno, path));
    opened_ = StampOf();
}

SessionFile::~SessionFile() = default;

size_t SessionFile::Read(char* buffer, size_t size)
{
    file_.read(buffer, static_cast<std::streamsize>(size));
    // Only a hard read error throws; at the end gcount gives the short count, 0 once nothing is
    // left.
    if (file_.bad()) throw RztError(FileErrorText(errno, path_));
    if (afterEachRead_) afterEachRead_();
    return static_cast<size_t>(file_.gcount());
}

SessionFile::Stamp SessionFile::StampOf() const
{
    std::error_code error;
    const auto name = NativePath(path_);
    return {std::filesystem::file_size(name, error), std::filesystem::last_write_time(name, error)};
}

void SessionFile::RefuseIfChanged()
{
    if (StampOf() != opened_) throw RztError(std::string(FileChanged));
}

void SessionFile::Refuse(const std::string& message) { throw RztError(message); }
#else
// Opening never waits, so a pipe is refused rather than waited on.
SessionFile::SessionFile(const std::string& path, std::function<void()> afterEachRead)
    : path_(path), afterEachRead_(std::move(afterEachRead))
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw RztError(FileErrorText(errno, path));
    struct stat status {};
    // fstat on the descriptor checks the very file opened, not whatever the path names later.
    if (::fstat(fd_, &status) != 0) Refuse(FileErrorText(errno, path));
    RefuseAllButFiles(S_ISDIR(status.st_mode), S_ISREG(status.st_mode));
    opened_ = StampOf(status);
}

SessionFile::~SessionFile() { ::close(fd_); }

size_t SessionFile::Read(char* buffer, size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) {
            if (afterEachRead_) afterEachRead_();
            return static_cast<size_t>(got);
        }
        // A read interrupted by a signal is simply tried again.
        if (errno != EINTR) throw RztError(FileErrorText(errno, path_));
    }
}

SessionFile::Stamp SessionFile::StampOf(const struct stat& status)
{
#ifdef __APPLE__
    const timespec modified = status.st_mtimespec, changed = status.st_ctimespec;
#else
    const timespec modified = status.st_mtim, changed = status.st_ctim;
#endif
    // The status-change time changes on a write even when the modification time is set back.
    return {status.st_dev, status.st_ino, status.st_size, modified.tv_sec, modified.tv_nsec, changed.tv_sec,
            changed.tv_nsec};
}

// The open file, rewritten in place, and the file its path names now, which
// another may have replaced.
void SessionFile::RefuseIfChanged()
{
    struct stat open {}, named {};
    // A path that no longer stats, being deleted or renamed, also counts as changed.
    if (::fstat(fd_, &open) != 0 || ::stat(path_.c_str(), &named) != 0 || StampOf(open) != opened_
        || StampOf(named) != opened_)
        throw RztError(std::string(FileChanged));
}

void SessionFile::Refuse(const std::string& message)
{
    ::close(fd_);
    fd_ = -1;
    throw RztError(message);
}
#endif
