#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/RessourceNumeriqueKiosque.h"
#include "school/types/GenresKiosque.h"

#include <cstdint>

// A kiosk resource given to a subject, level, teacher or pupil, or to a whole genre.
struct TypeAttributionRessourceKiosque {
    uint32_t Ident;
    uint32_t NumeroRessourceNumeriqueKiosque; // never 0
    TypeGenreRessourceAttributionKiosque GenreRessource;
    uint32_t NumeroRessource; // 0: the whole genre
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAttributionRessourceKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRessourceNumeriqueKiosque), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource))

class TXiAttributionRessourceKiosque_Base
    : public TXiClientServeur<TypeAttributionRessourceKiosque> {
    TAV_CLASSE_XI(TXiAttributionRessourceKiosque_Base, TXiClientServeur_)
public:
    // The subjects, levels, teachers and pupils are reached through the genre association.
    TXiAttributionRessourceKiosque_Base(TXiClientServeur_ &AEleves, TXiClientServeur_ &AMatieres,
                                        TXiClientServeur_ &ANiveaux,
                                        TXiClientServeur_ &AProfesseurs,
                                        TXiRessourceNumeriqueKiosque &ARessources);
    void DeclarerReferencements() override;

protected:
    TXiRessourceNumeriqueKiosque &FRessources;
    using TIndex = TIndexComparaison<TypeAttributionRessourceKiosque>;
    TIndex *FIndexRessourceGenreNumero, *FIndexGenreNumero;
};

class TXiAttributionRessourceKiosque : public TXiAttributionRessourceKiosque_Base {
    TAV_CLASSE_XI(TXiAttributionRessourceKiosque, TXiAttributionRessourceKiosque_Base)
public:
    using TXiAttributionRessourceKiosque_Base::TXiAttributionRessourceKiosque_Base;

    uint32_t NumeroAttribution(uint32_t ARessourceNumerique,
                               TypeGenreRessourceAttributionKiosque AGenre, uint32_t ANumero) const;
    // Whatever the resource, in key order.
    TCardinalDynArray AttributionsDeRessource(uint32_t ANumero,
                                              TypeGenreRessourceAttributionKiosque AGenre) const;
    TCardinalDynArray AttributionsDeRessourceNumerique(uint32_t ARessourceNumerique) const;
};
