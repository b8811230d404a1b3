#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <span>

class TXiMateriel;
class TXiPersonnel;
class TXiProfesseur;
class TXiSalle;

// The genres of individuals that may manage a resource.
inline constexpr TypeGenresIndividuAuteur GenresGestionnaires{GIA_Personnel, GIA_Professeur};

// A manager of a resource (in practice a room or an item of equipment); a resource has each
// manager once.
struct TypeRelationRessourceGestionnaire {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of its genre; never 0
    TypeGenreIndividuAuteur GenreGestionnaire;
    uint32_t NumeroGestionnaire; // in the table of its genre; never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRessourceGestionnaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(GenreGestionnaire), TAV_CHAMP(NumeroGestionnaire))

class TXiRelationRessourceGestionnaire
    : public TXiClientServeur<TypeRelationRessourceGestionnaire> {
    TAV_CLASSE_XI(TXiRelationRessourceGestionnaire, TXiClientServeur_)
public:
    // None is held: both sides are referenced through the genre association.
    TXiRelationRessourceGestionnaire(TXiMateriel &, TXiPersonnel &, TXiProfesseur &, TXiSalle &);
    void DeclarerReferencements() override;

    // 0 when none.
    uint32_t NumeroRelation(TypeGenreRessource AGenreRessource, uint32_t ARessource,
                            TypeGenreIndividuAuteur AGenreGestionnaire,
                            uint32_t AGestionnaire) const;
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    TCardinalDynArray RelationsDeGestionnaire(uint32_t AGestionnaire,
                                              TypeGenreIndividuAuteur AGenre) const;
    // The managers of the resource, by increasing row number.
    TypeIndividuAuteurDynArray GestionnairesDeRessource(uint32_t ARessource,
                                                        TypeGenreRessource AGenre) const;
    // The rows linking one of the resources to one of the individuals of the managers'
    // genres (the others are ignored); never 0.
    TypeEnsembleCardinal
    RelationsDeRessourcesEtGestionnaires(TypeGenreRessource AGenre,
                                         std::span<const uint32_t> ARessources,
                                         const TypeRecIndividusAuteur &AIndividus) const;
    // For one resource; 0 is among them when a given manager has no row for it.
    TypeEnsembleCardinal
    RelationsDeRessourceEtGestionnaires(TypeGenreRessource AGenre, uint32_t ARessource,
                                        const TypeRecIndividusAuteur &AIndividus) const;

private:
    TIndexComparaison<TypeRelationRessourceGestionnaire> *FIndexRelation; // unique
    TIndexComparaison<TypeRelationRessourceGestionnaire> *FIndexRessource;
    TIndexComparaison<TypeRelationRessourceGestionnaire> *FIndexGestionnaire;
};
