/*
 * Checks that a precision is deleted when no primary teacher precision exists for its group rank
 * in the course. The fixture links two teachers and a class to one course, and the test adds
 * precisions of ranks 1 to 3 to those links. A run without correction must report the uncovered
 * ones, then the verifier's own static method removes them, and a final correcting run has nothing
 * to say.
 */
#include "verify/cours/VerificateurSaisiePrecision.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/enseignements/SaisiePrecision.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A course of two teachers and a class; the precisions of its resources by group rank.
struct SaisiesPrecision : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // ProfPic, ProfRoy and Classe hold the numbers of the relations to the course, not those of
    // the teachers or the class: precisions refer to relations.
    uint32_t Cours = 0, ProfPic = 0, ProfRoy = 0, Classe = 0;

    void SetUp() override {
        const TypeDomaine semaines = TypeDomaine::FromArray({2, 3});
        Cours = CreerCours(*Base, semaines, [&](TypeCours &C) { C.DomaineCours = semaines; });
        const uint32_t pic = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        const uint32_t roy = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"ROY"_s, u"Léo"_s));
        ProfPic = LierAuCours(*Base, Cours, TypeGenreRessource::Professeur, pic);
        ProfRoy = LierAuCours(*Base, Cours, TypeGenreRessource::Professeur, roy);
        Classe = LierAuCours(*Base, Cours, TypeGenreRessource::Classe, Base->CreerClasse(u"4A"_s));
    }
    // Starts from the table's default record and sets just the relation, the rank and the form,
    // the three values that differ between the cases.
    uint32_t Precision(uint32_t ARelation, int32_t AIndice, TypeFormePrecision AForme) {
        TypeSaisiePrecision p = Base->XiSaisiePrecision->Defaut();
        p.NumeroRelationCoursRessource = ARelation;
        p.IndiceGroupePrecision = AIndice;
        p.FormePrecision = AForme;
        return Base->XiSaisiePrecision->Creer(p);
    }
};

TEST_F(SaisiesPrecision, UnePrecisionSansProfPrimaireDeSonIndiceEstSupprimee) {
    EXPECT_EQ(CorrecteursRetenus<TVerificateurSaisiePrecision>(*Base, Base->XiSaisiePrecision), 5);
    // Covers the whole of rank 1, including precisions attached to the other relations of the
    // course.
    const uint32_t primaire = Precision(ProfPic, 1, fpRessourcePrimaire);
    const uint32_t classeAvecProf = Precision(Classe, 1, fpClasseAPartager);
    // Roy's secondary precision of rank 1 is covered by Pic's primary one.
    const uint32_t secondaire = Precision(ProfRoy, 1, fpProfSecondaire);
    // Rank 2 has this class and no teacher.
    const uint32_t classeSeule = Precision(Classe, 2, fpClasseAPartager);
    // Rank 3 does have a teacher, but the exclusive form does not count as primary.
    const uint32_t exclusiveRoy = Precision(ProfRoy, 3, fpRessourceExclusive);

    const QString test =
        VerifierTable<TVerificateurSaisiePrecision>(*Base, Base->XiSaisiePrecision, false);
    EXPECT_TRUE(test.contains(u"Précision d'indice 2 pour lequel aucun prof primaire (Ressource "
                              u"Classe "_s))
        << test.toStdString();
    EXPECT_TRUE(test.contains(u"de cours %1)"_s.arg(Cours)));
    // One message each for ranks 2 and 3; rank 1 gives none.
    EXPECT_EQ(test.count(u"aucun prof primaire"_s), 2);

    TPtr<IErreur> resultat;
    // Called directly, outside a table run, and it deletes the rows at once.
    TVerificateurSaisiePrecision::VerifierSaisiesSansProfPrimaire(*Base, resultat);
    for (const uint32_t p : {primaire, classeAvecProf, secondaire})
        EXPECT_TRUE(Base->XiSaisiePrecision->Existe(p)) << p;
    for (const uint32_t p : {classeSeule, exclusiveRoy})
        EXPECT_FALSE(Base->XiSaisiePrecision->Existe(p)) << p;
    EXPECT_EQ(VerifierTable<TVerificateurSaisiePrecision>(*Base, Base->XiSaisiePrecision, true),
              QString());
}

} // namespace
