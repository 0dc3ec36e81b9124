#pragma once

#include "platform/core/MessageService.h"

#include <QPointer>
#include <QWidget>

// Message and input boxes shown with QMessageBox and QInputDialog.
class QtMessageService : public msg::Service {
public:
    msg::Answer show(const msg::Message& m) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> chooseFile(const msg::FileRequest& request) override;
};
