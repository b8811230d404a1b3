#pragma once

// Pupils of the study-supervision tests: in a class or part over the test year (36 weeks
// from Monday 4 September 2023).

#include "school/BaseEcoleEssai.h"

#include "school/classes/RelationRessourceEleve.h"
#include "school/types/GenreRessource.h"

inline uint32_t InscrireEleve(TBaseEcoleEssai &ABase, uint32_t AEleve, TypeGenreRessource AGenre,
                              uint32_t ARessource) {
    TypeRelationRessourceEleve l;
    ABase.XiRelationRessourceEleve->ValeursParDefautDe(l);
    l.GenreRessource = AGenre;
    l.NumeroRessource = ARessource;
    l.NumeroEleve = AEleve;
    l.DateDebut = 45173;
    l.DateFin = 45424;
    return ABase.XiRelationRessourceEleve->Creer(l);
}
