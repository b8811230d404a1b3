/*
 * Turns the text name of a teaching genre into its enum value by searching a fixed list.
 */
#include "school/enseignements/GenreEnseignement.h"

#include <array>

bool GenreEnseignementDeNom(const QString &ATexte, TypeGenreEnseignement &AGenre) {
    // The position is the result, so the order must follow the enum: EnsLV is at 5 in both.
    static const std::array<QStringView, 9> noms = {
        u"EnsCommun",        u"EnsSpecifique",          u"EnsSpecifiqueOptionnel",
        u"EnsSpecialite",    u"EnsFacultatif",          u"EnsLV",
        u"EnsLVFacultative", u"EnsSectionLinguistique", u"EnsAutres"};
    for (size_t i = 0; i < noms.size(); ++i)
        if (ATexte == noms[i]) {
            AGenre = TypeGenreEnseignement(i);
            return true;
        }
    return false;
}
