#include "qtplatform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Qt 6 asks for the texts of standard buttons (Yes, No, Cancel…) under the context
// "QPlatformTheme", while the Slovak catalogue still holds them under the older
// "QDialogButtonBox". This answers the new context from the old one, so that message
// boxes and file dialogs show Slovak buttons.
class StandardButtonTexts : public QTranslator
{
public:
    StandardButtonTexts(const QTranslator& catalogue, QObject* parent)
        : QTranslator(parent), catalogue_(catalogue)
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return QString();
        return catalogue_.translate("QDialogButtonBox", sourceText, disambiguation, n);
    }

private:
    const QTranslator& catalogue_;
};
} // namespace

bool installSlovakQtTranslation(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto* catalogue = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!catalogue->load(QStringLiteral("qtbase_sk"), folder)) {
        delete catalogue;
        return false;
    }
    QCoreApplication::installTranslator(catalogue);
    QCoreApplication::installTranslator(new StandardButtonTexts(*catalogue, &app));
    return true;
}
