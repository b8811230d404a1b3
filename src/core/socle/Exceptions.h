#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Root of the system's exceptions. The message is the user's text (French); the class
// name is the one written into journals and serialised refusals.
class Exception : public std::exception {
public:
    explicit Exception(const QString &AMessage = QString());
    ~Exception() override;

    const QString &Message() const noexcept { return FMessage; }
    void SetMessage(const QString &AMessage);
    const char *what() const noexcept override { return FMessageUtf8.constData(); }

    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    // Classes whose names end in _GraveNePasIgnorer answer true: a generic handler
    // that catches everything must rethrow them.
    virtual bool EstGraveNePasIgnorer() const noexcept { return false; }

private:
    QString FMessage;
    QByteArray FMessageUtf8;
};

#define TAV_DETAIL_EXCEPTION(CLASSE, PARENT, GRAVE)                                                \
    class CLASSE : public PARENT {                                                                 \
    public:                                                                                        \
        using PARENT::PARENT;                                                                      \
        QString ClassName() const override { return QStringLiteral(#CLASSE); }                     \
        GRAVE                                                                                      \
    };

// Declares an exception class named as the system names it.
#define TAV_EXCEPTION(CLASSE, PARENT) TAV_DETAIL_EXCEPTION(CLASSE, PARENT, )
// The same for a ..._GraveNePasIgnorer class.
#define TAV_EXCEPTION_GRAVE(CLASSE, PARENT)                                                        \
    TAV_DETAIL_EXCEPTION(                                                                          \
        CLASSE, PARENT, bool EstGraveNePasIgnorer() const noexcept override { return true; })

// Ends an operation quietly: handlers that report errors say nothing about it.
TAV_EXCEPTION(EAbort, Exception)
// The collection library's errors (duplicate keys, positions out of range).
TAV_EXCEPTION(EListError, Exception)
// A checked conversion of an object to a class it does not belong to.
TAV_EXCEPTION(EInvalidCast, Exception)
// A value that cannot be converted, or a format template that does not fit its arguments.
TAV_EXCEPTION(EConvertError, Exception)
// The runtime's arithmetic and range errors, which C++ leaves undefined: a position outside
// a container, an integer division by zero, an integer result that does not fit.
TAV_EXCEPTION(ERangeError, Exception)
TAV_EXCEPTION(EDivByZero, Exception)
TAV_EXCEPTION(EIntOverflow, Exception)
TAV_EXCEPTION(EInvalidOp, Exception)
// The collection library's refusal of an insertion that would break its rules.
TAV_EXCEPTION(EInvalidInsert, Exception)
// An object asked for an interface it does not have, where it must have it.
TAV_EXCEPTION(EIntfCastError, Exception)

[[noreturn]] void Abort();

// The collection library's refusal of a key already present: "Doublons non autorisés".
[[noreturn]] void LeverDoublonsNonAutorises();

// The range-check error of a position outside a container, with the runtime's message.
[[noreturn]] void LeverErreurEtendue();
[[noreturn]] void LeverDivisionParZero();
[[noreturn]] void LeverDebordementEntier();
// A floating-point operation without a result (a not-a-number rounded to an integer).
[[noreturn]] void LeverOperationFlottanteIncorrecte();

// True for exceptions that a catch-all handler must let through.
bool EstExceptionGrave(const std::exception &AException) noexcept;

// In a catch (...) block: rethrows the current exception when it must not be swallowed.
void RelancerSiGrave();
