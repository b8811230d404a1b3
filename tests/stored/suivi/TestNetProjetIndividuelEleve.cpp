#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetProjetIndividuelEleve.h"

#include "school/classes/Eleve.h"
#include "school/suivi/ProjetIndividuel.h"
#include "school/suivi/ProjetIndividuelEleve.h"

#include <gtest/gtest.h>

namespace {

// A pupil and a project; the pupils are not stored, so a base read into makes the same pupil
// (it gets the same identifier) and takes the project from the file.
struct TEleveEtProjet {
    uint32_t Eleve;
    uint32_t Projet;
};

TEleveEtProjet CreerEleveEtProjet(TBaseEcoleEssai &ABase) {
    TypeProjetIndividuel p;
    ABase.XiProjetIndividuel->ValeursParDefautDe(p);
    p.Libelle = QStringLiteral("Projet d'accueil");
    p.OrigineCreation = OCPrI_Utilisateur;
    return {ABase.CreerEleve(QStringLiteral("DUPONT")), ABase.XiProjetIndividuel->Creer(p)};
}

} // namespace

TEST(NetProjetIndividuelEleve, AllerRetour) {
    TBasesEcole b;
    const TEleveEtProjet r = CreerEleveEtProjet(*b.Base);
    b.Base->XiProjetIndividuelEleve->Creer(TypeProjetIndividuelEleve{
        0, r.Eleve, r.Projet, true, QStringLiteral("Tiers temps 😀"), 45000, 45200});
    EXPECT_EQ(VerifierAllerRetour(
                  b, [](TBasesEcole &ACible) { ACible.Base->CreerEleve(QStringLiteral("DUPONT")); })
                  .toStdString(),
              "");
}

// The pupil and the project are both required: a missing one reads as 0 with one error.
TEST(NetProjetIndividuelEleve, ReferencesObligatoires) {
    struct Cas {
        bool eleve;
        bool projet;
    };
    for (const Cas c : {Cas{false, true}, Cas{true, false}}) {
        TBasesEcole cible(false);
        const TEleveEtProjet r = CreerEleveEtProjet(*cible.Base);
        TypeNetProjetIndividuelEleve p{};
        p.Ident = 1;
        p.IdentEleve = c.eleve ? cible.Base->XiEleve->IdentDeNumero(r.Eleve) : 0;
        p.IdentProjetIndividuel =
            c.projet ? cible.Base->XiProjetIndividuel->IdentDeNumero(r.Projet) : 0;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetProjetIndividuelEleve>(
            QStringLiteral("PROJETINDIVIDUELELEVE"), {p}));
        EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 1) << erreurs.toStdString();
    }
}

// Below 27 the projects are medical files: the table is not stored.
TEST(NetProjetIndividuelEleve, StockeeDepuis27) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{26, 9, 0, 0}, false},
          std::tuple{PKV_DIZUDO, TypeVersion{26, 0, 0, 0}, false},
          std::tuple{PKV_TAV, TypeVersion{27, 0, 0, 0}, true},
          std::tuple{PKV_DORVANE, TypeVersion{27, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("PROJETINDIVIDUELELEVE")) != nullptr, stocke)
            << int(produit) << " " << version.EnChaine().toStdString();
    }
}
