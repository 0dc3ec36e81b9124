#pragma once

#include "forming/core/LoadRowElement.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace forming {

// Where an operation form keeps its fields in the inputs v1..v8 of its row, in element order
// (the first field added is v1). One table serves both the restore of the form's first
// activation and what closing the form writes back; elements after the last field stay empty.
template <class State> class InputFields {
public:
    // A box restored from its element as it stands: an empty element empties the box.
    InputFields& text(QString State::*field) { return add({Kind::Text, field}); }

    // A box with a starting text (a default, the product's material) that an empty element keeps.
    InputFields& textUnlessEmpty(QString State::*field) {
        return add({Kind::TextUnlessEmpty, field});
    }

    // An option group of `count` choices, stored as its index; the choice stays unless the
    // element is exactly an index within the group.
    InputFields& option(int State::*field, int count) {
        return add({Kind::Option, nullptr, field, count});
    }

    // A box the form restores by a rule of its own (it hangs on another field); stored as typed.
    InputFields& storedOnly(QString State::*field) { return add({Kind::StoredOnly, field}); }

    State restore(const LoadRow& row, State state) const {
        for (int i = 0; i < static_cast<int>(m_fields.size()); ++i) {
            const Field& f = m_fields[i];
            const int number = i + 1;
            switch (f.kind) {
            case Kind::Text:
                state.*f.text = inputElement(row, number);
                break;
            case Kind::TextUnlessEmpty:
                restoreUnlessEmpty(state.*f.text, row, number);
                break;
            case Kind::Option:
                restoreOption(state.*f.option, row, number, f.count);
                break;
            case Kind::StoredOnly:
                break;
            }
        }
        return state;
    }

    OperationInputs store(const State& state) const {
        OperationInputs inputs;
        for (int i = 0; i < static_cast<int>(m_fields.size()); ++i) {
            const Field& f = m_fields[i];
            inputs[i] = f.kind == Kind::Option ? QString::number(state.*f.option) : state.*f.text;
        }
        return inputs;
    }

private:
    enum class Kind { Text, TextUnlessEmpty, Option, StoredOnly };
    struct Field {
        Kind kind;
        QString State::*text = nullptr;
        int State::*option = nullptr;
        int count = 0;
    };

    InputFields& add(const Field& field) {
        Q_ASSERT(static_cast<int>(m_fields.size()) < kInputCount);
        m_fields.push_back(field);
        return *this;
    }

    std::vector<Field> m_fields;
};

} // namespace forming
