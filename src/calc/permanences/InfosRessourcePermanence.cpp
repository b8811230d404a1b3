/*
 * Answers whether a class or class part is occupied at a place of the cycle, and derives from that
 * the days it is present and the limits of its free time. The constructor loads the timetables;
 * the occupation tests read them for one week or for both, either for the resource alone or
 * together with its class or parts, which are obtained from the shared FPermanence.
 * CalculerLimitesPresences runs these tests over each day and stores the results that the place
 * queries read. Until it has run, those queries answer as for an absent resource.
 */
#include "calc/permanences/InfosRessourcePermanence.h"

#include "calc/permanences/Permanence.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RequetesCalculDisponibilite.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesJourFerie.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DateEffet.h"
#include "school/types/DemiJournee.h"

#include <algorithm>
#include <vector>

namespace {
bool EstPermanenceCours(const TBaseViVur &ABase, uint32_t ACours) {
    return ACours && ABase.XiCours->EstPermanence(ACours);
}
} // namespace

int32_t TInfosRessource::IndiceSemaine(TypeGenrePeriode APeriode) {
    return APeriode == TypeGenrePeriode::SemaineB ? 1 : 0;
}

TInfosRessource::TInfosRessource(TPermanenceCommun &APermanence, TypeGenreRessource AGenreRessource,
                                 uint32_t ANumeroRessource, bool ASelonTavActualise)
    : FPermanence(APermanence), FGenreRessource(AGenreRessource),
      FNumeroRessource(ANumeroRessource) {
    TBaseViVur &b = APermanence.XiB();
    // Both timetables are initialised before the resource is looked up, because an unknown one
    // returns early and its cells are still read afterwards.
    b.RequetesCalculDisponibilite->InitialiserDisponibilites(FTav);
    b.RequetesCalculDisponibilite->InitialiserDisponibilites(FTavPrevu);
    bool existe = false;
    if (AGenreRessource == TypeGenreRessource::PartieDivision) {
        TypePartieDeClasse *p = nullptr;
        if ((existe = b.XiPartieDeClasse->TrouverArticle(ANumeroRessource, p))) {
            FNumeroClasse = p->NumeroClasse;
            FNumeroPartition = p->NumeroPartition;
            const double date = APermanence.DateEffet();
            // A non-zero effect date takes the links valid on that day; 0 takes those of the whole
            // year.
            FTabParties = b.RequetesPartiesLiees->PartiesLieesDePartie(
                date ? TypeDateEffet::MakeEntre(date, date) : TypeDateEffet::MakeAnnuel,
                ANumeroRessource);
            // The part itself is taken out, so NombreDesParties counts the other parts linked to
            // it.
            FTabParties.Remove(ANumeroRessource);
        }
    } else if (AGenreRessource == TypeGenreRessource::Classe) {
        if ((existe = b.XiClasse->Existe(ANumeroRessource)))
            FTabParties.Add(
                TCardinalDynArray(b.XiPartieDeClasse->PartiesDeLaClasse(ANumeroRessource)));
    }
    if (!existe) return;
    b.RequetesCalculDisponibilite->CalculerDisponibilitesRessourceSeule(
        ANumeroRessource, AGenreRessource, false, APermanence.GetDomaine(), ASelonTavActualise,
        FTav);
    // The planned timetable is computed just for an actualised calculation. Otherwise FTavPrevu
    // stays as initialised, FTav being already the one without substitutions.
    if (ASelonTavActualise)
        b.RequetesCalculDisponibilite->CalculerDisponibilitesRessourceSeule(
            ANumeroRessource, AGenreRessource, false, APermanence.GetDomaine(), false, FTavPrevu);
}

uint32_t TInfosRessource::Occupe(uint32_t APlace, TypeGenrePeriode APeriodeCalendrier,
                                 bool AbSemaineAEtBOccupees, uint8_t &ASetSemaineOccupeEnAB,
                                 bool &APrevu, uint8_t &ASetSemainePrevuEnAB,
                                 bool AbConsidereEnPermanenceCommePresence) const {
    TBaseViVur &b = FPermanence.XiB();
    const TypeOptionsLibrePermanence libre = FPermanence.GetOptionsLibre();
    ASetSemaineOccupeEnAB = 0;
    ASetSemainePrevuEnAB = 0;
    // Turns a supervision course into 0, meaning free, when the options count it as free time and
    // the caller does not ask for it to be a presence.
    const auto sansPermanence = [&](uint32_t ACours) {
        if (ACours && !AbConsidereEnPermanenceCommePresence &&
            libre.Contient(lpcCoursEnPermanence) && EstPermanenceCours(b, ACours))
            return 0u;
        return ACours;
    };
    if (APeriodeCalendrier != TypeGenrePeriode::SemaineAB) {
        const int32_t s = IndiceSemaine(APeriodeCalendrier);
        const uint8_t bit = s == 0 ? KSemaineA : KSemaineB;
        const uint32_t prevu = Cellule(FTavPrevu, s, APlace) & MasqueOccupant;
        uint32_t reel = sansPermanence(Cellule(FTav, s, APlace) & MasqueOccupant);
        // The planned course is reported even if the place turns out to be free, so APrevu can be
        // true with a result of 0.
        APrevu = prevu > 0;
        if (APrevu) ASetSemainePrevuEnAB |= bit;
        // A place that reads as free can still be held by its planned course. If FTav gives 0 and
        // FTavPrevu gives 42, the result is 42 when course 42 is not held in this cycle, unless
        // the options count unreplaced courses as free.
        if (reel == 0 && prevu > 0 && !libre.Contient(lpcCoursNonRemplace)) {
            TypeDomaine cycle;
            cycle.AjouterCycle(FPermanence.GetCycle());
            if (b.RequetesSubstituts->EstCoursNonAssure(prevu, cycle, ToutesCausesAnnulation))
                reel = prevu;
        }
        if (reel > 0) ASetSemaineOccupeEnAB = bit;
        return reel;
    }
    const uint32_t a = sansPermanence(Cellule(FTav, 0, APlace) & MasqueOccupant);
    const uint32_t bb = sansPermanence(Cellule(FTav, 1, APlace) & MasqueOccupant);
    uint32_t r = 0;
    if (a > 0 && bb > 0) {
        // With both weeks taken the set is 1 + 2 + 4 = 7 and week A's course stands for the two.
        ASetSemaineOccupeEnAB = KSemaineA | KSemaineB | KSemainesAB;
        r = a;
    } else if (a > 0) {
        ASetSemaineOccupeEnAB = KSemaineA;
        // When the caller requires both weeks, a single one gives 0 but is still reported in the
        // set. With week A free and course 42 in week B, the result is 0 and the set is 2.
        r = AbSemaineAEtBOccupees ? 0 : a;
    } else if (bb > 0) {
        ASetSemaineOccupeEnAB = KSemaineB;
        r = AbSemaineAEtBOccupees ? 0 : bb;
    }
    // Over both weeks FTavPrevu is not read: the planned values simply repeat the occupation
    // found.
    APrevu = r > 0;
    ASetSemainePrevuEnAB = ASetSemaineOccupeEnAB;
    return r;
}

uint32_t TInfosRessource::Occupe(uint32_t APlace, TypeGenrePeriode APeriodeCalendrier,
                                 bool AbSemaineAEtBOccupees, uint8_t &ASetSemaineOccupeEnAB,
                                 bool AbConsidereEnPermanenceCommePresence) const {
    bool prevu = false;
    uint8_t setPrevu = 0;
    return Occupe(APlace, APeriodeCalendrier, AbSemaineAEtBOccupees, ASetSemaineOccupeEnAB, prevu,
                  setPrevu, AbConsidereEnPermanenceCommePresence);
}

bool TInfosRessource::OccupationPropre(uint32_t APlace, TypeGenrePeriode APeriode,
                                       uint8_t &ASet) const {
    return Occupe(APlace, APeriode, false, ASet, false) != 0;
}

bool TInfosRessource::OccupationDUneLiee(const TInfosRessource &AInfos, uint32_t APlace,
                                         TypeGenrePeriode APeriode, uint8_t &ASet) const {
    TBaseViVur &b = FPermanence.XiB();
    if (APeriode == TypeGenrePeriode::SemaineAB) {
        // Over both weeks the raw cells decide; the free-time options and the planned timetable
        // play no part here.
        const uint32_t a = Cellule(AInfos.FTav, 0, APlace) & MasqueOccupant;
        const uint32_t bb = Cellule(AInfos.FTav, 1, APlace) & MasqueOccupant;
        if (a > 0 && bb > 0) {
            ASet = KSemaineA | KSemaineB | KSemainesAB;
            return true;
        }
        if (a > 0) ASet |= KSemaineA;
        if (bb > 0) ASet |= KSemaineB;
        // ASet may already hold a week found on another resource. If the class gave A (1) and this
        // part has B (2), the two make both weeks, hence 7.
        if ((ASet & KSemaineA) && (ASet & KSemaineB)) {
            ASet = KSemaineA | KSemaineB | KSemainesAB;
            return true;
        }
        return ASet != 0;
    }
    const int32_t s = IndiceSemaine(APeriode);
    const TypeOptionsLibrePermanence libre = FPermanence.GetOptionsLibre();
    const uint32_t reel = Cellule(AInfos.FTav, s, APlace) & MasqueOccupant;
    const uint32_t prevu = Cellule(AInfos.FTavPrevu, s, APlace) & MasqueOccupant;
    bool occupe = false;
    // A supervision course counted as free ends the test here: the planned course is looked at
    // just when the real cell is empty.
    if (reel > 0)
        occupe = !(libre.Contient(lpcCoursEnPermanence) && EstPermanenceCours(b, reel));
    else if (prevu > 0)
        occupe = !libre.Contient(lpcCoursNonRemplace);
    // The week is written even when the place is free, so the return value tells the occupation,
    // not ASet.
    ASet = s == 0 ? KSemaineA : KSemaineB;
    return occupe;
}

// A part leads to its class and not to the linked parts held in FTabParties. A related resource
// for which FPermanence gives no information counts as not occupied.
template <class F> bool TInfosRessource::PourRessourcesLiees(F AAction) const {
    if (AAction(*this)) return true;
    const auto autre = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        const TInfosRessource *infos = FPermanence.GetInfosRessource(AGenre, ANumero);
        return infos && AAction(*infos);
    };
    if (FGenreRessource == TypeGenreRessource::PartieDivision && FNumeroClasse)
        return autre(TypeGenreRessource::Classe, FNumeroClasse);
    if (FGenreRessource == TypeGenreRessource::Classe)
        for (uint32_t p : FTabParties)
            if (autre(TypeGenreRessource::PartieDivision, p)) return true;
    return false;
}

bool TInfosRessource::OccupeParRessourcesLiees(uint32_t APlace, TypeGenrePeriode APeriode,
                                               uint8_t &ASet) const {
    // The set must start empty, since the test over both weeks adds to it and answers true as soon
    // as it is not 0.
    ASet = 0;
    return PourRessourcesLiees([&](const TInfosRessource &AInfos) {
        return OccupationDUneLiee(AInfos, APlace, APeriode, ASet);
    });
}

uint8_t TInfosRessource::SemainesOccupeesParRessourcesLiees(uint32_t APlace) const {
    uint8_t set = 0;
    PourRessourcesLiees([&](const TInfosRessource &AInfos) {
        OccupationDUneLiee(AInfos, APlace, TypeGenrePeriode::SemaineAB, set);
        // Answering false keeps the walk going to the last resource. The mask then drops the
        // both-weeks bit, so 7 becomes 3.
        return false;
    });
    return set & (KSemaineA | KSemaineB);
}

bool TInfosRessource::EstOccupee(bool AParLiees, uint32_t APlace, TypeGenrePeriode APeriode,
                                 uint8_t &ASet) const {
    return AParLiees ? OccupeParRessourcesLiees(APlace, APeriode, ASet)
                     : OccupationPropre(APlace, APeriode, ASet);
}

// Finds the first block of courses of the day, then the last, and keeps what lies between them.
// With 8 places a day and courses at 1, 2, 5 and 6, the limits are 3 to 4. A course between the
// two blocks stays inside: with courses at 1, 3 and 6 they are 2 to 5. Returns false on a day
// without presence.
bool TInfosRessource::CalculerLimitesJour(bool AParLiees, TypeGenrePeriode APeriode, int32_t AJour,
                                          TypeLimitesJour &ALimites,
                                          bool AbPresencesSeulement) const {
    TBaseViVur &b = FPermanence.XiB();
    const int32_t ppj = int32_t(b.ParametresGrille->GetPlacesParJour());
    const int32_t ppc = int32_t(b.ParametresGrille->GetPlacesParCycle());
    // Debut beyond Fin is an empty interval, which no place satisfies; the early returns below
    // rely on it.
    ALimites = {ppj, -1};
    if (b.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, AJour) &&
        b.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, AJour))
        return false;
    const int32_t debutJour = AJour * ppj;
    // The holiday test needs a precise cycle, so it is left out when weeks A and B are taken
    // together.
    if (APeriode != TypeGenrePeriode::SemaineAB &&
        b.RequetesJourFerie->EstPlaceFerieEnSemaine(debutJour, int32_t(FPermanence.GetCycle()),
                                                    true))
        return false;
    uint8_t set = 0;
    // Each call leaves the weeks it found in set, which the loops below read. The call must
    // therefore come before the test on set.
    const auto occupee = [&](int32_t i) {
        return EstOccupee(AParLiees, uint32_t(debutJour + i), APeriode, set);
    };
    int32_t f = -1;
    for (int32_t i = 0; i < ppj && debutJour + i < ppc; ++i)
        if (occupee(i)) {
            f = i;
            break;
        }
    if (f < 0) return false;
    // For presences alone, Fin is the last place before the first course, or -1 when the day opens
    // with one.
    ALimites.Fin = f - 1;
    if (AbPresencesSeulement) return true;
    const bool ab = APeriode == TypeGenrePeriode::SemaineAB;
    int32_t i = f + 1;
    while (i < ppj && occupee(i) && (!ab || (set & KSemainesAB))) ++i;
    ALimites.Debut = i;
    if (ALimites.Debut >= ppj) return true;
    int32_t dernier = -1;
    uint8_t setDernier = 0;
    for (int32_t k = ppj - 1; k > ALimites.Debut; --k)
        if (occupee(k)) {
            dernier = k;
            // Saved now because the walk back through the last block overwrites set.
            setDernier = set;
            break;
        }
    if (dernier < 0) return true;
    int32_t j = dernier - 1;
    if (j < ALimites.Debut) return true;
    // One place separates the two blocks, so it is both start and end.
    if (j == ALimites.Debut) {
        ALimites.Fin = ALimites.Debut;
        return true;
    }
    while (occupee(j)) {
        // Over both weeks, the last block ends where the occupied week changes: week A at the last
        // course and B just before it stop the walk, and that place becomes Fin.
        if (ab && set != setDernier && !(set & KSemainesAB)) break;
        if (j == 0 || --j < ALimites.Debut) return true;
    }
    ALimites.Fin = j;
    return true;
}

void TInfosRessource::CalculerLimitesPresences(TypeGenrePeriode APeriodeCalendrier,
                                               bool AbPresencesSeulement) {
    // The day count is capped by the size of the arrays, and the divisor is at least 1 for a grid
    // without places per day. With 50 places in the cycle and 10 a day, 5 days are computed.
    const int32_t jours = std::min<int32_t>(
        KJoursMax, int32_t(FPermanence.XiB().ParametresGrille->GetPlacesParCycle() /
                           std::max(1u, FPermanence.XiB().ParametresGrille->GetPlacesParJour())));
    // A part is judged together with its class, whose courses it also attends; a class is judged
    // on its own timetable, without its parts.
    const bool partie = FGenreRessource == TypeGenreRessource::PartieDivision;
    for (int32_t d = 0; d < jours; ++d) {
        FTabPresence[size_t(d)] = CalculerLimitesJour(
            partie, APeriodeCalendrier, d, FTabJourLimites[size_t(d)], AbPresencesSeulement);
        if (partie && NombreDesParties() > 0)
            CalculerLimitesJour(false, APeriodeCalendrier, d, FTabJourLimitesPartieSeule[size_t(d)],
                                true);
    }
}

namespace {
struct TypePlaceDansJour {
    size_t Jour;
    int32_t Place;
};
// Splits a place of the cycle into its day and its place in that day: with 10 places a day, 23
// gives day 2, place 3.
TypePlaceDansJour PlaceDansJour(const TBaseViVur &ABase, uint32_t APlace) {
    const uint32_t ppj = std::max(1u, ABase.ParametresGrille->GetPlacesParJour());
    return {size_t(APlace / ppj), int32_t(APlace % ppj)};
}
} // namespace

bool TInfosRessource::PresenteSurJour(uint32_t APlace) const {
    const TypePlaceDansJour p = PlaceDansJour(FPermanence.XiB(), APlace);
    return p.Jour < size_t(KJoursMax) && FTabPresence[p.Jour];
}

bool TInfosRessource::PlaceDansLimitesJour(uint32_t APlace) const {
    const TypePlaceDansJour p = PlaceDansJour(FPermanence.XiB(), APlace);
    // Both limits are included. With limits 3 to 4 on day 1 and 10 places a day, places 13 and 14
    // are inside and 15 is not.
    return p.Jour < size_t(KJoursMax) && FTabPresence[p.Jour] &&
           FTabJourLimites[p.Jour].Debut <= p.Place && p.Place <= FTabJourLimites[p.Jour].Fin;
}

bool TInfosRessource::PlaceApresDebutSeuleJour(uint32_t APlace) const {
    const TypePlaceDansJour p = PlaceDansJour(FPermanence.XiB(), APlace);
    return p.Jour < size_t(KJoursMax) && FTabPresencePartieSeule[p.Jour] &&
           p.Place >= FTabJourLimitesPartieSeule[p.Jour].Debut;
}

// Compares with Fin alone. After a calculation of presences only, this means before the first
// course: if it is at place 2, Fin is 1 and places 0 and 1 qualify. With full limits, Fin can be
// the end of the gap between blocks.
bool TInfosRessource::PlaceAvantPresenceJour(uint32_t APlace) const {
    const TypePlaceDansJour p = PlaceDansJour(FPermanence.XiB(), APlace);
    return p.Jour < size_t(KJoursMax) && FTabPresence[p.Jour] &&
           p.Place <= FTabJourLimites[p.Jour].Fin;
}

TypeLimitesJour TInfosRessource::LimitesJour(int32_t AJour) const {
    // A day outside the arrays gives the default 0 to -1, an empty interval like that of an absent
    // day.
    return AJour >= 0 && AJour < KJoursMax ? FTabJourLimites[size_t(AJour)] : TypeLimitesJour{};
}
