#include "school/requetes/RequetesModificationRessource.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

// Resources without timetable, and resources without courses, never changed.
TEST(RequetesModificationRessource, SansCoursAucuneDate) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TRequetesModificationRessource &r = *base->RequetesModificationRessource;
    const TypeDomaine annee = TypeDomaine::FromArray({1, 2, 3});
    for (const TypeGenreRessource genre :
         {TypeGenreRessource::Responsable, TypeGenreRessource::Matiere,
          TypeGenreRessource::Professeur, TypeGenreRessource::Eleve})
        for (const bool sans : {false, true}) {
            EXPECT_EQ(r.DateDerniereModification(genre, 1, sans, annee), 0.0);
            EXPECT_FALSE(r.ModifieeDepuis(genre, 1, sans, annee, 0.0));
        }
}
