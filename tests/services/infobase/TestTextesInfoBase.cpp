/*
 * Checks the conversions between text and the sets, periods and resource kinds, together with the
 * error log and the default half-board days. Most conversions are tried in both directions,
 * because the written form is normalised and may differ from the text that was read. Values beyond
 * the given bounds raise ETexteEnsembleHorsLimites, whereas stray characters are skipped.
 */
#include "services/infobase/TextesInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "services/infobase/ErreursInfoBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/JourDeCycle.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<uint32_t> Membres(const TypeEnsembleCardinal &AEnsemble) { return AEnsemble.GetItems(); }

} // namespace

// Set texts: runs written and read back; unexpected characters skipped; every value and
// range bounded before it expands.
TEST(TextesInfoBase, EnsembleCardinal) {
    struct Cas {
        QString Texte;
        QList<uint32_t> Lu;
        QString Reecrit;
    };
    // Writing sorts the values and joins neighbours, so 3,1 becomes 1,3 and 7,8 becomes 7..8. A
    // reversed range such as 5..3 gives nothing and is not an error.
    const Cas cas[] = {
        {u"1..3,5"_s, {1, 2, 3, 5}, u"1..3,5"_s},
        {u""_s, {}, u""_s},
        {u"3,1"_s, {1, 3}, u"1,3"_s},
        {u"1..1"_s, {1}, u"1"_s},
        {u"2 , 4"_s, {2, 4}, u"2,4"_s},
        {u"7,8"_s, {7, 8}, u"7..8"_s},
        {u"5..3"_s, {}, u""_s},
        {u"1..3x,9"_s, {1, 2, 3, 9}, u"1..3,9"_s},
    };
    for (const Cas &c : cas) {
        const TypeEnsembleCardinal e = TexteVersEnsembleCardinal(c.Texte, 100);
        EXPECT_EQ(Membres(e), c.Lu) << c.Texte.toStdString();
        EXPECT_EQ(EnsembleCardinalVersTexte(e), c.Reecrit) << c.Texte.toStdString();
    }
    // The bound of 100 is inclusive, so 101 is the first value refused. The last text has a number
    // too large even for 64 bits, and the valid 3 before it does not save the rest.
    for (const QString &hors :
         {u"1..4294967295"_s, u"4294967296"_s, u"101"_s, u"3,99999999999999999999"_s})
        EXPECT_THROW(TexteVersEnsembleCardinal(hors, 100), ETexteEnsembleHorsLimites)
            << hors.toStdString();
}

TEST(TextesInfoBase, EnsembleInteger) {
    const TypeEnsembleInteger e = TexteVersEnsembleInteger(u"-3..-1,4"_s, -10, 10);
    EXPECT_EQ(e.GetItems(), (QList<int32_t>{-3, -2, -1, 4}));
    EXPECT_EQ(EnsembleIntegerVersTexte(e), u"-3..-1,4"_s);
    EXPECT_THROW(TexteVersEnsembleInteger(u"-11..0"_s, -10, 10), ETexteEnsembleHorsLimites);
    // A list goes through the same run notation, so its order and duplicates are lost: 5, 1, 2, 5
    // becomes 1..2,5.
    EXPECT_EQ(ListeIntegerVersTexte({5, 1, 2, 5}), u"1..2,5"_s);
    EXPECT_EQ(TexteVersListeInteger(u"2,1"_s, 0, 6), (QList<int32_t>{1, 2}));
}

TEST(TextesInfoBase, EnsemblesCardinal) {
    // Positions that hold the same set are grouped: 0 and 2 share 1..2. The empty set at 1 is not
    // written and comes back as a gap, since position 3 makes the array four long.
    const TEnsemblesCardinal tableau = {{1, 2}, {}, {1, 2}, {5}};
    EXPECT_EQ(EnsemblesCardinalVersTexte(tableau), u"(0,2; 1..2), (3; 5)"_s);
    const TEnsemblesCardinal lu = TexteVersEnsemblesCardinal(u"(0,2; 1..2), (3; 5)"_s, 10, 10);
    ASSERT_EQ(lu.size(), 4);
    EXPECT_EQ(lu, tableau);
    EXPECT_EQ(EnsemblesCardinalVersTexte({}), QString());
    // A position is where the array grows to: it is bounded like the values.
    EXPECT_THROW(TexteVersEnsemblesCardinal(u"(4000000000; 1)"_s, 10, 10),
                 ETexteEnsembleHorsLimites);
}

TEST(TextesInfoBase, Rot13EtPetitsTextes) {
    EXPECT_EQ(Rot13(u"Salle 12"_s), u"Fnyyr 12"_s);
    // Only unaccented letters are shifted, by 13 of 26, so a second pass restores the text.
    EXPECT_EQ(Rot13(Rot13(u"Élève Zoé, 3ème"_s)), u"Élève Zoé, 3ème"_s);
    EXPECT_EQ(Rot13(u"é9"_s), u"é9"_s);

    struct CasPeriode {
        QString Texte;
        int32_t Periode;
    };
    for (const CasPeriode &c :
         {CasPeriode{u"A"_s, 0}, {u"B"_s, 1}, {u"AB"_s, 2}, {u"Q"_s, 3}, {u""_s, 2}, {u"x"_s, 2}}) {
        EXPECT_EQ(TexteVersPeriode(c.Texte), c.Periode) << c.Texte.toStdString();
        // Empty and unknown texts are read as period 2, which is written AB, so they cannot give
        // themselves back.
        if (!c.Texte.isEmpty() && c.Texte != u"x") {
            EXPECT_EQ(PeriodeVersTexte(c.Periode), c.Texte);
        }
    }
    EXPECT_EQ(GenreRessourceDepuisNom(u"GroupeSalle"_s), TypeGenreRessource::Salle);
    for (int g = 0; g < NombreGenresRessource; ++g)
        EXPECT_EQ(GenreRessourceDepuisNom(NomGenreRessource(TypeGenreRessource(g))),
                  TypeGenreRessource(g));
    EXPECT_THROW(GenreRessourceDepuisNom(u"Cours"_s), EInfoBaseInvalide);
    EXPECT_TRUE(EstRessourceAvecGenre(u"GroupeSalle"_s));
    EXPECT_FALSE(EstRessourceAvecGenre(u"Cours"_s));
}

// The log appends a block per call and leaves the file alone for an empty list.
TEST(TextesInfoBase, JournalDesErreurs) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"erreurs.txt"_s);
    EcrireErreursDansFichier(nom, u"Titre"_s, {});
    EXPECT_FALSE(QFile::exists(nom));
    const TDynErreurAbs erreurs = {{u"Classe"_s, 3, 7, u"Objet manquant"_s}};
    EcrireErreursDansFichier(nom, u"Premier"_s, erreurs);
    // With an empty title no heading line is written, so the second block adds just its error
    // line.
    EcrireErreursDansFichier(nom, QString(), erreurs);
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read without text mode, so the line ends must be plain newlines on every
    // platform.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              u"Premier :\n  Classe 3->7: Objet manquant\n  Classe 3->7: Objet manquant\n"_s);
    EXPECT_ANY_THROW(
        EcrireErreursDansFichier(dossier.filePath(u"absent/e.txt"_s), QString(), erreurs));
}

// The default half-board days are exactly the cycle's days the base marks, in any order.
TEST(TextesInfoBase, JoursDemiPensionParDefaut) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    for (int32_t i = 0; i < 5; ++i) {
        TypeJourDeCycle j = base->XiJourDeCycle->Defaut();
        j.Indice = i;
        j.ConcerneParDemiPension = i == 1 || i == 3;
        base->XiJourDeCycle->Creer(j);
    }
    // Both a missing day and an extra one make the answer false.
    EXPECT_TRUE(JoursDemiPensionParDefaut({3, 1}, *base));
    EXPECT_FALSE(JoursDemiPensionParDefaut({1}, *base));
    EXPECT_FALSE(JoursDemiPensionParDefaut({1, 3, 4}, *base));
}
