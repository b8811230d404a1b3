/*
 * Saves a filled users base to a ".profils" file in a temporary directory and loads it into a
 * fresh one, checking the contents, the permission bits and the refusals. TProfils does the
 * building, saving and loading; the tests alter the file between the two steps by changing the
 * product, cutting it short, rewriting its first bytes or widening its mode. Each refusal is also
 * checked for what it leaves behind, which must be an unfilled base. The saving TProfils sits in
 * its own block so that the file is closed before anything else opens it.
 */
#include "users/base/NetBaseUTI.h"

#include "users/base/ProfilsEssai.h"

#include "data/fichier/ContexteSerialisation.h"
#include "data/verification/ErreursVerification.h"
#include "school/tables/Utilisateur.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the permission bits only, the mask dropping the file type. If stat fails, the
// expectation records it and the result is 0, since the structure starts zeroed.
mode_t ModeDe(const QString &ANom) {
    struct stat etat {};
    EXPECT_EQ(::stat(QFile::encodeName(ANom).constData(), &etat), 0);
    return etat.st_mode & 0777;
}

} // namespace

TEST(NetBaseUTI, AllerRetourEtFichierPrive) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"Tav.profils"_s);
    {
        TProfils a(nom);
        a.Remplir();
        ASSERT_EQ(a.Enregistrer(), QString());
        EXPECT_EQ(ModeDe(nom), mode_t(0600));
        // Saved again: the atomic save keeps the owner-only bits.
        ASSERT_EQ(a.Enregistrer(), QString());
        EXPECT_EQ(ModeDe(nom), mode_t(0600));
    }
    const QByteArray octets = [&] {
        QFile f(nom);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    // The file starts with a 16-bit code, low byte first: 341 is 0x0155, so the bytes are 0x55 and
    // then 0x01.
    EXPECT_EQ(uint8_t(octets[0]) | uint8_t(octets[1]) << 8, 341);
    // The password must not appear as plain text anywhere in the file.
    EXPECT_EQ(octets.indexOf("Secret-42"), -1);

    // This second object is never filled, so every row checked below can only come from the file.
    TProfils b(nom);
    ASSERT_EQ(b.Charger(), QString());
    EXPECT_EQ(b.Net->VersionFichier(), (TypeVersion{5, 0, 2, 0}));
    EXPECT_EQ(b.Base->ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), 12);
    EXPECT_EQ(b.Base->ParametresSaisieMotsDePasse->GetOptionsGenerationMotDePasse(),
              TypeOptionsGenerationMotDePasse{OGMDP_AvecAuMoinsUnCaractereSpecial});
    const TypeGroupeUtilisateurs *g = b.Base->XiGroupeUtilisateurs->Get(
        b.Base->XiGroupeUtilisateurs->NumeroGroupeDOrigine(OCGU_Admin));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->ConnexionAutorisee[GCM_DIRIZIRORAR]);
    EXPECT_EQ(g->Droits[GCM_TAV], QByteArray(80, '\x5a'));
    const uint32_t serveur = b.Base->XiServeurDonnees->NumeroServeurDeNomSysteme(u"MonoServeur"_s);
    ASSERT_NE(serveur, 0u);
    EXPECT_EQ(b.Base->XiServeurDonnees->Get(serveur)->ParametresPublication.AdressesIPLocale,
              (TStringDynArray{u"10.0.0.1"_s, u"10.0.0.2"_s}));
    EXPECT_EQ(b.Base->XiServeurDonnees->Get(serveur)->NbJetonsReserves[GJ_Admin], 2);
    const uint32_t utilisateur = b.Base->XiUtilisateur->NumeroDeLoginTexte(u"élise"_s);
    ASSERT_NE(utilisateur, 0u);
    EXPECT_TRUE(b.Base->XiUtilisateur->Get(utilisateur)->MotDePasse.MemeValeurQue(u"Secret-42"_s));
    // Row numbers are looked up again after the load, so this checks that the assignment still
    // joins the right user, server and group.
    EXPECT_EQ(b.Base->XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(utilisateur, serveur),
              b.Base->XiGroupeUtilisateurs->NumeroGroupeDeNom(u"Administration"_s));
}

TEST(NetBaseUTI, ProduitsEtFichiersRefuses) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"Tav.profils"_s);
    {
        TProfils a(nom, PKV_TAV);
        a.Remplir();
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    // The file was saved by PKV_TAV. Another product loads it only when bit PKV_TAV is set in its
    // mask: 0 is refused, 1u << PKV_TAV is accepted, and the bit of a third product does not help.
    const struct {
        TypeProduitOrlek produit;
        uint16_t acceptes;
        bool charge;
    } cas[] = {{PKV_TAV, 0, true},
               {PKV_DIZUDO, 0, false},
               {PKV_DIZUDO, uint16_t(1u << PKV_TAV), true},
               {PKV_DIZUDO, uint16_t(1u << PKV_DORVANE), false}};
    for (const auto &c : cas) {
        TProfils b(nom, c.produit, c.acceptes);
        const QString refus = b.Charger();
        EXPECT_EQ(refus.isEmpty(), c.charge) << refus.toStdString();
        if (!c.charge) {
            EXPECT_TRUE(refus.contains(u"Fichier profils avec mauvais nom de produit"_s))
                << refus.toStdString();
            EXPECT_EQ(b.Base->XiUtilisateur->NombreArticles(), 0);
        }
    }

    // A file cut short: the container's own refusal, nothing of it loaded.
    QByteArray entier;
    {
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        entier = f.readAll();
    }
    // The cuts fall near the start, in the middle and three bytes before the end, so even an
    // almost complete file has to be refused.
    for (const qsizetype taille : {qsizetype(10), entier.size() / 2, entier.size() - 3}) {
        const QString coupe = dossier.filePath(u"Coupe.profils"_s);
        QFile f(coupe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(entier.left(taille));
        f.close();
        TProfils b(coupe);
        EXPECT_FALSE(b.Charger().isEmpty()) << taille;
        EXPECT_EQ(b.Base->XiUtilisateur->NombreArticles(), 0) << taille;
        EXPECT_EQ(b.Base->XiGroupeUtilisateurs->NombreArticles(), 0) << taille;
        // A length of 8 is the default; the saved file holds 12, so this shows that the settings
        // were not taken from the partial file either.
        EXPECT_EQ(b.Base->ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), 8) << taille;
    }

    // A school base's kind code is refused before any product check.
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray octets = f.readAll();
    // 5715 is 0x1653, written low byte first as 0x53 and then 0x16, over the code that the round
    // trip test reads as 341.
    octets[0] = char(5715 & 0xff);
    octets[1] = char(5715 >> 8);
    // Reading left the position at the end of the file, so without this the changed bytes would be
    // appended instead of replacing the old ones.
    f.seek(0);
    f.write(octets);
    f.close();
    TProfils c(nom);
    const QString refus = c.Charger();
    EXPECT_TRUE(refus.contains(u"Format de fichier inconnu"_s)) << refus.toStdString();
    EXPECT_EQ(c.Base->XiUtilisateur->NombreArticles(), 0);
}

TEST(NetBaseUTI, UnFichierLisibleParTousDevientPrive) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"Tav.profils"_s);
    {
        TProfils a(nom);
        a.Remplir();
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    // The mode is widened after the save, and no save follows, so it is the load alone that must
    // bring the file back to 0600.
    ASSERT_EQ(::chmod(QFile::encodeName(nom).constData(), 0644), 0);
    TProfils b(nom);
    ASSERT_EQ(b.Charger(), QString());
    EXPECT_EQ(ModeDe(nom), mode_t(0600));
}
