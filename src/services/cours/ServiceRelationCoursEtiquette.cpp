/*
 * Maintains the explicit label rows of courses, one course and cycle at a time, and tells the rest
 * of the application when they change. Creations go through Creer, which filters out held weeks,
 * and deletions end in Supprimer; both call Notifier. The operations over several weeks or courses
 * loop over these, or over ChangerEtiquetteDuCours and SupprimerEtiquetteDuCours, usually within a
 * transaction guard that is validated last, so that an exception skips the validation. Replacing a
 * label means deleting the old row before creating the new one.
 */
#include "services/cours/ServiceRelationCoursEtiquette.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/socle/ServiceBase.h"

#include "queries/cours/RequetesVisuEtiquetteCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/NotificationChgtTav.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

namespace {

// These two statuses are the ones for which being held matters: Creer refuses their held weeks,
// and SupprimerSiCoursNonAnnule ignores courses of any other status.
bool EstNormalOuHistorique(const TypeCours &ACours) {
    return ACours.StatutCours == EnseignementNormal || ACours.StatutCours == EnseignementHistorique;
}

// Builds a one-week domain by setting the bit whose index is the cycle: cycle 3 gives 1 << 3 = 8.
// Bit 0 is not used. A cycle outside 1 to 62 sets no bit, which also keeps the shift below the
// width of the 64-bit value.
TypeDomaine DomaineDuCycle(uint32_t ACycle) {
    TypeDomaine d;
    if (ACycle >= 1 && ACycle <= 62) d.Valeur = uint64_t(1) << ACycle;
    return d;
}

// The cycles of a domain, ascending.
TCardinalDynArray CyclesDe(TypeDomaine ADomaine) {
    // The bounds match those of DomaineDuCycle, so each cycle listed here can be turned back into
    // a domain. An empty domain gives an empty list, and the loops over it then do nothing.
    TCardinalDynArray l;
    for (uint32_t c = 1; c <= 62; ++c)
        if (ADomaine.Contient(c)) l.append(c);
    return l;
}

} // namespace

void TServiceRelationCoursEtiquette::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationCoursEtiquette>();
    // The course number is bound for methods taking one course; those taking several are bound
    // below through the array's elements. Names are matched as text, so a renamed method or
    // parameter must be changed here as well.
    LierNumerosArticle(*info,
                       {"Creer", "AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine",
                        "PropagerEtiquetteDuCoursSurDomaine", "ChangerEtiquetteDuCours",
                        "AffecterEtiquettesCyclesSurCours", "SupprimerSiCoursNonAnnule",
                        "SupprimerEtiquetteDuCours", "EtiqueterCoursPourConseilSiPasDeja"},
                       "ANumeroCours", b.XiCours);
    LierNumerosArticle(*info, {"ChangerEtiquetteDesCours", "SupprimerEtiquetteDesCours"},
                       "ATableauCours.Elements", b.XiCours);
    // EtiqueterCoursPourConseilSiPasDeja is absent because it looks up its label itself, and
    // AffecterEtiquettesCyclesSurCours because it receives an array of labels, bound next.
    LierNumerosArticle(*info,
                       {"Creer", "PropagerEtiquetteDuCoursSurDomaine", "ChangerEtiquetteDuCours",
                        "ChangerEtiquetteDesCours"},
                       "ANumeroEtiquette", b.XiEtiquetteCours);
    LierNumerosArticle(*info, {"AffecterEtiquettesCyclesSurCours"}, "ATableauEtiquettes.Elements",
                       b.XiEtiquetteCours);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", b.XiRelationCoursEtiquette);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationCoursEtiquette",
                       b.XiRelationCoursEtiquette);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelations.Elements",
                       b.XiRelationCoursEtiquette);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// The extension is optional: when the database object does not offer it, the change simply goes
// unannounced. Loops calling Creer or Supprimer notify once per row, before their own guard is
// validated.
void TServiceRelationCoursEtiquette::Notifier() {
    TBaseViVur &b = *BaseViVur();
    TPtr<INotificationChgtTav> notification;
    if (b.TryGetExtension(notification) && notification) notification->ChangementTav(0);
}

void TServiceRelationCoursEtiquette::Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                           uint32_t ACycle, uint32_t &ANumeroCree) {
    TBaseViVur &b = *BaseViVur();
    // Reset first, so that the early return below reports 0 instead of whatever the caller's
    // variable held.
    ANumeroCree = 0;
    b.XiCours->VerifierExistence(ANumeroCours, false);
    const TypeCours c = b.XiCours->GetExistant(ANumeroCours);
    // Asks on which part of this single week the course is not held, for any cause. An empty
    // answer means the course takes place, so there is nothing to explain with a label.
    if (EstNormalOuHistorique(c) &&
        (b.RequetesSubstituts->DomaineCoursNonAssure(ANumeroCours, DomaineDuCycle(ACycle),
                                                     ToutesCausesAnnulation))
            .EstVide())
        return;
    TypeRelationCoursEtiquette r = b.XiRelationCoursEtiquette->Defaut();
    r.NumeroCours = ANumeroCours;
    r.NumeroEtiquetteCours = ANumeroEtiquette;
    r.Cycle = ACycle;
    ANumeroCree = b.XiRelationCoursEtiquette->Creer(r);
    // Listeners are told only if the new row can be read back from the table.
    if (b.XiRelationCoursEtiquette->Get(ANumeroCree)) Notifier();
}

void TServiceRelationCoursEtiquette::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    uint32_t ANumeroCours, const TypeDomaine &AAncienDomaine, const TypeDomaine &ANouveauDomaine) {
    // Only the weeks gained are labelled: going from {3,4} to {4,5,6} leaves {5,6} to process.
    // With no former week there is no label to extend.
    const TypeDomaine ajoute = ANouveauDomaine - AAncienDomaine;
    if (ajoute.EstVide() || AAncienDomaine.EstVide()) return;
    uint32_t etiquette = 0;
    // The label is extended only if the old weeks all share one; mixed labels, or the number 0 for
    // none, stop here.
    if (!BaseViVur()->XiRelationCoursEtiquette->EtiquetteHomogene(ANumeroCours, AAncienDomaine,
                                                                  etiquette) ||
        etiquette == 0)
        return;
    PropagerEtiquetteDuCoursSurDomaine(ANumeroCours, etiquette, ajoute);
}

void TServiceRelationCoursEtiquette::PropagerEtiquetteDuCoursSurDomaine(
    uint32_t ANumeroCours, uint32_t ANumeroEtiquette, const TypeDomaine &ADomaineAjoute) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    // Weeks that already have a relation keep it, whatever its label, which preserves the limit of
    // one relation per course and week. Creer may still skip a week on which the course is held.
    for (uint32_t s : CyclesDe(ADomaineAjoute))
        if (b.XiRelationCoursEtiquette->NumeroDeCoursEtCycle(ANumeroCours, s) == 0) {
            uint32_t cree = 0;
            Creer(ANumeroCours, ANumeroEtiquette, s, cree);
        }
    garde.Valider();
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDuCours(uint32_t ANumeroCours,
                                                             uint32_t ANumeroEtiquette,
                                                             uint32_t ACycle) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    // Both checks come before the deletion, so an unknown course or label cannot cost the course
    // its present one.
    b.XiCours->VerifierExistence(ANumeroCours, false);
    b.XiEtiquetteCours->VerifierExistence(ANumeroEtiquette, false);
    // The old relation must go first, both to make room for the new one and so that the default
    // reason computed next does not come from the label being replaced. If Creer then declines
    // because the course is held that week, the old label is still gone.
    if (const uint32_t r = b.XiRelationCoursEtiquette->NumeroDeCoursEtCycle(ANumeroCours, ACycle))
        Supprimer(r);
    const QString parDefaut = b.RequetesVisuEtiquetteCours
                                  ? b.RequetesVisuEtiquetteCours->StrRaison(
                                        ANumeroCours, DomaineDuCycle(ACycle), {}, false)
                                  : QString();
    // The comparison is on the reason text, not on the label number: a label whose reason equals
    // the default one gets no row.
    if (b.XiEtiquetteCours->GetExistant(ANumeroEtiquette).Raison != parDefaut) {
        uint32_t cree = 0;
        Creer(ANumeroCours, ANumeroEtiquette, ACycle, cree);
    }
    garde.Valider();
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDesCours(
    std::span<const uint32_t> ATableauCours, uint32_t ANumeroEtiquette, uint32_t ACycle) {
    // The outer guard groups the courses, so a failure on one leaves the whole batch unvalidated.
    TGardeTransaction garde(OuvrirTransaction(false));
    for (uint32_t c : ATableauCours) ChangerEtiquetteDuCours(c, ANumeroEtiquette, ACycle);
    garde.Valider();
}

TPtr<IResultat> TServiceRelationCoursEtiquette::SurCoursEtDomaines(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption,
    const std::function<void(uint32_t, uint32_t)> &ASemaine) {
    // The failure list is emptied before the input is read, so the caller must not pass the same
    // array for both.
    ACoursEtDomainesEnEchec.clear();
    std::unique_ptr<TGardeTransaction> garde;
    // Only the cancel-on-error option opens a guard around the whole batch. Otherwise each week
    // stands alone, under the guard opened by the operation called, and earlier weeks are kept
    // when a later one fails.
    if (AOption == OOT_AnnulerSiErreur)
        garde = std::make_unique<TGardeTransaction>(OuvrirTransaction(false));
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatModificationTableauPartielle(false);
    partiel->DefinirTable(BaseViVur()->XiCours);
    for (const TypeCardinalDomaine &p : ACoursEtDomaines) {
        TypeDomaine echecs;
        for (uint32_t s : CyclesDe(p.Domaine)) {
            try {
                ASemaine(p.Numero, s);
            } catch (const Exception &x) {
                // Serious exceptions are never turned into an entry of the result; they leave at
                // once, whatever the option.
                if (x.EstGraveNePasIgnorer()) throw;
                if (AOption == OOT_AnnulerSiErreur) ACoursEtDomainesEnEchec.append(p);
                partiel->EnregistrerException(x, p.Numero, AOption);
                echecs = echecs + DomaineDuCycle(s);
            }
        }
        // Success is counted per pair, not per week, and a pair with no week counts as one. When
        // the traversal continues after an error, only the failed weeks are returned: course 12 on
        // {3,4,5} failing on 4 gives (12, {4}) and no success, though 3 and 5 were processed.
        if (echecs.EstVide())
            partiel->AjouterSucces(1);
        else
            ACoursEtDomainesEnEchec.append(TypeCardinalDomaine(p.Numero, echecs));
    }
    // The final result is computed before validation, so an exception raised while building it
    // leaves the guard unvalidated.
    const TPtr<IResultat> r = partiel->ResultatFinal(AOption);
    if (garde) garde->Valider();
    return r;
}

TPtr<IResultat> TServiceRelationCoursEtiquette::ChangerEtiquetteDesCoursEtDomaines(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ANumeroEtiquette,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    // The week callback receives the course first and the cycle second, while
    // ChangerEtiquetteDuCours takes the label between them.
    return SurCoursEtDomaines(
        ACoursEtDomaines, ACoursEtDomainesEnEchec, AOption,
        [&](uint32_t c, uint32_t s) { ChangerEtiquetteDuCours(c, ANumeroEtiquette, s); });
}

TPtr<IResultat> TServiceRelationCoursEtiquette::SupprimerEtiquetteDesCoursEtDomaines(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    return SurCoursEtDomaines(ACoursEtDomaines, ACoursEtDomainesEnEchec, AOption,
                              [&](uint32_t c, uint32_t s) { SupprimerEtiquetteDuCours(c, s); });
}

void TServiceRelationCoursEtiquette::AffecterEtiquettesCyclesSurCours(
    uint32_t ANumeroCours, const TypeDomaine &ADomaine, std::span<const uint32_t> ANumerosCycles,
    std::span<const uint32_t> ATableauEtiquettes) {
    // The two arrays are read in parallel, label i going to cycle i, so differing lengths are
    // rejected before anything is written.
    if (ANumerosCycles.size() != ATableauEtiquettes.size())
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    // A missing course is passed over silently here, whereas ChangerEtiquetteDuCours would raise
    // an exception.
    if (!BaseViVur()->XiCours->Get(ANumeroCours)) return;
    TGardeTransaction garde(OuvrirTransaction(false));
    // Cycles outside the domain are skipped with their label: cycles {3,7}, labels {10,11} and
    // domain {7} put only label 11 on week 7. If a cycle appears twice, its last label decides,
    // since each change removes the previous relation.
    for (size_t i = 0; i < ANumerosCycles.size(); ++i)
        if (ADomaine.Contient(ANumerosCycles[i]))
            ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[i], ANumerosCycles[i]);
    garde.Valider();
}

void TServiceRelationCoursEtiquette::SupprimerSiCoursNonAnnule(uint32_t ANumeroCours,
                                                               const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ANumeroCours, false);
    const TypeCours c = b.XiCours->GetExistant(ANumeroCours);
    if (!EstNormalOuHistorique(c)) return;
    // Creer asks with every cause, but here the public holiday is taken out. A label placed on a
    // week missed only for a holiday is therefore removed by this method.
    TypeCausesAnnulationCours causes = ToutesCausesAnnulation;
    causes.Exclure(cacJourFerie);
    // Held weeks are the potential ones minus those not held, then intersected with the request:
    // potential {1,2,3,4,5}, not held {2,3} and requested {3,4,5} leave {4,5}. Week 3 keeps its
    // label.
    const TypeDomaine tenues =
        (c.DomainePotentiel -
         b.RequetesSubstituts->DomaineCoursNonAssure(ANumeroCours, c.DomainePotentiel, causes)) *
        ADomaine;
    const TCardinalDynArray relations =
        b.XiRelationCoursEtiquette->DeCoursSurDomaine(ANumeroCours, tenues);
    if (!relations.isEmpty()) SupprimerTableau(relations, OOT_AnnulerSiErreur);
}

void TServiceRelationCoursEtiquette::SupprimerPourTousCoursNonAnnules(const TypeDomaine &ADomaine) {
    if (ADomaine.EstVide()) return;
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    // The courses are gathered before any deletion, because the deletions alter the very table
    // being walked. Each course is kept once even if it has labels on several weeks.
    TCardinalDynArray cours;
    for (uint32_t r : b.XiRelationCoursEtiquette->TousLesNumeros())
        if (const TypeRelationCoursEtiquette *rel = b.XiRelationCoursEtiquette->Get(r))
            if (!cours.contains(rel->NumeroCours)) cours.append(rel->NumeroCours);
    // Relations may name a course that can no longer be read; it is skipped, as
    // SupprimerSiCoursNonAnnule would raise an exception and interrupt the whole pass.
    for (uint32_t c : cours)
        if (b.XiCours->Get(c)) SupprimerSiCoursNonAnnule(c, ADomaine);
    garde.Valider();
}

void TServiceRelationCoursEtiquette::SupprimerEtiquetteDuCours(uint32_t ANumeroCours,
                                                               uint32_t ACycle) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    b.XiCours->VerifierExistence(ANumeroCours, false);
    // Having no relation on that week is not an error; the call then changes nothing and sends no
    // notification.
    if (const uint32_t r = b.XiRelationCoursEtiquette->NumeroDeCoursEtCycle(ANumeroCours, ACycle))
        Supprimer(r);
    garde.Valider();
}

void TServiceRelationCoursEtiquette::SupprimerEtiquetteDesCours(
    std::span<const uint32_t> ATableauCours, uint32_t ACycle) {
    TGardeTransaction garde(OuvrirTransaction(false));
    for (uint32_t c : ATableauCours) SupprimerEtiquetteDuCours(c, ACycle);
    garde.Valider();
}

void TServiceRelationCoursEtiquette::Supprimer(uint32_t ANumeroRelationCoursEtiquette) {
    TXiRelationCoursEtiquette &relations = *BaseViVur()->XiRelationCoursEtiquette;
    // Every explicit removal of a label passes through this check, then the deletion, then the
    // notification, so listeners are not told of a refused deletion.
    VerifierArticleSupprimable(&relations, ANumeroRelationCoursEtiquette);
    relations.Supprimer({ANumeroRelationCoursEtiquette});
    Notifier();
}

TPtr<IResultat>
TServiceRelationCoursEtiquette::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                 TypeOptionOperationTableau AOption) {
    // Going through Supprimer for each number means one check and one notification per relation.
    return ParcourirTableau([&](uint32_t r) { Supprimer(r); }, ATableauRelations, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationCoursEtiquette);
}

void TServiceRelationCoursEtiquette::EtiqueterCoursPourConseilSiPasDeja(
    uint32_t ANumeroCours, const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    // The label is found by its predefined origin rather than by a number from the caller, and is
    // looked up once for all the weeks.
    const uint32_t etiquette = b.XiEtiquetteCours->NumeroDeOrigine(OCEC_Pre_AnnuleParConseil);
    // Weeks with a relation are left alone, and Creer drops those on which a normal or history
    // course is held, so the cancellation must already be recorded for its label to appear.
    for (uint32_t s : CyclesDe(ADomaine))
        if (b.XiRelationCoursEtiquette->NumeroDeCoursEtCycle(ANumeroCours, s) == 0) {
            uint32_t cree = 0;
            Creer(ANumeroCours, etiquette, s, cree);
        }
    garde.Valider();
}
