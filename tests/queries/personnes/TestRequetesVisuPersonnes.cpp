/*
 * Checks how people are named and described: civilities, logins, staff, former staff and
 * inspectors. The fixture supplies a base, a predefined civility and two accounts that its rows
 * share, plus helpers that insert staff and functions. Names are assembled from a person's row and
 * the civility it points to, and in one case from a linked account copy. Inspectors' addresses are
 * reached through further rows for contact, town and department.
 */
#include "queries/personnes/RequetesVisuAuthentifiant.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "queries/personnes/RequetesVisuInspecteurPedagogique.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuPersonnelHistorique.h"

#include "school/BaseEcoleEssai.h"
#include "school/eleves/Civilite.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Ville.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/OrigineCreationFonctionPersonnel.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Member order matters: Monsieur, Local and ENT are obtained from Base while the fixture is being
// built, so Base must come first.
struct TPersonnesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuCivilite &Civ = *Base->RequetesVisuCivilite;
    TRequetesVisuPersonnel &P = *Base->RequetesVisuPersonnel;
    uint32_t Monsieur = Base->XiCivilite->CivilitePredefinie(OCC_Pre_Monsieur);
    uint32_t Local = Base->CreerAuthentifiant(u"local"_s);
    uint32_t ENT = Base->CreerAuthentifiant(u"ent"_s);
    // A 0 for ACivilite, AFonction or ACopie means the person has none. The two accounts are the
    // same for every row made here.
    uint32_t Personnel(const QString &ANom, const QString &APrenom, uint32_t ACivilite = 0,
                       uint32_t AFonction = 0, uint32_t ACopie = 0) {
        TypePersonnel r;
        Base->XiPersonnel->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.NumeroCivilite = ACivilite;
        r.NumeroFonction = AFonction;
        r.NumeroCopieUtilisateur = ACopie;
        r.NumeroAuthentifiant = Local;
        r.NumeroAuthentifiantENT = ENT;
        return Base->XiPersonnel->Creer(r);
    }
    uint32_t Fonction(const QString &ANom) {
        TypeFonctionPersonnel r;
        Base->XiFonctionPersonnel->ValeursParDefautDe(r);
        r.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
        r.Nom = ANom;
        return Base->XiFonctionPersonnel->Creer(r);
    }
};

} // namespace

// A civility's texts and sex; 0 and a number past the last row give "" and 0.
TEST_F(TPersonnesEssai, Civilites) {
    // Sex is coded 2 for Monsieur, 1 for Mademoiselle and Madame, and 0 for the mixed form.
    const struct {
        TypeOrigineCreationCivilite origine;
        int32_t sexe;
    } cas[] = {{OCC_Pre_Monsieur, 2},
               {OCC_Pre_Mademoiselle, 1},
               {OCC_Pre_Madame, 1},
               {OCC_Pre_MonsieurMadame, 0}};
    for (const auto &c : cas) {
        const uint32_t n = Base->XiCivilite->CivilitePredefinie(c.origine);
        // Stops the test here, because the next lines dereference the row of this number.
        ASSERT_NE(n, 0u) << int(c.origine);
        // Nom holds the short form and Libelle the long one, as with "Dr" and "Docteur" below.
        EXPECT_EQ(Civ.StrCivilite(n), Base->XiCivilite->Get(n)->Nom);
        EXPECT_EQ(Civ.StrCiviliteLongue(n), Base->XiCivilite->Get(n)->Libelle);
        EXPECT_EQ(Civ.StrCiviliteSelonFormat(n, FC_Long), Civ.StrCiviliteLongue(n));
        EXPECT_EQ(Civ.SexeDeCivilite(n), c.sexe) << int(c.origine);
    }
    const uint32_t dr =
        Base->XiCivilite->Creer(TypeCivilite{0, OCC_Utilisateur, u"Dr"_s, u"Docteur"_s});
    // A civility added by the user tells nothing about sex, so it counts as 0 like the mixed form.
    EXPECT_EQ(Civ.SexeDeCivilite(dr), 0);
    for (uint32_t n : {0u, 9999u}) {
        EXPECT_EQ(Civ.StrCivilite(n), QString());
        EXPECT_EQ(Civ.StrCiviliteLongue(n), QString());
        EXPECT_EQ(Civ.SexeDeCivilite(n), 0);
    }
    // The civility is valid; it is the format value 7 that yields empty text.
    EXPECT_EQ(Civ.StrCiviliteSelonFormat(Monsieur, TypeFormatCivilite(7)), QString());
}

// The login shown or starred; the password starred only when the mask is respected; a blank
// row gives "".
TEST_F(TPersonnesEssai, LoginsEtMotsDePasse) {
    TRequetesVisuAuthentifiant &A = *Base->RequetesVisuAuthentifiant;
    // This record is passed directly to the queries and is not inserted in the base, so changing
    // its mask flag takes effect on the next call.
    TypeAuthentifiant r{};
    r.Login = TypeLoginChiffre::Create(u"jdupont"_s);
    r.MotDePasse = TypeMotDePasseChiffre::Create(u"s3cret"_s);
    r.MasquerMDP = true;
    EXPECT_EQ(A.StrLogin(r, true), u"jdupont"_s);
    EXPECT_EQ(A.StrLogin(r, false), u"*****"_s);
    EXPECT_EQ(A.StrMotDePasse(r, true), u"*****"_s);
    // With false the mask is ignored, although MasquerMDP is still set.
    EXPECT_EQ(A.StrMotDePasse(r, false), u"s3cret"_s);
    r.MasquerMDP = false;
    EXPECT_EQ(A.StrMotDePasse(r, true), u"s3cret"_s);
    const TypeAuthentifiant vide{};
    EXPECT_EQ(A.StrLogin(vide, true), QString());
    EXPECT_EQ(A.StrMotDePasse(vide, false), QString());
}

// A staff member's name in each format, with the short civility; the account copy's name
// wins; missing members are skipped without a double separator.
TEST_F(TPersonnesEssai, NomsDuPersonnel) {
    const QString m = Civ.StrCivilite(Monsieur);
    // The expected names are built as this text plus a blank; an empty civility would make them
    // start with a blank that the query leaves out.
    ASSERT_FALSE(m.isEmpty());
    // The lower-case first name shows that the initial is capitalised ("J.") while the full first
    // name is left as stored.
    const uint32_t p = Personnel(u"DUPONT"_s, u"jean"_s, Monsieur);
    const struct {
        TypeModeNomEtPrenom mode;
        QString attendu;
    } cas[] = {{MNP_Nom, u"DUPONT"_s},
               {MNP_Civ_Nom_Prenom, m + u" DUPONT jean"_s},
               {MNP_IPrenom_Nom, u"J. DUPONT"_s},
               {MNP_Civ_IPrenom_Nom, m + u" J. DUPONT"_s},
               {MNP_Prenoms, u"jean"_s},
               {MNP_2eme_Prenom, QString()},
               {TypeModeNomEtPrenom(16), QString()}};
    for (const auto &c : cas) EXPECT_EQ(P.StrNom(p, c.mode), c.attendu) << int(c.mode);
    // Without a format argument the result is the surname alone.
    EXPECT_EQ(P.StrNomDefaut(p), u"DUPONT"_s);
    EXPECT_EQ(P.StrPrenom(p), u"jean"_s);
    EXPECT_EQ(P.StrCivilite(p, FC_Long), Civ.StrCiviliteLongue(Monsieur));
    // No civility: no leading blank.
    const uint32_t q = Personnel(u"DURAND"_s, u"Anne"_s);
    EXPECT_EQ(P.StrNom(q, MNP_Civ_Nom_Prenom), u"DURAND Anne"_s);
    const uint32_t copie =
        Base->XiCopieUtilisateur->Creer(TypeCopieUtilisateur{0, u"MARTIN"_s, u"Paul"_s, 0, 0});
    // The row itself says LEGRAND Luc, so the "MARTIN Paul" expected next can come only from the
    // copy.
    const uint32_t lie = Personnel(u"LEGRAND"_s, u"Luc"_s, 0, 0, copie);
    EXPECT_EQ(P.StrNom(lie, MNP_Nom_Prenom), u"MARTIN Paul"_s);
    // The unknown 9999 is skipped without a second separator, and the rest keep the order of the
    // array: MARTIN comes first although DURAND was created earlier.
    const uint32_t liste[] = {lie, 9999, q};
    EXPECT_EQ(P.StrNomsEtPrenoms(liste, MNP_Nom, u", "_s), u"MARTIN, DURAND"_s);
    EXPECT_EQ(P.StrNom(0, MNP_Nom), QString());
}

// A function follows the name in parentheses, and a person without one gets no empty pair. Former
// staff have their own table but point to the same civility and function rows, so their texts
// follow the same pattern.
TEST_F(TPersonnesEssai, FonctionsEtDemiPension) {
    const uint32_t cpe = Fonction(u"Fonction essai"_s);
    const uint32_t p = Personnel(u"DUPONT"_s, u"Jean"_s, 0, cpe);
    const uint32_t q = Personnel(u"DURAND"_s, u"Anne"_s);
    EXPECT_EQ(P.StrFonction(p), u"Fonction essai"_s);
    EXPECT_EQ(P.StrNomEtFonction(p, MNP_Nom), u"DUPONT (Fonction essai)"_s);
    EXPECT_EQ(P.StrNomEtFonction(q, MNP_Nom), u"DURAND"_s);
    EXPECT_EQ(P.StrNomEtFonction(9999, MNP_Nom), QString());
    TRequetesVisuPersonnelHistorique &H = *Base->RequetesVisuPersonnelHistorique;
    const uint32_t h = Base->XiPersonnelHistorique->Creer(
        TypePersonnelHistorique{0, u"ANCIEN"_s, u"Max"_s, Monsieur, cpe});
    const uint32_t sans =
        Base->XiPersonnelHistorique->Creer(TypePersonnelHistorique{0, u"AUTRE"_s, u"Eva"_s, 0, 0});
    EXPECT_EQ(H.StrNomEtFonction(h, MNP_Nom_Prenom), u"ANCIEN Max (Fonction essai)"_s);
    EXPECT_EQ(H.StrNomEtFonction(sans, MNP_Nom_Prenom), u"AUTRE Eva"_s);
    EXPECT_EQ(H.StrNom(h, MNP_Civ_Nom), Civ.StrCivilite(Monsieur) + u" ANCIEN"_s);
    // A member without half-board day, or no member at all.
    bool uniforme = false;
    // The flag starts as false, so the check after this call proves that it is set even when the
    // person does not exist.
    EXPECT_EQ(P.StrJoursDemiPension(9999, uniforme, true), u"Aucun"_s);
    EXPECT_TRUE(uniforme);
    EXPECT_EQ(P.StrJoursDemiPension(p, uniforme, false), u"Aucun"_s);
}

// An inspector's address block through the contact row; the pick list by name.
TEST_F(TPersonnesEssai, Inspecteurs) {
    TRequetesVisuInspecteurPedagogique &I = *Base->RequetesVisuInspecteurPedagogique;
    TListeChainesObjets liste;
    // With no inspector in the base the list must come back empty; the same list object is filled
    // again at the end.
    I.RemplirListe(liste);
    EXPECT_EQ(liste.Count(), 0);
    // Built from the far end: the town needs the department's number, the contact row the town's,
    // and the inspector the contact row's.
    const uint32_t d = Base->XiDepartement->Creer(TypeDepartement{0, u"069"_s, u"Rhône"_s});
    const uint32_t lyon = Base->XiVille->Creer(TypeVille{0, u"Lyon"_s, d, QString()});
    const uint32_t c = Base->CreerCoordonnees(u"2 place Bellecour"_s);
    // A copy of the row: the changes below reach the table through Modifier, not by assignment to
    // rc.
    TypeCoordonnees rc = *Base->XiCoordonnees->Get(c);
    // Emptied so that the second address line can be expected blank further down.
    rc.Adresse2.clear();
    rc.CodePostal = u"69002"_s;
    rc.NumeroVille = lyon;
    rc.Email = u"i@ac.fr"_s;
    Base->XiCoordonnees->Modifier(c, rc);
    // The inspectors differ in name and contact row; first name, civility and accounts are common
    // to both.
    const auto inspecteur = [&](const QString &ANom, uint32_t ACoordonnees) {
        TypeInspecteurPedagogique r;
        Base->XiInspecteurPedagogique->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = u"Paul"_s;
        r.NumeroCivilite = Monsieur;
        r.NumeroCoordonnees = ACoordonnees;
        r.NumeroAuthentifiant = Local;
        r.NumeroAuthentifiantENT = ENT;
        return Base->XiInspecteurPedagogique->Creer(r);
    };
    // VIDAL is created before BLANC, the reverse of name order, so the pick list checked below
    // cannot pass by following creation order.
    const uint32_t i = inspecteur(u"VIDAL"_s, c);
    const uint32_t j = inspecteur(u"BLANC"_s, 0);
    // The address texts are read through the interface obtained from the query object; the
    // assertion guards the dereferences that follow.
    const TPtr<IRequetesVisuIndividu> individu = Interroger<IRequetesVisuIndividu>(&I);
    ASSERT_NE(individu, nullptr);
    EXPECT_EQ(individu->StrAdresse1(i), u"2 place Bellecour"_s);
    EXPECT_EQ(individu->StrAdresse2(i), QString());
    EXPECT_EQ(individu->StrCodePostal(i), u"69002"_s);
    EXPECT_EQ(individu->StrVille(i), u"Lyon"_s);
    // The department code is not in the contact row: it is found by going from the contact row to
    // the town and from there to the department.
    EXPECT_EQ(individu->StrCodeDepartement(i), u"069"_s);
    EXPECT_EQ(individu->StrCivilite(i, FC_Court), Civ.StrCivilite(Monsieur));
    EXPECT_EQ(I.StrEMail(i), u"i@ac.fr"_s);
    // BLANC has contact number 0, so the town is empty rather than an error.
    EXPECT_EQ(individu->StrVille(j), QString());
    I.RemplirListe(liste);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.Texte(0), Civ.StrCivilite(Monsieur) + u" BLANC Paul"_s);
    // An entry carries the inspector's number as its object, which lets a choice in the list be
    // traced back to the row.
    EXPECT_EQ(liste.Objet(0), intptr_t(j));
    EXPECT_EQ(liste.Objet(1), intptr_t(i));
    EXPECT_NE(Interroger<IRequetesVisuIndividu>(&P), nullptr);
}
