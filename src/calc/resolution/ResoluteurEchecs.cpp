/*
 * Retries courses that could not be placed, by searches that go deeper from pass to pass.
 * ResoudreCoursEnEchec sets up the surroundings of a run, which destructors undo, and hands over
 * to ResoudreEchecsParPasses. That function walks the failed courses by their reason: Indetermine
 * means still to try, another value means settled. The number of failures is kept process-wide
 * between runs and decides whether a run over all courses starts. The last three functions use the
 * same search for one course: at its best place, at a given place, or to list solutions without
 * keeping a change.
 */
#include "calc/resolution/ResoluteurEchecs.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contrats/CalculServiceSubstitut.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/StatistiquesBase.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/resolution/GenreEchec.h"
#include "calc/resolution/OptionsResoluteur.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresCalculateur.h"

#include "core/socle/ChaineRessource.h"

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The second text is a suffix: level 2 shows as the number followed by it, while level 1 has a
// text of its own.
TAV_RESSOURCE(ResoluteurEchecs, RS_PremierNiveau, "1er niveau de recherche")
TAV_RESSOURCE(ResoluteurEchecs, RS_NiveauSuivant, "e niveau de recherche")

// The unavailabilities not to apply replaced for the life of the object.
class TIndispRemplacees {
public:
    // The old value is read in the initialiser list, before the body overwrites it.
    TIndispRemplacees(TBaseViVur &ABase, const TypeDiagnostics &AIndisp)
        : FBase(ABase), FAnciennes(ABase.ParametresCalculateur->GetIndispANePasAppliquer()) {
        ABase.ParametresCalculateur->SetIndispANePasAppliquer(AIndisp);
    }
    ~TIndispRemplacees() { FBase.ParametresCalculateur->SetIndispANePasAppliquer(FAnciennes); }
    TIndispRemplacees(const TIndispRemplacees &) = delete;
    TIndispRemplacees &operator=(const TIndispRemplacees &) = delete;

private:
    TBaseViVur &FBase;
    TypeDiagnostics FAnciennes;
};

// The two profiles of a run over all courses while the profiling traces are on: by depth
// of the search (each node adds to it) and by pass. Written to the trace and the process-wide
// pointer cleared when the run ends, also on an error.
class TProfilsResoluteur {
public:
    // When inactive both pointers stay null; ParPasse then returns null and Tracer does nothing.
    explicit TProfilsResoluteur(bool AActifs) {
        if (!AActifs) return;
        FParNiveau = std::make_unique<TProfilCalcul>(true, u"résoluteur par niveau"_s);
        FParPasse = std::make_unique<TProfilCalcul>(true, u"résoluteur par passe"_s);
        ProfilResoluteurParNiveau() = FParNiveau.get();
    }
    // The body runs before the members are destroyed, so the process-wide pointer is cleared while
    // the profile it names still exists.
    ~TProfilsResoluteur() { ProfilResoluteurParNiveau() = nullptr; }
    TProfilsResoluteur(const TProfilsResoluteur &) = delete;
    TProfilsResoluteur &operator=(const TProfilsResoluteur &) = delete;

    TProfilCalcul *ParPasse() const { return FParPasse.get(); }
    void Tracer() {
        if (!FParNiveau) return;
        FParNiveau->Stopper();
        FParPasse->Stopper();
        EcrireLigneTrace(u"---------- Profils résoluteur ----------"_s);
        FParNiveau->TracerProfil({});
        FParNiveau->TracerProfilParDifferences();
        FParPasse->TracerProfil({});
        EcrireLigneTrace(u"---------- fin profils ----------"_s);
    }

private:
    std::unique_ptr<TProfilCalcul> FParNiveau, FParPasse;
};

// What a run of the resolver holds for the user interface, given back on every exit: the
// deferred processing of the optimiser and resolver (kind 7) held off, the user's current
// operation, and the current list kind the run may change.
class TParenthesesInterface {
public:
    TParenthesesInterface(TBaseViVur &ABase, TypeOperationCours AOperation, bool ADiffere)
        : FDiffere(ADiffere), FGenreListe(GenreListeCourante) {
        if (FDiffere) Differer(true);
        FOperation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(AOperation, ABase);
    }
    ~TParenthesesInterface() {
        GenreListeCourante = FGenreListe;
        // Releases the hold on the operation here rather than at member destruction, which would
        // come after the deferred processing had resumed.
        FOperation = nullptr;
        if (FDiffere) Differer(false);
    }
    TParenthesesInterface(const TParenthesesInterface &) = delete;
    TParenthesesInterface &operator=(const TParenthesesInterface &) = delete;

private:
    static void Differer(bool ADebut) {
        if (const auto &f = CrochetsAffichage().TraitementDiffere) f(7, ADebut);
    }
    bool FDiffere;
    uint8_t FGenreListe;
    TPtr<INotifieurDebutFinOperationCours> FOperation;
};

// Does not test the failure state itself: callers add that test, and a single-course run also
// accepts courses not yet in failure. A child is left out, and so is a course with no potential
// week in ADomaine.
bool EchecATraiter(const TypeCours &ACours, TypeDomaine ADomaine) {
    return ACours.StatutCours == EnseignementNormal && ACours.Parente != CoursFils &&
           ACours.EstExtrait && !(ACours.DomainePotentiel * ADomaine).EstVide();
}

// AvecRaison counts a subset of Echecs, so the difference is the number of courses still to try:
// 12 failures with 5 reasons leave 7.
struct TypeComptesEchecs {
    int32_t Echecs = 0;
    int32_t AvecRaison = 0;
};

// Reads the whole course table on each call, and a run over all courses calls it again for each
// course it tries.
TypeComptesEchecs CompterEchecs(TBaseViVur &ABase, TypeDomaine ADomaine) {
    TypeComptesEchecs r;
    for (uint32_t n : ABase.XiCours->TousLesNumeros()) {
        const TypeCours c = ABase.XiCours->GetExistant(n);
        if (c.Etat != EnEchec || !EchecATraiter(c, ADomaine)) continue;
        ++r.Echecs;
        if (c.RaisonEchec != Indetermine) ++r.AvecRaison;
    }
    return r;
}

// A course the search gave up on is set in failure, whatever state it started from (a
// single-course run is also given courses still to place).
void MarquerEchec(IServiceCours &AService, uint32_t ACours, TypeRaisonEchec ARaison) {
    const uint32_t un[] = {ACours};
    AService.ModifierRaisonEchec(un, ARaison);
}

void AfficherCompteurs(IProgressionSolutionneur *AProgression, int32_t AEchecs, int32_t AAvecRaison,
                       int32_t ATraites, int32_t ARestants) {
    if (!AProgression) return;
    TypeCompteursSolutionneur c;
    c.EchecsAuDebut = int32_t(NombreEchecsInitial());
    c.Echecs = AEchecs;
    c.EchecsAvecRaison = AAvecRaison;
    c.CoursTraites = ATraites;
    c.CoursRestants = ARestants;
    AProgression->AfficherCompteurs(c);
}

} // namespace

// Shared by the whole process and handed out by reference, so callers can set it. A run over all
// courses takes its number of courses to try from here: left at 0, its loop does not start.
uint32_t &NombreEchecsInitial() {
    static uint32_t n = 0;
    return n;
}

// Reopens settled failures, since the passes skip a failed course whose reason is known. A number
// of 0 takes all courses, and the numbers are gathered first so that the service changes them in
// one call, after the walk of the table.
void ReinitialiserRaisonsEchec(TBaseViVur &ABase, uint32_t ANumeroCours, TypeDomaine ADomaine) {
    TCardinalDynArray cours;
    for (uint32_t n : ABase.XiCours->TousLesNumeros()) {
        if (ANumeroCours && n != ANumeroCours) continue;
        const TypeCours c = ABase.XiCours->GetExistant(n);
        if (c.Etat == EnEchec && c.RaisonEchec != Indetermine && EchecATraiter(c, ADomaine))
            cours.append(n);
    }
    if (!cours.isEmpty())
        AccesServiceCours(ABase)->ModifierRaisonEchec(
            std::span<const uint32_t>(cours.data(), size_t(cours.size())), Indetermine);
}

// Runs passes of growing depth over one course, or over the failed ones when ANumeroCours is 0. It
// stops when nothing is left to try, on interruption, at the pass limit (0 for none) or at the
// deepest level. The result speaks for the last pass, corrected at the end if the run was stopped;
// courses moved by successful searches are added to ACoursDeplaces.
bool ResoudreEchecsParPasses(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                             TypeResolutionOptimisation AGenre,
                             TypeOptionsResolutionOptimisation AOptions,
                             IProgressionSolutionneur *AProgression, TypeDomaine ADomaine,
                             bool AFractionner, TypeEnsembleCardinal &ACoursDeplaces,
                             uint32_t ANumeroCours, int32_t ANbPassesMax) {
    const bool tous = ANumeroCours == 0;
    bool resultat = true;
    TProfilsResoluteur profils(tous && EstTracable(tcProfilage));
    TypeEnsembleCardinal deplaces, traites;
    // The developer limit narrows the caller's, never widens it.
    if (const int32_t limite = OptionsResoluteur.limite_nb_passes;
        limite > 0 && (ANbPassesMax == 0 || limite < ANbPassesMax))
        ANbPassesMax = limite;
    // Must come before the passes: with reasons left from an earlier run the courses would be
    // passed over.
    ReinitialiserRaisonsEchec(ABase, ANumeroCours, ADomaine);
    int32_t aEssayer = tous ? int32_t(NombreEchecsInitial()) : 1;
    TPtr<IServiceCours> service = AccesServiceCours(ABase);
    TNiveauDeResolutionOptimisation &niveaux = NiveauDeResolutionOptimisation();
    struct TFin {
        TNiveauDeResolutionOptimisation &N;
        ~TFin() { N.Finaliser(); }
    } fin{niveaux};
    if (!EstInterrompu(AProgression)) {
        TRechercheMeilleurePlace recherche(ABase, ADateEffet, AProgression, AGenre, ADomaine);
        recherche.FOptions = AOptions;
        recherche.FFractionnerCoursFixes =
            (AGenre == roResolutionCours || AGenre == roResoluteurMonoCours) && AFractionner;
        // Numbering goes on from what Initialiser returns, so the limit bounds the pass number,
        // not the passes run here: from 2 with a limit of 5, passes 3, 4 and 5 run.
        int32_t passe = int32_t(niveaux.Initialiser(AGenre, true));
        recherche.FNiveauRecursiviteMax = niveaux.Valeur();
        // Past the search's deepest level another pass would search the same again.
        while (aEssayer > 0 && !EstInterrompu(AProgression) &&
               (ANbPassesMax == 0 || passe < ANbPassesMax) &&
               recherche.FNiveauRecursiviteMax < cNiveauRecursiviteLimite) {
            // Verdict and treated courses start afresh, as a course refused in one pass may be
            // placed in the next, deeper one.
            resultat = true;
            traites = {};
            ++recherche.FNiveauRecursiviteMax;
            niveaux.Incrementer();
            recherche.FLimiteResoluteurAtteinte = false;
            ++passe;
            std::optional<TProfilCalcul> profilPasse;
            if (profils.ParPasse()) profilPasse.emplace(false, profils.ParPasse(), passe);
            if (tous && AProgression) AProgression->AfficherPasse(passe, 0);
            // The order of the course table's state index, read once a pass: a course placed
            // during the walk moves past the failed ones in that index, and a walk that
            // followed it would skip them.
            const TCardinalDynArray numeros =
                tous ? ABase.XiCours->IndexEtat().Numeros() : TCardinalDynArray{ANumeroCours};
            for (uint32_t n : numeros) {
                if (EstInterrompu(AProgression)) break;
                // Cleared per course, since the flag is read after the search to tell whether this
                // course hit the level limit.
                recherche.FLimiteResoluteurAtteinte = false;
                // The list was read at the start of the pass, so existence and state are checked
                // again: an earlier search may have changed them.
                if (!ABase.XiCours->Existe(n)) continue;
                const TypeCours c = ABase.XiCours->GetExistant(n);
                if (!EchecATraiter(c, ADomaine)) continue;
                // Over all courses, failures still without a reason are taken, nothing else. For a
                // single course, one not in failure is taken as well.
                if (tous ? c.Etat != EnEchec || c.RaisonEchec != Indetermine
                         : c.Etat == EnEchec && c.RaisonEchec != Indetermine)
                    continue;
                if (tous) {
                    const TypeComptesEchecs e = CompterEchecs(ABase, ADomaine);
                    AfficherCompteurs(AProgression, e.Echecs, e.AvecRaison, traites.Count(),
                                      aEssayer);
                } else if (AProgression) {
                    AProgression->AfficherPasse(passe, ANbPassesMax);
                }
                traites.Add(n);
                TypeDomaine domaine = c.DomainePotentiel * ADomaine;
                // A course the check refuses is not searched and fails the pass. Otherwise the
                // domain that went through the check is the one searched.
                if (AGenre != roPlacementMeilleurePlace &&
                    !DeterminerRaisonEchec(ABase, ADateEffet, n, domaine, AFractionner)) {
                    if (AProgression) AProgression->CoursTraite();
                    resultat = false;
                    continue;
                }
                TypeCoursADeposer e = recherche.CoursADeposerDe(n, 1);
                e.DomaineTraitement = domaine;
                const bool trace = EstTracable(tcResoluteur);
                if (trace)
                    TracerLigneFormatee(
                        u"~~~~~~ Résoluteur appelé pour cours en échec %u, passe %u"_s, n,
                        uint32_t(passe));
                if (profilPasse) profilPasse->Lancer();
                const bool place = recherche.RechercheMeilleurePlace(e);
                if (profilPasse) profilPasse->Stopper();
                // A single course just placed ends the loop; a refused one may get a deeper pass
                // unless its failure turns out final below.
                if (!tous) aEssayer = place ? 0 : 1;
                if (!place) {
                    if (trace)
                        TracerLigneFormatee(u"~~~~~~ !!! Echec non résolu pour cours %u"_s, n);
                    resultat = false;
                    // At the deepest level no later pass can search further: the failure
                    // is final there too, else the course would stay to try for ever.
                    const bool final =
                        !recherche.FLimiteResoluteurAtteinte ||
                        recherche.NiveauRecursiviteEffectif() >= cNiveauRecursiviteLimite;
                    if (!EstInterrompu(AProgression)) {
                        MarquerEchec(*service, n, final ? AucuneSolution : Indetermine);
                        if (final && !tous) aEssayer = 0;
                    } else if (c.Etat == EnEchec) {
                        // Stopped: the course is tried again by the next run.
                        MarquerEchec(*service, n, Indetermine);
                    }
                } else {
                    if (trace) TracerLigneFormatee(u"~~~~~~ Echec résolu pour cours %u"_s, n);
                    deplaces.Add(recherche.FCoursDeplacesDernierSucces);
                    if (AProgression) AProgression->CoursTraite();
                }
                if (!tous) break;
            }
            if (tous) {
                const TypeComptesEchecs e = CompterEchecs(ABase, ADomaine);
                // Recounted from the table rather than kept by subtraction, so that courses
                // changed by the searches are included.
                aEssayer = e.Echecs - e.AvecRaison;
            } else if (!ABase.XiCours->Existe(ANumeroCours)) {
                aEssayer = 0;
            } else {
                const TypeCours c = ABase.XiCours->GetExistant(ANumeroCours);
                if (c.Etat != EnEchec || c.RaisonEchec != Indetermine) aEssayer = 0;
            }
        }
    }
    profils.Tracer();
    ACoursDeplaces.Add(deplaces);
    const TypeComptesEchecs e = CompterEchecs(ABase, ADomaine);
    // A stopped run that leaves courses to place has not succeeded, though no course of its
    // last pass was refused: its callers would otherwise take them for placed.
    if (EstInterrompu(AProgression)) {
        if (tous)
            resultat = resultat && e.Echecs == e.AvecRaison;
        else if (ABase.XiCours->Existe(ANumeroCours)) {
            const TypeEtatCours etat = ABase.XiCours->GetExistant(ANumeroCours).Etat;
            if (etat != Pose && etat != Impose) resultat = false;
        }
    }
    if (tous) {
        AfficherCompteurs(AProgression, e.Echecs, e.AvecRaison, traites.Count(), aEssayer);
        // Failures with a reason are included, because the next run reopens them before it starts.
        NombreEchecsInitial() = uint32_t(e.Echecs);
    } else if (ABase.XiCours->Existe(ANumeroCours)) {
        const TypeCours c = ABase.XiCours->GetExistant(ANumeroCours);
        // Narrower than the count in CompterEchecs: AucuneSolution says that the search failed,
        // not why, and is left out here.
        const bool connue = c.RaisonEchec != Indetermine && c.RaisonEchec != AucuneSolution &&
                            c.RaisonEchec != PasEnEchec;
        AfficherCompteurs(AProgression, c.Etat == EnEchec ? 1 : 0, connue ? 1 : 0,
                          int32_t(NombreEchecsInitial()), 0);
        // Zeroed after the display above has used it. A later run over all courses then has
        // nothing to try until the count is set again.
        if (c.RaisonEchec != Indetermine) NombreEchecsInitial() = 0;
    } else {
        AfficherCompteurs(AProgression, 0, 0, int32_t(NombreEchecsInitial()), 0);
        NombreEchecsInitial() = 0;
    }
    if (!tous && AProgression) AProgression->AfficherPasse(0, 0);
    return resultat;
}

// Wraps a run in its guards, whose order matters as they unwind in reverse: the optimisations are
// freed, the unavailabilities restored, the interface given back and the statistics cleared last.
// AIndisp replaces the unavailabilities not to apply for this run.
bool ResoudreCoursEnEchec(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                          TypeResolutionOptimisation AGenre,
                          TypeOptionsResolutionOptimisation AOptions,
                          IProgressionSolutionneur *AProgression, TypeDomaine ADomaine,
                          const TypeDiagnostics &AIndisp, bool AFractionner,
                          TypeEnsembleCardinal &ACoursDeplaces, uint32_t ANumeroCours,
                          int32_t ANbPassesMax) {
    bool resultat = false;
    {
        // Declared first, so that it runs last: the statistics of the resource timetables
        // are stale once courses moved, also when an error stops the run.
        struct TEffacementStatistiques {
            TBaseViVur &Base;
            ~TEffacementStatistiques() {
                TPtr<IStatistiquesBase> statistiques;
                if (Base.TryGetExtension(statistiques) && statistiques) statistiques->ClearStats();
            }
        } effacement{ABase};
        TParenthesesInterface interface(ABase, opcResoluteur, true);
        TCalculServiceSubstitut substituts(ABase);
        if (ANumeroCours == 0) {
            const TypeComptesEchecs e = CompterEchecs(ABase, ADomaine);
            AfficherCompteurs(AProgression, e.Echecs, e.AvecRaison, 0,
                              int32_t(NombreEchecsInitial()));
        }
        TIndispRemplacees indisp(ABase, AIndisp);
        const bool peres =
            AGenre != roResoluteurIntegreSolutionEchec && AGenre != roResoluteurIntegreBasique;
        struct TPeres {
            TBaseViVur &Base;
            bool Actif;
            ~TPeres() {
                if (Actif) TOptimisationsCoursPeres::DeBase(Base).LibererOptimisationsCoursPeres();
            }
        } liberation{ABase, false};
        if (peres) {
            TOptimisationsCoursPeres::DeBase(ABase).FixerOptimisationsCoursPeres(0, ADomaine,
                                                                                 ADateEffet);
            // Set once the fixing has returned, so an error inside it does not trigger a release.
            liberation.Actif = true;
        }
        resultat =
            ResoudreEchecsParPasses(ABase, ADateEffet, AGenre, AOptions, AProgression, ADomaine,
                                    AFractionner, ACoursDeplaces, ANumeroCours, ANbPassesMax);
    }
    // Outside the block, so the list is refreshed with its kind restored and the deferred
    // processing resumed.
    if (ANumeroCours == 0) RafraichirListeCourante();
    return resultat;
}

// Searches at level 1, without progress or passes. The empty set means that no soft unavailability
// is set aside: they count here whatever the parameters say, and the parameters come back on exit.
bool PlacerCoursAMeilleurePlace(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ANumero, TypeDomaine ADomaine) {
    TRechercheMeilleurePlace recherche(ABase, ADateEffet, nullptr, roPlacementMeilleurePlace,
                                       ADomaine);
    recherche.FNiveauRecursiviteMax = 1;
    TIndispRemplacees indisp(ABase, TypeDiagnostics());
    return recherche.PlacementMeilleurePlace(ANumero, ADomaine);
}

// Tries a course at the given place and period, one level deeper at a time, until it succeeds, a
// search ends without reaching its limit, the deepest level is reached or the run is interrupted.
bool PlacerEtAmenagerCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumero,
                           uint32_t APlace, TypeGenrePeriode APeriode, TypeDomaine ADomaine,
                           IProgressionOptimiseur *AProgression, bool AFractionner) {
    TParenthesesInterface interface(ABase, opcPlaceAmenager, false);
    TCalculServiceSubstitut substituts(ABase);
    TNiveauDeResolutionOptimisation &niveaux = NiveauDeResolutionOptimisation();
    niveaux.Initialiser(roPlacerAmenager, true);
    struct TFin {
        TBaseViVur &Base;
        TNiveauDeResolutionOptimisation &N;
        // Armed before the optimisations are fixed, so the release runs even if fixing them fails.
        ~TFin() {
            TOptimisationsCoursPeres::DeBase(Base).LibererOptimisationsCoursPeres();
            N.Finaliser();
        }
    } fin{ABase, niveaux};
    TOptimisationsCoursPeres::DeBase(ABase).FixerOptimisationsCoursPeres(0, ADomaine, ADateEffet);
    TRechercheMeilleurePlace recherche(ABase, ADateEffet, AProgression, roPlacerAmenager, ADomaine);
    recherche.FOptions = {optGenantsIndirects};
    recherche.FIntfProgression = AProgression;
    recherche.FFractionnerCoursFixes = AFractionner;
    // Set so that the loop is entered; from then on it tells whether the last level was cut short,
    // the one case in which a deeper level is worth trying.
    recherche.FLimiteResoluteurAtteinte = true;
    bool resultat = false;
    while (niveaux.Valeur() < cNiveauRecursiviteLimite && recherche.FLimiteResoluteurAtteinte &&
           !resultat && !EstInterrompu(AProgression)) {
        niveaux.Incrementer();
        recherche.FNiveauRecursiviteMax = niveaux.Valeur();
        recherche.FLimiteResoluteurAtteinte = false;
        if (AProgression) {
            AProgression->SetPosition(0);
            AProgression->AfficherTexte(
                niveaux.Valeur() == 1
                    ? ChargerChaineRessourceTraduite(ResoluteurEchecs_RS_PremierNiveau)
                    : QString::number(niveaux.Valeur()) +
                          ChargerChaineRessourceTraduite(ResoluteurEchecs_RS_NiveauSuivant));
        }
        resultat = recherche.PlacerEtAmenager(ANumero, ADomaine, APlace, APeriode);
        if (resultat && AProgression) AProgression->NotifierModification();
    }
    return resultat;
}

// Lists the solutions for one course without applying any. ASolutions is emptied first and stays
// empty when nothing is found.
bool RechercherSolutionsPasAPas(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ANumero, TypeDomaine ADomaine, int32_t ANombreReplacements,
                                const TypeEnsembleCardinal &ACoursDejaDeplaces,
                                const TypeEnsembleCardinal &AAutresCours, bool AFractionner,
                                TypeSolutionsPasAPas &ASolutions, IInterruptible *AInterruptible) {
    ASolutions.clear();
    TRechercheMeilleurePlace recherche(ABase, ADateEffet, AInterruptible, roResoluteurPasAPas,
                                       ADomaine);
    recherche.FNiveauRecursiviteMax = 0;
    // With 5 replacements allowed and 2 courses already moved, this gives 5 - 2 + 1 = 4.
    recherche.FNombreReplacementsAutorises = ANombreReplacements - ACoursDejaDeplaces.Count() + 1;
    recherche.FNumeroCoursPasAPas = ANumero;
    recherche.FFractionnerCoursFixes = AFractionner;
    recherche.FTableauCoursSansSolution.Add(ACoursDejaDeplaces);
    TDomainesPourCalcul &domaines = DomainesPourCalcul(ABase);
    TypeListeCoursDeposes liste;
    auto entree = [&](uint32_t ACours) {
        TypeCoursADeposer e = recherche.CoursADeposerDe(ACours, 1);
        e.DomaineTraitement = domaines.DomainePourEvaluationCours(ACours, ADomaine, !AFractionner);
        liste.push_back(e);
    };
    for (uint32_t c : AAutresCours.Items()) entree(c);
    entree(ANumero);
    // Nothing found is kept: the caller applies the solution the user picks.
    TPtr<ITransactionBase> transaction = ABase.DebuterTransaction(true);
    bool r = false;
    try {
        r = recherche.RecherchePasAPas(liste);
    } catch (...) {
        // Changes made by the search are undone before the error goes on to the caller.
        transaction->Rollback();
        throw;
    }
    if (r) ASolutions = recherche.FPlacesPossiblesPasAPas;
    // Rolled back on success too; the solutions were taken from the search object, not from the
    // base.
    transaction->Rollback();
    return r;
}
