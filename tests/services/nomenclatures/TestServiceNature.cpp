/*
 * Checks which changes TServiceNature accepts according to the origin of a nature. The fixture
 * holds one of each kind: Passage, of origin OCN_Pre_Passage, which changes only through Modifier,
 * and Choisie, a user's nature that can be renamed and deleted. A deletion first resets the links
 * naming the nature through the orientation service, here a fake that writes the table and keeps
 * its calls in Appels. The tests read both, to see the order of the calls and their effect.
 */
#include "services/contrats/ServiceRelationOrientationNiveau.h"
#include "services/nomenclatures/ServiceNature.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxServiceClasse.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/RelationOrientationNiveau.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

TAV_FAUX_SERVICE(TFauxServiceOrientationNiveauBase, IServiceRelationOrientationNiveau)
// Each link's nature written on the table, the calls noted.
class TFauxServiceOrientationNiveau : public TFauxServiceOrientationNiveauBase {
    TAV_CLASSE(TFauxServiceOrientationNiveau, TFauxServiceOrientationNiveauBase)
public:
    using TFauxServiceOrientationNiveauBase::TFauxServiceOrientationNiveauBase;
    void ModifierNature(uint32_t ALien, uint32_t ANature) override {
        // Noted before the write, so Appels keeps the order in which the links were asked for.
        Appels.append(u"lien %1"_s.arg(ALien));
        ModifierArticle(*BaseViVur()->XiRelationOrientationNiveau, ALien,
                        [&](TypeRelationOrientationNiveau &L) { L.NumeroNature = ANature; });
    }
};

struct ServiceNature : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    // Held by its concrete type so that the tests can read Appels.
    TPtr<TFauxServiceOrientationNiveau> Orientations;
    TPtr<IServiceNature> S;
    uint32_t Passage = 0, Choisie = 0;

    ServiceNature() {
        Base->SetListeProxies(&Liste);
        Orientations = ::Creer<TFauxServiceOrientationNiveau>(&Liste, Base.get());
        ::Creer<TServiceNature>(&Liste, Base.get());
        S = Liste.GetService<IServiceNature>();
        // CreerSurModele takes the origin from the row it is given; Creer, used for Choisie, gives
        // OCN_Utilisateur.
        TypeNature passage{0, TypeOrigineCreationNature::OCN_Pre_Passage, u"Passage"_s};
        S->CreerSurModele(passage, Passage);
        S->Creer(u"Passerelle"_s, Choisie);
    }
    // Both service pointers go before the list is emptied, and Base forgets the list before Liste
    // is destroyed.
    ~ServiceNature() override {
        S.reset();
        Orientations.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // A link of a new level to one orientation.
    uint32_t Lien(uint32_t ANature) {
        // The orientation is created by the first call and reused later, while each call adds a
        // level. Two calls thus give Niveau 1 and Niveau 2 under one orientation, and two distinct
        // links.
        if (!Orientation)
            Orientation = Base->XiOrientation->Creer(TypeOrientation{0, u"Générale"_s, {}});
        TypeNiveau n;
        Base->XiNiveau->ValeursParDefautDe(n);
        n.Libelle = u"Niveau %1"_s.arg(++Niveaux);
        return Base->XiRelationOrientationNiveau->Creer(
            {0, Base->XiNiveau->Creer(n), Orientation, ANature});
    }
    // 0 means that no orientation has been created yet.
    uint32_t Orientation = 0;
    int Niveaux = 0;
};

} // namespace

TEST_F(ServiceNature, LaNatureDuPrevisionnelNeChangeQueParModifier) {
    // The row exists, so the refusal is an EResultat and not the missing-row exception expected at
    // the end of this test.
    EXPECT_THROW(S->ModifierLibelle(Passage, u"Montée"_s), EResultat);
    EXPECT_THROW(S->Supprimer(Passage), EResultat);
    TypeNature n{0, TypeOrigineCreationNature::OCN_Pre_Passage, u"Montée"_s};
    S->Modifier(Passage, n);
    // n went in with Ident 0; Modifier must hand back in it the Ident held by the stored row.
    EXPECT_EQ(n.Ident, Base->XiNature->GetExistant(Passage).Ident);
    EXPECT_EQ(Base->XiNature->GetExistant(Passage).Libelle, u"Montée"_s);
    EXPECT_TRUE(Base->XiNature->Existe(Passage));
    TypeNature absente{};
    EXPECT_THROW(S->Modifier(Choisie + 40, absente), EExceptionArticleInexistant);
}

TEST_F(ServiceNature, LaNatureDeLUtilisateurSeRenommeEtSeSupprime) {
    EXPECT_EQ(Base->XiNature->GetExistant(Choisie).OrigineCreation,
              TypeOrigineCreationNature::OCN_Utilisateur);
    S->ModifierLibelle(Choisie, u"Réorientation choisie"_s);
    EXPECT_EQ(Base->XiNature->GetExistant(Choisie).Libelle, u"Réorientation choisie"_s);
    // The link of the other nature is created between the two of Choisie, so a deletion that took
    // every link, or stopped at the first foreign one, would show.
    const uint32_t l1 = Lien(Choisie), l2 = Lien(Passage), l3 = Lien(Choisie);
    S->Supprimer(Choisie);
    // One call per link, in the links' order; the other nature's link stays.
    EXPECT_EQ(Orientations->Appels, (QStringList{u"lien %1"_s.arg(l1), u"lien %1"_s.arg(l3)}));
    // The link itself stays in the table with nature 0.
    EXPECT_EQ(Base->XiRelationOrientationNiveau->GetExistant(l1).NumeroNature, 0u);
    EXPECT_EQ(Base->XiRelationOrientationNiveau->GetExistant(l2).NumeroNature, Passage);
    EXPECT_FALSE(Base->XiNature->Existe(Choisie));
}

// No transaction of its own: the nature before the refused one stays deleted.
TEST_F(ServiceNature, SupprimerTableauSansTransaction) {
    uint32_t autre = 0;
    S->Creer(u"Vie active choisie"_s, autre);
    // Choisie is deleted, Passage is refused and the loop stops there, so autre is not reached.
    EXPECT_THROW(S->SupprimerTableau(std::array{Choisie, Passage, autre}, OOT_AnnulerSiErreur),
                 EResultat);
    EXPECT_FALSE(Base->XiNature->Existe(Choisie));
    EXPECT_TRUE(Base->XiNature->Existe(autre));
    // With this option the refusal of Passage is reported in the returned result instead of being
    // thrown, and autre, placed after it, is still deleted.
    const TPtr<IResultat> r =
        S->SupprimerTableau(std::array{Passage, autre}, OOT_ContinuerSiErreurRetourSucces);
    const TPtr<IResultatOperationTableau> partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NombreSucces(), 1);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{Passage});
}
