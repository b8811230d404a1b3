/*
 * Exercises the medical act and symptom tables together with the two link tables that attach them
 * to infirmary visits. The fixture supplies a pupil and helpers that return the number of each new
 * visit or symptom. Those numbers are then fed to the link tables, so acts, symptoms and visits
 * have to be created before the links that name them. Refusals surface as exceptions, while
 * lookups that find nothing answer 0.
 */
#include "school/viescolaire/ActeMedical.h"
#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/RelationActeMedicalPassageInfirmerie.h"
#include "school/viescolaire/RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/viescolaire/SymptomeMedical.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

namespace {
struct TActesSymptomesEssai : TVieScolaireEssai {
    // These references are bound from the inherited Base, which is ready before the members of
    // this struct are initialised.
    TXiActeMedical &Actes = *Base->XiActeMedical;
    TXiSymptomeMedical &Symptomes = *Base->XiSymptomeMedical;
    TXiRelationActeMedicalPassageInfirmerie &ActesPassage =
        *Base->XiRelationActeMedicalPassageInfirmerie;
    TXiRelationSymptomeMedicalPassageInfirmerie &SymptomesPassage =
        *Base->XiRelationSymptomeMedicalPassageInfirmerie;
    uint32_t Anne = Eleve(u"Anne"_s);

    // The defaults are loaded first and the pupil and departure time written over them; the
    // reverse order would lose both values.
    uint32_t Passage(TDateTime ADepart) {
        TypePassageInfirmerie r;
        Base->XiPassageInfirmerie->ValeursParDefautDe(r);
        r.NumeroEleve = Anne;
        r.HeureDepart = ADepart;
        return Base->XiPassageInfirmerie->Creer(r);
    }
    uint32_t Symptome(TypeOrigineCreationSymptomeMedical AOrigine, const QString &ALibelle) {
        return Symptomes.Creer(TypeSymptomeMedical{0, AOrigine, ALibelle});
    }
};
} // namespace

// Each predefined symptom once, the user's as many as wanted; only the user's change or go.
TEST_F(TActesSymptomesEssai, SymptomesPredefinis) {
    const uint32_t fievre = Symptome(OCSM_Pre_Fievre, u"Fièvre"_s);
    const uint32_t a = Symptome(OCSM_Utilisateur, u"Nausée"_s);
    const uint32_t b = Symptome(OCSM_Utilisateur, u"Vertige"_s);
    EXPECT_NE(a, b);
    // The label is new, so the refusal comes from the predefined origin alone, which the first
    // symptom already holds.
    EXPECT_THROW(Symptome(OCSM_Pre_Fievre, u"Température"_s), EExceptionCreationImpossible);
    // The reverse case: the origin may repeat, but the label belongs to a predefined symptom, so
    // uniqueness of labels spans both origins.
    EXPECT_THROW(Symptome(OCSM_Utilisateur, u"Fièvre"_s), EExceptionCreationImpossible);
    EXPECT_EQ(Symptomes.NumeroDOrigine(OCSM_Pre_Fievre), fievre);
    // Two user symptoms exist at this point, yet the lookup by origin gives 0 instead of picking
    // one of them.
    EXPECT_EQ(Symptomes.NumeroDOrigine(OCSM_Utilisateur), 0u);
    EXPECT_EQ(Symptomes.NumeroDeLibelle(u"Vertige"_s), b);
    EXPECT_FALSE(Symptomes.EstModifiable(fievre));
    EXPECT_FALSE(Symptomes.EstSupprimable(fievre));
    EXPECT_TRUE(Symptomes.EstSupprimable(a));
    // Unknown numbers, 999 and 0 alike, give false here and do not throw.
    EXPECT_FALSE(Symptomes.EstSupprimable(999));
    EXPECT_FALSE(Symptomes.EstModifiable(0));
    TypeSymptomeMedical *trouve = nullptr;
    // TrouverArticle reports a missing record by its result, whereas LireExistant throws for the
    // same number.
    EXPECT_FALSE(Symptomes.TrouverArticle(999, trouve));
    TypeSymptomeMedical lu;
    EXPECT_THROW(Symptomes.LireExistant(999, lu), EExceptionArticleInexistant);
}

// A visit's acts and symptoms, each once per visit, found from either side; a link to no
// visit or no act is refused.
TEST_F(TActesSymptomesEssai, ActesEtSymptomesDUnPassage) {
    const uint32_t pansement = Actes.Creer(TypeActeMedical{0, u"Pansement"_s});
    const uint32_t glace = Actes.Creer(TypeActeMedical{0, u"Glace"_s});
    EXPECT_THROW(Actes.Creer(TypeActeMedical{0, u"Glace"_s}), EExceptionCreationImpossible);
    const uint32_t coupure = Symptome(OCSM_Pre_Coupure, u"Coupure"_s);
    // Adding 0.4 of a day puts both departures at 9:36, on two successive days.
    const uint32_t p1 = Passage(Jour(2022, 3, 7) + 0.4), p2 = Passage(Jour(2022, 3, 8) + 0.4);
    const uint32_t r1 = ActesPassage.Creer({0, p1, pansement});
    const uint32_t r2 = ActesPassage.Creer({0, p1, glace});
    // The same act on another visit is accepted: uniqueness bears on the pair of visit and act,
    // not on the act.
    const uint32_t r3 = ActesPassage.Creer({0, p2, glace});
    const uint32_t s1 = SymptomesPassage.Creer({0, p1, coupure});
    EXPECT_THROW(ActesPassage.Creer({0, p1, glace}), EExceptionCreationImpossible);
    EXPECT_THROW(SymptomesPassage.Creer({0, p1, coupure}), EExceptionCreationImpossible);
    EXPECT_THROW(ActesPassage.Creer({0, 0, glace}), EExceptionReferencementInvalide);
    // Visit p2 exists, so only the unknown symptom 999 can cause this refusal.
    EXPECT_THROW(SymptomesPassage.Creer({0, p2, 999}), EExceptionReferencementInvalide);
    EXPECT_EQ(ActesPassage.NumeroDeRelation(p1, glace), r2);
    // Both numbers exist but no link joins them, hence 0.
    EXPECT_EQ(ActesPassage.NumeroDeRelation(p2, pansement), 0u);
    // By act number within the visit.
    EXPECT_EQ(ActesPassage.NumerosDePassage(p1),
              (pansement < glace ? TCardinalDynArray{r1, r2} : TCardinalDynArray{r2, r1}));
    EXPECT_EQ(ActesPassage.NumerosDActe(glace), (TCardinalDynArray{r2, r3}));
    EXPECT_EQ(SymptomesPassage.NumerosDePassage(p1), TCardinalDynArray{s1});
    EXPECT_EQ(SymptomesPassage.NumerosDeSymptome(coupure), TCardinalDynArray{s1});
    EXPECT_EQ(SymptomesPassage.NumeroDeRelation(p1, coupure), s1);
}
