#include "platform/workbook.h"

#include <QCoreApplication>
#include <QProcess>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#endif

#include "platform/workbook_reading.h"

namespace {

constexpr const char* ReaderDidNotStart = "the workbook reader program could not be started";

std::string TookTooLong(std::chrono::milliseconds deadline)
{
    return "reading it took longer than " + std::to_string(std::chrono::ceil<std::chrono::seconds>(deadline).count()) +
           " seconds";
}

// The workbook library can crash, or loop, on a damaged file; a program of
// its own, started fresh, reads it, and this process only decodes the answer.
AliasTable ReadInReader(const std::string& path, const std::string& readerProgram, std::chrono::milliseconds deadline)
{
    QProcess reader;
    // The library's complaints about a damaged file are not ours to print.
    reader.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_LINUX
    // Should this process die while it waits, the reader goes with it.
    reader.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    reader.start(QString::fromStdString(readerProgram), {});
    // The path goes as its bytes: a command-line argument is converted to and
    // from text, which changes a folder name that is no UTF-8.
    reader.write(path.data(), static_cast<qint64>(path.size()));
    reader.closeWriteChannel();
    const bool finished = reader.waitForFinished(static_cast<int>(deadline.count()));
    if (reader.error() == QProcess::FailedToStart) throw WorkbookFailure(path, ReaderDidNotStart);
    if (!finished) {
        reader.kill();
        reader.waitForFinished(-1);
        throw WorkbookFailure(path, TookTooLong(deadline));
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw WorkbookFailure(path, WorkbookDamaged);
    const QByteArray answer = reader.readAllStandardOutput();
    return DecodeAnswer(std::string_view(answer.constData(), static_cast<size_t>(answer.size())), path);
}

}  // namespace

std::string WorkbookReaderBesideThisProgram()
{
    return (QCoreApplication::applicationDirPath() + "/" + WorkbookReaderName).toStdString();
}

AliasTable ReadAliasWorkbook(const std::string& path, const std::string& readerProgram,
                             std::chrono::milliseconds deadline)
{
    try {
        return ReadInReader(path, readerProgram, deadline);
    } catch (const std::bad_alloc&) {
        throw WorkbookFailure(path, WorkbookOutOfMemory);
    }
}

std::string RowsLeftOutNotice(const std::string& path, const AliasTable& table)
{
    if (table.rowsRead >= table.rowCount) return "";
    constexpr size_t Megabyte = 1 << 20;
    return "The alias workbook \"" + path + "\" holds more text than RZT keeps (" +
           std::to_string(MostAliasTextBytes / Megabyte) + " MB): its rows " + std::to_string(table.rowsRead + 1) +
           " to " + std::to_string(table.rowCount) + " are left out";
}
