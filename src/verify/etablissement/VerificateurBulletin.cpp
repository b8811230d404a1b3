/*
 * Sets up the verifier of the report-card layouts by declaring, for three signature references and
 * one header reference, the number that replaces a lost one.
 */
#include "verify/etablissement/VerificateurBulletin.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/Entete.h"

#include "data/verification/CorrecteurArticle.h"

#include <QString>

void TVerificateurBulletin_Base::AjouterVerificateurs() {
    for (const char16_t *champ : {u"NumeroSignature1", u"NumeroSignature2", u"NumeroSignature3"})
        DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0u));
    const TXiEntete &entetes = *static_cast<TBaseViVur *>(BaseXi())->XiEntete;
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QStringLiteral("NumeroEntete"),
                                                               entetes.NumeroEnteteParDefaut()));
}

void TVerificateurBulletin::Initialiser() {
    // The table's own initialisation comes first; AjouterVerificateurs is virtual, so an override
    // in a further derived class would be called here.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}
