#pragma once
// The platform services the windows use: the standard error box, the beep,
// the file-open dialog and the pictures of the layouts. Tests replace the
// error box and the dialog through Platform::hooks.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPixmap>
#include <QString>

class QMessageBox;
class QWidget;

namespace Platform {

struct Hooks {
    std::function<void(const std::string& text)> errorBox;  // the box's text
    // The file dialog's answer: a path, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& folder)> openFile;
};
Hooks& hooks();

void ShowErrorBox(const std::string& message);
// The standard error box for a message, not yet shown; its text is plain.
std::unique_ptr<QMessageBox> MakeErrorBox(const std::string& message);
// The platform's message beep.
void Beep();
std::optional<std::string> RunOpenDialog(QWidget* parent, const std::string& folder);

// Registers Tahoma from the system's fonts when it is there.
void LoadTahoma();
// Decodes a picture of the layouts' resources with libjpeg.
QPixmap LayoutPicture(const QString& resource);

}  // namespace Platform
