/*
 * Tests the code a subject takes for a kind of school. Two subjects and two kinds of school are
 * created first, since a row must refer to existing ones, and the rows are then listed from either
 * side.
 */
#include "school/enseignements/NomenclatureMetaMatiereItalie.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/GenreEtablissement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NomenclatureMetaMatiereItalie, CodeParGenreDEcole) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiNomenclatureMetaMatiereItalie &N = *Base->XiNomenclatureMetaMatiereItalie;
    TypeMetaMatiere m;
    Base->XiMetaMatiere->ValeursParDefautDe(m);
    m.Libelle = u"STORIA"_s;
    const uint32_t storia = Base->XiMetaMatiere->Creer(m);
    m.Libelle = u"LATINO"_s;
    const uint32_t latino = Base->XiMetaMatiere->Creer(m);
    const uint32_t liceo =
        Base->XiGenreEtablissement->Creer(TypeGenreEtablissement{0, {}, u"Liceo"_s, {}});
    const uint32_t tecnico =
        Base->XiGenreEtablissement->Creer(TypeGenreEtablissement{0, {}, u"Tecnico"_s, {}});

    // The tecnico row is made before the liceo one, so the expected list {b, a} shows that a
    // subject's rows follow the kind of school and not their creation.
    const uint32_t a = N.Creer(TypeNomenclatureMetaMatiereItalie{0, storia, tecnico, u"A"_s});
    const uint32_t b = N.Creer(TypeNomenclatureMetaMatiereItalie{0, storia, liceo, u"B"_s});
    const uint32_t c = N.Creer(TypeNomenclatureMetaMatiereItalie{0, latino, liceo, u"C"_s});
    // A new code D does not help: the pair of subject and kind is already taken by b.
    EXPECT_THROW(N.Creer(TypeNomenclatureMetaMatiereItalie{0, storia, liceo, u"D"_s}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(N.Creer(TypeNomenclatureMetaMatiereItalie{0, storia, 0, u"D"_s}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(N.ArticlesDeMetaMatiere(storia), (TCardinalDynArray{b, a}));
    EXPECT_EQ(N.ArticlesDeGenreEtablissement(liceo), (TCardinalDynArray{b, c}));
}
