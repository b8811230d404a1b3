/*
 * Checks how deleting, moving and editing national divisions changes the rows tied to them. The
 * fixture registers the services in a proxy list attached to the base, takes the division service
 * from that list, then writes the divisions and their links straight into the tables. The tests
 * act through the services and judge the outcome by reading the tables again, so a link left
 * behind shows as a number other than 0 or as a surviving row.
 */
#include "services/classes/ServiceClasse.h"
#include "services/groupes/ServiceGroupe.h"
#include "services/national/ServiceDivisionGEP.h"
#include "services/national/ServiceRelationGroupeDivisionGEP.h"
#include "services/parties/ServicePartieDeClasse.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

struct TEssaiDivisionGEP : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TStructuresGEPEssai Gep{*Base};
    TPtr<IServiceDivisionGEP> Divisions;
    // 4A with its parts 4A-ESP (on part A) and 4A-ALL (on part B), in the national group
    // NG with a national service; the class 3A points to 4A.
    uint32_t D4A = 0, Esp = 0, All = 0, NG = 0, ServiceGEP = 0, EleveGEP = 0;
    uint32_t Ailleurs = 0; // a second establishment base
    // His division name is 4A too, but his default establishment is Ailleurs: a deletion that
    // matched on the name alone would wrongly reach him.
    uint32_t EleveAilleurs = 0;

    // With false, the class service registered is a fake; EchecDUneEtapeToutEstAnnule uses it to
    // have a deletion fail.
    explicit TEssaiDivisionGEP(bool AClassesReelles = true) {
        Base->SetListeProxies(&Liste);
        Creer<TServiceDivisionGEP>(&Liste, Base.get());
        Creer<TServiceRelationGroupeDivisionGEP>(&Liste, Base.get());
        if (AClassesReelles)
            Creer<TServiceClasse>(&Liste, Base.get());
        else
            Creer<TFauxServiceClasse>(&Liste, Base.get());
        Creer<TServiceGroupe>(&Liste, Base.get());
        Creer<TServicePartieDeClasse>(&Liste, Base.get());
        Divisions = Liste.GetService<IServiceDivisionGEP>();

        D4A = Gep.Division(u"4A"_s);
        Esp = Gep.Division(u"4A-ESP"_s, true);
        All = Gep.Division(u"4A-ALL"_s, true);
        for (const uint32_t p : {Esp, All})
            Base->XiRelationGroupeDivisionGEP->Creer(
                TypeRelationGroupeDivisionGEP{0, tgr_ClassePartie, D4A, p});
        NG = Gep.Groupe(u"NG"_s);
        // Both components of NG, 4A and 4A-ESP, go when 4A is deleted, which is why
        // SuppressionDUneDivisionDeClasse expects no component row left in NG.
        for (const uint32_t d : {D4A, Esp})
            Base->XiRelationGroupeDivisionGEP->Creer(
                TypeRelationGroupeDivisionGEP{0, tgr_GroupeComposante, NG, d});
        TypeServiceGEP s{};
        s.SetGenreGroupe(EstUneDivisionGEP);
        s.NumeroGroupe = D4A;
        s.NumeroMatiere = Gep.Matiere(u"MATHS"_s);
        s.NumeroModalite = Gep.Modalite(u"CG"_s);
        s.NumeroEtablissement = Gep.Etablissement();
        ServiceGEP = Base->XiServiceGEP->Creer(s);
        EleveGEP = Gep.Eleve(u"NATIONAL"_s, D4A);

        // The divisions must exist by now, since Lier and LierPartie read their names to copy
        // them.
        Lier(Classe, D4A);
        LierPartie(A, Esp);
        LierPartie(B, All);
        NommerEleve(Mobile, u"4A"_s, Gep.Etablissement());
        Ailleurs = Gep.NouvelEtablissementBase();
        EleveAilleurs = Base->CreerEleve(u"AILLEURS"_s);
        NommerEleve(EleveAilleurs, u"4A"_s, Ailleurs);
    }
    // Base is inherited and outlives this struct's members, so the list is detached from it before
    // Liste is destroyed. The service pointer is released first and the list emptied next, while
    // the list is still attached to the base.
    ~TEssaiDivisionGEP() override {
        Divisions.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    // A class holds both the number of its division and a copy of its name. The two are set
    // together from the division's row, and the class row is read first so that its other fields
    // are written back unchanged.
    void Lier(uint32_t AClasse, uint32_t ADivision) {
        TypeClasse c = Base->XiClasse->GetExistant(AClasse);
        c.NumeroDivisionGEP = ADivision;
        c.NomDivisionGEP = Base->XiDivisionGEP->GetNom(ADivision);
        Base->XiClasse->Modifier(AClasse, c);
    }
    void LierPartie(uint32_t APartie, uint32_t ADivision) {
        TypePartieDeClasse p = Base->XiPartieDeClasse->GetExistant(APartie);
        p.NumeroDivisionGEP = ADivision;
        p.NomDivisionGEP = Base->XiDivisionGEP->GetNom(ADivision);
        Base->XiPartieDeClasse->Modifier(APartie, p);
    }
    // A pupil's row gets no division number here: the link is the pair of name and establishment,
    // so 4A with Gep.Etablissement() and 4A with Ailleurs are two different divisions.
    void NommerEleve(uint32_t AEleve, const QString &ANom, uint32_t AEtablissement) {
        TypeEleve e = Base->XiEleve->GetExistant(AEleve);
        e.NomDivisionGEP = ANom;
        e.NumeroDefautEtablissementBase = AEtablissement;
        Base->XiEleve->Modifier(AEleve, e);
    }
    bool Existe(uint32_t ADivision) const { return Base->XiDivisionGEP->Existe(ADivision); }
};

// GoogleTest builds a TEST_F fixture without arguments, so the choice of the fake class service is
// fixed here.
struct TEssaiDivisionGEPSansClasses : TEssaiDivisionGEP {
    TEssaiDivisionGEPSansClasses() : TEssaiDivisionGEP(false) {}
};

} // namespace

// A class division goes after its part divisions, with every row that pointed to it; the
// division's name stays on classes and parts unless they are told to drop it, and a pupil of
// another establishment keeps the same-named division of his own.
struct TEssaiDeferencementDivision : TEssaiDivisionGEP, ::testing::WithParamInterface<bool> {};

TEST_P(TEssaiDeferencementDivision, SuppressionDUneDivisionDeClasse) {
    const bool deferencer = GetParam();
    Divisions->Supprimer(D4A, deferencer);
    // The number falls to 0 in both runs, and only the copied name depends on the flag: with true
    // the class ends with 0 and an empty name, with false with 0 and 4A.
    const QString nom = deferencer ? QString() : u"4A"_s;
    for (const uint32_t d : {D4A, Esp, All}) EXPECT_FALSE(Existe(d));
    const TypeClasse c = Base->XiClasse->GetExistant(Classe);
    EXPECT_EQ(c.NumeroDivisionGEP, 0u);
    EXPECT_EQ(c.NomDivisionGEP, nom);
    for (const uint32_t p : {A, B}) {
        const TypePartieDeClasse r = Base->XiPartieDeClasse->GetExistant(p);
        EXPECT_EQ(r.NumeroDivisionGEP, 0u);
        // A had 4A-ESP and B had 4A-ALL, so the test looks at whether a name remains and not at
        // one expected value.
        EXPECT_EQ(r.NomDivisionGEP.isEmpty(), deferencer);
    }
    EXPECT_TRUE(Base->XiRelationGroupeDivisionGEP->RelationsComposantesDeGroupe(NG).isEmpty());
    EXPECT_FALSE(Base->XiServiceGEP->Existe(ServiceGEP));
    EXPECT_EQ(Base->XiEleveGEP->GetExistant(EleveGEP).NumeroDivision, 0u);
    // Emptied in both runs: the flag does not cover the pupils' division names.
    EXPECT_TRUE(Base->XiEleve->GetExistant(Mobile).NomDivisionGEP.isEmpty());
    EXPECT_EQ(Base->XiEleve->GetExistant(EleveAilleurs).NomDivisionGEP, u"4A"_s);
}
INSTANTIATE_TEST_SUITE_P(AvecEtSansNom, TEssaiDeferencementDivision, ::testing::Bool());

// A step that fails undoes the whole deletion; a missing division is refused at once.
TEST_F(TEssaiDivisionGEPSansClasses, EchecDUneEtapeToutEstAnnule) {
    // Taken before the call, so that a part division already deleted when the failure came would
    // show as a difference.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Divisions->Supprimer(D4A, true), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_THROW(Divisions->Supprimer(0, true), EExceptionArticleInexistant);
    EXPECT_THROW(Divisions->Supprimer(999, true), EExceptionArticleInexistant);
}

// Part divisions go first whatever the order given, and a number of no row is dropped.
TEST_F(TEssaiDivisionGEP, SuppressionEnTableauPartiesDAbord) {
    // 4A is listed before its part 4A-ESP, and 4A-ALL is not listed though it disappears with 4A.
    const uint32_t liste[] = {D4A, 999, Esp};
    const TPtr<IResultat> r =
        Divisions->SupprimerTableau(liste, true, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    for (const uint32_t d : {D4A, Esp, All}) EXPECT_FALSE(Existe(d));
}

// The divisions of the sources move; one whose name the destination already has is deleted,
// its classes released.
TEST_F(TEssaiDivisionGEP, TransfertEntreEtablissements) {
    const uint32_t source = Ailleurs;
    // 3A exists in both establishments, which the unique key allows because it includes the
    // establishment; 3B exists only in the source.
    const uint32_t d3A = Gep.Division(u"3A"_s, false, 0, source);
    const uint32_t d3B = Gep.Division(u"3B"_s, false, 0, source);
    const uint32_t dest3A = Gep.Division(u"3A"_s);
    Lier(Autre, d3A);
    const uint32_t sources[] = {source};
    Divisions->TransfererDEtablissementsVersEtablissement(Gep.Etablissement(), sources);
    EXPECT_FALSE(Existe(d3A));
    EXPECT_EQ(Base->XiDivisionGEP->GetExistant(d3B).NumeroEtablissementBase, Gep.Etablissement());
    EXPECT_TRUE(Existe(dest3A));
    // The class loses its link and is not moved to the 3A of the destination.
    EXPECT_EQ(Base->XiClasse->GetExistant(Autre).NumeroDivisionGEP, 0u);
}

// The plain changes check the row they name; 0 clears the principal teacher but names no
// establishment.
TEST_F(TEssaiDivisionGEP, ChangementsDeChamps) {
    const uint32_t prof = Gep.Professeur(u"DUPONT"_s);
    Divisions->ModifierProfesseurGEP(D4A, prof);
    EXPECT_EQ(Base->XiDivisionGEP->GetExistant(D4A).NumeroProfPrincipal, prof);
    Divisions->ModifierProfesseurGEP(D4A, 0);
    EXPECT_EQ(Base->XiDivisionGEP->GetExistant(D4A).NumeroProfPrincipal, 0u);

    const std::function<void()> refuses[] = {
        [&] { Divisions->ModifierProfesseurGEP(D4A, 999); },
        [&] { Divisions->ModifierEtablissementBase(D4A, 0); },
        [&] { Divisions->ModifierNom(999, u"X"_s); },
    };
    for (const auto &f : refuses) EXPECT_THROW(f(), EExceptionArticleInexistant);
    // The unique key (establishment, part flag, name).
    EXPECT_THROW(Divisions->ModifierNom(Esp, u"4A-ALL"_s), EExceptionModificationImpossible);

    const uint32_t deux[] = {D4A, Esp};
    Divisions->ModifierTraiteTableau(deux, true, OOT_AnnulerSiErreur);
    for (const uint32_t d : deux) EXPECT_TRUE(Base->XiDivisionGEP->GetExistant(d).Traite);
}

// A class-division row takes the class division as its group; the rows go one by one, a
// missing one recorded, and the array counts no success.
TEST_F(TEssaiDivisionGEP, LignesDeGroupesNationaux) {
    const TPtr<IServiceRelationGroupeDivisionGEP> relations =
        Liste.GetService<IServiceRelationGroupeDivisionGEP>();
    const uint32_t autre = Gep.Division(u"4A-LAT"_s, true);
    uint32_t classe = 0, composante = 0;
    // Both calls receive NG and 4A; the kind decides which is stored as NumeroGroupe. With
    // tgr_ClassePartie it is 4A, with tgr_GroupeComposante it is NG.
    relations->Creer(tgr_ClassePartie, NG, D4A, autre, classe);
    relations->Creer(tgr_GroupeComposante, NG, D4A, autre, composante);
    const auto ligne = [&](uint32_t N) {
        return Base->XiRelationGroupeDivisionGEP->GetExistant(N).NumeroGroupe;
    };
    EXPECT_EQ(ligne(classe), D4A);
    EXPECT_EQ(ligne(composante), NG);

    const uint32_t deux[] = {classe, composante};
    const TResultatTableauEssai r = TResultatTableauEssai::De(
        [&] { return relations->SupprimerTableau(deux, OOT_ContinuerSiErreurRetourSucces); });
    ASSERT_TRUE(r.Partiel);
    // Both rows were handled without a failure, yet NombreSucces() stays at 0, so it cannot be
    // used to count deleted rows.
    EXPECT_EQ(r.Partiel->NombreSucces(), 0);
    EXPECT_TRUE(r.Partiel->NumerosEchecs().isEmpty());
    // This row was deleted by the call above, so its number names nothing now and comes back among
    // the failures.
    const uint32_t absente[] = {classe};
    const TResultatTableauEssai echec = TResultatTableauEssai::De(
        [&] { return relations->SupprimerTableau(absente, OOT_ContinuerSiErreur); });
    ASSERT_TRUE(echec.Partiel);
    EXPECT_EQ(echec.Partiel->NumerosEchecs(), QList<uint32_t>{classe});
    EXPECT_THROW(relations->Supprimer(0), EExceptionArticleInexistant);
}
