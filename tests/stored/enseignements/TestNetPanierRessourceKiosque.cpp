/*
 * Checks the storage of kiosk resource baskets: a round trip for teachers, the handling of an
 * individual of another genre on reading and on writing, and the version from which the table
 * exists. Panier builds the baskets created in a base, while the reading test fills a stored
 * record by hand.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetPanierRessourceKiosque.h"

#include "school/enseignements/PanierRessourceKiosque.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// Varies only the genre, the individual and the first text. The other texts all differ from one
// another, so two fields swapped in storage would show.
TypePanierRessourceKiosque Panier(TypeGenreIndividuAuteur AGenre, uint32_t AIndividu,
                                  const QString &AId) {
    return TypePanierRessourceKiosque{0,
                                      AGenre,
                                      AIndividu,
                                      AId,
                                      QStringLiteral("0930001X"),
                                      QStringLiteral("CAT-1"),
                                      QStringLiteral("AT-1"),
                                      QStringLiteral("Éditions 😀"),
                                      QStringLiteral("Titre"),
                                      QStringLiteral("Desc"),
                                      QStringLiteral("Com"),
                                      QStringLiteral("https://k.example/r"),
                                      TypeGenresApiKiosque{Api_AjoutPanier, Api_EnvoiNote},
                                      45000.75};
}

} // namespace

TEST(NetPanierRessourceKiosque, AllerRetour) {
    TBasesEcole b;
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiPanierRessourceKiosque->Creer(Panier(GIA_Professeur, prof, QStringLiteral("K1")));
    // A teacher's basket may name nobody: 0 must round-trip without a message.
    b.Base->XiPanierRessourceKiosque->Creer(Panier(GIA_Professeur, 0, QStringLiteral("K2")));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Only a teacher's basket names its individual: any other genre reads as 0 with the genre
// error, and writes so.
TEST(NetPanierRessourceKiosque, GenreAutreQueProfesseur) {
    TBasesEcole cible(false);
    // The other fields stay zero or empty, so the genre error can be put down to the pair set
    // below, a staff genre with identifier 5.
    TypeNetPanierRessourceKiosque p{};
    p.Ident = 1;
    p.GenreIndividu = GIA_Personnel;
    p.IdentIndividu = 5;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetPanierRessourceKiosque>(
        QStringLiteral("PANIERRESSOURCEKIOSQUE"), {p}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article IndividuAuteur inexistant pour le genre")))
        << erreurs.toStdString();
    // The row is kept in spite of the error, with its individual put to 0 rather than 5.
    const TCardinalDynArray n = cible.Base->XiPanierRessourceKiosque->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(cible.Base->XiPanierRessourceKiosque->GetArticleExistant(n.first())->NumeroIndividu,
              0u);

    // The writing side needs its own base. The individual is already 0 here, so the message
    // expected comes from the genre and not from an unknown person.
    TBasesEcole b;
    // A genre the checked creation refuses: made as a reading would, for its writing.
    CreerSansVerification(*b.Base->XiPanierRessourceKiosque,
                          Panier(GIA_Eleve, 0, QStringLiteral("K3")));
    QString ecriture;
    // The messages of the writing come back through the pointer, separately from those of a
    // reading.
    b.Ecrire(&ecriture);
    EXPECT_TRUE(
        ecriture.contains(QStringLiteral("Article IndividuAuteur inexistant pour le genre")))
        << ecriture.toStdString();
}

TEST(NetPanierRessourceKiosque, StockeDepuis2017) {
    // The same product is tried on both sides: no table at version 27, a table at 2017. The
    // product is given explicitly because the storing version can differ from one product to
    // another.
    for (const auto &[version, stocke] : {std::pair{TypeVersion{27, 0, 0, 0}, false},
                                          std::pair{TypeVersion{2017, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, PKV_DORVANE);
        EXPECT_EQ(b.Net->Table(QStringLiteral("PANIERRESSOURCEKIOSQUE")) != nullptr, stocke);
    }
}
