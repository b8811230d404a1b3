#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TXiGroupeGEP;
class TXiRelationCoursRessource;
class TXiRelationCoursServiceGEP;
class TXiRelationGroupeDivisionGEP;
class TXiServiceGEP;

// The national group names the course lists show.
class TRequetesServiceGEP : public TRequetesViVUR {
    TAV_CLASSE(TRequetesServiceGEP, TRequetesViVUR)
public:
    TRequetesServiceGEP(TXiRelationCoursServiceGEP &ARelationsCoursService,
                        TXiServiceGEP &AServices, TXiGroupeGEP &AGroupes,
                        TXiRelationCoursRessource &ARelationsCoursRessource,
                        TXiRelationGroupeDivisionGEP &ARelationsGroupeDivision)
        : FRelationsCoursService(ARelationsCoursService), FServices(AServices), FGroupes(AGroupes),
          FRelationsCoursRessource(ARelationsCoursRessource),
          FRelationsGroupeDivision(ARelationsGroupeDivision) {}

    // The national group of the course's first service of group kind; empty when none.
    void NomGroupeGEPDeCours(QString &AResultat, uint32_t ACours) const;
    // The group name of the course's only teacher relation on the domain, when it is that
    // national group's name exactly (case included); empty otherwise.
    void NomGroupeCommunDeCours(QString &AResultat, uint32_t ACours,
                                const TypeDomaine &ADomaine) const;

private:
    TXiRelationCoursServiceGEP &FRelationsCoursService;
    TXiServiceGEP &FServices;
    TXiGroupeGEP &FGroupes;
    TXiRelationCoursRessource &FRelationsCoursRessource;
    TXiRelationGroupeDivisionGEP &FRelationsGroupeDivision;
};
