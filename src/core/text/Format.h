#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// The system's message templates use the runtime's format syntax:
// %[index:][-][width][.precision]type with the types d, u, x (upper-case hexadecimal)
// and s, and %% for a percent sign. A missing argument or an unknown type raises
// EConvertError, as the templates are the program's own and a mismatch is a fault.
QString Format(const QString &AFormat, const QVariantList &AArguments);

template <class... A>
QString Format(const QString &AFormat, const A &...AArguments) {
    return Format(AFormat, QVariantList{QVariant::fromValue(AArguments)...});
}
