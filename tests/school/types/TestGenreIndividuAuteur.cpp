/*
 * Checks the pair made of a kind of person and a number: its order, its conversions to other
 * kinds, and the containers built on it. The order puts the kind first and the number second, and
 * the sorted set relies on it. The grouping record and the dictionary split such pairs into one
 * sorted list of numbers per kind, without duplicates, whereas the plain list keeps repeats.
 */
#include "school/types/CollectionsGenreIndividu.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

TEST(GenreIndividuAuteur, OrdreEtConversions) {
    // The kind decides before the number, so 500 comes before 3 here.
    EXPECT_LT(TypeIndividuAuteur(GIA_Professeur, 500), TypeIndividuAuteur(GIA_Eleve, 3));
    // Numbers compare as unsigned: read as signed 32-bit values, 4294967295 would be -1 and come
    // first.
    EXPECT_LT(TypeIndividuAuteur(GIA_Eleve, 3), TypeIndividuAuteur(GIA_Eleve, 4294967295u));
    // The helper takes the number first, the reverse of the constructor.
    EXPECT_EQ(IndividuAuteur(7, GIA_Responsable), TypeIndividuAuteur(GIA_Responsable, 7));
    EXPECT_FALSE(TypeIndividuAuteur(GIA_ProfesseurHistorique, 1).EstUnProfesseur());
    EXPECT_TRUE(TypeIndividuAuteur(GIA_Professeur, 1).EstUnProfesseur());
    EXPECT_FALSE(TypeIndividuAuteur(GIA_PersonnelHistorique, 1).EstUnPersonnel());

    // Kinds without a matching resource give Materiel in one conversion and InvalideEx in the
    // other. Only the second tells that there is no resource, since Materiel is also a genuine
    // value.
    const struct {
        TypeGenreIndividuAuteur genre;
        TypeGenreRessource ressource;
        TypeGenreRessourceEx ressourceEx;
        TypeGenreInternetIndividu internet;
    } cas[] = {
        {GIA_Administratif, TypeGenreRessource::Materiel, InvalideEx, InternetIndividu_Personnel},
        {GIA_Inspecteur, TypeGenreRessource::Materiel, InvalideEx, InternetIndividu_Inspecteur},
        {GIA_Personnel, TypeGenreRessource::Personnel, PersonnelEx, InternetIndividu_Personnel},
        {GIA_Professeur, TypeGenreRessource::Professeur, ProfesseurEx, InternetIndividu_Professeur},
        {GIA_ProfesseurHistorique, TypeGenreRessource::Materiel, InvalideEx,
         InternetIndividu_Professeur},
        {GIA_PersonnelHistorique, TypeGenreRessource::Materiel, InvalideEx,
         InternetIndividu_Personnel},
        {GIA_MaitreDeStage, TypeGenreRessource::Materiel, InvalideEx,
         InternetIndividu_MaitreDeStage},
        {GIA_Responsable, TypeGenreRessource::Responsable, ResponsableEx, InternetIndividu_Parent},
        {GIA_Eleve, TypeGenreRessource::Eleve, EleveEx, InternetIndividu_Eleve},
        {GIA_Utilisateur, TypeGenreRessource::Materiel, InvalideEx, InternetIndividu_Personnel},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(GenreRessourceDeGenreIndividuAuteur(c.genre), c.ressource) << int(c.genre);
        EXPECT_EQ(GenreRessourceExDeGenreIndividuAuteur(c.genre), c.ressourceEx) << int(c.genre);
        EXPECT_EQ(GenreInternetIndividuDeGenreIndividuAuteur(c.genre), c.internet) << int(c.genre);
    }
    EXPECT_EQ(NombreGenresIndividuAuteur({GIA_Eleve, GIA_Utilisateur, GIA_Administratif}), 3);
}

TEST(GenreIndividuAuteur, NumerosParGenre) {
    const TypeIndividuAuteur individus[] = {
        {GIA_Eleve, 5}, {GIA_Administratif, 0}, {GIA_Eleve, 2}, {GIA_Eleve, 5}};
    const TypeRecIndividusAuteur rec(individus);
    // Pupils arrive as 5, 2, 5 and come out sorted, with the repeat removed.
    EXPECT_EQ(rec.Eleves, (TCardinalDynArray{2, 5}));
    EXPECT_TRUE(rec.Professeurs.isEmpty() && rec.Utilisateurs.isEmpty() &&
                rec.Inspecteurs.isEmpty());
    EXPECT_EQ(rec.DeGenre(GIA_Eleve), (TCardinalDynArray{2, 5}));
    // The administrative entry was in the input, but the record gives no numbers for that kind.
    EXPECT_TRUE(rec.DeGenre(GIA_Administratif).isEmpty());

    TDicoTypeIndividuEnsemble dico;
    // A kind that was never defined counts as empty and is not an error.
    EXPECT_EQ(dico.NombreIndividusDeGenre(GIA_Eleve), 0);
    EXPECT_FALSE(dico.ContainsIndividu(1, GIA_Eleve));
    const uint32_t eleves[] = {4, 1, 4}, profs[] = {9};
    dico.DefinirIndividusDeGenre(eleves, GIA_Eleve);
    dico.DefinirIndividusDeGenre(profs, GIA_Professeur);
    // The repeated 4 is stored once, so there are two pupils and one teacher.
    EXPECT_EQ(dico.NombreIndividus(), 3);
    EXPECT_EQ(dico.NumerosIndividusDeGenre(GIA_Eleve), (TCardinalDynArray{1, 4}));
    EXPECT_TRUE(dico.NumerosIndividusDeGenre(GIA_Inspecteur).isEmpty());
    EXPECT_TRUE(dico.ContainsIndividu(4, GIA_Eleve));
    // Defining a kind again replaces its numbers: only 9 remains, where a merge would leave three.
    dico.DefinirIndividusDeGenre(profs, GIA_Eleve);
    EXPECT_EQ(dico.NombreIndividusDeGenre(GIA_Eleve), 1);
}

TEST(GenreIndividuAuteur, Collections) {
    TypeEnsembleIndividuAuteur e{{GIA_Eleve, 3}, {GIA_Professeur, 500}, {GIA_Eleve, 1}};
    EXPECT_EQ(e.GetVal(0), TypeIndividuAuteur(GIA_Professeur, 500));
    EXPECT_EQ(e.GetItems(1, 0), (TypeIndividuAuteurDynArray{{GIA_Eleve, 1}, {GIA_Eleve, 3}}));
    // A negative start counts from the end.
    EXPECT_EQ(e.GetItems(-1, 0), (TypeIndividuAuteurDynArray{{GIA_Eleve, 3}}));

    using TA = TypeAssistanceEnsembleIndividuAuteur;
    EXPECT_TRUE(TA::AjouterIndividu(e, GIA_Responsable, 2));
    EXPECT_FALSE(TA::AjouterIndividu(e, GIA_Eleve, 3));
    // The result counts the additions only: 3 was already present, so 4 and 6 make 2.
    EXPECT_EQ(TA::AjouterIndividusDeGenre(e, GIA_Eleve, TypeEnsembleCardinal{3, 4, 6}), 2);
    EXPECT_TRUE(TA::ContientIndividu(e, GIA_Eleve, 6));
    EXPECT_FALSE(TA::ContientIndividu(e, GIA_Professeur, 6));
    EXPECT_EQ(TA::DeGenre(e, GIA_Eleve).Items(), (TCardinalDynArray{1, 3, 4, 6}));

    TypeListeIndividuAuteur l;
    l.Append({GIA_Eleve, 2});
    l.Append({GIA_Eleve, 2});
    // The second argument is where the search starts, so the repeat at index 1 is found instead of
    // the first.
    EXPECT_EQ(l.IndexOf({GIA_Eleve, 2}, 1), 1);
    // A missing pair gives a negative result that is not necessarily -1, so callers should test
    // the sign.
    EXPECT_EQ(l.IndexOf({GIA_Eleve, 9}, 0), -3);
}
