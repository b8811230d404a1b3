#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/GenreSalle.h"
#include "school/classes/TypesRelationSalles.h"

#include <cstdint>
#include <memory>

class TXiSalle;

// A member room of a room group (a room with several occurrences), with its priority
// there. A member may itself be a group: groups nest.
struct TypeRelationSalles {
    uint32_t Ident;
    uint32_t NumeroGroupe;
    uint32_t NumeroSalle; // unique: a room is in one group at most
    uint32_t PrioriteSalle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSalles, TAV_CHAMP(Ident), TAV_CHAMP(NumeroGroupe),
                             TAV_CHAMP(NumeroSalle), TAV_CHAMP(PrioriteSalle))

// The flags of the member walks.
inline constexpr uint32_t MembresSallesSimples = 1;
inline constexpr uint32_t MembresGroupes = 2;
// The simple rooms of the member groups, one level down.
inline constexpr uint32_t MembresDesSousGroupes = 4;
inline constexpr uint32_t MembresTous = 7;

class TXiRelationSalles_Base : public TXiClientServeur<TypeRelationSalles> {
    TAV_CLASSE_XI(TXiRelationSalles_Base, TXiClientServeur_)
public:
    explicit TXiRelationSalles_Base(TXiSalle &ASalles);

    void DeclarerReferencements() override;
    // The empty room is in no group and holds none.
    void DeclarerValeursInterdites() override;

protected:
    TXiSalle &FSalles;
    TIndexComparaison<TypeRelationSalles> *FIndexSalle;
    TIndexComparaison<TypeRelationSalles> *FIndexGroupePriorite;
};

// The upward walks stop at a room already met, so a base read from a file whose links
// form a cycle cannot hang them; the table itself refuses a link that would make one.
class TXiRelationSalles : public TXiRelationSalles_Base {
    TAV_CLASSE_XI(TXiRelationSalles, TXiRelationSalles_Base)
public:
    explicit TXiRelationSalles(TXiSalle &ASalles);
    ~TXiRelationSalles() override;

    // The checked writes, refusing first, with its reason, a link that would put a group
    // inside itself; the layer refuses it too when written through the untyped face.
    uint32_t Creer(const TypeRelationSalles &ARecord);
    void Modifier(uint32_t ANumero, const TypeRelationSalles &ARecord, bool ANotifier = true);
    // Linking ASalle into AGroupe would make a group its own member.
    bool FormeraitUnCycle(uint32_t AGroupe, uint32_t ASalle) const;

    // 0 when none.
    uint32_t GetGroupeDeSalle(uint32_t ASalle) const;
    // The top group above the room; 0 when in no group.
    uint32_t SalleRacine(uint32_t ASalle) const;
    // The same, the room itself when in no group.
    uint32_t SalleOuGroupeRacine(uint32_t ASalle) const;
    // Nearest first, after the room itself with AAvecSalle.
    TCardinalDynArray GroupesDeSalle(uint32_t ASalle, bool AAvecSalle) const;
    // AGroupe is the room itself or a group above it; false for room 0.
    bool SalleEstDansGroupe(uint32_t ASalle, uint32_t AGroupe) const;
    uint32_t NumeroRelationDeSalle(uint32_t ASalle) const;
    uint32_t PrioriteDeSalle(uint32_t ASalle) const;
    // The direct members' links, by priority.
    TCardinalDynArray RelationsDuGroupe(uint32_t AGroupe) const;
    TCardinalDynArray NumerosRelationsDuGroupe(uint32_t AGroupe) const {
        return RelationsDuGroupe(AGroupe);
    }
    // The members' links chosen by AOptions (the Membres... flags), by priority; a member
    // group's own simple rooms follow it in its place.
    TCardinalDynArray RelationsSallesDuGroupe(uint32_t AGroupe, uint32_t AOptions) const;
    TCardinalDynArray SallesDuGroupe(uint32_t AGroupe, uint32_t AOptions) const;
    int32_t NombreOccurrencesDuGroupe(uint32_t AGroupe, uint32_t AOptions) const;
    // 0 without members.
    uint32_t PrioriteMaxDuGroupe(uint32_t AGroupe) const;
    // Empty for a missing room.
    TypeGenresSalle GenreSalle(uint32_t ASalle) const;
    // The room's own capacity, else the nearest group's above it that has one; 0 when none.
    uint32_t CapaciteDeSalle(uint32_t ASalle) const;

private:
    class TGardeCycles;
    std::unique_ptr<TGardeCycles> FGarde;
};
