/*
 * Exercises the table of school exams, which the test base already fills with four predefined
 * series. Two of them are options attached to a base series, and the tests follow that link
 * through the creation origin. They also cover the unique keys and the protection of predefined
 * rows, which depends on the distribution country set on the base.
 */
#include "school/etablissement/ExamenScolaire.h"

#include "school/BaseEcoleEssai.h"
#include "school/PaysDistributionEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/ModaliteDElection.h"
#include "school/etablissement/OrigineCreationExamenScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The numbers of the four series are looked up by origin once, when the fixture is built; they go
// stale when a test deletes a series or empties the table.
struct TExamensEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiExamenScolaire &E = *Base->XiExamenScolaire;
    uint32_t Generale = E.NumeroExamenDOrigine(OCES_Pre_SerieGenerale);
    uint32_t Facultative = E.NumeroExamenDOrigine(OCES_Pre_SerieGeneraleOptionFacultative);
    uint32_t Pro = E.NumeroExamenDOrigine(OCES_Pre_SerieProfessionnelle);
    uint32_t Agricole = E.NumeroExamenDOrigine(OCES_Pre_SerieProfessionnelleOptionAgricole);
    // The defaults supply the user origin, so exams made here never collide with a predefined
    // series by origin.
    uint32_t Creer(const QString &AAbreviation, const QString &ALibelle) {
        TypeExamenScolaire r;
        E.ValeursParDefautDe(r);
        r.Abreviation = AAbreviation;
        r.LibelleCourt = r.LibelleLong = ALibelle;
        return E.Creer(r);
    }
};
} // namespace

TEST_F(TExamensEssai, SeriesDeBase) {
    const uint32_t u = Creer(u"CFG"_s, u"Certificat de formation générale"_s);
    EXPECT_EQ(E.GetArticleExistant(Agricole)->Abreviation, u"SPA"_s);
    EXPECT_EQ(E.GetArticleExistant(Facultative)->LibelleOption, u"Option facultative"_s);
    EXPECT_EQ(E.GetArticleExistant(Pro)->LibelleLong, u"professionnelle sans option"_s);
    // A base series is its own base, an option leads to the series without it, and a user exam or
    // a missing number gives 0.
    const struct {
        uint32_t examen, deBase;
        bool estDeBase;
    } cas[] = {{Generale, Generale, true},
               {Facultative, Generale, false},
               {Pro, Pro, true},
               {Agricole, Pro, false},
               {u, 0, false},
               {999, 0, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(E.NumeroExamenDeBase(c.examen), c.deBase) << c.examen;
        EXPECT_EQ(E.EstExamenDeBase(c.examen), c.estDeBase) << c.examen;
    }
    EXPECT_EQ(E.ExamensDeBase(), TableauCardinal({Generale, Pro}));
    // Exam u has this origin, but many exams may share it, so the lookup by origin gives 0 and not
    // one of them.
    EXPECT_EQ(E.NumeroExamenDOrigine(OCES_Utilisateur), 0u);
    // A series without its base series has none.
    E.Supprimer(TCardinalDynArray{Generale});
    EXPECT_EQ(E.NumeroExamenDeBase(Facultative), 0u);
}

TEST_F(TExamensEssai, Cles) {
    Creer(u"G"_s, u"générale bis"_s);
    EXPECT_THROW(Creer(u"G"_s, u"générale"_s), EExceptionCreationImpossible);
    TypeExamenScolaire r;
    E.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCES_Utilisateur);
    // The abbreviation is a new one; the point is the origin on the next line, which the
    // professional series of the base already holds.
    r.Abreviation = u"X"_s;
    r.OrigineCreation = OCES_Pre_SerieProfessionnelle;
    EXPECT_THROW(E.Creer(r), EExceptionCreationImpossible);
}

// The protected series refuse change and deletion; the Italian distribution may change every
// exam; without the application-information service the French rule holds.
TEST_F(TExamensEssai, ProtectionSelonPays) {
    const uint32_t u = Creer(u"CFG"_s, u"CFG"_s);
    // An empty country stands for a base without the service, which is different from a base set
    // to FRANCE although both give the same answers.
    const struct {
        const char *nom;
        std::optional<TypePaysDistribution> pays;
        bool modifiable;
    } cas[] = {{"sans service", {}, false}, {"France", FRANCE, false}, {"Italie", ITALIE, true}};
    for (const auto &c : cas) {
        DefinirPaysDistribution(*Base, c.pays);
        // One base series and one option are tried, since both are protected alike. Italy frees
        // them for change only; deletion stays refused in all three cases.
        for (const uint32_t n : {Generale, Agricole}) {
            EXPECT_EQ(E.EstModifiable(n), c.modifiable) << c.nom;
            EXPECT_FALSE(E.EstSupprimable(n)) << c.nom;
        }
        EXPECT_TRUE(E.EstModifiable(u)) << c.nom;
        EXPECT_TRUE(E.EstSupprimable(u)) << c.nom;
    }
    // An Italian base protects none: a predefined exam stored earlier is free.
    E.Vider();
    // The loop ends on ITALIE, so the table was emptied and is filled again under that country.
    // The same origin that could not be deleted in the Italian pass above can be deleted now.
    TypeExamenScolaire r{0, OCES_Pre_SerieGenerale, u"G"_s, u"générale"_s, u"générale"_s, {}};
    const uint32_t generale = E.Creer(r);
    EXPECT_TRUE(E.EstModifiable(generale));
    EXPECT_TRUE(E.EstSupprimable(generale));
}

TEST(ExamenScolaire, OrigineSansOption) {
    // The rule is a plain mapping that needs no base. Applying it twice changes nothing: an origin
    // without an option maps to itself.
    const struct {
        TypeOrigineCreationExamenScolaire origine, sansOption;
    } cas[] = {{OCES_Utilisateur, OCES_Utilisateur},
               {OCES_Pre_SerieGenerale, OCES_Pre_SerieGenerale},
               {OCES_Pre_SerieGeneraleOptionFacultative, OCES_Pre_SerieGenerale},
               {OCES_Pre_SerieProfessionnelle, OCES_Pre_SerieProfessionnelle},
               {OCES_Pre_SerieProfessionnelleOptionAgricole, OCES_Pre_SerieProfessionnelle}};
    for (const auto &c : cas)
        EXPECT_EQ(TXiExamenScolaire::OrigineSansOption(c.origine), c.sansOption) << c.origine;
}
