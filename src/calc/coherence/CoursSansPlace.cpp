/*
 * Decides whether one course, taken alone, has room in the timetable grid, and files failures that
 * explain why when it has none. InitialisationSession loads the course and cuts its weeks along
 * its calendar's periods, creating one element per period. Each element's constructor marks the
 * places closed by the course or by its resources and raises flags on the shared session.
 * SessionStandard must come after that, since it reads those flags to choose which tests apply,
 * then asks the periods in turn and stops at the first without room. A failing period repeats its
 * search with fewer constraints, so that the last failure filed points to the narrowest cause
 * found.
 */
#include "calc/coherence/CoursSansPlace.h"

#include "calc/coherence/EchecVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesCalculDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/GenreArticleDispo.h"

#include <algorithm>

namespace {

using GRessource = TypeGenreRessource;

// What closes a place in each unavailability mode of the search.
uint8_t MasqueDeMode(TypeVEnumIndispo AMode) {
    // The mode that counts both causes leaves the switch and takes the final return, as would a
    // value not listed. A mask of 0 makes PlageTrouvee ignore the recorded closures, though not
    // the half-days without work.
    switch (AMode) {
    case eVISansIndispo: return 0;
    case eVIIndispoRessource: return TVTypeDomaineCours::FermeeParRessource;
    case eVIIndispoCours: return TVTypeDomaineCours::FermeeParCours;
    case eVIIndispoRessourceEtCours: break;
    }
    return TVTypeDomaineCours::FermeeParRessource | TVTypeDomaineCours::FermeeParCours;
}

const TypeDiagnostics IndisponibilitesSouplesRessources{
    DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSouplePersonnel, DiagIndisponibiliteSoupleMateriel};

// The set describes the constraints the search applied, not what was found to block it. With the
// half-board test alone in mode eVISansIndispo, it holds the two half-board diagnostics and
// nothing else; DiagOccupe appears only when neither test is on.
TypeDiagnostics DiagnosticsDeLEssai(bool AbAvecDemiPension, bool AbAvecRecreation,
                                    TypeVEnumIndispo AMode) {
    TypeDiagnostics d;
    if (AbAvecRecreation) d.Inclure(DiagRecreation);
    if (AbAvecDemiPension) {
        d.Inclure(DiagDemiPensionPasDeService);
        d.Inclure(DiagDemiPensionPasDeServiceSeul);
    }
    if (!AbAvecRecreation && !AbAvecDemiPension) d.Inclure(DiagOccupe);
    switch (AMode) {
    case eVISansIndispo: break;
    case eVIIndispoRessource:
        d.Inclure(DiagIndisponibiliteDureRessource);
        d = d + IndisponibilitesSouplesRessources;
        break;
    case eVIIndispoCours:
        d.Inclure(DiagIndisponibiliteSoupleCours);
        d.Inclure(DiagIndisponibiliteCours);
        break;
    case eVIIndispoRessourceEtCours:
        d.Inclure(DiagIndisponibiliteCours);
        d.Inclure(DiagIndisponibiliteDureRessource);
        d = d + IndisponibilitesSouplesRessources;
        d.Inclure(DiagIndisponibiliteSoupleCours);
        break;
    }
    return d;
}

} // namespace

// --- the course under test ---

TVCoursDeSessionCours::TVCoursDeSessionCours(TVerificateur &AVerificateur)
    : FVerificateur(AVerificateur) {
    // Read once for the session: the half-board days do not change during it.
    TXiJourDeCycle &cycle = *AVerificateur.Base().XiJourDeCycle;
    // Days are pushed in order, so a day's position in the list is its index in the cycle, counted
    // from 0.
    for (uint32_t j = 0; j < AVerificateur.JoursOuvresParCycle(); ++j) {
        const auto indice = int32_t(j);
        // A cycle without its day rows keeps every day under the half-board.
        FJoursDemiPension.push_back(cycle.NumeroDIndice(indice) == 0 ||
                                    cycle.ConcerneParDemiPension(indice));
    }
}

TVPool *TVCoursDeSessionCours::GetPool(TypeTypeElement ATypeElement) {
    return ATypeElement == eTypeEltTypeDomaineCours ? &FPoolTypeDomaineCours : nullptr;
}

// The two flags are only ever raised while periods are built, so they must be lowered here or the
// previous course's resources would still switch tests on for the next one.
void TVCoursDeSessionCours::Reinitialisation() {
    FDomainesTestes.Vider();
    FbComporteRessourceHumaine = false;
    FbComporteClasse = false;
    FPoolTypeDomaineCours.Clear();
}

// Answers false for an unknown course, for one with no week in the displayed domain, and for one
// whose weeks meet no period. The caller must heed it: with no period created, SessionStandard has
// nothing to refuse and answers true.
bool TVCoursDeSessionCours::InitialisationSession(uint32_t ANumeroCours) {
    Reinitialisation();
    TBaseViVur &base = FVerificateur.Base();
    TypeCours *cours = nullptr;
    if (!base.XiCours->TrouverArticle(ANumeroCours, cours)) return false;
    const TypeDomaine domaine = cours->DomaineCours * FVerificateur.DomaineAffichage();
    if (domaine.EstVide()) return false;
    // The course number and its week data must be in place before the loop below, because each
    // period's constructor reads them back through the session.
    FNumeroXi = ANumeroCours;
    FPeriode = cours->Periode;
    FChoixSemaine = cours->ChoixSemaine;
    TDomaineDynArray periodes =
        base.RequetesDomaines->GetDomainesPeriodesCalendrier(cours->NumeroCalendrier);
    // A calendar with no period stands for the whole year.
    if (periodes.isEmpty())
        periodes.append(base.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H));
    // The course's fields are read before the periods' grids, which read the base again.
    FDuree = cours->Duree;
    FAvecInterClasse = cours->AvecInterClasse;
    // Periods are kept apart because the course needs room in each of them. Weeks 1 to 30 against
    // periods 1 to 15 and 16 to 40 give two elements, 1 to 15 and 16 to 30.
    for (const TypeDomaine p : periodes) {
        const TypeDomaine d = p * domaine;
        if (d.EstVide()) continue;
        FDomainesTestes.AjouterDomaine(d);
        CreerElement<TVTypeDomaineCours>(this, d);
    }
    return !FDomainesTestes.EstVide();
}

// The whole set of allowed weeks is compared, so this test and the next two exclude each other: a
// course allowed in both weeks is neither a week A nor a week B course.
bool TVCoursDeSessionCours::EstCoursDeQuinzaineSemaineA() const {
    return EstCoursDeQuinzaine() && FChoixSemaine == TypeChoixSemaine{S1};
}

bool TVCoursDeSessionCours::EstCoursDeQuinzaineSemaineB() const {
    return EstCoursDeQuinzaine() && FChoixSemaine == TypeChoixSemaine{S2};
}

bool TVCoursDeSessionCours::EstCoursDeQuinzaineSemaineAOuB() const {
    return EstCoursDeQuinzaine() && FChoixSemaine == TypeChoixSemaine{S1, S2};
}

bool TVCoursDeSessionCours::EstCoursIgnorantDemiPension() const {
    return FVerificateur.EstDureePlusGrandeQueDemiJournee(FDuree);
}

bool TVCoursDeSessionCours::SessionStandard(bool AbAvecDemiPension, bool AbAvecRecreation) {
    const bool demiPension =
        AbAvecDemiPension && FbComporteRessourceHumaine && !EstCoursIgnorantDemiPension();
    const bool recreation = AbAvecRecreation && FAvecInterClasse && FbComporteClasse;
    // Only a course fixed to week B starts with the second grid. A weekly course can use the first
    // one, as its closures are merged into both.
    const bool semaineB = EstCoursDeQuinzaineSemaineB();
    TVElementDe *e = nullptr;
    int32_t i = -1;
    while (GetNextElement(eTypeEltTypeDomaineCours, i, e)) {
        auto &periode = *static_cast<TVTypeDomaineCours *>(e);
        if (periode.SessionStandard(semaineB, demiPension, recreation, eVIIndispoRessourceEtCours))
            continue;
        // A course free to take either week is still placeable when week B has room.
        if (!EstCoursDeQuinzaineSemaineAOuB()) return false;
        // Week A's failures must go before week B is tried: if B has room none may remain, and if
        // it has not, only B's should explain the refusal.
        FVerificateur.ViderEchecs();
        if (!periode.SessionStandard(true, demiPension, recreation, eVIIndispoRessourceEtCours))
            return false;
    }
    return true;
}

void TVCoursDeSessionCours::CollecteInfosEchec(TVEchec &ATEchec) const {
    ATEchec.FIndDomaineCur = -1;
    ATEchec.FNumeroXi = FNumeroXi;
    // In a failure the group genre stands for a course.
    ATEchec.FGenreRessource = GRessource::Groupe;
    ATEchec.FTabNumeroCoursAPlacer.Clear();
    ATEchec.AjouterNumeroCoursAPlacer(FNumeroXi);
    ATEchec.FIndFrequenceCur = -1;
    // The order of the cases matters: a weekly course is settled first, and SemaineQ is what
    // remains for a fortnightly course tied to neither week alone.
    ATEchec.FFrequence = !EstCoursDeQuinzaine()          ? TypeGenrePeriode::SemaineAB
                         : EstCoursDeQuinzaineSemaineB() ? TypeGenrePeriode::SemaineB
                         : EstCoursDeQuinzaineSemaineA() ? TypeGenrePeriode::SemaineA
                                                         : TypeGenrePeriode::SemaineQ;
    // A weekly course weighs twice over the fortnight.
    const uint32_t charge = EstCoursDeQuinzaine() ? FDuree : 2 * FDuree;
    ATEchec.FCharge = charge;
    // The course is placed whole or not at all, so the unplaced load equals the full load: a
    // duration of 4 gives 8 for a weekly course and 4 for a fortnightly one.
    ATEchec.FChargeNonPlacee = charge;
    FVerificateur.CollecteInfosEchec(ATEchec);
}

// --- one period of the course ---

TVTypeDomaineCours::TVTypeDomaineCours(TVCoursDeSessionCours *ASession, TypeDomaine ADomaine)
    : TVElementDe(ASession, eTypeEltTypeDomaineCours), FDomaine(ADomaine) {
    // The closures are recorded here once, each cause on its own bit, so that every later search
    // can pick the causes it counts with a mask instead of reading the base again.
    TVCoursDeSessionCours &session = *ASession;
    TBaseViVur &base = session.Verificateur().Base();
    TRequetesCalculDisponibilite &calcul = *base.RequetesCalculDisponibilite;
    const uint32_t cours = session.NumeroXi();
    const bool hebdomadaire = !session.EstCoursDeQuinzaine();
    // Marks one closing cause from the rows of an article; a weekly course runs every week,
    // so a row of either week closes the place in both.
    TypeTAVRessource grille;
    auto marquer = [&](TypeGenreArticleDispo AGenre, uint32_t AArticle, uint8_t ACause) {
        // The grid is shared by successive calls, so it is initialised before each article; marks
        // left from the course's own rows would otherwise be charged to a resource.
        calcul.InitialiserDisponibilites(grille);
        calcul.AjouterDisponibilitesArticle(AGenre, AArticle, FDomaine, grille);
        constexpr uint32_t fermante = MarqueIndisponibiliteSouple | MarqueIndisponibiliteDure;
        for (size_t w = 0; w < 2; ++w) {
            // The first call creates the places at 0; later calls with the same size keep the bits
            // already set, so causes add up.
            FFermetures[w].resize(size_t(grille[w].size()), 0);
            for (qsizetype p = 0; p < grille[w].size(); ++p) {
                // With place 5 marked in the second grid only, a weekly course gets it closed in
                // both weeks, a fortnightly one in the second alone. The weekly case reads both
                // grids at the same place, so they must have equal sizes.
                const bool ferme = hebdomadaire ? ((grille[0][p] | grille[1][p]) & fermante) != 0
                                                : (grille[w][p] & fermante) != 0;
                if (ferme) FFermetures[w][size_t(p)] |= ACause;
            }
        }
    };
    marquer(GA_Cours, cours, FermeeParCours);

    const TypeListeGenreRessourceEtNumero ressources =
        base.XiRelationCoursRessource->RessourcesDuCoursDeGenres(
            cours,
            {GRessource::Professeur, GRessource::Classe, GRessource::PartieDivision,
             GRessource::Salle, GRessource::Personnel, GRessource::Materiel},
            FDomaine, false, true);
    for (const TypeGenreRessourceEtNumero &r : ressources) {
        GRessource genre = r.Genre;
        uint32_t article = r.Numero;
        if (genre == GRessource::PartieDivision) {
            // A class part stands for its class.
            genre = GRessource::Classe;
            article = base.XiPartieDeClasse->GetNumeroClasse(r.Numero);
            // A part without a class is skipped before the flags below, so it neither closes
            // places nor turns a test on.
            if (!article) continue;
        } else if (genre == GRessource::Salle &&
                   base.XiRelationSalles->GetGroupeDeSalle(article) > 1) {
            // A room of a group is unavailable with the group it belongs to.
            article = base.XiRelationSalles->SalleRacine(article);
        }
        marquer(GenreArticleDispoDeGenreRessource(genre), article, FermeeParRessource);
        if (genre != GRessource::Salle) session.FbComporteRessourceHumaine = true;
        // Genre has already been replaced above, so a class part counts as a class. The flags
        // belong to the session: a class present in one period makes the recess test apply to all
        // of them.
        if (genre == GRessource::Classe) session.FbComporteClasse = true;
    }
}

// Walks the cycle keeping the length of the current run of free places, and accepts the first
// window of the course's length that passes the requested tests.
bool TVTypeDomaineCours::PlageTrouvee(bool AbSemaineB, bool AbAvecDemiPension,
                                      bool AbAvecRecreation, TypeVEnumIndispo AMode) const {
    const TVCoursDeSessionCours &session = Session();
    const TVerificateur &v = session.Verificateur();
    const uint32_t duree = session.Duree(), placesParJour = v.PlacesParJour();
    // Leaving here also protects the divisions by the number of places per day further down.
    if (duree == 0 || placesParJour == 0) return true;
    const uint8_t masque = MasqueDeMode(AMode);
    const uint32_t semaine = AbSemaineB ? 1 : 0;
    uint32_t suite = 0;
    for (uint32_t p = 0; p < v.PlacesParCycle(); ++p) {
        // Half-days without work close a place in every mode, even when the mask is 0.
        const bool libre = !v.EstUnePlaceCycleDansDemiJourneeNonTravailleeSelonDemiPension(p) &&
                           (Fermeture(semaine, p) & masque) == 0;
        if (!libre) {
            suite = 0;
            continue;
        }
        // A run never goes over from one day to the next.
        suite = p % placesParJour == 0 ? 1 : suite + 1;
        // The run keeps growing beyond the duration, so every further free place offers the window
        // ending on it. A window refused by a test below leaves the run intact, and the next start
        // is tried.
        if (suite < duree) continue;
        // With 10 places a day and a duration of 3, p = 14 gives a start at 12, which is place 2
        // of day 1. As the run is at least as long as the course, the window stays within one day.
        const uint32_t debut = p + 1 - duree, debutJour = debut % placesParJour;
        // A course over the whole lunch time leaves its pupils and teachers no service.
        if (AbAvecDemiPension && session.JourConcerneParDemiPension(debut / placesParJour) &&
            debutJour < v.FinPremierService() && debutJour + duree > v.DebutDernierService())
            continue;
        // Only a recess strictly inside the course is refused: a course at place 2 lasting 2 is
        // stopped by a recess at 3, but not by one at 2 or 4, where it merely starts or ends.
        if (AbAvecRecreation &&
            std::any_of(v.PlacesRecreations().begin(), v.PlacesRecreations().end(),
                        [&](uint32_t r) { return r > debutJour && r < debutJour + duree; }))
            continue;
        return true;
    }
    return false;
}

// A search that succeeds leaves no trace; one that fails files exactly one failure, labelled with
// the constraints it was run with.
bool TVTypeDomaineCours::Essai(bool AbSemaineB, bool AbAvecDemiPension, bool AbAvecRecreation,
                               TypeVEnumIndispo AMode) {
    if (PlageTrouvee(AbSemaineB, AbAvecDemiPension, AbAvecRecreation, AMode)) return true;
    TVCoursDeSessionCours &session = Session();
    TVEchec *echec = CreerElement<TVEchec>(
        &session.Verificateur(), DiagnosticsDeLEssai(AbAvecDemiPension, AbAvecRecreation, AMode));
    echec->FDomaine = FDomaine;
    session.CollecteInfosEchec(*echec);
    return false;
}

// Only the first search decides the answer. Those after it serve to explain the refusal, so their
// success never turns the result into true.
bool TVTypeDomaineCours::SessionStandard(bool AbSemaineB, bool AbAvecDemiPension,
                                         bool AbAvecRecreation, TypeVEnumIndispo AMode) {
    if (Essai(AbSemaineB, AbAvecDemiPension, AbAvecRecreation, AMode)) return true;
    // Each narrower search files its own failure when it fails too; the first failing one
    // ends the narrowing, its failure the last of the pool.
    const bool rc = AMode == eVIIndispoRessourceEtCours;
    auto essai = [&](bool ADemiPension, bool ARecreation, TypeVEnumIndispo AModeEssai) {
        return Essai(AbSemaineB, ADemiPension, ARecreation, AModeEssai);
    };
    // Separates the course's unavailabilities from its resources'. If each alone leaves room, no
    // failure is added and the one for both together stays last: only their combination blocks.
    auto sansTests = [&] {
        if (rc && essai(false, false, eVIIndispoCours)) essai(false, false, eVIIndispoRessource);
    };
    if (AMode == eVISansIndispo) return false;
    const bool unTest = AbAvecDemiPension || AbAvecRecreation;
    // When the search without tests fails too, unavailabilities are enough to block and the tests
    // need no further look. With no test requested, that search would repeat the first one, so it
    // is skipped.
    if (!unTest || !essai(false, false, AMode)) {
        sansTests();
        return false;
    }
    // Keeps the tests and brings unavailabilities back by steps: none, the course's, then the
    // resources'. A failure at the first step means the tests block even with every recorded
    // closure ignored.
    auto modes = [&](bool ADemiPension, bool ARecreation) {
        if (essai(ADemiPension, ARecreation, eVISansIndispo) &&
            essai(ADemiPension, ARecreation, eVIIndispoCours))
            essai(ADemiPension, ARecreation, eVIIndispoRessource);
    };
    // With a single test on, the first search has already tried it in this mode, so only the modes
    // remain to be split. With both on, each is tried alone first: if the half-board test passes
    // and the recess test fails, the recess failure is the last one filed and the modes are not
    // split.
    if (AbAvecDemiPension != AbAvecRecreation) {
        if (rc) modes(AbAvecDemiPension, AbAvecRecreation);
    } else if (essai(true, false, AMode) && essai(false, true, AMode) && rc) {
        modes(true, true);
    }
    return false;
}
