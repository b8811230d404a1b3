#include "services/annulations/EssaiAnnulations.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/enseignements/AnnulationCours.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include "core/services/Resultat.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct AnnulationsDirectes : TEssaiAnnulations {};

// What a creation refuses, in its order, and the stamp of what it accepts.
TEST_F(AnnulationsDirectes, Creer) {
    const uint32_t absence = Absence();
    struct TCas {
        const char *Nom;
        std::function<void()> Appel;
        QString Message; // empty: a reference refused
    };
    const TCas cas[] = {
        {"cours", [&] { Direct->Creer(9999, cacManuelle, 0, Semaines(1, 2)); }, QString()},
        {"absence", [&] { Direct->Creer(Cours, cacAbsence, 0, Semaines(1, 2)); }, QString()},
        {"cause", [&] { Direct->Creer(Cours, cacManuelle, absence, Semaines(1, 2)); },
         QStringLiteral("Création annulation cours avec cause invalide")},
        {"domaine", [&] { Direct->Creer(Cours, cacManuelle, 0, TypeDomaine()); },
         QStringLiteral("Création annulation cours domaine vide")},
    };
    for (const TCas &c : cas) {
        if (c.Message.isEmpty()) {
            EXPECT_THROW(c.Appel(), EReferenceInvalide) << c.Nom;
            continue;
        }
        try {
            c.Appel();
            ADD_FAILURE() << c.Nom;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Nom;
        }
    }
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 0);

    const uint32_t a = Direct->Creer(Cours, cacAbsence, absence, Semaines(1, 2));
    const TypeAnnulationCours r = Base->XiAnnulationCours->GetExistant(a);
    EXPECT_EQ(r.DomaineAnnulation, Semaines(1, 2));
    EXPECT_EQ(r.NumeroCauseAnnulation, absence);
    EXPECT_GT(r.DateAuteur, 0.0);
    EXPECT_EQ(r.GenreAuteur, GIA_Utilisateur);
    EXPECT_EQ(r.NumeroAuteur, 0u);
}

// Weeks that stay as they are write nothing; removed weeks take their replacement requests
// and the course's labels with them, weeks the row did not hold included; a row left without
// weeks goes.
TEST_F(AnnulationsDirectes, ModifierDomaine) {
    const uint32_t a = AnnulerCours(*Base, Cours, cacManuelle, Semaines(3, 5));
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(QStringLiteral("Roy"), {}));
    const uint32_t demande3 = Base->XiInfosDemandeRemplacement->Creer({0, a, 3, prof, false, 0});
    const uint32_t demande5 = Base->XiInfosDemandeRemplacement->Creer({0, a, 5, prof, false, 0});

    Direct->ModifierDomaine(a, Cycles({7}), Cycles({4}));
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(a).DateAuteur, 0.0);
    EXPECT_TRUE(Etiquettes->Appels.isEmpty());

    Direct->ModifierDomaine(a, Cycles({3, 8}), Cycles({6}));
    EXPECT_EQ(Domaine(a), Cycles({4, 5, 6}));
    EXPECT_GT(Base->XiAnnulationCours->GetExistant(a).DateAuteur, 0.0);
    EXPECT_FALSE(Base->XiInfosDemandeRemplacement->Existe(demande3));
    EXPECT_TRUE(Base->XiInfosDemandeRemplacement->Existe(demande5));
    EXPECT_EQ(Etiquettes->Appels, QStringList{QStringLiteral("etiquette %1").arg(Cours)});

    Direct->ModifierDomaine(a, DomainePlein, TypeDomaine());
    EXPECT_FALSE(Base->XiAnnulationCours->Existe(a));
    EXPECT_FALSE(Base->XiInfosDemandeRemplacement->Existe(demande5));
    EXPECT_THROW(Direct->ModifierDomaine(a, DomainePlein, TypeDomaine()),
                 EExceptionArticleInexistant);
}

// The array form refuses to take weeks from a history row, which the single form does.
TEST_F(AnnulationsDirectes, ModifierDomaineTableauEtHistorique) {
    const uint32_t h = AnnulerCours(*Base, Cours, cacHistorique, Semaines(3, 5));
    const uint32_t m = AnnulerCours(*Base, Cours, cacManuelle, Semaines(3, 5));
    const uint32_t deux[] = {h, m};
    const TPtr<IResultat> r =
        Direct->ModifierDomaineTableau(deux, Cycles({3}), TypeDomaine(), OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Domaine(h), Semaines(3, 5));
    EXPECT_EQ(Domaine(m), Cycles({4, 5}));
    EXPECT_NO_THROW(Direct->ModifierDomaine(h, Cycles({3}), TypeDomaine()));
    EXPECT_EQ(Domaine(h), Cycles({4, 5}));
    // Adding weeks to a history row passes.
    EXPECT_FALSE(
        Direct->ModifierDomaineTableau(deux, TypeDomaine(), Cycles({9}), OOT_AnnulerSiErreur));
    EXPECT_EQ(Domaine(h), Cycles({4, 5, 9}));
}

// Each element of the deletion array on its own: a missing one is listed, the others go.
TEST_F(AnnulationsDirectes, SupprimerTableau) {
    const uint32_t a = AnnulerCours(*Base, Cours, cacManuelle, Semaines(3, 5));
    const uint32_t b = AnnulerCours(*Base, Cours, cacPourFairePlace, Cycles({8}));
    const uint32_t tableau[] = {a, 9999, b};
    const TPtr<IResultat> r = Direct->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 0);
    EXPECT_EQ(Etiquettes->Appels.size(), 2);
}

// The authors go row by row; a missing row rolls every row back with OOT_AnnulerSiErreur and
// is only listed otherwise.
TEST_F(AnnulationsDirectes, SupprimerAuteurTableau) {
    const uint32_t copie = Base->XiCopieUtilisateur->Creer(
        TypeCopieUtilisateur{0, QStringLiteral("U"), QStringLiteral("u"), 0, 0});
    const uint32_t a = AnnulerCours(*Base, Cours, cacManuelle, Semaines(3, 5));
    const uint32_t b = AnnulerCours(*Base, Cours, cacPourFairePlace, Cycles({8}));
    for (const uint32_t n : {a, b}) {
        TypeAnnulationCours r = Base->XiAnnulationCours->GetExistant(n);
        r.GenreAuteur = GIA_Utilisateur;
        r.NumeroAuteur = copie;
        Base->XiAnnulationCours->Modifier(n, r);
    }
    const uint32_t tableau[] = {a, 9999, b};
    EXPECT_ANY_THROW(Direct->SupprimerAuteurTableau(tableau, OOT_AnnulerSiErreur));
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(a).NumeroAuteur, copie);
    const TPtr<IResultat> r = Direct->SupprimerAuteurTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    for (const uint32_t n : {a, b})
        EXPECT_EQ(Base->XiAnnulationCours->GetExistant(n).NumeroAuteur, 0u);
}

} // namespace
