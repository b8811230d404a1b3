/*
 * Declares, table by table, what becomes of a row when something it refers to is gone. Most tables
 * here need only a list of fields, so a macro writes their verifier from it; the teacher link is
 * written out by hand because one of its fields needs a special corrector. Rules meet across
 * tables: a session deleted for its lost type leaves resource links whose own rule then covers the
 * lost session.
 */
#include "verify/stages/VerificateursReferencesStages.h"

// TAV_SUPPR marks a field without which the row has no meaning, and the row is deleted; TAV_ZERO
// marks an optional one, which is emptied while the row stays. A link between two tables thus goes
// when either end is lost. The names are plain text, so a misspelt field is not caught by the
// compiler as an unknown member would be.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationStageMaitreDeStage, TAV_SUPPR("NumeroStage"),
                                  TAV_SUPPR("NumeroMaitreDeStage"))

void TVerificateurRelationStageProfesseur_Base::AjouterVerificateurs() {
    // The plain reference goes through the same kind of list as the macros use, so only the
    // teacher field differs from the other tables.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroStage")});
    // The teacher is handed to a corrector made for that field instead of the usual deletion or
    // zero; moving it into the list above would change the remedy.
    DeclarerCorrecteurReference(
        Creer<TCorrecteurValeurIndividuProfesseur>(QStringLiteral("NumeroProfesseur")));
}
// The body above belongs to the _Base class, so the derived verifier still needs its Initialiser,
// supplied here.
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationStageProfesseur)

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationStagePeriodeNotation,
                                  TAV_SUPPR("NumeroStage"), TAV_SUPPR("NumeroPeriodeNotation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSessionDeStageRessource,
                                  TAV_SUPPR("NumeroSessionDeStage"), TAV_SUPPR("NumeroRessource"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSessionDeStage, TAV_SUPPR("NumeroTypeDeStage"),
                                  TAV_ZERO("NumeroQuestionnaireStage"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSessionDeStageHistorique,
                                  TAV_SUPPR("NumeroTypeDeStage"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationQuestionQuestionnaireStage,
                                  TAV_SUPPR("NumeroQuestionnaireStage"),
                                  TAV_SUPPR("NumeroQuestionStage"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurReponseQuestionnaireStage, TAV_SUPPR("NumeroStage"),
                                  TAV_SUPPR("NumeroRelationQuestionQuestionnaireStage"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurStructureAccueil, TAV_ZERO("NumeroCoordonnees"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationOrientationEtablissement,
                                  TAV_SUPPR("NumeroOrientation"), TAV_SUPPR("NumeroEtablissement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationOrientationNiveau, TAV_SUPPR("NumeroNiveau"),
                                  TAV_SUPPR("NumeroOrientation"), TAV_ZERO("NumeroNature"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationOptionEtablissement,
                                  TAV_SUPPR("NumeroRelationSpecialiteOption"),
                                  TAV_SUPPR("NumeroEtablissement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSpecialiteEtablissement,
                                  TAV_SUPPR("NumeroSpecialite"), TAV_SUPPR("NumeroEtablissement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSpecialiteOption,
                                  TAV_SUPPR("NumeroSpecialite"), TAV_SUPPR("NumeroOption"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSpecialite, TAV_SUPPR("NumeroOrientation"),
                                  TAV_ZERO("NumeroSecteurDActivite"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfessionSituation,
                                  TAV_SUPPR("NumeroProfession"), TAV_SUPPR("NumeroSituation"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurResponsableGEP, TAV_ZERO("NumeroVille"),
                                  TAV_ZERO("NumeroPays"), TAV_ZERO("NumeroCivilite"),
                                  TAV_ZERO("NumeroSituation"), TAV_ZERO("NumeroProfession"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSousItem, TAV_SUPPR("NumeroCompetence"))
