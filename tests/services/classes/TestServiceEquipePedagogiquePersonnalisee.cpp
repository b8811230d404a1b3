#include "services/classes/ServiceEquipePedagogiquePersonnalisee.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/familles/RelationClassePP.h"
#include "school/personnels/Personnel.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <map>

namespace {

using G = TypeGenreRessource;

// Class 3B: Calcule teaches it through a service and Principal is its main teacher, both
// computed members; Externe teaches elsewhere; Agent is a staff member.
struct TEssaiEquipePersonnalisee : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceEquipePedagogiquePersonnalisee> Equipes;
    uint32_t Calcule = 0, Principal = 0, Externe = 0, Agent = 0;

    TEssaiEquipePersonnalisee() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceEquipePedagogiquePersonnalisee>(&Liste, Base.get());
        Equipes = Liste.GetService<IServiceEquipePedagogiquePersonnalisee>();
        Calcule = Professeur(u"CALCULE"_s);
        Principal = Professeur(u"PRINCIPAL"_s);
        Externe = Professeur(u"EXTERNE"_s);
        Service(Maths, Calcule, Autre, 0);
        Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, Autre, Principal});
        TypePersonnel p = Base->XiPersonnel->Defaut();
        p.Nom = u"AGENT"_s;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"agent"_s);
        Agent = Base->XiPersonnel->Creer(p);
    }
    ~TEssaiEquipePersonnalisee() override {
        Equipes.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // (genre, person) to customisation of the class.
    std::map<std::pair<G, uint32_t>, TypePersonnalisationEquipePedagogique> Lignes() const {
        std::map<std::pair<G, uint32_t>, TypePersonnalisationEquipePedagogique> r;
        const TXiEquipePedagogiquePersonnalisee &t = *Base->XiEquipePedagogiquePersonnalisee;
        for (const uint32_t n : t.PersonnalisationsDeLaClasse(Autre)) {
            const TypeEquipePedagogiquePersonnalisee e = t.GetExistant(n);
            r[{e.GenreRessource, e.NumeroRessource}] = e.Personnalisation;
        }
        return r;
    }
    void Ligne(G AGenre, uint32_t APersonne, TypePersonnalisationEquipePedagogique APerso) {
        uint32_t n = 0;
        Equipes->Creer(AGenre, APersonne, Autre, APerso, n);
        ASSERT_NE(n, 0u);
    }
    static TypeRecNumerosRessourcesParGenre Equipiers(TCardinalDynArray AProfesseurs,
                                                      TCardinalDynArray APersonnels = {}) {
        TypeRecNumerosRessourcesParGenre r;
        r.NumerosProfesseur = AProfesseurs;
        r.NumerosPersonnel = APersonnels;
        return r;
    }
};

struct TEcoleEquipe : TEssaiEquipePersonnalisee {
    void TestBody() override {}
};

} // namespace

// The rows the wanted list leaves: computed teachers left out taken out, others added, a
// staff member always added; a computed teacher added by hand and still wanted stays added.
TEST(EquipePersonnalisee, PersonnaliserPourClasse) {
    using Attendu = std::map<std::pair<G, uint32_t>, TypePersonnalisationEquipePedagogique>;
    const struct {
        const char *nom;
        bool calculeAjouteAvant;
        bool avecCalcule, avecPrincipal, avecExterne, avecAgent;
        bool calculeAttenduEnPlus; // else no row for Calcule when wanted
    } cas[] = {
        {"exactement l'équipe calculée", false, true, true, false, false, false},
        {"calculé écarté, externe ajouté", false, false, true, true, false, false},
        {"personnel ajouté", false, true, true, false, true, false},
        {"ajouté à la main puis calculé", true, true, true, false, false, true},
    };
    for (const auto &c : cas) {
        TEcoleEquipe e;
        if (c.calculeAjouteAvant) e.Ligne(G::Professeur, e.Calcule, PEP_EnPlus);
        e.Ligne(G::Professeur, e.Externe, PEP_EnMoins); // replaced whatever the list
        TCardinalDynArray profs, personnels;
        if (c.avecCalcule) profs.append(e.Calcule);
        if (c.avecPrincipal) profs.append(e.Principal);
        if (c.avecExterne) profs.append(e.Externe);
        if (c.avecAgent) personnels.append(e.Agent);
        e.Equipes->PersonnaliserPourClasse(e.Autre, e.Equipiers(profs, personnels));
        Attendu attendu;
        if (!c.avecCalcule) attendu[{G::Professeur, e.Calcule}] = PEP_EnMoins;
        if (c.calculeAttenduEnPlus) attendu[{G::Professeur, e.Calcule}] = PEP_EnPlus;
        if (c.avecExterne) attendu[{G::Professeur, e.Externe}] = PEP_EnPlus;
        if (c.avecAgent) attendu[{G::Personnel, e.Agent}] = PEP_EnPlus;
        EXPECT_EQ(e.Lignes(), attendu) << c.nom;
    }
}

// Taking out: a teacher added by hand who teaches in a class service is turned into a
// taking-out, one who does not loses his row, a computed one is taken out; a staff member
// without an added row changes nothing; a teacher already taken out is left as he is.
TEST_F(TEssaiEquipePersonnalisee, SupprimerPourClasse) {
    Ligne(G::Professeur, Calcule, PEP_EnPlus);
    Ligne(G::Professeur, Externe, PEP_EnPlus);
    Equipes->SupprimerPourClasse(Autre, Equipiers({Calcule, Externe, Principal}, {Agent}));
    using Attendu = std::map<std::pair<G, uint32_t>, TypePersonnalisationEquipePedagogique>;
    const Attendu attendu{{{G::Professeur, Calcule}, PEP_EnMoins},
                          {{G::Professeur, Principal}, PEP_EnMoins}};
    EXPECT_EQ(Lignes(), attendu);
    Equipes->SupprimerPourClasse(Autre, Equipiers({Principal}));
    EXPECT_EQ(Lignes(), attendu);

    Ligne(G::Personnel, Agent, PEP_EnPlus);
    Equipes->SupprimerPourClasse(Autre, Equipiers({}, {Agent}));
    EXPECT_EQ(Lignes(), attendu);
}

TEST_F(TEssaiEquipePersonnalisee, CreationEtLignes) {
    uint32_t n = 99;
    Equipes->Creer(G::Salle, 1, Autre, PEP_EnPlus, n);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(Base->XiEquipePedagogiquePersonnalisee->NombreArticles(), 0);
    EXPECT_THROW(Equipes->Creer(G::Professeur, Externe, 9999, PEP_EnPlus, n),
                 EExceptionArticleInexistant);
    EXPECT_THROW(Equipes->Creer(G::Personnel, 9999, Autre, PEP_EnPlus, n),
                 EExceptionArticleInexistant);
    uint32_t ligne = 0;
    Equipes->Creer(G::Professeur, Externe, Autre, PEP_EnPlus, ligne);
    EXPECT_ANY_THROW(Equipes->Creer(G::Professeur, Externe, Autre, PEP_EnMoins, n));
    Equipes->ModifierPersonnalisation(ligne, PEP_EnMoins);
    EXPECT_EQ(Base->XiEquipePedagogiquePersonnalisee->GetExistant(ligne).Personnalisation,
              PEP_EnMoins);
    const uint32_t tableau[] = {ligne, 9999};
    EXPECT_ANY_THROW(Equipes->SupprimerTableau(tableau, OOT_AnnulerSiErreur));
    EXPECT_TRUE(Base->XiEquipePedagogiquePersonnalisee->Existe(ligne));
    EXPECT_TRUE(Equipes->SupprimerTableau(tableau, OOT_ContinuerSiErreur));
    EXPECT_FALSE(Base->XiEquipePedagogiquePersonnalisee->Existe(ligne));
}
