/*
 * Turns the cousins already placed for a resource into sets of worked weeks per day and half-day,
 * then bars or marks the places where the evaluated course would break one of three weekly rules.
 * Initialiser has to empty the record, AppliquerCousin adds one cousin at a time, and Finaliser
 * judges the finished record, so a verdict given before the last cousin would rest on too little.
 * Two rules go week by week and compare counts of free or worked half-days with the resource's
 * limits; the third subtracts whole week sets. Those two also write the size of the excess into
 * the violable's shared delta before each prohibition, for values that can accept a violation.
 */
#include "calc/contraintes/RepartitionDemiJournees.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>
#include <bit>

namespace {

using G = TypeGenreRessource;

// Wraps a week number as a domain, the form in which the week loops hand their week to
// NotifierPlageBleue and ViolationDelocalisee.
TypeDomaine UneSemaine(uint32_t ACycle) {
    TypeDomaine r;
    r.AjouterCycle(ACycle);
    return r;
}

bool EstProfesseurOuClasse(G AGenre) {
    return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::PartieDivision;
}

// The days of the context's tables: no more than they hold.
uint32_t JoursEvalues(const TContexteContraintesCours &AContexte) {
    // The local day arrays of the guaranteed free time rule have NombreJoursContexte entries and
    // are indexed up to this count, so a larger result would run past their end.
    return std::min(AContexte.InfoBase.JoursOuvresParCycle, NombreJoursContexte);
}

} // namespace

// --- TContrainteRepartitionDemiJournees

void TContrainteRepartitionDemiJournees::Initialiser(TValeursPlaces &AValeursPlaces,
                                                     TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    // AppliquerCousin only adds weeks, so a set left from an earlier evaluation would count as
    // worked time in this one.
    for (auto &jour : FOccupation) jour.fill(TypeDomaine());
    ViderPlacesOuCousinGenantParJour();
    FDomaineOuCousins.Vider();
}

// Splits the cousin's place into a day and an offset and adds its weeks to the parts of that day
// it touches. With 10 places a day, a lunch window from 4 to 6 and a cousin of length 4 at place
// 23, d is 2, o is 3 and e is 6: day 2 becomes worked in the morning (3 < 4), in the afternoon (6
// >= 6) and in the window.
void TContrainteRepartitionDemiJournees::AppliquerCousin(uint32_t ARelation, TValeursPlaces &,
                                                         TypeDomaine ADomaine,
                                                         const TypeDomaine *AGenants) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    // Zero places per day would divide by zero below, and a zero length at offset 0 would make the
    // unsigned e wrap to a huge value that passes for afternoon work.
    if (ppj == 0 || cousin.Duree == 0) return;
    const uint32_t p = PlaceDuCousin(cousin);
    const uint32_t d = p / ppj, o = p % ppj, e = o + cousin.Duree - 1;
    // The table stops at 21 days; a cousin beyond it is left out altogether, FDomaineOuCousins
    // included.
    if (d >= FOccupation.size()) return;
    const uint32_t debutDP = FBaseViVur.ParametresGrille->GetDebutDemiPension();
    const uint32_t finDP = FBaseViVur.ParametresGrille->GetFinDemiPension();
    // Only weeks that are both asked for and taught by the cousin may count as worked.
    const TypeDomaine w = ADomaine * cousin.DomaineCours;
    auto &jour = FOccupation[d];
    // The day entry is filled whatever the hour, and the tests after it do not exclude one
    // another, so a long cousin can fill several entries.
    jour[ojJournee].AjouterDomaine(w);
    if (o < debutDP) jour[ojMatin].AjouterDomaine(w);
    if (e >= finDP) jour[ojSoir].AjouterDomaine(w);
    if (e > debutDP && o < finDP) jour[ojDemiPension].AjouterDomaine(w);
    // The blockers are kept per day because the guaranteed free time rule later asks for them one
    // day at a time.
    if (const TTableauDomaine *genants = GenantsEnTableau(AGenants))
        AjouterPlacesOuCousinGenant(relation.NumeroCours, *genants);
    FDomaineOuCousins.AjouterDomaine(w);
}

// --- TContraintePlagesHorairesGaranties

TContraintePlagesHorairesGaranties::TContraintePlagesHorairesGaranties(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte *AContrainteMere)
    : TContrainteRepartitionDemiJournees(ABase, ADiagnostics, ADiagnosticPourViolation,
                                         AContrainteMere) {}

bool TContraintePlagesHorairesGaranties::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
    const TypeRessourceContexte &r = ContexteCours()->RessourceAEvaluer;
    if (r.Genre != G::Professeur) return false;
    const TypeContraintesRessource cr =
        FBaseViVur.RequetesContraintes->ContraintesDeRessource(r.Genre, r.Numero);
    // The sum is nonzero as soon as either guarantee is set, so a teacher who is owed half-days
    // but no whole day is covered too.
    return cr.JoursLibresGarantis + cr.DemiJoursLibresGarantis != 0;
}

void TContraintePlagesHorairesGaranties::Initialiser(TValeursPlaces &AValeursPlaces,
                                                     TypeDomaine ADomaine) {
    TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
    FViolable->PlagerViolationCycle();
    // TValeursPlacesAssouplies compares a delta with the relaxation thresholds only while
    // FRespecte is false; a delta marked as respected would skip that comparison.
    FViolable->DeltaSeuilViolation.FRespecte = false;
}

// For each week and each day d, counts the free time still missing when d is set aside, then what
// d could supply. A place is forbidden when the course would use up free time on d that the other
// days cannot replace. With one guaranteed day, another free day brings j to 0 and nothing is
// barred; if d is the only free day, j stays 1 and its places are barred.
void TContraintePlagesHorairesGaranties::Finaliser(TValeursPlaces &AValeursPlaces,
                                                   TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeContraintesRessource cr = FBaseViVur.RequetesContraintes->ContraintesDeRessource(
        c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero);
    const int32_t J = int32_t(cr.JoursLibresGarantis), H = int32_t(cr.DemiJoursLibresGarantis);
    FViolable->PlagerViolationCycle();
    TypeDeltaSeuilViolation &delta = FViolable->DeltaSeuilViolation;
    delta.FRespecte = false;
    // With guaranteed half-days the gathered blockers are dropped, so blockers can make the loops
    // below skip places only when the guarantee is made of whole days alone.
    if (H != 0) ViderPlacesOuCousinGenantParJour();

    const uint32_t nj = JoursEvalues(c), ppj = c.InfoBase.PlacesParJour;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const uint32_t debutDP = FBaseViVur.ParametresGrille->GetDebutDemiPension();
    const uint32_t finDP = FBaseViVur.ParametresGrille->GetFinDemiPension();
    const TXiJourDeCycle &jours = *FBaseViVur.XiJourDeCycle;
    std::array<bool, NombreJoursContexte> matinOuvre{}, soirOuvre{}, ignore{};
    std::array<int32_t, NombreJoursContexte> ouvres{};
    for (uint32_t d = 0; d < nj; ++d) {
        matinOuvre[d] = !jours.EstDemiJourneeLibre(TypeDemiJournee::Matin, int32_t(d));
        soirOuvre[d] = !jours.EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, int32_t(d));
        // Number of halves of the day that are open at all, 0 to 2; it sets the order in which
        // free days are spent below.
        ouvres[d] = int32_t(matinOuvre[d]) + int32_t(soirOuvre[d]);
        ignore[d] = jours.IgnorePourJoursLibres(int32_t(d));
    }
    // Null for plain values, which switches off the step that attaches violations to days of a
    // week already short of free time.
    auto *assouplies = dynamic_cast<TValeursPlacesAssouplies *>(&AValeursPlaces);
    // When diagnostics are wanted without permutations, places held by a blocker are judged as
    // well, instead of being passed over.
    const bool genantsIgnores = c.AvecOption(oeAvecDiagnostic) && !c.AvecOption(oeAvecPermutations);
    // Last offset at which the course still ends within the day: 8 for a length of 2 in 10 places.
    // It is signed because a course longer than the day gives a negative value, and the loop over
    // offsets must then not run.
    const int32_t derniereDepart = int32_t(ppj) - int32_t(duree);

    PourChaqueSemaine(ADomaine, [&](uint32_t cycle) {
        auto libre = [&](uint32_t d, TypeOccupationJour q) {
            return !FOccupation[d][q].Contient(cycle);
        };
        const TypeDomaine semaine = UneSemaine(cycle);
        for (uint32_t d = 0; d < nj; ++d) {
            // The free time the week still misses when the course goes on d.
            int32_t j = J, h = H;
            std::array<bool, NombreJoursContexte> pris{};
            // Free days are spent from the least open to the most open, since a day with two open
            // halves is worth more as half-days. With J and H both 1, a free day open only in the
            // morning and a free day open twice, the first settles j and the second brings h from
            // 1 to -1. Taking them the other way round would leave h at 0 with nothing to spare.
            for (int32_t k = 0; k <= 2 && j > 0; ++k)
                for (uint32_t d2 = 0; d2 < nj && j > 0; ++d2)
                    if (d2 != d && !ignore[d2] && ouvres[d2] == k && libre(d2, ojJournee)) {
                        --j;
                        pris[d2] = true;
                    }
            for (uint32_t d2 = 0; d2 < nj; ++d2) {
                // A day already counted as a whole free day must not supply its halves again.
                // Below zero, h measures the half-days to spare.
                if (d2 == d || pris[d2]) continue;
                if (matinOuvre[d2] && libre(d2, ojMatin)) --h;
                if (soirOuvre[d2] && libre(d2, ojSoir)) --h;
            }
            const bool matinLibre = matinOuvre[d] && libre(d, ojMatin);
            const bool soirLibre = soirOuvre[d] && libre(d, ojSoir);
            const bool jourLibre = libre(d, ojJournee) && !ignore[d];
            // What d itself can still give: the shortfall of the week.
            int32_t jSemaine = j, hSemaine = h;
            // Day d supplies either a whole day or its halves, never both. These two figures
            // describe the week as it stands, without the course, while j and h leave d out.
            if (jourLibre && jSemaine > 0)
                --jSemaine;
            else
                hSemaine -= int32_t(matinLibre) + int32_t(soirLibre);
            if (!c.JourEstAEvaluer(d)) continue;
            const uint32_t premiere = d * ppj;
            // Nothing can be barred when the other days already meet both guarantees, or when d
            // has no free time to lose.
            if ((j >= 1 || h >= 1) && (matinLibre || soirLibre || jourLibre)) {
                AValeursPlaces.ViderPlacesJusteNotifiees();
                const TTableauDomaine *genants = PlacesOuCousinGenantDuJour(d);
                for (int32_t k = 0; k <= derniereDepart; ++k) {
                    if (!genantsIgnores && genants && genants->Present(k, cycle)) continue;
                    int32_t hd = h;
                    // A half that the course leaves untouched still counts towards the guarantee.
                    // With a window from 4 to 6, both halves free, h at 1 and a length of 2,
                    // offset 3 takes the morning but ends at 5, so the afternoon stays free, hd
                    // falls to 0 and the place is allowed. With a length of 5 at offset 2 both
                    // halves go, hd stays 1 and the place is barred.
                    if (matinLibre && uint32_t(k) >= debutDP) --hd;
                    if (soirLibre && uint32_t(k) + duree <= finDP) --hd;
                    const bool prendMoitieLibre = (matinLibre && uint32_t(k) < debutDP) ||
                                                  (soirLibre && uint32_t(k) + duree > finDP);
                    // On a wholly free day that is still needed, any offset costs the day;
                    // otherwise the place must both take a free half and leave a half-day missing.
                    if ((jourLibre && j >= 1) || (hd >= 1 && prendMoitieLibre)) {
                        // The delta has to be written before the prohibition, because relaxed
                        // values question the violable constraint while the place is being
                        // forbidden.
                        delta.FPLG = {j, hd};
                        AValeursPlaces.InterdirePlace(cycle, int32_t(premiere) + k,
                                                      DiagPlageHoraireGarantie,
                                                      DiagnoPourRessource);
                    }
                }
                if (c.AvecOption(oeAvecDiagnostic))
                    AValeursPlaces.NotifierPlageBleue(semaine, premiere, premiere + ppj - 1, duree,
                                                      DiagPlageHoraireGarantie,
                                                      DiagnoPourRessource);
            }
            // The week is short even with what d supplies, so the breach exists wherever the
            // course goes. With j at 1, a free d brings jSemaine to 0 and nothing is attached; a
            // worked d leaves 1.
            if (assouplies && (jSemaine > 0 || hSemaine >= 1)) {
                delta.FPLG = {jSemaine, hSemaine};
                const TTableauDomaine *genants = PlacesOuCousinGenantDuJour(d);
                assouplies->ViolationDelocalisee(semaine, premiere, premiere + ppj - 1, duree,
                                                 nullptr, genants, DiagPlageHoraireGarantie,
                                                 DiagnoPourRessource);
            }
        }
    });
    TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteMaxDemiJourneesTravaillees

TContrainteMaxDemiJourneesTravaillees::TContrainteMaxDemiJourneesTravaillees(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte *AContrainteMere)
    : TContrainteRepartitionDemiJournees(ABase, ADiagnostics, ADiagnosticPourViolation,
                                         AContrainteMere) {}

bool TContrainteMaxDemiJourneesTravaillees::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteRepartitionDemiJournees::Applicable(ADomaine)) return false;
    const TypeRessourceContexte &r = ContexteCours()->RessourceAEvaluer;
    if (!EstProfesseurOuClasse(r.Genre)) return false;
    const TypeContraintesRessource cr =
        FBaseViVur.RequetesContraintes->ContraintesDeRessource(r.Genre, r.Numero);
    // A maximum of 8 does not bring the rule into play by itself; any other value, or working by
    // half-days, does.
    return cr.TravailEnDemiJournee || cr.MaxMatinsTravailles != 8 ||
           cr.MaxApresMidisTravailles != 8;
}

void TContrainteMaxDemiJourneesTravaillees::Initialiser(TValeursPlaces &AValeursPlaces,
                                                        TypeDomaine ADomaine) {
    TContrainteRepartitionDemiJournees::Initialiser(AValeursPlaces, ADomaine);
    FViolable->PlagerViolationCycle();
    FViolable->DeltaSeuilViolation.FRespecte = false;
}

// For each week, counts the worked halves, then tests for each offset which new half the course
// would open and how far that takes the week past its maxima. The excess is split into mornings,
// afternoons, lunch-only days and full days, and one positive part is enough to forbid the place.
void TContrainteMaxDemiJourneesTravaillees::Finaliser(TValeursPlaces &AValeursPlaces,
                                                      TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeContraintesRessource cr = FBaseViVur.RequetesContraintes->ContraintesDeRessource(
        c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero);
    // Both maxima are held in a byte.
    const int32_t mM = int32_t(uint8_t(cr.MaxMatinsTravailles));
    const int32_t mS = int32_t(uint8_t(cr.MaxApresMidisTravailles));
    const bool entiers = !cr.TravailEnDemiJournee;
    FViolable->PlagerViolationCycle();
    TypeDeltaSeuilViolation &delta = FViolable->DeltaSeuilViolation;
    delta.FRespecte = false;

    const uint32_t nj = JoursEvalues(c), ppj = c.InfoBase.PlacesParJour;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const uint32_t debutDP = FBaseViVur.ParametresGrille->GetDebutDemiPension();
    const uint32_t finDP = FBaseViVur.ParametresGrille->GetFinDemiPension();
    auto *assouplies = dynamic_cast<TValeursPlacesAssouplies *>(&AValeursPlaces);
    const int32_t derniereDepart = int32_t(ppj) - int32_t(duree);

    PourChaqueSemaine(ADomaine, [&](uint32_t cycle) {
        auto travaille = [&](uint32_t d, TypeOccupationJour q) {
            return FOccupation[d][q].Contient(cycle);
        };
        // nL counts days worked in the lunch window but in neither half, so they weigh on the
        // total without touching the morning or afternoon counts; deux notes that some day has
        // both halves worked.
        int32_t nM = 0, nS = 0, nL = 0;
        bool deux = false;
        for (uint32_t d = 0; d < nj; ++d) {
            const bool m = travaille(d, ojMatin), s = travaille(d, ojSoir);
            nM += m;
            nS += s;
            deux = deux || (m && s);
            if (!m && !s && travaille(d, ojDemiPension)) ++nL;
        }
        const bool atM = nM >= mM, atS = nS >= mS, atT = nM + nS + nL >= mM + mS;
        const TypeDomaine semaine = UneSemaine(cycle);
        // When whole days are allowed and no maximum is reached, one more course cannot break
        // anything, so the scan of the places is skipped.
        if (!entiers || atM || atS || atT) {
            for (uint32_t d = 0; d < nj; ++d) {
                const bool m = travaille(d, ojMatin), s = travaille(d, ojSoir);
                // A day with both halves worked gains no new half from another course.
                if (!c.JourEstAEvaluer(d) || (m && s)) continue;
                const uint32_t premiere = d * ppj;
                AValeursPlaces.ViderPlacesJusteNotifiees();
                for (int32_t k = 0; k <= derniereDepart; ++k) {
                    // The parts are built up by addition, so the figures of the previous offset
                    // must be erased first.
                    delta.FDJT = {};
                    const bool newM = !m && uint32_t(k) < debutDP;
                    const bool newS = !s && uint32_t(k) + duree > finDP;
                    // Holds for a course that opens a day without reaching into either half: with
                    // a window from 4 to 6, a length of 2 at offset 4.
                    const bool newL = !m && !s && !travaille(d, ojDemiPension) && !newM && !newS;
                    if (!newM && !newS && !newL) continue;
                    TypeDeltaSeuilDJT &t = delta.FDJT;
                    // Excess once the course is placed: 4 mornings worked for a maximum of 4 give
                    // 1, and 5 worked give 2.
                    if (atM && newM) t.FDeltaMatinsTravailles = nM - mM + 1;
                    if (atS && newS) t.FDeltaSoirsTravailles = nS - mS + 1;
                    if (!entiers) {
                        // In half-day mode, opening the second half of a worked day is a fault
                        // even below the maximum: an excess of 0 becomes 1, and an excess of 1
                        // becomes 2.
                        if (newM && s)
                            t.FDeltaMatinsTravailles = std::max(t.FDeltaMatinsTravailles + 1, 1);
                        if (newS && m)
                            t.FDeltaSoirsTravailles = std::max(t.FDeltaSoirsTravailles + 1, 1);
                        // A course long enough to open both halves of an empty day counts as a
                        // full day here, although neither branch above applies to it.
                        if ((newM && s) || (newS && m) || (newM && newS))
                            t.FDeltaJoursPleinsTravailles += 1;
                    }
                    // A lunch-only day is measured against the two maxima added together: with 4
                    // and 3, a week already at 7 gives an excess of 1.
                    if (atT && newL) t.FDeltaDemiJoursTravailles = nM + nS + nL - (mM + mS) + 1;
                    if (t.FDeltaMatinsTravailles > 0 || t.FDeltaSoirsTravailles > 0 ||
                        t.FDeltaDemiJoursTravailles > 0 || t.FDeltaJoursPleinsTravailles > 0)
                        AValeursPlaces.InterdirePlace(cycle, int32_t(premiere) + k,
                                                      DiagDemiJourneeTravaillee,
                                                      DiagnoPourRessource);
                }
                if (c.AvecOption(oeAvecDiagnostic))
                    AValeursPlaces.NotifierPlageBleue(semaine, premiere, premiere + ppj - 1, duree,
                                                      DiagDemiJourneeTravaillee,
                                                      DiagnoPourRessource);
            }
        }
        // Judges the week without the course: 6 mornings for a maximum of 5 attach an excess of 1
        // to the evaluated days. Two worked halves on one day matter only in half-day mode.
        if (assouplies && !(nM <= mM && nS <= mS && (!deux || entiers))) {
            // The week is over its maxima already: each evaluated day carries the excess.
            delta.FDJT = {std::max(nM - mM, 0), std::max(nS - mS, 0), 0, deux && !entiers ? 1 : 0};
            for (uint32_t d = 0; d < nj; ++d)
                if (c.JourEstAEvaluer(d))
                    assouplies->ViolationDelocalisee(semaine, d * ppj, d * ppj + ppj - 1, duree,
                                                     nullptr, nullptr, DiagDemiJourneeTravaillee,
                                                     DiagnoPourRessource);
        }
    });
    TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteRemplacementOuDejaPresent

TContrainteRemplacementOuDejaPresent::TContrainteRemplacementOuDejaPresent(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte *AContrainteMere)
    : TContrainteRepartitionDemiJournees(ABase, ADiagnostics, ADiagnosticPourViolation,
                                         AContrainteMere) {}

bool TContrainteRemplacementOuDejaPresent::Applicable(TypeDomaine ADomaine) const {
    return TContrainteRepartitionDemiJournees::Applicable(ADomaine) &&
           ContexteCours()->RessourceAEvaluer.Genre == G::Professeur;
}

// Subtracts the weeks in which the teacher already works from the requested ones and bars the
// course in what remains, first by day, then by half-day. With weeks 1 to 4 requested and cousins
// on that day in weeks 1 and 3, weeks 2 and 4 are barred.
void TContrainteRemplacementOuDejaPresent::Finaliser(TValeursPlaces &AValeursPlaces,
                                                     TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeDiagnostics &inactifs = c.DiagnosticsInactifs();
    const bool jourActif = !inactifs.Contient(DiagRemplacementHorsJourneePresence);
    const bool demiJourActif = !inactifs.Contient(DiagRemplacementHorsDemiJourneePresence);
    const uint32_t nj = JoursEvalues(c), ppj = c.InfoBase.PlacesParJour;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    const uint32_t debutDP = FBaseViVur.ParametresGrille->GetDebutDemiPension();
    const uint32_t finDP = FBaseViVur.ParametresGrille->GetFinDemiPension();
    // With zero places per day, f + ppj - 1 would wrap below zero on the first day, hence the test
    // on ppj in the loop condition.
    for (uint32_t d = 0; d < nj && ppj; ++d) {
        if (!c.JourEstAEvaluer(d)) continue;
        const uint32_t f = d * ppj;
        const TypeDomaine jour = ADomaine - FDomaineOuCousins * FOccupation[d][ojJournee];
        if (!jour.EstVide() && jourActif)
            AValeursPlaces.Interdire(jour, f, f + ppj - 1, 0, nullptr, nullptr,
                                     DiagRemplacementHorsJourneePresence, DiagnoPourRessource,
                                     true);
        const TypeDomaine matin = ADomaine - FDomaineOuCousins * FOccupation[d][ojMatin];
        // The morning range runs to the end of the lunch window and the afternoon range starts at
        // its beginning, so the window belongs to both: for f at 20 and a window from 4 to 6,
        // places 20 to 25 and 24 to 29. A finDP of zero would put the end before the start.
        if (!matin.EstVide() && demiJourActif && finDP != 0)
            AValeursPlaces.Interdire(matin, f, f + finDP - 1, duree, masque, nullptr,
                                     DiagRemplacementHorsDemiJourneePresence, DiagnoPourRessource,
                                     true);
        const TypeDomaine soir = ADomaine - FDomaineOuCousins * FOccupation[d][ojSoir];
        // A window starting at or after the end of the day leaves no afternoon range inside this
        // day.
        if (!soir.EstVide() && demiJourActif && debutDP < ppj)
            AValeursPlaces.Interdire(soir, f + debutDP, f + ppj - 1, duree, masque, nullptr,
                                     DiagRemplacementHorsDemiJourneePresence, DiagnoPourRessource,
                                     true);
    }
    TContrainteRepartitionDemiJournees::Finaliser(AValeursPlaces, ADomaine);
}
