#include "qtplatform/file_dialog.h"

#include "qtplatform/prompts.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QLocale>
#include <QMimeDatabase>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

// Qt's file model writes sizes and dates in the system's locale; the program speaks Slovak
// whatever the system's locale, so these two columns are written in the program's locale.
class LocalisedFileColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr ||
            (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == SizeColumn) {
            if (files->isDir(source))
                return QIdentityProxyModel::data(index, role);
            return QLocale().formattedDataSize(files->size(source));
        }
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
};

int widestText(const QFontMetrics& metrics, std::initializer_list<QString> texts)
{
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, metrics.horizontalAdvance(t));
    return widest;
}

// Widens the detail view's columns to what their texts need, and the dialog with them, so
// that no size, type or date is cut on the first showing.
void fitColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    if (view == nullptr)
        return;
    const QLocale locale;
    const QFontMetrics metrics(view->font());
    const QMimeDatabase mimes;
    // Room for the cell's margins and, in the header, the sort arrow.
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
    const QDateTime widestDate(QDate(2028, 12, 28), QTime(20, 58));
    const int size = widestText(metrics, {locale.formattedDataSize(999),
                                          locale.formattedDataSize(qint64{1023} * 1000),
                                          locale.formattedDataSize(qint64(1023) * 1024 * 1000)});
    const int type = widestText(
        metrics, {QFileIconProvider().type(QFileInfo(QDir::rootPath())),
                  mimes.mimeTypeForName(QStringLiteral("inode/directory")).comment(),
                  mimes.mimeTypeForName(QStringLiteral("application/octet-stream")).comment(),
                  mimes.mimeTypeForName(QStringLiteral("text/plain")).comment()});
    const int date = metrics.horizontalAdvance(locale.toString(widestDate, QLocale::ShortFormat));
    QHeaderView* header = view->header();
    const auto needs = [&](int column, int text) {
        const int title = header->fontMetrics().horizontalAdvance(
            header->model()->headerData(column, Qt::Horizontal).toString());
        return std::max(text, title) + padding;
    };
    // A folder of many files shows a scroll bar beside the columns.
    int needed =
        header->sectionSize(NameColumn) + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const std::pair<Column, int> columns[] = {
        {SizeColumn, size}, {TypeColumn, type}, {DateColumn, date}};
    for (const auto& [column, text] : columns) {
        const int width = std::max(header->sectionSize(column), needs(column, text));
        header->resizeSection(column, width);
        needed += width;
    }
    // The views stand in a stack; the detail view has its room less its frame.
    const QWidget* stack = view->parentWidget() ? view->parentWidget()->parentWidget() : nullptr;
    const int room =
        (stack ? stack->contentsRect().width() : view->width()) - 2 * view->frameWidth();
    const int missing = needed - room;
    if (missing > 0)
        dialog.resize(dialog.width() + missing, dialog.height());
}

// Fits the columns once, when the dialog is first shown: its layout is settled by then, and
// the window is not yet on the screen.
class FitColumnsAtFirstShowing : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            fitColumns(*static_cast<QFileDialog*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// A kept dialog is only hidden when it ends, and hiding it leaves the list its name's
// completer may show open over the window, where it would eat the next click.
void closeCompleterLists(QFileDialog& dialog)
{
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        QAbstractItemView* list = completer->popup();
        if (list->isVisible())
            list->hide();
    }
}
} // namespace

std::optional<QString> FileDialog::execute()
{
    return prompts().chooseFile(*this);
}

QFileDialog& FileDialog::qtDialog()
{
    if (dialog_ != nullptr)
        return *dialog_;
    // Owned by the window: it lives as long as the window and keeps what the user did.
    dialog_ = new QFileDialog(window_);
    dialog_->setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog_->setDefaultSuffix(QString());
    dialog_->setProxyModel(new LocalisedFileColumns(dialog_));
    dialog_->setViewMode(QFileDialog::Detail);
    dialog_->setDirectory(settings.initialFolder);
    dialog_->installEventFilter(new FitColumnsAtFirstShowing(dialog_));
    QObject::connect(dialog_, &QDialog::finished, dialog_,
                     [dialog = dialog_] { closeCompleterLists(*dialog); });
    return *dialog_;
}
