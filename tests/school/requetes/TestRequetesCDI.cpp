#include "school/requetes/RequetesCDI.h"

#include "school/classes/Classe.h"
#include "school/etablissement/CDI.h"
#include "school/requetes/RequetesEleve.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

namespace {

// The documentation centre's code reaches the base's own centres, classes and pupil queries.
TEST(TRequetesCDIEssai, TablesDeLaBase) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    const TRequetesCDI &q = *Base->RequetesCDI;
    EXPECT_EQ(&q.CDI(), &*Base->XiCDI);
    EXPECT_EQ(&q.Classes(), &*Base->XiClasse);
    EXPECT_EQ(&q.RequetesEleve(), &*Base->RequetesEleve);
}

} // namespace
