#include "fileDialogs.h"

#include <QDateTime>
#include <QFileDialog>

QString askForFile(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, title, QDir::homePath());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString askForExportPath(QWidget* parent, const QString& title, const char* prefix, const char* extension) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent, title, QDir::homePath(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty()) {
        return {};
    }
    return folder + '/' + prefix + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + extension;
}
