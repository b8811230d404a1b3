/*
 * Checks the agenda queries: which events and class councils a person sees, who may change an
 * event, who receives it, and which half-days are worked. Each test starts from its own fixture,
 * whose SetUp takes the query object from the base, fixes the clock and creates two staff members
 * and two teachers. The test then adds its rows through the fixture's helpers and asks Q. Where
 * several inputs exercise one rule, they sit in a local table and a loop compares each answer,
 * printing the case on failure. The fixed clock decides which council sessions already count as
 * published.
 */
#include "school/agenda/RequetesAgenda.h"

#include "school/HorlogeEssai.h"
#include "school/familles/FamillesEssai.h"
#include "school/requetes/PersonnelsEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/cours/EtatCours.h"
#include "school/cours/JourDeCycle.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/types/Conseil.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The small school of ElevesEssai (6A: Anne, David at the year's end; 6B: Bruno, Chloé),
// seen on Friday 21 September 2018, with a users base whose administrators' group holds
// the staff member Admin; Durand is staff outside it.
struct TRequetesAgendaEssai : TPersonnelsEssai {
    // Borrowed from Base in SetUp and not deleted by the fixture.
    TRequetesAgenda *Q = nullptr;
    // A member, so that the fixed time lasts as long as the fixture; a local in SetUp would be
    // destroyed before the test body asks anything.
    std::unique_ptr<THorlogeEssai> Horloge;
    uint32_t Admin = 0, Durand = 0, Prof = 0, AutreProf = 0;

    void SetUp() override {
        // Must run first, since the lines below already use Base and its helpers to create rows.
        TPersonnelsEssai::SetUp();
        Q = Base->RequetesAgenda;
        // The added half day sets the clock to noon. With this date, a publication on 10 September
        // is past and one on 25 September is still to come.
        Horloge = std::make_unique<THorlogeEssai>(J(2018, 9, 21) + 0.5);
        // The nested calls create the group, then a user in it, then the staff member bound to
        // that user. Durand gets a user with group 0 instead, so he is staff without administrator
        // rights.
        Admin = Personnel(u"Admin"_s, Utilisateur(u"admin"_s, Groupe(OCGU_Admin, 501)));
        Durand = Personnel(u"Durand"_s, Utilisateur(u"durand"_s, 0));
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"P"_s));
        AutreProf = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"P"_s));
    }
    // The defaults give a published event whose author is teacher number 0, so tests about dates
    // or recipients need to pass only dates. Start and end are stored as given, without a check on
    // their order.
    uint32_t Evenement(TDateTime ADebut, TDateTime AFin, bool APublie = true,
                       TypeGenreIndividuAuteur AGenre = GIA_Professeur, uint32_t AAuteur = 0) {
        TypeInternetEvenement r;
        // Fills the fields this helper does not set. It has to come before the assignments, or it
        // would overwrite them.
        Base->XiInternetEvenement->ValeursParDefautDe(r);
        r.Titre = u"Sortie"_s;
        r.DateHeureDebut = ADebut;
        r.DateHeureFin = AFin;
        r.Publie = APublie;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AAuteur;
        return Base->XiInternetEvenement->Creer(r);
    }
    // Addresses an event to a class or group as a whole; ADestinataire says which kind of person
    // linked to that entity receives it. One event may carry several such rows.
    void PourEntite(uint32_t AEvenement, TypeGenreInternetEntite AGenre, uint32_t AEntite,
                    TypeGenreInternetIndividu ADestinataire) {
        Base->XiInternetEvenementDestinataireEntite->Creer(
            TypeInternetEvenementDestinataireEntite{0, AEvenement, AGenre, AEntite, ADestinataire});
    }
    void PourIndividu(uint32_t AEvenement, TypeGenreInternetIndividu AGenre, uint32_t AIndividu) {
        TypeInternetEvenementDestinataireIndividu r{};
        r.NumeroEvenement = AEvenement;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        Base->XiInternetEvenementDestinataireIndividu->Creer(r);
    }
    // Creates one relation for each pupil, all with the same rank and access. A rank of 0 makes
    // the person a non-legal guardian, and AAcces false withholds the parents' space.
    uint32_t Responsable(const QString &ANom, std::initializer_list<uint32_t> AEleves,
                         uint32_t ARang = 1, bool AAcces = true) {
        const uint32_t r = CreerResponsableEssai(*Base, ANom);
        for (const uint32_t e : AEleves) {
            TypeRelationEleveResponsable l{};
            l.NumeroEleve = e;
            l.NumeroResponsable = r;
            l.ResponsableLegal = ARang;
            l.AccesEspaceParents = AAcces;
            Base->XiRelationEleveResponsable->Creer(l);
        }
        return r;
    }
};

} // namespace

// The event's days against the range's bounds, times kept on the range's side.
TEST_F(TRequetesAgendaEssai, EvenementChevauchePeriode) {
    const TDateTime mars = J(2019, 3, 10);
    const uint32_t soiree = Evenement(mars + 18.0 / 24, mars + 20.0 / 24);
    // Ends a day before it starts, so it overlaps no range, not even the 20-day one that surrounds
    // it.
    const uint32_t inverse = Evenement(mars + 1, mars);
    // Runs from 7 to 13 March, both days included.
    const uint32_t semaine = Evenement(mars - 3, mars + 3);
    struct Cas {
        uint32_t evenement;
        TDateTime debut, fin;
        bool chevauche;
    };
    // Only the event's days count: the evening of 10 March matches a range made of midnight on 10
    // March alone. Bounds are inclusive, so a range ending on 7 March touches the week. The range
    // keeps its times: starting at noon on 13 March, it is already past the week's last day, taken
    // at midnight.
    const std::vector<Cas> cas = {
        {soiree, mars, mars, true},
        {soiree, mars + 0.5, mars + 0.6, false}, // 12:00 to 14:24 holds neither day
        {soiree, mars - 2, mars - 1, false},
        {soiree, mars + 1, mars + 2, false},
        {semaine, mars, mars, true}, // the range inside the event
        {semaine, mars - 10, mars - 3, true},
        {semaine, mars + 3.5, mars + 5, false},
        {inverse, mars - 10, mars + 10, false},
        {999, mars - 10, mars + 10, false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q->EvenementChevauchePeriode(c.evenement, c.debut, c.fin), c.chevauche)
            << c.evenement << " " << c.debut << " " << c.fin;
}

// Entity recipients match the person's classes and groups for recipients of his own kind.
TEST_F(TRequetesAgendaEssai, EvenementsPubliesParEntite) {
    // All events share one day, so only recipients and publication can tell them apart.
    const TDateTime jour = J(2018, 9, 20);
    const uint32_t pourParentsA = Evenement(jour, jour);
    const uint32_t pourParentsB = Evenement(jour, jour);
    const uint32_t pourElevesA = Evenement(jour, jour);
    const uint32_t pourGroupe = Evenement(jour, jour);
    const uint32_t nonPublie = Evenement(jour, jour, false);
    const uint32_t pourParentsParEleve = Evenement(jour, jour);
    PourEntite(pourParentsA, InternetEntite_Classe, A, InternetIndividu_Parent);
    PourEntite(pourParentsB, InternetEntite_ClasseAvecElevesRattaches, B, InternetIndividu_Parent);
    PourEntite(pourElevesA, InternetEntite_Classe, A, InternetIndividu_Eleve);
    PourEntite(pourGroupe, InternetEntite_Groupe, G, InternetIndividu_Eleve);
    PourEntite(nonPublie, InternetEntite_Classe, A, InternetIndividu_Eleve);
    // A second entity row on the same event. Anne must still get the event once, and an inspector
    // must get nothing despite being the kind named here.
    PourEntite(pourElevesA, InternetEntite_Classe, A, InternetIndividu_Inspecteur);
    PourEntite(pourParentsParEleve, InternetEntite_Classe, B, InternetIndividu_ParentEleve);

    // With one child in each class, this parent must receive the events for parents of 6A and of
    // 6B.
    const uint32_t parent = Responsable(u"Parent"_s, {Anne, Chloe});
    const uint32_t nonLegal = Responsable(u"Oncle"_s, {Anne}, 0);
    // Gives Bruno a guardian without access, so the lookup of parents through him finds nobody.
    Responsable(u"Tante"_s, {Bruno}, 1, false);
    struct Cas {
        const char *nom;
        uint32_t numero;
        TypeGenreInternetIndividu genre;
        TCardinalDynArray evenements;
    };
    // The parent's list leaves out pourParentsParEleve, because Parent and ParentEleve are
    // separate recipient kinds. For ParentEleve the number is the pupil's and only that pupil's
    // class counts: Anne does not get the 6B event, although her parent also has Chloé there.
    // Anne's own list also shows that the unpublished event is dropped.
    const std::vector<Cas> cas = {
        {"parent de deux classes", parent, InternetIndividu_Parent, {pourParentsA, pourParentsB}},
        {"responsable non légal", nonLegal, InternetIndividu_Parent, {}},
        {"élève de 6A", Anne, InternetIndividu_Eleve, {pourElevesA, pourGroupe}},
        {"élève de 6B par sa partie du groupe", Bruno, InternetIndividu_Eleve, {pourGroupe}},
        {"élève sans classe", Emma, InternetIndividu_Eleve, {}},
        {"parent vu par son élève", Chloe, InternetIndividu_ParentEleve, {pourParentsParEleve}},
        {"élève sans parent avec accès", Bruno, InternetIndividu_ParentEleve, {}},
        {"parent vu par un élève d'une autre classe", Anne, InternetIndividu_ParentEleve, {}},
        {"inspecteur", 1, InternetIndividu_Inspecteur, {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q->EvenementsPubliesParEntitePourIndividu(c.numero, c.genre), c.evenements)
            << c.nom;
}

// The author, or a staff administrator; the three variants filter on publication.
TEST_F(TRequetesAgendaEssai, Modification) {
    const TDateTime jour = J(2018, 9, 20);
    const uint32_t publie = Evenement(jour, jour, true, GIA_Professeur, Prof);
    const uint32_t brouillon = Evenement(jour, jour, false, GIA_Professeur, Prof);
    struct Cas {
        uint32_t numero;
        TypeGenreIndividuAuteur genre;
        uint32_t evenement;
        bool peut;
    };
    // An author is matched by number and kind. The administrator is accepted even for event 999,
    // which does not exist, whereas a teacher needs an existing event of his own.
    const std::vector<Cas> cas = {
        {Prof, GIA_Professeur, publie, true},   {AutreProf, GIA_Professeur, publie, false},
        {Admin, GIA_Personnel, publie, true},   {Admin, GIA_Personnel, 999, true},
        {Durand, GIA_Personnel, publie, false}, {Prof, GIA_Professeur, 999, false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q->PeutModifierEvenement(c.numero, c.genre, c.evenement), c.peut)
            << c.numero << " " << c.genre << " " << c.evenement;

    // The published event comes first, so first(1) below is a list without any draft: the
    // published variant accepts it and the unpublished one refuses it.
    const uint32_t evenements[] = {publie, brouillon};
    const uint64_t prof = IndividuAgenda(Prof, GIA_Professeur);
    const uint64_t autre = IndividuAgenda(AutreProf, GIA_Professeur);
    EXPECT_TRUE(Q->AuMoinsUnEvenementModifiable(evenements, prof));
    EXPECT_FALSE(Q->AuMoinsUnEvenementModifiable(evenements, autre));
    EXPECT_TRUE(Q->AuMoinsUnEvenementPublieModifiable(std::span(evenements).first(1), prof));
    EXPECT_FALSE(Q->AuMoinsUnEvenementNonPublieModifiable(std::span(evenements).first(1), prof));
    EXPECT_TRUE(Q->AuMoinsUnEvenementNonPublieModifiable(evenements, prof));
    // An empty list holds nothing to change, even for an author.
    EXPECT_FALSE(Q->AuMoinsUnEvenementModifiable({}, prof));
}

TEST_F(TRequetesAgendaEssai, Destinataires) {
    const TDateTime jour = J(2018, 9, 20);
    const uint32_t e = Evenement(jour, jour), seul = Evenement(jour, jour),
                   vide = Evenement(jour, jour);
    // Chloé is added before Anne, yet the expected list starts with Anne: the result does not
    // follow insertion order.
    PourIndividu(e, InternetIndividu_Eleve, Chloe);
    PourIndividu(e, InternetIndividu_Eleve, Anne);
    PourIndividu(e, InternetIndividu_Personnel, Durand);
    PourEntite(seul, InternetEntite_Classe, A, InternetIndividu_Eleve);
    EXPECT_EQ(Q->IndividusDestinatairesDEvenement(e, InternetIndividu_Eleve),
              (TCardinalDynArray{Anne, Chloe}));
    // Admin has no recipient row, but administrators are added to the staff recipients, even for
    // the event without recipients below. The parents' list gets no such addition.
    EXPECT_EQ(Q->IndividusDestinatairesDEvenement(e, InternetIndividu_Personnel),
              (TCardinalDynArray{Admin, Durand}));
    EXPECT_EQ(Q->IndividusDestinatairesDEvenement(vide, InternetIndividu_Personnel),
              TCardinalDynArray{Admin});
    EXPECT_TRUE(Q->IndividusDestinatairesDEvenement(e, InternetIndividu_Parent).isEmpty());
    // One row of either sort is enough, individual or entity. The administrators added above do
    // not count, so vide has no recipients.
    EXPECT_TRUE(Q->EvenementADesDestinataires(e));
    EXPECT_TRUE(Q->EvenementADesDestinataires(seul));
    EXPECT_FALSE(Q->EvenementADesDestinataires(vide));
}

// Monday to Friday worked, Wednesday afternoon free.
TEST_F(TRequetesAgendaEssai, DemiJourneesOuvrees) {
    // Without any cycle day, no half-day is worked.
    EXPECT_EQ(Q->DemiJourneesOuvrees(), TypeDemiJourneesOuvrees{});
    for (int32_t jour = 0; jour < 5; ++jour)
        Base->XiJourDeCycle->Creer(TypeJourDeCycle{
            // The set holds the half-days that are free, so an empty set means a full working day;
            // day 2 is Wednesday.
            0,
            jour,
            false,
            jour == 2 ? TypeSetDemiJournee{TypeDemiJournee::ApresMidi} : TypeSetDemiJournee{},
            false,
            {}});
    // The query has already answered once for an empty cycle, so this call stands between adding
    // the days and asking again.
    Invalider();
    const TypeDemiJourneesOuvrees r = Q->DemiJourneesOuvrees();
    // Index 0 is Monday and each pair is morning, then afternoon. Saturday and Sunday have no row
    // and so are not worked.
    const TypeDemiJourneesOuvrees attendu = {{{true, true},
                                              {true, true},
                                              {true, false},
                                              {true, true},
                                              {true, true},
                                              {false, false},
                                              {false, false}}};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(r[i], attendu[i]) << i;
}

// Convened persons see a council once its session is published; staff administrators see
// every council of the range.
TEST_F(TRequetesAgendaEssai, ConseilsVisibles) {
    // Both sessions cover the same days and differ only in publication date, on either side of the
    // clock's 21 September.
    const uint32_t publiee =
        CreerSessionConseil(*Base, J(2018, 9, 17), J(2018, 9, 21),
                            [](auto &r) { r.DatePublicationDorvane = J(2018, 9, 10); });
    const uint32_t future = CreerSessionConseil(*Base, J(2018, 9, 17), J(2018, 9, 21), [](auto &r) {
        r.DatePublicationDorvane = J(2018, 9, 25);
    });
    const uint32_t k1 = CreerConseil(*Base, publiee, 1, Pose);
    const uint32_t k2 = CreerConseil(*Base, future, 1, Pose);
    // Both councils convene the same people, so a difference in visibility can come only from the
    // session. The teacher is attached through the council's course, the pupil and Durand through
    // convocation rows.
    for (const uint32_t k : {k1, k2}) {
        LierAuCours(*Base, Base->XiConseilDeClasse->GetNumeroCours(k),
                    TypeGenreRessource::Professeur, Prof);
        Base->XiConvocationConseil->Creer(TypeConvocationConseil{0, k, GCC_Eleve, Anne, false});
        Base->XiConvocationConseil->Creer(
            TypeConvocationConseil{0, k, GCC_AutrePersonnel, Durand, false});
    }
    const TDateTime debut = J(2018, 9, 1), fin = J(2018, 9, 30);
    struct Cas {
        uint64_t individu;
        TCardinalDynArray conseils;
    };
    // Each key packs a number with a kind, and both must match: Anne's number read as a guardian
    // or an inspector gives nothing. Durand, convened but no administrator, gets k1 only, while
    // Admin gets k2 before its publication without being convened.
    const std::vector<Cas> cas = {
        {IndividuAgenda(Admin, GIA_Personnel), {k1, k2}},
        {IndividuAgenda(Durand, GIA_Personnel), {k1}},
        {IndividuAgenda(Prof, GIA_Professeur), {k1}},
        {IndividuAgenda(AutreProf, GIA_Professeur), {}},
        {IndividuAgenda(Anne, GIA_Eleve), {k1}},
        {IndividuAgenda(Anne, GIA_Responsable), {}},
        {IndividuAgenda(Anne, GIA_Inspecteur), {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q->ConseilsVisiblesPourIndividu(c.individu, debut, fin), c.conseils)
            << NumeroIndividuAgenda(c.individu) << " " << GenreIndividuAgenda(c.individu);
    // Administrators are still bound by the range: no session falls in October.
    EXPECT_TRUE(Q->ConseilsVisiblesPourIndividu(IndividuAgenda(Admin, GIA_Personnel),
                                                J(2018, 10, 1), J(2018, 10, 31))
                    .isEmpty());
    // These lists split the people convened to k1 by kind. A kind nobody was convened under, or an
    // unknown council, gives an empty list.
    EXPECT_EQ(Q->ProfesseursDuConseil(k1), TCardinalDynArray{Prof});
    EXPECT_EQ(Q->ElevesDuConseil(k1), TCardinalDynArray{Anne});
    EXPECT_TRUE(Q->ResponsablesDuConseil(k1).isEmpty());
    EXPECT_TRUE(Q->ProfesseursDuConseil(999).isEmpty());
}
