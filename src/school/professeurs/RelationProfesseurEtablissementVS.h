#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Etablissement.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// An establishment a teacher also works in, as school life records it.
struct TypeRelationProfesseurEtablissementVS {
    uint32_t Ident;
    uint32_t NumeroProfesseur;    // never 0 nor the empty teacher; one row per pair
    uint32_t NumeroEtablissement; // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfesseurEtablissementVS, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroEtablissement))

class TXiRelationProfesseurEtablissementVS_Base
    : public TXiClientServeur<TypeRelationProfesseurEtablissementVS> {
    TAV_CLASSE_XI(TXiRelationProfesseurEtablissementVS_Base, TXiClientServeur_)
public:
    TXiRelationProfesseurEtablissementVS_Base(TXiEtablissement &AEtablissements,
                                              TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The empty teacher, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    TXiEtablissement &FEtablissements;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeRelationProfesseurEtablissementVS>;
    TIndex *FIndexProfesseurEtablissement; // unique
    TIndex *FIndexEtablissementProfesseur;
};

class TXiRelationProfesseurEtablissementVS : public TXiRelationProfesseurEtablissementVS_Base {
    TAV_CLASSE_XI(TXiRelationProfesseurEtablissementVS, TXiRelationProfesseurEtablissementVS_Base)
public:
    using TXiRelationProfesseurEtablissementVS_Base::TXiRelationProfesseurEtablissementVS_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AProfesseur, uint32_t AEtablissement) const;
    // By establishment number.
    TCardinalDynArray NumerosRelationsDeProfesseur(uint32_t AProfesseur) const;
    // By teacher number.
    TCardinalDynArray NumerosRelationsDEtablissement(uint32_t AEtablissement) const;
    // The teacher's establishments, by number.
    TCardinalDynArray EtablissementsDeProfesseur(uint32_t AProfesseur) const;
};
