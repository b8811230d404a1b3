/*
 * Links a block to its stored frame and to the base's command journal. The constructor makes the
 * frame the block's partner and Destroy undoes it; in between, the block may call the frame for a
 * read, a write or a change to record. Streaming can re-enter, since the block's own streams may
 * call LireParametresBase or EcrireParametresBase, and FEnCours stops that loop in both
 * directions.
 */
#include "data/fichier/NetParametresBase.h"

#include "data/net/NetBase.h"

#include "data/parametres/FormatsParametresBase.h"
#include "data/parametres/ParametresBase.h"
#include "data/transactions/TransactionBase.h"

#include "core/serialisation/Formateur.h"

TNetParametresBase::TNetParametresBase(const QString &ATag, TNetBase *ABase, TParametresBase *ABloc)
    : TObjetInterfacable(true), FTag(ATag), FBase(ABase), FBloc(ABloc),
      FConvertisseurs(ABase ? ABase->Convertisseurs() : nullptr) {
    if (!ABloc || (ABase && ABase->AEtat(EtatNetBaseCopieStockage))) return;
    ABloc->SetPersistance(TPtr<IPersistanceParametresBase>(this));
    if (ABase) ABloc->SetBaseTrans(Interroger<IBaseTrans>(ABase->CommeInterface()));
}

void TNetParametresBase::Destroy() {
    // Only its own link is undone: a frame built over a copied base never took the block, whose
    // partner may be another frame.
    if (FBloc && FBloc->Persistance().get() == static_cast<IPersistanceParametresBase *>(this))
        FBloc->SetPersistance(TPtr<IPersistanceParametresBase>());
    TObjetInterfacable::Destroy();
}

void TNetParametresBase::Lire(IFormatter *AFormateur) {
    LireNomParametresBase(AFormateur, FTag);
    LireValeurs(AFormateur);
}

void TNetParametresBase::Ecrire(IFormatter *AFormateur) {
    EcrireNomParametresBase(AFormateur, FTag);
    EcrireValeurs(AFormateur);
}

namespace {
// AAction once: the block's streams that lead back here find the frame busy.
template <class F> void UneFois(bool &AEnCours, F AAction) {
    if (AEnCours) return;
    AEnCours = true;
    // The destructor clears the flag even when AAction throws; left set, it would make each later
    // read or write of values do nothing.
    struct TFin {
        bool &E;
        ~TFin() { E = false; }
    } fin{AEnCours};
    AAction();
}
} // namespace

void TNetParametresBase::LireValeurs(IFormatter *AFormateur) {
    if (!FBloc) return;
    UneFois(FEnCours, [&] {
        TFSPersistanceParametresBase::Deserialiser(TFSPersistanceParametresBase::ClassType(),
                                                   FBloc->CommeInterface(), AFormateur);
    });
}

void TNetParametresBase::EcrireValeurs(IFormatter *AFormateur) {
    if (!FBloc) return;
    UneFois(FEnCours, [&] {
        TFSPersistanceParametresBase::Serialiser(TFSPersistanceParametresBase::ClassType(),
                                                 FBloc->CommeInterface(), AFormateur);
    });
}

void TNetParametresBase::LireParametresBase(IFormatter *AFormateur) {
    // Tested before Lire and not just in LireValeurs, because Lire would otherwise take a second
    // tag from the stream.
    if (!FEnCours) Lire(AFormateur);
}

void TNetParametresBase::EcrireParametresBase(IFormatter *AFormateur) {
    if (!FEnCours) Ecrire(AFormateur);
}

void TNetParametresBase::NotifierModificationParametre(
    uint32_t ANumeroSetter, std::span<const TPtr<TCustomParametre>> AParametres, int32_t AIndiceMax,
    bool) {
    if (!NotificationsSuspendues())
        FBase->EnregistrerModificationParametre(FTag, ANumeroSetter, AParametres, AIndiceMax);
}

bool TNetParametresBase::NotificationsSuspendues() {
    // The loading test keeps values that come from the file out of the journal; the null test must
    // stay first.
    return !FBase || FBase->AEtat(EtatNetBaseChargement) || !FBase->JournalCommandes();
}

QString TNetParametresBase::NomFichierBase() {
    return FBase && FBase->FichierNetBase() ? FBase->FichierNetBase()->GetNomFichier() : QString();
}
