/*
 * Tests rows keyed by a cancellation, a week and a teacher, each with an exclusion flag and an
 * optional letter. A course and its cancellation over weeks 1 to 10 are set up first, since a row
 * must point at an existing cancellation. The test then tries a duplicate and missing references
 * before searching by the parts of the key and by letter.
 */
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include "school/requetes/CoursEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(InfosDemandeRemplacement, ParAnnulationSemaineEtProfesseur) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiInfosDemandeRemplacement &I = *base->XiInfosDemandeRemplacement;
    TypeAnnulationCours a;
    base->XiAnnulationCours->ValeursParDefautDe(a);
    a.NumeroCours = CreerCours(*base, Semaines(1, 10));
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = Semaines(1, 10);
    const uint32_t annulation = base->XiAnnulationCours->Creer(a);
    const uint32_t p = base->XiProfesseur->Creer(base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t q = base->XiProfesseur->Creer(base->NouveauProfesseur(u"Petit"_s, u"Léa"_s));
    // An AAnnulation of 0 is replaced by the cancellation above, so a row without one cannot be
    // tried through this helper.
    const auto infos = [&](uint32_t ASemaine, uint32_t AProfesseur, bool AExclu = false,
                           uint32_t AAnnulation = 0, uint32_t ALettre = 0) {
        return I.Creer(TypeInfosDemandeRemplacement{0, AAnnulation ? AAnnulation : annulation,
                                                    ASemaine, AProfesseur, AExclu, ALettre});
    };
    // The creation order shows up the sorting: by cancellation the rows come back as p3, p5, q5,
    // week first and then teacher, but by teacher p5 comes before p3.
    const uint32_t q5 = infos(5, q), p5 = infos(5, p, true), p3 = infos(3, p);

    EXPECT_THROW(infos(5, q), EExceptionCreationImpossible);
    EXPECT_THROW(infos(6, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(infos(6, p, false, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(infos(6, p, false, 0, 999), EExceptionReferencementInvalide);

    EXPECT_EQ(I.NumeroInfosDemande(annulation, 5, p), p5);
    EXPECT_EQ(I.NumeroInfosDemande(annulation, 4, p), 0u);
    EXPECT_EQ(I.InfosDeAnnulation(annulation), TCardinalDynArray({p3, p5, q5}));
    EXPECT_EQ(I.InfosDeProfesseur(p), TCardinalDynArray({p5, p3}));
    EXPECT_EQ(I.InfosDeLettreEnvoyee(0).size(), 3);
    // Weeks 4 to 9 take in both rows of week 5 and leave out week 3.
    EXPECT_EQ(I.InfosDeAnnulationSurDomaine(annulation, Semaines(4, 9)).size(), 2);
    EXPECT_EQ(I.InfosDeAnnulationSurDomaine(annulation, Semaines(3, 3)), TCardinalDynArray({p3}));
    EXPECT_TRUE(I.InfosDeAnnulationSurDomaine(annulation, {}).isEmpty());
    EXPECT_TRUE(I.GetEstProfesseurExclu(p5));
    EXPECT_FALSE(I.GetEstProfesseurExclu(p3));
    EXPECT_FALSE(I.GetEstProfesseurExclu(999));
}
