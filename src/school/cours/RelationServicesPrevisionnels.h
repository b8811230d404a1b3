#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/GenreDureePrev.h"

#include <cstdint>

class TXiServicePrevisionnel;

// A forecast service grouped under a father service; a child has one father at most.
struct TypeRelationServicesPrevisionnels {
    uint32_t Ident;
    uint32_t NumeroServicePere;
    uint32_t NumeroServiceFils;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationServicesPrevisionnels, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroServicePere), TAV_CHAMP(NumeroServiceFils))

class TXiRelationServicesPrevisionnels_Base
    : public TXiClientServeur<TypeRelationServicesPrevisionnels> {
    TAV_CLASSE_XI(TXiRelationServicesPrevisionnels_Base, TXiClientServeur_)
public:
    explicit TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel &AServices);
    void DeclarerReferencements() override;

protected:
    TXiServicePrevisionnel &FServices;
    TIndexComparaison<TypeRelationServicesPrevisionnels> *FIndexPereFils;
    TIndexComparaison<TypeRelationServicesPrevisionnels> *FIndexFils; // unique
};

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
    TAV_CLASSE_XI(TXiRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels_Base)
public:
    using TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base;

    // 0 when the service has no father.
    uint32_t RelationDuFils(uint32_t AService) const;
    // By child.
    TCardinalDynArray RelationsDuPere(uint32_t APere) const;
    uint32_t PereDuService(uint32_t AService) const;
    // The children, and with ARecursif every descendant, depth first. A service met twice in
    // one walk (a cycle a damaged file or an import holds) is entered and listed once; the
    // father is never its own descendant.
    TypeEnsembleCardinal ServicesFils(uint32_t APere, bool ARecursif) const;
    // The same, read through the father's links.
    TCardinalDynArray ServicesFilsParRelations(uint32_t APere, bool ARecursif) const;
    // Over the direct children that exist and are no fathers; 0 unless APere is a father
    // that groups nothing.
    TypeDuree DureeDesFils(uint32_t APere, TypeGenreDureePrev AGenre) const;
    // The first direct child, ascending, not made by hand, with hours of that kind.
    bool PremierFilsAvecDuree(uint32_t APere, TypeGenreDureePrev AGenre, uint32_t &AFils) const;
    // No direct child was made by hand.
    bool FilsTousAutomatiques(uint32_t APere) const;

private:
    // A father that is no grouping.
    bool EstPereSimple(uint32_t AService) const;
    void AjouterFils(uint32_t APere, bool ARecursif, bool AParRelations, TypeEnsembleCardinal &AVus,
                     TypeEnsembleCardinal &AFils) const;
};
