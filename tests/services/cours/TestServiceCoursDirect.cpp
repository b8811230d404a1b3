/*
 * Checks the direct course service on a school base: creation and imports, children, deletion,
 * merging, splitting by weeks, property changes, moved periods, waiting places and duplication.
 * The common fixture registers the course services beside fakes of the facade, the diary and the
 * substitutes, whose switches make a step refuse. Tests often write a starting state straight into
 * the tables, call the service and read the result back. Where a call must change nothing, a
 * snapshot taken before it is compared with one taken after. Derived fixtures add a father with
 * two children, a calendar of two periods, or a memo fake.
 */
#include "services/contrats/ServicePartition.h"
#include "services/cours/GestionDerniereOperationCours.h"
#include "services/cours/OccupationsMisesEnAttente.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/RefusServices.h"
#include "services/support/AllerRetourService.h"
#include "services/support/CalendrierHebdomadaireEssai.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxPartitionPermanence.h"
#include "services/support/FauxRessourcesDeleve.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/cours/Modalite.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/transactions/CompteurVerrouillage.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// Base is declared first and therefore destroyed last. The service pointers come after Liste, so
// they would go before it even without the explicit resets in the destructor.
struct TEssaiCoursDirect : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoursDirect> Service;
    TPtr<TFauxFacadeCours> Facade;
    TPtr<TFauxCahierDeTexte> Cdt;
    TPtr<TFauxSubstitutDirect> Substituts;

    TEssaiCoursDirect() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        // Bit c stands for week c. Weeks 1 to 62 are dealt out by parity: week 3 gives 3 % 2 = 1
        // and sets bit 3 of impaires, week 4 sets bit 4 of paires. Bits 0 and 63 stay clear. The
        // 64-bit one is needed because shifting a plain int that far is undefined.
        TypeDomaine impaires, paires;
        for (uint32_t c = 1; c <= 62; ++c) (c % 2 ? impaires : paires).Valeur |= uint64_t(1) << c;
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        // The two fortnight frequencies must cover different weeks: the refusal test for creation
        // needs weeks of B that are not weeks of A, and the period tests rely on week 13 belonging
        // to A and week 14 not.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, impaires);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, paires);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        // These fakes are kept by their concrete type because tests set their refusal switches or
        // read their call logs. The services created without a variable are reached through the
        // list.
        Facade = ::Creer<TFauxFacadeCours>(&Liste, Base.get());
        Cdt = ::Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        Substituts = ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TFauxSubstitut>(&Liste, Base.get());
        Service = Liste.GetService<IServiceCoursDirect>();
    }
    // Pointers first, then the list is emptied, then the base lets go of it. Liste is a member
    // destroyed before Base, so the base would otherwise be left with the address of a dead
    // object.
    ~TEssaiCoursDirect() override {
        Service.reset();
        Facade.reset();
        Cdt.reset();
        Substituts.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Matiere() const { return Base->XiCours->Defaut().NumeroMatiere; }
    // Inside the fixture this name hides the global Creer template, which is why services are made
    // with ::Creer. A course without resources needs an explicit permission from the service; it
    // is granted exactly when ARessources is empty, so callers of this helper do not meet that
    // refusal.
    TCardinalDynArray Creer(int32_t ANombre, TypeGenrePeriode APeriode, TypeDomaine ADomaine,
                            uint32_t ADuree = 1, std::span<const uint32_t> ARessources = {},
                            uint32_t AIdentifiant = 0) {
        return Service->CreerCoursSimples(ANombre, APeriode, ADomaine, ADuree, Matiere(),
                                          ARessources, TypeGenreRessource::Classe, 0,
                                          ARessources.empty(), AIdentifiant, {});
    }
    // One every-week course of duration 1 without resources. Identifier 0 lets the service pick a
    // fresh one; tests that want two courses to be merged pass the same non-zero identifier to
    // both.
    uint32_t Un(TypeDomaine ADomaine = DomainePlein, uint32_t AIdentifiant = 0) {
        return Creer(1, TypeGenrePeriode::SemaineAB, ADomaine, 1, {}, AIdentifiant).first();
    }
    TypeCours Lire(uint32_t ANumero) const { return Base->XiCours->GetExistant(ANumero); }
    // Reads the record, lets the caller change it and writes it back whole, directly in the table.
    // The course service is not involved, so a test can set states that the service would refuse,
    // such as a child without a father or a course placed without any placement.
    void Ecrire(uint32_t ANumero, const std::function<void(TypeCours &)> &AChanger) {
        TypeCours c = Lire(ANumero);
        AChanger(c);
        Base->XiCours->Modifier(ANumero, c);
    }
    // Both ends are included: Semaines(2, 3) sets bits 2 and 3, which is the value 12. A start
    // above the end gives an empty domain.
    static TypeDomaine Semaines(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    // Depth of the lock that holds merging back. Tests read it after calls that succeed and calls
    // that fail, since a counter left above 0 would block later merges.
    int32_t Verrou() const { return Base->CompteursVerrouillages->FPourCompactageCours.Compteur(); }
};

TEST_F(TEssaiCoursDirect, CreerCoursSimplesRefuseSansRienLaisser) {
    // Weeks of B without those of A. The assertion matters: were the result empty, the third case
    // would meet the refusal for an empty domain instead of the one for an incompatible frequency.
    const TypeDomaine semainesB =
        Base->ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB) -
        Base->ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA);
    ASSERT_FALSE(semainesB.EstVide());
    // Vide is handed to the service as the permission to create courses without resources. It is
    // true except in the case that tests that very permission.
    struct TCas {
        TypeGenrePeriode Periode;
        TypeDomaine Domaine;
        uint32_t Duree;
        bool Vide;
        const char *Message;
    };
    // Each row breaks one rule and keeps the other arguments valid, so the message tells which
    // check spoke.
    const TCas cas[] = {
        {TypeGenrePeriode::SemaineAB, TypeDomaine(), 1, true,
         "Création cours domaine potentiel vide"},
        {TypeGenrePeriode::SemaineAB, DomainePlein, 0, true, "Création cours durée 0"},
        {TypeGenrePeriode::SemaineA, semainesB, 1, true,
         "Création cours sur fréquence incompatible avec son domaine potentiel"},
        {TypeGenrePeriode::SemaineAB, DomainePlein, 1, false,
         "Création cours sans ressource sans autorisation"},
    };
    const TInstantaneBase avant = Instantane();
    for (const TCas &c : cas) {
        // A try block instead of EXPECT_THROW, because the text has to be compared as well. The
        // failure line is reached only when the call returns normally.
        try {
            Service->CreerCoursSimples(2, c.Periode, c.Domaine, c.Duree, Matiere(), {},
                                       TypeGenreRessource::Classe, 0, c.Vide, 0, {});
            ADD_FAILURE() << c.Message;
        } catch (const EExceptionSerialisable &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.Message;
        // No course asked: nothing is checked.
        EXPECT_TRUE(Service
                        ->CreerCoursSimples(0, c.Periode, c.Domaine, c.Duree, Matiere(), {},
                                            TypeGenreRessource::Classe, 0, c.Vide, 0, {})
                        .isEmpty());
    }
    // A refused resource takes the new courses back too.
    const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
    // A new snapshot, since the class just created is already a difference from the first one.
    const TInstantaneBase avantRessource = Instantane();
    // From here the facade refuses to add resources. Two courses are asked for, so the test also
    // shows that no course is kept when its resource cannot be attached.
    Facade->Refuser = true;
    const uint32_t classes[] = {classe};
    EXPECT_THROW(Creer(2, TypeGenrePeriode::SemaineAB, DomainePlein, 1, classes),
                 ERessourceRefuseeDansCours);
    EXPECT_EQ(TInstantaneBase::Difference(avantRessource, Instantane()), QString());
}

TEST_F(TEssaiCoursDirect, CreerCoursSimplesIdentifiantsEtRessources) {
    const TCardinalDynArray trois = Creer(3, TypeGenrePeriode::SemaineAB, DomainePlein);
    ASSERT_EQ(trois.size(), 3);
    // A set drops duplicates, so a size of 3 proves three distinct identifiers. When an identifier
    // is given, as 77 below, the courses of the call share it instead.
    QSet<uint32_t> identifiants;
    for (uint32_t c : trois) {
        identifiants.insert(Lire(c).IdentifiantCours);
        EXPECT_EQ(Lire(c).Etat, APoser);
        // An unplaced course holds the number of places in the cycle, which lies beyond the places
        // counted from 0. Code that indexes by place must therefore look at the state first.
        EXPECT_EQ(Lire(c).Place, Base->ParametresGrille->GetPlacesParCycle());
        // A course without a father is recorded as its own father, not as having father 0.
        EXPECT_EQ(Lire(c).NumeroCoursPere, c);
    }
    EXPECT_EQ(identifiants.size(), 3);
    for (uint32_t c : Creer(2, TypeGenrePeriode::SemaineAB, DomainePlein, 1, {}, 77))
        EXPECT_EQ(Lire(c).IdentifiantCours, 77u);
    // A week-A course is a fortnight course on the first week.
    const uint32_t a = Creer(1, TypeGenrePeriode::SemaineA, DomainePlein).first();
    EXPECT_EQ(Lire(a).Periode, TypeGenrePeriode::SemaineQ);
    EXPECT_TRUE(Lire(a).ChoixSemaine.Contient(S1));
    EXPECT_FALSE(Lire(a).ChoixSemaine.Contient(S2));
    // The resources go through the course facade, each course getting each of them.
    const uint32_t classes[] = {Base->CreerClasse(QStringLiteral("6A")),
                                Base->CreerClasse(QStringLiteral("6B"))};
    for (uint32_t c : Creer(2, TypeGenrePeriode::SemaineAB, DomainePlein, 1, classes))
        EXPECT_EQ(Base->XiRelationCoursRessource->RelationsDuCours(c).size(), 2);
}

// Full days come first and the remainder last: 5 places at 2 a day give 2, 2, 1, and 7 at 3 give
// 3, 3, 1. An exact multiple leaves no trailing 0, and a total of 0 gives an empty list.
TEST_F(TEssaiCoursDirect, DecouperDuree) {
    struct TCas {
        uint32_t Total, ParJour;
        TCardinalDynArray Attendu;
    };
    for (const TCas &c :
         {TCas{5, 2, {2, 2, 1}}, TCas{7, 3, {3, 3, 1}}, TCas{0, 2, {}}, TCas{4, 4, {4}}})
        EXPECT_EQ(TServiceCoursDirect::DecouperDuree(c.Total, c.ParJour), c.Attendu) << c.Total;
}

// The imports: durations cut into days, teachers through the facade, the modality and the
// national group's name on the teacher relations; all or nothing.
TEST_F(TEssaiCoursDirect, LesImportsDeCours) {
    ::Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
    const uint32_t ppj = Base->ParametresGrille->GetPlacesParJour();
    const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
    const auto professeur = [&](const char *ANom) {
        return Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QString::fromUtf8(ANom), QStringLiteral("Paul")));
    };
    const uint32_t profs[] = {professeur("Martin"), professeur("Durand")};
    const uint32_t modalite = Base->XiModalite->Creer(
        TypeModalite{0, OCMod_Utilisateur, 0, QStringLiteral("CO"), QStringLiteral("CO")});
    const uint32_t classes[] = {classe};
    const QString gep = QStringLiteral("GR1");
    // Looks up the teacher's relation in a course. When there is none it returns an empty record,
    // so that the expectation fails on a value instead of reading row 0.
    const auto relationProf = [&](uint32_t ACours, uint32_t AProf) {
        const uint32_t r = Base->XiRelationCoursRessource->NumeroRelationCoursRessource(
            ACours, TypeGenreRessource::Professeur, AProf);
        return r ? Base->XiRelationCoursRessource->GetExistant(r) : TypeRelationCoursRessource{};
    };

    // The duration is cut by days: 2 * ppj + 1 places become ppj, ppj and 1, hence three courses.
    // All three receive the class and both teachers.
    const TCardinalDynArray co = Service->CreerCoursImportCoenseignement(
        2 * ppj + 1, Matiere(), classes, profs, {}, modalite, gep);
    ASSERT_EQ(co.size(), 3);
    for (qsizetype i = 0; i < co.size(); ++i) {
        const TypeCours c = Lire(co[i]);
        EXPECT_EQ(c.Duree, i < 2 ? ppj : 1u);
        EXPECT_EQ(c.NumeroModalite, modalite);
        EXPECT_EQ(c.Periode, TypeGenrePeriode::SemaineAB);
        // The group name goes to the first teacher's relation only. The second teacher is attached
        // just the same, but with an empty name.
        EXPECT_EQ(relationProf(co[i], profs[0]).NomGroupe, gep);
        EXPECT_EQ(relationProf(co[i], profs[1]).NumeroCours, co[i]);
        EXPECT_TRUE(relationProf(co[i], profs[1]).NomGroupe.isEmpty());
        EXPECT_NE(Base->XiRelationCoursRessource->NumeroRelationCoursRessource(
                      co[i], TypeGenreRessource::Classe, classe),
                  0u);
    }
    // Named subjects leave co-teaching off.
    const uint32_t matieres[] = {Matiere()};
    for (uint32_t c : Service->CreerCoursImportCoenseignement(1, Matiere(), classes, profs,
                                                              matieres, modalite, {}))
        EXPECT_FALSE(Lire(c).CoEnseignement);

    // One series per teacher, each course with its teacher alone.
    const uint32_t durees[] = {2 * ppj, ppj};
    const TCardinalDynArray series = Service->CreerCoursImportNonCoenseignement(
        Matiere(), classes, profs, durees, modalite, gep);
    ASSERT_EQ(series.size(), 3);
    for (qsizetype i = 0; i < series.size(); ++i) {
        const uint32_t prof = profs[i < 2 ? 0 : 1];
        EXPECT_EQ(Lire(series[i]).Duree, ppj);
        EXPECT_EQ(Lire(series[i]).NumeroModalite, modalite);
        EXPECT_EQ(relationProf(series[i], prof).NomGroupe, gep);
        EXPECT_EQ(Base->XiRelationCoursRessource
                      ->RelationsDuCoursDeGenre(series[i], TypeGenreRessource::Professeur)
                      .size(),
                  1);
    }
    // Without teachers the first duration serves for the classes.
    const uint32_t une[] = {ppj + 1};
    EXPECT_EQ(Service->CreerCoursImportNonCoenseignement(Matiere(), classes, {}, une, modalite, {})
                  .size(),
              2);

    // The call sits in a function object, so that cases with different methods and arguments can
    // share one loop that checks the message and the snapshot.
    struct TCas {
        std::function<void()> Appel;
        const char *Message;
    };
    const uint32_t seule[] = {ppj};
    const TCas refus[] = {
        {[&] { Service->CreerCoursImportCoenseignement(1, Matiere(), {}, {}, {}, modalite, {}); },
         "Import cours coenseignement: vide de ressources"},
        {[&] {
             // Two teachers but a single duration: the second teacher would have no course.
             Service->CreerCoursImportNonCoenseignement(Matiere(), classes, profs, seule, modalite,
                                                        {});
         },
         "Import cours non coenseignement: plus de profs que de cours"},
        // No duration for the classes alone: nothing to read, refused the same way.
        {[&] {
             Service->CreerCoursImportNonCoenseignement(Matiere(), classes, {}, {}, modalite, {});
         },
         "Import cours non coenseignement: plus de profs que de cours"},
        {[&] {
             Service->CreerCoursImportNonCoenseignement(Matiere(), {}, {}, seule, modalite, {});
         },
         "Import cours non coenseignement: vide de ressources"},
        {[&] {
             // Switched on inside the case, so the facade refuses during this call alone. Two days
             // of lessons mean two courses, and neither may remain once the teachers are refused.
             // The error bears the import's own message.
             Facade->Refuser = true;
             Service->CreerCoursImportCoenseignement(2 * ppj, Matiere(), {}, profs, {}, modalite,
                                                     gep);
         },
         "Import cours coenseignement: ajout professeurs refusé"},
        {[&] {
             Facade->Refuser = true;
             Service->CreerCoursImportNonCoenseignement(Matiere(), {}, profs, durees, modalite,
                                                        gep);
         },
         "Import cours non coenseignement: ajout professeur refusé"},
    };
    for (const TCas &c : refus) {
        const TInstantaneBase avant = Instantane();
        try {
            c.Appel();
            ADD_FAILURE() << c.Message;
        } catch (const EExceptionSerialisable &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        // Reset after every case, whether it threw or not, otherwise the refusal would carry over
        // into the next one.
        Facade->Refuser = false;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.Message;
    }
}

TEST_F(TEssaiCoursDirect, CreerFils) {
    // Duration 3 leaves a child the places 0, 1 and 2, counted from the father's start. The
    // refusals below are built on this.
    const uint32_t pere = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, 3).first();
    struct TCas {
        uint32_t Place, Duree;
        TypeGenrePeriode Periode;
        const char *Message;
    };
    // Place 3 is already past the father's last place. Place 1 with duration 3 would end at 4,
    // beyond 3. The third child fits in time, but a fortnight rhythm is not accepted inside an
    // every-week father.
    const TCas refus[] = {
        {3, 0, TypeGenrePeriode::SemaineAB,
         "Création de cours fils commençant après la fin du père"},
        {1, 3, TypeGenrePeriode::SemaineAB, "Création de cours fils finissant après son père"},
        {0, 1, TypeGenrePeriode::SemaineQ, "Création de cours fils semaineQ dans père AB"},
    };
    // One snapshot serves all the cases. It also covers the father, which must still be a simple
    // course after refused attempts.
    const TInstantaneBase avant = Instantane();
    for (const TCas &c : refus) {
        try {
            Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, c.Periode, c.Place, c.Duree,
                               0, 0, 0, DomainePlein);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    const TypeDomaine moitie = Semaines(1, 20);
    // Duration 0 asks for the rest of the father: from place 1 of 3 that makes 2 places.
    const uint32_t fils = Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                             TypeGenrePeriode::SemaineAB, 1, 0, 0, 0, 0, moitie);
    EXPECT_EQ(Lire(fils).Duree, 2u);
    EXPECT_EQ(Lire(fils).Place, 1u);
    EXPECT_EQ(Lire(fils).Parente, CoursFils);
    EXPECT_EQ(Lire(fils).DomainePotentiel, moitie);
    // The first child is what turns a simple course into a father. The call changes the parent's
    // kind and its distribution mode as well as adding the child, so a copy of the father read
    // earlier is out of date.
    EXPECT_EQ(Lire(pere).Parente, CoursPere);
    EXPECT_EQ(Lire(pere).ModeRepartitionReel, TypeModeRepartition::Personnalise);
    EXPECT_EQ(Base->XiRelationCours->CoursFilsDuPere(pere), TCardinalDynArray{fils});
    // Only one level of descent is allowed: a child cannot receive children, even with a place and
    // a duration that would fit.
    try {
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, fils, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Création de cours fils d'un cours déjà fils");
    }
}

TEST_F(TEssaiCoursDirect, SupprimerRapporteParPosition) {
    const uint32_t libre = Un();
    const uint32_t verrouille = Un();
    Ecrire(verrouille, [](TypeCours &C) { C.Etat = Impose; });
    // A missing course at position 0, a locked one at 1 and a free one at 2. The positions, not
    // the course numbers, come back in the refusals.
    const uint32_t liste[] = {999, verrouille, libre};
    const TypeRefusMultiple refus = Service->Supprimer(TypeDateEffet::MakeAnnuelAction, liste, {});
    // Without options the deletion is partial: refused courses are reported by code and the others
    // still go. An answer with refusals therefore does not mean that nothing changed.
    EXPECT_EQ(refus, (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, {0}},
                                        {CODE_REFUS_COURS_VERROUILLE, {1}}}));
    EXPECT_FALSE(Base->XiCours->Existe(libre));
    EXPECT_TRUE(Base->XiCours->Existe(verrouille));
    EXPECT_EQ(Verrou(), 0);

    // With cRaiseSiErreur nothing goes, and the refusal reaches a peer with its message.
    const uint32_t autre = Un();
    const TInstantaneBase avant = Instantane();
    // Calls the same service as a remote peer would, so the exception has to survive the round
    // trip with its type and its text.
    TAllerRetourService pair(Liste, *Base, IServiceCoursDirect::IID);
    // This option makes the call all or nothing. The deletable course stands first in the list and
    // must still be there after the locked one is refused.
    TypeOptionsSuppressionCours options;
    options.Inclure(cRaiseSiErreur);
    const uint32_t liste2[] = {autre, verrouille};
    try {
        pair.Client<IServiceCoursDirect>()->Supprimer(TypeDateEffet::MakeAnnuelAction, liste2,
                                                      options);
        ADD_FAILURE();
    } catch (const EEtapeRefusee &e) {
        EXPECT_EQ(e.Message(), "Suppression refusée pour un des cours, avec option cRaiseSiErreur "
                               "(équivalent OOT_AnnulerSiErreur)");
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Verrou(), 0);
}

// A course refused at its last step is left exactly as it was; the others go.
TEST_F(TEssaiCoursDirect, UnCoursRefuseEnCoursDeRouteResteIntact) {
    // The course is placed and gets a diary entry and a memo, so that its deletion has several
    // services to go through before the one that refuses.
    const uint32_t place = Un();
    Ecrire(place, [](TypeCours &C) {
        C.Etat = Pose;
        C.Place = 3;
    });
    TypeCahierDeTexte e = Base->XiCahierDeTexte->Defaut();
    e.NumeroCours = place;
    Base->XiCahierDeTexte->Creer(e);
    TypeMemoCours memo{0, QStringLiteral("note"), place, DomainePlein};
    Base->XiMemoCours->Creer(memo);
    const uint32_t autre = Un();
    // Detached and unplaced already, the course is refused when its memos are deleted.
    const TPtr<TFauxMemoCours> memos = ::Creer<TFauxMemoCours>(&Liste, Base.get());
    // The fake joins the list only here and refuses from now on, so the courses above were
    // prepared without it.
    memos->Refuser = true;
    const TInstantaneBase avant = Instantane();
    const uint32_t seul[] = {place};
    EXPECT_EQ(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, seul, {}),
              (TypeRefusMultiple{{CODE_REFUS_OPERATION_COMPOSANTE, {0}}}));
    // The recorded call proves that the diary step had already run when the memos refused. The
    // empty difference therefore shows changes being taken back, not an early check that avoided
    // them.
    EXPECT_EQ(Cdt->Appels.size(), 1);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // Each course has its own fate: the first is restored with its place and its diary entry,
    // while the second is deleted by the same call.
    const uint32_t deux[] = {place, autre};
    EXPECT_EQ(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, deux, {}),
              (TypeRefusMultiple{{CODE_REFUS_OPERATION_COMPOSANTE, {0}}}));
    EXPECT_EQ(Lire(place).Etat, Pose);
    EXPECT_EQ(Base->XiCahierDeTexte->NumerosDuCours(place).size(), 1);
    EXPECT_FALSE(Base->XiCours->Existe(autre));
}

TEST_F(TEssaiCoursDirect, UnPerePartAvecSesFils) {
    const uint32_t pere = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, 3).first();
    const uint32_t f1 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t f2 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 1, 1,
                           0, 0, 0, DomainePlein);
    // A locked child does not keep its father. f2 holds this state until the last deletion, which
    // removes it with the others, whereas the same state on a listed course is refused in
    // SupprimerRapporteParPosition.
    Ecrire(f2, [](TypeCours &C) { C.Etat = Impose; });
    // A child that cannot be unplaced keeps its father.
    Ecrire(pere, [](TypeCours &C) {
        C.Etat = Pose;
        C.Place = 0;
    });
    // Only a placed child needs unplacing, which is the step that the facade is told to refuse for
    // f1.
    Ecrire(f1, [](TypeCours &C) { C.Etat = Pose; });
    Facade->Refuses = {f1};
    const uint32_t liste[] = {pere};
    // The refusal of one child keeps the whole family: father and children are handled as one
    // unit, so f1 must still exist afterwards.
    EXPECT_FALSE(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, liste, {}).isEmpty());
    EXPECT_TRUE(Base->XiCours->Existe(pere));
    EXPECT_TRUE(Base->XiCours->Existe(f1));
    Facade->Refuses.clear();
    EXPECT_TRUE(Service->Supprimer(TypeDateEffet::MakeAnnuelAction, liste, {}).isEmpty());
    for (uint32_t c : {pere, f1, f2}) EXPECT_FALSE(Base->XiCours->Existe(c)) << c;
    // The rows that tie children to their father are gone too; none is left pointing at a deleted
    // course.
    EXPECT_EQ(Base->XiRelationCours->NombreArticles(), 0);
}

TEST_F(TEssaiCoursDirect, LeVerrouDeCompactage) {
    // Same identifier and weeks that do not overlap: these two are candidates for merging as soon
    // as the lock allows it.
    const uint32_t c1 = Un(Semaines(1, 10), 50);
    const uint32_t c2 = Un(Semaines(11, 20), 50);
    const uint32_t liste[] = {c1};
    // The first argument changes the lock counter and the second lists the courses to merge. While
    // the counter is above 0, the request of the next line does nothing.
    Service->VerrouillerCompactage(+1, {});
    Service->VerrouillerCompactage(0, liste);
    EXPECT_TRUE(Base->XiCours->Existe(c2));
    // Bringing the counter back to 0 does not replay a request made under the lock. The courses
    // must be named again, as the call with 0 below does.
    Service->VerrouillerCompactage(-1, {});
    EXPECT_EQ(Verrou(), 0);
    EXPECT_TRUE(Base->XiCours->Existe(c2));
    Service->VerrouillerCompactage(0, liste);
    EXPECT_FALSE(Base->XiCours->Existe(c2));
    // The listed course survives and takes the weeks of the other: 1 to 10 and 11 to 20 become 1
    // to 20. The substitutes service is called once for it.
    EXPECT_EQ(Lire(c1).DomainePotentiel, Semaines(1, 20));
    EXPECT_EQ(Substituts->Appels, QStringList{QStringLiteral("lies")});
    // Never below 0.
    Service->VerrouillerCompactage(-1, {});
    EXPECT_EQ(Verrou(), 0);
    // A rolled-back transaction gives the counter back.
    {
        // The counter belongs to the transaction: it goes from 0 to 2 inside and returns to 0 on
        // rollback. A failed operation thus cannot leave merging blocked.
        const TPtr<ITransactionBase> t = Base->DebuterTransaction(false);
        Service->VerrouillerCompactage(+1, {});
        Service->VerrouillerCompactage(+1, {});
        EXPECT_EQ(Verrou(), 2);
        t->Rollback();
    }
    EXPECT_EQ(Verrou(), 0);
}

TEST_F(TEssaiCoursDirect, QuiSeCompacteEtQuiNon) {
    // Overlapping weeks: never.
    const uint32_t a1 = Un(Semaines(1, 10), 60);
    const uint32_t a2 = Un(Semaines(10, 20), 60);
    // One failed, one waiting: joined, the waiting target takes the other's state.
    const uint32_t b1 = Un(Semaines(1, 10), 61);
    const uint32_t b2 = Un(Semaines(11, 20), 61);
    Ecrire(b2, [](TypeCours &C) { C.Etat = EnEchec; });
    // Relations whose merged weeks make the year become the full domain.
    const TypeDomaine annee = Base->RequetesDomaines->DomaineAnnee();
    // The product keeps the common weeks and the difference removes them, so the two parts are
    // disjoint and together make exactly the year. Merged, such a domain is stored as the full
    // domain rather than as the list of the year's weeks.
    const TypeDomaine premiere = Semaines(1, 10) * annee;
    const TypeDomaine reste = annee - premiere;
    const uint32_t c1 = Un(premiere, 62);
    const uint32_t c2 = Un(reste, 62);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("5A"));
    // Each half gets the same class on its own weeks, so that the merge has two relations to join
    // as well as two courses.
    for (const auto &[cours, domaine] : {std::pair{c1, premiere}, std::pair{c2, reste}}) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = cours;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.DomaineRelation = domaine;
        Base->XiRelationCoursRessource->Creer(r);
    }
    // The single number 0 asks for every course instead of naming one. The three pairs are
    // examined by one call, each under its own identifier.
    const uint32_t tous[] = {0};
    Service->VerrouillerCompactage(0, tous);
    EXPECT_TRUE(Base->XiCours->Existe(a1));
    EXPECT_TRUE(Base->XiCours->Existe(a2));
    // Comparing the two existence flags with NE means that exactly one course is left. Which one
    // survives is not fixed here, so the next line finds out.
    EXPECT_NE(Base->XiCours->Existe(b1), Base->XiCours->Existe(b2));
    const uint32_t b = Base->XiCours->Existe(b1) ? b1 : b2;
    EXPECT_EQ(Lire(b).Etat, EnEchec);
    EXPECT_NE(Base->XiCours->Existe(c1), Base->XiCours->Existe(c2));
    const uint32_t c = Base->XiCours->Existe(c1) ? c1 : c2;
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCours(c);
    // The two class relations have become one. A relation left for each half would count the class
    // twice in the merged course.
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations[0]).DomaineRelation,
              DomainePlein);
    EXPECT_EQ(Lire(c).DomainePotentiel, DomainePlein);
    // Forced: the two kept apart by their identifiers are joined all the same.
    const uint32_t d1 = Un(Semaines(1, 5));
    const uint32_t d2 = Un(Semaines(6, 9));
    EXPECT_TRUE(Service->ForcerCompactageCours(d1, d2));
    EXPECT_FALSE(Base->XiCours->Existe(d2));
    // Forcing sets aside the identifiers but not the weeks: the pair that shares week 10 is still
    // refused, with false and not an exception.
    EXPECT_FALSE(Service->ForcerCompactageCours(a1, a2));
}

// A study-hall course: the chosen pupils of the partial classes in study-hall parts found
// or made, then the course placed; a refused placement keeps nothing.
TEST_F(TEssaiCoursDirect, CoursDePermanence) {
    const TPtr<TFauxPlacementCoursDirect> placement =
        ::Creer<TFauxPlacementCoursDirect>(&Liste, Base.get());
    ::Creer<TFauxPartitionPermanence>(&Liste, Base.get());
    ::Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
    ::Creer<TFauxAffectationParties>(&Liste, Base.get());
    // The permanence call is made on the concrete class, so the interface pointer is cast down.
    // The assertion stops the test before a null pointer is used.
    auto *service = dynamic_cast<TServiceCoursDirect *>(Service.get());
    ASSERT_TRUE(service);
    TServiceCoursDirect &direct = *service;
    const uint32_t entiere = Base->CreerClasse(QStringLiteral("6A"));
    const uint32_t partielle = Base->CreerClasse(QStringLiteral("6B"));
    const TDateTime debut = Base->ParametresAnnee->GetPremiereDate();
    const TDateTime fin = Base->ParametresAnnee->GetDerniereDate();
    uint32_t eleves[3];
    for (uint32_t &e : eleves) {
        // The distance between the element's address and the start of the array gives its index,
        // so the names are Petit0, Petit1 and Petit2.
        e = Base->CreerEleve(QStringLiteral("Petit%1").arg(&e - eleves));
        // Each pupil belongs to the partial class for the whole school year, so that the parts can
        // be filled whatever the weeks of the course.
        TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->Defaut();
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = partielle;
        r.NumeroEleve = e;
        r.DateDebut = debut;
        r.DateFin = fin;
        Base->XiRelationRessourceEleve->Creer(r);
    }
    const uint32_t entieres[] = {entiere}, partielles[] = {partielle};
    const uint32_t deux[] = {eleves[0], eleves[1]};
    TCardinalDynArray creees;
    TypeResultatPlacement resultat;
    // The same request at place 2 each time; only the pupils, the force flag and the domain vary.
    // The created parts and the placement result come back in variables shared by all the calls,
    // so they have to be read before the next one.
    const auto creer = [&](std::span<const uint32_t> AEleves, bool AForcer = false,
                           TypeDomaine ADomaine = DomainePlein) {
        return direct.CreerCoursDePermanenceAvecPlacement(
            TypeDateEffet::MakeAnnuelAction, Matiere(), 2, 1, TypeGenrePeriode::SemaineAB, ADomaine,
            entieres, partielles, {}, AEleves, 0, AForcer, creees, resultat);
    };
    const auto nom = [&](uint32_t APartie) {
        return Base->XiPartieDeClasse->GetExistant(APartie).Nom;
    };

    const uint32_t c = creer(deux);
    ASSERT_NE(c, 0u);
    ASSERT_EQ(creees.size(), 1);
    const uint32_t partie = creees.first();
    // Automatic numbering starts at 1 when the class has no such part yet.
    EXPECT_EQ(nom(partie), QStringLiteral("Permanence_1"));
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(partie).GenerationAutomatique, GAPPermanence);
    EXPECT_TRUE(Lire(c).EstPermanence);
    EXPECT_EQ(Lire(c).Etat, Pose);
    EXPECT_EQ(Lire(c).Place, 2u);
    const TXiRelationCoursRessource &rel = *Base->XiRelationCoursRessource;
    // The complete class is attached as a class, while the partial one comes in through the part
    // that holds the chosen pupils.
    EXPECT_NE(rel.NumeroRelationCoursRessource(c, TypeGenreRessource::Classe, entiere), 0u);
    EXPECT_NE(rel.NumeroRelationCoursRessource(c, TypeGenreRessource::PartieDivision, partie), 0u);
    EXPECT_FALSE(resultat.EstUnRefus());

    // Writes the course back to the unplaced state directly in the table. Without it the previous
    // course of the whole class would still hold place 2 and block the next request.
    const auto deposer = [&](uint32_t ACours) {
        Ecrire(ACours, [&](TypeCours &C) {
            C.Etat = APoser;
            C.Place = Base->ParametresGrille->GetPlacesParCycle();
            C.DomaineCours = TypeDomaine();
        });
    };

    // The placed course of the whole class stands in the way: refused with the obstacles.
    try {
        creer(deux);
        ADD_FAILURE();
    } catch (const EPlacementCours &e) {
        EXPECT_TRUE(e.Obstacles().Contient(rasGenantsSimples));
    }

    // The same pupils: the part is found again, nothing made.
    deposer(c);
    // The part is recognised by its pupils, so the list of created parts comes back empty and the
    // new course is tied to the existing part.
    const uint32_t c2 = creer(deux);
    EXPECT_NE(c2, 0u);
    EXPECT_TRUE(creees.isEmpty());
    EXPECT_NE(rel.NumeroRelationCoursRessource(c2, TypeGenreRessource::PartieDivision, partie), 0u);
    deposer(c2);

    // Another set of pupils: a new part numbered after the highest one.
    TypePartieDeClasse quatre = Base->XiPartieDeClasse->GetExistant(partie);
    quatre.Ident = 0;
    quatre.Nom = QStringLiteral("Permanence_4");
    Base->XiPartieDeClasse->Creer(quatre);
    const uint32_t un[] = {eleves[2]};
    const uint32_t c3 = creer(un);
    ASSERT_NE(c3, 0u);
    ASSERT_EQ(creees.size(), 1);
    EXPECT_EQ(nom(creees.first()), QStringLiteral("Permanence_5"));
    deposer(c3);

    // A refused placement: 0, nothing kept, the parts made listed all the same.
    const TInstantaneBase avant = Instantane();
    // The number of the course about to be created is not known here, so the fake is told to
    // refuse a whole range of them.
    for (uint32_t n = 1; n < 200; ++n) placement->Refuses.append(n);
    const uint32_t trois[] = {eleves[0], eleves[2]};
    // A refused placement is told by a 0 and the result object, without an exception, unlike the
    // obstacles above.
    EXPECT_EQ(creer(trois), 0u);
    EXPECT_TRUE(resultat.EstUnRefus());
    // The list still names the part that was made, although the snapshot shows that it is gone
    // from the base. Its number must not be used to read a row.
    EXPECT_EQ(creees.size(), 1);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    placement->Refuses.clear();

    // Forcing with nothing in the way, and an empty usable domain, are refused.
    try {
        creer(deux, true);
        ADD_FAILURE();
    } catch (const EPlacementCours &e) {
        // The same exception type as for a place already taken; the empty set of obstacles is what
        // tells the two refusals apart.
        EXPECT_TRUE(e.Obstacles().EstVide());
    }
    try {
        creer(deux, false, TypeDomaine());
        ADD_FAILURE();
    } catch (const EDomaineRefusePourCours &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le cours de permanence a un domaine vide"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

// Fathers are joined when their children pair off; the children are joined with them.
TEST_F(TEssaiCoursDirect, CompactageDesPeres) {
    // A father of duration 2 with children of duration 1 at places 0, 1 and so on. The children
    // are asked for with the full domain, yet after the merge below their weeks read 1 to 20,
    // those of the joined father.
    const auto pere = [&](TypeDomaine ADomaine, uint32_t AIdentifiant, uint32_t ANombreFils) {
        const uint32_t p = Un(ADomaine, AIdentifiant);
        Ecrire(p, [](TypeCours &C) { C.Duree = 2; });
        for (uint32_t i = 0; i < ANombreFils; ++i)
            Service->CreerFils(TypeDateEffet::MakeAnnuelAction, p, TypeGenrePeriode::SemaineAB, i,
                               1, 0, 0, 0, DomainePlein);
        return p;
    };
    // Two halves of a father, their children sharing identifiers as a split leaves them.
    const uint32_t p1 = pere(Semaines(1, 10), 70, 2);
    const uint32_t p2 = pere(Semaines(11, 20), 70, 2);
    // Children get identifiers of their own when created. Copying those of the first father onto
    // the second, position by position, makes the pairs that the merge looks for.
    for (qsizetype i = 0; i < 2; ++i) {
        const uint32_t identifiant = Lire(Base->XiCours->CoursFilsDe(p1)[i]).IdentifiantCours;
        Ecrire(Base->XiCours->CoursFilsDe(p2)[i],
               [&](TypeCours &C) { C.IdentifiantCours = identifiant; });
    }
    // Another number of children: never.
    const uint32_t q1 = pere(Semaines(1, 10), 71, 2);
    const uint32_t q2 = pere(Semaines(11, 20), 71, 1);
    const uint32_t tous[] = {0};
    Service->VerrouillerCompactage(0, tous);
    EXPECT_NE(Base->XiCours->Existe(p1), Base->XiCours->Existe(p2));
    const uint32_t p = Base->XiCours->Existe(p1) ? p1 : p2;
    EXPECT_EQ(Lire(p).DomainePotentiel, Semaines(1, 20));
    const TCardinalDynArray fils = Base->XiCours->CoursFilsDe(p);
    ASSERT_EQ(fils.size(), 2);
    // The children's weeks must grow with the father's. Were only the father joined, its new weeks
    // 11 to 20 would have no child lessons.
    for (uint32_t f : fils) EXPECT_EQ(Lire(f).DomainePotentiel, Semaines(1, 20)) << f;
    EXPECT_TRUE(Base->XiCours->Existe(q1));
    EXPECT_TRUE(Base->XiCours->Existe(q2));
    EXPECT_FALSE(Service->ForcerCompactageCours(q1, q2));

    // Forced: the children are paired in order, whatever their order in the other father.
    const uint32_t r1 = pere(Semaines(1, 10), 0, 2);
    // This father is put together by hand so that its children can be created in reverse, place 1
    // before place 0. The test then cannot pass just because both lists happen to be in the same
    // order.
    const uint32_t r2 = Un(Semaines(11, 20));
    Ecrire(r2, [](TypeCours &C) { C.Duree = 2; });
    Service->CreerFils(TypeDateEffet::MakeAnnuelAction, r2, TypeGenrePeriode::SemaineAB, 1, 1, 0, 0,
                       0, DomainePlein);
    Service->CreerFils(TypeDateEffet::MakeAnnuelAction, r2, TypeGenrePeriode::SemaineAB, 0, 1, 0, 0,
                       0, DomainePlein);
    const TInstantaneBase avant = Instantane();
    // Children cannot be merged on their own, even by force; they follow only when their fathers
    // are merged.
    EXPECT_FALSE(Service->ForcerCompactageCours(Base->XiCours->CoursFilsDe(r1).first(),
                                                Base->XiCours->CoursFilsDe(r2).first()));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_TRUE(Service->ForcerCompactageCours(r1, r2));
    EXPECT_FALSE(Base->XiCours->Existe(r2));
    const TCardinalDynArray filsR = Base->XiCours->CoursFilsDe(r1);
    ASSERT_EQ(filsR.size(), 2);
    for (uint32_t f : filsR) EXPECT_EQ(Lire(f).DomainePotentiel, Semaines(1, 20)) << f;
    EXPECT_NE(Lire(filsR[0]).Place, Lire(filsR[1]).Place);
}

TEST_F(TEssaiCoursDirect, SeuleLOperationExterieureEstRetenue) {
    // Starts at true so that the expectation proves that the call itself sets it to false when the
    // base has no tracker.
    bool primaire = true;
    Service->NotifierDebutOperation(opcCreation, {}, primaire);
    EXPECT_FALSE(primaire); // no tracker on the base
    const TPtr<TGestionDerniereOperationCours> suivi = ::Creer<TGestionDerniereOperationCours>();
    // The base is handed a raw pointer. It is withdrawn at the end of the test, while suivi still
    // keeps the tracker alive.
    Base->EnregistrerObjet(TGestionDerniereOperationCours::ClassType(), suivi.get(), false);
    bool premier = false, second = true;
    // The flag tells the caller whether its operation is the outermost one. The creation gets true
    // and is recorded with its author; the duration change that starts inside it gets false.
    Service->NotifierDebutOperation(opcCreation, {GIA_Professeur, 4}, premier);
    Service->NotifierDebutOperation(opcDuree, {}, second);
    EXPECT_TRUE(premier);
    EXPECT_FALSE(second);
    // The flag goes back in when the operation ends. With false the record is left alone, so the
    // creation is still current after the inner operation has finished; the end called with true
    // then clears it.
    Service->NotifierFinOperation(opcDuree, second);
    EXPECT_EQ(suivi->Operation, opcCreation);
    EXPECT_EQ(suivi->Modifiant, (TypeIndividuAuteur{GIA_Professeur, 4}));
    Service->NotifierFinOperation(opcCreation, premier);
    EXPECT_EQ(suivi->Operation, opcNulle);
    Base->DeEnregistrerObjet(TGestionDerniereOperationCours::ClassType(), false);
}

TEST_F(TEssaiCoursDirect, LAppel) {
    const uint32_t c = Un();
    // The second domain holds the weeks entered by the owner. It starts as week 3; adding 2 and
    // removing 3 leaves week 2. Week 9 is outside the called weeks 2 to 3 and is ignored without
    // an error.
    Service->AjouterAppel(c, Semaines(2, 3), Semaines(3, 3));
    Service->ModifierCycleDansDomaineAppel(c, 2, true);
    Service->ModifierCycleDansDomaineAppel(c, 3, false);
    Service->ModifierCycleDansDomaineAppel(c, 9, true); // not called: nothing
    EXPECT_EQ(Lire(c).DomaineAppel, Semaines(2, 3));
    EXPECT_EQ(Lire(c).DomaineAppelSaisieProprietaire, Semaines(2, 2));
}

TEST_F(TEssaiCoursDirect, FractionnerEvitLesSemainesCloturees) {
    // Gives the course a weekly calendar whose weeks 20 to 25 are closed.
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 20, 25);
    const uint32_t c = Un();
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    auto *service = dynamic_cast<TServiceCoursDirect *>(Service.get());
    ASSERT_TRUE(service);
    // A value other than 0, so that the next check proves that the call resets it when no course
    // is created.
    uint32_t cree = 7;
    const TInstantaneBase avant = Instantane();
    // Splitting on all the weeks leaves nothing for a second course: no refusal, no creation and
    // no write.
    EXPECT_TRUE(service->Fractionner(c, DomainePlein, cModeManuel, false, false, cree).EstVide());
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    EXPECT_TRUE(
        service->Fractionner(c, Semaines(15, 30), cModeManuel, false, false, cree).EstVide());
    ASSERT_NE(cree, 0u);
    // The course keeps the weeks asked for without the closed ones: 15 to 30 less 20 to 25 gives
    // 15 to 19 and 26 to 30. The new course takes everything else, closed weeks included, so no
    // week is lost between the two.
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(15, 19) + Semaines(26, 30));
    EXPECT_EQ(Lire(cree).DomainePotentiel, DomainePlein - Lire(c).DomainePotentiel);
    // Both halves share the identifier, which is what later allows them to be merged again.
    EXPECT_EQ(Lire(cree).IdentifiantCours, Lire(c).IdentifiantCours);
    // Weeks that are no whole periods of the calendar are refused.
    const uint32_t annuel =
        Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Annuel"), Semestriel, 2});
    TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
    p.OrigineCreation = OCPC_Utilisateur;
    p.Libelle = QStringLiteral("Année");
    // One period covers weeks 1 to 40, so cutting out 3 to 5 would break it. The same range would
    // be accepted on the weekly calendar used above.
    p.DomainePeriode = Semaines(1, 40);
    TypeRelationAlternancePeriodeCalendrierCalendrier r =
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
    r.NumeroPeriodeCalendrier = Base->XiPeriodeCalendrier->Creer(p);
    r.NumeroCalendrier = annuel;
    Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
    const uint32_t autre = Un();
    Ecrire(autre, [&](TypeCours &C) { C.NumeroCalendrier = annuel; });
    try {
        service->Fractionner(autre, Semaines(3, 5), cModeManuel, false, false, cree);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Le domaine de fractionnement est incomplet.");
    }
    // Several at once: a course that does not exist gives 0 and the others go on.
    const uint32_t liste[] = {999, c};
    // The result has one entry for each listed course, in the same order, so that a caller can
    // match them by position.
    const TCardinalDynArray crees =
        Service->FractionnerPlusieursCours(liste, Semaines(15, 17), false);
    ASSERT_EQ(crees.size(), 2);
    EXPECT_EQ(crees[0], 0u);
    EXPECT_NE(crees[1], 0u);
    // The course had kept weeks 15 to 19 and 26 to 30, so a split on 15 to 17 leaves it those
    // three.
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(15, 17));
}

TEST_F(TEssaiCoursDirect, SupprimerSurDomaineGardeLeReste) {
    // The closed week, 63, lies outside the weeks of the course and so plays no part in the
    // deletion.
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 63, 63);
    const uint32_t c = Un(Semaines(1, 30));
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t liste[] = {c};
    EXPECT_TRUE(
        Service->SupprimerSurDomaine(TypeDateEffet::MakeAnnuelAction, liste, Semaines(10, 62))
            .isEmpty());
    // The part to delete keeps the original number and disappears with it; weeks 1 to 9 live on in
    // a course with another number. Code that still holds the old number must not expect to find
    // the remainder there.
    EXPECT_FALSE(Base->XiCours->Existe(c));
    const TCardinalDynArray restes = Base->XiCours->CoursNormaux();
    ASSERT_EQ(restes.size(), 1);
    EXPECT_EQ(Lire(restes[0]).DomainePotentiel, Semaines(1, 9));
}

TEST_F(TEssaiCoursDirect, CoursFilsEnSimples) {
    const uint32_t pere = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, 4).first();
    const uint32_t f0 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t f2 = Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere,
                                           TypeGenrePeriode::SemaineA, 2, 1, 0, 0, 0, DomainePlein);
    Ecrire(pere, [](TypeCours &C) {
        C.Etat = Pose;
        C.Place = 10;
    });
    const uint32_t simple = Un();
    const uint32_t liste[] = {simple, pere};
    TCardinalDynArray finaux;
    // The simple course at position 0 is refused because it is no father, and the father after it
    // is still converted. The former children come back through finaux.
    EXPECT_EQ(Service->CoursFilsEnSimples(liste, finaux),
              (TypeRefusMultiple{{CODE_REFUS_COURS_NON_PERE, {0}}}));
    EXPECT_EQ(finaux, (TCardinalDynArray{f0, f2}));
    EXPECT_FALSE(Base->XiCours->Existe(pere));
    // A child's place counts from its father's start, so freeing it means adding the two: 10 + 0 =
    // 10 and 10 + 2 = 12.
    EXPECT_EQ(Lire(f0).Place, 10u);
    EXPECT_EQ(Lire(f2).Place, 12u);
    for (uint32_t f : finaux) {
        EXPECT_EQ(Lire(f).Parente, CoursSimple);
        // Once free, a child becomes its own father, like a course created simple. The father's
        // row and the relations are removed with it.
        EXPECT_EQ(Lire(f).NumeroCoursPere, f);
    }
    EXPECT_EQ(Base->XiRelationCours->NombreArticles(), 0);
}

TEST_F(TEssaiCoursDirect, LesPlacesEnAttenteSArretentAuBoutDuJour) {
    const uint32_t parJour = Base->ParametresGrille->GetPlacesParJour();
    // With at least four places a day, positions 1, parJour - 2 and parJour - 1 are distinct, so
    // the expected counts below do not run into each other.
    ASSERT_GE(parJour, 4u);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("4A"));
    // Creates a course with a chosen duration, then writes its waiting place and its state
    // directly. The resource is attached afterwards, because only courses of the requested
    // resources are counted.
    const auto enAttente = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace,
                               uint32_t ADuree, TypeEtatCours AEtat) {
        const uint32_t c = Creer(1, TypeGenrePeriode::SemaineAB, DomainePlein, ADuree).first();
        Ecrire(c, [&](TypeCours &C) {
            C.PlaceMiseEnAttente = APlace;
            C.Etat = AEtat;
        });
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = c;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        Base->XiRelationCoursRessource->Creer(r);
    };
    // Past the day's end: only the day's last two places.
    enAttente(TypeGenreRessource::Classe, classe, parJour * 3 + parJour - 2, 4, APoser);
    // A failed course waits as well, so it counts like one still to be placed.
    enAttente(TypeGenreRessource::Classe, classe, 1, 1, EnEchec);
    // A placed course is no course on hold.
    enAttente(TypeGenreRessource::Classe, classe, 1, 1, Pose);
    TypeEnsemblesRessources ressources;
    InitialiserEnsemblesParGenreRessource(ressources);
    ressources[TypeGenreRessource::Classe].Add(classe);
    // One counter for each place of a day, whatever the day of the course: place 38 of the example
    // above is counted at position 8.
    QList<int32_t> attendu(qsizetype(parJour), 0);
    attendu[1] = 1;
    attendu[parJour - 2] = 1;
    attendu[parJour - 1] = 1;
    EXPECT_EQ(OccupationsMisesEnAttenteParPlace(*Base, DomainePlein, ressources), attendu);
}

// --- changes of a property over a domain ---

TEST_F(TEssaiCoursDirect, ModifierSiteFractionneHorsDuDomaine) {
    TypeSite s = Base->XiSite->Defaut();
    s.Nom = QStringLiteral("Annexe");
    const uint32_t site = Base->XiSite->Creer(s);
    const uint32_t c = Un(Semaines(1, 30));
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 60, 61);
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t un[] = {c};
    EXPECT_TRUE(Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, un, Semaines(1, 10), site)
                    .isEmpty());
    const TCardinalDynArray tous = Base->XiCours->CoursNormaux();
    ASSERT_EQ(tous.size(), 2);
    for (uint32_t n : tous) {
        const TypeCours r = Lire(n);
        // The listed course keeps its number, the weeks given and the new site. The weeks outside
        // go to a new course that keeps the old value, so the site is changed only where it was
        // asked for.
        if (n == c) {
            EXPECT_EQ(r.DomainePotentiel, Semaines(1, 10));
            EXPECT_EQ(r.NumeroSite, site);
        } else {
            EXPECT_EQ(r.DomainePotentiel, Semaines(11, 30));
            EXPECT_EQ(r.NumeroSite, 0u);
        }
    }
    // Over the whole domain: no split.
    const uint32_t d = Un(Semaines(1, 30));
    Ecrire(d, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t seul[] = {d};
    // The full domain covers more than weeks 1 to 30 of the course. Nothing is left outside it, so
    // there is no split and the course keeps its own weeks.
    EXPECT_TRUE(
        Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, seul, DomainePlein, site).isEmpty());
    EXPECT_EQ(Lire(d).DomainePotentiel, Semaines(1, 30));
    EXPECT_EQ(Lire(d).NumeroSite, site);
    // The two halves from the first part and this unsplit course make three.
    EXPECT_EQ(Base->XiCours->CoursNormaux().size(), 3);
}

TEST_F(TEssaiCoursDirect, ModifierSurDomaineRefusEtRetourArriere) {
    const TCardinalDynArray cinq = Creer(5, TypeGenrePeriode::SemaineAB, DomainePlein);
    // The third course is a child without a father, which the course writes refuse.
    Ecrire(cinq[2], [](TypeCours &c) {
        c.Parente = CoursFils;
        c.NumeroCoursPere = 0;
    });
    const TInstantaneBase avant = Instantane();
    // Two valid courses stand before the refused one. The empty difference shows that what was
    // done for them is taken back when the third one throws.
    EXPECT_THROW(Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, cinq, DomainePlein, 0),
                 EExceptionSerialisable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // References checked before any change.
    const uint32_t deux[] = {cinq[0], cinq[1]};
    // Number 0 is refused here as a record that does not exist, unlike in ModifierAlternance,
    // where 0 asks for a computed value.
    EXPECT_THROW(Service->ModifierPonderation(deux, DomainePlein, 0, false),
                 EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierModalite(deux, DomainePlein, 0), EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, deux, DomainePlein, 999),
                 EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // A missing course is refused at its position, the others change.
    const uint32_t avecAbsent[] = {cinq[0], 9999};
    // The negation makes sure that there is something to write. The second course of the series
    // was created alike and is not listed, so it serves as the reference in the last check.
    const TypeRefusMultiple refus = Service->ModifierAvecInterClasse(
        TypeDateEffet::MakeAnnuelAction, avecAbsent, DomainePlein, !Lire(cinq[0]).AvecInterClasse);
    ASSERT_EQ(refus.size(), 1);
    EXPECT_EQ(refus.first().CodeRefus, CODE_REFUS_COURS_INEXISTANT);
    EXPECT_EQ(refus.first().IndicesRefuses, TCardinalDynArray{1});
    EXPECT_NE(Lire(cinq[0]).AvecInterClasse, Lire(cinq[1]).AvecInterClasse);
}

TEST_F(TEssaiCoursDirect, ModifierVerrouAlternanceEtChoixSemaine) {
    const uint32_t place = Un();
    const uint32_t nonPlace = Un();
    Ecrire(place, [](TypeCours &c) {
        c.Etat = Pose;
        c.Place = 2;
        c.VerrouSouple = true;
    });
    const uint32_t deux[] = {place, nonPlace};
    // The lock applies to the placed course, which goes from Pose to Impose and loses its soft
    // lock. The unplaced course is passed over without a refusal, whereas ModifierVerrou refuses a
    // course that is not placed.
    EXPECT_TRUE(
        Service->ModifierVerrouSurDomaine(deux, DomainePlein, VerrouilleMemePlace).isEmpty());
    EXPECT_EQ(Lire(place).Etat, Impose);
    EXPECT_FALSE(Lire(place).VerrouSouple);
    EXPECT_EQ(Lire(nonPlace).Etat, APoser);
    EXPECT_TRUE(Service->ModifierVerrouSurDomaine(deux, DomainePlein, NonVerrouille).isEmpty());
    EXPECT_EQ(Lire(place).Etat, Pose);

    // 0: the alternation computed from the course's weeks.
    const uint32_t q = Creer(1, TypeGenrePeriode::SemaineQ, DomainePlein).first();
    const uint32_t unQ[] = {q};
    EXPECT_TRUE(Service->ModifierAlternance(unQ, DomainePlein, 0, false).isEmpty());
    // Expects the same number that the query computes from the stored course, then a value other
    // than 0, so that a computation finding nothing would not pass unnoticed.
    EXPECT_EQ(Lire(q).NumeroAlternance, Base->RequetesAlternance->NumeroAlternanceDuCours(Lire(q)));
    EXPECT_NE(Lire(q).NumeroAlternance, 0u);

    TypeChoixSemaine s1;
    s1.Inclure(S1);
    EXPECT_TRUE(Service->ModifierChoixSemaine(unQ, s1, DomainePlein).isEmpty());
    EXPECT_EQ(Lire(q).ChoixSemaine, s1);
}

TEST_F(TEssaiCoursDirect, UnPerePorteLeChangementASesFils) {
    TypePonderation p = Base->XiPonderation->Defaut();
    p.Numerateur = 2;
    p.Denominateur = 1;
    const uint32_t ponderation = Base->XiPonderation->Creer(p);
    const uint32_t pere = Un();
    // Widened to 2 so that the two children of duration 1 fit side by side at places 0 and 1.
    Ecrire(pere, [](TypeCours &c) { c.Duree = 2; });
    const uint32_t f1 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t f2 =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 1, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t un[] = {pere};
    EXPECT_TRUE(Service->ModifierPonderation(un, DomainePlein, ponderation, false).isEmpty());
    for (uint32_t n : {pere, f1, f2}) EXPECT_EQ(Lire(n).NumeroPonderation, ponderation) << n;

    // The export status: the last child to differ takes its father and brothers along.
    const TypeStatutExportationSTSWEB autre =
        TypeStatutExportationSTSWEB(uint8_t(Lire(f1).StatutExportationSTSWEB) == 0 ? 1 : 0);
    const uint32_t premier[] = {f1};
    EXPECT_TRUE(Service->ModifierStatutExportationSTS(premier, autre, DomainePlein).isEmpty());
    // With one child changed, the brothers still disagree and the father keeps its old status. It
    // changes only once the second child has the new status too.
    EXPECT_NE(Lire(pere).StatutExportationSTSWEB, autre);
    const uint32_t dernier[] = {f2};
    EXPECT_TRUE(Service->ModifierStatutExportationSTS(dernier, autre, DomainePlein).isEmpty());
    for (uint32_t n : {pere, f1, f2}) EXPECT_EQ(Lire(n).StatutExportationSTSWEB, autre) << n;
}

TEST_F(TEssaiCoursDirect, CoEnseignementRefuseSansProfesseurs) {
    const uint32_t c = Un(Semaines(1, 30));
    const uint32_t calendrier = CalendrierHebdomadaire(*Base, 60, 61);
    Ecrire(c, [&](TypeCours &C) { C.NumeroCalendrier = calendrier; });
    const uint32_t un[] = {c};
    const TInstantaneBase avant = Instantane();
    // The course has no teacher, so the condition for co-teaching fails. Over the full domain
    // there is nothing to split, and the base stays as it was.
    const TypeRefusMultiple refus =
        Service->ModifierCoEnseignement(TypeDateEffet::MakeAnnuelAction, un, DomainePlein, true);
    ASSERT_EQ(refus.size(), 1);
    EXPECT_EQ(refus.first().CodeRefus, CODE_REFUS_CONDITIONS_SPECIFIQUES);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // Over part of its weeks the course is split all the same.
    EXPECT_FALSE(
        Service->ModifierCoEnseignement(TypeDateEffet::MakeAnnuelAction, un, Semaines(1, 10), true)
            .isEmpty());
    // The refusal does not take the split back. A caller that sees a refusal here may still find
    // the course cut down to weeks 1 to 10.
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(1, 10));
    EXPECT_FALSE(Lire(c).CoEnseignement);
}

// The father's relation with a teacher follows the weighting of the child that holds him.
TEST_F(TEssaiCoursDirect, LaPonderationDuFilsRemonteALaRelationDuPere) {
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
    const auto ponderation = [&](double ANumerateur) {
        TypePonderation p = Base->XiPonderation->Defaut();
        p.Numerateur = ANumerateur;
        p.Denominateur = 1;
        return Base->XiPonderation->Creer(p);
    };
    const uint32_t p2 = ponderation(2), p3 = ponderation(3);
    const uint32_t pere = Un();
    Ecrire(pere, [](TypeCours &c) { c.Duree = 2; });
    const uint32_t fils =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const auto relation = [&](uint32_t ACours) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = prof;
        r.DomaineRelation = DomainePlein;
        return Base->XiRelationCoursRessource->Creer(r);
    };
    // The child must hold the teacher as well: it is through the child that the father's relation
    // receives its weighting.
    relation(fils);
    const uint32_t duPere = relation(pere);
    const uint32_t un[] = {fils};
    EXPECT_TRUE(Service->ModifierPonderation(un, DomainePlein, p2, false).isEmpty());
    EXPECT_EQ(Lire(fils).NumeroPonderation, p2);
    // The father's own weighting differs from p2, so its relation with the teacher has to store
    // the child's value.
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(duPere).NumeroPonderation, p2);
    // The father's own weighting: the relation holds none of its own.
    Ecrire(pere, [&](TypeCours &c) { c.NumeroPonderation = p3; });
    EXPECT_TRUE(Service->ModifierPonderation(un, DomainePlein, p3, false).isEmpty());
    // Now the child's weighting equals the father's. The relation goes back to 0, which means that
    // it adds nothing to the father's own value.
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(duPere).NumeroPonderation, 0u);
}

// A father of duration 2 and its two children, for the whole-course changes.
struct TEssaiCoursEntiers : TEssaiCoursDirect {
    uint32_t Pere = 0, F1 = 0, F2 = 0;
    TEssaiCoursEntiers() {
        // Starts as a simple course; the first child makes it a father. The two children fill its
        // two places, one each.
        Pere = Un();
        Ecrire(Pere, [](TypeCours &c) { c.Duree = 2; });
        F1 = Service->CreerFils(TypeDateEffet::MakeAnnuelAction, Pere, TypeGenrePeriode::SemaineAB,
                                0, 1, 0, 0, 0, DomainePlein);
        F2 = Service->CreerFils(TypeDateEffet::MakeAnnuelAction, Pere, TypeGenrePeriode::SemaineAB,
                                1, 1, 0, 0, 0, DomainePlein);
    }
    // Writes place 0 whatever the state, straight into the table. For a course still to be placed
    // only the state counts, so the value 0 does not make it a placed one.
    void Placer(uint32_t ANumero, TypeEtatCours AEtat, bool ASouple = false) {
        Ecrire(ANumero, [&](TypeCours &c) {
            c.Etat = AEtat;
            c.Place = 0;
            c.VerrouSouple = ASouple;
        });
    }
    uint32_t NouvelleMatiere(const QString &ACode) {
        TypeMatiere m = Base->XiMatiere->Defaut();
        m.Code = ACode;
        m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
};

TEST_F(TEssaiCoursEntiers, ChaqueCoursEstRefuseParSonCode) {
    // Etat and Statut are written only when the case makes its own course. With Fils set, the
    // fixture's first child is used as it stands.
    struct TCas {
        const char *Nom;
        TypeEtatCours Etat;
        TypeStatutCours Statut;
        bool Fils;
        std::function<TypeRefusMultiple(std::span<const uint32_t>)> Operation;
        TypeCodeRefus Code; // CODE_REFUS_OK: accepted
    };
    IServiceCoursDirect &s = *Service;
    // Several operations appear twice, with a value that is refused and one that is accepted for
    // the same state: a soft lock may be taken off an unplaced course but not put on it, and a
    // simple course accepts the mode Aucun but not Personnalise.
    const TCas cas[] = {
        {"mode personnalisé sur un cours simple", APoser, EnseignementNormal, false,
         [&](auto L) {
             return s.ModifierModeRepartitionReel(L, TypeModeRepartition::Personnalise);
         },
         CODE_REFUS_COURS_NON_PERE},
        {"mode aucun sur un cours simple", APoser, EnseignementNormal, false,
         [&](auto L) { return s.ModifierModeRepartitionReel(L, TypeModeRepartition::Aucun); },
         CODE_REFUS_OK},
        {"verrou d'un cours non placé", EnEchec, EnseignementNormal, false,
         [&](auto L) { return s.ModifierVerrou(L, VerrouilleMemePlace); },
         CODE_REFUS_COURS_NON_PLACE},
        {"verrou souple posé sur un non placé", APoser, EnseignementNormal, false,
         [&](auto L) { return s.SetVerrouSouple(L, true); }, CODE_REFUS_COURS_NON_PLACE},
        {"verrou souple ôté d'un non placé", APoser, EnseignementNormal, false,
         [&](auto L) { return s.SetVerrouSouple(L, false); }, CODE_REFUS_OK},
        {"verrou souple sur un cours verrouillé", Impose, EnseignementNormal, false,
         [&](auto L) { return s.SetVerrouSouple(L, true); }, CODE_REFUS_COURS_VERROUILLE},
        {"verrou souple sur un cours historique", Pose, EnseignementHistorique, false,
         [&](auto L) { return s.SetVerrouSouple(L, true); }, CODE_REFUS_STATUS_COURS},
        {"verrou souple sur un remplacement", Pose, EnseignementRemplacement, false,
         [&](auto L) { return s.SetVerrouSouple(L, true); }, CODE_REFUS_STATUS_COURS},
        {"raison d'échec d'un cours placé", Pose, EnseignementNormal, false,
         [&](auto L) { return s.ModifierRaisonEchec(L, PasDePlace); }, CODE_REFUS_COURS_PLACE},
        {"fractionnabilité d'un fils", APoser, EnseignementNormal, true,
         [&](auto L) { return s.ModifierFractionnabilite(L, false); }, CODE_REFUS_COURS_FILS},
    };
    for (const TCas &c : cas) {
        const uint32_t n = c.Fils ? F1 : Un();
        if (!c.Fils)
            Ecrire(n, [&](TypeCours &r) {
                r.Etat = c.Etat;
                // A placed state needs a real place, here 0. Other states keep the value that
                // creation gave them, which stands for no place.
                r.Place = c.Etat == Impose || c.Etat == Pose ? 0 : r.Place;
                r.StatutCours = c.Statut;
            });
        // The missing course is refused at its own position, before the tested one.
        const uint32_t liste[] = {9999, n};
        const TInstantaneBase avant = Instantane();
        const TypeRefusMultiple refus = c.Operation(liste);
        TypeRefusMultiple attendu;
        // The expected list is built in the order of the positions: the missing course at 0, then
        // the tested one at 1 when a refusal is expected.
        AjouterRefus(attendu, CODE_REFUS_COURS_INEXISTANT, 0);
        if (c.Code != CODE_REFUS_OK) {
            AjouterRefus(attendu, c.Code, 1);
            // Compared only for refused cases, since an accepted operation is free to write.
            EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << c.Nom;
        }
        ASSERT_EQ(refus.size(), attendu.size()) << c.Nom;
        for (int i = 0; i < refus.size(); ++i) {
            EXPECT_EQ(refus[i].CodeRefus, attendu[i].CodeRefus) << c.Nom;
            EXPECT_EQ(refus[i].IndicesRefuses, attendu[i].IndicesRefuses) << c.Nom;
        }
    }
}

TEST_F(TEssaiCoursEntiers, LeVerrouEtLEchecSuiventLePere) {
    // The soft lock is set on all three so that its removal by the hard lock can be seen on each.
    for (uint32_t n : {Pere, F1, F2}) Placer(n, Pose, true);
    const uint32_t un[] = {Pere};
    EXPECT_TRUE(Service->ModifierVerrou(un, VerrouilleMemePlace).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) {
        // Locking the father locks its children in the same call. The hard lock replaces the soft
        // one, so the two are not held together.
        EXPECT_EQ(Lire(n).Etat, Impose) << n;
        EXPECT_FALSE(Lire(n).VerrouSouple) << n;
    }
    EXPECT_TRUE(Service->ModifierVerrou(un, NonVerrouille).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) EXPECT_EQ(Lire(n).Etat, Pose) << n;
    // The soft lock goes to the children as well.
    EXPECT_TRUE(Service->SetVerrouSouple(un, true).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) EXPECT_TRUE(Lire(n).VerrouSouple) << n;

    // Failing: a reason sets the state; PasEnEchec puts the courses back to be placed.
    for (uint32_t n : {Pere, F1, F2}) Placer(n, APoser, true);
    EXPECT_TRUE(Service->ModifierRaisonEchec(un, PasDePlace).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) {
        EXPECT_EQ(Lire(n).Etat, EnEchec) << n;
        EXPECT_EQ(Lire(n).RaisonEchec, PasDePlace) << n;
        EXPECT_FALSE(Lire(n).VerrouSouple) << n;
    }
    EXPECT_TRUE(Service->ModifierRaisonEchec(un, PasEnEchec).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) {
        EXPECT_EQ(Lire(n).Etat, APoser) << n;
        // PasEnEchec is a request and is not stored as the reason: the field returns to
        // Indetermine while the state becomes APoser.
        EXPECT_EQ(Lire(n).RaisonEchec, Indetermine) << n;
    }
    // Listing a child beside its father writes it once; an empty list does nothing.
    const uint32_t deux[] = {Pere, F1};
    EXPECT_TRUE(Service->ModifierEstPermanence(deux, true).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) EXPECT_TRUE(Lire(n).EstPermanence) << n;
    EXPECT_TRUE(Service->ModifierRaisonEchec({}, PasDePlace).isEmpty());
}

TEST_F(TEssaiCoursEntiers, UneValeurDejaLaNestPasReecrite) {
    // The course writes refuse a child without a father: only a write can raise.
    const uint32_t c = Un();
    Ecrire(c, [](TypeCours &r) {
        r.Parente = CoursFils;
        r.NumeroCoursPere = 0;
    });
    const TypeCours avant = Lire(c);
    const uint32_t un[] = {c};
    // The value is already there, so the service must skip the write. Had it written all the same,
    // the child without a father would have made it throw.
    EXPECT_TRUE(Service->ModifierEstPermanence(un, avant.EstPermanence).isEmpty());
    EXPECT_TRUE(
        Service->ModifierImpressionSeancesProfs(un, avant.ImpressionSeancesProfs).isEmpty());
    // Subject 0 means that the subject is not to change, and the modality is the present one, so
    // there is nothing to write here either.
    EXPECT_TRUE(
        Service->ModifierMatiere(TypeDateEffet::MakeAnnuelAction, un, 0, avant.ModaliteDElection)
            .isEmpty());
    // The counterpart: a value that differs does lead to a write, and it throws. Without this line
    // the calls above could pass even if the course were harmless.
    EXPECT_THROW(Service->ModifierEstPermanence(un, !avant.EstPermanence), EExceptionSerialisable);
}

TEST_F(TEssaiCoursEntiers, LaFractionnabiliteNeSuitQueLesFilsPareils) {
    Ecrire(Pere, [](TypeCours &c) { c.Fractionnable = true; });
    Ecrire(F1, [](TypeCours &c) { c.Fractionnable = true; });
    // This child differs from its father at the start, while the other one agrees with it.
    Ecrire(F2, [](TypeCours &c) { c.Fractionnable = false; });
    const uint32_t un[] = {Pere};
    EXPECT_TRUE(Service->ModifierFractionnabilite(un, false).isEmpty());
    EXPECT_FALSE(Lire(Pere).Fractionnable);
    EXPECT_FALSE(Lire(F1).Fractionnable);
    EXPECT_FALSE(Lire(F2).Fractionnable);
    // After the first change all three hold false. F2 now agrees with its father and follows it to
    // true, which it would not be expected to do from a differing value.
    EXPECT_TRUE(Service->ModifierFractionnabilite(un, true).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) EXPECT_TRUE(Lire(n).Fractionnable) << n;
}

TEST_F(TEssaiCoursEntiers, LaMatiereEtLaModalite) {
    const uint32_t ancienne = Lire(Pere).NumeroMatiere;
    const uint32_t autre = NouvelleMatiere(QStringLiteral("HG"));
    // F2 no longer follows its father.
    Ecrire(F2, [&](TypeCours &c) { c.NumeroMatiere = autre; });
    const uint32_t un[] = {Pere};
    // 0: the modality only, of the father and of the child that followed it.
    EXPECT_TRUE(
        Service->ModifierMatiere(TypeDateEffet::MakeAnnuelAction, un, 0, Facultative).isEmpty());
    EXPECT_EQ(Lire(Pere).NumeroMatiere, ancienne);
    EXPECT_EQ(Lire(Pere).ModaliteDElection, Facultative);
    EXPECT_EQ(Lire(F1).ModaliteDElection, Facultative);
    EXPECT_EQ(Lire(F1).NumeroMatiere, ancienne);
    EXPECT_NE(Lire(F2).ModaliteDElection, Facultative);
    EXPECT_EQ(Lire(F2).NumeroMatiere, autre);

    const uint32_t nouvelle = NouvelleMatiere(QStringLiteral("SVT"));
    EXPECT_TRUE(Service->ModifierMatiere(TypeDateEffet::MakeAnnuelAction, un, nouvelle, Obligatoire)
                    .isEmpty());
    EXPECT_EQ(Lire(Pere).NumeroMatiere, nouvelle);
    EXPECT_EQ(Lire(F1).NumeroMatiere, nouvelle);
    EXPECT_EQ(Lire(F2).NumeroMatiere, autre);
    // A subject that does not exist raises an exception, while a missing course is reported in the
    // returned refusals.
    EXPECT_THROW(Service->ModifierMatiere(TypeDateEffet::MakeAnnuelAction, un, 9999, Obligatoire),
                 EExceptionArticleInexistant);
}

// A child's new subject reaches its father's teacher relation unless a brother still has it.
TEST_F(TEssaiCoursEntiers, LaMatiereDuFilsRemonteALaRelationDuPere) {
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
    const auto relation = [&](uint32_t ACours) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = prof;
        r.DomaineRelation = DomainePlein;
        // Each relation takes the subject of its course, so at the start the father and both
        // children agree on it.
        r.NumeroMatiere = Lire(ACours).NumeroMatiere;
        return Base->XiRelationCoursRessource->Creer(r);
    };
    relation(F1);
    relation(F2);
    const uint32_t duPere = relation(Pere);
    const uint32_t ancienne = Lire(Pere).NumeroMatiere;
    const uint32_t nouvelle = NouvelleMatiere(QStringLiteral("SVT"));
    // The order shows the rule: after F1 alone the old subject is still taught by F2 and the
    // father's relation keeps it. After F2 no child has it any more and the relation takes the new
    // one.
    const uint32_t premier[] = {F1};
    EXPECT_TRUE(
        Service->ModifierMatiere(TypeDateEffet::MakeAnnuelAction, premier, nouvelle, Obligatoire)
            .isEmpty());
    // F2 still teaches the relation's subject.
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(duPere).NumeroMatiere, ancienne);
    const uint32_t second[] = {F2};
    EXPECT_TRUE(
        Service->ModifierMatiere(TypeDateEffet::MakeAnnuelAction, second, nouvelle, Obligatoire)
            .isEmpty());
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(duPere).NumeroMatiere, nouvelle);
}

TEST_F(TEssaiCoursEntiers, LeStatutDExportationVaATousLesFils) {
    // Chosen to differ from the child's present status, so that the change can be seen whatever
    // the default is.
    const TypeStatusExportationDorvane autre =
        Lire(F1).StatusExportationDorvane == SDv_NonExporte ? SDv_ExporterNotation : SDv_NonExporte;
    const uint32_t un[] = {Pere};
    EXPECT_TRUE(Service->ModifierStatutExportationDorvane(un, autre).isEmpty());
    for (uint32_t n : {Pere, F1, F2}) EXPECT_EQ(Lire(n).StatusExportationDorvane, autre) << n;
    // The printing options stay with the listed course.
    TypeImpsMonoBloc groupes;
    groupes.Inclure(TISC_Groupes);
    EXPECT_TRUE(Service->ModifierImpressionMonoBloc(un, groupes).isEmpty());
    EXPECT_EQ(Lire(Pere).ImpressionMonoBloc, groupes);
    EXPECT_NE(Lire(F1).ImpressionMonoBloc, groupes);
}

// A calendar of two periods, 1 to 12 and 13 to 30, and the courses of each.
struct TEssaiPeriodes : TEssaiCoursDirect {
    // Set in the constructor body before the first call to Periode, which reads it to link the
    // period to its calendar.
    uint32_t Calendrier = 0;
    TEssaiPeriodes() {
        Calendrier = Base->XiCalendrier->Creer(
            TypeCalendrier{0, QStringLiteral("Trimestres"), Personnalise,
                           uint32_t(Base->XiCalendrier->NombreArticles()) + 7});
        Periode(1, 12);
        Periode(13, 30);
    }
    // Adds a period to the fixture's calendar: the period's own row, then the row that ties it to
    // the calendar. A period without that second row would not belong to any calendar.
    void Periode(uint32_t ADe, uint32_t AA, bool ACloturee = false) {
        TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
        p.OrigineCreation = OCPC_Utilisateur;
        p.Libelle = QStringLiteral("P%1").arg(ADe);
        p.DomainePeriode = Semaines(ADe, AA);
        p.EstCloturee = ACloturee;
        TypeRelationAlternancePeriodeCalendrierCalendrier r =
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
        r.NumeroPeriodeCalendrier = Base->XiPeriodeCalendrier->Creer(p);
        r.NumeroCalendrier = Calendrier;
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
        // The closed weeks are worked out from the periods. These rows are written straight into
        // the tables, so the calculation is asked for by hand; otherwise a period given as closed
        // might not be taken into account.
        Base->RequetesDomaines->CalculerDomainesClotures();
    }
    // The name and the last field come from the number of calendars already there, so two calls do
    // not produce the same values.
    uint32_t AutreCalendrier() {
        return Base->XiCalendrier->Creer(
            TypeCalendrier{0, QStringLiteral("Autre %1").arg(Base->XiCalendrier->NombreArticles()),
                           Personnalise, uint32_t(Base->XiCalendrier->NombreArticles()) + 20});
    }
    // The calendar is written after creation, and directly, so the course keeps exactly the weeks
    // given, even when they are not whole periods.
    uint32_t CoursDe(TypeDomaine ADomaine) {
        const uint32_t c = Un(ADomaine);
        Ecrire(c, [&](TypeCours &r) { r.NumeroCalendrier = Calendrier; });
        return c;
    }
    // Makes a new teacher each time, named after the number of teachers present, so two relations
    // on one course do not concern the same person.
    uint32_t Relation(uint32_t ACours, TypeDomaine ADomaine) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = Base->XiProfesseur->Creer(Base->NouveauProfesseur(
            QStringLiteral("P%1").arg(Base->XiProfesseur->NombreArticles()), QStringLiteral("A")));
        r.DomaineRelation = ADomaine;
        return Base->XiRelationCoursRessource->Creer(r);
    }
    // The pairs are the old and new weeks of the first period, then those of the second. By
    // default nothing is forced and the context is a moved border between the two.
    void Deplacer(TypeDomaine AA1, TypeDomaine AN1, TypeDomaine AA2, TypeDomaine AN2,
                  bool AForcer = false,
                  TypeContexteModificationPeriode AContexte = CMP_DeplacerBorneSeparatrice) {
        Service->MajDomainesTousCoursSurModificationPeriode(Calendrier, AA1, AN1, AA2, AN2, AForcer,
                                                            AContexte);
    }
};

TEST_F(TEssaiPeriodes, LesCoursSuiventLeurPeriode) {
    const uint32_t premier = CoursDe(Semaines(1, 12));
    const uint32_t second = CoursDe(Semaines(13, 30));
    const uint32_t annee = CoursDe(DomainePlein);
    const uint32_t autreCalendrier = Un(Semaines(1, 12));
    Ecrire(autreCalendrier, [&](TypeCours &c) { c.NumeroCalendrier = AutreCalendrier(); });
    // A placed course's weeks follow too.
    Ecrire(second, [](TypeCours &c) {
        c.Etat = Pose;
        c.Place = 0;
        c.DomaineCours = c.DomainePotentiel;
    });
    // The course covers the whole year, but this relation covers exactly the first period and must
    // follow it. The other one, on weeks 40 and 41, touches neither period.
    const uint32_t suit = Relation(annee, Semaines(1, 12));
    const uint32_t reste = Relation(annee, Semaines(40, 41));
    // The border moves from after week 12 to after week 15, so weeks 13 to 15 change hands. A
    // course on 1 to 12 grows to 1 to 15, and one on 13 to 30 shrinks to 16 to 30.
    Deplacer(Semaines(1, 12), Semaines(1, 15), Semaines(13, 30), Semaines(16, 30));
    EXPECT_EQ(Lire(premier).DomainePotentiel, Semaines(1, 15));
    EXPECT_EQ(Lire(second).DomainePotentiel, Semaines(16, 30));
    EXPECT_EQ(Lire(second).DomaineCours, Semaines(16, 30));
    EXPECT_EQ(Lire(annee).DomainePotentiel, DomainePlein);
    // It has the same weeks as the first period but another calendar, so it must not move. Weeks
    // alone do not decide which courses are concerned.
    EXPECT_EQ(Lire(autreCalendrier).DomainePotentiel, Semaines(1, 12));
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(suit).DomaineRelation, Semaines(1, 15));
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(reste).DomaineRelation, Semaines(40, 41));
    EXPECT_EQ(Verrou(), 0);
}

TEST_F(TEssaiPeriodes, UnePeriodeQuiDisparaitEmporteSesCours) {
    const uint32_t premier = CoursDe(Semaines(1, 12));
    const uint32_t second = CoursDe(Semaines(13, 30));
    const uint32_t large = CoursDe(Semaines(1, 30));
    const uint32_t videe = Relation(large, Semaines(1, 12));
    const uint32_t gardee = Relation(large, Semaines(1, 30));
    // The first period gives up all its weeks and the second takes them. A course on the first has
    // nothing left and is deleted; one on the second grows from 13 to 30 to 1 to 30.
    Deplacer(Semaines(1, 12), TypeDomaine(), Semaines(13, 30), Semaines(1, 30));
    EXPECT_FALSE(Base->XiCours->Existe(premier));
    EXPECT_EQ(Lire(second).DomainePotentiel, Semaines(1, 30));
    // The wide course itself is not emptied, but its relation on weeks 1 to 12 is, so the relation
    // is deleted and the course stays.
    EXPECT_FALSE(Base->XiRelationCoursRessource->Existe(videe));
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(gardee).DomaineRelation, Semaines(1, 30));

    // Weeks that come to the whole year are the full domain.
    const TypeDomaine an = Base->RequetesDomaines->DomaineAnnee();
    // The period must be a real part of the year for the next call to add weeks to it. If the two
    // were equal, the check that follows would prove nothing.
    ASSERT_TRUE(Semaines(1, 30) <= an && Semaines(1, 30) != an);
    Deplacer(Semaines(1, 30), an, an - Semaines(1, 30), TypeDomaine());
    EXPECT_EQ(Lire(second).DomainePotentiel, DomainePlein);
}

TEST_F(TEssaiPeriodes, LesRefusNeChangentRien) {
    const uint32_t c = CoursDe(Semaines(13, 30));
    // Placed in week A, so this course is concerned both by the move of its weeks and by its link
    // to a substitute on week 13.
    Ecrire(c, [](TypeCours &r) {
        r.Etat = Pose;
        r.Place = 0;
        r.Periode = TypeGenrePeriode::SemaineA;
        r.DomaineCours = r.DomainePotentiel;
    });
    const uint32_t substitut = Un(Semaines(13, 13));
    // The replacement takes place on week 13 alone. If its normal course loses that week, nothing
    // is left of it.
    Ecrire(substitut, [](TypeCours &r) {
        r.StatutCours = EnseignementRemplacement;
        r.DomaineCours = Semaines(13, 13);
    });
    TypeRelationCoursSubstitut rs{};
    rs.NumeroCoursNormal = c;
    rs.NumeroCoursSubstitut = substitut;
    rs.Domaine = Semaines(13, 13);
    Base->XiRelationCoursSubstitut->Creer(rs);
    // A course of week A on cycle 13 only.
    const uint32_t a = CoursDe(Semaines(13, 13));
    Ecrire(a, [](TypeCours &r) {
        r.Etat = Pose;
        r.Place = 0;
        r.Periode = TypeGenrePeriode::SemaineA;
        r.DomaineCours = r.DomainePotentiel;
    });
    // The facade refuses to unplace this course. The third case needs that step, so the refusal
    // surfaces as the message about courses to be unplaced.
    Facade->Refuses = {a};
    struct TCas {
        const char *Message;
        TypeDomaine A1, N1, A2, N2;
        TypeContexteModificationPeriode Contexte;
    };
    // In the first case the old weeks are 1 to 30 and the new ones 1 to 31. In the second the
    // totals agree, but 15 is in both new periods. The third swaps weeks 13 and 14. The last gives
    // week 13 to the first period.
    const TCas cas[] = {
        {"Modification périodes non équilibrée, les sommes des domaines avant et après diffèrent",
         Semaines(1, 12), Semaines(1, 15), Semaines(13, 30), Semaines(16, 31),
         CMP_DeplacerBorneSeparatrice},
        {"Modification périodes non équilibrée, les domaines avant et après se chevauchent",
         Semaines(1, 12), Semaines(1, 15), Semaines(13, 30), Semaines(15, 30),
         CMP_SurConversionBase},
        // Cycle 13 leaves the weeks A of the course: it is unplaced first, which is refused.
        {"Les cours à déposer pour pouvoir modifier la période ont été refusés", Semaines(13, 13),
         Semaines(14, 14), Semaines(14, 14), Semaines(13, 13), CMP_DeplacerBorneSeparatrice},
        // The substitute of cycle 13 would stand outside its course.
        {"Supprimerait sans autorisation un substitut hors domaine cours", Semaines(1, 12),
         Semaines(1, 13), Semaines(13, 30), Semaines(14, 30), CMP_DeplacerBorneSeparatrice},
    };
    const TInstantaneBase avant = Instantane();
    for (const TCas &x : cas) {
        try {
            Deplacer(x.A1, x.N1, x.A2, x.N2, false, x.Contexte);
            ADD_FAILURE() << x.Message;
        } catch (const EExceptionSerialisable &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(x.Message));
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << x.Message;
        // The lock on merging must be released on the way out of a failure too, otherwise later
        // merges would stay blocked.
        EXPECT_EQ(Verrou(), 0) << x.Message;
    }
    EXPECT_THROW(Service->MajDomainesTousCoursSurModificationPeriode(
                     0, Semaines(1, 12), Semaines(1, 15), Semaines(13, 30), Semaines(16, 30), false,
                     CMP_DeplacerBorneSeparatrice),
                 EExceptionArticleInexistant);

    // The refusal reaches a peer with its text.
    TAllerRetourService pair(Liste, *Base, IServiceCoursDirect::IID);
    try {
        pair.Client<IServiceCoursDirect>()->MajDomainesTousCoursSurModificationPeriode(
            Calendrier, Semaines(1, 12), Semaines(1, 15), Semaines(13, 30), Semaines(16, 31), false,
            CMP_DeplacerBorneSeparatrice);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(cas[0].Message));
    }

    // Forced, the substitute loses its single cycle; unplacing allowed, the course goes to
    // the waiting list.
    Facade->Refuses = {};
    // The last argument allows the loss of the substitute, and the very move refused in the loop
    // now goes through. The normal course keeps its place on weeks 14 to 30.
    Deplacer(Semaines(1, 12), Semaines(1, 13), Semaines(13, 30), Semaines(14, 30), true);
    EXPECT_FALSE(Base->XiCours->Existe(substitut));
    EXPECT_EQ(Lire(c).DomainePotentiel, Semaines(14, 30));
    EXPECT_EQ(Lire(c).Etat, Pose);
    // Swapping weeks 13 and 14 moves the other course from a week of A to one that is not. It
    // cannot stay placed, so it is unplaced and takes its new week.
    Deplacer(Semaines(13, 13), Semaines(14, 14), Semaines(14, 14), Semaines(13, 13));
    EXPECT_EQ(Lire(a).Etat, APoser);
    EXPECT_EQ(Lire(a).DomainePotentiel, Semaines(14, 14));
}

// On the weeks that changed period, a cancellation keeps only the weeks where its course
// still takes place; a memo or cancellation service that refuses takes the change back.
TEST_F(TEssaiPeriodes, LesAmenagementsSuivent) {
    const TPtr<TFauxAnnulationCours> annulations =
        ::Creer<TFauxAnnulationCours>(&Liste, Base.get());
    const TPtr<TFauxMemoCours> memos = ::Creer<TFauxMemoCours>(&Liste, Base.get());
    const uint32_t c = CoursDe(Semaines(13, 30));
    Ecrire(c, [](TypeCours &r) {
        r.Etat = Pose;
        r.Place = 0;
        r.DomaineCours = r.DomainePotentiel;
    });
    TypeAnnulationCours a = Base->XiAnnulationCours->Defaut();
    a.NumeroCours = c;
    a.GenreCauseAnnulation = cacManuelle;
    // The cancellation covers weeks 13 and 14. Once the course starts at week 14, only that week
    // is left to cancel.
    a.DomaineAnnulation = Semaines(13, 14);
    const uint32_t annulation = Base->XiAnnulationCours->Creer(a);
    Base->XiMemoCours->Creer(TypeMemoCours{0, QStringLiteral("Sortie"), c, Semaines(13, 13)});
    const TInstantaneBase avant = Instantane();
    // A pointer to the fakes' common base class, so that one loop can make either service refuse.
    struct TCas {
        TFauxServiceCours *Service;
        const char *Message;
    };
    const TCas cas[] = {
        {memos.get(), "Des suppressions de mémo nécessaires ont été refusées"},
        {annulations.get(),
         "Des annulations nécessaires aux aménagements à la semaine ont été refusées"},
    };
    for (const TCas &x : cas) {
        x.Service->Refuser = true;
        try {
            Deplacer(Semaines(1, 12), Semaines(1, 13), Semaines(13, 30), Semaines(14, 30));
            ADD_FAILURE() << x.Message;
        } catch (const EEtapeRefusee &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(x.Message));
        }
        // Switched off at once: the other service must be the only one to refuse in the next case,
        // and both must accept in the final call.
        x.Service->Refuser = false;
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString()) << x.Message;
    }
    // Clears the calls logged by the refused attempts, so that the list checked at the end holds
    // those of the successful move alone.
    memos->Appels.clear();
    Deplacer(Semaines(1, 12), Semaines(1, 13), Semaines(13, 30), Semaines(14, 30));
    EXPECT_EQ(Lire(c).DomaineCours, Semaines(14, 30));
    EXPECT_EQ(Base->XiAnnulationCours->GetExistant(annulation).DomaineAnnulation, Semaines(14, 14));
    EXPECT_EQ(memos->Appels, QStringList{QStringLiteral("memos %1").arg(c)});
}

TEST_F(TEssaiPeriodes, LesSemainesClotureesSontRefusees) {
    Periode(40, 41, true);
    const TInstantaneBase avant = Instantane();
    try {
        // The old and the new weeks both come to 40 and 41 without overlap, so the balance checks
        // pass and only the closed period can cause the refusal.
        Deplacer(Semaines(40, 40), Semaines(40, 41), Semaines(41, 41), TypeDomaine());
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Modification périodes avec semaines clotûrées !?");
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiPeriodes, LeCalendrierDesCours) {
    const uint32_t pere = Un();
    Ecrire(pere, [](TypeCours &c) { c.Duree = 2; });
    const uint32_t fils =
        Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB, 0, 1,
                           0, 0, 0, DomainePlein);
    const uint32_t seul = Un();
    const uint32_t autre = AutreCalendrier();
    for (uint32_t n : {pere, fils, seul})
        Ecrire(n, [&](TypeCours &c) { c.NumeroCalendrier = autre; });
    // The child is refused at position 0, but its father at position 1 is accepted and takes it
    // along. The child thus ends on the new calendar in spite of its own refusal.
    const uint32_t liste[] = {fils, pere, 9999};
    const TypeRefusMultiple refus = Service->ModifierCalendrier(liste, Calendrier);
    EXPECT_EQ(refus, (TypeRefusMultiple{{CODE_REFUS_COURS_FILS, {0}},
                                        {CODE_REFUS_COURS_INEXISTANT, {2}}}));
    EXPECT_EQ(Lire(pere).NumeroCalendrier, Calendrier);
    EXPECT_EQ(Lire(fils).NumeroCalendrier, Calendrier);
    EXPECT_NE(Lire(seul).NumeroCalendrier, Calendrier);
    const uint32_t un[] = {seul};
    EXPECT_THROW(Service->ModifierCalendrier(un, 9999), EExceptionArticleInexistant);

    // 4294967295: every normal course of every calendar; the child moves with its father.
    EXPECT_EQ(Service->RemplacerCalendrier(4294967295u, autre).size(), 1);
    for (uint32_t n : Base->XiCours->CoursNormaux()) EXPECT_EQ(Lire(n).NumeroCalendrier, autre);
    // Only those of the initial calendar otherwise.
    Ecrire(seul, [&](TypeCours &c) { c.NumeroCalendrier = Calendrier; });
    EXPECT_TRUE(Service->RemplacerCalendrier(Calendrier, autre).isEmpty());
    EXPECT_EQ(Lire(seul).NumeroCalendrier, autre);

    // A peer names the courses and calendars by their rows.
    TAllerRetourService pair(Liste, *Base, IServiceCoursDirect::IID);
    EXPECT_TRUE(pair.Client<IServiceCoursDirect>()->ModifierCalendrier(un, Calendrier).isEmpty());
    EXPECT_EQ(Lire(seul).NumeroCalendrier, Calendrier);
    // The model was put on the two-period calendar just above, which is why weeks 1 to 10 widen to
    // the full first period, 1 to 12.
    const TCardinalDynArray copies =
        pair.Client<IServiceCoursDirect>()->Dupliquer(un, 0, Semaines(1, 10), 0, dupCreerSurModele);
    ASSERT_EQ(copies.size(), 1);
    // A copy on a model takes the whole periods of its calendar.
    EXPECT_EQ(Lire(copies[0]).DomainePotentiel, Semaines(1, 12));
}

// The choice slides a window of the asked duration over the day's counts and takes the start with
// the smallest sum. The counts are changed in place, so each call sees the courses placed before
// it.
TEST(ChoisirPlaceMiseEnAttente, LaFenetreLaMoinsOccupee) {
    struct TCas {
        QList<int32_t> Occupations;
        QList<uint32_t> Durees;
        QList<uint32_t> Places;
        QList<int32_t> Apres;
    };
    // First case traced: for duration 2 the sums are 2, 0, 1, 1, so start 1 is taken and the
    // counts become 2, 1, 1, 1, 0. The second call then finds its smallest sum at start 3 and
    // leaves 2, 1, 1, 2, 1.
    const TCas cas[] = {
        // Window sums of the second: 3, 2, 2, 1.
        {{2, 0, 0, 1, 0}, {2, 2}, {1, 3}, {2, 1, 1, 2, 1}},
        // Ties: the lowest start.
        {{1, 1, 1}, {1}, {0}, {2, 1, 1}},
        // Longer than the day: start 0, every count grows.
        {{0, 3, 0}, {5}, {0}, {1, 4, 1}},
    };
    for (const TCas &c : cas) {
        QList<int32_t> occupations = c.Occupations;
        QList<uint32_t> places;
        for (uint32_t d : c.Durees)
            places.append(TServiceCoursDirect::ChoisirPlaceMiseEnAttente(occupations, d));
        EXPECT_EQ(places, c.Places) << c.Occupations.size();
        EXPECT_EQ(occupations, c.Apres) << c.Occupations.size();
    }
}

TEST_F(TEssaiCoursEntiers, LaMiseEnAttente) {
    const uint32_t place = Un();
    Placer(place, Pose);
    const uint32_t un[] = {place};
    // Putting a placed course on hold does two things: it is unplaced and it receives the waiting
    // place given as the last argument.
    EXPECT_TRUE(
        Service->MiseEnAttente(TypeDateEffet::MakeAnnuelAction, un, DomainePlein, {}, 3).isEmpty());
    EXPECT_EQ(Lire(place).Etat, APoser);
    EXPECT_EQ(Lire(place).PlaceMiseEnAttente, 3u);
    // Already there: nothing changes.
    const TInstantaneBase avant = Instantane();
    EXPECT_TRUE(
        Service->MiseEnAttente(TypeDateEffet::MakeAnnuelAction, un, DomainePlein, {}, 3).isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // A child puts its father on hold; the father holds the place.
    const uint32_t fils[] = {F2};
    // The place goes to the father because the family waits as one unit; the child listed by the
    // caller is only the way to it.
    EXPECT_TRUE(Service->MiseEnAttente(TypeDateEffet::MakeAnnuelAction, fils, DomainePlein, {}, 5)
                    .isEmpty());
    EXPECT_EQ(Lire(Pere).PlaceMiseEnAttente, 5u);

    // A placed course keeps no place on hold.
    Placer(place, Pose);
    // The call succeeds without a refusal, but place 2 is not kept. For a placed course 4294967295
    // is stored instead.
    EXPECT_TRUE(Service->ModifierPlaceMiseEnAttente(un, 2).isEmpty());
    EXPECT_EQ(Lire(place).PlaceMiseEnAttente, 4294967295u);

    // Refusals come back at the caller's positions.
    const uint32_t refuse = Un();
    Placer(refuse, Pose);
    Facade->Refuses = {refuse};
    const uint32_t liste[] = {9999, place, refuse};
    // The missing course at position 0 is passed over here, while the facade's refusal comes back
    // at position 2 of the caller's list. ModifierPlaceMiseEnAttente, called next with the same
    // list, does report the missing course.
    EXPECT_EQ(Service->MiseEnAttente(TypeDateEffet::MakeAnnuelAction, liste, DomainePlein, {}, 1),
              (TypeRefusMultiple{{CODE_REFUS_COURS_CLOTURE, {2}}}));
    EXPECT_EQ(Lire(place).PlaceMiseEnAttente, 1u);
    EXPECT_EQ(Service->ModifierPlaceMiseEnAttente(liste, 1),
              (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, {0}}}));
}

// The memos given to copies; the one told raises an exception that is no refusal.
class TFauxMemosDuplication : public TFauxServiceCours, public IServiceMemoCours {
    // Only SupprimerDeCours and Affecter touch the memo table. The other operations of the
    // interface are empty, so tests that use this fake can observe memos being created or deleted,
    // but not moved, cut or replaced.
    TAV_INTERFACES(TFauxMemosDuplication, TFauxServiceCours, IServiceMemoCours)
    TAV_CLASSE(TFauxMemosDuplication, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    QString Panne;
    void SupprimerDeCours(uint32_t ACours) override {
        // Collects the memo rows that point at the course and deletes them together, so that no
        // memo outlives its course.
        TBaseViVur &b = *BaseViVur();
        b.XiMemoCours->Supprimer(ReferencantsDansTable(*b.XiCours, ACours, *b.XiMemoCours));
    }
    void Enlever(uint32_t, const TypeDomaine &) override {}
    void CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
        uint32_t, const TypeDomaine &, uint32_t, const TypeDomaine &) override {}
    void Remplacer(uint32_t, const TypeDomaine &, std::span<const QString>,
                   std::span<const TypeDomaine>) override {}
    void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
        uint32_t, const TypeDomaine &, uint32_t, const TypeDomaine &) override {}
    void CorrigerDomainesPourCours(uint32_t) override {}
    void Affecter(uint32_t ACours, const TypeDomaine &ADomaine, const QString &ALibelle) override {
        // A standard exception rather than one of the service errors, which lets a test tell a
        // breakdown from a refusal. It is raised before the row is created.
        if (ALibelle == Panne) throw std::runtime_error("panne");
        BaseViVur()->XiMemoCours->Creer(TypeMemoCours{0, ALibelle, ACours, ADomaine});
    }

protected:
    void DefinirProxies() override {
        // Registers the fake under the memo interface, so that the course service finds it through
        // the list like any other service.
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMemoCours::IID));
    }
};

struct TEssaiDuplication : TEssaiCoursEntiers {
    TPtr<TFauxMemosDuplication> Memos;
    uint32_t Calendrier = 0;
    TEssaiDuplication() {
        Memos = ::Creer<TFauxMemosDuplication>(&Liste, Base.get());
        Calendrier = CalendrierHebdomadaire(*Base, 60, 61);
        // The father and children made by the parent fixture get the weekly calendar too. Its
        // closed weeks, 60 and 61, lie outside the ranges cut in these tests.
        for (uint32_t n : Base->XiCours->CoursNormaux())
            Ecrire(n, [&](TypeCours &c) { c.NumeroCalendrier = Calendrier; });
    }
    // Runs before the parent fixture's destructor, so this pointer is released before the list is
    // emptied.
    ~TEssaiDuplication() override { Memos.reset(); }
    uint32_t Modele(TypeDomaine ADomaine) {
        const uint32_t c = Un(ADomaine);
        Ecrire(c, [&](TypeCours &r) { r.NumeroCalendrier = Calendrier; });
        return c;
    }
    uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                      TypeDomaine ADomaine) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        return Base->XiRelationCoursRessource->Creer(r);
    }
    QList<TypeRelationCoursRessource> Relations(uint32_t ACours) const {
        QList<TypeRelationCoursRessource> r;
        for (uint32_t n : Base->XiRelationCoursRessource->RelationsDuCours(ACours))
            r.append(Base->XiRelationCoursRessource->GetExistant(n));
        return r;
    }
    // Duplicates a single model and returns the copy's number, or 0 when it is refused. value(0)
    // also gives 0 for an empty list, so a failed size check does not lead to an access out of
    // range.
    uint32_t Dupliquer(uint32_t AModele, TypeDomaine ADomaine, TypeModeDuplicationCours AMode,
                       uint32_t ADuree = 0, uint32_t APere = 0) {
        const uint32_t un[] = {AModele};
        const TCardinalDynArray r = Service->Dupliquer(un, APere, ADomaine, ADuree, AMode);
        EXPECT_EQ(r.size(), 1);
        return r.value(0);
    }
};

TEST_F(TEssaiDuplication, LesDeuxFamillesDeModes) {
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
    const uint32_t m = Modele(Semaines(1, 30));
    Ecrire(m, [](TypeCours &c) {
        c.Etat = Pose;
        c.Place = 3;
        c.DomaineCours = c.DomainePotentiel;
        c.IdentifiantCours = 77;
    });
    // The teacher has all the model's weeks but the room only from week 5, so a copy on weeks 1 to
    // 10 must cut the two relations differently.
    Relation(m, TypeGenreRessource::Professeur, prof, Semaines(1, 30));
    Relation(m, TypeGenreRessource::Salle, salle, Semaines(5, 30));
    Base->XiMemoCours->Creer(
        TypeMemoCours{0, QStringLiteral("Apporter le compas"), m, Semaines(8, 14)});

    // Splitting: the copy keeps the place, the weeks are cut, the memo too.
    const uint32_t f = Dupliquer(m, Semaines(1, 10), dupFractionnement);
    ASSERT_NE(f, 0u);
    EXPECT_EQ(Lire(f).Etat, Pose);
    EXPECT_EQ(Lire(f).Place, 3u);
    EXPECT_EQ(Lire(f).DomainePotentiel, Semaines(1, 10));
    EXPECT_EQ(Lire(f).DomaineCours, Semaines(1, 10));
    const QList<TypeRelationCoursRessource> rf = Relations(f);
    ASSERT_EQ(rf.size(), 2);
    // Each relation keeps the weeks it has in common with the copy: 1 to 30 becomes 1 to 10, and 5
    // to 30 becomes 5 to 10. The memo on 8 to 14 is cut to 8 to 10 by the same rule.
    EXPECT_EQ(rf[0].DomaineRelation, Semaines(1, 10));
    EXPECT_EQ(rf[1].DomaineRelation, Semaines(5, 10));
    const TCardinalDynArray memos = ReferencantsDansTable(*Base->XiCours, f, *Base->XiMemoCours);
    ASSERT_EQ(memos.size(), 1);
    EXPECT_EQ(Base->XiMemoCours->GetExistant(memos[0]).Domaine, Semaines(8, 10));

    // On a model: unplaced, extracted, a fresh identifier, every week for an every-week
    // course; without the rooms in mode 4.
    const uint32_t c = Dupliquer(m, Semaines(1, 10), dupCreerSurModele);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(Lire(c).Etat, APoser);
    EXPECT_TRUE(Lire(c).EstExtrait);
    EXPECT_TRUE(Lire(c).DomaineCours.EstVide());
    // The copy drops the model's place 3 along with its placed weeks; a value at or beyond the
    // number of places in the cycle means that it has none.
    EXPECT_GE(Lire(c).Place, Base->ParametresGrille->GetPlacesParCycle());
    EXPECT_NE(Lire(c).IdentifiantCours, 77u);
    EXPECT_EQ(Lire(c).Periode, TypeGenrePeriode::SemaineAB);
    EXPECT_TRUE(ReferencantsDansTable(*Base->XiCours, c, *Base->XiMemoCours).isEmpty());
    EXPECT_EQ(Relations(c).size(), 2);
    const uint32_t sansSalle = Dupliquer(m, Semaines(1, 10), dupCreerSurModeleSansLesSalles);
    ASSERT_EQ(Relations(sansSalle).size(), 1);
    EXPECT_EQ(Relations(sansSalle)[0].GenreRessource, TypeGenreRessource::Professeur);

    // A course of week A becomes a fortnight course to be placed.
    Ecrire(m, [](TypeCours &r) { r.Periode = TypeGenrePeriode::SemaineA; });
    EXPECT_EQ(Lire(Dupliquer(m, Semaines(1, 10), dupCreerSurModele)).Periode,
              TypeGenrePeriode::SemaineQ);

    // Refused: an empty domain; weeks outside the model for a split.
    EXPECT_THROW(Dupliquer(m, TypeDomaine(), dupFractionnement), EDomaineRefusePourCours);
    // Weeks 31 to 35 are not in the model. A split can only share out weeks that the model has, so
    // the request is refused whole and not cut down to 25 to 30.
    EXPECT_EQ(Dupliquer(m, Semaines(25, 35), dupFractionnement), 0u);
    EXPECT_EQ(Dupliquer(m, Semaines(1, 10), dupFractionnementHistorique), 0u);
    EXPECT_EQ(Dupliquer(9999, Semaines(1, 10), dupFractionnement), 0u);
    EXPECT_EQ(Verrou(), 0);
}

// A copy made on a model leaves the group its only teacher named; a split keeps it, and so
// does a course of two teachers.
TEST_F(TEssaiDuplication, LeNomDeGroupeDuProfesseurUnique) {
    const auto professeur = [&](const char *ANom) {
        return Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QString::fromUtf8(ANom), QStringLiteral("Ana")));
    };
    const auto nomme = [&](uint32_t ARelation) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(ARelation);
        r.NomGroupe = QStringLiteral("G1");
        Base->XiRelationCoursRessource->Modifier(ARelation, r);
    };
    const uint32_t seul = Modele(Semaines(1, 30));
    nomme(Relation(seul, TypeGenreRessource::Professeur, professeur("Martin"), Semaines(1, 30)));
    const uint32_t deux = Modele(Semaines(1, 30));
    // The named relation is created before that of the second teacher, because the check below
    // reads the first relation of the copy.
    nomme(Relation(deux, TypeGenreRessource::Professeur, professeur("Durand"), Semaines(1, 30)));
    Relation(deux, TypeGenreRessource::Professeur, professeur("Petit"), Semaines(1, 30));
    struct Cas {
        uint32_t modele;
        TypeModeDuplicationCours mode;
        const char *nom;
    } const cas[] = {{seul, dupCreerSurModele, ""},
                     {seul, dupDupliquerEnSimple, ""},
                     {seul, dupFractionnement, "G1"},
                     {deux, dupCreerSurModele, "G1"}};
    for (const Cas &c : cas) {
        const uint32_t copie = Dupliquer(c.modele, Semaines(1, 10), c.mode);
        ASSERT_NE(copie, 0u);
        EXPECT_EQ(Relations(copie)[0].NomGroupe, QString::fromUtf8(c.nom)) << c.mode;
    }
}

TEST_F(TEssaiDuplication, UnFilsSansPereDonne) {
    struct TCas {
        TypeModeDuplicationCours Mode;
        bool Accepte;
    };
    // No father is passed in these calls. Only the two modes intended for children accept a child
    // then; in the others the copy would have no father to belong to and the answer is 0.
    const TCas cas[] = {{dupFractionnement, false},
                        {dupFractionnementAvecDepose, false},
                        {dupCreerSurModele, false},
                        {dupCreerSurModeleAccepterFils, true},
                        {dupCreerSurModeleSansLesSalles, false},
                        {dupDupliquerEnSimple, false},
                        {dupFractionnementHistorique, false},
                        {dupFractionnementFils, true}};
    for (const TCas &c : cas) {
        const uint32_t n = Dupliquer(F1, DomainePlein, c.Mode);
        EXPECT_EQ(n != 0, c.Accepte) << int(c.Mode);
        // A copy that is accepted stays in the model's father.
        if (n != 0) {
            EXPECT_EQ(Lire(n).NumeroCoursPere, Pere) << int(c.Mode);
        }
    }
}

TEST_F(TEssaiDuplication, LesFilsTiennentDansLaNouvelleDuree) {
    // A father of 4 places, its child at place 2 for 2.
    Ecrire(Pere, [](TypeCours &c) { c.Duree = 4; });
    Ecrire(F2, [](TypeCours &c) {
        c.Place = 2;
        c.Duree = 2;
    });
    Ecrire(F1, [](TypeCours &c) { c.Duree = 2; });
    // The copy is one place shorter. The child at 0 for 2 still fits, while the one at 2 for 2 has
    // a single place left, so the durations become 2 and 1.
    const uint32_t copie = Dupliquer(Pere, DomainePlein, dupCreerSurModele, 3);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(Lire(copie).Duree, 3u);
    const TCardinalDynArray fils = Base->XiCours->CoursFilsDe(copie);
    ASSERT_EQ(fils.size(), 2);
    QList<uint32_t> durees;
    for (uint32_t f : fils) durees.append(Lire(f).Duree);
    // Sorted because the test is about the durations, not the order in which the children are
    // listed.
    std::sort(durees.begin(), durees.end());
    EXPECT_EQ(durees, (QList<uint32_t>{1, 2}));
    // A longer copy: the child that ends with its father grows.
    const uint32_t longue = Dupliquer(Pere, DomainePlein, dupCreerSurModele, 6);
    durees.clear();
    for (uint32_t f : Base->XiCours->CoursFilsDe(longue)) durees.append(Lire(f).Duree);
    std::sort(durees.begin(), durees.end());
    EXPECT_EQ(durees, (QList<uint32_t>{2, 4}));

    // Two places would lose the second child's lessons: no copy at all, the others stay.
    const uint32_t autre = Modele(DomainePlein);
    const int32_t avant = Base->XiCours->NombreArticles();
    const uint32_t deux[] = {Pere, autre};
    const TCardinalDynArray r = Service->Dupliquer(deux, 0, DomainePlein, 2, dupCreerSurModele);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], 0u);
    EXPECT_NE(r[1], 0u);
    // One more course in the table: the copy of the second model. The refused father leaves
    // neither a copy of itself nor of its first child, which would have fitted.
    EXPECT_EQ(Base->XiCours->NombreArticles(), avant + 1);
}

// An exception that is no refusal takes back every model of the call.
TEST_F(TEssaiDuplication, UnePanneReprendToutLAppel) {
    const uint32_t a = Modele(Semaines(1, 30));
    const uint32_t b = Modele(Semaines(1, 30));
    Base->XiMemoCours->Creer(TypeMemoCours{0, QStringLiteral("bien"), a, Semaines(1, 30)});
    Base->XiMemoCours->Creer(TypeMemoCours{0, QStringLiteral("panne"), b, Semaines(1, 30)});
    // The first model's memo copies normally and the second one raises, so work has already been
    // done for one model when the call breaks off.
    Memos->Panne = QStringLiteral("panne");
    const TInstantaneBase avant = Instantane();
    const uint32_t deux[] = {a, b};
    // Compare with the test above: a refused model gives 0 and the others stay, but an exception
    // undoes the copy of the first model as well and releases the lock on merging.
    EXPECT_THROW(Service->Dupliquer(deux, 0, Semaines(1, 10), 0, dupFractionnement),
                 std::runtime_error);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Verrou(), 0);
}

TEST_F(TEssaiDuplication, DupliquerPermuterFaitTournerLesClasses) {
    const uint32_t pere = Modele(Semaines(1, 30));
    Ecrire(pere, [](TypeCours &c) { c.Duree = 3; });
    QList<uint32_t> profs, classes;
    // Three children at places 0, 1 and 2, each pairing one teacher with one class: T0 with 50, T1
    // with 51 and T2 with 52.
    for (int i = 0; i < 3; ++i) {
        const uint32_t f =
            Service->CreerFils(TypeDateEffet::MakeAnnuelAction, pere, TypeGenrePeriode::SemaineAB,
                               uint32_t(i), 1, 0, 0, 0, DomainePlein);
        profs.append(Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("T%1").arg(i), QStringLiteral("A"))));
        classes.append(Base->CreerClasse(QStringLiteral("5%1").arg(i)));
        Relation(f, TypeGenreRessource::Professeur, profs.last(), Semaines(1, 30));
        Relation(f, TypeGenreRessource::Classe, classes.last(), Semaines(1, 30));
    }
    // Teacher -> class of each child of a course.
    const auto classesDesProfs = [&](uint32_t ACours) {
        QMap<uint32_t, uint32_t> r;
        for (uint32_t f : Base->XiCours->CoursFilsDe(ACours)) {
            uint32_t prof = 0, classe = 0;
            // The conditional expression yields the variable itself, so the number is stored in
            // prof for a teacher and in classe for any other kind. This holds because the children
            // have just one relation of each.
            for (const TypeRelationCoursRessource &rel : Relations(f))
                (rel.GenreRessource == TypeGenreRessource::Professeur ? prof : classe) =
                    rel.NumeroRessource;
            r.insert(prof, classe);
        }
        return r;
    };
    // The model itself comes first and is followed by two copies. In copy k, teacher i takes class
    // (i - k) modulo 3: in the first copy T0 gets class 2 and T1 class 0. Over the three courses
    // each teacher meets each class once.
    const TCardinalDynArray r = Service->DupliquerPermuter(pere, Semaines(1, 30));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], pere);
    EXPECT_EQ(classesDesProfs(r[1]), (QMap<uint32_t, uint32_t>{
                                         {profs[0], classes[2]},
                                         {profs[1], classes[0]},
                                         {profs[2], classes[1]},
                                     }));
    EXPECT_EQ(classesDesProfs(r[2]), (QMap<uint32_t, uint32_t>{
                                         {profs[0], classes[1]},
                                         {profs[1], classes[2]},
                                         {profs[2], classes[0]},
                                     }));
    EXPECT_EQ(Verrou(), 0);

    const uint32_t simple = Modele(Semaines(1, 30));
    // A course without children has no classes to rotate among them, and this is raised as an
    // error instead of giving an empty list.
    try {
        Service->DupliquerPermuter(simple, Semaines(1, 30));
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), "Cours non permutable");
    }
}

// The precisions of the leading teachers' groups present on the copy's weeks go with it, cut
// to them; a placed model not placed on the copy's weeks is refused unless unplacing is asked.
TEST_F(TEssaiDuplication, PrecisionsEtCoursPlaceSansSemaines) {
    ::Creer<TServiceSaisiePrecision>(&Liste, Base.get());
    const uint32_t prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
    const uint32_t classe = Base->CreerClasse(QStringLiteral("3A"));
    const uint32_t m = Modele(Semaines(1, 30));
    Ecrire(m, [](TypeCours &c) {
        c.Etat = Pose;
        c.Place = 0;
        // Placed on weeks 11 to 30 although its potential weeks start at 1. Weeks 1 to 10 thus
        // belong to the model without being placed, which is the situation tested below.
        c.DomaineCours = Semaines(11, 30);
    });
    const uint32_t rp = Relation(m, TypeGenreRessource::Professeur, prof, Semaines(1, 30));
    const uint32_t rc = Relation(m, TypeGenreRessource::Classe, classe, Semaines(1, 30));
    // Writes one precision row. Rows on different relations belong together when they bear the
    // same group number, which is how the class rows follow those of the teacher.
    const auto precision = [&](uint32_t ARelation, int32_t AGroupe, TypeFormePrecision AForme,
                               TypeDomaine ADomaine) {
        TypeSaisiePrecision p = Base->XiSaisiePrecision->Defaut();
        p.NumeroRelationCoursRessource = ARelation;
        p.IndiceGroupePrecision = AGroupe;
        p.FormePrecision = AForme;
        p.DomainePrecise = ADomaine;
        Base->XiSaisiePrecision->Creer(p);
    };
    // In group 1 the teacher's weeks 5 to 20 meet the copy's weeks 1 to 10, so the group goes
    // along: the teacher's row is cut to 5 to 10 and the class row to 1 to 10.
    precision(rp, 1, fpRessourcePrimaire, Semaines(5, 20));
    precision(rc, 1, fpRessourceExclusive, Semaines(1, 30));
    // Group 2's teacher precision lies outside the copy's weeks: its group stays behind.
    precision(rp, 2, fpRessourcePrimaire, Semaines(21, 30));
    precision(rc, 2, fpRessourceExclusive, Semaines(1, 30));

    // None of the weeks 1 to 10 is among the placed ones, so the copy would be placed on no week
    // at all. The plain split answers 0, and the mode that allows unplacing makes an unplaced
    // copy.
    EXPECT_EQ(Dupliquer(m, Semaines(1, 10), dupFractionnement), 0u);
    const uint32_t copie = Dupliquer(m, Semaines(1, 10), dupFractionnementAvecDepose);
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(Lire(copie).DomaineCours.EstVide());
    // Gathers the kind of resource, the group and the weeks of each precision on the copy. A row
    // of group 2 left in it would make the comparison fail.
    QList<std::tuple<TypeGenreRessource, int32_t, TypeDomaine>> copiees;
    for (uint32_t r : Base->XiRelationCoursRessource->RelationsDuCours(copie))
        for (uint32_t p :
             ReferencantsDansTable(*Base->XiRelationCoursRessource, r, *Base->XiSaisiePrecision)) {
            const TypeSaisiePrecision x = Base->XiSaisiePrecision->GetExistant(p);
            copiees.append({Base->XiRelationCoursRessource->GetExistant(r).GenreRessource,
                            x.IndiceGroupePrecision, x.DomainePrecise});
        }
    EXPECT_EQ(copiees, (QList<std::tuple<TypeGenreRessource, int32_t, TypeDomaine>>{
                           {TypeGenreRessource::Professeur, 1, Semaines(5, 10)},
                           {TypeGenreRessource::Classe, 1, Semaines(1, 10)},
                       }));
}

// Spread: each course goes to the start where the fewest courses on hold of the resources
// sit, seeing those placed before it in the list.
TEST_F(TEssaiCoursEntiers, LaMiseEnAttenteRepartie) {
    auto *service = dynamic_cast<TServiceCoursDirect *>(Service.get());
    ASSERT_TRUE(service);
    // The courses of this test end up at places 0, 1 and 2, so the day must have at least three.
    ASSERT_GE(Base->ParametresGrille->GetPlacesParJour(), 3u);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("4B"));
    // Creates a course of the class with a given waiting place, or with none when PlaceAucune is
    // passed. The class relation is what makes it count in the occupation.
    const auto avecClasse = [&](uint32_t APlace) {
        const uint32_t c = Un();
        Ecrire(c, [&](TypeCours &r) { r.PlaceMiseEnAttente = APlace; });
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = c;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.DomaineRelation = DomainePlein;
        Base->XiRelationCoursRessource->Creer(r);
        return c;
    };
    avecClasse(0);
    const uint32_t a = avecClasse(TXiCours::PlaceAucune);
    const uint32_t b = avecClasse(TXiCours::PlaceAucune);
    TypeRecNumerosRessourcesParGenre ressources;
    ressources.NumerosClasse = {classe};
    // The missing course stands between the two real ones, to show that it is reported at position
    // 1 without disturbing the choice made for the next course.
    const uint32_t liste[] = {a, 9999, b};
    EXPECT_EQ(service->ModifierPlaceMiseEnAttenteRepartie(liste, DomainePlein, ressources),
              (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, {1}}}));
    // The class starts with one course waiting at place 0. The first listed course finds place 1
    // as the lowest free one; it is then counted, so the second goes on to place 2.
    EXPECT_EQ(Lire(a).PlaceMiseEnAttente, 1u);
    EXPECT_EQ(Lire(b).PlaceMiseEnAttente, 2u);
}

} // namespace
