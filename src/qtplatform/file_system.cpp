/*
 * Answers questions about files and folders and carries native byte strings through QString
 * without loss. Arguments are decoded into text in which each byte outside UTF-8 becomes a lone
 * low surrogate. The way back finds those surrogates and writes the original bytes, with ordinary
 * text between them encoded as UTF-8.
 */
#include "qtplatform/file_system.h"

#include "platform/utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString executableFolder()
{
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // A root folder already ends with the separator, so it is added only when absent.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QString dialogStartFolder()
{
    QString exe = executableFolder();
    if (QFileInfo(exe).isWritable())
        return exe;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

namespace {
constexpr char16_t keptByte = 0xDC00; // + the byte, 0x80 to 0xFF

// Bytes below 0x80 are valid UTF-8 by themselves and are never kept this way, so the range starts
// at U+DC80.
bool isKeptByte(char16_t c)
{
    return c >= keptByte + 0x80 && c <= keptByte + 0xFF;
}
} // namespace

std::string toNativePath(const QString& path)
{
    return toNativeText(path);
}

std::string toNativeText(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    qsizetype done = 0;
    // Runs one step past the end so that the text after the last kept byte is written too. For a,
    // U+DCE9, b, step 1 writes "a" and the byte E9, and step 3, at the end, writes "b".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // A kept byte is a low surrogate with no high one before it.
        const bool kept = i < text.size() && isKeptByte(text[i].unicode()) &&
                          (i == 0 || !text[i - 1].isHighSurrogate());
        if (i < text.size() && !kept)
            continue;
        out += text.mid(done, i - done).toStdString();
        if (kept)
            out += static_cast<char>(text[i].unicode() - keptByte);
        done = i + 1;
    }
    return out;
}

QString fromNativeArgument(const char* argument)
{
    const auto* p = reinterpret_cast<const unsigned char*>(argument);
    const auto* end = p + std::strlen(argument);
    QString out;
    while (p != end) {
        char32_t c = 0;
        const int length = utf8Sequence(p, end, c);
        // Only one byte is taken before decoding is tried again, so valid text right after a bad
        // byte survives. An encoded surrogate such as ED B3 A9 is refused as well and kept as
        // three bytes, so it cannot be mistaken for a kept E9.
        if (length == 0) {
            out += QChar(static_cast<char16_t>(keptByte + *p));
            ++p;
            continue;
        }
        out += QString::fromUcs4(&c, 1);
        p += length;
    }
    return out;
}
