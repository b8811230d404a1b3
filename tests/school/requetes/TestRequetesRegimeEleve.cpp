/*
 * Checks which meal regimes are in use and whether a pupil eats a given meal on a given date. The
 * tests start from the shared pupils and the three regimes made in SetUp, give pupils a regime and
 * a meal week through Affecter, and switch half board on through DemiPensionSaufMercredi where
 * they need it. All of this is written to the tables of Base, and the answers are read back
 * through R.
 */
#include "school/requetes/RequetesRegimeEleve.h"

#include "school/classes/Eleve.h"
#include "school/cours/JourDeCycle.h"
#include "school/eleves/RegimeEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/ElevesEssai.h"
#include "school/types/GenreRepasEleve.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The pupils of ElevesEssai (Emma without class) with a half-board regime (midday), a
// boarding one (both meals) and an unused day-pupil one.
struct TRequetesRegimeEleveEssai : TElevesEssai {
    // Bound while the fixture is being constructed, before SetUp runs, so Base must already be
    // filled by then.
    TRequetesRegimeEleve &R = *Base->RequetesRegimeEleve;
    uint32_t Demi = 0, Interne = 0, Externe = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        Demi = Regime(u"Demi-pensionnaire"_s, {RepasMidi});
        Interne = Regime(u"Interne"_s, {RepasMidi, RepasSoir});
        Externe = Regime(u"Externe"_s, {});
    }
    uint32_t Regime(const QString &ALibelle, TypeRepasEleve ARepas) {
        return Base->XiRegimeEleve->Creer(
            TypeRegimeEleve{0, ALibelle, ALibelle, ARepas, false, {}});
    }
    // The regime, and the same meals every weekday unless given.
    void Affecter(uint32_t AEleve, uint32_t ARegime,
                  std::optional<TypeRegimeHebdomadaire> ASemaine = {}) {
        // Works on a copy of the stored pupil: the table does not change until Modifier writes the
        // copy back.
        TypeEleve e = *Base->XiEleve->GetArticleExistant(AEleve);
        e.ScolariteActive.NumeroRegimeEleve = ARegime;
        // Without a week, both meals are open every day, so the regime alone decides. This lets a
        // test tell a meal refused by the regime from one refused by the week.
        if (ASemaine)
            e.RegimeHebdomadaire = *ASemaine;
        else
            e.RegimeHebdomadaire.fill(TypeRepasEleve{RepasMidi, RepasSoir});
        Base->XiEleve->Modifier(AEleve, e);
    }
    // Half board on, every cycle day but Wednesday's (index 2) concerned.
    void DemiPensionSaufMercredi() {
        Base->ParametresGrille->SetActivationDemiPension(true);
        for (int32_t i = 0; i < 5; ++i) {
            TypeJourDeCycle j{0, i, i != 2, {}, false, {}};
            // A zero number means that no row has this index yet, so one is created; an existing
            // row is reread and only its half-board flag changes.
            if (const uint32_t n = Base->XiJourDeCycle->NumeroDIndice(i)) {
                j = *Base->XiJourDeCycle->GetArticleExistant(n);
                j.ConcerneParDemiPension = i != 2;
                Base->XiJourDeCycle->Modifier(n, j);
            } else {
                Base->XiJourDeCycle->Creer(j);
            }
        }
        Invalider();
    }
};

TEST_F(TRequetesRegimeEleveEssai, RegimesUtilises) {
    Affecter(Anne, Demi);
    Affecter(Bruno, Interne);
    Affecter(Chloe, Demi);
    EXPECT_EQ(R.RegimesUtilises(false), (TypeEnsembleCardinal{Demi, Interne}));
    // The 0 stands for pupils without a regime, here David and Emma, and is given only when the
    // argument is true.
    EXPECT_EQ(R.RegimesUtilises(true), (TypeEnsembleCardinal{0, Demi, Interne}));
    EXPECT_TRUE(R.EstRegimeUtilise(Demi));
    EXPECT_FALSE(R.EstRegimeUtilise(Externe));
    EXPECT_FALSE(R.EstRegimeUtilise(0));
    EXPECT_FALSE(R.EstRegimeUtilise(9999));

    // Every pupil with a regime: no 0 even when asked for.
    for (const uint32_t e : {David, Emma}) Affecter(e, Externe);
    EXPECT_EQ(R.RegimesUtilises(true), (TypeEnsembleCardinal{Demi, Interne, Externe}));
}

TEST_F(TRequetesRegimeEleveEssai, RegimesDesElevesInscritsLaissentLesElevesSansClasse) {
    Affecter(Anne, Demi);
    Affecter(Bruno, Interne);
    Affecter(Emma, Externe); // no class at any date
    // The 0 comes from David, enrolled but without a regime. Externe is left out because Emma
    // alone has it.
    EXPECT_EQ(R.RegimesDesElevesInscrits(), (TypeEnsembleCardinal{0, Demi, Interne}));
}

TEST_F(TRequetesRegimeEleveEssai, JourDeDemiPension) {
    // Half board off: every date, Wednesdays and Saturdays too.
    for (const TDateTime d : {J(2018, 9, 3), J(2018, 9, 5), J(2018, 9, 8), J(2019, 1, 1)})
        EXPECT_TRUE(R.EstJourDeDemiPension(d)) << d;
    DemiPensionSaufMercredi();
    EXPECT_TRUE(R.EstJourDeDemiPension(J(2018, 9, 3)));
    EXPECT_FALSE(R.EstJourDeDemiPension(J(2018, 9, 5)));
    // 12 September is a Wednesday too, and adding 0.5 makes it noon: the time of day must not
    // change the answer.
    EXPECT_FALSE(R.EstJourDeDemiPension(J(2018, 9, 12) + 0.5));
}

TEST_F(TRequetesRegimeEleveEssai, EleveMangeAuRepas) {
    DemiPensionSaufMercredi();
    Affecter(Anne, Demi);
    Affecter(Bruno, Interne);
    TypeRegimeHebdomadaire sansVendredi;
    sansVendredi.fill(TypeRepasEleve{RepasMidi, RepasSoir});
    // Index 4 is Friday, counting from Monday at 0.
    sansVendredi[4] = {};
    Affecter(Chloe, Interne, sansVendredi);
    Ferie(J(2018, 9, 11), J(2018, 9, 11));

    struct Cas {
        const char *nom;
        uint32_t eleve;
        TypeGenreRepasEleve repas;
        TDateTime date;
        bool ignorer, attendu;
    };
    const TDateTime lundi = J(2018, 9, 3), vendredi = J(2018, 9, 7);
    // Anne's week allows the evening meal but her regime does not, so both must agree. Chloe and
    // Bruno share a regime and differ on Friday only by their week. 11 September is a holiday: the
    // same meal goes from false to true when ignorer is set, but that flag does not help an
    // unknown pupil.
    const Cas cas[] = {
        {"midi d'une demi-pension", Anne, RepasMidi, lundi + 0.5, false, true},
        {"soir hors du régime", Anne, RepasSoir, lundi, false, false},
        {"soir d'un interne", Bruno, RepasSoir, lundi, false, true},
        {"mercredi hors demi-pension", Bruno, RepasMidi, J(2018, 9, 5), false, false},
        {"vendredi hors de sa semaine", Chloe, RepasMidi, vendredi, false, false},
        {"vendredi dans sa semaine", Bruno, RepasMidi, vendredi, false, true},
        {"jour férié", Bruno, RepasMidi, J(2018, 9, 11), false, false},
        {"jour férié, jours ouvrés ignorés", Bruno, RepasMidi, J(2018, 9, 11), true, true},
        {"sans régime", David, RepasMidi, lundi, false, false},
        {"élève absent", 9999, RepasMidi, lundi, true, false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(R.EleveMangeAuRepas(c.eleve, c.repas, c.date, c.ignorer), c.attendu) << c.nom;
}

} // namespace
