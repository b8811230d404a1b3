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

#define TAV_DETAIL_EXCEPTION(CLASSE, PARENT, GRAVE)                                          \
    class CLASSE : public PARENT {                                                           \
    public:                                                                                  \
        using PARENT::PARENT;                                                                \
        QString ClassName() const override { return QStringLiteral(#CLASSE); }               \
        GRAVE                                                                                \
    };

// Declares an exception class named as the system names it.
#define TAV_EXCEPTION(CLASSE, PARENT) TAV_DETAIL_EXCEPTION(CLASSE, PARENT, )
// The same for a ..._GraveNePasIgnorer class.
#define TAV_EXCEPTION_GRAVE(CLASSE, PARENT)                                                  \
    TAV_DETAIL_EXCEPTION(CLASSE, PARENT,                                                     \
                         bool EstGraveNePasIgnorer() const noexcept override { return true; })

// Ends an operation quietly: handlers that report errors say nothing about it.
TAV_EXCEPTION(EAbort, Exception)
// The collection library's errors (duplicate keys, positions out of range).
TAV_EXCEPTION(EListError, Exception)
// A checked conversion of an object to a class it does not belong to.
TAV_EXCEPTION(EInvalidCast, Exception)
// A value that cannot be converted, or a format template that does not fit its arguments.
TAV_EXCEPTION(EConvertError, Exception)
// A value outside the range of its type.
TAV_EXCEPTION(ERangeError, Exception)
// An object asked for an interface it does not have, where it must have it.
TAV_EXCEPTION(EIntfCastError, Exception)

[[noreturn]] void Abort();

// The collection library's refusal of a key already present: "Doublons non autorisés".
[[noreturn]] void LeverDoublonsNonAutorises();

// True for exceptions that a catch-all handler must let through.
bool EstExceptionGrave(const std::exception &AException) noexcept;

// In a catch (...) block: rethrows the current exception when it must not be swallowed.
void RelancerSiGrave();
