/*
 * Checks the text that names a pupil's guardians and the one that names a relation's family link.
 * The expected names come from the guardian query itself, so what is pinned is the choice and
 * joining of guardians, not the layout of a name.
 */
#include "queries/eleves/RequetesVisuRelationEleveResponsable.h"

#include "school/familles/FamillesEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// One guardian alone needs no joining word; two are joined as asked; the family link of a
// relation is its long label.
TEST(RequetesVisuRelationEleveResponsable, ResponsablesEtLiens) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TRequetesVisuRelationEleveResponsable &V = *base->RequetesVisuRelationEleveResponsable;
    const uint32_t tante = base->XiLienParente->Creer({0, u"Tante"_s, u"T"_s, u"40"_s});
    const uint32_t seul = CreerEleveEssai(*base, u"Seul"_s),
                   deux = CreerEleveEssai(*base, u"Deux"_s);
    // Creates a new guardian at each call and ties it to the pupil at legal rank ARang; an ALien
    // of 0 leaves the family link unset.
    const auto lier = [&](uint32_t AEleve, const QString &ANom, uint32_t ARang, uint32_t ALien) {
        TypeRelationEleveResponsable r{};
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = CreerResponsableEssai(*base, ANom);
        r.ResponsableLegal = ARang;
        r.NumeroLienParente = ALien;
        return base->XiRelationEleveResponsable->Creer(r);
    };
    const uint32_t relation = lier(seul, u"Martin"_s, 2, tante);
    lier(deux, u"Durand"_s, 1, 0);
    lier(deux, u"Petit"_s, 2, 0);
    TRequetesVisuResponsable &R = *base->RequetesVisuResponsable;
    const QString martin =
        R.StrNom(base->XiRelationEleveResponsable->Responsable2DeEleve(seul), MNP_Civ_Nom);
    const QString durand =
        R.StrNom(base->XiRelationEleveResponsable->Responsable1DeEleve(deux), MNP_Civ_Nom);
    const QString petit =
        R.StrNom(base->XiRelationEleveResponsable->Responsable2DeEleve(deux), MNP_Civ_Nom);
    // The number chooses the guardians: 1 the first, 3 both, while 4 gives none. This pupil has
    // only a second guardian, so 3 yields that name alone and 1 yields nothing. The flag turns
    // "et" into "et de".
    EXPECT_EQ(V.StrResponsablesDeEleve(seul, 3, true), martin);
    EXPECT_EQ(V.StrResponsablesDeEleve(seul, 1, true), QString());
    EXPECT_EQ(V.StrResponsablesDeEleve(deux, 3, true), durand + u" et de "_s + petit);
    EXPECT_EQ(V.StrResponsablesDeEleve(deux, 3, false), durand + u" et "_s + petit);
    EXPECT_EQ(V.StrResponsablesDeEleve(deux, 4, false), QString());
    EXPECT_EQ(V.StrLienParente(relation), u"Tante"_s);
    EXPECT_EQ(V.StrLienParente(999), QString());
}
