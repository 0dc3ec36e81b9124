#include "platform/ui/QtMessageService.h"

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/ModalBoxes.h"
#include "platform/ui/TopLevelWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace {

QWidget* boxParent() {
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    // Right after another box, before the window system has made its window active again.
    return focusKeeper::lastWindow();
}

// The width a box needs for its whole title: the caption in the bold face window managers use
// for title bars (at least 10 points, larger than the program's own text), with room for the
// window icon and three title-bar buttons.
int titleWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), 10.0));
    const QFontMetrics fm(font);
    return fm.horizontalAdvance(title) + 8 * fm.height();
}

// Message and input boxes size themselves to their contents, and their layouts set their
// minimum width: a spacer in the layout makes room for the title too.
void keepTitleReadable(QDialog& box) {
    auto* spacer =
        new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Across all columns of a grid, so that no one column takes the width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else if (QLayout* layout = box.layout())
        layout->addItem(spacer);
    else
        delete spacer;
}

// A box has a title and a close button only: window managers otherwise add minimise and
// maximise buttons, which a message box has no use for.
void frameAsBox(QDialog& box) {
    topLevelWindow::prepareDialog(&box);
}

QMessageBox::Icon toQt(msg::Icon icon) {
    switch (icon) {
    case msg::Icon::Information:
        return QMessageBox::Information;
    case msg::Icon::Exclamation:
        return QMessageBox::Warning;
    case msg::Icon::Critical:
        return QMessageBox::Critical;
    case msg::Icon::Question:
        return QMessageBox::Question;
    case msg::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

msg::Answer QtMessageService::show(const msg::Message& m) {
    QMessageBox box(toQt(m.icon), m.title.isEmpty() ? msg::kAppTitle : m.title, m.text,
                    QMessageBox::NoButton, boxParent());
    switch (m.buttons) {
    case msg::Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case msg::Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(m.defaultNo ? QMessageBox::No : QMessageBox::Yes);
        break;
    case msg::Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    frameAsBox(box);
    keepTitleReadable(box);
    switch (modalBoxes::exec(box)) {
    case QMessageBox::Yes:
        return msg::Answer::Yes;
    case QMessageBox::No:
        return msg::Answer::No;
    case QMessageBox::Cancel:
        return msg::Answer::Cancel;
    default:
        break;
    }
    // The close box of a Yes/No question answers No.
    return m.buttons == msg::Buttons::YesNo ? msg::Answer::No : msg::Answer::Ok;
}

std::optional<QString> QtMessageService::input(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
    QInputDialog dialog(boxParent());
    dialog.setWindowTitle(title.isEmpty() ? msg::kAppTitle : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.sizeHint(); // builds the layout
    frameAsBox(dialog);
    keepTitleReadable(dialog);
    if (modalBoxes::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtMessageService::chooseFile(const msg::FileRequest& request) {
    const bool save = request.mode == msg::FileRequest::Mode::Save;
    QFileDialog dialog(request.owner ? request.owner : boxParent(),
                       request.title.isEmpty() ? msg::kAppTitle : request.title, request.directory,
                       request.filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    topLevelWindow::prepareDialog(&dialog);
    const bool accepted = modalBoxes::exec(dialog) == QDialog::Accepted;
    // A file name typed and confirmed with Enter can leave the name completer's list open
    // after the dialog has gone.
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (completer->popup())
            completer->popup()->hide();
    const QString path = accepted ? dialog.selectedFiles().value(0) : QString();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
