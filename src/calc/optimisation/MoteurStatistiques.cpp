/*
 * Measures the timetables of teachers, classes and class parts and reduces each to one figure,
 * where lower is better. CalculerStatsRessource builds the occupation of a resource, CalculerStats
 * turns it into a record of gaps, isolated courses, free days and the like, and _Evaluer_Reel
 * weighs that record with Params. Records are cached by genre and number in FStatistiques, and
 * FStatsAReactualiser tells that the cache or the parameters have changed since the last full
 * computation. TMoteurV15 extends the measures and weighs them in hours with a tolerance for gaps.
 * InitialiserMoteurStatistiques attaches such an engine to a base, and MoteurStatistiques finds it
 * again.
 */
#include "calc/optimisation/MoteurStatistiques.h"

#include "calc/conteneurs/Ensemble256.h"
#include "calc/contrats/StatistiquesBase.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/occupations/OccupationRessource.h"
#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/PrefsOptim.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresStatistiques.h"
#include "school/professeurs/Professeur.h"

#include <algorithm>

namespace {

using G = TypeGenreRessource;

// The weeks a week domain may hold.
constexpr uint32_t DernierCycleDomaine = 63;

// Calls AFaire in ascending order for the weeks of the domain; numbering starts at 1.
template <class F> void PourChaqueCycle(TypeDomaine ADomaine, F AFaire) {
    for (uint32_t c = 1; c <= DernierCycleDomaine; ++c)
        if (ADomaine.Contient(c)) AFaire(c);
}

// Both ends are included. The range is cut at the places a day can hold, and is empty when ADe is
// past AA.
TypeEnsemble256 PlagePlaces(uint32_t ADe, uint32_t AA) {
    TypeEnsemble256 r;
    for (uint32_t p = ADe; p <= AA && p < NombrePlacesJourOccupation; ++p) Inclure(r, p);
    return r;
}

// Capped so that loops over days stay within what an occupation holds, however long the cycle of
// the grid is.
int32_t NombreJours(TBaseViVur &ABase) {
    return int32_t(std::min<uint32_t>(ABase.ParametresGrille->GetJoursOuvresParCycle(),
                                      NombreJoursOccupation));
}

} // namespace

// --- gap and fortnight measures ---

void AjouterTrousPeriode(const TypeEnsemble256 &APlacesCours, const TypeEnsemble256 &APlacesPrises,
                         uint32_t ADe, uint32_t AA, TypeStatistique &AStats) {
    // A period ending at place 0 is taken as having no extent.
    if (AA == 0) return;
    const uint32_t haut = std::min(AA, NombrePlacesJourOccupation - 1);
    int32_t dernier = -1, premier = -1;
    // The decrement sits in the test, so the unsigned index goes down to ADe, even when that is 0,
    // without wrapping.
    for (uint32_t p = haut + 1; p-- > ADe;)
        if (APlacesCours.Contient(p)) {
            dernier = int32_t(p);
            break;
        }
    // Without a course in the period there is nothing to measure between.
    if (dernier < 0) return;
    // Finds a course at the latest at dernier. When both ends are the same place, no gap comes
    // out.
    for (uint32_t p = ADe; p <= uint32_t(dernier); ++p)
        if (APlacesCours.Contient(p)) {
            premier = int32_t(p);
            break;
        }
    // Places such as unavailabilities end a gap without being part of it, but only courses set the
    // two ends of the search.
    TypeEnsemble256 pris = APlacesCours;
    UnionEnsemble256(pris, APlacesPrises);
    // The last place is a course: every free run from the first one ends before a taken place.
    uint32_t longueur = 0;
    // With courses at 2, 3 and 7 and an unavailability at 5, places 4 and 6 give two gaps of 1,
    // not one gap of 3.
    for (int32_t p = premier; p <= dernier; ++p) {
        if (!pris.Contient(uint32_t(p))) {
            ++longueur;
            continue;
        }
        // Reached at every taken place, so AjouterTrou also receives 0 when no free place came
        // before.
        AStats.AjouterTrou(longueur);
        longueur = 0;
    }
}

int32_t CalculerDesequilibreQuinzaine(TypeDomaine ADomaineA, TypeDomaine ADomaineB,
                                      const TOccupationRessource &AOccup, uint32_t ADernierJour) {
    // Only weeks the occupation was evaluated on can be compared.
    const TypeDomaine a = ADomaineA * AOccup.DomaineEvaluation();
    const TypeDomaine b = ADomaineB * AOccup.DomaineEvaluation();
    // With one side empty there is no alternation to compare, so nothing is counted.
    if (a.EstVide() || b.EstVide()) return 0;
    int32_t r = 0;
    // ADernierJour is included. For each day the weeks of a side are merged first, so a place
    // taken in several of its weeks counts once.
    for (uint32_t j = 0; j <= ADernierJour; ++j) {
        TypeEnsemble256 xa, xb;
        PourChaqueCycle(a, [&](uint32_t c) {
            UnionEnsemble256(xa, AOccup.OccupationJour(c, j).PlacesPrises());
        });
        PourChaqueCycle(b, [&](uint32_t c) {
            UnionEnsemble256(xb, AOccup.OccupationJour(c, j).PlacesPrises());
        });
        // Counts the places taken on one side only: {1, 2, 3} against {2, 3, 4} gives 2, for
        // places 1 and 4.
        for (size_t m = 0; m < xa.Mots.size(); ++m) r += std::popcount(xa.Mots[m] ^ xb.Mots[m]);
    }
    return r;
}

// --- the engine ---

TMoteurStatistiques::TMoteurStatistiques(TBaseViVur &ABaseXi,
                                         bool AOptionOptimisationCritereRegulariteCours)
    : TObjetInterfacable(false), FDomaineStats(DomainePlein),
      FStatistiques(std::make_unique<TAssociationRessourceStats>()), FBaseXi(ABaseXi),
      FOptionOptimisationCritereRegulariteCours(AOptionOptimisationCritereRegulariteCours) {
    // The engine listens to both tables so that the cached records of a teacher or class go when
    // it is deleted. The callbacks hold this engine, which is why Destroy has to withdraw the same
    // two.
    FBaseXi.Publisher().AbonnerTable(
        TypeCallbackNotificationXi::De<&TMoteurStatistiques::SurSuppressionClasses>(this),
        *FBaseXi.XiClasse);
    FBaseXi.Publisher().AbonnerTable(
        TypeCallbackNotificationXi::De<&TMoteurStatistiques::SurSuppressionProfesseurs>(this),
        *FBaseXi.XiProfesseur);
}

// Unsubscribes before releasing the cache, because a notification arriving in between would reach
// ClearStatsRessource and use FStatistiques. The parent's Destroy comes last.
void TMoteurStatistiques::Destroy() {
    FBaseXi.Publisher().DesabonnerTable(
        TypeCallbackNotificationXi::De<&TMoteurStatistiques::SurSuppressionClasses>(this),
        *FBaseXi.XiClasse);
    FBaseXi.Publisher().DesabonnerTable(
        TypeCallbackNotificationXi::De<&TMoteurStatistiques::SurSuppressionProfesseurs>(this),
        *FBaseXi.XiProfesseur);
    FStatistiques.reset();
    TObjetInterfacable::Destroy();
}

void TMoteurStatistiques::SurSuppressionClasses(const TypeOperationXi &ANotification) {
    // Acts on the notice sent before the deletion, while ClearStatsRessource can still ask the
    // base for the parts of the class.
    if (ANotification.Operation != cNotifAvantSuppression) return;
    for (uint32_t n : ANotification.Numeros) ClearStatsRessource(G::Classe, n);
}

void TMoteurStatistiques::SurSuppressionProfesseurs(const TypeOperationXi &ANotification) {
    if (ANotification.Operation != cNotifAvantSuppression) return;
    for (uint32_t n : ANotification.Numeros) ClearStatsRessource(G::Professeur, n);
}

QString TMoteurStatistiques::GetDebugName() const { return QStringLiteral("Production_14_0"); }

void TMoteurStatistiques::SetParametres(const TypeParametresOptimisation &APrefs) {
    Params = APrefs;
    // Parts take the coefficients of classes, whatever APrefs holds for them, so that the
    // evaluations of a class and its parts can be averaged by TDeltaEval.
    Params[G::PartieDivision] = Params[G::Classe];
    // The cached records do not depend on Params and stay; what was evaluated from them is out of
    // date.
    FStatsAReactualiser = true;
}

// Number 0 stands for no resource, and a genre without a table has no resources; both give false.
bool TMoteurStatistiques::ArticleExiste(TypeGenreRessource AGenre, uint32_t ANumero) const {
    const TCustomXi *xi = FBaseXi.XiDeGenreRessource(AGenre);
    return xi && ANumero != 0 && xi->Existe(ANumero);
}

// Sets apart the special entries that a table designates itself, such as the empty teacher or the
// reserved class. Genres without a case, class parts among them, are accepted.
bool TMoteurStatistiques::EstRessourceAnalysable(TypeGenreRessource AGenre,
                                                 uint32_t ANumero) const {
    switch (AGenre) {
    case G::Professeur:
        return ANumero != FBaseXi.XiProfesseur->NumeroProfesseurVide() &&
               ANumero != FBaseXi.XiProfesseur->NumeroProfesseurNonDesigne();
    case G::Groupe: return ANumero != FBaseXi.XiGroupe->NumeroGroupeVide();
    case G::Classe: return ANumero != FBaseXi.XiClasse->ClasseReservee();
    case G::Salle: return ANumero != FBaseXi.XiSalle->NumeroSalleVide();
    default: return true;
    }
}

TypeStatistique TMoteurStatistiques::GetStatsRessource(TypeDomaine ADomaineAffichage,
                                                       TypeGenreRessource AGenre,
                                                       uint32_t ANumero) {
    // The cache is keyed by genre and number, not by domain: a record already there is returned
    // whatever ADomaineAffichage is. Call ClearStats before asking for other weeks.
    if (FStatistiques->HasKey(AGenre, ANumero)) return FStatistiques->GetStats(AGenre, ANumero);
    TypeStatistique r;
    r.Init(FBaseXi.ParametresGrille->GetPlacesParSequence());
    // An unknown or special resource gets an initialised record that is not cached.
    if (ArticleExiste(AGenre, ANumero) && EstRessourceAnalysable(AGenre, ANumero)) {
        CalculerStatsRessource(ADomaineAffichage, AGenre, ANumero, r);
        FStatistiques->SetStats(AGenre, ANumero, r);
    }
    return r;
}

int64_t TMoteurStatistiques::CalculerScoreRessource(TypeDomaine ADomaineAffichage,
                                                    TypeGenreRessource AGenre, uint32_t ANumero) {
    const TypeStatistique s = GetStatsRessource(ADomaineAffichage, AGenre, ANumero);
    // Drops the fraction towards zero: 12.9 gives 12.
    return int64_t(std::trunc(_Evaluer_Reel(AGenre, ANumero, s)));
}

void TMoteurStatistiques::CalculerStatsRessource(TypeDomaine ADomaineAffichage,
                                                 TypeGenreRessource AGenreRessource,
                                                 uint32_t ANumeroRessource,
                                                 TypeStatistique &AStats) {
    TParametresGrille &grille = *FBaseXi.ParametresGrille;
    // Comes before the early returns, so a resource that is not measured leaves an empty record
    // and not the caller's previous values. RecalculerStatsGlobales relies on this when it reuses
    // one record.
    AStats.Init(grille.GetPlacesParSequence());
    // Only teachers, classes and class parts have a timetable measured here.
    if (AGenreRessource != G::Professeur && AGenreRessource != G::Classe &&
        AGenreRessource != G::PartieDivision)
        return;
    if (!ArticleExiste(AGenreRessource, ANumeroRessource) ||
        !EstRessourceAnalysable(AGenreRessource, ANumeroRessource))
        return;
    TParametresAnnee &annee = *FBaseXi.ParametresAnnee;
    // Keeps the displayed weeks that belong to either fortnight, then only those the base
    // calculates on.
    const TypeDomaine d =
        ((annee.GetDomaineFrequence(TypeFrequencePlace::QZ1) * ADomaineAffichage) +
         (annee.GetDomaineFrequence(TypeFrequencePlace::QZ2) * ADomaineAffichage)) *
        DomaineCalculateurDeBase(FBaseXi);
    TOccupationRessource occupation(FBaseXi, grille.GetPlacesParCycle(), d, AGenreRessource,
                                    ANumeroRessource, false,
                                    FOptionOptimisationCritereRegulariteCours);
    // The courses must be in the occupation before CalculerStats reads it.
    occupation.AjouterOccupationDesCoursCousins(0);
    CalculerStats(ADomaineAffichage, occupation, AStats);
}

// Adds to the counters of AStats, so the record must have just been initialised, as
// CalculerStatsRessource does. Also leaves the weeks measured in FDomaineStats.
void TMoteurStatistiques::CalculerStats(TypeDomaine ADomaine, const TOccupationRessource &AOccup,
                                        TypeStatistique &AStats) {
    TParametresGrille &grille = *FBaseXi.ParametresGrille;
    const TXiJourDeCycle &jours = *FBaseXi.XiJourDeCycle;
    // Class parts follow the setting of classes, since only teachers have their own.
    const bool autourDP = AOccup.GenreRessource() == G::Professeur
                              ? FBaseXi.ParametresStatistiques->GetCompterTrousAutourDPProf()
                              : FBaseXi.ParametresStatistiques->GetCompterTrousAutourDPClasse();
    const auto &zones = AOccup.PlacesZones();
    const TypeEnsemble256 demiPension =
        PlagePlaces(zones[ZDemiPension].debut, zones[ZDemiPension].fin);
    const int32_t nbJours = NombreJours(FBaseXi);

    FDomaineStats = ADomaine * AOccup.DomaineEvaluation();
    PourChaqueCycle(FDomaineStats, [&](uint32_t c) {
        ++AStats.NbCycles;
        for (int32_t j = 0; j < nbJours; ++j) {
            const TypeOccupationParJour &jour = AOccup.OccupationJour(c, uint32_t(j));
            if (jour.CoursIsole[ZMatin]) ++AStats.CoursIsoles;
            if (jour.CoursIsole[ZApresMidi]) ++AStats.CoursIsoles;
            // Half-days that the grid leaves free for everyone are passed on, so the count of free
            // half-days can tell them apart.
            const bool matinLibre = jours.EstDemiJourneeLibre(TypeDemiJournee::Matin, j);
            const bool soirLibre = jours.EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, j);
            AStats.DJLibres += jour.GetDJLibres(matinLibre, soirLibre);
            // A day with one half free in the grid does not count as a free day, even when the
            // resource has no course in it.
            if (!matinLibre && !soirLibre && jour._JourLibre()) ++AStats.JoursLibres;
            if (autourDP) {
                // A gap needs a course on each side, so days with fewer than two are skipped.
                // Courses over the lunch break count here because the period runs across it.
                if (jour.NBCours[ZMatin] + jour.NBCours[ZApresMidi] + jour.NBCours[ZDemiPension] >=
                    2) {
                    // Lunch is marked as taken so that it is not a gap itself. With a morning of 0
                    // to 7, lunch at 8 and 9 and courses on 0 to 5 and 12 to 15, the gaps are 6 to
                    // 7 and 10 to 11.
                    TypeEnsemble256 prises = jour.Indisponible;
                    UnionEnsemble256(prises, demiPension);
                    AjouterTrousPeriode(jour.PlacesOccupees, prises, zones[ZMatin].debut,
                                        zones[ZApresMidi].fin, AStats);
                }
            } else {
                // Morning and afternoon are measured apart, so free places next to lunch are not
                // gaps: the same day gives none.
                for (TypeZoneJournee z : {ZMatin, ZApresMidi})
                    if (jour.NBCours[z] >= 2)
                        AjouterTrousPeriode(jour.PlacesOccupees, jour.Indisponible, zones[z].debut,
                                            zones[z].fin, AStats);
            }
            AStats.DureeInutile += uint32_t(jour.GetDureeInutile(grille));
        }
    });

    TParametresAnnee &annee = *FBaseXi.ParametresAnnee;
    // The last day passed is included, hence nbJours - 1: five days give 4. The maximum keeps a
    // grid without days from turning -1 into a huge unsigned number.
    AStats.DesequilibreQuinzaine = CalculerDesequilibreQuinzaine(
        annee.GetDomaineFrequence(TypeFrequencePlace::QZ1) * FDomaineStats,
        annee.GetDomaineFrequence(TypeFrequencePlace::QZ2) * FDomaineStats, AOccup,
        uint32_t(std::max(0, nbJours - 1)));

    // The tolerance is in hours a week and is converted to places over all the weeks measured: 2
    // hours, 4 places an hour and 3 weeks give 24.
    const int64_t toleres =
        int64_t(
            FBaseXi.XiPrefsOptim->LirePrefsOptim(AOccup.GenreRessource(), AOccup.NumeroRessource())
                .NbTrous) *
        int64_t(AStats.FPlacesParSequence) * int64_t(AStats.NbCycles);
    const int64_t duree = AStats.DureeTrous();
    // With 24 places tolerated, 30 places of gaps leave an excess of 6 and 20 leave none. A
    // negative tolerance counts as 0.
    AStats.DureeTrousExces = duree <= toleres ? 0 : uint32_t(duree - std::max<int64_t>(0, toleres));
    AStats.SurplusCoursSemblablesMemeHoraire = AOccup.GetDoublonsCoursSemblables(FDomaineStats);
}

// Weighs durations in places, whereas TMoteurV15 converts them to hours. The resource number is
// not used, so two resources of a genre with equal records get the same figure.
double TMoteurStatistiques::_Evaluer_Reel(TypeGenreRessource AGenreRess, uint32_t,
                                          const TypeStatistique &AStats) {
    const TypeParametreOptimisation &c = Params[AGenreRess];
    TParametresGrille &grille = *FBaseXi.ParametresGrille;
    const int64_t entiers =
        int64_t(c.CoefTrous) * AStats.DureeTrous() +
        int64_t(c.CoefQuinzaine) * AStats.DesequilibreQuinzaine * AStats.NbCycles +
        int64_t(c.CoefIsoles) * AStats.CoursIsoles +
        int64_t(c.CoefSurplusCoursSemblablesMemeHoraire) * AStats.SurplusCoursSemblablesMemeHoraire;
    double s = double(int32_t(entiers));
    // Either each free half-day costs half a day of places, or the idle time is charged; the same
    // coefficient serves both.
    if (c.MinimiserDJLibres)
        s += double(int64_t(c.CoefDJLibres) * AStats.DJLibres * grille.GetPlacesParJour()) / 2.0;
    else
        s += double(int64_t(c.CoefDJLibres) * AStats.DureeInutile);
    // Dividing by the sum of the coefficients makes only their proportions matter. With a gap
    // coefficient of 2, a sum of 4 and 10 places of gaps, this gives 20 * 100 / 4 = 500.
    s = s * 100.0 / c.SommeCoeffs();
    // Allows one free day a week on average. Over 2 weeks, 2 free days cost nothing, while 3 with
    // 160 places in a cycle add 3 * 160 / 2 = 240, outside the normalisation above.
    if (c.UnjourLibreAuMax && AStats.NbCycles >= 1 && AStats.JoursLibres > AStats.NbCycles)
        s += double(AStats.JoursLibres) * grille.GetPlacesParCycle() / AStats.NbCycles;
    return s;
}

void TMoteurStatistiques::PreparerPourOptimisation(TypeDomaine ADomaineAffichage) {
    RecalculerStatsGlobales(ADomaineAffichage);
}

TypeStatsGlobales TMoteurStatistiques::RecalculerStatsGlobales(TypeDomaine ADomaineAffichage) {
    // Starts from an empty cache so that resources deleted or excluded since the last run leave
    // nothing in the totals.
    FStatistiques->Clear();
    TypeStatistique s;
    for (uint32_t t : FBaseXi.XiProfesseur->TousLesNumeros()) {
        if (!EstRessourceAnalysable(G::Professeur, t)) continue;
        CalculerStatsRessource(ADomaineAffichage, G::Professeur, t, s);
        FStatistiques->SetStats(G::Professeur, t, s);
    }
    for (uint32_t c : FBaseXi.XiClasse->TousLesNumeros()) {
        // Skipping a special class skips its parts too.
        if (!EstRessourceAnalysable(G::Classe, c)) continue;
        CalculerStatsRessource(ADomaineAffichage, G::Classe, c, s);
        FStatistiques->SetStats(G::Classe, c, s);
        for (uint32_t p : FBaseXi.XiPartieDeClasse->PartiesDeLaClasse(c)) {
            CalculerStatsRessource(ADomaineAffichage, G::PartieDivision, p, s);
            FStatistiques->SetStats(G::PartieDivision, p, s);
        }
    }
    // Lowered once every record is in place; changing the parameters or clearing any record raises
    // it again.
    FStatsAReactualiser = false;
    return FStatistiques->StatsGlobales();
}

void TMoteurStatistiques::ClearStats() {
    FStatistiques->Clear();
    FStatsAReactualiser = true;
}

// A class and its parts are dropped together, because a course of one shows in the timetable of
// the others. Given a part, the method goes up to its class first and then removes every part of
// that class.
void TMoteurStatistiques::ClearStatsRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (AGenre == G::PartieDivision) {
        AGenre = G::Classe;
        ANumero = FBaseXi.XiPartieDeClasse->GetNumeroClasse(ANumero);
    }
    FStatistiques->DelKey(AGenre, ANumero);
    if (AGenre == G::Classe)
        for (uint32_t p : FBaseXi.XiPartieDeClasse->PartiesDeLaClasse(ANumero))
            FStatistiques->DelKey(G::PartieDivision, p);
    FStatsAReactualiser = true;
}

double TMoteurStatistiques::TrouTolere(TypeGenreRessource AGenre, uint32_t ANumero) const {
    // TrousToleres is indexed by genre, so genres outside the cumulated ones are answered before
    // the access. A resource without an entry tolerates no gap.
    if (!EstGenreCumule(AGenre)) return 0.0;
    return TrousToleres[size_t(AGenre)].value(ANumero, 0.0);
}

// --- the engine every base gets ---

QString TMoteurV15::GetDebugName() const { return QStringLiteral("Production_15_0"); }

// Loads the tolerated gaps from the preferences, then lets the parent recompute every record.
// Until this has run, TrouTolere finds no entries and every gap counts as beyond tolerance.
void TMoteurV15::PreparerPourOptimisation(TypeDomaine ADomaineAffichage) {
    TBaseViVur &base = BaseXi();
    for (G g : {G::Professeur, G::Classe}) {
        MappingCardinalDouble &toleres = TrousToleres[size_t(g)];
        for (uint32_t n : base.XiDeGenreRessource(g)->TousLesNumeros())
            toleres.insert(n, double(base.XiPrefsOptim->LirePrefsOptim(g, n).NbTrous));
    }
    // Parts take the tolerance of their class, so this has to follow the loop that fills the
    // classes.
    const MappingCardinalDouble &classes = TrousToleres[size_t(G::Classe)];
    MappingCardinalDouble &parties = TrousToleres[size_t(G::PartieDivision)];
    for (uint32_t p : base.XiPartieDeClasse->TousLesNumeros())
        parties.insert(p, classes.value(base.XiPartieDeClasse->GetNumeroClasse(p), 0.0));
    TMoteurStatistiques::PreparerPourOptimisation(ADomaineAffichage);
}

void TMoteurV15::CalculerStats(TypeDomaine ADomaine, const TOccupationRessource &AOccup,
                               TypeStatistique &AStats) {
    // The parent fills the record first; the code below only adds the mean length of the day and
    // its standard deviation.
    TMoteurStatistiques::CalculerStats(ADomaine, AOccup, AStats);
    const int32_t nbJours = NombreJours(BaseXi());
    TypeAccumulateurMoyenneEcartType duree;
    PourChaqueCycle(ADomaine * AOccup.DomaineEvaluation(), [&](uint32_t c) {
        for (int32_t j = 0; j < nbJours; ++j) {
            int32_t premier, dernier;
            // A day running from place 2 to place 9 has a length of 8, gaps included. A day
            // without courses gives a negative first place and is left out, so it does not pull
            // the mean down.
            Bornes(AOccup.OccupationJour(c, uint32_t(j)).PlacesOccupees, premier, dernier);
            if (premier >= 0) duree.Ajouter(double(dernier - premier + 1));
        }
    });
    AStats.MoyDureeJournee = duree.Moyenne();
    AStats.ETDureeJournee = duree.EcartType();
}

double TMoteurV15::_Evaluer_Reel(TypeGenreRessource AGenreRess, uint32_t ANumeroRess,
                                 const TypeStatistique &AStats) {
    const TypeParametreOptimisation &c = Params[AGenreRess];
    TParametresGrille &grille = *BaseXi().ParametresGrille;
    // A record without places per hour is evaluated with 1, which avoids dividing by zero.
    const double q = AStats.FPlacesParSequence ? double(AStats.FPlacesParSequence) : 1.0;
    double g = AStats.DureeTrous() / q;
    const double k = TrouTolere(AGenreRess, ANumeroRess) * AStats.NbCycles;
    // Gaps within the tolerance weigh a quarter, those beyond it five quarters. With 2 hours
    // tolerated over 3 weeks, k is 6: 4 hours give 1, and 10 hours give 1.5 + 4 * 1.25 = 6.5. Both
    // formulas give 1.5 at 6 hours, so the figure does not jump at the limit.
    g = g > k ? k * 0.25 + (g - k) * 1.25 : g * 0.25;
    double s =
        c.CoefTrous * g + c.CoefQuinzaine * (AStats.DesequilibreQuinzaine / q) * AStats.NbCycles +
        double(c.CoefIsoles) * AStats.CoursIsoles +
        double(c.CoefSurplusCoursSemblablesMemeHoraire) * AStats.SurplusCoursSemblablesMemeHoraire;
    // One coefficient, three measures. In the last, 5 working days over 2 weeks make 20 half-days;
    // with 6 free and 10 idle hours the term is 14 + 1 = 15.
    if (c.MinimiserDJLibres)
        s += c.CoefDJLibres * (AStats.DJLibres * double(grille.GetPlacesParJour()) / 2.0);
    else if (OptionsDizudo.evaluateur.duree_inutile)
        s += c.CoefDJLibres * (AStats.DureeInutile / q);
    else
        // The worked half-days of the record's weeks, plus a tenth of its idle hours.
        s += c.CoefDJLibres *
             ((double(grille.GetNombreJoursOuvresParSemaine()) * 2 * AStats.NbCycles -
               AStats.DJLibres) +
              (AStats.DureeInutile / q) / 10.0);
    // Same scaling as in the parent engine, so the figure depends on the proportions of the
    // coefficients, and their sum must not be 0.
    s = s * 100.0 / c.SommeCoeffs();
    // The extra free days are charged after the scaling, so no coefficient softens them. NbCycles
    // is tested first because it divides.
    if (c.UnjourLibreAuMax && AStats.NbCycles >= 1 && AStats.JoursLibres > AStats.NbCycles)
        s += double(int64_t(AStats.JoursLibres) * grille.GetPlacesParCycle()) / AStats.NbCycles;
    return s;
}

// --- the engine of a base ---

namespace {

// The base's engine as the lower folders reach it; it asks for the engine at each call, so
// that it outlives neither the engine nor a replaced one.
class TStatistiquesBase : public TObjetInterfacable, public IStatistiquesBase {
    TAV_INTERFACES(TStatistiquesBase, TObjetInterfacable, IStatistiquesBase)
public:
    // Holds the base by reference, so the base must outlive this object.
    explicit TStatistiquesBase(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void ClearStats() override {
        // Does nothing while the base has no engine, which is the case between the two
        // registrations in InitialiserMoteurStatistiques.
        if (TMoteurStatistiques *m = MoteurStatistiques(FBase)) m->ClearStats();
    }

private:
    TBaseViVur &FBase;
};

} // namespace

// Can be called again on the same base: the access object is registered once, and an engine
// already there is kept, only its statistics being cleared. AOptionRegularite then has no effect,
// since it is read only when an engine is created.
void InitialiserMoteurStatistiques(TBaseViVur &ABase, bool AOptionRegularite) {
    TPtr<IStatistiquesBase> acces;
    if (!ABase.TryGetExtension(acces) || !acces) {
        TPtr<TStatistiquesBase> a = Creer<TStatistiquesBase>(ABase);
        ABase.DictionnaireExtensions().AjouterExtension(
            IStatistiquesBase::IID, TPtr<IInterface>(static_cast<IStatistiquesBase *>(a.get())));
    }
    if (TMoteurStatistiques *m = MoteurStatistiques(ABase)) {
        m->ClearStats();
        return;
    }
    auto *m = new TMoteurV15(ABase, AOptionRegularite);
    m->AfterConstruction();
    // The limit of one free day a week starts switched off for the three genres; SetParametres
    // replaces these values with its own.
    for (G g : {G::Professeur, G::Classe, G::PartieDivision}) m->Params[g].UnjourLibreAuMax = false;
    // Registered under the parent type, because MoteurStatistiques looks the engine up by that
    // type.
    ABase.EnregistrerObjet(TMoteurStatistiques::ClassType(), m, true);
}

// Callers test the result for null, which stands for a base without an engine.
TMoteurStatistiques *MoteurStatistiques(TBaseViVur &ABase) {
    return ABase.Get<TMoteurStatistiques>(true);
}

// Without an engine there are no statistics to refresh, so the answer is false.
bool StatsAReactualiserMoteur(const TMoteurStatistiques *AMoteur) {
    return AMoteur && AMoteur->StatsAReactualiser();
}
