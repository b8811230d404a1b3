/*
 * Publishes six correction writes on courses and course-resource relations as an invocable
 * service. They share one shape: open a guard, hand the arguments to the inherited direct write,
 * validate, return. No exception is caught here, so a raised one leaves the method before Valider
 * is reached. DefinirProxies ties the number parameters of the interface to the tables those
 * numbers belong to.
 */
#include "services/cours/ServiceCorrectionCoursDirect.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceCorrectionCoursDirect::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    // Method and parameter names are plain strings that the compiler does not compare with the
    // interface, so a renaming there has to be repeated here.
    const auto info = InfoServiceInvocableAuto<IServiceCorrectionCoursDirect>();
    LierNumerosArticle(*info, {"DoCreerCours_Corr"}, "Result", base.XiCours);
    LierNumerosArticle(*info, {"DoModifierCours_Corr", "DoSupprimerCours_Corr"}, "ANumeroCours",
                       base.XiCours);
    LierNumerosArticle(*info, {"DoCreerRelationCoursRessource_Corr"}, "Result",
                       base.XiRelationCoursRessource);
    LierNumerosArticle(
        *info, {"DoModifierRelationCoursRessource_Corr", "DoSupprimerRelationCoursRessource_Corr"},
        "ANumeroRelation", base.XiRelationCoursRessource);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

uint32_t TServiceCorrectionCoursDirect::DoCreerCours_Corr(TypeCours &AContenuCours) {
    TGardeTransaction garde(OuvrirTransaction());
    // Kept in r because the validation has to come between the write and the return.
    const uint32_t r = DoCreerCours(AContenuCours);
    garde.Valider();
    return r;
}

void TServiceCorrectionCoursDirect::DoModifierCours_Corr(uint32_t ANumeroCours,
                                                         TypeCours &AContenuCours) {
    TGardeTransaction garde(OuvrirTransaction());
    DoModifierCours(ANumeroCours, AContenuCours);
    garde.Valider();
}

void TServiceCorrectionCoursDirect::DoSupprimerCours_Corr(uint32_t ANumeroCours) {
    TGardeTransaction garde(OuvrirTransaction());
    DoSupprimerCours(ANumeroCours);
    garde.Valider();
}

uint32_t TServiceCorrectionCoursDirect::DoCreerRelationCoursRessource_Corr(
    TypeRelationCoursRessource &AContenuRelation) {
    TGardeTransaction garde(OuvrirTransaction());
    const uint32_t r = DoCreerRelationCoursRessource(AContenuRelation);
    garde.Valider();
    return r;
}

void TServiceCorrectionCoursDirect::DoModifierRelationCoursRessource_Corr(
    uint32_t ANumeroRelation, TypeRelationCoursRessource &AContenuRelation) {
    TGardeTransaction garde(OuvrirTransaction());
    DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation);
    garde.Valider();
}

void TServiceCorrectionCoursDirect::DoSupprimerRelationCoursRessource_Corr(
    uint32_t ANumeroRelation) {
    TGardeTransaction garde(OuvrirTransaction());
    // The inherited deletion takes a list, so the single number is wrapped in a one-element array
    // that outlives the call.
    const uint32_t un[] = {ANumeroRelation};
    DoSupprimerRelationCoursRessource(un);
    garde.Valider();
}
