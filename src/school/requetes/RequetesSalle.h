#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TAssociationCardinalCardinal_BASE;
class TXiRelationSalles;
class TXiSalle;

// Answers of VerifierCapacite.
enum TypeVerificationCapacite : int32_t {
    vcSalleInexistante = 0,
    vcCapaciteAcceptee = 1,
    vcGroupeAuDessusPlusGrand = 2, // a group above would hold more seats than the room
    vcSalleDuGroupePlusPetite = 3, // a room of the group holds fewer seats than the group
};

// The hierarchy of rooms and room groups: whether a capacity fits the capacities around
// it, the groups above a room, the rooms that stand on their own.
class TRequetesSalle : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSalle, TRequetesViVUR)
public:
    TRequetesSalle(TXiSalle &ASalles, TXiRelationSalles &ARelationsSalles)
        : FSalles(ASalles), FRelationsSalles(ARelationsSalles) {}

    // Whether ACapacite may be given to ASalle; ACapaciteEnConflit receives the capacity it
    // conflicts with. ASurcharges, when given, holds capacities not yet written (its
    // default value: no override), and receives an accepted one (the default removes it).
    int32_t VerifierCapacite(uint32_t ASalle, uint32_t ACapacite, uint32_t &ACapaciteEnConflit,
                             TAssociationCardinalCardinal_BASE *ASurcharges) const;
    // The real rooms that are no plain member of a group: those without group, and groups.
    int32_t NombreSallesAutonomes() const;
    // The top group above the room; else the room itself when it is a group; else 0.
    uint32_t GroupeRacineDeSalle(uint32_t ASalle) const;
    // The room itself when it is a group, then the groups above it, nearest first.
    TCardinalDynArray GroupesAuDessusDeSalle(uint32_t ASalle) const;
    // A group by its occurrences, or a room whose members hold occurrences.
    bool EstGroupeDeSalles(uint32_t ASalle) const;
    // At level 1, a group none of whose rooms (members, member groups and their rooms) is
    // a group; above, a group one of whose rooms is such a group at the level below.
    bool GroupeDeSallesSimplesAuNiveau(uint32_t ASalle, int32_t ANiveau) const;
    // The room's flag, or else its top group's.
    bool EstSalleExtraite(uint32_t ASalle) const;

private:
    uint32_t Capacite(uint32_t ASalle, const TAssociationCardinalCardinal_BASE *ASurcharges) const;

    TXiSalle &FSalles;
    TXiRelationSalles &FRelationsSalles;
};
