/*
 * Gives the windows their error box, beep, file-open dialog, font and layout pictures on Qt.
 * ShowErrorBox and RunOpenDialog ask the shared hooks() first and show the real Qt dialogs only
 * when no hook is set.
 */
#include "platform/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMessageBox>

#include "platform/error_text.h"
#include "base/errors.h"
#include "platform/jpeg.h"

namespace Platform {

Hooks& hooks()
{
    // Made on the first call and shared by every caller, so a hook set in a test reaches every
    // later call.
    static Hooks instance;
    return instance;
}

void ShowErrorBox(const std::string& message)
{
    // The hook gets the same finished text the box would show, full stop included.
    if (hooks().errorBox) return hooks().errorBox(ErrorBoxText(message));
    MakeErrorBox(message)->exec();
}

std::unique_ptr<QMessageBox> MakeErrorBox(const std::string& message)
{
    const std::string title = ErrorBoxTitle(QCoreApplication::applicationFilePath().toStdString());
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromStdString(title), QString(),
                                             QMessageBox::Ok, QApplication::activeWindow());
    // The message may quote a file's text: set the format before the text.
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(ErrorBoxText(message)));
    return box;
}

void Beep() { QApplication::beep(); }

std::optional<std::string> RunOpenDialog(QWidget* parent, const std::string& folder)
{
    if (hooks().openFile) return hooks().openFile(folder);
    // No filter and no title of its own; a name that does not exist may be typed in.
    QFileDialog dialog(parent, QString(), QString::fromStdString(folder));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A cancelled dialog, or one accepted with no file chosen, gives nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

void LoadTahoma()
{
    // Only the files that exist are registered; when neither exists, Qt's own font choice stands.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFileInfo::exists(file)) QFontDatabase::addApplicationFont(file);
}

QPixmap LayoutPicture(const QString& resource)
{
    QFile file(resource);
    // A missing resource throws here; a damaged one throws from DecodeJpeg with its name.
    if (!file.open(QIODevice::ReadOnly)) throw RztError("The picture " + resource.toStdString() + " is missing");
    const QByteArray bytes = file.readAll();
    const DecodedPicture picture = DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()), resource.toStdString());
    // The image only points at picture's pixels, so copy() gives the pixmap its own before picture
    // is destroyed on return.
    const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
    return QPixmap::fromImage(image.copy());
}

}  // namespace Platform
