/*
 * Exercises the service that adds, replaces and removes the resources of courses: teachers,
 * classes, parts, groups and rooms. The fixture joins real course services and a few fakes in one
 * proxy list; tests build courses and relations, call the service, then read the weeks each
 * resource holds. A refusal comes back as a code with the positions of the courses in the list
 * passed, while misuse raises. Many tests end by checking that the lock counters are back to 0,
 * and compare snapshots where nothing may change. Later fixtures add variable-size groups and
 * father courses with class parts.
 */
#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/DetachementRessourceCours.h"
#include "services/cours/GestionDerniereOperationCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/ResultatBase.h"
#include "services/support/AllerRetourService.h"
#include "services/support/CalendrierHebdomadaireEssai.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/familles/RelationClassePP.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesPlaces.h"

#include "data/transactions/CompteurVerrouillage.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Declaration order matters: Base outlives Liste, and derived fixtures can use both in their
// member initialisers because this constructor has already run.
struct TEssaiRessourceCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceRessourceCoursDirect> Service;
    TPtr<IServiceCoursDirect> Cours;
    TPtr<TFauxFacadeCours> Facade;
    TPtr<TFauxSubstitut> Substitut;
    uint32_t Hebdo = 0; // one-week periods, none closed

    TEssaiRessourceCours() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        ::Creer<TAPICoursHistorique>(&Liste, Base.get());
        Hebdo = CalendrierHebdomadaire(*Base, 63, 63);
        Service = ::Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        Facade = ::Creer<TFauxFacadeCours>(&Liste, Base.get());
        ::Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        // Kept as a concrete type, since tests drive and read the fake: Refuser makes an update
        // raise, Verrous counts the locks still held and Appels records what was asked.
        Substitut = ::Creer<TFauxSubstitut>(&Liste, Base.get());
        Cours = Liste.GetService<IServiceCoursDirect>();
    }
    ~TEssaiRessourceCours() override {
        // Service pointers are released before the list is emptied, and the base lets go of the
        // list before Liste is destroyed. A derived fixture's own service pointers are gone by
        // then, as its members are destroyed first.
        Service.reset();
        Cours.reset();
        Facade.reset();
        Substitut.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Prof(const char *ANom) {
        return Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QString::fromUtf8(ANom), QStringLiteral("A")));
    }
    // An empty class list gives a group without components, which the service refuses. Both names
    // are set alike, so a test may read either.
    uint32_t Groupe(const QString &ANom, std::initializer_list<uint32_t> AClasses) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = ANom;
        const uint32_t n = Base->XiGroupe->Creer(g);
        for (uint32_t k : AClasses)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, k, TypeGenreRessource::Classe});
        return n;
    }
    uint32_t UnCours() {
        // The course comes back with no resource and no place. Tests add what they need with
        // Relation and Placer, so two courses from here conflict only through what a test gives
        // them.
        return Cours
            ->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, Annee(), 1,
                                Base->XiCours->Defaut().NumeroMatiere, {},
                                TypeGenreRessource::Classe, Hebdo, true, 0, {})
            .first();
    }
    // Writes the row directly, without the service's conflict checks, so a test can put several
    // courses on one place. The course is then held on all its potential weeks; its duration is
    // kept, so it has to be set beforehand when it matters.
    void Placer(uint32_t ACours, uint32_t APlace) {
        TypeCours c = Base->XiCours->GetExistant(ACours);
        c.Etat = Pose;
        c.Place = APlace;
        c.DomaineCours = c.DomainePotentiel;
        Base->XiCours->Modifier(ACours, c);
    }
    // Also bypasses the service: it can set up states that a normal call would refuse or complete
    // with other relations. The returned number lets a test follow this very row.
    uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                      TypeDomaine ADomaine, const QString &ANomGroupe = QString()) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        r.NomGroupe = ANomGroupe;
        return Base->XiRelationCoursRessource->Creer(r);
    }
    // The weeks of the resource in the course.
    TypeDomaine Semaines(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) const {
        // Gives an empty set when the resource is not in the course, so the same helper shows
        // presence, absence and partial weeks.
        return Base->XiRelationCoursRessource->DomaineDeRessourceDansCours(AGenre, ARessource,
                                                                           ACours, DomainePlein);
    }
    // Weeks covering the year read as every week.
    static TypeDomaine Annee() { return DomainePlein; }
    // Both bounds are included: De(3, 12) sets bits 3 to 12, ten weeks. A start beyond the end
    // gives an empty set.
    static TypeDomaine De(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
    // Created and removed relations go to the fixture's Creees and Supprimees, so each call
    // replaces what the previous one reported. An empty list of replaced resources makes the call
    // an addition, an empty list of replacing ones a removal.
    TypeRefusMultiple Modifier(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                               std::span<const uint32_t> ARemplacees,
                               std::span<const uint32_t> ARemplacantes, TypeDomaine ADomaine,
                               TypeOptionsModifRessource AOptions = {}) {
        return Service->ModifierRessources(TypeDateEffet::MakeAnnuelAction, ACours, AGenre,
                                           ARemplacees, ARemplacantes, ADomaine, AOptions, Creees,
                                           Supprimees);
    }
    // Must read 0 after a call, whether it succeeded, refused or raised; another value means a
    // lock was taken and not given back.
    int32_t VerrouCompactage() const {
        return Base->CompteursVerrouillages->FPourCompactageCours.Compteur();
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    // A calendar of two periods, weeks 1 to 12 and 13 to the end of the year.
    uint32_t CalendrierDeuxPeriodes(const QString &ANom) {
        const uint32_t calendrier =
            Base->XiCalendrier->Creer(TypeCalendrier{0, ANom, Personnalise, 2});
        // The last week comes from the base's own year, so the second period ends exactly with it
        // and the two periods together cover the year.
        const uint32_t fin = uint32_t(Base->RequetesDomaines->DomaineAnnee().DernierCycle());
        // The numeric value of the weeks ends the period's name, which keeps the two names
        // different.
        for (const TypeDomaine d : {De(1, 12), De(13, fin)})
            AjouterPeriodeCalendrier(*Base, calendrier, ANom + QString::number(d.Valeur), d);
        return calendrier;
    }
    // A class cut in two parts.
    uint32_t ClasseEnDeux(const QString &ANom, uint32_t &APartie1, uint32_t &APartie2) {
        // Class, partition and parts are created in this order because each row stores the number
        // of the one before.
        const uint32_t classe = Base->CreerClasse(ANom);
        TypePartition p;
        Base->XiPartition->ValeursParDefautDe(p);
        p.NumeroClasse = classe;
        p.Nom = ANom + u" moitiés"_s;
        const uint32_t partition = Base->XiPartition->Creer(p);
        // Walks the two output parameters by address, filling each and deriving the suffix from
        // which one it is: for 6A, the parts are 6A1 and 6A2. The caller must pass two distinct
        // variables.
        for (uint32_t *partie : {&APartie1, &APartie2}) {
            TypePartieDeClasse r;
            Base->XiPartieDeClasse->ValeursParDefautDe(r);
            r.NumeroClasse = classe;
            r.NumeroPartition = partition;
            r.Nom = ANom + QString::number(partie == &APartie1 ? 1 : 2);
            *partie = Base->XiPartieDeClasse->Creer(r);
        }
        return classe;
    }
    TCardinalDynArray Creees, Supprimees;
};

TEST_F(TEssaiRessourceCours, RemplacerUnProfSurUnePartieDesSemaines) {
    const uint32_t a = Prof("Alain"), b = Prof("Benoît");
    const uint32_t c = UnCours();
    // The group name G1 is there to be followed: the relation created for the replacing teacher
    // has to carry it too.
    const uint32_t relA = Relation(c, TypeGenreRessource::Professeur, a, Annee(), u"G1"_s);
    const TypeDomaine partie = De(3, 12);
    ASSERT_FALSE(partie.EstVide());
    const uint32_t un[] = {c}, remplace[] = {a}, remplacant[] = {b};

    EXPECT_TRUE(
        Modifier(un, TypeGenreRessource::Professeur, remplace, remplacant, partie).isEmpty());
    // The set difference leaves A every week but 3 to 12. His relation is shortened, not deleted,
    // which is why one relation is created and none is reported as removed.
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Professeur, a), Annee() - partie);
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Professeur, b), partie);
    ASSERT_EQ(Creees.size(), 1);
    EXPECT_TRUE(Supprimees.isEmpty());
    // The one-to-one replacement keeps the old relation's precisions.
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(Creees.first()).NomGroupe, u"G1"_s);

    // The remaining weeks: A's relation goes and is reported; B covers the year.
    EXPECT_TRUE(
        Modifier(un, TypeGenreRessource::Professeur, remplace, remplacant, DomainePlein).isEmpty());
    EXPECT_FALSE(Base->XiRelationCoursRessource->Existe(relA));
    EXPECT_EQ(Supprimees, TCardinalDynArray{relA});
    // B had weeks 3 to 12 and receives the others, so his weeks together make the year, whatever
    // the number of relations holding them.
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Professeur, b), Annee());
    EXPECT_EQ(VerrouCompactage(), 0);
    EXPECT_EQ(Substitut->Verrous, 0);
}

// Three courses receive the same teacher in one call. He is already busy at place 5, so the
// courses at 1 and 9 take him and the one at 5 is refused, with no effect on the other two.
TEST_F(TEssaiRessourceCours, UnCoursGeneEstRefuseASaPositionSeul) {
    const uint32_t t = Prof("Thomas");
    const uint32_t genant = UnCours();
    Relation(genant, TypeGenreRessource::Professeur, t, Annee());
    Placer(genant, 5);
    const uint32_t c1 = UnCours(), c2 = UnCours(), c3 = UnCours();
    Placer(c1, 1);
    Placer(c2, 5);
    Placer(c3, 9);
    const uint32_t autre = Prof("Zoé");
    // Gives the refused course something to lose: its former teacher, weeks, state and relation
    // number are compared afterwards.
    const uint32_t relC2 = Relation(c2, TypeGenreRessource::Professeur, autre, Annee());
    const TypeCours avantC2 = Base->XiCours->GetExistant(c2);
    const TypeRelationCoursRessource avantRel = Base->XiRelationCoursRessource->GetExistant(relC2);
    // Arbitrary numbers put in beforehand, so that finding both arrays empty proves that the call
    // cleared them.
    Creees = {99};
    Supprimees = {98};

    const uint32_t liste[] = {c1, c2, c3}, ajout[] = {t};
    const TypeRefusMultiple refus =
        Modifier(liste, TypeGenreRessource::Professeur, {}, ajout, DomainePlein);
    ASSERT_EQ(refus.size(), 1);
    EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_SUPERPOSITION_MEME_COURS);
    // The position counts from 0 in the list passed: c2 is second in c1, c2, c3, hence 1.
    EXPECT_EQ(refus[0].IndicesRefuses, TCardinalDynArray{1});
    // The accepted courses keep their new teacher although the call reports a refusal; the output
    // arrays, checked below, do not tell that.
    EXPECT_EQ(Semaines(c1, TypeGenreRessource::Professeur, t), Annee());
    EXPECT_EQ(Semaines(c3, TypeGenreRessource::Professeur, t), Annee());
    EXPECT_TRUE(Semaines(c2, TypeGenreRessource::Professeur, t).EstVide());
    const TypeCours apresC2 = Base->XiCours->GetExistant(c2);
    EXPECT_EQ(apresC2.DomainePotentiel, avantC2.DomainePotentiel);
    EXPECT_EQ(apresC2.DomaineCours, avantC2.DomaineCours);
    EXPECT_EQ(apresC2.Parente, avantC2.Parente);
    EXPECT_EQ(Base->XiRelationCoursRessource->RelationsDuCours(c2), TCardinalDynArray{relC2});
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relC2).DomaineRelation,
              avantRel.DomaineRelation);
    // A refused course empties both out arrays.
    EXPECT_TRUE(Creees.isEmpty());
    EXPECT_TRUE(Supprimees.isEmpty());
    EXPECT_EQ(VerrouCompactage(), 0);
    EXPECT_EQ(Substitut->Verrous, 0);
}

TEST_F(TEssaiRessourceCours, UneExceptionRelacheTousLesVerrous) {
    const uint32_t a = Prof("Alain"), b = Prof("Benoît");
    // The first course does not hold A and goes through; the second does, and replacing him
    // reaches the update that the fake refuses.
    const uint32_t sans = UnCours(), avec = UnCours();
    Relation(sans, TypeGenreRessource::Classe, Base->CreerClasse(u"6A"_s), Annee());
    Relation(avec, TypeGenreRessource::Professeur, a, Annee());
    const TypeDomaine avantAvec = Semaines(avec, TypeGenreRessource::Professeur, a);
    const TInstantaneBase avant = Instantane();
    Substitut->Refuser = true; // the make-room update of the second course raises
    const uint32_t liste[] = {sans, avec}, remplace[] = {a}, remplacant[] = {b};
    EXPECT_THROW(Modifier(liste, TypeGenreRessource::Professeur, remplace, remplacant, Annee()),
                 EEtapeRefusee);
    EXPECT_EQ(VerrouCompactage(), 0);
    EXPECT_EQ(Substitut->Verrous, 0);
    // The course on which the exception fell is unchanged: A still has his weeks and B has none.
    EXPECT_EQ(Semaines(avec, TypeGenreRessource::Professeur, a), avantAvec);
    EXPECT_TRUE(Semaines(avec, TypeGenreRessource::Professeur, b).EstVide());
    EXPECT_NE(TInstantaneBase::Difference(avant, Instantane()), QString()); // the first stays

    // A resource that does not exist raises before anything changes.
    Substitut->Refuser = false;
    // A new reference is needed, since the first part of the test left changes in the base.
    const TInstantaneBase avantInexistant = Instantane();
    const uint32_t inexistant[] = {9999};
    EXPECT_THROW(Modifier(liste, TypeGenreRessource::Professeur, {}, inexistant, Annee()),
                 EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avantInexistant, Instantane()), QString());
    EXPECT_EQ(VerrouCompactage(), 0);
}

TEST_F(TEssaiRessourceCours, ListesVidesEtStatuts) {
    const uint32_t c = UnCours();
    const uint32_t un[] = {c};
    const TPtr<TGestionDerniereOperationCours> suivi = ::Creer<TGestionDerniereOperationCours>();
    // Registered in the base, the tracker would receive an operation if the service recorded one;
    // opcNulle afterwards shows that a call with no resource records none.
    Base->EnregistrerObjet(TGestionDerniereOperationCours::ClassType(), suivi.get(), false);
    const TInstantaneBase avant = Instantane();
    // Seeded so that the empty array after the call is known to be the service's doing, even when
    // it has nothing to change.
    Creees = {1};
    EXPECT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, {}, Annee()).isEmpty());
    EXPECT_TRUE(Creees.isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(suivi->Operation, opcNulle);
    // The base outlives the local pointer, so the tracker is withdrawn before the test goes on.
    Base->DeEnregistrerObjet(TGestionDerniereOperationCours::ClassType(), false);

    // A substitute course is not changed through the normal service: the whole run stops.
    TypeCours s = Base->XiCours->GetExistant(c);
    s.StatutCours = EnseignementRemplacement;
    Base->XiCours->Modifier(c, s);
    const uint32_t ajout[] = {Prof("Thomas")};
    // Written out instead of EXPECT_THROW because the message is checked too; ADD_FAILURE catches
    // the case where nothing is raised.
    try {
        Modifier(un, TypeGenreRessource::Professeur, {}, ajout, Annee());
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"Modif ressource de substitut ou historique via service normal"_s);
    }
    // A peer receives the same refusal through the described interface.
    TAllerRetourService pair(Liste, *Base, IServiceRessourceCoursDirect::IID);
    try {
        // The call goes through the round-trip client instead of the service pointer; the
        // exception must arrive with the same type and the same text.
        pair.Client<IServiceRessourceCoursDirect>()->ModifierRessources(
            TypeDateEffet::MakeAnnuelAction, un, TypeGenreRessource::Professeur, {}, ajout, Annee(),
            {}, Creees, Supprimees);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"Modif ressource de substitut ou historique via service normal"_s);
    }
    EXPECT_EQ(VerrouCompactage(), 0);
    EXPECT_EQ(Substitut->Verrous, 0);
}

// A course must keep at least one resource on each of its weeks. A removal that would break this
// is refused, unless the caller states with an option that a replacement is guaranteed.
TEST_F(TEssaiRessourceCours, LeDernierRessourceNePartQueGaranti) {
    const uint32_t a = Prof("Alain");
    const uint32_t c = UnCours();
    const uint32_t rel = Relation(c, TypeGenreRessource::Professeur, a, Annee());
    const uint32_t un[] = {c}, remplace[] = {a};
    const TypeRefusMultiple refus =
        Modifier(un, TypeGenreRessource::Professeur, remplace, {}, DomainePlein);
    // The refusal is reported by code and the relation survives with its number.
    ASSERT_EQ(refus.size(), 1);
    EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_MULTIPLICITE);
    EXPECT_TRUE(Base->XiRelationCoursRessource->Existe(rel));
    // Part of the weeks neither: the course would have no resource on them.
    EXPECT_FALSE(Modifier(un, TypeGenreRessource::Professeur, remplace, {}, De(3, 5)).isEmpty());
    // With a class left, part of the weeks may go.
    const uint32_t autre = UnCours();
    Relation(autre, TypeGenreRessource::Professeur, a, Annee());
    // The class holds the whole year, so weeks 3 to 5 still have a resource once the teacher
    // leaves them.
    Relation(autre, TypeGenreRessource::Classe, Base->CreerClasse(u"6A"_s), Annee());
    const uint32_t deux[] = {autre};
    EXPECT_TRUE(Modifier(deux, TypeGenreRessource::Professeur, remplace, {}, De(3, 5)).isEmpty());
    EXPECT_EQ(Semaines(autre, TypeGenreRessource::Professeur, a), DomainePlein - De(3, 5));
    TypeOptionsModifRessource garanti;
    // With this option the same removal that was refused above goes through, leaves the course
    // empty and reports the relation as removed.
    garanti.Inclure(cRemplacantGaranti);
    EXPECT_TRUE(Modifier(un, TypeGenreRessource::Professeur, remplace, {}, DomainePlein, garanti)
                    .isEmpty());
    EXPECT_FALSE(Base->XiRelationCoursRessource->Existe(rel));
    EXPECT_EQ(Supprimees, TCardinalDynArray{rel});
}

TEST_F(TEssaiRessourceCours, GroupesEtComposantes) {
    const uint32_t k = Base->CreerClasse(u"6A"_s);
    const uint32_t g = Groupe(u"G"_s, {k});
    // No component at all: there is nobody for the course to receive, and the group is refused as
    // invalid.
    const uint32_t vide = Groupe(u"Vide"_s, {});
    const uint32_t c = UnCours();
    Relation(c, TypeGenreRessource::Classe, k, Annee());
    const uint32_t un[] = {c}, groupe[] = {g}, groupeVide[] = {vide};
    const TypeDomaine partie = De(3, 12);

    const TypeRefusMultiple refus =
        Modifier(un, TypeGenreRessource::Groupe, {}, groupeVide, partie);
    ASSERT_EQ(refus.size(), 1);
    EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_GROUPE_INVALIDE);

    // The group takes its class's place over its weeks; the class stays with the group.
    EXPECT_TRUE(Modifier(un, TypeGenreRessource::Groupe, {}, groupe, partie).isEmpty());
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Groupe, g), partie);
    // The class already held all the weeks the group needs, so its own weeks are neither cut nor
    // doubled.
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Classe, k), Annee());

    // Removing the group over its weeks brings the class's weeks in line.
    const uint32_t autre = UnCours();
    Relation(autre, TypeGenreRessource::Groupe, g, partie);
    // Group and class share weeks 3 to 12 here, so taking the group out takes the class with it
    // and the course ends with no relation. That is why the guarantee option is passed.
    Relation(autre, TypeGenreRessource::Classe, k, partie);
    const uint32_t deux[] = {autre};
    TypeOptionsModifRessource garanti;
    garanti.Inclure(cRemplacantGaranti);
    EXPECT_TRUE(Modifier(deux, TypeGenreRessource::Groupe, groupe, {}, partie, garanti).isEmpty());
    EXPECT_TRUE(Base->XiRelationCoursRessource->RelationsDuCours(autre).isEmpty());
}

TEST_F(TEssaiRessourceCours, ModifierRessourceSurUnCours) {
    const uint32_t a = Prof("Alain"), b = Prof("Benoît");
    const uint32_t c = UnCours();
    Relation(c, TypeGenreRessource::Professeur, a, Annee());
    Placer(c, 4);
    // Read after Placer: its place, fortnight and duration are handed back unchanged below, which
    // asks for a swap of teachers and no move.
    const TypeCours cours = Base->XiCours->GetExistant(c);
    // Same place, duration and fortnight: the course is never unplaced.
    const TypeResultatPlacement r = Service->ModifierRessource(
        TypeDateEffet::MakeAnnuelAction, c, TypeGenreRessource::Professeur, a, b, cours.Place,
        cours.Periode, cours.Duree, DomainePlein, {}, {});
    EXPECT_TRUE(r.Refus.EstVide());
    // The fake facade leaves a course unplaced when it is asked to move it, so a state still at
    // Pose shows that no move was asked.
    EXPECT_EQ(Base->XiCours->GetExistant(c).Etat, Pose);
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Professeur, b), Annee());
    EXPECT_TRUE(Semaines(c, TypeGenreRessource::Professeur, a).EstVide());
    // No resource and another place: the course only moves.
    const TInstantaneBase avant = Instantane();
    // Resource 0 on both sides means no swap; place 4 + 1 = 5 is then the only thing that changes.
    EXPECT_TRUE(Service
                    ->ModifierRessource(TypeDateEffet::MakeAnnuelAction, c,
                                        TypeGenreRessource::Professeur, 0, 0, cours.Place + 1,
                                        cours.Periode, cours.Duree, DomainePlein, {}, {})
                    .Refus.EstVide());
    EXPECT_EQ(Base->XiCours->GetExistant(c).Etat, APoser); // the stand-in facade unplaced it
    // One relation is still there, so moving the course did not touch its teacher.
    EXPECT_EQ(Base->XiRelationCoursRessource->RelationsDuCours(c).size(), 1);
    EXPECT_EQ(VerrouCompactage(), 0);

    // A child course and a course that does not exist are refused.
    const uint32_t numeroFils = UnCours();
    // The child is made by writing the parent link directly, which is enough for the service to
    // recognise and refuse it.
    TypeCours fils = Base->XiCours->GetExistant(numeroFils);
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = c;
    Base->XiCours->Modifier(numeroFils, fils);
    try {
        Service->ModifierRessource(TypeDateEffet::MakeAnnuelAction, numeroFils,
                                   TypeGenreRessource::Professeur, 0, b, 0,
                                   TypeGenrePeriode::SemaineAB, 1, DomainePlein, {}, {});
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"Modification interdite sur cours fils"_s);
    }
    // A peer receives the same refusal through the described interface.
    TAllerRetourService pair(Liste, *Base, IServiceRessourceCoursDirect::IID);
    try {
        pair.Client<IServiceRessourceCoursDirect>()->ModifierRessource(
            TypeDateEffet::MakeAnnuelAction, numeroFils, TypeGenreRessource::Professeur, 0, b, 0,
            TypeGenrePeriode::SemaineAB, 1, DomainePlein, {}, {});
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), u"Modification interdite sur cours fils"_s);
    }
    EXPECT_EQ(VerrouCompactage(), 0);
    // An unknown course number gives another exception type than a child course, and the message
    // names the kind of object that was not found.
    try {
        Service->ModifierRessource(TypeDateEffet::MakeAnnuelAction, 9999,
                                   TypeGenreRessource::Professeur, 0, b, 0,
                                   TypeGenrePeriode::SemaineAB, 1, DomainePlein, {}, {});
        ADD_FAILURE();
    } catch (const EReferenceInvalide &e) {
        EXPECT_TRUE(e.Message().contains(u"Cours"_s)) << e.Message().toStdString();
    }
    (void)avant;
}

TEST_F(TEssaiRessourceCours, DomaineDUneRelation) {
    const uint32_t a = Prof("Alain");
    const uint32_t c = UnCours();
    const uint32_t rel = Relation(c, TypeGenreRessource::Professeur, a, Annee());
    const uint32_t classe =
        Relation(c, TypeGenreRessource::Classe, Base->CreerClasse(u"6A"_s), Annee());
    // Here the relation is named by its number and its weeks are set to exactly this value: the
    // year shrinks to weeks 3 to 12.
    const TypeDomaine partie = De(3, 12);
    EXPECT_TRUE(
        Service->SetDomaineRelationCoursRessource(TypeDateEffet::MakeAnnuelAction, rel, partie, {})
            .EstVide());
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(rel).DomaineRelation, partie);
    // The last resource is not emptied.
    Base->XiRelationCoursRessource->Supprimer({classe});
    // Giving a relation no weeks amounts to removing it. With the class deleted just before, the
    // teacher is the last resource, so the service refuses.
    const TypeRefus refus = Service->SetDomaineRelationCoursRessource(
        TypeDateEffet::MakeAnnuelAction, rel, TypeDomaine(), {});
    EXPECT_TRUE(refus.Contient(CODE_REFUS_MULTIPLICITE));
    EXPECT_EQ(VerrouCompactage(), 0);
}

TEST_F(TEssaiRessourceCours, RelationsSeules) {
    const uint32_t a = Prof("Alain");
    const uint32_t c = UnCours();
    const uint32_t relProf = Relation(c, TypeGenreRessource::Professeur, a, Annee());
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 1, 0, false, {}, 0});
    const uint32_t relSalle = Relation(c, TypeGenreRessource::Salle, salle, Annee());
    const uint32_t deux[] = {relProf, relSalle};
    // A room relation and a teacher relation are passed together; the setting changes on the room
    // alone and the teacher keeps his former value.
    Service->SetRSallesReaffectables(deux, cSalleReaffectableOptimisation);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relSalle).SalleReaffectable,
              cSalleReaffectableOptimisation);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relProf).SalleReaffectable,
              cSalleReaffectableRepartition);

    // Alternance 0: the course's own.
    TypeCours cours = Base->XiCours->GetExistant(c);
    TypeAlternance alt = Base->XiAlternance->Defaut();
    alt.Code = u"ALT"_s;
    // The course gets an alternance of its own, so that the value found later in the relation can
    // be traced back to it.
    cours.NumeroAlternance = Base->XiAlternance->Creer(alt);
    Base->XiCours->Modifier(c, cours);
    TypePrecisionsRelation precisions;
    // The set names the fields to write. Alternance and group name are included here; the other
    // arguments passed below are not announced by it.
    precisions.Inclure(cccAlternanceRelation);
    precisions.Inclure(cccNomGroupeRelation);
    Service->ModifierPrecisionDeRelation(relProf, precisions, 0, 0, 0, u"Gr"_s);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relProf).NumeroAlternance,
              cours.NumeroAlternance);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relProf).NomGroupe, u"Gr"_s);

    // A teacher absent from the course, through a peer.
    TAllerRetourService pair(Liste, *Base, IServiceRessourceCoursDirect::IID);
    const uint32_t b = Prof("Benoît");
    try {
        // The second teacher exists but holds no relation to this course, so there is nothing
        // whose subject could be changed. The refusal must cross the round trip with its message.
        pair.Client<IServiceRessourceCoursDirect>()->ModifierMatiereProfDansCours(
            c, b, Base->XiCours->Defaut().NumeroMatiere);
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), u"Ce prof n'est pas dans le cours spécifié"_s);
    }
}

TEST_F(TEssaiRessourceCours, ProfesseursPrincipaux) {
    const uint32_t k = Base->CreerClasse(u"6A"_s);
    const uint32_t pp = Prof("Paule");
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, k, pp});
    const uint32_t c = UnCours(), deja = UnCours(), sansClasse = UnCours();
    Relation(c, TypeGenreRessource::Classe, k, Annee());
    Relation(deja, TypeGenreRessource::Classe, k, Annee());
    Relation(deja, TypeGenreRessource::Professeur, pp, Annee());
    // Four situations in one list: an unknown course, a class lacking its principal teacher, one
    // that already has him, and a course without a class.
    const uint32_t liste[] = {9999, c, deja, sansClasse};
    const TypeRefusMultiple refus =
        Service->AjouterProfsPrincipaux(TypeDateEffet::MakeAnnuelAction, liste);
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Professeur, pp), Annee());
    // Positions are counted once the unknown course is dropped: the list becomes c, deja,
    // sansClasse, so deja is 1 and sansClasse is 2, not 2 and 3 as in the list passed.
    const TypeRefusMultiple attendu = {{CODE_REFUS_SUPERPOSITION_MEME_COURS, {1}},
                                       {CODE_REFUS_COURS_SANS_CLASSE, {2}}};
    EXPECT_EQ(refus, attendu);

    // A principal teacher unavailable on one of the course's places is left out.
    const uint32_t k2 = Base->CreerClasse(u"6B"_s);
    const uint32_t pp2 = Prof("Pierre");
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, k2, pp2});
    const uint32_t place = UnCours();
    Relation(place, TypeGenreRessource::Classe, k2, Annee());
    TypeCours r = Base->XiCours->GetExistant(place);
    // The duration is stored before Placer, which reads the row again and keeps it.
    r.Duree = 2;
    Base->XiCours->Modifier(place, r);
    Placer(place, 4);
    // The course starts at place 4 and lasts 2, so it takes places 4 and 5. The teacher is
    // unavailable at 5 alone, which is enough to leave him out.
    Base->XiDisponibilite->Creer(
        TypeDisponibilite{0, GA_Professeur, pp2, 5, 5, GD_IndisponibiliteDure, DomainePlein});
    const uint32_t seul[] = {place};
    const TypeRefusMultiple indisponible =
        Service->AjouterProfsPrincipaux(TypeDateEffet::MakeAnnuelAction, seul);
    EXPECT_EQ(indisponible, (TypeRefusMultiple{{CODE_REFUS_INDISPONIBLE, {0}}}));
    EXPECT_TRUE(Semaines(place, TypeGenreRessource::Professeur, pp2).EstVide());
}

// The group service: a component leaves its group.
class TFauxGestionGroupe : public TFauxServiceCours, public IServiceGestionGroupe {
    TAV_INTERFACES(TFauxGestionGroupe, TFauxServiceCours, IServiceGestionGroupe)
    TAV_CLASSE(TFauxGestionGroupe, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void SupprimerUneComposanteDuGroupe(uint32_t AGroupe, uint32_t AComposante,
                                        TypeGenreRessource AGenre, bool, bool, bool, bool,
                                        bool) override {
        // Does just enough for the tests: it deletes the matching component rows of the group and
        // leaves the courses alone.
        TXiRelationGroupeComposante &t = *BaseViVur()->XiRelationGroupeComposante;
        for (uint32_t n : t.RelationsDuGroupe(AGroupe)) {
            const TypeRelationGroupeComposante r = t.GetExistant(n);
            // Number and kind are both compared, because a class and a part may bear the same
            // number in their own tables.
            if (r.NumeroComposante == AComposante && r.GenreComposante == AGenre) t.Supprimer({n});
        }
        // Noted on each call, so a test can check which groups were left and in what order.
        Appels.append(QString::number(AGroupe));
    }
    uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet &, uint32_t AGroupe,
                                            uint32_t AComposante, TypeGenreRessource AGenre, bool,
                                            bool, bool, bool, bool) override {
        // Both overloads end in the same deletion. No new group is made here, so the number
        // returned is the one received.
        SupprimerUneComposanteDuGroupe(AGroupe, AComposante, AGenre, false, true, true, true, true);
        return AGroupe;
    }
    uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet &, const TypeDateEffet &, uint32_t,
                                          uint32_t, TypeGenreRessource, bool, bool) override {
        // Raises so that a test reaching this method fails visibly instead of going on with a
        // made-up answer.
        throw EOperationNonApplicable(QStringLiteral("non simulé"));
    }
    uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t, const TypeDomaine &,
                                                             uint32_t) override {
        throw EOperationNonApplicable(QStringLiteral("non simulé"));
    }

protected:
    void DefinirProxies() override {
        // Announces the fake under the interface's identifier, which is how the code under test
        // finds it in the list.
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionGroupe::IID));
    }
};

TEST_F(TEssaiRessourceCours, DetacherUneSalleDesSubstitutsEtUneClasseDeSesGroupes) {
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 1, 0, false, {}, 0});
    const uint32_t substitut = UnCours();
    TypeCours s = Base->XiCours->GetExistant(substitut);
    // The status alone turns the course into a substitute; the room must then be taken out through
    // the substitute service, whose fake records the call.
    s.StatutCours = EnseignementRemplacement;
    Base->XiCours->Modifier(substitut, s);
    Relation(substitut, TypeGenreRessource::Salle, salle, Annee());
    // A teacher remains in the course, so the departure of the room does not leave it without any
    // resource.
    Relation(substitut, TypeGenreRessource::Professeur, Prof("Alain"), Annee());
    const uint32_t absents[] = {9999};
    // Seeded with a number, to show that the list of refused courses is emptied when nothing is
    // refused. The unknown course given in the three lists is passed over without an error.
    TCardinalDynArray refuses = {7};
    DetacherRessourceDesCours(*Base, TypeGenreRessource::Salle, salle, absents, absents, absents,
                              {}, {}, &refuses);
    EXPECT_TRUE(
        Base->XiRelationCoursRessource->RelationsDeRessource(salle, TypeGenreRessource::Salle)
            .isEmpty());
    EXPECT_TRUE(Substitut->Appels.contains(QStringLiteral("substitut %1").arg(substitut)));
    EXPECT_TRUE(refuses.isEmpty());

    // A class in two groups leaves both before the courses lose it.
    const TPtr<TFauxGestionGroupe> groupes = ::Creer<TFauxGestionGroupe>(&Liste, Base.get());
    const uint32_t k = Base->CreerClasse(u"6A"_s), l = Base->CreerClasse(u"6B"_s);
    // Each group also holds the second class and so still has a component once the first has left.
    const uint32_t g1 = Groupe(u"G1"_s, {k, l}), g2 = Groupe(u"G2"_s, {k, l});
    const uint32_t c = UnCours();
    Relation(c, TypeGenreRessource::Classe, k, Annee());
    Relation(c, TypeGenreRessource::Professeur, Prof("Benoît"), Annee());
    DetacherRessourceDesCours(*Base, TypeGenreRessource::Classe, k, {}, {}, {}, {}, {});
    // One call for each group, in the order they were created, and the class is gone from the
    // course afterwards.
    EXPECT_EQ(groupes->Appels, (QStringList{QString::number(g1), QString::number(g2)}));
    EXPECT_TRUE(Semaines(c, TypeGenreRessource::Classe, k).EstVide());
    EXPECT_EQ(VerrouCompactage(), 0);
}

TEST_F(TEssaiRessourceCours, UnRefusAuDetachementAnnuleLaSuppression) {
    const uint32_t a = Prof("Alain");
    // The first course has the teacher alone and will refuse to lose him; the second also has a
    // class and could let him go.
    const uint32_t seul = UnCours(), avecClasse = UnCours();
    Relation(seul, TypeGenreRessource::Professeur, a, Annee());
    Relation(avecClasse, TypeGenreRessource::Professeur, a, Annee());
    Relation(avecClasse, TypeGenreRessource::Classe, Base->CreerClasse(u"6A"_s), Annee());
    const TInstantaneBase avant = Instantane();
    TCardinalDynArray refuses;
    try {
        // Valider comes after the detachment, so the exception skips it and the guard undoes the
        // transaction on leaving the block. Even the course that could have released the teacher
        // is back as it was.
        TGardeTransaction suppression(*Base);
        DetacherRessourceDesCours(*Base, TypeGenreRessource::Professeur, a, {}, {}, {}, {}, {},
                                  &refuses);
        suppression.Valider();
        ADD_FAILURE();
    } catch (const EResultat &) {}
    // The list is filled although the call raised, so the caller can name the courses that hold
    // the resource back.
    EXPECT_EQ(refuses, TCardinalDynArray{seul});
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(VerrouCompactage(), 0);
    EXPECT_EQ(Substitut->Verrous, 0);

    // Deleted with the teacher, the course no longer holds him back.
    const uint32_t liste[] = {seul};
    // Listed first, the course is deleted with its teacher, so the rule of the last resource no
    // longer stands in the way. The second course simply loses him.
    DetacherRessourceDesCours(*Base, TypeGenreRessource::Professeur, a, liste, {}, {}, {}, {});
    EXPECT_FALSE(Base->XiCours->Existe(seul));
    EXPECT_TRUE(
        Base->XiRelationCoursRessource->RelationsDeRessource(a, TypeGenreRessource::Professeur)
            .isEmpty());
}

// The group service: each sibling copied with its components.
class TFauxGroupe : public TFauxServiceCours, public IServiceFratrieGroupe {
    TAV_INTERFACES(TFauxGroupe, TFauxServiceCours, IServiceFratrieGroupe)
    TAV_CLASSE(TFauxGroupe, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // Fills two parallel lists: the copy at one position comes from the model at the same
    // position. The caller relies on this pairing to replace each group by its own copy.
    void DupliquerFratrie(uint32_t AGroupe, const QString &ANouveauNom, bool,
                          TCardinalDynArray &AModeles, TCardinalDynArray &ACopies) override {
        TBaseViVur &b = *BaseViVur();
        AModeles = b.RequetesGroupe->GroupesDesPartitionsDuGroupe(AGroupe);
        ACopies.clear();
        for (uint32_t g : AModeles) {
            TypeGroupe copie;
            b.XiGroupe->ValeursParDefautDe(copie);
            // The new name is the model's name followed by the text received: P1 with " bis" gives
            // "P1 bis".
            copie.NomTav = copie.NomDorvane = b.XiGroupe->GetExistant(g).NomTav + ANouveauNom;
            const uint32_t n = b.XiGroupe->Creer(copie);
            // Each copy draws on a part of its own, copied from the model's.
            for (const TypeGenreRessourceEtNumero &c :
                 b.XiRelationGroupeComposante->ListeComposantesDuGroupe(g)) {
                // Reads each component as a class part, so the groups duplicated here must be
                // built from parts, as GroupeDePartie does.
                const TypePartieDeClasse modele = b.XiPartieDeClasse->GetExistant(c.Numero);
                TypePartieDeClasse partie;
                b.XiPartieDeClasse->ValeursParDefautDe(partie);
                partie.NumeroClasse = modele.NumeroClasse;
                partie.NumeroPartition = modele.NumeroPartition;
                partie.Nom = modele.Nom + ANouveauNom;
                b.XiRelationGroupeComposante->Creer(
                    TypeRelationGroupeComposante{0, n, b.XiPartieDeClasse->Creer(partie), c.Genre});
            }
            ACopies.append(n);
        }
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceFratrieGroupe::IID));
    }
};

// One class, one partition marked Gaev and two sibling groups, one for each part. The members are
// initialised after the parent fixture is complete, so the base and the list are ready for them.
struct TEssaiGaev : TEssaiRessourceCours {
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    uint32_t G1 = 0, G2 = 0;
    TPtr<TFauxGroupe> Groupes = ::Creer<TFauxGroupe>(&Liste, Base.get());

    TEssaiGaev() {
        TypePartition p;
        Base->XiPartition->ValeursParDefautDe(p);
        p.NumeroClasse = Classe;
        p.Nom = u"AP"_s;
        // This mark on the partition is what makes its groups variable-size ones; a group built on
        // the class itself is not, and the service treats it differently.
        p.Gaev = true;
        const uint32_t partition = Base->XiPartition->Creer(p);
        G1 = GroupeDePartie(partition, u"P1"_s);
        G2 = GroupeDePartie(partition, u"P2"_s);
    }
    // Part and group bear the same name and correspond one to one, so a group's name is enough to
    // know which half of the class it holds.
    uint32_t GroupeDePartie(uint32_t APartition, const QString &ANom) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = Classe;
        r.NumeroPartition = APartition;
        r.Nom = ANom;
        const uint32_t partie = Base->XiPartieDeClasse->Creer(r);
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = ANom;
        const uint32_t n = Base->XiGroupe->Creer(g);
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, n, partie, TypeGenreRessource::PartieDivision});
        return n;
    }
    // An unplaced simple course holding the group (and its part).
    uint32_t CoursDuGroupe(uint32_t AGroupe) {
        const uint32_t c = UnCours();
        // Each course has its own teacher, named after the course's number, so that courses
        // sharing a group do not also share a teacher.
        Relation(c, TypeGenreRessource::Professeur,
                 Base->XiProfesseur->Creer(Base->NouveauProfesseur(QStringLiteral("Prof %1").arg(c),
                                                                   QStringLiteral("A"))),
                 Annee());
        const uint32_t un[] = {c}, groupe[] = {AGroupe};
        // Added through the service and not with Relation, because the service also brings in the
        // group's part, which the tests rely on.
        EXPECT_TRUE(Modifier(un, TypeGenreRessource::Groupe, {}, groupe, Annee()).isEmpty());
        return c;
    }
    TypeEnsembleCardinal GroupesDe(uint32_t ACours) const {
        return Base->XiRelationCoursRessource->EnsembleRessourcesDuCoursDeGenre(
            ACours, TypeGenreRessource::Groupe);
    }
};

TEST_F(TEssaiGaev, DeuxCoursNonPlacesPartagentUnGroupe) {
    const uint32_t c1 = CoursDuGroupe(G1), c2 = CoursDuGroupe(G1);
    ASSERT_TRUE(Base->RequetesGroupe->EstGroupeGaev(G1));
    // One course: nothing changes.
    const TInstantaneBase avant = Instantane();
    // A course alone shares its group with no other in the list, so there is nothing to tell apart
    // and the base must stay identical.
    const uint32_t un[] = {c2};
    EXPECT_TRUE(
        Service->DifferencierGaevDesCours(TypeDateEffet::MakeAnnuelAction, un, G1, u" bis"_s, true)
            .EstVide());
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const int32_t groupesAvant = Base->XiGroupe->NombreArticles();
    // Of the two courses sharing G1, c1 keeps it and c2 receives the copy, although c2 is listed
    // first.
    const uint32_t deux[] = {c2, c1};
    EXPECT_TRUE(
        Service
            ->DifferencierGaevDesCours(TypeDateEffet::MakeAnnuelAction, deux, G1, u" bis"_s, true)
            .EstVide());
    EXPECT_EQ(GroupesDe(c1), TypeEnsembleCardinal({G1}));
    const TypeEnsembleCardinal copies = GroupesDe(c2);
    ASSERT_EQ(copies.Count(), 1);
    const uint32_t copie = *copies.begin();
    EXPECT_NE(copie, G1);
    EXPECT_EQ(Base->XiGroupe->GetExistant(copie).NomTav, u"P1 bis"_s);
    // Its sibling was copied too.
    EXPECT_EQ(Base->XiGroupe->NombreArticles(), groupesAvant + 2);
}

TEST_F(TEssaiGaev, GroupesRemplacantsEtRefus) {
    const uint32_t c1 = CoursDuGroupe(G1);
    // Goes both ways: with 0 the service makes copies, with a group's number it uses that group,
    // and the number of the replacing group is left here.
    uint32_t remplacant = 0;
    // Not a variable-size group.
    const uint32_t simple = Groupe(u"Simple"_s, {Classe});
    TypeRefus refus = Service->DifferencierGaev(TypeDateEffet::MakeAnnuelAction, c1, simple,
                                                remplacant, u"x"_s, true);
    EXPECT_TRUE(refus.Contient(CODE_REFUS_CONDITIONS_SPECIFIQUES));

    // Existing groups are reused position by position: the sibling replaces the group.
    remplacant = G2;
    EXPECT_TRUE(
        Service->DifferencierGaev(TypeDateEffet::MakeAnnuelAction, c1, G1, remplacant, u"x"_s, true)
            .EstVide());
    // The course held G1 and now holds G2 alone; no copy was needed and the number passed is
    // returned as it was.
    EXPECT_EQ(GroupesDe(c1), TypeEnsembleCardinal({G2}));
    EXPECT_EQ(remplacant, G2);

    // A paired group that is gone: refused, nothing changes, the replacing number stays.
    TypeGroupe orphelin;
    Base->XiGroupe->ValeursParDefautDe(orphelin);
    orphelin.NomTav = orphelin.NomDorvane = u"Seul"_s;
    // The group lives just long enough to give a number, then it is deleted; the call below
    // therefore names a replacing group that is no longer there.
    const uint32_t seul = Base->XiGroupe->Creer(orphelin);
    const TInstantaneBase avant = Instantane();
    remplacant = seul;
    Base->XiGroupe->Supprimer({seul});
    refus = Service->DifferencierGaev(TypeDateEffet::MakeAnnuelAction, c1, G2, remplacant, u"x"_s,
                                      true);
    EXPECT_TRUE(refus.Contient(CODE_REFUS_SUPERPOSITION));
    // On refusal the caller's number is left alone and not reset to 0.
    EXPECT_EQ(remplacant, seul);
    Base->XiGroupe->Creer(orphelin);
    (void)avant;
}

// A course of the family holding a class part outside its groups, or no Gaev group at all,
// cannot have its groups changed: refused before anything is touched.
TEST_F(TEssaiGaev, UnCoursAvecUnePartieEnPlusResteIndivisible) {
    const uint32_t c1 = CoursDuGroupe(G1);
    // Father and child are linked by writing the parent fields directly, on records read back and
    // saved under their own Ident.
    TypeCours pere = Base->XiCours->GetExistant(UnCours());
    pere.Parente = CoursPere;
    Base->XiCours->Modifier(pere.Ident, pere);
    TypeCours fils = Base->XiCours->GetExistant(UnCours());
    fils.Parente = CoursFils;
    fils.NumeroCoursPere = pere.Ident;
    Base->XiCours->Modifier(fils.Ident, fils);
    // The child holds a group of the whole class, so the family contains no Gaev group at all:
    // this is the second of the two refused situations.
    Relation(fils.Ident, TypeGenreRessource::Groupe, Groupe(u"Simple"_s, {Classe}), Annee());
    uint32_t p1 = 0, p2 = 0;
    ClasseEnDeux(u"6B"_s, p1, p2);
    // The first situation: next to G1, the course holds a part of another class that belongs to
    // none of its groups.
    Relation(c1, TypeGenreRessource::PartieDivision, p1, Annee());
    for (const uint32_t c : {c1, fils.Ident}) {
        const TInstantaneBase avant = Instantane();
        uint32_t remplacant = 0;
        const TypeRefus refus = Service->DifferencierGaev(TypeDateEffet::MakeAnnuelAction, c, G1,
                                                          remplacant, u" bis"_s, true);
        // Compared with the full set of codes and not with Contient: this refusal must be the only
        // one given.
        EXPECT_EQ(refus, TypeRefus{CODE_REFUS_GROUPE_INDIVISIBLE}) << c;
        EXPECT_EQ(remplacant, 0u);
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c;
    }
}

TEST_F(TEssaiRessourceCours, PereEtFilsDUnProfesseur) {
    const uint32_t t = Prof("Thomas");
    const uint32_t matiere = Base->XiCours->Defaut().NumeroMatiere;
    // The two rounds differ by the option that keeps the father. The teacher is the same in both;
    // the first round ends with him out of the course, so the second starts with him free.
    for (const bool conserver : {false, true}) {
        const uint32_t pere = UnCours();
        Relation(pere, TypeGenreRessource::Classe, Base->CreerClasse(conserver ? u"6B"_s : u"6A"_s),
                 Annee());
        const uint32_t un[] = {pere}, prof[] = {t};
        // Creating a first child is what turns the simple course into a father, as the assertion
        // after it confirms.
        const uint32_t premier =
            Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0,
                             1, matiere, 0, 0, DomainePlein);
        ASSERT_NE(premier, 0u);
        ASSERT_EQ(Base->XiCours->GetExistant(pere).Parente, CoursPere);
        // A teacher given to a father gets a child of his own.
        ASSERT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, prof, Annee()).isEmpty());
        // With the father and the first child taken off the list, what is left is the child the
        // service created for the teacher.
        TCardinalDynArray enfants = Base->XiCours->CoursDePere(pere);
        enfants.removeAll(pere);
        enfants.removeAll(premier);
        ASSERT_EQ(enfants.size(), 1);
        EXPECT_EQ(Semaines(enfants.first(), TypeGenreRessource::Professeur, t), Annee());
        // The father shows the teacher as well: what a child holds is also held by its father.
        EXPECT_EQ(Semaines(pere, TypeGenreRessource::Professeur, t), Annee());
        // The first child is deleted so that the teacher's child is the last one. Removing the
        // teacher then leaves the father childless, the moment when the option decides.
        const uint32_t autre[] = {premier};
        ASSERT_TRUE(Cours->Supprimer(TypeDateEffet::MakeAnnuelAction, autre, {}).isEmpty());

        // Taken out of the father, the teacher's own child goes; the father becomes simple
        // unless kept.
        TypeOptionsModifRessource options;
        if (conserver) options.Inclure(cConserverPereSansProf);
        EXPECT_TRUE(
            Modifier(un, TypeGenreRessource::Professeur, prof, {}, Annee(), options).isEmpty());
        EXPECT_FALSE(Base->XiCours->Existe(enfants.first()));
        EXPECT_TRUE(Semaines(pere, TypeGenreRessource::Professeur, t).EstVide());
        // Without a child left, the father goes back to a simple course; with the option it stays
        // a father.
        EXPECT_EQ(Base->XiCours->GetExistant(pere).Parente, conserver ? CoursPere : CoursSimple);
    }
    EXPECT_EQ(VerrouCompactage(), 0);
}

TEST_F(TEssaiRessourceCours, UneSalleRendSaPlaceASonGroupe) {
    const auto salle = [&](const char *ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, QString::fromUtf8(ANom), 1, 1, 0, false, {}, 0});
    };
    const uint32_t groupe = salle("Labos"), s1 = salle("Labo 1"), seule = salle("Seule");
    // Makes the first room a member of the room group; the third room is linked to none.
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, s1, 0});
    const uint32_t c = UnCours();
    Relation(c, TypeGenreRessource::Professeur, Prof("Alain"), Annee());
    Relation(c, TypeGenreRessource::Salle, s1, De(3, 12));
    Relation(c, TypeGenreRessource::Salle, seule, Annee());
    const uint32_t un[] = {c};
    // The courses are given in the list after the empty one, and the whole year is treated.
    Service->RetablirGroupesDeSalles(TypeDateEffet::MakeAnnuelAction, {}, un, DomainePlein);
    EXPECT_TRUE(Semaines(c, TypeGenreRessource::Salle, s1).EstVide());
    // The group takes over exactly the weeks of its member, 3 to 12, while the room belonging to
    // no group keeps its own.
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Salle, groupe), De(3, 12));
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Salle, seule), Annee());
}

TEST_F(TEssaiRessourceCours, PermuterLesSallesAvecUnCoursGenant) {
    const auto salle = [&](const char *ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, QString::fromUtf8(ANom), 1, 1, 0, false, {}, 0});
    };
    const uint32_t s1 = salle("S1"), s2 = salle("S2");
    const uint32_t c = UnCours(), genant = UnCours(), long_ = UnCours();
    Relation(c, TypeGenreRessource::Salle, s1, Annee());
    Relation(genant, TypeGenreRessource::Salle, s2, Annee());
    Placer(c, 4);
    Placer(genant, 4);
    // At place 4 the wanted room is taken by the other course, so the rooms are exchanged: c
    // passes from S1 to S2 and the other from S2 to S1.
    EXPECT_TRUE(Service->PermuterSallesAvecGenantsSimples(TypeDateEffet::MakeAnnuelAction, c, s1,
                                                          s2, DomainePlein, {}));
    EXPECT_EQ(Semaines(c, TypeGenreRessource::Salle, s2), Annee());
    EXPECT_TRUE(Semaines(c, TypeGenreRessource::Salle, s1).EstVide());
    EXPECT_EQ(Semaines(genant, TypeGenreRessource::Salle, s1), Annee());

    // A course in the way at another duration: nothing happens.
    Placer(c, 4);
    // After the exchange c holds S2 and asks for S1 again. S1 is now also held by a course of
    // duration 2 starting at the same place, while c lasts 1, so the two cannot simply trade
    // rooms.
    Relation(long_, TypeGenreRessource::Salle, s1, Annee());
    TypeCours l = Base->XiCours->GetExistant(long_);
    l.Etat = Pose;
    l.Place = 4;
    l.Duree = 2;
    l.DomaineCours = l.DomainePotentiel;
    Base->XiCours->Modifier(long_, l);
    const TInstantaneBase avant = Instantane();
    try {
        Service->PermuterSallesAvecGenantsSimples(TypeDateEffet::MakeAnnuelAction, c, s2, s1,
                                                  DomainePlein, {});
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), u"Permutation des salles avortée"_s);
    }
    // The exchange is given up as a whole: no course has changed room, not even the one that could
    // have.
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(VerrouCompactage(), 0);
}

} // namespace

// --- what the engine asks of the services and queries around it ---

namespace {

TAV_FAUX_SERVICE(TBaseIntegriteGAEV, IServiceIntegriteGAEV)
// Refuses every resource taking another's place, noting what it was asked.
class TFauxIntegriteGAEV : public TBaseIntegriteGAEV {
    TAV_CLASSE(TFauxIntegriteGAEV, TBaseIntegriteGAEV)
public:
    using TBaseIntegriteGAEV::TBaseIntegriteGAEV;
    // Notes the resource coming in, the course and the resource going out, in this order, then
    // answers no.
    bool RessourceCompatibleAvecCours(TypeGenreRessource, uint32_t ARessource, uint32_t ACours,
                                      uint32_t ARemplacee, TypeDomaine) override {
        Appels.append(QStringLiteral("%1 %2 %3").arg(ARessource).arg(ACours).arg(ARemplacee));
        return false;
    }
};

} // namespace

TEST_F(TEssaiRessourceCours, LIntegriteDesGroupesPeutRefuserUnEchange) {
    const uint32_t k1 = Base->CreerClasse(u"6A"_s), k2 = Base->CreerClasse(u"6B"_s);
    const uint32_t c = UnCours();
    Relation(c, TypeGenreRessource::Classe, k1, Annee());
    const TPtr<TFauxIntegriteGAEV> integrite = ::Creer<TFauxIntegriteGAEV>(&Liste, Base.get());
    const TInstantaneBase avant = Instantane();
    const uint32_t un[] = {c}, ancienne[] = {k1}, nouvelle[] = {k2};
    // The refusal comes with position 0, the single course of the list, and the class in place is
    // kept.
    EXPECT_EQ(Modifier(un, TypeGenreRessource::Classe, ancienne, nouvelle, Annee()),
              (TypeRefusMultiple{{CODE_REFUS_GAEV_INCOMPATIBLE, {0}}}));
    EXPECT_EQ(integrite->Appels, QStringList{QStringLiteral("%1 %2 %3").arg(k2).arg(c).arg(k1)});
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // Teachers are not its business.
    const uint32_t prof[] = {Prof("Thomas")};
    EXPECT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, prof, Annee()).isEmpty());
    // Still the one call made for the classes: adding a teacher did not consult the service.
    EXPECT_EQ(integrite->Appels.size(), 1);
}

TEST_F(TEssaiRessourceCours, LeSeulProfPrendLeNomDuGroupeNational) {
    TStructuresGEPEssai gep{*Base};
    TypeServiceGEP s{};
    s.SetGenreGroupe(EstUnGroupeGEP);
    // The service points to a national group named LATIN, and this name is what the teacher's
    // relation should receive.
    s.NumeroGroupe = gep.Groupe(u"LATIN"_s);
    s.NumeroMatiere = gep.Matiere(u"LCA"_s);
    s.NumeroModalite = gep.Modalite(u"CG"_s);
    s.NumeroEtablissement = gep.Etablissement();
    const uint32_t service = Base->XiServiceGEP->Creer(s);
    const uint32_t c = UnCours(), horsService = UnCours();
    // Only the first course is tied to the service, so the second serves as a control in the same
    // call.
    Base->XiRelationCoursServiceGEP->Creer(TypeRelationCoursServiceGEP{0, c, service});
    const uint32_t a = Prof("Alain"), b = Prof("Benoît");
    const uint32_t deux[] = {c, horsService}, profA[] = {a}, profB[] = {b};
    ASSERT_TRUE(Modifier(deux, TypeGenreRessource::Professeur, {}, profA, Annee()).isEmpty());
    ASSERT_EQ(Creees.size(), 2);
    // Created relations follow the order of the courses passed: position 0 is the course with the
    // service, which has the group's name, and position 1 the other, which has none.
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(Creees[0]).NomGroupe, u"LATIN"_s);
    EXPECT_TRUE(Base->XiRelationCoursRessource->GetExistant(Creees[1]).NomGroupe.isEmpty());
    // A second teacher of the course does not take it.
    const uint32_t un[] = {c};
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, profB, Annee()).isEmpty());
    ASSERT_EQ(Creees.size(), 1);
    // A is already in the course, so B is not its only teacher and his relation stays without a
    // name.
    EXPECT_TRUE(Base->XiRelationCoursRessource->GetExistant(Creees[0]).NomGroupe.isEmpty());
}

TEST_F(TEssaiRessourceCours, UneAbsenceAnnuleLeCoursAvantDeFairePlace) {
    const uint32_t k = Base->CreerClasse(u"6A"_s);
    const uint32_t c = UnCours();
    Relation(c, TypeGenreRessource::Classe, k, Annee());
    Placer(c, 4);
    const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
        0, OCMAR_Pre_Maladie, 0, {}, QStringLiteral("Sortie"), depAucun, 0});
    TypeAbsenceRessource r{};
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = k;
    r.NumeroMotif = motif;
    // The absence is stored in annual places, so its bounds are converted; the course itself is
    // placed with plain place 4.
    r.PlaceDebut = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(0, 3));
    r.PlaceFin = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(10, 3));
    const uint32_t absence = Base->XiAbsenceRessource->Creer(r);
    const uint32_t un[] = {c}, prof[] = {Prof("Thomas")};
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, prof, Annee()).isEmpty());
    // The class is absent while the course takes place. Adding the teacher makes the service first
    // ask for the course to be cancelled for that absence, and the fake notes the course and
    // absence numbers.
    EXPECT_TRUE(Substitut->Appels.contains(QStringLiteral("annuler %1 %2").arg(c).arg(absence)))
        << Substitut->Appels.join(u", "_s).toStdString();
    // An unplaced course has no place to free.
    Substitut->Appels.clear();
    // Same class and same absence, but no place: the course occupies no time, so no cancellation
    // may be asked.
    const uint32_t nonPlace = UnCours();
    Relation(nonPlace, TypeGenreRessource::Classe, k, Annee());
    const uint32_t autre[] = {nonPlace};
    ASSERT_TRUE(Modifier(autre, TypeGenreRessource::Professeur, {}, prof, Annee()).isEmpty());
    EXPECT_FALSE(Substitut->Appels.join(u" "_s).contains(u"annuler"_s));
}

TEST_F(TEssaiRessourceCours, LesPrecisionsDuProfRemplacePassentAuRemplacant) {
    ::Creer<TServiceSaisiePrecision>(&Liste, Base.get());
    const uint32_t a = Prof("Alain"), b = Prof("Benoît");
    const uint32_t c = UnCours();
    // The class keeps the course from being empty when its last teacher is removed at the end.
    Relation(c, TypeGenreRessource::Classe, Base->CreerClasse(u"6A"_s), Annee());
    const uint32_t relA = Relation(c, TypeGenreRessource::Professeur, a, Annee());
    TypeSaisiePrecision p;
    Base->XiSaisiePrecision->ValeursParDefautDe(p);
    // The precision hangs on the relation, not on the teacher. Replacing him creates another
    // relation, so the service has to carry the precision over.
    p.NumeroRelationCoursRessource = relA;
    p.IndiceGroupePrecision = 1;
    p.NomGroupePrecise = u"G2"_s;
    Base->XiSaisiePrecision->Creer(p);
    const uint32_t un[] = {c}, ancien[] = {a}, nouveau[] = {b};
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::Professeur, ancien, nouveau, Annee()).isEmpty());
    EXPECT_TRUE(Semaines(c, TypeGenreRessource::Professeur, a).EstVide());
    const uint32_t relB = Base->XiRelationCoursRessource->NumeroRelationCoursRessource(
        c, TypeGenreRessource::Professeur, b);
    // Found under B's relation, with the same index and the same group name as the one entered for
    // A.
    const TCardinalDynArray saisies = Base->XiSaisiePrecision->SaisiesDeRelation(relB);
    ASSERT_EQ(saisies.size(), 1);
    const TypeSaisiePrecision reportee = Base->XiSaisiePrecision->GetExistant(saisies.first());
    EXPECT_EQ(reportee.IndiceGroupePrecision, 1);
    EXPECT_EQ(reportee.NomGroupePrecise, u"G2"_s);
    // Taken out with nobody in his place, the teacher's precisions go with him.
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::Professeur, nouveau, {}, Annee()).isEmpty());
    EXPECT_TRUE(Base->XiSaisiePrecision->SaisiesDeRelation(relB).isEmpty());
    // The whole table is empty, which also shows that the row first entered under A's relation was
    // not left behind.
    EXPECT_EQ(Base->XiSaisiePrecision->NombreArticles(), 0);
}

// A father holding a class, with a partition of it in two parts.
struct TEssaiPartiesPere : TEssaiRessourceCours {
    // The class and its parts P1 and P2 are ready, but the father receives neither here: each test
    // decides what he holds.
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    uint32_t P1 = 0, P2 = 0;
    uint32_t Pere = 0, Fils = 0;

    TEssaiPartiesPere() {
        TypePartition p;
        Base->XiPartition->ValeursParDefautDe(p);
        p.NumeroClasse = Classe;
        p.Nom = u"LV"_s;
        const uint32_t partition = Base->XiPartition->Creer(p);
        P1 = Partie(partition, u"ALL"_s);
        P2 = Partie(partition, u"ESP"_s);
        Pere = UnCours();
        // Turns the course into a father. The child starts with a teacher alone, so that parts can
        // be added to it later.
        Fils = Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, Pere, TypeGenrePeriode::SemaineAB,
                                0, 1, Base->XiCours->Defaut().NumeroMatiere, 0, 0, DomainePlein);
        Relation(Fils, TypeGenreRessource::Professeur, Prof("Thomas"), Annee());
    }
    uint32_t Partie(uint32_t APartition, const QString &ANom) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = Classe;
        r.NumeroPartition = APartition;
        r.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(r);
    }
};

TEST_F(TEssaiPartiesPere, UnePartieAjouteeAuFilsEtLaClasseDuPere) {
    ASSERT_NE(Fils, 0u);
    const uint32_t un[] = {Fils}, partie[] = {P1};
    // The father holding the class needs none of its parts.
    Relation(Pere, TypeGenreRessource::Classe, Classe, Annee());
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::PartieDivision, {}, partie, Annee()).isEmpty());
    EXPECT_EQ(Semaines(Fils, TypeGenreRessource::PartieDivision, P1), Annee());
    // The class is already in the father for the whole year and includes the part, so the part is
    // written in the child alone.
    EXPECT_TRUE(Semaines(Pere, TypeGenreRessource::PartieDivision, P1).EstVide());
    EXPECT_EQ(Semaines(Pere, TypeGenreRessource::Classe, Classe), Annee());

    // A father holding a part on other weeks and its class on these refuses.
    Relation(Pere, TypeGenreRessource::PartieDivision, P2, De(1, 10));
    const uint32_t autre[] = {P2};
    TypeOptionsModifRessource sansFractionner;
    sansFractionner.Inclure(cSansFractionnerPere);
    // For weeks 20 to 30 the father would need P2, which he has on weeks 1 to 10, next to a class
    // he holds all year. He may not be split, so the change is refused and the child does not
    // receive the part.
    const TypeRefusMultiple refus =
        Modifier(un, TypeGenreRessource::PartieDivision, {}, autre, De(20, 30), sansFractionner);
    EXPECT_EQ(refus, (TypeRefusMultiple{{CODE_REFUS_SUPERPOSITION_MEME_COURS, {0}}}));
    EXPECT_TRUE(Semaines(Fils, TypeGenreRessource::PartieDivision, P2).EstVide());
}

TEST_F(TEssaiPartiesPere, SansLaClasseLePereRecoitLaClasseSurOption) {
    const uint32_t un[] = {Fils}, partie[] = {P1};
    TypeOptionsModifRessource options;
    options.Inclure(cPartieFilsAjouteClassePere);
    ASSERT_TRUE(
        Modifier(un, TypeGenreRessource::PartieDivision, {}, partie, Annee(), options).isEmpty());
    // The father had no class. With the option he receives the whole class for the child's part,
    // and not the part itself.
    EXPECT_EQ(Semaines(Pere, TypeGenreRessource::Classe, Classe), Annee());
    EXPECT_TRUE(Semaines(Pere, TypeGenreRessource::PartieDivision, P1).EstVide());
    // Without the option the part itself goes to the father.
    const uint32_t second[] = {P2};
    const uint32_t autreFils =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, Pere, TypeGenrePeriode::SemaineAB, 0, 1,
                         Base->XiCours->Defaut().NumeroMatiere, 0, 0, DomainePlein);
    Relation(autreFils, TypeGenreRessource::Professeur, Prof("Zoé"), Annee());
    const uint32_t liste[] = {autreFils};
    // The class must leave the father first: as long as he holds it, a part added to a child is
    // not passed up to him, and the case below could not be seen.
    Base->XiRelationCoursRessource->Supprimer(
        Base->XiRelationCoursRessource->RelationsDuCoursEtRessource(
            Pere, TypeGenreRessource::Classe, Classe));
    ASSERT_TRUE(Modifier(liste, TypeGenreRessource::PartieDivision, {}, second, Annee()).isEmpty());
    EXPECT_EQ(Semaines(Pere, TypeGenreRessource::PartieDivision, P2), Annee());
}

TEST_F(TEssaiPartiesPere, LesPartiesDesFilsSuiventLaClasseDuPere) {
    Relation(Pere, TypeGenreRessource::Classe, Classe, Annee());
    // The teacher stays in the father on weeks 5 to 9, so removing the class there does not leave
    // those weeks without a resource.
    Relation(Pere, TypeGenreRessource::Professeur, Prof("Paul"), Annee());
    Relation(Fils, TypeGenreRessource::PartieDivision, P1, Annee());
    const uint32_t un[] = {Pere}, classe[] = {Classe};
    TypeOptionsModifRessource options;
    options.Inclure(cSansFractionnerPere);
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::Classe, classe, {}, De(5, 9), options).isEmpty());
    EXPECT_EQ(Semaines(Pere, TypeGenreRessource::Classe, Classe), Annee() - De(5, 9));
    // The child's part loses the same weeks 5 to 9 as the father's class, though the call names
    // just the father.
    EXPECT_EQ(Semaines(Fils, TypeGenreRessource::PartieDivision, P1), Annee() - De(5, 9));
}

TEST_F(TEssaiPartiesPere, UnFrereOccupeRefuseLeProfALaSimulation) {
    TypeCours pere = Base->XiCours->GetExistant(Pere);
    // Four places long, the father leaves room for children at relative places 0 to 3.
    pere.Duree = 4;
    Base->XiCours->Modifier(Pere, pere);
    // The teacher was created by the fixture's constructor, so his number is read back from the
    // child that holds him.
    const uint32_t t =
        Base->XiRelationCoursRessource
            ->RessourcesDuCours(Fils, TypeGenreRessource::Professeur, DomainePlein, false, true)
            .first();
    const uint32_t frere =
        Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, Pere, TypeGenrePeriode::SemaineAB, 0, 1,
                         Base->XiCours->Defaut().NumeroMatiere, 0, 0, DomainePlein);
    Relation(frere, TypeGenreRessource::Professeur, Prof("Zoé"), Annee());
    // The brother must be unplaced, since the case tested is the trial inside the father and not
    // at a real time of the week.
    ASSERT_NE(Base->XiCours->GetExistant(frere).Etat, Pose);
    const TInstantaneBase avant = Instantane();
    // The teacher already teaches the other child at the same relative place.
    const uint32_t un[] = {frere}, prof[] = {t};
    EXPECT_EQ(Modifier(un, TypeGenreRessource::Professeur, {}, prof, Annee()),
              (TypeRefusMultiple{{CODE_REFUS_SUPERPOSITION_MEME_COURS, {0}}}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // At another relative place there is room for him.
    TypeCours r = Base->XiCours->GetExistant(frere);
    // Relative place 3 is the last of the father's four; the other child takes place 0 for a
    // duration of 1, so the teacher can do both.
    r.Place = 3;
    Base->XiCours->Modifier(frere, r);
    EXPECT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, prof, Annee()).isEmpty());
}

// Weeks added to a course grow to the whole periods of its calendar they meet, and periods
// covering the year read as every week.
TEST_F(TEssaiRessourceCours, LesSemainesAjouteesSuiventLesPeriodesDuCalendrier) {
    const uint32_t calendrier = CalendrierDeuxPeriodes(u"Deux périodes"_s);
    const uint32_t c1 = UnCours(), c2 = UnCours();
    for (const uint32_t c : {c1, c2}) {
        TypeCours r = Base->XiCours->GetExistant(c);
        // Replaces the calendar of one-week periods given by UnCours. With those, weeks 3 and 4
        // would be whole periods by themselves and nothing would grow.
        r.NumeroCalendrier = calendrier;
        Base->XiCours->Modifier(c, r);
        Relation(c, TypeGenreRessource::Classe, Base->CreerClasse(QStringLiteral("K%1").arg(c)),
                 Annee());
    }
    const uint32_t a = Prof("Alain"), b = Prof("Benoît");
    const uint32_t un[] = {c1}, deux[] = {c2}, profA[] = {a}, profB[] = {b};
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, profA, De(3, 4)).isEmpty());
    // Weeks 3 and 4 fall in the period 1 to 12, so the teacher receives all twelve weeks.
    EXPECT_EQ(Semaines(c1, TypeGenreRessource::Professeur, a), De(1, 12));
    // A second run on the same course widens the relation to both periods: the whole year.
    ASSERT_TRUE(Modifier(un, TypeGenreRessource::Professeur, {}, profA, De(20, 21),
                         TypeOptionsModifRessource{cCumulerDomainesConjoints})
                    .isEmpty());
    EXPECT_EQ(Semaines(c1, TypeGenreRessource::Professeur, a), Annee());
    ASSERT_TRUE(Modifier(deux, TypeGenreRessource::Professeur, {}, profB, De(12, 13)).isEmpty());
    // Weeks 12 and 13 sit on either side of the boundary and so meet both periods. Together these
    // cover the year, which is stored as the full set of weeks.
    EXPECT_EQ(Semaines(c2, TypeGenreRessource::Professeur, b), Annee());
}

// A resource busy at the course's time through the resources it shares pupils with: the
// class whose part is elsewhere, the group whose class's part is elsewhere, a room whose
// occurrences the course itself and another take. A father is not tried at its place, so
// counting the resource's own courses let the class in.
TEST_F(TEssaiRessourceCours, UneRessourceOccupeeALHeureDuCours) {
    uint32_t p1 = 0, p2 = 0;
    const uint32_t k = ClasseEnDeux(u"6A"_s, p1, p2);
    const uint32_t gk = Groupe(u"GK"_s, {k});
    // A room with two occurrences: two courses may use it at the same time, or one course may take
    // it twice.
    const uint32_t s2 = Base->XiSalle->Creer(TypeSalle{0, u"S2"_s, 2, 0, 0, false, {}, 0});
    using GR = TypeGenreRessource;
    const struct {
        const char *nom;
        GR genreAilleurs;
        uint32_t ailleurs;
        uint32_t decalage; // the other course's place after the course's
        bool pere;
        GR genre;
        uint32_t ajoute;
        bool dejaLa;
        TypeCodeRefus code;
    } cas[] = {
        {"la partie d'une classe", GR::PartieDivision, p1, 0, false, GR::Classe, k, false,
         CODE_REFUS_SUPERPOSITION_MEME_COURS},
        {"à une autre heure", GR::PartieDivision, p1, 1, false, GR::Classe, k, false,
         CODE_REFUS_OK},
        {"dans un père", GR::PartieDivision, p1, 0, true, GR::Classe, k, false,
         CODE_REFUS_SUPERPOSITION_MEME_COURS},
        {"un groupe de la classe", GR::PartieDivision, p2, 0, false, GR::Groupe, gk, false,
         CODE_REFUS_SUPERPOSITION_MEME_COURS},
        {"les deux occurrences", GR::Salle, s2, 0, false, GR::Salle, s2, true,
         CODE_REFUS_TROP_OCCURRENCES},
        {"une occurrence libre", GR::Salle, s2, 1, false, GR::Salle, s2, true, CODE_REFUS_OK},
    };
    uint32_t place = 0;
    for (const auto &c : cas) {
        // A new place for each case, as the courses of earlier cases stay in the base. The other
        // course is at most one place further, so a step of 3 keeps cases apart: the second case
        // uses 6 and 7, the third 9.
        place += 3;
        const uint32_t cours = UnCours(), autre = UnCours();
        Relation(cours, GR::Professeur, Prof(c.nom), Annee());
        // The course already has one occurrence. When the other course has the second at the same
        // time, asking for one more goes beyond the two; one place later the second is free.
        if (c.dejaLa) Relation(cours, c.genre, c.ajoute, Annee());
        Relation(autre, c.genreAilleurs, c.ailleurs, Annee());
        Placer(cours, place);
        Placer(autre, place + c.decalage);
        if (c.pere) {
            TypeCours r = Base->XiCours->GetExistant(cours);
            // Set after placing. Only the status of father changes, so the case differs from the
            // first one by that alone.
            r.Parente = CoursPere;
            Base->XiCours->Modifier(cours, r);
        }
        // Relations are counted rather than weeks read with Semaines: when the same room is added
        // a second time, its weeks in the course stay the same and just the count shows it.
        const int32_t avant =
            Base->XiRelationCoursRessource->NombreRelationsDuCoursSurDomaine(cours, Annee(), true);
        const uint32_t un[] = {cours}, ajout[] = {c.ajoute};
        const TypeRefusMultiple refus = Modifier(un, c.genre, {}, ajout, Annee());
        const int32_t apres =
            Base->XiRelationCoursRessource->NombreRelationsDuCoursSurDomaine(cours, Annee(), true);
        if (c.code == CODE_REFUS_OK) {
            EXPECT_TRUE(refus.isEmpty()) << c.nom;
            // Only growth is required, not an exact number.
            EXPECT_GT(apres, avant) << c.nom;
        } else {
            ASSERT_EQ(refus.size(), 1) << c.nom;
            EXPECT_EQ(refus[0].CodeRefus, c.code) << c.nom;
            EXPECT_EQ(apres, avant) << c.nom;
        }
    }
}

// Changed over the whole year with the option, a course takes the calendar its classes
// prefer; not without the option, nor over part of the year.
TEST_F(TEssaiRessourceCours, LeCoursPrendLeCalendrierPrefereDeSesClasses) {
    const uint32_t prefere = CalendrierDeuxPeriodes(u"Semestres"_s);
    const uint32_t k = Base->CreerClasse(u"6A"_s);
    TypeClasse classe = Base->XiClasse->GetExistant(k);
    // The preference is stored on the class; the courses themselves are created with the one-week
    // calendar.
    classe.NumeroCalendrierPreferentiel = prefere;
    Base->XiClasse->Modifier(k, classe);
    // The last field is the calendar expected afterwards. It changes in the first case alone;
    // lacking the option or covering weeks 3 to 12 leaves the one the course was created with.
    const struct {
        const char *prof;
        bool option;
        TypeDomaine domaine;
        uint32_t calendrier;
    } cas[] = {
        {"Paul", true, Annee(), prefere},
        {"Pierre", false, Annee(), Hebdo},
        {"Jacques", true, De(3, 12), Hebdo},
    };
    for (const auto &c : cas) {
        // A new course for each case, since one already moved to the preferred calendar would
        // prove nothing. They share the class but have no place, so they do not conflict.
        const uint32_t cours = UnCours();
        Relation(cours, TypeGenreRessource::Professeur, Prof(c.prof), Annee());
        TypeOptionsModifRessource options;
        if (c.option) options.Inclure(cAffecteCalendrierPreferentiel);
        const uint32_t un[] = {cours}, classes[] = {k};
        EXPECT_TRUE(
            Modifier(un, TypeGenreRessource::Classe, {}, classes, c.domaine, options).isEmpty());
        EXPECT_EQ(Base->XiCours->GetExistant(cours).NumeroCalendrier, c.calendrier)
            << c.option << c.domaine.Valeur;
    }
}

// Weeks added to one relation are tried by the overlap analyser, the resource holding them:
// it sees what a count of the resource's own normal courses at the place misses (a history
// course, a part of the class, a brother of an unplaced child) and lets through what the
// count refuses (a two-occurrence room taken on other weeks by each of two courses).
TEST_F(TEssaiRessourceCours, LesSemainesAjouteesPassentParLAnalyseur) {
    using GR = TypeGenreRessource;
    uint32_t p1 = 0, p2 = 0;
    const uint32_t k = ClasseEnDeux(u"6A"_s, p1, p2);
    const uint32_t s2 = Base->XiSalle->Creer(TypeSalle{0, u"S2"_s, 2, 0, 0, false, {}, 0});
    const uint32_t fin = uint32_t(Base->RequetesDomaines->DomaineAnnee().DernierCycle());
    // Each relation starts on weeks 1 to 10 and is then widened to the year, so the trial bears on
    // weeks 11 to the end.
    const TypeDomaine avant = De(1, 10), ajoutees = De(11, fin);
    enum TypeAutre : uint8_t { Aucun, Normal, Historique, DeuxSurSemainesDisjointes, Frere };
    const struct {
        const char *nom;
        GR genre;
        uint32_t ressource; // 0: a teacher of the case's own
        GR genreAutre;
        uint32_t autre; // 0: the same resource
        TypeAutre genant;
        uint32_t decalage; // the other course's place after the course's
        bool refuse;
    } cas[] = {
        {"un cours normal", GR::Professeur, 0, GR::Professeur, 0, Normal, 0, true},
        {"un cours normal à une autre heure", GR::Professeur, 0, GR::Professeur, 0, Normal, 1,
         false},
        {"un cours historique", GR::Professeur, 0, GR::Professeur, 0, Historique, 0, true},
        {"la partie de la classe", GR::Classe, k, GR::PartieDivision, p1, Normal, 0, true},
        {"deux occurrences sur des semaines disjointes", GR::Salle, s2, GR::Salle, 0,
         DeuxSurSemainesDisjointes, 0, false},
        {"le frère d'un fils non placé", GR::Professeur, 0, GR::Professeur, 0, Frere, 0, true},
        {"sans cours génant", GR::Professeur, 0, GR::Professeur, 0, Aucun, 0, false},
    };
    uint32_t place = 0;
    for (const auto &c : cas) {
        place += 3;
        // A teacher of his own for each case keeps the courses of earlier cases out of the result.
        const uint32_t ressource = c.ressource ? c.ressource : Prof(c.nom);
        const uint32_t autre = c.autre ? c.autre : ressource;
        uint32_t cours = 0;
        // Creates the other course on the given weeks, at the case's place plus the offset. Its
        // number is returned because the history case still has to change its status.
        const auto genant = [&](TypeDomaine ASemaines, uint32_t ADecalage) {
            const uint32_t g = UnCours();
            Relation(g, c.genreAutre, autre, ASemaines);
            Placer(g, place + ADecalage);
            return g;
        };
        if (c.genant == Frere) {
            // Father and children unplaced: the child is tried within its father.
            const uint32_t pere = UnCours();
            const auto fils = [&] {
                return Cours->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                        TypeGenrePeriode::SemaineAB, 0, 1,
                                        Base->XiCours->Defaut().NumeroMatiere, 0, 0, DomainePlein);
            };
            const uint32_t frere = fils();
            cours = fils();
            ASSERT_NE(cours, 0u) << c.nom;
            // The brother has the teacher on the added weeks alone: at the start the two children
            // have no week in common with him, and the conflict arises just from the widening.
            Relation(frere, c.genreAutre, autre, ajoutees);
        } else {
            cours = UnCours();
            Placer(cours, place);
            if (c.genant == Normal) genant(Annee(), c.decalage);
            if (c.genant == Historique) {
                // Six weeks inside the added ones are enough to refuse the whole widening. The
                // course becomes historic after being placed, by a direct change of status.
                const uint32_t h = genant(De(20, 25), 0);
                TypeCours r = Base->XiCours->GetExistant(h);
                r.StatutCours = EnseignementHistorique;
                Base->XiCours->Modifier(h, r);
            }
            if (c.genant == DeuxSurSemainesDisjointes) {
                // Weeks 11 to 20 for one course and 21 to the end for the other: in any given week
                // one occurrence is taken and the second is free. Counting courses would give two
                // plus this one, three for two occurrences.
                genant(De(11, 20), 0);
                genant(De(21, fin), 0);
            }
        }
        // Gives the course a second resource for the whole year; where the tested resource is
        // itself a class, none is added.
        if (c.genre != GR::Classe)
            Relation(cours, GR::Classe, Base->CreerClasse(QString::fromUtf8(c.nom)), Annee());
        // Written directly on the first weeks, so that the service is asked to extend an existing
        // relation and not to create one.
        const uint32_t rel = Relation(cours, c.genre, ressource, avant);
        const TInstantaneBase image = Instantane();
        const TypeRefus refus = Service->SetDomaineRelationCoursRessource(
            TypeDateEffet::MakeAnnuelAction, rel, Annee(), {});
        if (c.refuse) {
            // The code differs from the one ModifierRessources gives for a busy resource in the
            // tests above, and it must stand alone.
            EXPECT_EQ(refus, TypeRefus{CODE_REFUS_SUPERPOSITION}) << c.nom;
            EXPECT_EQ(TInstantaneBase::Difference(image, Instantane()), QString()) << c.nom;
        } else {
            EXPECT_TRUE(refus.EstVide()) << c.nom;
            // The same relation is widened in place, so its number still leads to the result: the
            // full year.
            EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(rel).DomaineRelation, Annee())
                << c.nom;
        }
    }
    EXPECT_EQ(VerrouCompactage(), 0);
}
