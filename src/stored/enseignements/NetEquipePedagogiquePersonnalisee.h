#pragma once

#include "stored/professeurs/RelationGroupeDiffereeVuz.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/enseignements/EquipePedagogiquePersonnalisee.h"

#include <cstdint>

// "EQUIPEPEDAGOGIQUEPERSONNALISEE": one change of a class's teaching team, the class required,
// the resource required in the table of its genre (a genre past the enumeration is refused; a
// group, stored later, is looked up once the groups are read).
struct TypeNetEquipePedagogiquePersonnalisee {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentClasse;
    TypePersonnalisationEquipePedagogique Personnalisation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEquipePedagogiquePersonnalisee, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(Personnalisation))

struct TDescriptionNetEquipePedagogiquePersonnalisee {
    static const TReferenceVuz<TypeEquipePedagogiquePersonnalisee,
                               TypeNetEquipePedagogiquePersonnalisee>
        References[1];
    static const TReferenceGenreVuz<TypeEquipePedagogiquePersonnalisee,
                                    TypeNetEquipePedagogiquePersonnalisee>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
        AVers.Personnalisation = ADe.Personnalisation;
    }
};

class TNetEquipePedagogiquePersonnalisee
    : public TNetRelationGroupeDiffereeVuz<TypeEquipePedagogiquePersonnalisee,
                                           TypeNetEquipePedagogiquePersonnalisee,
                                           TDescriptionNetEquipePedagogiquePersonnalisee,
                                           &TypeNetEquipePedagogiquePersonnalisee::GenreRessource,
                                           &TypeNetEquipePedagogiquePersonnalisee::IdentRessource> {
    TAV_CLASSE(TNetEquipePedagogiquePersonnalisee, TNetViVur)
public:
    using TNetRelationGroupeDiffereeVuz::TNetRelationGroupeDiffereeVuz;
};

// Stored from 2017.
struct TInstanciateurEquipePedagogiquePersonnalisee {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
