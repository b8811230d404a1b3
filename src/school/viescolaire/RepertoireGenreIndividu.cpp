/*
 * Picks a folder name from a constant table, first by country and then by kind of person. An
 * unexpected country or kind gives an empty string.
 */
#include "school/viescolaire/RepertoireGenreIndividu.h"

#include <array>

namespace {
struct TNoms {
    const char16_t *Professeurs, *Eleves, *Personnels;
};
// Shared by several countries, so changing a word here changes the folder name for each of them.
constexpr TNoms Francais{u"ENSEIGNANTS", u"ELEVES", u"PERSONNELS"};
constexpr TNoms Anglais{u"TEACHERS", u"STUDENT", u"STAFF"};

// By TypePaysDistribution.
constexpr std::array<TNoms, 10> NomsParPays{{
    Francais,                                        // FRANCE
    {u"DOCENTI", u"ALUNNI", u"PERSONALE"},           // ITALIE
    Francais,                                        // BELGIQUE
    Francais,                                        // SUISSE
    {u"LEERKRACHTEN", u"LEEERLINGEN", u"PERSONEEL"}, // PAYSBAS
    Francais,                                        // ALLEMAGNE
    Anglais,                                         // ANGLETERRE
    Francais,                                        // MAROC
    Francais,                                        // CANADA
    Anglais,                                         // USA
}};
} // namespace

QString NomRepertoireGenreIndividu(TypeGenreIndividu AGenre, TypePaysDistribution APays) {
    // The rows are indexed directly by the country value, so the range is checked first.
    // Converting to size_t also turns a negative value into a very large one, which this single
    // test rejects.
    if (size_t(APays) >= NomsParPays.size()) return QString();
    const TNoms &noms = NomsParPays[APays];
    switch (AGenre) {
    case GI_Professeur: return QString::fromUtf16(noms.Professeurs);
    case GI_Eleve: return QString::fromUtf16(noms.Eleves);
    case GI_Personnel: return QString::fromUtf16(noms.Personnels);
    default: return QString();
    }
}
