/*
 * Places, unplaces and changes the weeks of courses on the timetable grid, treating a course as a
 * place, a duration, a period and sets of weeks. Placing checks the request first, then lets a
 * TMoteurPlacementCours built for one effective date do the work, and turns its result into
 * obstacles and refusal codes. Changing the weeks of a course combines the other operations: the
 * new weeks are computed and checked, the course is unplaced, its stored data, children and
 * resources are rewritten, and it is placed again where it stood. Transactions surround these
 * steps, so a refused course can be undone without losing the others. Refusals come back as codes,
 * while wrong calls throw.
 */
#include "services/placement/ServicePlacementCoursDirect.h"

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/placement/MoteurPlacementCours.h"
#include "services/socle/ProxyServiceLocal.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/AgencementsFilsVolatiles.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/classes/Calendrier.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"
#include "data/tables/index/GestionCourant.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>

TAV_RESSOURCE(ServicePlacementCoursDirect, RS_PlacerFils,
              "Utilisation de .Placer au lieu de .PlacerFils pour un fils")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_PlacerHorsGrille,
              "Utilisation de .Placer au lieu de .Deposer pour déposer un cours")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_SemaineQ, "Placement d'un cours en SemaineQ")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_Alternances,
              "Problème de màj des alternances après placement cours")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_NonFils, "PoserFils appelé sur cours non fils")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_FilsDepasse, "Pose d'un fils dépassant de son père")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_DomainesNonDisjoints,
              "Modification domaine cours: domaines enlevé et ajouté non disjoints")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_PassageEnArgument, "passage en argument")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_SansGestionViolations,
              "Violations non activables si G_Violations non définie")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_ViolationsNonActivees,
              "Tentative de mettre à jour violations non activées")
TAV_RESSOURCE(ServicePlacementCoursDirect, RS_AnciennePlacePlusieurs,
              "MettreAJourViolations : ancienne place pour un seul cours")

namespace {

QString Texte(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// Both a locked course (Impose) and a merely placed one (Pose) count as being on the grid; other
// states do not.
bool EstPlaceService(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// Rolls the level back, unless committed, and always gives the cursor back.
class TPortePlacement {
public:
    // Takes over the transaction level and records the cursor at construction, so it must be built
    // before the engine starts moving through the courses.
    TPortePlacement(TPtr<ITransactionBase> ANiveau, TGestionCourant_ &ACurseur)
        : FGarde(std::move(ANiveau)), FCurseur(ACurseur) {}
    TGardeTransaction &Garde() { return FGarde; }

private:
    TGardeTransaction FGarde;
    // Declared after FGarde and therefore destroyed before it: the cursor is dealt with first,
    // then the transaction guard ends.
    TSauvegardeCourant FCurseur;
};

} // namespace

void TServicePlacementCoursDirect::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServicePlacementCoursDirect::IID));
}

// The service is needed as its concrete class, not just through its interface. When the interface
// is served by some other class the cast gives null, and the call throws instead of going on.
TServiceCoursDirect &TServicePlacementCoursDirect::CoursDirect() const {
    auto *s =
        dynamic_cast<TServiceCoursDirect *>(DonnerService<IServiceCoursDirect>(*BaseViVur()).get());
    if (!s) throw EErreurAnormale(QStringLiteral("IServiceCoursDirect hors de ce processus"));
    return *s;
}

// Returns an empty pointer when no substitute service is registered, so callers must test the
// result, as TVerrousModifDomaine does.
TPtr<IServiceSubstitut> TServicePlacementCoursDirect::Substituts() const {
    if (!EssayerDonnerService(*BaseViVur(), IServiceSubstitut::IID)) return {};
    return DonnerService<IServiceSubstitut>(*BaseViVur());
}

// Gives the weeks on which a change at APlace would take effect: those the effective date allows
// for that weekday, limited to the weeks the course may use.
TypeDomaine TServicePlacementCoursDirect::DomaineEffetSurJour(const TypeDateEffet &ADateEffet,
                                                              const TypeCours &ACours,
                                                              uint32_t APlace) const {
    TBaseViVur &b = *BaseViVur();
    // The lower bound of 1 avoids a division by zero when the grid reports no places per day. With
    // 8 places per day, place 19 gives day 19 / 8 = 2, counted from 0.
    const uint32_t parJour = std::max(b.ParametresGrille->GetPlacesParJour(), 1u);
    return b.RequetesCours->DomaineDuJourEntreDates(ADateEffet, int32_t(APlace / parJour)) *
           ACours.DomainePotentiel;
}

// Tells whether a father has a child or a resource whose weeks differ from its own potential
// weeks. PoserFils and Deposer use this because such a father cannot be handled as one uniform
// block.
bool TServicePlacementCoursDirect::EstHeterogene(uint32_t APere) const {
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine potentiel = b.XiCours->GetDomainePotentiel(APere);
    // The father itself is skipped, since the list of children may contain its own number.
    for (uint32_t f : b.XiCours->CoursFilsDe(APere))
        if (f != APere && !(b.XiCours->GetDomainePotentiel(f) == potentiel)) return true;
    for (uint32_t r : b.XiRelationCoursRessource->RelationsDuCours(APere))
        if (!(b.XiRelationCoursRessource->GetExistant(r).DomaineRelation == potentiel)) return true;
    return false;
}

// Clears the grouped printing option of a father once its children no longer share the same place,
// duration, period and weeks. It only ever removes the option, so children that become alike again
// do not get it back here. It writes to the father, so Placer calls it before the commit.
void TServicePlacementCoursDirect::VerifierImpressionMonoBloc(uint32_t APere) {
    TBaseViVur &b = *BaseViVur();
    TypeCours pere;
    if (!TrouverCours(APere, pere) || pere.Parente != CoursPere ||
        !pere.ImpressionMonoBloc.Contient(TISC_Regroupement))
        return;
    const TCardinalDynArray fils = b.XiCours->CoursFilsDe(APere);
    bool semblables = true;
    for (uint32_t f : fils) {
        const TypeCours c = b.XiCours->GetExistant(f);
        // Each child is compared with the first one. first() is read only inside the loop, so a
        // father without children never reaches it and keeps its option.
        const TypeCours premier = b.XiCours->GetExistant(fils.first());
        semblables = semblables && c.Place == premier.Place && c.Duree == premier.Duree &&
                     c.Periode == premier.Periode && c.DomaineCours == premier.DomaineCours;
    }
    if (semblables) return;
    pere.ImpressionMonoBloc.Exclure(TISC_Regroupement);
    DoModifierCours(APere, pere);
}

// --- Placer ---

TypeObstaclesSuperposition TServicePlacementCoursDirect::Placer(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, uint32_t APlace,
    TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
    const TypeDomaine &ADomaineSubstitutsProteges,
    const TypeOptionsPlacementCours &AOptionsPlacement, TCardinalDynArray &ACousinsGenants,
    uint32_t &ANumeroFractionne, TypeRefus &ARefus) {
    // Checks the request without writing, then opens a transaction, lets the engine place the
    // course and commits only if nothing refuses. A duration of 0 means that the current one is
    // kept. A refusal can appear as obstacles in the return value, as codes in ARefus, or both.
    TBaseViVur &b = *BaseViVur();
    // The output arguments are reset first so that an early return never leaves values from a
    // previous call in them.
    ACousinsGenants.clear();
    ANumeroFractionne = 0;
    ARefus = TypeRefus();
    TypeObstaclesSuperposition resultat;
    TypeCours c = LireCoursExistant(ANumeroCours);
    TypeOperationCours operation = opcInconnue;
    // The first difference found names the operation, so a course that changes both place and
    // duration is registered as a manual change of place. Weeks are compared only when place,
    // duration and period are unchanged.
    if (c.Place != APlace)
        operation = opcPlaceManuel;
    else if (ADuree != 0 && ADuree != c.Duree)
        operation = opcDuree;
    else if (c.Periode != AQuinzaine)
        operation = opcFrequence;
    else if (!(c.DomaineCours <= ADomaine))
        operation = opcDomaine;
    // Held in a named local so that it lasts until the method returns and covers the whole
    // placement, not just this statement.
    const auto notifieur = TOperationUtilisateur::SetOperationDUtilisateurConnecte(operation, b);

    if (c.Parente == CoursFils)
        throw EArgumentInvalide(Texte(ServicePlacementCoursDirect_RS_PlacerFils));
    // Weeks the course may never use are dropped from the request. If none remain, the method
    // returns with no obstacle and no refusal code, so an empty result alone does not prove that
    // the course was placed.
    const TypeDomaine d = ADomaine * c.DomainePotentiel;
    if (d.EstVide()) return resultat;
    const uint32_t parCycle = b.ParametresGrille->GetPlacesParCycle();
    // Places run from 0 to parCycle - 1, and higher values are off the grid: with 40 places per
    // cycle, 39 is the last valid one. Sending a placed course off the grid is the job of Deposer
    // and throws here, while a course not yet placed goes on. SemaineQ is rejected only for places
    // on the grid.
    if (APlace >= parCycle) {
        if (EstPlaceService(c.Etat))
            throw EArgumentInvalide(Texte(ServicePlacementCoursDirect_RS_PlacerHorsGrille));
    } else if (AQuinzaine == TypeGenrePeriode::SemaineQ)
        throw EArgumentInvalide(Texte(ServicePlacementCoursDirect_RS_SemaineQ));

    TypeDateEffet dateEffet = ADateEffet;
    // Moving a placed course to another day can change the weeks the effective date covers. If the
    // old and new days give different weeks the date is ambiguous: the call is refused, unless the
    // caller allowed the date to be adapted.
    if (EstPlaceService(c.Etat) &&
        !(DomaineEffetSurJour(ADateEffet, c, APlace) ==
          DomaineEffetSurJour(ADateEffet, c, b.XiCours->GetPlace(ANumeroCours)))) {
        if (!ADateEffet.AdapterAmbiguites) {
            ARefus.Inclure(CODE_REFUS_DATE_EFFET_AMBIGUE);
            return resultat;
        }
        dateEffet = b.RequetesDateEffet->AdapterDateEffet(ADateEffet);
    }
    // Must be built after the adjustment above, as the engine works with the date it is given
    // here.
    TMoteurPlacementCours moteur(*this, dateEffet);
    // Only a real shortening is tested against the minimum set by the children. For a course of 4
    // with a minimum of 3, asking for 3 passes and asking for 2 is reported as an obstacle between
    // siblings.
    if (ADuree != 0 && ADuree < c.Duree && ADuree < moteur.DureeMinimalePere(ANumeroCours))
        resultat.Inclure(rasGenantsFreres);
    // The weeks may be valid in themselves and still share none with the requested period, for
    // example only B weeks for a course asked to run in week A.
    if ((d * b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(AQuinzaine)).EstVide())
        resultat.Inclure(rasDomaineCoursVide);
    // Both tests above run before this exit, so the caller can receive the two obstacles together.
    // No transaction is open yet, so there is nothing to undo.
    if (!resultat.EstVide()) {
        ARefus.Inclure(CODE_REFUS_PLACEMENT_INVALIDE);
        return resultat;
    }
    // Worked out before the engine runs, because c is read again afterwards and may then already
    // hold the new period.
    const bool majAlternance = AQuinzaine != c.Periode && c.AlternanceAutomatique;

    TPortePlacement porte(OuvrirTransaction(false), b.XiCours->GestionCourant());
    try {
        const TypeResultatPlacement r =
            moteur.PreparerPlacement(ANumeroCours, APlace, AQuinzaine, d, ADuree,
                                     ADomaineSubstitutsProteges, AOptionsPlacement);
        // The outputs are copied before the refusal test, so the caller still learns which cousins
        // and codes caused a refusal even though the changes are cancelled.
        resultat = r.ConditionsBloquantes;
        ACousinsGenants = r.CousinsGenants;
        ANumeroFractionne = r.NumeroFractionne;
        ARefus = r.Refus;
        if (r.EstUnRefus()) {
            porte.Garde().Annuler();
            // The number of a course created by splitting means nothing once the transaction is
            // cancelled, so it goes back to 0.
            ANumeroFractionne = 0;
            return resultat;
        }
        // The engine may have rewritten the course. Saving the copy read at the start would put
        // old values back.
        c = LireCoursExistant(ANumeroCours);
        // A negative count of possible arrangements ends the volatile state of the children; a
        // count of zero leaves it as it is.
        if (c.Parente == CoursPere && c.CoursFilsVolatiles &&
            AccesAgencementsFilsVolatiles(b)->NbAgencementsPossiblesPourCoursNumero(
                dateEffet, ANumeroCours) < 0) {
            c.CoursFilsVolatiles = false;
            DoModifierCours(ANumeroCours, c);
        }
        if (majAlternance) {
            const uint32_t un[] = {ANumeroCours};
            // A refusal at this point comes after the course has been placed, so it is raised as
            // an exception: the transaction is left without a commit and the placement is undone
            // with it.
            if (!CoursDirect().ModifierAlternance(un, DomainePlein, 0, false).isEmpty())
                throw EEtapeRefusee(Texte(ServicePlacementCoursDirect_RS_Alternances));
        }
        VerifierImpressionMonoBloc(ANumeroCours);
        porte.Garde().Valider();
    } catch (...) {
        // As with a refusal, the split is rolled back on the way out, so its number must not reach
        // the caller. The exception itself goes on unchanged.
        ANumeroFractionne = 0;
        throw;
    }
    return resultat;
}

// --- PoserFils ---

TypeObstaclesSuperposition
TServicePlacementCoursDirect::PoserFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroFils,
                                        uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                        uint32_t ADuree, const TypeDomaine &ADomaine,
                                        const TypeOptionsPlacementCours &AOptions,
                                        TCardinalDynArray &ACousinsGenants, TypeRefus &ARefus) {
    // Places a child inside its father: APlaceRelative counts from the start of the father, not
    // from the start of the cycle. If only some of the weeks are concerned, the father or the
    // child is split first, so that the part being placed covers just the requested weeks.
    TBaseViVur &b = *BaseViVur();
    ACousinsGenants.clear();
    ARefus = TypeRefus();
    const TypeCours c = LireCoursExistant(ANumeroFils);
    TypeOperationCours operation = opcFrequence;
    // The precedence differs from Placer: duration comes before place, and place before period.
    // The weeks decide only when the other three are unchanged.
    if (ADuree != 0 && ADuree != c.Duree)
        operation = opcDuree;
    else if (c.Place != APlaceRelative)
        operation = opcPlaceManuel;
    else if (c.Periode == AQuinzaine)
        operation = c.DomaineCours <= ADomaine ? opcInconnue : opcDomaine;
    const auto notifieur = TOperationUtilisateur::SetOperationDUtilisateurConnecte(operation, b);

    if (c.Parente != CoursFils)
        throw EArgumentInvalide(Texte(ServicePlacementCoursDirect_RS_NonFils));
    TMoteurPlacementCours moteur(*this, ADateEffet);
    moteur.LireCoursSain(ANumeroFils);
    const TypeCours pere = LireCoursExistant(c.NumeroCoursPere);
    // The sum is made in 64 bits so that large 32-bit arguments cannot wrap round and pass the
    // test. In a father of 4, a child at 2 lasting 2 ends at 4 and fits, while one lasting 3 ends
    // at 5 and throws.
    const uint64_t fin = uint64_t(APlaceRelative) + (ADuree != 0 ? ADuree : c.Duree);
    if (pere.Duree < fin)
        throw EArgumentInvalide(Texte(ServicePlacementCoursDirect_RS_FilsDepasse));
    // A child cannot be placed on weeks its father may not use. This is a refusal and not an
    // exception, and it is returned before anything is split.
    if (!(ADomaine <= pere.DomainePotentiel)) {
        ARefus.Inclure(CODE_REFUS_DOMAINE_INVALIDE);
        return {};
    }
    // Splitting the father carries the whole family along, which is done only if the caller does
    // not forbid it and the father, its children and its resources share the same weeks. Otherwise
    // the child alone is split.
    const bool pereFractionnable =
        !AOptions.Contient(cBloquerFractionnementPere) && !EstHeterogene(c.NumeroCoursPere);
    uint32_t cree = 0;
    // Splitting is needed only when the father has weeks outside the request. For a father on
    // weeks 1 to 10, a request for 1 to 5 splits it, and a request for 1 to 10 does not.
    if (pereFractionnable && !(pere.DomainePotentiel <= ADomaine)) {
        const TypeRefus refus = CoursDirect().Fractionner(
            c.NumeroCoursPere,
            b.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, pere.NumeroCalendrier),
            cModeManuel, true, false, cree);
        if (!refus.EstVide()) {
            ARefus = refus;
            return {};
        }
    } else if (!pereFractionnable && !(c.DomainePotentiel <= ADomaine)) {
        const TypeRefus refus = CoursDirect().Fractionner(
            ANumeroFils,
            b.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, c.NumeroCalendrier),
            cModeManuel, true, true, cree);
        if (!refus.EstVide()) {
            ARefus = refus;
            return {};
        }
    }
    // Done after a possible split and before the engine changes the child, so what is recorded is
    // the state about to be replaced.
    HistoriserStd(ANumeroFils, ADateEffet);
    TypeOptionsPlacementCours options = AOptions;
    // These two options are forced whatever the caller asked for: the volatile children are not
    // reorganised around the child being placed, and its lock is kept.
    options.Exclure(cReorganiserSiFilsVolatiles);
    options.Inclure(cConserverVerrou);
    const TypeResultatPlacement r = moteur.PreparerPoseFils(
        ANumeroFils, APlaceRelative, AQuinzaine, ADuree, ADomaine, TypeDomaine(), options);
    ACousinsGenants = r.CousinsGenants;
    ARefus = r.Refus;
    VerifierImpressionMonoBloc(c.NumeroCoursPere);
    return r.ConditionsBloquantes;
}

// --- Deposer ---

TypeRefusMultiple TServicePlacementCoursDirect::Deposer(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaine &ADomaine, const TypeDomaine &ADomaineSubstitutsProteges,
    const TypeOptionsDeposeCours &AOptionsDepose) {
    // Unplaces each course on the requested weeks. Courses are judged one by one: a refusal is
    // recorded with the position in the list and the loop goes on, so a result with refusals can
    // still mean that other courses were unplaced and committed.
    TBaseViVur &b = *BaseViVur();
    TypeRefusMultiple resultat;
    const auto notifieur = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcDepose, b);
    if (AListeCours.empty() || ADomaine.EstVide()) return resultat;
    // Fixed for the whole list and released after the commit.
    struct TOptimisations {
        TOptimisationsCoursPeres *O = nullptr;
        ~TOptimisations() {
            if (O) O->LibererOptimisationsCoursPeres();
        }
    } optimisations;
    // Only a real list sets up the optimisations. Calls for a single course, including the nested
    // one further down, leave alone those that an outer call may have fixed.
    if (AListeCours.size() > 1) {
        optimisations.O = &TOptimisationsCoursPeres::DeBase(b);
        optimisations.O->FixerOptimisationsCoursPeres(0, ADomaine, ADateEffet);
    }
    TGardeTransaction garde(b, false);
    TMoteurPlacementCours moteur(*this, ADateEffet);
    for (size_t i = 0; i < AListeCours.size(); ++i) {
        const uint32_t n = AListeCours[i];
        const uint32_t pos = uint32_t(i);
        TypeCours c;
        if (!TrouverCours(n, c)) {
            AjouterRefus(resultat, CODE_REFUS_COURS_INEXISTANT, pos);
            continue;
        }
        if (c.Parente == CoursFils && !AOptionsDepose.Contient(cAutoriserDeposeFils)) {
            AjouterRefus(resultat, CODE_REFUS_COURS_FILS, pos);
            continue;
        }
        // Only the requested weeks on which the course really takes place matter for the tests
        // that follow.
        const TypeDomaine w = ADomaine * c.DomaineCours;
        // Nothing to unplace is not a refusal. The soft lock is still removed if asked, provided
        // the request covers every week the course could use.
        if (w.EstVide()) {
            if (AOptionsDepose.Contient(cVirerVerrouJaune) && c.DomainePotentiel <= ADomaine &&
                c.VerrouSouple) {
                const uint32_t un[] = {n};
                CoursDirect().SetVerrouSouple(un, false);
            }
            continue;
        }
        // With closed weeks allowed the set is left empty. As w is not empty here, neither of the
        // tests on closed weeks can then succeed.
        const TypeDomaine fermes = AOptionsDepose.Contient(cAutoriserDeposeCloture)
                                       ? TypeDomaine()
                                       : b.RequetesCours->DomaineClotureDuCours(n);
        if (w <= fermes) {
            const TypeModeGrillesTav mode = b.ParametresGrille->GetGrillesTavEnCycle();
            AjouterRefus(resultat,
                         mode == TMG_CycleHebdomadaire ? CODE_REFUS_COURS_CLOTURE
                         : mode == TMG_CycleAvecferies ? CODE_REFUS_COURS_CLOTURE_CYCLE
                                                       : CODE_REFUS_COURS_CLOTURE_SEUL,
                         pos);
            continue;
        }
        if (!AOptionsDepose.Contient(cAutoriserDeposeVerrouilles)) {
            if (c.Etat == Impose) {
                AjouterRefus(resultat, CODE_REFUS_COURS_VERROUILLE, pos);
                continue;
            }
            // A course that cannot be split must be unplaced as a whole. If it sits on weeks 5 to
            // 8 and weeks 1 to 6 are closed, weeks 5 and 6 block the rest and it is refused.
            if (!c.Fractionnable && !(w * fermes).EstVide()) {
                AjouterRefus(resultat, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, pos);
                continue;
            }
        }
        const TypeRefus f = moteur.PreparerDepose(
            n, ADomaine, ADomaineSubstitutsProteges, AOptionsDepose.Contient(cExtraireCoursDepose),
            AOptionsDepose.Contient(cSubstitutsGarantisViables),
            AOptionsDepose.Contient(cConserverAnnulationsDepose),
            AOptionsDepose.Contient(cConserverMemosDepose),
            AOptionsDepose.Contient(cSubstitutsGarantisViables_HACK));
        if (f.EstVide()) {
            // The soft lock is read again from the index, not from c, which was loaded before the
            // engine changed the course.
            if (AOptionsDepose.Contient(cVirerVerrouJaune) && b.XiCours->EstVerrouSouple(n)) {
                const uint32_t un[] = {n};
                CoursDirect().SetVerrouSouple(un, false);
            }
            continue;
        }
        // Applies only when the need to split is the sole refusal, the course is a father, and the
        // request stays within A weeks or B weeks or the father is heterogeneous. The father is
        // then unplaced over its whole potential instead of being split.
        const bool etendre =
            f == TypeRefus{CODE_REFUS_FRACTIONNEMENT} &&
            AOptionsDepose.Contient(cEtendreDeposeCoursNonFractionnable) &&
            c.Parente == CoursPere &&
            (ADomaine <=
                 b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA) ||
             ADomaine <=
                 b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB) ||
             EstHeterogene(n));
        if (etendre) {
            const uint32_t un[] = {n};
            FusionnerRefus(resultat,
                           Deposer(ADateEffet, un, c.DomainePotentiel, ADomaineSubstitutsProteges,
                                   TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}));
        } else
            AjouterRefusCodes(resultat, f, pos);
    }
    garde.Valider();
    return resultat;
}

// --- ModifierDomaine ---

namespace {

// The two counting locks of a domain change, given back on every way out.
class TVerrousModifDomaine {
public:
    // The compaction lock is taken first and released last. The substitute service may be absent,
    // and its lock is then skipped on both sides.
    TVerrousModifDomaine(TServiceCoursDirect &ACours, TPtr<IServiceSubstitut> ASubstituts)
        : FCours(ACours), FSubstituts(std::move(ASubstituts)) {
        FCours.VerrouillerCompactage(+1, {});
        if (FSubstituts) FSubstituts->VerrouillerMajAnnulationsPourFairePlace();
    }
    // A copy would release both counting locks a second time, so copying is forbidden.
    TVerrousModifDomaine(const TVerrousModifDomaine &) = delete;
    TVerrousModifDomaine &operator=(const TVerrousModifDomaine &) = delete;
    ~TVerrousModifDomaine() {
        if (FSubstituts) FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
        FCours.VerrouillerCompactage(-1, {});
    }

private:
    TServiceCoursDirect &FCours;
    TPtr<IServiceSubstitut> FSubstituts;
};

// Reduces a set of refusals to a single code, the one with the smallest enum value: a set holding
// codes 3 and 7 gives 3. An empty set gives CODE_REFUS_OK.
TypeCodeRefus CodeLePlusBas(const TypeRefus &ARefus) {
    for (int c = 0; c < NombreCodesRefus; ++c)
        if (ARefus.Contient(TypeCodeRefus(c))) return TypeCodeRefus(c);
    return CODE_REFUS_OK;
}

// Relies on the order of the enum: a mode declared between these two bounds becomes a light mode
// without further change.
bool EstModeAllege(TypeModeModifDomaine AMode) {
    return AMode >= cModifDomainePourRemplacementImport &&
           AMode <= cModifDomainePourPereRattrapantFils;
}

// In these modes a child keeps its place relative to its father and goes back through PoserFils
// instead of Placer.
bool EstModeFils(TypeModeModifDomaine AMode) {
    return AMode == cModifDomainePourFractionnementFils || AMode == cModifDomainePourFils;
}

} // namespace

// Adds and removes potential weeks for a list of courses, and can change their calendar. Each
// course is first checked without writing, then applied in a transaction of its own; courses left
// without a single week are collected and deleted at the end. Refused courses do not stop the
// others.
TypeRefusMultiple TServicePlacementCoursDirect::ModifierDomaine(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
    const TypeDomaine &ADomainePotentielAjoute, const TypeDomaine &ADomainePotentielEnleve,
    uint32_t ANumeroCalendrier, TypeModeModifDomaine AMode) {
    TBaseViVur &b = *BaseViVur();
    TypeRefusMultiple resultat;
    const auto notifieur = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcDomaine, b);
    const TypeDomaine ajoute = ADomainePotentielAjoute, enleve = ADomainePotentielEnleve;
    if (AListeCours.empty() || (ajoute.EstVide() && enleve.EstVide() && ANumeroCalendrier == 0))
        return resultat;
    // Added weeks are applied before removed ones, so a week present in both sets would silently
    // end up removed. Such a request is rejected instead.
    if (!(ajoute * enleve).EstVide())
        throw EArgumentInvalide(Texte(ServicePlacementCoursDirect_RS_DomainesNonDisjoints));
    // A calendar number of 0 means that each course keeps its own; another number must exist
    // before a course can be given it.
    if (ANumeroCalendrier != 0 && !b.XiCalendrier->Get(ANumeroCalendrier))
        throw EReferenceInvalide(b.XiCalendrier, ANumeroCalendrier,
                                 Texte(ServicePlacementCoursDirect_RS_PassageEnArgument));
    TGardeTransaction garde(OuvrirTransaction(false));
    // Held across the whole loop and the final deletion, so that compaction and cancellation
    // updates do not run between two courses.
    TVerrousModifDomaine verrous(CoursDirect(), Substituts());
    TCardinalDynArray aSupprimer;
    uint32_t k = 0;
    for (uint32_t n : AListeCours) {
        TypeCours c;
        if (!TrouverCours(n, c)) continue;
        const uint32_t pos = k++;
        TypeDomaine a = ajoute, e = enleve;
        if (EstPlaceService(c.Etat) && (c.StatutCours == EnseignementRemplacement ||
                                        c.StatutCours == EnseignementHistorique)) {
            const TypeDomaine effet = DomaineEffetSurJour(ADateEffet, c, b.XiCours->GetPlace(n));
            a = a * effet;
            e = e * effet;
            if (ajoute.EstVide() && enleve.EstVide()) continue;
        }
        TypeDomaine potentiel, place;
        const TypeCodeRefus code =
            VerifierModifDomaineCours(ADateEffet, n, a, e, ANumeroCalendrier,
                                      AMode != cModifDomaineToutesContraintes, potentiel, place);
        if (code != CODE_REFUS_OK) {
            AjouterRefus(resultat, code, pos);
            continue;
        }
        // An empty potential is a success of the check and means that the course has no reason to
        // remain. Deletion waits until the loop is over and is done in one call.
        if (potentiel.EstVide()) {
            aSupprimer.append(n);
            continue;
        }
        // This inner level lets a course that fails halfway, for example unplaced but impossible
        // to place again, return to its former state while the earlier courses keep their changes.
        TGardeTransaction interne(OuvrirTransaction(false));
        const TypeCodeRefus applique = AppliquerModifDomaineCours(
            ADateEffet, n, a, e, ANumeroCalendrier, AMode, potentiel, place);
        if (applique != CODE_REFUS_OK) {
            AjouterRefus(resultat, applique, pos);
            interne.Annuler();
        } else
            interne.Valider();
    }
    if (!aSupprimer.isEmpty()) {
        // The lock was already dealt with in the check, so it must not block the deletion.
        TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
        if (AMode == cModifDomainePourRemplacementImport) options.Inclure(cConserverSubstituts);
        FusionnerRefus(resultat, CoursDirect().Supprimer(ADateEffet, aSupprimer, options));
    }
    garde.Valider();
    return resultat;
}

// Computes the new potential weeks and the weeks on which the course would take place, then looks
// for conflicts, without writing. AAjoute and AEnleve are copies, so adjusting them here does not
// affect the caller. Both output sets are meaningful only when the code is CODE_REFUS_OK.
TypeCodeRefus TServicePlacementCoursDirect::VerifierModifDomaineCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, TypeDomaine AAjoute, TypeDomaine AEnleve,
    uint32_t ACalendrier, bool AAllege, TypeDomaine &APotentiel, TypeDomaine &APlace) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = LireCoursExistant(ACours);
    APlace = TypeDomaine();
    if (c.StatutCours != EnseignementNormal && !AAjoute.EstVide()) return CODE_REFUS_STATUS_COURS;
    // Under full constraints a locked course may gain weeks but not lose them: a pure removal is
    // refused, and in a mixed change only the added weeks count in the computed potential.
    if (!AAllege && c.Etat == Impose) {
        if (AAjoute.EstVide()) return CODE_REFUS_COURS_VERROUILLE;
        AEnleve = TypeDomaine();
    }
    const uint32_t calendrier = ACalendrier != 0 ? ACalendrier : c.NumeroCalendrier;
    // With potential weeks 1 to 4, adding 5 and 6 and removing 2 gives 1, 3, 4, 5 and 6.
    APotentiel = (c.DomainePotentiel + AAjoute) - AEnleve;
    // Replacement courses take place on all their potential weeks, so the two sets are equal. They
    // skip the calendar adjustment and the conflict search, but cannot lose weeks of a locked
    // cycle.
    if (c.StatutCours == EnseignementRemplacement) {
        if (!(AEnleve * b.ParametresConfiguration->GetDomaineVerrouCycles()).EstVide())
            return CODE_REFUS_COURS_VERROUILLE;
        APlace = APotentiel;
        return CODE_REFUS_OK;
    }
    if (c.StatutCours == EnseignementHistorique) {
        APlace = APotentiel;
        return CODE_REFUS_OK;
    }
    // Adjusting to the calendar can remove further weeks, even down to none. The empty result
    // returned just after is what makes ModifierDomaine delete the course.
    APotentiel = b.RequetesDomaines->DomaineDePeriodesCalendrier(APotentiel, calendrier);
    if (APotentiel.EstVide()) return CODE_REFUS_OK;
    if (EstPlaceService(c.Etat)) {
        // A placed course runs only on the potential weeks of its period: weeks 1 to 6 with a
        // period covering odd weeks gives 1, 3 and 5. If this leaves nothing, the conflict search
        // is skipped and the course will not be placed again.
        APlace = APotentiel * b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(c.Periode);
        if (!APlace.EstVide()) {
            if (c.Parente == CoursPere)
                for (uint32_t f : b.XiCours->CoursFilsDe(ACours)) {
                    const TypeCours fils = b.XiCours->GetExistant(f);
                    if ((fils.DomainePotentiel *
                         b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(fils.Periode))
                            .EstVide())
                        return CODE_REFUS_PLACEMENT_INVALIDE;
                }
            TAnalyseurSuperposition analyseur(b, ADateEffet, cAnalyseNormauxTavAnnuel,
                                              cAnnulationsModeNormal);
            // The course is tested at its present place and duration, with only the weeks
            // replaced, because it will be put back exactly there.
            TypePlaceEtDuree e = b.XiCours->GetPlaceEtDuree(ACours);
            e.Domaine = APlace;
            if (analyseur.GenantsExistent(ACours, e,
                                          {rasGenantsCollectifs, rasGenantsSimplesDontNormaux,
                                           rasGenantsSimplesDontHistoriques, rasJourFerie}))
                return CODE_REFUS_SUPERPOSITION;
        }
    }
    // Siblings share the father's time, so a child that gains weeks may now meet a sibling it used
    // to alternate with. Removing weeks cannot cause that, hence the test on AAjoute.
    if (c.Parente == CoursFils && !AAjoute.EstVide()) {
        TAnalyseurSuperposition analyseur(b, ADateEffet, cAnalyseNormauxTavAnnuel,
                                          cAnnulationsModeNormal);
        analyseur.PereEnPersonnalisation = c.NumeroCoursPere;
        TypePlaceEtDuree e = b.XiCours->GetPlaceEtDuree(ACours);
        // A child of a father without a place is looked at within its father.
        if (!EstPlaceService(b.XiCours->GetEtat(c.NumeroCoursPere))) e.Place = c.Place;
        // APlace stays empty for a child that is not placed, so its potential weeks are examined
        // instead.
        e.Domaine = EstPlaceService(c.Etat) ? APlace : APotentiel;
        if (analyseur.GenantsExistent(ACours, e, {rasGenantsFreres, rasHorsGrille}))
            return CODE_REFUS_SUPERPOSITION;
    }
    return CODE_REFUS_OK;
}

// Carries out a change already accepted by VerifierModifDomaineCours, using the two sets computed
// there. The order matters: unplace, rewrite weeks and resources, tidy dependent data, place
// again, restore the lock. It can return a refusal after some of this has been written and undoes
// nothing itself, so the caller must run it in a transaction it can cancel.
TypeCodeRefus TServicePlacementCoursDirect::AppliquerModifDomaineCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, TypeDomaine AAjoute, TypeDomaine AEnleve,
    uint32_t ACalendrier, TypeModeModifDomaine AMode, TypeDomaine APotentiel, TypeDomaine APlace) {
    TBaseViVur &b = *BaseViVur();
    TypeCours c = LireCoursExistant(ACours);
    // State, period and place are kept now because unplacing the course changes them, and they are
    // needed to put it back.
    const TypeEtatCours etat = c.Etat;
    const TypeGenrePeriode periode = c.Periode;
    const bool modeFils = EstModeFils(AMode);
    // Child modes need the place relative to the father, as PoserFils expects; the others need the
    // one the index gives, for Placer.
    const uint32_t place = modeFils ? c.Place : b.XiCours->GetPlace(ACours);
    if (AMode == cModifDomainePourPereRattrapantFils && c.Parente != CoursPere)
        return CODE_REFUS_COURS_NON_PERE;

    TypeOptionsDeposeCours options;
    TypeDomaine proteges;
    // Light modes may also unplace closed weeks and leave proteges empty. The other modes protect
    // the substitutes on every week the change does not touch, and open closed weeks only for the
    // mode meant for that.
    if (EstModeAllege(AMode)) {
        options = {cAutoriserDeposeVerrouilles, cSubstitutsGarantisViables, cAutoriserDeposeCloture,
                   cConserverMemosDepose};
        if (AMode == cModifDomainePourFractionnementFils) options.Inclure(cAutoriserDeposeFils);
    } else {
        options = {cAutoriserDeposeVerrouilles, cConserverMemosDepose};
        if (AMode == cModifDomainePourModifPeriodesNonCloturees)
            options.Inclure(cAutoriserDeposeCloture);
        if (AMode == cModifDomainePourFils) {
            options.Inclure(cAutoriserDeposeFils);
            // A child cannot gain a week that its father does not have. The test comes before the
            // first write.
            if (c.Parente == CoursFils &&
                !(AAjoute <= b.XiCours->GetDomainePotentiel(c.NumeroCoursPere)))
                return CODE_REFUS_DOMAINE_INVALIDE;
        }
        proteges = DomainePlein - (AAjoute + AEnleve);
    }
    // Only weeks that were asked to be removed and are really lost. If weeks 1 to 8 become 1 to 4
    // and the request removed 7 and 8, this gives 7 and 8; weeks 5 and 6 were dropped by the
    // calendar and are not counted.
    const TypeDomaine retires = (c.DomainePotentiel - APotentiel) * AEnleve;
    if (!retires.EstVide() && !b.XiCahierDeTexte->NumerosDuCours(ACours).isEmpty()) {
        TCardinalDynArray detaches;
        DonnerService<IServiceCahierDeTexte>(b)->DetacherCDTsDuCours(ACours, retires, detaches);
    }

    // A placed child is unplaced with its father, which is placed again around it.
    uint32_t pereDepose = 0;
    TypeCours pereAvant;
    // Courses with another status are not unplaced. Their weeks are simply aligned with their
    // potential near the end.
    if (c.StatutCours == EnseignementNormal) {
        uint32_t aDeposer = ACours;
        if (modeFils && c.Parente == CoursFils && EstPlaceService(etat)) {
            pereDepose = c.NumeroCoursPere;
            pereAvant = b.XiCours->GetExistant(pereDepose);
            aDeposer = pereDepose;
        }
        const uint32_t un[] = {aDeposer};
        if (!Deposer(ADateEffet, un, DomainePlein, proteges, options).isEmpty())
            return CODE_REFUS_PLACEMENT_INVALIDE;
    }

    // Lists the courses whose weeks change: the course, plus its children when it is a father. A
    // father catching up with its children changes alone, since they already have their weeks.
    TCardinalDynArray m{ACours};
    c = LireCoursExistant(ACours);
    if (c.Parente == CoursPere && AMode != cModifDomainePourPereRattrapantFils)
        for (uint32_t f : b.XiCours->CoursFilsDe(ACours))
            if (f != ACours) m.append(f);
    for (uint32_t n : m) {
        TypeCours x = LireCoursExistant(n);
        if (ACalendrier != 0) x.NumeroCalendrier = ACalendrier;
        if (n == ACours)
            x.DomainePotentiel = APotentiel;
        else
            x.DomainePotentiel = b.RequetesDomaines->DomaineDePeriodesCalendrier(
                ((x.DomainePotentiel + AAjoute) - retires) * APotentiel, x.NumeroCalendrier);
        DoModifierCours(n, x);
    }
    TServiceRessourceCoursDirect *ressources = dynamic_cast<TServiceRessourceCoursDirect *>(
        DonnerService<IServiceRessourceCoursDirect>(b).get());
    for (uint32_t n : m)
        for (uint32_t r : b.XiRelationCoursRessource->RelationsDuCours(n)) {
            // Tested inside the loop so that courses without resources can be changed even when
            // this service is not available as the local class.
            if (!ressources) throw EErreurAnormale(QStringLiteral("IServiceRessourceCoursDirect"));
            TypeOptionsModifRessource o{cSansGererComposantes, cModificationCollective};
            if (AMode == cModifDomainePourFractionnementSansDepose)
                o.Inclure(cConserverPereSansProf);
            // Resource relations follow the added and lost weeks but keep their own differences: a
            // teacher held on part of the weeks is not extended to all of them.
            const TypeDomaine d =
                (b.XiRelationCoursRessource->GetExistant(r).DomaineRelation + AAjoute) - retires;
            if (!ressources->SetDomaineRelationCoursRessource(ADateEffet, r, d, o).EstVide())
                return CODE_REFUS_PLACEMENT_INVALIDE;
        }
    // Runs over a copy, because entries are removed from m when a course no longer exists or is
    // deleted during the loop.
    for (uint32_t n : TCardinalDynArray(m)) {
        TypeCours x;
        if (!TrouverCours(n, x)) {
            m.removeAll(n);
            continue;
        }
        // A child with the same period as its father takes the father's alternation, so both stay
        // in step. With a different period, or in a child mode, it is computed from the child's
        // own data.
        if (x.Parente == CoursFils && !modeFils &&
            x.Periode == b.XiCours->GetPeriode(x.NumeroCoursPere))
            x.NumeroAlternance = b.XiCours->GetExistant(x.NumeroCoursPere).NumeroAlternance;
        else
            x.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(x);
        // A child without weeks is deleted, except while a child is being split, where it is kept
        // and saved. It also leaves m, so its memos are not looked at later.
        if (x.Parente == CoursFils && x.DomainePotentiel.EstVide() &&
            AMode != cModifDomainePourFractionnementFils) {
            const uint32_t un[] = {n};
            CoursDirect().Supprimer(ADateEffet, un, {cAutoriserSuppressionVerrouilles});
            m.removeAll(n);
            continue;
        }
        DoModifierCours(n, x);
        for (uint32_t a : b.XiAnnulationCours->AnnulationsDuCoursSurDomaine(n, AEnleve))
            DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(a, AEnleve,
                                                                             TypeDomaine());
        if (x.StatutCours == EnseignementRemplacement) {
            if (AMode != cModifDomainePourFractionnementSansDepose &&
                AMode != cModifDomainePourPereRattrapantFils)
                for (uint32_t r : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(n))
                    if (!(b.XiRelationCoursSubstitut->GetDomaine(r) * AEnleve).EstVide())
                        DonnerService<IServiceRelationCoursSubstitut>(b)->ModifierDomaine(
                            r, AEnleve, TypeDomaine());
        } else if (!EstModeAllege(AMode) && !AEnleve.EstVide() &&
                   !(b.XiRelationCoursSubstitut->DomaineSubstitueDuCours(n) * AEnleve).EstVide())
            DonnerService<IServiceRelationCoursSubstitut>(b)->EnleverSubstituts(n, AEnleve, 0);
    }

    // Read again because the loops above saved new weeks and a new alternation that c does not
    // hold.
    c = LireCoursExistant(ACours);
    // With no week to take place on, a normal course that was unplaced above stays off the grid.
    if (!APlace.EstVide()) {
        if (c.StatutCours == EnseignementNormal) {
            TypeOptionsPlacementCours o{cConserverVerrou};
            if (EstModeAllege(AMode)) o.Inclure(cConserverTousAmenagements);
            if (AMode == cModifDomainePourModifPeriodesNonCloturees)
                o.Inclure(cAutoriserFairePlaceHistorique);
            TCardinalDynArray cousins;
            TypeRefus refus;
            TypeObstaclesSuperposition obstacles;
            uint32_t verrouille = 0;
            // The child goes back first, then the father around it at its former place. Placer
            // limits the weeks given here to the father's actual potential, so adding APlace
            // cannot extend it too far. If the child is refused, the father is not tried and the
            // refusal is handled below.
            if (modeFils && c.Parente == CoursFils) {
                obstacles =
                    PoserFils(ADateEffet, ACours, place, periode, 0, APlace, o, cousins, refus);
                TypeResultatPlacement r{cousins, obstacles, 0, refus};
                if (pereDepose != 0 && !r.EstUnRefus()) {
                    uint32_t fractionne = 0;
                    obstacles = Placer(ADateEffet, pereDepose, pereAvant.Place, pereAvant.Periode,
                                       0, pereAvant.DomainePotentiel + APlace, TypeDomaine(), o,
                                       cousins, fractionne, refus);
                    if (pereAvant.Etat == Impose) verrouille = pereDepose;
                }
            } else {
                uint32_t fractionne = 0;
                obstacles = Placer(ADateEffet, ACours, place, periode, 0, APlace, proteges, o,
                                   cousins, fractionne, refus);
            }
            const TypeResultatPlacement r{cousins, obstacles, 0, refus};
            if (r.EstUnRefus()) {
                // A refusal can consist of obstacles without a code. It must not be returned as
                // CODE_REFUS_OK, so a general placement code replaces it.
                const TypeCodeRefus bas = CodeLePlusBas(refus);
                return bas != CODE_REFUS_OK ? bas : CODE_REFUS_PLACEMENT_INVALIDE;
            }
            // The lock is restored last, once the course is back in place. When both were locked,
            // the course itself takes precedence over the father.
            if (etat == Impose) verrouille = ACours;
            if (verrouille != 0) {
                const uint32_t un[] = {verrouille};
                CoursDirect().ModifierVerrou(un, VerrouilleMemePlace);
            }
        } else {
            c.DomaineCours = c.DomainePotentiel;
            DoModifierCours(ACours, c);
        }
    }
    const auto corriger = [&](uint32_t n) {
        // A child may have been deleted earlier, so its existence is tested before its memos are
        // read.
        if (CoursExiste(n) && !b.XiMemoCours->MemosDeCours(n).isEmpty())
            DonnerService<IServiceMemoCours>(b)->CorrigerDomainesPourCours(n);
    };
    // In this mode the father's own weeks were not changed, so its resources still have to be
    // matched with those of the child.
    if (AMode == cModifDomainePourFils) {
        corriger(ACours);
        return c.Parente == CoursFils ? ReporterRessourcesFilsSurPere(
                                            ADateEffet, ACours, c.NumeroCoursPere, AAjoute, retires)
                                      : CODE_REFUS_OK;
    }
    for (uint32_t n : m) corriger(n);
    return CODE_REFUS_OK;
}

// Keeps the father's resources in line with a child whose weeks changed. The father loses a
// resource only on weeks where no sibling uses it, and gains it only on weeks where neither a
// sibling nor the father already has it.
TypeCodeRefus TServicePlacementCoursDirect::ReporterRessourcesFilsSurPere(
    const TypeDateEffet &ADateEffet, uint32_t AFils, uint32_t APere, TypeDomaine AAjoute,
    TypeDomaine ARetire) {
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    const TPtr<IServiceRessourceCoursDirect> ressources =
        DonnerService<IServiceRessourceCoursDirect>(b);
    // The weeks on which ACours holds the resource.
    const auto domaineDe = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeDomaine d;
        for (uint32_t r : relations.RelationsDuCours(ACours)) {
            const TypeRelationCoursRessource &rel = relations.GetExistant(r);
            if (rel.GenreRessource == AGenre && rel.NumeroRessource == ARessource)
                d = d + rel.DomaineRelation;
        }
        return d;
    };
    const uint32_t pere[] = {APere};
    TypeRefus dernier;
    const auto changer = [&](TypeGenreRessource AGenre, std::span<const uint32_t> ARemplacees,
                             std::span<const uint32_t> ARemplacantes, TypeDomaine ADomaine) {
        TCardinalDynArray creees, supprimees;
        dernier = CodesDeRefusMultiple(
            ressources->ModifierRessources(ADateEffet, pere, AGenre, ARemplacees, ARemplacantes,
                                           ADomaine, {sSansRepercuterSurFils}, creees, supprimees));
        return dernier.EstVide();
    };
    for (uint32_t r : relations.RelationsDuCours(AFils)) {
        // A copy and not a reference, because changer modifies relations while rel is still in use
        // further down.
        const TypeRelationCoursRessource rel = relations.GetExistant(r);
        const TypeGenreRessource g = rel.GenreRessource;
        const uint32_t n[] = {rel.NumeroRessource};
        TypeDomaine autres;
        for (uint32_t f : b.XiCours->CoursFilsDe(APere))
            if (f != AFils && f != APere) autres = autres + domaineDe(f, g, rel.NumeroRessource);
        // If the child loses weeks 3 to 6 and a sibling still uses the resource on 5 and 6, the
        // father gives it up on 3 and 4 only.
        if (!ARetire.EstVide() && !(ARetire <= autres)) changer(g, n, {}, ARetire - autres);
        if (AAjoute.EstVide() || AAjoute <= autres) continue;
        TypeDomaine tenues = AAjoute * domaineDe(APere, g, rel.NumeroRessource);
        // A group the father holds on none of the added weeks is not added to it.
        if (g == TypeGenreRessource::Groupe && tenues.EstVide()) continue;
        // A father that holds the whole class already covers its parts, so those weeks count as
        // held and the part is not added beside its class.
        if (g == TypeGenreRessource::PartieDivision)
            tenues = tenues +
                     AAjoute * domaineDe(APere, TypeGenreRessource::Classe,
                                         b.XiPartieDeClasse->GetNumeroClasse(rel.NumeroRessource));
        // Equipment, and rooms that exist in several copies, can be needed more than once at the
        // same time. What the father already holds is therefore ignored and the child's need is
        // added to it.
        if ((g == TypeGenreRessource::Salle &&
             b.XiSalle->APlusieursOccurrences(rel.NumeroRessource)) ||
            g == TypeGenreRessource::Materiel)
            tenues = TypeDomaine();
        // With weeks 1 to 6 added, 1 and 2 covered by siblings and 3 already held by the father,
        // weeks 4 to 6 remain to be added.
        const TypeDomaine ajout = (AAjoute - autres) - tenues;
        if (!ajout.EstVide() && !changer(g, {}, n, ajout)) break;
    }
    return CodeLePlusBas(dernier);
}

// --- violations ---

void TServicePlacementCoursDirect::ActiverViolations(TypeOptionViolation AAction) {
    TGestionViolationsBase *violations = GestionViolationsBase(*BaseViVur());
    if (!violations)
        throw EOperationNonApplicable(Texte(ServicePlacementCoursDirect_RS_SansGestionViolations));
    switch (AAction) {
    case cActiverViolations: violations->Activer(true); break;
    case cDesactiverViolations: violations->Activer(false); break;
    case cReconstruireViolations: violations->ReconstruireXis(); break;
    }
}

// Brings the violations up to date after a change to the given courses on the given weeks. Wrong
// calls throw before the test for empty input, so they are reported even when there would be
// nothing to do.
void TServicePlacementCoursDirect::MettreAJourViolations(std::span<const uint32_t> AListeCours,
                                                         const TypeDomaine &ADomaineModifie,
                                                         uint32_t AAnciennePlaceVraie,
                                                         TypeModeAuto AModeAutomatique) {
    TBaseViVur &b = *BaseViVur();
    if (!b.ParametresCalculateur->GetViolationsActives())
        throw EOperationNonApplicable(Texte(ServicePlacementCoursDirect_RS_ViolationsNonActivees));
    // A former place describes one course. With several in the list it must be PlaceAucune, since
    // the update by list has no argument to receive it.
    if (AListeCours.size() > 1 && AAnciennePlaceVraie != TXiCours::PlaceAucune)
        throw EArgumentInvalide(Texte(ServicePlacementCoursDirect_RS_AnciennePlacePlusieurs));
    if (AListeCours.empty() || ADomaineModifie.EstVide()) return;
    // Active violations with no manager in the base: nothing is held to bring up to date.
    TGestionViolationsBase *violations = GestionViolationsBase(b);
    if (!violations) return;
    TValeursPlacesAssouplies valeurs(b);
    if (AListeCours.size() == 1)
        violations->MajViolationsCoursNumero(AListeCours[0], ADomaineModifie, valeurs,
                                             AAnciennePlaceVraie, AModeAutomatique, false);
    else
        violations->MajViolationsListeCours(AListeCours, ADomaineModifie, valeurs,
                                            AModeAutomatique);
}
