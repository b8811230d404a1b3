/*
 * Creates, places, trims, merges and deletes the courses that stand in for others, and keeps their
 * links, resource relations, cancellations, memos and labels in step. Creation makes room through
 * FairePlaceSubstitutListe, writes the course, then merges it with identical ones; removal goes
 * through EnleverDomaineSubstitut, which trims or deletes. Cancelling for an absence can create
 * substitutes around it, and un-cancelling takes weeks back from those found identical. Two
 * counters held by the base are shared state: one postpones the re-examination of making-room
 * cancellations, the other keeps merges from nesting. A method holding both a transaction and a
 * TVerrouMajAnnulations declares the lock second, so it goes back first.
 */
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/contrats/NotifieurSubstitut.h"
#include "services/contrats/ServiceMatierePermanence.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/BlocageApi.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/substituts/DecoupageAutourAbsence.h"
#include "services/substituts/DescriptionSubstitut.h"
#include "services/substituts/InfosTransfertCours.h"
#include "services/substituts/ModifCoursLocal.h"
#include "services/substituts/PuisTerminer.h"
#include "services/substituts/SeancesSubstitut.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/CoursVolatils.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServicesVerificationCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/ListeCardinalDomaine.h"
#include "school/cours/MemoCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesJourFerie.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/journaux/JournalException.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

// The marks %1 and %2 are filled by arg in the order of the calls. In RS_SuppressionRefusee the
// first receives the course number and the second the refusal messages, so a rewording has to keep
// both.
TAV_RESSOURCE(ServiceSubstitutDirect, RS_SeulementSurSubstitut, "Seulement accepté sur substitut")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_ModifierCoursNormal,
              "Erreur Substituts : impossible de modifier un cours normal")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_DomaineImpossible,
              "Erreur Substituts : modification de domaine impossible")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_CoursExceptionnel,
              "Ne peut être appelé avec un cours exceptionnel!")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementSansResidu,
              "Fractionnement doit laisser un résidu")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_PasUnSubstitut, "Pas un substitut")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementMauvaisDomaine,
              "Fractionnement substitut: mauvais domaine")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementLocalTmp,
              "Fractionnement sur substitut local tmp")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FractionnementNonCree,
              "le cours fractionné de %1 n'a pas été créé")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_SuppressionRefusee,
              "Suppression du substitut %1 refusée : %2")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_CreationImpossible,
              "Erreur Substituts : Création de substitut impossible")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_DomaineDepasseNormal,
              "Erreur Substituts : substitué sur domaine dépassant le domaine normal")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_HistoriserNormaux,
              "Erreur Substituts : on ne peut historiser que les cours normaux")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_ReannulationHistoriques,
              "Réannulation immédiate : réservée aux créations de cours historiques")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_ReannulationCoursHistoriques,
              "Réannulation immédiate : réservée aux cours historiques")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_RemplacementVerrouille,
              "Le domaine de remplacement est verrouillé, il faut forcer")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_SubstitutCycleVerrouille,
              "Un substitut ne peut être placé sur un cycle verrouillé")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_PlaceInvalide, "Placement substitut sur place invalide")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_SeulSubstitutTmp,
              "Seul un substitut ou historique tmp peut être placé ainsi")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_CyclesSansRessource,
              "Le cours a des cycles sans ressource")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_CreerSurModeleZero,
              "CreerSurModele a renvoyé 0 sans exception !")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_CoursInexistant, "Cours inexistant")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_StatutNonSupporte, "StatutCours non supporté")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_StatutCoursNonSupporte, "Statut cours non supporté")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FairePlaceNonDesannulable,
              "Annulations pour faire place non forçables à désannuler")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_PassageEnArgument, "passage en argument")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_SeulsNormauxDesannulables,
              "Seuls les cours normaux sont désannulables")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_ModeleSansDomaines,
              "Modèle de substitut : une ressource n'a pas de domaine de relation")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_DepasseGrille, "Le cours dépasse de la grille")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_FairePlaceHistorique,
              "FairePlace pour créer historique : arguments interdits")
TAV_RESSOURCE(ServiceSubstitutDirect, RS_ArgumentDetruit,
              "FairePlaceSubstitut a détruit son argument")

namespace {

// The temporary courses' identifiers are those the tables leave out of their counter.
static_assert(IdentTemporaireMin == 4294867296u);

// A history course passes this test and also EstCoursNormalOuHistorique: it stands in for a normal
// course, yet can itself be cancelled and replaced. Branches that must tell the two apart compare
// StatutCours directly.
bool EstSubstitutOuHistorique(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementHistorique;
}

[[noreturn]] void Refuser(const TChaineRessource &ATexte) {
    throw EArgumentInvalide(ChargerChaineRessourceTraduite(ATexte));
}

// The counter belongs to the base and not to the service, so a lock taken through one service
// object also postpones the updates asked for through another on the same base.
TGestionCompteurVerrouillage &CompteurAnnulation(TBaseViVur &ABase) {
    return ABase.CompteursVerrouillages->FPourMajAnnulations;
}

} // namespace

// --- the making-room lock ---

TVerrouMajAnnulations::TVerrouMajAnnulations(TServiceSubstitutDirect &AService)
    : FService(&AService) {
    // If taking the lock throws, the object is not constructed and its destructor does not run, so
    // no count is given back that was not taken.
    AService.VerrouillerMajAnnulationsPourFairePlace();
}

// Gives the count back without running the postponed update. The re-examination therefore takes
// place only on the paths that reach Liberer, and an exception on its way out does not start new
// work on the timetable.
TVerrouMajAnnulations::~TVerrouMajAnnulations() {
    if (FService) CompteurAnnulation(*FService->BaseViVur()).RelacherDepuisDestructeur();
}

// FService is emptied before the unlock, which may run the whole re-examination and throw. The
// destructor then finds a null pointer and does not give the same count back twice; a second call
// to Liberer does nothing.
void TVerrouMajAnnulations::Liberer() {
    TServiceSubstitutDirect *service = std::exchange(FService, nullptr);
    if (service) service->DeverrouillerMajAnnulationsPourFairePlace();
}

// The description of the course numbers is added to info before the generic proxy is built from
// it. The two other interfaces are reachable through local proxies only.
void TServiceSubstitutDirect::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceSubstitutDirect>();
    DecrireNumerosSubstitut(*info, *BaseViVur(), LignesDescriptionSubstitut());
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitutVerifie::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceFairePlaceSubstitut::IID));
}

void TServiceSubstitutDirect::VerrouillerMajAnnulationsPourFairePlace() {
    CompteurAnnulation(*BaseViVur()).IncCompteur(1);
}

// While IncCompteur returns true the update stays postponed. Once it returns false, the weeks that
// MettreAJourAnnulationsPourFairePlace set aside are taken from the base and examined in one pass,
// however many methods contributed to them.
void TServiceSubstitutDirect::DeverrouillerMajAnnulationsPourFairePlace() {
    TBaseViVur &b = *BaseViVur();
    if (CompteurAnnulation(b).IncCompteur(-1)) return;
    MettreAJourAnnulationsPourFairePlace(b.CompteursVerrouillages->GetDomaineMajAnnulations());
}

// Re-examines the making-room cancellations over the given weeks and lifts them where the course
// could now stand. Under the lock it only records the weeks, so a caller that must see the result
// at once has to release the lock first, and any outer lock postpones it further.
void TServiceSubstitutDirect::MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) {
    if (ADomaine.EstVide()) return;
    TBaseViVur &b = *BaseViVur();
    if (CompteurAnnulation(b).EstVerrouille()) {
        b.CompteursVerrouillages->AjouterDomaineMajAnnulations(ADomaine);
        return;
    }
    // The solver's road: no such cancellation, nothing to re-examine, no transaction.
    const TXiAnnulationCours &annulations = *b.XiAnnulationCours;
    if (annulations.NombreArticles() == 0 ||
        !annulations.ExisteAnnulationDeCause(cacPourFairePlace))
        return;

    TGardeTransaction transaction(OuvrirTransaction());
    // The rows are sorted into lists before anything is changed, because the re-examination edits
    // the cancellation table being walked. A row whose course has neither the normal nor the
    // history status enters no list and is left as it is.
    TCardinalDynArray normales, historiques, disparues;
    for (const uint32_t a : annulations.AnnulationsParCause(cacPourFairePlace)) {
        const TypeCours *c = b.XiCours->Get(annulations.GetExistant(a).NumeroCours);
        if (!c)
            disparues.append(a);
        else if (c->StatutCours == EnseignementNormal)
            normales.append(a);
        else if (c->StatutCours == EnseignementHistorique)
            historiques.append(a);
    }
    // Built by the first row that needs it and then shared by the rest of this pass. Normal
    // courses are settled before history ones, so the history courses are examined against the
    // normal courses already given back.
    std::unique_ptr<TAnalyseurSuperposition> analyseur;
    for (const TCardinalDynArray *liste : {&normales, &historiques})
        for (const uint32_t a : *liste) ReexaminerAnnulationPourFairePlace(a, ADomaine, analyseur);
    // Rows whose course no longer exists are deleted whatever their weeks, even outside ADomaine.
    if (!disparues.isEmpty())
        DonnerService<IServiceAnnulationCoursDirect>(b)->SupprimerTableau(disparues,
                                                                          OOT_AnnulerSiErreur);
    transaction.Valider();
}

// Keeps the cancellation on the weeks where something still stands in the way and lifts it on the
// others examined. With a cancellation on {4,5,6}, ADomaine {5,6,7} and an obstacle on week 6
// only, concernees is {5,6} and genees {6}: the service is told to take {5,6} and put back {6},
// which leaves {4,6}.
void TServiceSubstitutDirect::ReexaminerAnnulationPourFairePlace(
    uint32_t AAnnulation, TypeDomaine ADomaine,
    std::unique_ptr<TAnalyseurSuperposition> &AAnalyseur) {
    TBaseViVur &b = *BaseViVur();
    const TypeAnnulationCours *a = b.XiAnnulationCours->Get(AAnnulation);
    // An earlier row of the same pass may have removed this one, or its course, so both are looked
    // up again and their absence ends the work quietly.
    if (!a) return;
    const uint32_t numeroCours = a->NumeroCours;
    const TypeDomaine annule = a->DomaineAnnulation;
    const TypeCours *cours = b.XiCours->Get(numeroCours);
    if (!cours) return;
    // The week-by-week timetable: the substitutes count, the cancelled courses do not.
    if (!AAnalyseur)
        AAnalyseur = std::make_unique<TAnalyseurSuperposition>(
            b, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine, cAnnulationsModeNormal);
    const uint32_t place = b.XiCours->GetPlace(numeroCours);
    const uint32_t duree = cours->Duree;
    const TypeGenrePeriode periode = cours->Periode;
    // Limited to the weeks the course really holds. A cancelled week outside DomaineCours is not
    // examined, so it cannot enter genees, yet it belongs to concernees below and is lifted.
    const TypeDomaine examinees = cours->DomaineCours * ADomaine * annule;
    TypeDomaine genees;
    // Each week is asked separately, since one search over the whole set would tell that something
    // is in the way but not on which weeks.
    for (uint32_t cycle = 1; cycle <= 62; ++cycle) {
        if (!examinees.Contient(cycle)) continue;
        TypeDomaine semaine;
        semaine.AjouterCycle(cycle);
        const TypeObstaclesSuperposition obstacles = AAnalyseur->ChercherGenants(
            numeroCours, TypePlaceEtDuree::Create(place, duree, periode, semaine),
            {rasGenantsCollectifs});
        // A week is kept only for simple obstacles. If the search meets rasGenantsCollectifs the
        // week is not added, even when simple obstacles were listed too.
        if (!obstacles.Contient(rasGenantsCollectifs) &&
            !AAnalyseur->GetListeGenantsSimples().isEmpty())
            genees.AjouterCycle(cycle);
    }
    // When every concerned week is still hindered the row is already right, and nothing is
    // written.
    const TypeDomaine concernees = ADomaine * annule;
    if (!(concernees <= genees))
        DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(AAnnulation, concernees,
                                                                         genees);
}

// --- taking weeks from substitutes ---

bool TServiceSubstitutDirect::EstPlace(const TypeCours &ACours) const {
    // Places are counted from 0, so the first number past the grid means unplaced. The temporary
    // courses built here are given exactly that value, GetPlacesParCycle().
    return ACours.Place < BaseViVur()->ParametresGrille->GetPlacesParCycle();
}

// Also true for a course without any link, which then has nothing to keep aligned. It guards both
// the rewriting of links in EnleverDomaineSubstitut and the merge in Compacter, where links
// covering only part of the course would otherwise be stretched.
bool TServiceSubstitutDirect::DomaineLiensEgalDomaineCours(uint32_t ASubstitut,
                                                           const TypeCours &ACours) const {
    const TypeDomaine liens = BaseViVur()->XiRelationCoursSubstitut->DomaineDuSubstitut(ASubstitut);
    return liens.EstVide() || liens == ACours.DomaineCours;
}

// Gives the course exactly these weeks and realigns what hangs on it: notebooks, resource
// relations, links, memos and labels, plus substitutes and cancellations for a history course.
// Losing every week is refused here; that case belongs to SupprimerSubstitut. The making-room
// cancellations are not re-examined, which is left to the caller.
void TServiceSubstitutDirect::ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcDomaine, b);
    TypeCours c = LireCoursExistant(ASubstitut);
    if (!EstSubstitutOuHistorique(c.StatutCours))
        Refuser(ServiceSubstitutDirect_RS_ModifierCoursNormal);
    if (ADomaine.EstVide()) Refuser(ServiceSubstitutDirect_RS_DomaineImpossible);
    const TypeDomaine ancien = c.DomaineCours;
    // From {3,4,5} to {4,5,6}, enleve is {3} and the weeks gained are {6}. The clean-up steps
    // below work on enleve and are skipped when the course only grows.
    const TypeDomaine enleve = ancien - ADomaine;
    const bool historique = c.StatutCours == EnseignementHistorique;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    TGardeTransaction transaction(OuvrirTransaction());
    // Notebooks are detached while the course still holds the weeks it is about to lose.
    if (!enleve.EstVide()) {
        TCardinalDynArray detaches;
        DonnerService<IServiceCahierDeTexte>(b)->DetacherCDTsDuCours(ASubstitut, enleve, detaches);
    }
    DoModifierCours(ASubstitut, c);
    // Each relation takes the full new set of weeks, including one that covered only part of the
    // old set: a substitute has the same resources on all its weeks.
    for (const uint32_t r : b.XiRelationCoursRessource->RelationsDuCours(ASubstitut)) {
        TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(r);
        rel.DomaineRelation = ADomaine;
        DoModifierRelationCoursRessource(r, rel);
    }
    // A one-week substitute's links are left: its weeks are being replaced, not trimmed.
    if (historique || ancien.NombreCycles() >= 2) {
        const TPtr<IServiceRelationCoursSubstitut> liens =
            DonnerService<IServiceRelationCoursSubstitut>(b);
        // Only a link that covered exactly the old weeks follows the course. A link already set to
        // the remaining weeks by EnleverDomaineSubstitut no longer matches ancien and is not
        // changed a second time.
        for (const uint32_t l : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ASubstitut))
            if (b.XiRelationCoursSubstitut->GetDomaine(l) == ancien)
                liens->ModifierDomaine(l, enleve, ADomaine - ancien);
    }
    // A history course can itself be replaced or cancelled, so on the weeks it gives up its own
    // substitutes and cancellations must go as well.
    if (historique && !enleve.EstVide()) {
        DonnerService<IServiceRelationCoursSubstitut>(b)->EnleverSubstituts(ASubstitut, enleve, 0);
        const TPtr<IServiceAnnulationCoursDirect> annulations =
            DonnerService<IServiceAnnulationCoursDirect>(b);
        for (const uint32_t a : b.XiAnnulationCours->AnnulationsDuCours(ASubstitut))
            annulations->ModifierDomaine(a, enleve, TypeDomaine());
    }
    // Done after the course row is written, since the memos are corrected against the weeks it now
    // has.
    DonnerService<IServiceMemoCours>(b)->CorrigerDomainesPourCours(ASubstitut);
    if (!enleve.EstVide()) {
        const TCardinalDynArray etiquettes =
            b.XiRelationCoursEtiquette->DeCoursSurDomaine(ASubstitut, enleve);
        if (!etiquettes.isEmpty())
            DonnerService<IServiceRelationCoursEtiquette>(b)->SupprimerTableau(etiquettes,
                                                                               OOT_AnnulerSiErreur);
    }
    transaction.Valider();
}

// Takes weeks away, deleting the course when none is left. The result is the weeks lost by a
// trimmed course. It is empty when every asked week is locked and also when the course is deleted
// whole, so a caller that needs to know reads the course again, as FairePlaceSubstitutListe does.
TypeDomaine TServiceSubstitutDirect::EnleverDomaineSubstitut(uint32_t ASubstitut,
                                                             TypeDomaine ADomaine,
                                                             uint32_t ADeposeParNumero,
                                                             TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcDomaine, b);
    // Unless forced, locked weeks are withdrawn from the request. A course on {5,6} asked to lose
    // both while 6 is locked loses only 5 and survives on {6}.
    const TypeDomaine enlevees =
        AForcer == cForcerCyclesMemeVerrouilles
            ? ADomaine
            : ADomaine - b.ParametresConfiguration->GetDomaineVerrouCycles();
    if (enlevees.EstVide()) return {};
    const TypeCours c = LireCoursExistant(ASubstitut);
    if (!EstSubstitutOuHistorique(c.StatutCours))
        Refuser(ServiceSubstitutDirect_RS_SeulementSurSubstitut);
    const TypeDomaine residu = c.DomaineCours - enlevees;
    // The deletion opens its own transaction and lock, which is why this branch comes before those
    // below.
    if (residu.EstVide()) {
        SupprimerSubstitut(ASubstitut, ADeposeParNumero, false);
        return {};
    }
    TGardeTransaction transaction(OuvrirTransaction());
    TVerrouMajAnnulations verrou(*this);
    // The links are moved first: removing DomainePlein and adding the remaining weeks sets them to
    // residu whatever they held. When the links do not cover exactly the course they are left to
    // ModifierDomaineSubstitut, which follows only those equal to the old weeks.
    if (DomaineLiensEgalDomaineCours(ASubstitut, c)) {
        const TPtr<IServiceRelationCoursSubstitut> liens =
            DonnerService<IServiceRelationCoursSubstitut>(b);
        for (const uint32_t l : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ASubstitut))
            liens->ModifierDomaine(l, DomainePlein, residu);
    }
    ModifierDomaineSubstitut(ASubstitut, residu);
    // Under the lock this only notes the weeks. Liberer then runs the re-examination with course
    // and links already trimmed, and before the commit, so that both are kept or undone together;
    // if a caller holds the lock too, it waits for that caller.
    MettreAJourAnnulationsPourFairePlace(enlevees);
    verrou.Liberer();
    transaction.Valider();
    return c.DomaineCours - residu;
}

// Deletes a substitute and decides what becomes of the courses it stood for. They first receive a
// making-room cancellation over its weeks, so they do not reappear on top of something else, and
// it is lifted afterwards where their place is free. ASansReannuler skips this when another course
// takes over the weeks, as in a merge.
void TServiceSubstitutDirect::SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar,
                                                 bool ASansReannuler) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = b.XiCours->GetExistant(ASubstitut);
    // A refused deletion takes the cancellations given meanwhile back with it.
    TGardeTransaction transaction(OuvrirTransaction());
    TVerrouMajAnnulations verrou(*this);
    const TypeDomaine domaine = c.DomaineCours;
    // A temporary course does not outlive the operation, so its number is not passed on as the one
    // that took the place.
    const uint32_t deposePar = EstCoursTemporaire(b, ADeposePar) ? 0 : ADeposePar;
    // The notifier hears only of courses that stand on the grid, and before the deletion, while
    // the course can still be read.
    if (EstPlace(c)) {
        TPtr<INotifieurCSSubstitut> notifieur;
        if (b.TryGetExtension(notifieur) && notifieur)
            notifieur->AvantSuppressionSubstitutPar(ASubstitut, deposePar);
    }
    TCardinalDynArray reannulees;
    // For a substitute on {8,9}, each normal course it replaced is cancelled on {8,9}. Once the
    // substitute is gone, a course left in the way on week 9 alone reduces that cancellation to
    // {9}.
    if (!ASansReannuler) {
        const TPtr<IServiceAnnulationCours> annulations = DonnerService<IServiceAnnulationCours>(b);
        for (const uint32_t n : b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ASubstitut)) {
            // A normal course deleted meanwhile gets none: its row would be refused and take
            // the whole deletion back with it.
            if (!b.XiCours->Existe(n)) continue;
            if (const uint32_t a =
                    annulations->AjouterPourLeCours(n, cacPourFairePlace, 0, domaine))
                reannulees.append(a);
        }
    }
    // Locked courses can be deleted at this level: the choice about locked weeks is made earlier,
    // in EnleverDomaineSubstitut.
    TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
    if (ASansReannuler) options.Inclure(cPourCompactage);
    // The refusal comes back as a value and is turned into an exception, which leaves before
    // Valider and so restores the course and the cancellations.
    const TypeRefus refus =
        AccesServiceCours(b)->SupprimerUnique(TypeDateEffet::MakeAnnuelAction, ASubstitut, options);
    if (!refus.EstVide())
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_SuppressionRefusee)
                .arg(ASubstitut)
                .arg(MessagesCodesRefus(refus)));
    std::unique_ptr<TAnalyseurSuperposition> analyseur;
    // Called directly and not through MettreAJourAnnulationsPourFairePlace, which would only note
    // the weeks while the lock is held. The cancellations given above are thus settled now, even
    // if an outer lock postpones the others.
    for (const uint32_t a : reannulees) ReexaminerAnnulationPourFairePlace(a, domaine, analyseur);
    MettreAJourAnnulationsPourFairePlace(domaine);
    verrou.Liberer();
    transaction.Valider();
}

// Takes the substitutes that stand for the course on ADomaine and removes all their weeks, not
// just those of ADomaine. The locked weeks survive unless AForcer says otherwise, so a substitute
// can remain on them.
void TServiceSubstitutDirect::SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours,
                                                                  TypeDomaine ADomaine,
                                                                  TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    // Existence is tested first because the course may already be deleted while its links are
    // still to be cleaned; only an existing course can be refused as exceptional.
    if (b.XiCours->Existe(ANumeroCours) &&
        b.XiRelationCoursSubstitut->EstRemplacementSansCoursNormal(ANumeroCours))
        Refuser(ServiceSubstitutDirect_RS_CoursExceptionnel);
    TBlocageApi blocage(b);
    for (const uint32_t s :
         b.XiRelationCoursSubstitut->CoursSubstitutsDe(ANumeroCours, ADomaine, true))
        if (b.XiCours->Existe(s))
            EnleverDomaineSubstitut(s, b.XiCours->GetDomaineCours(s), 0, AForcer);
}

// Splits a substitute by weeks. The weeks of ADomaineInchange go to a new course with the same
// place, duration and status, and the original keeps the rest: from {3,4,5} with {5}, the new
// course holds {5} and the old one {3,4}. Returns the new number, or 0 when the creation gave
// none.
uint32_t
TServiceSubstitutDirect::FractionnerSubstitutNumero(uint32_t ANumeroSubstitut,
                                                    TypeDomaine ADomaineInchange,
                                                    uint32_t ANumeroCoursNormalPartieFractionnee) {
    TBaseViVur &b = *BaseViVur();
    if (ADomaineInchange.EstVide()) Refuser(ServiceSubstitutDirect_RS_FractionnementSansResidu);
    const TypeCours c = LireCoursExistant(ANumeroSubstitut);
    if (!EstSubstitutOuHistorique(c.StatutCours)) Refuser(ServiceSubstitutDirect_RS_PasUnSubstitut);
    // The set must be a strict part of the course's weeks. Equal sets would leave the original
    // empty, and the last step would delete it instead of trimming it.
    if (!(ADomaineInchange <= c.DomaineCours) || ADomaineInchange == c.DomaineCours)
        Refuser(ServiceSubstitutDirect_RS_FractionnementMauvaisDomaine);
    if (!EstPlace(c)) Refuser(ServiceSubstitutDirect_RS_FractionnementLocalTmp);
    TypeCours copie = c;
    copie.DomaineCours = ADomaineInchange;
    copie.DomainePotentiel = ADomaineInchange;
    const uint32_t nouveau = DoCreerCours(copie);
    if (nouveau == 0) {
        // Kept as it was, but not in silence: a refused creation would hide behind the 0.
        JournaliserException(
            QStringLiteral("FractionnerSubstitutNumero"),
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_FractionnementNonCree)
                .arg(ANumeroSubstitut));
        return 0;
    }
    AccesServiceSubstitut(b)->TransfererRelationsCoursRessource(
        ANumeroSubstitut, nouveau, ADomaineInchange, ADomaineInchange, false);
    // A history course gets no link here. Otherwise the new part is linked to the one normal
    // course named by the caller, or, when that is 0, to each normal course the original stands
    // for.
    if (c.StatutCours != EnseignementHistorique) {
        const TCardinalDynArray normaux =
            ANumeroCoursNormalPartieFractionnee != 0
                ? TCardinalDynArray{ANumeroCoursNormalPartieFractionnee}
                : b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ANumeroSubstitut);
        const TPtr<IServiceRelationCoursSubstitut> liens =
            DonnerService<IServiceRelationCoursSubstitut>(b);
        for (const uint32_t n : normaux) {
            uint32_t cree = 0;
            liens->Creer(n, nouveau, ADomaineInchange, cree);
        }
    }
    // The original gives up the weeks last, once the new course holds its resources and links.
    // Locked weeks are forced, because the new course already occupies them.
    EnleverDomaineSubstitut(ANumeroSubstitut, ADomaineInchange, 0, cForcerCyclesMemeVerrouilles);
    return nouveau;
}

// --- comparing two substitutes ---

namespace {

// The course's relations by genre, sorted, and its teachers with their subjects in relation
// order; only those meeting ADomaine when it is not empty.
std::unique_ptr<TServiceSubstitutDirect::TRessourcesReference>
RessourcesDuCours(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine) {
    auto r = std::make_unique<TServiceSubstitutDirect::TRessourcesReference>();
    for (const uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource &rel = ABase.XiRelationCoursRessource->GetExistant(n);
        if (!ADomaine.EstVide() && rel.DomaineRelation.EstDisjoint(ADomaine)) continue;
        r->ParGenre[size_t(rel.GenreRessource)].append(rel.NumeroRessource);
        if (rel.GenreRessource == TypeGenreRessource::Professeur)
            r->MatieresDesProfesseurs.append({rel.NumeroRessource, rel.NumeroMatiere});
    }
    // Sorted and without duplicates, the lists can be compared with == whatever the order of the
    // relations, and a resource linked twice counts once. The teacher and subject pairs are not
    // treated this way: the same pairs in another order make two courses differ.
    for (TCardinalDynArray &g : r->ParGenre) {
        std::sort(g.begin(), g.end());
        g.erase(std::unique(g.begin(), g.end()), g.end());
    }
    return r;
}

TCardinalDynArray Trie(TCardinalDynArray AListe) {
    std::sort(AListe.begin(), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
    return AListe;
}

} // namespace

// Tells whether two courses differ by their weeks only. ADuree 0 means that the reference's own
// place and duration are compared and APlace is ignored; otherwise both values replace them, which
// lets a part of a course be looked for. The cheap fields are compared before links and resources
// are read.
bool TServiceSubstitutDirect::SubstitutsIdentiques(
    uint32_t AReference, uint32_t ACandidat, uint32_t APlace, uint32_t ADuree,
    std::unique_ptr<TRessourcesReference> &ARessourcesReference) const {
    const TBaseViVur &b = *BaseViVur();
    const TypeCours &a = b.XiCours->GetExistant(AReference);
    const TypeCours &c = b.XiCours->GetExistant(ACandidat);
    const uint32_t place = ADuree == 0 ? b.XiCours->GetPlace(AReference) : APlace;
    const uint32_t duree = ADuree == 0 ? a.Duree : ADuree;
    if (c.NumeroMatiere != a.NumeroMatiere || b.XiCours->GetPlace(ACandidat) != place ||
        c.Duree != duree || c.VerrouSouple != a.VerrouSouple ||
        c.EstPermanence != a.EstPermanence || c.StatutCours != a.StatutCours ||
        !DomaineLiensEgalDomaineCours(ACandidat, c) || c.NumeroPonderation != a.NumeroPonderation ||
        c.CoEnseignement != a.CoEnseignement)
        return false;
    // Two substitutes must stand for the same normal courses. The lists are sorted first because
    // the links may have been created in a different order.
    const bool substitut = EstSubstitutOuHistorique(a.StatutCours);
    if (substitut && Trie(b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(AReference)) !=
                         Trie(b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ACandidat)))
        return false;
    const TypeDomaine filtre = substitut ? TypeDomaine() : a.DomaineCours;
    // Read on the first candidate that gets this far and kept in the caller's pointer for the next
    // ones. The pointer must therefore start empty for each new reference, or candidates would be
    // compared with the resources of another course.
    if (!ARessourcesReference) ARessourcesReference = RessourcesDuCours(b, AReference, filtre);
    const auto candidat = RessourcesDuCours(b, ACandidat, filtre);
    return candidat->ParGenre == ARessourcesReference->ParGenre &&
           candidat->MatieresDesProfesseurs == ARessourcesReference->MatieresDesProfesseurs;
}

// --- the stand-in answers ---

void TServiceSubstitutDirect::FairePlaceTableauSubstituts(std::span<const uint32_t> ACours,
                                                          TypeDomaine ADomaine) {
    // Poses a list of substitutes again at the places they already hold, pushing away what now
    // stands there. The making-room cancellations are then brought up to date for the whole list.
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(OuvrirTransaction());
    for (const uint32_t n : ACours) {
        const TypeCours *c = b.XiCours->Get(n);
        if (!c || (c->DomaineCours * ADomaine).EstVide()) continue;
        // Copied, because making room can change or remove course rows while the values are still
        // needed.
        const TypeCours cours = *c;
        TypeListeCardinalDomaine nominaux;
        b.RequetesSubstituts->ChercherCoursNominaux(nominaux, n, ADomaine);
        // The courses this substitute stands for on these weeks share its resources and would be
        // found in its way, so they are left out of the search. The substitute itself is dropped
        // from that list.
        TypeCardinalDomaineDynArray ignores;
        for (const TypeCardinalDomaine &e : nominaux.Items())
            if (e.Numero != n) ignores.append(e);
        // One substitute that cannot get its place is left as it stands; the others go on.
        try {
            FairePlaceSubstitutListe(n, cours.DomaineCours, b.XiCours->GetPlace(n), cours.Duree,
                                     cForcerCyclesMemeVerrouilles, ignores, false, false);
        } catch (const EErreurPoseSubstitut &) {}
    }
    MettreAJourAnnulationsPourFairePlace(ADomaine);
    transaction.Valider();
}

void TServiceSubstitutDirect::SupprimerCoursDeSubstitutionEtAnnulations(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    const TypeCardinalDomaineDynArray &AAnnulationsEtDomaines) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(OuvrirTransaction());
    // Held over both loops, so that giving back one course does not start a re-examination before
    // the next substitute is removed.
    TVerrouMajAnnulations verrou(*this);
    for (const TypeCardinalDomaine &e : ACoursEtDomaines)
        EnleverDomaineSubstitut(e.Numero, e.Domaine, 0, cForcerCyclesMemeVerrouilles);
    for (const TypeCardinalDomaine &e : AAnnulationsEtDomaines) {
        const TypeAnnulationCours *a = b.XiAnnulationCours->Get(e.Numero);
        if (!a) continue;
        // Copied, because DesannulerCours edits or deletes the row while its cause and course
        // number are still being used.
        const TypeAnnulationCours annulation = *a;
        try {
            DesannulerCours(annulation.NumeroCours, e.Domaine, annulation.GenreCauseAnnulation,
                            annulation.NumeroCauseAnnulation, true);
        } catch (const EErreurPoseSubstitut &) {}
    }
    transaction.Valider();
    // The making-room cancellations are brought up to date once, after the commit.
    verrou.Liberer();
}

// Clears the week-by-week changes of a course over some weeks, each family being kept or not
// according to its flag: substitutes, memos, then cancellations. Substitutes go first, and the
// cancellations their deletion gives back are seen by the last step.
void TServiceSubstitutDirect::SupprimerAmenagementsAuCycle(uint32_t ANumeroCours,
                                                           bool AConserverLesAnnulations,
                                                           bool AConserverLesMemos,
                                                           bool AConserverAnnulationsPourFairePlace,
                                                           bool AConserverSubstituts,
                                                           TypeDomaine ADomaineConcerne) {
    TBaseViVur &b = *BaseViVur();
    // A missing course is refused here, before anything.
    const bool pere = b.XiCours->GetExistant(ANumeroCours).Parente == CoursPere;
    // The placement engine's road: most courses have nothing on the weeks, so the level is
    // opened at the first change only, and a table without rows is not searched.
    std::optional<TGardeTransaction> transaction;
    const auto ouvrir = [&] {
        if (!transaction) transaction.emplace(OuvrirTransaction());
    };
    const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
    if (!AConserverSubstituts && liens.NombreArticles() != 0) {
        for (const uint32_t l : liens.RelationsDuCoursNormal(ANumeroCours)) {
            // Each link is read again, since deleting a previous substitute may have removed it;
            // number and weeks are copied before the call that may delete the row.
            const TypeRelationCoursSubstitut *lien = liens.Get(l);
            if (!lien || (lien->Domaine * ADomaineConcerne).EstVide()) continue;
            const uint32_t s = lien->NumeroCoursSubstitut;
            const TypeDomaine semaines = lien->Domaine;
            const TypeCours *substitut = b.XiCours->Get(s);
            if (!substitut || substitut->StatutCours == EnseignementHistorique) continue;
            ouvrir();
            // A link on {10,11,12} with week 11 concerned leaves the substitute on {10,12}. A link
            // of a single week, or one wholly inside the concerned weeks, means deletion, because
            // no week would remain.
            if (semaines.NombreCycles() == 1 || semaines <= ADomaineConcerne)
                SupprimerSubstitut(s, 0, false);
            else
                ModifierDomaineSubstitut(s, semaines - ADomaineConcerne);
        }
    }
    // The memo service is found only for a course that has memos: finding it costs more than
    // the rest of this road.
    if (!AConserverLesMemos && b.XiMemoCours->NombreArticles() != 0 &&
        !b.XiMemoCours->MemosDeCours(ANumeroCours).isEmpty())
        DonnerService<IServiceMemoCours>(b)->CorrigerDomainesPourCours(ANumeroCours);
    if (!AConserverLesAnnulations && b.XiAnnulationCours->NombreArticles() != 0) {
        // The list is a copy, as the rows are edited during the walk. For a parent course the
        // cancellations of its children are handled along with its own.
        TCardinalDynArray annulations = b.XiAnnulationCours->AnnulationsDuCours(ANumeroCours);
        if (pere)
            for (const uint32_t f : b.XiCours->CoursFilsDe(ANumeroCours))
                annulations.append(b.XiAnnulationCours->AnnulationsDuCours(f));
        // Making-room cancellations that must be kept are not trimmed like the others. They are
        // only flagged, then re-examined once after the loop, so they survive just where something
        // still stands in the way.
        bool pourFairePlace = false;
        for (const uint32_t a : annulations) {
            const TypeAnnulationCours *annulation = b.XiAnnulationCours->Get(a);
            // A cancellation due to a history course is left whatever the flags, since the history
            // course goes on standing in place of this one.
            if (!annulation || annulation->GenreCauseAnnulation == cacHistorique) continue;
            if (annulation->GenreCauseAnnulation == cacPourFairePlace &&
                AConserverAnnulationsPourFairePlace) {
                pourFairePlace = true;
                continue;
            }
            if ((annulation->DomaineAnnulation * ADomaineConcerne).EstVide()) continue;
            ouvrir();
            DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(a, ADomaineConcerne,
                                                                             TypeDomaine());
        }
        if (pourFairePlace) {
            ouvrir();
            MettreAJourAnnulationsPourFairePlace(ADomaineConcerne);
        }
    }
    if (transaction) transaction->Valider();
}

// --- cancelling and un-cancelling one course ---

namespace {

// The causes that still keep a course away once another cause is lifted.
constexpr TypeCausesAnnulationCours CausesGardantLeCoursAnnule{
    cacAbsence,    cacManuelle,   cacPourFairePlace,
    cacTemporaire, cacHistorique, cacDorvaneSuperposition};

} // namespace

// A place off the grid falls on no day.
TypeDomaine TServiceSubstitutDirect::DomaineFerieDeLaPlace(uint32_t APlace,
                                                           TypeDomaine ADomaine) const {
    TBaseViVur &b = *BaseViVur();
    TypeDomaine r;
    if (APlace >= b.ParametresGrille->GetPlacesParCycle()) return r;
    // Asked week by week, as the same place can fall on a holiday in one week and on a working day
    // in the next.
    for (uint32_t cycle = 1; cycle <= 62; ++cycle)
        if (ADomaine.Contient(cycle) &&
            b.RequetesJourFerie->EstPlaceFerieEnSemaine(int32_t(APlace), int32_t(cycle), true))
            r.AjouterCycle(cycle);
    return r;
}

// Cancels a course over some weeks for a given cause. A normal or history course receives a
// cancellation, and ADomaineAnnule reports the weeks newly cancelled. A substitute is not
// cancelled: it loses the weeks through EnleverDomaineSubstitut, and ADomaineAnnule stays empty.
void TServiceSubstitutDirect::AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           TypeOptionsAnnulationCours AOptions,
                                           TypeDomaine &ADomaineAnnule,
                                           TCardinalDynArray &ASubstitutsCrees) {
    ADomaineAnnule = TypeDomaine();
    ASubstitutsCrees.clear();
    if (ADomaine.EstVide()) return;
    TBaseViVur &b = *BaseViVur();
    // The request is narrowed before any write. With {11,12,13,14} asked, 11 locked, 13 not worked
    // and the place on a holiday in 14, only {12} goes on. If nothing remains, the method returns
    // without opening a transaction.
    TypeDomaine d = AOptions.Contient(cForcerCyclesVerrouillees)
                        ? ADomaine
                        : ADomaine - b.ParametresConfiguration->GetDomaineVerrouCycles();
    if (AOptions.Contient(cInterdireAnnulationSousJoursFeries) && !d.EstVide()) {
        d = d - b.RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
        // A missing course is refused by the reading below.
        if (b.XiCours->Existe(ACoursInitial))
            d = d - DomaineFerieDeLaPlace(b.XiCours->GetPlace(ACoursInitial), d);
    }
    if (d.EstVide()) return;

    TGardeTransaction transaction(OuvrirTransaction());
    TypeCours c = LireCoursExistant(ACoursInitial);
    // A substitute waits unposed while it loses its weeks; its own state comes back on every
    // path, EnEchec included.
    std::optional<TypeEtatCours> etatSauve;
    // Reads the row afresh and restores the state alone, so that other changes made meanwhile are
    // not overwritten. The exchange empties etatSauve: if the normal path has restored the state
    // and a later call throws, the handler does not do it a second time.
    const auto restaurerEtat = [&] {
        if (!etatSauve || !b.XiCours->Existe(ACoursInitial)) return;
        TypeCours r = b.XiCours->GetExistant(ACoursInitial);
        r.Etat = *std::exchange(etatSauve, std::nullopt);
        DoModifierCours(ACoursInitial, r);
    };
    try {
        TypeDomaine dejaNonAssure;
        switch (c.StatutCours) {
        case EnseignementRemplacement:
            etatSauve = c.Etat;
            c.Etat = APoser;
            DoModifierCours(ACoursInitial, c);
            break;
        case EnseignementNormal:
        case EnseignementHistorique:
            // Read before the new cancellation is written, otherwise the weeks added here would
            // count as already lost and no substitute would be made for them.
            dejaNonAssure = b.RequetesSubstituts->DomaineCoursNonAssure(
                ACoursInitial, DomaineComplet, ToutesCausesAnnulation);
            // Weeks already cancelled for the same cause and number are withdrawn. Asking for
            // {4,5} when 4 is already cancelled by that absence adds and reports only {5}.
            d = d - b.XiAnnulationCours->DomaineAnnulation(ACoursInitial, AGenreCauseAnnulation,
                                                           ANumeroCauseAnnulation);
            if (!d.EstVide())
                DonnerService<IServiceAnnulationCours>(b)->AjouterPourLeCours(
                    ACoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation, d);
            ADomaineAnnule = d;
            break;
        default: Refuser(ServiceSubstitutDirect_RS_StatutCoursNonSupporte);
        }
        // Only weeks on which the course was still held call for substitutes. For a substitute
        // being cancelled dejaNonAssure is empty, so all the weeks count.
        const TypeDomaine perdues = d - dejaNonAssure;
        // Two kinds of substitutes can follow an absence: the parts of the course before and after
        // it, and, if enough people remain, a course during the absence without the missing ones.
        if (AOptions.Contient(cCreerSubstitutsAutomatiquesSiAbsence) &&
            AGenreCauseAnnulation == cacAbsence && !perdues.EstVide()) {
            ASubstitutsCrees =
                CreerSubstitutsHorsAbsence(true, ACoursInitial, ANumeroCauseAnnulation, perdues);
            if (MaintenirCoursSansRessourcesAbsentes(ACoursInitial, ANumeroCauseAnnulation,
                                                     perdues))
                ASubstitutsCrees.append(MaintenirCoursPendantAbsence(
                    true, ACoursInitial, ANumeroCauseAnnulation, perdues));
        }
        if (etatSauve) {
            // The state goes back before the weeks are taken, because trimming copies the row it
            // reads and would write the waiting state back.
            restaurerEtat();
            EnleverDomaineSubstitut(ACoursInitial, d, 0, cForcerCyclesSaufVerrouilles);
        }
    } catch (...) {
        restaurerEtat();
        throw;
    }
    transaction.Valider();
}

// Lifts a cancellation and, for an absence, puts the course back in place. Returns false only when
// room could not be made for it; the cancellation is lifted and committed all the same, and the
// last re-examination then settles what stands in the way. Having nothing to lift counts as
// success.
bool TServiceSubstitutDirect::DesannulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool ASupprimerSubstitutsStandardSiAbsence) {
    // Making-room cancellations depend on what stands on the grid. They are lifted by
    // MettreAJourAnnulationsPourFairePlace when the way is clear, not on demand.
    if (AGenreCauseAnnulation == cacPourFairePlace)
        Refuser(ServiceSubstitutDirect_RS_FairePlaceNonDesannulable);
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = b.XiCours->GetExistant(ACoursInitial);
    if (c.StatutCours != EnseignementNormal && c.StatutCours != EnseignementHistorique)
        Refuser(ServiceSubstitutDirect_RS_SeulsNormauxDesannulables);
    // Read before the removal, since the weeks really given back are worked out from what was
    // cancelled at that point.
    const TypeDomaine annulees = b.XiAnnulationCours->DomaineAnnulation(
        ACoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation);
    if (annulees.EstVide()) return true;

    bool retour = true;
    TGardeTransaction transaction(OuvrirTransaction());
    TVerrouMajAnnulations verrou(*this);
    DonnerService<IServiceAnnulationCours>(b)->EnleverPourLeCours(
        ACoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaine);
    if (ASupprimerSubstitutsStandardSiAbsence) {
        // The weeks the course truly gets back. With {6,7,8} cancelled by the absence, ADomaine
        // {7,8} and week 8 also cancelled by hand, only {7} is returned, and the substitutes of
        // week 8 stay.
        const TypeDomaine rendues =
            annulees * ADomaine - b.XiAnnulationCours->DomaineAnnuleDuCoursSelonCauses(
                                      ACoursInitial, CausesGardantLeCoursAnnule);
        if (AGenreCauseAnnulation == cacAbsence && ANumeroCauseAnnulation != 0 &&
            !rendues.EstVide()) {
            // Same walk as at the cancellation, with ACreer false: identical substitutes are
            // looked for and lose the weeks instead of being created.
            CreerSubstitutsHorsAbsence(false, ACoursInitial, ANumeroCauseAnnulation, rendues);
            if (EstCoursEnCoEnseignement(ACoursInitial))
                MaintenirCoursPendantAbsence(false, ACoursInitial, ANumeroCauseAnnulation, rendues);
            for (const uint32_t s :
                 AccesServiceSubstitut(b)->RemplacantsSurPlacePourCours(ACoursInitial, rendues))
                if (b.XiCours->Existe(s))
                    EnleverDomaineSubstitut(s, rendues, 0, cForcerCyclesSaufVerrouilles);
            // The course returns without forcing, so any refusing obstacle raises. The failure is
            // absorbed here, to let the other courses of a batch go on.
            try {
                FairePlaceSubstitut(ACoursInitial, rendues, b.XiCours->GetPlace(ACoursInitial),
                                    c.Duree, cForcerNon, 0, TypeDomaine(), false, false);
            } catch (const EErreurPoseSubstitut &) {
                retour = false;
            }
            MettreAJourAnnulationsPourFairePlace(rendues);
        }
    }
    verrou.Liberer();
    transaction.Valider();
    return retour;
}

// --- the substitutes kept around an absence ---

TServiceSubstitutDirect::TBornesAbsence
TServiceSubstitutDirect::BornesAbsence(uint32_t AAbsence) const {
    TBaseViVur &b = *BaseViVur();
    const TypeAbsenceRessource *a = b.XiAbsenceRessource->Get(AAbsence);
    // An absence is required: number 0 and an unknown number are both refused before the row is
    // read.
    if (AAbsence == 0 || !a)
        throw EReferenceInvalide(
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_PassageEnArgument));
    TBornesAbsence r;
    int32_t semaine = 0;
    bool trouve = false;
    // The bounds are stored as places of the whole year; they are turned into a week and a place
    // inside that week. The variable semaine serves both conversions, so the first week has to be
    // saved before the second call.
    r.PlaceDebut = uint32_t(
        b.RequetesPlaces->PlaceCycleDePlaceAnnuelle(int32_t(a->PlaceDebut), semaine, trouve));
    r.SemaineDebut = uint32_t(semaine);
    r.PlaceFin = uint32_t(
        b.RequetesPlaces->PlaceCycleDePlaceAnnuelle(int32_t(a->PlaceFin), semaine, trouve));
    r.SemaineFin = uint32_t(semaine);
    return r;
}

// Last place of a week, counted from 0 and inclusive: 6 days of 10 places give 60 places and the
// answer 59. A negative day count is brought to 0 before the unsigned conversion, and a week
// without places answers 0 instead of wrapping round.
uint32_t TServiceSubstitutDirect::DernierePlaceSemaine(uint32_t ASemaine) const {
    TBaseViVur &b = *BaseViVur();
    const double jours = b.RequetesDatesCycles->DernierJourSemaine(int32_t(ASemaine)) -
                         b.RequetesDatesCycles->PremierJourSemaine(int32_t(ASemaine)) + 1;
    const uint32_t places = uint32_t(std::max(jours, 0.0)) * b.ParametresGrille->GetPlacesParJour();
    return places == 0 ? 0 : places - 1;
}

// Makes, or takes back when ACreer is false, the parts of the course lying outside the absence.
// For an absence from place 23 of week 10 to place 12 of week 12, week 10 is cut by places 23 to
// its last one, week 12 by places 0 to 12, and week 11 gives nothing.
TCardinalDynArray TServiceSubstitutDirect::CreerSubstitutsHorsAbsence(bool ACreer, uint32_t ACours,
                                                                      uint32_t AAbsence,
                                                                      TypeDomaine ASemaines) {
    const TBornesAbsence a = BornesAbsence(AAbsence);
    TCardinalDynArray r;
    if (a.SemaineDebut != a.SemaineFin) {
        // The weeks in between lie wholly inside the absence.
        if (ASemaines.Contient(a.SemaineDebut))
            r.append(CreerPartiesHorsAbsence(ACreer, ACours, a.PlaceDebut,
                                             DernierePlaceSemaine(a.SemaineDebut), a.SemaineDebut));
        if (ASemaines.Contient(a.SemaineFin))
            r.append(CreerPartiesHorsAbsence(ACreer, ACours, 0, a.PlaceFin, a.SemaineFin));
    } else if (ASemaines.Contient(a.SemaineDebut))
        r.append(CreerPartiesHorsAbsence(ACreer, ACours, a.PlaceDebut, a.PlaceFin, a.SemaineDebut));
    return r;
}

// Cuts one week's session around the absence and handles up to two pieces. A course on places 20
// to 23 with an absence on 21 and 22 leaves place 20 before and place 23 after.
TCardinalDynArray TServiceSubstitutDirect::CreerPartiesHorsAbsence(bool ACreer, uint32_t ACours,
                                                                   uint32_t APlaceDebut,
                                                                   uint32_t APlaceFin,
                                                                   uint32_t ASemaine) {
    TBaseViVur &b = *BaseViVur();
    TypeDecoupageAutourAbsence parties;
    TCardinalDynArray r;
    // Both bounds belong to the absence, hence the + 1: places 21 to 22 make a duration of 2. When
    // the cut does not apply, no part is made.
    if (!DecouperAutourAbsence(b.XiCours->GetPlace(ACours), b.XiCours->GetExistant(ACours).Duree,
                               APlaceDebut, APlaceFin - APlaceDebut + 1, parties))
        return r;
    if (parties.DureeAvant > 0)
        if (const uint32_t s = CreerPartieSubstitut(ACreer, ACours, parties.PlaceAvant,
                                                    parties.DureeAvant, ASemaine))
            r.append(s);
    if (parties.DureeApres > 0)
        if (const uint32_t s = CreerPartieSubstitut(ACreer, ACours, parties.PlaceApres,
                                                    parties.DureeApres, ASemaine))
            r.append(s);
    return r;
}

// Creates one part, or looks for its like to remove it. Removal answers 0 like a failed creation,
// so the lists built by the callers hold only courses that were created.
uint32_t TServiceSubstitutDirect::CreerPartieSubstitut(bool ACreer, uint32_t ACours,
                                                       uint32_t APlace, uint32_t ADuree,
                                                       uint32_t ASemaine) {
    TypeDomaine semaine;
    semaine.AjouterCycle(ASemaine);
    // A part that cannot be made for a business reason is left out; anything else is a fault
    // and takes the cancellation back with it.
    try {
        if (ACreer)
            return CreerSubstitutPlace(ACours, semaine, semaine, APlace, ADuree, cForcerNon,
                                       TypeDomaine(), cRolePourSubstitut, false);
        EnleverSubstitutsIdentiques(ACours, ACours, semaine, APlace, ADuree);
    } catch (const EExceptionSerialisable &) {}
    return 0;
}

// Creates, or takes back, the course held during the absence without the missing resources. An
// absence over weeks 10 to 14 gives at most three substitutes: one for week 10 from its first
// absent place, one for week 14 up to its last, and one shared by 11, 12 and 13.
TCardinalDynArray TServiceSubstitutDirect::MaintenirCoursPendantAbsence(bool ACreer,
                                                                        uint32_t ACours,
                                                                        uint32_t AAbsence,
                                                                        TypeDomaine ASemaines) {
    const TBornesAbsence a = BornesAbsence(AAbsence);
    TCardinalDynArray r;
    const auto ajouter = [&](TypeDomaine ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin) {
        if (const uint32_t s = CreerSubstitutSansRessourcesAbsentes(
                ACreer, ACours, ADomaine, APlaceDebut, APlaceFin, AAbsence))
            r.append(s);
    };
    const auto une = [](uint32_t ASemaine) {
        TypeDomaine d;
        d.AjouterCycle(ASemaine);
        return d;
    };
    if (a.SemaineDebut != a.SemaineFin) {
        if (ASemaines.Contient(a.SemaineDebut))
            ajouter(une(a.SemaineDebut), a.PlaceDebut, DernierePlaceSemaine(a.SemaineDebut));
        if (ASemaines.Contient(a.SemaineFin)) ajouter(une(a.SemaineFin), 0, a.PlaceFin);
        TypeDomaine milieu;
        // Only the asked weeks enter the shared substitute. If none of the middle weeks is asked
        // for, or the absence covers two adjacent weeks, milieu stays empty and nothing is made.
        for (uint32_t w = a.SemaineDebut + 1; w < a.SemaineFin; ++w)
            if (ASemaines.Contient(w)) milieu.AjouterCycle(w);
        // The middle weeks share one substitute: the last place of the first of them.
        if (!milieu.EstVide()) ajouter(milieu, 0, DernierePlaceSemaine(a.SemaineDebut + 1));
    } else
        ajouter(une(a.SemaineDebut), a.PlaceDebut, a.PlaceFin);
    return r;
}

// Works on the overlap between the course and the absence. A temporary copy of that length is
// stripped of the absent resources, then either posed or used as the pattern for finding the
// substitutes to remove. Returns 0 in removal mode, without overlap, or when posing fails for a
// business reason.
uint32_t TServiceSubstitutDirect::CreerSubstitutSansRessourcesAbsentes(bool ACreer, uint32_t ACours,
                                                                       TypeDomaine ASemaines,
                                                                       uint32_t APlaceDebut,
                                                                       uint32_t APlaceFin,
                                                                       uint32_t AAbsence) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t place = b.XiCours->GetPlace(ACours);
    // fin is exclusive. A course at place 20 for 4 places and an absence from 22 to 30 give debut
    // 22 and fin min(31, 24) = 24, so a substitute of 2 places. If debut reaches fin there is no
    // overlap.
    const uint32_t debut = std::max(APlaceDebut, place);
    const uint32_t fin = std::min(APlaceFin + 1, place + b.XiCours->GetExistant(ACours).Duree);
    if (debut >= fin) return 0;
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    const uint32_t t = api->CreerSubstitutTmp(ACours, ASemaines, ASemaines, fin - debut);
    uint32_t r = 0;
    AvecSubstitutTmp(*api, t, [&] {
        try {
            TypeEnsemblesRessources absentes;
            b.RequetesAbsenceRessource->RessourcesConcerneesParAbsence(AAbsence, absentes);
            SupprimerRelationsDeRessources(b, t, absentes, ASemaines, false);
            if (ACreer) {
                // PoserSubstitutTmp sets its reference to 0 when that course disappears, so it
                // gets a copy. The last resource may not be removed here: a copy with no resource
                // on some week is refused and the result is 0.
                uint32_t reference = ACours;
                r = PoserSubstitutTmp(t, reference, ASemaines, debut, false, cForcerNon,
                                      TypeDomaine());
            } else
                EnleverSubstitutsIdentiques(ACours, t, ASemaines, debut, fin - debut);
        } catch (const EExceptionSerialisable &) {
            r = 0;
        }
    });
    return r;
}

// Each substitute of the course found equal to the reference gives up the weeks, locked ones
// excepted. The reference's resources are read once for the whole walk.
void TServiceSubstitutDirect::EnleverSubstitutsIdentiques(uint32_t ACours, uint32_t AReference,
                                                          TypeDomaine ASemaines, uint32_t APlace,
                                                          uint32_t ADuree) {
    TBaseViVur &b = *BaseViVur();
    std::unique_ptr<TRessourcesReference> reference;
    for (const uint32_t s : b.XiRelationCoursSubstitut->SubstitutsDuCours(ACours))
        if (b.XiCours->Existe(s) && SubstitutsIdentiques(AReference, s, APlace, ADuree, reference))
            EnleverDomaineSubstitut(s, ASemaines, 0, cForcerCyclesSaufVerrouilles);
}

// True when the course has at least one resource of these kinds and the absence covers them all.
// With teachers 4 and 9 on the course, an absence of 4 alone gives false and an absence of both
// gives true; a course without such a resource gives false.
bool TServiceSubstitutDirect::AbsenceRetireTousRessourcesDeGenres(
    uint32_t ACours, uint32_t AAbsence, TypeDomaine ASemaines, TypeGenresRessource AGenres) const {
    TBaseViVur &b = *BaseViVur();
    TypeEnsemblesRessources absentes;
    b.RequetesAbsenceRessource->RessourcesConcerneesParAbsence(AAbsence, absentes);
    bool uneAuMoins = false;
    for (int32_t g = 0; g < NombreGenresRessource; ++g) {
        const auto genre = TypeGenreRessource(g);
        if (!AGenres.Contient(genre)) continue;
        for (const uint32_t n :
             b.XiRelationCoursRessource->RessourcesDuCours(ACours, genre, ASemaines, false, true)) {
            if (!absentes[genre].Contains(n)) return false;
            uneAuMoins = true;
        }
    }
    return uneAuMoins;
}

// Decides whether the course can still be held despite the absence. A missing class or part needs
// another class or part to remain; a missing teacher needs a remaining teacher and a co-taught
// course; missing staff need a teacher or staff member left. Other kinds of resource never keep
// the course.
bool TServiceSubstitutDirect::MaintenirCoursSansRessourcesAbsentes(uint32_t ACours,
                                                                   uint32_t AAbsence,
                                                                   TypeDomaine ASemaines) const {
    using G = TypeGenreRessource;
    TBaseViVur &b = *BaseViVur();
    const TypeAbsenceRessource *a = b.XiAbsenceRessource->Get(AAbsence);
    if (!a) return false;
    const G genre = a->GenreRessource;
    if ((genre == G::Classe || genre == G::PartieDivision) &&
        !AbsenceRetireTousRessourcesDeGenres(ACours, AAbsence, ASemaines,
                                             TypeGenresRessource{G::Classe, G::PartieDivision}))
        return true;
    if (genre == G::Professeur &&
        !AbsenceRetireTousRessourcesDeGenres(ACours, AAbsence, ASemaines,
                                             TypeGenresRessource{G::Professeur}) &&
        EstCoursEnCoEnseignement(ACours))
        return true;
    if (genre == G::Personnel)
        return !AbsenceRetireTousRessourcesDeGenres(
            ACours, AAbsence, ASemaines, TypeGenresRessource{G::Professeur, G::Personnel});
    return false;
}

// For a substitute the question is put to the normal course it stands for, over the weeks of the
// link, and the answer is false when it has none. Any other course is examined over DomainePlein.
bool TServiceSubstitutDirect::EstCoursEnCoEnseignement(uint32_t ACours) const {
    TBaseViVur &b = *BaseViVur();
    uint32_t cours = ACours;
    TypeDomaine semaines = DomainePlein;
    if (b.XiCours->GetExistant(ACours).StatutCours == EnseignementRemplacement) {
        cours = b.XiRelationCoursSubstitut->CoursNormalDuSubstitut(ACours);
        semaines = b.XiRelationCoursSubstitut->DomaineDuSubstitut(ACours);
        if (cours == 0) return false;
    }
    return b.XiRelationCoursRessource->EstRessourcePartageeEnCoEnseignement(cours, semaines);
}

// Clears the changes made over some weeks for the whole timetable: substitutes first, then
// cancellations, then history courses if asked.
void TServiceSubstitutDirect::SupprimerAmenagementsSurDomaine(TypeDomaine ADomaine,
                                                              bool AAvecHistoriques) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(OuvrirTransaction());
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    const TPtr<IServiceCoursDirect> cours = DonnerService<IServiceCoursDirect>(b);
    // Both locks stay on during the mass removal, so that neither a merge nor a re-examination
    // runs after each course on a half-cleared timetable.
    api->VerrouillerMajAnnulationsPourFairePlace();
    cours->VerrouillerCompactage(1, {});
    // Both locks go back on every path, compaction first: the making-room update then runs
    // on the timetable as it is left.
    const auto liberer = [&] {
        cours->VerrouillerCompactage(-1, {});
        api->DeverrouillerMajAnnulationsPourFairePlace();
    };
    PuisTerminer(
        [&] {
            for (const uint32_t s : b.XiCours->CoursDuStatut(EnseignementRemplacement))
                if (b.XiCours->Existe(s) && !(b.XiCours->GetDomaineCours(s) * ADomaine).EstVide())
                    EnleverDomaineSubstitut(s, ADomaine, 0, cForcerCyclesMemeVerrouilles);
            DonnerService<IServiceAnnulationCours>(b)->SupprimerToutesSurDomaine(ADomaine);
        },
        liberer);
    // Comes after the locks are released but inside the same transaction, so a failure here also
    // brings back the substitutes and cancellations.
    if (AAvecHistoriques)
        DonnerService<IServiceCoursHistorique>(b)->SupprimerLesHistorisations(ADomaine);
    transaction.Valider();
}
TPtr<IResultat> TServiceSubstitutDirect::MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours, TypeDomaine ADomaine,
    TypeOptionOperationTableau AOption) {
    // The transaction exists only under OOT_AnnulerSiErreur. Under the other options a failing
    // course does not take the earlier ones back with it.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction());
    const TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t ACours) {
            MaintenirAbsencesDeCoursDeCoEnseignementAVenir(ADateEffet, ACours, ADomaine);
        },
        ATableauCours, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiCours);
    if (transaction) transaction->Valider();
    return r;
}

// For each teacher absence that cancels the course on the weeks covered by the effect date,
// creates the substitute held by the remaining teachers. It does nothing when all the teachers are
// absent or the course is not co-taught.
void TServiceSubstitutDirect::MaintenirAbsencesDeCoursDeCoEnseignementAVenir(
    const TypeDateEffet &ADateEffet, uint32_t ACours, TypeDomaine ADomaine) {
    using G = TypeGenreRessource;
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine semaines =
        ADomaine * b.RequetesCours->DomaineDuCoursSelonDates(ACours, ADateEffet);
    // Only a teacher's absence can leave a co-taught course with someone to hold it.
    for (const uint32_t a : b.XiAnnulationCours->AbsencesAnnulantLeCours(
             ACours, semaines, TypeGenresRessource{G::Professeur}))
        if (!AbsenceRetireTousRessourcesDeGenres(ACours, a, semaines,
                                                 TypeGenresRessource{G::Professeur}) &&
            EstCoursEnCoEnseignement(ACours))
            MaintenirCoursPendantAbsence(true, ACours, a, semaines);
}

// --- what hangs on courses, carried to another ---

void TServiceSubstitutDirect::TransfererInfosCours(uint32_t ASource, uint32_t ACible,
                                                   TypeDomaine ADomaine, bool AAvecMemos) {
    TBaseViVur &b = *BaseViVur();
    // Nothing to carry, or one of the two courses gone, is a normal outcome and not an error.
    if (ADomaine.EstVide() || !b.XiCours->Existe(ASource) || !b.XiCours->Existe(ACible)) return;
    TransfererAmenagements(ASource, ACible, ADomaine, AAvecMemos);
    const TCardinalDynArray annulations = b.XiAnnulationCours->AnnulationsDuCours(ASource);
    if (annulations.isEmpty()) return;
    const TPtr<IServiceAnnulationCours> service = DonnerService<IServiceAnnulationCours>(b);
    // Each cancellation is added to the target with its own cause, limited to the weeks in common:
    // one on {4,5,6} with ADomaine {6,7} gives {6}. The row is copied because adding writes to the
    // same table, and the source keeps its own cancellation.
    for (const uint32_t a : annulations) {
        const TypeAnnulationCours r = b.XiAnnulationCours->GetExistant(a);
        const TypeDomaine semaines = r.DomaineAnnulation * ADomaine;
        if (!semaines.EstVide())
            service->AjouterPourLeCours(ACible, r.GenreCauseAnnulation, r.NumeroCauseAnnulation,
                                        semaines);
    }
}

// Gives ACible the link that AAncien has with the normal course ACours, over the shared weeks: an
// old link on {5,6} with ADomaine {6,7} passes on {6}. The old link is not removed here.
void TServiceSubstitutDirect::TransfererLienCours(uint32_t ACours, uint32_t AAncien,
                                                  uint32_t ACible, TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
    const uint32_t ancien = liens.RelationNormalSubstitut(ACours, AAncien);
    if (ancien == 0 || !b.XiCours->Existe(ACible)) return;
    const TypeDomaine semaines = liens.GetDomaine(ancien) * ADomaine;
    if (semaines.EstVide()) return;
    const TPtr<IServiceRelationCoursSubstitut> service =
        DonnerService<IServiceRelationCoursSubstitut>(b);
    // An existing link is widened rather than doubled, and nothing is written when it already
    // covers the weeks.
    if (const uint32_t l = liens.RelationNormalSubstitut(ACours, ACible)) {
        if (!(semaines <= liens.GetDomaine(l)))
            service->ModifierDomaine(l, TypeDomaine(), semaines);
    } else {
        uint32_t cree = 0;
        service->Creer(ACours, ACible, semaines, cree);
    }
}

// --- creating and posing substitutes ---

namespace {

bool EstCoursNormalOuHistorique(TypeStatutCours AStatut) {
    return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}

constexpr TypeGenreRessource GenresDeCours[] = {
    TypeGenreRessource::Professeur,     TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
    TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle,  TypeGenreRessource::Personnel,
    TypeGenreRessource::Materiel};

void Reunir(TypeEnsemblesRessources &A, const TypeEnsemblesRessources &B) {
    for (size_t g = 0; g < A.size(); ++g) A[g].Add(B[g]);
}

// The rights precisions on a course as comparable triples (kind of right, kind and number of
// the holder), sorted.
QList<std::tuple<int, int, uint32_t>> TriplesPrecisions(const TBaseViVur &ABase, uint32_t ACours) {
    QList<std::tuple<int, int, uint32_t>> r;
    for (const uint32_t p : ABase.XiPrecisionDroit->PrecisionsDuCours(ACours)) {
        const TypePrecisionDroit &x = ABase.XiPrecisionDroit->GetExistant(p);
        r.append({int(x.Genre), int(x.Pour.Genre), x.Pour.NumeroPour});
    }
    std::sort(r.begin(), r.end());
    return r;
}

// The grid's places per day; a grid without places is refused before anything divides by it.
uint32_t PlacesParJourVerifiees(const TBaseViVur &ABase) {
    const uint32_t j = ABase.ParametresGrille->GetPlacesParJour();
    if (j == 0) Refuser(ServiceSubstitutDirect_RS_DepasseGrille);
    return j;
}

} // namespace

uint32_t TServiceSubstitutDirect::CreerSubstitutPlace(
    uint32_t ACoursNormal, TypeDomaine ADomaineAnnule, TypeDomaine ADomaineSubstitue,
    uint32_t APlace, uint32_t ADuree, TypeForcageSubstitut AForcer,
    TypeDomaine AReannulationImmediate, TypeRoleSubstitut ARole, bool AEnleverRessourcesGenantes) {
    // For callers that do not need to know which resources were left out: the set starts empty and
    // its final content is dropped.
    TypeEnsemblesRessources exclues;
    return CreerSubstitutPlace(ACoursNormal, ADomaineAnnule, ADomaineSubstitue, APlace, ADuree,
                               AForcer, AReannulationImmediate, ARole, AEnleverRessourcesGenantes,
                               exclues);
}

// Creates a placed substitute, history or permanence course from a model course. Without forcing,
// room is made first for a temporary copy, so a refusal comes before the real course exists. With
// forcing, the course is written first and then pushes away what is in its way. AExclues goes in
// as the resources to leave out and comes back completed.
uint32_t TServiceSubstitutDirect::CreerSubstitutPlace(
    uint32_t ACoursNormal, TypeDomaine ADomaineAnnule, TypeDomaine ADomaineSubstitue,
    uint32_t APlace, uint32_t ADuree, TypeForcageSubstitut AForcer,
    TypeDomaine AReannulationImmediate, TypeRoleSubstitut ARole, bool AEnleverRessourcesGenantes,
    TypeEnsemblesRessources &AExclues) {
    TBaseViVur &b = *BaseViVur();
    const bool versPermanence =
        ARole == cRolePourPermanence || ARole == cRolePourPermanenceSansProfs;
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(
        versPermanence ? opcPermanence : opcCreation, b);
    const TypeCours modele = LireCoursExistant(ACoursNormal);
    if (ADuree == 0 || APlace >= b.ParametresGrille->GetPlacesParCycle() ||
        ADomaineSubstitue.EstVide() || modele.Parente == CoursPere)
        Refuser(ServiceSubstitutDirect_RS_CreationImpossible);
    // Only weeks held by the model can be taken from it. An empty ADomaineAnnule passes this test
    // and gives a course without relations, memos or link.
    if (!(ADomaineAnnule <= modele.DomaineCours))
        Refuser(ServiceSubstitutDirect_RS_DomaineDepasseNormal);
    const bool historique = ARole == cRolePourHistorique;
    if (historique && modele.StatutCours != EnseignementNormal)
        Refuser(ServiceSubstitutDirect_RS_HistoriserNormaux);
    if (!historique && !AReannulationImmediate.EstVide())
        Refuser(ServiceSubstitutDirect_RS_ReannulationHistoriques);

    // Kept apart from ARole because it can change: without forcing, a permanence without teachers
    // becomes a plain one when the course has neither class nor part over the weeks, and its
    // teachers are then kept.
    TypeRoleSubstitut role = ARole;
    // The resources the caller leaves out go with those found in the way.
    TypeEnsemblesRessources locales = AExclues;
    TGardeTransaction transaction(OuvrirTransaction());
    TVerrouMajAnnulations verrou(*this);
    if (AEnleverRessourcesGenantes)
        RessourcesGenantesSubstitut(ACoursNormal, ADomaineAnnule, ADomaineSubstitue, APlace, ADuree,
                                    locales);
    const TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    if (AForcer == cForcerNon) {
        // Room is made before the course exists, for a copy that stands nowhere.
        if (role == cRolePourPermanenceSansProfs &&
            relations.NombreRessourcesDuCours(ACoursNormal, TypeGenreRessource::Classe,
                                              ADomaineSubstitue, false) == 0 &&
            relations.NombreRessourcesDuCours(ACoursNormal, TypeGenreRessource::PartieDivision,
                                              ADomaineSubstitue, false) == 0)
            role = cRolePourPermanence;
        const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
        const uint32_t tmp =
            api->CreerSubstitutTmp(ACoursNormal, ADomaineAnnule, ADomaineSubstitue, ADuree);
        // Whatever happens to the temporary copy, it must be released: by the handler when room
        // cannot be made, by the line after it otherwise.
        try {
            if (role == cRolePourPermanenceSansProfs)
                for (const uint32_t p :
                     relations.RessourcesDuCours(ACoursNormal, TypeGenreRessource::Professeur,
                                                 ADomaineSubstitue, false, true))
                    locales[TypeGenreRessource::Professeur].Add(p);
            // The copy must hold only what the final course will hold, or room would be made for
            // resources that are then left out.
            if (AEnleverRessourcesGenantes || role == cRolePourPermanenceSansProfs)
                SupprimerRelationsDeRessources(b, tmp, locales, ADomaineSubstitue, false);
            if (historique) {
                // The analysis of a history course wants a history course and no course left
                // out: the normal course it replaces is in its way like any other.
                TypeCours t = b.XiCours->GetExistant(tmp);
                t.StatutCours = EnseignementHistorique;
                b.XiCours->Modifier(tmp, t);
                // The ignored course is 0 because the history mode of FairePlaceSubstitutListe
                // refuses a non-empty list of ignored courses. The other call below ignores the
                // normal course over the weeks being replaced.
                FairePlaceSubstitut(tmp, ADomaineSubstitue, APlace, ADuree, AForcer, 0, {}, false,
                                    true);
            } else
                FairePlaceSubstitut(tmp, ADomaineSubstitue, APlace, ADuree, AForcer, ACoursNormal,
                                    ADomaineAnnule, false, false);
            // If every resource was in the way, the stripped copy has no relation left on these
            // weeks and the creation is refused instead of giving an empty course.
            if (AEnleverRessourcesGenantes &&
                relations.RelationsDuCoursSurDomaine(tmp, ADomaineSubstitue).isEmpty())
                throw EErreurPoseSubstitutSansRessource();
        } catch (...) {
            api->LibererSubstitutTmp(tmp);
            throw;
        }
        api->LibererSubstitutTmp(tmp);
    }

    // Read again because making room may have changed the course. The subject and the permanence
    // flag still come from modele, the state at the start.
    const TypeCours n = LireCoursExistant(ACoursNormal);
    TypeCours r;
    b.XiCours->ValeursParDefautDe(r);
    switch (role) {
    case cRolePourPermanence:
    case cRolePourPermanenceSansProfs:
    case cRolePourPermanenceEnlevee: r.StatutCours = EnseignementRemplacement; break;
    case cRolePourHistorique: r.StatutCours = EnseignementHistorique; break;
    // The substitute of a normal or history course becomes a replacement. A model that is already
    // a substitute passes its own status on.
    case cRolePourSubstitut:
        r.StatutCours =
            EstCoursNormalOuHistorique(n.StatutCours) ? EnseignementRemplacement : n.StatutCours;
        break;
    }
    r.Duree = ADuree;
    r.Place = APlace;
    r.DomaineCours = ADomaineSubstitue;
    r.DomainePotentiel = ADomaineSubstitue;
    r.Periode = TypeGenrePeriode::SemaineAB;
    r.ChoixSemaine = TypeChoixSemaine{S1, S2};
    r.Etat = Pose;
    // Set for the permanence roles, cleared when the permanence is being lifted, inherited from
    // the model in the other roles.
    r.EstPermanence =
        versPermanence || (role != cRolePourPermanenceEnlevee && modele.EstPermanence);
    r.NumeroMatiere = modele.NumeroMatiere;
    r.NumeroPonderation = n.NumeroPonderation;
    r.NumeroAlternance = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    // Only a history course takes over the roll-call weeks, cut down to its own weeks, and the
    // site. Its co-teaching flag is worked out for those weeks rather than copied.
    if (historique) {
        r.DomaineAppel = n.DomaineAppel * ADomaineSubstitue;
        r.DomaineAppelSaisieProprietaire = n.DomaineAppelSaisieProprietaire * ADomaineSubstitue;
        r.CoEnseignement =
            relations.EstRessourcePartageeEnCoEnseignement(ACoursNormal, ADomaineSubstitue);
        r.NumeroSite = n.NumeroSite;
    }
    // A permanence takes the permanence subject. When a permanence is lifted, that subject gives
    // way to the undesignated one, while a model with a different subject keeps it.
    if (role == cRolePourPermanence || role == cRolePourPermanenceSansProfs)
        r.NumeroMatiere = DonnerService<IServiceMatierePermanence>(b)->ChercherOuCreerPermanence();
    else if (role == cRolePourPermanenceEnlevee &&
             modele.NumeroMatiere ==
                 DonnerService<IServiceMatierePermanence>(b)->ChercherOuCreerPermanence())
        r.NumeroMatiere =
            DonnerService<IServiceMatiereNonDesignee>(b)->ChercherOuCreerNonDesignee();
    const uint32_t s = DoCreerCours(r);

    // Hands the full set of left-out resources to the caller, and to the transfer below, which
    // skips them. In the other cases AExclues keeps what the caller put in it.
    if (AEnleverRessourcesGenantes || role == cRolePourPermanenceSansProfs)
        for (const TypeGenreRessource g : GenresDeCours) AExclues[g] = locales[g];
    if (!ADomaineAnnule.EstVide()) {
        TransfererRelationsSauf(ACoursNormal, s, ADomaineAnnule, ADomaineSubstitue, &AExclues);
        if (versPermanence)
            DonnerService<IServiceMemoCours>(b)
                ->CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
                    ACoursNormal, ADomaineAnnule, s, ADomaineSubstitue);
        uint32_t normal = ACoursNormal;
        TypeDomaine semaines = ADomaineAnnule;
        // Links are made to a normal or history course. When the model is itself a substitute, the
        // new course is therefore linked to the normal course behind it, and if there is none no
        // link is made.
        if (!EstCoursNormalOuHistorique(n.StatutCours)) {
            const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
            normal = liens.CoursNormalDuSubstitut(ACoursNormal);
            const TypeDomaine domaineLiens = liens.DomaineDuSubstitut(ACoursNormal);
            semaines = ADomaineAnnule <= domaineLiens ? ADomaineAnnule : domaineLiens;
        }
        if (normal != 0) {
            uint32_t cree = 0;
            DonnerService<IServiceRelationCoursSubstitut>(b)->Creer(normal, s, semaines, cree);
        }
    }
    // The new course itself now asks for room. Weeks due to be cancelled again at once are left
    // out, so nothing is pushed away for a session that will not be held.
    if (AForcer != cForcerNon)
        FairePlaceSubstitut(s, ADomaineSubstitue - AReannulationImmediate, APlace, ADuree, AForcer,
                            0, {}, false, historique);
    // The merge keeps the course it is called on and deletes the ones it absorbs, so s remains the
    // right number to return.
    CompacterSubstitut(s);
    verrou.Liberer();
    transaction.Valider();
    return s;
}

// Copies the relations that meet ADepart; the source keeps its own. Each copy covers the whole of
// ADomaineCible, even if the original held only some of the weeks. A null AExclues leaves nothing
// out.
void TServiceSubstitutDirect::TransfererRelationsSauf(uint32_t ASource, uint32_t ACible,
                                                      TypeDomaine ADepart,
                                                      TypeDomaine ADomaineCible,
                                                      const TypeEnsemblesRessources *AExclues) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t alternance = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    for (const uint32_t n :
         b.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ASource, ADepart)) {
        TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(n);
        if (AExclues && (*AExclues)[rel.GenreRessource].Contains(rel.NumeroRessource)) continue;
        // Cleared so that the copy is created as a new row and does not carry the identifier of
        // the original.
        rel.Ident = 0;
        rel.NumeroCours = ACible;
        rel.DomaineRelation = ADomaineCible;
        rel.NumeroAlternance = alternance;
        DoCreerRelationCoursRessource(rel);
    }
}

// Turns a temporary course into a real one placed at APlace. Returns its number, or 0 when the
// creation is refused with a serialisable exception. ANumeroCoursRef works both ways: it is set to
// 0 if the reference course disappears during the operation.
uint32_t TServiceSubstitutDirect::PoserSubstitutTmp(uint32_t ANumeroSubstitut,
                                                    uint32_t &ANumeroCoursRef,
                                                    TypeDomaine ADomaineRemplace, uint32_t APlace,
                                                    bool AAutoriserEnleverDerniereRessource,
                                                    TypeForcageSubstitut AForcer,
                                                    TypeDomaine AReannulationImmediate) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours t = LireCoursExistant(ANumeroSubstitut);
    const TypeDomaine verrouillees = b.ParametresConfiguration->GetDomaineVerrouCycles();
    const bool memeVerrouilles = AForcer == cForcerCyclesMemeVerrouilles;
    // With {9,10} to replace and 10 locked, only {9} remains. If nothing remains while a reference
    // course is given, the request is refused, as no week of it could be replaced.
    const TypeDomaine remplace =
        memeVerrouilles ? ADomaineRemplace : ADomaineRemplace - verrouillees;
    if (remplace.EstVide() && ANumeroCoursRef != 0)
        throw EDomaineRefusePourCours(
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_RemplacementVerrouille));
    // Without forcing, one locked week is enough to refuse a substitute. A history course is
    // exempt.
    if (!memeVerrouilles && t.StatutCours != EnseignementHistorique &&
        !t.DomainePotentiel.EstDisjoint(verrouillees))
        throw EDomaineVerrouilleSubstitut(
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_SubstitutCycleVerrouille));
    if (APlace >= b.ParametresGrille->GetPlacesParCycle())
        Refuser(ServiceSubstitutDirect_RS_PlaceInvalide);
    if (!EstSubstitutOuHistorique(t.StatutCours))
        Refuser(ServiceSubstitutDirect_RS_SeulSubstitutTmp);
    // The weeks of all the relations are added up and must cover the course. A teacher on {9} and
    // a room on {10} cover {9,10}; with nothing on 10 the course is refused unless the caller
    // allows it.
    if (!AAutoriserEnleverDerniereRessource) {
        TypeDomaine couvertes;
        for (const uint32_t r : b.XiRelationCoursRessource->RelationsDuCoursSurDomaine(
                 ANumeroSubstitut, t.DomainePotentiel))
            couvertes = couvertes + b.XiRelationCoursRessource->GetExistant(r).DomaineRelation;
        if (!(t.DomainePotentiel <= couvertes))
            throw EDomaineRefusePourCours(
                ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_CyclesSansRessource));
    }
    // The reference may itself be a substitute. This call supplies the normal course to link to
    // and the weeks of the link; normal stays 0 when there is none.
    uint32_t normal = 0;
    TypeDomaine lies;
    AccesServiceSubstitut(b)->RemplacementCoursRefEnAnnulationCoursNormal(
        ANumeroCoursRef, ADomaineRemplace, normal, lies);
    // A substitute may not be linked on weeks its normal course does not hold. A history course is
    // exempt.
    if (normal != 0 && t.StatutCours != EnseignementHistorique &&
        !(lies <= b.XiCours->GetDomaineCours(normal)))
        throw EErreurPoseSubstitutHorsDomaineCours();

    // The room made is undone with the level when the course cannot be made: no course in the
    // way stays cancelled for a substitute that does not exist. The lock is declared after the
    // level so that its count is given back before the rollback restores the counter.
    TGardeTransaction niveau(OuvrirTransaction());
    TVerrouMajAnnulations verrou(*this);
    const TypeCours *reference = ANumeroCoursRef ? b.XiCours->Get(ANumeroCoursRef) : nullptr;
    // The soft lock is inherited from a replaced substitute only, and is read now because making
    // room may delete that reference.
    const bool souple =
        reference && reference->StatutCours == EnseignementRemplacement && reference->VerrouSouple;
    FairePlaceSubstitut(ANumeroSubstitut, t.DomainePotentiel - AReannulationImmediate, APlace,
                        t.Duree, AForcer, ANumeroCoursRef, remplace, false, false);
    // Making room can remove the last weeks of the reference, and the caller must not be left with
    // the number of a deleted course.
    if (ANumeroCoursRef && !b.XiCours->Existe(ANumeroCoursRef)) ANumeroCoursRef = 0;
    // The temporary row serves as the model. Its identifiers are cleared so that the real course
    // gets its own, and its potential weeks become its actual weeks.
    TypeCours r = b.XiCours->GetExistant(ANumeroSubstitut);
    r.Ident = 0;
    r.Place = APlace;
    r.Etat = Pose;
    r.VerrouSouple = souple;
    r.DomaineCours = r.DomainePotentiel;
    r.IdentifiantCours = 0;
    uint32_t s = 0;
    try {
        s = DoCreerCours(r);
    } catch (const EExceptionSerialisable &e) {
        JournaliserException(QStringLiteral("PoserSubstitutTmp"),
                             e.ClassName() + QStringLiteral(" : ") + e.Message());
        return 0;
    }
    if (s == 0)
        throw EErreurAnormale(
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_CreerSurModeleZero));
    // DomainePlein picks up every relation of the temporary course. The rights are copied as well,
    // through their service this time, since the target is a real course.
    TransfererRelationsSauf(ANumeroSubstitut, s, DomainePlein, r.DomaineCours, nullptr);
    CopierPrecisionsDroit(ANumeroSubstitut, s, false);
    if (normal != 0) {
        uint32_t cree = 0;
        DonnerService<IServiceRelationCoursSubstitut>(b)->Creer(normal, s, lies, cree);
    }
    CompacterSubstitut(s);
    // Checked a second time, because the merge may have absorbed the reference into the new
    // course.
    if (ANumeroCoursRef && !b.XiCours->Existe(ANumeroCoursRef)) ANumeroCoursRef = 0;
    MettreAJourAnnulationsPourFairePlace(remplace);
    verrou.Liberer();
    niveau.Valider();
    return s;
}

TPtr<IResultat> TServiceSubstitutDirect::MettreEnPermanenceSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    const auto operation =
        TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcPermanence, b);
    // The step run for each session: the whole session becomes a permanence without teachers, at
    // the same place and for the same duration. The refusals are raised, and AppliquerSurSeances
    // deals with them according to the option.
    const TEtapeSeance etape = [&](const TypeCardinalDomaine &ASeance, uint32_t &ACours) {
        const TypeCours *c = b.XiCours->Get(ASeance.Numero);
        if (!c) Refuser(ServiceSubstitutDirect_RS_CoursInexistant);
        if (!EstCoursNormalOuHistorique(c->StatutCours))
            Refuser(ServiceSubstitutDirect_RS_StatutNonSupporte);
        const uint32_t place = b.XiCours->GetPlace(ASeance.Numero);
        const uint32_t duree = c->Duree;
        ACours =
            CreerSubstitutPlace(ASeance.Numero, ASeance.Domaine, ASeance.Domaine, place, duree,
                                cForcerNon, TypeDomaine(), cRolePourPermanenceSansProfs, false);
        return ACours != 0;
    };
    return AppliquerSurSeances(*this, ACoursEtDomaines, etape, {true, true},
                               ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
}

// Frees a zone in the middle of a course by making substitutes for what lies before and after it,
// then taking the zone's weeks from the course. For a course on places 20 to 25 and a zone on 22
// and 23, the parts are 20 for 2 places and 24 for 2. A part that is not needed leaves its number
// at 0.
void TServiceSubstitutDirect::TrouerCours(uint32_t ACours, const TypePlaceEtDuree &AZone,
                                          uint32_t &AAvant, uint32_t &AApres) {
    TBaseViVur &b = *BaseViVur();
    AAvant = 0;
    AApres = 0;
    const TypeCours c = b.XiCours->GetExistant(ACours);
    const uint32_t place = b.XiCours->GetPlace(ACours);
    TypeDecoupageAutourAbsence parties;
    // When the zone does not cut the course, nothing is written and both numbers stay at 0.
    if (!DecouperAutourAbsence(place, c.Duree, AZone.Place, AZone.Duree, parties)) return;
    {
        // Off the grid while its parts are made, so that it is not in their way; back at its
        // place whatever happens.
        TypeCours horsGrille = c;
        horsGrille.Place = b.ParametresGrille->GetPlacesParCycle();
        horsGrille.Etat = APoser;
        b.XiCours->Modifier(ACours, horsGrille);
        const auto retablir = [&] {
            TypeCours remis = b.XiCours->GetExistant(ACours);
            remis.Place = c.Place;
            remis.Etat = c.Etat;
            b.XiCours->Modifier(ACours, remis);
        };
        PuisTerminer(
            [&] {
                if (parties.DureeAvant)
                    AAvant = CreerSubstitutPlace(ACours, AZone.Domaine, AZone.Domaine,
                                                 parties.PlaceAvant, parties.DureeAvant, cForcerNon,
                                                 TypeDomaine(), cRolePourSubstitut, false);
                if (parties.DureeApres)
                    AApres = CreerSubstitutPlace(ACours, AZone.Domaine, AZone.Domaine,
                                                 parties.PlaceApres, parties.DureeApres, cForcerNon,
                                                 TypeDomaine(), cRolePourSubstitut, false);
            },
            retablir);
    }
    // Done once the parts exist, since they copy the course's resources. The part made is named as
    // the one taking the place; std::max picks the existing one when only one was needed, and
    // gives 0 when the zone covers the whole session.
    EnleverDomaineSubstitut(ACours, AZone.Domaine, std::max(AAvant, AApres),
                            cForcerCyclesSaufVerrouilles);
}

// --- merging identical substitutes ---

void TServiceSubstitutDirect::CompacterSubstitut(uint32_t ACours) { Compacter(ACours, nullptr); }

// Merges into ASubstitut the substitutes that differ from it only by their weeks. ASubstitut
// always survives: it takes their weeks, memos and other changes, then they are deleted.
// ACandidatsSansLien serves only for a course without a normal course; null makes the method
// search the whole base.
void TServiceSubstitutDirect::Compacter(uint32_t ASubstitut,
                                        const TCardinalDynArray *ACandidatsSansLien) {
    TBaseViVur &b = *BaseViVur();
    TGestionCompteurVerrouillage &compactage = b.CompteursVerrouillages->FPourCompactageCours;
    // The steps below can lead back here. While a merge is under way, the inner call returns at
    // once, so the lists being walked are not merged a second time underneath.
    if (compactage.EstVerrouille()) return;
    TVerrouMajAnnulations verrou(*this);
    compactage.IncCompteur(1);
    // Gives the counter back on every way out, exceptions and early returns included; otherwise
    // later merges on this base would be silently skipped.
    struct TRendreCompactage {
        TGestionCompteurVerrouillage &C;
        ~TRendreCompactage() { C.RelacherDepuisDestructeur(); }
    } rendre{compactage};

    const TypeCours s = LireCoursExistant(ASubstitut);
    if (!EstSubstitutOuHistorique(s.StatutCours)) throw EArgumentInvalide(QString());
    // Temporary courses are not merged, nor is one whose links cover other weeks than the course:
    // setting all its links to the merged weeks would claim weeks they did not have.
    if (EstCoursTemporaire(b, ASubstitut) || !DomaineLiensEgalDomaineCours(ASubstitut, s)) {
        verrou.Liberer();
        return;
    }
    const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
    const TCardinalDynArray normaux = Trie(liens.CoursNormauxDuSubstitut(ASubstitut));
    // A substitute standing for two or more normal courses is left alone.
    if (normaux.size() >= 2) {
        verrou.Liberer();
        return;
    }
    const uint32_t normal = normaux.isEmpty() ? 0 : normaux.first();
    TCardinalDynArray trouves;
    // With a normal course, the candidates are its other substitutes. Without one, they are the
    // unlinked courses, either given by the caller or picked from the base.
    if (normal)
        trouves = liens.SubstitutsDuCours(normal);
    else if (!ACandidatsSansLien)
        for (const uint32_t c : b.XiCours->CoursDesStatuts(
                 TypeEnsembleStatut{EnseignementRemplacement, EnseignementHistorique}))
            if (!liens.EstSubstitutDUnCours(c)) trouves.append(c);
    const TCardinalDynArray &candidats =
        normal || !ACandidatsSansLien ? trouves : *ACandidatsSansLien;

    // Grows with each course absorbed, and the next candidate is tested against the grown set.
    // Starting from {1,2}, a candidate on {3} is taken; a following one on {3,4} now shares week 3
    // and is left.
    TypeDomaine domaine = s.DomaineCours;
    std::unique_ptr<TRessourcesReference> reference;
    QList<std::tuple<int, int, uint32_t>> precisions;
    bool precisionsLues = false;
    TCardinalDynArray absorbes;
    TInfosTransfertCours versSubstitut(*this), versNormal(*this);
    for (const uint32_t c : candidats) {
        if (c == ASubstitut || absorbes.contains(c)) continue;
        const TypeCours *candidat = b.XiCours->Get(c);
        if (!candidat || !EstSubstitutOuHistorique(candidat->StatutCours) ||
            !candidat->DomaineCours.EstDisjoint(domaine) ||
            !SubstitutsIdentiques(ASubstitut, c, 0, 0, reference))
            continue;
        // The rights of the kept course are read only when a candidate has passed the other tests,
        // and once for all candidates. Courses with different rights are not merged.
        if (!precisionsLues) {
            precisions = TriplesPrecisions(b, ASubstitut);
            precisionsLues = true;
        }
        if (TriplesPrecisions(b, c) != precisions) continue;
        domaine = domaine + candidat->DomaineCours;
        // Only noted for now, while the candidate still has its weeks. The transfers themselves
        // wait until the kept course holds those weeks too.
        versSubstitut.AjouterInfos(c, candidat->DomaineCours, true);
        if (normal) versNormal.AjouterInfos(normal, candidat->DomaineCours, false, c);
        absorbes.append(c);
    }
    if (absorbes.isEmpty()) {
        verrou.Liberer();
        return;
    }
    // The absorbed courses' rows go with them: S takes their weeks and what hangs on them
    // first, then they are deleted.
    ModifierDomaineSubstitut(ASubstitut, domaine);
    const TPtr<IServiceRelationCoursSubstitut> service =
        DonnerService<IServiceRelationCoursSubstitut>(b);
    // The links are set to exactly the merged weeks by removing DomainePlein and adding them,
    // since they may already have been changed by the previous step.
    for (const uint32_t l : liens.RelationsDuCoursSubstitut(ASubstitut))
        service->ModifierDomaine(l, DomainePlein, domaine);
    versSubstitut.EffectuerTransfert(ASubstitut, domaine);
    versNormal.EffectuerTransfert(ASubstitut, domaine);
    // Deleted without giving their normal courses a making-room cancellation, because the kept
    // course now stands for them on the same weeks.
    for (const uint32_t c : absorbes)
        if (b.XiCours->Existe(c)) SupprimerSubstitut(c, ASubstitut, true);
    DonnerService<IServiceMemoCours>(b)->CorrigerDomainesPourCours(ASubstitut);
    verrou.Liberer();
}

// Tries each substitute in turn, either those linked to a course or all of them. Linked courses
// find their candidates through their normal course; the groups below serve the unlinked ones.
void TServiceSubstitutDirect::CompacterTousSubstituts(bool ASeulementLiesANormaux) {
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
    TCardinalDynArray cours;
    if (ASeulementLiesANormaux)
        for (const uint32_t c : liens.TousLesCoursSubstituts()) cours.append(c);
    else
        cours = b.XiCours->CoursDesStatuts(
            TypeEnsembleStatut{EnseignementRemplacement, EnseignementHistorique});
    if (cours.isEmpty()) return;
    // The unlinked candidates grouped once by what an identical one must share (subject,
    // place, duration), in the base's order: each course is compared only within its group.
    using TCle = std::tuple<uint32_t, uint32_t, uint32_t>;
    std::map<TCle, TCardinalDynArray> groupes;
    const auto cle = [&](uint32_t ACours) {
        const TypeCours &c = b.XiCours->GetExistant(ACours);
        return TCle{c.NumeroMatiere, b.XiCours->GetPlace(ACours), c.Duree};
    };
    for (const uint32_t c : b.XiCours->CoursDesStatuts(
             TypeEnsembleStatut{EnseignementRemplacement, EnseignementHistorique}))
        if (!liens.EstSubstitutDUnCours(c)) groupes[cle(c)].append(c);
    static const TCardinalDynArray aucun;
    for (const uint32_t c : cours) {
        // An earlier turn may have absorbed this course. The groups are not updated after a merge
        // either, as Compacter ignores candidates that no longer exist.
        if (!b.XiCours->Existe(c)) continue;
        // Without a group an empty list is passed, not a null pointer: null would make Compacter
        // search the whole base again for this course.
        const auto g = groupes.find(cle(c));
        Compacter(c, g == groupes.end() ? &aucun : &g->second);
    }
}

// --- posing from a template ---

TCardinalDynArray TServiceSubstitutDirect::CopierPrecisionsDroit(uint32_t ASource, uint32_t ACible,
                                                                 bool ADirect) {
    // Copies the rights rows of one course onto another and returns the numbers created. ADirect
    // writes to the table itself instead of going through the service; the service is looked up
    // only when it is needed.
    TBaseViVur &b = *BaseViVur();
    TXiPrecisionDroit &table = *b.XiPrecisionDroit;
    const TCardinalDynArray sources = table.PrecisionsDuCours(ASource);
    TypeEnsembleCardinal crees;
    if (sources.isEmpty()) return {};
    TPtr<IServicePrecisionDroit> service;
    if (!ADirect) service = DonnerService<IServicePrecisionDroit>(b);
    for (const uint32_t p : sources) {
        TypePrecisionDroit r = table.GetExistant(p);
        // Written straight, a row keeps the identifier it is given: each takes a temporary
        // one of its own, or the second would meet the first on the identifier and be lost.
        r.Ident = ADirect ? IdentTemporaireLibre(table) : 0;
        r.Sur.NumeroSur = ACible;
        uint32_t n = 0;
        if (ADirect)
            n = table.CreerArticle(&r);
        else
            service->Creer(r.Genre, r.Pour, r.Sur, n);
        // A creation that yields 0 is left out of the result, which can thus be shorter than the
        // list of sources.
        if (n) crees.Add(n);
    }
    return crees.Items();
}

namespace {

// Two parallel lists: the weeks at position i belong to the resource at position i. The pointers
// lead into the caller's record, so a pair must not outlive it.
struct TPaireModeles {
    TypeGenreRessource Genre;
    const TCardinalDynArray *Ressources;
    const QList<TypeDomaine> *Domaines;
};

// The one place that ties each kind of resource to its two lists. The length check and the
// creation of relations both walk this array, so a new kind added here reaches both.
std::array<TPaireModeles, 7> PairesModeles(const TypeRecModelesRCRTmp &A) {
    using G = TypeGenreRessource;
    return {{{G::Professeur, &A.ModelesProfesseur, &A.DomainesRelationProf},
             {G::Groupe, &A.ModelesGroupe, &A.DomainesRelationGroupe},
             {G::Classe, &A.ModelesClasse, &A.DomainesRelationClasse},
             {G::PartieDivision, &A.ModelesPartieDivision, &A.DomainesRelationPartie},
             {G::Salle, &A.ModelesSalle, &A.DomainesRelationSalle},
             {G::Personnel, &A.ModelesPersonnel, &A.DomainesRelationPersonnel},
             {G::Materiel, &A.ModelesMateriel, &A.DomainesRelationMateriel}}};
}

TypePrecisionDroit PrecisionDeModele(const TypeModelePrecisionDroitsTmp &AModele, uint32_t ACours) {
    TypePrecisionDroit p{};
    p.Genre = AModele.GenreDroit;
    p.Pour = TypePrecisionDroitPour{AModele.GenrePour, AModele.NumeroPour};
    p.Sur = TypePrecisionDroitSur{GPDS_Cours, ACours};
    return p;
}

} // namespace

// Builds a temporary course off the grid, waiting to be posed, with its relations. Each list of
// weeks must be at least as long as its list of resources, which PoserModeleSubstitutTmp checks
// beforehand. If a relation fails, the course is removed before the exception passes on.
uint32_t
TServiceSubstitutDirect::CreerSubstitutTmpDepuisModele(const TypeModeleSubstitutTmp &AModele,
                                                       const TypeRecModelesRCRTmp &ARessources) {
    TBaseViVur &b = *BaseViVur();
    TypeCours c;
    b.XiCours->ValeursParDefautDe(c);
    c.StatutCours = AModele.StatutCours;
    c.EstPermanence = AModele.EstPermanence;
    c.Duree = AModele.Duree;
    c.Place = b.ParametresGrille->GetPlacesParCycle();
    c.DomaineCours = AModele.Domaine;
    c.DomainePotentiel = AModele.Domaine;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.ChoixSemaine = TypeChoixSemaine{S1, S2};
    c.Etat = APoser;
    c.NumeroMatiere = AModele.NumeroMatiere;
    c.NumeroPonderation = AModele.NumeroPonderation;
    c.NumeroSite = AModele.NumeroSite;
    c.DomaineAppel = AModele.DomaineAppel;
    c.DomaineAppelSaisieProprietaire = AModele.DomaineAppelSaisieProprietaire;
    c.IdentifiantCours = AModele.IdentifiantCours;
    const uint32_t t = CreerCoursLocalTemporaire(b, c);
    try {
        for (const TPaireModeles &p : PairesModeles(ARessources))
            for (qsizetype i = 0; i < p.Ressources->size(); ++i)
                CreerRelationCoursRessource(b, t, (*p.Ressources)[i], p.Genre, (*p.Domaines)[i]);
    } catch (...) {
        SupprimerCoursLocal(b, t);
        throw;
    }
    return t;
}

// Poses a substitute described by plain records, with no model course in the base. It builds a
// temporary course, writes the rights on it, and lets PoserSubstitutTmp turn it into a real one.
// The result is that method's, 0 included, and the temporary course is released in every case.
uint32_t TServiceSubstitutDirect::PoserModeleSubstitutTmp(
    const TypeModeleSubstitutTmp &AModeleSubstitut, const TypeRecModelesRCRTmp &AModelesRCRTmp,
    const TypeRecModelePrecisionsDroitsTmp &APrecisionsDroitPour, uint32_t &ANumeroCoursRef,
    uint32_t APlace, TypeDomaine ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
    TypeForcageSubstitut AForcer, TypeDomaine AReannulationImmediate) {
    TBaseViVur &b = *BaseViVur();
    const auto operation =
        TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcPlaceManuel, b);
    if (!EstSubstitutOuHistorique(AModeleSubstitut.StatutCours))
        Refuser(ServiceSubstitutDirect_RS_SeulSubstitutTmp);
    if (AModeleSubstitut.StatutCours != EnseignementHistorique && !AReannulationImmediate.EstVide())
        Refuser(ServiceSubstitutDirect_RS_ReannulationCoursHistoriques);
    // The weeks are read at the resource's position: a shorter array is the caller's error,
    // refused before anything is made.
    for (const TPaireModeles &p : PairesModeles(AModelesRCRTmp))
        if (p.Domaines->size() < p.Ressources->size())
            Refuser(ServiceSubstitutDirect_RS_ModeleSansDomaines);
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    const uint32_t t = CreerSubstitutTmpDepuisModele(AModeleSubstitut, AModelesRCRTmp);
    uint32_t pose = 0;
    try {
        // Opened inside the try block, so on an exception the level is rolled back before the
        // handler releases the temporary course, which was created ahead of it.
        TGardeTransaction transaction(OuvrirTransaction());
        for (const TypeModelePrecisionDroitsTmp &m :
             TypeModelePrecisionsDroitsTmp(APrecisionsDroitPour)) {
            // The rights are attached to the temporary course because PoserSubstitutTmp copies
            // them from there to the real one.
            TypePrecisionDroit p = PrecisionDeModele(m, t);
            b.XiPrecisionDroit->CreerArticle(&p);
        }
        pose =
            PoserSubstitutTmp(t, ANumeroCoursRef, ADomaineRemplace, APlace,
                              AAutoriserEnleverDerniereRessource, AForcer, AReannulationImmediate);
        transaction.Valider();
    } catch (...) {
        api->LibererSubstitutTmp(t);
        throw;
    }
    api->LibererSubstitutTmp(t);
    return pose;
}

// --- making room ---

void TServiceSubstitutDirect::FairePlaceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine,
                                                  uint32_t APlace, uint32_t ADuree,
                                                  TypeForcageSubstitut AForcer,
                                                  uint32_t ANumeroCousinGenantNormal,
                                                  TypeDomaine ADomaineGenantNormal,
                                                  bool APourCoursBidon, bool APourHistorique) {
    // The form with one ignored course: number 0 gives an empty list, which the history mode
    // requires.
    TypeCardinalDomaineDynArray ignores;
    if (ANumeroCousinGenantNormal)
        ignores.append(
            TypeCardinalDomaine::Create(ANumeroCousinGenantNormal, ADomaineGenantNormal));
    FairePlaceSubstitutListe(ANumeroSubstitut, ADomaine, APlace, ADuree, AForcer, ignores,
                             APourCoursBidon, APourHistorique);
}

// Finds what stands in the way of the substitute at this place and either refuses or removes it.
// Normal and history courses receive a making-room cancellation; replacement courses lose the
// weeks. ACoursAIgnorer lists courses, with their weeks, that are not counted as obstacles,
// typically those being replaced.
void TServiceSubstitutDirect::FairePlaceSubstitutListe(
    uint32_t ANumeroSubstitut, TypeDomaine ADomaine, uint32_t APlace, uint32_t ADuree,
    TypeForcageSubstitut AForcer, const TypeCardinalDomaineDynArray &ACoursAIgnorer,
    bool APourCoursBidon, bool APourHistorique) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t parJour = PlacesParJourVerifiees(b);
    // A course must fit within one day. With 10 places a day, place 18 is the ninth of its day: a
    // duration of 2 gives 8 + 2 = 10 and passes, a duration of 3 gives 11 and is refused.
    if (APlace % parJour + ADuree > parJour) Refuser(ServiceSubstitutDirect_RS_DepasseGrille);
    if (APourHistorique &&
        (b.XiCours->GetExistant(ANumeroSubstitut).StatutCours != EnseignementHistorique ||
         APourCoursBidon || !ACoursAIgnorer.isEmpty()))
        Refuser(ServiceSubstitutDirect_RS_FairePlaceHistorique);
    const TypePlaceEtDuree emplacement =
        TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, ADomaine);
    TypeObstaclesSuperposition obstacles;
    if (!APourCoursBidon && b.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(
                                ANumeroSubstitut, emplacement, nullptr))
        obstacles.Inclure(rasRessourceAbsente);
    TAnalyseurSuperposition analyseur(b, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine,
                                      cAnnulationsModeNormal);
    TGardeTransaction transaction(OuvrirTransaction());
    // Declared after the level: the ignored courses are put back before it rolls back.
    TModifCoursLocal ignores(b);
    for (const TypeCardinalDomaine &p : ACoursAIgnorer) ignores.IgnorerCours(p.Numero, p.Domaine);

    // Collective obstacles refuse even when forced. The longer list applies only under cForcerNon,
    // so the two forcing modes go on to push simple obstacles away.
    const TypeObstaclesSuperposition arret{rasGenantsCollectifs};
    TypeObstaclesSuperposition refus{rasGenantsCollectifs,
                                     rasGenantsSimples,
                                     rasGenantsSimplesDontNormaux,
                                     rasRessourceAbsente,
                                     rasGenantsSimplesDontHistoriquesNonVerrouilles,
                                     rasGenantsSimplesDontSubstitutsNonVerrouilles};
    obstacles = obstacles + analyseur.ChercherGenants(ANumeroSubstitut, emplacement, arret);
    // The empty list is tested apart, because all_of is true on an empty range and would claim
    // that a substitute without ignored courses replaces normal ones.
    const bool tousNormaux = !ACoursAIgnorer.isEmpty() &&
                             std::all_of(ACoursAIgnorer.begin(), ACoursAIgnorer.end(),
                                         [&](const TypeCardinalDomaine &p) {
                                             const TypeCours *c = b.XiCours->Get(p.Numero);
                                             return c && EstCoursNormalOuHistorique(c->StatutCours);
                                         });
    // When only normal or history courses are being replaced, locked history courses and
    // substitutes in the way also refuse an unforced request.
    if (tousNormaux) {
        refus.Inclure(rasGenantsSimplesDontHistoriquesVerrouilles);
        refus.Inclure(rasGenantsSimplesDontSubstitutsVerrouilles);
    }
    TypeEnsembleCardinal genants;
    analyseur.GetGenantsSimples(genants);
    // Fixed before the loop, as cancelling and trimming change what the analysis would find.
    const QList<uint32_t> listeGenants = genants.Items();
    const auto refuser = [&](const TypePlaceEtDuree &AEmplacement, const QList<uint32_t> &ACours) {
        throw EErreurPoseSubstitutFairePlace(b, obstacles, AEmplacement, ACours);
    };
    // The history mode does not refuse at this point and goes straight on to cancel the courses
    // found.
    if (!APourHistorique && !(obstacles * (AForcer == cForcerNon ? refus : arret)).EstVide())
        refuser(emplacement, listeGenants);

    // A course may appear several times in the list, so its weeks are added up. A course that is
    // not listed gives an empty set.
    const auto semainesListees = [&](uint32_t ACours) {
        TypeDomaine d;
        for (const TypeCardinalDomaine &p : ACoursAIgnorer)
            if (p.Numero == ACours) d = d + p.Domaine;
        return d;
    };
    const TPtr<IServiceAnnulationCours> annulations = DonnerService<IServiceAnnulationCours>(b);
    for (const uint32_t g : listeGenants) {
        // With {3,4} wanted and this course ignored on {3}, only {4} has to be freed. A course
        // ignored on all the weeks is passed over, and so is one that an earlier turn deleted.
        const TypeDomaine aLiberer = ADomaine - semainesListees(g);
        if (aLiberer.EstVide()) continue;
        const TypeCours *genant = b.XiCours->Get(g);
        if (!genant) continue;
        if (EstCoursNormalOuHistorique(genant->StatutCours)) {
            if (APourCoursBidon) refuser(emplacement, listeGenants);
            TypeOptionsAnnulationCours options;
            if (AForcer == cForcerCyclesMemeVerrouilles) options.Inclure(cForcerCyclesVerrouillees);
            const TypeDomaine annulees = aLiberer * genant->DomaineCours;
            // Noted before the cancellation, because the pointer to the row may no longer be
            // usable once AnnulerCours has written to the table.
            const bool permanence = genant->EstPermanence;
            AccesServiceSubstitut(b)->AnnulerCours(g, annulees, cacPourFairePlace, 0, options);
            // Its pupils are supervised again wherever the substitute leaves them.
            if (permanence) {
                uint32_t permanenceGenante = g;
                RetablirPermanenceGenante(permanenceGenante, aLiberer, ANumeroSubstitut,
                                          emplacement, AForcer);
            }
        } else if (genant->StatutCours == EnseignementRemplacement && !APourHistorique) {
            // The course named as taking the place is the last one being replaced or, without any,
            // the substitute itself.
            const uint32_t deposant =
                ACoursAIgnorer.isEmpty() ? ANumeroSubstitut : ACoursAIgnorer.last().Numero;
            EnleverDomaineSubstitut(g, aLiberer, deposant, AForcer);
            // Read again because the call may have deleted the course or left it on locked weeks.
            // Freeing {5,6} with 6 locked leaves gardees at {6}; if nothing is kept, the way is
            // clear.
            const TypeCours *reste = b.XiCours->Get(g);
            const TypeDomaine gardees = reste ? reste->DomaineCours * aLiberer : TypeDomaine();
            if (gardees.EstVide()) continue;
            // Locked weeks the substitute keeps: the normal courses it stood for there take a
            // making-room cancellation, or nothing can be made there.
            const bool couvertes =
                tousNormaux &&
                std::all_of(ACoursAIgnorer.begin(), ACoursAIgnorer.end(),
                            [&](const TypeCardinalDomaine &p) { return gardees <= p.Domaine; });
            // The kept weeks are tolerated only if every ignored course is normal or history and
            // is ignored on all of them. Otherwise the refusal names just these weeks and this
            // course.
            if (!couvertes)
                refuser(
                    TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, gardees),
                    {g});
            for (const TypeCardinalDomaine &p : ACoursAIgnorer)
                annulations->AjouterPourLeCours(p.Numero, cacPourFairePlace, 0, gardees);
        }
    }
    // These courses are already cancelled for another reason and receive a making-room
    // cancellation on top. DesannulerCours counts that cause as still holding the course away, so
    // lifting the first reason does not bring the course back onto the substitute.
    for (const auto &[c, d] : analyseur.GetCousinsDejaAnnules()) {
        const TypeCours *cousin = b.XiCours->Get(c);
        if (!cousin) continue;
        const TypeDomaine reste = (d - semainesListees(c)) * cousin->DomaineCours;
        if (!reste.EstVide()) annulations->AjouterPourLeCours(c, cacPourFairePlace, 0, reste);
    }
    // The ignored courses are restored explicitly before the commit, so that their temporary
    // change is not kept.
    ignores.ToutRetablir();
    // Freeing the place deletes courses, and the substitute being placed must not be among them,
    // since the callers go on using its number.
    if (!b.XiCours->Existe(ANumeroSubstitut))
        throw EErreurAnormale(
            ChargerChaineRessourceTraduite(ServiceSubstitutDirect_RS_ArgumentDetruit));
    transaction.Valider();
}

void TServiceSubstitutDirect::FairePlaceRessource(TypeStatutCours AStatut,
                                                  TypeGenreRessource AGenre,
                                                  uint32_t ANumeroRessource, TypeDomaine ADomaine,
                                                  uint32_t APlace, uint32_t ADuree,
                                                  uint32_t ACoursNormal,
                                                  TypeForcageSubstitut AForcer) {
    if (ADomaine.EstVide()) return;
    if (AStatut != EnseignementNormal && !EstSubstitutOuHistorique(AStatut))
        Refuser(ServiceSubstitutDirect_RS_StatutCoursNonSupporte);
    TBaseViVur &b = *BaseViVur();
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    uint32_t t = 0;
    // A normal course is built by hand, with a place off the grid, because CreerSubstitutTmp
    // serves the other two statuses.
    if (AStatut == EnseignementNormal) {
        TypeCours c;
        b.XiCours->ValeursParDefautDe(c);
        c.StatutCours = EnseignementNormal;
        c.Place = b.ParametresGrille->GetPlacesParCycle();
        c.Duree = ADuree;
        c.Periode = TypeGenrePeriode::SemaineAB;
        c.DomaineCours = ADomaine;
        c.DomainePotentiel = ADomaine;
        c.Parente = CoursSimple;
        c.NumeroCoursPere = 0;
        c.Etat = APoser;
        t = CreerCoursLocalTemporaire(b, c);
    } else
        t = api->CreerSubstitutTmp(0, TypeDomaine(), ADomaine, ADuree);
    // Each kind of temporary course is released by the counterpart of the call that created it.
    const auto liberer = [&] {
        if (AStatut == EnseignementNormal)
            SupprimerCoursLocal(b, t);
        else
            api->LibererSubstitutTmp(t);
    };
    try {
        const uint32_t relation =
            CreerRelationCoursRessource(b, t, ANumeroRessource, AGenre, ADomaine);
        using G = TypeGenreRessource;
        if ((AGenre == G::Professeur || AGenre == G::Salle || AGenre == G::Materiel) &&
            ACoursNormal != 0) {
            const int32_t voulues = b.RequetesCoursDeRessource->NombreRelationsDansCours(
                AGenre, ANumeroRessource, ACoursNormal, ADomaine);
            for (int32_t n = 1; n < voulues; ++n)
                CreerRelationCoursRessource(b, t, ANumeroRessource, AGenre, ADomaine);
        } else if (AGenre == G::Groupe)
            CompleterRelationsGroupeDeRelation(b, relation);
        FairePlaceSubstitut(t, ADomaine, APlace, ADuree, AForcer, ACoursNormal, ADomaine, true,
                            false);
    } catch (...) {
        // A failure while releasing is swallowed so that the exception passed on is the one that
        // stopped the work, not one from the clean-up.
        try {
            liberer();
        } catch (...) {}
        throw;
    }
    liberer();
}

// Collects the resources that cannot be used at this place: those of the courses in the way, those
// linked to their classes and parts, and those hit by an absence. They are added to AGenantes,
// which keeps what it already held.
void TServiceSubstitutDirect::RessourcesGenantesSubstitut(uint32_t AModele,
                                                          TypeDomaine ADomaineModele,
                                                          TypeDomaine ADomaine, uint32_t APlace,
                                                          uint32_t ADuree,
                                                          TypeEnsemblesRessources &AGenantes) {
    TBaseViVur &b = *BaseViVur();
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    // The search needs a course that stands nowhere, so a temporary copy of the model is used. The
    // model itself is skipped among the results, as it is the course being replaced.
    const uint32_t t = api->CreerSubstitutTmp(AModele, ADomaineModele, ADomaine, ADuree);
    AvecSubstitutTmp(*api, t, [&] {
        const TypePlaceEtDuree emplacement =
            TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, ADomaine);
        TAnalyseurSuperposition analyseur(b, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine,
                                          cAnnulationsModeNormal);
        analyseur.ChercherGenants(t, emplacement, {});
        TypeEnsembleCardinal genants;
        analyseur.GetGenantsSimples(genants);
        TypeEnsemblesRessources trouvees;
        // All the resources of a course in the way are taken over these weeks, not only the ones
        // it shares with the model.
        for (const uint32_t g : genants) {
            if (g == AModele) continue;
            TypeEnsemblesRessources r;
            b.XiRelationCoursRessource->EnsemblesRessourcesDuCoursParGenre(g, ADomaine, r);
            Reunir(trouvees, r);
        }
        // The resources linked to the classes and parts found, gathered apart so that the
        // walk does not see its own additions.
        TypeListeGenreRessourceEtNumero liees;
        for (const TypeGenreRessource genre :
             {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
            for (const uint32_t n : trouvees[genre]) {
                TypeListeGenreRessourceEtNumero l;
                b.RequetesRessource->RessourcesLiees(l, TypeDateEffet::MakeAnnuel, genre, n, true,
                                                     true, true, false);
                for (const TypeGenreRessourceEtNumero &x : l) liees.Append(x);
            }
        // Kept in a variable because the span below only points into it; a temporary list would be
        // gone before the span was read.
        const QList<TypeGenreRessourceEtNumero> lieesListe = liees.Items();
        AjouterRessourcesAuxEnsembles(
            trouvees, std::span<const TypeGenreRessourceEtNumero>(lieesListe.constData(),
                                                                  size_t(lieesListe.size())));
        // Filled with each absence that touches the copy. All the resources concerned by such an
        // absence are added, even those the copy does not use.
        TDomaineParCardinal absences;
        if (b.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(t, emplacement, &absences))
            for (const auto &[absence, semaines] : absences) {
                TypeEnsemblesRessources r;
                b.RequetesAbsenceRessource->RessourcesConcerneesParAbsence(absence, r);
                Reunir(trouvees, r);
            }
        Reunir(AGenantes, trouvees);
    });
}
