/*
 * Works out, place by place over a timetable cycle, which pupils must be in school and which of
 * them are free, and turns the two sets into ranges. Calculer first files the selected pupils
 * under their classes and parts, then computes the expected pupils for the whole cycle, then
 * builds the ranges day by day. The steps that differ are overridden: excluded days and places,
 * the search for free pupils, and the keeping of a range. The single-cycle calculation drops
 * ranges that fail to fill, while the domain one keeps them and can later redo just the days whose
 * courses changed. The pupils must be filed before the rest, because expected and free pupils are
 * both read through their resources.
 */
#include "calc/permanences/PermanenceEleve.h"

#include "calc/permanences/PlagePermanence.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DemiJournee.h"

#include <algorithm>
#include <array>

TPermanenceEleve::TPermanenceEleve(TBaseViVur &AXiB, TypeDomaine ADomaine,
                                   TypeGetterDateEffet AGetterDateEffet)
    : TPermanenceCommun(AXiB, ADomaine, std::move(AGetterDateEffet)) {
    FEntiteCalculee = oecEleveRegime;
}

TPermanenceEleveCycle::TPermanenceEleveCycle(TBaseViVur &AXiB, uint32_t ACycle,
                                             TypeGetterDateEffet AGetterDateEffet)
    : TPermanenceEleve(AXiB, TypeDomaine(), std::move(AGetterDateEffet)) {
    // The base is built with an empty domain, so the cycle has to be set here before any
    // calculation.
    SetCycle(ACycle);
}

void TPermanenceEleveCycle::SetCycle(uint32_t ACycle) { FixerCycleSeul(ACycle); }

// Replaces the earlier list. With an empty list and no ppcAutorisationSortie, AjouterEleve turns
// every pupil away.
void TPermanenceEleve::SetRegimes(std::span<const uint32_t> ARegimes) {
    FRegimes.Clear();
    for (uint32_t r : ARegimes) FRegimes.Add(r);
}

TCardinalDynArray TPermanenceEleve::GetRegimes() const {
    TCardinalDynArray r;
    for (uint32_t n : FRegimes) r.append(n);
    return r;
}

TypeGenrePeriode TPermanenceEleveCycle::GetGenrePeriodeCalcul() const {
    return GenrePeriodeDuCycle(FCycle);
}

// Visits the classes, then the parts of divisions, and skips a number for which no infos are
// found. A pupil can be met several times, through the class and through parts, so callers must
// merge what they collect.
template <class F> void TPermanenceEleve::PourChaqueRessource(F AAction) {
    for (const TypeGenreRessource g :
         {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
        for (uint32_t n : TypeEnsembleCardinal(Ressources(g)))
            if (TInfosRessource *infos = GetInfosRessource(g, n)) AAction(g, n, *infos);
}

// Files the pupil under the class and the parts held at the effective date, as far as the
// selection has them. Returns true when at least one resource took the pupil.
bool TPermanenceEleve::AjouterEleve(uint32_t AEleve, const TypeSelectionPermanence &ASelection) {
    // The regime filters pupils in the ordinary modes. With ppcAutorisationSortie it is ignored,
    // since presence then follows from the exit authorisations.
    if (!FOptionsPlage.Contient(ppcAutorisationSortie) &&
        !FRegimes.Contains(FXiB.XiEleve->GetExistant(AEleve).ScolariteActive.NumeroRegimeEleve))
        return false;
    const double date = DateEffet();
    bool inscrit = false;
    const uint32_t classe = FXiB.RequetesEleve->ClasseDeEleveADate(AEleve, date, FDomaine, true);
    // A class number of 0 means the pupil has no class at that date; the parts are still tried.
    if (classe && ASelection.Classes.Contains(classe)) {
        FClasses.Add(classe);
        if (TInfosRessource *i = GetInfosRessource(TypeGenreRessource::Classe, classe)) {
            i->AjouterEleve(AEleve);
            inscrit = true;
        }
    }
    for (uint32_t p : FXiB.RequetesEleve->PartiesDEleveALaDateSurDomaine(
             AEleve, date, FDomaine, GAEV_SansImportance, true)) {
        if (!ASelection.Parties.Contains(p)) continue;
        FParties.Add(p);
        if (TInfosRessource *i = GetInfosRessource(TypeGenreRessource::PartieDivision, p)) {
            i->AjouterEleve(AEleve);
            inscrit = true;
        }
    }
    // A pupil whom no resource took stays out of FEleves, so this set matches the pupils found in
    // the infos.
    if (inscrit) FEleves.Add(AEleve);
    return inscrit;
}

// True for a place inside the half-board when neither option asks for those places. The test works
// on the place within the day: with 10 places a day and a half-board from 4 to 6, place 25 gives 5
// and is excluded, while place 26 gives 6 and is not, the end being exclusive.
bool TPermanenceEleve::EstPlaceDemiPensionExclue(uint32_t APlace) const {
    TParametresGrille &g = *FXiB.ParametresGrille;
    const uint32_t dansJour = APlace % std::max(1u, g.GetPlacesParJour());
    return !FOptionsPlage.Contient(ppcDemiPension) &&
           !FOptionsPlage.Contient(ppcAutorisationSortie) && dansJour >= g.GetDebutDemiPension() &&
           dansJour < g.GetFinDemiPension();
}

// The old result is cleared before the checks, so a false return leaves no pupils rather than
// those of the previous calculation. It returns false when no kind of free place is asked for or
// when PeutCalculer refuses.
bool TPermanenceEleve::Calculer(const TypeSelectionPermanence &ASelection) {
    Reinitialiser();
    FEleves.Clear();
    if (FOptionsLibre.EstVide() || !PeutCalculer()) return false;
    for (uint32_t e : ASelection.Eleves) AjouterEleve(e, ASelection);
    ConstruirePlages();
    ApresCalcul();
    return true;
}

// Merging has to wait until all the days are built, as it compares finished ranges.
void TPermanenceEleveCycle::ApresCalcul() {
    if (FFusionnerPlages) FusionnerPlagesIdentiques();
}

// The calendar is tested on the first place of the day, which stands for the whole day: day 2 with
// 10 places a day is tested at place 20.
bool TPermanenceEleveCycle::EstJourExclu(int32_t AJour) const {
    const uint32_t ppj = std::max(1u, FXiB.ParametresGrille->GetPlacesParJour());
    return EstPlaceFerieeOuHorsAnnee(uint32_t(AJour) * ppj) || EstJourLibre(AJour);
}

// Since half-board places return true here, ConstruirePlagesDuJour skips them before it looks at
// AbDemiPension.
bool TPermanenceEleveCycle::EstPlaceExclue(uint32_t APlace, bool &AbDemiPension) const {
    AbDemiPension = false;
    if (EstPlaceDansDemiJourneeLibre(APlace)) return true;
    AbDemiPension = EstPlaceDemiPensionExclue(APlace);
    // On one cycle, half-board places get no range.
    return AbDemiPension;
}

// Sorts each resource at this place as free, occupied or neither, then takes the occupied pupils
// out of the free ones. The first test that matches decides, so their order matters.
bool TPermanenceEleveCycle::ElevesLibresALaPlace(uint32_t APlace, TypeEnsembleCardinal &ALibresA,
                                                 TypeEnsembleCardinal &ALibresB) {
    TypeEnsembleCardinal libres, occupes;
    const int32_t s = TInfosRessource::IndiceSemaine(GetGenrePeriodeCalcul());
    PourChaqueRessource([&](TypeGenreRessource AGenre, uint32_t ANumero, TInfosRessource &AInfos) {
        const TypeEnsembleCardinal &eleves = AInfos.TableauDesEleves();
        // A cell holds the course number together with marks such as the unavailability one. The
        // mask keeps the number, so that 0 means no course.
        const uint32_t prevu =
            TInfosRessource::Cellule(AInfos.TavRessourcePrevu(), s, APlace) & MasqueOccupant;
        const uint32_t cellule = TInfosRessource::Cellule(AInfos.TavRessource(), s, APlace);
        const uint32_t reel = cellule & MasqueOccupant;
        // An absent resource occupies its pupils whatever its cell says, so this test must come
        // before those that could call them free.
        if (EstRessourceAbsente(AGenre, ANumero, APlace)) {
            occupes.Add(eleves);
            return;
        }
        // Both timetables must be empty: a planned course missing from the occupation is the next
        // case, not a place without a course. A hard unavailability leaves the pupils neither free
        // nor occupied, unless ppcIndisponibilite accepts it.
        if (FOptionsLibre.Contient(lpcPlaceSansCours) && reel == 0 && prevu == 0 &&
            (FOptionsPlage.Contient(ppcIndisponibilite) ||
             !(cellule & MarqueIndisponibiliteDure))) {
            libres.Add(eleves);
            return;
        }
        // The planned course has left the occupation timetable, but this alone does not free the
        // pupils: the course must also count as not assured over the domain.
        if (FOptionsLibre.Contient(lpcCoursNonRemplace) && reel == 0 && prevu > 0 &&
            FXiB.RequetesSubstituts->EstCoursNonAssure(prevu, FDomaine, ToutesCausesAnnulation)) {
            libres.Add(eleves);
            return;
        }
        if (FOptionsLibre.Contient(lpcCoursEnPermanence) && reel > 0 &&
            FXiB.XiCours->EstPermanence(reel)) {
            libres.Add(eleves);
            return;
        }
        // Reached by a real course that is not a permanence, or by any real course when
        // permanences were not asked for.
        if (reel > 0) occupes.Add(eleves);
    });
    // Being occupied through one resource wins. If class 4 has no course but one of its parts
    // does, the pupils of that part are removed and the rest of the class stays free.
    libres.Remove(occupes);
    // A single cycle is read for one week index, so both outputs get the same set.
    ALibresA = libres;
    ALibresB = libres;
    return true;
}

namespace {
// The pupils in course per place and week: in the occupation timetable (Debut), and in the
// planned or occupation one (Annuel, filled in authorisation mode).
struct TElevesPresents {
    // Indexed by week, 0 for A and 1 for B, then by place of the cycle.
    std::array<std::vector<TypeEnsembleCardinal>, 2> Debut, Annuel;
};

// Bounds of one pupil's courses for one day and one week, as places of the cycle: first course,
// last one before the half-board, first one after it, last course. CoursDP tells whether a course
// falls within the half-board.
struct TBornesCours {
    int32_t Premier, AvantDP, ApresDP, Dernier;
    bool CoursDP;
};
} // namespace

// Notes who is in course at each place and week, then stretches this, pupil by pupil, into the
// places where presence is expected. Without authorisations that is the span from first to last
// course of the day: courses at 22, 25 and 27 give 22 to 27. With them, the article's entry and
// exit bounds and the half-board shape the span. AJours limits the work to some days; null means
// all.
TypeElevesAttendus TPermanenceEleve::CalculerElevesAttendus(bool AbAutorisations,
                                                            const std::set<uint32_t> *AJours) {
    TParametresGrille &g = *FXiB.ParametresGrille;
    const int32_t ppj = int32_t(std::max(1u, g.GetPlacesParJour()));
    const int32_t ppc = int32_t(g.GetPlacesParCycle());
    // Counts whole days, so an incomplete last day is left out: 45 places at 10 a day give 4 days.
    const int32_t jours = std::min(TInfosRessource::KJoursMax, ppc / ppj);
    const TypeGenrePeriode periode = GetGenrePeriodeCalcul();
    const bool plusieursCycles = FDomaine.NombreCycles() > 1;
    TElevesPresents presents;
    for (int32_t w = 0; w < 2; ++w) {
        presents.Debut[size_t(w)].resize(size_t(ppc));
        presents.Annuel[size_t(w)].resize(size_t(ppc));
    }
    std::vector<TypeEnsembleCardinal> elevesDuJour(size_t(std::max(0, jours)));
    const bool permanencePresence = !FOptionsLibre.Contient(lpcCoursEnPermanence);
    const auto retenu = [AJours](int32_t AJour) {
        return !AJours || AJours->contains(uint32_t(AJour));
    };
    PourChaqueRessource([&](TypeGenreRessource, uint32_t, TInfosRessource &AInfos) {
        const TypeEnsembleCardinal &eleves = AInfos.TableauDesEleves();
        for (int32_t d = 0; d < jours; ++d)
            for (int32_t p = d * ppj; p < (d + 1) * ppj && p < ppc && retenu(d); ++p) {
                uint8_t occ = 0, prev = 0;
                bool prevu = false;
                const bool occupe = AInfos.Occupe(uint32_t(p), periode, false, occ, prevu, prev,
                                                  permanencePresence) != 0;
                if (AbAutorisations && (prevu || occupe)) {
                    // Occupe returns the weeks as bits. The annual view takes the planned and the
                    // occupied weeks together, and the bit for both weeks fills A and B alike.
                    const uint8_t semaines = prev | occ;
                    if (semaines & (KSemaineA | KSemainesAB))
                        presents.Annuel[0][size_t(p)].Add(eleves);
                    if (semaines & (KSemaineB | KSemainesAB))
                        presents.Annuel[1][size_t(p)].Add(eleves);
                }
                // Only the occupation puts a pupil on the day's list. A day with nothing but
                // planned courses fills Annuel, yet makes nobody expected.
                if (!occupe) continue;
                elevesDuJour[size_t(d)].Add(eleves);
                if (occ & (KSemaineA | KSemainesAB)) presents.Debut[0][size_t(p)].Add(eleves);
                if (occ & (KSemaineB | KSemainesAB)) presents.Debut[1][size_t(p)].Add(eleves);
            }
    });

    TypeEnsembleCardinal autoEtab, autoA;
    if (AbAutorisations) {
        const TXiAutorisationSortie &auts = *FXiB.XiAutorisationSortie;
        // Pupils under the predefined establishment authorisation are kept apart, since they get
        // the opening hours without any article being read. A number of 0 means there is no such
        // authorisation.
        if (const uint32_t etab = auts.AutorisationPredefinie(OCASo_Pre_Etablissement)) {
            const uint32_t un[] = {etab};
            autoEtab.Add(FXiB.RequetesEleve->ElevesDesAutorisations(un));
        }
        // The user's authorisations and the predefined ones of the week and of the year.
        TCardinalDynArray liste;
        for (uint32_t a : auts.NumerosAutorisations()) {
            const TypeOrigineCreationAutorisationSortie o = auts.GetExistant(a).OrigineCreation;
            if (o == OCASo_Utilisateur || o == OCASo_Pre_Semaine || o == OCASo_Pre_Annuelle)
                liste.append(a);
        }
        if (!liste.isEmpty()) autoA.Add(FXiB.RequetesEleve->ElevesDesAutorisations(liste));
    }

    const int32_t ouverture = int32_t(g.GetPlaceOuvertureEtablissement());
    const int32_t fermeture = int32_t(g.GetPlaceFermetureEtablissement());
    TypeElevesAttendus r;
    for (int32_t d = 0; d < jours; ++d) {
        if (!retenu(d)) continue;
        const int32_t debutJour = d * ppj;
        // First place of the half-board and first place after it, counted in the cycle. With 10
        // places a day and a half-board from 4 to 6, day 2 gives dp = 24 and fp = 26.
        const int32_t dp = debutJour + int32_t(g.GetDebutDemiPension());
        const int32_t fp = debutJour + int32_t(g.GetFinDemiPension());
        for (uint32_t e : elevesDuJour[size_t(d)]) {
            // These starting values are neutral for the min and max taken below: until a rule sets
            // a bound, the courses alone decide.
            std::array<int32_t, 2> debut{ppc, ppc}, fin{0, 0};
            // A fixed bound no longer depends on the courses, so the scans stop looking for the
            // half-board edge on its side. An imposed one, set by an article, can also be given up
            // when all the courses lie on one side of the half-board.
            bool entreeFixe = false, sortieFixe = false, entreeImposee = false,
                 sortieImposee = false, semaineDebut = true, semaineFin = true;
            const TypeEleve &eleve = FXiB.XiEleve->GetExistant(e);
            // The day must have a midday meal in the pupil's weekly regime and be a half-board
            // day. A day past the end of the regime counts as having no meal.
            const bool demiPension = d < int32_t(eleve.RegimeHebdomadaire.size()) &&
                                     eleve.RegimeHebdomadaire[size_t(d)].Contient(RepasMidi) &&
                                     FXiB.XiJourDeCycle->ConcerneParDemiPension(d);
            const auto deuxSemaines = [](std::array<int32_t, 2> &ABorne, int32_t AValeur) {
                ABorne = {AValeur, AValeur};
            };
            TypeAutorisationSortie *a = nullptr;
            if (autoEtab.Contains(e)) {
                deuxSemaines(debut, debutJour + ouverture);
                deuxSemaines(fin, debutJour + fermeture - 1);
                entreeFixe = sortieFixe = true;
            } else if (autoA.Contains(e) &&
                       FXiB.XiAutorisationSortie->TrouverArticle(
                           eleve.ScolariteActive.NumeroAutorisationSortie, a)) {
                switch (a->BorneEntree) {
                case BAS_Etablissement:
                    entreeImposee = entreeFixe = true;
                    deuxSemaines(debut, debutJour + ouverture);
                    break;
                case BAS_TavAnnuelle:
                    // With a single cycle the first course is looked up in the annual view; over
                    // several cycles it stays with the occupation timetable.
                    semaineDebut = plusieursCycles;
                    // A half-boarder is present from the meal at the latest: if the first course
                    // is at 27 and dp is 24, the min below gives 24. An earlier course still wins.
                    if (demiPension) deuxSemaines(debut, dp);
                    break;
                case BAS_TavSemaine:
                    if (demiPension) deuxSemaines(debut, dp);
                    break;
                case BAS_Fixe:
                    entreeImposee = entreeFixe = true;
                    deuxSemaines(debut, debutJour + int32_t(a->PlaceBorneEntree));
                    break;
                }
                switch (a->BorneSortie) {
                case BAS_Etablissement:
                    sortieImposee = sortieFixe = true;
                    deuxSemaines(fin, debutJour + fermeture - 1);
                    break;
                case BAS_TavAnnuelle:
                    semaineFin = plusieursCycles;
                    // The mirror of the entry: a half-boarder stays at least until the last
                    // half-board place, or longer if a later course requires it.
                    if (demiPension) deuxSemaines(fin, fp - 1);
                    break;
                case BAS_TavSemaine:
                    if (demiPension) deuxSemaines(fin, fp - 1);
                    break;
                case BAS_Fixe:
                    sortieImposee = sortieFixe = true;
                    // The stored exit is the first place outside, hence the -1: on day 2 with 10
                    // places a day, an exit at 8 gives 27 as last expected place.
                    deuxSemaines(fin, debutJour + int32_t(a->PlaceBorneSortie) - 1);
                    break;
                }
            }
            for (int32_t w = 0; w < 2; ++w) {
                const auto enCours = [&](int32_t p, bool ASemaine) {
                    return (ASemaine ? presents.Debut : presents.Annuel)[size_t(w)][size_t(p)]
                        .Contains(e);
                };
                const int32_t finJour = std::min(debutJour + ppj, ppc) - 1;
                // These defaults describe a week without courses. The first course is set to the
                // end of the day and the last to its start, so the span comes out empty unless a
                // rule sets a bound.
                TBornesCours b{finJour, dp - 1, fp, debutJour, false};
                bool premier = false, apres = false;
                // Going forward, finds the first course and, if the exit is not fixed, the first
                // one after the half-board. With a fixed exit the first course is enough and the
                // scan stops there.
                for (int32_t p = debutJour; p <= finJour; ++p) {
                    if (!enCours(p, semaineDebut)) continue;
                    if (!premier) b.Premier = p;
                    premier = true;
                    if (!sortieFixe) {
                        if (p >= dp && p < fp) b.CoursDP = true;
                        if (p >= fp && !apres) {
                            b.ApresDP = p;
                            apres = true;
                        }
                    }
                    if (sortieFixe || apres) break;
                }
                // With a fixed exit the afternoon part starts at fp, and courses that touch it
                // from the half-board pull it back: with fp = 26 and courses at 24 and 25, it
                // starts at 24.
                if (sortieFixe && b.ApresDP == fp)
                    for (int32_t q = b.ApresDP - 1;
                         q >= b.Premier && q > 0 && enCours(q, semaineFin); --q)
                        b.ApresDP = q;
                bool dernier = false, avant = false;
                // Going backward, finds the last course and, if the entry is not fixed, the last
                // one before the half-board. The place dp itself still counts as before.
                for (int32_t p = finJour; p >= debutJour; --p) {
                    if (!enCours(p, semaineFin)) continue;
                    if (!dernier) b.Dernier = p;
                    dernier = true;
                    if (!entreeFixe && p <= dp && !avant) {
                        b.AvantDP = p;
                        avant = true;
                    }
                    if (entreeFixe || avant) break;
                }
                int32_t deb = debut[size_t(w)], fi = fin[size_t(w)];
                bool continu = false;
                // With an imposed bound, courses on both sides of the half-board keep the day in
                // two parts. Courses on one side only make one span, and the imposed bound on the
                // empty side moves to the half-board. With dp = 24 and fp = 26, a pupil whose
                // courses start at 27 enters at 26 instead of the imposed 20, or at 24 as a
                // half-boarder.
                if (entreeImposee || sortieImposee) {
                    continu = true;
                    if (b.AvantDP < b.Dernier) {
                        if (b.Premier < b.ApresDP)
                            continu = false;
                        else if (entreeImposee)
                            deb = demiPension ? dp : fp;
                    } else if (sortieImposee)
                        fi = (demiPension ? fp : dp) - 1;
                }
                // A course outside the bounds widens them: an entry fixed at 22 with a course at
                // 21 gives 21.
                deb = std::min(deb, b.Premier);
                fi = std::max(fi, b.Dernier);
                auto &carte = w == 0 ? r.A : r.B;
                const auto ajouter = [&](int32_t ADe, int32_t AA) {
                    for (int32_t p = std::max(ADe, 0); p <= AA && p < ppc; ++p)
                        carte[uint32_t(p)].Add(e);
                };
                if (!AbAutorisations || demiPension || continu)
                    ajouter(deb, fi);
                else {
                    // A course within the half-board stretches both parts to its edges: with dp =
                    // 24 and fp = 26, a morning ending at 21 is extended to 23 and an afternoon
                    // starting at 28 is brought forward to 26.
                    if (b.CoursDP) {
                        b.AvantDP = std::max(b.AvantDP, dp - 1);
                        b.ApresDP = std::min(b.ApresDP, fp);
                    }
                    // Two parts leave the midday free: courses at 21, 22, 27 and 28 give 21 to 22
                    // and 27 to 28, with nobody expected from 23 to 26.
                    ajouter(deb, b.AvantDP);
                    ajouter(b.ApresDP, fi);
                }
            }
        }
    }
    return r;
}

// Simpler rule: one course in the day makes the pupils of that resource expected at all its
// places, in both weeks, whichever week the course belongs to. An incomplete last day is covered
// too, as the day count is rounded up.
TypeElevesAttendus
TPermanenceEleve::CalculerElevesAttendusJournee(const std::set<uint32_t> *AJours) {
    TParametresGrille &g = *FXiB.ParametresGrille;
    const int32_t ppj = int32_t(std::max(1u, g.GetPlacesParJour()));
    const int32_t ppc = int32_t(g.GetPlacesParCycle());
    const TypeGenrePeriode periode = GetGenrePeriodeCalcul();
    // Per day, the pupils of the resources with a course that day, gathered once: merging
    // each resource's set into every place of the day cost most of the calculation.
    std::vector<std::vector<uint32_t>> parJour(size_t((ppc + ppj - 1) / ppj));
    PourChaqueRessource([&](TypeGenreRessource, uint32_t, TInfosRessource &AInfos) {
        for (int32_t d = 0; d * ppj < ppc; ++d) {
            if (AJours && !AJours->contains(uint32_t(d))) continue;
            bool occupe = false;
            // The first occupied place settles the day, so the loop stops there.
            for (int32_t p = d * ppj; p < (d + 1) * ppj && p < ppc && !occupe; ++p) {
                uint8_t set = 0;
                occupe = AInfos.Occupe(uint32_t(p), periode, false, set, true) != 0;
            }
            if (!occupe) continue;
            std::vector<uint32_t> &eleves = parJour[size_t(d)];
            for (uint32_t e : AInfos.TableauDesEleves()) eleves.push_back(e);
        }
    });
    TypeElevesAttendus r;
    for (int32_t d = 0; d * ppj < ppc; ++d) {
        std::vector<uint32_t> &eleves = parJour[size_t(d)];
        if (eleves.empty()) continue;
        // A pupil comes in once per resource, through the class and through parts. The sort is
        // needed because unique removes only neighbouring duplicates.
        std::sort(eleves.begin(), eleves.end());
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        const TypeEnsembleCardinal ensemble{std::span<const uint32_t>(eleves)};
        for (int32_t p = d * ppj; p < (d + 1) * ppj && p < ppc; ++p) {
            r.A[uint32_t(p)] = ensemble;
            r.B[uint32_t(p)] = ensemble;
        }
    }
    return r;
}

// Remplir decides whether the range is worth keeping; if it returns false, the range is destroyed
// here. Otherwise ownership passes to Enregistrer.
void TPermanenceEleveCycle::CreerEtAjouterPlage(uint32_t APlace, TypeGenrePeriode APeriode,
                                                const TypeEnsembleCardinal &ALibres,
                                                const TypeEnsembleCardinal &AAttendus) {
    if (EstPlaceFerieeOuHorsAnnee(APlace) || EstPlaceDansDemiJourneeLibre(APlace)) return;
    std::unique_ptr<TPlagePermanenceEleveCycle> r = NouvellePlage(APlace, APeriode);
    if (r->Remplir(ALibres, AAttendus)) Enregistrer(std::move(r), APlace, APeriode);
}

// Lets derived calculations choose their own class of range while the building stays the same.
std::unique_ptr<TPlagePermanenceEleveCycle>
TPermanenceEleveCycle::NouvellePlage(uint32_t APlace, TypeGenrePeriode APeriode) {
    return std::make_unique<TPlagePermanenceEleveCycle>(APlace, 1, APeriode, this);
}

std::unique_ptr<TPlagePermanenceEleveCycle>
TPermanenceClasseEleveCycle::NouvellePlage(uint32_t APlace, TypeGenrePeriode APeriode) {
    return std::make_unique<TPlagePermanenceClasseEleveCycle>(APlace, 1, APeriode, this);
}

// When both options are set, authorisations win over the whole-day rule. ConstruirePlages passes
// null for all days, Actualiser passes the changed ones.
TypeElevesAttendus TPermanenceEleve::ElevesAttendus(const std::set<uint32_t> *AJours) {
    return FOptionsPlage.Contient(ppcAutorisationSortie) ? CalculerElevesAttendus(true, AJours)
           : FOptionsPlage.Contient(ppcDebutFinJournee)  ? CalculerElevesAttendusJournee(AJours)
                                                         : CalculerElevesAttendus(false, AJours);
}

// The expected pupils are computed once for the whole cycle, because a pupil's span on a day
// depends on all the courses of that day.
void TPermanenceEleve::ConstruirePlages() {
    const TypeElevesAttendus attendus = ElevesAttendus(nullptr);
    TParametresGrille &g = *FXiB.ParametresGrille;
    const uint32_t ppj = std::max(1u, g.GetPlacesParJour());
    const uint32_t ppc = g.GetPlacesParCycle();
    for (uint32_t jour = 0; jour * ppj < ppc; ++jour) ConstruirePlagesDuJour(jour, attendus);
}

// Combines free and expected pupils at each place of the day and chooses the weeks each range
// stands for. AAttendus must already cover this day, since a place missing from it reads as nobody
// expected.
void TPermanenceEleve::ConstruirePlagesDuJour(uint32_t AJour, const TypeElevesAttendus &AAttendus) {
    if (EstJourExclu(int32_t(AJour))) return;
    TParametresGrille &g = *FXiB.ParametresGrille;
    const uint32_t ppj = std::max(1u, g.GetPlacesParJour());
    const uint32_t ppc = g.GetPlacesParCycle();
    const TypeGenrePeriode periode = GetGenrePeriodeCalcul();
    const auto lire = [](const std::map<uint32_t, TypeEnsembleCardinal> &ACarte, uint32_t APlace) {
        const auto i = ACarte.find(APlace);
        return i == ACarte.end() ? TypeEnsembleCardinal() : i->second;
    };
    for (uint32_t p = AJour * ppj; p < (AJour + 1) * ppj && p < ppc; ++p) {
        bool demiPension = false;
        if (EstPlaceExclue(p, demiPension)) continue;
        TypeEnsembleCardinal libresA, libresB;
        if (!demiPension) ElevesLibresALaPlace(p, libresA, libresB);
        TypeEnsembleCardinal attendusA = lire(AAttendus.A, p), attendusB = lire(AAttendus.B, p);
        // Reached when EstPlaceExclue lets a half-board place through, as on a domain. The range
        // is created with empty sets.
        if (demiPension) {
            CreerEtAjouterPlage(p, TypeGenrePeriode::SemaineAB, {}, {});
            continue;
        }
        // One range for both weeks: pupils must be free in A and in B, but being expected in
        // either is enough.
        if (FOptionsPlage.Contient(ppcUniquementSemaineAB))
            CreerEtAjouterPlage(p, TypeGenrePeriode::SemaineAB, libresA * libresB,
                                attendusA + attendusB);
        else if (periode == TypeGenrePeriode::SemaineAB) {
            // Both weeks alike: one range for both.
            const TypeEnsembleCardinal x = libresA * attendusA, y = libresB * attendusB;
            if (x.Count() > 0 && x == y)
                CreerEtAjouterPlage(p, TypeGenrePeriode::SemaineAB, libresA * libresB,
                                    attendusA * attendusB);
            else {
                // The weeks differ, or nobody is both free and expected in A. If pupils 5 and 8
                // are free and expected in A but only 5 in B, two ranges are made. A week with
                // nobody expected gets none.
                if (attendusA.Count() > 0)
                    CreerEtAjouterPlage(p, TypeGenrePeriode::SemaineA, libresA, attendusA);
                if (attendusB.Count() > 0)
                    CreerEtAjouterPlage(p, TypeGenrePeriode::SemaineB, libresB, attendusB);
            }
        } else if (periode == TypeGenrePeriode::SemaineB) {
            // The sets are those of week B, but the range is marked SemaineAB, because a
            // calculation on a single week has no other to tell apart.
            if (attendusB.Count() > 0)
                CreerEtAjouterPlage(p, TypeGenrePeriode::SemaineAB, libresB, attendusB);
        } else if (attendusA.Count() > 0)
            // Week A, and a cycle of neither week read as week A.
            CreerEtAjouterPlage(p, TypeGenrePeriode::SemaineAB, libresA, attendusA);
    }
}

// --- TPermanenceEleveDomaine ---

TPermanenceEleveDomaine::TPermanenceEleveDomaine(TBaseViVur &AXiB, TypeDomaine ADomaine,
                                                 TypeGetterDateEffet AGetterDateEffet)
    : TPermanenceEleve(AXiB, ADomaine, std::move(AGetterDateEffet)) {}

// Extends the domain, where the single-cycle calculation fixes one cycle alone.
void TPermanenceEleveDomaine::SetCycle(uint32_t ACycle) { AjouterCycleAuDomaine(ACycle); }

// Keeps the selection, options and regimes in use, so that Actualiser can tell whether its result
// still matches them. FCalcule becomes true only at the end, so after a failure Actualiser returns
// false.
bool TPermanenceEleveDomaine::Calculer(const TypeSelectionPermanence &ASelection) {
    FCalcule = false;
    FRangsValides = false;
    // When Actualiser calls, ASelection is FSelection itself, so it must not be cleared before
    // this line.
    FSelection = ASelection;
    FOptionsPlageCalcul = FOptionsPlage;
    FOptionsLibreCalcul = FOptionsLibre;
    FRegimesCalcul = Regimes();
    if (!TPermanenceEleve::Calculer(ASelection)) return false;
    // Indexing needs the infos that the calculation has just filled, so it comes after it.
    FSuivi.Photographier(FXiB);
    FSuivi.Indexer(FXiB, FDomaine, FInfosClasses, FInfosParties);
    FCalcule = true;
    return true;
}

// Brings the result up to date at the least cost: a full calculation if the settings changed or
// the tracking asks for one, nothing if no course moved, otherwise just the affected resources and
// days. Returns false when there is no earlier calculation to start from.
bool TPermanenceEleveDomaine::Actualiser() {
    if (!FCalcule) return false;
    if (FOptionsPlage != FOptionsPlageCalcul || FOptionsLibre != FOptionsLibreCalcul ||
        !(Regimes() == FRegimesCalcul))
        return Calculer(FSelection);
    const TSuiviCoursPermanence::TypeChangements changes = FSuivi.Changements(FXiB);
    if (changes.Entier) return Calculer(FSelection);
    if (changes.Ressources.empty() && changes.Jours.empty()) return true;
    // The timetables read again; the pupils of a resource do not depend on the courses.
    for (const auto &[genre, numero] : changes.Ressources) {
        auto &infos = genre == TypeGenreRessource::Classe ? FInfosClasses : FInfosParties;
        const auto i = infos.find(numero);
        // A changed resource that this calculation does not hold has no effect on it.
        if (i == infos.end()) continue;
        // The pupils are copied from the old infos, so these must live until the new ones are
        // full. As the pupils stay the same, the ranks in FRangs remain valid.
        auto nouvelle = std::make_unique<TInfosRessource>(*this, genre, numero, false);
        for (uint32_t e : i->second->TableauDesEleves()) nouvelle->AjouterEleve(e);
        // This destroys the old infos, so no pointer to them may survive; the access table of that
        // kind is emptied next.
        i->second = std::move(nouvelle);
        (genre == TypeGenreRessource::Classe ? FAccesClasses : FAccesParties).clear();
    }
    // The other days read neither the places a course left or reached nor their timetables.
    TParametresGrille &g = *FXiB.ParametresGrille;
    const uint32_t ppj = std::max(1u, g.GetPlacesParJour());
    const uint32_t ppc = g.GetPlacesParCycle();
    // All the changed days are emptied before any is rebuilt. If a removal is refused, everything
    // is calculated again, which also clears the days already emptied.
    for (uint32_t jour : changes.Jours)
        for (uint32_t p = jour * ppj; p < (jour + 1) * ppj && p < ppc; ++p)
            if (!RetirerPlages(p)) return Calculer(FSelection);
    const TypeElevesAttendus attendus = ElevesAttendus(&changes.Jours);
    for (uint32_t jour : changes.Jours) ConstruirePlagesDuJour(jour, attendus);
    CalculerStatistiques();
    return true;
}

// Marks each pupil in a flat table, one block of n bytes per week, instead of merging sets for
// each resource. A pupil is free in a week when at least one resource says free and none says
// occupied.
bool TPermanenceEleveDomaine::ElevesLibresALaPlace(uint32_t APlace, TypeEnsembleCardinal &ALibresA,
                                                   TypeEnsembleCardinal &ALibresB) {
    std::vector<uint32_t> &eleves = FListeEleves;
    if (!FRangsValides) {
        eleves.clear();
        for (uint32_t e : Eleves()) eleves.push_back(e);
        // The table is sized by the last pupil, so Eleves() must come in ascending order. Pupils
        // 3, 7 and 12 give 13 entries and ranks 0, 1 and 2. Numbers not in the list read as rank
        // 0, so the resources must hold no pupil missing from it.
        FRangs.assign(eleves.empty() ? 0 : size_t(eleves.back()) + 1, 0);
        for (size_t i = 0; i < eleves.size(); ++i) FRangs[eleves[i]] = uint32_t(i);
        FRangsValides = true;
    }
    // Per pupil and week: free through one of its resources, occupied through one.
    constexpr uint8_t libre = 1, occupe = 2;
    const size_t n = eleves.size();
    FEtatsEleves.assign(2 * n, 0);
    PourChaqueRessource([&](TypeGenreRessource, uint32_t, TInfosRessource &AInfos) {
        for (int32_t w = 0; w < 2; ++w) {
            const uint32_t cellule = TInfosRessource::Cellule(AInfos.TavRessource(), w, APlace);
            const uint32_t c = cellule & MasqueOccupant;
            const bool permanence = c > 0 && FOptionsLibre.Contient(lpcCoursEnPermanence) &&
                                    FXiB.XiCours->EstPermanence(c);
            uint8_t marque = occupe;
            // An empty place or an accepted permanence frees the pupils. With a hard
            // unavailability the resource says nothing for this week, so another one may still
            // decide.
            if (c == 0 || permanence) {
                if (!FOptionsPlage.Contient(ppcIndisponibilite) &&
                    (cellule & MarqueIndisponibiliteDure))
                    continue;
                marque = libre;
            }
            uint8_t *etats = FEtatsEleves.data() + size_t(w) * n;
            for (uint32_t e : AInfos.TableauDesEleves()) etats[FRangs[e]] |= marque;
        }
    });
    std::vector<uint32_t> libres;
    for (int32_t w = 0; w < 2; ++w) {
        libres.clear();
        const uint8_t *etats = FEtatsEleves.data() + size_t(w) * n;
        // The marks are combined as bits: free through the class and occupied through a part gives
        // 1 | 2 = 3, which is not free. A pupil without any mark stays at 0 and is not free
        // either.
        for (size_t i = 0; i < n; ++i)
            if (etats[i] == libre) libres.push_back(eleves[i]);
        (w == 0 ? ALibresA : ALibresB) = TypeEnsembleCardinal(std::span<const uint32_t>(libres));
    }
    return true;
}

// Holidays and places outside the year do not exclude a day here, as they do on a single cycle;
// free days alone do.
bool TPermanenceEleveDomaine::EstJourExclu(int32_t AJour) const { return EstJourLibre(AJour); }

bool TPermanenceEleveDomaine::EstPlaceExclue(uint32_t APlace, bool &AbDemiPension) const {
    AbDemiPension = false;
    if (EstPlaceDansDemiJourneeLibre(APlace)) return true;
    AbDemiPension = EstPlaceDemiPensionExclue(APlace);
    // On a domain, half-board places get an empty range, out of the statistics.
    return false;
}

std::unique_ptr<TPlagePermanenceEleveCycle>
TPermanenceEleveDomaine::NouvellePlage(uint32_t APlace, TypeGenrePeriode APeriode) {
    return std::make_unique<TPlagePermanenceEleveDomaine>(APlace, 1, APeriode, this);
}

// The result of Remplir is ignored, so a range without pupils is still saved. This is how
// half-board places get theirs.
void TPermanenceEleveDomaine::CreerEtAjouterPlage(uint32_t APlace, TypeGenrePeriode APeriode,
                                                  const TypeEnsembleCardinal &ALibres,
                                                  const TypeEnsembleCardinal &AAttendus) {
    if (EstPlaceDansDemiJourneeLibre(APlace)) return;
    std::unique_ptr<TPlagePermanenceEleveCycle> r = NouvellePlage(APlace, APeriode);
    r->Remplir(ALibres, AAttendus);
    Enregistrer(std::move(r), APlace, APeriode);
}

// The per-cycle kinds use just the first cycle of the domain: one starting at cycle 3 gives 3 and
// its later cycles are ignored. A first cycle of 0 or less falls back to 1.
std::unique_ptr<TPermanenceCommun> CreerPermanence(TBaseViVur &AXiB, bool AbParCycle,
                                                   TypeDomaine ADomaine, bool AbParEleve,
                                                   TypeGetterDateEffet AGetterDateEffet) {
    const int32_t premier = ADomaine.PremierCycle();
    const uint32_t cycle = premier > 0 ? uint32_t(premier) : 1;
    if (AbParCycle && AbParEleve)
        return std::make_unique<TPermanenceEleveCycle>(AXiB, cycle, std::move(AGetterDateEffet));
    if (AbParCycle)
        return std::make_unique<TPermanenceClasseCycle>(AXiB, cycle, std::move(AGetterDateEffet));
    if (AbParEleve)
        return std::make_unique<TPermanenceEleveDomaine>(AXiB, ADomaine,
                                                         std::move(AGetterDateEffet));
    return std::make_unique<TPermanenceClasseDomaine>(AXiB, ADomaine, std::move(AGetterDateEffet));
}

// For one given cycle, AbAvecEleves chooses between the class calculation with pupils and the one
// on classes alone.
std::unique_ptr<TPermanenceCommun> CreerPermanenceCycle(TBaseViVur &AXiB, uint32_t ACycle,
                                                        TypeGetterDateEffet AGetterDateEffet,
                                                        bool AbAvecEleves) {
    if (AbAvecEleves)
        return std::make_unique<TPermanenceClasseEleveCycle>(AXiB, ACycle,
                                                             std::move(AGetterDateEffet));
    return std::make_unique<TPermanenceClasseCycle>(AXiB, ACycle, std::move(AGetterDateEffet));
}
