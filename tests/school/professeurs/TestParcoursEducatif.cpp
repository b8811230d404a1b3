/*
 * Checks the entries of pupils' and classes' educational paths, each tied to a resource, a date
 * and an author. The fixture supplies a teacher who signs the entries, and its helper inserts one
 * with that author. A resource is named by kind and number together, so the tests cover sorting by
 * date, two kinds sharing one number, and references that point nowhere. The last test also shows
 * that an entry keeps its pupil from being deleted.
 */
#include "school/professeurs/ParcoursEducatif.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreParcoursEducatif.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using G = TypeGenreRessource;

namespace {
struct TParcoursEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiParcoursEducatif &P = *Base->XiParcoursEducatif;
    // Needs Base, declared above it: the author must exist before an entry can name it.
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Ajouter(G AGenre, uint32_t ARessource, TypeGenreParcoursEducatif AParcours,
                     TDateTime ADate, const QString &ADescription = {}) {
        return P.Creer(TypeParcoursEducatif{0, AGenre, ARessource, AParcours, ADate, ADescription,
                                            GIA_Professeur, Prof});
    }
};
} // namespace

TEST_F(TParcoursEssai, EntreesDUneRessourceParDate) {
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    // The latest date is inserted first, so creation order and date order give different lists.
    const uint32_t tard = Ajouter(G::Eleve, eleve, GPE_ParcoursAvenir, 45000, u"Stage"_s);
    const uint32_t tot = Ajouter(G::Eleve, eleve, GPE_ParcoursSante, 44000);
    // One date, two paths.
    const uint32_t citoyen = Ajouter(G::Eleve, eleve, GPE_ParcoursCitoyen, 44500);
    const uint32_t avenir = Ajouter(G::Eleve, eleve, GPE_ParcoursAvenir, 44500);
    // Dates decide: 44000, the two at 44500, then 45000. On the shared date citoyen stays ahead of
    // avenir.
    EXPECT_EQ(P.ParcoursDeRessource(eleve, G::Eleve),
              TableauCardinal({tot, citoyen, avenir, tard}));
    // Same resource, path and date as avenir, hence refused; citoyen was accepted on that date
    // because its path differs.
    EXPECT_THROW(Ajouter(G::Eleve, eleve, GPE_ParcoursAvenir, 44500), EExceptionCreationImpossible);
    // Looked up by author, the entries come in creation order, not by date.
    EXPECT_EQ(P.ParcoursDIndividu(Prof, GIA_Professeur),
              TableauCardinal({tard, tot, citoyen, avenir}));
    EXPECT_TRUE(P.ParcoursDIndividu(Prof, GIA_Personnel).isEmpty());

    EXPECT_EQ(P.DescriptionDeParcours(tard), u"Stage"_s);
    EXPECT_EQ(P.DescriptionDeParcours(999), QString());
    EXPECT_EQ(P.RessourceDeParcours(tot), TypeGenreRessourceEtNumero(G::Eleve, eleve));
    // An entry that does not exist still yields a pair: the kind falls back to G::Professeur, with
    // number 0.
    EXPECT_EQ(P.RessourceDeParcours(0), TypeGenreRessourceEtNumero(G::Professeur, 0));
}

TEST_F(TParcoursEssai, UnEleveEtUneClasseDUnMemeNumero) {
    uint32_t eleve = Base->CreerEleve(u"E0"_s), classe = Base->CreerClasse(u"C0"_s);
    // Adds a row to whichever table has the lower number until both numbers meet. With a pupil at
    // 1 and a class at 3, for instance, pupils are added until they catch up. The bound on i stops
    // the loop if they never do, and the assertion below then ends the test.
    for (int i = 1; eleve != classe && i < 20; ++i)
        (eleve < classe ? eleve = Base->CreerEleve(u"E"_s + QString::number(i))
                        : classe = Base->CreerClasse(u"C"_s + QString::number(i)));
    ASSERT_EQ(eleve, classe);
    const uint32_t e = Ajouter(G::Eleve, eleve, GPE_ParcoursAvenir, 44000);
    // Number, path and date equal those of the pupil's entry, so only the kind keeps this from
    // being a duplicate.
    const uint32_t c = Ajouter(G::Classe, classe, GPE_ParcoursAvenir, 44000);
    EXPECT_EQ(P.ParcoursDeRessource(eleve, G::Eleve), TableauCardinal({e}));
    EXPECT_EQ(P.ParcoursDeRessource(classe, G::Classe), TableauCardinal({c}));
    EXPECT_TRUE(P.ParcoursDeRessource(eleve, G::Groupe).isEmpty());
}

TEST_F(TParcoursEssai, RessourceEtAuteurVerifies) {
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    EXPECT_THROW(Ajouter(G::Eleve, 0, GPE_ParcoursAvenir, 44000), EExceptionReferencementInvalide);
    EXPECT_THROW(Ajouter(G::Eleve, 999, GPE_ParcoursAvenir, 44000),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(P.Creer(TypeParcoursEducatif{
                     0, G::Eleve, eleve, GPE_ParcoursAvenir, 44000, {}, GIA_Professeur, 999}),
                 EExceptionReferencementInvalide);
    // No author is accepted.
    P.Creer(
        TypeParcoursEducatif{0, G::Eleve, eleve, GPE_ParcoursAvenir, 44000, {}, GIA_Personnel, 0});
    // The entry just created with no author is the only one holding this pupil, as the earlier
    // attempts all threw; without it the deletion would not be refused for this reason.
    EXPECT_THROW(Base->XiEleve->Supprimer({eleve}), EExceptionReferencementArticleSurSuppression);
}
