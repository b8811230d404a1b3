/*
 * Places, unplaces, locks and unlocks the courses of class councils. Placing first clears the
 * spot: the courses in the way are gathered, and either an exception reports them or the array
 * form of unplacing runs on them before the council itself is written. Placing and unplacing end
 * in EcrireCoursConseil, which also repairs the dependent records, while locking only changes the
 * state through the low-level service. The array methods share one walk that applies the
 * single-course method to each element.
 */
#include "services/conseils/ServiceCoursConseilDeClasse.h"

#include "services/conseils/EcritureCoursConseil.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/conseils/EvaluateurConseil.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceCoursConseilDeClasse, RS_PasUnConseil, "Pas un conseil de classe")
TAV_RESSOURCE(ServiceCoursConseilDeClasse, RS_EtatEtPlace, "Etat et place incompatibles")

namespace {

// A council placed nowhere.
constexpr uint32_t PlaceHorsGrille = 65535;

// These two states are the ones that go with a real place. The test serves both to check a request
// and to pick out the courses that can stand in the way.
bool EstEtatPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

} // namespace

// Ties the number parameters of the service's methods to the course table. Methods and parameters
// are given as strings, so a rename in the interface has to be carried over here by hand.
void TServiceCoursConseilDeClasse::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceCoursConseilDeClasse>();
    LierNumerosArticle(*info, {"Depositionner", "Deverrouiller", "Verrouiller", "Placer"},
                       "ANumeroCours", base.XiCours);
    LierNumerosArticle(*info,
                       {"DepositionnerTableau", "DeverrouillerTableau", "VerrouillerTableau"},
                       "ATableauCours.Elements", base.XiCours);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceCoursConseilDeClasse::Placer(uint32_t ANumeroCours, TypeEtatCours AEtatConseil,
                                          uint32_t APlace, uint32_t ADuree, bool AForcer) {
    TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ANumeroCours, false);
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcInconnue, b);
    TGardeTransaction garde(OuvrirTransaction());
    // A working copy: the changes below reach the table only through EcrireCoursConseil, so a
    // refusal on the way leaves the stored course as it was.
    TypeCours c = b.XiCours->GetExistant(ANumeroCours);
    if (c.StatutCours != ConseilDeClasse)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceCoursConseilDeClasse_RS_PasUnConseil));
    const bool place = EstEtatPlace(AEtatConseil);
    // Refuses when both sides are equal. Impose at 65535 gives true and true, APoser at place 12
    // gives false and false, and both are refused; Pose at place 12 gives true and false and
    // passes.
    if (place == (APlace == PlaceHorsGrille))
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceCoursConseilDeClasse_RS_EtatEtPlace));
    // A duration of 0 means the course keeps the one it has.
    if (ADuree != 0) c.Duree = ADuree;
    // Runs before the council is written, so that the other councils have left the place by the
    // time this one takes it, and a refusal comes before any write.
    if (place) FairePlace(ANumeroCours, APlace, ADuree, AForcer);
    c.Etat = AEtatConseil;
    c.Place = place ? APlace : PlaceHorsGrille;
    EcrireCoursConseil(b, ANumeroCours, c);
    // Reached only when every step succeeded; an exception leaves the guard without its
    // validation.
    garde.Valider();
}

// Sorts the courses found at the place into those that block and those that can be ignored, noting
// for each blocking one the kind of obstacle it is. The outcome then depends on AForcer: an
// exception with the full list, or the unplacing of that list.
void TServiceCoursConseilDeClasse::FairePlace(uint32_t ACours, uint32_t APlace, uint32_t ADuree,
                                              bool AForcer) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t session =
        b.XiConseilDeClasse->GetNumeroSession(b.XiConseilDeClasse->ConseilDuCours(ACours));
    const TypeNumerosEtDomainesCycle genants =
        EvaluationConseils::TEvaluateurConseil::GetGenantsDirects(b, ACours, session, APlace,
                                                                  ADuree);
    TypeObstaclesSuperposition conditions;
    QList<uint32_t> bloquants;
    for (const TypeNumeroEtDomaineCycle &g : genants) {
        const TypeCours &k = b.XiCours->GetExistant(g.Numero);
        // Another council blocks whatever its priority or weeks, as none of the tests further down
        // is reached. A locked one adds a second condition to the first.
        if (k.StatutCours == ConseilDeClasse) {
            bloquants.append(g.Numero);
            conditions.Inclure(rasGenantsSimplesDontNormaux);
            if (k.Etat == Impose) conditions.Inclure(rasGenantsVerrouillesRouges);
            continue;
        }
        if (k.Parente == CoursPere || !EstEtatPlace(k.Etat)) continue;
        // A course without a row for this session counts as pcgObligatoire. Only a row with
        // another priority lifts the hindrance.
        const uint32_t ligne = b.XiCoursGenantSession->CoursGenantDe(session, g.Numero);
        if (ligne != 0 && b.XiCoursGenantSession->GetExistant(ligne).Priorite != pcgObligatoire)
            continue;
        // A course that is not held on any week of the hindrance hinders nothing; held on
        // some of them, it still does.
        const TypeDomaine nonAssure = b.RequetesSubstituts->DomaineCoursNonAssure(
            g.Numero, g.Domaine, ToutesCausesAnnulation);
        // If the hindrance covers weeks 3 and 4 and the course is not held on week 3, week 4
        // remains and it blocks. An empty hindrance domain is tested apart, because its difference
        // would be empty too and the course would be skipped.
        if (!g.Domaine.EstVide() && (g.Domaine - nonAssure).EstVide()) continue;
        bloquants.append(g.Numero);
        conditions.Inclure(rasGenantsSimplesDontSubstituts);
    }
    // Each blocking course adds at least one condition, so no condition means an empty list and a
    // free place.
    if (conditions.EstVide()) return;
    if (!AForcer)
        throw EErreurPoseConseilFairePlace(
            b, conditions,
            TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, TypeDomaine()),
            bloquants);
    const TCardinalDynArray liste(bloquants.begin(), bloquants.end());
    // The list may hold ordinary courses as well, but Depositionner changes nothing on a course
    // that is not a council's. AForcer is true here, so locked councils are unplaced too.
    DepositionnerTableau(liste, AForcer, OOT_AnnulerSiErreur);
}

void TServiceCoursConseilDeClasse::Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) {
    TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ANumeroCours, false);
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcInconnue, b);
    TGardeTransaction garde(OuvrirTransaction());
    TypeCours c = b.XiCours->GetExistant(ANumeroCours);
    // A course that fails this test is not an error: the transaction is validated without a write,
    // so an array may mix councils with other courses.
    if (c.StatutCours == ConseilDeClasse && c.Etat != APoser &&
        (c.Etat != Impose || AForcerSiVerrouile)) {
        // State and place change together, which keeps the rule Placer enforces: no place on the
        // grid without a placed state.
        c.Etat = APoser;
        c.Place = PlaceHorsGrille;
        EcrireCoursConseil(b, ANumeroCours, c);
    }
    garde.Valider();
}

TPtr<IResultat>
TServiceCoursConseilDeClasse::ParcourirCours(const std::function<void(uint32_t)> &AElement,
                                             std::span<const uint32_t> ATableauCours,
                                             TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        AElement, ATableauCours, AOption,
        CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        BaseViVur()->XiCours, false);
}

TPtr<IResultat>
TServiceCoursConseilDeClasse::DepositionnerTableau(std::span<const uint32_t> ATableauCours,
                                                   bool AForcerSiVerrouile,
                                                   TypeOptionOperationTableau AOption) {
    // Each course unplaced goes through EcrireCoursConseil, which asks this same service to
    // rebuild the co-teaching maintenance. The hold is therefore taken before the first course and
    // released after the last.
    const TPtr<IServiceSubstitut> substitut = AccesServiceSubstitut(*BaseViVur());
    substitut->VerrouillerMaintienDeCoursCoEnseignement();
    TPtr<IResultat> r;
    try {
        r = ParcourirCours([&](uint32_t ACours) { Depositionner(ACours, AForcerSiVerrouile); },
                           ATableauCours, AOption);
    } catch (...) {
        // The hold has to be released on the failure path as well, before the exception goes on to
        // the caller.
        substitut->DeverrouillerMaintienDeCoursCoEnseignement();
        throw;
    }
    substitut->DeverrouillerMaintienDeCoursCoEnseignement();
    return r;
}

// AAvant acts as a guard: locking a council that is APoser or already Impose does nothing. The
// place does not move, so the low-level write is enough and the session's dependent records are
// not touched.
void TServiceCoursConseilDeClasse::ChangerVerrou(uint32_t ACours, TypeEtatCours AAvant,
                                                 TypeEtatCours AApres) {
    TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ACours, false);
    TypeCours c = b.XiCours->GetExistant(ACours);
    if (c.StatutCours != ConseilDeClasse || c.Etat != AAvant) return;
    c.Etat = AApres;
    DonnerService<IServiceCoursBasNiveau>(b)->DoModifierCours(ACours, c);
}

void TServiceCoursConseilDeClasse::Deverrouiller(uint32_t ANumeroCours) {
    ChangerVerrou(ANumeroCours, Impose, Pose);
}

void TServiceCoursConseilDeClasse::Verrouiller(uint32_t ANumeroCours) {
    ChangerVerrou(ANumeroCours, Pose, Impose);
}

// Unlike DepositionnerTableau, the two lock arrays take no hold on the co-teaching maintenance,
// since ChangerVerrou does not go through the write that rebuilds it.
TPtr<IResultat>
TServiceCoursConseilDeClasse::DeverrouillerTableau(std::span<const uint32_t> ATableauCours,
                                                   TypeOptionOperationTableau AOption) {
    return ParcourirCours([&](uint32_t ACours) { Deverrouiller(ACours); }, ATableauCours, AOption);
}

TPtr<IResultat>
TServiceCoursConseilDeClasse::VerrouillerTableau(std::span<const uint32_t> ATableauCours,
                                                 TypeOptionOperationTableau AOption) {
    return ParcourirCours([&](uint32_t ACours) { Verrouiller(ACours); }, ATableauCours, AOption);
}
