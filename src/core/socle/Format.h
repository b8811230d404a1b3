#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// The system's message templates use the runtime's format syntax:
// %[index:][-][width][.precision]type, where width and precision may be "*" (taken from
// the next argument), and %% for a percent sign. Types:
// - d (signed), u (unsigned), x (upper-case hexadecimal): integers; the precision is a
//   minimum number of digits; a negative value held on 32 bits prints as 32 bits with u, x;
// - f (fixed, 2 decimals by default), n (the same with thousands separators), e
//   (scientific, 15 digits by default, "E+ddd"): numbers, with the locale's separators;
// - p: a pointer, 16 hexadecimal digits;
// - s: a QString or a QChar; the precision is a maximum length.
// Widths, precisions and indexes go up to 4096; a negative "*" argument gives none.
// An argument of another type, a missing argument or an unknown type raises EConvertError,
// as the templates are the program's own and a mismatch is a fault.
QString Format(const QString &AFormat, const QVariantList &AArguments);

template <class... A> QString Format(const QString &AFormat, const A &...AArguments) {
    return Format(AFormat, QVariantList{QVariant::fromValue(AArguments)...});
}
