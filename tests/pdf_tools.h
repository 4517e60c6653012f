#pragma once
// Reading the PDF files a test wrote with poppler's tools (Debian poppler-utils): pdfinfo,
// pdftotext, pdfimages.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pdftools {

/// What the tool writes on its standard output; a warning when it is not installed.
inline QString output(const char* tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromUtf8(tool));
    if (program.isEmpty()) qWarning("%s is needed (Debian poppler-utils)", tool);
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace pdftools
