/*
 * Runs one shared check, VerifierBlocDeclare, over the parameter blocks of the school base. Each
 * Remplir function drives a block's setters with fixed values; the table cas pairs it with a block
 * type, the stream size expected and the numbers no setter carries, and the single test walks that
 * table. A filler runs three times on one block, first in a transaction that is rolled back, then
 * to stay, then again to prove that equal values take no snapshot, and once on a block whose
 * notifications are suspended. It must therefore give exactly the same values at each call.
 */
#include "school/parametres/BlocsDeclares.h"

#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresArchivage.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresContact.h"
#include "school/parametres/ParametresDEP.h"
#include "school/parametres/ParametresExportNotanet.h"
#include "school/parametres/ParametresGEP.h"
#include "school/parametres/ParametresIdentite.h"
#include "school/parametres/ParametresImpression.h"
#include "school/parametres/ParametresLibelle.h"
#include "school/parametres/ParametresNotation.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/parametres/ParametresPropriete.h"
#include "school/parametres/ParametresRencontres.h"
#include "school/parametres/ParametresRessources.h"
#include "school/parametres/ParametresSauvegarde.h"
#include "school/parametres/ParametresSite.h"
#include "school/parametres/ParametresStatistiques.h"

using namespace Qt::StringLiterals;

namespace {

// A field added to a block needs its setter called in the filler too. The checks compare whole
// streams, so a field left at its constructor's value would still pass the round trip and the
// replay without having been tested.
void RemplirPrevisionnel(TParametresPrevisionnel &B) {
    B.SetCalculParClassePrev(true);
    B.SetColsMasquees({ColServiceME});
    B.SetDateDerniereRecup(43000.25);
    B.SetAffecterServicesSansDiscipline(true);
    B.SetTenirCompteIndisposRepartition(true);
    B.SetValeurTotalDGH(512.5);
    B.SetValeurTotalHS(31.25);
    // Two neighbouring counts get different values, 28 and 14, so that a read or a replay that
    // swapped them would change the bytes.
    B.SetNombreElevesParClasseParDefaut(28);
    B.SetNombreElevesParGroupeParDefaut(14);
    B.SetValeurTotalIMP(3.5);
}

void RemplirImpression(TParametresImpression &B) {
    using enum TypeGenreImpressionService;
    B.SetImprimerMoyenneGenerale(true);
    B.SetAlarmeSurNombrePages(true);
    B.SetSeuilAlarmeNombrePages(250);
    // Each pairing of option and service kind receives its own set. If the replay put the set for
    // Service into the SousService slot, the replayed stream would no longer equal the original.
    B.SetOptionsImpressionServiceBulletin(Service, {OIS_AuMoinsUneNote});
    B.SetOptionsImpressionServiceBulletin(SousService, {OIS_MasquerAnnotation});
    B.SetOptionsImpressionServiceReleve(Service, {OIS_Tout, OIS_AuMoinsUneAnnoInapte});
    B.SetOptionsImpressionServiceReleve(SousService, {OIS_AuMoinsUneAppreciation});
}

// Both labels are six ASCII characters, so each takes 4 + 6 bytes and the whole stream 20, the
// size given in the table. Another length here means another size there.
void RemplirLibelle(TParametresLibelle &B) {
    B.SetLibelleSemaineA(u"Sem. A"_s);
    B.SetLibelleSemaineB(u"Sem. B"_s);
}

void RemplirNotation(TParametresNotation &B) {
    B.SetGenreHyperNoteParDefaut(SurUnNiveau);
    B.SetEcartHyperNoteHaut(1.5);
    B.SetEcartHyperNoteBas(2.5);
    B.SetAfficherMoyenneGenerale(true);
    B.SetResultatAfficherRegroupement(true);
    B.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
    B.SetBaremeServiceNotation(20.0);
    B.SetInvPrecisionNotation(10);
    // Walks the enumeration by number, both ends included, and gives each kind its own maximum:
    // kind g gets 100 + g, so kind 3, if in the range, gets 103. A size stored under the wrong
    // kind then shows in the replayed stream.
    for (int32_t g = GA_Bulletin_Professeur; g <= GA_BulletinCompetence_CPE; ++g)
        B.SetTailleMaxAppreciation(TypeGenreAppreciation(g), uint32_t(100 + g));
    B.SetAfficherMoyenneAnnuelleDesServices(true);
    B.SetAfficherMoyenneGeneraleSuiviPluriannuel(true);
    B.SetAfficherAbbreviationNiveauDAcquisition(true);
    B.SetVerrouValidationsAnneesPrecedentes(true);
    B.SetVerrouValidationsAnneesEnCours(true);
    B.SetVerrouApresNbJours(3);
    B.SetGestionLPCSimplifie(true);
    B.SetNoteSeuil(8.5);
    B.SetCalculerMoyAnnuelleSurPeriodesCloturees(true);
    B.SetEchellePositionnementNiveauxMaitrise(true);
    B.SetNeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence(true);
    B.SetNePasValiderNiveauxIntermediairesDsValidationAutoCompetence(true);
    B.SetNbMaxElementsTravaillesBulletin(7);
}

void RemplirBrevet(TParametresBrevet &B) {
    B.SetArrondiGeneral(QuartPointLePlusProche);
    B.SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, 9.5);
    B.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 12.0);
    B.SetMasquerMatiereHistoireDesArts(true);
    B.SetModeCalculEPSBrevet(MCEPSBrevet_3MeilleuresNotes);
    B.SetMiseAjourBrevet(true);
}

// The unstored values too, which only the snapshot holds.
void RemplirPropriete(TParametresPropriete &B) {
    // The rollback is the step that covers the unstored values, since it compares Etat, the full
    // snapshot. The read-back, the replay and the suspended run compare Champs, which leaves them
    // out; that is why the table expects only 32 bytes.
    B.SetIdentificateurBase(4321);
    B.SetProfesseurProprietaire(8);
    B.SetDateDerniereMAJSMS(43001.5);
    B.SetDateReceptCNIL(43002.0);
    B.SetDateCNIL(43003.0);
    B.SetDateDerniereModification(43004.0);
    B.SetCarteIdentite(u"carte"_s);
    B.SetTypeLecteur(3);
    B.SetNomSystemeBase(u"base"_s);
    B.SetFlagSysteme(9);
}

void RemplirRencontres(TParametresRencontres &B) {
    B.SetAutoriserPasDeRencontreParent(true);
    B.SetAutoriserPasDeRencontreProf(true);
    // Parents and teachers get different letters and each wish its own digit, so no two of the
    // eight legends are alike. Each must stay two bytes long for the expected size to hold: 2 for
    // the flags, then 8 * (4 + 2), which makes 50.
    for (const TypeVoeuRencontre voeu : {Facultatif, Souhaite, Indispensable, PasRencontre}) {
        B.SetLegendesParent(voeu, u"P%1"_s.arg(int(voeu)));
        B.SetLegendesProf(voeu, u"T%1"_s.arg(int(voeu)));
    }
}

// Written against the common base class, so that the two archiving blocks share one set of values.
// The path "/arch" accounts for the 4 + 5 in both of their sizes.
void RemplirArchivage(TParametresCPArchivage &B) {
    B.SetArchivageActif(true);
    B.SetOptionsArchivage({oaAChaqueOuverture, oaAPremiereOuverture});
    B.SetHeureArchivage(0.75);
    B.SetNombreArchivesMax(4);
    B.SetRepertoireArchivage(u"/arch"_s);
    B.SetDateProchainArchivage(43005.75);
    B.SetAvecPhoto(true);
    B.SetAvecDocJoint(true);
    B.SetAvecLettreEnvoyee(true);
}
// A pointer to a function taking the base class does not convert to one taking the derived class,
// which is what Verifier wants. This template supplies the exact signature for each B and lets the
// reference convert inside the call.
template <class B> void RemplirArchivageDe(B &ABloc) { RemplirArchivage(ABloc); }

void RemplirConfiguration(TParametresConfiguration &B) {
    B.SetAfficherSequences(true);
    B.SetDisciplineProfesseurAffichee(true);
    // The accented letter makes the byte count differ from the character count: 13 characters, but
    // 14 bytes in UTF-8, hence the 4 + 14 in the expected size.
    B.SetCommentaireBase(u"Commentaire é"_s);
    B.SetFichierRacineHTML(u"index.html"_s);
    // Sets bits 1, 2 and 62, so both halves of the 64-bit value are in use. A read that kept only
    // the low 32 bits would give back 6 and change the stream.
    B.SetDomaineVerrouCycles(TypeDomaine(0x4000000000000006));
    B.SetClotureAutomatiqueVerrouCycles(true);
    B.SetNomFichierDOS(true);
    B.SetCompresserFichierDeNotes(true);
    B.SetGestionFilieres(true);
    B.SetTailleMaxDocJointEtablissement(-5);
    // Four different bytes: a read that dropped or reordered one of them could not give the same
    // stream again.
    B.SetNumeroCourrier(0x01020304);
    B.SetGestionEntrepriseActive(true);
    B.SetGestionAppelsNonFaits(true);
    for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
        B.SetActivationGestionDemiPension(repas, true);
        // Dividing by 8.0 keeps the fraction, which an integer division would lose. A meal
        // numbered 1 gets 0.5 + 0.125 = 0.625, so the two meals have distinct hours.
        B.SetHeureLimitePriseEnCompteAbsenceDemiPension(repas, 0.5 + int(repas) / 8.0);
        B.SetGestionMenu(repas, true);
    }
    for (int32_t g = gsdAvecSousServices; g <= gsdMatiereProfSurMemeLigne; ++g)
        B.SetParametresServiceParDefaut(TypeGenreServiceParDefaut(g), true);
    B.SetVerrouillerCDTVises(true);
    B.SetSemainesCalendaires(true);
    B.SetGestionB2I(true);
    B.SetGestionECTS(true);
    B.SetCourrierToutArchiver(true);
    B.SetObsoleteTailleMinMotDePasse(12);
    B.SetGestionGAEVDansDorvane(true);
    B.SetGestionAffectationRessourcesDansTAV(true);
    B.SetDateEffetMinimum(43000.5);
    B.SetDateEffetFixe(true);
    B.SetModeCalculECTS(ECTSSeuil);
    B.SetObsoleteOptionsGenerationMotDePasse({OGMDP_AvecAuMoinsUnChiffre});
    B.SetOptionsMaquetteLivretScolaireStandard({OMLST_AvecRangEleve, OMLST_AvecAppreciation});
    B.SetOptionsMaquetteLivretScolaireOfficiel({OMLSO_AvecAutresDisciplines});
    B.SetActivationMessagerie(true);
    B.SetDelaiPurge(45);
    B.SetGestionRovirozActive(true);
    B.SetVerrouillerCDTNonRempliVises(true);
    B.SetUniteCalculDureeStage(7);
    B.SetUtilisationVelmar(true);
    B.SetGestionParcoursExcellence(true);
    B.SetGestionIntendance(true);
    B.SetNePasPoserSubstitutSurCoursNormal(true);
    B.SetDeplacerSubstitutsVerrouilles(true);
}

void RemplirAbsenceEleve(TParametresAbsenceEleve &B) {
    B.SetDemiJourneeBruteBulletin(true);
    B.SetPriseEnCompteCoursCalculDansDJ(true);
    B.SetSaisieAbsOuverteAutorisee(true);
    B.SetDureeRetardDefaut(0x0A0B0C0D);
    B.SetAutorisationProfASupprimerAbsenceVS(true);
    B.SetSaisieAbsDElevesEnStageAutorise(true);
    B.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
    B.SetConvocationAutomatiqueSurAbsence(true);
    B.SetConvocationDossierDirIzirorar(true);
    B.SetMesureAbsenteismeSelonNonJustifie(true);
    B.SetSeuilAlerteFamille(3);
    // A negative value beside the positive one above checks that the sign survives the stream and
    // the replay.
    B.SetSeuilAlerteAcademie(-4);
    B.SetReglerAdminAbsDElevesSortis(true);
    B.SetDureeDAlerteMemoEleve(7);
    B.SetExclureMotifsNonComptabilises(true);
    B.SetFusionnerAbsCoursSuccessifs(true);
    B.SetConvocationAutomatiqueSurAbsencePourTousLesCours(true);
    B.SetMentionnerAnniversaireFeuilleAppel(true);
}

void RemplirCalculateur(TParametresCalculateur &B) {
    B.SetRegrouperAutourDemiPension(true);
    B.SetOptionsCalculQuinzaines({oqMaxHoraireProfStrictChaqueQuinzaine});
    B.SetRepartitionServicesDP(true);
    B.SetRegroupementRencontres({rrResponsables});
    B.SetMaxContraintesParRessource(0x01020304);
    B.SetIndispANePasAppliquer({DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleMateriel});
    B.SetViolationsActives(true);
    B.SetEtalerCoursSurSemaineOptim(true);
    B.SetAutoriserDepassementSeuils(true);
    // Orders count from 1, not 0. For a given type the three choices follow each other, type + 1
    // to type + 3, so two orders exchanged would be seen.
    for (const TypeTypeOptim type : {ttoProfs, ttoClasses})
        for (TypeOrdreOptim ordre = 1; ordre <= 3; ++ordre)
            B.SetChoixOptim(type, ordre, TypeChoixOptim(type + ordre));
    B.SetInfosPoidsLimiteMatin(10);
    B.SetInfosPoidsLimiteJournee(20);
    B.SetInfosPoidsLimiteApMidi(-3);
    // One counter serves two enumerations, so options are filled only for the numbers the
    // relaxations cover. Values depend on g to tell the entries apart, and some are negative: g =
    // 0 gives 1, 20, -1 and the option -50; g = 1 gives 2, 21, -2 and 50.
    for (int32_t g = 0; g <= aspJoursEcourtesGarantisClasse; ++g) {
        const auto genre = TypeGenreAssouplissement(g);
        B.SetAssouplissementActif(genre, true);
        B.SetAssouplissementNbViolations(genre, g + 1);
        B.SetAssouplissementSeuil1(genre, g + 20);
        B.SetAssouplissementSeuil2(genre, -g - 1);
        B.SetOptionsCalcul(TypeGenreOption(g), 100 * g - 50);
    }
    // Start, end and step are k, 10 * k and 100 * k, so the three bounds of one criterion never
    // coincide: the ninth gets 9, 90 and 900. Criteria count from 1.
    for (TypeOrdreCriteresMultiCalcul k = 1; k <= 9; ++k) {
        B.SetBornesMultiCalculDebut(k, k);
        B.SetBornesMultiCalculFin(k, 10 * k);
        B.SetBornesMultiCalculPas(k, 100 * k);
    }
    B.SetIncompatibiliteMatiere2jours(true);
    for (TypeOrdreOptimConseil ordre = 1; ordre <= 4; ++ordre)
        B.SetChoixOptimConseil(ordre, TypeChoixOptimConseil(ordre));
    B.SetGenreSuperpositionConseil(tgscEclater);
    B.SetCliquesDesactivees(true);
    B.SetPrioritePlaceUnique(true);
}

void RemplirContact(TParametresContact &B) {
    B.SetIndicatifTelephonique(u"33"_s);
    B.SetPaysReferent(u"BELGIQUE"_s);
    B.SetMasqueTelephonique(u"!99 99;0;_"_s);
}

void RemplirDEP(TParametresDEP &B) {
    // The 2.0 makes this a floating division; 2 / 24 would be 0.
    B.SetSeuilDEP(2.0 / 24);
    B.SetNombreDemiJourneesOuvrees(-4);
}

void RemplirExportNotanet(TParametresExportNotanet &B) {
    B.SetOptionExportMMNonCalculees(ExportSouple);
    B.SetOptionExportMMFacultative(true);
}

void RemplirGEP(TParametresGEP &B) {
    B.SetConformiteMEFSDepuisGEP(true);
    B.SetNumeroServiceGEPAGenerer(0x01020304);
    B.SetBaseCreeeAPartirDePROECO(true);
}

// The images compare by reference: the same arrays each time, one left empty.
void RemplirIdentite(TParametresIdentite &B) {
    // Static, so that each call hands over the same buffers; arrays built anew would count as
    // changes when VerifierBlocDeclare fills the block a second time. The explicit lengths matter
    // as well: the second image begins with a zero byte, at which a constructor reading up to the
    // terminator would stop.
    static const QByteArray signature("\xFF\xD8", 2), cachet("\x00\x01\x02", 3);
    B.SetContenuJpegSignature(signature);
    B.SetContenuJpegCachet(cachet);
}

void RemplirRessources(TParametresRessources &B) {
    B.SetPrefixerPartieAvecClasse(true);
    B.SetPrefixerPartieAvecMatiere(true);
    B.SetPrefixePartieStd(u"Pre"_s);
    // Names "N0" to "N3" and "Q0" to "Q3" give the 8 * (4 + 2) of the expected size. The option
    // masks run down from 7 to 4, so they are all different and none is empty.
    for (int i = 0; i < 4; ++i) {
        B.SetNomPartiePredefini(TypeNomPartiePredefini(i), u"N%1"_s.arg(i));
        B.SetNomPartitionPredefini(TypeNomPartitionPredefini(i), u"Q%1"_s.arg(i));
        B.SetPaternNomGroupe(TypeRangNommageGroupe(i), TEnumOptionsNomGroupe(7 - i));
    }
    B.SetPrefixerPartiesDblAvecClasse(true);
    B.SetSuffixePartiesDbl(u"S."_s);
    B.SetSuffixeNomGroupe(u"G"_s);
    B.SetValeurQuotiteProfesseurParDefaut(18.0 / 24);
    B.SetEcretagePonderation(true);
}

void RemplirSauvegarde(TParametresCPSauvegarde &B) {
    B.SetSauvegardeActive(true);
    B.SetFrequenceSauvegarde(6);
    B.SetRepertoireSauvegarde(u"/sauv"_s);
    B.SetCompteurDerniereSauvegarde(0x01020304);
    B.SetDateDerniereSauvegarde(43006.5);
}
// Gives each of the two backup blocks a filler of its exact type, as RemplirArchivageDe does for
// archiving.
template <class B> void RemplirSauvegardeDe(B &ABloc) { RemplirSauvegarde(ABloc); }

void RemplirSite(TParametresSite &B) {
    for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve}) {
        B.SetGenreActivation(g, g == grsProfesseur ? ToutMoment : SurPauses);
        for (const TypeGenrePauseSite p : {gpsPause1, gpsPause2, gpsPause3}) {
            // The position mixes both subscripts, so a confusion of person kind and pause shows:
            // kind 1 and pause 2 would give 13. The + 1 keeps the first position from being 0 when
            // both numbers are 0.
            B.SetActivationPause(g, p, true);
            B.SetPositionPause(g, p, 10 * g + p + 1);
        }
        B.SetMaxChangements(g, 2 + g);
        B.SetMaxChangementsCycle(g, 7 + g);
    }
}

void RemplirStatistiques(TParametresStatistiques &B) {
    B.SetCompterTrousAutourDPProf(true);
    B.SetCompterTrousAutourDPClasse(true);
}

// One grid shared by all the blocks built with it. It is created at the first call, when a case
// runs, and as a static it outlives the blocks a case builds.
const TPtr<TParametresGrille> &Grille() {
    static const TPtr<TParametresGrille> grille = Creer<TParametresGrille>();
    return grille;
}

// A plain function pointer hides the block's type, which lets blocks of unrelated types sit in one
// array.
struct CasBloc {
    const char *Nom;
    void (*Verifier)();
};

// Block, filler, size and numbers are all template arguments, so each case becomes a function of
// its own taking nothing. Verifier<TParametresLibelle, RemplirLibelle, 20, 2, 3> expects 20 bytes
// and checks that numbers 2 and 3 change nothing. It passes no constructor arguments, so blocks
// that need some use a lambda in the table instead.
template <class B, void (*Remplir)(B &), int64_t Octets, uint32_t... SansSetter> void Verifier() {
    VerifierBlocDeclare<B>(Remplir, Octets, {SansSetter...});
}

// Stream sizes in the binary form; strings count their four-byte length and their bytes.
const CasBloc cas[] = {
    {"Impression", &Verifier<TParametresImpression, RemplirImpression, 22, 5, 6>},
    {"Libelle", &Verifier<TParametresLibelle, RemplirLibelle, 2 * (4 + 6), 2, 3>},
    {"Notation", &Verifier<TParametresNotation, RemplirNotation, 108, 22, 23>},
    {"Archivage", &Verifier<TParametresArchivage, RemplirArchivageDe, 28 + 4 + 5, 9, 10>},
    {"ArchivageDodudadiv",
     &Verifier<TParametresArchivageDodudadiv, RemplirArchivageDe, 28 + 4 + 5, 9, 10>},
    {"Brevet", &Verifier<TParametresBrevet, RemplirBrevet, 26, 5, 6>},
    {"Previsionnel", &Verifier<TParametresPrevisionnel, RemplirPrevisionnel, 47, 10, 11>},
    {"Rencontres", &Verifier<TParametresRencontres, RemplirRencontres, 2 + 8 * (4 + 2), 4, 5>},
    {"Propriete", &Verifier<TParametresPropriete, RemplirPropriete, 32, 5, 6, 7, 8, 9, 10>},
    {"Configuration",
     [] {
         // The year block is created once for this call and given to each of the four
         // configuration blocks the check builds. The lambda captures nothing, so it converts to
         // the pointer CasBloc holds.
         VerifierBlocDeclare<TParametresConfiguration>(
             RemplirConfiguration, 107 + (4 + 14) + (4 + 10), {0, 13, 17, 18, 45},
             Creer<TParametresAnnee>(Grille(), false), Grille());
     }},
    {"AbsenceEleve", &Verifier<TParametresAbsenceEleve, RemplirAbsenceEleve, 30, 1, 2, 20>},
    {"Calculateur",
     [] { VerifierBlocDeclare<TParametresCalculateur>(RemplirCalculateur, 379, {26}, Grille()); }},
    {"Contact", &Verifier<TParametresContact, RemplirContact, (4 + 2) + (4 + 8) + (4 + 10), 3>},
    {"DEP", &Verifier<TParametresDEP, RemplirDEP, 12, 1, 3>},
    {"ExportNotanet", &Verifier<TParametresExportNotanet, RemplirExportNotanet, 5, 2>},
    {"GEP", &Verifier<TParametresGEP, RemplirGEP, 6, 3>},
    {"Identite", &Verifier<TParametresIdentite, RemplirIdentite, (4 + 2) + 4 + (4 + 3), 0, 14, 18>},
    {"Ressources",
     &Verifier<TParametresRessources, RemplirRessources,
               2 + (4 + 3) + 8 * (4 + 2) + 1 + (4 + 2) + 4 * 4 + (4 + 1) + 8 + 1, 0, 12>},
    {"Sauvegarde",
     &Verifier<TParametresSauvegarde, RemplirSauvegardeDe, 1 + 4 + (4 + 5) + 4 + 8, 5>},
    {"SauvegardeDodudadiv",
     &Verifier<TParametresSauvegardeDodudadiv, RemplirSauvegardeDe, 1 + 4 + (4 + 5) + 4 + 8, 5>},
    {"Site", &Verifier<TParametresSite, RemplirSite, 2 * 4 + 6 + 6 * 4 + 2 * 4 + 2 * 4, 5>},
    {"Statistiques", &Verifier<TParametresStatistiques, RemplirStatistiques, 2, 2>},
};

} // namespace

TEST(BlocsDeclares, FormeCommune) {
    for (const CasBloc &c : cas) {
        // The expectations sit in a shared template, so their line alone would not say which block
        // failed; the trace adds its name to each failure of this turn.
        SCOPED_TRACE(c.Nom);
        c.Verifier();
    }
}
