/*
 * Finds civilities sharing a predefined creation origin and turns the surplus ones into user
 * civilities. The table verifier registers a single row check, whose Tester counts the rows of the
 * same origin and whose Corriger changes the row through the service. The count is taken afresh at
 * each test, so a correction made on one row changes the verdict on the next.
 */
#include "verify/eleves/VerificateurCivilite.h"

#include "verify/contrats/ServiceCivilite.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/eleves/Civilite.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/serialisation/InfoType.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurCivilite, RS_Trop, "Trop d'articles preexistants de type ")

namespace {

// The civilities of that origin; the table holds a handful of rows.
int32_t NombreDOrigine(const TXiCivilite &ACivilites, TypeOrigineCreationCivilite AOrigine) {
    int32_t n = 0;
    for (const uint32_t c : ACivilites.TousLesNumeros())
        if (ACivilites.GetExistant(c).OrigineCreation == AOrigine) ++n;
    return n;
}

} // namespace

void TVerificateurCivilite::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurCivilite::AjouterVerificateurs() {
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDesOriginesCreationsUniques>());
}

void TVerificateurDesOriginesCreationsUniques::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiCivilite &civilites = *BaseViVur()->XiCivilite;
    const TypeCivilite *c = civilites.Get(ANumero);
    if (!c || c->OrigineCreation == OCC_Utilisateur) return;
    // The row counts itself, so 1 means it is alone. Three rows of one origin, corrected as they
    // are met, give 3, then 2, then 1: two change and the third passes.
    if (NombreDOrigine(civilites, c->OrigineCreation) <= 1) return;
    const QList<QString> &noms = InfoType<TypeOrigineCreationCivilite>()->NomsValeurs;
    // An origin past the end of the names list is reported by its number.
    const int32_t o = int32_t(c->OrigineCreation);
    GenerationErreurStandard(AErreur,
                             TexteVerificateur(VerificateurCivilite_RS_Trop) +
                                 (o < noms.size() ? noms.at(o) : QString::number(o)) +
                                 QStringLiteral(" !!!"),
                             ANumero);
}

void TVerificateurDesOriginesCreationsUniques::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                        TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceCivilite> service =
        ServiceDeCorrection<IServiceCivilite>(base, QStringLiteral("IServiceCivilite"), AErreur);
    // Without the service the row stays as it is, so a stop is asked for and no new check.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    service->ModifierOrigineCreation(ANumero, OCC_Utilisateur);
    AOptions.SetReverifier(true);
}
