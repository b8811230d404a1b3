/*
 * Declares how the references of the sanction table, of the observation-individual relation and of
 * a run of link tables are corrected. Two tables also need an author corrector bound to their own
 * record type, so their AjouterVerificateurs is written out and followed by
 * TAV_INITIALISER_VERIFICATEUR. The other tables have plain field lists, given whole in one
 * TAV_CORPS_VERIFICATEUR_REFERENCES. Each listed field carries its treatment, TAV_SUPPR or
 * TAV_ZERO, and that choice is the part to weigh when a field is added.
 */
#include "verify/viescolaire/VerificateursSanctions.h"

#include "verify/tables/CorrecteurAuteurPerdu.h"
#include "verify/tables/DeclarationsVerifications.h"

#include "school/viescolaire/RelationObservationIndividu.h"
#include "school/viescolaire/Sanction.h"

#include "core/socle/ChaineRessource.h"

// The texts go in pairs for each table with an author corrector, first the correction made, then
// the correction that could not be made. The code below reaches them by the unit and the name
// joined, as in VerificateursSanctions_RS_SanctionEffectuee.
TAV_RESSOURCE(VerificateursSanctions, RS_SanctionEffectuee,
              "Modification article Sanction effectuée")
TAV_RESSOURCE(VerificateursSanctions, RS_SanctionImpossible,
              "Modification article Sanction impossible")
TAV_RESSOURCE(VerificateursSanctions, RS_ObservationEffectuee,
              "Modification article RelationObservationIndividu effectuée")
TAV_RESSOURCE(VerificateursSanctions, RS_ObservationImpossible,
              "Modification article RelationObservationIndividu impossible")

void TVerificateurSanction_Base::AjouterVerificateurs() {
    // Both texts come from the same function, so swapping them would still compile: the one for
    // success goes first. The template argument must stay the record type of this table.
    DeclarerCorrecteurReference(CorrecteurAuteurAdministratif<TypeSanction>(
        TexteVerificateur(VerificateursSanctions_RS_SanctionEffectuee),
        TexteVerificateur(VerificateursSanctions_RS_SanctionImpossible)));
    // Fields are named by strings, which the compiler does not check against TypeSanction, so a
    // renamed field has to be renamed here too. Only the nature and the pupil are TAV_SUPPR; the
    // other four are TAV_ZERO.
    DeclarerCorrecteursReferences(*this,
                                  {TAV_SUPPR("NumeroNatureSanction"), TAV_SUPPR("NumeroEleve"),
                                   TAV_ZERO("NumeroPersonnel"), TAV_ZERO("NumeroLettreType"),
                                   TAV_ZERO("NumeroSMSType"), TAV_ZERO("NumeroStructureAccueil")});
}
// Takes the name without suffix, whereas the body above is defined on the _Base class.
TAV_INITIALISER_VERIFICATEUR(TVerificateurSanction)

void TVerificateurRelationObservationIndividu_Base::AjouterVerificateurs() {
    // The observation is declared ahead of the author corrector here, the reverse of the
    // sanction's order.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroObservation")});
    DeclarerCorrecteurReference(CorrecteurAuteurAdministratif<TypeRelationObservationIndividu>(
        TexteVerificateur(VerificateursSanctions_RS_ObservationEffectuee),
        TexteVerificateur(VerificateursSanctions_RS_ObservationImpossible)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationObservationIndividu)

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurReportPunition, TAV_ZERO("NumeroLieuDossier"),
                                  TAV_ZERO("NumeroPersonnelSurveillant"),
                                  TAV_ZERO("NumeroProfesseurSurveillant"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMesureDisciplinaireObjetDossier,
                                  TAV_SUPPR("NumeroMesureDisciplinaire"),
                                  TAV_SUPPR("NumeroObjetDossier"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfilAutorisationNaturePunitionSanction,
                                  TAV_SUPPR("NumeroProfilAutorisation"), TAV_SUPPR("NumeroNature"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSanctionSanctionsPrecedentes,
                                  TAV_SUPPR("NumeroSanction"),
                                  TAV_SUPPR("NumeroSanctionPrecedente"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSymptomeMedicalPassageInfirmerie,
                                  TAV_SUPPR("NumeroPassageInfirmerie"),
                                  TAV_SUPPR("NumeroSymptomeMedical"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProjetIndividuelEleveInfoMedicale,
                                  TAV_SUPPR("NumeroProjetIndividuelEleve"),
                                  TAV_SUPPR("NumeroInfoMedicale"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationTravailAFaireEleve, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroTravailAFaire"),
                                  TAV_SUPPR("LienExterne.NumeroFichierExterne"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMessageDocJointEtablissement,
                                  TAV_SUPPR("NumeroMessage"),
                                  TAV_SUPPR("NumeroDocJointEtablissement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurStatsUtilisateurInternet,
                                  TAV_SUPPR("NumeroUtilisateur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationActeMedicalPassageInfirmerie,
                                  TAV_SUPPR("NumeroPassageInfirmerie"),
                                  TAV_SUPPR("NumeroActeMedical"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDossierInfoMedical,
                                  TAV_SUPPR("NumeroDossierMedical"),
                                  TAV_SUPPR("NumeroInfoMedicale"))
