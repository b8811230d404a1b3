/*
 * Builds trees of errors and flattens them into text. Parents are created on demand when a first
 * real child arrives, so a check that finds nothing leaves its reference null.
 */
#include "data/verification/ErreursVerification.h"

#include "core/socle/Exceptions.h"

namespace {
const QString KFinLigne = QStringLiteral("\r\n");

void AjouterTexte(const TPtr<IResultat> &AResultat, QStringList &ALignes) {
    const QString m = AResultat->GetMessage();
    if (!m.isEmpty()) ALignes << m;
    // Depth first, parent before children: "A" with children "" and "B" gives the lines "A" and
    // "B".
    for (const TPtr<IResultat> &fils : AResultat->GetResultatsFils()) AjouterTexte(fils, ALignes);
}
} // namespace

TPtr<IErreur> NouvelleErreur(const QString &AMessage) {
    return TPtr<IErreur>(Creer<TErreur>(AMessage).get());
}

void AjouterErreurFille(const TPtr<IErreur> &AFille, TPtr<IErreur> &AParent,
                        const QString &ATitre) {
    if (!AFille) return;
    if (!AParent) AParent = NouvelleErreur(ATitre);
    AParent->AjouterResultatFils(TPtr<IResultat>(static_cast<IResultat *>(AFille.get())));
}

void AjouterSousResultat(const TPtr<IResultat> &AResultat, TPtr<IResultat> &AParent,
                         const QString &ATexte) {
    if (!AResultat) return;
    if (!AParent) AParent = CreerResultat<TErreur>(ATexte);
    AParent->AjouterResultatFils(AResultat);
}

void ChainerErreurs(const QList<TPtr<IErreur>> &AErreurs, TPtr<IErreur> &AParent,
                    const QString &ATitre) {
    TPtr<IErreur> chaine;
    for (const TPtr<IErreur> &e : AErreurs) AjouterErreurFille(e, chaine, ATitre);
    // With an empty or all-null list chaine is still null, and this call leaves AParent alone.
    // Otherwise two errors become one titled child holding both.
    AjouterErreurFille(chaine, AParent);
}

QString TexteErreur(const TPtr<IResultat> &AResultat) {
    if (!AResultat) return {};
    QStringList lignes;
    AjouterTexte(AResultat, lignes);
    return lignes.join(KFinLigne);
}

QString MessageExceptionVerification(const std::exception &AException) {
    if (const auto *e = dynamic_cast<const Exception *>(&AException)) {
        // A bare throw re-raises the exception being handled with its full type; with none in
        // progress it would end the program.
        if (e->EstGraveNePasIgnorer()) throw;
        return e->Message();
    }
    return QString::fromUtf8(AException.what());
}
