/*
 * Checks the scale of mastery levels: their keys and order, the conversion of a mark into a level,
 * and the points a level may take. The fixture creates six levels whose ranks and points the
 * expected results rely on, so a change in SetUp moves the numbers in the tests built on it.
 * Conversions go through intervals worked out for a kind of validation, which must follow writes,
 * rollbacks and clearing. The last tests average a tally of levels and read the texts of the
 * origins.
 */
#include "school/notation/NiveauDAcquisition.h"

#include "school/BaseEcoleEssai.h"
#include "school/notation/InfosAcquisitions.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/GenreValidationCompetence.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const TypeChoixValidationCompetence Competences{tGVC_Competence};
const TypeChoixValidationCompetence Evaluations{tGVC_EvaluationEtItem};

// Four scale levels worth 4, 3, 2 and 1 points, best first, for competences; a user's
// level ranked between the second and the third, active for nothing; the exempt level
// for both kinds.
struct TNiveauxEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiNiveauDAcquisition &Niveaux = *Base->XiNiveauDAcquisition;
    uint32_t N4 = 0, N3 = 0, N2 = 0, N1 = 0, Utilisateur = 0, Dispense = 0;

    // Only levels of user origin are left modifiable. The label is built from the abbreviation,
    // "A+" giving "Niveau A+", so distinct abbreviations also give distinct labels.
    uint32_t Creer(TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre, TypeNote APoints,
                   TypeChoixValidationCompetence APour, const QString &AAbreviation) {
        TypeNiveauDAcquisition r;
        Niveaux.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Ordre = AOrdre;
        r.NbPoints = APoints;
        r.ActifPour = APour;
        r.Abreviation = AAbreviation;
        r.Libelle = u"Niveau "_s + AAbreviation;
        r.Modifiable = AOrigine == OCNDA_Utilisateur;
        return Niveaux.Creer(r);
    }
    void SetUp() override {
        N4 = Creer(OCNDA_Expert, 1, 4, Competences, u"A+"_s);
        N3 = Creer(OCNDA_Acquis, 2, 3, Competences, u"A"_s);
        // Worth 2.5, between its neighbours' 3 and 2, so it would shift the bounds if it were
        // taken for a scale level.
        Utilisateur = Creer(OCNDA_Utilisateur, 3, 2.5, {}, u"É"_s);
        N2 = Creer(OCNDA_EnCoursAcquisition, 4, 2, Competences, u"C"_s);
        N1 = Creer(OCNDA_NonAcquis, 5, 1, Competences, u"E"_s);
        Dispense = Creer(OCNDA_Dispense, 10, NoteVide, Competences + Evaluations, u"Dsp"_s);
    }
    // Works on a copy and writes it with Modifier, so the change goes through the table and what
    // is derived from the rows can follow.
    void ChangerActifPour(uint32_t ANumero, TypeChoixValidationCompetence APour) {
        TypeNiveauDAcquisition r = *Niveaux.Get(ANumero);
        r.ActifPour = APour;
        Niveaux.Modifier(ANumero, r);
    }
    void ChangerPoints(uint32_t ANumero, TypeNote APoints) {
        TypeNiveauDAcquisition r = *Niveaux.Get(ANumero);
        r.NbPoints = APoints;
        Niveaux.Modifier(ANumero, r);
    }
};

struct TBorne {
    TypeOrigineCreationNiveauDAcquisition origine;
    TypeNote min, max;
};
// The size check must come first, since the loop indexes both lists. ASSERT_EQ returns from the
// function on failure, hence the void return type; the calling test still goes on.
void VerifierBornes(const TXiNiveauDAcquisition &ANiveaux, const std::vector<TBorne> &AAttendues) {
    const auto &bornes = ANiveaux.Bornes(tGVC_Competence);
    ASSERT_EQ(bornes.size(), AAttendues.size());
    for (size_t i = 0; i < bornes.size(); ++i) {
        EXPECT_EQ(bornes[i].OrigineCreation, AAttendues[i].origine) << i;
        EXPECT_EQ(bornes[i].Min, AAttendues[i].min) << i;
        EXPECT_EQ(bornes[i].Max, AAttendues[i].max) << i;
    }
}
} // namespace

TEST_F(TNiveauxEssai, ParDefautEtCles) {
    TypeNiveauDAcquisition r;
    Niveaux.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCNDA_Utilisateur);
    EXPECT_TRUE(r.Modifiable);
    EXPECT_TRUE(NotesEgales(r.NbPoints, NoteVide));
    EXPECT_TRUE(r.ActifPour.EstVide());
    // These three refused creations each repeat one value and keep the others free: the order 1,
    // the abbreviation "A", then the Expert origin.
    EXPECT_THROW(Creer(OCNDA_Utilisateur, 1, 0, {}, u"X"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(OCNDA_Utilisateur, 20, 0, {}, u"A"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(OCNDA_Expert, 21, 0, {}, u"Y"_s), EExceptionCreationImpossible);
    EXPECT_NE(Creer(OCNDA_Utilisateur, 22, 0, {}, u"Z"_s), 0u);

    // The exact index heeds accents; the other one finds the first of "É" and "E".
    EXPECT_EQ(Niveaux.TrouverNumero(u"Ê"_s, false), 0u);
    EXPECT_EQ(Niveaux.TrouverNumero(u"Ê"_s, true), Utilisateur);
    EXPECT_EQ(Niveaux.TrouverNumero(u"E"_s, false), N1);
    EXPECT_EQ(Niveaux.NumeroDeLibelle(u"Niveau C"_s), N2);
    EXPECT_EQ(Niveaux.NumeroExpert(), N4);
    EXPECT_EQ(Niveaux.NumeroDispense(), Dispense);
    EXPECT_EQ(Niveaux.NumeroAbsent(), 0u);
    EXPECT_EQ(Niveaux.NumeroDOrigine(OCNDA_Utilisateur), 0u);
    EXPECT_EQ(Niveaux.GetOrigine(99), OCNDA_Utilisateur);
    EXPECT_TRUE(NotesEgales(Niveaux.GetNbPoints(99), NoteVide));
    EXPECT_EQ(Niveaux.NbPointsExpert(), 4.0);
}

TEST_F(TNiveauxEssai, Tests) {
    EXPECT_FALSE(Niveaux.EstModifiable(N4));
    EXPECT_TRUE(Niveaux.EstModifiable(Utilisateur));
    EXPECT_FALSE(Niveaux.EstSupprimable(N4));
    EXPECT_TRUE(Niveaux.EstSupprimable(Utilisateur));
    EXPECT_TRUE(Niveaux.EstNiveauDeMaitrise(Utilisateur));
    EXPECT_FALSE(Niveaux.EstNiveauDeMaitrise(Dispense));
    EXPECT_TRUE(Niveaux.EstNiveauEchelle(N1));
    EXPECT_FALSE(Niveaux.EstNiveauEchelle(Utilisateur));
    EXPECT_TRUE(Niveaux.EstAcquis(N3));
    EXPECT_FALSE(Niveaux.EstAcquis(N2));
    EXPECT_TRUE(Niveaux.EstNonAcquis(N1));
    EXPECT_TRUE(Niveaux.EstAjustable(N4));
    EXPECT_FALSE(Niveaux.EstAjustable(Dispense));
    EXPECT_TRUE(Niveaux.EstActifPourCompetences(N4));
    EXPECT_FALSE(Niveaux.EstActifPourEvaluations(N4));
    // The expert level falls back to the acquired one; N1 has no equivalent and gives 0.
    EXPECT_EQ(Niveaux.NiveauEquivalentRestreint(N4), N3);
    EXPECT_EQ(Niveaux.NiveauEquivalentRestreint(N1), 0u);
    EXPECT_EQ(Niveaux.NiveauEquivalentRestreint(0), 0u);
}

TEST_F(TNiveauxEssai, Listes) {
    EXPECT_EQ(Niveaux.NiveauxParOrdre(), TableauCardinal({N4, N3, Utilisateur, N2, N1, Dispense}));
    EXPECT_EQ(Niveaux.NiveauxEchelle(), TableauCardinal({N4, N3, N2, N1}));
    EXPECT_EQ(Niveaux.NiveauxAcquis(), TableauCardinal({N4, N3}));
    // The flag decides whether the exempt level is listed: it is active for competences too, yet
    // false leaves it out. The user's level is missing because it is active for nothing.
    EXPECT_EQ(Niveaux.NiveauxActifs(Competences, false), TableauCardinal({N4, N3, N2, N1}));
    EXPECT_EQ(Niveaux.NiveauxActifs(Evaluations, true), TableauCardinal({Dispense}));
    EXPECT_TRUE(Niveaux.NiveauxActifs({}, true).isEmpty());
    // The unknown 99 is skipped, and N3 ranks before N2 and N1.
    EXPECT_EQ(Niveaux.MeilleurNiveau({N2, 99, N3, N1}), N3);
    EXPECT_EQ(Niveaux.MeilleurNiveau({}), 0u);
}

TEST_F(TNiveauxEssai, PointsEtBornes) {
    EXPECT_TRUE(NotesEgales(Niveaux.GetNbPointsNiveau(0, true), NoteVide));
    // With true, this level, inactive and off the scale, counts for 0 instead of its 2.5 points;
    // the number 0, which names no level, gives an empty mark rather than 0.
    EXPECT_EQ(Niveaux.GetNbPointsNiveau(Utilisateur, true), 0.0);
    EXPECT_EQ(Niveaux.GetNbPointsNiveau(Utilisateur, false), 2.5);
    EXPECT_EQ(Niveaux.GetNbPointsNiveau(N3, true), 3.0);
    const TypeNote infini = std::numeric_limits<double>::infinity();
    // Intervals run from the lowest level up. Each starts at the level's points and ends where the
    // next one starts; the highest has no upper limit.
    const std::vector<TBorne> attendues = {{OCNDA_NonAcquis, 1, 2},
                                           {OCNDA_EnCoursAcquisition, 2, 3},
                                           {OCNDA_Acquis, 3, 4},
                                           {OCNDA_Expert, 4, infini}};
    VerifierBornes(Niveaux, attendues);
    // The lower bound belongs to the interval and the upper one doesn't: 3.0 and 3.9 give N3, 10
    // gives N4. With rounding, 2.5 becomes 3 and gives N3 instead of N2. Below 1, the lowest
    // bound, and for special marks such as NoteAbsent, there is no level, written here as nullptr.
    const struct {
        TypeNote valeur;
        bool arrondir;
        uint32_t *niveau;
    } cas[] = {
        {2.5, false, &N2},     {3.0, false, &N3},          {3.9, false, &N3},
        {10, false, &N4},      {2.5, true, &N3},           {0.5, false, nullptr},
        {0.0, false, nullptr}, {NoteVide, false, nullptr}, {NoteAbsent, false, nullptr},
    };
    const auto verifier = [&] {
        for (const auto &c : cas)
            EXPECT_EQ(Niveaux.NiveauDeValeur(c.valeur, tGVC_Competence, c.arrondir),
                      c.niveau ? *c.niveau : 0u)
                << c.valeur << " " << c.arrondir;
    };
    verifier();
    // A user's level active between two scale levels changes nothing: the bounds take
    // their neighbours among the scale levels only.
    ChangerActifPour(Utilisateur, Competences);
    VerifierBornes(Niveaux, attendues);
    verifier();
    // No scale level is active for evaluations, so a value inside the competence intervals finds
    // nothing.
    EXPECT_EQ(Niveaux.NiveauDeValeur(3.5, tGVC_EvaluationEtItem, false), 0u);
}

TEST_F(TNiveauxEssai, CachesSuiventLesEcritures) {
    // Converting once first means that anything kept from it is already there when the points
    // change.
    EXPECT_EQ(Niveaux.NiveauDeValeur(3.0, tGVC_Competence, false), N3);
    // A change rolled back leaves the conversions as they were.
    FaireEtAnnuler(*Base, [&] {
        // N3 now starts at 8, so 3.0 falls to N2, which starts at 2. The write is thus seen at
        // once, before it is undone.
        ChangerPoints(N3, 8);
        EXPECT_EQ(Niveaux.NiveauDeValeur(3.0, tGVC_Competence, false), N2);
    });
    EXPECT_EQ(Niveaux.NiveauDeValeur(3.0, tGVC_Competence, false), N3);
    EXPECT_EQ(Niveaux.GetNbPointsNiveau(N3, true), 3.0);
    Niveaux.InvaliderCaches();
    EXPECT_EQ(Niveaux.NiveauDeValeur(3.0, tGVC_Competence, false), N3);
    // Comes last, because it empties the table; the intervals must go with the rows.
    Niveaux.Vider();
    EXPECT_TRUE(Niveaux.Bornes(tGVC_Competence).empty());
}

TEST_F(TNiveauxEssai, PointsAutorises) {
    TypeNote min = 0, max = 0;
    const TCardinalDynArray echelle = Niveaux.NiveauxEchelle();
    Niveaux.BornesNbPointsAutorisees(echelle, N4, min, max);
    EXPECT_EQ(min, 5.0);
    EXPECT_EQ(max, 100.0);
    Niveaux.BornesNbPointsAutorisees(echelle, N3, min, max);
    EXPECT_EQ(min, 4.0);
    EXPECT_EQ(max, 2.0);
    Niveaux.BornesNbPointsAutorisees(echelle, N1, min, max);
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 0.0);
    // The user's level isn't in the list, so both outputs become NoteVide; the zeros left by the
    // call for N1 are overwritten.
    Niveaux.BornesNbPointsAutorisees(echelle, Utilisateur, min, max);
    EXPECT_TRUE(NotesEgales(min, NoteVide));
    EXPECT_TRUE(NotesEgales(max, NoteVide));
    // A lone level: [0, 100].
    Niveaux.BornesNbPointsAutorisees({N2}, N2, min, max);
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 100.0);
    EXPECT_TRUE(Niveaux.EstNbPointsAutorise(N4, 50));
    EXPECT_FALSE(Niveaux.EstNbPointsAutorise(N4, 4));
    EXPECT_FALSE(Niveaux.EstNbPointsAutorise(Utilisateur, 1));
    EXPECT_FALSE(Niveaux.EstNbPointsAutorise(N4, NoteVide));
}

TEST(InfosAcquisitions, Moyenne) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiNiveauDAcquisition &niveaux = *base->XiNiveauDAcquisition;
    TypeNiveauDAcquisition r;
    niveaux.ValeursParDefautDe(r);
    r.Ordre = 1;
    r.Abreviation = r.Libelle = u"Trois"_s;
    r.NbPoints = 3;
    const uint32_t trois = niveaux.Creer(r);
    // The record is reused, so order and abbreviation must change first or the keys would refuse
    // it.
    r.Ordre = 2;
    r.Abreviation = r.Libelle = u"Sans"_s;
    r.NbPoints = NoteVide;
    const uint32_t sans = niveaux.Creer(r);

    TInfosAcquisitions infos;
    // With nothing tallied the average is an empty mark rather than 0.
    EXPECT_TRUE(NotesEgales(infos.GetMoyenne(niveaux), NoteVide));
    infos.Ajouter(trois, 1);
    infos.Ajouter(trois, 1);
    // Four evaluations at a level without points weigh nothing: the points are 2 x 3 = 6 and the
    // count is 2 rather than 6, so the average is 3.
    infos.Ajouter(sans, 4);
    EXPECT_EQ(infos.GetNombre(trois), 2);
    EXPECT_EQ(infos.GetNombre(99), 0);
    uint32_t total = 0;
    EXPECT_EQ(infos.NbPointsTotaux(niveaux, total), 6.0);
    EXPECT_EQ(total, 2u);
    EXPECT_EQ(infos.GetMoyenne(niveaux), 3.0);
}

TEST(OrigineNiveauDAcquisition, Textes) {
    EXPECT_EQ(LibelleOrigineNiveauDAcquisition(OCNDA_Expert), u"Très bonne maîtrise"_s);
    EXPECT_EQ(AbreviationOrigineNiveauDAcquisition(OCNDA_NonEvalue), u"Ne"_s);
    EXPECT_EQ(LibelleOrigineNiveauDAcquisition(OCNDA_Utilisateur), QString());
    EXPECT_EQ(AbreviationOrigineNiveauDAcquisition(TypeOrigineCreationNiveauDAcquisition(10)),
              QString());
}
