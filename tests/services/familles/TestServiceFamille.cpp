/*
 * Checks the family service together with the services of sub-families and memberships, all three
 * real and working on one test school. Tests build families, sub-families and pupil memberships
 * through the services, change the genres or delete, then read the tables. Two rules run through
 * them: a family that has genres keeps at least one, and a genre in use by memberships cannot be
 * taken away. The option passed decides whether a failure is thrown and undone or reported in a
 * result.
 */
#include "services/familles/ServiceFamille.h"
#include "services/familles/ServiceRelationFamille.h"
#include "services/familles/ServiceSousFamille.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/Famille.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ServiceFamille : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceFamille> Familles;
    TPtr<IServiceSousFamille> SousFamilles;
    TPtr<IServiceRelationFamille> Relations;

    ServiceFamille() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceFamille>(&Liste, Base.get());
        ::Creer<TServiceSousFamille>(&Liste, Base.get());
        ::Creer<TServiceRelationFamille>(&Liste, Base.get());
        Familles = Liste.GetService<IServiceFamille>();
        SousFamilles = Liste.GetService<IServiceSousFamille>();
        Relations = Liste.GetService<IServiceRelationFamille>();
    }
    ~ServiceFamille() override {
        // The interface pointers are released before the list is emptied, and the base forgets the
        // list last, before Liste is destroyed.
        Familles.reset();
        SousFamilles.reset();
        Relations.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Famille(const QString &ANom, TypeGenresFamille AGenres) {
        uint32_t n = 0;
        Familles->Creer(ANom, AGenres, n);
        return n;
    }
    uint32_t SousFamille(const QString &ANom, uint32_t AFamille) {
        uint32_t n = 0;
        SousFamilles->Creer(ANom, AFamille, n);
        return n;
    }
    uint32_t Membre(uint32_t ASousFamille, uint32_t AEleve) {
        uint32_t n = 0;
        Relations->Creer(ASousFamille, FAM_Eleve, AEleve, n);
        return n;
    }
    // Reads the table and not the service, so a test sees what was really stored.
    TypeGenresFamille Genres(uint32_t AFamille) const {
        return Base->XiFamille->GetExistant(AFamille).GenresFamille;
    }
    // -1 stands for a result without the partial interface, which keeps it distinct from a count
    // of 0.
    static int32_t Succes(const TPtr<IResultat> &AResultat) {
        const TPtr<IResultatOperationTableau> p = Interroger<IResultatOperationTableau>(AResultat);
        return p ? p->NombreSucces() : -1;
    }
};

} // namespace

// The last genre stays: EnleverGenre then changes nothing and raises nothing.
TEST_F(ServiceFamille, LeDernierGenreReste) {
    const uint32_t f = Famille(u"Options"_s, {FAM_Eleve, FAM_Classe, FAM_Salle});
    Familles->EnleverGenre(f, FAM_Salle);
    EXPECT_EQ(Genres(f), (TypeGenresFamille{FAM_Eleve, FAM_Classe}));
    // This option is passed because the success count is read from the result afterwards.
    const TPtr<IResultat> r =
        Familles->ModifierGenres(f, {}, {FAM_Eleve, FAM_Classe}, OOT_ContinuerSiErreurRetourSucces);
    // Both removals count; the last genre in ordinal order is kept.
    EXPECT_EQ(Succes(r), 2);
    EXPECT_EQ(Genres(f), (TypeGenresFamille{FAM_Eleve}));
    Familles->EnleverGenre(f, FAM_Eleve);
    EXPECT_EQ(Genres(f), (TypeGenresFamille{FAM_Eleve}));

    // A family made without genres must be given one.
    const uint32_t vide = Famille(u"Vide"_s, {});
    // Two empty sets would leave the family without a genre, which is refused; adding FAM_Cours to
    // the same family then passes.
    EXPECT_THROW(Familles->ModifierGenres(vide, {}, {}, OOT_ContinuerSiErreur), EResultat);
    Familles->ModifierGenres(vide, {FAM_Cours}, {}, OOT_ContinuerSiErreur);
    EXPECT_EQ(Genres(vide), (TypeGenresFamille{FAM_Cours}));
}

TEST_F(ServiceFamille, ModifierGenres) {
    // A genre in both sets: removed when the family had it, added and kept when it had not.
    const uint32_t f = Famille(u"Options"_s, {FAM_Eleve, FAM_Classe});
    // FAM_Classe was there, so it goes; FAM_Salle was not, so it is added and stays. {Eleve,
    // Classe} becomes {Eleve, Salle}.
    Familles->ModifierGenres(f, {FAM_Classe, FAM_Salle}, {FAM_Classe, FAM_Salle},
                             OOT_AnnulerSiErreur);
    EXPECT_EQ(Genres(f), (TypeGenresFamille{FAM_Eleve, FAM_Salle}));

    // A genre that memberships use stops the removals (genres in ordinal order: pupils before
    // rooms); the additions before it stay.
    Familles->AjouterGenre(f, FAM_Classe);
    // This membership puts FAM_Eleve in use, which is what makes its removal fail from here on.
    Membre(SousFamille(u"A"_s, f), Base->CreerEleve(u"Martin"_s));
    const TPtr<IResultat> r =
        Familles->ModifierGenres(f, {FAM_Cours}, {FAM_Eleve, FAM_Salle}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{f});
    // FAM_Cours was added before the refusal and FAM_Salle was never reached, so four genres
    // remain.
    EXPECT_EQ(Genres(f), (TypeGenresFamille{FAM_Eleve, FAM_Classe, FAM_Salle, FAM_Cours}));
    // Under OOT_AnnulerSiErreur the same refusal undoes the addition.
    EXPECT_THROW(Familles->ModifierGenres(f, {FAM_Groupe}, {FAM_Eleve}, OOT_AnnulerSiErreur),
                 EResultat);
    EXPECT_FALSE(Genres(f).Contient(FAM_Groupe));

    // The array form lists the family in error and does the others.
    const uint32_t g = Famille(u"Clubs"_s, {FAM_Eleve, FAM_Salle});
    // Only f has a membership; g can lose FAM_Eleve because FAM_Salle is left to it.
    const TPtr<IResultat> t =
        Familles->ModifierGenresTableau(std::array{f, g}, {}, {FAM_Eleve}, OOT_ContinuerSiErreur);
    EXPECT_EQ(Interroger<IResultatOperationTableau>(t)->NumerosEchecs(), QList<uint32_t>{f});
    EXPECT_EQ(Genres(g), (TypeGenresFamille{FAM_Salle}));
}

TEST_F(ServiceFamille, SupprimerEmporteSousFamillesEtMembres) {
    const uint32_t f = Famille(u"Options"_s, {FAM_Eleve});
    const uint32_t autre = Famille(u"Clubs"_s, {FAM_Eleve});
    // The same pupil is a member in both families, so a deletion that went by pupil instead of by
    // sub-family would also remove the row kept in reste.
    const uint32_t a = SousFamille(u"A"_s, f), b = SousFamille(u"B"_s, f);
    const uint32_t c = SousFamille(u"C"_s, autre);
    const uint32_t eleve = Base->CreerEleve(u"Martin"_s);
    Membre(a, eleve);
    Membre(b, eleve);
    const uint32_t reste = Membre(c, eleve);

    // A sub-family goes with its memberships alone.
    SousFamilles->Supprimer(a);
    EXPECT_FALSE(Base->XiSousFamille->Existe(a));
    EXPECT_TRUE(Base->XiSousFamille->Existe(b));
    // Of the two memberships in f, the one through B is left.
    EXPECT_EQ(Base->XiRelationFamille->RelationsDeFamille(f).size(), 1);

    Familles->Supprimer(f);
    EXPECT_FALSE(Base->XiFamille->Existe(f));
    EXPECT_FALSE(Base->XiSousFamille->Existe(b));
    EXPECT_TRUE(Base->XiRelationFamille->RelationsDeFamille(f).isEmpty());
    EXPECT_TRUE(Base->XiRelationFamille->Existe(reste));
    // The family is already gone, so a second deletion raises instead of passing silently.
    EXPECT_THROW(Familles->Supprimer(f), EExceptionArticleInexistant);
}
