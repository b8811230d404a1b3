#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/types/GenreRelationRessourceGEP.h"

#include <cstdint>

// A national division within a national class (a class part) or a national group (a
// component).
struct TypeRelationGroupeDivisionGEP {
    uint32_t Ident;
    TypeGenreRelationRessourceGEP GenreRelationRessourceGEP;
    uint32_t NumeroGroupe; // a division for tgr_ClassePartie, a group for tgr_GroupeComposante
    uint32_t NumeroDivision;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationGroupeDivisionGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRelationRessourceGEP), TAV_CHAMP(NumeroGroupe),
                             TAV_CHAMP(NumeroDivision))

class TXiRelationGroupeDivisionGEP_Base : public TXiClientServeur<TypeRelationGroupeDivisionGEP> {
    TAV_CLASSE_XI(TXiRelationGroupeDivisionGEP_Base, TXiClientServeur_)
public:
    // The groups are reached through the genre association.
    TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP &ADivisions, TXiClientServeur_ &AGroupes);
    void DeclarerReferencements() override;

protected:
    TXiDivisionGEP &FDivisions;
    using TIndex = TIndexComparaison<TypeRelationGroupeDivisionGEP>;
    TIndex *FIndexGenreGroupeDivision, *FIndexGenreDivisionGroupe, *FIndexDivision;
};

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
    TAV_CLASSE_XI(TXiRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP_Base)
public:
    using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;

    uint32_t NumeroRelation(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe,
                            uint32_t ADivision) const;
    // Whatever their kind.
    TCardinalDynArray RelationsDeDivision(uint32_t ADivision) const;
    // By division.
    TCardinalDynArray RelationsDeGroupe(uint32_t AGroupe,
                                        TypeGenreRelationRessourceGEP AGenre) const;
    TCardinalDynArray RelationsComposantesDeGroupe(uint32_t AGroupe) const;
    // The parts of a national class, in division order.
    TCardinalDynArray DivisionsDeClasse(uint32_t AClasse) const;
    // The first national class the part belongs to; 0 when none.
    uint32_t ClasseDeDivision(uint32_t ADivision) const;
    void DivisionsComposantesDeGroupe(TypeEnsembleCardinal &AResultat, uint32_t AGroupe) const;
    // The class of each component division, 0 for one without class.
    void ClassesDesComposantesDeGroupe(TypeEnsembleCardinal &AResultat, uint32_t AGroupe) const;
};
