/*
 * Holds the frames in one list whose order is both the order of writing and the order expected on
 * reading. Reading creates no frame: it fills the ones already added, so the same blocks must be
 * added in the same order before a file is read.
 */
#include "data/fichier/NetDonneeParametresBase.h"

#include "data/fichier/NetParametresBase.h"

#include "data/parametres/ParametresBase.h"

#include "core/socle/Exceptions.h"

void TDictionnaireNetParametresBase::Ajouter(const TPtr<TNetParametresBase> &AParametres) {
    // The test comes before the append, so a refused duplicate leaves the list as it was.
    if (Trouver(AParametres->Tag())) LeverDoublonsNonAutorises();
    FListe.append(AParametres);
}

TNetParametresBase *TDictionnaireNetParametresBase::Trouver(const QString &ATag) const {
    for (const TPtr<TNetParametresBase> &p : FListe)
        if (p->Tag() == ATag) return p.get();
    return nullptr;
}

void TNetDonneeParametresBase::Destroy() {
    // A frame is held by its block too: freed here, it leaves the block.
    for (const TPtr<TNetParametresBase> &p : FParametres.Liste()) p->Free();
    FParametres.Vider();
    TCustomNetDonnee::Destroy();
}

bool TNetDonneeParametresBase::AppliquerModification(const QString &ATag, uint32_t ANumeroSetter,
                                                     const TDictionnaireParametres &AValeurs) {
    TNetParametresBase *p = FParametres.Trouver(ATag);
    // A frame may have been built without a block; it is then treated like an unknown tag.
    if (!p || !p->Bloc()) return false;
    p->Bloc()->AppliquerModification(ANumeroSetter, AValeurs);
    return true;
}

TPtr<IErreur> TNetDonneeParametresBase::SerialiserContenu(IFormatter *AFormateur) {
    for (const TPtr<TNetParametresBase> &p : FParametres.Liste()) p->Ecrire(AFormateur);
    return {};
}

TPtr<IErreur> TNetDonneeParametresBase::DeserialiserContenu(IFormatter *AFormateur) {
    for (const TPtr<TNetParametresBase> &p : FParametres.Liste()) p->Lire(AFormateur);
    return {};
}
