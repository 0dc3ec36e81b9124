#include "ScriptedMessages.h"

ScriptedMessages::ScriptedMessages() : m_previous(msg::install(this)) {}

ScriptedMessages::~ScriptedMessages() { msg::install(m_previous); }

void ScriptedMessages::expect(const QString& textPart, msg::Answer answer) {
    m_expected.append({false, textPart, answer, std::nullopt});
}

void ScriptedMessages::expectInput(const QString& promptPart, std::optional<QString> answer) {
    m_expected.append({true, promptPart, msg::Answer::Ok, std::move(answer)});
}

msg::Answer ScriptedMessages::show(const msg::Message& m) {
    shown.append(m);
    if (!m_expected.isEmpty() && !m_expected.front().isInput &&
        m.text.contains(m_expected.front().part)) {
        return m_expected.takeFirst().answer;
    }
    m_unexpected << QStringLiteral("unexpected box \"%1\"").arg(m.text);
    return m.buttons == msg::Buttons::YesNo ? msg::Answer::No : msg::Answer::Ok;
}

std::optional<QString> ScriptedMessages::input(const QString& prompt, const QString& title,
                                               const QString&) {
    shown.append(msg::Message{prompt, title, msg::Icon::None, msg::Buttons::OkCancel});
    if (!m_expected.isEmpty() && m_expected.front().isInput &&
        prompt.contains(m_expected.front().part)) {
        return m_expected.takeFirst().inputAnswer;
    }
    m_unexpected << QStringLiteral("unexpected input box \"%1\"").arg(prompt);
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
    m_expected.clear();
    m_unexpected.clear();
}
