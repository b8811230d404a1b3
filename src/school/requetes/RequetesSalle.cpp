/*
 * Answers questions on rooms and room groups by combining two tables: the rooms, with capacity and
 * occurrences, and the relations that place rooms under groups. A room counts as a group through
 * its occurrences, its members, or both, depending on the question. Capacities are read through
 * Capacite, so that pending values take precedence over stored ones; an accepted capacity goes to
 * the pending values, never to the room table.
 */
#include "school/requetes/RequetesSalle.h"

#include "core/conteneurs/AssociationCardinalCardinal.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"

#include <algorithm>

uint32_t TRequetesSalle::Capacite(uint32_t ASalle,
                                  const TAssociationCardinalCardinal_BASE *ASurcharges) const {
    // The association's default value means no override, so the stored capacity is then used.
    if (ASurcharges) {
        const uint32_t surcharge = ASurcharges->GetValeur(ASalle);
        if (surcharge != ASurcharges->Defaut()) return surcharge;
    }
    return FSalles.GetCapacite(ASalle);
}

int32_t TRequetesSalle::VerifierCapacite(uint32_t ASalle, uint32_t ACapacite,
                                         uint32_t &ACapaciteEnConflit,
                                         TAssociationCardinalCardinal_BASE *ASurcharges) const {
    if (!FSalles.Get(ASalle)) return vcSalleInexistante;
    // Capacity 0 skips both comparisons and is accepted for any existing room. Zero capacities met
    // around the room are ignored too.
    if (ACapacite != 0) {
        const TypeGenresSalle genre = FRelationsSalles.GenreSalle(ASalle);
        if (genre.Contient(GS_EstDansUnGroupe))
            for (const uint32_t g : FRelationsSalles.GroupesDeSalle(ASalle, false)) {
                if (!FSalles.Get(g)) continue;
                const uint32_t c = Capacite(g, ASurcharges);
                // With 24 asked for a room under a group of 30, the answer is
                // vcGroupeAuDessusPlusGrand and the conflict is 30.
                if (c != 0 && c > ACapacite) {
                    ACapaciteEnConflit = c;
                    return vcGroupeAuDessusPlusGrand;
                }
            }
        // A group that is itself a member is checked against its rooms as well.
        if (genre.Contient(GS_Groupe)) {
            // Zero stands for no conflict yet, and the smallest offending capacity is kept: for a
            // group asked at 30 with rooms of 24, 20 and 35, the conflict is 20.
            ACapaciteEnConflit = 0;
            for (const uint32_t s : FRelationsSalles.SallesDuGroupe(ASalle, MembresTous)) {
                const uint32_t c = Capacite(s, ASurcharges);
                if (c != 0 && c < ACapacite && (ACapaciteEnConflit == 0 || c < ACapaciteEnConflit))
                    ACapaciteEnConflit = c;
            }
            if (ACapaciteEnConflit != 0) return vcSalleDuGroupePlusPetite;
        }
    }
    // Reached only once every check has passed, so a refused capacity leaves the overrides as they
    // were.
    if (ASurcharges) ASurcharges->SetValeur(ASalle, ACapacite);
    return vcCapaciteAcceptee;
}

int32_t TRequetesSalle::NombreSallesAutonomes() const {
    int32_t r = 0;
    for (const uint32_t s : FSalles)
        if (s != FSalles.NumeroSalleVide() &&
            (FRelationsSalles.GetGroupeDeSalle(s) == 0 || FSalles.APlusieursOccurrences(s)))
            ++r;
    return r;
}

uint32_t TRequetesSalle::GroupeRacineDeSalle(uint32_t ASalle) const {
    if (const uint32_t racine = FRelationsSalles.SalleRacine(ASalle)) return racine;
    return FSalles.APlusieursOccurrences(ASalle) ? ASalle : 0;
}

TCardinalDynArray TRequetesSalle::GroupesAuDessusDeSalle(uint32_t ASalle) const {
    return FRelationsSalles.GroupesDeSalle(ASalle, FSalles.APlusieursOccurrences(ASalle));
}

bool TRequetesSalle::EstGroupeDeSalles(uint32_t ASalle) const {
    return FSalles.APlusieursOccurrences(ASalle) ||
           FRelationsSalles.NombreOccurrencesDuGroupe(ASalle,
                                                      MembresSallesSimples | MembresGroupes) != 0;
}

bool TRequetesSalle::GroupeDeSallesSimplesAuNiveau(uint32_t ASalle, int32_t ANiveau) const {
    // Level 0 or below ends the recursion, as does a room without several occurrences.
    if (ANiveau <= 0 || !FSalles.APlusieursOccurrences(ASalle)) return false;
    const TCardinalDynArray salles = FRelationsSalles.SallesDuGroupe(ASalle, MembresTous);
    if (ANiveau == 1)
        return std::none_of(salles.begin(), salles.end(),
                            [&](uint32_t s) { return FSalles.APlusieursOccurrences(s); });
    // Each level goes one group down, so the levels end even over a cycle read from a file.
    return std::any_of(salles.begin(), salles.end(), [&](uint32_t s) {
        return s != ASalle && GroupeDeSallesSimplesAuNiveau(s, ANiveau - 1);
    });
}

bool TRequetesSalle::EstSalleExtraite(uint32_t ASalle) const {
    return FSalles.GetEstExtraite(ASalle) ||
           FSalles.GetEstExtraite(FRelationsSalles.SalleRacine(ASalle));
}
