/*
 * Checks the texts that the display queries build for teachers: names, lists of names, subjects,
 * establishments, logins, wishes and homework-book access, with the profile list at the end. The
 * fixture opens a trial base and offers helpers that insert rows through its tables and return
 * their numbers. The queries then read the same base, so a row has to be created or changed before
 * the query that should see it. Numbers such as 9999 belong to no row and pin down the answer for
 * a missing one, which is not the same text for every query.
 */
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/personnes/RequetesVisuProfesseurHistorique.h"
#include "queries/personnes/RequetesVisuProfils.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Matiere.h"
#include "school/eleves/Civilite.h"
#include "school/enseignements/RelationProfMatiere.h"
#include "school/etablissement/Etablissement.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurEtablissementVS.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in the order of their declaration. P and Monsieur dereference Base, and
// M needs both Base and Monsieur, so moving Base or Monsieur down would read a member that is not
// set yet.
struct TProfesseursEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuProfesseur &P = *Base->RequetesVisuProfesseur;
    uint32_t Monsieur = Base->XiCivilite->CivilitePredefinie(OCC_Pre_Monsieur);
    QString M = Base->RequetesVisuCivilite->StrCivilite(Monsieur);

    // The civility is written over the prepared record before the row is created; leaving it out
    // stores 0, which the naming tests use as "no civility".
    uint32_t Professeur(const QString &ANom, const QString &APrenom, uint32_t ACivilite = 0) {
        TypeProfesseur r = Base->NouveauProfesseur(ANom, APrenom);
        r.NumeroCivilite = ACivilite;
        return Base->XiProfesseur->Creer(r);
    }
    // Reads the whole row, lets the callback change it and writes it back, so fields the callback
    // does not touch keep their stored values. Pass a number returned by Professeur().
    void Modifier(uint32_t AProfesseur, const std::function<void(TypeProfesseur &)> &AChanger) {
        TypeProfesseur r;
        Base->XiProfesseur->Lire(AProfesseur, r);
        AChanger(r);
        Base->XiProfesseur->Modifier(AProfesseur, r);
    }
    // The defaults are filled in first; set after the label and code, they could overwrite them.
    uint32_t Matiere(const QString &ALibelle, const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Etablissement(const QString &ANom) {
        TypeEtablissement e{};
        e.Nom = ANom;
        return Base->XiEtablissement->Creer(e);
    }
};
} // namespace

// The name in each of the sixteen formats, one first name only; the short civility.
TEST_F(TProfesseursEssai, NomsDansLesSeizeFormats) {
    // With an empty M the expected texts would start with a blank and no longer tell the formats
    // with civility apart, so the test stops here.
    ASSERT_FALSE(M.isEmpty());
    // The first name is in lower case on purpose for the check: the initial must come out as "J."
    // while the full first name stays "jean" as entered.
    const uint32_t p = Professeur(u"DUPONT"_s, u"jean"_s, Monsieur);
    // With a single first name stored, the second and third are empty, and the formats for all
    // first names give the same text as those for the first one.
    const struct {
        TypeModeNomEtPrenom mode;
        QString attendu;
    } cas[] = {{MNP_Nom, u"DUPONT"_s},
               {MNP_Civ_Nom, M + u" DUPONT"_s},
               {MNP_Nom_Prenom, u"DUPONT jean"_s},
               {MNP_Civ_Nom_Prenom, M + u" DUPONT jean"_s},
               {MNP_Nom_IPrenom, u"DUPONT J."_s},
               {MNP_Civ_Nom_IPrenom, M + u" DUPONT J."_s},
               {MNP_IPrenom_Nom, u"J. DUPONT"_s},
               {MNP_Civ_IPrenom_Nom, M + u" J. DUPONT"_s},
               {MNP_Prenom_Nom, u"jean DUPONT"_s},
               {MNP_Civ_Prenom_Nom, M + u" jean DUPONT"_s},
               {MNP_1er_Prenom, u"jean"_s},
               {MNP_2eme_Prenom, QString()},
               {MNP_3eme_Prenom, QString()},
               {MNP_Prenoms, u"jean"_s},
               {MNP_Nom_Prenoms, u"DUPONT jean"_s},
               {MNP_Civ_Nom_Prenoms, M + u" DUPONT jean"_s}};
    // The mode is printed on failure, since the loop gives every row of the table the same line.
    for (const auto &c : cas) EXPECT_EQ(P.StrNom(p, c.mode), c.attendu) << int(c.mode);
    EXPECT_EQ(P.StrNomDefaut(p), u"DUPONT"_s);
    EXPECT_EQ(P.StrPrenom(p), u"jean"_s);
    // Compared with the civility query's own answer, so the test does not depend on the wording of
    // the predefined civility.
    EXPECT_EQ(P.StrCivilite(p, FC_Long), Base->RequetesVisuCivilite->StrCiviliteLongue(Monsieur));
    // Without civility no leading blank.
    EXPECT_EQ(P.StrNom(Professeur(u"DURAND"_s, u"Anne"_s), MNP_Civ_Nom_Prenom), u"DURAND Anne"_s);

    // A former teacher is named the same way.
    const uint32_t h = Base->XiProfesseurHistorique->Creer(
        TypeProfesseurHistorique{0, u"ANCIEN"_s, u"Paul"_s, Monsieur});
    // h is a number of the former teachers' table, so it has to go to that table's own query and
    // not to P.
    EXPECT_EQ(Base->RequetesVisuProfesseurHistorique->StrNom(h, MNP_Civ_Prenom_Nom),
              M + u" Paul ANCIEN"_s);
    EXPECT_EQ(Base->RequetesVisuProfesseurHistorique->StrNom(h, MNP_2eme_Prenom), QString());
}

// In the given order a missing teacher leaves its separator; sorted it is dropped.
TEST_F(TProfesseursEssai, ListesDeNoms) {
    // BERNARD is created first, so number order and alphabetical order differ, and a sort by
    // number would fail the sorted check below.
    const uint32_t b = Professeur(u"BERNARD"_s, u"Luc"_s);
    const uint32_t a = Professeur(u"ALLARD"_s, u"Eve"_s);
    const uint32_t liste[] = {9999, b, a};
    // 9999 gives an empty name in first place, hence the leading separator: "" then ", BERNARD"
    // then ", ALLARD".
    EXPECT_EQ(P.StrNomsEtPrenoms(liste, MNP_Nom, u", "_s), u", BERNARD, ALLARD"_s);
    EXPECT_EQ(P.StrNomsEtPrenomsTries(liste, MNP_Nom, u", "_s), u"ALLARD, BERNARD"_s);
    // The list keeps one entry per number given, empty for 9999, so entry i still matches
    // liste[i].
    EXPECT_EQ(P.TableauNomsEtPrenoms(liste, MNP_Nom),
              (QStringList{QString(), u"BERNARD"_s, u"ALLARD"_s}));
    // When no number has a row, the sorted text is empty and holds no stray separator.
    const uint32_t absents[] = {9999, 0};
    EXPECT_EQ(P.StrNomsEtPrenomsTries(absents, MNP_Nom, u", "_s), QString());
}

// Subjects of the subject links by label then code, joined with ", "; establishments through
// the relation table; the login through the credentials query.
TEST_F(TProfesseursEssai, MatieresEtablissementsEtLogin) {
    const uint32_t p = Professeur(u"DUPONT"_s, u"Jean"_s);
    const uint32_t maths = Matiere(u"Mathématiques"_s, u"MA"_s);
    const uint32_t anglais = Matiere(u"Anglais"_s, u"AN"_s);
    const uint32_t histoire = Matiere(u"Histoire"_s, u"HI"_s);
    // The links are created in the order maths, anglais, histoire, so the alphabetical result
    // can't come from the order of creation.
    for (uint32_t m : {maths, anglais, histoire})
        Base->XiRelationProfMatiere->Creer(TypeRelationProfMatiere{0, p, m, false, false});
    EXPECT_EQ(P.StrMatieresRelation(p), u"Anglais, Histoire, Mathématiques"_s);

    // A teacher without any link gets this fixed wording and not an empty text.
    EXPECT_EQ(P.StrEtablissements(p), u"Etablissement indéfini"_s);
    const uint32_t lycee = Etablissement(u"Lycée Nord"_s);
    const uint32_t college = Etablissement(u"Collège Sud"_s);
    TXiRelationProfesseurEtablissementVS &rel = *Base->XiRelationProfesseurEtablissementVS;
    // The collège is linked first although the lycée has the lower number. The expected "Lycée
    // Nord, Collège Sud" is therefore neither the order of linking nor the alphabetical one.
    rel.Creer(TypeRelationProfesseurEtablissementVS{0, p, college});
    rel.Creer(TypeRelationProfesseurEtablissementVS{0, p, lycee});
    // In the relation's order: by establishment number.
    EXPECT_EQ(P.StrEtablissements(p), u"Lycée Nord, Collège Sud"_s);

    const uint32_t login = Base->CreerAuthentifiant(u"jdupont"_s, GAut_Dizudo);
    const uint32_t ent = Base->CreerAuthentifiant(u"jean.dupont@ent"_s, GAut_ENT);
    // The teacher row holds just the numbers of the accounts, so both accounts must exist before
    // it is changed. Capturing by reference is fine because Modifier runs the callback before it
    // returns.
    Modifier(p, [&](TypeProfesseur &r) {
        r.NumeroAuthentifiant = login;
        r.NumeroAuthentifiantENT = ent;
    });
    EXPECT_EQ(P.StrLogin(p), u"jdupont"_s);
    EXPECT_EQ(P.StrLoginENT(p), u"jean.dupont@ent"_s);
    EXPECT_FALSE(P.EstMotDePasseMasque(p));
}

// The wish texts: 0 places "*", whole hours as the bare number, 8 half-days "*", no shortened
// day "*" on both sides; the homework-book window; the half-board days.
TEST_F(TProfesseursEssai, VoeuxEtConsultation) {
    const uint32_t p = Professeur(u"DUPONT"_s, u"Jean"_s);
    EXPECT_EQ(P.StrDureePlaces(0), u"*"_s);
    const uint32_t minutes = Base->ParametresGrille->GetDureePlaceEnMinutes();
    // The length of a place must divide the hour exactly. With 30 minutes, 2 places make an hour
    // and 4 places read "2"; with 45, 60 / 45 would round down to 1 and 2 places would be 90
    // minutes. Testing for more than 0 first also avoids a division by zero.
    ASSERT_TRUE(minutes > 0 && 60 % minutes == 0) << minutes;
    const uint32_t placesParHeure = 60 / minutes;
    EXPECT_EQ(P.StrDureePlaces(2 * placesParHeure), u"2"_s);
    EXPECT_EQ(P.StrJoursEcourtes(p), u"*-*"_s);
    // A missing teacher gives "0-0" here, neither the empty text nor the "*" used for no limit.
    EXPECT_EQ(P.StrMaxDemiJournees(9999), u"0-0"_s);

    const QString jamais = u"Les cahiers de textes ne sont pas consultables"_s;
    // The start lies after the end, so 44500 falls in no window, and the authorisation is not set
    // by this change.
    Modifier(p, [](TypeProfesseur &r) {
        r.DateDebutConsultationCDT = 45000;
        r.DateFinConsultationCDT = 44000;
    });
    EXPECT_EQ(P.StrConsultationCahiersDeTextes(p, 44500), jamais);
    // Now the authorisation is given and the dates are in order with 44500 between them.
    Modifier(p, [](TypeProfesseur &r) {
        r.ConsultationCDTAutorisee = true;
        r.DateDebutConsultationCDT = 44000;
        r.DateFinConsultationCDT = 45000;
    });
    // Just the opening words are compared; the dates that follow are left unchecked.
    EXPECT_TRUE(P.StrConsultationCahiersDeTextes(p, 44500).startsWith(
        u"Les cahiers de textes sont consultables du "_s));
    EXPECT_EQ(P.StrConsultationCahiersDeTextes(9999, 44500), QString());

    // Starts as false so that the true expected below proves the call has written it, even for a
    // missing teacher.
    bool uniforme = false;
    EXPECT_EQ(P.StrJoursDemiPension(9999, uniforme, true), u"Aucun"_s);
    EXPECT_TRUE(uniforme);
}

// Profiles in label order, each line carrying its number; the list is not emptied first.
TEST_F(TProfesseursEssai, Profils) {
    TRequetesVisuProfils &V = *Base->RequetesVisuProfils;
    TListeChainesObjets liste;
    // This entry stands in for earlier content; finding it still at index 0 shows that
    // RemplirListe appends.
    liste.AddObject(u"déjà là"_s, 0);
    V.RemplirListe(liste);
    // At least one profile must have been added, otherwise the loop below would check nothing and
    // still pass.
    ASSERT_GT(liste.Count(), 1);
    EXPECT_EQ(liste.Texte(0), u"déjà là"_s);
    // Starts at 1 to pass over the entry added by hand, whose object 0 is no profile number.
    for (int32_t i = 1; i < liste.Count(); ++i) {
        EXPECT_EQ(V.StrLibelle(uint32_t(liste.Objet(i))), liste.Texte(i));
    }
    EXPECT_EQ(V.StrLibelle(0), QString());
}
