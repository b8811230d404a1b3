/*
 * Checks whether groups of courses that share resources can fit in the places those resources
 * leave usable over a cycle. The checker draws one group at a time from a generator built on the
 * course graph, and a short-lived calculator marks the usable places of week A and week B, then
 * gathers them into runs cut at each day's end and shortened for lunch. The group's total
 * durations are compared with the sums of those runs, and the walk stops at the first group that
 * fails, whose problems stay recorded. Calculer has to run before the sums, the runs or the
 * non-common resources are read.
 */
#include "calc/coherence/VerificateurDisponibilites.h"

#include "calc/contrats/ProgressionVerificateur.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesCalculDisponibilite.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreRessource.h"

#include <algorithm>
#include <numeric>

using P = TypeGenrePeriode;

// Built again from the clique at each call, so the caller gets its own copy.
TypeEnsembleCardinal TProblemeDisponibilite::EnsembleCours() const {
    TypeEnsembleCardinal r;
    for (const uint32_t c : FCliqueCours.FNumerosCours) r.Add(c);
    return r;
}

namespace {

// The article whose rows stand for the resource: a class part's are its class's.
uint32_t ArticleDeDisponibilite(TBaseViVur &ABase, const TypeRessourceEx &ARessource) {
    if (ARessource.Genre != PartieEx) return ARessource.Numero;
    TypePartieDeClasse *partie = nullptr;
    // A part that is not found answers 0, which both callers test for and skip, so such a resource
    // blocks no place.
    return ABase.XiPartieDeClasse->TrouverArticle(ARessource.Numero, partie) ? partie->NumeroClasse
                                                                             : 0;
}

// The position matters: 0 is week A and 1 is week B, the same index as in the merged marks, the
// usable places and the runs.
constexpr TypeGenrePeriode SemainesAB[2] = {P::SemaineA, P::SemaineB};

} // namespace

// --- usable places of a group ---

TDisponibilitesCumuleesCoursRessources::TDisponibilitesCumuleesCoursRessources(
    TBaseViVur &ABase, TypeDomaine ADomaine, TypeSetPeriode APeriodes,
    const TypeEnsembleRessourceEx &ARessourcesEx, std::vector<uint32_t> ANumerosCours)
    : FBase(ABase), FDomaine(ADomaine), FPeriodes(APeriodes), FRessourcesExCommunes(ARessourcesEx),
      FNumerosCours(std::move(ANumerosCours)) {
    TParametresGrille &grille = *FBase.ParametresGrille;
    FPlacesParJour = grille.GetPlacesParJour();
    FPlacesParCycle = grille.GetPlacesParCycle();
    for (auto &d : FDisponibilites) d.assign(FPlacesParCycle, false);
    // Whole days in the cycle; a grid with no places per day gives 0 days instead of a division by
    // zero.
    const uint32_t jours = FPlacesParJour ? FPlacesParCycle / FPlacesParJour : 0;
    const bool demiPension = grille.GetActivationDemiPension();
    // One teacher or class of the group taking half board on a day is enough to flag it. With the
    // half board off, the flags stay false and run lengths are never shortened.
    FDemiPensionParJour.assign(jours, false);
    if (demiPension)
        for (uint32_t d = 0; d < jours; ++d)
            for (const TypeRessourceEx &r : FRessourcesExCommunes)
                if ((r.Genre == ProfesseurEx || r.Genre == ClasseEx) &&
                    FBase.RequetesContraintes->EstJourDemiPension(
                        int32_t(d), GenreRessourceDeGenreEx(r.Genre), r.Numero)) {
                    FDemiPensionParJour[d] = true;
                    break;
                }
    if (!demiPension) return;
    // The minima start at a full day so that the first active service lowers them. With services
    // 4-6 and 6-8, the first start becomes 4, the first end 6 and the shortest duration 2.
    FDebutPremiereDemiPension = FPlacesParJour;
    FFinPremiereDemiPension = FPlacesParJour;
    FDureeMinDemiPension = int32_t(FPlacesParJour);
    for (int32_t s = 0; s < 4; ++s) {
        // An inactive service must not widen the lunch window, so its bounds are never read.
        if (!grille.GetServiceDemiPensionActif(s)) continue;
        const auto deb = uint32_t(grille.GetDebutServiceDemiPension(s));
        const auto fin = uint32_t(grille.GetFinServiceDemiPension(s));
        FDebutPremiereDemiPension = std::min(FDebutPremiereDemiPension, deb);
        FFinPremiereDemiPension = std::min(FFinPremiereDemiPension, fin);
        FDebutDerniereDemiPension = std::max(FDebutDerniereDemiPension, deb);
        FFinDerniereDemiPension = std::max(FFinDerniereDemiPension, fin);
        FDureeMinDemiPension = std::min(FDureeMinDemiPension, int32_t(fin) - int32_t(deb));
    }
}

uint32_t TDisponibilitesCumuleesCoursRessources::Somme(int32_t ASemaine) const {
    const auto &l = FDisposCumulees[size_t(ASemaine)];
    return std::accumulate(l.begin(), l.end(), 0u);
}

bool TDisponibilitesCumuleesCoursRessources::EstBloque(uint32_t ACours, uint32_t APlace,
                                                       TypeDomaine ADomaine,
                                                       const TypeEnsembleRessourceEx &ARessources,
                                                       TypeEnsembleRessourceEx &ABloquantes) {
    TXiDisponibilite &dispos = *FBase.XiDisponibilite;
    // The course's own unavailability blocks the place at once and names no resource, so a place
    // can be lost with nothing added to ABloquantes.
    if (dispos.EstCouverteParGenres(ACours, GA_Cours, GenresIndisponibilite, APlace, ADomaine))
        return true;
    static const TypeGenresDisponibilites bloquants{
        GD_IndisponibiliteSouple, GD_IndisponibiliteDure, GD_Priorite1, GD_Priorite2};
    bool bloque = false;
    for (const TypeRessourceEx &r : ARessources) {
        // The common resources are left out because Calculer has already merged their rows into
        // the marks tested before this call.
        if (r.Genre == GroupeEx || FRessourcesExCommunes.Contains(r)) continue;
        const uint32_t article = ArticleDeDisponibilite(FBase, r);
        if (article &&
            dispos.EstCouverteParGenres(article, GenreArticleDispoDeGenreRessourceEx(r.Genre),
                                        bloquants, APlace, ADomaine)) {
            // The loop goes on after a first hit, so that ABloquantes receives each blocking
            // resource and not just the first one.
            ABloquantes.Add(r);
            bloque = true;
        }
    }
    return bloque;
}

// Works in two stages for each week kind: a place must first be open in the grid and free for the
// common resources, then at least one course of the group must be able to use it. The runs are
// rebuilt from the result.
void TDisponibilitesCumuleesCoursRessources::Calculer() {
    TRequetesCalculDisponibilite &calcul = *FBase.RequetesCalculDisponibilite;
    TypeTAVRessource fusion;
    calcul.InitialiserDisponibilites(fusion);
    for (const TypeRessourceEx &r : FRessourcesExCommunes) {
        if (r.Genre == GroupeEx) continue;
        if (const uint32_t article = ArticleDeDisponibilite(FBase, r))
            calcul.AjouterDisponibilitesArticle(GenreArticleDispoDeGenreRessourceEx(r.Genre),
                                                article, FDomaine, fusion);
    }
    TRequetesPlaces &places = *FBase.RequetesPlaces;
    std::vector<bool> ouverte(FPlacesParCycle);
    for (uint32_t p = 0; p < FPlacesParCycle; ++p)
        ouverte[p] = !places.EstPlaceLibreParDemiJournee(int32_t(p));
    std::vector<P> periodes;
    // Same order as FNumerosCours, since both lists are read below with one index.
    for (const uint32_t c : FNumerosCours) periodes.push_back(PeriodeCours(FBase, c));
    for (int32_t w = 0; w < 2; ++w) {
        // Only the weeks of the domain that belong to this week kind, so the resources and
        // unavailabilities of a course are looked up for A and B separately.
        const TypeDomaine dw =
            FDomaine * FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(SemainesAB[w]);
        // The resources of each course over the week kind's weeks, read once for every place.
        std::vector<TypeEnsembleRessourceEx> ressources(FNumerosCours.size());
        for (size_t i = 0; i < FNumerosCours.size(); ++i)
            FBase.XiRelationCoursRessource->RessourcesExDuCours(FNumerosCours[i], dw,
                                                                ressources[i]);
        const uint32_t marquesIndispo = MarqueIndisponibiliteSouple | MarqueIndisponibiliteDure;
        for (uint32_t p = 0; p < FPlacesParCycle; ++p) {
            // The size is tested before the index is used; a place beyond the merged marks counts
            // as not free.
            const bool libre = p < uint32_t(fusion[size_t(w)].size()) &&
                               (fusion[size_t(w)][p] & marquesIndispo) == 0;
            bool utilisable = ouverte[p] && libre;
            if (utilisable) {
                // Gathered anew for each place, and dropped if some course turns out to be able to
                // use it.
                TypeEnsembleRessourceEx bloquantes;
                // Keeps apart "every course is blocked" and "no course was looked at": when no
                // course of the group falls in this week kind, tousBloques is still true but the
                // place must stay usable.
                bool compte = false, tousBloques = true;
                // Stops at the first course that can take the place. With three courses, two
                // blocked and the third free, the place is kept; it is lost only when all three
                // are blocked.
                for (size_t i = 0; i < FNumerosCours.size() && tousBloques; ++i) {
                    if (periodes[i] != SemainesAB[w] && periodes[i] != P::SemaineAB &&
                        periodes[i] != P::SemaineQ)
                        continue;
                    compte = true;
                    if (!EstBloque(FNumerosCours[i], p, dw, ressources[i], bloquantes))
                        tousBloques = false;
                }
                if (compte && tousBloques) {
                    utilisable = false;
                    // Only resources that helped to lose a place are reported. They are added to
                    // the set for both week kinds together.
                    FRessourcesExNonCommunes.Add(bloquantes);
                }
            }
            FDisponibilites[size_t(w)][p] = utilisable;
        }
        // Has to follow the loop over the places, because it reads the usable places of this week
        // kind.
        CumulerDisponibilites(w);
    }
}

// Shortens a run so that one lunch remains possible on a half-board day. ADebut counts from the
// start of the cycle while the lunch bounds count from the start of a day, hence the conversion by
// place().
uint32_t TDisponibilitesCumuleesCoursRessources::AjusterDemiPension(uint32_t ADebut,
                                                                    uint32_t ALongueur,
                                                                    uint32_t AJour) const {
    if (AJour >= FDemiPensionParJour.size() || !FDemiPensionParJour[AJour]) return ALongueur;
    auto place = [&](uint32_t AX) { return AJour * FPlacesParJour + AX; };
    // The end is exclusive. On day 0, with a first service 4-6, a last one 6-8 and a shortest
    // duration of 2: run 0-10 counts 8, run 0-7 is cut at the last start and counts 6, and run
    // 5-10 counts only from the first end, so 4.
    const uint32_t s = ADebut, e = ADebut + ALongueur;
    int64_t l = ALongueur;
    if (s <= place(FDebutPremiereDemiPension) && e > place(FFinDerniereDemiPension))
        l -= FDureeMinDemiPension; // the run holds the whole lunch window: one service is lost
    else if (s <= place(FDebutPremiereDemiPension) && e > place(FDebutDerniereDemiPension))
        l = std::min<int64_t>(l, int64_t(place(FDebutDerniereDemiPension)) - s);
    else if (e > place(FFinDerniereDemiPension) && s <= place(FFinPremiereDemiPension))
        l = std::min<int64_t>(l, int64_t(e) - place(FFinPremiereDemiPension));
    // The computation is signed, and a negative length is brought to 0 before it goes back to
    // unsigned.
    return uint32_t(std::max<int64_t>(l, 0));
}

// Turns the usable places into run lengths, never joining two days. With 4 places a day and usable
// places 1 1 0 1 then 1 1 1 0, the runs are 2, 1 and 3.
void TDisponibilitesCumuleesCoursRessources::CumulerDisponibilites(int32_t ASemaine) {
    std::vector<uint32_t> &runs = FDisposCumulees[size_t(ASemaine)];
    runs.clear();
    uint32_t l = 0, s = 0, d = 0;
    // Closes the current run using the start and day it was opened with, so it must be called
    // before s and d move on. Empty runs are not stored.
    auto fermer = [&] {
        l = AjusterDemiPension(s, l, d);
        if (l > 0) runs.push_back(l);
        l = 0;
    };
    for (uint32_t p = 0; p < FPlacesParCycle; ++p) {
        if (FPlacesParJour && p / FPlacesParJour != d) {
            fermer();
            d = p / FPlacesParJour;
            s = p;
        }
        if (!FDisponibilites[size_t(ASemaine)][p]) {
            fermer();
            s = p + 1;
        } else {
            ++l;
        }
    }
    // A run that reaches the last place of the cycle meets no closing event in the loop and would
    // be lost without this call.
    fermer();
}

// --- the checker ---

TVerificateurDisponibilites::TVerificateurDisponibilites(
    std::shared_ptr<const TGrapheCours> AGraphe, TBaseViVur &ABase, TypeDomaine ADomaine,
    TypeInterruption AInterruption, IProgressionEnsemblesVerificateur *AProgression,
    bool ATesterPlageDisponibilite)
    : FGraphe(std::move(AGraphe)), FBase(ABase), FDomaine(ADomaine),
      FInterruption(std::move(AInterruption)), FProgression(AProgression),
      FTesterPlageDisponibilite(ATesterPlageDisponibilite),
      FGenerateurClique(*FGraphe, ADomaine, {P::SemaineA, P::SemaineB, P::SemaineAB, P::SemaineQ}) {
}

uint32_t TVerificateurDisponibilites::DureeCours(uint32_t ANumero) {
    // The insertion result, not the value, tells whether the duration is known, so a duration of 0
    // is also read only once.
    const auto [it, nouveau] = FDureeCours.try_emplace(ANumero, 0);
    if (nouveau) it->second = FBase.XiCours->GetDuree(ANumero);
    return it->second;
}

// Tests whether the durations fit run by run, where the totals alone would not show that free
// places are too scattered. Week A, week B and both weeks pooled must each succeed.
bool TVerificateurDisponibilites::VerifierPlageDisponibilite(
    const TDisponibilitesCumuleesCoursRessources &ADispos,
    const std::array<std::vector<uint32_t>, 4> &ADurees) const {
    const auto &[da, db, dab, dq] = ADurees;
    auto trie = [](std::vector<uint32_t> AV) {
        std::sort(AV.begin(), AV.end());
        return AV;
    };
    auto joint = [](std::vector<uint32_t> A, const std::vector<uint32_t> &B) {
        A.insert(A.end(), B.begin(), B.end());
        return A;
    };
    const std::vector<uint32_t> ra = trie(ADispos.DisposCumulees(0)),
                                rb = trie(ADispos.DisposCumulees(1)),
                                rab = trie(
                                    joint(ADispos.DisposCumulees(0), ADispos.DisposCumulees(1)));
    // Every-week courses are in both la and lb, so they count twice in lx, as they should against
    // the pooled runs of two weeks. Either-week courses appear only in lx, since they belong to
    // neither week yet.
    const std::vector<uint32_t> la = trie(joint(da, dab)), lb = trie(joint(db, dab)),
                                lx = trie(joint(joint(la, lb), dq));
    // Largest duration first, each into the first run long enough, which it shortens.
    auto caser = [](const std::vector<uint32_t> &AL, std::vector<uint32_t> AR) {
        // Durations 3 and 2 fit runs 2 and 3. They do not fit runs 1 and 4, although both total 5:
        // the 3 leaves 1 and 1, and the 2 finds no run.
        for (auto it = AL.rbegin(); it != AL.rend(); ++it) {
            const auto run =
                std::find_if(AR.begin(), AR.end(), [&](uint32_t R) { return R >= *it; });
            if (run == AR.end()) return false;
            *run -= *it;
        }
        return true;
    };
    return caser(la, ra) && caser(lb, rb) && caser(lx, rab);
}

bool TVerificateurDisponibilites::VerifierCliqueCourante() {
    FProblemes.clear();
    ++FGroupesExamines;
    const TCliqueCours &clique = FCliqueCourante;
    // [0] week A, [1] week B, [2] every week, [3] either week.
    std::array<std::vector<uint32_t>, 4> durees;
    for (size_t i = 0; i < clique.FNumerosCours.size(); ++i) {
        // Any period other than A, B or AB falls into the either-week slot.
        const size_t k = clique.FPeriodesCours[i] == P::SemaineA    ? 0
                         : clique.FPeriodesCours[i] == P::SemaineB  ? 1
                         : clique.FPeriodesCours[i] == P::SemaineAB ? 2
                                                                    : 3;
        durees[k].push_back(DureeCours(clique.FNumerosCours[i]));
    }
    TDisponibilitesCumuleesCoursRessources dispos(FBase, FDomaine, clique.FPeriodes,
                                                  clique.FRessourcesEx, clique.FNumerosCours);
    dispos.Calculer();
    // Must come after Calculer, which fills the non-common resources. It is done whether the group
    // passes or fails.
    FGenerateurClique.AjouterEnsembleRessourceExGenere(clique.FRessourcesEx +
                                                       dispos.RessourcesExNonCommunes());
    auto somme = [](const std::vector<uint32_t> &AV) {
        return std::accumulate(AV.begin(), AV.end(), uint64_t(0));
    };
    const uint64_t sa = dispos.SommeDisposCumuleesSemaineA(),
                   sb = dispos.SommeDisposCumuleesSemaineB();
    const uint64_t ta = somme(durees[0]), tb = somme(durees[1]), tab = somme(durees[2]),
                   tq = somme(durees[3]);
    const bool plage = !FTesterPlageDisponibilite || VerifierPlageDisponibilite(dispos, durees);
    // Either-week courses weigh only in the two-week case, as an average. With 10 places in each
    // week, 8 every-week places, 1 for A, 1 for B and 4 either-week, A and B each need 9 and pass,
    // but the average needs 8 + 6 / 2 = 11 and fails.
    for (const P periode : {P::SemaineAB, P::SemaineA, P::SemaineB}) {
        uint64_t charge = 0, dispo = 0;
        switch (periode) {
        case P::SemaineA: charge = ta + tab, dispo = sa; break;
        case P::SemaineB: charge = tb + tab, dispo = sb; break;
        default: charge = tab + (ta + tb + tq) / 2, dispo = (sa + sb) / 2;
        }
        auto probleme = [&](TypeDiagnosticProblemeDisponibilite ADiag, uint64_t AC, uint64_t AD) {
            // The sums are kept on 64 bits and capped here, so a huge total is stored as the
            // largest 32-bit value instead of wrapping.
            FProblemes.push_back({&FBase, clique, clique.FRessourcesEx,
                                  dispos.RessourcesExNonCommunes(), FDomaine, periode, ADiag,
                                  uint32_t(std::min<uint64_t>(AC, UINT32_MAX)),
                                  uint32_t(std::min<uint64_t>(AD, UINT32_MAX))});
        };
        // A load equal to the available places passes.
        if (charge > dispo) probleme(dpdDureeCumulee, charge, dispo);
        // The packing does not depend on the week kind: a failure is told once per kind.
        if (!plage) probleme(dpdPlageDisponibilite, 0, 0);
    }
    return FProblemes.empty();
}

bool TVerificateurDisponibilites::Avancer(TCliqueCours &AClique, bool &AInterrompu) {
    AInterrompu = false;
    AClique = {};
    // False means only that the groups are exhausted; an interruption answers true with
    // AInterrompu set, so the caller must test both.
    if (!FGenerateurClique.GenererSuivante(AClique)) return false;
    if (FProgression) {
        const TEnumerateurSousEnsembleRessourcesEx &e = FGenerateurClique.Enumerateur();
        // The ranks count from 0 and are reported from 1.
        FProgression->FixerEnsembleCourant(e.RangEnsembleCourant() + 1);
        FProgression->FixerNombreSousEnsembles(e.NombreSousEnsembles());
        FProgression->FixerSousEnsembleCourant(e.RangSousEnsembleCourant() + 1);
    }
    AInterrompu = FInterruption && FInterruption();
    return true;
}

TypeResultatDisponibilites
TVerificateurDisponibilites::Parcourir(const TypeEnsembleRessourceEx *ACible) {
    // Without ACible, each group is checked until one fails, and its problems and clique stay in
    // the members. With ACible, groups are skipped until one has exactly those common resources,
    // and only that one is checked; if none matches, the answer is Reussi.
    const int32_t ensembles = FGenerateurClique.Enumerateur().NombreEnsembles();
    if (ensembles == 0) return TypeResultatDisponibilites::Reussi;
    if (FProgression) FProgression->FixerNombreEnsembles(ensembles);
    bool interrompu = false;
    while (Avancer(FCliqueCourante, interrompu)) {
        // Tested before the check, so an interrupted walk leaves the group just drawn unchecked.
        if (interrompu) return TypeResultatDisponibilites::Interrompu;
        if (ACible && !(FCliqueCourante.FRessourcesEx == *ACible)) continue;
        if (!VerifierCliqueCourante()) return TypeResultatDisponibilites::Echec;
        if (ACible) break;
    }
    return TypeResultatDisponibilites::Reussi;
}

std::unique_ptr<TVerificateurDisponibilites>
CreerVerificateurDisponibilites(TBaseViVur &ABase, TypeDomaine ADomaine,
                                TVerificateurDisponibilites::TypeInterruption AInterruption,
                                IProgressionEnsemblesVerificateur *AProgression) {
    // The factory is a temporary; the graph outlives it through the shared pointer, which the
    // checker then holds. The final false turns the run-by-run test off, so checkers made here
    // compare totals only.
    std::shared_ptr<const TGrapheCours> graphe = TGrapheCoursFactory(ABase, ADomaine).GetGraphe();
    return std::make_unique<TVerificateurDisponibilites>(
        std::move(graphe), ABase, ADomaine, std::move(AInterruption), AProgression, false);
}
