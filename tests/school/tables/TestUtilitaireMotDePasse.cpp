#include "school/tables/UtilitaireMotDePasse.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeOptionsGenerationMotDePasse PremieresOptions{OGMDP_AvecAuMoinsUneLettre,
                                                       OGMDP_AvecAuMoinsUnChiffre};

struct TCasContrainte {
    const char *Nom;
    TypeOptionsGenerationMotDePasse Options;
    QString MotDePasse;
    QStringList Interdites;
    bool InterdireIdentique;
    QString Ancien;
    bool Accepte;
    TypesPwdChar Manquants;
    bool TropCourt;
    bool Chaines;
    bool Identique;
};

} // namespace

TEST(UtilitaireMotDePasse, LesReglesSeVerifientUneParUne) {
    const TypeOptionsGenerationMotDePasse melange{OGMDP_AvecAuMoinsUneLettre,
                                                  OGMDP_AvecAuMoinsUnChiffre,
                                                  OGMDP_AvecMelangeMinusculeMajuscule};
    const TypeOptionsGenerationMotDePasse special{OGMDP_AvecAuMoinsUnCaractereSpecial};
    const TCasContrainte cas[] = {
        {"sans chiffre",
         PremieresOptions,
         u"abcdefgh"_s,
         {},
         false,
         {},
         false,
         {tcNum},
         false,
         false,
         false},
        {"lettres et chiffre",
         PremieresOptions,
         u"abcdefg1"_s,
         {},
         false,
         {},
         true,
         {},
         false,
         false,
         false},
        {"trop court seulement",
         PremieresOptions,
         u"abc1"_s,
         {},
         false,
         {},
         false,
         {},
         true,
         false,
         false},
        {"melange sans majuscule",
         melange,
         u"abcdefg1"_s,
         {},
         false,
         {},
         false,
         {tcMaj},
         false,
         false,
         false},
        {"melange", melange, u"Abcdefg1"_s, {}, false, {}, true, {}, false, false, false},
        {"lettre accentuee speciale",
         special,
         u"abcdéfgh"_s,
         {},
         false,
         {},
         true,
         {},
         false,
         false,
         false},
        {"egal au login dans une autre casse",
         PremieresOptions,
         u"DUPMA123"_s,
         {u"Dupont"_s, u"dupma123"_s},
         false,
         {},
         false,
         {},
         false,
         true,
         false},
        {"contient le login",
         PremieresOptions,
         u"dupma1234"_s,
         {u"dupma123"_s},
         false,
         {},
         true,
         {},
         false,
         false,
         false},
        {"ancien permis",
         PremieresOptions,
         u"abcdefg1"_s,
         {},
         false,
         u"abcdefg1"_s,
         true,
         {},
         false,
         false,
         true},
        {"ancien interdit",
         PremieresOptions,
         u"abcdefg1"_s,
         {},
         true,
         u"abcdefg1"_s,
         false,
         {},
         false,
         false,
         true},
        {"ancien dans une autre casse",
         PremieresOptions,
         u"abcdefg1"_s,
         {},
         true,
         u"ABCDEFG1"_s,
         true,
         {},
         false,
         false,
         false},
    };
    for (const TCasContrainte &c : cas) {
        TypesPwdChar manquants{tcSpe};
        bool tropCourt = true, repetitions = true, chaines = true, identique = false;
        EXPECT_EQ(TUtilitaireMotDePasse::VerifContrainte(
                      8, c.Options, c.MotDePasse, c.Interdites, c.InterdireIdentique, c.Ancien,
                      manquants, tropCourt, repetitions, chaines, identique),
                  c.Accepte)
            << c.Nom;
        EXPECT_EQ(manquants, c.Manquants) << c.Nom;
        EXPECT_EQ(tropCourt, c.TropCourt) << c.Nom;
        EXPECT_FALSE(repetitions) << c.Nom;
        EXPECT_EQ(chaines, c.Chaines) << c.Nom;
        EXPECT_EQ(identique, c.Identique) << c.Nom;
    }
}

TEST(UtilitaireMotDePasse, LesOptionsSeConvertissentEnCardinal) {
    EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(255),
              TypeOptionsGenerationMotDePasse::Plein());
    EXPECT_EQ(
        TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal({OGMDP_AvecAuMoinsUnChiffre}), 2u);
    EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(PremieresOptions), 3u);
    EXPECT_EQ(TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse(),
              TIntegerDynArray({8, 10, 12}));
}
