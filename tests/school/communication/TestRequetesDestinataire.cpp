/*
 * Checks the queries that decide whom an author may write to: the people of a class or group, the
 * people and entities within his reach, and the distribution lists open to him. A fixed clock
 * places the small school on a known day, because membership and reach depend on dates. The
 * fixture adds teachers, staff and guardians who differ in class, user group, legal rank and
 * access, and the tests turn on these differences. Lists build on reach: an author sees only the
 * members of a list that he could address directly.
 */
#include "school/communication/RequetesDestinataire.h"

#include "school/HorlogeEssai.h"
#include "school/familles/FamillesEssai.h"
#include "school/requetes/PersonnelsEssai.h"

#include "school/classes/Eleve.h"
#include "school/communication/ListeDiffusion.h"
#include "school/communication/RelationListeDiffusionEntite.h"
#include "school/communication/RelationListeDiffusionIndividu.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/stages/RelationStageMaitreDeStage.h"
#include "school/stages/Stage.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using GI = TypeGenreInternetIndividu;
using GE = TypeGenreInternetEntite;

// The small school of ElevesEssai seen on Thursday 20 September 2018 (6A: Anne, David; 6B:
// Bruno, Chloé; Emma in no class, attached to 6A). Martin is 6A's principal teacher, Petit
// teaches nothing; Admin is in the administrators' group, Durand in none.
struct TDestinatairesEssai : TPersonnelsEssai {
    TRequetesDestinataire *Q = nullptr;
    std::unique_ptr<THorlogeEssai> Horloge;
    uint32_t Martin = 0, Petit = 0, Admin = 0, Durand = 0;
    // Anne's legal guardian with access, David's without, Emma's of rank 0 with access,
    // Chloé's with access.
    uint32_t ParentAnne = 0, ParentDavid = 0, OncleEmma = 0, ParentChloe = 0;

    void SetUp() override {
        // The parent goes first: what follows uses its classes, pupils and year bounds.
        TPersonnelsEssai::SetUp();
        Q = Base->RequetesDestinataire;
        // Noon on the reference day: the whole part is the date and 0.5 is half a day.
        Horloge = std::make_unique<THorlogeEssai>(J(2018, 9, 20) + 0.5);
        Martin = CreerProfesseurEssai(*Base, u"Martin"_s);
        Petit = CreerProfesseurEssai(*Base, u"Petit"_s);
        // This is the only link made here between Martin and 6A, and it is enough for the class,
        // its pupils and their guardians to count as his. Petit gets none, so he stands for a
        // teacher without classes.
        Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, Martin});
        // Admin belongs to a user group and Durand to none, hence the 0: mode 2 of
        // IndividusAccessibles keeps only the first.
        Admin = Personnel(u"Admin"_s, Utilisateur(u"admin"_s, Groupe(OCGU_Admin, 501)));
        Durand = Personnel(u"Durand"_s, Utilisateur(u"durand"_s, 0));
        // Emma has no class of her own, so she counts for 6A only in queries that include attached
        // pupils.
        Base->XiRelationEleveClasseRattachement->Creer(
            TypeRelationEleveClasseRattachement{0, Emma, A, Debut, Fin});
        // Zeller is created before Blanc, so a list of guardians by name differs from one by
        // number, which ListesDeDiffusion relies on.
        ParentAnne = Responsable(u"Zeller"_s, Anne, 1, true);
        ParentDavid = Responsable(u"Dupont"_s, David, 1, false);
        OncleEmma = Responsable(u"Oncle"_s, Emma, 0, true);
        ParentChloe = Responsable(u"Blanc"_s, Chloe, 2, true);
    }
    // ARang 0 means not a legal guardian, 1 or 2 a legal one; AAcces is a separate right, so each
    // can be set without the other. Returns the guardian's number, not that of the link.
    uint32_t Responsable(const QString &ANom, uint32_t AEleve, uint32_t ARang, bool AAcces) {
        const uint32_t r = CreerResponsableEssai(*Base, ANom);
        TypeRelationEleveResponsable l{};
        l.NumeroEleve = AEleve;
        l.NumeroResponsable = r;
        l.ResponsableLegal = ARang;
        l.AccesEspaceParents = AAcces;
        Base->XiRelationEleveResponsable->Creer(l);
        return r;
    }
    uint32_t Inspecteur(const QString &ANom) {
        TypeInspecteurPedagogique i;
        Base->XiInspecteurPedagogique->ValeursParDefautDe(i);
        i.Nom = ANom;
        i.NumeroAuthentifiant = i.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiInspecteurPedagogique->Creer(i);
    }
    // The company is created before the master, who needs its number. No internship is made here,
    // so a test that wants a link to a pupil adds it through XiRelationStageMaitreDeStage.
    uint32_t MaitreDeStage(const QString &ANom) {
        TypeEntreprise e;
        Base->XiEntreprise->ValeursParDefautDe(e);
        e.RaisonSociale = ANom;
        TypeMaitreDeStage r;
        Base->XiMaitreDeStage->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroEntreprise = Base->XiEntreprise->Creer(e);
        r.NumeroAuthentifiant = Base->CreerAuthentifiant(ANom + u"1"_s);
        r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom + u"2"_s);
        return Base->XiMaitreDeStage->Creer(r);
    }
    // AModifier works on a copy, and the pupil changes only when Modifier stores it. AEleve must
    // exist, as the result of Get is dereferenced.
    template <class F> void ModifierEleve(uint32_t AEleve, F AModifier) {
        TypeEleve e = *Base->XiEleve->Get(AEleve);
        AModifier(e);
        Base->XiEleve->Modifier(AEleve, e);
    }
    // The owner is always recorded as a teacher, so AProprietaire has to be a teacher's number.
    uint32_t Liste(const QString &ANom, uint32_t AProprietaire, bool APublique) {
        return Base->XiListeDiffusion->Creer(
            TypeListeDiffusion{0, ANom, GIA_Professeur, AProprietaire, APublique});
    }
    // The two overloads are told apart by the type of the kind: GI adds one person, GE adds a
    // whole class or group as a single entry.
    void Membre(uint32_t AListe, GI AGenre, uint32_t AIndividu) {
        Base->XiRelationListeDiffusionIndividu->Creer(
            TypeRelationListeDiffusionIndividu{0, AListe, AGenre, AIndividu});
    }
    void Membre(uint32_t AListe, GE AGenre, uint32_t AEntite) {
        Base->XiRelationListeDiffusionEntite->Creer(
            TypeRelationListeDiffusionEntite{0, AListe, AGenre, AEntite, {}});
    }
    TCardinalDynArray Accessibles(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre, GI AKind,
                                  bool ASansRestriction = false, uint8_t AMode = 0) const {
        return Q->IndividusAccessibles(AAuteur, AGenre, AKind, ASansRestriction, AMode);
    }
};

// Sorts its own copy. Expected values go through it where the query answers in ascending number
// order, so a case need not assume which record has the lower number.
TCardinalDynArray Tries(TCardinalDynArray A) {
    std::sort(A.begin(), A.end());
    return A;
}
} // namespace

// The people of a class or group at the reference day, by kind.
TEST_F(TDestinatairesEssai, IndividusDEntite) {
    // The guardian cases follow two rules: kind ParentEleve keeps a pupil as soon as a guardian
    // has access, while kind Parent also asks for a legal rank, so Emma's uncle at rank 0 drops
    // out and only ParentAnne is left. An unknown entity kind or class gives an empty list, not an
    // error.
    const struct {
        const char *nom;
        uint32_t entite;
        GE genreEntite;
        GI genre;
        TCardinalDynArray attendus;
    } cas[] = {
        {"élèves de 6A", A, GE::InternetEntite_Classe, GI::InternetIndividu_Eleve, {Anne, David}},
        {"élèves de 6A et rattachés",
         A,
         GE::InternetEntite_ClasseAvecElevesRattaches,
         GI::InternetIndividu_Eleve,
         {Anne, David, Emma}},
        {"élèves du groupe",
         G,
         GE::InternetEntite_Groupe,
         GI::InternetIndividu_Eleve,
         {Anne, Bruno, Chloe, David}},
        // David's only guardian has no access; Emma's has, though not legal.
        {"élèves pour leurs parents",
         A,
         GE::InternetEntite_ClasseAvecElevesRattaches,
         GI::InternetIndividu_ParentEleve,
         {Anne, Emma}},
        {"parents légaux avec accès",
         A,
         GE::InternetEntite_ClasseAvecElevesRattaches,
         GI::InternetIndividu_Parent,
         {ParentAnne}},
        {"parents de 6B", B, GE::InternetEntite_Classe, GI::InternetIndividu_Parent, {ParentChloe}},
        {"équipe de 6A", A, GE::InternetEntite_Classe, GI::InternetIndividu_Professeur, {Martin}},
        {"équipe de 6A et rattachés",
         A,
         GE::InternetEntite_ClasseAvecElevesRattaches,
         GI::InternetIndividu_Professeur,
         {Martin}},
        {"maîtres de stage", A, GE::InternetEntite_Classe, GI::InternetIndividu_MaitreDeStage, {}},
        {"inspecteurs", A, GE::InternetEntite_Classe, GI::InternetIndividu_Inspecteur, {}},
        {"sans maître de stage",
         A,
         GE::InternetEntite_Classe,
         GI::InternetIndividu_MaitreDeStageEleve,
         {}},
        // Bruno's internship has a master, Chloé has none.
        {"élèves pour leur maître de stage",
         B,
         GE::InternetEntite_Classe,
         GI::InternetIndividu_MaitreDeStageEleve,
         {Bruno}},
        {"genre d'entité inconnu", A, GE(7), GI::InternetIndividu_Eleve, {}},
        {"classe absente", 999, GE::InternetEntite_Classe, GI::InternetIndividu_Eleve, {}},
    };
    // Anne is already in 6A and now attached to it as well; the cases with attached pupils must
    // still list her once.
    Base->XiRelationEleveClasseRattachement->Creer(
        TypeRelationEleveClasseRattachement{0, Anne, A, Debut, Fin});
    // Roux is tied to 6B through Bruno's internship, so the cases for 6A stay empty even though a
    // master exists.
    const uint32_t roux = MaitreDeStage(u"Roux"_s);
    TypeStage stage;
    Base->XiStage->ValeursParDefautDe(stage);
    stage.NumeroEleve = Bruno;
    Base->XiRelationStageMaitreDeStage->Creer(
        TypeRelationStageMaitreDeStage{0, Base->XiStage->Creer(stage), roux, QString(), 1});
    // With an inspector in the base, the empty answer for 6A means that a class does not lead to
    // inspectors.
    Inspecteur(u"Lefevre"_s);
    for (const auto &c : cas)
        EXPECT_EQ(Q->IndividusDEntite(c.entite, c.genreEntite, c.genre), c.attendus) << c.nom;
}

TEST_F(TDestinatairesEssai, IndividusAccessibles) {
    // Roux has no internship here and still appears in mode 0: masters are not looked up through
    // pupils.
    const uint32_t roux = MaitreDeStage(u"Roux"_s);
    const uint32_t lefevre = Inspecteur(u"Lefevre"_s), aubert = Inspecteur(u"Aubert"_s);
    const TCardinalDynArray tousEleves = {Anne, Bruno, Chloe, David, Emma};
    // A teacher reaches the pupils of his classes, {Anne, David} for Martin, and none without a
    // class; sansRestriction or a staff author opens the whole school, Emma included. Guardians
    // need neither access nor legal rank here, unlike in IndividusDEntite: ParentDavid counts for
    // Martin, and Durand also gets OncleEmma. Mode 2 narrows staff to those in a user group and
    // returns no internship master.
    const struct {
        const char *nom;
        uint32_t auteur;
        TypeGenreIndividuAuteur genreAuteur;
        GI genre;
        bool sansRestriction;
        uint8_t mode;
        TCardinalDynArray attendus;
    } cas[] = {
        {"élèves des classes du professeur",
         Martin,
         GIA_Professeur,
         GI::InternetIndividu_Eleve,
         false,
         0,
         {Anne, David}},
        {"professeur sans classe", Petit, GIA_Professeur, GI::InternetIndividu_Eleve, false, 0, {}},
        {"professeur avec le droit", Petit, GIA_Professeur, GI::InternetIndividu_Eleve, true, 0,
         tousEleves},
        {"personnel", Durand, GIA_Personnel, GI::InternetIndividu_Eleve, false, 0, tousEleves},
        // Bruno was in 6A in the first week: the class's guardians over the year.
        {"parents des classes du professeur", Martin, GIA_Professeur, GI::InternetIndividu_Parent,
         false, 0, Tries({ParentAnne, ParentDavid})},
        {"tous les parents", Durand, GIA_Personnel, GI::InternetIndividu_Parent, false, 0,
         Tries({ParentAnne, ParentDavid, OncleEmma, ParentChloe})},
        {"professeurs réels",
         Durand,
         GIA_Personnel,
         GI::InternetIndividu_Professeur,
         false,
         0,
         {Martin, Petit}},
        {"tous les personnels",
         Martin,
         GIA_Professeur,
         GI::InternetIndividu_Personnel,
         false,
         0,
         {Admin, Durand}},
        {"personnels des groupes",
         Martin,
         GIA_Professeur,
         GI::InternetIndividu_Personnel,
         false,
         2,
         {Admin}},
        {"maîtres de stage",
         Martin,
         GIA_Professeur,
         GI::InternetIndividu_MaitreDeStage,
         false,
         0,
         {roux}},
        {"maîtres de stage en mode 2",
         Durand,
         GIA_Personnel,
         GI::InternetIndividu_MaitreDeStage,
         false,
         2,
         {}},
        {"tous les inspecteurs", Martin, GIA_Professeur, GI::InternetIndividu_Inspecteur, false, 0,
         Tries({lefevre, aubert})},
        {"élèves pour leurs parents",
         Durand,
         GIA_Personnel,
         GI::InternetIndividu_ParentEleve,
         false,
         0,
         {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Accessibles(c.auteur, c.genreAuteur, c.genre, c.sansRestriction, c.mode),
                  c.attendus)
            << c.nom;
}

// After the year, pupils are taken at its last date, their guardians through today.
TEST_F(TDestinatairesEssai, EteApresLAnnee) {
    // Today becomes Fin + 4, and Chloé leaves on Fin + 2. Pupils are taken at DateDeReference,
    // which stays at Fin, so she is still listed; guardians are taken at today's date, after her
    // departure, so hers is gone while Anne's stays.
    Horloge->Regler(Fin + 4.5);
    ModifierEleve(Chloe, [&](TypeEleve &e) { e.DateSortieEtablissement = Fin + 2; });
    EXPECT_EQ(Q->DateDeReference(), Fin);
    const TCardinalDynArray eleves = Accessibles(Durand, GIA_Personnel, GI::InternetIndividu_Eleve);
    EXPECT_TRUE(eleves.contains(Chloe));
    const TCardinalDynArray parents =
        Accessibles(Durand, GIA_Personnel, GI::InternetIndividu_Parent);
    EXPECT_FALSE(parents.contains(ParentChloe));
    EXPECT_TRUE(parents.contains(ParentAnne));

    // Before she leaves, her guardian is addressable.
    Horloge->Regler(Fin + 1.5);
    EXPECT_TRUE(
        Accessibles(Durand, GIA_Personnel, GI::InternetIndividu_Parent).contains(ParentChloe));
}

TEST_F(TDestinatairesEssai, EntitesAccessibles) {
    // The right lifts a teacher's limit to his own classes, and a staff author has no such limit.
    // For classes with attached pupils the answer is empty, even for staff.
    EXPECT_EQ(Q->EntitesAccessibles(Martin, GIA_Professeur, GE::InternetEntite_Classe, false),
              TCardinalDynArray{A});
    EXPECT_EQ(Q->EntitesAccessibles(Petit, GIA_Professeur, GE::InternetEntite_Groupe, false),
              TCardinalDynArray{});
    EXPECT_EQ(Q->EntitesAccessibles(Petit, GIA_Professeur, GE::InternetEntite_Classe, true),
              Tries({A, B}));
    EXPECT_EQ(Q->EntitesAccessibles(Durand, GIA_Personnel, GE::InternetEntite_Groupe, false),
              TCardinalDynArray{G});
    EXPECT_EQ(Q->EntitesAccessibles(Durand, GIA_Personnel,
                                    GE::InternetEntite_ClasseAvecElevesRattaches, false),
              TCardinalDynArray{});
}

// A list's members the author may address, in name order; the lists he may use.
TEST_F(TDestinatairesEssai, ListesDeDiffusion) {
    // This list is private and filled out of order, Chloé before Anne and B before A, so the
    // ordered answers below cannot come from insertion order.
    const uint32_t siens = Liste(u"Parents"_s, Martin, false);
    Membre(siens, GI::InternetIndividu_Parent, ParentAnne);
    Membre(siens, GI::InternetIndividu_Parent, ParentChloe);
    Membre(siens, GI::InternetIndividu_Eleve, Chloe);
    Membre(siens, GI::InternetIndividu_Eleve, Anne);
    Membre(siens, GI::InternetIndividu_Eleve, David);
    Membre(siens, GE::InternetEntite_Classe, B);
    Membre(siens, GE::InternetEntite_Classe, A);

    // Chloé's guardian is outside Martin's classes.
    EXPECT_EQ(Q->IndividusAccessiblesDeListe(siens, Martin, GIA_Professeur,
                                             GI::InternetIndividu_Parent, false, 0),
              TypeListeCardinal{ParentAnne});
    // By name: Blanc before Zeller.
    EXPECT_EQ(Q->IndividusAccessiblesDeListe(siens, Durand, GIA_Personnel,
                                             GI::InternetIndividu_Parent, false, 0),
              (TypeListeCardinal{ParentChloe, ParentAnne}));
    EXPECT_EQ(Q->IndividusAccessiblesDeListe(siens, Durand, GIA_Personnel,
                                             GI::InternetIndividu_Eleve, false, 0),
              (TypeListeCardinal{Anne, Chloe, David}));
    EXPECT_EQ(Q->IndividusAccessiblesDeListe(siens, Durand, GIA_Personnel,
                                             GI::InternetIndividu_ParentEleve, false, 0)
                  .Count(),
              0);
    // Reach filters entities as it does people: the list holds B and A, but only A is Martin's,
    // while Durand gets both.
    EXPECT_EQ(Q->EntitesAccessiblesDeListe(siens, Martin, GIA_Professeur, GE::InternetEntite_Classe,
                                           false),
              TypeListeCardinal{A});
    EXPECT_EQ(Q->EntitesAccessiblesDeListe(siens, Durand, GIA_Personnel, GE::InternetEntite_Classe,
                                           false),
              (TypeListeCardinal{A, B}));

    // Petit's own list with nothing he may reach is his; Martin's public one of the same
    // content is not; public ones holding a teacher he may reach are, or his class.
    const uint32_t videPourPetit = Liste(u"Chloé"_s, Petit, false);
    Membre(videPourPetit, GI::InternetIndividu_Eleve, Chloe);
    const uint32_t publiqueHors = Liste(u"Chloé"_s, Martin, true);
    Membre(publiqueHors, GI::InternetIndividu_Eleve, Chloe);
    const uint32_t publiqueProf = Liste(u"Collègues"_s, Martin, true);
    Membre(publiqueProf, GI::InternetIndividu_Professeur, Martin);
    const uint32_t publiqueClasse = Liste(u"6A"_s, Martin, true);
    Membre(publiqueClasse, GE::InternetEntite_Classe, A);

    // A list is usable when it holds someone within reach. Chloé is out of Petit's reach until the
    // right is given, so the same list goes from false to true.
    EXPECT_FALSE(Q->ListeDiffusionUtilisable(videPourPetit, Petit, GIA_Professeur, false, 0));
    EXPECT_TRUE(Q->ListeDiffusionUtilisable(videPourPetit, Petit, GIA_Professeur, true, 0));
    // publiqueClasse stays out because Petit has no class. siens is missing here and also with the
    // right, as it is private and belongs to Martin.
    EXPECT_EQ(Q->ListesDiffusionAccessibles(Petit, GIA_Professeur, false, 0),
              Tries({videPourPetit, publiqueProf}));
    // With the right, every list that holds anyone.
    EXPECT_EQ(Q->ListesDiffusionAccessibles(Petit, GIA_Professeur, true, 0),
              Tries({videPourPetit, publiqueHors, publiqueProf, publiqueClasse}));
    // publiqueHors holds only Chloé, outside Martin's reach, but he owns it.
    EXPECT_EQ(Q->ListesDiffusionAccessibles(Martin, GIA_Professeur, false, 0),
              Tries({siens, publiqueHors, publiqueProf, publiqueClasse}));
    // siens is private, so Durand does not get it, although he could reach the people in it.
    EXPECT_EQ(Q->ListesDiffusionAccessibles(Durand, GIA_Personnel, false, 0),
              Tries({publiqueHors, publiqueProf, publiqueClasse}));
    EXPECT_FALSE(Q->ListeDiffusionUtilisable(999, Durand, GIA_Personnel, true, 0));
}
