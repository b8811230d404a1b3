#include "calc/grilles/InfoCommuneStd.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Labels that show which row and sequence they were asked for.
class TCommuneSequences : public TInfoCommunePlaceStd {
public:
    TCommuneSequences(int32_t ANbHoraires, int32_t AParSequence, int32_t AParMoitie,
                      TypeHoraire ADecalage, int32_t ANbTranches = 5) {
        if (ANbHoraires) SetNombreHoraires(ANbHoraires);
        if (AParSequence) SetPlacesParSequence(AParSequence);
        SetPlacesParMoitie(AParMoitie);
        SetDecalageSequences(ADecalage);
        SetNombreTranches(ANbTranches);
    }
    using TInfoCommuneSequenceStd::SetPlacesParSequence;
    QString LibelleHoraire(bool AFin, TypeHoraire AHoraire) override {
        return u"%1%2"_s.arg(AFin ? u"f"_s : u"d"_s).arg(AHoraire);
    }
    QString LibelleSequence(int32_t ANumero, bool AIncomplete) override {
        return u"S%1%2"_s.arg(ANumero).arg(AIncomplete ? u"*"_s : u""_s);
    }
};

struct CasHoraire {
    TypeHoraire horaire;
    TypeRoleSequence role;
    const char *sequence;
    bool commeFin;
    TypeHoraire stockage;
};

void Verifier(TInfoCommuneSequenceStd &ACommune, TypeHoraire AMax,
              std::initializer_list<CasHoraire> ACas) {
    for (const CasHoraire &c : ACas) {
        SCOPED_TRACE(c.horaire);
        const TypeInfoHoraire i = ACommune.GetInfoHoraire(c.horaire, AMax);
        EXPECT_EQ(i.RoleSequence, c.role);
        EXPECT_EQ(i.LabelSequence, QString::fromUtf8(c.sequence));
        EXPECT_EQ(i.StockageCommeFin, c.commeFin);
        EXPECT_EQ(i.StockageHoraire, c.stockage);
        EXPECT_TRUE(i.MontrerAvecPlage);
        EXPECT_EQ(i.LabelDebut, u"%1%2"_s.arg(c.commeFin ? u"f"_s : u"d"_s).arg(c.stockage));
        EXPECT_EQ(i.LabelFin, c.commeFin ? QString() : u"f%1"_s.arg(c.stockage));
    }
}

} // namespace

TEST(InfoCommuneStd, RolesDesHoraires) {
    // Four rows a sequence, halves of two, from row 0; the day's last row is 9.
    TCommuneSequences quatre(10, 4, 2, 0);
    Verifier(quatre, 9,
             {{0, cSequenceDebut, "S0", false, 0},
              {1, cSequenceAutre, "S0", false, 1},
              {2, cSequenceMoitie, "S0", false, 2},
              {4, cSequenceDebut, "S1", false, 4},
              {6, cSequenceMoitie, "S1", false, 6},
              // Fewer rows than a sequence left from here on.
              {7, cSequenceAutre, "S1*", false, 7},
              // Only two rows remain after row 8.
              {8, cSequenceDebut, "S2*", false, 8},
              // The end of the day: stored as the end of row 9.
              {10, cSequenceDebut, "S2", true, 9}});
    const TypeEnsembleInteger debuts = quatre.GetHorairesDebutSequence();
    EXPECT_EQ(debuts.Items(), (QList<int32_t>{0, 4, 8}));

    // Sequences of two counted again from row 5, without half marks.
    TCommuneSequences decalee(10, 2, 0, 5);
    Verifier(decalee, 9,
             {{3, cSequenceAutre, "S1", false, 3},
              {4, cSequenceDebut, "S2*", false, 4},
              {5, cSequenceDebut, "S2", false, 5},
              {6, cSequenceAutre, "S2", false, 6},
              {7, cSequenceDebut, "S3", false, 7}});
}

TEST(InfoCommuneStd, CodageDesPlaces) {
    TCommuneSequences c(10, 4, 2, 0, 5);
    EXPECT_EQ(c.CoderPlace(3, 7), 37);
    struct Cas {
        int32_t place, tranche, horaire;
        bool dedans;
    };
    for (const Cas &k : {Cas{37, 3, 7, true}, Cas{49, 4, 9, true},
                         // Past the last band: false, both still filled.
                         Cas{50, 5, 0, false}, Cas{0, 0, 0, true}}) {
        int32_t t = -9, h = -9;
        EXPECT_EQ(c.DecoderPlace(k.place, t, h), k.dedans) << k.place;
        EXPECT_EQ(t, k.tranche);
        EXPECT_EQ(h, k.horaire);
    }
}

TEST(InfoCommuneStd, CompteNulRefuse) {
    // A grid block read from a damaged base may hold 0: refused with a clear message, and the
    // operations that divide raise while a count is still 0.
    try {
        TCommuneSequences c(10, 0, 0, 0);
        c.SetPlacesParSequence(0);
        FAIL() << "0 places per sequence accepted";
    } catch (const EDimensionGrilleIncorrecte &e) {
        EXPECT_TRUE(e.Message().contains(u"séquence"_s)) << e.Message().toStdString();
    }
    TCommuneSequences sansSequence(10, 0, 0, 0);
    EXPECT_THROW(sansSequence.GetInfoHoraire(3, 9), EDimensionGrilleIncorrecte);
    TCommuneSequences sansHoraires(0, 4, 2, 0);
    int32_t t = 0, h = 0;
    EXPECT_THROW(sansHoraires.DecoderPlace(12, t, h), EDimensionGrilleIncorrecte);
    EXPECT_THROW(TCommuneSequences(-3, 4, 2, 0), EDimensionGrilleIncorrecte);
}
