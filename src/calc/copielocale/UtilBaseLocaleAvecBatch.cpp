/*
 * Calculates a batch of placements on a local copy while listening to the real base, then replays
 * the batch on that real base. Lancer drives the run: it subscribes, has the copy made, calls
 * CalculerBatch and then RejouerBatch, and cleans up. The event handlers do not stop the
 * calculation themselves; they record the reason in FErreur through Desynchroniser and notify the
 * caller's callback. Lancer tests FErreur between calculation and replay, and an
 * EDesynchronisation raised there or by a refused replay becomes its result, while other
 * exceptions pass on after the cleanup.
 */
#include "calc/copielocale/UtilBaseLocaleAvecBatch.h"

#include "calc/conseils/PlacementConseil.h"
#include "calc/contrats/ServicePlacementParBatch.h"

#include "school/base/BaseViVur.h"

#include "data/base/BaseXi.h"
#include "data/net/ListeNetBases.h"

#include "core/diagnostics/Debogueur.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/InvocateurMultiple.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(UtilBaseLocaleAvecBatch, RS_ModeExclusif,
              "Un autre utilisateur est passé en mode usage exclusif.")
TAV_RESSOURCE(UtilBaseLocaleAvecBatch, RS_Deconnexion, "Vous avez été déconnecté du serveur.")
TAV_RESSOURCE(UtilBaseLocaleAvecBatch, RS_BaseInaccessible, "La base n'est plus accessible.")
TAV_RESSOURCE(UtilBaseLocaleAvecBatch, RS_RefusRejeu,
              "Des données ont été modifiées, la prise en compte de ce placement n'est plus "
              "possible.")
TAV_RESSOURCE(UtilBaseLocaleAvecBatch, RS_TraceConflit, "Conflit batch ou interruption : ")

namespace {

using TRappelModeExclusif = TMethode<TEvenementChangementModeExclusif>;

TPtr<IInvocateurMultiple<TRappelModeExclusif>>
InvocateurModeExclusif(const TPtr<IGestionGlobaleEvenements> &AEvenements) {
    // An empty result lets both subscribing and unsubscribing skip the exclusive mode when no
    // event manager is available.
    if (!AEvenements || !AEvenements->GetGestionnaireInvocateurs()) return {};
    return GetInvocateurMethode<TEvenementChangementModeExclusif>(
        *AEvenements->GetGestionnaireInvocateurs());
}

} // namespace

TUtilBaseLocaleAvecBatch_::TUtilBaseLocaleAvecBatch_() : TObjetInterfacable(false) {}

void TUtilBaseLocaleAvecBatch_::Destroy() {
    // A run that raised past its owner must not leave a handler on a freed object.
    if (FAbonne && FBaseReelle) Desabonner(*FBaseReelle);
    // Harmless after Desabonner: each removal clears the pointer it used, so a second pass finds
    // nothing left to remove.
    RetirerAbonnements();
    TObjetInterfacable::Destroy();
}

void TUtilBaseLocaleAvecBatch_::Abonner(TBaseXi &ABase) {
    // Set before the first subscription, so that if a later one raises, Lancer's cleanup still
    // removes those already made.
    FAbonne = true;
    TPtr<IGestionGlobaleEvenements> evenements;
    if (TryGetExtension(evenements) && evenements) {
        // Kept so that the removal goes to the same event manager as the subscription, without
        // another lookup.
        FEvenements = evenements;
        if (const auto invocateur = InvocateurModeExclusif(FEvenements))
            invocateur->Abonner(
                TRappelModeExclusif::De<&TUtilBaseLocaleAvecBatch_::SurChangementModeExclusif>(
                    this));
    }
    FNetBase = TListeNetBases::NetBase(ABase.Numero());
    // Without an open base of this number, only the exclusive-mode subscription is in place.
    if (!FNetBase) return;
    if (const TPtr<IInterlocuteur> &i = FNetBase->Interlocuteur()) {
        FInterlocuteur = i;
        FInterlocuteur->AjouterAbonne(TPtr<IAbonneInterlocuteur>(this));
    }
    FNetBase->GetInvocateurEvenementNetBase()->Abonner(
        TEvenementNetBase::TM::De<&TUtilBaseLocaleAvecBatch_::SurEvenementNetBase>(this));
}

void TUtilBaseLocaleAvecBatch_::Desabonner(TBaseXi &) {
    FAbonne = false;
    RetirerAbonnements();
}

void TUtilBaseLocaleAvecBatch_::RetirerAbonnements() {
    if (const auto invocateur = InvocateurModeExclusif(FEvenements))
        invocateur->Desabonner(
            TRappelModeExclusif::De<&TUtilBaseLocaleAvecBatch_::SurChangementModeExclusif>(this));
    // Dropped only after the unsubscription above, which needs it to find the invoker.
    FEvenements = TPtr<IGestionGlobaleEvenements>();
    if (FInterlocuteur) {
        FInterlocuteur->RetirerAbonne(TPtr<IAbonneInterlocuteur>(this));
        FInterlocuteur = TPtr<IInterlocuteur>();
    }
    OublierNetBase();
}

// Serves both the normal end of listening and the destruction event; the nil pointer left behind
// makes the second call do nothing.
void TUtilBaseLocaleAvecBatch_::OublierNetBase() {
    if (!FNetBase) return;
    FNetBase->GetInvocateurEvenementNetBase()->Desabonner(
        TEvenementNetBase::TM::De<&TUtilBaseLocaleAvecBatch_::SurEvenementNetBase>(this));
    FNetBase = nullptr;
}

// Merges successive causes into one record. A disconnection followed by an unreachable base gives
// both messages on two lines, still not relaunchable; the same message twice is kept once. A
// relaunchable interruption followed by a disconnection is replaced by the disconnection alone.
void TUtilBaseLocaleAvecBatch_::Desynchroniser(const QString &AMessage, bool ARelancable) {
    if (FErreur.EstVide()) {
        FErreur = TypeErreurBatch::Create(AMessage,
                                          ARelancable ? cRelancableInterruption : cRelancableNon);
    } else if (FErreur.Relancabilite == cRelancableNon || ARelancable) {
        if (!FErreur.Msg.contains(AMessage)) FErreur.Msg += QStringLiteral("\r\n") + AMessage;
    } else {
        // What can be relaunched no longer counts once the base or the connection is lost.
        FErreur = TypeErreurBatch::Create(AMessage, cRelancableNon);
    }
    // The callback runs for each event, including one whose message was already recorded, so it
    // must accept repeated calls.
    if (!FAuDesynchronisation) return;
    try {
        FAuDesynchronisation();
    } catch (const Exception &) {
        // An Exception from the callback is left to RelancerSiGrave, since this code runs inside
        // the notification of an event.
        RelancerSiGrave();
    }
}

void TUtilBaseLocaleAvecBatch_::SurDeconnexion(TPtr<IInterlocuteur>) {
    Desynchroniser(ChargerChaineRessourceTraduite(UtilBaseLocaleAvecBatch_RS_Deconnexion), false);
}

void TUtilBaseLocaleAvecBatch_::SurChangementModeExclusif(bool, TypeGenreApplicationOrlek, int32_t,
                                                          bool, TypeActionExclusive, int32_t,
                                                          uint32_t) {
    Desynchroniser(ChargerChaineRessourceTraduite(UtilBaseLocaleAvecBatch_RS_ModeExclusif), false);
}

// The three events share one message and are not relaunchable; the others are ignored.
void TUtilBaseLocaleAvecBatch_::SurEvenementNetBase(TNetBase *, TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case evt_AvantLectureDonnees:
    case evt_AvantFermetureBase:
    case evt_DestructionBase:
        Desynchroniser(ChargerChaineRessourceTraduite(UtilBaseLocaleAvecBatch_RS_BaseInaccessible),
                       false);
        // A destroyed base must not be reached again when the listening stops.
        if (AEvenement == evt_DestructionBase) OublierNetBase();
        break;
    default: break;
    }
}

// Returns an empty record when the run ended without a conflict, otherwise the reason it went
// stale. The record is a copy, so it survives the reset of FErreur in the cleanup.
// AAuDesynchronisation may be empty and is forgotten before the return.
template <class T>
TypeErreurBatch TUtilBaseLocaleAvecBatch<T>::Lancer(TBaseXi &ABase,
                                                    std::function<void()> AAuDesynchronisation) {
    TypeErreurBatch resultat = TypeErreurBatch::Vide();
    this->FAuDesynchronisation = std::move(AAuDesynchronisation);
    this->FErreur = TypeErreurBatch::Vide();
    this->FAbonne = false;
    TPtr<TBatchPoses<T>> batch;
    const auto nettoyer = [&] {
        // FAbonne is already false when a replay was refused, because RejouerBatch had stopped the
        // listening; the test avoids a second removal.
        if (this->FAbonne) this->Desabonner(ABase);
        batch = TPtr<TBatchPoses<T>>();
        this->FAuDesynchronisation = nullptr;
        this->FErreur = TypeErreurBatch::Vide();
    };
    try {
        // Listening starts before the copy is made, so an event that arrives during the copying
        // also counts against the run.
        this->Abonner(ABase);
        CalculerSurCopieLocale(ABase, [&](TBaseXi &ABaseLocale, TBaseXi &ABaseReelle) {
            batch = CalculerBatch(ABaseLocale, ABaseReelle);
            // Last test before the replay: a stale run leaves here without its batch being applied
            // to the real base.
            if (!this->FErreur.EstVide()) throw EDesynchronisation(this->FErreur);
            // A nil batch means there is nothing to replay, and the run still ends without error.
            if (batch) RejouerBatch(*batch, ABaseLocale, ABaseReelle);
        });
    } catch (const EDesynchronisation &e) {
        resultat = e.Erreur;
    } catch (...) {
        nettoyer();
        throw;
    }
    nettoyer();
    if (!resultat.EstVide() && DebogueurAttache())
        TraceDebogueur(ChargerChaineRessourceTraduite(UtilBaseLocaleAvecBatch_RS_TraceConflit) +
                       resultat.Msg);
    return resultat;
}

// Expects a batch built on the local base and applies it to the real one. The listening resumes
// only after a successful replay; on an exception it stays off and Lancer finishes the cleanup.
template <class T>
void TUtilBaseLocaleAvecBatch<T>::RejouerBatch(TBatchPoses<T> &ABatch, TBaseXi &ABaseLocale,
                                               TBaseXi &ABaseReelle) {
    const bool etaitAbonne = this->FAbonne;
    // The replay's own changes of the real base must not make the run stale.
    if (etaitAbonne) this->Desabonner(ABaseReelle);
    // The batch was calculated against the copy, so it must be pointed at the real base before it
    // is applied.
    ABatch.ChangerDeBase(&ABaseReelle);
    try {
        AppliquerBatch(ABaseReelle, ABatch);
    } catch (const EExceptionRendueSerialisable &) {
        // This handler must come before the next one, so that such an exception passes on
        // unchanged instead of being reported as a refusal.
        throw;
    } catch (const EExceptionSerialisable &e) {
        // The user-facing message stays general; the class and message of the refusing exception
        // go into StrException.
        throw EDesynchronisation(TypeErreurBatch::Create(
            ChargerChaineRessourceTraduite(UtilBaseLocaleAvecBatch_RS_RefusRejeu), cRelancableRefus,
            &e));
    }
    if (etaitAbonne) this->Abonner(ABaseReelle);
    // Lancer lets go of the batch only after CalculerSurCopieLocale has released the copy, so its
    // contents are dropped here, while both bases still exist.
    ABatch.Vider();
    ABatch.ChangerDeBase(&ABaseLocale);
}

// The template's members are defined in this source file, so a placement type used from another
// one needs its explicit instantiation here, or linking fails.
template class TUtilBaseLocaleAvecBatch<TypePlacementConseil>;
template class TUtilBaseLocaleAvecBatch<TypePlacementRencontre>;
