#pragma once

// The isolated calculation's test set-up: a list of open bases registered in the process
// registry for the time of a test, whose instantiator makes stored school test bases
// (tests/stored's TBaseVuzEssai: the tables that have a stored form so far). Number 0 is the
// real base, with its rows; every later base is a bare one, the copy a stream is read into.
// Beside it, the fakes of what the run asks of the base: the placement-by-batch service and
// the remote link that says calculations must be isolated.

#include "calc/conseils/PlacementConseil.h"
#include "calc/contrats/LienBaseDistante.h"
#include "calc/contrats/ServicePlacementParBatch.h"
#include "calc/resolution/BatchPoses.h"

#include "stored/base/NetBaseVuzEssai.h"

#include "data/base/MajGlobalesTablesXi.h"
#include "data/net/ListeNetBases.h"

#include "core/objets/DictionnaireExtensions.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TInstanciateurBaseLocaleEssai : public TObjetInterfacable, public IInstanciateurBase {
    TAV_INTERFACES(TInstanciateurBaseLocaleEssai, TObjetInterfacable, IInstanciateurBase)
public:
    TInstanciateurBaseLocaleEssai() : TObjetInterfacable(true) {}
    // The bases made, in order; they stay until the instantiator goes (the list frees the
    // stored and in-memory bases, the test base keeps their memory and their file object).
    std::vector<std::unique_ptr<TBaseVuzEssai>> Bases;
    // Nothing is made while it is set: no base can be instantiated.
    bool Refuser = false;
    // Run on each copy before it is read: the rows of the tables not stored yet, made in the
    // same order as in the real base, so that they get the same identifiers.
    std::function<void(TBaseEcoleEssai &)> PreparerCopie;

    TPtr<TNetBase> CreerBase(uint32_t, TPtr<IInterface> &ABaseXi) override {
        if (Refuser) return {};
        Bases.push_back(std::make_unique<TBaseVuzEssai>(Bases.empty()));
        if (Bases.size() > 1 && PreparerCopie) PreparerCopie(*Bases.back()->Base);
        ABaseXi = TPtr<IInterface>(Bases.back()->Base->CommeInterface());
        return Bases.back()->Net;
    }
    TNetBase *GetBaseCourante() override { return nullptr; }
    void SetBaseCourante(TNetBase *, bool) override {}
};

// The list, with the real base opened at 0.
struct TListeBasesEssai {
    TMajGlobalesTablesXi Maj;
    TPtr<TInstanciateurBaseLocaleEssai> Instanciateur = Creer<TInstanciateurBaseLocaleEssai>();
    TPtr<TListeNetBases> Liste;
    TBaseVuzEssai *Reelle = nullptr;

    TListeBasesEssai() {
        Liste = Creer<TListeNetBases>(TPtr<IInstanciateurBase>(Instanciateur.get()), &Maj);
        TSingletonDictionnaireExtensions::AjouterExtension(
            IListeNetBases::IID, TPtr<IInterface>(Liste->CommeInterface()));
        Liste->CreerNetBase(0);
        Reelle = Instanciateur->Bases.front().get();
    }
    ~TListeBasesEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Liste->Free();
    }
    TListeBasesEssai(const TListeBasesEssai &) = delete;
    TListeBasesEssai &operator=(const TListeBasesEssai &) = delete;

    TBaseEcoleEssai &Base() const { return *Reelle->Base; }
    // The numbers of the open bases, ascending.
    QList<uint32_t> Ouvertes() const {
        QList<uint32_t> r;
        for (uint32_t n = 0; n < 8; ++n)
            if (Liste->GetNetBaseParNumero(n)) r.append(n);
        return r;
    }
};

// Says whether this program is the client side of a remote base.
class TLienBaseDistanteEssai : public TObjetInterfacable, public ILienBaseDistante {
    TAV_INTERFACES(TLienBaseDistanteEssai, TObjetInterfacable, ILienBaseDistante)
public:
    explicit TLienBaseDistanteEssai(bool AClient) : TObjetInterfacable(true), Client(AClient) {}
    bool ClientBaseDistante() override { return Client; }
    bool Client;

    static void Installer(TBaseXi &ABase, bool AClient) {
        const TPtr<TLienBaseDistanteEssai> l = Creer<TLienBaseDistanteEssai>(AClient);
        ABase.DictionnaireExtensions().AjouterExtension(
            ILienBaseDistante::IID, TPtr<IInterface>(static_cast<ILienBaseDistante *>(l.get())));
    }
};

// Records the batches it is handed (their descriptions, in the real base's numbers) and
// runs Pendant on each; Pendant may write the base or raise a refusal.
class TServicePlacementParBatchEssai : public TObjetInterfacable, public IServicePlacementParBatch {
    TAV_INTERFACES(TServicePlacementParBatchEssai, TObjetInterfacable, IServicePlacementParBatch)
public:
    TServicePlacementParBatchEssai() : TObjetInterfacable(true) {}
    QList<QStringList> Conseils, Rencontres;
    QList<TBaseXi *> Bases;
    std::function<void(const TBatchPoses<TypePlacementRencontre> &)> PendantRencontres;

    void PlacerBatchConseils(const TBatchPoses<TypePlacementConseil> &ABatch) override {
        Conseils.append(ABatch.Descriptions());
        Bases.append(ABatch.Base());
    }
    void PlacerBatchRencontres(const TBatchPoses<TypePlacementRencontre> &ABatch) override {
        Rencontres.append(ABatch.Descriptions());
        Bases.append(ABatch.Base());
        if (PendantRencontres) PendantRencontres(ABatch);
    }

    static TPtr<TServicePlacementParBatchEssai> Installer(TBaseXi &ABase) {
        const TPtr<TServicePlacementParBatchEssai> s = Creer<TServicePlacementParBatchEssai>();
        ABase.DictionnaireExtensions().AjouterExtension(
            IServicePlacementParBatch::IID,
            TPtr<IInterface>(static_cast<IServicePlacementParBatch *>(s.get())));
        return s;
    }
};
