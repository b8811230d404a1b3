/*
 * Checks the service that places elements, here pupils, in the sub-families of families. The
 * families and sub-families are written straight into the tables and the memberships go through
 * the service, so the relation service is the only one registered. Tests create, replace, copy and
 * delete memberships, then compare the sorted sub-families of a pupil with the expected ones. They
 * also fix what remains after a partial failure, which depends on the option passed.
 */
#include "services/familles/ServiceRelationFamille.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/Famille.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// A family of pupils and classes with sub-families A, B and C, and a family of teachers with D.
struct ServiceRelationFamille : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationFamille> S;
    uint32_t Famille = 0, A = 0, B = 0, C = 0, D = 0, Eleve = 0, Autre = 0;

    ServiceRelationFamille() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceRelationFamille>(&Liste, Base.get());
        S = Liste.GetService<IServiceRelationFamille>();
        // Families with different genres are needed: a pupil is accepted in A, B and C and refused
        // in D.
        Famille = Base->XiFamille->Creer(
            TypeFamille{0, u"Options"_s, TypeGenresFamille{FAM_Eleve, FAM_Classe}});
        const uint32_t profs =
            Base->XiFamille->Creer(TypeFamille{0, u"Équipes"_s, TypeGenresFamille{FAM_Professeur}});
        A = Base->XiSousFamille->Creer(TypeSousFamille{0, u"A"_s, Famille});
        B = Base->XiSousFamille->Creer(TypeSousFamille{0, u"B"_s, Famille});
        C = Base->XiSousFamille->Creer(TypeSousFamille{0, u"C"_s, Famille});
        D = Base->XiSousFamille->Creer(TypeSousFamille{0, u"D"_s, profs});
        Eleve = Base->CreerEleve(u"Martin"_s);
        Autre = Base->CreerEleve(u"Durand"_s);
    }
    ~ServiceRelationFamille() override {
        // The interface goes before the list, and the list before the base's pointer to it.
        S.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // A refusal leaves as the exception of the service, so a returned number belongs to a created
    // row.
    uint32_t Membre(uint32_t ASousFamille, uint32_t AEleve) {
        uint32_t n = 0;
        S->Creer(ASousFamille, FAM_Eleve, AEleve, n);
        return n;
    }
    // The element's sub-families, sorted.
    QList<uint32_t> SousFamilles(uint32_t AEleve) const {
        QList<uint32_t> r;
        for (const uint32_t n : Base->XiRelationFamille->RelationsDeElement(AEleve, FAM_Eleve))
            r.append(Base->XiRelationFamille->GetExistant(n).NumeroSousFamille);
        // Sorting frees the comparisons from the order in which the table returns its rows.
        std::sort(r.begin(), r.end());
        return r;
    }
};

} // namespace

TEST_F(ServiceRelationFamille, CreerSelonLesGenresDeLaFamille) {
    // Membre passes no family, so NumeroFamille was filled by the service from the sub-family.
    const TypeRelationFamille r = Base->XiRelationFamille->GetExistant(Membre(A, Eleve));
    EXPECT_EQ(r.NumeroFamille, Famille);
    EXPECT_EQ(r.NumeroElement, Eleve);
    // A pupil in a family of teachers; a sub-family that does not exist.
    EXPECT_THROW(Membre(D, Eleve), EResultat);
    EXPECT_THROW(Membre(D + 40, Eleve), EExceptionArticleInexistant);
    EXPECT_EQ(Base->XiRelationFamille->NombreArticles(), 1);
}

TEST_F(ServiceRelationFamille, MettreAJourSousFamillesElements) {
    Membre(A, Eleve);
    Membre(B, Eleve);
    // The third argument holds the sub-families to add and the fourth those to keep. From {A, B},
    // C is added, A kept and B, named in neither, removed.
    S->MettreAJourSousFamillesElements(FAM_Eleve, std::array{Eleve}, std::array{C}, std::array{A},
                                       OOT_AnnulerSiErreur);
    EXPECT_EQ(SousFamilles(Eleve), (QList<uint32_t>{A, C}));
    // A kept sub-family given again would be a second membership, which the table's key
    // refuses; a genre the family lacks is refused too. The refused elements are listed, the
    // others done.
    const TPtr<IResultat> r = S->MettreAJourSousFamillesElements(
        FAM_Eleve, std::array{Eleve, Autre}, std::array{A}, std::array{A}, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{Eleve});
    // No transaction: the refused element keeps the deletion made before its refusal.
    EXPECT_EQ(SousFamilles(Eleve), (QList<uint32_t>{A}));
    EXPECT_EQ(SousFamilles(Autre), (QList<uint32_t>{A}));
    EXPECT_THROW(S->MettreAJourSousFamillesElements(FAM_Eleve, std::array{Autre}, std::array{D}, {},
                                                    OOT_AnnulerSiErreur),
                 EResultat);
}

TEST_F(ServiceRelationFamille, CopierArticles) {
    // The source comes before the target. Autre has no membership to copy, so the result is null
    // and Eleve stays empty.
    EXPECT_FALSE(S->CopierArticles(FAM_Eleve, Autre, Eleve, OOT_AnnulerSiErreur));
    EXPECT_TRUE(SousFamilles(Eleve).isEmpty());
    Membre(A, Eleve);
    Membre(B, Eleve);
    Membre(C, Autre);
    S->CopierArticles(FAM_Eleve, Eleve, Autre, OOT_AnnulerSiErreur);
    // The copy adds A and B to the C already there and replaces nothing; the source keeps its own.
    EXPECT_EQ(SousFamilles(Autre), (QList<uint32_t>{A, B, C}));
    EXPECT_EQ(SousFamilles(Eleve), (QList<uint32_t>{A, B}));
}

TEST_F(ServiceRelationFamille, SupprimerTableauSansCompter) {
    const uint32_t m1 = Membre(A, Eleve), m2 = Membre(B, Eleve);
    const TPtr<IResultat> r =
        S->SupprimerTableau(std::array{m1, m2}, OOT_ContinuerSiErreurRetourSucces);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    // Both rows are deleted, yet the count is 0 although the option asks for successes: this array
    // deletion does not count them.
    EXPECT_EQ(partiel->NombreSucces(), 0);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(Base->XiRelationFamille->NombreArticles(), 0);
    EXPECT_THROW(S->Supprimer(m1), EExceptionArticleInexistant);
}
