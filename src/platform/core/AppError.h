#pragma once

#include <QString>
#include <stdexcept>

// An error with a number and a description, shown to the user as
// "Error: <number>" + line break + description.
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number),
          m_description(description) {}

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    QString boxText() const {
        return QStringLiteral("Error: %1\n%2").arg(m_number).arg(m_description);
    }

    // The error numbers users of the program know from its message boxes.
    enum Number {
        InvalidProcedureCall = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        ObjectNotSet = 91,
        InvalidUseOfNull = 94,
        InvalidPropertyValue = 380,
        DatabaseError = 3000,
        FileError = 3100,
    };

    static AppError invalidUseOfNull() {
        return {InvalidUseOfNull, QStringLiteral("Invalid use of Null")};
    }
    static AppError overflow() { return {Overflow, QStringLiteral("Overflow")}; }
    static AppError divisionByZero() {
        return {DivisionByZero, QStringLiteral("Division by zero")};
    }
    static AppError subscriptOutOfRange() {
        return {SubscriptOutOfRange, QStringLiteral("Subscript out of range")};
    }
    static AppError invalidPropertyValue() {
        return {InvalidPropertyValue, QStringLiteral("Invalid property value")};
    }
    static AppError objectNotSet() {
        return {ObjectNotSet, QStringLiteral("Object variable or With block variable not set")};
    }
    static AppError invalidProcedureCall() {
        return {InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")};
    }

private:
    int m_number;
    QString m_description;
};
