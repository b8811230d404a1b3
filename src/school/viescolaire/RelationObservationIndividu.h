#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TXiObservation;
class TXiPersonnel;
class TXiProfesseur;

// An individual linked to an observation kind; a person is linked to a kind once.
struct TypeRelationObservationIndividu {
    uint32_t Ident;
    uint32_t NumeroObservation; // never 0
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the table of its genre; 0 accepted
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationObservationIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroObservation), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu))

class TXiRelationObservationIndividu : public TXiClientServeur<TypeRelationObservationIndividu> {
    TAV_CLASSE_XI(TXiRelationObservationIndividu, TXiClientServeur_)
public:
    // The staff and teachers are not held: the individual is referenced by genre.
    TXiRelationObservationIndividu(TXiObservation &AObservations, TXiPersonnel &, TXiProfesseur &);
    void DeclarerReferencements() override;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre,
                            uint32_t AObservation) const;
    TCardinalDynArray RelationsDObservation(uint32_t AObservation) const;
    // By observation.
    TCardinalDynArray RelationsDIndividu(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;

private:
    TXiObservation &FObservations;
    TIndexComparaison<TypeRelationObservationIndividu> *FIndexIndividuObservation; // unique
    TIndexComparaison<TypeRelationObservationIndividu> *FIndexObservation;
};
