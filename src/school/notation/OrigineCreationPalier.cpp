/*
 * Converts national level codes to origins and back through a single table of pairs, so one new
 * row serves both directions.
 */
#include "school/notation/OrigineCreationPalier.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// "P7" is no level's code.
const std::array<std::pair<TypeOrigineCreationPalier, QString>, 7> CodesPredefinis{{
    {OCPA_Cycle2, u"P1"_s},
    {OCPA_Cycle3, u"P2"_s},
    {OCPA_Cycle4, u"P3"_s},
    {OCPA_Lycee, u"P4"_s},
    {OCPA_Superieur, u"P5"_s},
    {OCPA_BacPro, u"P6"_s},
    {OCPA_BacProAdministratif, u"P8"_s},
}};
} // namespace

TypeOrigineCreationPalier CodeVersOrigineCreationPalier(const QString &ACode) {
    if (ACode == u"PP"_s || ACode == u"P11"_s || ACode == u"P12"_s) return OCPA_Personnalise;
    for (const auto &[origine, code] : CodesPredefinis)
        if (code == ACode) return origine;
    return OCPA_Utilisateur;
}

QString OrigineCreationPalierVersCode(TypeOrigineCreationPalier AOrigine) {
    // Customised levels have no row, so the trip is one-way: "P11" reads as OCPA_Personnalise,
    // which gives no code back.
    for (const auto &[origine, code] : CodesPredefinis)
        if (origine == AOrigine) return code;
    return {};
}
