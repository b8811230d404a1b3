/*
 * Checks the staff queries that cross two sources: the school base, with its staff and copies of
 * users and groups, and the users base reached through Gestion. A staff member points to a user
 * copy, and the copy leads to the original user, whose group decides membership and rights. The
 * tests cover the connected user, group lists and their sort orders, account state, the answers
 * given when the users base is absent, and the groups reached through a staff member's classes.
 */
#include "school/requetes/RequetesPersonnel.h"

#include "school/requetes/PersonnelsEssai.h"

#include "core/socle/Exceptions.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/GenreFonctionPersonnel.h"
#include "school/personnels/OrigineCreationFonctionPersonnel.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/tables/O365.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/types/DroitsFonctionnels.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

using E = TypeEtatCompteUtilisateur;

// The small school of the pupil queries with its users base, and two staff functions.
struct RequetesPersonnel : TPersonnelsEssai {
    uint32_t FonctionA = 0, FonctionB = 0;

    // The parent's SetUp runs first because the functions are created in the base it prepares. The
    // names put A before B alphabetically, which the function order of the lists depends on.
    void SetUp() override {
        TPersonnelsEssai::SetUp();
        FonctionA = Fonction(u"Accueil"_s);
        FonctionB = Fonction(u"Bureau"_s);
    }
    TRequetesPersonnel &R() { return *Base->RequetesPersonnel; }

    uint32_t Fonction(const QString &ANom) {
        return Base->XiFonctionPersonnel->Creer(TypeFonctionPersonnel{
            0, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur, ANom, FP_Aucune});
    }
    // Takes the number of a copy but stores the number of the original user, since the connected
    // user is known by its users-base number. The two numberings must not be mixed.
    void Connecter(uint32_t ACopie) {
        Gestion->Connecte = Base->XiCopieUtilisateur->NumeroOriginal(ACopie);
    }
};

} // namespace

TEST_F(RequetesPersonnel, PersonnelConnecte) {
    const uint32_t seul = Utilisateur(u"seul"_s, 0), partage = Utilisateur(u"partage"_s, 0),
                   sansPersonnel = Utilisateur(u"libre"_s, 0);
    const uint32_t martin = Personnel(u"Martin"_s, seul);
    // Two staff members share one user, so the connected user does not identify a single person
    // and the query answers 0 instead of picking one.
    Personnel(u"Petit"_s, partage);
    Personnel(u"Roux"_s, partage);
    struct Cas {
        uint32_t copie;
        uint32_t attendu;
    };
    for (const Cas &c : {Cas{seul, martin}, Cas{partage, 0}, Cas{sansPersonnel, 0}}) {
        Connecter(c.copie);
        EXPECT_EQ(R().PersonnelConnecte(), c.attendu) << c.copie;
    }
    // With no one connected, 0 must not be matched to staff who have no user.
    Gestion->Connecte = 0;
    EXPECT_EQ(R().PersonnelConnecte(), 0u);
}

TEST_F(RequetesPersonnel, GroupesEtOrdres) {
    const uint32_t admin = Groupe(OCGU_Admin, 501), cpe = Groupe(OCGU_CPE, 502),
                   cree = Groupe(OCGU_Utilisateur, 503), autre = Groupe(OCGU_Utilisateur, 504);
    // By name: Arnaud, Blanc, Colin, Durand; by function: Colin and Blanc (A), then Arnaud
    // and Durand (B).
    const uint32_t blanc = Personnel(u"Blanc"_s, Utilisateur(u"blanc"_s, admin), FonctionA);
    const uint32_t arnaud = Personnel(u"Arnaud"_s, Utilisateur(u"arnaud"_s, cpe), FonctionB);
    const uint32_t colin = Personnel(u"Colin"_s, Utilisateur(u"colin"_s, cpe), FonctionA);
    const uint32_t durand = Personnel(u"Durand"_s, Utilisateur(u"durand"_s, cree), FonctionB);
    const uint32_t evrard = Personnel(u"Evrard"_s, Utilisateur(u"evrard"_s, autre), FonctionA);
    // A user without group belongs to none, nor does a staff member without user.
    Personnel(u"Faure"_s, Utilisateur(u"faure"_s, 0));
    const uint32_t sansCopie = Personnel(u"Garnier"_s, 0);
    // A users-base group that has no copy adds no one.
    Gestion->GroupesUtilisateur.append(999);
    // The predefined group is declared here but has no copy in the school base, whereas
    // OCGU_Infirmerie is not declared at all. Both must give an empty list.
    Gestion->Predefinis[OCGU_Medecin] = 998;

    using L = TCardinalDynArray;
    // A single predefined group is listed by name: Arnaud comes before Colin although his function
    // B sorts after A.
    EXPECT_EQ(R().PersonnelsDuGroupePredefini(OCGU_CPE), L({arnaud, colin}));
    EXPECT_EQ(R().PersonnelsDuGroupePredefini(OCGU_Medecin), L());
    EXPECT_EQ(R().PersonnelsDuGroupePredefini(OCGU_Infirmerie), L());
    // Both groups of user origin are merged and listed by name. Sorting by function would put
    // Evrard (A) before Durand (B).
    EXPECT_EQ(R().PersonnelsDesGroupesCreesParUtilisateur(), L({durand, evrard}));
    // An origin given twice lists its members once.
    const TypeOrigineCreationGroupeUtilisateur origines[] = {OCGU_CPE, OCGU_Admin, OCGU_CPE};
    // Lists over several groups sort by function, then by name: Blanc and Colin in A, then Arnaud
    // in B.
    EXPECT_EQ(R().PersonnelsDesGroupesPredefinis(origines), L({blanc, colin, arnaud}));
    EXPECT_EQ(R().PersonnelsDesGroupesUtilisateurs(), L({blanc, colin, evrard, arnaud, durand}));
    EXPECT_EQ(R().PersonnelsAdministrateurs(), L({blanc}));
    EXPECT_TRUE(R().EstPersonnelAdministrateur(blanc));
    // Covers staff in other groups, a staff member without a user, and a number that matches no
    // one.
    for (const uint32_t p : {arnaud, durand, sansCopie, sansCopie + 100})
        EXPECT_FALSE(R().EstPersonnelAdministrateur(p)) << p;
}

TEST_F(RequetesPersonnel, EtatCompteUtilisateur) {
    const uint32_t consultation = Groupe(OCGU_Surveillant, 601, GA_Consult);
    const uint32_t modification = Groupe(OCGU_Encadrement, 602, GA_Modif);
    // Only the copy of the group is created here, with no matching group in the users base, so a
    // user in it exists but gets no right to modify.
    const uint32_t sansLigne =
        Base->XiCopieGroupeUtilisateur->Creer(TypeCopieGroupeUtilisateur{0, u"Disparu"_s, 603});
    const uint32_t supprime = Utilisateur(u"supprime"_s, modification);
    struct Cas {
        const char *nom;
        uint32_t copie;
        bool acces;
        E attendu;
    };
    // The state combines two facts: the original user exists, and it may be modified. With a user,
    // modification needs both a group in GA_Modif and the access flag, so the last two cases
    // differ by that flag alone. Without any copy, modification is allowed though no user exists.
    // A copy whose original was deleted gives neither flag.
    const std::initializer_list<Cas> cas = {
        Cas{"sans copie", 0, true, E{dcuModificationAutorisee}},
        Cas{"utilisateur supprimé", supprime, true, E{}},
        Cas{"groupe en consultation", Utilisateur(u"c"_s, consultation), true,
            E{dcuUtilisateurExistant}},
        Cas{"groupe absent", Utilisateur(u"d"_s, sansLigne), true, E{dcuUtilisateurExistant}},
        Cas{"sans groupe", Utilisateur(u"e"_s, 0), true, E{dcuUtilisateurExistant}},
        Cas{"sans accès", Utilisateur(u"f"_s, modification), false, E{dcuUtilisateurExistant}},
        Cas{"modification", Utilisateur(u"g"_s, modification), true,
            E{dcuUtilisateurExistant, dcuModificationAutorisee}},
    };
    // Deleted once every user is made, so that no new user takes its number.
    Utilisateurs->Supprimer({Base->XiCopieUtilisateur->NumeroOriginal(supprime)});
    for (const Cas &c : cas) {
        const uint32_t p = Personnel(QString::fromUtf8(c.nom), c.copie, 0, c.acces);
        EXPECT_EQ(R().EtatCompteUtilisateurDePersonnel(p), c.attendu) << c.nom;
    }
    // An unknown staff number is treated like a staff member without a copy.
    EXPECT_EQ(R().EtatCompteUtilisateurDePersonnel(9999), E{dcuModificationAutorisee});
    // Flags 0 and 2 of one byte.
    static_assert(sizeof(E) == 1);
    const E deux{dcuUtilisateurExistant, dcuModificationAutorisee};
    // The bit layout is checked as well as the set's content: flag 0 is worth 1 and flag 2 is
    // worth 4, hence 5. Reordering the enumeration would change this byte.
    EXPECT_EQ(*reinterpret_cast<const uint8_t *>(&deux), 5);
}

TEST_F(RequetesPersonnel, SansBaseUtilisateurs) {
    const uint32_t admin = Groupe(OCGU_Admin, 701);
    const uint32_t cree = Groupe(OCGU_Utilisateur, 702);
    const uint32_t copie = Utilisateur(u"admin"_s, admin);
    const uint32_t p = Personnel(u"Martin"_s, copie);
    Personnel(u"Petit"_s, Utilisateur(u"petit"_s, cree));
    Connecter(copie);
    // Shows that the queries work while the users base is present, so the empty answers below can
    // only come from its removal.
    ASSERT_EQ(R().PersonnelConnecte(), p);
    EXPECT_EQ(&R().TableUtilisateurs(), Utilisateurs.get());

    // Expects one contract in both cases: asking for the table directly throws, while the other
    // queries catch no one and return 0, false or an empty result. The account state is empty too,
    // even though p has a user copy.
    const auto verifier = [&](TRequetesPersonnel &ARequetes, const char *ACas) {
        try {
            ARequetes.TableUtilisateurs();
            ADD_FAILURE() << ACas;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), u"Base utilisateurs non assignée"_s) << ACas;
        }
        EXPECT_EQ(ARequetes.PersonnelConnecte(), 0u) << ACas;
        EXPECT_TRUE(ARequetes.PersonnelsAdministrateurs().isEmpty()) << ACas;
        EXPECT_TRUE(ARequetes.PersonnelsDesGroupesUtilisateurs().isEmpty()) << ACas;
        EXPECT_FALSE(ARequetes.EstPersonnelAdministrateur(p)) << ACas;
        EXPECT_EQ(ARequetes.EtatCompteUtilisateurDePersonnel(p), E{}) << ACas;
    };
    Gestion->Utilisateurs = nullptr;
    verifier(R(), "base sans table d'utilisateurs");
    // The table is put back before the second case, so that the null access passed as last
    // argument is the only thing absent there.
    Gestion->Utilisateurs = Utilisateurs.get();
    TRequetesPersonnel sansAcces(*Base->XiPersonnel, *Base->XiClasse, *Base->XiPartieDeClasse,
                                 *Base->XiGroupe, *Base->XiCours, *Base->XiRelationCoursRessource,
                                 *Base->XiRelationPersonnelRessource, *Base->XiCopieUtilisateur,
                                 *Base->XiCopieGroupeUtilisateur, *Base->XiO365,
                                 *Base->RequetesGroupe, *Base->RequetesCoursDeRessource, nullptr);
    verifier(sansAcces, "aucun accès");
}

TEST_F(RequetesPersonnel, GroupesDesClassesDuPersonnel) {
    // G holds 6A and B1; H holds B2; K holds nothing of a class.
    const uint32_t H = CreerGroupe(u"H"_s, {{TypeGenreRessource::PartieDivision, B2}});
    CreerGroupe(u"K"_s, {});
    const uint32_t p = Personnel(u"Martin"_s, 0), q = Personnel(u"Petit"_s, 0);
    TXiRelationPersonnelRessource &liens = *Base->XiRelationPersonnelRessource;
    // Class B is linked before A, and G is reachable from both, through 6A as a whole and through
    // part B1. It must still appear once.
    liens.Creer(TypeRelationPersonnelRessource{0, p, GR::Classe, B});
    liens.Creer(TypeRelationPersonnelRessource{0, p, GR::Classe, A});
    // A link to a group or a part is no link to a class.
    liens.Creer(TypeRelationPersonnelRessource{0, q, GR::Groupe, G});
    liens.Creer(TypeRelationPersonnelRessource{0, q, GR::PartieDivision, B2});
    // The groups come back in ascending number. Taking the minimum and maximum avoids assuming
    // which of G and H was created first. K has no class content and stays out.
    EXPECT_EQ(R().GroupesDesClassesDuPersonnel(p),
              TCardinalDynArray({std::min(G, H), std::max(G, H)}));
    EXPECT_TRUE(R().GroupesDesClassesDuPersonnel(q).isEmpty());
    EXPECT_TRUE(R().GroupesDesClassesDuPersonnel(0).isEmpty());
}
