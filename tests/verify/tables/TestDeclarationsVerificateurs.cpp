/*
 * Holds the expected declarations of many table verifiers and checks the real verifiers against
 * them, without running any correction. Each constant array covers one area, and the test after it
 * makes a base and hands the rows one by one to EcartsDeclaration. In a row, TAV_DECLARATION fills
 * the first two members, the name and the factory; the table's class name, the correctors and the
 * checks follow. Correctors may be listed in any order, since they are found by field, but checks
 * must stand in the verifier's own order. A row put in an array is tested with no further step.
 */
#include "verify/tables/DeclarationsVerificateurs.h"

#include "verify/cahierdetextes/VerificateursProgrammesCDT.h"
#include "verify/calendrier/VerificateurDemiJourneeFermeeDEP.h"
#include "verify/calendrier/VerificateurJourFerie.h"
#include "verify/calendrier/VerificateurPeriodeCalendrier.h"
#include "verify/classes/VerificateurPartition.h"
#include "verify/classes/VerificateursRelationsGroupes.h"
#include "verify/classes/VerificateursRelationsStructures.h"
#include "verify/communication/VerificateursMessagesDocuments.h"
#include "verify/conseils/VerificateurCorrespondanceLivretScolaire.h"
#include "verify/conseils/VerificateursBulletinsConseils.h"
#include "verify/cours/VerificateurAlternance.h"
#include "verify/cours/VerificateurContrainteMatiereClasse.h"
#include "verify/cours/VerificateurMemoCours.h"
#include "verify/cours/VerificateurViolation.h"
#include "verify/cours/VerificateursContraintes.h"
#include "verify/eleves/VerificateurMemoEleve.h"
#include "verify/etablissement/VerificateursEtablissementsBase.h"
#include "verify/familles/VerificateurCoefficientGeneral.h"
#include "verify/professeurs/VerificateursCopiesUtilisateurs.h"
#include "verify/professeurs/VerificateursPersonnels.h"
#include "verify/viescolaire/VerificateurInfosDemandeRemplacement.h"
#include "verify/viescolaire/VerificateursVieScolaireExterieurs.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Expects the field's corrector to be a TCorrecteurSuppression. Should the verifier modify
// instead, for example on NumeroCours of MemoCours, the difference reads "NumeroCours:
// modification, not suppression", and the value is then not compared.
constexpr auto S = TGenreCorrecteur::Suppression;
// Expects a TCorrecteurModification, and its value too. The rows below give a field and a kind
// only, so Valeur keeps its default of 0 and the corrector has to set 0. A verifier that set 5 on
// NumeroLien would give "NumeroLien: set to 5, not 0"; to expect that value, the row would need it
// as a third member, after M.
constexpr auto M = TGenreCorrecteur::Modification;
// Expects a corrector on the field that is neither a modification nor a suppression. The
// comparison goes no further than that: it does not show what such a corrector does. It serves for
// NumeroIndividu of MemoEleve and for two login fields of MaitreDeStage and of
// InspecteurPedagogique.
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

// An empty last list is an expectation too: here only MemoCours and InfosDemandeRemplacement have
// checks, and a check added to another of these verifiers fails the test until its row names it.
// Kinds can differ within a record: LienDS has a suppression on NumeroCahierDeTexte but a
// modification on NumeroLien, so each field has to be looked up in its verifier when a row is
// written.
TEST(DeclarationsVerificateurs, ProgrammesMemosMessages) {
    // The arrays are built before any test runs, when there is no base yet. That is why a row
    // holds a factory and not a verifier: the verifier is made only when the loop below passes it
    // this base.
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // Compared with an empty list, and not just tested for emptiness, so that a failure prints the
    // differences themselves. The streamed name tells which row they belong to, and the loop goes
    // on to the other rows.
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

// None of these six verifiers has checks, so the test bears on correctors alone. The two histories
// expect modifications to 0, the four others suppressions. A field inside a nested structure is
// written with its path, as in "Pour.NumeroPour": the text must equal the corrector's NomChamp().
// With "NumeroPour" alone, the row would give two differences, no corrector kept on the short name
// and a corrector on the long one not listed.
TEST(DeclarationsVerificateurs, Personnels) {
    // A base of its own for each test lets an area be run alone, through a test filter, with the
    // same result.
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The factory looks the table up by a class name formed from the macro's argument, and the row
    // writes that name out again. The two are compared, so a row copied from another and changed
    // in one place only is reported, as "table TXiRelationClasseMEF" for instance.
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

// Suppressions throughout, save for RelationEleveGEPResponsableGEP, whose three fields expect a
// modification to 0. It is the row to watch when copying a neighbour. RelationGroupeDivisionGEP
// lists a single field, NumeroDivision; a corrector kept on a second one would be reported as not
// listed. For RelationGroupeComposante the two checks must come in the order written, the
// component's kind before the GAEV mix.
TEST(DeclarationsVerificateurs, RelationsStructures) {
    // The base must hold a table for every row: TableNommee gives nil for a class name it does not
    // find, and a verifier left without a table is reported as "table nil".
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // A row can give several differences at once, since the comparison does not stop at the first:
    // a wrong table, a missing field and a changed list of checks would each have their line.
    for (const TDeclarationVerificateur &ligne : GRelationsStructures)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

// The timetable's alternations, constraints, violations and small date and route tables.
const TDeclarationVerificateur GContraintesEmploiDuTemps[] = {
    {TAV_DECLARATION(Alternance),
     u"TXiAlternance",
     {},
     {u"TVerificateurNumerateurAlternance"_s, u"TVerificateurDomaineAlternance"_s,
      u"TVerificateurChoixFrequenceAlternance"_s}},
    {TAV_DECLARATION(ContrainteMatiereClasse),
     u"TXiContrainteMatiereClasse",
     {{u"NumeroClasse", S}, {u"NumeroMatiere1", S}, {u"NumeroMatiere2", S}},
     {u"TVerificateurSymetriqueDeContrainteMatiereClasse"_s,
      u"TVerificateurContrainteMatiereClasseMaxHeuresNull"_s,
      u"TVerificateurContrainteMatiereClasseAucuneSuccessionImposee"_s}},
    {TAV_DECLARATION(ContraintesClasse),
     u"TXiContraintesClasse",
     {},
     {u"TVerificateurUnSeulReferencementDeContraintesClasse"_s,
      u"TVerificateurDepassementContraintesClasse"_s}},
    {TAV_DECLARATION(ContraintesProfesseur),
     u"TXiContraintesProfesseur",
     {},
     {u"TVerificateurUnSeulReferencementDeContraintesProfesseur"_s,
      u"TVerificateurDepassementContraintesProfesseur"_s}},
    {TAV_DECLARATION(CoursGenantSession),
     u"TXiCoursGenantSession",
     {{u"NumeroSession", S}, {u"NumeroCours", S}},
     {u"TVerificateurParenteCoursDeCoursGenantSession"_s}},
    {TAV_DECLARATION(Violation),
     u"TXiViolation",
     {},
     {u"TVerificateurIdentiteDeViolation"_s, u"TVerificateurExisteRelationsDeViolation"_s,
      u"TVerificateurDomaineVioleDeViolation"_s}},
    {TAV_DECLARATION(DemiJourneeFermeeDEP),
     u"TXiDemiJourneeFermeeDEP",
     {},
     {u"TVerificateurDemiJourneeFermeeDansAnneeScolaire"_s}},
    {TAV_DECLARATION(DateDeJourCycle), u"TXiDateDeJourCycle", {{u"NumeroJourDeCycle", S}}, {}},
    {TAV_DECLARATION(DatesSession), u"TXiDatesSession", {{u"NumeroSession", S}}, {}},
    {TAV_DECLARATION(DatesStage), u"TXiDatesStage", {{u"NumeroNatureStage", S}}, {}},
    {TAV_DECLARATION(TrajetSite),
     u"TXiTrajetSite",
     {{u"NumeroSiteA", S}, {u"NumeroSiteB", S}},
     {u"TVerificateurSiteAEtBDeTrajetSite"_s}},
};

// Five rows have an empty list of correctors: Alternance, ContraintesClasse,
// ContraintesProfesseur, Violation and DemiJourneeFermeeDEP. They require that the verifier keep
// no field corrector at all; one on NumeroClasse, say, would give "corrector on NumeroClasse not
// listed". The three rows on dates are the reverse case, with one suppression each and no check.
// The three checks of ContrainteMatiereClasse show why order matters: putting the symmetry check
// last would fail the test although the set is the same.
TEST(DeclarationsVerificateurs, ContraintesEmploiDuTemps) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The row is taken by reference, which spares a copy of its vector, its list and its factory
    // at each turn.
    for (const TDeclarationVerificateur &ligne : GContraintesEmploiDuTemps)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

// Appraisals, report cards, councils and the record book's correspondences.
const TDeclarationVerificateur GBulletinsConseils[] = {
    {TAV_DECLARATION(AffectationBulletinCompetence),
     u"TXiAffectationBulletinCompetence",
     {{u"NumeroBulletinCompetence", S}, {u"NumeroRelationPalierPilierDeCompetence", S}},
     {}},
    {TAV_DECLARATION(Appreciation),
     u"TXiAppreciation",
     {{u"NumeroEleve", S},
      {u"NumeroClasse", S},
      {u"NumeroService", S},
      {u"NumeroPeriodeNotation", S}},
     {}},
    {TAV_DECLARATION(AppreciationAnnuelle),
     u"TXiAppreciationAnnuelle",
     {{u"NumeroEleve", S}, {u"NumeroMetaMatiere", S}, {u"NumeroNiveau", S}, {u"NumeroService", S}},
     {}},
    {TAV_DECLARATION(AppreciationBulletinCompetence),
     u"TXiAppreciationBulletinCompetence",
     {{u"NumeroEleve", S},
      {u"NumeroClasse", S},
      {u"NumeroPeriodeNotation", S},
      {u"NumeroPilierDeCompetence", S},
      {u"NumeroService", S},
      {u"NumeroMatiere", S},
      {u"NumeroElementPilierDeCompetence", S}},
     {}},
    {TAV_DECLARATION(AppreciationGenerique),
     u"TXiAppreciationGenerique",
     {{u"NumeroFamilleGenerique", S}, {u"NumeroProfesseur", S}},
     {}},
    {TAV_DECLARATION(ChapitreEltPgm),
     u"TXiChapitreEltPgm",
     {{u"NumeroMetaMatiere", S}, {u"NumeroPalier", S}, {u"NumeroProprietaire", S}},
     {}},
    {TAV_DECLARATION(CoefficientGeneral),
     u"TXiCoefficientGeneral",
     {{u"NumeroMatiere", S},
      {u"NumeroSimulation", S},
      {u"NumeroJeuCoefficient", S},
      {u"NumeroPeriodeNotation", S}},
     {u"TVerificateurClasseDeCoefficientGeneral"_s, u"TVerificateurValeurDeCoefficientGeneral"_s}},
    {TAV_DECLARATION(Competence), u"TXiCompetence", {{u"NumeroElementPilierDeCompetence", S}}, {}},
    {TAV_DECLARATION(ConseilDeClasse),
     u"TXiConseilDeClasse",
     {{u"NumeroSession", S}, {u"NumeroCours", S}},
     {}},
    {TAV_DECLARATION(ConvocationConseil),
     u"TXiConvocationConseil",
     {{u"NumeroConseil", S}, {u"NumeroConvoque", S}},
     {u"TVerificateurGenreParticipantDeConvocationConseil"_s,
      u"TVerificateurConvocationDePersonnell"_s}},
    {TAV_DECLARATION(CorrespondanceLivretScolaire),
     u"TXiCorrespondanceLivretScolaire",
     {{u"NumeroMetaMatiere", S}, {u"NumeroService", S}, {u"NumeroEleve", S}},
     {u"TVerificateurServiceCorrespondanceLivretScolaire"_s,
      u"TVerificateurEleveCorrespondanceLivretScolaire"_s,
      u"TVerificateurNonRattachementCorrespondanceLivretScolaire"_s,
      u"TVerificateurMetaMatiereCorrespondanceLivretScolaire"_s}},
    {TAV_DECLARATION(CoupleCompatibiliteEleve),
     u"TXiCoupleCompatibiliteEleve",
     {{u"NumeroEleve1", S}, {u"NumeroEleve2", S}},
     {}},
    {TAV_DECLARATION(CreditAnnuel),
     u"TXiCreditAnnuel",
     {{u"NumeroEleve", S}, {u"NumeroMention", M}},
     {}},
    {TAV_DECLARATION(DisponibiliteRencontre),
     u"TXiDisponibiliteRencontre",
     {{u"NumeroSessionRencontre", S}, {u"NumeroElement", S}},
     {u"TVerificateurGenreElementDeDisponibiliteRencontre"_s}},
};

// AppreciationBulletinCompetence has the longest list, seven suppressions; leaving one out of the
// row gives one difference, and so does a verifier that loses one. The only modification of the
// area is NumeroMention of CreditAnnuel, next to a suppression on NumeroEleve. Names of checks are
// compared letter by letter with ClassName(), so they are to be copied from the class and not
// retyped from memory.
TEST(DeclarationsVerificateurs, BulletinsConseils) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // For CorrespondanceLivretScolaire, the four names are matched against the article checks
    // followed by the table checks. A check that moves from one group to the other can therefore
    // change its place in the list.
    for (const TDeclarationVerificateur &ligne : GBulletinsConseils)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

// Holidays, calendar periods, partitions, establishments' exports, user copies and the
// outside people's logins.
const TDeclarationVerificateur GCalendrierClassesPersonnes[] = {
    {TAV_DECLARATION(JourFerie),
     u"TXiJourFerie",
     {},
     {u"TVerificateurDateDebutDeJourFerie"_s, u"TVerificateurDateFinDeJourFerie"_s,
      u"TVerificateurDateDebutEtFinDeJourFerie"_s,
      u"TVerificateurPasDAmenagementsALaSemaineSousJourFerie"_s}},
    {TAV_DECLARATION(PeriodeCalendrier),
     u"TXiPeriodeCalendrier",
     {},
     {u"TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier"_s,
      u"TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire"_s,
      u"TVerificateurDomainePeriodeDePeriodeCalendrier"_s}},
    {TAV_DECLARATION(Partition),
     u"TXiPartition",
     {{u"NumeroClasse", S}},
     {u"TVerificateurUniciteValeurGenerationParPartition"_s,
      u"TVerificateurCoherenceGenrePartieFixe"_s, u"TVerificateurUniciteDorvaneNonGAEVParClasse"_s,
      u"TVerificateurUniciteSconetParClasse"_s}},
    {TAV_DECLARATION(EquipePedagogiquePersonnalisee),
     u"TXiEquipePedagogiquePersonnalisee",
     {{u"NumeroRessource", S}, {u"NumeroClasse", S}},
     {}},
    {TAV_DECLARATION(JeuCoefficient),
     u"TXiJeuCoefficient",
     {{u"NumeroClasse", S}, {u"NumeroPeriodeNotation", S}},
     {}},
    {TAV_DECLARATION(EchecRepartitionEleve),
     u"TXiEchecRepartitionEleve",
     {{u"NumeroSimulation", S}, {u"NumeroEleve", S}, {u"NumeroClassePrev", S}},
     {}},
    {TAV_DECLARATION(ExportationParEtablissement),
     u"TXiExportationParEtablissement",
     {{u"NumeroEtablissement", S}},
     {u"TVerificateurDoublonParEtablissement"_s}},
    {TAV_DECLARATION(CopieGroupeUtilisateur),
     u"TXiCopieGroupeUtilisateur",
     {},
     {u"TVerificateurCopieGroupeUtilisateurNumeroOriginal"_s,
      u"TVerificateurCopieGroupeUtilisateurNom"_s}},
    {TAV_DECLARATION(CopieUtilisateur),
     u"TXiCopieUtilisateur",
     {{u"NumeroCopieGroupe", M}},
     {u"TVerificateurCopieUtilisateurNumeroOriginal"_s, u"TVerificateurCopieUtilisateurNom"_s,
      u"TVerificateurCopieUtilisateurPrenom"_s,
      u"TVerificateurCopieUtilisateurNumeroCopieGroupe"_s}},
    {TAV_DECLARATION(MaitreDeStage),
     u"TXiMaitreDeStage",
     {{u"NumeroAuthentifiant", P},
      {u"NumeroAuthentifiantENT", P},
      {u"NumeroAuthentifiantCAS", M},
      {u"NumeroCivilite", M},
      {u"NumeroCoordonnees", M},
      {u"NumeroFonctionEntreprise", M},
      {u"NumeroEntreprise", S}},
     {}},
    {TAV_DECLARATION(InspecteurPedagogique),
     u"TXiInspecteurPedagogique",
     {{u"NumeroCivilite", M},
      {u"NumeroAuthentifiant", P},
      {u"NumeroAuthentifiantENT", P},
      {u"NumeroAuthentifiantCAS", M},
      {u"NumeroAuthentifiantImportENT", M},
      {u"NumeroCoordonnees", M}},
     {}},
};

// MaitreDeStage mixes the three kinds: its own correctors on NumeroAuthentifiant and
// NumeroAuthentifiantENT, modifications to 0 on four fields, and a suppression on
// NumeroEntreprise. InspecteurPedagogique looks alike but has no suppression, and adds a
// modification on NumeroAuthentifiantImportENT. JourFerie, PeriodeCalendrier and
// CopieGroupeUtilisateur expect checks only, and a field corrector on any of them is a difference.
TEST(DeclarationsVerificateurs, CalendrierClassesPersonnes) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // Nothing here is corrected or deleted: a row that agrees shows that the verifier is put
    // together as written, not that its correctors and checks give the right result on records.
    for (const TDeclarationVerificateur &ligne : GCalendrierClassesPersonnes)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

} // namespace
