#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetAuthentifiant.h"

#include "school/eleves/Authentifiant.h"

#include "core/crypto/Hachage.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

const QString KTag = QStringLiteral("AUTHENTIFIANT");

struct TLogin {
    TypeGenreAuthentifiant Genre;
    TypeGenreConnexion Connexion;
    const char16_t *Login;
    const char16_t *MotDePasse;
    bool Masquer;
    TypeModificationMotDePasse Modification;
    double Date;
};
const TLogin KLogins[] = {
    {GAut_Dizudo, GConnex_Eleves, u"léa.dupont", u"Tr0ub4dour&3", true, TMMDP_Utilisateur,
     45000.25},
    {GAut_ENT, GConnex_Resp, u"p.blanc", u"", false, TMMDP_Initialisation, 44000},
    {GAut_CAS, GConnex_PersonnelProfs, u"", u"", false, TMMDP_RecuperationTAV, -2.5},
    {GAut_ImportENT, GConnex_Academie, u"IPR-Nord", u"Azerty!42", false, TMMDP_Initialisation, 0}};

void CreerLogins(TBaseEcoleEssai &ABase) {
    for (const TLogin &l : KLogins) {
        TypeAuthentifiant a{};
        a.GenreAuthentifiant = l.Genre;
        a.GenreConnexion = l.Connexion;
        a.Login = TypeLoginChiffre::Create(QString::fromUtf16(l.Login));
        a.MotDePasse = TypeMotDePasseChiffre::Create(QString::fromUtf16(l.MotDePasse));
        a.MD5MotDePasse.Valeur = HacherMD5(QString::fromUtf16(l.MotDePasse));
        a.MasquerMDP = l.Masquer;
        a.GenreModifMDP = l.Modification;
        a.DateModifMDP = l.Date;
        ABase.XiAuthentifiant->Creer(a);
    }
}

bool ContientEnClair(const QByteArray &AOctets, const QString &ATexte) {
    return AOctets.contains(ATexte.toUtf8()) ||
           AOctets.contains(
               QByteArray(reinterpret_cast<const char *>(ATexte.utf16()), int(2 * ATexte.size())));
}

} // namespace

// Every field comes back, and the enciphered values come back byte for byte: the table's bytes
// written again are the same, and neither a login nor a password is in them in the clear.
TEST(NetAuthentifiant, AllerRetourChiffresCopiesTels) {
    TBasesEcole b;
    CreerLogins(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    const QByteArray section = b.Ecrire();
    const QByteArray table = TableDeSection(section, KTag);
    ASSERT_FALSE(table.isEmpty());
    for (const TLogin &l : KLogins)
        for (const char16_t *texte : {l.Login, l.MotDePasse})
            if (*texte) {
                EXPECT_FALSE(ContientEnClair(table, QString::fromUtf16(texte)))
                    << QString::fromUtf16(texte).toStdString();
            }
    TBasesEcole cible(false);
    ASSERT_EQ(cible.Lire(section), QString());
    EXPECT_EQ(TableDeSection(cible.Ecrire(), KTag), table);
    // Read as written, not enciphered again under a new key.
    for (const uint32_t n : b.Base->XiAuthentifiant->TousLesNumeros()) {
        const TypeAuthentifiant &a = b.Base->XiAuthentifiant->GetExistant(n);
        const uint32_t lu = cible.Base->XiAuthentifiant->NumeroDeIdent(a.Ident);
        ASSERT_NE(lu, 0u);
        const TypeAuthentifiant &l = cible.Base->XiAuthentifiant->GetExistant(lu);
        EXPECT_EQ(l.Login.FValeurChiffree, a.Login.FValeurChiffree);
        EXPECT_EQ(l.MotDePasse.FValeurChiffree, a.MotDePasse.FValeurChiffree);
    }
}

// A login never set is its 4-byte count 0, then its comparison mode; the other fields in
// their declared order and sizes.
TEST(NetAuthentifiant, OctetsDeLEnregistrement) {
    TypeNetAuthentifiant a{};
    a.Ident = 5;
    a.GenreAuthentifiant = GAut_CAS;
    a.GenreConnexion = GConnex_Resp;
    a.Login.FModeComparaison = 1;
    a.MotDePasse.FValeurChiffree = QByteArray("\xAA\xBB\xCC", 3);
    for (int i = 0; i < 16; ++i) a.MD5MotDePasse.Valeur[i] = uint8_t(i);
    a.MasquerMDP = true;
    a.GenreModifMDP = TMMDP_Utilisateur;
    a.DateModifMDP = 45000.5;
    QByteArray date(8, '\0');
    std::memcpy(date.data(), &a.DateModifMDP, 8);
    EXPECT_EQ(OctetsEnregistrement(a).toHex().toStdString(),
              (OctetsU32(5) + QByteArray("\x02\x01", 2) + OctetsU32(0) + OctetsU32(1) +
               OctetsU32(3) + QByteArray("\xAA\xBB\xCC", 3) + OctetsU32(0) +
               QByteArray::fromHex("000102030405060708090a0b0c0d0e0f") + QByteArray("\x01\x02", 2) +
               date)
                  .toHex()
                  .toStdString());
}

TEST(NetAuthentifiant, StockeeSelonLeProduit) {
    EXPECT_EQ(CasStockageFaux(KTag, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                     {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                     {PKV_TAV, {15, 0, 0, 0}, false},
                                     {PKV_TAV, {16, 0, 0, 0}, true},
                                     {PKV_DORVANE, {11, 0, 0, 0}, false},
                                     {PKV_DORVANE, {12, 0, 0, 0}, true},
                                     {PKV_QA, {1, 0, 0, 0}, true}}),
              QString());
}
