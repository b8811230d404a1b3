/*
 * Declares the reference corrections of the school-life follow-up tables. Five of them are plain
 * field lists, each field marked TAV_SUPPR or TAV_ZERO. The medical visit alone writes its
 * AjouterVerificateurs by hand, because its author corrector needs the record type and two texts,
 * which a field list cannot carry.
 */
#include "verify/viescolaire/VerificateursSuivisVieScolaire.h"

#include "verify/tables/CorrecteurAuteurPerdu.h"
#include "verify/tables/DeclarationsVerifications.h"

#include "school/suivi/VisiteMedicale.h"

#include "core/socle/ChaineRessource.h"

// Only the medical visit has texts here, as it alone declares an author corrector in this unit.
TAV_RESSOURCE(VerificateursSuivisVieScolaire, RS_VisiteEffectuee,
              "Modification article visite médicale effectuée")
TAV_RESSOURCE(VerificateursSuivisVieScolaire, RS_VisiteImpossible,
              "Modification article visite médicale impossible")

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSuiviAbsenceRetard, TAV_SUPPR("NumeroElement"),
                                  TAV_ZERO("NumeroLettreType"), TAV_ZERO("NumeroSMSType"),
                                  TAV_ZERO("NumeroMedia"), TAV_ZERO("NumeroPersonnel"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurCommunication, TAV_SUPPR("NumeroEleve"),
                                  TAV_ZERO("NumeroMedia"), TAV_ZERO("NumeroPersonnel"),
                                  TAV_ZERO("NumeroLettreEnvoyee"), TAV_ZERO("NumeroSMSType"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurConvocationDirIzirorar, TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroObjetDossier"), TAV_ZERO("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurConvocationDirIzirorarEvenement,
                                  TAV_SUPPR("NumeroConvocationVS"), TAV_SUPPR("NumeroGenreVS"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurAlerte, TAV_SUPPR("NumeroModele"))

void TVerificateurVisiteMedicale_Base::AjouterVerificateurs() {
    // The pupil is declared first, then the author.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroEleve")});
    // The text of the correction made comes before that of the impossible one; both have the same
    // type, so the order is not checked.
    DeclarerCorrecteurReference(CorrecteurAuteurAdministratif<TypeVisiteMedicale>(
        TexteVerificateur(VerificateursSuivisVieScolaire_RS_VisiteEffectuee),
        TexteVerificateur(VerificateursSuivisVieScolaire_RS_VisiteImpossible)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurVisiteMedicale)
