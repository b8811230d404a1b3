/*
 * Builds the error trees of the stored tables and decides whether a tree must stop a write. Errors
 * are gathered under headings, and a non-fatal node shields all that hangs below it, so the place
 * where an error is attached decides its weight. InitialiserNet declares the classes used here
 * along with those of the net base.
 */
#include "data/net/NetException.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/net/ListeMessagesParDestinataire.h"
#include "data/net/NetXi.h"

#include "data/verification/ErreursVerification.h"

EExceptionEcritureFichier::EExceptionEcritureFichier(const TPtr<IErreur> &AErreur,
                                                     const QString &AMessage)
    : EResultat([&] {
          // Built inside a lambda because the base class needs the finished result before this
          // constructor's body can run.
          const TPtr<IErreur> e = NouvelleErreur(AMessage);
          if (AErreur)
              e->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(AErreur.get())));
          return TPtr<IResultat>(static_cast<IResultat *>(e.get()));
      }()) {}

TPtr<IErreur> ErreurNonFatale(const QString &AMessage) {
    return TPtr<IErreur>(static_cast<IErreur *>(Creer<TErreurNonFatale>(AMessage).get()));
}

TPtr<IErreur> ErreurNonFataleDe(const TPtr<IErreur> &AErreurs) {
    if (!AErreurs) return {};
    // ErreurFatale stops at this node without looking at its children, so wrapping a tree here
    // makes all of it non-fatal.
    const TPtr<IErreur> e = ErreurNonFatale(QString());
    e->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(AErreurs.get())));
    return e;
}

bool ErreurFatale(const TPtr<IResultat> &AErreur) {
    if (!AErreur || dynamic_cast<TErreurNonFatale *>(AErreur.get())) return false;
    const auto fils = AErreur->GetResultatsFils();
    // Only leaves are asked whether they are errors. A heading over two non-fatal children gives
    // false; add one plain error leaf beside them and it gives true.
    if (fils.isEmpty()) return AErreur->EstErreur();
    for (const TPtr<IResultat> &f : fils)
        if (ErreurFatale(f)) return true;
    return false;
}

void AjouterErreurSousTitre(TPtr<IErreur> &AParent, const QString &ATitre,
                            const TPtr<IErreur> &AFille) {
    if (!AFille) return;
    TPtr<IErreur> titre;
    if (AParent && AParent->GetMessage() == ATitre) {
        titre = AParent;
    } else if (AParent) {
        // Only direct children are searched, so a heading of the same text deeper in the tree is
        // not found and a new one is made.
        for (const TPtr<IResultat> &f : AParent->GetResultatsFils())
            if (f->GetMessage() == ATitre) titre = Interroger<IErreur>(f.get());
    }
    if (titre) {
        titre->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(AFille.get())));
        return;
    }
    if (!AParent) {
        AjouterErreurFille(AFille, AParent, ATitre);
        return;
    }
    TPtr<IErreur> nouveau;
    AjouterErreurFille(AFille, nouveau, ATitre);
    AParent->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(nouveau.get())));
}

void InitialiserNet() {
    EExceptionEcritureFichier::DeclarerMetaInfoClasse();
    EExceptionDeserialisationArticle::DeclarerMetaInfoClasse();
    EExceptionSerialisationArticle::DeclarerMetaInfoClasse();
    EExceptionSerializationNetDonnee::DeclarerMetaInfoClasse();
    EExceptionDeserializationNetDonnee::DeclarerMetaInfoClasse();
    TErreurAbandonLectureArticle::DeclarerMetaInfoClasse();
    TErreurNonFatale::DeclarerMetaInfoClasse();
    TListeMessagesParDestinataire::DeclarerMetaInfoClasse();
    InitialiserExceptionsNetBase();
}
