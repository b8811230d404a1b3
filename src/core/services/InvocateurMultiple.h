#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/ConcentrateurDInterface.h"
#include "core/services/InfoServiceInvocable.h"
#include "core/services/Methode.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Multi-cast invokers: one call on an event interface (or an event method pointer) is
// delivered, synchronously and in subscription order, to every subscriber.

// What a subscriber is: a counted interface reference, or a method pointer.
template <class T> struct TAbonneDe { using Type = T; };
template <> struct TAbonneDe<IInterface> { using Type = TPtr<IInterface>; };

// The invoker of an event type T (IInterface for the event interfaces, TMethode<...> for
// the method pointers). It has no GUID: the manager hands it out as IInterface, and
// InvocateurMultipleDe gives it back its type.
template <class T> struct IInvocateurMultiple : IInterface {
    using TAbonne = typename TAbonneDe<T>::Type;
    // What the publisher calls: the event interface (query it for the interface) or the
    // method pointer.
    virtual TAbonne Invocateur() = 0;
    virtual int32_t NombreAbonnes() = 0;
    // At the end, unless already there; true when added.
    virtual bool Abonner(const TAbonne &AAbonne) = 0;
    // True when it was there.
    virtual bool Desabonner(const TAbonne &AAbonne) = 0;
    // While suspended, publications call nobody and are not replayed afterwards.
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;

protected:
    ~IInvocateurMultiple() = default;
};

// One pending call to one subscriber.
struct IInvocationMultiple : IInterface {
    TAV_GUID("{30F6E105-C307-4B53-83AE-E00AEC6EF98A}")
    virtual void Executer() = 0;
};

// The pending calls, first in first out. Invokers made with the same list queue into
// it: a publication made by a subscriber comes after what is already pending.
class TPileInvocationsMultiples {
public:
    TPileInvocationsMultiples() = default;
    TPileInvocationsMultiples(const TPileInvocationsMultiples &) = delete;
    TPileInvocationsMultiples &operator=(const TPileInvocationsMultiples &) = delete;
    // Runs what is pending first.
    ~TPileInvocationsMultiples();

    // APublication identifies the publication the call belongs to.
    void Ajouter(const TPtr<IInvocationMultiple> &AInvocation, const void *APublication);
    // A call kept in the list itself, with no object of its own (a publication to a
    // method pointer would otherwise make one per subscriber): ACode(copy of AAbonne,
    // AArguments), under the rule of an invocation's Executer for the publication's slot
    // AEmplacement.
    using TCodeAppel = void (*)(const void *AAbonne, void *AArguments);
    template <class TAbonne>
    void AjouterAppel(TCodeAppel ACode, const TAbonne &AAbonne, void *AArguments,
                      std::exception_ptr *AEmplacement, const void *APublication) {
        static_assert(std::is_trivially_copyable_v<TAbonne> && sizeof(TAbonne) <= KTailleAbonne &&
                      alignof(TAbonne) <= alignof(void *));
        TEntree &e = FEntrees.emplace_back();
        e.Publication = APublication;
        e.Code = ACode;
        std::memcpy(e.Abonne, &AAbonne, sizeof AAbonne);
        e.Arguments = AArguments;
        e.Emplacement = AEmplacement;
    }
    // Removes and executes the first call until none is left.
    void Traiter();
    // Drops the pending calls of a publication that an exception ended: their arguments
    // lived in its frame.
    void Retirer(const void *APublication);
    bool EstVide() const { return FTete == FEntrees.size(); }

private:
    static constexpr size_t KTailleAbonne = 2 * sizeof(void *);
    // Past APas calls; the list emptied when none is left.
    void Avancer(size_t APas = 1);
    struct TEntree {
        // Nil for a call kept in place.
        TPtr<IInvocationMultiple> Invocation;
        const void *Publication = nullptr;
        TCodeAppel Code = nullptr;
        alignas(void *) unsigned char Abonne[KTailleAbonne];
        void *Arguments = nullptr;
        std::exception_ptr *Emplacement = nullptr;
    };
    // The calls from FTete on are pending; the list is emptied, its memory kept, whenever
    // none is, so a publication allocates nothing once warm.
    std::vector<TEntree> FEntrees;
    size_t FTete = 0;
};

namespace DetailInvocateurMultiple {

// One publication: the slot of the first exception (unless exceptions are ignored).
struct TPublication {
    std::exception_ptr Erreur;
    std::exception_ptr *Emplacement = nullptr;
};

// A pending call: does nothing once its publication's slot holds an exception; an
// exception of the subscriber goes to the slot, or is swallowed without one (a grave one
// excepted).
class TInvocationMultiple : public TObjetInterfacable, public IInvocationMultiple {
    TAV_INTERFACES(TInvocationMultiple, TObjetInterfacable, IInvocationMultiple)
public:
    explicit TInvocationMultiple(std::exception_ptr *AEmplacement)
        : TObjetInterfacable(true), FEmplacement(AEmplacement) {}
    void Executer() override;

protected:
    virtual void Appeler() = 0;

private:
    std::exception_ptr *FEmplacement;
};

// What both kinds of invokers share: the exception rule, the pending list, suspension.
class TInvocateurMultipleBase : public TObjetInterfacable {
public:
    TInvocateurMultipleBase(bool AIgnorerExceptions, TPileInvocationsMultiples *APile,
                            bool APossedePile);
    void Destroy() override;

    bool IgnorerExceptions() const { return FIgnorerExceptions; }
    TPileInvocationsMultiples *Pile() const { return FPile; }

protected:
    // Unless suspended: AMettreEnFile queues the calls of this publication, then the
    // list is run and the publication's first exception is raised again.
    template <class F> void Diffuser(F AMettreEnFile);
    int32_t FSuspension = 0;

private:
    bool FIgnorerExceptions;
    // The list of its own, when it was given none.
    std::unique_ptr<TPileInvocationsMultiples> FPilePossedee;
    TPileInvocationsMultiples *FPile;
};

template <class F> void TInvocateurMultipleBase::Diffuser(F AMettreEnFile) {
    if (FSuspension != 0) return;
    // A subscriber may drop the last reference to this invoker.
    const TPtr<IInterface> garde(CommeInterface());
    TPublication publication;
    if (!FIgnorerExceptions) publication.Emplacement = &publication.Erreur;
    try {
        AMettreEnFile(publication);
        FPile->Traiter();
    } catch (...) {
        FPile->Retirer(&publication);
        throw;
    }
    if (publication.Erreur) std::rethrow_exception(publication.Erreur);
}

// The subscriber list of an invoker of T.
template <class T>
class TInvocateurMultipleDe : public TInvocateurMultipleBase, public IInvocateurMultiple<T> {
    TAV_COMPTAGE(TInvocateurMultipleBase)
public:
    using TAbonne = typename IInvocateurMultiple<T>::TAbonne;
    using TInvocateurMultipleBase::TInvocateurMultipleBase;

    int32_t NombreAbonnes() override { return int32_t(FAbonnes.size()); }
    bool Abonner(const TAbonne &AAbonne) override {
        const TAbonne a = Normaliser(AAbonne);
        if (!a || FAbonnes.contains(a)) return false;
        FAbonnes.append(a);
        return true;
    }
    bool Desabonner(const TAbonne &AAbonne) override {
        const TAbonne a = Normaliser(AAbonne);
        return a && FAbonnes.removeOne(a);
    }
    void Suspendre() override { ++FSuspension; }
    void Reprendre() override { --FSuspension; }
    void Destroy() override {
        FAbonnes.clear();
        TInvocateurMultipleBase::Destroy();
    }

protected:
    // The subscriber as the list keeps it.
    virtual TAbonne Normaliser(const TAbonne &AAbonne) { return AAbonne; }
    QList<TAbonne> FAbonnes;
};

} // namespace DetailInvocateurMultiple

class TObjInvocateurMultipleInterface;

// The hub of an interface invoker: every call on the event interface reaches the
// invoker, which it keeps alive for the call.
class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
    TAV_CLASSE(TConcentrateurInvocateurMultiple, TConcentrateurDInterface)
public:
    explicit TConcentrateurInvocateurMultiple(TObjInvocateurMultipleInterface *AInvocateur);
    // Answers the method's TaillePile.
    int32_t Invoquer(int32_t AMethode, TTrameAppel ATrame) override;

private:
    TObjInvocateurMultipleInterface *FInvocateur; // its container
};

// The invoker of a described event interface.
class TObjInvocateurMultipleInterface
    : public DetailInvocateurMultiple::TInvocateurMultipleDe<IInterface>,
      public IAvecInfoServiceInvocable {
    TAV_INTERFACES(TObjInvocateurMultipleInterface,
                   DetailInvocateurMultiple::TInvocateurMultipleDe<IInterface>,
                   IAvecInfoServiceInvocable)
    TAV_CLASSE(TObjInvocateurMultipleInterface, TObjetInterfacable)
public:
    // Without a list the invoker makes its own and owns it.
    TObjInvocateurMultipleInterface(const TPtr<IInfoServiceInvocable> &ADescription,
                                    bool AIgnorerExceptions, TPileInvocationsMultiples *APile,
                                    bool APossedePile);
    void Destroy() override;

    // The hub's generated interface: query it for the event interface.
    TPtr<IInterface> Invocateur() override;
    TPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }

    // One publication of method AMethode with the frame's arguments.
    void Appeler(int32_t AMethode, TTrameAppel ATrame);

protected:
    // Subscribers are kept as their interface of the description's GUID, which the replay
    // calls; one that lacks it raises EIntfCastError.
    TPtr<IInterface> Normaliser(const TPtr<IInterface> &AAbonne) override;

private:
    TPtr<IInfoServiceInvocable> FDescription;
    TConcentrateurInvocateurMultiple *FConcentrateur = nullptr; // aggregated, freed with this
};

// The invoker of a method-pointer type.
template <class S> class TObjInvocateurMultiplePtrMethode;

template <class... A>
class TObjInvocateurMultiplePtrMethode<void(A...)>
    : public DetailInvocateurMultiple::TInvocateurMultipleDe<TMethode<void(A...)>> {
public:
    using TM = TMethode<void(A...)>;
    using DetailInvocateurMultiple::TInvocateurMultipleDe<TM>::TInvocateurMultipleDe;

    TM Invocateur() override {
        return TM::template De<&TObjInvocateurMultiplePtrMethode::Publier>(this);
    }

    // Every subscriber receives the arguments: a copy of the values, the same references.
    void Publier(A... AArguments) {
        auto arguments = std::forward_as_tuple(AArguments...);
        this->Diffuser([&](DetailInvocateurMultiple::TPublication &APublication) {
            for (const TM &abonne : this->FAbonnes)
                this->Pile()->AjouterAppel(&AppelerAbonne, abonne, &arguments,
                                           APublication.Emplacement, &APublication);
        });
    }

private:
    using TArguments = decltype(std::forward_as_tuple(std::declval<A &>()...));

    // AArguments: the tuple in the publication's frame.
    static void AppelerAbonne(const void *AAbonne, void *AArguments) {
        TM abonne;
        std::memcpy(&abonne, AAbonne, sizeof abonne);
        std::apply([&abonne](auto &...AValeurs) { abonne(AValeurs...); },
                   *static_cast<TArguments *>(AArguments));
    }
};

// The description of a method-pointer type: it carries the factory of its multi-cast
// invoker, which only the type's own code can make.
struct TInfoTypeMethode : TInfoType {
    using TFabriqueInvocateur = IInterface *(*)(bool AIgnorerExceptions,
                                                TPileInvocationsMultiples *APile,
                                                bool APossedePile);
    // A counted reference to the invoker's IInvocateurMultiple, as IInterface.
    TFabriqueInvocateur CreerInvocateur = nullptr;
};

namespace DetailMethode {
template <class S> IInterface *CreerInvocateur(bool, TPileInvocationsMultiples *, bool);
} // namespace DetailMethode

template <class S> struct TInfoTypeDe<TMethode<S>> {
    static const TInfoType *Info() {
        static const TInfoTypeMethode i = [] {
            TInfoTypeMethode r;
            static_cast<TInfoType &>(r) =
                DetailInfoType::Simple(DetailInfoType::NomTypeCpp(typeid(TMethode<S>)),
                                       TypeKind::tkMethod, int32_t(sizeof(TMethode<S>)));
            r.CreerInvocateur = &DetailMethode::CreerInvocateur<S>;
            return r;
        }();
        return &i;
    }
};

template <class S>
IInterface *DetailMethode::CreerInvocateur(bool AIgnorerExceptions,
                                           TPileInvocationsMultiples *APile, bool APossedePile) {
    const auto i =
        Creer<TObjInvocateurMultiplePtrMethode<S>>(AIgnorerExceptions, APile, APossedePile);
    IInvocateurMultiple<TMethode<S>> *r = i.get();
    r->_AddRef();
    return r;
}

// Makes invokers.
class TInvocateurMultiple : public TClasseNonInstanciable {
public:
    // For a described interface (a TPtr<I> type description; the interface must have
    // been declared) an interface invoker over its automatic description; for a method
    // type its method-pointer invoker; empty for any other type. The result is the
    // invoker's IInvocateurMultiple as IInterface.
    static TPtr<IInterface> Creer(const TInfoType *AInfo, bool AIgnorerExceptions,
                                  TPileInvocationsMultiples *APile, bool APossedePile);
    static TPtr<IInterface> CreerDepuisInfo(const TPtr<IInfoServiceInvocable> &ADescription,
                                            bool AIgnorerExceptions,
                                            TPileInvocationsMultiples *APile, bool APossedePile);
};

// One invoker per event type, made on first request (exceptions not ignored, a list of
// its own) and kept until the manager goes. Invokers are found by type description and,
// for interfaces, by GUID: every request for one interface GUID gets the same invoker.
class TGestionnaireInvocateursMultiples {
public:
    TGestionnaireInvocateursMultiples();
    TGestionnaireInvocateursMultiples(const TGestionnaireInvocateursMultiples &) = delete;
    TGestionnaireInvocateursMultiples &
    operator=(const TGestionnaireInvocateursMultiples &) = delete;
    virtual ~TGestionnaireInvocateursMultiples();

    // Empty for a type that has no invoker (cached too).
    TPtr<IInterface> GetInvocateur(const TInfoType *AInfo);
    TPtr<IInterface> GetInvocateurDeInfo(const TPtr<IInfoServiceInvocable> &ADescription);

private:
    QHash<const TInfoType *, TPtr<IInterface>> FDictParTypeInfo;
    QHash<TGUID, TPtr<IInterface>> FDictParGuid;
};

// The invoker handed out as IInterface, with its type again.
template <class T>
TPtr<IInvocateurMultiple<T>> InvocateurMultipleDe(const TPtr<IInterface> &AInvocateur) {
    return TPtr<IInvocateurMultiple<T>>(static_cast<IInvocateurMultiple<T> *>(AInvocateur.get()));
}

// The manager's invoker of the described event interface I.
template <class I>
TPtr<IInvocateurMultiple<IInterface>>
GetInvocateur(TGestionnaireInvocateursMultiples &AGestionnaire) {
    TDeclarationInterface<I>::Declaration();
    return InvocateurMultipleDe<IInterface>(AGestionnaire.GetInvocateur(InfoType<TPtr<I>>()));
}

// The manager's invoker of the method-pointer type TMethode<S>.
template <class S>
TPtr<IInvocateurMultiple<TMethode<S>>>
GetInvocateurMethode(TGestionnaireInvocateursMultiples &AGestionnaire) {
    return InvocateurMultipleDe<TMethode<S>>(AGestionnaire.GetInvocateur(InfoType<TMethode<S>>()));
}

// The event interface I of an interface invoker, which the publisher calls.
template <class I> TPtr<I> InterfaceInvocateur(IInvocateurMultiple<IInterface> *AInvocateur) {
    return AInvocateur ? Interroger<I>(AInvocateur->Invocateur()) : TPtr<I>();
}
