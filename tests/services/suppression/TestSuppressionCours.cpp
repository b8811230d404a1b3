/*
 * Checks what the deletion services report before anything is deleted: which courses, councils and
 * evaluations would go or change, which requested resources stay deletable and which are refused.
 * The first fixture drives the course analysis directly; the second adds a users table for rooms
 * and staff. Results land in fixture fields passed as outputs, so successive calls in one test
 * reuse them, and some helpers empty them first while others do not. The last test runs seven of
 * the services in both modes and compares snapshots of the base to show that gathering writes
 * nothing.
 */
#include "services/suppression/EcoleSuppressionEssai.h"
#include "services/suppression/SuppressionClasses.h"
#include "services/suppression/SuppressionCours.h"
#include "services/suppression/SuppressionGroupes.h"
#include "services/suppression/SuppressionMatieres.h"
#include "services/suppression/SuppressionPartiesDeClasse.h"
#include "services/suppression/SuppressionPartitions.h"
#include "services/suppression/SuppressionProfesseurs.h"
#include "services/suppression/SuppressionRessourcesMaterielles.h"

#include "school/classes/Salle.h"

namespace {

using G = TypeGenreRessource;

TEST(TypesDonneesSuppression, LesIgnoreesSontUneDifferenceEnsembliste) {
    // A blocking kind outside the mask must not borrow into the others, as 0x1D57FF - bit 11
    // would.
    const TypesDonneesSuppressionRessources bloquantes{DBSC_Notes, DBSC_CoursNormalASupprimer};
    const TypesDonneesSuppressionRessources ignorees = DonneesIgnoreesPourBloquantes(bloquantes);
    // Only bit 0, that of DBSC_Notes, leaves 0x1D57FF, since bit 11 was not set there. A
    // subtraction would give 0x1D4FFF for bit 11 alone: it would clear bit 12 and switch bit 11
    // on, putting a blocking kind among the ignored ones.
    EXPECT_EQ(ignorees.Masque(), 0x1D57FEu);
    EXPECT_FALSE(ignorees.Contient(DBSC_CoursNormalASupprimer));
    EXPECT_TRUE(ignorees.Contient(DBSC_CoursNormalAModifier));
    // With nothing blocking the result is the complete set, 21 bits or 0x1FFFFF. DeMasque must cut
    // a wider mask down to those same 21 bits.
    EXPECT_EQ(ToutesDonneesSaufBloquantes({}).Masque(), 0x1FFFFFu);
    EXPECT_EQ(TypesDonneesSuppressionRessources::DeMasque(0xFFFFFFFF).Masque(), 0x1FFFFFu);
}

struct TEssaiCours : TEcoleSuppressionEssai {
    // These initialisers run after the base fixture's constructor, so the school is already
    // complete when the teachers are added.
    uint32_t P1 = Professeur(u"UN"_s), P2 = Professeur(u"DEUX"_s), P3 = Professeur(u"TROIS"_s);
    TypeEnsembleCardinal Supprimables, PerdantCoEnseignement;
    TypeDonneesSuppression Donnees;

    void Recueillir(G AGenre, std::initializer_list<uint32_t> ANumeros,
                    TypesDonneesSuppressionRessources ABloquantes = {},
                    TypeEnsembleStatut AForces = {}, bool AComplete = false) {
        const TCardinalDynArray numeros(ANumeros);
        // Supprimables is not emptied here. The table test below reuses it from case to case and
        // expects exactly the latest request, so the service has to set it afresh.
        Donnees.Vider();
        PerdantCoEnseignement.Clear();
        // Here the blocking kinds come before the forced statuses, whereas
        // DonneesSuppressionPersonnels takes them the other way round.
        DonneesSuppressionCours(Supprimables, *Base, AGenre, numeros, AComplete, ABloquantes, {},
                                AForces, Donnees, &PerdantCoEnseignement);
    }
};

// A course is to be deleted once a week that had resources would have none left, and is only
// modified otherwise. Forcing its status moves it to deletion even when other resources remain.
TEST_F(TEssaiCours, CoursSupprimesOuModifiesSelonLesSemainesRestantes) {
    // P1 over weeks 1-10, P2 over 1-20: without P2, weeks 11-20 would be left empty.
    const uint32_t partage =
        Cours({{G::Professeur, P1, Semaines(1, 10)}, {G::Professeur, P2, Semaines(1, 20)}});
    const uint32_t seul = Cours({{G::Professeur, P1}});
    // Without P1, P2 still covers weeks 1 to 20, so partage is modified, while seul has nobody
    // left and is deleted. Naming P1 twice must neither list a course twice nor change the
    // decision.
    const struct {
        const char *cas;
        TCardinalDynArray demandes;
        TypeEnsembleStatut forces;
        TypeEnsembleCardinal aSupprimer, aModifier;
    } cas[] = {
        {"demande vide", {}, {}, {}, {}},
        {"P1 laisse P2 sur toutes ses semaines", {P1}, {}, E({seul}), E({partage})},
        {"P2 laisse les semaines 11 à 20 vides", {P2}, {}, E({partage}), {}},
        {"les deux, décidé une fois", {P1, P2, P1}, {}, E({seul, partage}), {}},
        {"normaux forcés", {P1}, {EnseignementNormal}, E({seul, partage}), {}},
    };
    for (const auto &c : cas) {
        // Emptied before each call so that a case is judged on its own output.
        Donnees.Vider();
        DonneesSuppressionCours(Supprimables, *Base, G::Professeur, c.demandes, false, {}, {},
                                c.forces, Donnees, nullptr);
        EXPECT_EQ(Donnees[DBSC_CoursNormalASupprimer], c.aSupprimer) << c.cas;
        EXPECT_EQ(Donnees[DBSC_CoursNormalAModifier], c.aModifier) << c.cas;
        // No kind is blocking here, so every requested teacher stays deletable even when courses
        // would disappear. The comparison is between sets, hence {P1, P2, P1} counts as two.
        EXPECT_EQ(Supprimables, TypeEnsembleCardinal(c.demandes)) << c.cas;
    }
}

TEST_F(TEssaiCours, ConseilsSelonLeGenreEtLesClassesDemandees) {
    const uint32_t conseil = Conseil({Classe, Autre});
    // P1 is attached to the council's course, so that the same council can be reached from a class
    // and from a teacher.
    Relier(CoursDuConseil(conseil), {G::Professeur, P1});
    const struct {
        const char *cas;
        G genre;
        TCardinalDynArray demandes;
        TypeEnsembleStatut forces;
        bool supprime;
    } cas[] = {
        {"une des deux classes", G::Classe, {Classe}, {}, false},
        {"toutes ses classes", G::Classe, {Classe, Autre}, {}, true},
        {"un professeur", G::Professeur, {P1}, {}, false},
        {"un professeur, conseils forcés", G::Professeur, {P1}, {ConseilDeClasse}, true},
    };
    for (const auto &c : cas) {
        Donnees.Vider();
        DonneesSuppressionCours(Supprimables, *Base, c.genre, c.demandes, false, {}, {}, c.forces,
                                Donnees, nullptr);
        // Councils are listed by council number, not by the number of their course, and each case
        // expects the council in exactly one of the two kinds. E({}) is spelled out because a bare
        // {} cannot be an arm of a conditional expression.
        EXPECT_EQ(Donnees[DBSC_ConseilDeClasseASupprimer], c.supprime ? E({conseil}) : E({}))
            << c.cas;
        EXPECT_EQ(Donnees[DBSC_ConseilDeClasseAModifier], c.supprime ? E({}) : E({conseil}))
            << c.cas;
    }
}

TEST_F(TEssaiCours, CoEnseignementPerduQuandUnSeulProfesseurReste) {
    const uint32_t c = Cours({{G::Professeur, P1}, {G::Professeur, P2}, {G::Professeur, P3}});
    // The Cours helper has no argument for co-teaching, so the flag is set on the stored row
    // afterwards.
    TypeCours cours = Base->XiCours->GetExistant(c);
    cours.CoEnseignement = true;
    Base->XiCours->Modifier(c, cours);
    // Removing one teacher of three leaves two, so co-teaching survives; removing two leaves P3
    // alone and it is lost. The course is modified rather than deleted, as P3 covers the full
    // domain.
    Recueillir(G::Professeur, {P1});
    EXPECT_TRUE(PerdantCoEnseignement.IsEmpty());
    EXPECT_EQ(Donnees[DBSC_CoursNormalAModifier], E({c}));
    Recueillir(G::Professeur, {P1, P2});
    EXPECT_EQ(PerdantCoEnseignement, E({c}));
    // A blocking change of normal courses leaves the co-teaching alone.
    Recueillir(G::Professeur, {P1, P2}, {DBSC_CoursNormalAModifier});
    EXPECT_TRUE(PerdantCoEnseignement.IsEmpty());
}

TEST_F(TEssaiCours, UnCoursASupprimerBloquantRefuseToutesSesRessourcesDemandees) {
    const uint32_t commun = Cours({{G::Professeur, P1}, {G::Professeur, P2}});
    Cours({{G::Professeur, P3}, {G::Professeur, P1}});
    // All the teachers of both courses are requested, so each course would end up empty and fall
    // under the blocking kind.
    Recueillir(G::Professeur, {P1, P2, P3}, {DBSC_CoursNormalASupprimer});
    // P1 is examined first: its first course refuses P1 and P2 at once.
    EXPECT_TRUE(Donnees[DBSC_CoursNormalASupprimer].Contains(commun));
    EXPECT_FALSE(Supprimables.Contains(P1));
    EXPECT_FALSE(Supprimables.Contains(P2));

    // For classes, the class of a listed course's part is refused too.
    Cours({{G::PartieDivision, A}, {G::Classe, Autre}});
    Recueillir(G::Classe, {Classe, Autre}, {DBSC_CoursNormalASupprimer});
    EXPECT_TRUE(Supprimables.IsEmpty());
}

TEST_F(TEssaiCours, UnCoursFilsNEstPasListeAvecSonPere) {
    const TypeEnsembleCardinal salles(Base->XiSalle->TousLesNumeros());
    TypeSalle s = Base->XiSalle->Defaut();
    s.Nom = u"S1"_s;
    const uint32_t salle = Base->XiSalle->Creer(s);
    const uint32_t pere = Cours({{G::Salle, salle}}, EnseignementNormal, 0, CoursPere);
    // The son starts as a copy of the father's row, then receives its own parentage and the
    // father's number.
    TypeCours fils = Base->XiCours->GetExistant(pere);
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = pere;
    const uint32_t f = Base->XiCours->Creer(fils);
    // Resources live in separate relation rows that the copied course row does not bring along.
    // With its own link to the room, the son would qualify for the list too, yet only the father
    // is expected.
    Relier(f, {G::Salle, salle});
    Recueillir(G::Salle, {salle});
    EXPECT_EQ(Donnees[DBSC_CoursNormalASupprimer], E({pere}));
}

TEST_F(TEssaiCours, EvaluationAvecResultatsSeulementQuandUnEleveAUnResultat) {
    // An empty pupil list makes the helper stop before the competence link, so this evaluation has
    // no result row to find.
    const uint32_t sans = Evaluation(G::Classe, Classe, 0, Debut, {});
    const uint32_t avec = Evaluation(G::Classe, Classe, 0, Debut, {Mobile});
    EXPECT_FALSE(EvaluationAvecResultats(*Base, sans));
    EXPECT_TRUE(EvaluationAvecResultats(*Base, avec));
}

// --- rooms, equipment, staff ---

struct TEssaiPersonnels : TEssaiCours {
    // Declared before Utilisateurs, so it is destroyed after the table it stores. Both go before
    // Base, which belongs to the parent fixture.
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    std::unique_ptr<TXiUtilisateur> Utilisateurs;
    TGestionBaseUtilisateursEssai *Gestion = nullptr;
    TypeEnsembleCardinal Refuses;

    void SetUp() override {
        // The cast is unchecked: it relies on the test base holding this kind of users manager.
        // Gestion only borrows the object; Base keeps it.
        Gestion = static_cast<TGestionBaseUtilisateursEssai *>(Base->GestionBaseUtilisateurs.get());
        Utilisateurs = std::make_unique<TXiUtilisateur>(*Base->XiO365);
        Utilisateurs->DeclarerReferencements();
        Stockage->AjouterTable(*Utilisateurs);
        Gestion->Utilisateurs = Utilisateurs.get();
    }
    void TearDown() override {
        // The manager outlives the table, so its pointer is cleared first; the table then leaves
        // the storage before being destroyed.
        Gestion->Utilisateurs = nullptr;
        Stockage->RetirerTable(*Utilisateurs);
    }
    uint32_t Personnel(const QString &ANom, bool AUtilisateur) {
        // A staff member who is also a user is linked in two steps: the staff row points to a copy
        // row in Base, which points to the row in the users table. A copy number of 0 means there
        // is no user.
        uint32_t copie = 0;
        if (AUtilisateur) {
            TypeUtilisateur u;
            Utilisateurs->ValeursParDefautDe(u);
            u.LoginUtilisateur = TypeLoginChiffre::Create(ANom);
            u.Nom = ANom;
            copie = Base->XiCopieUtilisateur->Creer(
                TypeCopieUtilisateur{0, ANom, u"Anne"_s, Utilisateurs->Creer(u), 0});
        }
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        p.NumeroCopieUtilisateur = copie;
        return Base->XiPersonnel->Creer(p);
    }
    void Convoquer(uint32_t AConseil, uint32_t APersonnel) {
        TypeConvocationConseil c = Base->XiConvocationConseil->Defaut();
        c.NumeroConseil = AConseil;
        c.GenreConvoque = GCC_AutrePersonnel;
        c.NumeroConvoque = APersonnel;
        Base->XiConvocationConseil->Creer(c);
    }
    void Personnels(std::initializer_list<uint32_t> ANumeros, bool AComplete,
                    TypesDonneesSuppressionRessources ABloquantes = {},
                    TypeEnsembleStatut AForces = {}) {
        // Unlike Recueillir, this helper empties none of the outputs, so a test calling it twice
        // has to allow for what the first call left.
        const TCardinalDynArray numeros(ANumeros);
        DonneesSuppressionPersonnels(Supprimables, *Base, numeros, AComplete, AForces, ABloquantes,
                                     {}, Refuses, Donnees);
    }
};

TEST_F(TEssaiPersonnels, LaSalleParDefautNEstPasAnalysee) {
    uint32_t parDefaut = 0;
    // The default room is recognised as one the table itself declares undeletable. The assertion
    // below stops the test if the base has none.
    for (const uint32_t s : Base->XiSalle->TousLesNumeros())
        if (!Base->XiSalle->ArticleSupprimable(s)) parDefaut = s;
    ASSERT_NE(parDefaut, 0u);
    // Gives the analysis something to find: if the room were examined despite being refused,
    // Donnees would not stay empty.
    Cours({{G::Salle, parDefaut}});
    const uint32_t demande[] = {parDefaut};
    DonneesSuppressionSalles(Supprimables, *Base, demande, true, {}, {},
                             DonneesIgnoreesPourBloquantes({}), Refuses, Donnees);
    EXPECT_EQ(Refuses, E({parDefaut}));
    EXPECT_TRUE(Supprimables.IsEmpty());
    EXPECT_TRUE(Donnees.EstVide());
}

TEST_F(TEssaiPersonnels, UnUtilisateurEstRefuseMaisSesDonneesSontListees) {
    // The evaluation and the summons both belong to the user, so any listed data comes from the
    // refused member and not from the deletable one.
    const uint32_t utilisateur = Personnel(u"UTIL"_s, true);
    const uint32_t simple = Personnel(u"SIMPLE"_s, false);
    const uint32_t evaluation =
        Evaluation(G::Classe, Classe, 0, Debut, {Mobile}, utilisateur, GIA_Personnel);
    const uint32_t conseil = Conseil({Classe});
    Convoquer(conseil, utilisateur);
    const struct {
        const char *cas;
        bool complete;
        TypeEnsembleCardinal evaluations, conseils;
    } cas[] = {
        {"analyse des services", false, {}, {}},
        {"analyse complète", true, E({evaluation}), E({conseil})},
    };
    // The case expecting empty lists comes first, because Donnees is not emptied between the
    // calls. A user is refused in both modes; only the complete analysis goes on to list the data.
    for (const auto &c : cas) {
        Personnels({utilisateur, simple}, c.complete);
        EXPECT_EQ(Refuses, E({utilisateur})) << c.cas;
        EXPECT_EQ(Supprimables, E({simple})) << c.cas;
        EXPECT_EQ(Donnees[DBSC_Evaluations], c.evaluations) << c.cas;
        EXPECT_EQ(Donnees[DBSC_ConseilDeClasseAModifier], c.conseils) << c.cas;
    }
}

TEST_F(TEssaiPersonnels, LesConseilsViennentDesConvocationsJamaisDesCours) {
    const uint32_t p = Personnel(u"CPE"_s, false);
    const uint32_t k1 = Conseil({Classe}), k2 = Conseil({Autre}), k3 = Conseil({Classe, Autre});
    for (const uint32_t k : {k1, k2, k3}) Convoquer(k, p);
    // A council course holding the staff member as a resource is not one of its councils.
    const uint32_t k4 = Conseil({Autre});
    Relier(CoursDuConseil(k4), {G::Personnel, p});
    // Forcing the council status sends the councils to deletion, and that kind is blocking, so the
    // staff member is refused. The three councils are still expected, which shows that the list is
    // not cut short at the first blocking one.
    Personnels({p}, false, {DBSC_ConseilDeClasseASupprimer}, {ConseilDeClasse});
    EXPECT_EQ(Donnees[DBSC_ConseilDeClasseASupprimer], E({k1, k2, k3}));
    EXPECT_TRUE(Donnees[DBSC_ConseilDeClasseAModifier].IsEmpty());
    EXPECT_TRUE(Supprimables.IsEmpty());
}

// A users base that fails when asked for its users.
class TUtilisateursEnDefaut : public TGestionBaseUtilisateursEssai {
public:
    TXiUtilisateur *TableUtilisateurs() override {
        // Throws on access to the table, so the failure occurs when a user is looked up and not
        // when the manager is installed.
        throw EExceptionArticleInexistant(u"base des utilisateurs en défaut"_s);
    }
};

TEST_F(TEssaiPersonnels, UneRequeteEnDefautLaisseCeQuiAEteRecueilli) {
    const uint32_t premier = Personnel(u"PREMIER"_s, false);
    const uint32_t second = Personnel(u"SECOND"_s, true);
    const uint32_t evaluation =
        Evaluation(G::Classe, Classe, 0, Debut, {Mobile}, premier, GIA_Personnel);
    // Keeps the original manager while another takes its place: Gestion still points to it, and
    // TearDown writes through that pointer.
    const TPtr<IGestionBaseUtilisateurs> avant = Base->GestionBaseUtilisateurs;
    Base->GestionBaseUtilisateurs = Creer<TUtilisateursEnDefaut>();
    // The order matters: premier has no user and is gathered first, then second triggers the
    // lookup that fails. EXPECT_THROW lets the test continue on failure, so the original manager
    // is put back either way.
    EXPECT_THROW(Personnels({premier, second}, true), EExceptionArticleInexistant);
    Base->GestionBaseUtilisateurs = avant;
    // The outputs hold what was gathered before the failure: a caller must not act on them.
    EXPECT_EQ(Donnees[DBSC_Evaluations], E({evaluation}));
    // The member whose lookup failed is still present, so Supprimables holds requested numbers
    // before their refusal is settled and is final only after a normal return.
    EXPECT_TRUE(Supprimables.Contains(second));
}

TEST_F(TEssaiCours, UnRecueilLaisseLaBaseCommeElleEtait) {
    // Marks, an appreciation, a course and a council give the services real data to walk through,
    // including the kinds made blocking or forced below.
    const uint32_t service = Service(Maths, P1, Classe, Groupe);
    Devoir(service, Debut + 3, {Mobile});
    Appreciation(Mobile, Classe, service, Periode1, 9);
    Cours({{G::Professeur, P1}, {G::Groupe, Groupe}, {G::PartieDivision, A}});
    Conseil({Classe});
    // Taken once, after the rows above are created, and compared after each mode, so the second
    // comparison covers both passes.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    TypeEnsembleCardinal refuses;
    const TypesDonneesSuppressionRessources bloquantes{DBSC_Notes, DBSC_CoursNormalASupprimer};
    const TypeEnsembleStatut forces{EnseignementNormal, ConseilDeClasse};
    const TCardinalDynArray professeurs{P1, P2}, groupes{Groupe}, parties{A, B, S1},
        classes{Classe, Autre}, partitions{Plain, Split}, matieres{Maths};
    for (const bool complete : {false, true}) {
        DonneesSuppressionProfesseurs(Supprimables, *Base, professeurs, complete, forces,
                                      bloquantes, {}, refuses, Donnees, PerdantCoEnseignement);
        DonneesSuppressionGroupes(Supprimables, *Base, groupes, complete, false, forces, bloquantes,
                                  {}, refuses, Donnees);
        DonneesSuppressionPartiesDeClasse(Supprimables, *Base, parties, complete, mspClasses,
                                          forces, bloquantes, {}, refuses, Donnees);
        DonneesSuppressionClasses(Supprimables, *Base, classes, complete, forces, bloquantes, {},
                                  refuses, Donnees);
        DonneesSuppressionPartitions(Supprimables, *Base, partitions, complete, forces, bloquantes,
                                     {}, refuses, Donnees);
        DonneesSuppressionMatieres(Supprimables, *Base, matieres, complete, forces, bloquantes, {},
                                   refuses, Donnees);
        // Staff are analysed with an empty request, as this test creates none and its fixture sets
        // up no users table.
        DonneesSuppressionPersonnels(Supprimables, *Base, {}, complete, forces, bloquantes, {},
                                     refuses, Donnees);
        // Difference returns a text, empty when the snapshots match, so a failure prints what
        // changed along with the mode.
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString())
            << complete;
    }
}

} // namespace
