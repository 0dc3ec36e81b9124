#pragma once

#include "platform/core/MessageService.h"

#include <QList>
#include <QStringList>
#include <optional>

// Answers the program's message and input boxes in tests. Each expected box is matched by a
// part of its text (or prompt); a box nobody expected is recorded and answered with its
// default (No for questions, Cancel for input boxes), so that the test can fail on it.
class ScriptedMessages : public msg::Service {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    void expect(const QString& textPart, msg::Answer answer = msg::Answer::Ok);
    void expectInput(const QString& promptPart, std::optional<QString> answer);
    // A file dialog whose title contains the part, answered with a path or cancelled.
    void expectFile(const QString& titlePart, std::optional<QString> answer);

    msg::Answer show(const msg::Message& m) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> chooseFile(const msg::FileRequest& request) override;

    // Every box shown so far, in order.
    QList<msg::Message> shown;
    // Every file dialog asked for, in order.
    QList<msg::FileRequest> fileRequests;
    // Boxes that were not expected, and expectations never met.
    QStringList problems() const;
    void clear();

private:
    enum class Kind { Box, Input, File };
    struct Expectation {
        Kind kind;
        QString part;
        msg::Answer answer;
        std::optional<QString> inputAnswer;
    };
    std::optional<QString> answerText(Kind kind, const QString& text, const QString& what);

    QList<Expectation> m_expected;
    QStringList m_unexpected;
    msg::Service* m_previous;
};

// Fails the test when a box was unexpected or an expected one never came.
#define VERIFY_MESSAGES(scripted)                                                                  \
    do {                                                                                           \
        const QStringList problems_ = (scripted).problems();                                       \
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QStringLiteral("; "))));           \
    } while (false)
