#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TXiClasse;
class TXiJourDeCycle;
class TXiPersonnel;
class TXiProfesseur;

// A day of the cycle on which a resource takes half board.
struct TypeRelationRessourceJourDemiPension {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of GenreRessource; with the day, unique
    uint32_t NumeroJourDeCycle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRessourceJourDemiPension, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(NumeroJourDeCycle))

class TXiRelationRessourceJourDemiPension_Base
    : public TXiClientServeur<TypeRelationRessourceJourDemiPension> {
    TAV_CLASSE_XI(TXiRelationRessourceJourDemiPension_Base, TXiClientServeur_)
public:
    // The resources are reached through the genre association; only the days are read.
    TXiRelationRessourceJourDemiPension_Base(TXiClasse &AClasses, TXiJourDeCycle &AJours,
                                             TXiPersonnel &APersonnels,
                                             TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiJourDeCycle &FJours;
    TIndexComparaison<TypeRelationRessourceJourDemiPension> *FIndexRessourceJour; // unique
    TIndexComparaison<TypeRelationRessourceJourDemiPension> *FIndexJour;
};

class TXiRelationRessourceJourDemiPension : public TXiRelationRessourceJourDemiPension_Base {
    TAV_CLASSE_XI(TXiRelationRessourceJourDemiPension, TXiRelationRessourceJourDemiPension_Base)
public:
    using TXiRelationRessourceJourDemiPension_Base::TXiRelationRessourceJourDemiPension_Base;

    // 0 when none.
    uint32_t NumeroDeRelation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AJour) const;
    // The same under the name the credential and half-board callers know it by.
    uint32_t NumeroRelationJour(TypeGenreRessource AGenre, uint32_t ARessource,
                                uint32_t AJour) const {
        return NumeroDeRelation(AGenre, ARessource, AJour);
    }
    // In index order (by day number).
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    // The 0-based position in the cycle of the row's day; -1 when the row or its day is
    // gone.
    int32_t IndiceJourDeRelation(uint32_t ARelation) const;
};
