/*
 * Checks what a grid model built on a school base computes from the base's settings: places, days,
 * lanes, half-day lines, articles, marked courses and labels. The fixture fixes a cycle of 50
 * places, and Commune builds a model from the settings as they stand at that moment. Tests that
 * need a whole grid attach this model to a TGrilleEssai and create further parts on the grid or on
 * the model, which then work together through it. Label writes go the other way, from the model to
 * a service looked up in the base's extension dictionary, where TLibellesEssai records them.
 */
#include "calc/grilles/GrillesVuz.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/contrats/LibellesHorairesGrille.h"
#include "calc/grilles/CodageTranches.h"
#include "calc/grilles/GrillesEssai.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/parametres/ParametresGrille.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <cmath>

using namespace grilles_essai;

namespace {

// A model whose band is its day.
class TCommuneEssai : public TInfoCommuneVuzEmploi {
public:
    using TInfoCommuneVuzEmploi::TInfoCommuneVuzEmploi;
    // A position without a band gives a negative day and so false, which is how the "No day" case
    // of PlacesJoursEtPositions makes PositionEnPlace stop early.
    bool PositionEnJour(const TypePosition &APosition, int32_t &AJour) override {
        AJour = APosition.TrancheUnique();
        return AJour >= 0;
    }
};

// Notes the label writes a grid asks of the base's services.
class TLibellesEssai : public TObjetInterfacable, public IServiceLibellesHorairesGrille {
    TAV_INTERFACES(TLibellesEssai, TObjetInterfacable, IServiceLibellesHorairesGrille)
public:
    TLibellesEssai() : TObjetInterfacable(true) {}
    void ModifierHoraire(TypePositionPlage APosition, uint32_t APlaceDansJour,
                         const TDateTime &AHoraire) override {
        // Times are fractions of a day, so they are multiplied by 1440 and rounded to whole
        // minutes; a product just under 510 still reads 510. A call is noted as edge, row and
        // minutes, for example "debut 3 510".
        Appels << QStringLiteral("%1 %2 %3")
                      .arg(APosition == H_Fin ? "fin" : "debut")
                      .arg(APlaceDansJour)
                      .arg(std::lround(AHoraire * 1440));
    }
    void ModifierCodeSequence(uint32_t ASequence, const QString &ACode) override {
        Appels << QStringLiteral("sequence %1 %2").arg(ASequence).arg(ACode);
    }
    QStringList Appels;
};

// Ten places a day (five sequences of two), five worked days.
struct GrillesVuz : TEcoleCalculEssai {
    void SetUp() override {
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetGrillesTavEnCycle(TMG_CycleSansFeries);
        g.SetJoursOuvresParCycle(5);
        g.SetPlacesParSequence(2);
        g.SetSequencesParJour(5);
        // 2 places by 5 sequences make 10 a day, and 5 days make 50. The place numbers below rest
        // on these counts, so a mismatch here is fatal and the test body does not run.
        ASSERT_EQ(g.GetPlacesParJour(), 10u);
        ASSERT_EQ(g.GetPlacesParCycle(), 50u);
    }
    TPtr<TCommuneEssai> Commune() {
        return Creer<TCommuneEssai>(*Base, std::span<const TPtr<IInterface>>());
    }
};

} // namespace

TEST_F(GrillesVuz, Construction) {
    TPtr<TCommuneEssai> c = Commune();
    EXPECT_EQ(c->NombreHoraires(), 10);
    EXPECT_EQ(c->PlacesParSequence(), 2);
    // Half of a sequence of 2 is 1. An odd sequence has no middle row, so 3 places give 0 below,
    // and 4 give 2.
    EXPECT_EQ(c->PlacesParMoitie(), 1);
    EXPECT_EQ(c->JoursOuvresParCycle(), 5);
    EXPECT_EQ(c->GetTailleSecondaire(), 1);
    EXPECT_EQ(c->GetBase(), Base.get());

    TParametresGrille &g = *Base->ParametresGrille;
    g.SetPlacesParSequence(3);
    // The model is built again after each change of setting, since these counts are checked as
    // taken at construction.
    EXPECT_EQ(Commune()->PlacesParMoitie(), 0);
    g.SetPlacesParSequence(4);
    EXPECT_EQ(Commune()->PlacesParMoitie(), 2);

    // Full afternoon hours: sequences are counted again from the half-board's end.
    g.SetActivationDemiPension(true);
    g.SetDebutDemiPension(8);
    g.SetFinDemiPension(12);
    g.SetAvecHeuresPleinesApresMidi(true);
    EXPECT_EQ(Commune()->DecalageSequences(), int32_t(g.GetFinDemiPension()));
    g.SetAvecHeuresPleinesApresMidi(false);
    EXPECT_EQ(Commune()->DecalageSequences(), 0);
}

TEST_F(GrillesVuz, PlacesJoursEtPositions) {
    TPtr<TCommuneEssai> c = Commune();
    struct CasPlace {
        int32_t place, jour, heure;
        bool dedans;
    };
    // A place is day * 10 + row: 23 is day 2, row 3, and 49 is the last one of the cycle. Place 50
    // is refused, yet its day 5 and row 0 are still filled in, so callers must test the result and
    // not the outputs.
    for (const CasPlace &k : {CasPlace{23, 2, 3, true}, CasPlace{50, 5, 0, false},
                              CasPlace{0, 0, 0, true}, CasPlace{49, 4, 9, true}}) {
        QList<int32_t> jours;
        TypeHoraire heure = -1;
        EXPECT_EQ(c->PlaceEnJoursEtHeure(k.place, jours, heure), k.dedans) << k.place;
        EXPECT_EQ(jours, QList<int32_t>{k.jour});
        EXPECT_EQ(heure, k.heure);
    }
    EXPECT_EQ(c->JourEtHeureEnPlace(2, 3), 23);

    struct CasPosition {
        std::initializer_list<int32_t> tranches;
        TypeHoraire debut;
        TypeCouloirs couloirs;
        bool ok;
        int32_t place, couloir;
    };
    // A single lane 1 or 2 gives 0 or 1; both together, or lane 31, give 2. A refused position
    // also leaves 2, even for lane 1, with a duration of 0. Day 5 still gets its place, 50,
    // whereas without a day the place is 0.
    const CasPosition cas[] = {
        {{2}, 3, TypeCouloirs{1}, true, 23, 0},
        {{2}, 3, TypeCouloirs{2}, true, 23, 1},
        {{2}, 3, TypeCouloirs{1, 2}, true, 23, 2},
        {{2}, 3, TypeCouloirs{31}, true, 23, 2},
        // Past the places of the cycle.
        {{5}, 0, TypeCouloirs{1}, false, 50, 2},
        // No day: nothing computed.
        {{}, 3, TypeCouloirs{1}, false, 0, 2},
    };
    for (const CasPosition &k : cas) {
        const TypePosition p =
            TypePosition::Create(TypeEnsembleInteger(k.tranches), k.couloirs, 0, k.debut, 2);
        // The outputs start at -1, a value none of the cases expects, so an output left untouched
        // shows up.
        int32_t place = -1, duree = -1, couloir = -1;
        EXPECT_EQ(c->PositionEnPlace(p, place, duree, couloir), k.ok);
        EXPECT_EQ(place, k.place);
        EXPECT_EQ(duree, k.ok ? 2 : 0);
        EXPECT_EQ(couloir, k.couloir);
    }

    uint32_t place = 0, sansDuree = 0;
    // One course lasts 2 rows at place 23, the other has a duration of 0. The first must come back
    // as day 2, row 3; the second is refused, with day 0 and row 0 replacing the values left by
    // the first call.
    Construire([&] {
        place = CoursPlace(2, 23, Semaines(1, 4));
        sansDuree = Cours(0, Semaines(1, 4));
    });
    TypePlaceEtDuree pd;
    QList<int32_t> jours;
    TypeHoraire debut = -1;
    EXPECT_TRUE(c->NoCoursEnPlaceJoursEtDuree(place, pd, jours, debut));
    EXPECT_EQ(pd.Duree, 2u);
    EXPECT_EQ(jours, QList<int32_t>{2});
    EXPECT_EQ(debut, 3);
    EXPECT_FALSE(c->NoCoursEnPlaceJoursEtDuree(sansDuree, pd, jours, debut));
    EXPECT_EQ(jours, QList<int32_t>{0});
    EXPECT_EQ(debut, 0);
    int32_t jour = -1;
    EXPECT_TRUE(c->NoCoursEnPlaceJourEtDuree(place, pd, jour, 0));
    EXPECT_EQ(jour, 2);

    // Both sets start with an element, so the check shows that they are emptied even though the
    // call returns false.
    TypeEnsembleCardinal a{4}, b{5};
    EXPECT_FALSE(c->GetDiagnosticsDeCycle(3, a, b));
    EXPECT_TRUE(a.IsEmpty() && b.IsEmpty());
}

TEST_F(GrillesVuz, ZeroPlaceParSequenceRefuse) {
    // A grid block read from a damaged base.
    Base->ParametresGrille->SetPlacesParSequence(0);
    // The refusal comes from building the model, before any operation could divide by the count.
    EXPECT_THROW(Commune(), EDimensionGrilleIncorrecte);
}

TEST_F(GrillesVuz, LignesDesDemiJournees) {
    TParametresGrille &g = *Base->ParametresGrille;
    g.SetDebutDemiPension(4);
    g.SetFinDemiPension(6);
    g.SetPlaceDemiJourneeAbsence(5);
    struct Cas {
        const char *nom;
        bool demiPension, continue_, absence;
        TypeEnsembleInteger horairesDJ, horairesDP;
    };
    // The half-board runs from row 4 to row 6 and the absence boundary is row 5. Half-board lines
    // and half-day lines use the same two rows but never appear together here: half-board wins
    // over a day that is not continuous, and absence mode replaces both.
    const Cas cas[] = {
        {"half-board: no half-day line even when the day is not continuous",
         true,
         false,
         false,
         {},
         {4, 6}},
        {"no half-board, day not continuous: half-day lines", false, false, false, {4, 6}, {}},
        {"continuous day: nothing", false, true, false, {}, {}},
        {"absences: the absence boundary only", true, false, true, {5}, {}},
    };
    // The model is built once, before the loop changes the settings, so the lines must follow the
    // current settings and not those present when it was built.
    TPtr<TCommuneEssai> c = Commune();
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        g.SetActivationDemiPension(k.demiPension);
        g.SetJourneeContinue(k.continue_);
        TGrilleEssai grille({0}, {0}, {0}, 10, CommeCommune(c.get()));
        // The temporary TPtr ends with this statement, so using the raw pointer below relies on
        // the grid keeping hold of the part created on it.
        TInfoGrille_ImplLignesVuz *l =
            Creer<TInfoGrille_ImplLignesVuz>(grille.Dim.get(), k.absence).get();
        // The sets are filled with 9 beforehand to show that GetLignesDJ replaces their content
        // instead of adding to it.
        TypeEnsembleInteger tDJ{9}, hDJ{9}, tDP{9}, hDP{9};
        l->GetLignesDJ(tDJ, hDJ, tDP, hDP);
        EXPECT_EQ(hDJ, k.horairesDJ);
        EXPECT_EQ(hDP, k.horairesDP);
        // The band set goes with the row set: it is {-1} when there are rows to draw and empty
        // when there are none.
        EXPECT_EQ(tDJ, k.horairesDJ.IsEmpty() ? TypeEnsembleInteger() : TypeEnsembleInteger{-1});
        EXPECT_EQ(tDP, k.horairesDP.IsEmpty() ? TypeEnsembleInteger() : TypeEnsembleInteger{-1});
    }
}

TEST_F(GrillesVuz, ArticlesDUneGrille) {
    TGrilleEssai grille({0});
    int32_t notices = 0;
    // Only the source notification is counted, so other notifications the grid may send do not
    // disturb the totals.
    grille.Dim->AjouterNotifications({[&](TypeNotifGrilleInterne ANotif) {
        if (ANotif == cNotifGrilleSource) ++notices;
    }});
    TInfoGrille_ImplArticleStd *a = Creer<TInfoGrille_ImplArticleStd>(grille.Dim.get()).get();
    EXPECT_TRUE(EstGrilleVide(*grille.Dim));
    const TypeDomaine d = TypeDomaine::FromArray({1, 2});
    // The first two lists hold the same articles in a different order, and the third drops article
    // 2. Articles are compared as a set, but the order of the last accepted list is kept, as
    // GetArticles shows.
    const uint32_t trois[] = {3, 1, 2}, autreOrdre[] = {2, 3, 1}, deux[] = {3, 1};
    EXPECT_TRUE(a->SetArticleGrille(trois, d));
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(EstGrilleVide(*grille.Dim));
    // Same articles in another order, same weeks: refused, nothing told.
    EXPECT_FALSE(a->SetArticleGrille(autreOrdre, d));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(a->GetArticles(), (TCardinalDynArray{3, 1, 2}));
    EXPECT_TRUE(a->SetArticleGrille(deux, d));
    EXPECT_TRUE(a->SetArticleGrille(deux, TypeDomaine::FromArray({1})));
    // The two further notices come from two separate reasons to accept: fewer articles with the
    // same weeks, then the same articles with fewer weeks.
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(a->GetTranchesDomaine(), QList<int32_t>{-1});
    // The position lies on bands 4 and 7, yet the answer is the grid's own weeks: in this kind of
    // grid the bands do not select weeks.
    EXPECT_EQ(a->GetDomaineConcerne(TypePosition::Create({4, 7}, {}, 0, 0, 1)),
              TypeDomaine::FromArray({1}));
}

namespace {

// The smallest common part that lets blocks be built: there is no diagnostic object, and every
// course lasts one row.
class TCommuneBlocsVuz : public TInfoCommune_ImplDiag {
public:
    using TInfoCommune_ImplDiag::TInfoCommune_ImplDiag;
    TDiagnosticGrille *InstancierDiagnosticGrille(const TPtr<IInfoGrilleDiag> &) override {
        return nullptr;
    }
    TypeHoraire GetDuree(TypeGenreRef, uint32_t) override { return 1; }
};

// Declares its list of courses.
class TGrilleBlocsVuz : public TInfoGrille_ImplDiag {
public:
    using TInfoGrille_ImplDiag::TInfoGrille_ImplDiag;
    // The argument is ignored and the whole list is returned, so a test sets Cours before it calls
    // RecalculerBlocs.
    QList<TypeRefEtPosition> DeclarerCoursConcernant(TInfoCours *) override { return Cours; }
    TInfoCours *CreerInfoCours(TypeGenreRef AGenre, uint32_t ANumero,
                               const TypePosition &APosition) override {
        return new TInfoCours(AGenre, ANumero, APosition);
    }
    QList<TypeRefEtPosition> Cours;
};

} // namespace

TEST_F(GrillesVuz, CoursMarquesEtDomaines) {
    TPtr<TCommuneEssai> c = Commune();
    // The block part and the week coding are created on the same model that the grid receives,
    // since the calls on that model below need both.
    Creer<TCommuneBlocsVuz>(c.get());
    // Bands are weeks.
    Creer<TInfoCommune_ImplCodageCycle>(c.get());
    TGrilleEssai g({3, 5}, {0}, {0}, 10, CommeCommune(c.get()));
    TGrilleBlocsVuz *blocs = Creer<TGrilleBlocsVuz>(g.Dim.get()).get();
    auto pos = [](std::initializer_list<int32_t> ATranches) {
        return TypePosition::Create(TypeEnsembleInteger(ATranches), TypeCouloirs{0}, 0, 2, 1);
    };
    // Course 10 lies on bands 3 and 5 and so has a block on each; course 11 has one on band 5.
    // Course 12 is of genre 8 and is there to be left out when genre 7 is asked for.
    blocs->Cours = {TypeRefEtPosition::Create(7, 10, pos({3, 5})),
                    TypeRefEtPosition::Create(7, 11, pos({5})),
                    TypeRefEtPosition::Create(8, 12, pos({3}))};
    blocs->RecalculerBlocs(false, false);
    EXPECT_FALSE(AvecBlocsMarques(*c));

    // Everything is marked except course 10's block on band 5. That course must therefore come
    // back with week 3 alone, which shows that weeks come from the marked blocks and not from the
    // course's full position.
    for (TInfoBloc *b : blocs->GetBlocs())
        if ((b->FInfoCours->NumeroRef == 10 && b->FTranche == 3) || b->FInfoCours->NumeroRef != 10)
            b->Marquer(cBlocSelectionne);
    EXPECT_TRUE(AvecBlocsMarques(*c));
    EXPECT_EQ(NumerosCoursMarques(*c, {cBlocSelectionne}, 7), (TypeEnsembleCardinal{10, 11}));
    EXPECT_TRUE(NumerosCoursMarques(*c, {cBlocPermutable}, 7).IsEmpty());

    // The weeks of the marked blocks' bands, joined per course; the other genre left out.
    QList<TypeCoursEtDomaine> r =
        c->CoursMarquesEtDomaines({cBlocSelectionne}, 7, TypeDomaine::FromArray({1, 2}));
    // Sorting by course number keeps the comparison independent of the order in which courses are
    // returned.
    std::sort(r.begin(), r.end(),
              [](const auto &A, const auto &B) { return A.NumeroCours < B.NumeroCours; });
    EXPECT_EQ(r, (QList<TypeCoursEtDomaine>{{10, TypeDomaine::FromArray({3})},
                                            {11, TypeDomaine::FromArray({5})}}));
    EXPECT_EQ(BaseDeGrille(*g.Dim), Base.get());
    blocs->ViderBlocs();
}

TEST_F(GrillesVuz, LibellesDesHorairesEtDesSequences) {
    Construire([&] {
        Base->XiSequenceHoraire->Creer(TypeSequenceHoraire{0, 1, QStringLiteral("M2"), true, true});
        // 0.375 of a day is 9 hours. Only the start of row 3 is given a label, so the end of row 2
        // has to borrow it.
        Base->XiLibelleHoraire->Creer(
            TypeLibelleHoraire{0, 3, H_Debut, 0.375, QStringLiteral("09h00"), true, true});
    });
    TPtr<TCommuneEssai> c = Commune();
    EXPECT_EQ(c->LibelleSequence(1, false), QStringLiteral("M2"));
    // An incomplete sequence has no name.
    EXPECT_TRUE(c->LibelleSequence(1, true).isEmpty());
    EXPECT_TRUE(c->LibelleSequence(0, false).isEmpty());
    EXPECT_EQ(c->LibelleHoraire(false, 3), QStringLiteral("09h00"));
    // No label defined for that row.
    EXPECT_TRUE(c->LibelleHoraire(false, 4).isEmpty());
    // The end of a row: the next row's start.
    EXPECT_EQ(c->LibelleHoraire(true, 2), QStringLiteral("09h00"));
}

// A clock text becomes the time of one edge of a row, in whole minutes; what is no time of
// day is not written.
TEST_F(GrillesVuz, ModificationDesLibelles) {
    TPtr<TCommuneEssai> c = Commune();
    // Without the base's label services, a text that would be written is refused.
    EXPECT_THROW(c->SetLibelleHoraire(false, 3, QStringLiteral("8h30")),
                 EProxyNonRecense_GraveNePasIgnorer);
    // The sequence label needs the service as well, but a text that is no time is dropped before
    // the service is looked up, so the next call does not throw.
    EXPECT_THROW(c->SetLibelleSequence(1, QStringLiteral("M2")),
                 EProxyNonRecense_GraveNePasIgnorer);
    EXPECT_NO_THROW(c->SetLibelleHoraire(false, 3, QStringLiteral("bientôt")));

    const TPtr<TLibellesEssai> libelles = Creer<TLibellesEssai>();
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceLibellesHorairesGrille::IID,
        TPtr<IInterface>(static_cast<IServiceLibellesHorairesGrille *>(libelles.get())));
    struct Cas {
        bool fin;
        TypeHoraire numero;
        const char *texte;
        const char *appel; // "" when nothing is written
    };
    // Minutes are hours * 60 + minutes: 8h30 is 510 and 17h05 is 1025. The accepted range goes
    // from 0h00 to 23h59, minute 1439; 24h00, a negative time, a word and a negative row write
    // nothing.
    const Cas cas[] = {
        {false, 3, "8h30", "debut 3 510"},
        {true, 9, "17h05", "fin 9 1025"},
        {false, 0, "0h00", "debut 0 0"},
        {false, 2, "23h59", "debut 2 1439"},
        {false, 2, "24h00", ""},
        {false, 2, "-1h00", ""},
        {false, 2, "midi", ""},
        {false, -1, "8h30", ""},
    };
    for (const Cas &k : cas) {
        libelles->Appels.clear();
        c->SetLibelleHoraire(k.fin, k.numero, QString::fromUtf8(k.texte));
        // Joining the calls makes a second, unwanted write visible, and an empty text means that
        // the service was not called. The list is cleared before each case because it keeps
        // growing.
        EXPECT_EQ(libelles->Appels.join(u'|'), QString::fromUtf8(k.appel)) << k.texte;
    }
    libelles->Appels.clear();
    c->SetLibelleSequence(1, QStringLiteral("M2"));
    c->SetLibelleSequence(-1, QStringLiteral("M0"));
    // The single entry proves that the negative sequence number was dropped without a write.
    EXPECT_EQ(libelles->Appels, QStringList{QStringLiteral("sequence 1 M2")});
    Base->DictionnaireExtensions().SupprimerExtension(IServiceLibellesHorairesGrille::IID);
}
