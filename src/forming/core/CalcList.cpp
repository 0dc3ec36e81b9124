#include "forming/core/CalcList.h"

#include "forming/core/DieRow.h"

namespace forming {

void CalcList::load(QList<LoadRow> rows, bool unsaved) {
    m_rows = std::move(rows);
    m_usable = true;
    m_unsaved = unsaved;
    m_counter = 0;
    m_selected = count();
    resetFlags();
}

void CalcList::markUnreadable() {
    m_rows.clear();
    m_usable = false;
    m_unsaved = false;
    m_counter = 0;
    m_selected = std::nullopt;
    resetFlags();
}

void CalcList::resetFlags() {
    m_open = QList<bool>(count() + 1, false);
}

void CalcList::select(std::optional<int> position) {
    if (position && (*position < 0 || *position > count()))
        position = std::nullopt;
    m_selected = position;
}

CalcList::Outcome CalcList::insert(const QString& code) {
    if (m_counter > 0)
        return Outcome::Refused;
    if (!m_usable || !m_selected)
        return Outcome::Nothing;
    const int p = *m_selected;
    LoadRow row;
    row[0] = code;
    m_rows.insert(p, row);
    m_selected = p + 1;
    m_unsaved = true;
    resetFlags();
    return Outcome::Done;
}

CalcList::Outcome CalcList::deleteSelected() {
    if (m_counter > 0)
        return Outcome::Refused;
    if (!m_usable || !m_selected || *m_selected >= count())
        return Outcome::Nothing;
    m_rows.removeAt(*m_selected);
    m_unsaved = true;
    resetFlags();
    return Outcome::Done;
}

CalcList::Outcome CalcList::requestOpen(int position) const {
    if (!m_usable || position < 0 || position >= count())
        return Outcome::Nothing;
    const int number = position + 1;
    if (m_open[number])
        return Outcome::FocusOpen;
    if (m_counter > 0)
        return Outcome::OtherIsOpen;
    return Outcome::Done;
}

void CalcList::formOpened(int number) {
    if (number < 1 || number > count() || m_open[number])
        return;
    m_open[number] = true;
    ++m_counter;
}

void CalcList::formClosed(int number) {
    if (number < 1 || number > count() || !m_open[number])
        return;
    m_open[number] = false;
    --m_counter;
}

bool CalcList::isOpen(int number) const {
    return number >= 1 && number <= count() && m_open[number];
}

bool CalcList::storeInputs(int number, const OperationInputs& inputs) {
    if (!m_usable || number < 1 || number > count())
        return false;
    putElements(number, kFirstInput, inputs);
    return true;
}

bool CalcList::storeDieValues(int number, int firstElement, const QStringList& values) {
    if (!m_usable || number < 1 || number > count() || firstElement < kFirstDoubleDieElement ||
        firstElement + values.size() > kLoadRowSize)
        return false;
    putElements(number, firstElement, {values.data(), size_t(values.size())});
    return true;
}

void CalcList::putElements(int number, int first, std::span<const QString> values) {
    LoadRow& row = m_rows[number - 1];
    for (size_t i = 0; i < values.size(); ++i) {
        if (row[first + i] != values[i]) {
            row[first + i] = values[i];
            m_unsaved = true;
        }
    }
}

} // namespace forming
