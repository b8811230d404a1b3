/*
 * Tests how the calculation's relaxations are found, switched on and given a count, and how they
 * judge a quantity. A violation is described by an identity (diagnostic, resource, time range,
 * subject rule) and a quantity; the relaxation turns the pair into a delta beyond the normal
 * threshold. Deltas are also held against the plus margin or against thresholds forced week by
 * week. Within a fixture test, the base and the set installed by SetUp are shared, so limits
 * written to a class's rows change what the relaxations answer next.
 */
#include "calc/contraintes/Assouplissement.h"

#include "calc/contraintes/AssouplissementsEssai.h"

#include "core/socle/Exceptions.h"
#include "school/classes/ContraintesClasse.h"
#include "school/cours/ContrainteMatiereClasse.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfA = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource GClasseA = TypeGenreRessource::Classe;
constexpr TypeGenreRessource GPartieA = TypeGenreRessource::PartieDivision;

struct AssouplissementsEssai : TAssouplissementsEssai {
    void SetUp() override {
        SemainesAB(4);
        // Needed by the tests that write: on a base without this step, SetActif throws, as
        // EcritureRefusee shows.
        InstallerAssouplissements();
    }
    TParametresCalculateur &P() { return *Base->ParametresCalculateur; }
    static TypeIdentiteViolation Identite(TypeDiagnostic ADiag, TypeGenreRessource AGenre,
                                          uint32_t ANumero, TypePlageViolation APlage = pvJournee,
                                          uint32_t AContrainte = 0) {
        // Value-initialised, so a field not set below is zero. AContrainte stays 0 for a violation
        // that comes from no subject rule.
        TypeIdentiteViolation r{};
        r.FDiagnostic = ADiag;
        r.FGenreRessource = AGenre;
        r.FNumeroRessource = ANumero;
        r.FPlage = APlage;
        r.FNumeroContrainteMatiere = AContrainte;
        return r;
    }
    static TypeQuantiteViolation Places(int32_t APlaces) {
        TypeQuantiteViolation q;
        q.Places = APlaces;
        return q;
    }
};

} // namespace

// The twelve relaxations in order, found by diagnostic, genre and weeks.
TEST_F(AssouplissementsEssai, JeuDuCalcul) {
    // An assertion that stops the test, because the elements are dereferenced further down.
    ASSERT_EQ(Jeu->Count(), 12);
    // Valid indexes run from 0 to 11; one step outside at either end gives null, not an exception.
    EXPECT_EQ(Jeu->Element(12), nullptr);
    EXPECT_EQ(Jeu->Element(-1), nullptr);
    EXPECT_EQ(Jeu->Element(DiagMaximumHoraireRessourceJourneeAB, GProfA, DomainePlein),
              Jeu->Element(0));
    // The same diagnostic leads to another element for a part than for a teacher, and a single
    // week is enough to find it.
    EXPECT_EQ(Jeu->Element(DiagMaximumHoraireRessourceJourneeAB, GPartieA, Semaines(2, 2)),
              Jeu->Element(1));
    // With no week at all nothing matches, even for a diagnostic and genre found just above.
    EXPECT_EQ(Jeu->Element(DiagMaximumHoraireRessourceJourneeAB, GProfA, TypeDomaine()), nullptr);
    EXPECT_EQ(Jeu->Element(DiagDemiJourneeTravaillee, GClasseA, DomainePlein), Jeu->Element(4));
    EXPECT_EQ(Jeu->Element(DiagPicOccupation, TypeGenreRessource::Salle, DomainePlein),
              Jeu->Element(11));
    EXPECT_EQ(Jeu->Element(DiagOccupe, GProfA, DomainePlein), nullptr);

    Jeu->MettreSeuilsParDefaut();
    // Stops before element 11, the pseudo relaxation, which the defaults leave off. The default of
    // 1 must be readable both from the relaxation and from the calculator's settings under its
    // genre.
    for (int32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(Jeu->Element(i)->NbViolationsAutoriseesParRessource(), 1) << i;
        EXPECT_EQ(P().GetAssouplissementSeuil1(Jeu->Element(i)->Genre()), 1) << i;
    }
    EXPECT_FALSE(Jeu->Element(11)->Actif());
    EXPECT_FALSE(Jeu->JeuActifEtDebloque());
    // Switching everything on passes over element 11, and the set still counts as active without
    // it.
    Jeu->ToutActiver(true);
    EXPECT_TRUE(Jeu->JeuActifEtDebloque());
    EXPECT_FALSE(Jeu->Element(11)->Actif());
    Jeu->ToutActiver(false);
    // One relaxation switched on by itself, after all were switched off, does not make the set
    // active again.
    Jeu->Element(0)->SetActif(true);
    EXPECT_FALSE(Jeu->JeuActifEtDebloque());
}

// A pseudo relaxation switched on without a count gets one; a count of 0 switches it off.
TEST_F(AssouplissementsEssai, PseudoAssouplissement) {
    TAssouplissement &pic = *Jeu->Element(11);
    pic.SetActif(true);
    EXPECT_TRUE(pic.Actif());
    EXPECT_EQ(pic.NbViolationsAutoriseesParRessource(), 1);
    pic.SetNbViolations(0);
    EXPECT_FALSE(pic.Actif());
    EXPECT_EQ(pic.StrSeuilPlus(), u"N.A."_s);
    EXPECT_EQ(pic.StrSeuilNormal({}), u"rien"_s);
    TypeDeltaSeuilViolation d;
    d.FPlacesSupp = 1;
    // Active again, yet one place too many is outside its plus threshold: being on gives this
    // relaxation no margin.
    pic.SetActif(true);
    EXPECT_FALSE(pic.DansSeuilPlus(d));
}

// Without the settings service a relaxation cannot be written.
TEST(AssouplissementsSansService, EcritureRefusee) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TPtr<TJeuDAssouplissements> jeu = CreerJeuDAssouplissements(*base);
    EXPECT_THROW(jeu->Element(0)->SetActif(true), EIntfCastError);
    // The set is freed by hand while the base it was created on still exists.
    jeu->Free();
}

// Normal delta, forced re-increment and forced thresholds of the base rules.
TEST_F(AssouplissementsEssai, SeuilsDeBase) {
    TAssouplissement &a = *Jeu->Element(11);
    uint32_t salle = 0;
    Construire([&] { salle = Salle(u"S1"_s); });
    struct CasDelta {
        int32_t Places;
        bool Respecte;
    };
    for (const CasDelta &c : {CasDelta{0, true}, CasDelta{1, false}}) {
        TypeQuantiteViolation q;
        // Case 0 asks for 1 place, which the single occurrence covers; case 1 asks for 2 and
        // breaks the threshold.
        q.Places = c.Places + 1; // the room has one occurrence
        EXPECT_EQ(
            a.DeltaSeuilNormal(Identite(DiagPicOccupation, TypeGenreRessource::Salle, salle), q)
                .FRespecte,
            c.Respecte)
            << c.Places;
    }
    struct CasForce {
        int32_t Depassement, Force;
        bool Resultat;
        int32_t Increment;
    };
    // The increment is the forced excess less the actual one, plus one: 3 - 2 + 1 = 2, and 3 - 3 +
    // 1 = 1 at the limit. Beyond the limit, 4 against 3, the call returns false.
    for (const CasForce &c :
         {CasForce{2, 3, true, 2}, CasForce{4, 3, false, -7}, CasForce{3, 3, true, 1}}) {
        TypeDeltaSeuilViolation max;
        max.FPlacesSupp = c.Force;
        // An arbitrary start value that shows whether a refused call left the increment untouched.
        int32_t inc = -7;
        EXPECT_EQ(a.CalculerReincrementForce(c.Depassement, max, inc), c.Resultat) << c.Depassement;
        EXPECT_EQ(inc, c.Increment) << c.Depassement;
    }
    // A maximum-hours violation forced with 2 places beyond is within it at 1 or 2, not at 3;
    // a larger excess in any forced week is enough to leave it.
    TAssouplissement &max = *Jeu->Element(0);
    TypeViolationForcee f;
    f.FDomaineForce = Semaines(1, 2);
    // The index is the week less one: week 1 is forced with 2 places beyond, week 2 with 3.
    f.FDeltaCycle[0].FPlacesSupp = 2;
    f.FDeltaCycle[1].FPlacesSupp = 3;
    for (int32_t exces : {1, 2, 3}) {
        TypeDeltaSeuilViolation d;
        d.FPlacesSupp = exces;
        // Weeks 1 to 4 include both forced weeks, so the smaller allowance of week 1 decides and 3
        // is refused. From week 2 on, only the allowance of 3 applies. The unforced weeks 3 and 4
        // refuse nothing.
        EXPECT_EQ(max.DansSeuilForce(d, Semaines(1, 4), f), exces <= 2) << exces;
        EXPECT_TRUE(max.DansSeuilForce(d, Semaines(2, 4), f) == (exces <= 3)) << exces;
    }
    // No forced week lies in weeks 5 and 6, and a delta without excess is accepted there.
    EXPECT_TRUE(max.DansSeuilForce(TypeDeltaSeuilViolation(), Semaines(5, 6), f));
}

// The threshold rules of the calculation's relaxations, with their texts.
TEST_F(AssouplissementsEssai, SeuilsDesAssouplissements) {
    uint32_t prof = 0, classe = 0, partie = 0, mat1 = 0, mat2 = 0, cmax = 0, cdj = 0;
    Construire([&] {
        prof = Prof(u"Martin"_s);
        classe = Classe(u"6A"_s);
        partie = Partie(classe, u"G1"_s);
        mat1 = Matiere(u"MA"_s);
        mat2 = Matiere(u"FR"_s);
        // Both rules carry the number 3, but only the first is a daily maximum; the matter cases
        // below use the second to see what a rule of another kind gives.
        cmax = ContrainteMatieres(classe, mat1, mat2, MaxHJournee, 3);
        cdj = ContrainteMatieres(classe, mat1, mat2, SuccessionInterdite, 3);
    });
    // The class's limits through its constraint row; a part reads its class's.
    const uint32_t contraintes = Base->XiClasse->GetExistant(classe).NumeroContraintes;
    TypeContraintesClasse cc = Base->XiContraintesClasse->GetExistant(contraintes);
    cc.MaxHeuresParJour = 6;
    cc.MaxHeuresMatin = 4;
    cc.MaxHeuresApresMidi = 3;
    Construire([&] { Base->XiContraintesClasse->Modifier(contraintes, cc); });
    Jeu->MettreSeuilsParDefaut();
    Jeu->ToutActiver(true);

    TAssouplissement &maxClasse = *Jeu->Element(1);
    struct CasMax {
        TypePlageViolation Plage;
        int32_t Places, Exces;
        QString Texte;
    };
    // The excess is the quantity less the limit of the range: 8 - 6 = 2 for the day, 5 - 3 = 2 for
    // the afternoon. Morning or afternoon together take the sum 4 + 3 = 7, hence 8 - 7 = 1 and K7.
    // The cycle has no limit here, so the whole quantity is excess.
    for (const CasMax &c : {CasMax{pvJournee, 8, 2, u"J6"_s}, CasMax{pvMatin, 4, 0, u"M4"_s},
                            CasMax{pvSoir, 5, 2, u"S3"_s}, CasMax{pvMatinOuSoir, 8, 1, u"K7"_s},
                            CasMax{pvCycle, 2, 2, u"!BUG!"_s}}) {
        const TypeIdentiteViolation id =
            Identite(DiagMaximumHoraireRessourceJourneeAB, GPartieA, partie, c.Plage);
        EXPECT_EQ(maxClasse.DeltaSeuilNormal(id, Places(c.Places)).FPlacesSupp, c.Exces)
            << qPrintable(c.Texte);
        EXPECT_EQ(maxClasse.StrSeuilNormal(id), c.Texte);
        // One place more with the plus margin of 1.
        EXPECT_EQ(maxClasse.DeltaSeuilPlus(id, Places(c.Places)).FRespecte, c.Exces <= 1)
            << qPrintable(c.Texte);
    }
    EXPECT_EQ(maxClasse.StrSeuilPlus(), u"1"_s);

    TAssouplissement &matieres = *Jeu->Element(7);
    struct CasMatiere {
        TypeDiagnostic Diag;
        uint32_t Contrainte;
        int32_t Places, Exces;
        QString Texte;
    };
    // A succession tolerates 0 and an incompatibility 1, without a rule number; a maximum reads
    // its limit from the rule, 5 - 3 = 2. The cdj case still subtracts its rule's 3, though no
    // proper text exists for it.
    for (const CasMatiere &c : {CasMatiere{DiagSuccessionMatiere, 0, 1, 1, u"0"_s},
                                CasMatiere{DiagMatieresIncompatiblesMatin, 0, 2, 1, u"1"_s},
                                CasMatiere{DiagMaximumHoraireMatiereJourneeAB, cmax, 5, 2, u"J3"_s},
                                CasMatiere{DiagMaximumHoraireMatiereSoirQ, cdj, 5, 2, u"!BUG!"_s},
                                // A rule of none of the three families: no excess, no text.
                                CasMatiere{DiagOrdreHebdo, cmax, 5, 0, QString()}}) {
        const TypeIdentiteViolation id =
            Identite(c.Diag, GClasseA, classe, pvJournee, c.Contrainte);
        EXPECT_EQ(matieres.DeltaSeuilNormal(id, Places(c.Places)).FPlacesSupp, c.Exces)
            << qPrintable(c.Texte);
        EXPECT_EQ(matieres.StrSeuilNormal(id), c.Texte);
    }
    // Relaxed for a subject pair only when both subjects are allowed for the class.
    const TypeIdentiteViolation id =
        Identite(DiagMaximumHoraireMatiereJourneeAB, GPartieA, partie, pvJournee, cmax);
    // The identity names the part while the permissions below are recorded on its class, so this
    // also checks that a part follows its class.
    EXPECT_FALSE(matieres.ConditionEnPlus(id));
    Construire([&] {
        ActiverAssouplissementMatiere(*Base, DiagMaximumHoraireMatiereJourneeAB, GClasseA, classe,
                                      mat1, true);
    });
    EXPECT_FALSE(matieres.ConditionEnPlus(id));
    Construire([&] {
        ActiverAssouplissementMatiere(*Base, DiagMaximumHoraireMatiereJourneeAB, GClasseA, classe,
                                      mat2, true);
    });
    EXPECT_TRUE(matieres.ConditionEnPlus(id));
    // A diagnostic outside the subject rules needs no subject permission, so the condition holds
    // without any rule number.
    EXPECT_TRUE(matieres.ConditionEnPlus(Identite(DiagPicOccupation, GClasseA, classe)));
    Construire([&] {
        ActiverAssouplissementMatiere(*Base, DiagMaximumHoraireMatiereJourneeAB, GClasseA, classe,
                                      mat2, false);
    });
    EXPECT_FALSE(matieres.ConditionEnPlus(id));

    // Worked half-days: mornings and afternoons counted over the days.
    TAssouplissement &djt = *Jeu->Element(4);
    // The row is written whole from the same copy, so the hour limits set earlier stay in place.
    cc.MaxMatinsTravailles = 2;
    cc.MaxApresMidisTravailles = 8;
    cc.TravailEnDemiJournee = true;
    Construire([&] { Base->XiContraintesClasse->Modifier(contraintes, cc); });
    TypeQuantiteViolation q;
    q.DemiJours[0] = {1, 0, 1};
    q.DemiJours[1] = {1, 0, 0};
    q.DemiJours[2] = {1, 0, 0};
    q.DemiJours[3] = {0, 1, 0};
    const TypeDeltaSeuilViolation d =
        djt.DeltaSeuilNormal(Identite(DiagDemiJourneeTravaillee, GClasseA, classe), q);
    // Three mornings against 2 give 1 too many, and one afternoon against 8 gives -7. The
    // half-days total 5 against 2 + 8 = 10. Work by half-days allows no full day, so the one found
    // is an excess of 1.
    EXPECT_EQ(d.FDJT.FDeltaMatinsTravailles, 1);
    EXPECT_EQ(d.FDJT.FDeltaSoirsTravailles, -7);
    EXPECT_EQ(d.FDJT.FDeltaDemiJoursTravailles, 5 - 10);
    EXPECT_EQ(d.FDJT.FDeltaJoursPleinsTravailles, 1);
    // One positive delta is enough to break the threshold; the room left on afternoons does not
    // make up for it.
    EXPECT_FALSE(d.FRespecte);
    // The text shows the morning limit and the full-day limit of 0, but not the afternoon limit of
    // 8.
    EXPECT_EQ(djt.StrSeuilNormal(Identite(DiagDemiJourneeTravaillee, GClasseA, classe)),
              u"M2JP0"_s);
    EXPECT_EQ(djt.StrSeuilPlus(), u"m1/s1"_s);
    // The plus margin is one morning and one afternoon: the extra morning fits, and the extra full
    // day does not prevent acceptance.
    EXPECT_TRUE(djt.DansSeuilPlus(d));
}
