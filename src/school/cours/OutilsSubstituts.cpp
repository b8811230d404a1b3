/*
 * Converts rights precisions between one flat list and six arrays, one per kind of holder.
 * Flattening groups the elements by category, so a round trip keeps them all but may change their
 * order.
 */
#include "school/cours/OutilsSubstituts.h"

#include "core/socle/Exceptions.h"

#include <QString>

using namespace Qt::StringLiterals;

TypeRecModelePrecisionsDroitsTmp::TypeRecModelePrecisionsDroitsTmp(
    const TypeModelePrecisionsDroitsTmp &AModeles) {
    // The position is the category, so this order must match the ordinals of the holder's kind.
    TypeModelePrecisionsDroitsTmp *parCategorie[] = {&ModelesGroupeUtilisateur, &ModelesUtilisateur,
                                                     &ModelesProfilProfesseur,  &ModelesProfesseur,
                                                     &ModelesProfilPersonnel,   &ModelesPersonnel};
    // A category read from outside must not pick an array that does not exist.
    for (const auto &m : AModeles)
        if (m.Categorie() >= std::size(parCategorie))
            throw Exception(u"Catégorie de précision de droits invalide : %1"_s.arg(m.Categorie()));
    // Starts only once each category has passed the check. Categories 3, 0, 3 put the first and
    // third elements in ModelesProfesseur.
    for (const auto &m : AModeles) parCategorie[m.Categorie()]->append(m);
}

TypeRecModelePrecisionsDroitsTmp::operator TypeModelePrecisionsDroitsTmp() const {
    TypeModelePrecisionsDroitsTmp r;
    for (const auto *a : {&ModelesGroupeUtilisateur, &ModelesUtilisateur, &ModelesProfilProfesseur,
                          &ModelesProfesseur, &ModelesProfilPersonnel, &ModelesPersonnel})
        r.append(*a);
    return r;
}
