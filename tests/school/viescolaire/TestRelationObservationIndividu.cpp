/*
 * Checks the links between observations and the persons they concern, a person being a number read
 * with a genre, teacher or staff. The fixture creates two observations, a teacher and a staff
 * member, and Lien joins them. The test first makes the valid links, then tries bad references,
 * and last reads the links back and attempts a deletion.
 */
#include "school/viescolaire/RelationObservationIndividu.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/OrigineCreationObservation.h"

using namespace Qt::StringLiterals;

namespace {
struct TObservationIndividusEssai : TVieScolaireEssai {
    TXiRelationObservationIndividu &R = *Base->XiRelationObservationIndividu;
    // These rows are created by member initialisers, which run after the parent fixture has set up
    // Base.
    uint32_t Oubli = Base->XiObservation->Creer(
        TypeObservation{0, u"Oubli de matériel"_s, OCO_Utilisateur, true});
    uint32_t Lecon = Base->XiObservation->Creer(
        TypeObservation{0, u"Leçon non apprise"_s, OCO_Utilisateur, true});
    uint32_t Prof = Professeur(u"Martin"_s);
    uint32_t Cpe = Personnel(u"Roux"_s);

    uint32_t Lien(uint32_t AObservation, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
        return R.Creer(TypeRelationObservationIndividu{0, AObservation, AGenre, AIndividu});
    }
};
} // namespace

// A person is linked to an observation once; an individual 0 is accepted.
TEST_F(TObservationIndividusEssai, UniciteEtReferences) {
    const uint32_t oubliProf = Lien(Oubli, GIA_Professeur, Prof);
    EXPECT_THROW(Lien(Oubli, GIA_Professeur, Prof), EExceptionCreationImpossible);
    // The same teacher on another observation is a new link; uniqueness bears on the observation,
    // genre and person together.
    const uint32_t leconProf = Lien(Lecon, GIA_Professeur, Prof);
    const uint32_t oubliCpe = Lien(Oubli, GIA_Personnel, Cpe);
    // No staff row is needed for 0, whereas 999 is refused below for either genre.
    const uint32_t sansIndividu = Lien(Oubli, GIA_Personnel, 0);
    EXPECT_NE(sansIndividu, 0u);

    // Each row has one bad reference; the last two use Lecon, which exists, so that the missing
    // person is the cause.
    const struct {
        const char *cas;
        uint32_t observation;
        TypeGenreIndividuAuteur genre;
        uint32_t individu;
    } refuses[] = {
        {"sans observation", 0, GIA_Professeur, Prof},
        {"observation absente", 999, GIA_Professeur, Prof},
        {"professeur absent", Lecon, GIA_Professeur, 999},
        {"personnel absent", Lecon, GIA_Personnel, 999},
    };
    for (const auto &c : refuses)
        EXPECT_THROW(Lien(c.observation, c.genre, c.individu), EExceptionReferencementInvalide)
            << c.cas;

    EXPECT_EQ(R.NumeroRelation(Prof, GIA_Professeur, Lecon), leconProf);
    // The teacher's number under the staff genre finds nothing, and 0 means no link.
    EXPECT_EQ(R.NumeroRelation(Prof, GIA_Personnel, Lecon), 0u);
    // The link without a person is still listed with the observation's others.
    EXPECT_EQ(R.RelationsDObservation(Oubli),
              TCardinalDynArray({oubliProf, oubliCpe, sansIndividu}));
    // By observation.
    EXPECT_EQ(R.RelationsDIndividu(Prof, GIA_Professeur),
              TCardinalDynArray({oubliProf, leconProf}));
    EXPECT_TRUE(R.RelationsDIndividu(Prof, GIA_Personnel).isEmpty());
    // leconProf still refers to Lecon, which is enough to refuse the deletion.
    EXPECT_THROW(Base->XiObservation->Supprimer({Lecon}),
                 EExceptionReferencementArticleSurSuppression);
}
