#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/PeriodeNotation.h"

#include <cstdint>

// An assessment counts in a service, in a main grading period and maybe a second one; one
// link per assessment and service.
struct TypeRelationDevoirService {
    uint32_t Ident;
    uint32_t NumeroDevoir;                    // required
    uint32_t NumeroService;                   // required
    uint32_t NumeroPeriodeNotationPrincipale; // required
    uint32_t NumeroPeriodeNotationSecondaire; // 0 when none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDevoirService, TAV_CHAMP(Ident), TAV_CHAMP(NumeroDevoir),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(NumeroPeriodeNotationPrincipale),
                             TAV_CHAMP(NumeroPeriodeNotationSecondaire))

class TXiRelationDevoirService_Base : public TXiClientServeur<TypeRelationDevoirService> {
    TAV_CLASSE_XI(TXiRelationDevoirService_Base, TXiClientServeur_)
public:
    TXiRelationDevoirService_Base(TXrEverer &ADevoirs, TXiPeriodeNotation &APeriodes,
                                  TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXrEverer &FDevoirs;
    TXiPeriodeNotation &FPeriodes;
    TXiService &FServices;
    TIndexComparaison<TypeRelationDevoirService> *FIndexDevoirService; // unique
    TIndexComparaison<TypeRelationDevoirService> *FIndexServiceDevoir;
    TIndexComparaison<TypeRelationDevoirService> *FIndexServicePrincipale;
    TIndexComparaison<TypeRelationDevoirService> *FIndexServiceSecondaire;
    TIndexComparaison<TypeRelationDevoirService> *FIndexPrincipale;
    TIndexComparaison<TypeRelationDevoirService> *FIndexSecondaire;
};

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
    TAV_CLASSE_XI(TXiRelationDevoirService, TXiRelationDevoirService_Base)
public:
    using TXiRelationDevoirService_Base::TXiRelationDevoirService_Base;

    // The main period is the one holding the first-trimester slot at the call, or 0.
    void ValeursParDefautDe(TypeRelationDevoirService &ARecord) const override;

    uint32_t RelationDeDevoirEtService(uint32_t ADevoir, uint32_t AService) const;
    // In index order: by service for an assessment, by second period for a service.
    TCardinalDynArray RelationsDeDevoir(uint32_t ADevoir) const;
    TCardinalDynArray RelationsDeService(uint32_t AService) const;
    TCardinalDynArray RelationsDePeriodePrincipale(uint32_t APeriode) const;
    TCardinalDynArray RelationsDePeriodeSecondaire(uint32_t APeriode) const;
    TCardinalDynArray ServicesDeDevoir(uint32_t ADevoir) const;
    uint32_t PremierServiceDeDevoir(uint32_t ADevoir) const;
    TCardinalDynArray DevoirsDeService(uint32_t AService) const;
    uint32_t GetPeriodeSecondaire(uint32_t ANumero) const;
    uint32_t PeriodePrincipaleDeDevoirEtService(uint32_t ADevoir, uint32_t AService) const;
    uint32_t PeriodeSecondaireDeDevoirEtService(uint32_t ADevoir, uint32_t AService) const;
    uint32_t ClasseDuServiceDeRelation(uint32_t ANumero) const;
    // Every main and second period of the assessment's links, once.
    TypeEnsembleCardinal PeriodesDeDevoir(uint32_t ADevoir) const;
    // The same operations under the names their later readers use.
    TCardinalDynArray RelationsDuDevoir(uint32_t ADevoir) const {
        return RelationsDeDevoir(ADevoir);
    }
    TCardinalDynArray DevoirsDuService(uint32_t AService) const {
        return DevoirsDeService(AService);
    }
    uint32_t PremierServiceDuDevoir(uint32_t ADevoir) const {
        return PremierServiceDeDevoir(ADevoir);
    }
};
