/*
 * Checks availabilities, whose owner is an article of one of several genres: a row names its owner
 * by a genre and a number together. The tests write rows and read them back, feed genres that no
 * table answers to, and check which products and versions store the table and two related ones.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/occupation/NetDisponibilite.h"

#include "school/classes/Classe.h"
#include "school/classes/Salle.h"
#include "school/occupation/Disponibilite.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

TEST(NetDisponibilite, AllerRetour) {
    TBasesEcole b;
    // Two contrasting rows: this one has a teacher, a place, a kind and a domain of several
    // members, the next a class with zeros and an empty domain, so values at zero must survive as
    // well.
    b.Base->XiDisponibilite->Creer(
        TypeDisponibilite{0, GA_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(), 2,
                          5, GD_IndisponibiliteSouple, TypeDomaine::FromArray({1, 2, 40})});
    b.Base->XiDisponibilite->Creer(
        TypeDisponibilite{0,
                          GA_Classe,
                          CreerClasseStockable(*b.Base, QStringLiteral("6A")),
                          0,
                          0,
                          TypeGenreDisponibilite(0),
                          {}});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A genre outside the six reads as article 0 with the error for "ArticleDispo"; the row is
// still read.
TEST(NetDisponibilite, GenreInconnu) {
    // The known genres are 0 to 5, so 6 is the first value outside them and 200 lies far beyond.
    for (const uint8_t genre : {uint8_t(6), uint8_t(200)}) {
        TBasesEcole cible(false);
        TypeNetDisponibilite d{1,
                               TypeGenreArticleDispo(genre),
                               3,
                               1,
                               2,
                               TypeGenreDisponibilite(0),
                               TypeDomaine::FromArray({1})};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetDisponibilite>(QStringLiteral("DISPONIBILITE"), {d}));
        EXPECT_TRUE(
            erreurs.contains(QStringLiteral("Article ArticleDispo inexistant pour le genre")))
            << int(genre) << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiDisponibilite->TousLesNumeros();
        if (n.size() == 1) {
            // Without a known genre the number 3 cannot be resolved in any table, so the row keeps
            // 0 and not a number that would point at some other article.
            EXPECT_EQ(cible.Base->XiDisponibilite->GetArticleExistant(n[0])->NumeroArticle, 0u);
        }
    }
}

// A timetable base of any version stores the availabilities, the meeting availabilities and
// the national divisions.
TEST(NetDisponibilite, VersionMinimaleSelonLeProduit) {
    // Within each of these cases the three tables share one answer, which is why a single flag
    // serves all the tags. The version alone does not decide: 5 is enough for PKV_TAV, 19 is not
    // for PKV_DIZUDO.
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{5, 0, 0, 0}, true},
          std::tuple{PKV_DIZUDO, TypeVersion{19, 0, 0, 0}, false},
          std::tuple{PKV_DORVANE, TypeVersion{20, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        for (const char *tag : {"DISPONIBILITE", "DISPONIBILITERENCONTRE", "DIVISIONGEP"})
            EXPECT_EQ(b.Net->Table(QString::fromLatin1(tag)) != nullptr, stocke)
                << tag << " " << version.EnChaine().toStdString();
    }
    // The tables part at an intermediate version: for PKV_DORVANE at 12 the divisions are stored
    // but the availabilities are not yet, although both are at 20.
    TBasesEcole dorvane(true, {12, 0, 0, 0}, PKV_DORVANE);
    EXPECT_NE(dorvane.Net->Table(QStringLiteral("DIVISIONGEP")), nullptr);
    EXPECT_EQ(dorvane.Net->Table(QStringLiteral("DISPONIBILITE")), nullptr);
}
