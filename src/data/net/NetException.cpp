#include "data/net/NetException.h"

#include "data/net/NetXi.h"

EExceptionEcritureFichier::EExceptionEcritureFichier(const TPtr<IErreur> &AErreur,
                                                     const QString &AMessage)
    : EResultat([&] {
          const TPtr<IErreur> e = ErreurNet(AMessage);
          if (AErreur) e->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(AErreur.get())));
          return TPtr<IResultat>(static_cast<IResultat *>(e.get()));
      }()) {}

TPtr<IErreur> ErreurNet(const QString &AMessage) {
    return TPtr<IErreur>(Creer<TErreur>(AMessage).get());
}

void InitialiserNet() {
    EExceptionEcritureFichier::DeclarerMetaInfoClasse();
    EExceptionDeserialisationArticle::DeclarerMetaInfoClasse();
    EExceptionSerialisationArticle::DeclarerMetaInfoClasse();
    EExceptionSerializationNetDonnee::DeclarerMetaInfoClasse();
    EExceptionDeserializationNetDonnee::DeclarerMetaInfoClasse();
    TErreurAbandonLectureArticle::DeclarerMetaInfoClasse();
}
