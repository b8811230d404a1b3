/*
 * Walks outward from one course through the courses of the given groups, using the overlap test of
 * TChevauchementCours as the link between two courses, until a round reaches nothing new.
 */
#include "services/cours/CoursLiesParGroupes.h"

#include "services/cours/ChevauchementCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <QMap>

TCardinalDynArray CoursLiesParGroupes(TBaseViVur &ABase, uint32_t ACours,
                                      std::span<const uint32_t> AGroupes) {
    TCardinalDynArray reponse;
    if (!ABase.XiCours->Existe(ACours) || AGroupes.empty()) return reponse;
    const TypeDomaine semaines = ABase.XiCours->GetDomaineCours(ACours);
    QMap<uint32_t, TypeEnsembleCardinal> parGroupe;
    for (size_t k = 0; k < AGroupes.size(); ++k) {
        TypeEnsembleCardinal cours(
            std::span<const uint32_t>(ABase.XiRelationCoursRessource->CoursDeRessource(
                TypeGenreRessource::Groupe, AGroupes[k], TypeEnsembleStatut{EnseignementNormal},
                semaines, {}, false)));
        if (k == 0) cours.Remove(ACours);
        // Groups without a course are dropped, so the walk does not visit them.
        if (cours.Count() > 0) parGroupe.insert(AGroupes[k], cours);
    }
    TypeEnsembleCardinal atteints;
    TCardinalDynArray frontiere = {ACours};
    // Each round starts from the courses the last one found. If X meets Y and Y meets Z, Y comes
    // in round one and Z in round two, even if X and Z never meet. Reached courses are not taken
    // again, so the walk ends.
    while (!frontiere.isEmpty()) {
        TCardinalDynArray nouveaux;
        for (uint32_t x : frontiere)
            for (const TypeEnsembleCardinal &cours : parGroupe)
                for (uint32_t y : cours)
                    if (!atteints.Contains(y) && !nouveaux.contains(y) &&
                        TChevauchementCours::Existe(ABase, x, y))
                        nouveaux.append(y);
        for (uint32_t y : nouveaux) atteints.Add(y);
        frontiere = nouveaux;
    }
    for (uint32_t c : atteints) reponse.append(c);
    return reponse;
}
