#include "hostFiles.h"

#include <QCoreApplication>
#include <QFile>

QString hostFilePath(const char* path) {
    return QCoreApplication::applicationDirPath() + QLatin1String(path);
}

QString hostStyleSheet() {
    QFile file(hostFilePath("/res/default_b.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
