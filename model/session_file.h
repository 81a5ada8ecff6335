#pragma once
// The session file, open for reading: the reader's only contact with the file
// system.
#ifdef _WIN32
#include <fstream>
#else
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The start of every message that refuses a file as no session.
inline constexpr std::string_view NotASession = "Not a session file: ";


// The session file, open for reading. A pipe or a device is refused, not
// read, as it may never end or never answer.
class SessionFile {
public:
    // afterEachRead, when given, runs after each piece read.
    SessionFile(const std::string& path, std::function<void()> afterEachRead);
    ~SessionFile();
    SessionFile(const SessionFile&) = delete;
    SessionFile& operator=(const SessionFile&) = delete;

    // Up to size bytes into buffer; 0 at the end of the file.
    size_t Read(char* buffer, size_t size);
    // Refuses the load when what identifies the file's content (which file
    // the path names, its size, the times of its last changes) is no longer
    // what it was at the open: another program wrote it meanwhile, and what
    // was read may mix two sessions.
    void RefuseIfChanged();

private:
    [[noreturn]] void Refuse(const std::string& message);
    void RefuseAllButFiles(bool isFolder, bool isFile);

    std::string path_;
    std::function<void()> afterEachRead_;
#ifdef _WIN32
    std::ifstream file_;
    struct Stamp {
        std::uintmax_t size;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };
    Stamp StampOf() const;
#else
    int fd_ = -1;
    struct Stamp {
        dev_t device;
        ino_t inode;
        off_t size;
        long long modified, modifiedNanos, changed, changedNanos;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const struct stat& status);
#endif
    Stamp opened_{};
};
