/*
 * Checks how current and former staff are written and read across versions and products: the round
 * trip, the table layout chosen, the enciphering and the conversion of older records. The tests on
 * older records fill one with PersonnelAncien, turn it into file bytes with FichierAncien, have a
 * base read them and take the resulting row from SeulLuPersonnel. Staff rows refer to logins that
 * do not travel with them, so a base must already hold those logins when it reads.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetPersonnel.h"
#include "stored/personnels/NetPersonnelHistorique.h"

#include "school/eleves/Civilite.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"

#include <gtest/gtest.h>

namespace {

const QString KTagPersonnel = QStringLiteral("PERSONNEL");
const QString KTagPersonnelHistorique = QStringLiteral("PERSONNELHISTORIQUE");

// Returns the number of the new row. The origin is ordinal 0 whatever the function; the tests here
// depend on the genre.
uint32_t FonctionEssaiPersonnel(TBaseEcoleEssai &ABase, const QString &ANom,
                                TypeGenreFonctionPersonnel AGenre) {
    return ABase.XiFonctionPersonnel->Creer(
        TypeFonctionPersonnel{0, TypeOrigineCreationFonctionPersonnel(0), ANom, AGenre});
}

// A staff member with a value in every stored field; the logins alike in both bases.
void CreerPersonnelComplet(TBaseEcoleEssai &ABase) {
    TypePersonnel p;
    // Defaults come first, so that a field not assigned below keeps a defined value.
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.OrigineCreation = OCPe_Expl_Surveillant;
    // value(0) yields 0 instead of failing when the table has no row.
    p.NumeroCivilite = ABase.XiCivilite->TousLesNumeros().value(0);
    p.Nom = QStringLiteral("ROUX");
    p.NomDeNaissance = QStringLiteral("BLANC 😀");
    p.Prenom = QStringLiteral("Inès");
    p.NumeroFonction = FonctionEssaiPersonnel(ABase, QStringLiteral("Infirmière"), FP_Medical);
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.LoginEleves();
    p.NumeroAuthentifiantCAS = ABase.CreerAuthentifiant(QStringLiteral("roux.cas"));
    p.NumeroAutorisation = ABase.XiAutorisationPersonnel->TousLesNumeros().value(0);
    p.AutoriseSanction = p.DestinataireInfosParent = p.EstMembreDuCA = true;
    p.EtatLienUtilisateur = ELU_Desynchronise;
    p.CommunicationAutorisation = TypeCanauxCommunication{CC_Eleve};
    p.AccesModeDirIzirorar = p.EstContactVS = true;
    ABase.XiPersonnel->Creer(p);
}

// Sets only fields that both older layouts have, so one template serves both; a test adds what is
// particular to its case. The login is taken from ACible, so that same base must read the record
// for the identifiers to resolve.
template <class TNet> TNet PersonnelAncien(TBasesEcole &ACible) {
    TNet r{};
    r.Ident = 5;
    // The ordinal of OCPe_Expl_Surveillant, written as a plain number as the file holds it.
    r.OrigineCreation = 4;
    r.Nom = QStringLiteral("ROUX");
    r.Prenom = QStringLiteral("Inès");
    // A record holds the login's identifier, not its number in the base, hence the conversion.
    const uint32_t login = ACible.Base->XiAuthentifiant->IdentDeNumero(ACible.Base->LoginEleves());
    r.IdentAuthentifiant = r.IdentAuthentifiantENT = login;
    r.PresidentConseil = true;
    r.EtatLienUtilisateur = ELU_Etabli;
    return r;
}

// Null when there is no row and also when there are several, so a caller's null check also proves
// that exactly one was read.
const TypePersonnel *SeulLuPersonnel(const TBasesEcole &ACible) {
    const TCardinalDynArray n = ACible.Base->XiPersonnel->TousLesNumeros();
    return n.size() == 1 ? ACible.Base->XiPersonnel->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// The ordinals take four bytes, the ordinal in the lowest.
TEST(NetPersonnel, OctetsDesOrdinaux) {
    TypeNetPersonnel r{};
    r.OrigineCreation = OCPe_Expl_Surveillant;
    const QByteArray octets = OctetsEnregistrement(r);
    // Four bytes precede the origin, so mid(4, 4) picks it out; ordinal 4 gives 04 00 00 00,
    // lowest byte first.
    EXPECT_EQ(octets.mid(4, 4).toHex().toStdString(), "04000000");
}

TEST(NetPersonnel, AllerRetourChiffre) {
    TBasesEcole b;
    CreerPersonnelComplet(*b.Base);
    b.Base->XiPersonnelHistorique->Creer(
        TypePersonnelHistorique{0, QStringLiteral("ANCIEN"), QStringLiteral("Paul"),
                                b.Base->XiCivilite->TousLesNumeros().value(0),
                                b.Base->XiFonctionPersonnel->TousLesNumeros().value(0)});
    // The function given here prepares the reading base: it makes the two logins in the same order
    // as CreerPersonnelComplet, so that the references of the row resolve to the same logins.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ACible.Base->LoginEleves();
                                      ACible.Base->CreerAuthentifiant(QStringLiteral("roux.cas"));
                                  })
                  .toStdString(),
              "");
    const QByteArray section = b.Ecrire();
    // The round trip would succeed with readable names too, so the raw bytes are searched. The
    // search is meaningful because a table that is not enciphered does show the name, as the 26.9
    // case further down expects.
    EXPECT_FALSE(TableDeSection(section, KTagPersonnel).contains(QByteArrayLiteral("ROUX")));
    EXPECT_FALSE(
        TableDeSection(section, KTagPersonnelHistorique).contains(QByteArrayLiteral("ANCIEN")));
}

// The layout and the enciphering of each version; where each table is stored.
TEST(NetPersonnel, CoucheSelonVersionEtProduit) {
    struct Cas {
        TypeVersion version;
        TypeProduitOrlek produit;
        int couche; // -1 absent, 0 current, 1 before 2017, 2 before 26
        bool historique;
    };
    // The version limits depend on the product: under PKV_TAV version 15 has no staff table, while
    // 12 is enough for PKV_DORVANE and 3 for PKV_QA. The history table has its own limit: under
    // PKV_TAV, 25.9 has it and 21 does not, though both use the same staff layout.
    for (const Cas &c :
         {Cas{{2017, 0, 0, 0}, PKV_TAV, 0, true}, Cas{{27, 5, 0, 0}, PKV_TAV, 1, true},
          Cas{{26, 0, 0, 0}, PKV_TAV, 1, true}, Cas{{25, 9, 0, 0}, PKV_TAV, 2, true},
          Cas{{21, 0, 0, 0}, PKV_TAV, 2, false}, Cas{{15, 0, 0, 0}, PKV_TAV, -1, false},
          Cas{{19, 0, 0, 0}, PKV_DIZUDO, -1, false}, Cas{{12, 0, 0, 0}, PKV_DORVANE, 2, false},
          Cas{{3, 0, 0, 0}, PKV_QA, 2, false}}) {
        SCOPED_TRACE(c.version.EnChaine().toStdString() + " " + std::to_string(c.produit));
        TBasesEcole b(false, c.version, c.produit);
        TNetXi *t = b.Net->Table(KTagPersonnel);
        EXPECT_EQ(b.Net->Table(KTagPersonnelHistorique) != nullptr, c.historique);
        ASSERT_EQ(t != nullptr, c.couche >= 0);
        if (!t) continue;
        // All three casts are checked, for success or failure, so a table must be of the expected
        // class and of neither other one.
        EXPECT_EQ(dynamic_cast<TNetPersonnel *>(t) != nullptr, c.couche == 0);
        EXPECT_EQ(dynamic_cast<TNetPersonnelAvant2017 *>(t) != nullptr, c.couche == 1);
        EXPECT_EQ(dynamic_cast<TNetPersonnelAvant26 *>(t) != nullptr, c.couche == 2);
    }
    // Both versions use the same layout and lie on either side of the change in enciphering: names
    // are visible in the bytes at 26.9 and no longer at 27.0.
    for (const TypeVersion &v : {TypeVersion{26, 9, 0, 0}, TypeVersion{27, 0, 0, 0}}) {
        SCOPED_TRACE(v.EnChaine().toStdString());
        TBasesEcole b(false, v);
        const QByteArray f = FichierAncien<TypeNetPersonnelAvant2017>(
            b, KTagPersonnel, {PersonnelAncien<TypeNetPersonnelAvant2017>(b)});
        EXPECT_EQ(f.contains(QByteArrayLiteral("ROUX")), v < TypeVersion{27});
        const QByteArray h = FichierAncien<TypeNetPersonnelHistorique>(
            b, KTagPersonnelHistorique,
            {{2, QStringLiteral("ANCIEN"), QStringLiteral("Paul"), 0, 0}});
        EXPECT_EQ(h.contains(QByteArrayLiteral("ANCIEN")), v < TypeVersion{27});
        // The two tables are joined and read in one call; the names must come back whether or not
        // the bytes were enciphered.
        EXPECT_EQ(b.Lire(f + h).toStdString(), "");
        ASSERT_NE(SeulLuPersonnel(b), nullptr);
        EXPECT_EQ(SeulLuPersonnel(b)->Nom, QStringLiteral("ROUX"));
        EXPECT_EQ(b.Base->XiPersonnelHistorique->NombreArticles(), 1);
    }
}

// 26 and 27: no birth name nor board membership, the kiosk identifier dropped; the stored
// origin 4 reads as the supervisor.
TEST(NetPersonnel, Avant2017) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    auto r = PersonnelAncien<TypeNetPersonnelAvant2017>(cible);
    // In this layout the contact flag comes from the record itself: no function is given, yet the
    // flag must still be true after reading.
    r.EstContactVS = true;
    r.IDKiosque = QStringLiteral("K-1");
    ASSERT_EQ(
        cible.Lire(FichierAncien<TypeNetPersonnelAvant2017>(KTagPersonnel, {r})).toStdString(), "");
    const TypePersonnel *lu = SeulLuPersonnel(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->OrigineCreation, OCPe_Expl_Surveillant);
    EXPECT_EQ(lu->EtatLienUtilisateur, ELU_Etabli);
    EXPECT_TRUE(lu->NomDeNaissance.isEmpty());
    EXPECT_FALSE(lu->EstMembreDuCA);
    EXPECT_TRUE(lu->EstContactVS);
    EXPECT_TRUE(lu->PresidentConseil);
}

// Below 26 the school-life contact is whoever holds a management function.
TEST(NetPersonnel, Avant26ContactVieScolaire) {
    struct Cas {
        int fonction; // 0 none, 1 management, 2 medical, 3 a function of no row
        bool contact;
    };
    for (const Cas &c : {Cas{1, true}, Cas{2, false}, Cas{0, false}, Cas{3, false}}) {
        SCOPED_TRACE(c.fonction);
        TBasesEcole cible(false, {25, 0, 0, 0});
        // Both functions must exist before the read, since the contact flag is worked out from the
        // genre of the function the record points to.
        const uint32_t direction =
            FonctionEssaiPersonnel(*cible.Base, QStringLiteral("Direction VS"), FP_DirIzirorar);
        const uint32_t medical =
            FonctionEssaiPersonnel(*cible.Base, QStringLiteral("Médecin"), FP_Medical);
        auto r = PersonnelAncien<TypeNetPersonnelAvant26>(cible);
        const TXiFonctionPersonnel &f = *cible.Base->XiFonctionPersonnel;
        r.IdentFonction = c.fonction == 1   ? f.IdentDeNumero(direction)
                          : c.fonction == 2 ? f.IdentDeNumero(medical)
                          : c.fonction == 3 ? 9999
                                            : 0;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetPersonnelAvant26>(KTagPersonnel, {r}));
        // Identifier 0 is a valid absence and raises no error. 9999 matches no row, so the read
        // reports an error, yet the person is still kept, without the contact flag.
        EXPECT_EQ(erreurs.isEmpty(), c.fonction != 3) << erreurs.toStdString();
        const TypePersonnel *lu = SeulLuPersonnel(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->EstContactVS, c.contact);
        EXPECT_TRUE(lu->NomDeNaissance.isEmpty());
    }
}

// The two first logins are required, the CAS login is not.
TEST(NetPersonnel, LoginsObligatoires) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    auto r = PersonnelAncien<TypeNetPersonnelAvant2017>(cible);
    r.IdentAuthentifiant = 0;
    r.IdentAuthentifiantCAS = 0;
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetPersonnelAvant2017>(KTagPersonnel, {r}));
    // Two references are zero but only one message is expected, for the main login; the ENT login
    // keeps the valid identifier set by PersonnelAncien. The error does not discard the row, and
    // the missing CAS login simply reads as 0.
    EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 1) << erreurs.toStdString();
    ASSERT_NE(SeulLuPersonnel(cible), nullptr);
    EXPECT_EQ(SeulLuPersonnel(cible)->NumeroAuthentifiantCAS, 0u);
}
