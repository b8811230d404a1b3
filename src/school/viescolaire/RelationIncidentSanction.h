/*
 * Declares the link between an incident and a measure, punishment or sanction, and the table that
 * holds it. GenreRessource selects the table NumeroRessource belongs to, so callers must pass and
 * compare the two together.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"

#include <cstdint>

class TXiIncident;
class TXiPunition;
class TXiSanction;

// A punishment or a sanction given for an incident.
struct TypeRelationIncidentSanction {
    // Search keys are filled by position in this order, so a field inserted before NumeroRessource
    // shifts the values that follow it.
    uint32_t Ident;
    uint32_t NumeroIncident; // never 0
    // Punishment 5 and sanction 5 are different measures; this field tells them apart.
    TypeGenreRessourcePunitionSanction GenreRessource;
    uint32_t NumeroRessource; // in the table of its genre; never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationIncidentSanction, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroIncident), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource))

class TXiRelationIncidentSanction : public TXiClientServeur<TypeRelationIncidentSanction> {
    TAV_CLASSE_XI(TXiRelationIncidentSanction, TXiClientServeur_)
public:
    // The punishments and sanctions are not held: the measure is referenced by genre.
    TXiRelationIncidentSanction(TXiIncident &AIncidents, TXiPunition &, TXiSanction &);
    void DeclarerReferencements() override;

    // 0 when none.
    uint32_t RelationIncidentRessource(uint32_t AIncident,
                                       TypeGenreRessourcePunitionSanction AGenre,
                                       uint32_t ARessource) const;
    // The punishments' rows, then the sanctions'.
    TCardinalDynArray RelationsDIncident(uint32_t AIncident) const;
    // Rows come in order of measure number, the next field of the index.
    TCardinalDynArray RelationsDIncidentEtGenre(uint32_t AIncident,
                                                TypeGenreRessourcePunitionSanction AGenre) const;
    // The number is passed before the genre, the reverse of the index order.
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource,
                                           TypeGenreRessourcePunitionSanction AGenre) const;
    // GRPS_Punition and 0 for a missing row.
    TypeGenreRessourcePunitionSanction GetGenreRessource(uint32_t ARelation) const;
    // The 0 cannot be mistaken for a real measure, as stored numbers are never 0.
    uint32_t GetNumeroRessource(uint32_t ARelation) const;
    // Gives incident numbers, not row numbers, so the result cannot be passed to the getters
    // above.
    TypeEnsembleCardinal IncidentsDeRessource(uint32_t ARessource,
                                              TypeGenreRessourcePunitionSanction AGenre) const;
    TypeEnsembleCardinal RessourcesDIncident(uint32_t AIncident,
                                             TypeGenreRessourcePunitionSanction AGenre) const;

private:
    // Must outlive this table, which declares its incident column against it.
    TXiIncident &FIncidents;
    TIndexComparaison<TypeRelationIncidentSanction> *FIndexIncidentRessource; // unique
    // Not unique: one measure may be given for several incidents.
    TIndexComparaison<TypeRelationIncidentSanction> *FIndexRessource;
};
