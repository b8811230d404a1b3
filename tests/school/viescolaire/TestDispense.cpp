#include "school/viescolaire/Dispense.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

using namespace Qt::StringLiterals;

namespace {
struct TDispensesEssai : TVieScolaireEssai {
    TXiDispense &D = *Base->XiDispense;
    uint32_t Auteur = Personnel(u"Martin"_s);
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);
    uint32_t EPS = Matiere(u"EPS"_s), Musique = Matiere(u"MUS"_s);

    uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, uint32_t ADebut, uint32_t AFin) {
        TypeDispense r{};
        r.NumeroEleve = AEleve;
        r.NumeroMatiere = AMatiere;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.GenreIndividu = GIA_Personnel;
        r.NumeroIndividu = Auteur;
        return D.Creer(r);
    }
};
} // namespace

TEST_F(TDispensesEssai, ReferencesEtCle) {
    const uint32_t d = Dispense(Eleve1, EPS, 10, 20);
    // The same four values twice are refused; another last place is another exemption.
    EXPECT_THROW(Dispense(Eleve1, EPS, 10, 20), EExceptionCreationImpossible);
    Dispense(Eleve1, EPS, 10, 21);
    EXPECT_THROW(Dispense(0, EPS, 30, 40), EExceptionReferencementInvalide);
    EXPECT_THROW(Dispense(Eleve1, 0, 30, 40), EExceptionReferencementInvalide);
    // The author is checked in the table of its genre.
    TypeDispense r = *D.Get(d);
    r.PlaceDebut = 50;
    r.NumeroIndividu = 999;
    EXPECT_THROW(D.Creer(r), EExceptionReferencementInvalide);
    r.GenreIndividu = GIA_Professeur;
    r.NumeroIndividu = Professeur(u"Leroy"_s);
    const uint32_t parProf = D.Creer(r);
    EXPECT_EQ(D.DispensesDAuteur(r.NumeroIndividu, GIA_Professeur), TCardinalDynArray({parProf}));
    EXPECT_THROW(Base->XiPersonnel->Supprimer({Auteur}),
                 EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(D.GetNumeroEleve(d), Eleve1);
    D.Supprimer({d});
    EXPECT_EQ(D.GetNumeroEleve(d), 0u);
    EXPECT_EQ(D.GetNumeroMatiere(d), 0u);
}

TEST_F(TDispensesEssai, Superposees) {
    const uint32_t a = Dispense(Eleve1, EPS, 10, 20);
    const uint32_t b = Dispense(Eleve1, EPS, 21, 30); // touches a
    Dispense(Eleve1, EPS, 32, 35);                    // one place apart from b
    // The same periods for another subject or another pupil are never compared.
    Dispense(Eleve1, Musique, 21, 30);
    Dispense(Eleve2, EPS, 31, 40);
    // A last place of $FFFFFFFF plus one does not wrap to 0.
    const uint32_t longue = Dispense(Eleve2, Musique, 10, 400);
    const uint32_t ouverte = Dispense(Eleve2, Musique, 300, 0xFFFFFFFFu);
    EXPECT_EQ(D.DispensesSuperposees(), (TCardinalDynArray({a, b, longue, ouverte})));
}

TEST_F(TDispensesEssai, SurPlaces) {
    const uint32_t d10_20 = Dispense(Eleve1, EPS, 10, 20);
    Dispense(Eleve1, EPS, 26, 40);
    const uint32_t d21_24 = Dispense(Eleve2, EPS, 21, 24);
    Dispense(Eleve2, Musique, 5, 19);
    const uint32_t d25_40 = Dispense(Eleve1, Musique, 25, 40);
    EXPECT_EQ(D.DispensesSurPlaces(20, 25), (TCardinalDynArray({d10_20, d21_24, d25_40})));
    EXPECT_EQ(D.DispensesDEleveSurPlaces(Eleve1, 20, 25), (TCardinalDynArray({d10_20, d25_40})));
    EXPECT_EQ(D.DispensesDEleve(Eleve2).size(), 2);
    // The walk reaches back as far as the longest closed exemption as of the last change,
    // whatever made it: a creation, a change, a rollback.
    const uint32_t longue = Dispense(Eleve2, EPS, 2, 300);
    const uint32_t ouverte = Dispense(Eleve1, EPS, 100, 0xFFFFFFFFu);
    EXPECT_EQ(D.DispensesSurPlaces(200, 201), (TCardinalDynArray({longue, ouverte})));
    FaireEtAnnuler(*Base, [&] {
        D.Supprimer({longue});
        EXPECT_EQ(D.DispensesSurPlaces(200, 201), TCardinalDynArray({ouverte}));
        TypeDispense r = *D.Get(d21_24);
        r.PlaceFin = 250;
        D.Modifier(d21_24, r);
        EXPECT_EQ(D.DispensesSurPlaces(200, 201), (TCardinalDynArray({d21_24, ouverte})));
    });
    EXPECT_EQ(D.DispensesSurPlaces(200, 201), (TCardinalDynArray({longue, ouverte})));
    EXPECT_EQ(D.DispensesSurPlaces(22, 23), (TCardinalDynArray({d21_24, longue})));
}

// An exemption ending later may start earlier: the walk by last place keeps going.
TEST_F(TDispensesEssai, DEleveEtMatiereSurPlaces) {
    const uint32_t d30_40 = Dispense(Eleve1, EPS, 30, 40);
    const uint32_t d10_50 = Dispense(Eleve1, EPS, 10, 50);
    const uint32_t d5_12 = Dispense(Eleve1, EPS, 5, 12);
    Dispense(Eleve1, Musique, 10, 50);
    Dispense(Eleve2, EPS, 10, 50);
    const struct {
        uint32_t a, b;
        TCardinalDynArray attendu;
    } cas[] = {
        {20, 25, {d10_50}},
        {11, 31, {d5_12, d30_40, d10_50}},
        {41, 60, {d10_50}},
        {51, 60, {}},
        // A after B: those covering the gap between B and A.
        {35, 32, {d30_40, d10_50}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(D.DispensesDEleveEtMatiereSurPlaces(Eleve1, EPS, c.a, c.b), c.attendu)
            << c.a << "-" << c.b;
}
