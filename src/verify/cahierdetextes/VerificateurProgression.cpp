/*
 * Checks that each progression is linked to at least one teacher and that at least one of those
 * links is marked as owner. Both checks read the links between progressions and teachers, and they
 * are registered after the reference corrections of the same table. The first has no correction of
 * its own here, while the second turns all the links of the progression into owners through a
 * service. The rest of the code is a list of tables for which nothing but reference fields is
 * declared.
 */
#include "verify/cahierdetextes/VerificateurProgression.h"

#include "verify/contrats/ServiceRelationProgressionProfesseurVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationProgressionProfesseur.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

// The first two texts describe a finding and the third a correction that failed. The missing link
// has no failure text, since its correction is inherited.
TAV_RESSOURCE(VerificateurProgression, RS_ProgressionSansRelation,
              "La progression n'est visible par aucun professeur")
TAV_RESSOURCE(VerificateurProgression, RS_ProgressionSansProprietaire,
              "La progression ne possède pas de propriétaire")
TAV_RESSOURCE(VerificateurProgression, RS_ModificationDeLaPropriete,
              "Modification du titre de propriété de la progression impossible")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurProgression, TAV_SUPPR("NumeroNiveau"),
                                       TAV_SUPPR("NumeroMatiere"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurProgression)

void TVerificateurProgression::AjouterVerificateurs() {
    // The base class goes first so that the declared corrections of NumeroNiveau and NumeroMatiere
    // are kept. Without this call the override would replace them.
    TVerificateurProgression_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurProgressionRelationProfManquante>());
    // Registered after the missing-link check, because a progression with no link at all also has
    // no owner and meets both conditions.
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurProgressionProprietaireManquant>());
}

void TVerificateurProgressionRelationProfManquante::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // The existence test comes first because a number that is no longer in the table has no links
    // either, and would be reported as a progression nobody sees.
    if (base.XiProgression->Existe(ANumero) &&
        base.XiRelationProgressionProfesseur->NumerosDeProgression(ANumero).isEmpty())
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurProgression_RS_ProgressionSansRelation),
            ANumero);
}

// Looks for one owner among the links and returns at the first it finds, so several owners are
// accepted. With no links the loop has nothing to visit and the progression is reported as having
// no owner.
void TVerificateurProgressionProprietaireManquant::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (!base.XiProgression->Existe(ANumero)) return;
    // Get may give null for a link number, and such a link counts as not being an owner.
    for (const uint32_t n : base.XiRelationProgressionProfesseur->NumerosDeProgression(ANumero))
        if (const TypeRelationProgressionProfesseur *r =
                base.XiRelationProgressionProfesseur->Get(n);
            r && r->Proprietaire)
            return;
    GenerationErreurStandard(
        AErreur, TexteVerificateur(VerificateurProgression_RS_ProgressionSansProprietaire),
        ANumero);
}

// Makes an owner of every teacher linked to the progression, as nothing in the links tells which
// one should be chosen. With links 3 and 8, both become owners, and a new test then passes on the
// first.
void TVerificateurProgressionProprietaireManquant::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceRelationProgressionProfesseurVerifiee> service =
        ServiceDeCorrection<IServiceRelationProgressionProfesseurVerifiee>(
            base, QStringLiteral("IServiceRelationProgressionProfesseurVerifiee"), AErreur);
    if (!service) {
        // Without the service the ownership cannot change, so a new test would give the same
        // finding again.
        AOptions.SetReverifier(false);
        return;
    }
    try {
        // The link numbers are read again here instead of being kept from Tester, so the call
        // covers the links as they stand now. With no links the service receives an empty list.
        service->ModifierProprieteTableau(
            base.XiRelationProgressionProfesseur->NumerosDeProgression(ANumero), true,
            OOT_ContinuerSiErreur);
    } catch (const std::exception &) {
        // The exception ends here and is replaced by a fixed text. Unlike the missing service
        // above, this path leaves the new test as it was set.
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateurProgression_RS_ModificationDeLaPropriete));
    }
}

// Each entry names a table verifier and its reference fields with the correction for each. The
// class itself is declared by the TAV_VERIFICATEUR_REFERENCES line of the same name in the header,
// so a new table needs both. Every field here uses TAV_SUPPR except
// NumeroRelationDossierProgressionElement, which uses TAV_ZERO: a homework-book element can do
// without that link, whereas the other references are required.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDossierProgression, TAV_SUPPR("NumeroPere"),
                                  TAV_SUPPR("NumeroFils"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDossierProgressionElement,
                                  TAV_SUPPR("NumeroDossierProgression"),
                                  TAV_SUPPR("NumeroElementCDT"), TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationCahierDeTexteElement,
                                  TAV_SUPPR("NumeroCahierDeTexte"), TAV_SUPPR("NumeroElementCDT"),
                                  TAV_ZERO("NumeroRelationDossierProgressionElement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDocumentJointTAF,
                                  TAV_SUPPR("NumeroDocumentJoint"), TAV_SUPPR("NumeroElementCDT"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDemandeTravauxDocJointEtablissement,
                                  TAV_SUPPR("NumeroDemandeTravaux"),
                                  TAV_SUPPR("NumeroDocJointEtablissement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurQCM, TAV_SUPPR("NumeroFichierExterne"),
                                  TAV_SUPPR("NumeroAuteur"), TAV_SUPPR("NumeroProprietaire"),
                                  TAV_SUPPR("NumeroMatiere"), TAV_SUPPR("NumeroNiveau"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationExecutionQCMRepondant,
                                  TAV_SUPPR("NumeroExecutionQCM"), TAV_SUPPR("NumeroRepondant"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationIManuelProprietaire,
                                  TAV_SUPPR("NumeroIManuel"), TAV_SUPPR("NumeroProprietaire"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationIManuelRessource, TAV_SUPPR("NumeroIManuel"),
                                  TAV_SUPPR("NumeroRessource"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPossessionMessage, TAV_SUPPR("NumeroMessage"),
                                  TAV_SUPPR("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEtiquettePossessionMessage,
                                  TAV_SUPPR("NumeroPossessionMessage"),
                                  TAV_SUPPR("NumeroEtiquette"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPostit, TAV_SUPPR("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationListeDiffusionEntite,
                                  TAV_SUPPR("NumeroListeDiffusion"), TAV_SUPPR("NumeroEntite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationListeDiffusionIndividu,
                                  TAV_SUPPR("NumeroListeDiffusion"), TAV_SUPPR("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPreferenceRessourceKiosque,
                                  TAV_SUPPR("NumeroRessourceNumeriqueKiosque"),
                                  TAV_SUPPR("NumeroIndividu"), TAV_SUPPR("NumeroContexte"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPublicationSurInternet, TAV_SUPPR("IdentPere"))
