/*
 * Finds the national group name of a course by going from its service relations to the service and
 * then to the group. The second method keeps the teacher's group name only when both names agree.
 */
#include "school/requetes/RequetesServiceGEP.h"

#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/GroupeGEP.h"

void TRequetesServiceGEP::NomGroupeGEPDeCours(QString &AResultat, uint32_t ACours) const {
    AResultat.clear();
    for (const uint32_t n : FRelationsCoursService.RelationsDeCours(ACours)) {
        const TypeServiceGEP *service =
            FServices.Get(FRelationsCoursService.Get(n)->NumeroServiceGEP);
        if (!service || !service->EstUnGroupe()) continue;
        if (const TypeGroupeGEP *groupe = FGroupes.Get(service->NumeroGroupe))
            AResultat = groupe->Nom;
        // The first group service settles the answer, even when its group row is missing and the
        // name stays empty.
        return;
    }
}

void TRequetesServiceGEP::NomGroupeCommunDeCours(QString &AResultat, uint32_t ACours,
                                                 const TypeDomaine &ADomaine) const {
    AResultat = FRelationsCoursRessource.NomGroupeDuProfesseurUnique(ACours, ADomaine);
    // Without a teacher's group name there is nothing to compare, and the empty result stands.
    if (AResultat.isEmpty()) return;
    QString nomGEP;
    NomGroupeGEPDeCours(nomGEP, ACours);
    if (AResultat != nomGEP) AResultat.clear();
}
