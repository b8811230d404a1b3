#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetGroupe.h"
#include "stored/enseignements/NetEquipePedagogiquePersonnalisee.h"
#include "stored/professeurs/NetRelationRessourceGestionnaire.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationRessourceGestionnaire.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A relation whose resource is a group, stored before the groups: the row made in a base, and
// the resource number of the one row a base holds (nil when it holds none or several).
struct TCasRessourceGroupe {
    const char *Tag;
    std::function<uint32_t(TBaseEcoleEssai &, uint32_t AGroupe)> Creer;
    std::function<const uint32_t *(TBaseEcoleEssai &)> RessourceLue;
};

template <class T> const T *UniqueDe(TXiClientServeur<T> *ATable) {
    const TCardinalDynArray n = ATable->TousLesNumeros();
    return n.size() == 1 ? ATable->GetArticleExistant(n.first()) : nullptr;
}

const TCasRessourceGroupe KCas[] = {
    {"RELATIONRESSOURCEGESTIONNAIRE",
     [](TBaseEcoleEssai &b, uint32_t groupe) {
         TypeRelationRessourceGestionnaire r{};
         r.GenreRessource = TypeGenreRessource::Groupe;
         r.NumeroRessource = groupe;
         r.GenreGestionnaire = GIA_Professeur;
         r.NumeroGestionnaire = b.XiProfesseur->Creer(
             b.NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana")));
         return b.XiRelationRessourceGestionnaire->Creer(r);
     },
     [](TBaseEcoleEssai &b) -> const uint32_t * {
         const auto *r = UniqueDe(b.XiRelationRessourceGestionnaire);
         return r ? &r->NumeroRessource : nullptr;
     }},
    {"EQUIPEPEDAGOGIQUEPERSONNALISEE",
     [](TBaseEcoleEssai &b, uint32_t groupe) {
         TypeEquipePedagogiquePersonnalisee r{};
         r.GenreRessource = TypeGenreRessource::Groupe;
         r.NumeroRessource = groupe;
         r.NumeroClasse = CreerClasseStockable(b, QStringLiteral("4B"));
         r.Personnalisation = PEP_EnPlus;
         return b.XiEquipePedagogiquePersonnalisee->Creer(r);
     },
     [](TBaseEcoleEssai &b) -> const uint32_t * {
         const auto *r = UniqueDe(b.XiEquipePedagogiquePersonnalisee);
         return r ? &r->NumeroRessource : nullptr;
     }},
};

// Its identifier past those the groups' initial rows take, which a reading makes again.
uint32_t GroupeEssai(TBaseEcoleEssai &ABase) {
    ABase.XiGroupe->AjusterDernierIdent(500);
    TypeGroupe g;
    ABase.XiGroupe->ValeursParDefautDe(g);
    g.NomTav = g.NomDorvane = QStringLiteral("Demi-groupe é");
    g.NumeroNiveau = ABase.XiNiveau->NumeroNiveau3EME();
    return ABase.XiGroupe->Creer(g);
}

} // namespace

// A group named as the resource is read after the relation: the row waits for the groups and
// comes back with its group; a group the file does not hold is still reported, the row read
// without its resource as before. The same in a base read at an older version, whose reading
// has converters of its own.
TEST(NetRessourceGroupeDifferee, GroupeLuApres) {
    for (const TypeVersion &version : {TNetBase::VersionProgramme(), TypeVersion{2017, 0, 1, 0}})
        for (const TCasRessourceGroupe &c : KCas) {
            SCOPED_TRACE(c.Tag);
            SCOPED_TRACE(version == TNetBase::VersionProgramme() ? "courante" : "2017.0.1.0");
            TBasesEcole source(true, version);
            const uint32_t groupe = GroupeEssai(*source.Base);
            ASSERT_NE(groupe, 0u);
            ASSERT_NE(c.Creer(*source.Base, groupe), 0u);
            EXPECT_EQ(VerifierAllerRetour(source).toStdString(), "");

            const uint32_t ident = source.Base->XiGroupe->IdentDeNumero(groupe);
            TBasesEcole cible(false, version);
            const QString erreurs =
                cible.Lire(RemplacerTable(source.Ecrire(), QStringLiteral("GROUPE"),
                                          OctetsTableAncienne(InfoType<TypeNetGroupe>(), {}, 0)));
            EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiGroupe")) &&
                        erreurs.contains(QStringLiteral("IDENT = %1").arg(ident)))
                << erreurs.toStdString();
            EXPECT_TRUE(erreurs.contains(QString::fromLatin1(c.Tag))) << erreurs.toStdString();
            const uint32_t *lue = c.RessourceLue(*cible.Base);
            ASSERT_NE(lue, nullptr) << erreurs.toStdString();
            EXPECT_EQ(*lue, 0u) << erreurs.toStdString();
        }
}
