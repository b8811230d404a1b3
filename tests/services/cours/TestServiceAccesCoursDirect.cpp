#include "services/cours/ServiceCoursLocal.h"
#include "services/registre/RegistreServicesVuz.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/cours/MemoCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"

#include "data/base/ServicesBase.h"
#include "data/publication/EcouteursEssai.h"
#include "data/publication/PublisherStd.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// Gives each service type a plain function with the same signature, so that its address can be put
// in a registry entry. The pointer returned by Creer is dropped here; the service stays reachable
// through the list.
template <class T> void Fabriquer(TListeProxiesServicesInvocables *AListe, TBaseViVur *ABase) {
    Creer<T>(AListe, ABase);
}

// The low-level course service of a school base, set up by the registry, with the stand-ins
// of the later services.
struct TEssaiAccesCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // The leading :: is needed because the fixture has its own Creer, which hides the free
    // function inside this scope.
    TPtr<TInterlocuteur> Interlocuteur = ::Creer<TInterlocuteur>(FonctionHoteServices);
    // A reference into the interlocutor's list, so it must be declared after Interlocuteur:
    // members are initialised in declaration order.
    TListeProxiesServicesInvocables &Liste = *Interlocuteur->GetListeProxies();
    TPtr<IServiceCoursBasNiveau> Service;

    TEssaiAccesCours() {
        // The list is attached and the interlocutor active before any service is built, and the
        // service is fetched last, once the registry has registered it under both of its
        // interfaces.
        Base->SetListeProxies(&Liste);
        Interlocuteur->Activer(true);
        InstancierServicesVuz(
            *Interlocuteur, *Base,
            {{1,
              "TServiceCoursLocal",
              &Fabriquer<TServiceCoursLocal>,
              {IServiceCoursLocal::IID, IServiceCoursBasNiveau::IID}},
             {2, "TFauxAnnulationCours", &Fabriquer<TFauxAnnulationCours>},
             {2, "TFauxRelationCoursSubstitut", &Fabriquer<TFauxRelationCoursSubstitut>}});
        Service = DonnerService<IServiceCoursBasNiveau>(*Base);
    }
    ~TEssaiAccesCours() override {
        // Undoes the constructor in reverse: the fixture's own reference goes first, then the
        // registered services, then the activation, and last the base's link to the list.
        Service.reset();
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
    // Fills a course without storing it. By default it is a simple course with father 0, which
    // lets a test see that the service fills the father in itself.
    TypeCours Modele(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) const {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 2;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        c.DomainePotentiel = DomainePlein;
        return c;
    }
    // Takes the course by value so that a temporary such as Modele() can be passed; anything the
    // service writes into its argument stays in this copy.
    uint32_t Creer(TypeCours ACours) { return Service->DoCreerCours(ACours); }
    TypeCours Lire(uint32_t ANumero) const { return Base->XiCours->GetExistant(ANumero); }
    // The counter gives each class of a test its own name: C1, then C2.
    uint32_t Classe() { return Base->CreerClasse(QStringLiteral("C%1").arg(++FClasses)); }
    int FClasses = 0;
    // Only builds the row. The test chooses whether to store it through the service, with its
    // checks, or directly in the table.
    TypeRelationCoursRessource Relation(uint32_t ACours, TypeGenreRessource AGenre,
                                        uint32_t ARessource, TypeDomaine ADomaine = DomainePlein) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        return r;
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};

// A course that is not a child carries its own number as father, while a child carries its
// father's number and has one row in the relation table. Both places must change together when the
// kind of course changes.
TEST_F(TEssaiAccesCours, LaParenteSuitLeCours) {
    const uint32_t simple = Creer(Modele());
    EXPECT_EQ(Lire(simple).NumeroCoursPere, simple);
    EXPECT_NE(Lire(simple).IdentifiantCours, 0u);
    EXPECT_EQ(Base->XiRelationCours->NombreArticles(), 0);

    const uint32_t pere = Creer(Modele(CoursPere));
    const uint32_t fils = Creer(Modele(CoursFils, pere));
    EXPECT_EQ(Lire(pere).NumeroCoursPere, pere);
    EXPECT_EQ(Lire(fils).NumeroCoursPere, pere);
    ASSERT_EQ(Base->XiRelationCours->NombreArticles(), 1);
    EXPECT_EQ(Base->XiRelationCours->CoursFilsDuPere(pere), TCardinalDynArray{fils});

    // A child made simple loses its link and names itself.
    TypeCours c = Lire(fils);
    c.Parente = CoursSimple;
    Service->DoModifierCours(fils, c);
    EXPECT_EQ(Base->XiRelationCours->NombreArticles(), 0);
    EXPECT_EQ(Lire(fils).NumeroCoursPere, fils);
    // The service also writes the corrected father back into the caller's structure, so the caller
    // need not read the course again.
    EXPECT_EQ(c.NumeroCoursPere, fils);
}

// The tables keep a child without a father for the verifiers; no write makes one.
TEST_F(TEssaiAccesCours, UnFilsSansPereEstRefuse) {
    const uint32_t simple = Creer(Modele());
    // One snapshot serves all three refusals, since each must leave the base exactly as it was
    // after the simple course was created.
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Creer(Modele(CoursFils, 0)), EReferenceInvalide);
    TypeCours c = Lire(simple);
    c.Parente = CoursFils;
    c.NumeroCoursPere = 0;
    EXPECT_THROW(Service->DoModifierCours(simple, c), EReferenceInvalide);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // A missing subject is refused before anything is written.
    TypeCours sansMatiere = Modele();
    sansMatiere.NumeroMatiere = 999;
    EXPECT_THROW(Creer(sansMatiere), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiAccesCours, LaDureeDUnPereLeRendPersonnalise) {
    struct TCas {
        TypeStatutCours Statut;
        TypeModeRepartition Attendu;
    };
    // The same change of duration, 2 to 3, is applied to two fathers that both start as Simple.
    // The normal one becomes Personnalise and the class council keeps its mode, so the status
    // decides the outcome.
    for (const TCas &cas : {TCas{EnseignementNormal, TypeModeRepartition::Personnalise},
                            TCas{ConseilDeClasse, TypeModeRepartition::Simple}}) {
        TypeCours m = Modele(CoursPere);
        m.StatutCours = cas.Statut;
        m.ModeRepartitionReel = TypeModeRepartition::Simple;
        const uint32_t pere = Creer(m);
        TypeCours c = Lire(pere);
        c.Duree = 3;
        Service->DoModifierCours(pere, c);
        EXPECT_EQ(Lire(pere).ModeRepartitionReel, cas.Attendu) << int(cas.Statut);
        EXPECT_EQ(Lire(pere).Duree, 3u);
    }
}

TEST_F(TEssaiAccesCours, SeuleUneSalleResteReaffectableEnOptimisation) {
    const uint32_t cours = Creer(Modele());
    TypeRelationCoursRessource classe = Relation(cours, TypeGenreRessource::Classe, Classe());
    // Asks for the optimisation value on a class. The service does not refuse it but stores the
    // distribution value instead, whereas the room below keeps what it asked for.
    classe.SalleReaffectable = cSalleReaffectableOptimisation;
    const uint32_t n = Service->DoCreerRelationCoursRessource(classe);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(n).SalleReaffectable,
              cSalleReaffectableRepartition);
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
    TypeRelationCoursRessource r = Relation(cours, TypeGenreRessource::Salle, salle);
    r.SalleReaffectable = cSalleReaffectableOptimisation;
    const uint32_t s = Service->DoCreerRelationCoursRessource(r);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(s).SalleReaffectable,
              cSalleReaffectableOptimisation);
    // A resource that does not exist is refused.
    TypeRelationCoursRessource absent = Relation(cours, TypeGenreRessource::Professeur, 999);
    EXPECT_THROW(Service->DoCreerRelationCoursRessource(absent), EExceptionArticleInexistant);
}

// A history course stands on both sides of substitution links: deleting it takes both.
TEST_F(TEssaiAccesCours, UnCoursHistoriquePartAvecSesLiensDesDeuxCotes) {
    const uint32_t normal = Creer(Modele());
    TypeCours h = Modele();
    h.StatutCours = EnseignementHistorique;
    const uint32_t historique = Creer(h);
    TypeCours s = Modele();
    s.StatutCours = EnseignementRemplacement;
    const uint32_t substitut = Creer(s);
    // Writes the link directly in the table, so the deletion is the only service operation that
    // touches these links.
    const auto lien = [&](uint32_t ANormal, uint32_t ASubstitut) {
        TypeRelationCoursSubstitut r = Base->XiRelationCoursSubstitut->Defaut();
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        return Base->XiRelationCoursSubstitut->Creer(r);
    };
    // The history course is the substitute in the first link and the normal course in the second.
    // The third link joins the two other courses and must survive, which catches a deletion that
    // takes too much.
    lien(normal, historique);
    lien(historique, substitut);
    const uint32_t autre = lien(normal, substitut);
    TypeRelationCoursRessource r = Relation(historique, TypeGenreRessource::Classe, Classe());
    Service->DoCreerRelationCoursRessource(r);
    Service->DoSupprimerCours(historique);
    EXPECT_FALSE(Base->XiCours->Existe(historique));
    EXPECT_EQ(Base->XiRelationCoursSubstitut->TousLesNumeros(), TCardinalDynArray{autre});
    EXPECT_TRUE(Base->XiRelationCoursRessource->RelationsDuCours(historique).isEmpty());
}

// The acceptance road: a temporary course through the calculation's interface, found in the
// base's extension dictionary, goes with its relations and leaves the course table as it was.
TEST_F(TEssaiAccesCours, UnCoursLocalTemporairePartSansTrace) {
    TPtr<IServiceCoursLocal> local;
    ASSERT_TRUE(Base->TryGetExtension(local));
    const uint32_t existant = Creer(Modele());
    const uint32_t classe = Classe();
    // Taken after the lasting course and the class exist but before the temporary course, so the
    // comparison at the end covers the course and its relation alone.
    const TInstantaneBase avant = Instantane();
    TypeCours c = Modele();
    const uint32_t tmp = local->DoCreerCoursLocal(c);
    EXPECT_EQ(Lire(tmp).NumeroCoursPere, tmp);
    // The relation goes straight into the table, yet deleting the temporary course must still
    // remove it.
    Base->XiRelationCoursRessource->Creer(Relation(tmp, TypeGenreRessource::Classe, classe));
    local->DoSupprimerCoursLocal(tmp);
    EXPECT_FALSE(Base->XiCours->Existe(tmp));
    EXPECT_TRUE(Base->XiRelationCoursRessource->RelationsDuCours(tmp).isEmpty());
    EXPECT_TRUE(Base->XiCours->Existe(existant));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // Anything else that points at a temporary course is an anomaly: it stays.
    TypeCours c2 = Modele();
    const uint32_t tmp2 = local->DoCreerCoursLocal(c2);
    // A memo is not among the things removed with a temporary course, so the deletion throws and
    // the course is kept rather than leaving a memo that points at nothing.
    TypeMemoCours memo{0, QStringLiteral("note"), tmp2, DomainePlein};
    Base->XiMemoCours->Creer(memo);
    EXPECT_THROW(local->DoSupprimerCoursLocal(tmp2), EOperationNonApplicable);
    EXPECT_TRUE(Base->XiCours->Existe(tmp2));
}

TEST_F(TEssaiAccesCours, UneDateDAffichageNeSertPasAHistoriser) {
    const uint32_t cours = Creer(Modele());
    // A try block is used instead of EXPECT_THROW because the message is checked too; ADD_FAILURE
    // is reached only if nothing is thrown.
    try {
        Service->HistoriserStd(cours, TypeDateEffet::MakeAnnuel);
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), "Date effet affichage utilisée en action");
    }
}

// Class-council courses are told on their channel, before and after each write; the others
// are not, and a temporary course sends the before-codes only.
TEST_F(TEssaiAccesCours, LesCoursDeConseilSontAnnonces) {
    QStringList journal;
    TEcouteurChemin ecouteur{QStringLiteral("c"), &journal};
    Base->Publisher().Abonner(TPublisherStd::CheminApi(QStringLiteral("conseil")),
                              ecouteur.Callback());
    // Reduces each logged path to the segment that follows "conseil", so a path ending in
    // conseil/3 gives "3". It also empties the journal, so each call reports just what was
    // announced since the previous one.
    const auto operations = [&] {
        QStringList r;
        for (const QString &l : journal) {
            const QStringList segments = l.split(u'/');
            r.append(segments.value(segments.indexOf(QStringLiteral("conseil")) + 1));
        }
        journal.clear();
        return r;
    };
    TypeCours m = Modele();
    m.StatutCours = ConseilDeClasse;
    const uint32_t conseil = Creer(m);
    // Codes come in pairs, before then after: 1 and 2 for a creation, 3 and 4 for a change, 5 and
    // 6 for a deletion.
    EXPECT_EQ(operations(), (QStringList{"1", "2"}));
    TypeCours c = Lire(conseil);
    c.Duree = 4;
    Service->DoModifierCours(conseil, c);
    EXPECT_EQ(operations(), (QStringList{"3", "4"}));
    Service->DoSupprimerCours(conseil);
    EXPECT_EQ(operations(), (QStringList{"5", "6"}));
    Creer(Modele());
    EXPECT_TRUE(operations().isEmpty());
    TPtr<IServiceCoursLocal> local;
    ASSERT_TRUE(Base->TryGetExtension(local));
    TypeCours tmp = m;
    // The inner call creates the course and hands its number to the deletion. The result is 1 then
    // 5, without the after-codes 2 and 6.
    local->DoSupprimerCoursLocal(local->DoCreerCoursLocal(tmp));
    EXPECT_EQ(operations(), (QStringList{"1", "5"}));
}

// Shrinking a class part's weeks keeps the class's cancellations while another part of the
// class is still in the course on the weeks taken off; the last part takes them off.
TEST_F(TEssaiAccesCours, LesAnnulationsDeLaClasseSuiventSesParties) {
    const uint32_t classe = Classe();
    TypePartition partition;
    Base->XiPartition->ValeursParDefautDe(partition);
    partition.NumeroClasse = classe;
    partition.Nom = QStringLiteral("Moitiés");
    partition.GenerationAutomatique = GAPDedoublement;
    const uint32_t moities = Base->XiPartition->Creer(partition);
    // Both parts belong to the same class and the same partition, which is what makes one able to
    // hold back the class's cancellation for the other.
    const auto partie = [&](const QString &ANom) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = classe;
        r.NumeroPartition = moities;
        r.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(r);
    };
    const uint32_t p1 = partie(QStringLiteral("A1")), p2 = partie(QStringLiteral("A2"));
    const uint32_t cours = Creer(Modele());
    // Weeks 1 to 10 are the starting domain, 1 to 4 the reduced one, and 5 to 6 the cancelled
    // weeks. The reduction takes off 5 to 10, so it covers the whole cancellation.
    TypeDomaine dix, quatre, retires;
    for (uint32_t s = 1; s <= 10; ++s) dix.Valeur |= uint64_t(1) << s;
    for (uint32_t s = 1; s <= 4; ++s) quatre.Valeur |= uint64_t(1) << s;
    for (uint32_t s = 5; s <= 6; ++s) retires.Valeur |= uint64_t(1) << s;
    TypeRelationCoursRessource r1 = Relation(cours, TypeGenreRessource::PartieDivision, p1, dix);
    TypeRelationCoursRessource r2 = Relation(cours, TypeGenreRessource::PartieDivision, p2, dix);
    const uint32_t n1 = Service->DoCreerRelationCoursRessource(r1);
    const uint32_t n2 = Service->DoCreerRelationCoursRessource(r2);
    const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
        0, OCMAR_Pre_Maladie, 0, {}, QStringLiteral("Maladie"), depAucun, 0});
    TypeAbsenceRessource absence{};
    // The absence is that of the class, not of a part, so the cancellation it causes concerns both
    // parts at once.
    absence.GenreRessource = TypeGenreRessource::Classe;
    absence.NumeroRessource = classe;
    absence.NumeroMotif = motif;
    absence.PlaceDebut = 0;
    absence.PlaceFin = 1000;
    TypeAnnulationCours a = Base->XiAnnulationCours->Defaut();
    a.NumeroCours = cours;
    a.GenreCauseAnnulation = cacAbsence;
    a.NumeroCauseAnnulation = Base->XiAbsenceRessource->Creer(absence);
    a.DomaineAnnulation = retires;
    const uint32_t annulation = Base->XiAnnulationCours->Creer(a);
    auto *annulations = dynamic_cast<TFauxAnnulationCours *>(
        DonnerService<IServiceAnnulationCoursDirect>(*Base).get());
    ASSERT_TRUE(annulations);

    // The first part leaves weeks 5 to 10, but the second is still there on 5 and 6, so the
    // cancellation must stay and the cancellation service must not be called.
    r1.DomaineRelation = quatre;
    Service->DoModifierRelationCoursRessource(n1, r1);
    EXPECT_TRUE(annulations->Appels.isEmpty());
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(annulation).DomaineAnnulation, retires);

    // Now no part of the class is left on weeks 5 and 6. The service is called once, for this
    // cancellation, and taking 5 to 10 away from 5 to 6 leaves an empty domain in a row that still
    // exists.
    r2.DomaineRelation = quatre;
    Service->DoModifierRelationCoursRessource(n2, r2);
    EXPECT_EQ(annulations->Appels, QStringList{QString::number(annulation)});
    EXPECT_TRUE(Base->XiAnnulationCours->GetExistant(annulation).DomaineAnnulation.EstVide());
}

} // namespace
