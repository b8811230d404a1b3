#include "school/synchro/ComposanteEntiteSync.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/familles/Famille.h"
#include "school/familles/SousFamille.h"
#include "school/professeurs/Professeur.h"
#include "school/synchro/EntiteSync.h"
#include "school/synchro/GenreEntiteSync.h"
#include "school/synchro/GenreObjetMetier.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TComposantesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiComposanteEntiteSync &C = *Base->XiComposanteEntiteSync;
    uint32_t Entite = NouvelleEntite(u"3A élèves"_s);
    uint32_t Classe = Base->CreerClasse(u"3A"_s);

    uint32_t NouvelleEntite(const QString &ANom) {
        TypeEntiteSync e{};
        e.Nom = ANom;
        e.GenreEntite = ES_Gu_Classe_Eleves;
        return Base->XiEntiteSync->Creer(e);
    }
    uint32_t Composante(uint32_t AEntite, TypeGenreObjetMetier AGenre, uint32_t ANumero,
                        TypeCaracteristiquesComposanteEntiteSync ARoles = {CCES_ElevesDe}) {
        return C.Creer(TypeComposanteEntiteSync{0, AEntite, AGenre, ANumero, ARoles});
    }
};
} // namespace

// The placeholder rows of the classes, parts, groups and teachers can never be components.
TEST_F(TComposantesEssai, RangsReservesRefuses) {
    const struct {
        TypeGenreObjetMetier genre;
        uint32_t numero;
    } cas[] = {
        {OM_Classe, Base->XiClasse->NumeroClasseVide()},
        {OM_PartieDivision, Base->XiPartieDeClasse->NumeroPartieParDefaut()},
        {OM_Groupe, Base->XiGroupe->NumeroGroupeVide()},
        {OM_Professeur, Base->XiProfesseur->PremierProfesseurReserve()},
    };
    for (const auto &c : cas) {
        ASSERT_NE(c.numero, 0u) << int(c.genre);
        EXPECT_THROW(Composante(Entite, c.genre, c.numero), EExceptionReferencementInvalide)
            << int(c.genre);
    }
    EXPECT_EQ(C.NombreArticles(), 0);
    EXPECT_NE(Composante(Entite, OM_Classe, Classe), 0u);
}

// Entity and object are both required and must exist; the lookups go both ways.
TEST_F(TComposantesEssai, ComposantesDEntiteEtDObjet) {
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"P"_s));
    const uint32_t autre = NouvelleEntite(u"3A professeurs"_s);
    const uint32_t eleves = Composante(Entite, OM_Classe, Classe, {CCES_ElevesDe, CCES_Membre});
    const uint32_t proprio = Composante(Entite, OM_Professeur, prof, {CCES_Proprio});
    const uint32_t profs = Composante(autre, OM_Classe, Classe, {CCES_ProfsDe});

    EXPECT_THROW(Composante(0, OM_Classe, Classe), EExceptionReferencementInvalide);
    EXPECT_THROW(Composante(999, OM_Classe, Classe), EExceptionReferencementInvalide);
    EXPECT_THROW(Composante(Entite, OM_Classe, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Composante(Entite, OM_Eleve, 999), EExceptionReferencementInvalide);
    // A sub-family is checked in its own table.
    const uint32_t famille = Base->XiFamille->Creer(TypeFamille{0, u"Options"_s, {}});
    const uint32_t sousFamille =
        Base->XiSousFamille->Creer(TypeSousFamille{0, u"Langues"_s, famille});
    EXPECT_THROW(Composante(Entite, OM_SousFamille, sousFamille + 1),
                 EExceptionReferencementInvalide);
    const uint32_t parSousFamille = Composante(autre, OM_SousFamille, sousFamille);
    EXPECT_EQ(C.ComposantesDeObjetMetier(sousFamille, OM_SousFamille),
              TCardinalDynArray{parSousFamille});
    EXPECT_THROW(Base->XiSousFamille->Supprimer(TCardinalDynArray{sousFamille}),
                 EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(C.ComposantesDeEntiteSync(Entite), (TCardinalDynArray{eleves, proprio}));
    EXPECT_EQ(C.ComposantesDeEntiteSync(autre), (TCardinalDynArray{profs, parSousFamille}));
    EXPECT_EQ(C.ComposantesDeObjetMetier(Classe, OM_Classe), (TCardinalDynArray{eleves, profs}));
    EXPECT_EQ(C.ComposantesDeObjetMetier(prof, OM_Professeur), TCardinalDynArray{proprio});
    EXPECT_TRUE(C.ComposantesDeObjetMetier(prof, OM_Classe).isEmpty());
    EXPECT_TRUE(C.Get(eleves)->Caracteristiques.Contient(CCES_Membre));

    EXPECT_THROW(Base->XiEntiteSync->Supprimer(TCardinalDynArray{autre}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{prof}),
                 EExceptionReferencementArticleSurSuppression);
}
