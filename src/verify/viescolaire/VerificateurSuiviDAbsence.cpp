/*
 * Tests and repairs the follow-up of one record, whose kind and message come from the subclass.
 * The correction does not judge its own result: it creates the follow-up and asks for a new test,
 * which looks it up again.
 */
#include "verify/viescolaire/VerificateurSuiviDAbsence.h"

#include "verify/contrats/ServicesAbsencesVerifiees.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

void TVerificateurSuiviDAbsenceDeGenre::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // A record that is gone, or that the subclass says needs no follow-up, passes without error.
    if (!Table()->Existe(ANumero) || !EstSuivie(ANumero)) return;
    if (!BaseViVur()->XiSuiviAbsenceRetard->ElementAvecSuiviSansMedia(ANumero, Genre()))
        GenerationErreurStandard(AErreur, Message(), ANumero);
}

void TVerificateurSuiviDAbsenceDeGenre::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceSuiviAbsenceRetard> service =
        ServiceDeCorrection<IServiceSuiviAbsenceRetard>(
            base, QStringLiteral("IServiceSuiviAbsenceRetard"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // Starting from the table's default record leaves the fields not set here at their default
    // values.
    TypeSuiviAbsenceRetard suivi = base.XiSuiviAbsenceRetard->Defaut();
    suivi.GenreAbsenceRetard = Genre();
    suivi.NumeroElement = ANumero;
    uint32_t cree = 0;
    service->Creer(suivi, cree);
    AOptions.SetReverifier(true);
}
