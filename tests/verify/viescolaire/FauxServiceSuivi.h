/*
 * Stands in for the follow-up service in tests: once installed in a base, it writes each follow-up
 * it is given straight into that base's table.
 */
#pragma once

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesAbsencesVerifiees.h"

#include "school/base/BaseViVur.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

// The follow-up service as the table would take it.
class TFauxServiceSuivi : public TObjetInterfacable, public IServiceSuiviAbsenceRetard {
    TAV_INTERFACES(TFauxServiceSuivi, TObjetInterfacable, IServiceSuiviAbsenceRetard)
public:
    explicit TFauxServiceSuivi(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    static TPtr<TFauxServiceSuivi> Installer(TBaseViVur &ABase) {
        return InstallerServiceEssai<IServiceSuiviAbsenceRetard, TFauxServiceSuivi>(ABase);
    }
    void Creer(const TypeSuiviAbsenceRetard &ASuivi, uint32_t &ANumeroCree) override {
        // The caller gets the new row's number through ANumeroCree.
        ANumeroCree = FBase.XiSuiviAbsenceRetard->Creer(ASuivi);
    }

private:
    // Not owned: the base must outlive the service.
    TBaseViVur &FBase;
};
