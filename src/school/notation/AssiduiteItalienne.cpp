/*
 * Converts between the yearly attendance values and their labels, and derives a label from an
 * attendance rate.
 */
#include "school/notation/AssiduiteItalienne.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

// The macro joins its first two arguments into the name of the object that Libelles points to.
TAV_RESSOURCE(Type_AssiduiteItalienne, RS_Aucune, "Aucune")
TAV_RESSOURCE(Type_AssiduiteItalienne, RS_AuMoins3Quarts,
              "A fréquenté l'établissement durant les trois quarts de l'année")
TAV_RESSOURCE(Type_AssiduiteItalienne, RS_MoinsDes3QuartsAvecDispense,
              "N'a pas fréquenté l'établissement durant les trois quarts de l'année, mais a une "
              "dispense")
TAV_RESSOURCE(Type_AssiduiteItalienne, RS_MoinsDes3Quarts,
              "N'a pas fréquenté l'établissement durant les trois quarts de l'année")

namespace {
// Indexed by the enumeration's value, so the entries must keep its order.
constexpr const TChaineRessource *Libelles[] = {
    &Type_AssiduiteItalienne_RS_Aucune, &Type_AssiduiteItalienne_RS_AuMoins3Quarts,
    &Type_AssiduiteItalienne_RS_MoinsDes3QuartsAvecDispense,
    &Type_AssiduiteItalienne_RS_MoinsDes3Quarts};
} // namespace

QString LibelleAssiduiteItalienne(TypeAssiduiteAnnuelleItalienne AValeur) {
    return TexteRessourceDe(Libelles, size_t(AValeur));
}

TypeAssiduiteAnnuelleItalienne AssiduiteItalienneDeLibelle(const QString &ALibelle) {
    // The match is exact, case and accents included; a text found nowhere gives taaiNone.
    for (size_t i = 0; i < std::size(Libelles); ++i)
        if (TexteRessourceDe(Libelles, i) == ALibelle) return TypeAssiduiteAnnuelleItalienne(i);
    return taaiNone;
}

QString LibelleAssiduiteSelonTaux(double ATaux, bool &AMoinsDesTroisQuarts) {
    AMoinsDesTroisQuarts = false;
    TypeAssiduiteAnnuelleItalienne v = taaiNone;
    // The rate is a fraction, not a percentage: 0.75 counts as three quarters reached, 0.74 does
    // not, and 80 gives taaiNone with the flag false. The label with a dispensation is never
    // chosen here, as the rate cannot tell.
    if (ATaux <= 1.0) {
        AMoinsDesTroisQuarts = ATaux < 0.75;
        v = AMoinsDesTroisQuarts ? taaiMoinsDes3Quarts : taaiAuMoinsles3Quarts;
    }
    return LibelleAssiduiteItalienne(v);
}
