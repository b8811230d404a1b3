/*
 * Gives parameter blocks their common streaming, rollback and change notices. The default stream
 * operations all end in EcrireChamps or LireChamps, which pass the formatter to the partner. On a
 * change, Affecter takes the snapshot through PrendreInstantane before it stores the value,
 * because the record has to hold the old state; the partner and the publisher are told separately.
 * An absent partner, store or publisher simply skips its step.
 */
#include "data/parametres/ParametresBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Exceptions.h"
#include "data/parametres/GestionnaireRepertoire.h"
#include "data/parametres/InfosRollbackParametresBase.h"
#include "data/parametres/PersistanceParametresBase.h"
#include "data/publication/PublisherParametresBase.h"
#include "data/transactions/BaseTransMemoire.h"

namespace {

// A permanently nil level to point at: without a store, PrendreInstantane reads it and returns at
// once, with no separate test for the store.
TTransactionBaseMemoire *const cAucunNiveau = nullptr;

} // namespace

TParametresBase::TParametresBase() : TObjetInterfacable(true), FNiveauCourant(&cAucunNiveau) {}

TParametresBase::~TParametresBase() = default;

// The partner and the store may hold the block in turn: the links go when it is freed.
void TParametresBase::Destroy() {
    FPersistance = nullptr;
    // Goes through the setter because FNiveauCourant may point inside the store; clearing
    // FBaseTrans alone would leave that address behind.
    SetBaseTrans(nullptr);
    FPublisher = nullptr;
    FDictionnaireExtensions = nullptr;
    TObjetInterfacable::Destroy();
}

void TParametresBase::EcrireChamps(IFormatter *AFormateur) {
    if (const auto p = Interroger<IEnAttendantPassageDeTousLesParametresSousCrc>(FPersistance))
        p->EcrireParametresBase(AFormateur);
}

void TParametresBase::LireChamps(IFormatter *AFormateur) {
    if (const auto p = Interroger<IEnAttendantPassageDeTousLesParametresSousCrc>(FPersistance))
        p->LireParametresBase(AFormateur);
}

void TParametresBase::ChargerChamps(IFormatter *AFormateur) { LireChamps(AFormateur); }

void TParametresBase::EcrireInstantane(IFormatter *AFormateur) { EcrireChamps(AFormateur); }

void TParametresBase::LireInstantane(IFormatter *AFormateur) { LireChamps(AFormateur); }

void TParametresBase::SetPublisher(const TPtr<TPublisherParametresBase> &APublisher) {
    FPublisher = APublisher;
}

void TParametresBase::SetPersistance(const TPtr<IPersistanceParametresBase> &APersistance) {
    FPersistance = APersistance;
}

void TParametresBase::SetBaseTrans(const TPtr<IBaseTrans> &ABaseTrans) {
    FBaseTrans = ABaseTrans;
    // Three cases: no store gives the address of a nil level, so no snapshot is tried; a memory
    // store gives the address of its own level, read afresh at each change; another kind gives
    // nil, which sends each change to EnregistrerInstantane.
    if (!FBaseTrans)
        FNiveauCourant = &cAucunNiveau;
    else if (const auto *memoire = dynamic_cast<const TBaseTransMemoire *>(FBaseTrans.get()))
        FNiveauCourant = &memoire->AdresseNiveauCourant();
    else
        FNiveauCourant = nullptr;
}

// Needs a partner: NotificationsSuspendues tests FPersistance before calling this.
bool TParametresBase::PartenaireSuspendu() { return FPersistance->NotificationsSuspendues(); }

void TParametresBase::NotifierModificationParametre(
    uint32_t ANumeroSetter, std::span<const TPtr<TCustomParametre>> AParametres, int32_t AIndiceMax,
    bool AFlag) {
    if (FPersistance)
        FPersistance->NotifierModificationParametre(ANumeroSetter, AParametres, AIndiceMax, AFlag);
}

QString TParametresBase::RepertoireDeGenre(const QString &AGenre) const {
    TPtr<IGestionnaireRepertoire> gestionnaire;
    if (!FDictionnaireExtensions ||
        !TAccesseurDictionnaireExtensions::TryGet(*FDictionnaireExtensions, gestionnaire))
        return QString();
    return gestionnaire->GetRepertoire(AGenre);
}

QString TParametresBase::CleInfoRollback() const {
    return QStringLiteral("InfoRollback_") + ClassName();
}

QString TParametresBase::NomParametre(const QString &APropriete) {
    return QStringLiteral("A") + APropriete;
}

QString TParametresBase::NomParametreIndice(const QString &AParametreIndice,
                                            const QString &APropriete) {
    // For example, "AIndice" and "Taux" give "AIndiceTaux".
    return AParametreIndice + APropriete;
}

void TParametresBase::EnregistrerInstantane() {
    if (!FBaseTrans) return;
    // Still tested for empty, since a store without a readable level gets here even when no
    // transaction is open.
    const TPtr<ITransactionBase> courante = FBaseTrans->GetTransactionCourante();
    if (courante) TInfosRollbackParametresBase::Enregistrer(*this, courante.get());
}

void TParametresBase::PublierModification(const QString &ASuffixe, const void *AValeur) {
    if (FPublisher)
        FPublisher->NotifierParametreBase(this, cNotifApresModification, ASuffixe, AValeur);
}

void TParametresBase::IndiceHorsBornes() { LeverErreurEtendue(); }
