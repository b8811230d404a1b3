/*
 * Checks the lookups around the school report: from a filière to its items and back, from an item
 * to a pupil's correspondences, and from a subject and genre to the correspondences of a whole
 * filière. The base fixture supplies the filières, subjects, periods and pupils, and each test
 * adds the few records it needs. Items and correspondences are not linked directly; they meet
 * through the subject and genre of the teaching an item belongs to.
 */
#include "school/requetes/RequetesLivretScolaire.h"

#include "school/enseignements/GenreEnseignement.h"
#include "school/enseignements/LivretScolaireEssai.h"
#include "school/etablissement/DefinitionBrevet.h"

using namespace Qt::StringLiterals;

namespace {
struct TRequetesLivretEssai : TLivretScolaireEssai {
    TRequetesLivretScolaire &R = *Base->RequetesLivretScolaire;
};
} // namespace

TEST_F(TRequetesLivretEssai, ItemsEtFiliereDesItems) {
    const uint32_t fr = Enseignement(Filiere, Francais, EnsCommun, 1);
    const uint32_t an = Enseignement(Filiere, Anglais, EnsLV, 1);
    const uint32_t ailleurs = Enseignement(Autre, Francais, EnsCommun, 1);
    // The items are spread over two teachings of Filiere and one of Autre, so an item's filière
    // can only be found through its teaching. That keeps i4 out of Filiere's set although its
    // subject is the same as that of i2 and i3.
    const uint32_t i1 = Item(an, 1), i2 = Item(fr, 2), i3 = Item(fr, 1), i4 = Item(ailleurs, 1);
    EXPECT_EQ(R.ItemsDeFiliere(Filiere), TypeEnsembleCardinal({i1, i2, i3}));
    EXPECT_EQ(R.FiliereDeItem(i4), Autre);
    EXPECT_EQ(R.FiliereDeItem(0), 0u);
}

TEST_F(TRequetesLivretEssai, CorrespondancesDeItemPourEleve) {
    const uint32_t fr = Enseignement(Filiere, Francais, EnsCommun, 1);
    const uint32_t perdu = Enseignement(Filiere, Anglais, EnsCommun, 2);
    const uint32_t item = Item(fr, 1), orphelin = Item(perdu, 1);
    const uint32_t a = Correspondance(Francais, EnsCommun, S1, Lea);
    const uint32_t b = Correspondance(Francais, EnsCommun, S2, Lea);
    // This row and the next each differ from the item's teaching in one respect, first the genre
    // and then the subject, so both must match. The period does not matter: S1 and S2 are both
    // returned.
    Correspondance(Francais, EnsFacultatif, S1, Lea);
    Correspondance(Anglais, EnsCommun, S1, Lea);
    EXPECT_EQ(R.CorrespondancesDeItemPourEleve(item, Lea), (TCardinalDynArray{a, b}));
    EXPECT_TRUE(R.CorrespondancesDeItemPourEleve(item, Noe).isEmpty());
    EXPECT_TRUE(R.CorrespondancesDeItemPourEleve(0, Lea).isEmpty());

    // An item whose teaching is gone, as a stored base may hold after a failed repair: the
    // generic write bypasses the reference check.
    E.SupprimerNumeros(TCardinalDynArray{perdu});
    // Makes sure the item outlived its teaching; otherwise the check below would only repeat the
    // case of an absent item.
    ASSERT_TRUE(I.Get(orphelin));
    EXPECT_TRUE(R.CorrespondancesDeItemPourEleve(orphelin, Lea).isEmpty());
}

TEST_F(TRequetesLivretEssai, CorrespondancesDeGenreMetaMatiereEtFiliere) {
    const uint32_t a = Correspondance(Francais, EnsCommun, S1, Noe);
    // Right subject and genre, but for Hors, whose row must stay out of the answer for Filiere.
    Correspondance(Francais, EnsCommun, S1, Hors);
    const uint32_t b = Correspondance(Francais, EnsCommun, S2, Lea);
    Correspondance(Francais, EnsLV, S2, Lea);
    // b is expected before a although it was created later, so the list does not follow the order
    // of creation.
    EXPECT_EQ(R.CorrespondancesDeGenreMetaMatiereEtFiliere(Francais, EnsCommun, Filiere),
              TypeListeCardinal({b, a}));
    EXPECT_EQ(R.CorrespondancesDeGenreMetaMatiereEtFiliere(Anglais, EnsCommun, Filiere),
              TypeListeCardinal());
}

TEST_F(TRequetesLivretEssai, EstEnseignementDeLangue) {
    const uint32_t renforcee = MetaMatiere(u"ANGLAIS LANGUE RENFORCÉE"_s);
    // The genre settles it for EnsLV and EnsLVFacultative, whatever the subject, even none. For
    // the other genres shown the subject decides, so EnsSectionLinguistique without a subject is
    // not a language teaching.
    const struct {
        const char *nom;
        TypeGenreEnseignement genre;
        uint32_t meta;
        bool attendu;
    } cas[] = {
        {"LV sans matière", EnsLV, 0, true},
        {"LV facultative", EnsLVFacultative, Francais, true},
        {"matière LVE", EnsCommun, Anglais, true},
        {"langue renforcée", EnsSpecialite, renforcee, true},
        {"autre matière", EnsCommun, Francais, false},
        {"section linguistique sans matière", EnsSectionLinguistique, 0, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.EstEnseignementDeLangue(c.genre, c.meta), c.attendu) << c.nom;
}
