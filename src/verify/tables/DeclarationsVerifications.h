#pragma once

#include "data/verification/VerificateurTable.h"
#include "data/verification/VerificationUnitaire.h"

#include "core/socle/ChaineRessource.h"

#include <QString>

#include <utility>

// A verifier's text, through the translation.
inline QString TexteVerificateur(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}
// A new check of class V, as the verifiers' lists hold them.
template <class V> TPtr<TVerificationArticle> NouvelleVerificationArticle() {
    return TPtr<TVerificationArticle>(Creer<V>().get());
}

// The public operation of one check: a check C made from AArguments, run alone with its
// corrections over ATable by a verifier of class V that declares nothing else, its messages
// under AResultat (TVerificateurTable::CorrigerUnitaire).
template <class V, class C, class... A>
void VerifierUnitaire(TBaseXi &ABase, TCustomXi *ATable, TPtr<IErreur> &AResultat,
                      A &&...AArguments) {
    TVerificateurTable::CorrigerUnitaire<V>(
        &ABase, ATable,
        {TPtr<TVerificationUnitaire>(Creer<C>(std::forward<A>(AArguments)...).get())}, AResultat);
}

// The overrides every article check of the table verifiers declares: the test, and the
// correction when the check writes its own.
#define TAV_VERIFICATION_ARTICLE_TESTER                                                            \
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions)   \
        override;
#define TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER                                                   \
    TAV_VERIFICATION_ARTICLE_TESTER                                                                \
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) \
        override;
// The same for a check of the whole table.
#define TAV_VERIFICATION_TABLE_TESTER_CORRIGER                                                     \
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;           \
    void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
