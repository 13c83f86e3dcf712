#include "qtplatform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
// Qt 6.4 asks for some of its texts under contexts that the Slovak catalogue does not hold
// yet, while the catalogue has the same words under the context Qt used before.
struct MovedContext
{
    const char* asked; // the context Qt asks under
    const char* held;  // the context the catalogue holds the words under
};
constexpr MovedContext movedContexts[] = {
    // The texts of standard buttons: Yes, No, Cancel, Open, Save…
    {"QPlatformTheme", "QDialogButtonBox"},
    // The Type column of the file dialog: "Folder", "Drive", "Unknown"…
    {"QAbstractFileIconProvider", "QFileDialog"},
};

// Answers a moved context from the catalogue's words under the older one, so that message
// boxes and file dialogs are Slovak throughout.
class MovedContextTexts : public QTranslator
{
public:
    MovedContextTexts(const QTranslator& catalogue, QObject* parent)
        : QTranslator(parent), catalogue_(catalogue)
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        for (const MovedContext& moved : movedContexts) {
            if (qstrcmp(context, moved.asked) == 0)
                return catalogue_.translate(moved.held, sourceText, disambiguation, n);
        }
        return QString();
    }

private:
    const QTranslator& catalogue_;
};
} // namespace

bool installSlovakQtTranslation(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto catalogue = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!catalogue->load(QStringLiteral("qtbase_sk"), folder))
        return false;
    // The application owns both translators from here on.
    catalogue->setParent(&app);
    QTranslator* loaded = catalogue.release();
    QCoreApplication::installTranslator(loaded);
    QCoreApplication::installTranslator(new MovedContextTexts(*loaded, &app));
    return true;
}
