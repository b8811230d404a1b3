/*
 * Records, for a council session, how much each course in its way counts. A row ties one session
 * to one course with a priority, and a course without a row is treated as pcgObligatoire, so rows
 * are created only for other priorities. The assignment method looks up the row and then creates,
 * changes or deletes it. Deleting a row, or moving it away from pcgAnnule, also takes labels off
 * the course on the session's weeks. The array methods repeat the single operations.
 */
#include "services/conseils/ServiceCoursGenantSession.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/requetes/RequetesCoursGenantsConseil.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceCoursGenantSession, RS_CoursPere,
              "Création de cours gênant pour un cours père")
TAV_RESSOURCE(ServiceCoursGenantSession, RS_CoursNonPlace,
              "Création de cours gênant pour un cours non placé")
TAV_RESSOURCE(ServiceCoursGenantSession, RS_StatutHorsEnseignement,
              "Création de cours gênant pour un cours statut hors enseignement")
TAV_RESSOURCE(ServiceCoursGenantSession, RS_PrioriteInconnue,
              "Affectation d'une priorité cours gênant inconnue")

void TServiceCoursGenantSession::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceCoursGenantSession>();
    // Shortens the bindings below, each of which ties a named parameter of some methods to the
    // table its numbers belong to. Creer appears three times because its session, its course and
    // the number it hands back belong to three different tables.
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    lier({"Creer", "AffecterPrioriteCoursDeSession", "AffecterPrioriteTableauCoursDeSession"},
         "ANumeroSession", base.XiSessionConseil);
    lier({"Creer", "AffecterPrioriteCoursDeSession"}, "ANumeroCours", base.XiCours);
    lier({"AffecterPrioriteTableauCoursDeSession"}, "ATableauCours.Elements", base.XiCours);
    lier({"Creer"}, "ANumeroCree", base.XiCoursGenantSession);
    lier({"Supprimer"}, "ANumeroCoursGenantSession", base.XiCoursGenantSession);
    lier({"SupprimerTableau"}, "ATableauCoursGenantsSession.Elements", base.XiCoursGenantSession);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Starts from the table's default record, so fields not set here keep their default values.
// Nothing is checked and no transaction is opened: the tests on the course are in
// AffecterPrioriteCoursDeSession, and a direct call bypasses them.
void TServiceCoursGenantSession::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours,
                                       TypePrioriteCoursGenant APriorite, uint32_t &ANumeroCree) {
    TXiCoursGenantSession &table = *BaseViVur()->XiCoursGenantSession;
    TypeCoursGenantSession r = table.Defaut();
    r.NumeroSession = ANumeroSession;
    r.NumeroCours = ANumeroCours;
    r.Priorite = APriorite;
    ANumeroCree = table.Creer(r);
}

// Works on the weeks of the session only, so labels the course carries on other weeks stay. Both
// callers have already changed or deleted the row when they get here, inside their own
// transaction.
void TServiceCoursGenantSession::EnleverEtiquetteConseil(uint32_t ACours, uint32_t ASession) {
    TBaseViVur &b = *BaseViVur();
    const TypeDomaine domaine = b.RequetesDomaineSessionConseil->DomaineDeLaSession(ASession);
    // Nothing to take off a course without labels on those weeks.
    if (b.XiRelationCoursEtiquette->DeCoursSurDomaine(ACours, domaine).isEmpty()) return;
    DonnerService<IServiceRelationCoursEtiquette>(b)->SupprimerSiCoursNonAnnule(ACours, domaine);
}

// Goes through the session's councils and stops at the first whose set of hindering courses
// contains this one. A session without councils gives false.
bool TServiceCoursGenantSession::RencontreLaSession(uint32_t ACours, uint32_t ASession) {
    TBaseViVur &b = *BaseViVur();
    // A participant of one of the session's councils sits in the course.
    for (uint32_t conseil : b.XiConseilDeClasse->ConseilsDeLaSession(ASession))
        if (b.RequetesCoursGenantsConseil->CoursGenantsDuConseil(conseil, 0, false, true, {})
                .Contains(ACours))
            return true;
    return false;
}

void TServiceCoursGenantSession::ChangerPriorite(uint32_t ARow, TypePrioriteCoursGenant APriorite) {
    TXiCoursGenantSession &table = *BaseViVur()->XiCoursGenantSession;
    TGardeTransaction garde(OuvrirTransaction());
    VerifierArticleModifiable(&table, ARow);
    TypeCoursGenantSession r = table.GetExistant(ARow);
    // Kept aside because r is overwritten before the two priorities are compared.
    const TypePrioriteCoursGenant ancienne = r.Priorite;
    r.Priorite = APriorite;
    table.Modifier(ARow, r);
    // Only leaving pcgAnnule takes the labels off. Going from pcgAnnule to pcgNonObligatoire does
    // so; the opposite change, or rewriting pcgAnnule over itself, does not.
    if (ancienne == pcgAnnule && APriorite != pcgAnnule)
        EnleverEtiquetteConseil(r.NumeroCours, r.NumeroSession);
    garde.Valider();
}

// Brings the pair of session and course to the wanted priority, whether or not it has a row yet.
// Both numbers are checked before the lookup, and the row is then handled by Creer,
// ChangerPriorite or Supprimer; the last two open a transaction of their own inside this one.
TPtr<IResultat> TServiceCoursGenantSession::AffecterPrioriteCoursDeSession(
    uint32_t ANumeroCours, uint32_t ANumeroSession, TypePrioriteCoursGenant APriorite) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction());
    b.XiCours->VerifierExistence(ANumeroCours, false);
    b.XiSessionConseil->VerifierExistence(ANumeroSession, false);
    const uint32_t ligne = b.XiCoursGenantSession->CoursGenantDe(ANumeroSession, ANumeroCours);
    if (ligne == 0) {
        // Without a row the course already counts as pcgObligatoire, so asking for that priority
        // writes nothing and none of the refusals below applies.
        if (APriorite != pcgObligatoire) {
            const TypeCours c = b.XiCours->GetExistant(ANumeroCours);
            // The three refusals come before the row is created: a parent course, a course in
            // state EnEchec or APoser, and a council's own course cannot be given one.
            if (c.Parente == CoursPere)
                throw EArgumentInvalide(
                    ChargerChaineRessourceTraduite(ServiceCoursGenantSession_RS_CoursPere));
            if (c.Etat == EnEchec || c.Etat == APoser)
                throw EArgumentInvalide(
                    ChargerChaineRessourceTraduite(ServiceCoursGenantSession_RS_CoursNonPlace));
            if (c.StatutCours == ConseilDeClasse)
                throw EArgumentInvalide(ChargerChaineRessourceTraduite(
                    ServiceCoursGenantSession_RS_StatutHorsEnseignement));
            uint32_t cree = 0;
            Creer(ANumeroSession, ANumeroCours, APriorite, cree);
        }
    } else {
        const TypePrioriteCoursGenant actuelle =
            b.XiCoursGenantSession->GetExistant(ligne).Priorite;
        // A row that already has the wanted priority is left alone, which also spares its labels.
        if (actuelle != APriorite) {
            switch (APriorite) {
            case pcgObligatoire:
                if (!RencontreLaSession(ANumeroCours, ANumeroSession)) Supprimer(ligne);
                break;
            case pcgNonObligatoire:
            case pcgAnnule: ChangerPriorite(ligne, APriorite); break;
            default:
                throw EOperationNonApplicable(
                    ChargerChaineRessourceTraduite(ServiceCoursGenantSession_RS_PrioriteInconnue));
            }
        }
    }
    garde.Valider();
    // There is no result object to give back: success returns null, and a refusal comes as an
    // exception.
    return nullptr;
}

// Applies one priority to many courses of the same session. The null returned for each course is
// dropped; the result handed back is the one created here for the whole array.
TPtr<IResultat> TServiceCoursGenantSession::AffecterPrioriteTableauCoursDeSession(
    std::span<const uint32_t> ATableauCours, uint32_t ANumeroSession,
    TypePrioriteCoursGenant APriorite, TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ACours) { AffecterPrioriteCoursDeSession(ACours, ANumeroSession, APriorite); },
        ATableauCours, AOption,
        CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        BaseViVur()->XiCours);
}

// Takes the number of a row in the session's table, not a course number.
void TServiceCoursGenantSession::Supprimer(uint32_t ANumeroCoursGenantSession) {
    TXiCoursGenantSession &table = *BaseViVur()->XiCoursGenantSession;
    TGardeTransaction garde(OuvrirTransaction());
    VerifierArticleSupprimable(&table, ANumeroCoursGenantSession);
    // The row has to be read before it is deleted, since its course and session are still needed
    // to take the labels off.
    const TypeCoursGenantSession r = table.GetExistant(ANumeroCoursGenantSession);
    table.Supprimer({ANumeroCoursGenantSession});
    // Done whatever priority the row had, unlike ChangerPriorite, which looks at the old one. A
    // course without labels on those weeks passes through unchanged.
    EnleverEtiquetteConseil(r.NumeroCours, r.NumeroSession);
    garde.Valider();
}

// The elements are row numbers, as for Supprimer, and each deletion takes the labels off its own
// course. The result is of the deletion kind, where the priority array uses the modification kind.
TPtr<IResultat>
TServiceCoursGenantSession::SupprimerTableau(std::span<const uint32_t> ATableauCoursGenantsSession,
                                             TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauCoursGenantsSession, AOption,
        CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiCoursGenantSession);
}
