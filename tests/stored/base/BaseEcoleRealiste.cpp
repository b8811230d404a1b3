/*
 * Fills a school base with linked, repeatable rows in proportion to the number of pupils, then
 * gives rows to stored tables that are still empty. AppuisBaseEcoleRealiste comes first: it makes
 * the logins, the external file and the user copy that BaseEcoleRealiste refers to, and returns
 * the teachers as records not yet created. BaseEcoleRealiste builds from the bottom up, keeping
 * the numbers returned by Creer for the relations that follow. CompleterTablesVides works from the
 * tables' descriptions instead of named fields, points references at live rows and drops a row
 * that its stored form cannot write.
 */
#include "stored/base/BaseEcoleRealiste.h"

#include "stored/NetBaseEcoleEssai.h"
#include "stored/base/NetBaseVuz.h"
#include "stored/professeurs/NetViolation.h"

#include "school/agenda/Rencontre.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationDossierProgression.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/communication/Alerte.h"
#include "school/communication/DocumentCasier.h"
#include "school/communication/Postit.h"
#include "school/communication/SMSEnvoye.h"
#include "school/communication/SignatureEMail.h"
#include "school/communication/StatsPageInternet.h"
#include "school/communication/StatsUtilisateurInternet.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/LienUtile.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/ModaliteGEP.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/cours/RelationCours.h"
#include "school/cours/RelationDisciplineStructurePRV.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/cours/RelationServicesPrevisionnels.h"
#include "school/cours/RelationSimulationMatiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/cours/StructurePRV.h"
#include "school/echanges/SourceImportAuto.h"
#include "school/eleves/CommentaireOrientation.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/eleves/Diplome.h"
#include "school/eleves/DossierMedical.h"
#include "school/eleves/EleveGEP.h"
#include "school/eleves/InfoMedicale.h"
#include "school/eleves/LV1.h"
#include "school/eleves/MEFStat4GEP.h"
#include "school/eleves/MotifDeSortie.h"
#include "school/eleves/Mutuelle.h"
#include "school/eleves/Provenance.h"
#include "school/eleves/RaisonNonCotisationMutuelle.h"
#include "school/eleves/RelationDossierInfoMedical.h"
#include "school/enseignements/IManuel.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SousMatiere.h"
#include "school/enseignements/SurMatiere.h"
#include "school/etablissement/CollecteurTaxeApprentissage.h"
#include "school/etablissement/FichierExterne.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/Signature.h"
#include "school/familles/Bourse.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/DomaineProfessionnel.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/Entreprise.h"
#include "school/familles/Famille.h"
#include "school/familles/FonctionEntreprise.h"
#include "school/familles/LienParente.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/familles/Profession.h"
#include "school/familles/RelationBourseEleve.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationNiveauPeriodeNotation.h"
#include "school/familles/Situation.h"
#include "school/familles/SousFamille.h"
#include "school/familles/TaxeApprentissage.h"
#include "school/horaires/PreselectionSemaine.h"
#include "school/horaires/RegroupementPeriode.h"
#include "school/horaires/RelationRegroupementPeriodePeriodeCalendrier.h"
#include "school/horaires/Sequence.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/notation/AppreciationGenerique.h"
#include "school/notation/Devoir.h"
#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/notation/FamilleGenerique.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationNiveauPalier.h"
#include "school/notation/Simulation.h"
#include "school/personnels/AHE.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/DisciplineGEP.h"
#include "school/personnels/Indemnite.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/personnels/PoleDisciplinaire.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationClassePrevPP.h"
#include "school/professeurs/RelationCoordinateurPoleDisciplinaire.h"
#include "school/professeurs/RelationProfAHE.h"
#include "school/professeurs/RelationProfNiveau.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"
#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRelationRepasAliment.h"
#include "school/restauration/InternetRepas.h"
#include "school/stages/AnneePrecedente.h"
#include "school/stages/DatesSession.h"
#include "school/stages/Devise.h"
#include "school/stages/Metier.h"
#include "school/stages/RelationEntrepriseMetier.h"
#include "school/stages/RelationProfessionSituation.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/Stage.h"
#include "school/stages/SujetDeStage.h"
#include "school/stages/TypeDeStage.h"
#include "school/suivi/InfosLivretScolaireEleve.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/RelationOrientationNiveau.h"
#include "school/suivi/RelationSpecialiteOption.h"
#include "school/suivi/Specialite.h"
#include "school/suivi/VisiteMedicale.h"
#include "school/synchro/SourceIdentifiant.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/ActeMedical.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/LettreTypeCP.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/QCM.h"
#include "school/viescolaire/RelationActeMedicalPassageInfirmerie.h"
#include "school/viescolaire/RelationObservationIndividu.h"
#include "school/viescolaire/RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SymptomeMedical.h"

#include "data/net/NetXi.h"
#include "data/tables/references/Referencement.h"

#include "core/types/InfoChamp.h"

#include <QHash>

#include <algorithm>

// The emoji takes two UTF-16 units, so a narrower encoding would not bring this text back
// unchanged from the encrypted table it is stored in.
const QString KCommentaireMedicalRealiste = QStringLiteral("Asthme d'effort, Ventoline ® 😷");

namespace {

// One teacher for fifteen pupils, rounded down: 100 pupils give 6. The floor of 2 keeps the list
// non-empty in a small base, since the code below calls first() on it and divides by its size.
int32_t NombreProfesseurs(int32_t ANombreEleves) { return std::max(2, ANombreEleves / 15); }
// 200 pupils give 4; up to 149 the result is 2.
int32_t NombrePersonnels(int32_t ANombreEleves) { return std::max(2, ANombreEleves / 50); }
// Rounds up: 100 pupils give 124 / 25 = 4 classes and 101 give 5. The floor of 2 matters for the
// groups, which take the classes in pairs.
int32_t NombreClasses(int32_t ANombreEleves) { return std::max(2, (ANombreEleves + 24) / 25); }
// About 2.5 courses a pupil, as a secondary school has.
constexpr int32_t KCoursParClasse = 62;

// Taken in turn by index modulo 8, for teachers as for pupils, so the ninth pupil is called Léa
// again.
const QString KPrenoms[] = {QStringLiteral("Léa"),    QStringLiteral("Noé"),
                            QStringLiteral("Zoë"),    QStringLiteral("Maël"),
                            QStringLiteral("Inès"),   QStringLiteral("Anaïs"),
                            QStringLiteral("Jérôme"), QStringLiteral("Çelik")};

// The defaults are set before the two texts, so that the fields not named here hold what a new row
// of the table has.
uint32_t MatiereRealiste(TBaseEcoleEssai &ABase, const QString &ACode, const QString &ALibelle) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    return ABase.XiMatiere->Creer(m);
}

// The site is put to 0 after the defaults, so the room belongs to no site whatever the defaults
// propose.
uint32_t SalleRealiste(TBaseEcoleEssai &ABase, const QString &ANom) {
    TypeSalle s;
    ABase.XiSalle->ValeursParDefautDe(s);
    s.Nom = ANom;
    s.NumeroSite = 0;
    return ABase.XiSalle->Creer(s);
}

// Ties one resource to a course. AGenre says in which table ARessource is a number, so the two
// must agree: the same number under another genre would name a different row. The domain and the
// predefined alternation are the same for the links made here.
void LierRessource(TBaseEcoleEssai &ABase, uint32_t ACours, TypeGenreRessource AGenre,
                   uint32_t ARessource, uint32_t AMatiere) {
    TypeRelationCoursRessource r{};
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = TypeDomaine::FromArray({1, 62});
    r.NumeroAlternance = ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    r.NumeroMatiere = AMatiere;
    ABase.XiRelationCoursRessource->Creer(r);
}

} // namespace

// The teachers come back as records without rows: NouveauProfesseur prepares them and
// BaseEcoleRealiste creates them later, so their order here fixes the teacher indexes used there.
// With 100 pupils this gives 6 teachers and 2 staff logins.
TAppuisBaseEcoleRealiste AppuisBaseEcoleRealiste(TBaseEcoleEssai &ABase, int32_t ANombreEleves) {
    TAppuisBaseEcoleRealiste a;
    ABase.LoginEleves();
    for (int32_t i = 0; i < NombreProfesseurs(ANombreEleves); ++i)
        a.Professeurs.append(ABase.NouveauProfesseur(QStringLiteral("Müller %1").arg(i),
                                                     KPrenoms[i % std::size(KPrenoms)]));
    for (int32_t i = 0; i < NombrePersonnels(ANombreEleves); ++i)
        a.LoginsPersonnels.append(ABase.CreerAuthentifiant(QStringLiteral("personnel%1").arg(i)));
    // The number is kept for the e-mail signature that refers to this file.
    a.Fichier = ABase.XiFichierExterne->Creer(TypeFichierExterne{
        0, 1, QStringLiteral("signatures\\logo-été.png"), 10, QStringLiteral("ab")});
    // No users base stands behind the fixture: the copies name no user and no group, as they
    // read back.
    const uint32_t groupe = ABase.XiCopieGroupeUtilisateur->Creer(
        TypeCopieGroupeUtilisateur{0, QStringLiteral("Équipe de direction"), 0});
    // The group is created before the copy because the copy stores its number.
    a.Copie = ABase.XiCopieUtilisateur->Creer(
        TypeCopieUtilisateur{0, QStringLiteral("Bénard"), QStringLiteral("Éric"), 0, groupe});
    return a;
}

// Needs at least one pupil, one teacher and one staff login: the lists are read with first() or
// used as divisors without a test for emptiness. No random value is used, so the rows follow from
// the arguments and from what the base already holds. The order of the steps is tied to the
// numbers they pass on, as a row must exist before a relation can name it.
void BaseEcoleRealiste(TBaseEcoleEssai &ABase, const TAppuisBaseEcoleRealiste &AAppuis,
                       int32_t ANombreEleves) {
    TBaseEcoleEssai &b = ABase;
    // Later steps pick subjects by position: the exemptions take the last one, physical education,
    // and the forecast structures take positions 0 and 1. A subject added at the end would change
    // the exemptions.
    const QList<uint32_t> matieres{
        MatiereRealiste(b, QStringLiteral("FRA"), QStringLiteral("Français")),
        MatiereRealiste(b, QStringLiteral("MAT"), QStringLiteral("Mathématiques")),
        MatiereRealiste(b, QStringLiteral("HG"), QStringLiteral("Histoire-géographie")),
        MatiereRealiste(b, QStringLiteral("SVT"),
                        QStringLiteral("Sciences de la vie et de la Terre")),
        MatiereRealiste(b, QStringLiteral("EPS"), QStringLiteral("Éducation physique"))};
    QList<uint32_t> professeurs;
    // Keeps the order of the records, so that an index means the same teacher in both lists.
    for (const TypeProfesseur &p : AAppuis.Professeurs)
        professeurs.append(b.XiProfesseur->Creer(p));
    QList<uint32_t> personnels;
    for (qsizetype i = 0; i < AAppuis.LoginsPersonnels.size(); ++i) {
        TypePersonnel p;
        b.XiPersonnel->ValeursParDefautDe(p);
        p.Nom = QStringLiteral("Lefèvre %1").arg(i);
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = AAppuis.LoginsPersonnels[i];
        personnels.append(b.XiPersonnel->Creer(p));
    }
    const int32_t nombreClasses = NombreClasses(ANombreEleves);
    QList<uint32_t> classes, salles;
    for (int32_t i = 0; i < nombreClasses; ++i) {
        // Classes and rooms grow together and end with the same count; the first room is n°101.
        classes.append(CreerClasseStockable(b, QStringLiteral("3e É%1").arg(i + 1)));
        salles.append(SalleRealiste(b, QStringLiteral("Salle n°%1").arg(101 + i)));
    }
    QList<uint32_t> eleves;
    // The first names repeat after 8 pupils and the last argument after 700, so pupil 700 has
    // 39000 again; the surname carries the index and stays unique.
    for (int32_t i = 0; i < ANombreEleves; ++i)
        eleves.append(b.CreerEleve(QStringLiteral("Dupré %1").arg(i),
                                   KPrenoms[i % std::size(KPrenoms)], 39000 + i % 700));
    const uint32_t bourse =
        b.XiBourse->Creer(TypeBourse{0, QStringLiteral("BN"), QStringLiteral("Bourse"),
                                     QStringLiteral("Bourse nationale de collège"), true});
    for (int32_t i = 0; i < ANombreEleves; ++i) {
        // Cuts the pupils into consecutive blocks of nearly equal size: with 100 pupils and 4
        // classes, pupil 24 gives 96 / 100 = 0 and pupil 25 gives 1. As i stays below the divisor,
        // the index stays below the number of classes.
        b.XiRelationEleveClasseRattachement->Creer(TypeRelationEleveClasseRattachement{
            0, eleves[i], classes[i * nombreClasses / ANombreEleves], 45170, 0});
        if (i % 4 == 0)
            b.XiRelationBourseEleve->Creer(TypeRelationBourseEleve{0, bourse, eleves[i], 1.5});
    }
    for (int32_t c = 0; c < nombreClasses; ++c) {
        // The modulo keeps the index valid if the caller hands over fewer teachers than there are
        // classes; a teacher then heads several.
        b.XiRelationClassePP->Creer(
            TypeRelationClassePP{0, classes[c], professeurs[c % professeurs.size()]});
        for (const uint32_t m : matieres)
            b.XiRelationClasseMatiere->Creer(TypeRelationClasseMatiere{0, classes[c], m, 3});
    }
    // A group of two classes each, the courses of its class's last run given to it.
    QList<uint32_t> groupes;
    // The test on c + 1 leaves out the last class when their number is odd: five classes give one
    // group for 0 and 1 and one for 2 and 3, and class 4 has none. The group of class c is at c /
    // 2, which the courses below compare with the size of the list before using it.
    for (int32_t c = 0; c + 1 < nombreClasses; c += 2) {
        TypeGroupe g;
        b.XiGroupe->ValeursParDefautDe(g);
        g.NomTav = QStringLiteral("Latin É%1").arg(c / 2 + 1);
        g.NomDorvane = g.NomTav;
        g.NumeroNiveau = b.XiNiveau->NumeroNiveau3EME();
        const uint32_t groupe = b.XiGroupe->Creer(g);
        groupes.append(groupe);
        for (const int32_t k : {c, c + 1})
            b.XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, groupe, classes[k], TypeGenreRessource::Classe});
    }

    // The courses of a class in runs of five: a father with two children, then two plain ones.
    for (int32_t c = 0; c < nombreClasses; ++c) {
        // Lives on from one course to the next, so the children at positions 1 and 2 of a run find
        // the father made at position 0.
        uint32_t pere = 0;
        for (int32_t i = 0; i < KCoursParClasse; ++i) {
            const int32_t k = i % 5;
            TypeCours cours;
            b.XiCours->ValeursParDefautDe(cours);
            // Alternates 1, 2, 1, 2, 1 within a run.
            cours.Duree = 1 + k % 2;
            cours.NumeroMatiere = matieres[i % matieres.size()];
            // With 62 courses the last run stops after two: course 60 is a father and course 61
            // his child, so the last father of a class has a single child. These two are also the
            // courses for which i + 2 reaches 62 and which go to the group when the class has one.
            cours.Parente = k == 0 ? CoursPere : k <= 2 ? CoursFils : CoursSimple;
            const uint32_t n = b.XiCours->Creer(cours);
            if (k == 0) pere = n;
            // The relation stores the numbers of both ends, so it can be made only after the
            // child.
            if (k == 1 || k == 2) b.XiRelationCours->Creer(TypeRelationCours{0, pere, n});
            // The genre-dispatched resource: a class, or for the last courses a group.
            if (i + 2 >= KCoursParClasse && c / 2 < groupes.size())
                LierRessource(b, n, TypeGenreRessource::Groupe, groupes[c / 2],
                              cours.NumeroMatiere);
            else
                LierRessource(b, n, TypeGenreRessource::Classe, classes[c], cours.NumeroMatiere);
            // Counts on through the classes without starting again: with 6 teachers, the first
            // course of the second class is number 62 and takes teacher 2.
            LierRessource(b, n, TypeGenreRessource::Professeur,
                          professeurs[(c * KCoursParClasse + i) % professeurs.size()],
                          cours.NumeroMatiere);
            // The class index shifts the rooms, so with 4 rooms course 0 is in room 0 for class 0
            // and in room 1 for class 1.
            LierRessource(b, n, TypeGenreRessource::Salle, salles[(c + i) % salles.size()],
                          cours.NumeroMatiere);
        }
    }

    // E-mail signatures of each owner genre with a table, one standing for another.
    TXiSignatureEMail &signatures = *b.XiSignatureEMail;
    // The first signature is the most complete one, and its number is kept because the teacher's
    // signature refers to it through DefautRef.
    TypeSignatureEMailCP s{};
    s.GenreProprietaire_ = GIA_Personnel;
    s.NumeroProprietaire_ = personnels.first();
    s.Libelle = QStringLiteral("Vie scolaire");
    s.Texte = QStringLiteral("Cordialement,\nLa CPE — collège Émile-Zola");
    s.NumeroFichierExterne = AAppuis.Fichier;
    s.EstDefaut = true;
    s.NiveauPartage = 1;
    const uint32_t partagee = signatures.Creer(s);
    // Cleared before the record is used again; otherwise the text, the file and the default flag
    // of the previous signature would pass into the next.
    s = {};
    s.GenreProprietaire_ = GIA_Professeur;
    s.NumeroProprietaire_ = professeurs.first();
    s.Libelle = QStringLiteral("Professeur principal");
    s.DefautRef = partagee;
    signatures.Creer(s);
    s = {};
    s.GenreProprietaire_ = GIA_Utilisateur;
    s.NumeroProprietaire_ = AAppuis.Copie;
    s.Libelle = QStringLiteral("Secrétariat");
    s.Texte = QStringLiteral("Bien à vous");
    signatures.Creer(s);

    // Medical visits, an encrypted table: one by a member of staff, one by the administration.
    for (int32_t i = 0; i < std::min<int32_t>(ANombreEleves, 2); ++i) {
        TypeVisiteMedicale v = b.XiVisiteMedicale->Defaut();
        v.Date = 45003.5 + i;
        v.NumeroEleve = eleves[i];
        // Index 0 takes a member of staff with his number; index 1 takes the administration with
        // number 0, as it has no row to name.
        v.GenreIndividu = i ? GIA_Administratif : GIA_Personnel;
        v.NumeroIndividu = i ? 0 : personnels.first();
        // Gives 1.5 and 1.6, and the weights below are 45.25 and 46.25, so the two visits can be
        // told apart by their figures.
        v.Taille = 1.5 + i / 10.0;
        v.Poids = 45.25 + i;
        v.Commentaire = KCommentaireMedicalRealiste;
        b.XiVisiteMedicale->Creer(v);
    }

    // Absences of one pupil in ten, entered in turn by the administration and by a teacher,
    // under reasons of their own.
    QList<uint32_t> motifs;
    for (const QString &libelle : {QStringLiteral("Maladie"), QStringLiteral("Rendez-vous médical"),
                                   QStringLiteral("Événement familial")}) {
        TypeMotifAbsenceEleve m = b.XiMotifAbsenceEleve->Defaut();
        m.Libelle = libelle;
        motifs.append(b.XiMotifAbsenceEleve->Creer(m));
    }
    for (int32_t i = 0; i < ANombreEleves; i += 10) {
        TypeAbsenceEleve a = b.XiAbsenceEleve->Defaut();
        // Goes through 10, 20, 30, 40 and 50 as i grows by ten, then starts again; the end lies
        // three places further.
        a.PlaceDebut = uint32_t(10 + i % 50);
        a.PlaceFin = a.PlaceDebut + 3;
        a.NumeroEleve = eleves[i];
        // Moves on by one reason for each absence: pupils 0, 10 and 20 get the three reasons and
        // pupil 30 the first one again.
        a.NumeroMotif = motifs[(i / 10) % motifs.size()];
        a.Justification = QStringLiteral("Certificat n°%1").arg(i);
        // Pupils 10, 30, 50 and so on have a teacher as author; the others keep the author of the
        // default record.
        if ((i / 10) % 2) {
            a.GenreIndividu = GIA_Professeur;
            a.NumeroIndividu = professeurs[(i / 10) % professeurs.size()];
        }
        b.XiAbsenceEleve->Creer(a);
    }

    // Latenesses of one pupil in eight, by the administration or a teacher.
    TypeMotifRetard motifRetard{};
    motifRetard.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
    motifRetard.Libelle = QStringLiteral("Grève des bus");
    const uint32_t greve = b.XiMotifRetard->Creer(motifRetard);
    // Starts at 3, so the pupils are 3, 11, 19 and so on; a base of three pupils or fewer gets no
    // lateness.
    for (int32_t i = 3; i < ANombreEleves; i += 8) {
        TypeRetard r{};
        r.Place = uint32_t(20 + i % 40);
        r.NumeroEleve = eleves[i];
        // The same row serves as reason and as parent reason, so both references must come back
        // alike.
        r.NumeroMotif = r.NumeroMotifParent = greve;
        r.Duree = 10 + i % 20;
        r.DateEcheance = 45000.25;
        r.Justification = QStringLiteral("Réveil à 8 h");
        // Alternates over the step of eight: 3, 19 and 35 have a teacher, 11 and 27 the
        // administration, whose number stays 0 from the empty braces.
        if (i % 16 == 3) {
            r.GenreIndividu = GIA_Professeur;
            r.NumeroIndividu = professeurs[i % professeurs.size()];
        } else
            r.GenreIndividu = GIA_Administratif;
        b.XiRetard->Creer(r);
    }

    // Exemptions from physical education of one pupil in twelve, signed by his teacher.
    for (int32_t i = 5; i < ANombreEleves; i += 12) {
        TypeDispense d{};
        d.NumeroEleve = eleves[i];
        d.NumeroMatiere = matieres.last();
        d.PlaceDebut = 100;
        // Grows with the pupil, so the exemptions end at different places: 255 for pupil 5 and 267
        // for pupil 17.
        d.PlaceFin = uint32_t(250 + i);
        d.GenreIndividu = GIA_Professeur;
        d.NumeroIndividu = professeurs[i % professeurs.size()];
        d.Commentaire = QStringLiteral("Entorse à la cheville");
        // True for pupils 5 and 29, false for 17 and 41, so both values occur once there are 18
        // pupils.
        d.PresenceEnCoursObligatoire = i % 24 == 5;
        b.XiDispense->Creer(d);
    }

    // Text messages about one pupil in twenty, under a predefined template, and one to a
    // teacher with none.
    const TCardinalDynArray modeles = b.XiSMSType->TousLesNumeros();
    // Going 20 past the number of pupils adds exactly one turn beyond them, the message to the
    // teacher: with 100 pupils, 0 to 80 are pupils and 100 is that turn; with 50 pupils it is 60.
    for (int32_t i = 0; i < ANombreEleves + 20; i += 20) {
        TypeSMSEnvoyeCP m = b.XiSMSEnvoye->Defaut();
        m.DvSMID = QStringLiteral("R%1").arg(i);
        m.DateEnvoi = 45004.75 + i;
        const bool eleve = i < ANombreEleves;
        m.GenreCible_ = eleve ? GI_Eleve : GI_Professeur;
        m.NumeroCible = eleve ? eleves[i] : professeurs.first();
        m.NomCible = eleve ? QStringLiteral("Dupré %1").arg(i) : QStringLiteral("M. Müller");
        m.GenreDestinataire_ = GI_Responsable;
        m.NomDestinataire = QStringLiteral("Mme Gaëlle Dupré");
        m.TelDestinataire = QStringLiteral("0601020304");
        m.Texte = QStringLiteral("Votre enfant était absent à 8 h — merci de répondre");
        m.Etat = ES_SMSRecu;
        m.Cout = 0.07;
        m.ProduitEnvoyeur = PKV_TAV;
        // The base may hold no template; the pupils' messages then keep the default number, as the
        // teacher's does.
        if (eleve && !modeles.isEmpty()) m.NumeroSMSType = modeles.first();
        b.XiSMSEnvoye->Creer(m);
    }

    // Homework, one for each ten pupils, every other one for the whole class.
    for (int32_t i = 0; i < ANombreEleves; i += 10) {
        TypeTravailAFaire t = b.XiTravailAFaire->Defaut();
        t.Date = 45001.5 + i;
        t.Libelle = QStringLiteral("Exercice %1 p. 112 : « dérivées »").arg(i / 10 + 1);
        t.Titre = QStringLiteral("Mathématiques");
        t.NiveauDifficulte = ND_Difficile;
        t.Duree = TypeDuree{0.5};
        // The rank i / 10 is tested and not i itself, which is a multiple of ten and therefore
        // even throughout.
        t.PourTous = (i / 10) % 2 == 0;
        b.XiTravailAFaire->Creer(t);
    }

    b.XiVille->Creer(TypeVille{0, QStringLiteral("Saint-Étienne"), 0, QStringLiteral("42218")});
    // This town has an empty code where the first has one, so both forms are stored.
    b.XiVille->Creer(TypeVille{0, QStringLiteral("Genève"), 0, QString()});

    const uint32_t situation = b.XiSituation->Creer(
        TypeSituation{0, QStringLiteral("Marié(e)"), QStringLiteral("Marié"), QStringLiteral("2")});
    // The number is kept for the links to the forecast class and to a subject made further down.
    const uint32_t simulation = b.XiSimulation->Creer(
        TypeSimulation{0, QStringLiteral("Conseil de février"), professeurs.first()});
    b.XiSimulation->Creer(TypeSimulation{0, QStringLiteral("Sans professeur"), 0});

    // The length is given because the bytes contain a zero at the ninth place, where a constructor
    // looking for the end of the text would stop and lose the last two.
    b.XiSignature->Creer(TypeSignatureCP{0, OCE_Utilisateur, QStringLiteral("Principal adjoint"),
                                         QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)});

    b.XiDevise->Creer(TypeDevise{0, "JPY", "Yen", "392", "¥"});
    b.XiDevise->Creer(TypeDevise{0, "SEK", "Couronne suédoise", "752", "kr"});

    // Visits to the infirmary of one pupil in fifteen, the first ones accompanied by a
    // classmate, each with its acts and symptoms.
    const uint32_t pansement =
        b.XiActeMedical->Creer(TypeActeMedical{0, QStringLiteral("Pansement")});
    const uint32_t glace =
        b.XiActeMedical->Creer(TypeActeMedical{0, QStringLiteral("Poche de glace ❄")});
    const TCardinalDynArray symptomes = b.XiSymptomeMedical->TousLesNumeros();
    for (int32_t i = 1; i < ANombreEleves; i += 15) {
        TypePassageInfirmerie p{};
        p.NumeroEleve = eleves[i];
        p.HeureDepart = 45005.4 + i;
        // Derived from the departure, 0.02 of a day or about 29 minutes later, so the return
        // cannot come before it.
        p.HeureRetour = p.HeureDepart + 0.02;
        // Of 1, 16, 31 and so on, 1 alone is below 16: that visit has the preceding pupil as
        // companion and, further down, a second act. Starting at 1 is what makes the index i - 1
        // valid.
        p.NumeroAccompagnateur = i < 16 ? eleves[i - 1] : 0;
        p.Commentaire = QStringLiteral("Chute en récréation");
        p.HorsCours = i % 2 == 0;
        p.CommentaireConfidentiel = true;
        const uint32_t passage = b.XiPassageInfirmerie->Creer(p);
        b.XiRelationActeMedicalPassageInfirmerie->Creer(
            TypeRelationActeMedicalPassageInfirmerie{0, passage, pansement});
        if (i < 16)
            b.XiRelationActeMedicalPassageInfirmerie->Creer(
                TypeRelationActeMedicalPassageInfirmerie{0, passage, glace});
        // The symptoms are those the base came with, and first() needs a list that is not empty.
        if (!symptomes.isEmpty())
            b.XiRelationSymptomeMedicalPassageInfirmerie->Creer(
                TypeRelationSymptomeMedicalPassageInfirmerie{0, passage, symptomes.first()});
    }

    // Web connections of a pupil (two ranks), a teacher and a member of staff.
    TypeTableauFixeDeDomaineJour connexion;
    // Twelve different bits, from 1 << 3 = 8 to 1 << 14 = 16384, so a month stored in the wrong
    // place changes the comparison.
    for (int32_t mois = 0; mois < 12; ++mois) connexion.SetValeur(mois, 1u << (mois + 3));
    TXiStatsUtilisateurInternet &stats = *b.XiStatsUtilisateurInternet;
    stats.Creer(TypeStatsUtilisateurInternet{0, Espace_Eleve, eleves.first(), 0, connexion});
    // Same pupil and same space as the row above, with rank 1 and an empty table: the rank
    // separates the two.
    stats.Creer(TypeStatsUtilisateurInternet{0, Espace_Eleve, eleves.first(), 1, {}});
    stats.Creer(
        TypeStatsUtilisateurInternet{0, Espace_Professeur, professeurs.first(), 0, connexion});
    stats.Creer(
        TypeStatsUtilisateurInternet{0, Espace_Etablissement, personnels.first(), 0, connexion});

    // The forecast structures: a discipline's class structure, the third level's in a subject
    // with a weighting, and one with neither level nor discipline.
    TypeDiscipline discipline{};
    discipline.Nom = QStringLiteral("L1300");
    discipline.Libelle = QStringLiteral("Mathématiques");
    // Used by the class structure, by the first forecast structure and by the link between that
    // structure and the discipline.
    const uint32_t maths = b.XiDiscipline->Creer(discipline);
    b.XiStructureClassePrev->Creer(TypeStructureClassePrev{0, maths, 28, gdpDedoublee, 3});
    TypeStructureClassePrev sansDiscipline;
    b.XiStructureClassePrev->ValeursParDefautDe(sansDiscipline);
    b.XiStructureClassePrev->Creer(sansDiscipline);
    TypeStructurePRV prv{};
    prv.NumeroNiveau = b.XiNiveau->NumeroNiveau3EME();
    prv.NumeroMatiere = matieres[1];
    prv.NumeroSousMatiere = matieres[1];
    prv.NumeroDiscipline = maths;
    // The weighting is created while the record is filled, as its number is needed nowhere else.
    prv.NumeroPonderation = b.XiPonderation->Creer(TypePonderation{0, 40, 60, false});
    prv.DureeMEF = {4.5};
    prv.EffectifReel = ANombreEleves;
    prv.NombreClasses = nombreClasses;
    prv.NombreGroupes = 1;
    prv.GenreDuree = gdpDedoublee;
    prv.Modalite = Obligatoire;
    const uint32_t structurePRV = b.XiStructurePRV->Creer(prv);
    // The record is reused, so what is not reset stays: the second structure keeps the subject,
    // the weighting, the duration and the counts of the first, and loses its level and discipline.
    prv.NumeroNiveau = prv.NumeroDiscipline = 0;
    prv.NumeroSousMatiere = matieres[0];
    prv.GenreDuree = gdpReduite;
    prv.Modalite = SansModalite;
    b.XiStructurePRV->Creer(prv);

    // The families' and pupils' nomenclatures.
    const uint32_t profession =
        b.XiProfession->Creer(TypeProfession{0, QStringLiteral("Agriculteur exploitant"),
                                             QStringLiteral("Agriculteur"), QStringLiteral("10")});
    b.XiLienParente->Creer(TypeLienParente{0, QStringLiteral("Grand-mère"),
                                           QStringLiteral("Gd-mère"), QStringLiteral("30")});
    // This number, like those of the insurer, the tax collector and the trade below, is kept for
    // the company made near the end and for the rows that depend on it.
    const uint32_t domaine =
        b.XiDomaineProfessionnel->Creer(TypeDomaineProfessionnel{0, QStringLiteral("Hôtellerie")});
    b.XiFonctionEntreprise->Creer(TypeFonctionEntreprise{0, QStringLiteral("Chef de rang")});
    const uint32_t assurance = b.XiCompagnieAssurance->Creer(
        TypeCompagnieAssurance{0, QStringLiteral("Mutuelle Générale")});
    b.XiMutuelle->Creer(TypeMutuelle{0, QStringLiteral("Mutuelle des Étudiants")});
    b.XiMotifDeSortie->Creer(TypeMotifDeSortie{0, QStringLiteral("Déménagement"),
                                               QStringLiteral("Démén."), QStringLiteral("03")});
    b.XiProvenance->Creer(TypeProvenance{0, QStringLiteral("Collège privé sous contrat"),
                                         QStringLiteral("Privé"), QStringLiteral("12")});

    b.XiCommentaireOrientation->Creer(
        TypeCommentaireOrientation{0, QStringLiteral("Passage en seconde générale")});
    b.XiRaisonNonCotisationMutuelle->Creer(
        TypeRaisonNonCotisationMutuelle{0, QStringLiteral("Déjà couvert")});
    b.XiLV1->Creer(TypeLV1{0, QStringLiteral("Allemand")});
    b.XiMEFStat4GEP->Creer(TypeMEFStat4GEP{0, QStringLiteral("1003"), true});
    b.XiDiplome->Creer(TypeDiplome{0, QStringLiteral("50022137"),
                                   QStringLiteral("Certificat d'aptitude « cuisine »"),
                                   QStringLiteral("500"), QStringLiteral("CAP"), 2, 2019});
    const uint32_t collecteur = b.XiCollecteurTaxeApprentissage->Creer(
        TypeCollecteurTaxeApprentissage{0, QStringLiteral("Chambre de métiers")});
    // Linked to a calendar period further down, if the base holds one.
    const uint32_t regroupement =
        b.XiRegroupementPeriode->Creer(TypeRegroupementPeriode{0, QStringLiteral("Semestre été")});
    b.XiSequence->Creer(TypeSequence{0, QStringLiteral("S1"), 4, 2});
    b.XiDepartement->Creer(
        TypeDepartement{0, QStringLiteral("2A"), QStringLiteral("Corse-du-Sud")});
    b.XiPays->Creer(TypePays{0, QStringLiteral("AT"), QStringLiteral("Autriche"),
                             QStringLiteral("Autrichienne")});
    b.XiProvince->Creer(TypeProvince{0, QStringLiteral("QC"), QStringLiteral("Québec")});
    b.XiDisciplineGEP->Creer(
        TypeDisciplineGEP{0, QStringLiteral("L0422"), QStringLiteral("Allemand")});
    b.XiIndemnite->Creer(TypeIndemnite{0, QStringLiteral("Indemnité de suivi et d'orientation"),
                                       QStringLiteral("ISOE"), QStringLiteral("ISOE part fixe"),
                                       QStringLiteral("0207")});
    b.XiGroupeCompatibiliteEleve->Creer(
        TypeGroupeCompatibiliteEleve{0, QStringLiteral("Jumeaux séparés"), false});
    const uint32_t metier = b.XiMetier->Creer(TypeMetier{0, QStringLiteral("Pâtissier")});
    b.XiSujetDeStage->Creer(TypeSujetDeStage{0, QStringLiteral("Accueil en mairie")});
    const uint32_t option = b.XiOption->Creer(
        TypeOption{0, QStringLiteral("LATIN"), QStringLiteral("ALL2"), QString()});
    b.XiQCMEditeur->Creer(TypeQCMEditeur{0, QStringLiteral("Éditions du Lac")});
    b.XiModaliteGEP->Creer(TypeModaliteGEP{0, QStringLiteral("S"), true, false});
    TypeMateriel materiel{};
    materiel.Nom = QStringLiteral("Vidéoprojecteur");
    materiel.NombreDOccurrences = 3;
    materiel.Infos = QStringLiteral("Salle n°101 à 103");
    b.XiMateriel->Creer(materiel);

    // Past years, orientation, forecast classes and the web menus.
    const uint32_t niveau3e = b.XiNiveau->NumeroNiveau3EME();
    b.XiAnneePrecedente->Creer(
        TypeAnneePrecedente{0, QStringLiteral("Année 2023-2024"), 45170, 45473});
    b.XiEleveHistorique->Creer(TypeEleveHistorique{
        0, QStringLiteral("Dupré"), QStringLiteral("Anaïs"), 39100, QStringLiteral("070123456AB")});
    b.XiEleveHistorique->Creer(
        TypeEleveHistorique{0, QStringLiteral("Dupré"), QStringLiteral("Noé"), 0, QString()});
    b.XiClasseHistorique->Creer(TypeClasseHistorique{0, QStringLiteral("3e É1 2023"), niveau3e});
    b.XiProfesseurHistorique->Creer(
        TypeProfesseurHistorique{0, QStringLiteral("Müller"), QStringLiteral("Jérôme"), 0});
    b.XiPersonnelHistorique->Creer(
        TypePersonnelHistorique{0, QStringLiteral("Lefèvre"), QStringLiteral("Zoë"), 0, 0});
    b.XiJourFerie->Creer(TypeJourFerie{0, 45231, 45231, QStringLiteral("Toussaint")});
    b.XiDemiJourneeFermeeDEP->Creer(TypeDemiJourneeFermeeDEP{0, 45240, TypeDemiJournee::ApresMidi});
    b.XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, QStringLiteral("Thalès"),
                                                 QStringLiteral("Théorème de Thalès — énoncé")});
    // Orientation, speciality and option form a chain: the speciality stores the orientation's
    // number and the relation after it joins speciality and option, so the order of these steps
    // cannot be changed.
    const uint32_t orientation =
        b.XiOrientation->Creer(TypeOrientation{0, QStringLiteral("Seconde générale"), CycleLong});
    b.XiRelationOrientationNiveau->Creer(
        TypeRelationOrientationNiveau{0, niveau3e, orientation, 0});
    const uint32_t specialite = b.XiSpecialite->Creer(TypeSpecialite{
        0, QStringLiteral("Langues anciennes"), orientation, 0, QStringLiteral("LCA")});
    b.XiRelationSpecialiteOption->Creer(TypeRelationSpecialiteOption{0, specialite, option});
    const uint32_t classePrev =
        b.XiClassePrev->Creer(TypeClassePrev{0, QStringLiteral("2de Prév"), niveau3e, false});
    // Forecast services of that class: a father, its own father as every read one is, and its
    // two children.
    TypeServicePrevisionnel service;
    b.XiServicePrevisionnel->ValeursParDefautDe(service);
    service.NumeroClassePrev = classePrev;
    service.NumeroMatiere = matieres[0];
    service.EstPere = true;
    service.NombreDeFils = 2;
    service.Effectif = 28;
    service.DureeClasse = TypeDuree{4.5};
    const uint32_t servicePere = b.XiServicePrevisionnel->Creer(service);
    // The father can name himself only once he has a number, so he is created, read again and
    // modified. Reading him again keeps what the table may have set in the row at its creation,
    // which the local record does not hold.
    service = *b.XiServicePrevisionnel->GetArticleExistant(servicePere);
    service.NumeroServicePere = servicePere;
    b.XiServicePrevisionnel->Modifier(servicePere, service);
    // The children start from the father's record and so already point to him through
    // NumeroServicePere. They have 14 pupils apiece, half of his 28, and split durations of 1.5
    // and 2.5.
    for (int32_t k = 0; k < 2; ++k) {
        // The record was copied from the father's row, so its identifier is cleared before it
        // becomes a new row.
        service.Ident = 0;
        service.EstPere = false;
        service.NombreDeFils = 0;
        service.Effectif = 14;
        service.DureeDedoublee = TypeDuree{1.5 + k};
        const uint32_t fils = b.XiServicePrevisionnel->Creer(service);
        // The parentage is held twice, in NumeroServicePere and in this relation, and the two must
        // agree.
        b.XiRelationServicesPrevisionnels->Creer(
            TypeRelationServicesPrevisionnels{0, servicePere, fils});
    }
    b.XiRelationSimulationClassePrev->Creer(
        TypeRelationSimulationClassePrev{0, simulation, classePrev, true, false, tmFille});
    b.XiRelationSimulationMatiere->Creer(
        TypeRelationSimulationMatiere{0, simulation, matieres[2], crAge});
    b.XiSousMatiere->Creer(TypeSousMatiere{0, matieres[0], QStringLiteral("Grammaire")});
    b.XiSurMatiere->Creer(TypeSurMatiere{0, QStringLiteral("Sciences"), OCSMA_Utilisateur});
    const uint32_t alignement =
        b.XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, matieres[4], 0x3366CC});
    b.XiAlignementMatierePrevisionnel->Creer(
        TypeAlignementMatierePrevisionnel{0, matieres[4], alignement});
    b.XiRelationProfessionSituation->Creer(
        TypeRelationProfessionSituation{0, profession, situation});
    b.XiSourceIdentifiant->Creer(TypeSourceIdentifiant{0, QStringLiteral("Annuaire académique"),
                                                       QStringLiteral("ac-42"), gsiPartenaire});
    // Dish and menu are separate rows joined by a third one, which is why both numbers are kept.
    const uint32_t aliment =
        b.XiInternetAliment->Creer(TypeInternetAliment{0, QStringLiteral("Crème brûlée"), Dessert});
    const uint32_t repas = b.XiInternetRepas->Creer(
        TypeInternetRepas{0, 45006, RepasMidi, QStringLiteral("Menu de Noël"), true});
    b.XiInternetRelationRepasAliment->Creer(TypeInternetRelationRepasAliment{0, repas, aliment});

    // Teaching plans, the teachers' levels and textbooks, skill levels, imports and links.
    const uint32_t progression = b.XiProgression->Creer(
        TypeProgression{0, QStringLiteral("Progression de 3e — géométrie"), niveau3e, matieres[1],
                        QStringLiteral("BO n°31"), true, false});
    // A teacher's count of classes and hours at a level are worked out, never stored.
    b.XiRelationProfNiveau->Creer(
        TypeRelationProfNiveau{0, professeurs.first(), niveau3e, 1, 4, 0, TypeDuree{}, true});
    b.XiIManuel->Creer(TypeIManuel{0, professeurs.last(), QStringLiteral("Maths 3e — cycle 4"),
                                   QStringLiteral("9782091719856"),
                                   QStringLiteral("https://manuels.example.fr/couv.png"), true,
                                   45002.5, 1});
    const uint32_t palier = b.XiPalier->Creer(
        TypePalier{0, QStringLiteral("Cycle 4 « approfondissement »"), 1, OCPA_Utilisateur});
    b.XiRelationNiveauPalier->Creer(TypeRelationNiveauPalier{0, niveau3e, palier});
    b.XiExecutionDevoirKiosque->Creer(
        TypeExecutionDevoirKiosque{0, 45010, 45020, QStringLiteral("{\"id\":7}"),
                                   QStringLiteral("https://kiosque.example.fr/s")});
    const uint32_t ahe = b.XiAHE->Creer(TypeAHE{
        0, QStringLiteral("HSE"), QStringLiteral("Heures sup."),
        QStringLiteral("Heures supplémentaires effectives"), TypeGenreAHE::Academie, false});
    TypeSourceImportAuto source{};
    source.TypeDonnees = QStringLiteral("Élèves");
    source.DateDImport = 45008.25;
    // The count of good lines is the last run's, never stored.
    source.SansErreur = true;
    source.CheminFichier = QStringLiteral("D:\\Imports\\été");
    source.NomFichier = QStringLiteral("élèves.xml");
    source.DateModifFichier = 45007.5;
    b.XiSourceImportAuto->Creer(source);
    TypeFamille famille{};
    famille.Nom = QStringLiteral("Sorties pédagogiques");
    // The family is created inside the argument, so its number exists when the sub-family is made.
    b.XiSousFamille->Creer(
        TypeSousFamille{0, QStringLiteral("Musées"), b.XiFamille->Creer(famille)});
    TypeLienUtile lien{};
    lien.Libelle = QStringLiteral("Espace numérique");
    lien.URL = QStringLiteral("https://ent.example.fr/é");
    lien.Commentaire = QStringLiteral("Accès élèves et parents");
    lien.Ordre = 1;
    b.XiLienUtile->Creer(lien);
    b.XiStatsPageInternet->Creer(
        TypeStatsPageInternet{0, Onglet_General_Notes, Espace_Eleve, 45007, 12, 30, 0.0125});
    TypeDossierMedical dossier{};
    dossier.NomMedecin = QStringLiteral("Dr Gaëlle Bénard");
    dossier.HospitatlisationAutorise = true;
    dossier.Commentaire = QStringLiteral("Allergie à l'arachide");
    dossier.Confidentiel = true;
    const uint32_t dossierMedical = b.XiDossierMedical->Creer(dossier);
    const TCardinalDynArray infos = b.XiInfoMedicale->TousLesNumeros();
    // Depends on the rows the base came with: without medical information the record made above
    // stays unlinked.
    if (!infos.isEmpty())
        b.XiRelationDossierInfoMedical->Creer(
            TypeRelationDossierInfoMedical{0, dossierMedical, infos.first(), 45300, true});

    b.XiPreselectionSemaine->Creer(TypePreselectionSemaine{0, QStringLiteral("Semaines impaires"),
                                                           TypeDomaine::FromArray({1, 3, 5, 7})});
    b.XiCalendrier->Creer(
        TypeCalendrier{0, QStringLiteral("Calendrier semestriel"), Semestriel, 7});
    b.XiRelationClassePrevPP->Creer(TypeRelationClassePrevPP{0, classePrev, professeurs.first()});
    b.XiRelationProfAHE->Creer(TypeRelationProfAHE{0, ahe, professeurs.last(), TypeDuree{1.5}});
    // Names the first forecast structure, whose number was kept before its record was reused for
    // the second.
    b.XiRelationDisciplineStructurePRV->Creer(TypeRelationDisciplineStructurePRV{
        0, structurePRV, 1, maths, TypeGenreStructure::GS_Groupe});
    b.XiPostit->Creer(TypePostit{0, GIA_Professeur, professeurs.first(),
                                 QStringLiteral("Réunion à 17 h en salle n°101")});
    // The administration has no row, so its note goes with number 0, unlike the teacher's above.
    b.XiPostit->Creer(TypePostit{0, GIA_Administratif, 0, QStringLiteral("Clés du CDI")});
    const uint32_t familleGenerique = b.XiFamilleGenerique->Creer(
        TypeFamilleGenerique{0, TypeGenreFamilleGenerique::Conseil, professeurs.first(),
                             QStringLiteral("Félicitations")});
    b.XiAppreciationGenerique->Creer(TypeAppreciationGenerique{
        0, familleGenerique, QStringLiteral("Très bon trimestre, continuez ainsi !"), 0});
    // Both folders belong to the same teaching plan, and the relation below takes the chapter
    // first and the one beneath it second.
    const uint32_t chapitre = b.XiDossierProgression->Creer(
        TypeDossierProgression{0, progression, QStringLiteral("Chapitre 1 : Thalès"), 1});
    const uint32_t sousChapitre = b.XiDossierProgression->Creer(
        TypeDossierProgression{0, progression, QStringLiteral("Réciproque"), 2});
    b.XiRelationDossierProgression->Creer(
        TypeRelationDossierProgression{0, chapitre, sousChapitre, 1});
    b.XiAlerte->Creer(TypeAlerte{0, 0, true, true});

    // Links to the rows every base is made with: the first of each table.
    const auto premier = [](const TCardinalDynArray &ANumeros) {
        // 0 names no row, so the tests below skip a link whose target table is empty instead of
        // asking for a first row that is not there.
        return ANumeros.isEmpty() ? 0u : ANumeros.first();
    };
    // A level's group of subjects keeps only its references: its order is a new row's.
    if (const uint32_t m = premier(b.XiMetaMatiere->TousLesNumeros())) {
        TypeRelationNiveauMetaMatiere r;
        b.XiRelationNiveauMetaMatiere->ValeursParDefautDe(r);
        r.NumeroNiveau = niveau3e;
        r.NumeroMetaMatiere = m;
        b.XiRelationNiveauMetaMatiere->Creer(r);
    }
    if (const uint32_t p = premier(b.XiPeriodeNotation->TousLesNumeros())) {
        TypeRelationNiveauPeriodeNotation r{};
        r.NumeroNiveau = niveau3e;
        r.NumeroPeriodeNotation = p;
        b.XiRelationNiveauPeriodeNotation->Creer(r);
    }
    if (const uint32_t p = premier(b.XiPeriodeCalendrier->TousLesNumeros()))
        b.XiRelationRegroupementPeriodePeriodeCalendrier->Creer(
            TypeRelationRegroupementPeriodePeriodeCalendrier{0, regroupement, p});
    if (const uint32_t p = premier(b.XiPoleDisciplinaire->TousLesNumeros()))
        b.XiRelationCoordinateurPoleDisciplinaire->Creer(
            TypeRelationCoordinateurPoleDisciplinaire{0, p, professeurs.last()});
    if (const uint32_t o = premier(b.XiObservation->TousLesNumeros()))
        b.XiRelationObservationIndividu->Creer(
            TypeRelationObservationIndividu{0, o, GIA_Professeur, professeurs.first()});
    if (const uint32_t t = premier(b.XiTypeDeStage->TousLesNumeros())) {
        b.XiSessionDeStageHistorique->Creer(
            TypeSessionDeStageHistorique{0, QStringLiteral("Stage d'observation 3e"), t, 2023});
        TypeSessionDeStage session{};
        session.Libelle = QStringLiteral("Stage d'observation — février");
        session.NumeroTypeDeStage = t;
        session.AvecAbsenceRessource = true;
        // The session is created inside this record, which is how its dates can name it at once.
        b.XiDatesSession->Creer(
            TypeDatesSession{0, b.XiSessionDeStage->Creer(session), 45330, 45334});
    }
    const TCardinalDynArray sites = b.XiSite->TousLesNumeros();
    // A journey needs two ends, so a base with fewer than two sites gets none.
    if (sites.size() >= 2)
        b.XiTrajetSite->Creer(TypeTrajetSite{0, sites[0], sites[1], TypeDuree{0.25}});

    // A company taking interns, with its trade and its apprenticeship tax.
    TypeEntreprise entreprise{};
    // In the working subset, as a new or a read company is.
    entreprise.EstExtrait = true;
    entreprise.RaisonSociale = QStringLiteral("Pâtisserie Gaëlle & fils");
    entreprise.NumeroDomaineProfessionnel = domaine;
    entreprise.Commentaire = QStringLiteral("Accueille des élèves de 3e");
    entreprise.NoSIRET = QStringLiteral("73282932000074");
    entreprise.NoAPE = QStringLiteral("1071C");
    entreprise.NumeroCompagnieAssurance = assurance;
    entreprise.PoliceAssurance = QStringLiteral("RC-2024-118");
    entreprise.AccepteStagiaires = true;
    entreprise.NombreMaxStagiaire = 2;
    entreprise.DateCreation = 44900.5;
    entreprise.DateDerniereModification = 45001.25;
    // The trade link and the tax store this number, so they come after the company.
    const uint32_t societe = b.XiEntreprise->Creer(entreprise);
    b.XiRelationEntrepriseMetier->Creer(TypeRelationEntrepriseMetier{0, societe, metier});
    TypeTaxeApprentissage taxe{};
    taxe.NumeroEntreprise = societe;
    taxe.Annee = 2024;
    taxe.Montant = 1250.5;
    taxe.Effectif = 4;
    taxe.NumeroCollecteurTaxeApprentissage = collecteur;
    b.XiTaxeApprentissage->Creer(taxe);

    // Two halves of the first class, cut by one partition.
    TypePartition partition;
    b.XiPartition->ValeursParDefautDe(partition);
    partition.NumeroClasse = classes.first();
    partition.Nom = QStringLiteral("Demi-classes é");
    const uint32_t demiClasses = b.XiPartition->Creer(partition);
    for (const QString &nom : {QStringLiteral("Groupe Α"), QStringLiteral("Groupe Ω")}) {
        TypePartieDeClasse partie;
        b.XiPartieDeClasse->ValeursParDefautDe(partie);
        // Class and partition are both written in a half, and they must agree: the partition made
        // above belongs to this same first class.
        partie.NumeroClasse = classes.first();
        partie.NumeroPartition = demiClasses;
        partie.Nom = nom;
        b.XiPartieDeClasse->Creer(partie);
    }
}

namespace {

// What a table's reading sets or leaves out, given to its generic rows before they are made, so
// that a row reads back as it was made. AProfesseur is a live teacher, an author every author
// reference's stored form accepts.
using TAjustementLigne = void (*)(TBaseViVur &ABase, void *ARecord, uint32_t AProfesseur);

// An unchecked cast from the untyped record: T must be the record type of the table under whose
// name the adjustment is filed.
template <class T> T &Ligne(void *ARecord) { return *static_cast<T *>(ARecord); }

// The stored forms of these authors keep a staff member or a teacher alone.
void AuteurProfesseur(TypeGenreIndividuAuteur &AGenre, uint32_t &ANumero, uint32_t AProfesseur) {
    // Genre and number change together, since a number of one table under the genre of another
    // would name the wrong row.
    AGenre = GIA_Professeur;
    ANumero = AProfesseur;
}

// Looked up by the name of the stored table. A table without an entry gives a null pointer from
// value(), which CreerLigneGenerique takes as nothing to adjust. The lambdas capture nothing,
// which is what lets them convert to plain function pointers. They run after the texts, integers
// and references are filled, so their values prevail.
const QHash<QString, TAjustementLigne> KAjustementsLignes{
    // A read template, incident, council, test or internship is in or out of the working
    // subset as its reading places it.
    {QStringLiteral("LETTRETYPE"),
     [](TBaseViVur &, void *r, uint32_t) { Ligne<TypeLettreTypeCP>(r).EstExtrait = true; }},
    {QStringLiteral("CONSEILDECLASSE"),
     [](TBaseViVur &, void *r, uint32_t) { Ligne<TypeConseilDeClasse>(r).EstExtrait = false; }},
    {QStringLiteral("DEVOIR"),
     [](TBaseViVur &, void *r, uint32_t) {
         TypeDevoir &d = Ligne<TypeDevoir>(r);
         d.EstExtraitListe = true;
         d.EstExtraitPeriode = false;
     }},
    {QStringLiteral("STAGE"),
     [](TBaseViVur &, void *r, uint32_t) { Ligne<TypeStage>(r).EstExtrait = false; }},
    {QStringLiteral("INCIDENT"),
     [](TBaseViVur &, void *r, uint32_t p) {
         TypeIncident &i = Ligne<TypeIncident>(r);
         i.EstExtrait = true;
         // The generic filling may have picked an author genre that the stored form does not keep,
         // so the three authors are overwritten with the live teacher.
         AuteurProfesseur(i.GenreRapporteur, i.NumeroRapporteur, p);
         AuteurProfesseur(i.GenreIndividuVU, i.NumeroIndividuVU, p);
         AuteurProfesseur(i.GenreIndividuRA, i.NumeroIndividuRA, p);
     }},
    {QStringLiteral("INFOSLIVRETSCOLAIREELEVE"),
     [](TBaseViVur &, void *r, uint32_t p) {
         TypeInfosLivretScolaireEleve &l = Ligne<TypeInfosLivretScolaireEleve>(r);
         int32_t rang = 0;
         // The three blocks are walked through by pointer, so the changes land in the record
         // itself. The rank is raised inside the text, before the date uses it: the texts carry 1
         // to 3 and the dates are 45101 to 45103.
         for (TInfosAvisCommentaire *c :
              {&l.InfosAvisCommentaireCE, &l.InfosAvisCommentaireEngagement,
               &l.InfosAvisCommentaireInvestissement}) {
             AuteurProfesseur(c->GenreIndividu, c->NumeroIndividu, p);
             c->Commentaire =
                 QStringLiteral("Avis n°%1 : très impliqué · élève sérieux").arg(++rang);
             c->DateCommentaire = 45100 + rang;
         }
     }},
    // Worked out on reading: an infringement's subject constraint exists only for the
    // diagnostics of a class or a part that have one; a course's father comes from the
    // course relations.
    {QStringLiteral("VIOLATION"),
     [](TBaseViVur &, void *r, uint32_t) {
         TypeIdentiteViolation &i = Ligne<TypeViolation>(r).FIdentite;
         // Both conditions must hold for the constraint number to stay: a genre other than class
         // or part clears it whatever the diagnostic, and so does a diagnostic without a subject
         // constraint.
         const bool classe = i.FGenreRessource == TypeGenreRessource::Classe ||
                             i.FGenreRessource == TypeGenreRessource::PartieDivision;
         if (!classe || !TNetViolation::DiagnosticAvecContrainteMatiere(i.FDiagnostic))
             i.FNumeroContrainteMatiere = 0;
     }},
    {QStringLiteral("RELATIONVIOLATIONCOURS"),
     [](TBaseViVur &b, void *r, uint32_t) {
         TypeRelationViolationCours &v = Ligne<TypeRelationViolationCours>(r);
         // Derived from the course that the generic filling has just chosen, so that the two
         // fields agree with the course relations of this base.
         v.FNumeroCoursPere = b.XiRelationCours->CoursPereOuLuiMeme(v.FNumeroCours);
         TypeContributionViolation &c = v.FContribution;
         // Without an accomplice the number is 0 and so is that of its father; the relations are
         // consulted just for a real number.
         c.FNumeroPereDeCompliceEsclave =
             c.FNumeroCompliceEsclave
                 ? b.XiRelationCours->CoursPereOuLuiMeme(c.FNumeroCompliceEsclave)
                 : 0;
     }},
    // Fields the stored layouts do not hold: a locker document's physical address and kiosk
    // data, a teacher import's maiden name, a pupil import's national number, a meeting's
    // failure reason.
    {QStringLiteral("DOCUMENTCASIER"),
     [](TBaseViVur &, void *r, uint32_t) {
         TypeLienExterne &l = Ligne<TypeDocumentCasier>(r).LienExterne;
         l.AdressePhysique.clear();
         l.DataLienKiosque.clear();
         // The file number stays just for a document that is a file; under another nature the
         // generic filling may have set one that would not read back.
         if (l.NatureDocument != DJ_Fichier) l.NumeroFichierExterne = 0;
     }},
    {QStringLiteral("PROFESSEURGEP"),
     [](TBaseViVur &, void *r, uint32_t) {
         TypeProfesseurGEP &p = Ligne<TypeProfesseurGEP>(r);
         p.NomJeuneFille.clear();
         p.NumeroGrade = p.NumeroFonctionProf = 0;
     }},
    {QStringLiteral("ELEVEGEP"),
     [](TBaseViVur &, void *r, uint32_t) {
         TypeEleveGEP &e = Ligne<TypeEleveGEP>(r);
         e.IdentSconet = e.NumeroCoordonneesMemoire = 0;
         e.NumeroBEA.clear();
         e.NumeroRNIE.clear();
     }},
    {QStringLiteral("RENCONTRE"),
     [](TBaseViVur &, void *r, uint32_t) {
         TypeRencontre &m = Ligne<TypeRencontre>(r);
         // Both go back to 0 because the generic integers may have given them a value.
         m.RaisonEchec = 0;
         m.NonUrgence = 0;
     }},
};

// What a live creation changes elsewhere and a reading does not: a council created brings its
// course into the domain and out of the subset, fields the course's stored form leaves at
// their initial values; the course is given them back, as a read base holds it.
void ApresCreationConseil(TBaseViVur &ABase, uint32_t AConseil) {
    // Expects a council that exists and names a live course, as neither pointer is tested. The
    // course is copied whole, two of its fields are replaced and the copy is written back, so this
    // function leaves its other fields as they were.
    const uint32_t numero = ABase.XiConseilDeClasse->GetArticleExistant(AConseil)->NumeroCours;
    TypeCours cours = *ABase.XiCours->GetArticleExistant(numero);
    TypeCours initial;
    // This record supplies two initial values and is not created as a row.
    ABase.XiCours->InitialiserArticleLu(&initial);
    cours.DansDomaine = initial.DansDomaine;
    cours.EstExtrait = initial.EstExtrait;
    ABase.XiCours->Modifier(numero, cours);
}

// Points AReference of ARecord at a live row it accepts, from the ADecalage-th row of its
// target on; by genre, from the ADecalage-th genre value on, the first whose table has such a
// row. False, the field left at 0, when no row is accepted.
bool PointerReference(const TReferencement &AReference, void *ARecord, int32_t ADecalage) {
    // Tries one table, the one to which the record's present genre leads; a null target means that
    // there is none to try.
    const auto pointer = [&] {
        TXiClientServeur_ *cible = AReference.Cible(ARecord);
        if (!cible) return false;
        const TCardinalDynArray numeros = cible->TousLesNumeros();
        for (qsizetype i = 0; i < numeros.size(); ++i) {
            // Wraps round, so the search can start anywhere and still see the whole table: with 5
            // rows and an offset of 7 the order is 2, 3, 4, 0, 1. For an empty table the body does
            // not run, so there is no division by zero.
            const uint32_t n = numeros[(ADecalage + i) % numeros.size()];
            // The list gives numbers while a reference may hold an identifier, hence the
            // conversion. The value is written before the test because EstValide judges the record
            // as it stands.
            AReference.SetValeur(ARecord, AReference.ParIdent() ? cible->IdentDeNumero(n) : n);
            if (AReference.EstValide(ARecord)) return true;
        }
        // Takes back the last row that was tried and rejected.
        AReference.SetValeur(ARecord, 0);
        return false;
    };
    const TInfoChamp *champGenre = AReference.ChampGenre();
    if (!champGenre) return pointer();
    const TInfoType &genre = *champGenre->Info;
    void *valeurGenre = static_cast<uint8_t *>(ARecord) + champGenre->FOffset;
    // Kept for the case in which no genre gives a row; it is then written back below.
    const int64_t initial = genre.LireOrdinal(valeurGenre);
    // A genre's values are few; a wide one is tried on its first values only.
    const int64_t nombre = std::min<int64_t>(genre.Maximum - genre.Minimum + 1, 64);
    // With ten genres from 0 and an offset of 9 the order is 9, 0, 1 and so on. The genre must be
    // in the record before pointer() runs, since the target table depends on it; the first one
    // that works is left in place.
    for (int64_t i = 0; i < nombre; ++i) {
        genre.EcrireOrdinal(valeurGenre, genre.Minimum + (ADecalage + i) % nombre);
        if (pointer()) return true;
    }
    genre.EcrireOrdinal(valeurGenre, initial);
    return false;
}

// A row of ANet's table from its defaults, the ARang-th of the generic ones (see
// CompleterTablesVides), references pointed from ADecalage on; integers are told apart only
// with AEntiers. 0 when the table refuses it, or when its stored form could not write it (a
// genre the table accepts and the stored form does not): such a row is deleted again.
uint32_t CreerLigneGenerique(TBaseViVur &ABase, TNetXi &ANet, uint32_t AProfesseur, int32_t ARang,
                             int32_t ADecalage, bool AEntiers) {
    // ANet must have a table; CompleterTablesVides passes on just those that do.
    TXiClientServeur_ &table = *ANet.Table();
    // The type of the record is known to the table and not here, so the table allocates it and
    // must release it. A refusal or a standard exception during the creation still reaches the
    // release at the end.
    void *r = table.AllouerEnregistrement();
    table.InitialiserArticle(r);
    // Fields are found by kind and offset, not by name, which lets one function fill records of
    // different types.
    for (const TypeInfoChampEnregistement &c : table.Description()->Info->Champs) {
        void *valeur = static_cast<uint8_t *>(r) + c.Offset;
        // The text names the field and the table, so swapped fields would show: in the first row
        // of a table T, a field Nom reads Nom « T » n°1 — é. Integers get the rank plus 2, thus 2
        // in the first row and 3 in the second.
        if (c.PtrInfoChamp->Kind == TypeKind::tkUString)
            *static_cast<QString *>(valeur) =
                QStringLiteral("%1 « %2 » n°%3 — é").arg(c.Nom, ANet.Nom()).arg(ARang + 1);
        else if (AEntiers && c.PtrInfoChamp->Kind == TypeKind::tkInteger)
            c.PtrInfoChamp->EcrireOrdinal(valeur, ARang + 2);
    }
    // Moves the start on by one for each reference, so that two references to the same table tend
    // to name different rows. They are set after the integers, so a reference field that received
    // a plain number above is overwritten.
    int32_t j = 0;
    for (const auto &reference : table.Referencements().Declares())
        PointerReference(*reference, r, ADecalage + j++);
    // Comes last before the creation, because an adjustment must override both the generic values
    // and the references.
    if (const TAjustementLigne ajuster = KAjustementsLignes.value(ANet.Nom()))
        ajuster(ABase, r, AProfesseur);
    uint32_t n = 0;
    try {
        n = table.Creer(r);
        if (n) {
            TPtr<IErreur> erreurs;
            // A trial conversion to the stored form, of which just the error is used. Doing it at
            // once finds a row that could not be written while it can still be deleted and another
            // one tried.
            ANet.ConvertirTamponVersNet(erreurs, table.Contenu(n), 0, n);
            if (erreurs) {
                table.Supprimer({n});
                n = 0;
            } else if (ANet.Nom() == QStringLiteral("CONSEILDECLASSE"))
                ApresCreationConseil(ABase, n);
        }
    } catch (const std::exception &) {
        // An exception counts as a refusal, so the caller goes on to its next attempt.
        n = 0;
    }
    table.LibererEnregistrement(r);
    return n;
}

} // namespace

// Call this once the realistic rows are there: tables that hold a row are left as they are, and
// the references of the new rows need targets. A table for which no attempt succeeds stays empty,
// and no error is reported.
void CompleterTablesVides(const TNetBaseVuz &ANet) {
    TBaseViVur &base = *ANet.BaseViVur();
    // The empty teacher is passed over because the authors need a real one; if there is none, the
    // result is 0.
    const uint32_t professeur = [&] {
        for (const uint32_t p : base.XiProfesseur->TousLesNumeros())
            if (p != base.XiProfesseur->NumeroProfesseurVide()) return p;
        return 0u;
    }();
    // Decided once at the start, so a table that gains a row through another's creation is still
    // visited. Missing entries and those without a table are left out.
    QList<TNetXi *> vides;
    for (TNetXi *t : ANet.NetTables())
        if (t && t->Table() && t->Table()->NombreArticles() == 0) vides.append(t);
    // A table may refer to another that is still empty, so the passes go on while the last one
    // filled something: if A needs a row of B and comes first, it fails in the first pass and
    // succeeds in the second. A pass that makes progress shortens the list, so the loop ends.
    for (bool progres = true; progres;) {
        progres = false;
        // The index moves on only when the table stays in the list, since removeAt brings the next
        // one to the same place.
        for (qsizetype i = 0; i < vides.size();) {
            TNetXi &net = *vides[i];
            for (int32_t rang = 0; rang < 2; ++rang) {
                // The next targets and genres until a row is made, integers told apart first.
                bool faite = false;
                // Up to eight shifts with two attempts at each. Adding the rank makes the second
                // row start one place further than the first, so that it tends to point at other
                // targets.
                for (int32_t essai = 0; essai < 8 && !faite; ++essai)
                    faite = CreerLigneGenerique(base, net, professeur, rang, rang + essai, true) ||
                            CreerLigneGenerique(base, net, professeur, rang, rang + essai, false);
            }
            // Judged by the content and not by faite: one row is enough for the table to serve as
            // a target for others and to leave the list.
            if (net.Table()->NombreArticles() > 0) {
                vides.removeAt(i);
                progres = true;
            } else
                ++i;
        }
    }
}
