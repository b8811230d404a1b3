/*
 * Checks the codes recorded for a mention by classification, level and kind of school. The fixture
 * creates one kind of school and two mentions, then each test adds rows through Ligne and reads
 * them back by row, by full key or by part of it. Creation order matters here, since one lookup
 * returns the earliest row created.
 */
#include "school/notation/MentionParNiveauItalie.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/ClassificationItalie.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/notation/Mention.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in the order written: Base comes first because the levels, the kind of
// school and the mentions are read from it or created in it.
struct TMentionsParNiveauEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMentionParNiveauItalie &M = *Base->XiMentionParNiveauItalie;
    uint32_t Niveau = Base->XiNiveau->TousLesNumeros().first();
    // The test of the keys needs this to differ from Niveau, otherwise its third row would repeat
    // the key of the second.
    uint32_t AutreNiveau = Base->XiNiveau->TousLesNumeros().last();
    uint32_t Genre =
        Base->XiGenreEtablissement->Creer(TypeGenreEtablissement{0, {}, u"Liceo"_s, {}});
    uint32_t Mention = NouvelleMention(u"Ammesso"_s, 1),
             Autre = NouvelleMention(u"Non ammesso"_s, 2);

    uint32_t NouvelleMention(const QString &ALibelle, int32_t AOrdre) {
        TypeMention m;
        Base->XiMention->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.Ordre = AOrdre;
        return Base->XiMention->Creer(m);
    }
    uint32_t Ligne(TypeClassificationItalie AClassification, uint32_t ANiveau, uint32_t AMention,
                   const QString &ACode) {
        return M.Creer(
            TypeMentionParNiveauItalie{0, AMention, ANiveau, AClassification, Genre, ACode});
    }
};
} // namespace

TEST_F(TMentionsParNiveauEssai, CodeMentionParNiveau) {
    const uint32_t zero = Ligne(CL_Aucune, Niveau, Mention, u"0"_s);
    const uint32_t q46 = Ligne(CL_Q3, Niveau, Mention, u"46"_s);
    const uint32_t vide = Ligne(CL_Q4, Niveau, Mention, QString());
    // A row that doesn't exist gives the default code "27", whatever sansZero says, while a row
    // with an empty code stays empty. The flag blanks a stored "0" and leaves "46" alone.
    const struct {
        const char *nom;
        uint32_t ligne;
        bool sansZero;
        QString code;
        bool code46;
    } cas[] = {
        {"absente", 0, false, u"27"_s, false}, {"absente sans zéro", 0, true, u"27"_s, false},
        {"zéro", zero, false, u"0"_s, false},  {"zéro sans zéro", zero, true, QString(), false},
        {"46", q46, true, u"46"_s, true},      {"vide", vide, false, QString(), false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(M.CodeMentionParNiveau(c.ligne, c.sansZero), c.code) << c.nom;
        EXPECT_EQ(M.EstCode46(c.ligne), c.code46) << c.nom;
    }
}

TEST_F(TMentionsParNiveauEssai, ClesEtPremierCree) {
    // Created in this order, the second sorting first in the key.
    const uint32_t premier = Ligne(CL_Q4, Niveau, Mention, u"46"_s);
    const uint32_t second = Ligne(CL_MM, Niveau, Mention, u"10"_s);
    const uint32_t autreNiveau = Ligne(CL_MM, AutreNiveau, Mention, u"11"_s);
    // Classification, level, kind of school and mention repeat those of second; the new code
    // doesn't make the row distinct.
    EXPECT_THROW(Ligne(CL_MM, Niveau, Mention, u"12"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Ligne(CL_MM, 0, Mention, u"12"_s), EExceptionReferencementInvalide);

    // Two rows match. The one under CL_MM sorts first in the key, yet the answer is the one
    // created first.
    EXPECT_EQ(M.PremierMentionParNiveau(Mention, Niveau, Genre), premier);
    EXPECT_EQ(M.PremierMentionParNiveau(Mention, AutreNiveau, Genre), autreNiveau);
    EXPECT_EQ(M.PremierMentionParNiveau(Autre, Niveau, Genre), 0u);
    EXPECT_EQ(M.PremierMentionParNiveau(0, Niveau, Genre), 0u);
    EXPECT_EQ(M.NumeroMentionParNiveau(CL_MM, Niveau, Genre, Mention), second);
    EXPECT_EQ(M.NumeroMentionParNiveau(CL_PR, Niveau, Genre, Mention), 0u);
    EXPECT_EQ(M.MentionsParNiveauDeGenreEtablissement(Genre),
              (TCardinalDynArray{premier, second, autreNiveau}));
    EXPECT_EQ(M.MentionsParNiveauDeMention(Mention).size(), 3);
    EXPECT_EQ(M.MentionsParNiveauDeNiveau(AutreNiveau), TCardinalDynArray{autreNiveau});
}
