/*
 * Rooms are attached to groups that are themselves rooms, and this code answers questions up and
 * down that tree. A room is a member in at most one row, so the way up is a single chain, built by
 * GroupesDeSalle; root, membership, capacity and the cycle test rest on it. The way down reads the
 * index by group and priority. Creer and Modifier throw a readable reason when a link would close
 * a cycle, and a hook attached to the table applies the same test to its writes.
 */
#include "school/classes/RelationSalles.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Salle.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_RelationSalles, RS_GroupeDansLuiMeme,
              "Un groupe de salles ne peut pas faire partie de lui-même.")

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle &ASalles)
    : TXiClientServeur(u"TXiRelationSalles"_s), FSalles(ASalles) {
    // Uniqueness on the room alone is what gives a room a single group; the upward walks depend on
    // it.
    FIndexSalle = CreerIndex(true, {u"NumeroSalle"_s});
    FIndexGroupePriorite = CreerIndex(false, {u"NumeroGroupe"_s, u"PrioriteSalle"_s});
    Referencements().ProposerIndex(*FIndexSalle);
    Referencements().ProposerIndex(*FIndexGroupePriorite);
}

void TXiRelationSalles_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroGroupe"_s}, &FSalles, false);
    DeclarerReferencement({u"NumeroSalle"_s}, &FSalles, false);
}

void TXiRelationSalles_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FSalles.NumeroSalleVide()) {
        DeclarerValeurInterdite(u"NumeroGroupe"_s, vide);
        DeclarerValeurInterdite(u"NumeroSalle"_s, vide);
    }
}

// Refuses, for every write of the table, a link that would close a cycle of groups.
class TXiRelationSalles::TGardeCycles : public TAccrocheXi {
public:
    explicit TGardeCycles(const TXiRelationSalles &ATable) : FTable(ATable) {}

private:
    bool Accepter(const void *ARecord) const {
        // The record arrives untyped, so this cast is valid only while the hook is attached to
        // this table.
        const auto &r = *static_cast<const TypeRelationSalles *>(ARecord);
        return !FTable.FormeraitUnCycle(r.NumeroGroupe, r.NumeroSalle);
    }
    bool AccepterCreation(uint32_t, const void *ARecord) override { return Accepter(ARecord); }
    void Creation(uint32_t, const void *) override {}
    bool AccepterModification(uint32_t, const void *, const void *ANouveau) override {
        return Accepter(ANouveau);
    }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override {}
    // Removing links can't close a cycle, so deletion and clearing need no check.
    void Suppression(uint32_t, const void *) override {}
    void Vidage() override {}

    const TXiRelationSalles &FTable;
};

TXiRelationSalles::TXiRelationSalles(TXiSalle &ASalles)
    : TXiRelationSalles_Base(ASalles), FGarde(std::make_unique<TGardeCycles>(*this)) {
    // The table gets a bare pointer; FGarde keeps ownership.
    AjouterAccroche(FGarde.get());
}

// The hook must be detached in the destructor body, before FGarde frees it and while the base
// table still exists.
TXiRelationSalles::~TXiRelationSalles() { RetirerAccroche(FGarde.get()); }

namespace {
QString RaisonCycle() {
    return ChargerChaineRessourceTraduite(TableVuz_RelationSalles_RS_GroupeDansLuiMeme);
}
} // namespace

uint32_t TXiRelationSalles::Creer(const TypeRelationSalles &ARecord) {
    // Testing before the base call lets the user see the specific reason for the refusal.
    if (FormeraitUnCycle(ARecord.NumeroGroupe, ARecord.NumeroSalle))
        throw EExceptionCreationImpossible(RaisonCycle());
    return TXiRelationSalles_Base::Creer(ARecord);
}

void TXiRelationSalles::Modifier(uint32_t ANumero, const TypeRelationSalles &ARecord,
                                 bool ANotifier) {
    // For an unknown row the cycle test is skipped and the base method handles the missing number.
    if (Get(ANumero) && FormeraitUnCycle(ARecord.NumeroGroupe, ARecord.NumeroSalle))
        throw EExceptionModificationImpossible(RaisonCycle());
    TXiRelationSalles_Base::Modifier(ANumero, ARecord, ANotifier);
}

// If room 5 already lies in group 8, putting 8 into 5 is refused: the walk from 5 gives 5, 8 and
// finds 8. A room put into itself is found as the first item.
bool TXiRelationSalles::FormeraitUnCycle(uint32_t AGroupe, uint32_t ASalle) const {
    // A cycle closes when the room is the group or one of the groups above it. The walk
    // from the group meets the room before any link of the room's own.
    return ASalle != 0 && SalleEstDansGroupe(AGroupe, ASalle);
}

uint32_t TXiRelationSalles::GetGroupeDeSalle(uint32_t ASalle) const {
    return ChampOu(Get(NumeroRelationDeSalle(ASalle)), &TypeRelationSalles::NumeroGroupe);
}

TCardinalDynArray TXiRelationSalles::GroupesDeSalle(uint32_t ASalle, bool AAvecSalle) const {
    TCardinalDynArray r;
    if (AAvecSalle) r.append(ASalle);
    // Nearest group first: with room 4 in 7 and 7 in 9, the result is 7, 9, preceded by 4 on
    // request. The set of rooms seen ends the walk even if the stored links form a loop.
    std::set<uint32_t> vues{ASalle};
    for (uint32_t g = GetGroupeDeSalle(ASalle); g != 0 && vues.insert(g).second;
         g = GetGroupeDeSalle(g))
        r.append(g);
    return r;
}

uint32_t TXiRelationSalles::SalleRacine(uint32_t ASalle) const {
    // The chain runs upwards, so its last item is the top group; a room in no group gives 0.
    const TCardinalDynArray groupes = GroupesDeSalle(ASalle, false);
    return groupes.isEmpty() ? 0 : groupes.last();
}

uint32_t TXiRelationSalles::SalleOuGroupeRacine(uint32_t ASalle) const {
    const uint32_t racine = SalleRacine(ASalle);
    return racine ? racine : ASalle;
}

// A room counts as being in itself, at any level of the chain; FormeraitUnCycle relies on this to
// refuse a self-link.
bool TXiRelationSalles::SalleEstDansGroupe(uint32_t ASalle, uint32_t AGroupe) const {
    return ASalle != 0 && GroupesDeSalle(ASalle, true).contains(AGroupe);
}

uint32_t TXiRelationSalles::NumeroRelationDeSalle(uint32_t ASalle) const {
    return NumeroDeChamp(*FIndexSalle, &TypeRelationSalles::NumeroSalle, ASalle);
}

uint32_t TXiRelationSalles::PrioriteDeSalle(uint32_t ASalle) const {
    return ChampOu(Get(NumeroRelationDeSalle(ASalle)), &TypeRelationSalles::PrioriteSalle);
}

TCardinalDynArray TXiRelationSalles::RelationsDuGroupe(uint32_t AGroupe) const {
    return NumerosDeChamp(*FIndexGroupePriorite, &TypeRelationSalles::NumeroGroupe, AGroupe, 1);
}

// Say group 9 holds room 1 and group 7, and 7 holds room 2 and group 6. Asking for simple rooms
// and those of subgroups gives the rows of 1 and 2; the rooms of 6 are left out. A subgroup's rows
// are placed where the subgroup stands, so priorities are not merged across levels.
TCardinalDynArray TXiRelationSalles::RelationsSallesDuGroupe(uint32_t AGroupe,
                                                             uint32_t AOptions) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDuGroupe(AGroupe)) {
        const uint32_t salle = Get(n)->NumeroSalle;
        if (!FSalles.APlusieursOccurrences(salle)) {
            if (AOptions & MembresSallesSimples) r.append(n);
            continue;
        }
        if (AOptions & MembresGroupes) r.append(n);
        // One level down only: the simple rooms of the member group.
        if (AOptions & MembresDesSousGroupes)
            r.append(RelationsSallesDuGroupe(salle, MembresSallesSimples));
    }
    return r;
}

TCardinalDynArray TXiRelationSalles::SallesDuGroupe(uint32_t AGroupe, uint32_t AOptions) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsSallesDuGroupe(AGroupe, AOptions))
        r.append(Get(n)->NumeroSalle);
    return r;
}

int32_t TXiRelationSalles::NombreOccurrencesDuGroupe(uint32_t AGroupe, uint32_t AOptions) const {
    int32_t r = 0;
    // Asking for both groups and their rooms adds a subgroup's own count to those of its rooms.
    for (const uint32_t s : SallesDuGroupe(AGroupe, AOptions)) r += FSalles.GetNombreDOccurences(s);
    return r;
}

uint32_t TXiRelationSalles::PrioriteMaxDuGroupe(uint32_t AGroupe) const {
    // An empty group gives 0, the same as one whose members have priority 0.
    uint32_t r = 0;
    for (const uint32_t n : RelationsDuGroupe(AGroupe)) r = std::max(r, Get(n)->PrioriteSalle);
    return r;
}

TypeGenresSalle TXiRelationSalles::GenreSalle(uint32_t ASalle) const {
    TypeGenresSalle r;
    // An unknown room gets the empty set, not GS_SalleSimple.
    if (!FSalles.Get(ASalle)) return r;
    const uint32_t groupe = GetGroupeDeSalle(ASalle);
    if (FSalles.APlusieursOccurrences(ASalle)) {
        r.Inclure(GS_Groupe);
        if (groupe) r.Inclure(GS_EstDansUnGroupe);
        return r;
    }
    r.Inclure(GS_SalleSimple);
    if (groupe) {
        r.Inclure(GS_EstDansUnGroupe);
        // The second level is reported for simple rooms alone; a group inside a group returned
        // earlier.
        if (GetGroupeDeSalle(groupe)) r.Inclure(GS_EstDansUnGroupeDeGroupe);
    }
    return r;
}

uint32_t TXiRelationSalles::CapaciteDeSalle(uint32_t ASalle) const {
    // A capacity of 0 means none is set, and the nearest group with one supplies it: room 0, group
    // 30, top group 100 gives 30.
    for (const uint32_t s : GroupesDeSalle(ASalle, true))
        if (const uint32_t capacite = FSalles.GetCapacite(s)) return capacite;
    return 0;
}
