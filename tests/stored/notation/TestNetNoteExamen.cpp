/*
 * Checks that exam marks survive being written and read back, and that a file older than version
 * 26 is still converted. A mark refers to a pupil and to a group of subjects, so both tests make a
 * pupil and pick a group before building any mark. The first test compares two bases through a
 * full round trip; the second builds an old record by hand, reads it and inspects the resulting
 * row.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetNoteExamen.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/NoteExamen.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

const QString KTagNoteExamen = QStringLiteral("NOTEEXAMEN");

// The pupils have no stored form yet: made alike in both bases.
uint32_t EleveExamen(TBaseEcoleEssai &ABase, const QString &ANom = QStringLiteral("Petit")) {
    return ABase.CreerEleve(ANom);
}

} // namespace

TEST(NetNoteExamen, AllerRetour) {
    TBasesEcole b;
    const uint32_t eleve = EleveExamen(*b.Base);
    const uint32_t groupe = b.Base->XiMetaMatiere->TousLesNumeros().value(0);
    b.Base->XiNoteExamen->Creer(TypeNoteExamen{
        0, eleve, groupe, b.Base->XiPeriodeNotation->TousLesNumeros().first(), 15.5});
    // One mark per pupil and group of subjects.
    b.Base->XiNoteExamen->Creer(
        TypeNoteExamen{0, EleveExamen(*b.Base, QStringLiteral("Grand")), groupe, 0, NoteDispense});
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      EleveExamen(*ACible.Base);
                                      EleveExamen(*ACible.Base, QStringLiteral("Grand"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 26 the packed mark; a mark of no period reads without error, one of no pupil does not.
TEST(NetNoteExamen, Avant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    // File rows refer to other tables by identifier while the tables work with numbers, hence the
    // conversion before the old record is filled.
    const uint32_t eleve = cible.Base->XiEleve->IdentDeNumero(EleveExamen(*cible.Base));
    const uint32_t groupe = cible.Base->XiMetaMatiere->IdentDeNumero(
        cible.Base->XiMetaMatiere->TousLesNumeros().value(0));
    // The high byte holds the sign in its top bit and the whole part below it, the low byte the
    // hundredths: 140 is 128 + 12 and 5 is 0.05, so the first mark reads as -12.05.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetNoteExamenAvant26_0_0>(
        KTagNoteExamen, {{1, eleve, groupe, 0, (140u << 8) | 5}, {2, 0, groupe, 0, 65532}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEleve - IDENT = 0"))) << erreurs.toStdString();
    const TXiNoteExamen &t = *cible.Base->XiNoteExamen;
    const TypeNoteExamen *n = t.Get(t.NumeroDeIdent(1));
    ASSERT_NE(n, nullptr);
    EXPECT_DOUBLE_EQ(n->Note, -12.05);
    EXPECT_EQ(n->NumeroPeriodeNotation, 0u);
}
