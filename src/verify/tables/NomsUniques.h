#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The name without its leading and trailing characters of code up to the blank's (control
// characters included), as the stored names were trimmed when they were entered.
QString SansBlancsAutour(const QString &ANom);

// The trimmed name kept unique for a correction: ANom itself when APris says it is free,
// else ANom followed by "_1", "_2" ... "_<ABorne - 1>", the first free one; empty when every
// candidate is taken, so that the row is not renamed and its next attempt deletes it.
QString NomLibreApresTrim(const QString &ANom, const std::function<bool(const QString &)> &APris,
                          int32_t ABorne = 99);
