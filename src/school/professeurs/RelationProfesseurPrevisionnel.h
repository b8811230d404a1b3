#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiProfesseurPrevisionnel;

// A forecast teacher service grouped under a father service; a child has one father at most.
struct TypeRelationProfesseurPrevisionnel {
    uint32_t Ident;
    uint32_t NumeroPere;
    uint32_t NumeroFils;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfesseurPrevisionnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPere), TAV_CHAMP(NumeroFils))

class TXiRelationProfesseurPrevisionnel_Base
    : public TXiClientServeur<TypeRelationProfesseurPrevisionnel> {
    TAV_CLASSE_XI(TXiRelationProfesseurPrevisionnel_Base, TXiClientServeur_)
public:
    explicit TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel &AServices);
    void DeclarerReferencements() override;

protected:
    TXiProfesseurPrevisionnel &FServices;
    TIndexComparaison<TypeRelationProfesseurPrevisionnel> *FIndexPereFils;
    TIndexComparaison<TypeRelationProfesseurPrevisionnel> *FIndexFils; // unique
};

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
    TAV_CLASSE_XI(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base)
public:
    using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;

    // 0 when the service has no father.
    uint32_t RelationDuFils(uint32_t AService) const;
    bool EstFils(uint32_t AService) const { return RelationDuFils(AService) != 0; }
    // By child.
    TCardinalDynArray RelationsDuPere(uint32_t APere) const;
    uint32_t PereOuLuiMeme(uint32_t AService) const;
    // The whole subtree below the father, depth first. A service met twice in one walk (a
    // cycle a damaged file or an import holds) is entered and listed once.
    TypeEnsembleCardinal RelationsDescendantes(uint32_t APere) const;
    // The descendants that exist; a missing child hides its own descendants.
    TypeEnsembleCardinal FilsDescendants(uint32_t APere) const;

    // In the order of the teacher's index of the service table; children only when asked.
    TCardinalDynArray ServicesSouhaitesPour(uint32_t AProfesseur, bool AAvecFils) const;
    TCardinalDynArray ServicesProposesA(uint32_t AProfesseur, bool AAvecFils) const;
    // Those of ServicesProposesA in the discipline that want a teacher of that discipline.
    TCardinalDynArray ServicesProposesDansDiscipline(uint32_t ADiscipline, uint32_t AProfesseur,
                                                     bool AAvecFils) const;

private:
    void AjouterDescendants(uint32_t APere, TypeEnsembleCardinal &AVus,
                            TypeEnsembleCardinal *ALiens, TypeEnsembleCardinal *AFils) const;
    TCardinalDynArray SansFils(const TCardinalDynArray &AServices, bool AAvecFils) const;
};
