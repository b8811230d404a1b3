/*
 * Gathers the courses of the grouped rooms in one set, then passes them to the course service with
 * the whole selection, dated by the standard effect date of the base.
 */
#include "services/outils/RemplacementSallesParGroupes.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/grilles/DatesEffet.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "core/conteneurs/EnsembleCardinal.h"

void RemplacerSallesParGroupes(TBaseViVur &ABase, std::span<const uint32_t> ASalles,
                               const TypeDomaine &ASemaines) {
    TypeEnsembleCardinal cours;
    // A group number of 0 means no group. With rooms 4 (group 0) and 7 (group 2), only the courses
    // of 7 enter the set.
    for (const uint32_t salle : ASalles)
        if (ABase.XiRelationSalles->GetGroupeDeSalle(salle) != 0)
            ABase.XiRelationCoursRessource->AjouterCoursDeRessource(
                cours, TypeGenreRessource::Salle, salle, TypeEnsembleStatut::Plein(), ASemaines,
                TypeParentesCours{});
    const QList<uint32_t> nosCours = cours.Items();
    const TPtr<IServiceCours> service = AccesServiceCours(ABase);
    service->RetablirGroupesDeSalles(DatesEffetStdDeBase(ABase).ActionStd(), ASalles, nosCours,
                                     ASemaines);
}
