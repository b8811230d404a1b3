/*
 * Repairs exemptions, first row by row through reference correctors, then by one check of the
 * whole table for overlaps. Tester stores the overlapping numbers in FSuperposees, and Corriger
 * passes that list to a service, so it must follow a Tester call on the same object. Corriger then
 * searches again to decide whether another test is worthwhile.
 */
#include "verify/viescolaire/VerificateurDispense.h"

#include "verify/contrats/ServiceDispenseVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/viescolaire/Dispense.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

TAV_RESSOURCE(VerificateurDispense, RS_Superposees, "Les dispenses %s sont superposées")
TAV_RESSOURCE(VerificateurDispense, RS_Fusionnees, "Les dispenses superposées ont été fusionnées")

namespace {

TXiDispense &Dispenses(const TVerificationTable &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi())->XiDispense;
}

} // namespace

void TVerificateurDispense_Base::AjouterVerificateurs() {
    // Losing any one of these three references deletes the exemption; none of them is reset to 0.
    for (const char16_t *champ : {u"NumeroEleve", u"NumeroMatiere", u"NumeroIndividu"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
}

void TVerificateurDispense::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurDispense::AjouterVerificateurs() {
    TVerificateurDispense_Base::AjouterVerificateurs();
    AjouterVerificationTable(TPtr<TVerificationTable>(Creer<TVerificateurSuperposition>().get()));
}

void TVerificateurSuperposition::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Replaced at every test, so an empty result also clears what an earlier run found.
    FSuperposees = Dispenses(*this).DispensesSuperposees();
    if (FSuperposees.isEmpty()) return;
    QString numeros;
    for (const uint32_t n : FSuperposees) numeros += u' ' + QString::number(n);
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateurDispense_RS_Superposees), numeros));
}

void TVerificateurSuperposition::Corriger(TPtr<IErreur> &AErreur,
                                          TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (FSuperposees.isEmpty()) return;
    TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    const TPtr<IServiceDispenseVerifiee> service = ServiceDeCorrection<IServiceDispenseVerifiee>(
        base, QStringLiteral("IServiceDispenseVerifiee"), AErreur);
    // Nothing can change without the service, so a new test would find the same overlaps.
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    try {
        service->CorrigerSuperposition(FSuperposees);
        AErreur = GenerationErreurStandard(TexteVerificateur(VerificateurDispense_RS_Fusionnees));
    } catch (const std::exception &e) {
        // The exception's own text becomes the report, and control still reaches the comparison
        // below.
        AErreur = GenerationErreurStandard(QString::fromUtf8(e.what()));
    }
    // An unchanged list means no progress, so retesting is switched off to avoid repeating the
    // same correction: 4 and 9 before and after stops, whereas 4 and 9 reduced to nothing leaves
    // the option as it was.
    if (Dispenses(*this).DispensesSuperposees() == FSuperposees) AOptions.SetReverifier(false);
}
