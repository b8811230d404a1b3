/*
 * Delivers one call on an event interface to its subscribers through a first-in first-out list of
 * pending calls. A call entering the hub's Invoquer reaches the invoker's Appeler, which queues
 * one invocation per subscriber; Diffuser then runs the list, and each invocation replays the
 * publisher's frame on its subscriber. The calls of one publication share an exception slot, which
 * decides whether the later ones still run. Frame and slot live no longer than the publication, so
 * its calls must be run or withdrawn before it ends. A manager caches the invokers by type
 * description and by GUID.
 */
#include "core/services/InvocateurMultiple.h"

#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/socle/Exceptions.h"

#include <algorithm>

namespace {
// A call of a publication: nothing once the publication's slot holds an exception; an
// exception of the call goes to the slot, or is swallowed without one (a grave one
// excepted).
template <class F> void ExecuterSelonEmplacement(std::exception_ptr *AEmplacement, F AAppel) {
    // Tested when the call is run, not when it is queued: if the second of three subscribers
    // throws, the third is still taken off the list but is not called.
    if (AEmplacement && *AEmplacement) return;
    try {
        AAppel();
    } catch (...) {
        // Without a slot, a grave exception leaves through Traiter, and the Diffuser running the
        // list withdraws what is left of its own publication.
        if (!AEmplacement)
            RelancerSiGrave();
        else
            *AEmplacement = std::current_exception();
    }
}
} // namespace

// --- TPileInvocationsMultiples ---

TPileInvocationsMultiples::~TPileInvocationsMultiples() {
    // An exception that leaves Traiter ends its loop, so the calls queued behind it are dropped
    // without running.
    try {
        Traiter();
    } catch (...) {
        // A destructor cannot report: what the calls raise is lost with the list.
    }
}

void TPileInvocationsMultiples::Ajouter(const TPtr<IInvocationMultiple> &AInvocation,
                                        const void *APublication) {
    // AInvocation must not be empty: an empty Invocation is how Traiter recognises a call kept in
    // place, and Code stays null here. APublication is only compared, never dereferenced.
    TEntree &e = FEntrees.emplace_back();
    e.Invocation = AInvocation;
    e.Publication = APublication;
}

void TPileInvocationsMultiples::Traiter() {
    // A call may publish, hence add to the list or run it: nothing of it is held across
    // a call.
    while (FTete < FEntrees.size()) {
        // Each call is taken out and passed over before it runs, so a nested run goes on from the
        // next one. With A and B pending, if A publishes C, the nested run executes B then C, and
        // this loop finds the list empty when A returns.
        TEntree &e = FEntrees[FTete];
        if (e.Invocation) {
            const TPtr<IInvocationMultiple> invocation = std::move(e.Invocation);
            Avancer();
            invocation->Executer();
            continue;
        }
        const TCodeAppel code = e.Code;
        alignas(void *) unsigned char abonne[KTailleAbonne];
        std::memcpy(abonne, e.Abonne, KTailleAbonne);
        void *const arguments = e.Arguments;
        std::exception_ptr *const emplacement = e.Emplacement;
        // Nothing may be read from e after this: Avancer destroys the entries when this was the
        // last one, and a call that queues may move them.
        Avancer();
        ExecuterSelonEmplacement(emplacement, [&] { code(abonne, arguments); });
    }
}

// Searches from FTete on only, since executed entries stay in front until the list empties and
// FTete must keep its meaning. With 5 entries and FTete at 2, dropping entries 3 and 4 leaves a
// size of 3 and one call pending. Avancer(0) then resets the list if none is.
void TPileInvocationsMultiples::Retirer(const void *APublication) {
    FEntrees.erase(
        std::remove_if(FEntrees.begin() + std::ptrdiff_t(FTete), FEntrees.end(),
                       [APublication](const TEntree &e) { return e.Publication == APublication; }),
        FEntrees.end());
    Avancer(0);
}

void TPileInvocationsMultiples::Avancer(size_t APas) {
    FTete += APas;
    // Entries are not erased one by one: with 3 of them FTete goes to 1, then 2, and on reaching 3
    // the list is cleared and FTete returns to 0.
    if (FTete == FEntrees.size()) {
        FEntrees.clear();
        FTete = 0;
    }
}

// --- Invocations and invokers ---

void DetailInvocateurMultiple::TInvocationMultiple::Executer() {
    ExecuterSelonEmplacement(FEmplacement, [this] { Appeler(); });
}

// Without APile the invoker makes and owns a list, whatever APossedePile says; with it,
// APossedePile decides between taking it over and borrowing it, and a borrowed list must outlive
// the invoker. FPile is read from FPilePossedee, so it has to stay declared after it.
DetailInvocateurMultiple::TInvocateurMultipleBase::TInvocateurMultipleBase(
    bool AIgnorerExceptions, TPileInvocationsMultiples *APile, bool APossedePile)
    : TObjetInterfacable(true), FIgnorerExceptions(AIgnorerExceptions),
      FPilePossedee(!APile         ? std::make_unique<TPileInvocationsMultiples>()
                    : APossedePile ? std::unique_ptr<TPileInvocationsMultiples>(APile)
                                   : nullptr),
      FPile(APile ? APile : FPilePossedee.get()) {}

void DetailInvocateurMultiple::TInvocateurMultipleBase::Destroy() {
    // Runs what is pending.
    FPilePossedee.reset();
    TObjetInterfacable::Destroy();
}

namespace {

// One queued call of an interface method. It holds a counted reference, so a subscriber that
// unsubscribes while the call is pending stays alive and is still called.
class TInvocationMultipleInterface : public DetailInvocateurMultiple::TInvocationMultiple {
public:
    TInvocationMultipleInterface(TConcentrateurDInterface *AConcentrateur,
                                 const TPtr<IInterface> &AAbonne, int32_t AMethode,
                                 TTrameAppel ATrame, std::exception_ptr *AEmplacement)
        : TInvocationMultiple(AEmplacement), FConcentrateur(AConcentrateur), FAbonne(AAbonne),
          FMethode(AMethode), FTrame(ATrame) {}

protected:
    void Appeler() override { FConcentrateur->TransmettreAppel(FAbonne.get(), FMethode, FTrame); }

private:
    TConcentrateurDInterface *FConcentrateur; // alive while its invoker publishes
    TPtr<IInterface> FAbonne;
    int32_t FMethode;
    TTrameAppel FTrame; // the publisher's frame, alive for the publication
};

} // namespace

TConcentrateurInvocateurMultiple::TConcentrateurInvocateurMultiple(
    TObjInvocateurMultipleInterface *AInvocateur)
    : TConcentrateurDInterface(false), FInvocateur(AInvocateur) {}

int32_t TConcentrateurInvocateurMultiple::Invoquer(int32_t AMethode, TTrameAppel ATrame) {
    // A nonzero answer from the base class ends the call here, with nothing published.
    if (const int32_t r = TConcentrateurDInterface::Invoquer(AMethode, ATrame)) return r;
    // Diffuser's own guard is gone once Appeler returns, yet Description() is still read below;
    // this one keeps the invoker, and the hub it contains, until then.
    const TPtr<IInterface> garde(FInvocateur->CommeInterface());
    FInvocateur->Appeler(AMethode, ATrame);
    return Description()->GetMethode(AMethode)->TaillePile;
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(
    const TPtr<IInfoServiceInvocable> &ADescription, bool AIgnorerExceptions,
    TPileInvocationsMultiples *APile, bool APossedePile)
    : TInvocateurMultipleDe(AIgnorerExceptions, APile, APossedePile), FDescription(ADescription) {
    // The hub's references count on this invoker: whoever holds the event interface holds
    // the invoker.
    FConcentrateur =
        CreerConcentrateurAgrege<TConcentrateurInvocateurMultiple>(this, ADescription, false);
}

void TObjInvocateurMultipleInterface::Destroy() {
    // The field is nulled before the hub is freed, so Invocateur answers empty from then on. The
    // base Destroy comes last: it clears the subscribers, then releases an owned list.
    if (FConcentrateur) std::exchange(FConcentrateur, nullptr)->Free();
    FDescription = nullptr;
    TInvocateurMultipleDe::Destroy();
}

TPtr<IInterface> TObjInvocateurMultipleInterface::Invocateur() {
    return FConcentrateur ? FConcentrateur->GetInterfaceDynamique() : TPtr<IInterface>();
}

// Abonner and Desabonner both come through here, so a subscriber is compared under the same
// interface whichever one it was given by. An empty result makes both answer false.
TPtr<IInterface> TObjInvocateurMultipleInterface::Normaliser(const TPtr<IInterface> &AAbonne) {
    if (!AAbonne || !FDescription) return {};
    TPtr<IInterface> r;
    if (AAbonne->QueryInterface(FDescription->GetGuid(), r.AdresseSortie()) != S_OK)
        LeverInterfaceNonSupportee();
    return r;
}

void TObjInvocateurMultipleInterface::Appeler(int32_t AMethode, TTrameAppel ATrame) {
    Diffuser([&](DetailInvocateurMultiple::TPublication &APublication) {
        // This loop only queues; the subscribers run after it. They may therefore change FAbonnes
        // freely, and one added during a publication is first called by the next. The address of
        // APublication is the key Retirer looks for.
        for (const TPtr<IInterface> &abonne : FAbonnes)
            Pile()->Ajouter(Creer<TInvocationMultipleInterface>(FConcentrateur, abonne, AMethode,
                                                                ATrame, APublication.Emplacement),
                            &APublication);
    });
}

// --- Factory and manager ---

TPtr<IInterface> TInvocateurMultiple::Creer(const TInfoType *AInfo, bool AIgnorerExceptions,
                                            TPileInvocationsMultiples *APile, bool APossedePile) {
    // When the type has no invoker, APile is not taken over, even with APossedePile set.
    if (!AInfo) return {};
    if (AInfo->Kind == TypeKind::tkInterface) {
        const TDeclarationInterfaceDecrite *declaration = DeclarationInterfaceDecrite(AInfo->Guid);
        if (!declaration) return {};
        return CreerDepuisInfo(::Creer<TInfoServiceInvocableAuto>(declaration), AIgnorerExceptions,
                               APile, APossedePile);
    }
    if (AInfo->Kind == TypeKind::tkMethod) {
        const auto *methode = static_cast<const TInfoTypeMethode *>(AInfo);
        // The factory has already counted the reference it returns, so it is adopted as it is.
        return TPtr<IInterface>::Adopter(
            methode->CreerInvocateur(AIgnorerExceptions, APile, APossedePile));
    }
    return {};
}

TPtr<IInterface>
TInvocateurMultiple::CreerDepuisInfo(const TPtr<IInfoServiceInvocable> &ADescription,
                                     bool AIgnorerExceptions, TPileInvocationsMultiples *APile,
                                     bool APossedePile) {
    const TPtr<TObjInvocateurMultipleInterface> i = ::Creer<TObjInvocateurMultipleInterface>(
        ADescription, AIgnorerExceptions, APile, APossedePile);
    // The cast picks which IInterface base is handed out: InvocateurMultipleDe casts back from it
    // to IInvocateurMultiple, and another base would give it a wrong pointer.
    return TPtr<IInterface>(static_cast<IInvocateurMultiple<IInterface> *>(i.get()));
}

TGestionnaireInvocateursMultiples::TGestionnaireInvocateursMultiples() = default;

TGestionnaireInvocateursMultiples::~TGestionnaireInvocateursMultiples() = default;

TPtr<IInterface> TGestionnaireInvocateursMultiples::GetInvocateur(const TInfoType *AInfo) {
    const auto trouve = FDictParTypeInfo.constFind(AInfo);
    if (trouve != FDictParTypeInfo.cend()) return trouve.value();
    TPtr<IInterface> r;
    if (AInfo && AInfo->Kind == TypeKind::tkInterface) {
        r = FDictParGuid.value(AInfo->Guid);
        if (!r) {
            r = TInvocateurMultiple::Creer(AInfo, false, nullptr, false);
            // A null GUID is not a key here, or unrelated interfaces without a GUID would share
            // one invoker.
            if (r && !AInfo->Guid.EstNul()) FDictParGuid.insert(AInfo->Guid, r);
        }
    } else {
        r = TInvocateurMultiple::Creer(AInfo, false, nullptr, false);
    }
    // An empty result sticks: an interface must be declared before its first request, as the
    // GetInvocateur template does.
    FDictParTypeInfo.insert(AInfo, r);
    return r;
}

// The first description seen for a GUID makes the invoker and later ones are ignored.
// GetInvocateur finds the same invoker through FDictParGuid. ADescription must not be empty.
TPtr<IInterface> TGestionnaireInvocateursMultiples::GetInvocateurDeInfo(
    const TPtr<IInfoServiceInvocable> &ADescription) {
    const TGUID guid = ADescription->GetGuid();
    TPtr<IInterface> r = FDictParGuid.value(guid);
    if (!r) {
        r = TInvocateurMultiple::CreerDepuisInfo(ADescription, false, nullptr, false);
        FDictParGuid.insert(guid, r);
    }
    return r;
}
