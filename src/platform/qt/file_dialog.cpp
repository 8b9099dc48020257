/*
 * Sets up a Qt file dialog from a request, runs it until the user answers and turns the choice
 * into a path. Empty request fields leave the dialog's defaults alone.
 */
#include "platform/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/file_filter.h"

namespace kelvo::platform {

namespace {

void offerFileName(QFileDialog& dialog, const std::string& fileName) {
    if (fileName.empty())
        return;
    QFileInfo offered(QString::fromStdString(fileName));
    // The two differ only if the name has a folder part: "icons/a.ico" moves the dialog to that
    // folder, while "a.ico" leaves it where it is.
    if (offered.fileName() != offered.filePath())
        dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
}

void setFilter(QFileDialog& dialog, const std::string& filter) {
    QString filters = toQtFilter(filter);
    if (filters.isEmpty())
        return;
    dialog.setNameFilter(filters);
    // Filters are joined by ";;", so section 0 is the first one.
    dialog.selectNameFilter(filters.section(";;", 0, 0));
}

}  // namespace

std::optional<std::string> runFileDialog(QWidget* parent, FileDialogMode mode,
                                         const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    if (!request.title.empty())
        dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setFilter(dialog, request.filter);
    offerFileName(dialog, request.fileName);
    // An accepted dialog with nothing selected counts as cancelled, which also keeps constFirst()
    // off an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString chosen = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    return QDir::fromNativeSeparators(chosen).toStdString();
}

}  // namespace kelvo::platform
