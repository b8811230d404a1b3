/*
 * Checks how national groups are deleted, moved between establishments and edited, and what
 * becomes of the groups that correspond to them. Each test starts from one national group with its
 * divisions, pupil, national service and linked school group, written directly into the tables.
 * The national group service, taken from a proxy list attached to the base, then does the work,
 * and the rows are read again to judge it.
 */
#include "services/national/ServiceGroupeGEP.h"
#include "services/national/ServiceRelationGroupeDivisionGEP.h"
#include "services/national/ServiceRelationGroupeEleveGEP.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Groupe.h"
#include "school/eleves/RelationGroupeEleveGEP.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

// The national group LATIN of two divisions and one national pupil, with a national service,
// in correspondence with the group G1.
struct TEssaiGroupeGEP : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TStructuresGEPEssai Gep{*Base};
    TPtr<IServiceGroupeGEP> Groupes;
    uint32_t Latin = 0, ServiceLatin = 0;

    TEssaiGroupeGEP() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceGroupeGEP>(&Liste, Base.get());
        Creer<TServiceRelationGroupeDivisionGEP>(&Liste, Base.get());
        Creer<TServiceRelationGroupeEleveGEP>(&Liste, Base.get());
        Groupes = Liste.GetService<IServiceGroupeGEP>();
        Latin = Gep.Groupe(u"LATIN"_s);
        for (const uint32_t d : {Gep.Division(u"3A-LAT"_s, true), Gep.Division(u"3B-LAT"_s, true)})
            Base->XiRelationGroupeDivisionGEP->Creer(
                TypeRelationGroupeDivisionGEP{0, tgr_GroupeComposante, Latin, d});
        Base->XiRelationGroupeEleveGEP->Creer(
            TypeRelationGroupeEleveGEP{0, Gep.Eleve(u"NATIONAL"_s, 0), Latin});
        TypeServiceGEP s{};
        // NumeroGroupe is read together with the kind: EstUnGroupeGEP makes it a national group's
        // number, here that of LATIN.
        s.SetGenreGroupe(EstUnGroupeGEP);
        s.NumeroGroupe = Latin;
        s.NumeroMatiere = Gep.Matiere(u"LATIN"_s);
        s.NumeroModalite = Gep.Modalite(u"CG"_s);
        s.NumeroEtablissement = Gep.Etablissement();
        ServiceLatin = Base->XiServiceGEP->Creer(s);
        Correspondre(Groupe, Latin);
    }
    // Base is inherited and outlives Liste, so the list is detached before it is destroyed.
    ~TEssaiGroupeGEP() override {
        Groupes.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Both halves of the link are written, the number and the copied name, so a deletion that
    // keeps the name can be told from one that clears it. The national group must exist, as its
    // name is read from its row.
    void Correspondre(uint32_t AGroupe, uint32_t AGroupeGEP) {
        TypeGroupe g = Base->XiGroupe->GetExistant(AGroupe);
        g.NumeroGroupeGEP = AGroupeGEP;
        g.NomGroupeGEP = Base->XiGroupeGEP->GetExistant(AGroupeGEP).Nom;
        Base->XiGroupe->Modifier(AGroupe, g);
    }
};

} // namespace

// The groups in correspondence are released, their copied name kept only when asked; the
// rows of the national group go with it.
struct TEssaiDeferencementGroupe : TEssaiGroupeGEP, ::testing::WithParamInterface<bool> {};

TEST_P(TEssaiDeferencementGroupe, SuppressionRelacheLesGroupes) {
    const bool deferencer = GetParam();
    Groupes->Supprimer(Latin, deferencer);
    EXPECT_FALSE(Base->XiGroupeGEP->Existe(Latin));
    const TypeGroupe g = Base->XiGroupe->GetExistant(Groupe);
    EXPECT_EQ(g.NumeroGroupeGEP, 0u);
    // With true the group ends with 0 and no name, with false with 0 and LATIN, so a name may stay
    // without a number behind it.
    EXPECT_EQ(g.NomGroupeGEP, deferencer ? QString() : u"LATIN"_s);
    EXPECT_TRUE(Base->XiRelationGroupeDivisionGEP->RelationsComposantesDeGroupe(Latin).isEmpty());
    EXPECT_TRUE(Base->XiRelationGroupeEleveGEP->RelationsDeGroupeGEP(Latin).isEmpty());
    EXPECT_FALSE(Base->XiServiceGEP->Existe(ServiceLatin));
    EXPECT_THROW(Groupes->Supprimer(0, true), EExceptionArticleInexistant);
}
INSTANTIATE_TEST_SUITE_P(AvecEtSansNom, TEssaiDeferencementGroupe, ::testing::Bool());

// A national group the destination already has by name is deleted, its group released with
// the copied name emptied; the others move.
TEST_F(TEssaiGroupeGEP, TransfertEntreEtablissements) {
    const uint32_t source = Gep.NouvelEtablissementBase();
    uint32_t latinSource = 0, grec = 0;
    // LATIN exists in both establishments from here on, since a name is unique only within one
    // establishment; GREC exists only in the source.
    Groupes->Creer(source, u"LATIN"_s, latinSource);
    Groupes->Creer(source, u"GREC"_s, grec);
    const uint32_t autreGroupe = NouveauGroupe(u"G2"_s, {});
    Correspondre(autreGroupe, latinSource);
    const uint32_t sources[] = {source};
    Groupes->TransfererDEtablissementsVersEtablissement(Gep.Etablissement(), sources);
    EXPECT_FALSE(Base->XiGroupeGEP->Existe(latinSource));
    EXPECT_EQ(Base->XiGroupeGEP->GetExistant(grec).NumeroEtablissementBase, Gep.Etablissement());
    EXPECT_TRUE(Base->XiGroupeGEP->Existe(Latin));
    const TypeGroupe g = Base->XiGroupe->GetExistant(autreGroupe);
    // The link is cut, not redirected to the destination's LATIN.
    EXPECT_EQ(g.NumeroGroupeGEP, 0u);
    EXPECT_TRUE(g.NomGroupeGEP.isEmpty());
}

// The plain changes: 0 names no establishment, a missing national group is refused, the
// unique key (establishment, name) holds.
TEST_F(TEssaiGroupeGEP, ChangementsDeChamps) {
    uint32_t grec = 0;
    Groupes->Creer(Gep.Etablissement(), u"GREC"_s, grec);
    Groupes->ModifierTraite(grec, true);
    EXPECT_TRUE(Base->XiGroupeGEP->GetExistant(grec).Traite);
    EXPECT_THROW(Groupes->ModifierEtablissementBase(grec, 0), EExceptionArticleInexistant);
    EXPECT_THROW(Groupes->ModifierEffectif(999, 3), EExceptionArticleInexistant);
    // The fixture already has LATIN in the same establishment as GREC, so the new name would make
    // a duplicate key.
    EXPECT_THROW(Groupes->ModifierNom(grec, u"LATIN"_s), EExceptionModificationImpossible);
}
