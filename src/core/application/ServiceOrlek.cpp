/*
 * Keeps the registered idle services, runs them in passes, and supplies the base classes such
 * services build on. A pass enters a service, runs one step and leaves it; the non-reentrant base
 * refuses entry while a step is in progress. The older style of service cleans its storage, runs
 * its step and hands any error to its subscribers, and the object services reach their list
 * through that same storage. The lists are static state made on first use, and use after Finaliser
 * makes them afresh.
 */
#include "core/application/ServiceOrlek.h"

#include "core/application/StockageDonnees.h"
#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(ServiceOrlek, RS_InterfaceNonSupportee, "Interface non supportée")

std::array<TServicesApplication::TListe, 6> *TServicesApplication::FListes = nullptr;

namespace {

// A service reached through two of its interfaces is still one service.
IInterface *Identite(IServiceOrlek *AService) {
    // Asking for IInterface gives the same pointer whichever interface the service was reached
    // through. The result serves for comparison alone, since the reference taken here is released
    // on return.
    TPtr<IInterface> i;
    AService->QueryInterface(IInterface::IID, i.AdresseSortie());
    return i.get();
}

constexpr TypePrioriteServiceOrlek GPriorites[] = {psiEnPremier, psiIndifferent, psiEnDernier};

} // namespace

std::array<TServicesApplication::TListe, 6> &TServicesApplication::Listes() {
    if (!FListes) {
        FListes = new std::array<TListe, 6>;
        EnregistrerClasse<TServicesApplication>();
    }
    return *FListes;
}

TServicesApplication::TListe &
TServicesApplication::Liste(TypeDeclenchementServiceOrlek ADeclenchement,
                            TypePrioriteServiceOrlek APriorite) {
    // Three priorities per trigger kind: dsiIdle (1) with psiEnDernier (2) gives 1 * 3 + 2 = 5,
    // the last of the six lists.
    return Listes()[ADeclenchement * 3 + APriorite];
}

bool TServicesApplication::Ajouter(const TPtr<IServiceOrlek> &AServiceOrlek,
                                   TypeDeclenchementServiceOrlek ADeclenchement,
                                   TypePrioriteServiceOrlek APriorite, bool AActiverService) {
    Listes();
    // Removing first keeps the service in one list at most. A service registered again goes to the
    // end of the list, even when it was already in that one.
    const bool nouveau = !Enlever(AServiceOrlek);
    Liste(ADeclenchement, APriorite).append(AServiceOrlek);
    if (AActiverService) AServiceOrlek->SetActif(true);
    return nouveau;
}

bool TServicesApplication::Enlever(const TPtr<IServiceOrlek> &AServiceOrlek) {
    if (!FListes || !AServiceOrlek) return false;
    IInterface *const service = Identite(AServiceOrlek.get());
    bool enleve = false;
    for (TypeDeclenchementServiceOrlek d : {dsiBouclePrincApp, dsiIdle})
        for (TypePrioriteServiceOrlek p : GPriorites) {
            TListe &l = Liste(d, p);
            const auto it = std::find_if(l.begin(), l.end(), [service](const auto &s) {
                return Identite(s.get()) == service;
            });
            if (it == l.end()) continue;
            // The list's reference goes after the removal: releasing it may run code that
            // registers or removes services.
            const TPtr<IServiceOrlek> garde = *it;
            l.erase(it);
            enleve = true;
            // The erase has invalidated the iterator, so this list is left at once; the other
            // trigger kind is still searched.
            break;
        }
    return enleve;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceOrlek ADeclenchement) {
    Listes();
    bool resultat = true;
    for (TypePrioriteServiceOrlek p : GPriorites) {
        // The copy is taken when its priority is reached: a service that a psiEnPremier step
        // registers as psiEnDernier still runs in this pass.
        const TListe copie = Liste(ADeclenchement, p);
        for (const TPtr<IServiceOrlek> &s : copie) {
            if (!s->GetActif() || !s->Entrer()) continue;
            try {
                // Executer stands on the left of && so that an earlier false cannot keep it from
                // running.
                resultat = s->Executer() && resultat;
            } catch (...) {
                // Without this, a non-reentrant service whose step threw would refuse entry from
                // then on.
                s->Sortir();
                throw;
            }
            s->Sortir();
        }
    }
    return resultat;
}

void TServicesApplication::Arreter() {
    for (const TListe &l : Listes()) {
        const TListe copie = l;
        for (const TPtr<IServiceOrlek> &s : copie) s->SetActif(false);
    }
}

// FListes is null before the services are released, so a call to Enlever from their release
// returns false instead of touching dying lists.
void TServicesApplication::Finaliser() { delete std::exchange(FListes, nullptr); }

TServiceOrlekNonReentrant::TServiceOrlekNonReentrant(bool AAutoLiberer)
    : TObjetInterfacable(AAutoLiberer) {}

bool TServiceOrlekNonReentrant::Entrer() {
    // FEntrees goes between 0 and 1: a refused entry leaves it alone, so the caller must not call
    // Sortir after one.
    if (FEntrees != 0) return false;
    FEntrees = 1;
    return true;
}

TServiceOrlekAncienneFacon::TServiceOrlekAncienneFacon(TStockageDonnees *AStockage)
    : TServiceOrlekNonReentrant(false), FStockage(AStockage),
      FAbonnesErreur(Creer<TObjInvocateurMultiplePtrMethode<void(const TPtr<IErreur> &)>>(
          false, nullptr, false)) {}

bool TServiceOrlekAncienneFacon::Executer() {
    if (FStockage) FStockage->Nettoyer();
    TPtr<IErreur> erreur;
    ExecuterEtape(erreur);
    if (erreur) FAbonnesErreur->Invocateur()(erreur);
    return true;
}

bool TServiceOrlekAncienneFacon::AbonnerErreur(const TypeProcSurErreurService &AAbonne) {
    return FAbonnesErreur->Abonner(AAbonne);
}

bool TServiceOrlekAncienneFacon::DesabonnerErreur(const TypeProcSurErreurService &AAbonne) {
    return FAbonnesErreur->Desabonner(AAbonne);
}

void TServiceOrlekAncienneFacon::Destroy() {
    SetActif(false);
    // A storage with another owner, or with none, is left alone. FStockage is cleared before the
    // storage is destroyed.
    if (FStockage && FStockage->Proprietaire() == this) delete std::exchange(FStockage, nullptr);
    FAbonnesErreur = nullptr;
    TServiceOrlekNonReentrant::Destroy();
}

TListeObjets *TServiceObjets::ListeCourante() {
    // The cast gives null for data of another type as well as for no data. With a per-thread
    // storage, asking makes the calling thread's list if needed, even for a mere search.
    auto *l = dynamic_cast<TListeObjets *>(Stockage()->GetDonnees());
    if (!l)
        throw EInvalidCast(ChargerChaineRessourceTraduite(ServiceOrlek_RS_InterfaceNonSupportee));
    return l;
}

bool TServiceObjets::Ajouter(TObjetInterfacable *AObjet) {
    TListeObjets *l = ListeCourante();
    if (l->IndexOf(AObjet) >= 0) return false;
    l->Add(AObjet);
    return true;
}

bool TServiceObjets::Enlever(TObjetInterfacable *AObjet) {
    // An object added from another thread is in that thread's list, so it is not found here and
    // the answer is false.
    return ListeCourante()->Extract(AObjet);
}

int32_t TServiceObjets::Chercher(TObjetInterfacable *AObjet) {
    return int32_t(ListeCourante()->IndexOf(AObjet));
}

TPtr<IServiceObjets> ServiceObjetsDe(const TPtr<IServiceOrlek> &AService) {
    TPtr<IServiceObjets> s = Interroger<IServiceObjets>(AService);
    if (!s)
        throw EInvalidCast(ChargerChaineRessourceTraduite(ServiceOrlek_RS_InterfaceNonSupportee));
    return s;
}
