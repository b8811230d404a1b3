/*
 * Checks the meeting settings: the legends kept per wish for parents and for teachers, and the
 * readers that choose between the two sides by a genre number. The expected texts of a new base
 * come first, then a legend is applied by number, changed by its setter and replayed on another
 * block.
 */
#include "school/parametres/ParametresRencontres.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using TRencontresEssai = TBlocEssai<TParametresRencontres>;

TEST(ParametresRencontres, NouvelleBaseEtSelonGenre) {
    TRencontresEssai t;
    TParametresRencontres &b = *t.Bloc;
    b.InitialiserNouvelleBase();
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_EQ(b.GetLegendesParent(Facultatif),
              u"La rencontre aura lieu uniquement si le professeur le souhaite"_s);
    EXPECT_EQ(b.GetLegendesProf(Facultatif),
              u"La rencontre aura lieu uniquement si le responsable le souhaite"_s);
    // Facultatif is the one wish worded differently for each side, since each text names the other
    // party.
    for (const TypeVoeuRencontre voeu : {Souhaite, Indispensable, PasRencontre})
        EXPECT_EQ(b.GetLegendesProf(voeu), b.GetLegendesParent(voeu)) << int(voeu);
    EXPECT_EQ(b.GetLegendesParent(PasRencontre), u"La rencontre n'aura pas lieu"_s);

    // Only the teachers' flag is set, so genre 1 answers true; 0 and 2 do not read it.
    b.SetAutoriserPasDeRencontreProf(true);
    EXPECT_TRUE(b.AutoriserPasDeRencontreSelonGenre(1));
    EXPECT_FALSE(b.AutoriserPasDeRencontreSelonGenre(0));
    EXPECT_FALSE(b.AutoriserPasDeRencontreSelonGenre(2));
    EXPECT_EQ(b.LegendeSelonGenre(1, Facultatif), b.GetLegendesProf(Facultatif));
    EXPECT_EQ(b.LegendeSelonGenre(2, Facultatif), b.GetLegendesParent(Facultatif));
}

// A legend told by one block makes the same change on another; the text is compared with
// its case.
TEST(ParametresRencontres, RejeuDUneLegende) {
    TRencontresEssai t;
    TDictionnaireParametres legende;
    // Wish 3 is PasRencontre. The parents' legend for the same wish must stay empty.
    legende.Ajouter(NouveauParametre<TParametreInteger>(u"AVoeuRencontreLegendesProf"_s, 3));
    legende.Ajouter(NouveauParametre<TParametreString>(u"ALegendesProf"_s, u"Aucune"_s));
    t.Bloc->AppliquerModification(_TParametresRencontres::cSetLegendesProf, legende);
    EXPECT_EQ(t.Bloc->GetLegendesProf(PasRencontre), u"Aucune"_s);
    EXPECT_TRUE(t.Bloc->GetLegendesParent(PasRencontre).isEmpty());
    // Differs from the stored text by the case of one letter, and is still recorded as a change.
    t.Bloc->SetLegendesProf(PasRencontre, u"aucune"_s);
    EXPECT_EQ(t.Partenaire->FChangements,
              (QStringList{u"3: AVoeuRencontreLegendesProf=3, ALegendesProf=\"Aucune\" | 1"_s,
                           u"3: AVoeuRencontreLegendesProf=3, ALegendesProf=\"aucune\" | 1"_s}));
    TRencontresEssai cible;
    t.Rejouer(*cible.Bloc);
    EXPECT_EQ(cible.Bloc->GetLegendesProf(PasRencontre), u"aucune"_s);
    // The wishes run from 0 to 3, so 4 raises.
    EXPECT_THROW(t.Bloc->GetLegendesProf(TypeVoeuRencontre(4)), ERangeError);
}
