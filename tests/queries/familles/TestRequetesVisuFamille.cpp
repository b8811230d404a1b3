/*
 * Checks the names of families and subfamilies given to an item, and the conversions between
 * resource genres and family genres. The first test builds families, their subfamilies and the
 * relations that attach a class to them; the second calls static methods and needs no base.
 */
#include "queries/familles/RequetesVisuFamille.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RequetesVisuFamille, SousFamillesDUnElement) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TRequetesVisuFamille &q = *base->RequetesVisuFamille;
    EXPECT_FALSE(q.ExisteSousFamillePourGenre(FAM_Classe));
    const uint32_t options = base->XiFamille->Creer(TypeFamille{0, u"Options"_s, {FAM_Classe}});
    // This family covers two genres but has no subfamily: it must appear among the families of
    // FAM_Classe, yet not make ExisteSousFamillePourGenre true for FAM_Salle.
    const uint32_t aaa = base->XiFamille->Creer(TypeFamille{0, u"Aaa"_s, {FAM_Classe, FAM_Salle}});
    const uint32_t latin = base->XiSousFamille->Creer(TypeSousFamille{0, u"Latin"_s, options});
    const uint32_t grec = base->XiSousFamille->Creer(TypeSousFamille{0, u"Grec"_s, options});
    const uint32_t classe = base->CreerClasse(u"6A"_s);
    base->XiRelationFamille->Creer(TypeRelationFamille{0, classe, options, latin, FAM_Classe});
    base->XiRelationFamille->Creer(TypeRelationFamille{0, classe, options, grec, FAM_Classe});
    // Subfamilies come in the order they were attached, not by name.
    EXPECT_EQ(q.StrNomsSousFamilles(classe, FAM_Classe, options), u"Latin, Grec"_s);
    EXPECT_EQ(q.StrNomsSousFamilles(classe, FAM_Classe, aaa), QString());
    EXPECT_EQ(q.StrNomFamille(options), u"Options"_s);
    EXPECT_EQ(q.StrNomSousFamille(grec), u"Grec"_s);
    EXPECT_EQ(q.StrNomFamille(9999), QString());
    EXPECT_TRUE(q.ExisteSousFamillePourGenre(FAM_Classe));
    EXPECT_FALSE(q.ExisteSousFamillePourGenre(FAM_Salle));
    // Families are listed by name, so Aaa precedes Options although it was created later. Each
    // entry carries the family's number as its object. The count is asserted first because the
    // next lines read entries 0 and 1.
    TListeChainesObjets liste;
    q.RemplirFamillesDeGenre(FAM_Classe, liste);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.Texte(0), u"Aaa"_s);
    EXPECT_EQ(liste.Objet(1), intptr_t(options));
}

// The two conversions are not inverses. PartieDivision maps to FAM_Classe, which maps back to
// Classe, and a family genre without a matching resource falls back to Professeur, so that answer
// alone does not prove the genre was FAM_Professeur.
TEST(RequetesVisuFamille, GenresDeRessourceEtDeFamille) {
    using R = TypeGenreRessource;
    const struct {
        R ressource;
        TypeGenreFamille famille;
    } cas[] = {
        {R::Professeur, FAM_Professeur}, {R::Groupe, FAM_Groupe},       {R::Classe, FAM_Classe},
        {R::PartieDivision, FAM_Classe}, {R::Salle, FAM_Salle},         {R::Eleve, FAM_Aucun},
        {R::Responsable, FAM_Aucun},     {R::Personnel, FAM_Personnel}, {R::Matiere, FAM_Aucun},
        {R::Partition, FAM_Aucun},       {R::Materiel, FAM_Materiel}};
    for (const auto &c : cas)
        EXPECT_EQ(TRequetesVisuFamille::GenreFamilleDeGenreRessource(c.ressource), c.famille)
            << int(c.ressource);
    EXPECT_EQ(TRequetesVisuFamille::GenreRessourceDeGenreFamille(FAM_Classe), R::Classe);
    EXPECT_EQ(TRequetesVisuFamille::GenreRessourceDeGenreFamille(FAM_Materiel), R::Materiel);
    for (TypeGenreFamille g : {FAM_Aucun, FAM_Eleve, FAM_Cours, FAM_Responsable, FAM_Matiere})
        EXPECT_EQ(TRequetesVisuFamille::GenreRessourceDeGenreFamille(g), R::Professeur) << int(g);
}
