#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiRelationCoursRessource;
class TXiSaisiePrecision;

// What the precision entries of complex courses answer.
class TRequetesSaisiePrecision : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSaisiePrecision, TRequetesViVUR)
public:
    TRequetesSaisiePrecision(TXiSaisiePrecision &ASaisies,
                             TXiRelationCoursRessource &ARelationsCoursRessource)
        : FSaisies(ASaisies), FRelationsCoursRessource(ARelationsCoursRessource) {}

    // The group ranks the relation's primary-resource entries are about.
    void IndicesGroupesRessourcePrimaire(TypeEnsembleInteger &AResultat, uint32_t ARelation) const;
    // The entries of the course's relations whose weeks meet the domain.
    void SaisiesDeCoursSurDomaine(TypeEnsembleCardinal &AResultat, uint32_t ACours,
                                  const TypeDomaine &ADomaine) const;

private:
    TXiSaisiePrecision &FSaisies;
    TXiRelationCoursRessource &FRelationsCoursRessource;
};
