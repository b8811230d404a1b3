/*
 * Checks which memos on courses the verifier reports and deletes. A table of cases creates one
 * memo each, with part of the expected message, or an empty text for a memo that passes. The same
 * table serves twice: after a run with false every memo must still exist, and after the correcting
 * run only those with an empty text.
 */
#include "verify/cours/VerificateurMemoCours.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeDomaine KSemaines = TypeDomaine::FromArray({2, 3, 4});

struct VerificateurMemoCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // A course on weeks 2 to 4, normal and simple unless told otherwise, so a test names only what
    // differs.
    uint32_t Cours(TypeStatutCours AStatut = EnseignementNormal,
                   TypeParenteCours AParente = CoursSimple) {
        return CreerCours(*Base, KSemaines, [&](TypeCours &C) {
            C.DomaineCours = KSemaines;
            C.StatutCours = AStatut;
            C.Parente = AParente;
        });
    }
    uint32_t Memo(uint32_t ACours, const QString &ALibelle, TypeDomaine ADomaine) {
        return Base->XiMemoCours->Ajouter(TypeMemoCours{++Ident, ALibelle, ACours, ADomaine});
    }
    uint32_t Ident = 500;
};

TEST_F(VerificateurMemoCours, SemainesTypeDeCoursEtLibelles) {
    // The duplicates get a course of their own, away from the labels of the other cases.
    const uint32_t normal = Cours(), conseil = Cours(ConseilDeClasse),
                   pere = Cours(EnseignementNormal, CoursPere);
    const uint32_t doublons = Cours();
    struct TCas {
        const char *Nom;
        uint32_t Memo;
        const char16_t *Texte; // empty when the memo passes
    };
    // Entries in braces are evaluated in order, so the memos are created from top to bottom. The
    // duplicates rely on this: "Devoirs " with its blank is the first and the one to go. "devoirs"
    // passes because case counts.
    const TCas cas[] = {
        {"semaines du cours", Memo(normal, u"Salle 12"_s, KSemaines), u""},
        {"une semaine de plus", Memo(normal, u"Salle 14"_s, TypeDomaine::FromArray({2, 3, 4, 5})),
         u"incompatible avec le cours"},
        {"sans semaine", Memo(normal, u"Salle 15"_s, TypeDomaine()), u"vide "},
        {"libellé vide", Memo(normal, u"  "_s, TypeDomaine::FromArray({2})), u"a un libellé vide"},
        {"conseil de classe", Memo(conseil, u"Salle 1"_s, KSemaines),
         u"Mémo sur cours de type conseil de classe"},
        {"cours père", Memo(pere, u"Salle 2"_s, KSemaines), u"Mémo sur cours père"},
        // The first of two labels equal once trimmed goes; the second then passes.
        {"doublon premier", Memo(doublons, u"Devoirs "_s, TypeDomaine::FromArray({2})),
         u"Plusieurs mémos sur le cours"},
        {"doublon second", Memo(doublons, u"Devoirs"_s, TypeDomaine::FromArray({3})), u""},
        {"casse différente", Memo(doublons, u"devoirs"_s, TypeDomaine::FromArray({4})), u""},
    };
    const QString test = VerifierTable<TVerificateurMemoCours>(*Base, Base->XiMemoCours, false);
    for (const TCas &c : cas) {
        EXPECT_TRUE(Base->XiMemoCours->Existe(c.Memo)) << c.Nom;
        // An empty text starts with the null character, so memos that pass are skipped here.
        if (*c.Texte) {
            EXPECT_TRUE(test.contains(QString::fromUtf16(c.Texte))) << c.Nom;
        }
    }
    // cas[1] is the memo on weeks 2 to 5, whose week 5 is outside the course; its place in the
    // table matters.
    EXPECT_TRUE(test.contains(
        u"Domaine du Mémo %1 incompatible avec le cours %2"_s.arg(cas[1].Memo).arg(normal)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        u"Plusieurs mémos sur le cours %1 avec le libellés : Devoirs "_s.arg(doublons)))
        << test.toStdString();
    VerifierTable<TVerificateurMemoCours>(*Base, Base->XiMemoCours, true);
    // Survival is expected exactly when the text is empty.
    for (const TCas &c : cas) EXPECT_EQ(Base->XiMemoCours->Existe(c.Memo), !*c.Texte) << c.Nom;
    EXPECT_EQ(VerifierTable<TVerificateurMemoCours>(*Base, Base->XiMemoCours, false), QString());
}

} // namespace
