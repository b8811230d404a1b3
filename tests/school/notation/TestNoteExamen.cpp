/*
 * Exercises the exam mark table against a freshly made school base: the uniqueness of a mark, the
 * references it must carry, and the hold it keeps on the period it names.
 */
#include "school/notation/NoteExamen.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NoteExamen, CleEtReferences) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiNoteExamen &N = *Base->XiNoteExamen;
    TypeMetaMatiere m;
    Base->XiMetaMatiere->ValeursParDefautDe(m);
    m.Libelle = u"STORIA"_s;
    const uint32_t meta = Base->XiMetaMatiere->Creer(m);
    const uint32_t eleve = Base->CreerEleve(u"Rossi"_s);
    const uint32_t periode = Base->XiPeriodeNotation->TousLesNumeros().first();

    // Period 0 is accepted here, while pupil 0 and meta-subject 0 are refused below, so the period
    // is the optional reference.
    EXPECT_NE(N.Creer(TypeNoteExamen{0, eleve, meta, 0, 7.5}), 0u);
    // One mark per pupil and meta-subject, whatever the period.
    EXPECT_THROW(N.Creer(TypeNoteExamen{0, eleve, meta, periode, 8}), EExceptionCreationImpossible);
    EXPECT_THROW(N.Creer(TypeNoteExamen{0, 0, meta, periode, 8}), EExceptionReferencementInvalide);
    EXPECT_THROW(N.Creer(TypeNoteExamen{0, eleve, 0, periode, 8}), EExceptionReferencementInvalide);
    // A second pupil is needed because Rossi already has his mark for this meta-subject. His mark
    // names no period, so Bianchi's is the one that blocks the deletion of the period.
    const uint32_t autre = Base->CreerEleve(u"Bianchi"_s);
    const uint32_t n = N.Creer(TypeNoteExamen{0, autre, meta, periode, 6});
    EXPECT_THROW(Base->XiPeriodeNotation->Supprimer(TCardinalDynArray{periode}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(N.Get(n)->Note, 6.0);
}
