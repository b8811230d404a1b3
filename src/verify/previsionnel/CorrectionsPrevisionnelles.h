#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/ServiceVerification.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/OptionsVerification.h"

#include "school/base/BaseViVur.h"

#include "core/socle/ChaineRessource.h"

#include <QString>

// What the forecast checks share: a text followed by the row's number, and the service a
// correction goes through, whose absence is the report and asks for no new test.
inline QString TexteEtNumeroPrevisionnel(const TChaineRessource &ATexte, uint32_t ANumero) {
    return TexteVerificateur(ATexte) + QString::number(ANumero);
}

template <class I>
TPtr<I> ServiceCorrectionPrevisionnelle(TVerificationArticleVuz &AVerification, const char *ANom,
                                        TPtr<IErreur> &AErreur,
                                        TOptionsVerificationArticle &AOptions) {
    const TPtr<I> service =
        ServiceDeCorrection<I>(*AVerification.BaseViVur(), QString::fromLatin1(ANom), AErreur);
    if (!service) AOptions.SetReverifier(false);
    return service;
}

// Checks that repair a row once, at its first correction, and delete it (through its service)
// at a later one.
class TVerificationReparationUnique : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationReparationUnique, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;

protected:
    virtual void Reparer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                         TOptionsVerificationArticle &AOptions) = 0;
    virtual void Supprimer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                           TOptionsVerificationArticle &AOptions) = 0;
};
