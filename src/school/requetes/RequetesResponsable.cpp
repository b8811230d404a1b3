#include "school/requetes/RequetesResponsable.h"

#include "school/familles/RelationEleveResponsable.h"
#include "school/requetes/RequetesEleve.h"

void TRequetesResponsable::ClassesDesElevesDeResponsable(TypeEnsembleCardinal &AClasses,
                                                         uint32_t AResponsable) const {
    AClasses.Clear();
    for (const uint32_t eleve : FRelations.ElevesDeResponsable(AResponsable))
        for (const uint32_t classe : FEleves.ClassesDEleveSurAnnee(eleve)) AClasses.Add(classe);
    if (AClasses.Count() == 0) AClasses.Add(0u);
}
