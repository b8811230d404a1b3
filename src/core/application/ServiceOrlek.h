#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/InvocateurMultiple.h"
#include "core/socle/ClasseFinalisable.h"

#include <QList>
#include <array>

class TListeObjets;
class TStockageDonnees;
struct IErreur;

// When an idle service runs: at the top of a main-loop turn when nothing was pending, or in
// the idle processing that precedes every wait for a message.
enum TypeDeclenchementServiceOrlek : uint8_t { dsiBouclePrincApp, dsiIdle };
// Order within one trigger kind.
enum TypePrioriteServiceOrlek : uint8_t { psiEnPremier, psiIndifferent, psiEnDernier };

// Background work run on the main thread in small steps between messages.
struct IServiceOrlek : IInterface {
    TAV_GUID("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}")
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AActif) = 0;
    // One step; true: nothing left to do for now; false: wants to run again at once.
    virtual bool Executer() = 0;
    // False when a step of this service is already running.
    virtual bool Entrer() = 0;
    // Always paired with a successful Entrer.
    virtual void Sortir() = 0;
};

struct IServiceObjets : IServiceOrlek {
    TAV_GUID("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}")
    virtual bool Ajouter(TObjetInterfacable *AObjet) = 0;
    virtual bool Enlever(TObjetInterfacable *AObjet) = 0;
    // Position from 0, -1 when absent.
    virtual int32_t Chercher(TObjetInterfacable *AObjet) = 0;
};

// The registered idle services: six lists (trigger kind × priority), in registration order.
// Main thread only, no lock. A service is in one list at most.
class TServicesApplication : public TClasseFinalisable {
public:
    // True when the service was not registered before (otherwise it moves to this list).
    static bool Ajouter(const TPtr<IServiceOrlek> &AServiceOrlek,
                        TypeDeclenchementServiceOrlek ADeclenchement,
                        TypePrioriteServiceOrlek APriorite, bool AActiverService);
    static bool Enlever(const TPtr<IServiceOrlek> &AServiceOrlek);
    // One pass over the services of a kind, priority by priority, each list taken as a copy
    // so that services registered or removed meanwhile change the next pass only. A switched
    // on service that is not already running runs one step. True only when every service
    // that ran has nothing left to do. An exception from a step ends the pass (the service
    // is left first).
    static bool Invoquer(TypeDeclenchementServiceOrlek ADeclenchement);
    // Switches every service off; they stay registered.
    static void Arreter();
    static void Finaliser();

private:
    using TListe = QList<TPtr<IServiceOrlek>>;
    static std::array<TListe, 6> &Listes();
    static TListe &Liste(TypeDeclenchementServiceOrlek ADeclenchement,
                         TypePrioriteServiceOrlek APriorite);
    static std::array<TListe, 6> *FListes;
};

// The one instance of an idle service class S, made on first use and kept registered with
// TServicesApplication (kind ADeclenchement, priority APriorite, switched on) while it is
// asked for: registered again when the idle services were released meanwhile.
template <class S, TypeDeclenchementServiceOrlek ADeclenchement, TypePrioriteServiceOrlek APriorite>
class TSingletonServiceUnique : public TClasseFinalisable {
public:
    static S &Service() {
        if (!FService) {
            FService = Creer<S>();
            EnregistrerClasse<TSingletonServiceUnique>();
        }
        TServicesApplication::Ajouter(TPtr<IServiceOrlek>(FService.get()), ADeclenchement,
                                      APriorite, true);
        return *FService;
    }
    // Without making it.
    static S *Existant() { return FService.get(); }
    static void Finaliser() {
        if (!FService) return;
        TServicesApplication::Enlever(TPtr<IServiceOrlek>(FService.get()));
        FService = nullptr;
    }

private:
    static inline TPtr<S> FService;
};

// A service that a step cannot start again while it runs (a step that shows a modal box or
// waits through IAttente pumps messages, and with them the idle services).
class TServiceOrlekNonReentrant : public TObjetInterfacable, public IServiceOrlek {
    TAV_INTERFACES(TServiceOrlekNonReentrant, TObjetInterfacable, IServiceOrlek)
public:
    explicit TServiceOrlekNonReentrant(bool AAutoLiberer);

    bool GetActif() override { return FActif; }
    void SetActif(bool AActif) override { FActif = AActif; }
    bool Entrer() override;
    void Sortir() override { --FEntrees; }

private:
    bool FActif = false;
    int32_t FEntrees = 0;
};

// What an old-style service's error subscribers are called with.
using TypeProcSurErreurService = TMethode<void(const TPtr<IErreur> &)>;

// A service working on a storage (usually per thread), which it cleans before each step.
// It is created switched off and without auto-free; it frees the storage it owns. The error
// a step hands back goes to every error subscriber, in subscription order; a subscriber's
// exception ends that publication and leaves Executer, as a step's does.
class TServiceOrlekAncienneFacon : public TServiceOrlekNonReentrant {
public:
    explicit TServiceOrlekAncienneFacon(TStockageDonnees *AStockage);

    // Cleans the storage, runs one step, publishes its error if any and never asks to be
    // called again at once.
    bool Executer() override;
    void Destroy() override;

    TStockageDonnees *Stockage() const { return FStockage; }

    // At the end, unless already there; true when added.
    bool AbonnerErreur(const TypeProcSurErreurService &AAbonne);
    // True when it was there.
    bool DesabonnerErreur(const TypeProcSurErreurService &AAbonne);

protected:
    // AErreur comes in empty; a step that failed leaves its error object there.
    virtual void ExecuterEtape(TPtr<IErreur> &AErreur) = 0;

private:
    TStockageDonnees *FStockage;
    TPtr<IInvocateurMultiple<TypeProcSurErreurService>> FAbonnesErreur;
};

// A service over the calling thread's list of objects (the storage's data is a TListeObjets).
class TServiceObjets : public TServiceOrlekAncienneFacon, public IServiceObjets {
    TAV_INTERFACES(TServiceObjets, TServiceOrlekAncienneFacon, IServiceObjets)
public:
    using TServiceOrlekAncienneFacon::TServiceOrlekAncienneFacon;

    // IServiceObjets carries its own copy of the service entries.
    bool GetActif() override { return TServiceOrlekAncienneFacon::GetActif(); }
    void SetActif(bool AActif) override { TServiceOrlekAncienneFacon::SetActif(AActif); }
    bool Executer() override { return TServiceOrlekAncienneFacon::Executer(); }
    bool Entrer() override { return TServiceOrlekAncienneFacon::Entrer(); }
    void Sortir() override { TServiceOrlekAncienneFacon::Sortir(); }

    bool Ajouter(TObjetInterfacable *AObjet) override;
    bool Enlever(TObjetInterfacable *AObjet) override;
    int32_t Chercher(TObjetInterfacable *AObjet) override;

private:
    TListeObjets *ListeCourante();
};

// Singletons that make their service on first use. D provides
//   static void GetService(TPtr<IServiceOrlek> &AService, bool ACreer);
// which, when the service does not exist and ACreer is true, makes its storage and its
// service, makes the service the storage's owner, registers it with
// TServicesApplication::Ajouter and enrols D for release at program end.
template <class D> class TSingletonService : public TClasseFinalisable {};

// The IServiceObjets of AService; a service without it is a programming fault.
TPtr<IServiceObjets> ServiceObjetsDe(const TPtr<IServiceOrlek> &AService);

template <class D> class TSingletonServiceObjets : public TSingletonService<D> {
public:
    static bool Ajouter(TObjetInterfacable *AObjet) {
        TPtr<IServiceOrlek> s;
        D::GetService(s, true);
        return ServiceObjetsDe(s)->Ajouter(AObjet);
    }
    static bool Enlever(TObjetInterfacable *AObjet) {
        TPtr<IServiceOrlek> s;
        D::GetService(s, false);
        return s && ServiceObjetsDe(s)->Enlever(AObjet);
    }
};
