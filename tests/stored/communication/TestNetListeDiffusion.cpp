/*
 * Checks the storage of the distribution lists: a round trip, what happens to the owner according
 * to its genre, and the first version that has the table. The older-style checks go through Lire,
 * which reads the given rows into a new base and returns the resulting lists together with the
 * errors.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetListeDiffusion.h"

#include "school/communication/ListeDiffusion.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// Only the start of the message is compared, so the test does not depend on what follows it.
const QString KRefusGenre = QStringLiteral("Article IndividuAuteur inexistant pour le genre");

// The lists read from one stored list of each case, with the reading's errors.
struct TLecture {
    QString Erreurs;
    QList<TypeListeDiffusion> Listes;
};

// The base lives only as long as this call, so the lists are copied out of it.
TLecture Lire(const QList<TypeNetListeDiffusion> &AStockees) {
    TBasesEcole cible(false);
    TLecture l;
    l.Erreurs = cible.Lire(
        FichierAncien<TypeNetListeDiffusion>(QStringLiteral("LISTEDIFFUSION"), AStockees));
    for (const uint32_t n : cible.Base->XiListeDiffusion->TousLesNumeros())
        l.Listes.append(*cible.Base->XiListeDiffusion->GetArticleExistant(n));
    return l;
}

} // namespace

TEST(NetListeDiffusion, AllerRetour) {
    TBasesEcole b;
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiListeDiffusion->Creer(
        TypeListeDiffusion{0, QStringLiteral("Équipe 3e 😀"), GIA_Professeur, prof, true});
    // The second list has no owner and is not public, the opposite of the first on both points.
    b.Base->XiListeDiffusion->Creer(
        TypeListeDiffusion{0, QStringLiteral("Direction"), GIA_Administratif, 0, false});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// An owner of a genre that owns no list (an inspector) reads as nobody with the genre error,
// the list itself kept; no owner at all is no error.
TEST(NetListeDiffusion, ProprietaireSelonLeGenre) {
    // The genre decides before the identifier does: GIA_MaitreDeStage with 0 is an error, while
    // GIA_Professeur with 0 is not.
    const struct {
        TypeGenreIndividuAuteur genre;
        uint32_t ident;
        bool erreur;
    } cas[] = {
        {GIA_Inspecteur, 3, true},
        {GIA_MaitreDeStage, 0, true},
        {GIA_Professeur, 0, false},
        {GIA_Administratif, 0, false},
    };
    for (const auto &c : cas) {
        const TLecture l = Lire({{1, QStringLiteral("L"), c.genre, c.ident, true}});
        EXPECT_EQ(l.Erreurs.contains(KRefusGenre), c.erreur)
            << int(c.genre) << " " << l.Erreurs.toStdString();
        ASSERT_EQ(l.Listes.size(), 1) << int(c.genre);
        EXPECT_EQ(l.Listes[0].NumeroIndividu, 0u);
        // The genre is kept as stored even when it was refused; only the owner's number falls back
        // to 0.
        EXPECT_EQ(l.Listes[0].GenreIndividu, c.genre);
        EXPECT_TRUE(l.Listes[0].Publique);
    }
}

TEST(NetListeDiffusion, StockeeDepuis27) {
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{26, 0, 0, 0}, false}, std::pair{TypeVersion{27, 0, 0, 0}, true}}) {
        // Table gives null when the version of the base does not have the table, so 26 and 27
        // frame the limit.
        TBasesEcole b(true, version, PKV_TAV);
        EXPECT_EQ(b.Net->Table(QStringLiteral("LISTEDIFFUSION")) != nullptr, stockee);
    }
}
