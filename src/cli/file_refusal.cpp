/*
 * Turns a failed open or create into the Slovak ending of a sentence about the file. Both public
 * functions narrow the cause in the same order: pathFault takes the errors about the path itself,
 * whatItIs then looks at the file, and only after that does a switch choose words that depend on
 * reading or writing. The file is examined after the failure, so the answer describes the path as
 * it is at that moment.
 */
#include "cli/file_refusal.h"

#include "qtplatform/file_system.h"

#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {
// What a file that is not a regular one is, its links followed; none for a regular file or
// one that is not there.
std::optional<QString> whatItIs(const QString& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(toNativePath(path), error);
    // A link loop leaves the status without a usable type, so it has to be recognised from the
    // error before the switch.
    if (error.value() == ELOOP)
        return QStringLiteral("je to slučka symbolických odkazov");
    switch (status.type()) {
    case fs::file_type::directory:
        return QStringLiteral("je to priečinok");
    case fs::file_type::fifo:
        return QStringLiteral("je to rúra (FIFO)");
    case fs::file_type::character:
    case fs::file_type::block:
        return QStringLiteral("je to zariadenie");
    case fs::file_type::socket:
        return QStringLiteral("je to soket");
    // Regular, missing and unexaminable files all end here, which leaves the answer to the
    // caller's errno.
    default:
        return std::nullopt;
    }
}

// symlink_status looks at the link itself, status at its target: the first must be found and the
// second not.
bool danglingLink(const QString& path)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(toNativePath(path), error)) &&
           !fs::exists(fs::status(toNativePath(path), error));
}

// The errors that mean the same whichever way the file was wanted.
std::optional<QString> pathFault(int systemError)
{
    switch (systemError) {
    case ELOOP:
        return QStringLiteral("je to slučka symbolických odkazov");
    case ENOTDIR:
        return QStringLiteral("časť jeho cesty nie je priečinok");
    case ENAMETOOLONG:
        return QStringLiteral("jeho názov je príliš dlhý");
    default:
        return std::nullopt;
    }
}
} // namespace

QString whyNotOpened(const QString& path, int systemError)
{
    if (const std::optional<QString> fault = pathFault(systemError))
        return *fault;
    // Asked before the errno switch, so a directory refused with EACCES is called a directory, not
    // a lack of rights. With systemError 0 this is what names the cause.
    if (const std::optional<QString> kind = whatItIs(path))
        return *kind;
    switch (systemError) {
    case ENOENT:
        return danglingLink(path) ? QStringLiteral("je symbolický odkaz na súbor, ktorý neexistuje")
                                  : QStringLiteral("neexistuje");
    case EACCES:
    case EPERM:
        return QStringLiteral("nemáte právo ho čítať");
    default:
        return QStringLiteral("sa nedá otvoriť");
    }
}

QString whyNotCreated(const QString& path, int systemError)
{
    if (const std::optional<QString> fault = pathFault(systemError))
        return *fault;
    if (const std::optional<QString> kind = whatItIs(path))
        return *kind;
    const QFileInfo file(path);
    switch (systemError) {
    case EACCES:
    case EPERM:
        // A file that does not exist yet skips this, and the blame moves on to its folder.
        if (file.exists() && !file.isWritable())
            return QStringLiteral("nemáte právo ho prepísať");
        // Neither the file nor the folder it would be in refuses: the writer did not follow
        // a link that another user planted in a shared folder.
        if (file.isSymLink() && QFileInfo(QFileInfo(file.symLinkTarget()).path()).isWritable())
            return QStringLiteral("je to symbolický odkaz iného používateľa v zdieľanom "
                                  "priečinku, ktorý sa nenasleduje");
        return QStringLiteral("do jeho priečinka sa nedá zapisovať");
    // Creating a file does not need it to exist, so ENOENT here points to the folder, unlike in
    // whyNotOpened.
    case ENOENT:
        return QStringLiteral("jeho priečinok neexistuje");
    case EROFS:
        return QStringLiteral("leží na disku, ktorý je len na čítanie");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("na disku nie je miesto");
    case ETXTBSY:
        return QStringLiteral("je to práve spustený program");
    default:
        return QStringLiteral("systém ho odmietol vytvoriť");
    }
}
