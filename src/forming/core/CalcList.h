#pragma once

#include "forming/core/LoadRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace forming {

// The calculation list of one product while its window is open: the rows in list order, the
// selection among the numbered rows and the blank row below them, the open flags and the count
// of open operation forms. Row numbers are 1-based list positions; view positions are 0-based
// (position N is the blank row).
class CalcList {
public:
    // What a request to change the list or open a row comes to.
    enum class Outcome {
        Done,
        Nothing,     // nothing to do: no row there, the blank row, no selection, ...
        Refused,     // an operation form is open: the list cannot change
        FocusOpen,   // the row's form is open already: bring it to the front
        OtherIsOpen, // another row's form is open: only one at a time
    };

    // A list read in whole. `unsaved`: the stored numbering differs from the positions, so the
    // next write is worth doing even when nothing else changes.
    void load(QList<LoadRow> rows, bool unsaved = false);
    // A list whose stored rows could not be read: it holds nothing, cannot change, is never
    // written back and opens no forms.
    void markUnreadable();
    bool isUsable() const { return m_usable; }

    int count() const { return static_cast<int>(m_rows.size()); }
    const QList<LoadRow>& rows() const { return m_rows; }
    // The row with the number (1 to count()).
    const LoadRow& row(int number) const { return m_rows.at(number - 1); }
    QString code(int number) const { return row(number)[0]; }

    // The selected view position (0 to count(), count() being the blank row), if any.
    std::optional<int> selected() const { return m_selected; }
    void select(std::optional<int> position);

    // Inserts a new row of the code before the selected row; with the blank row selected it is
    // appended. The row that was selected stays selected, one place further down.
    Outcome insert(const QString& code);
    // Deletes the selected numbered row and selects the row that takes its place.
    Outcome deleteSelected();

    // Whether the row at the view position may get its form now; FocusOpen names the open one.
    Outcome requestOpen(int position) const;
    // The form of the row has opened / has closed (closing twice counts once).
    void formOpened(int number);
    void formClosed(int number);
    bool isOpen(int number) const;
    // The number of open operation forms (0 or 1).
    int counter() const { return m_counter; }

    // Keeps a form's inputs in elements 1 to 8 of its row; false for a row that is not there.
    bool storeInputs(int number, const OperationInputs& inputs);
    // Keeps a die form's values in its row from element firstElement on (die elements 9 to 20
    // only); false for a row that is not there or elements outside the die values.
    bool storeDieValues(int number, int firstElement, const QStringList& values);

    // Changes since the list was loaded or last written.
    bool hasUnsavedChanges() const { return m_unsaved; }
    void markSaved() { m_unsaved = false; }

private:
    void resetFlags();
    // Writes `values` into the row from element `first` on; a different value marks a change.
    void putElements(int number, int first, std::span<const QString> values);

    QList<LoadRow> m_rows;
    QList<bool> m_open; // index 0 unused
    std::optional<int> m_selected;
    int m_counter = 0;
    bool m_usable = false;
    bool m_unsaved = false;
};

} // namespace forming
