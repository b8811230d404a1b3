/*
 * Packs a list of courses one after the other into the half-day zones of a week, under a set of
 * limits, to tell whether all of them fit and how much time is left. PreInitialisation must come
 * first: it gives the limits and the list to the unit and, once Lier has joined two units, to the
 * other week as well. PlacementZonal then runs PlacementListeDeCours, which sends single courses
 * through EssayerCours and siblings through PlacerFratrie first. Occupations change in the Occuper
 * methods, after the Possible methods have agreed. The two weeks keep their own occupations but
 * share one table of placed courses.
 */
#include "calc/coherence/PlacementZonal.h"

#include <algorithm>
#include <map>

namespace {

using G = TypeGenrePeriode;

// The last two cells of the zone tables are totals, not zones. In FOccupationNombre they are read
// as the number of mornings and afternoons that hold a course; in FZonesCumulablesJournee they go
// down as days are withdrawn. An index from the zone order must therefore be below CompteurMatin
// before it is used as a zone.
constexpr uint32_t CompteurMatin = NombreMaxZones - 2;
constexpr uint32_t CompteurApresMidi = NombreMaxZones - 1;

// Subtraction held at zero. The lengths are unsigned, so a plain A - B with more taken than
// available would wrap round to a huge free room: Moins(3, 5) gives 0.
uint32_t Moins(uint32_t A, uint32_t B) { return A > B ? A - B : 0; }

bool ContientMatiere(const std::vector<uint32_t> &AMatieres, uint32_t AMatiere) {
    return std::find(AMatieres.begin(), AMatieres.end(), AMatiere) != AMatieres.end();
}

} // namespace

// For a group, adds the lengths of the members having the subject and cuts the sum at the father's
// length, since children may run side by side: members of 2 and 3 under a father of 4 give 4. A
// course without members answers with its whole length, whatever subject is asked.
uint32_t TypeCoursZonal::DureeDe(uint32_t AMatiere) const {
    if (Membres.empty() || AMatiere == ToutesMatieres) return Duree;
    uint64_t duree = 0;
    for (const TypeCoursZonal *m : Membres)
        if (ContientMatiere(m->Matieres, AMatiere)) duree += m->Duree;
    return uint32_t(std::min<uint64_t>(duree, DureePere));
}

// Length as the hour limits count it: a course that is not weekly counts for half, unless AbStrict
// asks for full length. A group is counted from the frequencies of its members, not from its own.
double TypeCoursZonal::HeuresDe(bool AbStrict, uint32_t AMatiere) const {
    if (Membres.empty()) return Frequence == G::SemaineAB || AbStrict ? double(Duree) : Duree / 2.0;
    uint64_t tout = 0, hebdo = 0;
    for (const TypeCoursZonal *m : Membres) {
        if (AMatiere != ToutesMatieres && !ContientMatiere(m->Matieres, AMatiere)) continue;
        tout += m->Duree;
        if (m->Frequence == G::SemaineAB || AbStrict) hebdo += m->Duree;
    }
    // Both sums are cut at the father's length before the part beyond the weekly one is halved.
    // With a weekly child of 3, a fortnightly child of 2 and a father of 4, p is 4 and ph is 3, so
    // the result is 3 + 1 / 2 = 3.5.
    const double p = double(std::min<uint64_t>(tout, DureePere));
    const double ph = double(std::min<uint64_t>(hebdo, DureePere));
    return ph + (p - ph) / 2.0;
}

// Chooses the zone order from the limits in force. Worked half-days win over guaranteed free days
// when both are set, and AbSansJoursLibres leaves the free days out of the choice.
TypeVParamTri TypeTriDesLimites(const TypeLimitesZonales &ALimites, bool AbSansJoursLibres) {
    const auto &mh = ALimites.MaxHoraire;
    const bool maxHoraire = ALimites.AvecMaxHoraire &&
                            (mh[0] != SansLimite || mh[1] != SansLimite || mh[2] != SansLimite);
    const bool demiJournee =
        ALimites.AvecDemiJourneeTravaillee && ALimites.DemiJourneeTravaillee[2] != 0;
    const bool joursLibres =
        !AbSansJoursLibres && ALimites.AvecPlageGarantie && ALimites.PlageGarantie[2] != 0;
    TypeVParamTri r = maxHoraire ? eTriStandardMaxHoraire : eTriStandardDecroissant;
    if (demiJournee)
        r = maxHoraire ? eTriStandardMaxHoraireTravailEnDemiJournee
                       : eTriStandardTravailEnDemiJournee;
    else if (joursLibres)
        r = maxHoraire ? eTriStandardMaxHoraireJourneeMax : eTriStandardJourneeMax;
    // TriAlterne exchanges the chosen order with its partner. The six cases form three pairs, so
    // each order leads to the other one of its pair.
    if (!ALimites.TriAlterne) return r;
    switch (r) {
    case eTriStandardDecroissant: return eTriStandardTravailEnDemiJournee;
    case eTriStandardTravailEnDemiJournee: return eTriStandardDecroissant;
    case eTriStandardMaxHoraire: return eTriStandardMaxHoraireTravailEnDemiJournee;
    case eTriStandardMaxHoraireTravailEnDemiJournee: return eTriStandardMaxHoraire;
    case eTriStandardMaxHoraireJourneeMax: return eTriStandardJourneeMax;
    case eTriStandardJourneeMax: return eTriStandardMaxHoraireJourneeMax;
    }
    return r;
}

TVUniteDeCalculPlacementZonal::TVUniteDeCalculPlacementZonal(const TVZones &AZones,
                                                             TypeGenrePeriode AFrequence)
    : FZones(AZones), FFrequence(AFrequence) {}

// Joins the units of the two weeks. Week B then reads and writes the placed flags of week A, so a
// course placed by one unit is seen as placed by the other. Plain addresses are kept: both units
// must stay where they are and live as long as they are used together.
void TVUniteDeCalculPlacementZonal::Lier(TVUniteDeCalculPlacementZonal &ASemaineA,
                                         TVUniteDeCalculPlacementZonal &ASemaineB) {
    ASemaineA.FAutreSemaine = &ASemaineB;
    ASemaineB.FAutreSemaine = &ASemaineA;
    ASemaineB.FPlaces = &ASemaineA.FPlacesPropres;
}

// Empties the occupations and counters of one week. FLimites must already be set, because the
// free-days indicator and the zone order are worked out from it.
void TVUniteDeCalculPlacementZonal::Reinitialiser() {
    FOccupationDuree.fill(0);
    FOccupationPoids.fill(0);
    FOccupationNombre.fill(0);
    FZonesCumulablesJournee = {FZones.ZonesCumulablesJournee(false),
                               FZones.ZonesCumulablesJournee(true)};
    FNbreDemiJourneeOuverteOccupees = 0;
    FNbreJourneeOuverteOccupees = 0;
    FTabNbreJourOccupeNonJEG = {};
    FFermees.fill(false);
    // The indicator is -1 when there is nothing to watch, 0 while guaranteed free days are still
    // to be reached, and 1 when OccuperZone has just reached them.
    FIndicateurJLGAtteint = FLimites.AvecPlageGarantie && FLimites.PlageGarantie[2] != 0 ? 0 : -1;
    CalculerOrdreZones(false);
    ReinitialiserEnPlus();
}

// Rebuilds FTabIndicesZonesPZS, the order in which zones are tried. A position kept in the old
// order means nothing in the new one, so a caller in the middle of a placement must start again
// from zero.
void TVUniteDeCalculPlacementZonal::CalculerOrdreZones(bool AbSansJoursLibres) {
    const auto &mh = FLimites.MaxHoraire;
    TypeDiagnostics membres;
    if (FLimites.AvecMaxHoraire) {
        if (mh[0] != SansLimite) membres.Inclure(DiagMaximumHoraireRessourceMatinAB);
        if (mh[1] != SansLimite) membres.Inclure(DiagMaximumHoraireRessourceSoirAB);
        if (mh[2] != SansLimite) membres.Inclure(DiagMaximumHoraireRessourceJourneeAB);
    }
    // An explicit kind of unavailability goes first; without one, AvecIndispo stands for the
    // unavailabilities of the resource.
    const TypeVIntIndispo indispo = FLimites.GenreIndispo != eVISansIndispo ? FLimites.GenreIndispo
                                    : FLimites.AvecIndispo ? TypeVIntIndispo(eVIIndispoRessource)
                                                           : TypeVIntIndispo(eVISansIndispo);
    FZones.GetTabIndicesZonesTriees(
        TypeTriDesLimites(FLimites, AbSansJoursLibres), FFrequence == G::SemaineB ? 1 : 0, membres,
        indispo,
        FLimites.AvecMaxHoraire ? mh : TypeVTabLimitesCardinaux{SansLimite, SansLimite, SansLimite},
        FTabIndicesZonesPZS);
}

// Length from which a half-day ends the shortened form of its day for the given guarantee. The
// callers treat an occupation equal to it as already too long, so the longest one allowed is Seuil
// - 1.
uint32_t TVUniteDeCalculPlacementZonal::Seuil(uint32_t AGarantie, uint32_t AZone) const {
    return FZones.GetDepassementJEGZone(AGarantie, FFrequence == G::SemaineB ? 1 : 0, AZone,
                                        FLimites.AvecIndispo);
}

// True when losing one more shortened day would break the guarantee. AEnPlus adds days that a
// caller has given up on paper only. With 10 zones, so 5 days, and 2 guaranteed, 2 lost days give
// 2 + 2 > 4, false; the third gives 3 + 2 > 4, true.
bool TVUniteDeCalculPlacementZonal::PlusAucunJourNonEcourte(uint32_t AGarantie,
                                                            uint32_t AEnPlus) const {
    return uint64_t(FTabNbreJourOccupeNonJEG[AGarantie]) + AEnPlus +
               FLimites.JoursEcourtes[AGarantie] >
           uint64_t(FZones.NombreZones() / 2) - 1;
}

// Must run before any placement, and again for a new list. Only the address of AListe is kept, and
// the groups point at its courses, so the list must neither go away nor be resized while the units
// work.
void TVUniteDeCalculPlacementZonal::PreInitialisation(const TypeLimitesZonales &ALimites,
                                                      const std::vector<TypeCoursZonal> &AListe) {
    for (TVUniteDeCalculPlacementZonal *u : {this, FAutreSemaine}) {
        if (!u) continue;
        u->FLimites = ALimites;
        u->FListe = &AListe;
        u->Reinitialiser();
    }
    // One assignment is enough for both weeks, since linked units share the flags. Its size must
    // match the list, as the two are read with the same index.
    FPlaces->assign(AListe.size(), false);
}

// Unavailable length of the zone in this unit's week, or 0 when the limits leave unavailabilities
// out.
uint32_t TVUniteDeCalculPlacementZonal::Indispo(uint32_t AZone) const {
    return FLimites.AvecIndispo ? FZones.GetIndispoZone(FFrequence == G::SemaineB ? 1 : 0, AZone)
                                : 0;
}

// Room of the zone before any course: its full length less what is unavailable, never below zero.
uint32_t TVUniteDeCalculPlacementZonal::Place(const TVZone &AZone) const {
    return Moins(AZone.FTabDuree[0], Indispo(AZone.GetIndiceTabZones()));
}

double TVUniteDeCalculPlacementZonal::Heures(const TypeCoursZonal &ACours) const {
    return ACours.HeuresDe(FLimites.MaxHoraireStrict);
}

// A course of the unit's own week, of every week or of either week may go in; one tied to the
// other week may not.
bool TVUniteDeCalculPlacementZonal::EstCoursAPlacerPlacableCetteSemaine(
    const TypeCoursZonal &ACours) const {
    return ACours.Frequence == FFrequence || ACours.Frequence == G::SemaineAB ||
           ACours.Frequence == G::SemaineQ;
}

// Leaves out the either-week courses, which this week may refuse without failing since the other
// week can still take them.
bool TVUniteDeCalculPlacementZonal::EstCoursAPlacerForcementCetteSemaine(
    const TypeCoursZonal &ACours) const {
    return EstCoursAPlacerPlacableCetteSemaine(ACours) && ACours.Frequence != G::SemaineQ;
}

// Tests a course against one half-day of this week and changes nothing. PlacerDansZone relies on
// that to question both weeks before it occupies either.
bool TVUniteDeCalculPlacementZonal::PossibleDansZone(uint32_t AZone,
                                                     const TypeCoursZonal &ACours) const {
    const TVZone &zone = FZones.GetZone(AZone);
    const uint32_t autre = TVZones::GetIndiceAutreDemiJournee(AZone);
    const size_t demi = zone.FGenre == eVZoneApresMidi ? 1 : 0;
    // Courses already in and unavailable time both count against the length of the zone. In a zone
    // of 8 with 4 taken and 2 unavailable, a course of 2 fits exactly and one of 3 is refused.
    if (!zone.FbOuvree ||
        uint64_t(ACours.Duree) + FOccupationDuree[AZone] + Indispo(AZone) > zone.FTabDuree[0])
        return false;
    const bool occupee = FOccupationNombre[AZone] > 0;
    const bool journeeOccupee = occupee || FOccupationNombre[autre] > 0;
    // Half limits bind only a zone that already holds a course: a course longer than the
    // limit may still stand alone.
    if (FLimites.AvecPoids) {
        const uint64_t w = ACours.Poids();
        const auto &l = FLimites.Poids;
        if (occupee && l[demi] != SansLimite && w + FOccupationPoids[AZone] > l[demi]) return false;
        if (journeeOccupee && l[2] != SansLimite &&
            w + FOccupationPoids[AZone] + FOccupationPoids[autre] > l[2])
            return false;
    }
    if (FLimites.AvecMaxHoraire) {
        // Same rule as for the weights, but with the length given by Heures, which may end in a
        // half. With a limit of 6 and 4 already in, a weekly course of 3 makes 7 and is refused,
        // while it would enter an empty day.
        const double h = Heures(ACours);
        const auto &l = FLimites.MaxHoraire;
        if (occupee && l[demi] != SansLimite && h + FOccupationDuree[AZone] > l[demi]) return false;
        if (journeeOccupee && l[2] != SansLimite &&
            h + FOccupationDuree[AZone] + FOccupationDuree[autre] > l[2])
            return false;
    }
    if (FLimites.AvecJoursEcourtes)
        for (uint32_t g = 0; g < 2; ++g) {
            if (FLimites.JoursEcourtes[g] == 0) continue;
            const uint32_t seuil = Seuil(g, AZone);
            // The course would end the day's shortened form, and no more day may lose it.
            if (uint64_t(FOccupationDuree[AZone]) + ACours.Duree >= seuil &&
                FOccupationDuree[AZone] < seuil && FOccupationDuree[autre] < Seuil(g, autre) &&
                PlusAucunJourNonEcourte(g))
                return false;
        }
    // Concerns only a course that would open the half-day. The first two limits bound the number
    // of mornings and afternoons opened; a third one other than 0 forbids opening the second half
    // of a day.
    if (FLimites.AvecDemiJourneeTravaillee && !occupee) {
        const auto &l = FLimites.DemiJourneeTravaillee;
        const uint32_t compteur = demi ? CompteurApresMidi : CompteurMatin;
        if (l[demi] != SansLimite && FOccupationNombre[compteur] >= l[demi]) return false;
        if (l[2] != 0 && FOccupationNombre[autre] > 0) return false;
    }
    // Opening a half-day must leave the guaranteed free ones. With 10 open half-days and 3
    // guaranteed, the seventh may be opened (6 + 3 < 10) but not the eighth (7 + 3 >= 10). Free
    // days follow the same count: with 5 days and 2 guaranteed, a fourth day gives 3 + 1 + 2 > 5.
    if (FLimites.AvecPlageGarantie && !occupee && !Ignore(AZone)) {
        const auto &l = FLimites.PlageGarantie;
        if (FNbreDemiJourneeOuverteOccupees + l[0] >= FLimites.NbreDemiJourOuvertSuivantJLG)
            return false;
        if (FOccupationNombre[autre] == 0 && l[2] != 0 &&
            FNbreJourneeOuverteOccupees + 1 + l[2] > FZones.NombreZones() / 2)
            return false;
    }
    return true;
}

// Records the occupation without testing it, so the caller must have had the course accepted. The
// steps depend on their order: lost days and openings are judged on the state before the course,
// saturation on the state after it. AbAvecJEG is false when OccuperJournee has already counted the
// lost day for both halves.
void TVUniteDeCalculPlacementZonal::OccuperZone(uint32_t AZone, uint32_t ADuree, uint32_t APoids,
                                                bool &AbPleine, bool AbAvecJEG) {
    const TVZone &zone = FZones.GetZone(AZone);
    const uint32_t autre = TVZones::GetIndiceAutreDemiJournee(AZone);
    if (FLimites.AvecJoursEcourtes && AbAvecJEG)
        for (uint32_t g = 0; g < 2; ++g) {
            if (FLimites.JoursEcourtes[g] == 0) continue;
            const uint32_t seuil = Seuil(g, AZone);
            // A day whose other half already ended its shortened form is lost once only.
            if (FOccupationDuree[AZone] < seuil &&
                uint64_t(FOccupationDuree[AZone]) + ADuree >= seuil &&
                FOccupationDuree[autre] < Seuil(g, autre))
                ++FTabNbreJourOccupeNonJEG[g];
        }
    // Full means that no length is left. AbPleine is overwritten, so what the caller had in it
    // does not matter.
    AbPleine = uint64_t(FOccupationDuree[AZone]) + ADuree + Indispo(AZone) >= zone.FTabDuree[0];
    FOccupationDuree[AZone] += ADuree;
    if (FLimites.AvecPoids) FOccupationPoids[AZone] += APoids;
    if (FOccupationNombre[AZone] == 0) {
        // The first course of a half-day also adds one to the total for its kind, which the limits
        // on worked half-days read. This must come before the zone's own count goes up, or the
        // opening would no longer be seen.
        ++FOccupationNombre[zone.GetIndiceExtraTabZones()];
        if (FLimites.AvecPlageGarantie && !Ignore(AZone)) {
            ++FNbreDemiJourneeOuverteOccupees;
            if (FOccupationNombre[autre] == 0) ++FNbreJourneeOuverteOccupees;
            // Every day the guaranteed free days leave is open: from now on the order need
            // not keep the days together.
            if (FIndicateurJLGAtteint == 0 &&
                uint64_t(FNbreJourneeOuverteOccupees) + FLimites.PlageGarantie[2] >
                    uint64_t(FZones.NombreZones() / 2) - 1)
                FIndicateurJLGAtteint = 1;
        }
    }
    ++FOccupationNombre[AZone];
    // Asked once the new occupation is recorded, since Saturee reads the tables. A zone can be
    // closed by an hour or weight limit with length still left in it.
    AbPleine = AbPleine || Saturee(AZone);
    if (AbPleine) FFermees[AZone] = true;
    // The day limit may close the other half as well.
    if (!FFermees[autre] && Saturee(autre)) FFermees[autre] = true;
}

// True when an occupied zone has reached its half-day limit or its day's limit, in hours or in
// weight. Reaching the limit is enough: nothing of positive size could still enter.
bool TVUniteDeCalculPlacementZonal::Saturee(uint32_t AZone) const {
    const uint32_t autre = TVZones::GetIndiceAutreDemiJournee(AZone);
    const size_t demi = FZones.GetZone(AZone).FGenre == eVZoneApresMidi ? 1 : 0;
    auto atteinte = [&](const TypeVTabLimitesCardinaux &ALimites,
                        const TypeVTabZonesCardinaux &AOccupation) {
        return (ALimites[demi] != SansLimite && AOccupation[AZone] >= ALimites[demi]) ||
               (ALimites[2] != SansLimite &&
                uint64_t(AOccupation[AZone]) + AOccupation[autre] >= ALimites[2]);
    };
    // An empty zone is never saturated, because the half-day limit does not bind the first course.
    // If the day limit is reached by the other half, the empty zone stays unclosed and
    // PossibleDansZone refuses the course by itself.
    return FOccupationNombre[AZone] > 0 &&
           ((FLimites.AvecMaxHoraire && atteinte(FLimites.MaxHoraire, FOccupationDuree)) ||
            (FLimites.AvecPoids && atteinte(FLimites.Poids, FOccupationPoids)));
}

// Places the course in one half-day, or returns false with nothing occupied. AbPleine speaks of
// this unit's week only; the other week closes its own zone inside OccuperZone.
bool TVUniteDeCalculPlacementZonal::PlacerDansZone(uint32_t AZone, const TypeCoursZonal &ACours,
                                                   bool &AbPleine) {
    const uint32_t poids = ACours.Poids();
    if (ACours.Frequence == G::SemaineAB && FAutreSemaine) {
        // A weekly course needs the same zone in both weeks. All four tests come before the first
        // occupation, as there is no way back once one week has been filled.
        if (!PossibleDansZone(AZone, ACours) || !FAutreSemaine->PossibleDansZone(AZone, ACours) ||
            !PossibleEnPlus(AZone, ACours, nullptr) ||
            !FAutreSemaine->PossibleEnPlus(AZone, ACours, nullptr))
            return false;
        bool pleineAutre = false;
        FAutreSemaine->OccuperZone(AZone, ACours.Duree, poids, pleineAutre);
        FAutreSemaine->OccupeEnPlus(AZone, ACours, nullptr);
    } else if (!PossibleDansZone(AZone, ACours) || !PossibleEnPlus(AZone, ACours, nullptr)) {
        return false;
    }
    OccuperZone(AZone, ACours.Duree, poids, AbPleine);
    OccupeEnPlus(AZone, ACours, nullptr);
    return true;
}

// Tests a course spread over the two halves of a day and gives in ARoom the most each half may
// take. ARoom has a meaning only when the result is true. Unlike PossibleDansZone it can change
// the unit: a day with a full or closed half is withdrawn for good from the days open to
// spreading.
bool TVUniteDeCalculPlacementZonal::PossibleDansJournee(uint32_t AZone,
                                                        const TypeCoursZonal &ACours,
                                                        TypeRepartition &ARoom) {
    const uint32_t jour = TVZones::GetJour(AZone);
    const uint32_t zm = 2 * jour, zs = zm + 1;
    const TVZone &matin = FZones.GetZone(zm);
    const TVZone &soir = FZones.GetZone(zs);
    // A course through the half-board may take the morning up to the end of its window.
    const uint32_t dureeMatin = ACours.IgnoreDemiPension && !matin.FbCumulableAvecAutreDemiJournee
                                    ? matin.FTabDuree[2]
                                    : matin.FTabDuree[0];
    ARoom = {Moins(Moins(dureeMatin, Indispo(zm)), FOccupationDuree[zm]),
             Moins(Place(soir), FOccupationDuree[zs])};
    // A day with a full or saturated half takes no spread course any more.
    if (ARoom.Matin == 0 || ARoom.ApresMidi == 0 || FFermees[zm] || FFermees[zs]) {
        RetirerJournee(jour);
        return false;
    }
    if (ACours.Duree > ARoom.Matin + ARoom.ApresMidi) return false;
    const bool journeeOccupee = FOccupationNombre[zm] > 0 || FOccupationNombre[zs] > 0;
    // A half already holding courses keeps only what its limit leaves.
    auto borner = [&](const TypeVTabLimitesCardinaux &ALimites,
                      const TypeVTabZonesCardinaux &AOccupation, uint32_t AUnite) {
        // Brings each room down to what its half-day limit leaves, converted into places through
        // AUnite and rounded down. With a limit of 10, 3 already in and 2 per place, (10 - 3) / 2
        // leaves 3 places. An empty half keeps its room, and a half already at its limit refuses
        // the course.
        const std::array<uint32_t, 2> zones{zm, zs};
        std::array<uint32_t *, 2> rooms{&ARoom.Matin, &ARoom.ApresMidi};
        for (size_t d = 0; d < 2; ++d) {
            const uint32_t z = zones[d];
            if (ALimites[d] == SansLimite || FOccupationNombre[z] == 0) continue;
            if (AOccupation[z] >= ALimites[d]) return false;
            *rooms[d] = std::min(*rooms[d], (ALimites[d] - AOccupation[z]) / AUnite);
        }
        return true;
    };
    if (FLimites.AvecPoids) {
        const uint64_t w = ACours.Poids();
        const auto &l = FLimites.Poids;
        if (journeeOccupee && l[2] != SansLimite &&
            w + FOccupationPoids[zm] + FOccupationPoids[zs] > l[2])
            return false;
        // Weight of one place of the course, with the teaching weight as a fallback. It is raised
        // to at least 1 because borner divides by it.
        const uint32_t unite = ACours.ChargePoids != 0 && ACours.Duree != 0
                                   ? ACours.ChargePoids / ACours.Duree
                                   : ACours.PoidsPedagogique;
        if (!borner(l, FOccupationPoids, std::max(unite, 1u)) ||
            ACours.Duree > ARoom.Matin + ARoom.ApresMidi)
            return false;
    }
    if (FLimites.AvecMaxHoraire) {
        const double h = Heures(ACours);
        const auto &l = FLimites.MaxHoraire;
        if (journeeOccupee && l[2] != SansLimite &&
            h + FOccupationDuree[zm] + FOccupationDuree[zs] > l[2])
            return false;
        // The occupation is already counted in places, so the unit is 1. The rooms may have
        // shrunk, hence the second look at whether the course still fits in their sum.
        if (!borner(l, FOccupationDuree, 1) || h > ARoom.Matin + ARoom.ApresMidi) return false;
    }
    if (FLimites.AvecJoursEcourtes) {
        for (uint32_t g = 0; g < 2; ++g) {
            // Matters only when no further day may lose its shortened form. With a threshold of 4,
            // 1 place taken and a room of 5, the room becomes 4 - 1 - 1 = 2, which brings the half
            // to 3 at most. A day that has already lost its form is passed over, which also keeps
            // the subtraction from going below zero.
            if (FLimites.JoursEcourtes[g] == 0 || !PlusAucunJourNonEcourte(g)) continue;
            const uint32_t sm = Seuil(g, zm), ss = Seuil(g, zs);
            if (FOccupationDuree[zm] >= sm || FOccupationDuree[zs] >= ss) continue;
            // The day keeps its shortened form: each half stays below its threshold.
            for (const auto &[z, seuil, room] :
                 {std::tuple{zm, sm, &ARoom.Matin}, std::tuple{zs, ss, &ARoom.ApresMidi}})
                if (uint64_t(FOccupationDuree[z]) + *room >= seuil)
                    *room = seuil - FOccupationDuree[z] - 1;
        }
        if (ACours.Duree > ARoom.Matin + ARoom.ApresMidi) return false;
    }
    if (FLimites.AvecDemiJourneeTravaillee) {
        const auto &l = FLimites.DemiJourneeTravaillee;
        // A limit allowing one half per day rules out a course spread over both.
        if (l[2] != 0) return false;
        if (FOccupationNombre[zm] == 0 && l[0] != SansLimite &&
            FOccupationNombre[CompteurMatin] >= l[0])
            return false;
        if (FOccupationNombre[zs] == 0 && l[1] != SansLimite &&
            FOccupationNombre[CompteurApresMidi] >= l[1])
            return false;
    }
    if (FLimites.AvecPlageGarantie && !Ignore(zm)) {
        const auto &l = FLimites.PlageGarantie;
        const uint32_t jours = FZones.NombreZones() / 2;
        if (l[2] != 0 && !journeeOccupee && FNbreJourneeOuverteOccupees + l[2] + 1 > jours)
            return false;
        // The course may open none, one or two half-days, so the empty ones are added together
        // before the comparison. With 10 open half-days, 3 guaranteed free and 6 in use, one more
        // gives 10 and passes, two give 11 and are refused.
        const uint32_t vides = (FOccupationNombre[zm] == 0) + (FOccupationNombre[zs] == 0);
        if (l[0] != 0 &&
            FNbreDemiJourneeOuverteOccupees + vides + l[0] > FLimites.NbreDemiJourOuvertSuivantJLG)
            return false;
    }
    // Rounding the weighted rooms down may have left less than the course.
    return ACours.Duree <= ARoom.Matin + ARoom.ApresMidi;
}

// Shares the course between the halves, AZone being the half it was asked for. The course must fit
// in the sum of the two rooms, which PossibleDansJournee has checked. The result is given morning
// first, whichever half was asked.
TVUniteDeCalculPlacementZonal::TypeRepartition
TVUniteDeCalculPlacementZonal::Repartir(uint32_t AZone, const TypeCoursZonal &ACours,
                                        const TypeRepartition &ARoom) const {
    // The course fills the other half first, then goes on into this one; it takes no more
    // than its length, whichever half it starts in.
    const bool matin = FZones.GetZone(AZone).FGenre == eVZoneMatin;
    const uint32_t h = matin ? ARoom.Matin : ARoom.ApresMidi;
    const uint32_t o = matin ? ARoom.ApresMidi : ARoom.Matin;
    uint32_t dansH, dansO;
    // Two cases, with a room of 4 in the asked half and 2 in the other. A course of 3 puts 2 in
    // the other half and 1 in this one. A course of 5 is longer than this half's room, so it takes
    // the 4 whole and leaves 1 to the other half.
    if (ACours.Duree <= h) {
        dansO = std::min(ACours.Duree, o);
        dansH = ACours.Duree - dansO;
    } else {
        dansH = h;
        dansO = ACours.Duree - h;
    }
    return matin ? TypeRepartition{dansH, dansO} : TypeRepartition{dansO, dansH};
}

// Records a split already accepted, for one week. Like OccuperZone it tests nothing.
void TVUniteDeCalculPlacementZonal::OccuperJournee(uint32_t AJour, const TypeCoursZonal &ACours,
                                                   const TypeRepartition &ARepartition) {
    bool pleine = false;
    const std::array<uint32_t, 2> parts{ARepartition.Matin, ARepartition.ApresMidi};
    const uint32_t zm = 2 * AJour, zs = zm + 1;
    if (FLimites.AvecJoursEcourtes)
        for (uint32_t g = 0; g < 2; ++g) {
            if (FLimites.JoursEcourtes[g] == 0) continue;
            const uint32_t sm = Seuil(g, zm), ss = Seuil(g, zs);
            // The day is judged as a whole, before its halves are occupied, so that a course
            // ending the shortened form in both of them counts one lost day and not two. A day
            // lost earlier is not counted again.
            const bool resteEcourte = uint64_t(FOccupationDuree[zm]) + parts[0] < sm &&
                                      uint64_t(FOccupationDuree[zs]) + parts[1] < ss;
            const bool dejaPerdu = (FOccupationNombre[zm] > 0 && FOccupationDuree[zm] >= sm) ||
                                   (FOccupationNombre[zs] > 0 && FOccupationDuree[zs] >= ss);
            if (!resteEcourte && !dejaPerdu) ++FTabNbreJourOccupeNonJEG[g];
        }
    // A half that receives nothing is left out, or it would be counted as opened. The weight
    // follows the length and is rounded down: a course of weight 6 and length 3, split 2 and 1,
    // gives 4 and 2.
    for (uint32_t d = 0; d < 2; ++d)
        if (parts[d] != 0)
            OccuperZone(2 * AJour + d, parts[d],
                        uint32_t(uint64_t(ACours.Poids()) * parts[d] / std::max(ACours.Duree, 1u)),
                        pleine, false);
    // A day takes at most one course spread over it.
    RetirerJournee(AJour);
}

// Closes a day to spread courses, in the table for ordinary courses and in the one for courses
// that ignore the half-board. The cells are zeroed after their totals go down, so a second call
// for the same day changes nothing.
void TVUniteDeCalculPlacementZonal::RetirerJournee(uint32_t AJour) {
    for (auto &table : FZonesCumulablesJournee) {
        if (table[2 * AJour] != 0 && table[CompteurMatin] > 0) --table[CompteurMatin];
        if (table[2 * AJour + 1] != 0 && table[CompteurApresMidi] > 0) --table[CompteurApresMidi];
        table[2 * AJour] = table[2 * AJour + 1] = 0;
    }
}

// Spreads the course over the day of AZone, in both weeks if it is weekly. A refusal leaves the
// occupations as they were, though the tests may have withdrawn the day from spreading.
bool TVUniteDeCalculPlacementZonal::PlacerDansJournee(uint32_t AZone,
                                                      const TypeCoursZonal &ACours) {
    const uint32_t jour = TVZones::GetJour(AZone);
    TypeRepartition room;
    if (!PossibleDansJournee(AZone, ACours, room) || !PossibleEnPlus(AZone, ACours, &room))
        return false;
    const TypeRepartition repartition = Repartir(AZone, ACours, room);
    if (ACours.Frequence == G::SemaineAB && FAutreSemaine) {
        TVUniteDeCalculPlacementZonal &autre = *FAutreSemaine;
        TypeRepartition roomAutre;
        // The other week must take the very same split, or the course is not placed.
        if (autre.FZonesCumulablesJournee[ACours.IgnoreDemiPension ? 1 : 0][AZone] == 0 ||
            !autre.PossibleDansJournee(AZone, ACours, roomAutre) ||
            !autre.PossibleEnPlus(AZone, ACours, &roomAutre) ||
            roomAutre.Matin < repartition.Matin || roomAutre.ApresMidi < repartition.ApresMidi)
            return false;
        autre.OccuperJournee(jour, ACours, repartition);
        autre.OccupeEnPlus(AZone, ACours, &repartition);
    }
    // Reached only when each week concerned has agreed, so both receive the split worked out from
    // this unit's rooms.
    OccuperJournee(jour, ACours, repartition);
    OccupeEnPlus(AZone, ACours, &repartition);
    return true;
}

// Tries the zones in order, first as single half-days, then with the course spread over a day.
// ACurseur is the first position still worth trying and is kept from course to course; it belongs
// to one zone order and one day mask. A mask of 0 allows all the days.
bool TVUniteDeCalculPlacementZonal::EssayerCours(const TypeCoursZonal &ACours, size_t &ACurseur,
                                                 uint32_t AMasqueJours) {
    const TypeVTabZonesCardinaux &ordre = FTabIndicesZonesPZS;
    // The order holds the zones first, then padding.
    const size_t nombre = std::min<size_t>(FZones.NombreZones(), ordre.size());
    // Kept as a reference on purpose: an attempt may withdraw a day, and the rest of the walk must
    // see it.
    const auto &cumul = FZonesCumulablesJournee[ACours.IgnoreDemiPension ? 1 : 0];
    auto horsMasque = [&](uint32_t AZone) {
        return AMasqueJours != 0 && !((AMasqueJours >> TVZones::GetJour(AZone)) & 1u);
    };
    for (size_t i = ACurseur; i < nombre; ++i) {
        const uint32_t z = ordre[i];
        if (z >= CompteurMatin) continue;
        if (horsMasque(z) || FFermees[z]) {
            // The cursor moves only when the zone to skip is the very one it points at. It thus
            // never jumps over a zone that is still open.
            if (i == ACurseur) ++ACurseur;
            continue;
        }
        const uint32_t autre = TVZones::GetIndiceAutreDemiJournee(z);
        // Away from the cursor, if the other half of the day already holds a course, spreading
        // over that day is tried before using this half alone. The attempt is made from the other
        // half, so Repartir takes that one as the asked half.
        if (i != ACurseur && cumul[z] != 0 && FOccupationNombre[autre] > 0 &&
            !ACours.AvecFratrie() && PlacerDansJournee(autre, ACours))
            return true;
        bool pleine = false;
        if (PlacerDansZone(z, ACours, pleine)) {
            if (pleine && i == ACurseur) ++ACurseur;
            return true;
        }
    }
    // The totals tell at once whether a day is left to spread over, which saves a second walk
    // through the zones.
    if (cumul[CompteurMatin] + cumul[CompteurApresMidi] == 0 || ACurseur >= FZones.NombreZones())
        return false;
    for (size_t i = ACurseur; i < nombre; ++i) {
        const uint32_t z = ordre[i];
        if (z >= CompteurMatin || cumul[z] == 0) continue;
        if (horsMasque(z) || FFermees[z]) {
            if (i == ACurseur) ++ACurseur;
            continue;
        }
        if (PlacerDansJournee(z, ACours)) {
            // A spread course does not say whether it filled the zone, so the length and the
            // closing flag are looked at again before the cursor moves on.
            if (i == ACurseur &&
                (FOccupationDuree[z] + Indispo(z) >= FZones.GetZone(z).FTabDuree[0] || FFermees[z]))
                ++ACurseur;
            return true;
        }
    }
    return false;
}

// Runs once through the list, or through the positions given by AOrdre, and returns the number of
// courses newly placed, those of the other week included. Nothing placed is ever moved, so the
// result depends on the order.
uint32_t TVUniteDeCalculPlacementZonal::PlacementListeDeCours(uint32_t AMasqueJours,
                                                              const std::vector<size_t> *AOrdre) {
    if (!FListe) return 0;
    size_t curseur = 0;
    uint32_t places = 0;
    // Becomes true when a course is left for which week B is worth a try.
    bool differe = false;
    // Until a course is placed nothing changes: a course asking what the last refused one
    // asked is refused too, without walking the zones again.
    const TypeCoursZonal *refuse = nullptr;
    // Two courses ask the same when every property compared is equal, subjects included. Siblings
    // are kept out, because their answer also depends on which brothers are already placed.
    auto memeDemande = [](const TypeCoursZonal &A, const TypeCoursZonal &B) {
        return A.Duree == B.Duree && A.Frequence == B.Frequence &&
               A.PoidsPedagogique == B.PoidsPedagogique && A.ChargePoids == B.ChargePoids &&
               A.IgnoreDemiPension == B.IgnoreDemiPension && !A.AvecFratrie() && !B.AvecFratrie() &&
               A.Matieres == B.Matieres;
    };
    // Once the guaranteed free days are reached the order no longer keeps days together.
    auto apresPlacement = [&] {
        if (FIndicateurJLGAtteint == 1) {
            // The cursor goes back to the start because the order has just been rebuilt. Setting
            // the indicator to -1 makes this happen once only per initialisation.
            CalculerOrdreZones(true);
            curseur = 0;
            FIndicateurJLGAtteint = -1;
        }
    };
    const size_t n = AOrdre ? AOrdre->size() : FListe->size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = AOrdre ? (*AOrdre)[k] : k;
        // Positions outside the list are ignored, and a course placed earlier, by a sibling,
        // another pass or the other week, is not placed twice.
        if (i >= FListe->size() || (*FPlaces)[i]) continue;
        const TypeCoursZonal &cours = (*FListe)[i];
        if (cours.AvecFratrie()) {
            // Siblings are first tried together in a single zone. The number returned can be below
            // the number left, since an either-week child may have found no room.
            const uint32_t enfants = PlacerFratrie(i, curseur, AMasqueJours);
            if (enfants > 0) {
                refuse = nullptr;
                places += enfants;
                apresPlacement();
                // Either-week children left over may still find room in week B.
                for (size_t j = 0; j < FListe->size() && !differe; ++j)
                    differe = !(*FPlaces)[j] && (*FListe)[j].Pere == cours.Pere;
                continue;
            }
        }
        // A course of the other week only is left for that week's unit.
        if (!EstCoursAPlacerPlacableCetteSemaine(cours)) {
            differe = true;
            continue;
        }
        // No zone takes the children together: those of its week kind go in as one course,
        // which may spread over a day.
        std::vector<size_t> membres;
        TypeCoursZonal groupe;
        if (cours.AvecFratrie()) groupe = Fratrie(i, membres);
        // The earlier refusal still holds because refuse is cleared at each placement.
        const bool deja = refuse && memeDemande(*refuse, cours);
        if (!deja && EssayerCours(membres.empty() ? cours : groupe, curseur, AMasqueJours)) {
            refuse = nullptr;
            (*FPlaces)[i] = true;
            for (const size_t m : membres) (*FPlaces)[m] = true;
            places += uint32_t(std::max<size_t>(membres.size(), 1));
            apresPlacement();
        } else {
            // The refused course becomes the one that later courses are compared with. Only an
            // either-week course makes week B necessary at this point: the others had to fit now.
            refuse = &cours;
            if (!EstCoursAPlacerForcementCetteSemaine(cours)) differe = true;
        }
    }
    // Only week A passes the work on, so the call goes one level deep and does not come back. Week
    // B walks the same list and, through the shared flags, sees what is still to be placed.
    if (differe && FFrequence == G::SemaineA && FAutreSemaine)
        places += FAutreSemaine->PlacementListeDeCours(AMasqueJours, AOrdre);
    return places;
}

// Places the list in up to AOccurrences passes, 0 counting as 1, and tells whether nothing is
// left. It stops early once everything is placed. PreInitialisation must have been called; an
// empty list gives true.
bool TVUniteDeCalculPlacementZonal::PlacementZonal(uint32_t AOccurrences) {
    uint32_t n = std::max(AOccurrences, 1u);
    for (;;) {
        PlacementListeDeCours(0);
        if (n < 2 || TousLesCoursSontPlaces()) break;
        --n;
        // Another occurrence of the resource: the zones are free again for what is left,
        // the courses and weights already counted staying so.
        for (TVUniteDeCalculPlacementZonal *u : {this, FAutreSemaine})
            if (u) {
                u->FOccupationDuree.fill(0);
                u->FFermees.fill(false);
                // The days spread over in the pass before are whole again.
                u->FZonesCumulablesJournee = {FZones.ZonesCumulablesJournee(false),
                                              FZones.ZonesCumulablesJournee(true)};
            }
    }
    return TousLesCoursSontPlaces();
}

// Adds the unused length of each week to the caller's totals without resetting them, so that
// several resources can be summed. The value returned covers this call alone.
uint32_t TVUniteDeCalculPlacementZonal::CalculDureeNonUtilisee(
    std::array<int32_t, 2> &ADureeNonUtilisee) const {
    const uint32_t a = DureeNonUtiliseeSemaine();
    ADureeNonUtilisee[0] += int32_t(a);
    if (!FAutreSemaine) return a;
    const uint32_t b = FAutreSemaine->DureeNonUtiliseeSemaine();
    ADureeNonUtilisee[1] += int32_t(b);
    return a + b;
}

// Estimates how much length could still be placed in this week, on paper only: the openings and
// lost days it assumes live in local counters and leave the unit untouched. The weight limits are
// compared directly with lengths, as if a place weighed one unit.
uint32_t TVUniteDeCalculPlacementZonal::DureeNonUtiliseeSemaine() const {
    const auto &mh = FLimites.MaxHoraire;
    const auto &lp = FLimites.Poids;
    auto plafond = [](uint32_t AValeur, bool AAvec, uint32_t ALimite) {
        return AAvec && ALimite != SansLimite ? std::min(AValeur, ALimite) : AValeur;
    };
    // What the estimate opens counts with what the packing opened, for the limits on openings.
    std::array<uint32_t, 2> demiJourneesGenre{FOccupationNombre[CompteurMatin],
                                              FOccupationNombre[CompteurApresMidi]};
    uint32_t demiJourneesOuvertes = FNbreDemiJourneeOuverteOccupees,
             journeesOuvertes = FNbreJourneeOuverteOccupees;
    const uint32_t jours = FZones.NombreZones() / 2;
    std::vector<bool> vu(jours, false);
    uint32_t total = 0;
    // Days this estimate lets lose their shortened form, per guarantee.
    std::array<uint32_t, 2> marques{};
    // Days in the zones' order, so that the openings the limits allow go to the best days.
    for (size_t k = 0; k < FZones.NombreZones() && k < FTabIndicesZonesPZS.size(); ++k) {
        // Each day is handled once, at the first of its two zones met in the order. Padding and
        // counter cells are passed over.
        const uint32_t indice = FTabIndicesZonesPZS[k];
        const uint32_t jour = TVZones::GetJour(indice);
        if (indice >= CompteurMatin || jour >= jours || vu[jour]) continue;
        vu[jour] = true;
        std::array<uint32_t, 2> cap{}, apport{};
        std::array<bool, 2> ouverte{};
        uint32_t prise = 0, poidsPris = 0;
        for (size_t demi = 0; demi < 2; ++demi) {
            const uint32_t z = 2 * jour + uint32_t(demi);
            const TVZone &zone = FZones.GetZone(z);
            prise += FOccupationDuree[z];
            poidsPris += FOccupationPoids[z];
            if (!zone.FbOuvree) continue;
            cap[demi] = plafond(plafond(Place(zone), FLimites.AvecMaxHoraire, mh[demi]),
                                FLimites.AvecPoids, lp[demi]);
        }
        // A day still shortened keeps its half below the threshold of the guarantee of that
        // half once no more day may lose its shortened form.
        std::array<bool, 2> ecourte{};
        if (FLimites.AvecJoursEcourtes)
            for (uint32_t g = 0; g < 2; ++g) {
                const uint32_t z = 2 * jour + g;
                // The guarantee looks at both halves to know whether the day is still shortened,
                // but then limits only its own: guarantee 0 the morning, guarantee 1 the
                // afternoon.
                ecourte[g] = FLimites.JoursEcourtes[g] != 0 &&
                             FOccupationDuree[2 * jour] < Seuil(g, 2 * jour) &&
                             FOccupationDuree[2 * jour + 1] < Seuil(g, 2 * jour + 1);
                if (ecourte[g] && PlusAucunJourNonEcourte(g, marques[g]))
                    cap[g] = std::min(cap[g], Seuil(g, z) - 1);
            }
        // The day's ceiling is the sum of its halves cut by the day limits. Halves of 4 and 4
        // under a day limit of 6 give 6.
        const uint32_t capJournee = plafond(
            plafond(cap[0] + cap[1], FLimites.AvecMaxHoraire, mh[2]), FLimites.AvecPoids, lp[2]);
        // This test and the next one keep the later subtractions of prise and poidsPris from going
        // below zero.
        if (prise >= capJournee) continue;
        if (FLimites.AvecPoids && lp[2] != SansLimite && poidsPris >= lp[2]) continue;
        for (size_t demi = 0; demi < 2; ++demi) {
            const uint32_t z = 2 * jour + uint32_t(demi), autre = z ^ 1u;
            if (!FZones.GetZone(z).FbOuvree) continue;
            if (FOccupationNombre[z] > 0) {
                // A half in use offers what its ceiling leaves, with no question about opening it.
                apport[demi] = Moins(cap[demi], FOccupationDuree[z]);
            } else {
                // An empty half counts only when it may still be opened.
                const bool autreVide = FOccupationNombre[autre] == 0 && !ouverte[1 - demi];
                if (FLimites.AvecDemiJourneeTravaillee) {
                    const auto &l = FLimites.DemiJourneeTravaillee;
                    if (l[demi] != SansLimite && demiJourneesGenre[demi] >= l[demi]) continue;
                    if (l[2] != 0 && !autreVide) continue;
                }
                const bool ignore = Ignore(z);
                if (FLimites.AvecPlageGarantie && !ignore) {
                    const auto &l = FLimites.PlageGarantie;
                    if (demiJourneesOuvertes + l[0] >= FLimites.NbreDemiJourOuvertSuivantJLG)
                        continue;
                    if (autreVide && l[2] != 0 && journeesOuvertes + 1 + l[2] > jours) continue;
                }
                apport[demi] = cap[demi];
                ouverte[demi] = true;
                // The opening is counted at once, so the days that come later in the order find
                // the limits that much closer. The day itself is counted only if its other half
                // was empty and not opened just before by this estimate.
                ++demiJourneesGenre[demi];
                if (FLimites.AvecPlageGarantie && !ignore) {
                    ++demiJourneesOuvertes;
                    if (autreVide) ++journeesOuvertes;
                }
            }
            if (FLimites.AvecPoids && lp[demi] != SansLimite)
                apport[demi] = std::min(apport[demi], Moins(lp[demi], FOccupationPoids[z]));
        }
        // The two halves together may not exceed what the day has left. With a ceiling of 6, 3
        // already taken and 1 + 4 offered, the day brings 3 and not 5.
        uint32_t journee = std::min(apport[0] + apport[1], capJournee - prise);
        if (FLimites.AvecPoids && lp[2] != SansLimite)
            journee = std::min(journee, lp[2] - poidsPris);
        for (uint32_t g = 0; g < 2; ++g) {
            const uint32_t z = 2 * jour + g;
            // If using the room would take the day past its threshold, one lost day is noted
            // against the guarantee. Once the last allowed one is noted, the days still shortened
            // are held below the threshold.
            if (ecourte[g] && !PlusAucunJourNonEcourte(g, marques[g]) &&
                uint64_t(FOccupationDuree[z]) + apport[g] >= Seuil(g, z))
                ++marques[g];
        }
        total += journee;
    }
    return total;
}

// Merges listed children into one course for this unit's week. AMembres must not be empty, since
// the first child gives the father and his length. Membres points into the list and lets HeuresDe
// count each child by its own frequency.
TypeCoursZonal TVUniteDeCalculPlacementZonal::Groupe(const std::vector<size_t> &AMembres) const {
    const TypeCoursZonal &premier = (*FListe)[AMembres.front()];
    TypeCoursZonal groupe;
    groupe.Frequence = FFrequence;
    groupe.Pere = premier.Pere;
    groupe.DureePere = premier.DureePere;
    uint64_t duree = 0, poids = 0;
    for (const size_t m : AMembres) {
        const TypeCoursZonal &c = (*FListe)[m];
        duree += c.Duree;
        poids += c.Poids();
        groupe.IgnoreDemiPension = groupe.IgnoreDemiPension || c.IgnoreDemiPension;
        for (const uint32_t matiere : c.Matieres)
            if (!ContientMatiere(groupe.Matieres, matiere)) groupe.Matieres.push_back(matiere);
        groupe.Membres.push_back(&c);
    }
    // Children may run in parallel, so the group never exceeds the father: three children of 2
    // under a father of 4 make a group of 4. Weights are added in full.
    groupe.Duree = uint32_t(std::min<uint64_t>(duree, premier.DureePere));
    // Never 0, because PossibleDansJournee reads a zero charge as none given and would fall back
    // on the teaching weight.
    groupe.ChargePoids = uint32_t(std::max<uint64_t>(poids, 1));
    return groupe;
}

// The same two tests as for a single course, for this week only; PlacerFratrie puts the question
// to each week with that week's own children.
bool TVUniteDeCalculPlacementZonal::AccepteGroupe(uint32_t AZone,
                                                  const TypeCoursZonal &AGroupe) const {
    return PossibleDansZone(AZone, AGroupe) && PossibleEnPlus(AZone, AGroupe, nullptr);
}

// Looks for the first zone that takes all the children fixed to a week, in both weeks, then adds
// the either-week children it can. Returns how many were placed, or 0 with nothing occupied if no
// zone fits. It does not spread over a day: the caller tries that next.
uint32_t TVUniteDeCalculPlacementZonal::PlacerFratrie(size_t AIndice, size_t &ACurseur,
                                                      uint32_t AMasqueJours) {
    const TypeCoursZonal &cours = (*FListe)[AIndice];
    const std::array<TVUniteDeCalculPlacementZonal *, 2> unites{this, FAutreSemaine};
    const size_t nbUnites = FAutreSemaine ? 2 : 1;
    // Entry 0 is this unit's week; the either-week children are kept apart.
    std::array<std::vector<size_t>, 2> propres;
    std::vector<size_t> quinzaine;
    for (size_t j = 0; j < FListe->size(); ++j) {
        const TypeCoursZonal &c = (*FListe)[j];
        if ((*FPlaces)[j] || c.Pere != cours.Pere) continue;
        if (c.Frequence == G::SemaineQ) {
            quinzaine.push_back(j);
            continue;
        }
        // A weekly child enters the lists of both weeks, since it takes room in each.
        for (size_t u = 0; u < nbUnites; ++u)
            if (unites[u]->EstCoursAPlacerForcementCetteSemaine(c)) propres[u].push_back(j);
    }
    std::array<TypeCoursZonal, 2> groupesPropres;
    for (size_t u = 0; u < nbUnites; ++u)
        if (!propres[u].empty()) groupesPropres[u] = Groupe(propres[u]);
    // Entry of week A in the pairs: it is 1 only when the search is led by the unit of week B with
    // week A linked to it.
    const size_t semaineA = FFrequence == G::SemaineB && FAutreSemaine ? 1 : 0;
    auto charge = [&](const std::vector<size_t> &AMembres) {
        // Charge of the children chosen for a week, cut at the father's length like the group they
        // will form.
        uint64_t d = 0;
        for (const size_t m : AMembres) d += (*FListe)[m].Duree;
        return std::min<uint64_t>(d, cours.DureePere);
    };

    const TypeVTabZonesCardinaux &ordre = FTabIndicesZonesPZS;
    const size_t nombre = std::min<size_t>(FZones.NombreZones(), ordre.size());
    for (size_t i = ACurseur; i < nombre; ++i) {
        const uint32_t z = ordre[i];
        if (z >= CompteurMatin) continue;
        if ((AMasqueJours != 0 && !((AMasqueJours >> TVZones::GetJour(z)) & 1u)) || FFermees[z]) {
            if (i == ACurseur) ++ACurseur;
            continue;
        }
        bool accepte = true;
        // A week without children of its own has nothing to refuse.
        for (size_t u = 0; u < nbUnites && accepte; ++u)
            accepte = propres[u].empty() || unites[u]->AccepteGroupe(z, groupesPropres[u]);
        if (!accepte) continue;
        std::array<std::vector<size_t>, 2> pris = propres;
        auto accepteAvec = [&](size_t AUnite, const std::vector<size_t> &AEnPlus) {
            std::vector<size_t> membres = pris[AUnite];
            membres.insert(membres.end(), AEnPlus.begin(), AEnPlus.end());
            return unites[AUnite]->AccepteGroupe(z, Groupe(membres));
        };
        if (!quinzaine.empty()) {
            bool ensemble = true;
            // The children are proposed together to each week in turn. Only if both would take
            // them all are they kept together.
            for (size_t u = 0; u < nbUnites && ensemble; ++u) ensemble = accepteAvec(u, quinzaine);
            // The week with more room first: the smaller placed charge, week A on a tie.
            auto semaines = [&] {
                std::array<size_t, 2> r{semaineA, 1 - semaineA};
                // The comparison is strict, so equal charges leave week A first. The second entry
                // is used only when two units exist.
                if (nbUnites == 2 && charge(pris[r[1]]) < charge(pris[r[0]])) std::swap(r[0], r[1]);
                return r;
            };
            if (ensemble) {
                // Side by side they share one week: spread over both they would take room
                // in each.
                std::vector<size_t> &semaine = pris[semaines()[0]];
                semaine.insert(semaine.end(), quinzaine.begin(), quinzaine.end());
            } else {
                for (const size_t q : quinzaine) {
                    // The order is worked out again for each child, as the one just added may have
                    // changed which week has more room. A child that fits in neither week is left
                    // unplaced.
                    const std::array<size_t, 2> ordreSemaines = semaines();
                    for (size_t k = 0; k < nbUnites; ++k)
                        if (accepteAvec(ordreSemaines[k], {q})) {
                            pris[ordreSemaines[k]].push_back(q);
                            break;
                        }
                }
            }
        }
        // With only either-week children and none accepted, there is nothing to occupy and the
        // next zone is tried.
        if (pris[0].empty() && pris[1].empty()) continue;
        uint32_t places = 0;
        for (size_t u = 0; u < nbUnites; ++u) {
            if (pris[u].empty()) continue;
            const TypeCoursZonal groupe = Groupe(pris[u]);
            bool pleine = false;
            // Occupied directly, without PlacerDansZone: the group was accepted for this week, and
            // a weekly child is already in the lists of both, so PlacerDansZone could only repeat
            // the work.
            unites[u]->OccuperZone(z, groupe.Duree, groupe.Poids(), pleine);
            unites[u]->OccupeEnPlus(z, groupe, nullptr);
            // The cursor follows this unit's zones, so a zone filled in the other week does not
            // move it.
            if (u == 0 && pleine && i == ACurseur) ++ACurseur;
            for (const size_t m : pris[u])
                if (!(*FPlaces)[m]) {
                    (*FPlaces)[m] = true;
                    // A weekly child appears in both weeks but is counted the first time only.
                    ++places;
                }
        }
        return places;
    }
    return 0;
}

// Merges the course with its unplaced siblings of the same frequency, for the attempt made once no
// zone takes the whole family. AMembres receives their positions, AIndice first, so that the
// caller can mark them all.
TypeCoursZonal TVUniteDeCalculPlacementZonal::Fratrie(size_t AIndice,
                                                      std::vector<size_t> &AMembres) const {
    const TypeCoursZonal &cours = (*FListe)[AIndice];
    // Starting from a copy keeps the frequency of the course, where Groupe puts that of the unit.
    // A weekly group is therefore still placed in both weeks.
    TypeCoursZonal groupe = cours;
    groupe.Duree = 0;
    uint64_t duree = 0, poids = 0;
    std::vector<uint32_t> matieres;
    AMembres.push_back(AIndice);
    for (size_t j = 0; j < FListe->size(); ++j) {
        const TypeCoursZonal &c = (*FListe)[j];
        if (j != AIndice &&
            ((*FPlaces)[j] || c.Pere != cours.Pere || c.Frequence != cours.Frequence))
            continue;
        if (j != AIndice) AMembres.push_back(j);
        duree += c.Duree;
        poids += c.Poids();
        groupe.IgnoreDemiPension = groupe.IgnoreDemiPension || c.IgnoreDemiPension;
        for (const uint32_t m : c.Matieres)
            if (std::find(matieres.begin(), matieres.end(), m) == matieres.end())
                matieres.push_back(m);
    }
    groupe.Duree = uint32_t(std::min<uint64_t>(duree, cours.DureePere));
    groupe.ChargePoids = uint32_t(std::max<uint64_t>(poids, 1));
    groupe.Matieres = std::move(matieres);
    return groupe;
}

// Looks at the flags shared by the two weeks. With no course at all the answer is true.
bool TVUniteDeCalculPlacementZonal::TousLesCoursSontPlaces() const {
    return std::all_of(FPlaces->begin(), FPlaces->end(), [](bool b) { return b; });
}

// Length left unplaced, one total per frequency, the cell being the value of the frequency.
// Without a list the four totals are 0.
std::array<uint32_t, 4> TVUniteDeCalculPlacementZonal::ChargesNonPlacees() const {
    std::array<uint32_t, 4> r{};
    if (!FListe) return r;
    // A group of children left over counts once, within its father's length.
    std::map<std::pair<uint32_t, size_t>, std::pair<uint64_t, uint32_t>> groupes;
    for (size_t i = 0; i < FListe->size(); ++i) {
        if ((*FPlaces)[i]) continue;
        const TypeCoursZonal &c = (*FListe)[i];
        if (c.AvecFratrie()) {
            // Siblings are gathered by father and frequency. Two children of 2 left over under a
            // father of 3 add 3 to the total, not 4.
            auto &g = groupes[{c.Pere, size_t(c.Frequence)}];
            g.first += c.Duree;
            g.second = c.DureePere;
        } else {
            r[size_t(c.Frequence)] += c.Duree;
        }
    }
    for (const auto &[cle, g] : groupes)
        r[cle.second] += uint32_t(std::min<uint64_t>(g.first, g.second));
    return r;
}
