/*
 * Checks the availability service, which keeps for a resource rows made of a kind, a run of places
 * and a set of weeks. The first tests set and remove runs and look at how the rows are cut, merged
 * or dropped; the later ones run the maintenance over the whole table when a period, the weeks A
 * and B or the school year change. The fixture writes through the service but reads the rows back
 * from the table, as sorted tuples. A fake teacher service on the same proxy list records who
 * becomes a substitute.
 */
#include "services/contrats/ServiceDemiPensionProfesseur.h"
#include "services/disponibilites/ServiceDisponibilite.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The teacher service's part the availability service calls: records the substitutes made.
class TFauxProfesseurs : public TServiceDizudo, public IServiceDemiPensionProfesseur {
    TAV_INTERFACES(TFauxProfesseurs, TServiceDizudo, IServiceDemiPensionProfesseur)
    TAV_CLASSE(TFauxProfesseurs, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    TCardinalDynArray Remplacants;
    TPtr<IResultat>
    AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(std::span<const uint32_t>,
                                                              std::span<const int32_t>, bool,
                                                              TypeOptionOperationTableau) override {
        // Answers no result and touches nothing; this member is here because the interface asks
        // for it.
        return nullptr;
    }
    // Appends without looking at the flag or for duplicates, so a test sees how many calls came
    // and in which order. The list is not emptied between calls: a test that makes several clears
    // it itself.
    void ModifierRemplacantPotentiel(uint32_t AProfesseur, bool) override {
        Remplacants.append(AProfesseur);
    }

protected:
    // Registers the fake under the interface's identifier, so that a service on the same list can
    // find it by interface.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceDemiPensionProfesseur::IID));
    }
};

// Both ends are included: Cycles(1, 1) is one week and Cycles(20, 30) is eleven.
TypeDomaine Cycles(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}
// Keeps the weeks of one parity in a run whose ends are included: Pairs(1, 40, false) gives 1, 3
// up to 39, and with true 2, 4 up to 40. The fixture uses the first as the weeks A and the second
// as the weeks B.
TypeDomaine Pairs(uint32_t ADebut, uint32_t AFin, bool APairs) {
    TypeDomaine d;
    for (uint32_t c = ADebut; c <= AFin; ++c)
        if ((c % 2 == 0) == APairs) d.AjouterCycle(c);
    return d;
}

// One row as compared: kind, run, weeks.
using TLigne = std::tuple<TypeGenreDisponibilite, uint32_t, uint32_t, uint64_t>;
// Flattens the domain to its raw value so that the tuples can be compared and sorted by the
// standard operators; TypeDomaine(w) makes the way back in the table of cases.
TLigne L(TypeGenreDisponibilite G, uint32_t D, uint32_t F, TypeDomaine W) {
    return {G, D, F, W.Valeur};
}

struct TEssaiDisponibilite : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceDisponibilite> Service;
    TPtr<TFauxProfesseurs> Professeurs;
    uint32_t Prof = 0;

    // The availability service is fetched from the list by its interface instead of being kept
    // from its creation, so the tests reach it as another service would. The year is then fixed to
    // 40 weeks, odd ones A and even ones B; several expected results below rest on these figures.
    TEssaiDisponibilite() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceDisponibilite>(&Liste, Base.get());
        Professeurs = ::Creer<TFauxProfesseurs>(&Liste, Base.get());
        Service = Liste.GetService<IServiceDisponibilite>();
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Cycles(1, 40));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, Pairs(1, 40, false));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, Pairs(1, 40, true));
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Anne")));
    }
    // Both service pointers are released before the list is emptied, and the base is untied last
    // because it outlives the list, which is declared after it.
    ~TEssaiDisponibilite() override {
        Service.reset();
        Professeurs.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    // Makes one row as given, without the cutting and merging of Poser, so that overlapping kinds
    // can be laid down as a starting state. An AArticle of 0 stands for the fixture's teacher; the
    // number of the new row comes back.
    uint32_t Ligne(TypeGenreDisponibilite G, uint32_t D, uint32_t F, TypeDomaine W,
                   uint32_t AArticle = 0) {
        uint32_t n = 0;
        Service->Creer(GA_Professeur, AArticle ? AArticle : Prof, G, D, F, W, n);
        return n;
    }
    // Goes through AjouterArticleNumero, the operation under test: it may merge with, cut or drop
    // the teacher's other rows instead of just adding one.
    void Poser(TypeGenreDisponibilite G, uint32_t D, uint32_t F, TypeDomaine W) {
        Service->AjouterArticleNumero(GA_Professeur, Prof, G, D, F, W);
    }
    // Reads the table and not the service, and sorts, because the order in which the rows were
    // made or cut does not matter to the tests. Expected lists go through Tri for the same reason.
    std::vector<TLigne> Lignes(uint32_t AArticle = 0) const {
        std::vector<TLigne> r;
        for (const uint32_t n : Base->XiDisponibilite->NumerosDisponibilitesDeArticle(
                 AArticle ? AArticle : Prof, GA_Professeur)) {
            const TypeDisponibilite &d = Base->XiDisponibilite->GetExistant(n);
            r.push_back(L(d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite));
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    static std::vector<TLigne> Tri(std::vector<TLigne> ALignes) {
        std::sort(ALignes.begin(), ALignes.end());
        return ALignes;
    }
};

TEST_F(TEssaiDisponibilite, UneIndisponibiliteDureCoupeLeVoeuEtLesRequetesLaLisent) {
    // A wish over places 1 to 10 cut by a hard unavailability over 3 to 6 leaves 1 to 2 and 7 to
    // 10, both ends of a run being included.
    Poser(GD_Voeu, 1, 10, DomainePlein);
    Poser(GD_IndisponibiliteDure, 3, 6, DomainePlein);
    EXPECT_EQ(Lignes(), Tri({L(GD_Voeu, 1, 2, DomainePlein), L(GD_Voeu, 7, 10, DomainePlein),
                             L(GD_IndisponibiliteDure, 3, 6, DomainePlein)}));
    TRequetesDisponibilite &requetes = *Base->RequetesDisponibilite;
    // Places 0 and 11 lie just outside the wish, so the loop covers the three situations: nothing
    // there, a wish alone, and the hard run, which is the one that answers unavailable.
    for (uint32_t p = 0; p <= 11; ++p)
        EXPECT_EQ(requetes.EstIndisponibleEnPlace(TypeGenreRessource::Professeur, Prof,
                                                  DomainePlein, p, false),
                  p >= 3 && p <= 6)
            << "place " << p;
}

TEST_F(TEssaiDisponibilite, PoserFusionneOuSepareSelonLesSemaines) {
    // A and B share no week and SousA lies inside A, which gives the three relations the cases
    // need: disjoint, included and equal.
    const TypeDomaine A = Cycles(1, 10), B = Cycles(20, 30), SousA = Cycles(2, 4);
    struct TCas {
        const char *Nom;
        std::vector<TLigne> Avant;
        TLigne Pose;
        std::vector<TLigne> Apres;
    };
    // Rows merge when both their places touch and their weeks agree: 1 to 4 and 5 to 8 in A become
    // 1 to 8, but stay two rows in A and B. Setting B on places 3 to 5 of a row 1 to 10 cuts it in
    // three, the middle holding A + B, whereas weeks already held leave it whole. A wish set over
    // a soft unavailability gets the weeks that one does not hold, hence DomainePlein - A.
    const TCas cas[] = {
        {"deux fois la même", {L(GD_Voeu, 2, 5, A)}, L(GD_Voeu, 2, 5, A), {L(GD_Voeu, 2, 5, A)}},
        {"bout à bout, mêmes semaines",
         {L(GD_Voeu, 1, 4, A)},
         L(GD_Voeu, 5, 8, A),
         {L(GD_Voeu, 1, 8, A)}},
        {"bout à bout, autres semaines",
         {L(GD_Voeu, 1, 4, A)},
         L(GD_Voeu, 5, 8, B),
         {L(GD_Voeu, 1, 4, A), L(GD_Voeu, 5, 8, B)}},
        {"au milieu, autres semaines",
         {L(GD_Priorite1, 1, 10, A)},
         L(GD_Priorite1, 3, 5, B),
         {L(GD_Priorite1, 1, 2, A), L(GD_Priorite1, 3, 5, A + B), L(GD_Priorite1, 6, 10, A)}},
        {"au milieu, semaines incluses",
         {L(GD_Priorite1, 1, 10, A)},
         L(GD_Priorite1, 3, 5, SousA),
         {L(GD_Priorite1, 1, 10, A)}},
        {"voeu autour d'une indisponibilité souple de quelques semaines",
         {L(GD_IndisponibiliteSouple, 3, 3, A)},
         L(GD_Voeu, 3, 3, DomainePlein),
         {L(GD_IndisponibiliteSouple, 3, 3, A), L(GD_Voeu, 3, 3, DomainePlein - A)}},
        {"la priorité 1 chasse la priorité 2, garde la souple",
         {L(GD_Priorite2, 0, 9, A), L(GD_IndisponibiliteSouple, 0, 9, A)},
         L(GD_Priorite1, 4, 5, A),
         {L(GD_Priorite2, 0, 3, A), L(GD_Priorite2, 6, 9, A), L(GD_Priorite1, 4, 5, A),
          L(GD_IndisponibiliteSouple, 0, 9, A)}},
        {"la dure chasse tout",
         {L(GD_Priorite2, 0, 9, A), L(GD_IndisponibiliteSouple, 0, 9, A), L(GD_Voeu, 0, 9, A)},
         L(GD_IndisponibiliteDure, 0, 9, A),
         {L(GD_IndisponibiliteDure, 0, 9, A)}},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // FaireEtAnnuler keeps the cases apart: Lignes compares the teacher's whole list, so rows
        // left by one case would spoil the next.
        FaireEtAnnuler(*Base, [&] {
            // The starting rows go through Ligne and not Poser, since some cases need kinds lying
            // over each other, such as a priority 2, a soft unavailability and a wish on places 0
            // to 9.
            for (const auto &[g, d, f, w] : c.Avant) Ligne(g, d, f, TypeDomaine(w));
            const auto &[g, d, f, w] = c.Pose;
            Poser(g, d, f, TypeDomaine(w));
            EXPECT_EQ(Lignes(), Tri(c.Apres));
        });
    }
}

TEST_F(TEssaiDisponibilite, EnleverCoupeLaLigneEnTrois) {
    const TypeDomaine A = Cycles(1, 10);
    Ligne(GD_Voeu, 1, 10, A);
    // Weeks 1 to 4 are taken out of places 3 to 5 of a row that holds weeks 1 to 10. The middle
    // becomes a row of its own with weeks 5 to 10, and the two sides keep their ten weeks.
    Service->EnleverArticleNumero(GA_Professeur, Prof, GD_Voeu, 3, 5, Cycles(1, 4));
    EXPECT_EQ(Lignes(),
              Tri({L(GD_Voeu, 1, 2, A), L(GD_Voeu, 3, 5, Cycles(5, 10)), L(GD_Voeu, 6, 10, A)}));
    // Every week of the middle removed: the middle goes, the rest stays.
    Service->EnleverArticleNumero(GA_Professeur, Prof, GD_Voeu, 3, 5, DomainePlein);
    EXPECT_EQ(Lignes(), Tri({L(GD_Voeu, 1, 2, A), L(GD_Voeu, 6, 10, A)}));
    // Nothing of that kind there: nothing changes.
    Service->EnleverArticleNumero(GA_Professeur, Prof, GD_IndisponibiliteDure, 0, 20, DomainePlein);
    EXPECT_EQ(Lignes().size(), 2u);
}

TEST_F(TEssaiDisponibilite, EcrituresSimplesEtLignesManquantes) {
    const uint32_t n = Ligne(GD_Voeu, 1, 2, Cycles(1, 5));
    // Writing the weeks the row already has must be harmless; the row is then moved under the same
    // number.
    Service->ModifierDomaine(n, Cycles(1, 5));
    Service->ModifierPlaces(n, 4, 6);
    EXPECT_EQ(Lignes(), Tri({L(GD_Voeu, 4, 6, Cycles(1, 5))}));
    // An empty week set deletes the row, so n names nothing from here on. The three refusals that
    // follow rely on it, and so does the table deletion further down.
    Service->ModifierDomaine(n, TypeDomaine());
    EXPECT_TRUE(Lignes().empty());
    EXPECT_THROW(Service->Supprimer(n), EExceptionArticleInexistant);
    EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierPlaces(n, 1, 2), EExceptionArticleInexistant);
    const uint32_t m = Ligne(GD_Voeu, 1, 2, Cycles(1, 5));
    // One living row and one already gone: with OOT_ContinuerSiErreur the first is deleted all the
    // same and a result object comes back instead of an exception.
    const uint32_t tableau[] = {m, n};
    const TPtr<IResultat> r = Service->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(Lignes().empty());
}

TEST_F(TEssaiDisponibilite, CopieEtStandards) {
    TXiProfesseur &profs = *Base->XiProfesseur;
    const uint32_t autre =
        profs.Creer(Base->NouveauProfesseur(QStringLiteral("Durand"), QStringLiteral("Paul")));
    Ligne(GD_Voeu, 1, 2, DomainePlein);
    Ligne(GD_IndisponibiliteDure, 5, 5, DomainePlein, autre);
    // The copy lands beside what the target already holds: its own row at place 5 stays, as the
    // copied run 1 to 2 does not meet it.
    Service->CopierArticle(GA_Professeur, Prof, autre, OOT_AnnulerSiErreur);
    EXPECT_EQ(Lignes(autre),
              Tri({L(GD_Voeu, 1, 2, DomainePlein), L(GD_IndisponibiliteDure, 5, 5, DomainePlein)}));

    // Another kind than teachers, classes and rooms: nothing.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Service->AffecterStandardsATousLesArticles(GA_Cours);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    // The standard's rows replace every real teacher's; the reserved one keeps none.
    const uint32_t standard = profs.NumeroProfesseurVide();
    TypeDisponibilite modele{0,           GA_Professeur, standard, 0, 3, GD_IndisponibiliteSouple,
                             DomainePlein};
    // Two steps: the first stores the rows on the reserved teacher who carries the standard, the
    // second spreads them. Both teachers held other rows until now, and end with the standard's
    // single row.
    Service->AffecterValeursStandards(GA_Professeur, std::span(&modele, 1));
    Service->AffecterStandardsATousLesArticles(GA_Professeur);
    const std::vector<TLigne> attendu{L(GD_IndisponibiliteSouple, 0, 3, DomainePlein)};
    EXPECT_EQ(Lignes(Prof), attendu);
    EXPECT_EQ(Lignes(autre), attendu);
    EXPECT_EQ(Lignes(standard), attendu);
    EXPECT_TRUE(Lignes(profs.NumeroProfesseurNonDesigne()).empty());

    // A row of another resource than the standard is refused, with a message, before any
    // change.
    const TInstantaneBase avantRefus = TInstantaneBase::Prendre(*Base);
    // The same row under a real teacher's number. It is wrong both as a teachers' standard and as
    // a rooms' standard, so the two kinds must raise EArgumentInvalide.
    TypeDisponibilite etrangere = modele;
    etrangere.NumeroArticle = Prof;
    for (const TypeGenreArticleDispo g : {GA_Professeur, GA_Salle}) {
        try {
            Service->AffecterValeursStandards(g, std::span(&etrangere, 1));
            ADD_FAILURE() << "accepté";
        } catch (const EArgumentInvalide &e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
    EXPECT_EQ(TInstantaneBase::Difference(avantRefus, TInstantaneBase::Prendre(*Base)), QString());
}

TEST_F(TEssaiDisponibilite, PrioriteSaufSurCoursFaitUnRemplacant) {
    // No course of the teacher: the priority stays and he becomes a potential substitute.
    Service->AjouterArticleNumeroSaufSurCours(GA_Professeur, Prof, GD_Priorite1, 2, 3, DomainePlein,
                                              false);
    EXPECT_EQ(Lignes(), Tri({L(GD_Priorite1, 2, 3, DomainePlein)}));
    EXPECT_EQ(Professeurs->Remplacants, TCardinalDynArray{Prof});
    // A soft unavailability sets as AjouterArticleNumero does, without the flag.
    Professeurs->Remplacants.clear();
    Service->AjouterArticleNumeroSaufSurCours(GA_Professeur, Prof, GD_IndisponibiliteSouple, 5, 6,
                                              DomainePlein, false);
    EXPECT_TRUE(Professeurs->Remplacants.isEmpty());
    EXPECT_EQ(Lignes().size(), 2u);
}

// --- maintenance over the whole table ---

TEST_F(TEssaiDisponibilite, SuppressionDePeriodeAvecUnSeulCalendrier) {
    // The expectations hold for a base with one calendar at most, so the test stops here if the
    // trial base has more.
    ASSERT_LE(Base->XiCalendrier->NombreArticles(), 1);
    TBaseViVur &b = *Base;
    const TypeDomaine annee = b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H),
                      A = b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
                      B = b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    // Four rows carry a domain that means something for the whole year: full, weeks A, weeks B,
    // and the year itself. Weeks 1 to 12 and the odd weeks up to 19 match none of these, and those
    // two rows must go.
    Ligne(GD_Voeu, 0, 0, DomainePlein);
    Ligne(GD_Voeu, 1, 1, A);
    Ligne(GD_Voeu, 2, 2, B);
    Ligne(GD_Voeu, 3, 3, annee);
    Ligne(GD_Voeu, 4, 4, Cycles(1, 12));
    Ligne(GD_Voeu, 5, 5, Pairs(1, 20, false));
    const TPtr<IResultat> r = Service->SupprimerAvantSuppressionPeriode(0);
    // A null result counts as success, like a result that reports no error.
    EXPECT_FALSE(r && r->EstErreur());
    EXPECT_EQ(Lignes(), Tri({L(GD_Voeu, 0, 0, DomainePlein), L(GD_Voeu, 1, 1, A),
                             L(GD_Voeu, 2, 2, B), L(GD_Voeu, 3, 3, annee)}));
}

TEST_F(TEssaiDisponibilite, SemainesInsereesOuRetireesDUnePeriode) {
    const TypeDomaine A = Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    // Cycle 9 (the last week A before) held, cycle 8 (week B) not: the moved weeks A come
    // back, the weeks B do not.
    Ligne(GD_Voeu, 0, 0, Cycles(9, 15));
    // Cycle 9 not held: cycles 10 to 12 are cleared.
    Ligne(GD_Voeu, 1, 1, Cycles(10, 15));
    Service->MAJDomainesDisposRessourcesSurModificationPeriode(0, true, 10, 2);
    // For the first row, 9 to 15 less 10 to 12 leaves 9, 13, 14 and 15; of the cleared weeks, 11
    // is the one week A, so it comes back. The second row starts at 10 and keeps 13 to 15.
    EXPECT_EQ(Lignes(),
              Tri({L(GD_Voeu, 0, 0, (Cycles(9, 15) - Cycles(10, 12)) + Cycles(10, 12) * A),
                   L(GD_Voeu, 1, 1, Cycles(13, 15))}));
    // Moving left by 3 from 20 clears 17 to 19; a row left empty is deleted.
    Service->MAJDomainesDisposRessourcesSurModificationPeriode(0, false, 20, 3);
    // Neither row reaches past week 15, so clearing 17 to 19 removes none of them. The row added
    // next lies wholly inside the cleared weeks and vanishes, hence two rows again.
    EXPECT_EQ(Lignes().size(), 2u);
    Ligne(GD_Voeu, 2, 2, Cycles(17, 19));
    Service->MAJDomainesDisposRessourcesSurModificationPeriode(0, false, 20, 3);
    EXPECT_EQ(Lignes().size(), 2u);
}

TEST_F(TEssaiDisponibilite, SemainesAEtBRedefinies) {
    // No period cuts the year: one slice, 1 to 62.
    for (const uint32_t p : Base->XiPeriodeCalendrier->TousLesNumeros())
        ASSERT_EQ(Base->XiPeriodeCalendrier->GetExistant(p).DomainePeriode, DomainePlein);
    const TypeDomaine ancienA = Pairs(1, 40, false), ancienB = Pairs(1, 40, true);
    const TypeDomaine nouveauA = Cycles(1, 20), nouveauB = Cycles(21, 40);
    // Both tables are in the order year, weeks A, weeks B, and the old and new ones are matched by
    // position.
    const TypeDomaine anciens[3] = {Cycles(1, 40), ancienA, ancienB};
    const TypeDomaine nouveaux[3] = {Cycles(1, 40), nouveauA, nouveauB};
    Ligne(GD_Voeu, 0, 0, ancienA);                // every old week A
    Ligne(GD_Voeu, 1, 1, ancienA - Cycles(1, 1)); // some of them only
    Ligne(GD_Voeu, 2, 2, Cycles(1, 40));          // both
    Service->MettreAJourIndisponibilitesSurChangementDomainesFrequences(anciens, nouveaux);
    // The row with every old week A takes the new weeks A, 1 to 20, and the one with both kinds
    // keeps the whole year. The row that lacked week 1 held weeks A in part, cannot be carried
    // over and is gone.
    EXPECT_EQ(Lignes(), Tri({L(GD_Voeu, 0, 0, nouveauA), L(GD_Voeu, 2, 2, Cycles(1, 40))}));
}

TEST_F(TEssaiDisponibilite, NouvelleAnneeEnGardantLesPeriodes) {
    const TypeDomaine A = Pairs(1, 43, false), B = Pairs(1, 43, true);
    const TypeDomaine frequences[3] = {Cycles(1, 43), A, B};
    // Held the last week A (39) of the old year, not its last week B (40).
    Ligne(GD_Voeu, 0, 0, Cycles(30, 39) + Cycles(50, 52));
    Service->MAJDisposRessourcesSurChangementAnneeScolaire(true, {}, DomainePlein, 43, 40,
                                                           frequences);
    // The year grows from 40 to 43 weeks. Week 39 was held, so the new weeks A, 41 and 43, are
    // added; week 40 was not, so 42 stays out. Weeks 50 to 52 lie beyond the new year and are
    // dropped.
    EXPECT_EQ(Lignes(), Tri({L(GD_Voeu, 0, 0, Cycles(30, 39) + Cycles(41, 41) + Cycles(43, 43))}));
}

TEST_F(TEssaiDisponibilite, ReconstructionDepuisLaGrille) {
    const TypeDomaine A = Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1),
                      B = Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    const TypeDomaine frequences[3] = {A + B, A, B};
    const TypeDomaine references[1] = {DomainePlein};
    // A wish and a soft unavailability over one run: one soft row. A run with only a
    // priority mark stays a priority.
    Ligne(GD_Voeu, 2, 4, DomainePlein);
    Ligne(GD_IndisponibiliteSouple, 2, 4, DomainePlein);
    Ligne(GD_Priorite2, 7, 8, DomainePlein);
    Service->MAJDisposRessourcesSurChangementAnneeScolaire(false, references, DomainePlein, 40, 40,
                                                           frequences);
    // The product with A + B limits the rebuilt rows to the 40 weeks of the year, although they
    // were laid down over the full domain.
    EXPECT_EQ(Lignes(), Tri({L(GD_IndisponibiliteSouple, 2, 4, DomainePlein * (A + B)),
                             L(GD_Priorite2, 7, 8, DomainePlein * (A + B))}));
}

} // namespace
