#include "platform/link_target.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// As many links as the system itself follows before it reports a loop.
constexpr int linkLimit = 40;

// A link planted by someone else in a shared folder (sticky and writable by all, such as
// the temporary folder) is not followed, so that it cannot steer the save to another file.
bool followed(const std::filesystem::path& link, const struct stat& info)
{
    const std::filesystem::path parent = link.parent_path();
    struct stat folder = {};
    if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0)
        return true;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid;
}

// Whether a folder on the way to `path` is such a link (the system checks every link of a
// path, not only the last).
bool plantedOnTheWay(const std::filesystem::path& path)
{
    std::filesystem::path prefix;
    const std::filesystem::path folder = path.parent_path();
    for (const std::filesystem::path& part : folder) {
        prefix /= part;
        struct stat info = {};
        if (part != "/" && ::lstat(prefix.c_str(), &info) == 0 && S_ISLNK(info.st_mode) &&
            !followed(prefix, info))
            return true;
    }
    return false;
}
} // namespace

std::optional<std::string> fileBehindLinks(std::string path)
{
    for (int hops = 0; hops <= linkLimit; ++hops) {
        if (plantedOnTheWay(path)) {
            errno = EACCES;
            return std::nullopt;
        }
        struct stat info = {};
        // Anything that is not a readable link (a file, a missing name, a folder that cannot
        // be searched) is where the opening would stop; creating the file reports it.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (!followed(path, info)) {
            errno = EACCES;
            return std::nullopt;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof link)
            return path;
        const std::filesystem::path next(std::string(link, static_cast<std::size_t>(length)));
        // A relative link is read from the folder that holds it.
        path = next.is_absolute() ? next.string()
                                  : (std::filesystem::path(path).parent_path() / next).string();
    }
    errno = ELOOP;
    return std::nullopt;
}
