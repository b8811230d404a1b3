/*
 * Links an incident to the punishments and sanctions given for it. A measure is a pair of genre
 * and number, so both kinds share one table and one set of lookups. The row lookups search the
 * indexes and return row numbers; IncidentsDeRessource and RessourcesDIncident build on them,
 * fetching each row to collect the number at its other end.
 */
#include "school/viescolaire/RelationIncidentSanction.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Incident.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationIncidentSanction;

TXiRelationIncidentSanction::TXiRelationIncidentSanction(TXiIncident &AIncidents, TXiPunition &,
                                                         TXiSanction &)
    : TXiClientServeur(u"TXiRelationIncidentSanction"_s), FIncidents(AIncidents) {
    // Field order matters: the incident alone, the incident with a genre, and the full triple are
    // each a leading part of this key, so one index serves three lookups.
    FIndexIncidentRessource =
        CreerIndex(true, {u"NumeroIncident"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexRessource = CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s});
    for (auto *index : {FIndexIncidentRessource, FIndexRessource})
        Referencements().ProposerIndex(*index);
}

void TXiRelationIncidentSanction::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroIncident"_s}, &FIncidents, false);
    // NumeroRessource points to a different table depending on GenreRessource, so the reference is
    // declared by genre and not to one fixed table.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessourcePunitionSanction>(), false,
                                  {u"NumeroRessource"_s}, u"GenreRessource"_s, false);
}

uint32_t TXiRelationIncidentSanction::RelationIncidentRessource(
    uint32_t AIncident, TypeGenreRessourcePunitionSanction AGenre, uint32_t ARessource) const {
    const TypeLien cle{0, AIncident, AGenre, ARessource};
    return FIndexIncidentRessource->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationIncidentSanction::RelationsDIncident(uint32_t AIncident) const {
    return NumerosDeChamp(*FIndexIncidentRessource, &TypeLien::NumeroIncident, AIncident, 1);
}

TCardinalDynArray TXiRelationIncidentSanction::RelationsDIncidentEtGenre(
    uint32_t AIncident, TypeGenreRessourcePunitionSanction AGenre) const {
    // The last 0 is a filler: the 2 below matches incident and genre and leaves the number free.
    const TypeLien cle{0, AIncident, AGenre, 0};
    return FIndexIncidentRessource->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationIncidentSanction::RelationsDeRessource(uint32_t ARessource,
                                                  TypeGenreRessourcePunitionSanction AGenre) const {
    // Ident and incident are 0 because FIndexRessource does not contain them; its whole key, genre
    // then number, is matched.
    const TypeLien cle{0, 0, AGenre, ARessource};
    return FIndexRessource->NumerosDeCle(&cle);
}

TypeGenreRessourcePunitionSanction
TXiRelationIncidentSanction::GetGenreRessource(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::GenreRessource);
}

uint32_t TXiRelationIncidentSanction::GetNumeroRessource(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::NumeroRessource);
}

TypeEnsembleCardinal
TXiRelationIncidentSanction::IncidentsDeRessource(uint32_t ARessource,
                                                  TypeGenreRessourcePunitionSanction AGenre) const {
    // The unique key allows one row per incident for a given measure, so each row adds a different
    // incident.
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeRessource(ARessource, AGenre)) r.Add(Get(n)->NumeroIncident);
    return r;
}

TypeEnsembleCardinal
TXiRelationIncidentSanction::RessourcesDIncident(uint32_t AIncident,
                                                 TypeGenreRessourcePunitionSanction AGenre) const {
    TypeEnsembleCardinal r;
    // The row numbers come straight from the index, so Get is used without a null test.
    for (const uint32_t n : RelationsDIncidentEtGenre(AIncident, AGenre))
        r.Add(Get(n)->NumeroRessource);
    return r;
}
