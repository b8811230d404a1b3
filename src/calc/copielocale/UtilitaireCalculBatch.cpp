/*
 * Decides which changes of the real base make an isolated calculation on one session stale, for
 * councils and for meetings, and sends the finished batch to the placement service. Abonner hooks
 * one handler per table on the publisher. A handler gives its notice to Concerne with a test that
 * leads from the changed row back to a session number, and calls Desynchroniser with a
 * relaunchable reason when the test succeeds. The handlers read through FBaseReelle, which is
 * therefore set before the tables are subscribed and cleared after they are unsubscribed.
 * RecopierEtatsExtraction stands apart and copies the extraction flag between two bases.
 */
#include "calc/copielocale/UtilitaireCalculBatch.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"

#include "core/socle/ChaineRessource.h"

#include <utility>

TAV_RESSOURCE(UtilitaireCalculBatch, RS_ConseilModifie, "Un conseil de classe a été modifié.")
TAV_RESSOURCE(UtilitaireCalculBatch, RS_SessionModifiee, "Un paramètre de session a été modifié.")
TAV_RESSOURCE(UtilitaireCalculBatch, RS_IndisponibiliteModifiee,
              "Une indisponibilité a été modifiée.")
TAV_RESSOURCE(UtilitaireCalculBatch, RS_DonneesModifiees, "Des données ont été modifiées.")
// Without a final full stop, as the meeting windows have always shown it.
TAV_RESSOURCE(UtilitaireCalculBatch, RS_RencontreModifiee, "Une rencontre a été modifiée")

namespace {

// Whether a notice of ATable concerns the session, by ATest on the row of each number (as
// it stands, and as a modification makes it). A creation counts only with AAvecCreation.
template <class R, class F>
bool Concerne(const TypeOperationXi &ANotification, const TXiClientServeur<R> &ATable,
              bool AAvecCreation, F ATest) {
    const TypeOperation o = ANotification.Operation;
    // A creation can only be judged afterwards, once its row can be found in the table. The other
    // two kinds are taken beforehand, and any other operation is ignored.
    if (!(o == cNotifAvantModification || o == cNotifAvantSuppression ||
          (AAvecCreation && o == cNotifApresCreation)))
        return false;
    // One concerned row is enough, so the search stops at the first. With session 5 under
    // calculation and a row moved from session 3 to 5, the stored row fails the test and the new
    // values carried by the notice pass it; moved from 5 to 3, the stored row already passes.
    for (uint32_t n : ANotification.Numeros) {
        R *ligne = nullptr;
        // A number missing from the table is no error: the test on the stored row is skipped, and
        // a modification still has its new values tested.
        if (ATable.TrouverArticle(n, ligne) && ATest(n, *ligne)) return true;
        if (o == cNotifAvantModification)
            if (const R *nouvelle = ANotification.ArticleDe<R>(n); nouvelle && ATest(n, *nouvelle))
                return true;
    }
    return false;
}

TBaseViVur &BaseEcole(TBaseXi &ABase) {
    // The cast is made on the pointer so that a wrong kind of base gives null and then
    // EInvalidCast, where a cast on the reference would throw std::bad_cast.
    TBaseViVur *b = dynamic_cast<TBaseViVur *>(&ABase);
    if (!b) throw EInvalidCast(QStringLiteral("TBaseViVur"));
    return *b;
}

template <class TXi, class TRappel>
void AbonnerTable(TBaseViVur &ABase, bool AAbonner, const TRappel &ARappel, TXi *ATable) {
    // A table the base does not have is passed over in both directions, so subscribing and
    // unsubscribing stay symmetrical.
    if (!ATable) return;
    if (AAbonner)
        ABase.Publisher().AbonnerTable(ARappel, *ATable);
    else
        ABase.Publisher().DesabonnerTable(ARappel, *ATable);
}

} // namespace

// --- councils ---

void TUtilitaireCalculBatchConseil::RecopierEtatsExtraction(uint32_t ASession,
                                                            TBaseViVur &ABaseSource,
                                                            TBaseViVur &ABaseCible) {
    // Row numbers are not assumed equal in the two bases: ASession and c are numbers of the
    // source, and the counterpart is looked up by Ident. For example, council 12 of the source may
    // be council 7 of the target, and the write then goes to 7.
    for (uint32_t c : ABaseSource.XiConseilDeClasse->ConseilsDeLaSession(ASession)) {
        const TypeConseilDeClasse source = ABaseSource.XiConseilDeClasse->GetExistant(c);
        const uint32_t cible = ABaseCible.XiConseilDeClasse->NumeroDeIdent(source.Ident);
        // 0 means that the target has no council with this identifier; the others are still
        // copied.
        if (cible == 0) continue;
        // The target's own row is read, changed in one field and written back, so its other values
        // are not overwritten by those of the source.
        TypeConseilDeClasse conseil = ABaseCible.XiConseilDeClasse->GetExistant(cible);
        conseil.EstExtrait = source.EstExtrait;
        ABaseCible.XiConseilDeClasse->Modifier(cible, conseil);
    }
}

void TUtilitaireCalculBatchConseil::Abonner(TBaseXi &ABase) {
    // The parent comes first, then FBaseReelle, which AbonnerTables dereferences. If BaseEcole
    // throws, the parent's subscriptions already exist while FBaseReelle has not been set by this
    // call.
    TParent::Abonner(ABase);
    FBaseReelle = &BaseEcole(ABase);
    AbonnerTables(true);
    if (const auto invocateur = GetInvocateurNotifieurCSCache(*FBaseReelle))
        invocateur->Abonner(TPtr<IInterface>(static_cast<INotifieurCSCache *>(this)));
}

void TUtilitaireCalculBatchConseil::Desabonner(TBaseXi &ABase) {
    // FBaseReelle tells whether this class has subscribed. After a failed Abonner, or on a second
    // call, its own part is skipped and the parent still removes what it holds.
    if (FBaseReelle) {
        AbonnerTables(false);
        if (const auto invocateur = GetInvocateurNotifieurCSCache(*FBaseReelle))
            invocateur->Desabonner(TPtr<IInterface>(static_cast<INotifieurCSCache *>(this)));
        // Cleared last, because AbonnerTables and the notifier lookup above still need it.
        FBaseReelle = nullptr;
    }
    TParent::Desabonner(ABase);
}

void TUtilitaireCalculBatchConseil::AbonnerTables(bool AAbonner) {
    using TRappel = TypeCallbackNotificationXi;
    using T = TUtilitaireCalculBatchConseil;
    // One list serves both directions, so a handler added here is also removed. FBaseReelle must
    // be set; callers see to that.
    TBaseViVur &b = *FBaseReelle;
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurCours>(this), b.XiCours);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurSessionConseil>(this), b.XiSessionConseil);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurIndisponibiliteConseil>(this),
                 b.XiIndisponibiliteConseil);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurIndisponibiliteParticipantConseil>(this),
                 b.XiIndisponibiliteParticipantConseil);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurRelationCoursRessource>(this),
                 b.XiRelationCoursRessource);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurConvocationConseil>(this), b.XiConvocationConseil);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurCoursGenantSession>(this), b.XiCoursGenantSession);
}

bool TUtilitaireCalculBatchConseil::ConseilConcerne(uint32_t AConseil) const {
    TypeConseilDeClasse *c = nullptr;
    // The lookup fills c, and the short-circuit keeps c from being read when the council does not
    // exist. An unknown council thus concerns no session.
    return FBaseReelle->XiConseilDeClasse->TrouverArticle(AConseil, c) &&
           EstSessionConcernee(c->NumeroSession);
}

bool TUtilitaireCalculBatchConseil::CoursConcerne(uint32_t ACours) const {
    TypeCours *c = nullptr;
    // The path is course, council, session. Number 0 is refused before any lookup, and a course
    // whose status is not that of a council stops there.
    return ACours != 0 && FBaseReelle->XiCours->TrouverArticle(ACours, c) &&
           c->StatutCours == ConseilDeClasse &&
           ConseilConcerne(FBaseReelle->XiConseilDeClasse->ConseilDuCours(ACours));
}

void TUtilitaireCalculBatchConseil::SurCours(const TypeOperationXi &ANotification) {
    // The status is taken from the row handed to the test, so a course that only becomes a council
    // course through the modification is seen with its new values. The link to the council is read
    // from the base in both passes.
    if (Concerne(ANotification, *FBaseReelle->XiCours, true,
                 [&](uint32_t ANumero, const TypeCours &ACours) {
                     return ANumero != 0 && ACours.StatutCours == ConseilDeClasse &&
                            ConseilConcerne(
                                FBaseReelle->XiConseilDeClasse->ConseilDuCours(ANumero));
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_ConseilModifie),
                       true);
}

void TUtilitaireCalculBatchConseil::SurSessionConseil(const TypeOperationXi &ANotification) {
    // The row number is itself the session number, so the values need no look. Creations are left
    // out, since the session under calculation already has its number.
    if (Concerne(ANotification, *FBaseReelle->XiSessionConseil, false,
                 [&](uint32_t ANumero, const TypeSessionConseil &) {
                     return EstSessionConcernee(ANumero);
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_SessionModifiee),
                       true);
}

void TUtilitaireCalculBatchConseil::SurIndisponibiliteConseil(
    const TypeOperationXi &ANotification) {
    // The row names a council, not a session, so the test goes through ConseilConcerne. A row
    // whose council cannot be found does not make the run stale.
    if (Concerne(ANotification, *FBaseReelle->XiIndisponibiliteConseil, true,
                 [&](uint32_t, const TypeIndisponibiliteConseil &AIndisponibilite) {
                     return ConseilConcerne(AIndisponibilite.NumeroConseil);
                 }))
        Desynchroniser(
            ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_IndisponibiliteModifiee), true);
}

void TUtilitaireCalculBatchConseil::SurIndisponibiliteParticipantConseil(
    const TypeOperationXi &ANotification) {
    // This row carries its session number, so no other table is read.
    if (Concerne(ANotification, *FBaseReelle->XiIndisponibiliteParticipantConseil, true,
                 [&](uint32_t, const TypeIndisponibiliteParticipantConseil &AIndisponibilite) {
                     return EstSessionConcernee(AIndisponibilite.NumeroSession);
                 }))
        Desynchroniser(
            ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_IndisponibiliteModifiee), true);
}

void TUtilitaireCalculBatchConseil::SurRelationCoursRessource(
    const TypeOperationXi &ANotification) {
    // The longest path of the council handlers: relation, course, council, session. CoursConcerne
    // drops the relations of ordinary courses before a council is looked for.
    if (Concerne(ANotification, *FBaseReelle->XiRelationCoursRessource, true,
                 [&](uint32_t, const TypeRelationCoursRessource &ARelation) {
                     return CoursConcerne(ARelation.NumeroCours);
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_ConseilModifie),
                       true);
}

void TUtilitaireCalculBatchConseil::SurConvocationConseil(const TypeOperationXi &ANotification) {
    // Creating, changing or deleting a convocation counts as a change of its council, hence the
    // council message.
    if (Concerne(ANotification, *FBaseReelle->XiConvocationConseil, true,
                 [&](uint32_t, const TypeConvocationConseil &AConvocation) {
                     return ConseilConcerne(AConvocation.NumeroConseil);
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_ConseilModifie),
                       true);
}

void TUtilitaireCalculBatchConseil::SurCoursGenantSession(const TypeOperationXi &ANotification) {
    // The session is compared directly, without looking at the course the row refers to.
    if (Concerne(ANotification, *FBaseReelle->XiCoursGenantSession, true,
                 [&](uint32_t, const TypeCoursGenantSession &AGenant) {
                     return EstSessionConcernee(AGenant.NumeroSession);
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_ConseilModifie),
                       true);
}

void TUtilitaireCalculBatchConseil::ApresChamboulementBase() {
    Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_DonneesModifiees), true);
}

void TUtilitaireCalculBatchConseil::ApresModificationPeriodes() {
    // The same message as for an upheaval: since Desynchroniser keeps each message at most once,
    // both events in one run give a single line.
    Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_DonneesModifiees), true);
}

void TUtilitaireCalculBatchConseil::AppliquerBatch(TBaseXi &ABaseReelle,
                                                   TBatchPoses<TypePlacementConseil> &ABatch) {
    // Nothing is caught here, so a refusal of the service reaches the caller, which has to turn it
    // into a reason.
    GetServicePlacementParBatch(ABaseReelle)->PlacerBatchConseils(ABatch);
}

// --- meetings ---

void TUtilitaireCalculBatchRencontre::RecopierEtatsExtraction(uint32_t ASession,
                                                              TBaseViVur &ABaseSource,
                                                              TBaseViVur &ABaseCible) {
    // Same method as for the councils: the numbers belong to one base each, and Ident links the
    // two rows.
    for (uint32_t r : ABaseSource.XiRencontre->RencontresDeSession(ASession)) {
        const TypeRencontre source = ABaseSource.XiRencontre->GetExistant(r);
        const uint32_t cible = ABaseCible.XiRencontre->NumeroDeIdent(source.Ident);
        if (cible == 0) continue;
        // Starting from the target's row keeps its other fields; only the extraction flag comes
        // from the source.
        TypeRencontre rencontre = ABaseCible.XiRencontre->GetExistant(cible);
        rencontre.EstExtraite = source.EstExtraite;
        ABaseCible.XiRencontre->Modifier(cible, rencontre);
    }
}

void TUtilitaireCalculBatchRencontre::Abonner(TBaseXi &ABase) {
    TUtilitaireCalculBatch::Abonner(ABase);
    // Must precede AbonnerTables, which dereferences it. Unlike the council class, this one adds
    // table subscriptions only and does not register with the cache notifier.
    FBaseReelle = &BaseEcole(ABase);
    AbonnerTables(true);
}

void TUtilitaireCalculBatchRencontre::Desabonner(TBaseXi &ABase) {
    // Null when Abonner did not get as far as the tables or when they were already removed; only
    // the parent's part then remains to be undone.
    if (FBaseReelle) {
        AbonnerTables(false);
        FBaseReelle = nullptr;
    }
    TUtilitaireCalculBatch::Desabonner(ABase);
}

void TUtilitaireCalculBatchRencontre::AbonnerTables(bool AAbonner) {
    using TRappel = TypeCallbackNotificationXi;
    using T = TUtilitaireCalculBatchRencontre;
    // As for the councils, this single list is run through for subscribing and for unsubscribing,
    // and needs FBaseReelle set.
    TBaseViVur &b = *FBaseReelle;
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurRencontre>(this), b.XiRencontre);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurSessionRencontre>(this), b.XiSessionRencontre);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurDisponibiliteRencontre>(this),
                 b.XiDisponibiliteRencontre);
    AbonnerTable(b, AAbonner, TRappel::De<&T::SurRelationRencontreResponsable>(this),
                 b.XiRelationRencontreResponsable);
}

void TUtilitaireCalculBatchRencontre::SurRencontre(const TypeOperationXi &ANotification) {
    // A meeting moved out of the session counts through its stored row, and one moved in through
    // its new values.
    if (Concerne(ANotification, *FBaseReelle->XiRencontre, true,
                 [&](uint32_t, const TypeRencontre &ARencontre) {
                     return EstSessionConcernee(ARencontre.NumeroSessionRencontre);
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_RencontreModifiee),
                       true);
}

void TUtilitaireCalculBatchRencontre::SurSessionRencontre(const TypeOperationXi &ANotification) {
    // As with council sessions, the number alone decides and a creation does not count.
    if (Concerne(ANotification, *FBaseReelle->XiSessionRencontre, false,
                 [&](uint32_t ANumero, const TypeSessionRencontre &) {
                     return EstSessionConcernee(ANumero);
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_SessionModifiee),
                       true);
}

void TUtilitaireCalculBatchRencontre::SurDisponibiliteRencontre(
    const TypeOperationXi &ANotification) {
    // A new row counts too, because it changes the availabilities of the session even if no
    // existing row was touched.
    if (Concerne(ANotification, *FBaseReelle->XiDisponibiliteRencontre, true,
                 [&](uint32_t, const TypeDisponibiliteRencontre &ADisponibilite) {
                     return EstSessionConcernee(ADisponibilite.NumeroSessionRencontre);
                 }))
        Desynchroniser(
            ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_IndisponibiliteModifiee), true);
}

void TUtilitaireCalculBatchRencontre::SurRelationRencontreResponsable(
    const TypeOperationXi &ANotification) {
    if (Concerne(ANotification, *FBaseReelle->XiRelationRencontreResponsable, true,
                 [&](uint32_t, const TypeRelationRencontreResponsable &ARelation) {
                     // The relation only knows its meeting, so the session is read from the
                     // meeting's row. If that meeting is not in the table, r is not read and the
                     // relation does not count.
                     TypeRencontre *r = nullptr;
                     return FBaseReelle->XiRencontre->TrouverArticle(ARelation.NumeroRencontre,
                                                                     r) &&
                            EstSessionConcernee(r->NumeroSessionRencontre);
                 }))
        Desynchroniser(ChargerChaineRessourceTraduite(UtilitaireCalculBatch_RS_RencontreModifiee),
                       true);
}

void TUtilitaireCalculBatchRencontre::AppliquerBatch(TBaseXi &ABaseReelle,
                                                     TBatchPoses<TypePlacementRencontre> &ABatch) {
    // The counterpart of the council replay: an exception of the service is left to the caller
    // here as well.
    GetServicePlacementParBatch(ABaseReelle)->PlacerBatchRencontres(ABatch);
}
