#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <array>
#include <cstdint>

// The kind of a source of identifiers. Ordinals are the stored values.
enum TypeGenreSourceIdentifiant : uint8_t {
    gsiInconnu,
    gsiDelegationAuthentification, // an identity provider authentication is delegated to
    gsiPartenaire,
    gsiAnneeAnterieure, // the previous year's base
    gsiGraineInternePourPartenaire,
    gsiServicesCloud,
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreSourceIdentifiant, u"gsiInconnu",
                          u"gsiDelegationAuthentification", u"gsiPartenaire", u"gsiAnneeAnterieure",
                          u"gsiGraineInternePourPartenaire", u"gsiServicesCloud")

// The partner names of the identifier sources, as partners' files write them.
inline const std::array<QString, 3> &NomsPartenairesSourceIdentifiant() {
    static const std::array<QString, 3> noms{
        QStringLiteral("Inconnu"), QStringLiteral("PLURILOGIC"), QStringLiteral("LAGAPEO")};
    return noms;
}
