#pragma once

#include "verify/base/VerificateurGlobalVuz.h"

struct TypeDomaine;

// The three frequency domains of the year (every week, QZ1, QZ2) against the holiday domain:
// the every-week domain is the year's weeks less the holidays, and neither fortnight week
// holds a holiday. Corrected through the frequency service: the non-holiday weeks, QZ1 kept
// within them, QZ2 the rest.
class TVerificateurDomaineFrequenceAvecDomaineFerie : public TVerificateurGlobalVuz {
    TAV_CLASSE(TVerificateurDomaineFrequenceAvecDomaineFerie, TVerificateurGlobalVuz)
public:
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
};

// The fortnight rules: no week in both QZ1 and QZ2, no non-holiday week in neither. Corrected
// by making QZ2 every non-holiday week outside QZ1.
class TVerificateurDomainesFrequencesQuinzaines : public TVerificateurGlobalVuz {
    TAV_CLASSE(TVerificateurDomainesFrequencesQuinzaines, TVerificateurGlobalVuz)
public:
    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
    void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override;
};

// The new domains through the frequency service, the locked cycles emptied meanwhile and put
// back whatever happens: a first correction asks for a new test, a later one stops the loop.
// The service's absence raises, which the run reports.
void CorrigerDomainesFrequences(TBaseViVur &ABase, const TypeDomaine &AHebdomadaire,
                                const TypeDomaine &AQz1, const TypeDomaine &AQz2,
                                TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions);
