#include "verify/tables/DeclarationsVerificateurs.h"

#include "verify/cahierdetextes/VerificateursProgrammesCDT.h"
#include "verify/classes/VerificateursRelationsGroupes.h"
#include "verify/classes/VerificateursRelationsStructures.h"
#include "verify/communication/VerificateursMessagesDocuments.h"
#include "verify/cours/VerificateurMemoCours.h"
#include "verify/eleves/VerificateurMemoEleve.h"
#include "verify/professeurs/VerificateursPersonnels.h"
#include "verify/viescolaire/VerificateurInfosDemandeRemplacement.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto S = TGenreCorrecteur::Suppression;
constexpr auto M = TGenreCorrecteur::Modification;
constexpr auto P = TGenreCorrecteur::Propre;

// Programmes, homework-book links, memos, messages and documents.
const TDeclarationVerificateur GProgrammesMemosMessages[] = {
    {TAV_DECLARATION(ElementPilierDeCompetence),
     u"TXiElementPilierDeCompetence",
     {{u"NumeroReferentiel", S}, {u"NumeroPalier", S}},
     {}},
    {TAV_DECLARATION(LienSocle),
     u"TXiLienSocle",
     {{u"NumeroElementCompetenceSource", S}, {u"NumeroPilierDeCompetence", S}},
     {}},
    {TAV_DECLARATION(ElementProgramme),
     u"TXiElementProgramme",
     {{u"NumeroChapitre", S}, {u"NumeroProprietaire", S}},
     {}},
    {TAV_DECLARATION(EltPgmTravailleBulletin),
     u"TXiEltPgmTravailleBulletin",
     {{u"NumeroService", S}, {u"NumeroPeriodeNotation", S}, {u"NumeroElementProgramme", S}},
     {}},
    {TAV_DECLARATION(EltPgmTravailleCDT),
     u"TXiEltPgmTravailleCDT",
     {{u"NumeroCDT", S}, {u"NumeroElementProgramme", S}},
     {}},
    {TAV_DECLARATION(ExecutionQCM),
     u"TXiExecutionQCM",
     {{u"NumeroQCM", S}, {u"NumeroDevoir", S}, {u"NumeroRelationCDTElement", S}},
     {}},
    {TAV_DECLARATION(LienDS), u"TXiLienDS", {{u"NumeroCahierDeTexte", S}, {u"NumeroLien", M}}, {}},
    {TAV_DECLARATION(ModeleTravailAFaire),
     u"TXiModeleTravailAFaire",
     {{u"NumeroProfesseur", S}},
     {}},
    {TAV_DECLARATION(IManuel), u"TXiIManuel", {{u"NumeroProfesseur", S}}, {}},
    {TAV_DECLARATION(PanierRessourceKiosque),
     u"TXiPanierRessourceKiosque",
     {{u"NumeroIndividu", S}},
     {}},
    {TAV_DECLARATION(MemoCours),
     u"TXiMemoCours",
     {{u"NumeroCours", S}},
     {u"TVerificateurDomaineMemoCours"_s, u"TVerificateurTypeCoursMemoCours"_s,
      u"TVerificateurLibelleMemoCours"_s}},
    {TAV_DECLARATION(MemoEleve),
     u"TXiMemoEleve",
     {{u"NumeroEleve", S}, {u"NumeroIndividu", P}},
     {}},
    {TAV_DECLARATION(Message), u"TXiMessage", {{u"NumeroEmetteur", S}, {u"NumeroContexte", M}}, {}},
    {TAV_DECLARATION(EtiquetteMessage), u"TXiEtiquetteMessage", {{u"NumeroIndividu", S}}, {}},
    {TAV_DECLARATION(ListeDiffusion), u"TXiListeDiffusion", {{u"NumeroIndividu", S}}, {}},
    {TAV_DECLARATION(ModificationCours),
     u"TXiModificationCours",
     {{u"NumeroCours", S}, {u"NumeroModifiant", M}},
     {}},
    {TAV_DECLARATION(InfosDemandeRemplacement),
     u"TXiInfosDemandeRemplacement",
     {{u"NumeroAnnulation", S}, {u"NumeroProfesseur", S}, {u"NumeroLettreEnvoyee", M}},
     {u"TVerificateurSemaineInfosDemandeRemplacement"_s}},
    {TAV_DECLARATION(InfosConnexion), u"TXiInfosConnexion", {{u"NumeroIndividu", M}}, {}},
    {TAV_DECLARATION(DocJointEleve),
     u"TXiDocJointEleve",
     {{u"LienExterne.NumeroFichierExterne", S}, {u"NumeroEleve", S}, {u"NumeroProprietaire", M}},
     {}},
    {TAV_DECLARATION(DocumentCasier),
     u"TXiDocumentCasier",
     {{u"NumeroDepositaire", M},
      {u"LienExterne.NumeroFichierExterne", S},
      {u"NumeroMatiere", M},
      {u"NumeroModifiant", M}},
     {}},
};

TEST(DeclarationsVerificateurs, ProgrammesMemosMessages) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    for (const TDeclarationVerificateur &ligne : GProgrammesMemosMessages)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

// Staff and teacher histories, rights details, the disciplines' relations.
const TDeclarationVerificateur GPersonnels[] = {
    {TAV_DECLARATION(PersonnelHistorique),
     u"TXiPersonnelHistorique",
     {{u"NumeroCivilite", M}, {u"NumeroFonction", M}},
     {}},
    {TAV_DECLARATION(ProfesseurHistorique),
     u"TXiProfesseurHistorique",
     {{u"NumeroCivilite", M}},
     {}},
    {TAV_DECLARATION(PrecisionDroit),
     u"TXiPrecisionDroit",
     {{u"Pour.NumeroPour", S}, {u"Sur.NumeroSur", S}},
     {}},
    {TAV_DECLARATION(RelationInspecteurDiscipline),
     u"TXiRelationInspecteurDiscipline",
     {{u"NumeroInspecteur", S}, {u"NumeroDiscipline", S}},
     {}},
    {TAV_DECLARATION(RelationCoordinateurPoleDisciplinaire),
     u"TXiRelationCoordinateurPoleDisciplinaire",
     {{u"NumeroPoleDisciplinaire", S}, {u"NumeroCoordinateur", S}},
     {}},
    {TAV_DECLARATION(RelationJournalisationEchecCASDiscipline),
     u"TXiRelationJournalisationEchecCASDiscipline",
     {{u"NumeroJournalisationEchecCAS", S}, {u"NumeroDiscipline", S}},
     {}},
};

TEST(DeclarationsVerificateurs, Personnels) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    for (const TDeclarationVerificateur &ligne : GPersonnels)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

// The national structures' and the classes' links, and the other reference-only relations
// around groups and structures.
const TDeclarationVerificateur GRelationsStructures[] = {
    {TAV_DECLARATION(RelationFamille),
     u"TXiRelationFamille",
     {{u"NumeroElement", S}, {u"NumeroFamille", S}, {u"NumeroSousFamille", S}},
     {u"TVerificateurCoherenceFamille"_s}},
    {TAV_DECLARATION(RelationGroupeComposante),
     u"TXiRelationGroupeComposante",
     {{u"NumeroGroupe", S}, {u"NumeroComposante", S}},
     {u"TVerificateurGenreComposanteDeRelationGroupeComposante"_s,
      u"TVerificateurNonMixitudeGAEVGroupe"_s}},
    {TAV_DECLARATION(RelationGroupeDivisionGEP),
     u"TXiRelationGroupeDivisionGEP",
     {{u"NumeroDivision", S}},
     {u"TVerificateurGroupeGEPDeRelationGroupeDivisionGEP"_s}},
    {TAV_DECLARATION(RelationGroupeEleveGEP),
     u"TXiRelationGroupeEleveGEP",
     {{u"NumeroEleveGEP", S}, {u"NumeroGroupeGEP", S}},
     {}},
    {TAV_DECLARATION(RelationEleveGEPResponsableGEP),
     u"TXiRelationEleveGEPResponsableGEP",
     {{u"NumeroEleveGEP", M}, {u"NumeroResponsableGEP", M}, {u"NumeroLienParente", M}},
     {}},
    {TAV_DECLARATION(RelationBourseEleveGEP),
     u"TXiRelationBourseEleveGEP",
     {{u"NumeroBourse", S}, {u"NumeroEleveGEP", S}},
     {}},
    {TAV_DECLARATION(RelationMatiereEleveGEP),
     u"TXiRelationMatiereEleveGEP",
     {{u"NumeroEleveGEP", S}, {u"NumeroMatiereGEP", S}},
     {}},
    {TAV_DECLARATION(RelationMatiereMatiereGEP),
     u"TXiRelationMatiereMatiereGEP",
     {{u"NumeroMatiere", S}, {u"NumeroMatiereGEP", S}},
     {}},
    {TAV_DECLARATION(RelationDivisionMEFGEP),
     u"TXiRelationDivisionMEFGEP",
     {{u"NumeroDivision", S}, {u"NumeroMEF", S}},
     {}},
    {TAV_DECLARATION(RelationClasseMEF),
     u"TXiRelationClasseMEF",
     {{u"NumeroClasse", S}, {u"NumeroMEF", S}},
     {}},
    {TAV_DECLARATION(RelationClasseMatiere),
     u"TXiRelationClasseMatiere",
     {{u"NumeroClasse", S}, {u"NumeroMatiere", S}},
     {}},
    {TAV_DECLARATION(RelationClassePP),
     u"TXiRelationClassePP",
     {{u"NumeroClasse", S}, {u"NumeroProfesseur", S}},
     {}},
    {TAV_DECLARATION(RelationClasseResponsable),
     u"TXiRelationClasseResponsable",
     {{u"NumeroClasse", S}, {u"NumeroResponsable", S}},
     {}},
    {TAV_DECLARATION(RelationClasseSessionRencontre),
     u"TXiRelationClasseSessionRencontre",
     {{u"NumeroClasse", S}, {u"NumeroSession", S}},
     {}},
    {TAV_DECLARATION(RelationMatiereFacultativeSessionConseil),
     u"TXiRelationMatiereFacultativeSessionConseil",
     {{u"NumeroSession", S}, {u"NumeroMatiere", S}},
     {}},
    {TAV_DECLARATION(RelationEtablissementLV1),
     u"TXiRelationEtablissementLV1",
     {{u"NumeroEtablissement", S}, {u"NumeroLV1", S}},
     {}},
    {TAV_DECLARATION(RelationEntrepriseMetier),
     u"TXiRelationEntrepriseMetier",
     {{u"NumeroEntreprise", S}, {u"NumeroMetier", S}},
     {}},
    {TAV_DECLARATION(RelationLieuxDeStageSiegeSocial),
     u"TXiRelationLieuxDeStageSiegeSocial",
     {{u"NumeroSiegeSocial", S}, {u"NumeroEntreprise", S}},
     {}},
    {TAV_DECLARATION(RelationEntiteSync),
     u"TXiRelationEntiteSync",
     {{u"NumeroEntiteSyncMere", S}, {u"NumeroEntiteSyncFille", S}},
     {}},
};

TEST(DeclarationsVerificateurs, RelationsStructures) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    for (const TDeclarationVerificateur &ligne : GRelationsStructures)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

} // namespace
