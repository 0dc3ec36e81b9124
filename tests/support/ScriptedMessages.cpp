#include "ScriptedMessages.h"

ScriptedMessages::ScriptedMessages() : m_previous(msg::install(this)) {}

ScriptedMessages::~ScriptedMessages() {
    msg::install(m_previous);
}

void ScriptedMessages::expect(const QString& textPart, msg::Answer answer) {
    m_expected.append({Kind::Box, textPart, answer, std::nullopt});
}

void ScriptedMessages::expectInput(const QString& promptPart, std::optional<QString> answer) {
    m_expected.append({Kind::Input, promptPart, msg::Answer::Ok, std::move(answer)});
}

msg::Answer ScriptedMessages::show(const msg::Message& m) {
    shown.append(m);
    if (!m_expected.isEmpty() && m_expected.front().kind == Kind::Box &&
        m.text.contains(m_expected.front().part)) {
        return m_expected.takeFirst().answer;
    }
    m_unexpected << QStringLiteral("unexpected box \"%1\"").arg(m.text);
    return m.buttons == msg::Buttons::YesNo ? msg::Answer::No : msg::Answer::Ok;
}

std::optional<QString> ScriptedMessages::input(const QString& prompt, const QString& title,
                                               const QString&) {
    shown.append(msg::Message{prompt, title, msg::Icon::None, msg::Buttons::OkCancel});
    return answerText(Kind::Input, prompt, QStringLiteral("input box"));
}

void ScriptedMessages::expectFile(const QString& titlePart, std::optional<QString> answer) {
    m_expected.append({Kind::File, titlePart, msg::Answer::Ok, std::move(answer)});
}

std::optional<QString> ScriptedMessages::chooseFile(const msg::FileRequest& request) {
    shown.append(
        msg::Message{request.title, request.title, msg::Icon::None, msg::Buttons::OkCancel});
    fileRequests.append(request);
    return answerText(Kind::File, request.title, QStringLiteral("file dialog"));
}

std::optional<QString> ScriptedMessages::answerText(Kind kind, const QString& text,
                                                    const QString& what) {
    if (!m_expected.isEmpty() && m_expected.front().kind == kind &&
        text.contains(m_expected.front().part)) {
        return m_expected.takeFirst().inputAnswer;
    }
    m_unexpected << QStringLiteral("unexpected %1 \"%2\"").arg(what, text);
    return std::nullopt;
}

QStringList ScriptedMessages::problems() const {
    QStringList all = m_unexpected;
    for (const Expectation& e : m_expected)
        all << QStringLiteral("expected box \"%1\" never came").arg(e.part);
    return all;
}

void ScriptedMessages::clear() {
    shown.clear();
    fileRequests.clear();
    m_expected.clear();
    m_unexpected.clear();
}
