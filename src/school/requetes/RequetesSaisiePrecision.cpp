/*
 * Gathers precision entries relation by relation, either as the group ranks of one relation or as
 * the entry numbers of a whole course over some weeks. Each method fills a local list and hands it
 * to the caller's set in a single Assign.
 */
#include "school/requetes/RequetesSaisiePrecision.h"

#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"

void TRequetesSaisiePrecision::IndicesGroupesRessourcePrimaire(TypeEnsembleInteger &AResultat,
                                                               uint32_t ARelation) const {
    QList<int32_t> indices;
    // Entries of another form than fpRessourcePrimaire are skipped, their rank playing no part in
    // the answer.
    for (const uint32_t n : FSaisies.SaisiesDeRelation(ARelation))
        if (const TypeSaisiePrecision *s = FSaisies.Get(n);
            s->FormePrecision == fpRessourcePrimaire)
            indices.append(s->IndiceGroupePrecision);
    AResultat.Assign(indices);
}

void TRequetesSaisiePrecision::SaisiesDeCoursSurDomaine(TypeEnsembleCardinal &AResultat,
                                                        uint32_t ACours,
                                                        const TypeDomaine &ADomaine) const {
    TCardinalDynArray saisies;
    for (const uint32_t relation :
         FRelationsCoursRessource.RelationsDuCoursSurDomaine(ACours, ADomaine))
        saisies.append(FSaisies.SaisiesDeRelation(relation));
    AResultat.Assign(saisies);
}
