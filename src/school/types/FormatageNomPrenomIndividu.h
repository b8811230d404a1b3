#pragma once

#include "school/types/ModeNomEtPrenom.h"

#include <QString>
#include <QStringList>

// A person's name in one of the layouts. Surname and first names keep their case; only an
// initial is put in capitals. The result is trimmed.
QString NomPrenomSelonMode(const QString &ANom, const QStringList &APrenoms,
                           const QString &ACivilite, TypeModeNomEtPrenom AMode);
