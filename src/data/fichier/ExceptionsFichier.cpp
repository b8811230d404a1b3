#include "data/fichier/ExceptionsFichier.h"

#include "data/verification/ErreursVerification.h"

TPtr<IResultat> ResultatFichier(const QString &AMessage, const QString &ADetail) {
    const TPtr<IErreur> e = NouvelleErreur(AMessage);
    if (!ADetail.isEmpty()) e->AjouterResultatFils(CreerResultat<TErreur>(ADetail));
    return TPtr<IResultat>(static_cast<IResultat *>(e.get()));
}

TPtr<IErreur> ErreurNonFatale(const QString &AMessage) {
    return TPtr<IErreur>(static_cast<IErreur *>(Creer<TErreurNonFatale>(AMessage).get()));
}

void InitialiserFichier() {
    EExceptionLectureStream::DeclarerMetaInfoClasse();
    EExceptionFormatFichierInconnu::DeclarerMetaInfoClasse();
    EExceptionLectureCommandesSurConversion::DeclarerMetaInfoClasse();
    TErreurNonFatale::DeclarerMetaInfoClasse();
}
