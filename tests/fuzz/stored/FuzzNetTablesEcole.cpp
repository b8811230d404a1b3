// One stored school table as its stored form reads it: a REEL entry of
// stored/base/ListeNetTables.h, at one of the versions its instantiator tells apart.
//
// Input: two bytes (little-endian) for the entry's position in the list, from 0 (a pending
// entry's input is dropped: positions stay those of the list when later entries turn real);
// a byte choosing one of the entry's versions (below); the rest is the table's element. A
// reading without errors is written again in the current layout and read into another new
// base: the two bases hold the same rows.

#include "core/CibleFuzz.h"

#include "stored/NetBaseEcoleEssai.h"

#include "stored/base/InstanciationNetTables.h"

#include "data/Data.h"
#include "data/net/NetTable.h"
#include "data/verification/ErreursVerification.h"
#include "queries/Queries.h"
#include "school/School.h"
#include "stored/Stored.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/CategorieCahierDeTexte.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cahierdetextes/LienDS.h"
#include "school/cahierdetextes/ModeleTravailAFaire.h"
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"
#include "school/calendrier/DateDeJourCycle.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/MEF.h"
#include "school/classes/Materiel.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/communication/DepotDocumentCasier.h"
#include "school/communication/DocumentCasier.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/Message.h"
#include "school/communication/SMSEnvoye.h"
#include "school/communication/SuiviRoviroz.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/HoraireSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Alternance.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/LibelleCours.h"
#include "school/cours/LienUtile.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/ModaliteGEP.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/cours/Ponderation.h"
#include "school/cours/PrefsOptim.h"
#include "school/cours/RelationCours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/cours/RelationServicesPrevisionnels.h"
#include "school/cours/RelationSimulationMatiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/ThematiqueEPI.h"
#include "school/eleves/CommentaireOrientation.h"
#include "school/eleves/MEFGEP.h"
#include "school/eleves/MEFStat4GEP.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/IManuel.h"
#include "school/enseignements/ItemLivretScolaire.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/enseignements/MetaMatiereItalie.h"
#include "school/enseignements/PanierRessourceKiosque.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationIManuelRessource.h"
#include "school/enseignements/RessourceNumeriqueKiosque.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/CDI.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/Grade.h"
#include "school/etablissement/Signature.h"
#include "school/etablissement/Zone.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/familles/DomaineProfessionnel.h"
#include "school/familles/Entreprise.h"
#include "school/familles/FonctionEntreprise.h"
#include "school/familles/Historique.h"
#include "school/familles/JeuCoefficient.h"
#include "school/familles/LienParente.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationNiveauPeriodeNotation.h"
#include "school/familles/Situation.h"
#include "school/horaires/PreselectionSemaine.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Ville.h"
#include "school/notation/AffectationBulletinCompetence.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/LienSocle.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/Simulation.h"
#include "school/occupation/Disponibilite.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/PoleDisciplinaire.h"
#include "school/personnels/Statut.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"
#include "school/stages/DatesStage.h"
#include "school/stages/Devise.h"
#include "school/stages/FraisStage.h"
#include "school/stages/Metier.h"
#include "school/stages/NatureFrais.h"
#include "school/stages/QuestionnaireStage.h"
#include "school/stages/RelationQuestionQuestionnaireStage.h"
#include "school/stages/RelationStagePeriodeNotation.h"
#include "school/stages/RelationStageProfesseur.h"
#include "school/stages/ReponseQuestionnaireStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/OrientationEleve.h"
#include "school/suivi/RelationSpecialiteOption.h"
#include "school/suivi/Specialite.h"
#include "school/suivi/VisiteMedicale.h"
#include "school/viescolaire/IssueInterventionInfirmerie.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/PresenceEleveRepas.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/Sanction.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"
#include "school/viescolaire/SymptomeMedical.h"
#include "school/viescolaire/TypeInterventionInfirmerie.h"

// The school-life tables' seeds.
#include "school/base/InformationBase.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/EltPgmTravailleBulletin.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/Progression.h"
#include "school/communication/DiscussionMessage.h"
#include "school/communication/ModeleAlerte.h"
#include "school/communication/StatsPageInternet.h"

// The internet publication's seeds.
#include "school/agenda/FamilleEvenementAgenda.h"
#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteChoix.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationActualitePublicEntite.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"
#include "school/communication/PublicationSurInternet.h"
#include "school/communication/StatsUtilisateurInternet.h"
#include "school/cours/StructureClassePrev.h"
#include "school/cours/StructurePRV.h"
#include "school/echanges/BasesProfesseurs.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/eleves/Diplome.h"
#include "school/eleves/DossierMedical.h"
#include "school/eleves/EleveGEP.h"
#include "school/eleves/InfoMedicale.h"
#include "school/eleves/MotifDeSortie.h"
#include "school/eleves/RaisonNonCotisationMutuelle.h"
#include "school/eleves/RegimeEleve.h"
#include "school/eleves/StatutEleve.h"
#include "school/enseignements/SurMatiere.h"
#include "school/etablissement/CollecteurTaxeApprentissage.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/Engagement.h"
#include "school/horaires/RegroupementPeriode.h"
#include "school/intendance/DemandeTravaux.h"
#include "school/intendance/NatureTravaux.h"
#include "school/lieux/Coordonnees.h"
#include "school/notation/SousItem.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/personnels/Indemnite.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"
#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRelationRepasAliment.h"
#include "school/restauration/InternetRepas.h"
#include "school/stages/QuestionStage.h"
#include "school/stages/SujetDeStage.h"
#include "school/stages/TypeDeStage.h"
#include "school/suivi/InfosLivretScolaireEleve.h"
#include "school/synchro/ClientsRestOAuth2.h"
#include "school/synchro/ComposanteEntiteSync.h"
#include "school/synchro/EntiteSync.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/ActeMedical.h"
#include "school/viescolaire/ControleDemiPension.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"
#include "school/viescolaire/ConvocationDirIzirorarEvenement.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/ObservationIndividuEleve.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationActeMedicalPassageInfirmerie.h"
#include "school/viescolaire/SousCategorieObjetDossier.h"
#include "school/viescolaire/StructureAccueil.h"

#include <cstring>

namespace {

// The versions the instantiators tell apart: each threshold of a layout, of the encryption,
// of a post-read action or of a converter, oldest first (a version equal to a threshold takes
// the newer side), then the program's. A later stored form with a threshold of its own adds
// it here.
const QList<TypeVersion> &VersionsEssayees() {
    // Built at the first call and kept. The order counts beyond readability: VersionsParEntree
    // keeps it, and the version byte of an input is a rank in the lists drawn from it, so adding
    // or moving a version can change which one an input kept from an earlier run selects.
    static const QList<TypeVersion> versions{{16, 0, 0, 0},   {20, 0, 0, 0},
                                             {21, 0, 0, 0},   {22, 0, 0, 0},
                                             {23, 0, 0, 0},   {24, 0, 0, 0},
                                             {25, 0, 0, 0},   {26, 0, 0, 0},
                                             {27, 0, 0, 0},   {27, 0, 2, 0},
                                             {2017, 0, 0, 0}, {2017, 0, 1, 0},
                                             {2017, 0, 2, 4}, TNetBase::VersionProgramme()};
    return versions;
}

// The versions at which an entry is stored, per position of the list; found once, from the
// instantiators themselves.
const QList<QList<TypeVersion>> &VersionsParEntree() {
    // One base is made per version, fourteen in all, and asked which entries it has: a null entry
    // in Tables means that the table is not stored at that version. The static makes this happen
    // once.
    static const QList<QList<TypeVersion>> r = [] {
        QList<QList<TypeVersion>> versions;
        for (const TypeVersion &v : VersionsEssayees()) {
            const TBasesEcole b(false, v);
            // Tables keeps a place for an entry even when it is null, so a position can be
            // followed from one version to the next. An entry found at 26 and at both 27 versions
            // gets a list of three, and a version byte of 4 then selects 4 % 3 = 1, the first 27.
            versions.resize(b.Net->Tables.size());
            for (qsizetype p = 0; p < b.Net->Tables.size(); ++p)
                if (b.Net->Tables[p]) versions[p].append(v);
        }
        return versions;
    }();
    return r;
}

// Makes an input the way Essayer takes it apart; the two must change together. Position 300
// (0x012C) becomes 0x2C then 0x01, read back as 44 + 256. Two bytes allow positions up to 65535,
// and AVersion is a rank in the entry's own list, not in VersionsEssayees.
QByteArray Entree(qsizetype APosition, qsizetype AVersion, const QByteArray &AElement) {
    QByteArray r;
    r.append(char(APosition & 0xFF));
    r.append(char((APosition >> 8) & 0xFF));
    r.append(char(AVersion));
    return r + AElement;
}

// Gives the bytes of one table written alone, or nothing when the writing reports an error. An
// exception is left to the caller: Graines catches it and treats it like the empty result.
QByteArray Ecrite(TNetXi *ATable) {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    if (!TexteErreur(ATable->EcrireTable(f.get())).isEmpty()) return {};
    // The cast is not checked at run time: it holds as long as the formatter made above works on a
    // TMemoryStream, so creating it on another kind of stream requires changing this line.
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

void Essayer(const QByteArray &AOctets) {
    // Three bytes of header are needed; with exactly three the element is empty and is still
    // tried.
    if (AOctets.size() < 3) return;
    // The uint8_t casts matter because char may be signed: bytes 0x90 0x00 mean position 144, but
    // without the cast the first would read as -112, a negative index that the comparison with
    // versions.size() does not stop.
    const qsizetype position = uint8_t(AOctets[0]) | (qsizetype(uint8_t(AOctets[1])) << 8);
    const QList<QList<TypeVersion>> &versions = VersionsParEntree();
    // The second condition drops entries stored at no version. It also keeps the modulo of the
    // next line from dividing by zero.
    if (position >= versions.size() || versions[position].isEmpty()) return;
    // Every byte value selects a version: with all fourteen in the list, 17 gives 17 % 14 = 3,
    // which is 22.0.0.0. The version comes from the entry's own list, so Tables[position] is not
    // null in a base made at that version.
    const TypeVersion version = versions[position][uint8_t(AOctets[2]) % versions[position].size()];
    // A new pair of bases at each input: no input sees what an earlier one left.
    TBasesEcole lue(false, version);
    const QString tag = lue.Net->Tables[position]->Tag();
    // The input holds the table's element alone; it is put under the table's tag to make something
    // the base can read.
    QString erreurs = lue.Lire(RemplacerTable({}, tag, AOctets.mid(3)));
    TPtr<IErreur> conversions;
    // A version may have no converters, hence the test. They run even when the reading has already
    // reported errors; both reports are looked at together just below.
    if (TDictionnaireConvertisseurs *c = lue.Net->Convertisseurs())
        c->TraiterPostLecture(conversions);
    // A refused or partial reading is the reader doing its work.
    if (!erreurs.isEmpty() || !TexteErreur(conversions).isEmpty()) return;
    // From here on the rows have been accepted, so a refusal is no longer a normal outcome, and
    // everything runs under SansRefus.
    SansRefus("écriture et relecture", [&] {
        // The rows read, under the stored forms of the current layout.
        lue.Net->SetVersionBase(TNetBase::VersionProgramme());
        // A row the current layout reports at every writing (a locker document modified by
        // the administration, which an older layout reads without a word) is the writer
        // doing its work: it is written, with its report.
        QString ecriture;
        // Called for its report alone: what it returns is ignored, and the comparison further down
        // goes through VerifierAllerRetour.
        lue.Ecrire(&ecriture);
        if (!ecriture.isEmpty()) return;
        // The managers of the first reading may have made rows in tables not stored (the
        // reserved teachers' logins): the new base makes them in the same order before it
        // reads, so that the rows read find them.
        VerifierEgaux("base lue, écrite, relue", QString(),
                      VerifierAllerRetour(lue, [](TBasesEcole &ACible) {
                          // Prepares the new base before it reads. The initial rows are made
                          // first, then the stored tables are emptied, so that the rows read do
                          // not meet the ones just made. Tables with no stored form are not
                          // visited and keep their initial rows; null entries and entries without
                          // a table are skipped.
                          ACible.Base->TraiterArticlesInitiaux(nullptr, false);
                          for (TNetXi *t : ACible.Net->Tables)
                              if (t && t->Table()) t->Table()->Vider();
                      }));
    });
}

// The functions, kinds of establishment, grades and internship fees.
void RemplirFonctionsEtGrades(TBasesEcole &b, uint32_t AEleve) {
    // The leading 0 stands in the place of the row's own number; Creer returns the number, which
    // later rows use as a reference. The 😀 takes two UTF-16 units in a QString and four bytes in
    // UTF-8, so a text holding it tells character, unit and byte counts apart. Both habits run
    // through all the filling functions.
    b.Base->XiFonctionEntreprise->Creer(TypeFonctionEntreprise{0, QStringLiteral("Tuteur 😀")});
    b.Base->XiFonctionPersonnel->Creer(
        TypeFonctionPersonnel{0, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur,
                              QStringLiteral("Intendant"), FP_Administratif});
    b.Base->XiFonctionProf->Creer(TypeFonctionProf{0, OCFP_Utilisateur, QStringLiteral("CDI")});
    b.Base->XiGenreEtablissement->Creer(
        TypeGenreEtablissement{0, OCGE_Utilisateur, QStringLiteral("EREA"), QStringLiteral("ERE")});
    b.Base->XiGrade->Creer(TypeGrade{0, OCG_Utilisateur, QStringLiteral("CERTIFIE")});
    TypeFiliere filiere;
    // Defaults are laid down first and the fields set after: the other way round, the defaults
    // would cover the chosen values. The same order holds wherever ValeursParDefautDe or Defaut is
    // used below.
    b.Base->XiFiliere->ValeursParDefautDe(filiere);
    filiere.LibelleCourt = QStringLiteral("Liceo 😀");
    filiere.CodeSIDI = QStringLiteral("LI01");
    filiere.NumeroGenreEtablissement =
        b.Base->XiGenreEtablissement->NumeroGenreEtablissementInitial();
    filiere.Classification = CL_Q3;
    b.Base->XiFiliere->Creer(filiere);
    TypeEntreprise entreprise;
    b.Base->XiEntreprise->ValeursParDefautDe(entreprise);
    entreprise.RaisonSociale = QStringLiteral("Garage Étoile 😀");
    // A row named by another is created inside the assignment, so that it exists, with its number,
    // before the company is created.
    entreprise.NumeroDomaineProfessionnel =
        b.Base->XiDomaineProfessionnel->Creer(TypeDomaineProfessionnel{0, QStringLiteral("BTP 😀")});
    entreprise.AccepteStagiaires = true;
    entreprise.DateCreation = 45000;
    b.Base->XiEntreprise->Creer(entreprise);
    TypeDiscipline discipline{};
    discipline.Nom = QStringLiteral("L1300");
    discipline.Libelle = QStringLiteral("Maths 😀");
    discipline.NumeroDisciplineGEP = b.Base->XiDisciplineGEP->Creer(
        TypeDisciplineGEP{0, QStringLiteral("1300"), QStringLiteral("Mathématiques")});
    // One index is filled and the others stay as the empty braces left them, so an index shifted
    // by one shows up as a moved value.
    discipline.PonderationsEffectives[1] =
        TypeDureePondereePrev::Create(TypeDuree{1.5}, mapRepartitionService, 45001);
    const uint32_t numeroDiscipline = b.Base->XiDiscipline->Creer(discipline);
    TypeStage stage{};
    stage.NumeroEleve = AEleve;
    TypeNatureFrais nature{};
    nature.Libelle = QStringLiteral("Transport scolaire 😀");
    // The internship comes first because its fees, its dates and the answer to its questionnaire
    // all carry its number.
    const uint32_t numeroStage = b.Base->XiStage->Creer(stage);
    // value(0) on the list of numbers gives the first one, or 0 when the table is empty, without
    // reading past the end; it is the usual way here to point at a row the base may already hold.
    // Members of a braced list are evaluated from left to right, so the nature is created before
    // the currency is looked up.
    b.Base->XiFraisStage->Creer(TypeFraisStage{0, numeroStage, b.Base->XiNatureFrais->Creer(nature),
                                               12.5, b.Base->XiDevise->TousLesNumeros().value(0)});
    b.Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, numeroStage, 45000, 45004});
    b.Base->XiProfesseurPrevisionnel->Creer(
        TypeProfesseurPrevisionnel{0, 0, 0, 0, numeroDiscipline, true, TypeDuree{0.75},
                                   EnEchecRepart, ceMaxClasseAtteintPourNiveau, true, false});
    // Four linked rows: the questionnaire and the question are created inside the braces, in that
    // order, then the relation that joins them, whose number the answer below carries with the
    // internship's.
    const uint32_t question =
        b.Base->XiRelationQuestionQuestionnaireStage->Creer(TypeRelationQuestionQuestionnaireStage{
            0,
            b.Base->XiQuestionnaireStage->Creer(
                TypeQuestionnaireStage{0, QStringLiteral("Bilan 😀"), OCQS_Utilisateur}),
            b.Base->XiQuestionStage->Creer(
                TypeQuestionStage{0, QStringLiteral("Accueil 😀"), OCQUS_Utilisateur}),
            1});
    b.Base->XiReponseQuestionnaireStage->Creer(
        TypeReponseQuestionnaireStage{0, numeroStage, question, Tes_TresSatisfait});
}

// The absences, reasons, natures, templates and journals of school life.
void RemplirVieScolaire(TBasesEcole &b, uint32_t AEleve, uint32_t AProfesseur) {
    // The reason is created first since three rows share it: the absence, the boarding absence and
    // the meal absence.
    TypeMotifAbsenceEleve motif = b.Base->XiMotifAbsenceEleve->Defaut();
    motif.Libelle = QStringLiteral("Grève 😀");
    const uint32_t greve = b.Base->XiMotifAbsenceEleve->Creer(motif);
    TypeAbsenceEleve absence = b.Base->XiAbsenceEleve->Defaut();
    absence.PlaceDebut = 10;
    absence.PlaceFin = 12;
    absence.NumeroEleve = AEleve;
    // One number serves as reason and as parent reason, so both references point at an existing
    // row.
    absence.NumeroMotif = absence.NumeroMotifParent = greve;
    // An individual is named by two fields, a kind and a number; the number has a meaning only
    // within the kind, so the two are set together. This pair returns in many rows below.
    absence.GenreIndividu = GIA_Professeur;
    absence.NumeroIndividu = AProfesseur;
    absence.Justification = QStringLiteral("Mot 😀");
    b.Base->XiAbsenceEleve->Creer(absence);
    TypeAbsenceInternat internat = b.Base->XiAbsenceInternat->Defaut();
    internat.NumeroEleve = AEleve;
    internat.NumeroMotif = greve;
    // Day numbers with a fraction for the time: .75 is 18:00 and .25 is 6:00 the next day, so the
    // absence lasts twelve hours and crosses midnight.
    internat.DateDebut = 45000.75;
    internat.DateFin = 45001.25;
    b.Base->XiAbsenceInternat->Creer(internat);
    TypeAbsenceRepas repas = b.Base->XiAbsenceRepas->Defaut();
    repas.NumeroEleve = AEleve;
    repas.NumeroMotif = greve;
    repas.DateRepas = 45000;
    repas.SaisieManuellePrev = {true, false};
    b.Base->XiAbsenceRepas->Creer(repas);
    b.Base->XiActeMedical->Creer(TypeActeMedical{0, QStringLiteral("Pansement 😀")});
    b.Base->XiAutorisationSortie->Creer(
        TypeAutorisationSortie{0, OCASo_Utilisateur, QStringLiteral("Midi 😀"), QStringLiteral("M"),
                               BAS_Fixe, BAS_Fixe, QString(), 3, 4});
    b.Base->XiMotifDeSortie->Creer(
        TypeMotifDeSortie{0, QStringLiteral("Départ 😀"), QStringLiteral("D"), QStringLiteral("9")});
    b.Base->XiModeleAlerte->Creer(
        TypeModeleAlerte{0, TypeOrigineCreationModeleAlerte::OCMA_Utilisateur,
                         QStringLiteral("Orage 😀"), QStringLiteral("<p/>")});
    TypeNaturePunition punition = b.Base->XiNaturePunition->Defaut();
    punition.Libelle = QStringLiteral("Copie 😀");
    b.Base->XiNaturePunition->Creer(punition);
    TypeNatureSanction sanction = b.Base->XiNatureSanction->Defaut();
    sanction.Libelle = QStringLiteral("Rappel 😀");
    b.Base->XiNatureSanction->Creer(sanction);
    TypeDemandeTravaux demande;
    b.Base->XiDemandeTravaux->ValeursParDefautDe(demande);
    demande.NumeroNature = b.Base->XiNatureTravaux->Creer(
        TypeNatureTravaux{0, OCNT_Utilisateur, QStringLiteral("Vitres 😀")});
    demande.GenreDemandeur = GIA_Professeur;
    demande.NumeroDemandeur = AProfesseur;
    demande.Remarque = QStringLiteral("Carreau 😀");
    b.Base->XiDemandeTravaux->Creer(demande);
    TypeObjetDossier objet = b.Base->XiObjetDossier->Defaut();
    objet.Libelle = QStringLiteral("Racket 😀");
    objet.Historique = true;
    b.Base->XiObjetDossier->Creer(objet);
    TypeObservation observation = b.Base->XiObservation->Defaut();
    observation.Libelle = QStringLiteral("Bavardage 😀");
    TypeObservationIndividuEleve notee = b.Base->XiObservationIndividuEleve->Defaut();
    // The observation is created first, and notee links it to the pupil and the professor. The
    // number of that link, not that of the observation, is what the summons event further down
    // refers to.
    notee.NumeroObservation = b.Base->XiObservation->Creer(observation);
    notee.NumeroEleve = AEleve;
    notee.GenreIndividu = GIA_Professeur;
    notee.NumeroIndividu = AProfesseur;
    const uint32_t observationNotee = b.Base->XiObservationIndividuEleve->Creer(notee);
    TypeIncident incident = b.Base->XiIncident->Defaut();
    incident.Description = QStringLiteral("Bagarre 😀");
    incident.GenreRapporteur = GIA_Professeur;
    incident.NumeroRapporteur = AProfesseur;
    b.Base->XiIncident->Creer(incident);
    b.Base->XiIndemnite->Creer(TypeIndemnite{0, QStringLiteral("Prime 😀"), QStringLiteral("P"),
                                             QString(), QStringLiteral("01")});
    TypeInfoMedicale info = b.Base->XiInfoMedicale->Defaut();
    info.Libelle = QStringLiteral("Asthme 😀");
    info.Confidentiel = true;
    b.Base->XiInfoMedicale->Creer(info);
    TypeInformationBase journal = b.Base->XiInformationBase->Defaut();
    journal.Operation = IBO_GenerationCours;
    journal.ComplementInfo = QStringLiteral("Import 😀");
    b.Base->XiInformationBase->Creer(journal);
    b.Base->XiCompagnieAssurance->Creer(TypeCompagnieAssurance{0, QStringLiteral("Assur 😀")});
    b.Base->XiCollecteurTaxeApprentissage->Creer(
        TypeCollecteurTaxeApprentissage{0, QStringLiteral("Chambre 😀")});
    TypeControleDemiPension controle{};
    controle.Date = 45000;
    controle.NombreInscrits = {300, 40};
    b.Base->XiControleDemiPension->Creer(controle);
    b.Base->XiDemiJourneeFermeeDEP->Creer(
        TypeDemiJourneeFermeeDEP{0, 45001, TypeDemiJournee::ApresMidi});
    b.Base->XiCoupleCompatibiliteEleve->Creer(
        TypeCoupleCompatibiliteEleve{0, AEleve, b.Base->CreerEleve(QStringLiteral("Petit")), true});
    TypeConvocationDirIzirorar convocation = b.Base->XiConvocationDirIzirorar->Defaut();
    convocation.NumeroEleve = AEleve;
    convocation.GenreIndividu = GIA_Professeur;
    convocation.NumeroIndividu = AProfesseur;
    convocation.Commentaire = QStringLiteral("Bureau 😀");
    // Used twice: by the event just below and, with the kind GE_ConvocationVS, by the file
    // element. The summons must therefore exist before both.
    const uint32_t numeroConvocation = b.Base->XiConvocationDirIzirorar->Creer(convocation);
    b.Base->XiConvocationDirIzirorarEvenement->Creer(TypeConvocationDirIzirorarEvenement{
        0, numeroConvocation, CVS_Observation, observationNotee});
    TypeDossier dossier{};
    dossier.GenreCategorieDossier = CD_Sante;
    dossier.NumeroEleve = AEleve;
    dossier.NumeroProfesseur = AProfesseur;
    dossier.DateDossier = 45002.5;
    dossier.Commentaire = QStringLiteral("Chute 😀");
    dossier.EstExtrait = true;
    // The file is created inside the braces, its number becoming the second member. The element
    // then names its target by a kind and a number, here the summons.
    b.Base->XiElementDossier->Creer(TypeElementDossier{0, b.Base->XiDossier->Creer(dossier),
                                                       GE_ConvocationVS, numeroConvocation, true});
    TypeDossierMedical medical{};
    medical.NomMedecin = QStringLiteral("Dr Quérard");
    // A telephone is kept in two parts, the country code and the national number, here with its
    // leading 0 still in place.
    medical.TelephoneFixeMedecin =
        TypeTelephone(QStringLiteral("33"), QStringLiteral("0123456789"));
    medical.Commentaire = QStringLiteral("Asthme 😀");
    b.Base->XiDossierMedical->Creer(medical);
    b.Base->XiRaisonNonCotisationMutuelle->Creer(
        TypeRaisonNonCotisationMutuelle{0, QStringLiteral("Refus 😀")});
    b.Base->XiRegroupementPeriode->Creer(TypeRegroupementPeriode{0, QStringLiteral("Semestres")});
    TypeRegimeEleve regime = b.Base->XiRegimeEleve->Defaut();
    regime.LibelleLong = QStringLiteral("Demi-pension 4 jours 😀");
    regime.GenreRegime = {RepasMidi};
    b.Base->XiRegimeEleve->Creer(regime);
    TypeInfosLivretScolaireEleve livret{};
    livret.NumeroEleve = AEleve;
    livret.NumeroNiveau = b.Base->XiNiveau->GetNumeroNiveauPredefini(3);
    livret.InfosAvisCommentaireCE = {GIA_Professeur, AProfesseur, QStringLiteral("Bien 😀"), 45000};
    b.Base->XiInfosLivretScolaireEleve->Creer(livret);
    TypeInspecteurPedagogique inspecteur = b.Base->XiInspecteurPedagogique->Defaut();
    inspecteur.Nom = QStringLiteral("Bérard");
    // One login is created and used for both fields: assignments go from right to left, so
    // CreerAuthentifiant runs once.
    inspecteur.NumeroAuthentifiant = inspecteur.NumeroAuthentifiantENT =
        b.Base->CreerAuthentifiant(QStringLiteral("ipr"));
    b.Base->XiInspecteurPedagogique->Creer(inspecteur);
    b.Base->XiQuestionStage->Creer(
        TypeQuestionStage{0, QStringLiteral("La ponctualité 😀"), OCQUS_Utilisateur});
    b.Base->XiStructureAccueil->Creer(TypeStructureAccueil{0, QStringLiteral("Mairie 😀"), 0});
    b.Base->XiSujetDeStage->Creer(TypeSujetDeStage{0, QStringLiteral("Vente 😀")});
    b.Base->XiThematiqueEPI->Creer(TypeThematiqueEPI{0, OCTEPI_Utilisateur, QStringLiteral("LOC"),
                                                     QStringLiteral("Patrimoine local 😀"),
                                                     QStringLiteral("Le patrimoine")});
    b.Base->XiZone->Creer(TypeZone{0, OCZ_Utilisateur, QStringLiteral("Bassin nord 😀")});
    b.Base->XiTypeDeStage->Creer(
        TypeTypeDeStage{0, OCTDS_Utilisateur, QStringLiteral("Découverte 😀")});
    b.Base->XiSurMatiere->Creer(TypeSurMatiere{0, QStringLiteral("Sciences 😀"), OCSMA_Pre_EPI});
    b.Base->XiSituation->Creer(TypeSituation{0, QStringLiteral("Célibataire 😀"),
                                             QStringLiteral("Cél."), QStringLiteral("1")});
    b.Base->XiSimulation->Creer(TypeSimulation{0, QStringLiteral("Conseil 😀"), AProfesseur});
    b.Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
        0, QStringLiteral("Répartition 😀"), ParametresRepartitionParDefaut(), IA_Previsionnelle});
    // The length is given because the bytes are data, not text: 0x89 alone is not valid UTF-8, so
    // a layout that passed them through a string could damage them. The escape stops at P, which
    // is not a hexadecimal digit.
    b.Base->XiSignature->Creer(TypeSignatureCP{0, OCE_Utilisateur, QStringLiteral("Proviseur 😀"),
                                               QByteArray("\x89PNG", 4)});
    b.Base->XiVille->Creer(TypeVille{0, QStringLiteral("Ajaccio 😀"),
                                     b.Base->XiDepartement->Creer(TypeDepartement{
                                         0, QStringLiteral("2A"), QStringLiteral("Corse-du-Sud")}),
                                     QStringLiteral("2A004")});
    TypeStatsPageInternet statistique{};
    statistique.Date = 45000;
    statistique.NombreDAcces = 4;
    b.Base->XiStatsPageInternet->Creer(statistique);
    b.Base->XiSousItem->Creer(TypeSousItem{0, 0, QStringLiteral("Lire 😀"), QStringLiteral("L1"), 1,
                                           QStringLiteral("ID-1"), OCCOM_BO});
    TypePunition punie{};
    punie.NumeroEleve = AEleve;
    // Takes the first nature of the table, whichever it is: the one created above or one the base
    // already had. The list is not empty, this function having created a nature before.
    punie.NumeroNaturePunition = b.Base->XiNaturePunition->TousLesNumeros().value(0);
    punie.NumeroProfesseurDemandeur = AProfesseur;
    punie.Circonstance = QStringLiteral("Bavardage 😀");
    punie.DTVisuWeb = 45003;
    TypeProgrammationPunition programmation{};
    programmation.NumeroPunition = b.Base->XiPunition->Creer(punie);
    programmation.DateExecution = 45004;
    programmation.Etat = TE_Oui;
    programmation.Commentaire = QStringLiteral("Étude");
    b.Base->XiProgrammationPunition->Creer(programmation);
}

// The tables of pupils' follow-up, class parts, presences and availabilities.
void RemplirSuiviEtParties(TBasesEcole &b, uint32_t AClasse, uint32_t AMatiere, uint32_t AEleve) {
    // The undesignated teacher serves wherever a professor's number is needed here, so that the
    // rows do not depend on a teacher created elsewhere.
    const uint32_t nonDesigne = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    TypeDispense dispense{
        0, AEleve, AMatiere, 10, 20, nonDesigne, GIA_Professeur, QStringLiteral("Entorse 😀"), true};
    b.Base->XiDispense->Creer(dispense);
    // Two levels in one expression: the progression is created first, at a predefined level and
    // for AMatiere, and the folder takes its number.
    b.Base->XiDossierProgression->Creer(TypeDossierProgression{
        0,
        b.Base->XiProgression->Creer(TypeProgression{0, QStringLiteral("Cycle 3 😀"),
                                                     b.Base->XiNiveau->GetNumeroNiveauPredefini(1),
                                                     AMatiere, QStringLiteral("BO"), true, true}),
        QStringLiteral("Fractions"), 1});
    // The wish is filled piece by piece, because its orientation and its option are rows that must
    // be created first. The empty braces give the fields left out their zero or declared value,
    // whereas Defaut asks the manager for its defaults.
    TypeOrientationEleve voeu{};
    voeu.NumeroEleve = AEleve;
    voeu.GenreOrientation = CO_AvisConseil;
    voeu.Ordre = 1;
    voeu.NumeroOrientation =
        b.Base->XiOrientation->Creer(TypeOrientation{0, QStringLiteral("2nde 😀"), CycleLong});
    voeu.NumeroOption = b.Base->XiOption->Creer(
        TypeOption{0, QStringLiteral("LV2"), QStringLiteral("LATIN"), QString()});
    voeu.Commentaire = QStringLiteral("Vœu");
    voeu.AvisConseil = AVO_Favorable;
    b.Base->XiOrientationEleve->Creer(voeu);
    const uint32_t palier =
        b.Base->XiPalier->Creer(TypePalier{0, QStringLiteral("Palier 😀"), 77, OCPA_Utilisateur});
    TypeCategorieCahierDeTexte categorie;
    b.Base->XiCategorieCahierDeTexte->ValeursParDefautDe(categorie);
    categorie.Libelle = QStringLiteral("Sortie 😀");
    b.Base->XiCategorieCahierDeTexte->Creer(categorie);
    b.Base->XiCommentaireOrientation->Creer(
        TypeCommentaireOrientation{0, QStringLiteral("Avis 😀")});
    TypeCDI cdi{};
    cdi.Nom = QStringLiteral("Portail 😀");
    cdi.Identifiant = QStringLiteral("compte");
    cdi.Options = TypeOptionsCDI{OC_AutoriserRecuperationInfosCompte};
    b.Base->XiCDI->Creer(cdi);
    b.Base->XiMetier->Creer(TypeMetier{0, QStringLiteral("Ébéniste 😀")});
    b.Base->XiLienUtile->Creer(
        TypeLienUtile{0, QStringLiteral("Académie 😀"), QStringLiteral("https://exemple.fr"),
                      TypeGenresIndividuAuteur{GIA_Eleve}, QStringLiteral("Note"), 1});
    b.Base->XiLieuDossier->Creer(
        TypeLieuDossier{0, OCLD_Utilisateur, LD_Stage, QStringLiteral("Atelier 😀")});
    b.Base->XiModeleTravailAFaire->Creer(
        TypeModeleTravailAFaire{0, OCMTAF_Utilisateur, 0, QStringLiteral("Fiche 😀")});
    // Places 3 to 9, the start before the end. The resource is named by kind and number, like the
    // individuals elsewhere; the number of the absence is kept for the cancellation.
    TypeAbsenceRessource absence = b.Base->XiAbsenceRessource->Defaut();
    absence.PlaceDebut = 3;
    absence.PlaceFin = 9;
    absence.NumeroMotif = b.Base->XiMotifAbsenceRessource->TousLesNumeros().value(0);
    absence.GenreRessource = TypeGenreRessource::Professeur;
    absence.NumeroRessource = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    absence.MemoAbsence = QStringLiteral("Formation 😀");
    const uint32_t numeroAbsence = b.Base->XiAbsenceRessource->Creer(absence);
    // A cancellation needs a course. TousLesNumeros().value(0) gives 0 on an empty table, and 0 is
    // not taken as a row's number, so the row is left out in that case. Remplir creates courses
    // before calling this function, so the branch is taken for the seeds.
    if (const uint32_t cours = b.Base->XiCours->TousLesNumeros().value(0))
        b.Base->XiAnnulationCours->Creer(TypeAnnulationCours{0, cours, cacAbsence, numeroAbsence,
                                                             TypeDomaine(0b110), 45000.5,
                                                             GIA_Administratif, 0});
    b.Base->XiPilierDeCompetence->Creer(TypePilierDeCompetence{
        0, OCPIL_LVE, QStringLiteral("D1.2"), QStringLiteral("Langues 😀"), 2, TGPC_LVE});
    // Refers to the palier created above and to the first meta-subject of the base. Remplir later
    // takes an element from this table for its link and its competence, so this creation has to
    // come before them.
    b.Base->XiElementPilierDeCompetence->Creer(TypeElementPilierDeCompetence{
        0, GR_Metamatiere, b.Base->XiMetaMatiere->TousLesNumeros().value(0), palier, 3,
        QStringLiteral("Lire 😀"), QStringLiteral("Lecture"), OCCOM_EDUSCOL});
    // The members are given by position, so each empty string holds the place of a text left out;
    // a member added in the middle of the type would shift what follows.
    b.Base->XiPanierRessourceKiosque->Creer(TypePanierRessourceKiosque{
        0, GIA_Professeur, nonDesigne, QStringLiteral("K"), QString(), QString(), QString(),
        QStringLiteral("Éd."), QString(), QString(), QString(), QString(),
        TypeGenresApiKiosque{Api_RenduPJTAF}, 45008});
    b.Base->XiParcoursEducatif->Creer(
        TypeParcoursEducatif{0, TypeGenreRessource::Classe, AClasse, GPE_ParcoursArtistique, 45009,
                             QStringLiteral("Opéra"), GIA_Professeur, nonDesigne});
    // The partition and the part of class must name the same class: the part carries both AClasse
    // and the number of this partition.
    const uint32_t partition = b.Base->XiPartition->Creer(
        TypePartition{0, QStringLiteral("Demi 😀"), AClasse, 0x654321, GAPDedoublement, true});
    TypePartieDeClasse partie;
    b.Base->XiPartieDeClasse->ValeursParDefautDe(partie);
    partie.Nom = QStringLiteral("Latin");
    partie.NumeroClasse = AClasse;
    partie.NumeroPartition = partition;
    // The kind of generation says how to read ValeurGeneration: with GAPMatiere it holds the
    // number of a subject.
    partie.GenerationAutomatique = GAPMatiere;
    partie.ValeurGeneration = AMatiere;
    b.Base->XiPartieDeClasse->Creer(partie);
    b.Base->XiPassageInfirmerie->Creer(TypePassageInfirmerie{
        0, AEleve, 45010.4, 45010.5, 0, QStringLiteral("Chute 😀"), true, 0, 0, true, false, true});
    b.Base->XiPrefsOptim->Creer(
        TypePrefsOptim{0, TypeGenreRessource::Classe, AClasse, paoRepartir, 2});
    b.Base->XiPreselectionSemaine->Creer(
        TypePreselectionSemaine{0, QStringLiteral("Impaires"), TypeDomaine::FromArray({1, 3})});
    b.Base->XiPresenceEleve->Creer(
        TypePresenceEleve{0, AEleve, 4, 6, GIA_Eleve, AEleve, 0, AMatiere, 0});
    // Two sets, one holding a state and the other empty, so that both forms go through the layout.
    b.Base->XiPresenceEleveRepas->Creer(TypePresenceEleveRepas{
        0, AEleve, 45011, {TypeSetEtatAbsenceRepas{EAR_Prevue}, TypeSetEtatAbsenceRepas{}}});
    b.Base->XiDisponibilite->Creer(TypeDisponibilite{
        0, GA_Classe, AClasse, 1, 3, GD_IndisponibiliteDure, TypeDomaine::FromArray({2, 4})});
    TypeSessionRencontre session;
    b.Base->XiSessionRencontre->ValeursParDefautDe(session);
    session.Libelle = QStringLiteral("Rencontres");
    // Takes the first calendar period already in the base; RemplirPeriodes adds its own only
    // later.
    session.NumeroPeriodeCalendrier = b.Base->XiPeriodeCalendrier->TousLesNumeros().value(0);
    TypeDisponibiliteRencontre dispo{};
    dispo.NumeroSessionRencontre = b.Base->XiSessionRencontre->Creer(session);
    dispo.GenreElement = GR_Professeur;
    dispo.NumeroElement = nonDesigne;
    // The place is set through the helper, as the field holds many places rather than one number.
    // 33 is above 32, so the mark does not fit in a first 32-bit word and a shortened copy would
    // lose it.
    FixerPlaceIndisponible(true, dispo.Indisponibilites, 33);
    b.Base->XiDisponibiliteRencontre->Creer(dispo);
    // The division refers to the initial contract; the contract created just below is a row of its
    // own that no other row here refers to.
    b.Base->XiDivisionGEP->Creer(
        TypeDivisionGEP{0, QStringLiteral("3E1"), 25, false, 0, true, QStringLiteral("ANFF"),
                        b.Base->XiEtablissementBase->TousLesNumeros().value(0),
                        b.Base->XiContrat->NumeroContratInitial()});
    b.Base->XiContrat->Creer(TypeContrat{0, QStringLiteral("21"), QStringLiteral("PU"),
                                         QStringLiteral("Public"), QStringLiteral("Public 😀")});
}

// The imported pupils, the pupils and staff of earlier years, the staff, the commitments and
// the worked programme elements.
void RemplirPersonnes(TBasesEcole &b) {
    // Defaults first, then a field in each nested structure: birth, current year and previous
    // year. A value inside each shows whether the inner structures are carried along and not just
    // the outer members.
    TypeEleveGEP gep;
    b.Base->XiEleveGEP->ValeursParDefautDe(gep);
    gep.Nom = QStringLiteral("Durand");
    gep.NomDeNaissance = QStringLiteral("Martin 😀");
    gep.NumeroNational = QStringLiteral("123456789AB");
    gep.InfoNaissance.Sexe = true;
    gep.InfoAnneeEnCours.Redoublant = true;
    gep.InfoAnneePrecedente.NomClasse = QStringLiteral("4B");
    gep.IdPrv = 31;
    b.Base->XiEleveGEP->Creer(gep);
    b.Base->XiEleveHistorique->Creer(TypeEleveHistorique{
        0, QStringLiteral("Petit"), QStringLiteral("Léo 😀"), 39000, QStringLiteral("N-1")});
    b.Base->XiEngagement->Creer(
        TypeEngagement{0, tOCEAutre, QStringLiteral("T"), QStringLiteral("Tutorat 😀")});
    TypePersonnel personnel;
    b.Base->XiPersonnel->ValeursParDefautDe(personnel);
    personnel.OrigineCreation = OCPe_Expl_CPE;
    personnel.Nom = QStringLiteral("Roux");
    personnel.NomDeNaissance = QStringLiteral("Blanc 😀");
    personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = b.Base->LoginEleves();
    // RemplirFonctionsEtGrades has created a function by the time Remplir calls this one, so the
    // number is not 0 for the seeds.
    personnel.NumeroFonction = b.Base->XiFonctionPersonnel->TousLesNumeros().value(0);
    personnel.EtatLienUtilisateur = ELU_Aucun;
    personnel.CommunicationAutorisation = TypeCanauxCommunication{CC_Responsable, CC_Eleve};
    personnel.EstMembreDuCA = personnel.EstContactVS = true;
    b.Base->XiPersonnel->Creer(personnel);
    b.Base->XiPersonnelHistorique->Creer(
        TypePersonnelHistorique{0, QStringLiteral("Ancien 😀"), QStringLiteral("Paul"), 0,
                                b.Base->XiFonctionPersonnel->TousLesNumeros().value(0)});
    const uint32_t element = b.Base->XiElementProgramme->TousLesNumeros().value(0);
    // Both links need a programme element; the seed base may hold none.
    if (element != 0) {
        b.Base->XiEltPgmTravailleCDT->Creer(
            TypeEltPgmTravailleCDT{0, b.Base->XiCahierDeTexte->TousLesNumeros().value(0), element});
        TypeService service;
        b.Base->XiService->ValeursParDefautDe(service);
        // The ident is given by hand, and the service is its own father since both fields hold
        // 4600. It goes in through CreerArticle with the address of the row, where Creer serves
        // elsewhere. 4600 must differ from the 4500 that Remplir gives to its report-book service
        // in the same base.
        service.Ident = service.IdentServicePere = 4600;
        b.Base->XiEltPgmTravailleBulletin->Creer(TypeEltPgmTravailleBulletin{
            0, b.Base->XiService->CreerArticle(&service),
            b.Base->XiPeriodeNotation->TousLesNumeros().value(0), element});
    }
    TypeCoordonnees coordonnees;
    b.Base->XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.Adresse1 = QStringLiteral("3 rue des Forges 😀");
    coordonnees.TelephoneFixe = TypeTelephone(QStringLiteral("33"), QStringLiteral("0123456789"));
    coordonnees.Email = QStringLiteral("lea@exemple.fr");
    coordonnees.DiscussionVersEmail = true;
    b.Base->XiCoordonnees->Creer(coordonnees);
    b.Base->XiCivilite->Creer(
        TypeCivilite{0, OCC_Utilisateur, QStringLiteral("Dr"), QStringLiteral("Docteur 😀")});
    // Copies without a users base behind them: their originals read as 0.
    const uint32_t copieGroupe = b.Base->XiCopieGroupeUtilisateur->Creer(
        TypeCopieGroupeUtilisateur{0, QStringLiteral("Direction 😀"), 0});
    b.Base->XiCopieUtilisateur->Creer(TypeCopieUtilisateur{
        0, QStringLiteral("Lefèvre"), QStringLiteral("Anne 😀"), 0, copieGroupe});
    // The synchronised entity is created inside the braces, then the component that ties it to a
    // teacher by kind and number.
    b.Base->XiComposanteEntiteSync->Creer(TypeComposanteEntiteSync{
        0,
        b.Base->XiEntiteSync->Creer(TypeEntiteSync{0, ES_Gu_Classe_Eleves, QStringLiteral("6A"),
                                                   QString(), ESES_Synchronisee, QString(), 0, 0,
                                                   TypeCaracteristiquesEntitesSync{}}),
        OM_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
        TypeCaracteristiquesComposanteEntiteSync{CCES_Membre, CCES_AccesModification}});
    TypeBasesProfesseurs base{};
    base.NumeroProfesseur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    base.NoGeneration = 2;
    base.Vecteur = VBP_Email;
    // One slot of the array is filled, the one indexed by ImportBaseProfesseur; the braces give
    // its members in their order, four whole numbers, then 45001.5, a day number at noon, and a
    // text.
    base.InfosRecuperees[ImportBaseProfesseur] = {4, 120, 30, 2, 45001.5, QStringLiteral("Zoé 😀")};
    b.Base->XiBasesProfesseurs->Creer(base);
    TypeClientsRestOAuth2CP client{};
    client.GenreUtilisateur_ = GIA_Professeur;
    client.NumeroUtilisateur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    client.TypeClientRest = crGraph;
    // The token goes through TypeLoginChiffre::Create and is not assigned as plain text. It holds
    // a character outside the basic plane, so the stored form must cope with more than one UTF-16
    // unit per character.
    client.AccessToken = TypeLoginChiffre::Create(QStringLiteral("jeton 😀"));
    client.FinValiditeAccessToken = 45001.25;
    b.Base->XiClientsRestOauth2->Creer(client);
}

// The homework, visas, medical visits, violations, internships, SMS and follow-ups.
void RemplirDerniersStockes(TBasesEcole &b, uint32_t AEleve, uint32_t AProfesseur) {
    // This row is also needed later: RemplirServicesEtSessions looks for a homework in the table
    // and skips the pupil's relation when there is none.
    TypeTravailAFaire travail = b.Base->XiTravailAFaire->Defaut();
    travail.Libelle = QStringLiteral("Exercice 😀");
    travail.Duree = TypeDuree{1.5};
    travail.DataLienKiosque = QStringLiteral("kiosque");
    b.Base->XiTravailAFaire->Creer(travail);
    TypeVisaCahierDeTexte visa = b.Base->XiVisaCahierDeTexte->Defaut();
    visa.NumeroCahierDeTexte =
        b.Base->XiCahierDeTexte->Creer(TypeCahierDeTexte{0, 0, 4, false, QString(), 0});
    visa.Commentaire = QStringLiteral("Vu 😀");
    visa.SurCDTNonRempli = true;
    b.Base->XiVisaCahierDeTexte->Creer(visa);
    TypeVisiteMedicale visite = b.Base->XiVisiteMedicale->Defaut();
    visite.NumeroEleve = AEleve;
    visite.Taille = 1.5;
    visite.Commentaire = QStringLiteral("Vue 😀");
    b.Base->XiVisiteMedicale->Creer(visite);
    TypeViolation violation{};
    // The identity is given as a whole, by position: the kind and number of the resource come
    // first. The two arrays below are filled at one index each, 2 and 3, so that a shift between
    // cycles is visible.
    violation.FIdentite = {
        TypeGenreRessource::Professeur, AProfesseur, 1, 2, pvSoir, DiagOrdreHebdo, 0};
    violation.FDomaineViole = TypeDomaine::FromArray({2, 3});
    violation.FQuantiteCycles[2].Places = 4;
    violation.FNbComplicesCycles[3] = 1;
    b.Base->XiViolation->Creer(violation);
    // A second internship, distinct from that of RemplirFonctionsEtGrades, this time from the
    // manager's defaults; it is created at the assignment of NumeroStage below, once its fields
    // are complete.
    TypeStage stage = b.Base->XiStage->Defaut();
    stage.NumeroEleve = AEleve;
    stage.Objectifs = QStringLiteral("Découvrir 😀");
    stage.EtatsConvention = TypesEtatConventionStage{tecs_SignatureEleve};
    stage.Remuneration = 2.5;
    TypeObjetDossier objet = b.Base->XiObjetDossier->Defaut();
    objet.Libelle = QStringLiteral("Visite 😀");
    TypeSuiviStage suiviStage = b.Base->XiSuiviStage->Defaut();
    suiviStage.NumeroStage = b.Base->XiStage->Creer(stage);
    suiviStage.NumeroObjetDossier = b.Base->XiObjetDossier->Creer(objet);
    // A constant takes the place of a template's number here: no row is created for it.
    suiviStage.NumeroLettreType = KLettreTypeSuiviStageTous;
    suiviStage.GenreIndividu = GIA_Professeur;
    suiviStage.NumeroIndividu = AProfesseur;
    b.Base->XiSuiviStage->Creer(suiviStage);
    TypeSMSTypeCP modele = b.Base->XiSMSType->Defaut();
    modele.GenreDestinataire_ = GI_Responsable;
    modele.Libelle = QStringLiteral("Modèle 😀");
    modele.ProduitsUtilisateurs = TypeProduitsMessage{PKV_TAV};
    TypeSMSEnvoyeCP sms = b.Base->XiSMSEnvoye->Defaut();
    sms.DvSMID = QStringLiteral("D-1");
    sms.GenreCible_ = GI_Eleve;
    sms.NumeroCible = AEleve;
    // The template is created once its recipient and its products are set, and the message takes
    // its number. The target is named by a kind and a number, GI_Eleve and AEleve.
    sms.NumeroSMSType = b.Base->XiSMSType->Creer(modele);
    sms.Texte = QStringLiteral("Texte 😀");
    sms.Etat = ES_SMSRecu;
    b.Base->XiSMSEnvoye->Creer(sms);
    // No letter is created by the filling functions, so this follow-up exists only if the base
    // came with one; otherwise the table gets no row from here.
    if (const uint32_t lettre = b.Base->XiLettreEnvoyee->TousLesNumeros().value(0)) {
        TypeSuiviRoviroz roviroz = b.Base->XiSuiviRoviroz->Defaut();
        roviroz.NumeroLettreEnvoyee = lettre;
        roviroz.Status = QStringLiteral("Envoyé 😀");
        b.Base->XiSuiviRoviroz->Creer(roviroz);
    }
    // The absence comes from RemplirVieScolaire, which must have run; if the table were empty the
    // follow-up would be left out without a word.
    if (const uint32_t absence = b.Base->XiAbsenceEleve->TousLesNumeros().value(0)) {
        TypeSuiviAbsenceRetard suivi = b.Base->XiSuiviAbsenceRetard->Defaut();
        suivi.NumeroElement = absence;
        suivi.NumeroMedia = b.Base->XiMedia->NumeroMediaLettre();
        suivi.Commentaire = QStringLiteral("Appel 😀");
        b.Base->XiSuiviAbsenceRetard->Creer(suivi);
    }
    b.Base->XiSymptomeMedical->Creer(
        TypeSymptomeMedical{0, OCSM_Utilisateur, QStringLiteral("Nausée 😀")});
}

// The sub-categories of file objects, the pupils' statuses, the forecast structures, the acts
// of infirmary visits and the web users' connections.
void RemplirStructuresEtStatistiques(TBasesEcole &b, uint32_t AEleve, uint32_t AMatiere) {
    b.Base->XiSousCategorieObjetDossier->Creer(
        TypeSousCategorieObjetDossier{0, OCSCOD_Utilisateur, QStringLiteral("Racket 😀")});
    b.Base->XiStatutEleve->Creer(TypeStatutEleve{0, QStringLiteral("Auditeur 😀"),
                                                 QStringLiteral("Aud."), QStringLiteral("AL")});
    // Disciplines are created by RemplirFonctionsEtGrades; with none, the two structures below
    // would carry 0.
    const uint32_t discipline = b.Base->XiDiscipline->TousLesNumeros().value(0);
    b.Base->XiStructureClassePrev->Creer(
        TypeStructureClassePrev{0, discipline, 24, gdpDedoublee, 2});
    // Twelve members given by position, AMatiere standing twice in a row and the discipline after
    // it. These references are plain numbers, so two of them exchanged would still compile: check
    // the order against the type when changing it.
    b.Base->XiStructurePRV->Creer(TypeStructurePRV{0,
                                                   b.Base->XiNiveau->NumeroNiveau3EME(),
                                                   AMatiere,
                                                   AMatiere,
                                                   discipline,
                                                   b.Base->PonderationParDefaut,
                                                   {1.5},
                                                   30,
                                                   1,
                                                   2,
                                                   gdpClasse,
                                                   Obligatoire});
    const uint32_t passage = b.Base->XiPassageInfirmerie->TousLesNumeros().value(0);
    const uint32_t acte = b.Base->XiActeMedical->TousLesNumeros().value(0);
    // The relation is created when both ends exist. The visit comes from RemplirSuiviEtParties and
    // the act from RemplirVieScolaire, so this function runs after both.
    if (passage && acte)
        b.Base->XiRelationActeMedicalPassageInfirmerie->Creer(
            TypeRelationActeMedicalPassageInfirmerie{0, passage, acte});
    TypeStatsUtilisateurInternet connexions{};
    connexions.Espace = Espace_Eleve;
    connexions.NumeroUtilisateur = AEleve;
    // Bits far apart: index 0 receives bits 1 and 2, index 11 the top bit of a 32-bit word. The u
    // keeps the shift unsigned: 1u << 31 is 0x80000000, a positive value that would turn negative
    // if read as signed.
    connexions.Connexion.SetValeur(0, 0b110);
    connexions.Connexion.SetValeur(11, 1u << 31);
    b.Base->XiStatsUtilisateurInternet->Creer(connexions);
}

// The forecast services and their grouping, the teaching services, the sanctions, the
// internship and meeting periods and the relations of internships, simulations, specialities,
// homework and violations.
void RemplirServicesEtSessions(TBasesEcole &b, uint32_t AEleve, uint32_t AClasse,
                               uint32_t AMatiere) {
    TXiServicePrevisionnel &previsions = *b.Base->XiServicePrevisionnel;
    TypeServicePrevisionnel prevision;
    previsions.ValeursParDefautDe(prevision);
    // The first forecast class; Remplir creates one near its start, so the number is not 0 for the
    // seeds.
    prevision.NumeroClassePrev = b.Base->XiClassePrev->TousLesNumeros().value(0);
    prevision.NumeroMatiere = AMatiere;
    prevision.EstPere = prevision.EstRegroupement = true;
    prevision.DureeClasse = TypeDuree{0.5};
    // The grouping is its own father, but its number is known only after Creer. So it is created,
    // read back, given its own number as NumeroServicePere and modified.
    const uint32_t pere = previsions.Creer(prevision);
    prevision = *previsions.GetArticleExistant(pere);
    prevision.NumeroServicePere = pere;
    previsions.Modifier(pere, prevision);
    // The same local now describes the child. It still holds the father's number from the step
    // above; what changes is that it is no longer a grouping and that it has an Effectif of 12.
    prevision.EstRegroupement = false;
    prevision.Effectif = 12;
    const uint32_t fils = previsions.Creer(prevision);
    b.Base->XiRelationServicesPrevisionnels->Creer(
        TypeRelationServicesPrevisionnels{0, pere, fils});
    // The child is read again after the relation has been created, rather than reusing the local
    // copy: Modifier is handed the whole row, and an older copy could undo a change made in
    // between. The father is then set once more.
    prevision = *previsions.GetArticleExistant(fils);
    prevision.NumeroServicePere = pere;
    previsions.Modifier(fils, prevision);
    // Unlike the services with a chosen ident, this one takes the manager's defaults and goes
    // through Creer, for a subject, a class and the undesignated teacher.
    TypeService service = b.Base->XiService->Defaut();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    service.NumeroClasse = AClasse;
    service.SansNotes = service.Facultatif = true;
    b.Base->XiService->Creer(service);
    TypeSanction sanction = b.Base->XiSanction->Defaut();
    sanction.GenreIndividu = GIA_Professeur;
    sanction.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    sanction.NumeroNatureSanction = b.Base->XiNatureSanction->TousLesNumeros().value(0);
    sanction.NumeroEleve = AEleve;
    sanction.Commentaire = QStringLiteral("Exclusion 😀");
    sanction.PlaceDebutMesureConservatoire = 3;
    b.Base->XiSanction->Creer(sanction);
    TypeSessionDeStage periode = b.Base->XiSessionDeStage->Defaut();
    periode.Libelle = QStringLiteral("Stage 😀");
    periode.QuestionnaireEstPublie = periode.AvecAbsenceRessource = true;
    b.Base->XiSessionDeStage->Creer(periode);
    TypeSessionRencontre rencontre = b.Base->XiSessionRencontre->Defaut();
    rencontre.Libelle = QStringLiteral("Rencontres 😀");
    rencontre.DoublerDureeRencontrePPx = true;
    b.Base->XiSessionRencontre->Creer(rencontre);
    // Both relations hang on an internship, and RemplirFonctionsEtGrades and
    // RemplirDerniersStockes create some; without one, neither relation is made, so none carries 0
    // as its internship.
    if (const uint32_t stage = b.Base->XiStage->TousLesNumeros().value(0)) {
        b.Base->XiRelationStageProfesseur->Creer(TypeRelationStageProfesseur{
            0, stage, GIA_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(), -1,
            QStringLiteral("Bien 😀")});
        b.Base->XiRelationStagePeriodeNotation->Creer(TypeRelationStagePeriodeNotation{
            0, stage, b.Base->XiPeriodeNotation->TousLesNumeros().value(0)});
    }
    // Same rule for the distribution simulation, which RemplirVieScolaire creates. The second
    // relation names two rows, the simulation and a forecast class.
    if (const uint32_t simulation =
            b.Base->XiSimulationRepartitionEleve->TousLesNumeros().value(0)) {
        b.Base->XiRelationSimulationMatiere->Creer(
            TypeRelationSimulationMatiere{0, simulation, AMatiere, crEtablissementOrigine});
        b.Base->XiRelationSimulationClassePrev->Creer(TypeRelationSimulationClassePrev{
            0, simulation, b.Base->XiClassePrev->TousLesNumeros().value(0), true, false, tmFille});
    }
    // Three steps: the orientation, the speciality that depends on it, then the relation, which
    // takes speciality and option in that order from the braces.
    const uint32_t orientation =
        b.Base->XiOrientation->Creer(TypeOrientation{0, QStringLiteral("Bac techno"), CycleLong});
    b.Base->XiRelationSpecialiteOption->Creer(TypeRelationSpecialiteOption{
        0,
        b.Base->XiSpecialite->Creer(
            TypeSpecialite{0, QStringLiteral("Hôtellerie"), orientation, 0, QString()}),
        b.Base->XiOption->Creer(TypeOption{0, QStringLiteral("LV3"), QString(), QString()})});
    if (const uint32_t travail = b.Base->XiTravailAFaire->TousLesNumeros().value(0)) {
        TypeRelationTravailAFaireEleve rendu = b.Base->XiRelationTravailAFaireEleve->Defaut();
        rendu.NumeroEleve = AEleve;
        rendu.NumeroTravailAFaire = travail;
        // LienExterne is initialised before two of its fields are set, so that the fields left out
        // have a known value; calling Initialiser afterwards would risk clearing the two.
        rendu.LienExterne.Initialiser();
        rendu.LienExterne.NatureDocument = DJ_LienKiosque;
        rendu.LienExterne.DataLienKiosque = QStringLiteral("{}");
        rendu.EstRendu = rendu.EstFaitSelonLEleve = true;
        b.Base->XiRelationTravailAFaireEleve->Creer(rendu);
    }
    const uint32_t violation = b.Base->XiViolation->TousLesNumeros().value(0);
    const uint32_t cours = b.Base->XiCours->TousLesNumeros().value(0);
    if (violation && cours) {
        TypeRelationViolationCours r{};
        r.FNumeroCours = cours;
        r.FNumeroViolation = violation;
        // The father's number is asked of XiRelationCours, where a course without a father stands
        // for itself, so the field also has a value for a simple course.
        r.FNumeroCoursPere = b.Base->XiRelationCours->CoursPereOuLuiMeme(cours);
        r.FDomaineVioleSiCoursAbsent = TypeDomaine::FromArray({3});
        r.FContribution.FDomaineContribue = TypeDomaine::FromArray({3, 4});
        // One index of the array, with a negative number between two positive ones: a signed value
        // read as unsigned would come back as a large number.
        r.FContribution.FQuantiteContribuee.DemiJours[2] = {1, -2, 3};
        b.Base->XiRelationViolationCours->Creer(r);
    }
}

// A news item with its content, choice, reader, answer, attachment and public; an event with
// its recipients and attachment; a meal and its food.
void RemplirPublicationInternet(TBasesEcole &b, uint32_t AClasse, uint32_t AProfesseur) {
    TBaseEcoleEssai &e = *b.Base;
    TypePublicationSurInternet variable{};
    variable.Nom = QStringLiteral("Espace");
    variable.Indice = 2;
    variable.Publie = variable.PublieParDefaut = true;
    // The father is named by its ident, not by its row number, hence the passage through
    // IdentDeNumero. Creer receives the variable before IdentPere changes, so the father keeps the
    // value given by the empty braces; the same local, with its Indice and its flags, then becomes
    // the child.
    variable.IdentPere =
        e.XiPublicationSurInternet->IdentDeNumero(e.XiPublicationSurInternet->Creer(variable));
    variable.Nom = QStringLiteral("DureeConsultation 😀");
    variable.TypeVariable = TypeHttpInteger;
    variable.Valeur = variable.ValeurParDefaut = QStringLiteral("-1");
    e.XiPublicationSurInternet->Creer(variable);
    TypeInternetActualite actualite{};
    actualite.NumeroCategorie = e.XiInternetCategorie->Creer(
        TypeInternetCategorie{0, OCIC_Utilisateur, QStringLiteral("Vie du lycée 😀")});
    actualite.Titre = QStringLiteral("Sondage 😀");
    actualite.GenreIndividu = GIA_Professeur;
    actualite.NumeroIndividu = AProfesseur;
    // The number of the news item goes into its content, its reader and its public, so it is
    // created first, after its category.
    const uint32_t numeroActualite = e.XiInternetActualite->Creer(actualite);
    // The choice, the answer and the attachment refer to this content, not to the news item
    // itself.
    const uint32_t contenu = e.XiInternetActualiteContenu->Creer(TypeInternetActualiteContenu{
        0, numeroActualite, 1, ChoixUnique, QStringLiteral("Quel menu ? 😀"), 80});
    e.XiInternetActualiteChoix->Creer(
        TypeInternetActualiteChoix{0, contenu, QStringLiteral("Frites 😀"), 1});
    const uint32_t lecteur = e.XiInternetRelationActualitePublicIndividu->Creer(
        TypeInternetRelationActualitePublicIndividu{0, numeroActualite, InternetIndividu_Professeur,
                                                    AProfesseur, true, false, true});
    // An answer needs a content and a reader; the reader is the row that ties the news item to the
    // professor, not the professor's own number.
    TypeInternetActualiteReponse reponse{};
    reponse.NumeroInternetActualiteContenu = contenu;
    reponse.NumeroInternetRelationActualitePublicIndividu = lecteur;
    reponse.DateReponse = 45000.5;
    reponse.ReponseEnumere = TypeNumerosCycles{1};
    reponse.TexteReponse = QStringLiteral("Oui 😀");
    e.XiInternetActualiteReponse->Creer(reponse);
    TypeDocJointEtablissement doc{};
    doc.LienExterne = {DJ_LienKiosque, QStringLiteral("Menu 😀"), QStringLiteral("https://x"),
                       QStringLiteral("kiosque"), 0};
    doc.GenreProprietaire = GIA_Professeur;
    doc.NumeroProprietaire = AProfesseur;
    // One attachment for two uses: the news content here and the event further down, through two
    // relation tables.
    const uint32_t document = e.XiDocJointEtablissement->Creer(doc);
    e.XiInternetRelationActualiteDocJointEtablissement->Creer(
        TypeInternetRelationActualiteDocJointEtablissement{0, document, contenu});
    e.XiInternetRelationActualitePublicEntite->Creer(TypeInternetRelationActualitePublicEntite{
        0, numeroActualite, InternetEntite_Classe, AClasse, InternetIndividu_Eleve});
    TypeInternetEvenement evenement{};
    evenement.Titre = QStringLiteral("Kermesse 😀");
    // The same day, .375 being 9:00 and .75 being 18:00: the event lasts nine hours.
    evenement.DateHeureDebut = 45000.375;
    evenement.DateHeureFin = 45000.75;
    evenement.Genre = GIE_Autres;
    evenement.GenreIndividu = GIA_Professeur;
    evenement.NumeroIndividu = AProfesseur;
    evenement.NumeroFamille = e.XiFamilleEvenementAgenda->NumeroFamilleEtablissement();
    const uint32_t numeroEvenement = e.XiInternetEvenement->Creer(evenement);
    // Recipients come in two tables: a class, with the sort of individuals meant in it, and, just
    // below, a single individual.
    e.XiInternetEvenementDestinataireEntite->Creer(TypeInternetEvenementDestinataireEntite{
        0, numeroEvenement, InternetEntite_Classe, AClasse, InternetIndividu_Parent});
    e.XiInternetEvenementDestinataireIndividu->Creer(TypeInternetEvenementDestinataireIndividu{
        0, numeroEvenement, InternetIndividu_Professeur, AProfesseur, false, true,
        QStringLiteral("Présent 😀")});
    e.XiInternetRelationEvenementDocJointEtablissement->Creer(
        TypeInternetRelationEvenementDocJointEtablissement{0, document, numeroEvenement});
    TypeLettreTypeCP modele{};
    modele.Libelle = QStringLiteral("Convocation 😀");
    modele.Categorie_ = 3;
    // The external file is created in place with the kind that TXiLettreType gives for its files,
    // so that the row goes with letter templates. The doubled backslash is one character of the
    // path.
    modele.NumeroFichierExterne = e.XiFichierExterne->Creer(TypeFichierExterne{
        0, TXiLettreType::GenreFichierLettreType, QStringLiteral("docs\\convocation 😀.cou"), 12,
        QStringLiteral("0123456789abcdef")});
    modele.ProposeeParDefaut = modele.FichierPresent = modele.EstExtrait = true;
    modele.ProduitsUtilisateurs = {PKV_TAV};
    e.XiLettreType->Creer(modele);
    const uint32_t repas = e.XiInternetRepas->Creer(
        TypeInternetRepas{0, 45002, RepasSoir, QStringLiteral("Dîner 😀"), true});
    e.XiInternetRelationRepasAliment->Creer(TypeInternetRelationRepasAliment{
        0, repas,
        e.XiInternetAliment->Creer(TypeInternetAliment{0, QStringLiteral("Gratin 😀"), Fromage})});
}

// A user's alternance, calendar period and marking period, every field set.
void RemplirPeriodes(TBasesEcole &b) {
    TypeAlternance alternance = b.Base->XiAlternance->Defaut();
    alternance.Code = QStringLiteral("S1 😀");
    alternance.Numerateur = 3;
    alternance.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::QZ1};
    // The last value, 40, is above 32, so a domain cut to 32 bits would lose it, and the gap after
    // 2 keeps the set from being a plain run.
    alternance.DomaineAlternance = TypeDomaine::FromArray({1, 2, 40});
    b.Base->XiAlternance->Creer(alternance);
    TypePeriodeCalendrier periode = b.Base->XiPeriodeCalendrier->Defaut();
    periode.OrigineCreation = OCPC_Expl_Trimestriel;
    periode.Libelle = QStringLiteral("Trimestre 😀");
    periode.DomainePeriode = TypeDomaine::FromArray({1, 2, 40});
    periode.Abreviation = QStringLiteral("T");
    periode.LibelleRacine = QStringLiteral("Trim");
    // A negative colour, which a layout reading the field as unsigned would not give back as such.
    periode.Couleur = -2;
    periode.EstCloturee = true;
    b.Base->XiPeriodeCalendrier->Creer(periode);
    TypePeriodeNotation notation = b.Base->XiPeriodeNotation->Defaut();
    notation.Libelle = QStringLiteral("Bac blanc 😀");
    notation.Abreviation = QStringLiteral("BB");
    notation.InfosPeriodeNotation = {TypeGenreNotation::Multiple, Trimestre2, Semestre2};
    notation.Modifiable = true;
    // Both ends carry a time, noon and 6:00, so a layout that kept the day alone would change
    // them.
    notation.DateDebut = 45000.5;
    notation.DateFin = 45010.25;
    b.Base->XiPeriodeNotation->Creer(notation);
}

// Rows in every stored table, every field set: the seeds of the current layouts.
void Remplir(TBasesEcole &b) {
    // The rows are created in the order of their references: a row's number must be known before
    // another can carry it. Locals such as matiere, cours and message are reused after Creer, so
    // the fields not set again keep the values of the row before.
    const uint32_t modaliteGEP =
        b.Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, QStringLiteral("CO"), true, false});
    b.Base->XiModalite->Creer(TypeModalite{0, OCMod_Utilisateur, modaliteGEP, QStringLiteral("CO"),
                                           QStringLiteral("Co 😀")});
    b.Base->XiModaliteAffectation->Creer(
        TypeModaliteAffectation{0, OCMA_Utilisateur, QStringLiteral("Détachement")});
    b.Base->XiModaliteService->Creer(
        TypeModaliteService{0, OCMS_Utilisateur, QStringLiteral("Quart de temps")});
    b.Base->XiPoleDisciplinaire->Creer(
        TypePoleDisciplinaire{0, OCPD_Utilisateur, QStringLiteral("Pôle sportif 😀")});
    b.Base->XiPonderation->Creer(TypePonderation{0, 1.1, 1, true});
    b.Base->XiPays->Creer(
        TypePays{0, QStringLiteral("CL"), QStringLiteral("Chili"), QStringLiteral("chilienne")});
    b.Base->XiPays->Creer(TypePays{0, QString(), QStringLiteral("Åland 😀"), QString()});
    b.Base->XiClasseHistorique->Creer(
        TypeClasseHistorique{0, QStringLiteral("3e B"), b.Base->XiNiveau->NumeroNiveau3EME()});
    b.Base->XiClassePrev->Creer(
        TypeClassePrev{0, QStringLiteral("2nde 1"), b.Base->XiNiveau->NumeroNiveau2ND(), false});
    TypeEtablissement etablissement{};
    etablissement.Nom = QStringLiteral("Lycée Hélène");
    etablissement.NumeroRNE = QStringLiteral("0930001X");
    etablissement.Utilisation = TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil};
    etablissement.Statut = SE_Prive;
    etablissement.REPPlus = true;
    // The establishment row comes first; the row of XiEtablissementBase, of secondary rank, then
    // refers to it by its number.
    const uint32_t secondaire = b.Base->XiEtablissement->Creer(etablissement);
    TypeEtablissementBase etablissementBase;
    b.Base->XiEtablissementBase->ValeursParDefautDe(etablissementBase);
    etablissementBase.Rang = Et_Secondaire;
    etablissementBase.NumeroEtablissement = secondaire;
    etablissementBase.NumeroRNESconet = QStringLiteral("0930001X");
    // Two raw bytes with their length given, since they are not text; the password next to them
    // goes through TypeMotDePasseChiffre::Create instead of being assigned as a string.
    etablissementBase.PfxSynchroSconet = QByteArray("\x30\x82", 2);
    etablissementBase.MotDePasseSynchroSconet = TypeMotDePasseChiffre::Create(QStringLiteral("s"));
    b.Base->XiEtablissementBase->Creer(etablissementBase);
    b.Base->XiStatut->Creer(
        TypeStatut{0, OCST_Utilisateur, QStringLiteral("Vacataire 😀"), STP_Aucun});
    b.Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, QStringLiteral("Annexe 😀"), 0x123456});
    TypeEnteteCP entete;
    b.Base->XiEntete->ValeursParDefautDe(entete);
    entete.Libelle = QStringLiteral("Courrier");
    entete.Texte[1] = QStringLiteral("Lycée 😀");
    entete.Police[0] = QStringLiteral("Arial");
    entete.Logo = QByteArray("\x89PNG", 4);
    b.Base->XiEntete->Creer(entete);
    TypeSalle salle;
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = QStringLiteral("Gymnase 😀");
    salle.NombreDOccurences = 3;
    salle.NumeroSite = 0;
    b.Base->XiSalle->Creer(salle);
    b.Base->XiDevise->Creer(TypeDevise{0, QStringLiteral("XAU"), QStringLiteral("Or 😀"),
                                       QStringLiteral("959"), QStringLiteral("1F600")});
    b.Base->XiMateriel->Creer(
        TypeMateriel{0, QStringLiteral("Projecteur"), -2, QStringLiteral("B12"), false});
    TypeMatiere matiere;
    b.Base->XiMatiere->ValeursParDefautDe(matiere);
    matiere.Code = QStringLiteral("HG");
    matiere.Libelle = QStringLiteral("Histoire 😀");
    matiere.AP = true;
    // This subject is used all through the seeds; the same local later becomes the second subject,
    // with the AP flag still set.
    const uint32_t histoire = b.Base->XiMatiere->Creer(matiere);
    TypeProfesseur prof =
        b.Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Zoé"));
    prof.NumeroMatierePref = histoire;
    prof.TentativeConnexionCompteAvecEchec[3] = 7;
    prof.GuidVieEtab = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    // This teacher is used for the textbook further down; the filling functions called below
    // receive the undesignated one instead.
    const uint32_t martin = b.Base->XiProfesseur->Creer(prof);
    // Three domains: one with two values far apart, 1 and 62, one with a single value, and an
    // empty one.
    b.Base->XiDetachementCDT->Creer(TypeDetachementCDT{0, 4, 2, TypeGenrePeriode::SemaineAB,
                                                       TypeDomaine::FromArray({1, 62}), histoire,
                                                       TypeDomaine::FromArray({3}), TypeDomaine()});
    TypeDocumentCasier document{};
    document.GenreDocument = GDC_DocPedagogique;
    document.GenreModifiant = GIA_Personnel;
    document.LienExterne.NatureDocument = DJ_URL;
    document.Date = 45000;
    b.Base->XiDepotDocumentCasier->Creer(
        TypeDepotDocumentCasier{0, b.Base->XiDocumentCasier->Creer(document), DDC_Niveau,
                                b.Base->XiNiveau->TousLesNumeros().value(0), SDC_Lu, 45001});
    TypeMotifRetard motif{};
    motif.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
    motif.Libelle = QStringLiteral("Bus");
    const uint32_t bus = b.Base->XiMotifRetard->Creer(motif);
    TypeRetard retard{};
    // Beyond this row, the local retard keeps the pupil and, once set below, the individual that
    // the other filling functions receive; both must stay unchanged until the calls further down.
    retard.NumeroEleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    {
        // The pupil is created by name alone, then completed: the row is copied out, changed and
        // given back with ModifierArticle. The copy has its own block, so it cannot be mistaken
        // later for the current row.
        TypeEleve eleve = *b.Base->XiEleve->GetArticleExistant(retard.NumeroEleve);
        eleve.NomDeNaissance = QStringLiteral("Martin 😀");
        eleve.InfoNaissance.Sexe = true;
        eleve.ScolaritePrecedente.NomClasse = QStringLiteral("4B");
        eleve.RegimeHebdomadaire[6] = TypeRepasEleve{RepasMidi, RepasSoir};
        eleve.APS = TE_Oui;
        eleve.NumeroSecuriteSociale = {QStringLiteral("2090675123456"), QStringLiteral("42")};
        // The set holds the element of value 46, above 32, so a 32-bit mask would not be enough to
        // keep it.
        eleve.ModificationsSiecle = TypeModificationsSiecleEleve{TypeModificationSiecleEleve(46)};
        eleve.ScolaritePrevisionnelle.Comportement = ecB;
        eleve.InterdictionReponseMessage = true;
        b.Base->XiEleve->ModifierArticle(retard.NumeroEleve, &eleve);
    }
    retard.NumeroMotif = bus;
    retard.NumeroMotifParent = bus;
    retard.GenreIndividu = GIA_Professeur;
    retard.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    retard.Justification = QStringLiteral("Bus 😀");
    b.Base->XiRetard->Creer(retard);
    b.Base->XiRessourceNumeriqueKiosque->Creer(
        TypeRessourceNumeriqueKiosque{0, QStringLiteral("MAN-42"), QStringLiteral("0123456A"),
                                      QStringLiteral("Kiosque 😀"), 45002.5, 45003, 45004});
    // Shared by the courses and, as preferred calendar, by the class created below.
    const uint32_t calendrier = b.Base->XiCalendrier->Creer(
        TypeCalendrier{0, QStringLiteral("Semestres 😀"), Semestriel, 3});
    // One local gives three courses: a father, a child and, later, the council's course. Each
    // Creer adds a row from the current values, so what is not set again is common to them:
    // duration, place, subject, calendar and IdentifiantCours among others.
    TypeCours cours;
    b.Base->XiCours->ValeursParDefautDe(cours);
    cours.Duree = 2;
    cours.Place = 5;
    cours.Etat = Pose;
    cours.NumeroMatiere = histoire;
    cours.NumeroCalendrier = calendrier;
    // The values 1 and 62 lie far apart, and 62 needs more than 32 bits. The relation between the
    // course and the class further down uses the same domain.
    cours.DomaineCours = TypeDomaine::FromArray({1, 62});
    cours.IdentifiantCours = 9;
    cours.Parente = CoursPere;
    const uint32_t pere = b.Base->XiCours->Creer(cours);
    cours.Parente = CoursFils;
    const uint32_t fils = b.Base->XiCours->Creer(cours);
    // Parente says what each course is, the relation says of whom. It can be created only once
    // both numbers are known, and RemplirServicesEtSessions later goes through XiRelationCours for
    // the father of a course.
    b.Base->XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    TypeCoursPrevisionnel prevision{};
    prevision.NumeroNiveau = b.Base->XiNiveau->NumeroNiveau2ND();
    TypeCompositionCoursPrev composition;
    composition.NombreCours = 2;
    // 1/24 of a day, one hour. The composition is put twice in the list, so that the number of
    // items is more than one.
    composition.DureeCours.Valeur = 1.0 / 24;
    composition.Quinzaine = true;
    prevision.ListeCompositions = {composition, composition};
    b.Base->XiCoursPrevisionnel->Creer(prevision);
    TypeJourDeCycle jour{};
    jour.Indice = 40;
    b.Base->XiDateDeJourCycle->Creer(
        TypeDateDeJourCycle{0, b.Base->XiJourDeCycle->Creer(jour), 45005, true});
    TypeSessionConseil session{};
    session.Libelle = QStringLiteral("T1");
    // Kept in the session and used again for the coefficient, the coefficient set and the level's
    // relation below, so that these rows share one marking period.
    session.NumeroPeriodeNotation = b.Base->XiPeriodeNotation->TousLesNumeros().value(0);
    TypeConseilDeClasse conseil;
    b.Base->XiConseilDeClasse->ValeursParDefautDe(conseil);
    conseil.NumeroSession = b.Base->XiSessionConseil->Creer(session);
    // The council's course has to exist before the council that names it. Parente goes back to
    // CoursSimple, otherwise the row would still claim to be a child, without a relation to a
    // father.
    cours.Parente = CoursSimple;
    cours.StatutCours = ConseilDeClasse;
    conseil.NumeroCours = b.Base->XiCours->Creer(cours);
    b.Base->XiCoursGenantSession->Creer(
        TypeCoursGenantSession{0, conseil.NumeroSession, pere, pcgNonObligatoire});
    // The council is created here, its session and its course being known, and the pupil is
    // summoned to it by kind and number.
    b.Base->XiConvocationConseil->Creer(TypeConvocationConseil{
        0, b.Base->XiConseilDeClasse->Creer(conseil), GCC_Eleve, retard.NumeroEleve, true});
    TypeClasse classe;
    b.Base->XiClasse->ValeursParDefautDe(classe);
    classe.Nom = QStringLiteral("6A 😀");
    // The group created below takes its level from this field, so the two agree.
    classe.NumeroNiveau = b.Base->XiNiveau->NumeroNiveau3EME();
    classe.NumeroCalendrierPreferentiel = calendrier;
    classe.Positionnement = POS_Echelle;
    classe.DatesSaisieOrientations[2] = 45006;
    classe.idOnde = QStringLiteral("ONDE");
    classe.NumeroContraintes = b.Base->CreerContraintesClasse();
    const uint32_t sixieme = b.Base->XiClasse->Creer(classe);
    matiere.Code = QStringLiteral("MA");
    matiere.Libelle = QStringLiteral("Maths");
    const uint32_t maths = b.Base->XiMatiere->Creer(matiere);
    b.Base->XiContrainteMatiereClasse->Creer(
        TypeContrainteMatiereClasse{0, sixieme, histoire, maths, MaxHJournee, 2, gsiAucune});
    TypeCoefficientGeneral coefficient{};
    coefficient.NumeroMatiere = histoire;
    coefficient.NumeroClasse = sixieme;
    coefficient.NumeroPeriodeNotation = session.NumeroPeriodeNotation;
    coefficient.Coefficient = 1.5;
    b.Base->XiCoefficientGeneral->Creer(coefficient);
    TypeGroupe groupe;
    b.Base->XiGroupe->ValeursParDefautDe(groupe);
    groupe.NomTav = QStringLiteral("G1 😀");
    groupe.NomDorvane = QStringLiteral("Groupe 1");
    groupe.Couleur = 0x123456;
    groupe.NumeroNiveau = classe.NumeroNiveau;
    // Kept for two relations below: the class as a component of the group, and the textbook given
    // to the group.
    const uint32_t g1 = b.Base->XiGroupe->Creer(groupe);
    b.Base->XiGroupeCompatibiliteEleve->Creer(
        TypeGroupeCompatibiliteEleve{0, QStringLiteral("Ensemble"), true});
    TypeHistorique historique{};
    historique.Annee = 2021;
    historique.NumeroEleve = retard.NumeroEleve;
    historique.NumeroMatiere = histoire;
    historique.MoyenneEleve = 12.5;
    // NoteVide beside a real mark: the absence of a mark must come back as such and not as 0 or
    // another number.
    historique.MoyenneEleveDeliberee = NoteVide;
    historique.AppreciationAnnuelle = QStringLiteral("Bien");
    historique.Coefficient = 2;
    historique.Bareme = 20;
    b.Base->XiHistorique->Creer(historique);
    b.Base->XiHoraireSession->Creer(
        TypeHoraireSession{0, conseil.NumeroSession, 2, H_Fin, 0.5, {true, false}});
    const uint32_t manuel = b.Base->XiIManuel->Creer(TypeIManuel{
        0, martin, QStringLiteral("Manuel 😀"), QStringLiteral("978"), QString(), true, 45007, 1});
    // The order of these calls counts: some functions take the first row of a table filled by
    // another. Functions and grades give the discipline and an internship, school life the absence
    // and the simulation, the last stored tables the homework and the violation; the sessions and
    // structures then use them. Placed earlier, those two would skip rows or carry 0.
    RemplirSuiviEtParties(b, sixieme, histoire, retard.NumeroEleve);
    RemplirPublicationInternet(b, sixieme, retard.NumeroIndividu);
    RemplirFonctionsEtGrades(b, retard.NumeroEleve);
    RemplirVieScolaire(b, retard.NumeroEleve, retard.NumeroIndividu);
    RemplirDerniersStockes(b, retard.NumeroEleve, retard.NumeroIndividu);
    RemplirServicesEtSessions(b, retard.NumeroEleve, sixieme, histoire);
    RemplirStructuresEtStatistiques(b, retard.NumeroEleve, histoire);
    b.Base->XiLibelleCours->Creer(TypeLibelleCours{0, OCLC_Utilisateur, QStringLiteral("Soutien")});
    b.Base->XiLibelleHoraire->Creer(
        TypeLibelleHoraire{0, 40, H_Fin, 0.75, QStringLiteral("18h00"), false, true});
    // The homework-book entry is created inside the braces. Its -1, where others in these seeds
    // have 4 or 9, brings a negative value into that field.
    b.Base->XiLienDS->Creer(TypeLienDS{
        0, b.Base->XiCahierDeTexte->Creer(TypeCahierDeTexte{0, 0, -1, true, QString(), 0}),
        tGL_Devoir, 0, eDS_Rediger});
    b.Base->XiIssueInterventionInfirmerie->Creer(
        TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, QStringLiteral("Repos 😀")});
    b.Base->XiTypeInterventionInfirmerie->Creer(
        TypeTypeInterventionInfirmerie{0, OCTIII_Utilisateur, QStringLiteral("Soin 😀")});
    TypeEnseignementLivretScolaire enseignement{};
    enseignement.NumeroFiliere = b.Base->XiFiliere->TousLesNumeros().value(0);
    enseignement.NumeroMetaMatiere = b.Base->XiMetaMatiere->TousLesNumeros().value(0);
    b.Base->XiItemLivretScolaire->Creer(
        TypeItemLivretScolaire{0, b.Base->XiEnseignementLivretScolaire->Creer(enseignement), 2,
                               QStringLiteral("Lire"), QStringLiteral("D1.1")});
    b.Base->XiJeuCoefficient->Creer(
        TypeJeuCoefficient{0, sixieme, session.NumeroPeriodeNotation, QStringLiteral("Jeu 😀")});
    b.Base->XiJourFerie->Creer(TypeJourFerie{0, 45230, 45231, QStringLiteral("Toussaint")});
    b.Base->XiMatiereGEP->Creer(TypeMatiereGEP{
        0, QStringLiteral("0613"), QStringLiteral("HG"), QStringLiteral("Histoire 😀"), QString(),
        true, b.Base->XiEtablissementBase->TousLesNumeros().value(0), true, QStringLiteral("04")});
    TypeEtiquetteCours etiquette{};
    etiquette.Raison = QStringLiteral("Sortie 😀");
    etiquette.Code = QStringLiteral("SO");
    // The enumerator is converted to an index; the other kinds keep the empty labels given by the
    // braces above, so filled and empty places mix in one array.
    etiquette.Libelles[int(TypeGenreRessource::Eleve)] = QStringLiteral("Sortie");
    etiquette.Libelles[int(TypeGenreRessource::Professeur)] = QStringLiteral("Accompagnement 😀");
    b.Base->XiEtiquetteCours->Creer(etiquette);
    TypeEtiquetteMessage etiquetteMessage{};
    etiquetteMessage.Libelle = QStringLiteral("À relire 😀");
    etiquetteMessage.GenreIndividu = GIA_Professeur;
    etiquetteMessage.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    etiquetteMessage.Couleur = 0x3366CC;
    etiquetteMessage.Abreviation = QStringLiteral("R");
    b.Base->XiEtiquetteMessage->Creer(etiquetteMessage);
    TypeNiveauDAcquisition acquisition{};
    acquisition.Ordre = 20;
    acquisition.Abreviation = QStringLiteral("X😀");
    acquisition.Libelle = QStringLiteral("Excellent");
    acquisition.Couleur = 0x123456;
    acquisition.ActifPour.Inclure(tGVC_Competence);
    acquisition.NbPoints = 12.5;
    b.Base->XiNiveauDAcquisition->Creer(acquisition);
    // Three rows that refer to one another: the MEFStat4GEP one is created first, the MEFGEP one
    // takes its number, and the MEF takes that of the MEFGEP. Formation and Specialite are set in
    // both of the last two, the speciality with accents in one and without in the other.
    TypeMEFGEP national{};
    national.Formation = QStringLiteral("3EME");
    national.Specialite = QStringLiteral("GÉNÉRALE 😀");
    national.MEFStat11 = QStringLiteral("10310019110");
    national.NumeroMEFStat4 =
        b.Base->XiMEFStat4GEP->Creer(TypeMEFStat4GEP{0, QStringLiteral("2112"), true});
    national.StatutMEF = QStringLiteral("O");
    // -1 rather than 0, so that a field read as unsigned comes back different.
    national.NbOptMinimums = -1;
    national.MEFSelectionne = true;
    national.DateOuverture = 42979.5;
    TypeMEF mef{};
    mef.NumeroMEFGEP = b.Base->XiMEFGEP->Creer(national);
    mef.Formation = QStringLiteral("3EME");
    mef.Specialite = QStringLiteral("GENERALE");
    mef.NumeroNiveau = b.Base->XiNiveau->NumeroNiveau3EME();
    mef.EffectifParClasse = 28;
    mef.EstExtrait = true;
    mef.NumeroDiplome =
        b.Base->XiDiplome->Creer(TypeDiplome{0, QStringLiteral("DNB"), QStringLiteral("Brevet 😀"),
                                             QStringLiteral("C"), QStringLiteral("E"), 1, 2017});
    b.Base->XiMEF->Creer(mef);
    TypeMedia media{};
    media.Code = QStringLiteral("Pig");
    media.Libelle = QStringLiteral("Pigeon 😀");
    media.Envoi = true;
    b.Base->XiMedia->Creer(media);
    b.Base->XiLienParente->Creer(TypeLienParente{0, QStringLiteral("Grand-mère 😀"),
                                                 QStringLiteral("GM"), QStringLiteral("20")});
    // The relations of courses, pupils, groups, levels and textbooks.
    TypeRelationCoursRessource ressource{};
    // Ties the father course to the class. The subject and the class are those of the rows above,
    // so the references of the relation and of the course agree.
    ressource.NumeroCours = pere;
    ressource.GenreRessource = TypeGenreRessource::Classe;
    ressource.NumeroRessource = sixieme;
    ressource.NomGroupe = QStringLiteral("A 😀");
    ressource.DomaineRelation = TypeDomaine::FromArray({1, 62});
    ressource.NumeroAlternance = b.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    ressource.NumeroMatiere = histoire;
    ressource.RessourceObligatoire = true;
    ressource.SalleReaffectable = cSalleReaffectableOptimisation;
    b.Base->XiRelationCoursRessource->Creer(ressource);
    b.Base->XiRelationEleveClasseRattachement->Creer(
        TypeRelationEleveClasseRattachement{0, retard.NumeroEleve, sixieme, 45000, 45100});
    b.Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, g1, sixieme, TypeGenreRessource::Classe});
    b.Base->XiRelationNiveauPeriodeNotation->Creer(TypeRelationNiveauPeriodeNotation{
        0, OCRNPN_Utilisateur, b.Base->XiNiveau->NumeroNiveau6EME(),
        session.NumeroPeriodeNotation});
    b.Base->XiRelationIManuelRessource->Creer(
        TypeRelationIManuelRessource{0, manuel, TypeGenreRessource::Groupe, g1});
    // A user's competence report-card layout and one assignment of it.
    TypeBulletin bulletin;
    // Three layers in this order: the general defaults, then those of a competence layout, then
    // the fields chosen here. Each layer may cover the one before, so moving a call down could
    // lose the values set above it.
    b.Base->XiBulletin->ValeursParDefautDe(bulletin);
    b.Base->XiBulletin->InitialiserBulletinCompetence(bulletin);
    bulletin.Nom = QStringLiteral("Bilan 😀");
    bulletin.Legende = QStringLiteral("A : acquis");
    bulletin.EsthetiqueBulletin[11] = {true, 0x123456};
    bulletin.GenresParcoursEducatif = {GPE_ParcoursSante};
    bulletin.OptionsDiverses = {tODB_AvecPosLSU};
    TypeRelationPalierPilierDeCompetence relationBulletin;
    b.Base->XiRelationPalierPilierDeCompetence->ValeursParDefautDe(relationBulletin);
    // GenreReferentiel and NumeroReferentiel work like the pairs for individuals: the number is
    // that of a pillar because the kind says so. The palier and the pillar are created for this
    // relation, apart from those of RemplirSuiviEtParties.
    relationBulletin.NumeroPalier = b.Base->XiPalier->Creer(
        TypePalier{0, QStringLiteral("Palier bilan"), 78, OCPA_Utilisateur});
    relationBulletin.GenreReferentiel = GR_PilierDeCompetence;
    relationBulletin.NumeroReferentiel = b.Base->XiPilierDeCompetence->Creer(
        TypePilierDeCompetence{0, OCPIL_Utilisateur, QStringLiteral("PB"),
                               QStringLiteral("Pilier bilan"), 9, TGPC_Standard});
    relationBulletin.OrdreDansPalier = 1;
    // Both ends are created inside the braces, the layout, then the relation, and last comes the
    // assignment that ties them.
    b.Base->XiAffectationBulletinCompetence->Creer(TypeAffectationBulletinCompetence{
        0, b.Base->XiBulletin->Creer(bulletin),
        b.Base->XiRelationPalierPilierDeCompetence->Creer(relationBulletin)});
    // A message of a teacher, a link of the tree to a pillar, an Italian code.
    TypeMessage message{};
    message.DateEnvoi = 45010.5;
    message.Objet = QStringLiteral("Objet 😀");
    message.GenreEmetteur = GIA_Professeur;
    message.NumeroEmetteur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    message.Genre = GM_ContactEtab;
    // The first message is created before its subject line is changed, so the same local can give
    // the reply. The discussion then names both, the first message before the reply.
    const uint32_t premierMessage = b.Base->XiMessage->Creer(message);
    message.Objet = QStringLiteral("Re: Objet 😀");
    b.Base->XiDiscussionMessage->Creer(
        TypeDiscussionMessage{0, premierMessage, b.Base->XiMessage->Creer(message), LM_Reponse});
    // The element comes from RemplirSuiviEtParties, called earlier; the pillar is the one of the
    // layout relation above.
    b.Base->XiLienSocle->Creer(TypeLienSocle{
        0, tGEC_ElementPilier, b.Base->XiElementPilierDeCompetence->TousLesNumeros().value(0),
        relationBulletin.NumeroReferentiel});
    b.Base->XiMetaMatiereItalie->Creer(
        TypeMetaMatiereItalie{0, b.Base->XiMetaMatiere->TousLesNumeros().value(0),
                              b.Base->XiFiliere->TousLesNumeros().value(0),
                              b.Base->XiNiveau->NumeroNiveau3EME(), QStringLiteral("IT")});
    // A homework entry, a teacher's programme chapter and a competence.
    b.Base->XiCahierDeTexte->Creer(TypeCahierDeTexte{0, 0, 9, true, QStringLiteral("Privé 😀"), 0});
    b.Base->XiChapitreEltPgm->Creer(TypeChapitreEltPgm{
        0, QStringLiteral("Chapitre 😀"), b.Base->XiMetaMatiere->TousLesNumeros().value(0),
        relationBulletin.NumeroPalier, GPC_Professeur,
        b.Base->XiProfesseur->NumeroProfesseurNonDesigne(), true});
    b.Base->XiCompetence->Creer(
        TypeCompetence{0, b.Base->XiElementPilierDeCompetence->TousLesNumeros().value(0), 1,
                       QStringLiteral("Lire 😀"), QStringLiteral("C-1"),
                       QStringLiteral("Lire un texte"), TNECE_Niveau2, OCCOM_BO});
    // A report-book correspondence of a pupil's service.
    TypeService serviceLivret;
    b.Base->XiService->ValeursParDefautDe(serviceLivret);
    // The ident is set by hand and the service is its own father. It must differ from 4600, which
    // RemplirPersonnes gives to its own service in the same base.
    serviceLivret.Ident = serviceLivret.IdentServicePere = 4500;
    b.Base->XiCorrespondanceLivretScolaire->Creer(TypeCorrespondanceLivretScolaire{
        0, b.Base->XiMetaMatiere->TousLesNumeros().value(0), EnsSectionLinguistique,
        b.Base->XiService->CreerArticle(&serviceLivret), b.Base->XiEleve->TousLesNumeros().value(0),
        45011});
    // Comes after the rows above because it takes a function and a homework-book entry from their
    // tables. RemplirPeriodes runs last, so the marking period it creates is not yet there when
    // the other functions take the first one of the table.
    RemplirPersonnes(b);
    RemplirPeriodes(b);
}

// Per entry and version: the filled base's element where that version's layout writes, else
// two records of the layout's defaults (an older layout cannot write, its serialiser can).
QList<QByteArray> Graines() {
    // For each version a base is filled afresh, since the layouts depend on the version, and each
    // entry stored then gives at most one seed. The position and rank put in front come from the
    // same lists Essayer uses, so each seed is read at the version it was made for.
    QList<QByteArray> r;
    const QList<QList<TypeVersion>> &versions = VersionsParEntree();
    for (const TypeVersion &v : VersionsEssayees()) {
        TBasesEcole pleine(true, v);
        Remplir(pleine);
        // A second base of the same version, left unfilled, used to describe the layout and to
        // serialise records when the filled one cannot write.
        const TBasesEcole lectrice(false, v);
        for (qsizetype p = 0; p < versions.size(); ++p) {
            // The rank is in the entry's own list: for an entry stored from 22 on, version 24 has
            // rank 2, although it is sixth in VersionsEssayees. A negative rank means that the
            // entry is not stored at this version, so Tables[p] is not touched.
            const qsizetype rang = versions[p].indexOf(v);
            if (rang < 0) continue;
            QByteArray element;
            // A layout that cannot write may say so by an exception; nothing is done with it,
            // because element stays empty and the branch below takes over, as for the empty result
            // of Ecrite.
            try {
                element = Ecrite(pleine.Net->Tables[p]);
            } catch (const Exception &) {}
            if (element.isEmpty()) {
                const QString tag = lectrice.Net->Tables[p]->Tag();
                // A form of another type has no description to lend, and the entry then gets no
                // seed for this version.
                auto *forme = dynamic_cast<TCustomNetTable *>(lectrice.Net->Tables[p]);
                const TInfoType *info = forme ? forme->DescriptionNet()->Info : nullptr;
                if (!info) continue;
                // Holds the place of the Ident field in the record, counted in bytes; -1 means
                // that there is none. Offset 0 is a valid place, hence a negative marker and the
                // test ident < 0 in the lambda.
                qsizetype ident = -1;
                for (const TypeInfoChampEnregistement &c : info->Champs)
                    if (c.Nom == QStringLiteral("Ident")) ident = c.Offset;
                element = OctetsTableParForme(
                    lectrice, tag,
                    [&](void *ATampon, int32_t ARang) {
                        // Rank 0 gets 1 and rank 1 gets 2: idents that are distinct and not 0,
                        // where the same defaults would give twice the same ident. Without an
                        // Ident field the records are left as they are.
                        if (ident < 0) return;
                        const uint32_t n = uint32_t(ARang + 1);
                        // Copied through memcpy because the buffer is untyped and the offset need
                        // not suit the alignment of a uint32_t; four bytes are written at that
                        // place.
                        std::memcpy(static_cast<char *>(ATampon) + ident, &n, sizeof n);
                    },
                    2, 2);
            }
            r.append(Entree(p, rang, element));
        }
    }
    return r;
}

// The four layers are started before VersionsParEntree is called, as that call already makes bases
// with their stored tables.
void Demarrer() {
    InitialiserData();
    InitialiserSchool();
    InitialiserQueries();
    InitialiserStored();
    // Fourteen pairs of bases are made to find the versions: once, here, so that the first
    // input does not carry seconds that read as a hang under load.
    VersionsParEntree();
}

} // namespace

// The three functions live in the unnamed namespace, so other files can reach them only through an
// object such as this one.
const TCibleFuzz CibleFuzz{Essayer, Graines, Demarrer};
