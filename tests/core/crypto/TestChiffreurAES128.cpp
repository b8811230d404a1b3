#include "core/crypto/ChiffreurAES128.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hexa(const char *ATexte) { return QByteArray::fromHex(ATexte); }

struct CasVecteur {
    const char *source; // where the vector is published
    const char *cle;
    const char *vecteur;
    const char *clair;
    const char *chiffre; // without padding
};
const CasVecteur GVecteurs[] = {
    {"SP 800-38A F.2.1", "2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"RFC 3602 cas 2", "c286696d887c9aa0611bbb3e2025a45a", "562e17996d093d28ddb3ba695a2e6f58",
     "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "d296cd94c2cccf8a3a863028b5e1dc0a7586602d253cfff91b8266bea6d61ab1"},
};

TEST(ChiffreurAES128, VecteursPublies) {
    for (const CasVecteur &v : GVecteurs) {
        SCOPED_TRACE(v.source);
        const TPtr<IChiffreur> c(Creer<TChiffreurAES128>(Hexa(v.cle)).get());
        c->SetVecteurInitialisation(Hexa(v.vecteur));
        // In parts: whole blocks chained from one call to the next, the final part padded.
        const QByteArray clair = Hexa(v.clair);
        QByteArray chiffre = c->Chiffrer(clair.left(16), false);
        chiffre += c->Chiffrer(clair.mid(16), true);
        EXPECT_EQ(chiffre.size(), clair.size() + 16);
        EXPECT_EQ(chiffre.left(clair.size()).toHex(), QByteArray(v.chiffre));
        // After a final part, the next message starts again from the vector.
        EXPECT_EQ(c->Chiffrer(clair, true), chiffre);
        QByteArray dechiffre = c->Dechiffrer(chiffre.left(16), false);
        dechiffre += c->Dechiffrer(chiffre.mid(16), true);
        EXPECT_EQ(dechiffre, clair);
        EXPECT_EQ(c->Dechiffrer(chiffre, true), clair);
    }
}

TEST(ChiffreurAES128, RemplissagePKCS7) {
    const TPtr<IChiffreur> c(
        Creer<TChiffreurAES128>(Hexa("2b7e151628aed2a6abf7158809cf4f3c")).get());
    c->SetVecteurInitialisation(Hexa("000102030405060708090a0b0c0d0e0f"));
    // The padding block of the SP 800-38A text, as the reference library gives it.
    EXPECT_EQ(c->Chiffrer(Hexa(GVecteurs[0].clair), true).mid(64).toHex(),
              QByteArray("8cb82807230e1321d3fae00d18cc2012"));
    for (int taille : {0, 1, 15, 16, 17, 31, 32, 100}) {
        SCOPED_TRACE(taille);
        const QByteArray clair(taille, 'x');
        const QByteArray chiffre = c->Chiffrer(clair, true);
        EXPECT_EQ(chiffre.size(), (taille / 16 + 1) * 16);
        EXPECT_EQ(c->Dechiffrer(chiffre, true), clair);
    }
}

// One cipher serves many messages, as a stored table's rows: each result is the one a new
// cipher of the same key and vector gives, whichever form, direction or padding came before.
TEST(ChiffreurAES128, UnChiffreurPourDeNombreuxMessages) {
    const QByteArray cle = Hexa("c286696d887c9aa0611bbb3e2025a45a");
    const QByteArray vecteur = Hexa("562e17996d093d28ddb3ba695a2e6f58");
    const auto neuf = [&] {
        const TPtr<IChiffreur> c(Creer<TChiffreurAES128>(cle).get());
        c->SetVecteurInitialisation(vecteur);
        return c;
    };
    const TPtr<IChiffreur> c = neuf();
    for (int taille : {0, 1, 15, 16, 17, 32, 100, 400, 33}) {
        SCOPED_TRACE(taille);
        QByteArray clair(taille, Qt::Uninitialized);
        for (int i = 0; i < taille; ++i) clair[i] = char(i * 7 + taille);
        const QByteArray attendu = neuf()->Chiffrer(clair, true);

        QByteArray tampon(taille + 16, '\0');
        const int32_t n = c->ChiffrerVers(clair.constData(), taille, tampon.data(), true);
        EXPECT_EQ(tampon.left(n), attendu);
        QByteArray sortie(n + 16, '\0');
        const int32_t m = c->DechiffrerVers(attendu.constData(), n, sortie.data(), true);
        EXPECT_EQ(sortie.left(m), clair);

        EXPECT_EQ(c->Chiffrer(clair, true), attendu);
        if (taille >= 16) {
            // Unpadded then padded: the chaining goes on between the parts only.
            const qsizetype premiere = (taille - 1) / 16 * 16;
            QByteArray parties = c->Chiffrer(clair.left(premiere), false);
            parties += c->Chiffrer(clair.mid(premiere), true);
            EXPECT_EQ(parties, attendu);
            QByteArray lu = c->Dechiffrer(attendu.left(premiere), false);
            lu += c->Dechiffrer(attendu.mid(premiere), true);
            EXPECT_EQ(lu, clair);
        }
        EXPECT_EQ(c->Dechiffrer(attendu, true), clair);
    }
    // A refused size in the caller's memory moves nothing.
    char octets[32] = {};
    EXPECT_THROW(c->DechiffrerVers(octets, 15, octets + 16, true), EExceptionChiffrement);
    EXPECT_THROW(c->ChiffrerVers(octets, -1, octets + 16, true), EExceptionChiffrement);
}

TEST(ChiffreurAES128, CleGuidEtCleAleatoire) {
    // The key text of a stored document, taken in the GUID's memory order.
    const TPtr<IChiffreur> g(
        Creer<TChiffreurAES128>(QStringLiteral("{C47A0E93-2B6D-4D81-B9F2-05E8A3C61D7F}"),
                                ModeChiffrementCBC)
            .get());
    EXPECT_EQ(g->ExporterCle().toHex(), QByteArray("930e7ac46d2b814db9f205e8a3c61d7f"));
    EXPECT_EQ(g->GetVecteurInitialisation(), QByteArray(16, '\0'));

    const TPtr<IChiffreur> a(Creer<TChiffreurAES128>(ModeChiffrementCBC).get());
    const TPtr<IChiffreur> b(Creer<TChiffreurAES128>(ModeChiffrementCBC).get());
    EXPECT_EQ(a->ExporterCle().size(), 16);
    EXPECT_NE(a->ExporterCle(), b->ExporterCle());
    // The exported key deciphers what the generated one enciphered.
    a->SetVecteurInitialisation(QByteArray(16, '\x5A'));
    const QByteArray chiffre = a->Chiffrer("bloc de clé et de vecteur", true);
    const TPtr<IChiffreur> copie(Creer<TChiffreurAES128>(a->ExporterCle()).get());
    copie->SetVecteurInitialisation(a->GetVecteurInitialisation());
    EXPECT_EQ(copie->Dechiffrer(chiffre, true), QByteArray("bloc de clé et de vecteur"));
}

TEST(ChiffreurAES128, Refus) {
    const TPtr<IChiffreur> c(Creer<TChiffreurAES128>(QByteArray(16, '\x01')).get());
    const QByteArray chiffre = c->Chiffrer("message", true);
    QByteArray abime = chiffre;
    abime[15] = char(abime[15] ^ 0x01); // the last byte of the only block: its padding
    const struct {
        const char *nom;
        std::function<void()> action;
    } cas[] = {
        {"clé courte", [] { Creer<TChiffreurAES128>(QByteArray(15, '\0')); }},
        {"clé GUID",
         [] { Creer<TChiffreurAES128>(QStringLiteral("{pas un guid}"), ModeChiffrementCBC); }},
        {"mode", [] { Creer<TChiffreurAES128>(2u); }},
        {"vecteur", [&] { c->SetVecteurInitialisation(QByteArray(8, '\0')); }},
        {"blocs entiers", [&] { c->Chiffrer(QByteArray(17, 'x'), false); }},
        {"chiffré tronqué", [&] { c->Dechiffrer(chiffre.left(15), true); }},
        {"chiffré vide", [&] { c->Dechiffrer(QByteArray(), true); }},
        {"remplissage", [&] { c->Dechiffrer(abime, true); }},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        EXPECT_THROW(k.action(), EExceptionChiffrement);
    }
    // A refusal leaves the cipher usable, starting from its vector.
    EXPECT_EQ(c->Dechiffrer(chiffre, true), QByteArray("message"));
}

} // namespace
