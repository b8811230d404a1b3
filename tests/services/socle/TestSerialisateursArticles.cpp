/*
 * Writes a number with its genre through the binary formatter and reads it back. Ecrire fills a
 * container and returns the stream's bytes; Lire decodes bytes into a fresh container and returns
 * the number, so chaining the two checks a round trip. The test also feeds both directions with
 * bad genres and an unknown number.
 */
#include "services/socle/EssaiServices.h"

#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <memory>

namespace {

QByteArray Ecrire(TSerialisateurNumeroEtGenreArticle &ASer, uint8_t AGenre, uint32_t ANumero) {
    std::unique_ptr<TConteneurParametre> c(ASer.CreerConteneur(QStringLiteral("ANumero")));
    auto *h = static_cast<TConteneurNumeroEtGenreArticle *>(c.get());
    h->FGenre = AGenre;
    h->FValeur = ANumero;
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    ASer.EcrireValeur(c.get(), f.get(), nullptr, false);
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

uint32_t Lire(TSerialisateurNumeroEtGenreArticle &ASer, const QByteArray &AOctets) {
    std::unique_ptr<TConteneurParametre> c(ASer.CreerConteneur(QStringLiteral("ANumero")));
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AOctets);
    ASer.LireValeur(c.get(), f.get(), nullptr, false);
    return static_cast<TConteneurParametreCardinal *>(c.get())->FValeur;
}

} // namespace

TEST_F(TEssaiServices, UnNumeroEtSonGenre) {
    Base->XiSalle->Supprimer({Salles[0]});
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("N"), 1, 1, 0, false, {}, 0});
    const TPtr<TSerialisateurNumeroEtGenreArticle> s = Creer<TSerialisateurNumeroEtGenreArticle>(
        QList<TXiClientServeur_ *>{Base->XiSalle, nullptr});
    const QByteArray parTable = Ecrire(*s, 0, salle);
    EXPECT_EQ(uint8_t(parTable[0]), 0);
    EXPECT_EQ(Lire(*s, parTable), salle);
    // A genre without a table passes the number through; 0 stays 0.
    EXPECT_EQ(Lire(*s, Ecrire(*s, 1, 77)), 77u);
    // Genre 0 has a table, yet number 0 raises nothing, unlike the unknown number in the last
    // check.
    EXPECT_EQ(Lire(*s, Ecrire(*s, 0, 0)), 0u);
    // A genre beyond the tables, from the caller or from a stream.
    EXPECT_THROW(Ecrire(*s, 2, salle), EArgumentInvalide);
    // Byte 0 holds the genre, as checked above, so overwriting it with 5 leaves the room number
    // valid and only the genre wrong: the list has two entries, 0 and 1.
    QByteArray lu = parTable;
    lu[0] = char(5);
    EXPECT_THROW(Lire(*s, lu), EArgumentInvalide);
    EXPECT_THROW(Ecrire(*s, 0, Salles[2] + 100), EExceptionArticleInexistant);
}
