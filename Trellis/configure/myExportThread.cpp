#include "myExportThread.h"

#include "dvrlog.h"

void MyExportThread::run() {
    m_page->exportLog();
    emit ExportOver();
}

#include "moc_myExportThread.cpp"
