/*
 * Checks the binary result file by writing tables built in memory, reading them back and comparing
 * both the records and the bytes. Some tests patch the bytes at fixed offsets to see how the
 * reader converts a field or refuses a damaged file, so a change of layout means changing these
 * offsets too. The sorting and pruning of result tables are tested without going through a file.
 */
#include "calc/optimisation/FichierResultat.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// The fixed values strain the field widths: -5 needs a sign, 4000000000 exceeds a signed 32-bit
// integer and 2^40 exceeds 32 bits altogether, so a narrowed field would break the round trip.
TypeResultat Resultat(uint32_t AEchecs, int64_t ATrousP, int64_t ADemiJournee) {
    TypeResultat r;
    r.Echecs = AEchecs;
    r.EchecSimple = AEchecs;
    r.TrousP = ATrousP;
    r.DemiJournee = ADemiJournee;
    r.TrousC = -5;
    r.PlusUnDemiJour = 4000000000u;
    r.NbProfs = int64_t(1) << 40;
    r.Criteres = {1, -2, 3, 4, 5, 6, 7, 8, 9};
    return r;
}

TypeFichierResultat Fichier(int32_t ANombre) {
    TypeFichierResultat f;
    f.CheminBaseOrigine = QStringLiteral("/écoles/lycée ✓.tav");
    for (int32_t i = 0; i < 9; ++i) f.Bornes[size_t(i)] = {i, 10 * i, -i};
    // TrousP falls by one per record (100, 99, 98...), so it identifies a record after selection,
    // while Echecs cycles through 0, 1 and 2.
    for (int32_t i = 0; i < ANombre; ++i)
        f.Resultats.push_back(Resultat(uint32_t(i % 3), 100 - i, i));
    return f;
}

const TypeEnteteResultat Entete{{24, 1, 2}, 8, 5, 8};

TEST(FichierResultat, EcritPuisRelu) {
    const TypeFichierResultat f = Fichier(4);
    const QByteArray o = EcrireFichierResultat(f, Entete);
    // The path takes two bytes per UTF-16 unit: its 19 units make 38 bytes, so the first record
    // starts at 184 + 38 = 222.
    ASSERT_EQ(o.size(), 184 + 2 * f.CheminBaseOrigine.size() + 4 * TailleEnregistrementResultat);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(o.constData() + 4 + 2 * 6), 4);
    const TypeFichierResultat lu = LireFichierResultat(o, 0, 3);
    EXPECT_EQ(lu.CheminBaseOrigine, f.CheminBaseOrigine);
    for (size_t i = 0; i < f.Bornes.size(); ++i) {
        EXPECT_EQ(lu.Bornes[i].Debut, f.Bornes[i].Debut);
        EXPECT_EQ(lu.Bornes[i].Fin, f.Bornes[i].Fin);
        EXPECT_EQ(lu.Bornes[i].Pas, f.Bornes[i].Pas);
    }
    ASSERT_EQ(lu.Resultats.size(), f.Resultats.size());
    for (size_t i = 0; i < lu.Resultats.size(); ++i) {
        TypeResultat attendu = f.Resultats[i];
        // The sort keys are filled in by the reader from the two criteria passed to it, here 0 and
        // 3; the source records do not have them yet.
        attendu.Cle1 = ValeurCritereTri(attendu, 0);
        attendu.Cle2 = ValeurCritereTri(attendu, 3);
        EXPECT_EQ(lu.Resultats[i], attendu) << i;
    }
    // Writing what was read must give identical bytes, although the records now carry their keys.
    EXPECT_EQ(EcrireFichierResultat(lu, Entete), o);
    EXPECT_TRUE(LireFichierResultat(EcrireFichierResultat(Fichier(0), Entete)).Resultats.empty());
}

TEST(FichierResultat, DemiJourneesParQuinzaineDansLeFichier) {
    TypeFichierResultat f = Fichier(1);
    QByteArray o = EcrireFichierResultat(f, Entete);
    // The fortnight count sits 44 bytes into the record.
    const qsizetype champ = 184 + 2 * f.CheminBaseOrigine.size() + 44;
    // The file counts half-days per fortnight and memory per week: 7 is read as 7 / 2 = 3 and
    // written back as 6, so an odd count loses its half.
    qToLittleEndian<int64_t>(7, o.data() + champ);
    const TypeFichierResultat lu = LireFichierResultat(o);
    EXPECT_EQ(lu.Resultats[0].DemiJournee, 3);
    const QByteArray reecrit = EcrireFichierResultat(lu, Entete);
    EXPECT_EQ(qFromLittleEndian<int64_t>(reecrit.constData() + champ), 6);
}

TEST(FichierResultat, FichiersRefuses) {
    const QByteArray bon = EcrireFichierResultat(Fichier(2), Entete);
    // Every truncation is refused, never read in part.
    for (qsizetype n = 0; n < bon.size(); ++n)
        EXPECT_THROW(LireFichierResultat(bon.left(n)), EArgumentInvalide) << n;

    QByteArray magique = bon;
    magique[0] = 0;
    EXPECT_THROW(LireFichierResultat(magique), EArgumentInvalide);
    QByteArray ancienne = bon;
    // An older version number raises its own exception type, which lets a caller tell it from a
    // damaged file.
    qToLittleEndian<uint16_t>(23, ancienne.data() + 4);
    EXPECT_THROW(LireFichierResultat(ancienne), ExceptionVersionNonLisible);
    // The path length is an 8-byte integer at offset 68. A negative length, a huge one and one as
    // long as the whole file all have to be refused, since the bytes left after the field cannot
    // hold them.
    for (int64_t longueur : {int64_t(-1), int64_t(1) << 40, int64_t(bon.size())}) {
        QByteArray chemin = bon;
        qToLittleEndian<int64_t>(longueur, chemin.data() + 68);
        EXPECT_THROW(LireFichierResultat(chemin), EArgumentInvalide) << longueur;
    }
}

TEST(FichierResultat, SelectionEcriteDansSonOrdre) {
    const TypeFichierResultat f = Fichier(10);
    const int32_t selection[] = {7, 2, 5};
    const TypeFichierResultat lu = LireFichierResultat(EcrireFichierResultat(f, selection, Entete));
    ASSERT_EQ(lu.Resultats.size(), 3u);
    // The records follow the selection, not the table: TrousP reads 93, 98, 95.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lu.Resultats[i].TrousP, f.Resultats[size_t(selection[i])].TrousP);
    // Ten records have indices 0 to 9, so 10 is the first one out of range.
    const int32_t horsTable[] = {10};
    EXPECT_THROW(EcrireFichierResultat(f, horsTable, Entete), EArgumentInvalide);
}

TEST(FichierResultat, TriParCles) {
    std::vector<TypeResultat> r{Resultat(2, 5, 1), Resultat(1, 9, 4), Resultat(1, 3, 2),
                                Resultat(0, 7, 3)};
    // Failures and gaps sort upwards, half-days downwards. With a depth of 1 the second key is
    // ignored and ties keep their input order: the two records with one failure stay 9, 3, where a
    // depth of 2 gives 3, 9.
    const struct {
        const char *cle1, *cle2;
        int32_t profondeur;
        std::vector<int64_t> trousP;
    } cas[] = {
        {"IndiceEchecs", "IndiceTrousP", 2, {7, 3, 9, 5}},
        {"IndiceEchecs", "IndiceTrousP", 1, {7, 9, 3, 5}},
        {"IndiceDemiJournee", "IndiceEchecs", 2, {9, 7, 3, 5}},
        {"IndiceTrousP", "IndiceEchecs", 2, {3, 5, 7, 9}},
    };
    for (const auto &c : cas) {
        // Sorting a copy gives each case the same input order, on which the ties at depth 1
        // depend.
        std::vector<TypeResultat> t = r;
        TrierResultats(t, IndiceCritereTri(QString::fromUtf8(c.cle1)),
                       IndiceCritereTri(QString::fromUtf8(c.cle2)), c.profondeur);
        std::vector<int64_t> obtenu;
        for (const TypeResultat &x : t) obtenu.push_back(x.TrousP);
        EXPECT_EQ(obtenu, c.trousP) << c.cle1 << " " << c.profondeur;
    }
    EXPECT_EQ(IndiceCritereTri(QStringLiteral("IndiceIsolesC")), 10);
    EXPECT_EQ(IndiceCritereTri(QStringLiteral("Inconnu")), -1);
}

TEST(FichierResultat, Elagage) {
    const std::vector<TypeResultat> r = Fichier(5).Resultats;
    // Ranks may come unsorted and repeated. Keeping {3, 1, 1} leaves records 1 and 3 in table
    // order; removing them leaves 0, 2 and 4.
    const int32_t rangs[] = {3, 1, 1};
    std::vector<TypeResultat> gardes = r, supprimes = r;
    ElaguerResultats(gardes, rangs, true);
    ElaguerResultats(supprimes, rangs, false);
    ASSERT_EQ(gardes.size(), 2u);
    EXPECT_EQ(gardes[0], r[1]);
    EXPECT_EQ(gardes[1], r[3]);
    ASSERT_EQ(supprimes.size(), 3u);
    EXPECT_EQ(supprimes[0], r[0]);
    EXPECT_EQ(supprimes[2], r[4]);
}

} // namespace
