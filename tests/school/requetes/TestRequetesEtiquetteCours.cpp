/*
 * Checks two questions about a course: in which weeks it is not taught, and where the label shown
 * for a given cycle comes from. The fixture creates courses with a chosen status and chosen weeks
 * in a school year. The tests then add cancellations or labels and query again. Unknown courses
 * must give an empty domain or the default origin.
 */
#include "school/requetes/RequetesEtiquetteCours.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/OrigineCreationEtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/cours/StatutCours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesEtiquetteCoursEssai : TAnneeScolaireEssai {
    TRequetesEtiquetteCours &Q = *Base->RequetesEtiquetteCours;

    // The weeks are set on the row itself through DomaineCours, while CreerCours is handed the
    // full domain.
    uint32_t Cours(TypeStatutCours AStatut, TypeDomaine ASemaines) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            // Friday: week 1's Monday lies before the year, which makes it a holiday.
            r.Place = 40;
            r.DomaineCours = ASemaines;
        });
    }
};
} // namespace

// A replacement course exists only for its own weeks: a cancellation row on it does not
// change the answer, while a normal course answers its cancelled weeks.
TEST_F(TRequetesEtiquetteCoursEssai, DomaineNonAssureDeCours) {
    const uint32_t remplacement = Cours(EnseignementRemplacement, Semaines(5, 7));
    const uint32_t normal = Cours(EnseignementNormal, Semaines(1, 30));
    // Week 6 lies inside the replacement's weeks 5 to 7, and the answer stays 5 to 7. For the
    // normal course, weeks 3 to 4 out of 1 to 30 are cancelled and are the whole answer.
    AnnulerCours(*Base, remplacement, cacManuelle, Semaines(6, 6));
    AnnulerCours(*Base, normal, cacManuelle, Semaines(3, 4));
    EXPECT_EQ(Q.DomaineNonAssureDeCours(remplacement), Semaines(5, 7));
    EXPECT_EQ(Q.DomaineNonAssureDeCours(normal), Semaines(3, 4));
    // A normal course without cancellation has nothing to report, and neither has an unknown one.
    EXPECT_EQ(Q.DomaineNonAssureDeCours(Cours(EnseignementNormal, Semaines(1, 30))), TypeDomaine{});
    EXPECT_EQ(Q.DomaineNonAssureDeCours(9999), TypeDomaine{});
}

TEST_F(TRequetesEtiquetteCoursEssai, OrigineEtiquette) {
    const uint32_t cours = Cours(EnseignementNormal, Semaines(1, 30));
    // The same record is reused for both labels, with origin and reason changed in between.
    TypeEtiquetteCours e{};
    e.OrigineCreation = OCEC_Pre_Deplace;
    e.Raison = u"Déplacé"_s;
    const uint32_t deplace = Base->XiEtiquetteCours->Creer(e);
    e.OrigineCreation = OCEC_Utilisateur;
    e.Raison = u"Sortie"_s;
    const uint32_t sortie = Base->XiEtiquetteCours->Creer(e);
    // The last value is the cycle, so one course carries a different label in cycles 4 and 5.
    Base->XiRelationCoursEtiquette->Creer(TypeRelationCoursEtiquette{0, cours, deplace, 4});
    Base->XiRelationCoursEtiquette->Creer(TypeRelationCoursEtiquette{0, cours, sortie, 5});
    EXPECT_EQ(Q.OrigineEtiquetteDeCoursEtCycle(cours, 4), OCEC_Pre_Deplace);
    EXPECT_EQ(Q.OrigineEtiquetteDeCoursEtCycle(cours, 5), OCEC_Utilisateur);
    // Cycle 6 has no label and course 0 does not exist; both fall back to the user origin.
    EXPECT_EQ(Q.OrigineEtiquetteDeCoursEtCycle(cours, 6), OCEC_Utilisateur);
    EXPECT_EQ(Q.OrigineEtiquetteDeCoursEtCycle(0, 4), OCEC_Utilisateur);
}
