/*
 * Turns the bytes of an import file into records of equal width. Reading throws an EngineError
 * when the file is missing or unreadable; the decoded text then goes to the parser, which reports
 * an empty text or a reached limit through a notice instead. The first line sets the width for the
 * rest.
 */
#include "exchange/importfile.h"

#include "exchange/csvreader.h"
#include "platform/engineerror.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>

namespace tallimar {

ImportFileRead parseImportText(const QString& text, int listedStaff, const ExchangeProgress& progress) {
    ImportFileRead read;
    CsvReader reader(text);
    if (reader.atEnd()) {
        read.notice = UserNotice{QCoreApplication::translate("ImportFile", "No records found to import."),
                                 MessageIcon::Information};
        return read;
    }
    const QString limitText = QCoreApplication::translate(
        "ImportFile", "Tallimar can only import the first 32000 records (minus the number of existing staff members).");
    // Must be positive before parsing, since the first record is stored without checking the
    // limit.
    const int allowed = MaxImportRecords - listedStaff;
    if (allowed <= 0) {
        read.notice =
            UserNotice{limitText, MessageIcon::Information, QCoreApplication::translate("ImportFile", "Import")};
        return read;
    }
    ImportData& data = read.data;
    QStringList first = reader.readLine();
    data.fieldCount = int(first.size());
    data.records.push_back(std::move(first));
    const qint64 total = text.size();
    while (!reader.atEnd() && int(data.records.size()) < allowed) {
        // With three values in the first line, a line of two gains an empty one, a line of five
        // loses its last two, and a blank line becomes three empty values.
        QStringList values = reader.readLine(data.fieldCount);
        while (values.size() < data.fieldCount) values << QString();
        data.records.push_back(std::move(values));
        // Cancelling discards the records read so far and leaves no notice.
        if (progress && data.records.size() % 10 == 0 && !progress(reader.position(), total)) return ImportFileRead{};
    }
    // Text left over means the limit stopped the loop; the records already read are kept.
    if (!reader.atEnd())
        read.notice =
            UserNotice{limitText, MessageIcon::Information, QCoreApplication::translate("ImportFile", "Import")};
    read.loaded = true;
    return read;
}

ImportFileRead readImportFile(const QString& path, int listedStaff, const ExchangeProgress& progress) {
    QFile file(path);
    if (!file.exists()) throw EngineError(FileErrorCode::FileNotFound, QStringLiteral("File not found"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EngineError(FileErrorCode::PermissionDenied, QStringLiteral("Permission denied"));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw EngineError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));
    }
    return parseImportText(decodeImportBytes(bytes), listedStaff, progress);
}

}  // namespace tallimar
