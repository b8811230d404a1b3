/*
 * Checks the internship queries: state at a date, periods within school years, presence by date or
 * by timetable place, company capacity, supervisors, and links with classes, bulletins and
 * letters. The fixture extends a school with pupils, classes and groups, and adds helpers that
 * create or alter sessions, internships, periods, links and companies. Most tests build a small
 * situation, then run a table of cases through one query, often changing a record midway to see
 * the answer change. The year bounds and the simulated clock matter to several results, so tests
 * that depend on them set them before querying.
 */
#include "school/stages/RequetesStage.h"

#include "school/requetes/PeriodesClassesEssai.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/HorlogeEssai.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/RelationClassePP.h"
#include "school/parametres/DeclarationBloc.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/AnneePrecedente.h"
#include "school/stages/DatesSession.h"
#include "school/stages/DatesStage.h"
#include "school/stages/GenreNatureStage.h"
#include "school/stages/OffreDeStage.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/RelationStageMaitreDeStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DemiJournee.h"
#include "school/types/DetailsJournee.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/ListeIntervalDateTime.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/LettreTypeCP.h"
#include "school/viescolaire/ObjetDossier.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {
using TIntervalles = std::vector<TypeIntervalDateTime>;

// Turns the list into a vector, so that a failed comparison covers order and bounds as well as the
// count.
TIntervalles EnVecteur(const TypeListeIntervalDatetime &AListe) {
    TIntervalles r;
    for (const TypeIntervalDateTime &i : AListe) r.push_back(i);
    return r;
}

// The pupils' school of the pupil queries (three weeks of September 2018, classes 6A and 6B,
// group G of 6A and B1, the official periods), with internship sessions, internships and
// their periods.
struct TRequetesStageEssai : TPeriodesClassesEssai {
    TRequetesStage &Q = *Base->RequetesStage;
    TXiStage &S = *Base->XiStage;
    // Shared by the whole fixture because offers and historical sessions have to name an
    // internship type. It is built from Base, which the parent fixture has already initialised.
    uint32_t Type =
        Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});

    // Defaults are loaded before the label is set, so the record is complete whatever fields the
    // type holds.
    uint32_t Session(const QString &ALibelle = u"Juin"_s) {
        TypeSessionDeStage r;
        Base->XiSessionDeStage->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiSessionDeStage->Creer(r);
    }
    // The callback runs after the pupil and session are set and before creation, so it can
    // complete or override any field. An empty callback is skipped, and a session number of 0
    // makes an internship outside any current session.
    uint32_t Stage(uint32_t AEleve, uint32_t ASession,
                   const std::function<void(TypeStage &)> &AReglage = {}) {
        TypeStage r;
        S.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroSessionDeStage = ASession;
        if (AReglage) AReglage(r);
        return S.Creer(r);
    }
    // Reads the stored record, changes it and writes it back whole, so the fields that the
    // callback leaves alone keep their values.
    void ModifierStage(uint32_t AStage, const std::function<void(TypeStage &)> &AReglage) {
        TypeStage r = S.GetExistant(AStage);
        AReglage(r);
        S.Modifier(AStage, r);
    }
    // The owner is a pair, nature and number: the same table can hold periods for other natures,
    // so GNS_Stage is needed next to the internship's number.
    uint32_t Periode(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
        return Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, AStage, ADebut, AFin});
    }
    // A date of 0 clears the exit, which the tests use to bring a pupil back.
    void Sortie(uint32_t AEleve, TDateTime ADate) {
        TypeEleve r = Base->XiEleve->GetExistant(AEleve);
        r.DateSortieEtablissement = ADate;
        Base->XiEleve->Modifier(AEleve, r);
    }
    uint32_t Lien(uint32_t ASession, GR AGenre, uint32_t ARessource) {
        return Base->XiRelationSessionDeStageRessource->Creer(
            TypeRelationSessionDeStageRessource{0, ASession, AGenre, ARessource});
    }
    // The number of existing companies goes into the name so that successive calls produce
    // different ones.
    uint32_t Entreprise(int32_t AMaximum, bool AAccepte = true) {
        TypeEntreprise r;
        Base->XiEntreprise->ValeursParDefautDe(r);
        r.RaisonSociale = u"Entreprise %1"_s.arg(Base->XiEntreprise->NombreArticles());
        r.AccepteStagiaires = AAccepte;
        r.NombreMaxStagiaire = AMaximum;
        return Base->XiEntreprise->Creer(r);
    }
};
} // namespace

TEST_F(TRequetesStageEssai, EtatsSelonLesPeriodes) {
    Annee(J(2021, 9, 1), J(2022, 7, 1));
    const uint32_t session = Session();
    // Two periods with a gap from 7 to 15 March. On 10 March the internship is still under way:
    // the state spans from the first start to the last end instead of following each period.
    const uint32_t deux = Stage(Anne, session);
    Periode(deux, J(2022, 3, 2), J(2022, 3, 6));
    Periode(deux, J(2022, 3, 16), J(2022, 3, 20));
    const uint32_t un = Stage(Bruno, session);
    Periode(un, J(2022, 3, 2), J(2022, 3, 6));
    // With no period, the internship counts as still to come.
    const uint32_t sansPeriode = Stage(Chloe, session);
    // With no session, it counts as finished even on 4 March, in the middle of its own period.
    const uint32_t sansSession = Stage(David, 0);
    Periode(sansSession, J(2022, 3, 2), J(2022, 3, 6));

    // The limits are inclusive: 2 March is already under way, and 6 March at 18:00 (0.75 of a day)
    // still is. For the internship with one period, 10 March is past the end, so it is finished.
    struct TCas {
        uint32_t Stage;
        TDateTime Date;
        TypeEtatStage Etat;
    } cas[] = {
        {deux, J(2022, 3, 1), ES_AVenir},         {deux, J(2022, 3, 2), ES_EnCours},
        {deux, J(2022, 3, 6) + 0.75, ES_EnCours}, {deux, J(2022, 3, 10), ES_EnCours},
        {deux, J(2022, 3, 20), ES_EnCours},       {deux, J(2022, 3, 25), ES_Termine},
        {un, J(2022, 3, 1), ES_AVenir},           {un, J(2022, 3, 4), ES_EnCours},
        {un, J(2022, 3, 10), ES_Termine},         {sansPeriode, J(2022, 3, 10), ES_AVenir},
        {sansSession, J(2022, 3, 4), ES_Termine},
    };
    for (const TCas &c : cas)
        EXPECT_EQ(Q.EtatDuStageALaDate(c.Stage, c.Date), c.Etat)
            << c.Stage << " " << TMethodesCalendrier::Jour(c.Date);
}

TEST_F(TRequetesStageEssai, InterrompuEtEleveSorti) {
    Annee(J(2021, 9, 1), J(2022, 7, 1));
    // Fixes the current moment at noon on 10 March, the day after the interruption, so that
    // results do not depend on the day the tests are run.
    THorlogeEssai horloge(J(2022, 3, 10) + 0.5);
    const uint32_t session = Session();
    const uint32_t stage = Stage(Anne, session);
    Periode(stage, J(2022, 3, 2), J(2022, 3, 20));
    ModifierStage(stage, [](TypeStage &r) { r.DateInterruption = J(2022, 3, 9); });
    // The interruption prevails over the date asked for: 1 March, before the interruption and even
    // before the period, gives the same state as 25 March, after the end.
    for (const TDateTime date : {J(2022, 3, 1), J(2022, 3, 10), J(2022, 3, 25)})
        EXPECT_EQ(Q.EtatDuStageALaDate(stage, date), ES_Interrompu);
    EXPECT_EQ(Q.StagesNonInterrompusDeLEleve(Anne), TCardinalDynArray{});
    // The second argument decides whether interrupted internships are listed: true keeps Anne's,
    // false leaves nothing.
    EXPECT_EQ(Q.StagesDeLEleve(Anne, true, false), TCardinalDynArray{stage});
    EXPECT_EQ(Q.StagesDeLEleve(Anne, false, false), TCardinalDynArray{});

    const uint32_t autre = Stage(Bruno, session);
    Periode(autre, J(2022, 3, 2), J(2022, 3, 20));
    // The exit date is compared with the internship's start on 2 March. Leaving that very day
    // still counts and the state on 10 March stays under way; leaving on 1 March takes the
    // internship out of account and gives the exited state.
    struct TCas {
        TDateTime Sortie;
        bool PrisEnCompte;
        TypeEtatStage Etat;
    } cas[] = {
        {0, true, ES_EnCours},
        {J(2022, 3, 2), true, ES_EnCours},
        {J(2022, 3, 1), false, ES_EleveSorti},
    };
    for (const TCas &c : cas) {
        Sortie(Bruno, c.Sortie);
        EXPECT_EQ(Q.StagePrisEnCompte(autre, true, true), c.PrisEnCompte) << c.Sortie;
        EXPECT_EQ(Q.EtatDuStageALaDate(autre, J(2022, 3, 10)), c.Etat) << c.Sortie;
    }
    // Bruno still has the exit of 1 March from the last case, and Anne's internship is
    // interrupted, so nothing is current. Clearing his exit brings his internship back.
    EXPECT_EQ(Q.StagesCourantsDeSession(session), TCardinalDynArray{});
    Sortie(Bruno, 0);
    EXPECT_EQ(Q.StagesCourantsDeSession(session), TCardinalDynArray{autre});
    EXPECT_EQ(Q.StagesDeSessionSelonEtats(session, {ES_Interrompu}), TCardinalDynArray{stage});

    const uint32_t historique = Base->XiSessionDeStageHistorique->Creer(
        TypeSessionDeStageHistorique{0, u"Juin"_s, Type, 2019});
    // Attached through the historical session number, with a current session number of 0.
    const uint32_t ancien =
        Stage(Chloe, 0, [&](TypeStage &r) { r.NumeroSessionStageHistorique = historique; });
    Sortie(Chloe, J(2020, 1, 1));
    // The exit in 2020 does not discard an internship of a historical session here, and an unknown
    // internship is simply not taken into account.
    EXPECT_TRUE(Q.StagePrisEnCompte(ancien, true, false));
    EXPECT_FALSE(Q.StagePrisEnCompte(999, true, true));
}

TEST_F(TRequetesStageEssai, PeriodesDansLesAnneesScolaires) {
    Annee(J(2021, 9, 1), J(2022, 7, 1));
    // Gives 2020 its own bounds. Its last day is 2 July 2021, so the time up to 1 September
    // belongs to neither this year nor the current one.
    Base->XiAnneePrecedente->Creer(
        TypeAnneePrecedente{0, u"2020-2021"_s, J(2020, 9, 1), J(2021, 7, 2)});
    const uint32_t session = Session();
    const uint32_t stage = Stage(Anne, session);
    // The periods are created from latest to earliest, while the results are expected in order of
    // start.
    Periode(stage, J(2022, 6, 20), J(2022, 9, 10));
    Periode(stage, J(2021, 6, 1), J(2021, 9, 15));
    Periode(stage, J(2019, 3, 1), J(2019, 3, 5));

    // With true, periods touching the current year are kept with their full bounds and the one of
    // 2019 is dropped; with false, all three come back.
    const TIntervalles dansLAnnee = {{J(2021, 6, 1), J(2021, 9, 15)},
                                     {J(2022, 6, 20), J(2022, 9, 10)}};
    EXPECT_EQ(EnVecteur(Q.PeriodeValiditeDeTypeNatureEtNumero(GNS_Stage, stage, true)), dansLAnnee);
    EXPECT_EQ(Q.PeriodeValiditeDeTypeNatureEtNumero(GNS_Stage, stage, false).Count(), 3);
    // The same number under another nature finds nothing, so periods of an offer and of an
    // internship cannot mix.
    EXPECT_EQ(Q.PeriodeValiditeDeTypeNatureEtNumero(GNS_Offre, stage, false).Count(), 0);

    // Here periods are cut to the school year asked for. The one from 1 June to 15 September 2021
    // is split in two: up to 2 July for 2020, and from 1 September for 2021. The one from 20 June
    // to 10 September 2022 is likewise shared between 2021 and 2022.
    struct TCas {
        int32_t Annee;
        TIntervalles Periodes;
    } cas[] = {
        // A year of the previous-year table.
        {2020, {{J(2021, 6, 1), J(2021, 7, 2)}}},
        // The current year.
        {2021, {{J(2021, 9, 1), J(2021, 9, 15)}, {J(2022, 6, 20), J(2022, 7, 1)}}},
        // The next one: from the day after the current year up to the same day a year on.
        {2022, {{J(2022, 7, 2), J(2022, 9, 10)}}},
        {2019, {}},
    };
    for (const TCas &c : cas)
        EXPECT_EQ(EnVecteur(Q.PeriodeValiditeDeTypeNatureEtNumeroDansLAnneeScolaire(
                      GNS_Stage, stage, c.Annee)),
                  c.Periodes)
            << c.Annee;

    // Being active is judged within a school year and not period by period. 10 January 2022 is in
    // no period but lies between the two of that year, so it is active. 20 July 2021 is inside a
    // stored period but falls between two school years, so it is not. The last day counts at any
    // hour, as 1 July at noon shows.
    struct TCasActif {
        uint32_t Stage;
        TDateTime Date;
        bool Actif;
    } actifs[] = {
        {stage, J(2022, 1, 10), true},
        {stage, J(2022, 7, 1) + 0.5, true},
        {stage, J(2022, 9, 5), true},
        {stage, J(2022, 9, 11), false},
        {stage, J(2021, 6, 30), true},
        {stage, J(2021, 7, 20), false},
        {Stage(Bruno, 0), J(2022, 1, 10), false},
        {999, J(2022, 1, 10), false},
    };
    for (const TCasActif &c : actifs)
        EXPECT_EQ(Q.EstStageActifALaDate(c.Date, c.Stage), c.Actif) << c.Date;
}

TEST_F(TRequetesStageEssai, DatesDeDebutEtDeFin) {
    Annee(J(2021, 9, 1), J(2022, 7, 1));
    const uint32_t stage = Stage(Anne, Session());
    // No period gives 0 for both ends, with or without bounding; an unknown internship gives 0 as
    // well.
    EXPECT_EQ(Q.DateDebutDeStage(stage, false), 0);
    EXPECT_EQ(Q.DateFinDeStage(stage, true), 0);
    Periode(stage, J(2019, 3, 1), J(2019, 3, 5));
    Periode(stage, J(2021, 6, 1), J(2021, 9, 15));
    Periode(stage, J(2022, 6, 20), J(2022, 9, 10));
    EXPECT_EQ(Q.DateDebutDeStage(stage, false), J(2019, 3, 1));
    // The unbounded dates are the extremes of the three periods, 1 March 2019 and 10 September
    // 2022. With true they are brought back to the limits of the school year, 1 September 2021 and
    // 1 July 2022.
    EXPECT_EQ(Q.DateDebutDeStage(stage, true), J(2021, 9, 1));
    EXPECT_EQ(Q.DateFinDeStage(stage, false), J(2022, 9, 10));
    EXPECT_EQ(Q.DateFinDeStage(stage, true), J(2022, 7, 1));
    EXPECT_EQ(Q.DateDebutDeStage(999, true), 0);
}

TEST_F(TRequetesStageEssai, PresenceEntreDates) {
    const uint32_t session = Session();
    // Created before the earlier internship on purpose, so that creation order and date order
    // differ.
    const uint32_t tard = Stage(Anne, session);
    Periode(tard, J(2018, 9, 17), J(2018, 9, 19));
    const uint32_t tot = Stage(Anne, session);
    Periode(tot, J(2018, 9, 4), J(2018, 9, 5));
    const uint32_t horsSession = Stage(Anne, 0);
    Periode(horsSession, J(2018, 9, 10), J(2018, 9, 12));

    TypeSetDemiJournee demiJournees;
    // The query answers and also fills the half-days, both of them here.
    EXPECT_TRUE(Q.EstEleveEnStageALaDate(Anne, J(2018, 9, 4), demiJournees));
    EXPECT_EQ(demiJournees,
              TypeSetDemiJournee({TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}));
    // Full values: a moment of the last day is after it.
    EXPECT_FALSE(Q.EstEleveEnStageALaDate(Anne, J(2018, 9, 5) + 0.5, demiJournees));
    // The set still held two half-days from the first call, so this shows that a negative answer
    // empties it.
    EXPECT_TRUE(demiJournees.EstVide());
    // Not active within the year without a session.
    EXPECT_FALSE(Q.EstEleveEnStageALaDate(Anne, J(2018, 9, 11), demiJournees));
    EXPECT_FALSE(Q.EstEleveEnStageALaDate(Bruno, J(2018, 9, 4), demiJournees));

    // Both limits are inclusive: 5 September is the last day of one internship and 17 September
    // the first day of another. The result is in creation order and includes the internship
    // without a session, unlike the presence check above.
    EXPECT_EQ(Q.StagesDeLEleveEntreDates(Anne, J(2018, 9, 5), J(2018, 9, 17)),
              TableauCardinal({tard, tot, horsSession}));
    // 6 to 9 September fits exactly between two internships, so nothing is found.
    EXPECT_EQ(Q.StagesDeLEleveEntreDates(Anne, J(2018, 9, 6), J(2018, 9, 9)), TCardinalDynArray{});
    EXPECT_TRUE(Q.EstEleveEnStageEntreDates(Anne, J(2018, 9, 19), J(2018, 9, 30)));
    EXPECT_FALSE(Q.EstEleveEnStageEntreDates(Anne, J(2018, 9, 20), J(2018, 9, 30)));
}

TEST_F(TRequetesStageEssai, DemiJourneesSelonLHoraire) {
    // Makes the afternoon begin at place 5 of a day. The cases below rely on it: counting from the
    // first place of Wednesday, 0 to 4 is the morning, 5 to 9 the afternoon, and 10 is already
    // Thursday morning.
    Base->ParametresGrille->SetPlaceDemiJourneeAbsence(5);
    TRequetesPlaces &places = *Base->RequetesPlaces;
    const TDateTime mercredi = J(2018, 9, 5);
    // Wednesday is day 2 of the schedule, Monday first.
    const auto sansMercrediApresMidi = [](TypeStage &r) {
        r.HorairesHebdomadaires.Horaires[2].DemiJournee(TypeDemiJournee::ApresMidi).EstTravaillee =
            false;
    };
    // The other way to free an afternoon: it stays marked as worked, but its hours end when they
    // start. The queries must treat this empty interval like an afternoon not worked.
    const auto sansHeuresMercrediApresMidi = [](TypeStage &r) {
        TypeIntervalDateTime &heures = r.HorairesHebdomadaires.Horaires[2]
                                           .DemiJournee(TypeDemiJournee::ApresMidi)
                                           .HorairesDemiJournee;
        heures.DateFin = heures.DateDebut;
    };
    const uint32_t session = Session();
    for (const auto &reglage : {std::function<void(TypeStage &)>(sansMercrediApresMidi),
                                std::function<void(TypeStage &)>(sansHeuresMercrediApresMidi)}) {
        // A new pupil for each setting, named after the current count, so that the internship of
        // the first pass cannot influence the second.
        const uint32_t eleve =
            Base->CreerEleve(u"Stagiaire %1"_s.arg(Base->XiEleve->NombreArticles()));
        const uint32_t stage = Stage(eleve, session, reglage);
        Periode(stage, J(2018, 9, 3), J(2018, 9, 14));
        const int32_t matin = places.PremierePlaceAnnuelleDeDate(mercredi);
        // A range counts as soon as it touches one worked half-day: places 3 to 7 reach into
        // Wednesday morning, and 5 to 10 cross the free afternoon to the first place of Thursday.
        // Places 5 to 9 stay within the free afternoon, so the answer is no.
        struct TCas {
            int32_t Premiere, Derniere;
            bool EnStage;
        } cas[] = {
            {matin + 5, matin + 9, false}, // Wednesday afternoon
            {matin, matin + 4, true},      // Wednesday morning
            {matin + 3, matin + 7, true},
            {matin + 5, matin + 10, true}, // up to Thursday morning
            {places.PremierePlaceAnnuelleDeDate(J(2018, 9, 17)),
             places.DernierePlaceAnnuelleDeDate(J(2018, 9, 21)), false}, // after the period
        };
        for (const TCas &c : cas)
            EXPECT_EQ(Q.EstEleveEnStageEntrePlaces(eleve, c.Premiere, c.Derniere), c.EnStage)
                << c.Premiere - matin;

        TDetailsJournee details;
        // A leftover key that must be gone after the call, proving that the map is rebuilt and not
        // merely completed.
        details.insert(J(2000, 1, 1), {});
        // The range covers Monday 3 to Sunday 9 September, but the weekend produces no key.
        // Wednesday keeps its morning alone.
        Q.DemiJourneesDeStage(stage, places.PremierePlaceAnnuelleDeDate(J(2018, 9, 3)),
                              places.DernierePlaceAnnuelleDeDate(J(2018, 9, 9)), &details);
        EXPECT_EQ(details.KeysOrdonnees(), (QList<TDateTime>{J(2018, 9, 3), J(2018, 9, 4), mercredi,
                                                             J(2018, 9, 6), J(2018, 9, 7)}));
        EXPECT_EQ(details.value(mercredi), TypeSetDemiJournee({TypeDemiJournee::Matin}));
        EXPECT_EQ(details.value(J(2018, 9, 6)),
                  TypeSetDemiJournee({TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}));
        // An unknown internship leaves the map as it was, with its five days, instead of emptying
        // it.
        Q.DemiJourneesDeStage(999, 0, 10, &details);
        EXPECT_EQ(details.size(), 5);
        // The map is optional: a null pointer must be accepted.
        Q.DemiJourneesDeStage(stage, 0, 10, nullptr);
    }
    EXPECT_FALSE(Q.EstEleveEnStageEntrePlaces(Emma, 0, 100));
}

TEST_F(TRequetesStageEssai, AccueilDesEntreprises) {
    const uint32_t session = Session();
    // Room for two internships, filled by the two created next.
    const uint32_t entreprise = Entreprise(2);
    const auto dans = [](uint32_t AEntreprise) {
        // The company number is captured by copy because the returned callback outlives the call
        // that received it.
        return [AEntreprise](TypeStage &r) { r.NumeroEntreprise = AEntreprise; };
    };
    const uint32_t premier = Stage(Anne, session, dans(entreprise));
    const uint32_t second = Stage(Bruno, session, dans(entreprise));
    const uint32_t troisieme = Stage(Chloe, session);
    // The company is full for a newcomer, but the two internships already there are still
    // accepted: they do not need a further place.
    EXPECT_FALSE(Q.EntreprisePeutAccueillirStage(entreprise, troisieme));
    EXPECT_TRUE(Q.EntreprisePeutAccueillirStage(entreprise, premier));
    EXPECT_TRUE(Q.EntreprisePeutAccueillirStage(entreprise, second));

    const uint32_t historique = Base->XiSessionDeStageHistorique->Creer(
        TypeSessionDeStageHistorique{0, u"Juin"_s, Type, 2017});
    const uint32_t ancien =
        Stage(David, 0, [&](TypeStage &r) { r.NumeroSessionStageHistorique = historique; });
    // An internship of a historical session is accepted although the company is full.
    EXPECT_TRUE(Q.EntreprisePeutAccueillirStage(entreprise, ancien));
    // A maximum of 0 means no limit, not no place. Refusing trainees prevails over it, and an
    // unknown company is refused.
    EXPECT_TRUE(Q.EntreprisePeutAccueillirStage(Entreprise(0), troisieme));
    EXPECT_FALSE(Q.EntreprisePeutAccueillirStage(Entreprise(0, false), troisieme));
    EXPECT_FALSE(Q.EntreprisePeutAccueillirStage(999, troisieme));

    // An interrupted internship frees its place.
    ModifierStage(second, [](TypeStage &r) { r.DateInterruption = J(2018, 9, 4); });
    EXPECT_TRUE(Q.EntreprisePeutAccueillirStage(entreprise, troisieme));

    // Attached to the company only now, so that the filters below have an internship without a
    // current session to tell apart.
    ModifierStage(ancien, [&](TypeStage &r) { r.NumeroEntreprise = entreprise; });
    // Each filter uses 0 for no restriction. For the session, 1 keeps the internship without a
    // current session and 2 those having one; for the interruption, 1 keeps the interrupted one,
    // second, and 2 keeps the other, premier.
    struct TCas {
        int32_t Session, Interruption, Pertinence;
        TCardinalDynArray Stages;
    } cas[] = {
        {0, 0, 0, TableauCardinal({ancien, premier, second})},
        {1, 0, 0, TableauCardinal({ancien})},
        {2, 0, 0, TableauCardinal({premier, second})},
        {2, 1, 0, TableauCardinal({second})},
        {2, 2, 0, TableauCardinal({premier})},
        {0, 0, 2, TCardinalDynArray{}},
    };
    for (const TCas &c : cas) {
        // Both sides are sorted because the order of this list is not part of what is checked; the
        // counting query must agree with the list for the same filters.
        TCardinalDynArray stages =
            Q.StagesDeLEntreprise(entreprise, c.Session, c.Interruption, c.Pertinence);
        std::sort(stages.begin(), stages.end());
        TCardinalDynArray attendus = c.Stages;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(stages, attendus) << c.Session << c.Interruption << c.Pertinence;
        EXPECT_EQ(
            Q.NombreDeStagesDeLEntreprise(entreprise, c.Session, c.Interruption, c.Pertinence),
            attendus.size());
    }
}

TEST_F(TRequetesStageEssai, OffresEtStagesDeLEntreprise) {
    const uint32_t session = Session();
    const uint32_t entreprise = Entreprise(0);
    const auto offre = [&](int32_t ANombre, bool APubliee) {
        TypeOffreDeStage r;
        Base->XiOffreDeStage->ValeursParDefautDe(r);
        r.NumeroEntreprise = entreprise;
        r.NumeroTypeDeStage = Type;
        r.Nombre = ANombre;
        r.PublicationWeb = APubliee;
        return Base->XiOffreDeStage->Creer(r);
    };
    const uint32_t pleine = offre(1, true), libre = offre(2, true);
    // Not published, so its five places must appear neither among the available offers nor in the
    // total of places.
    offre(5, false);
    const uint32_t stage = Stage(Anne, session, [&](TypeStage &r) {
        r.NumeroEntreprise = entreprise;
        // Takes the single place of this offer, which removes it from the available ones.
        r.NumeroOffreDeStage = pleine;
        r.Options.Inclure(tOST_LogeSurPlace);
    });
    Periode(stage, J(2018, 9, 10), J(2018, 9, 12));
    // Also lodged on site, so the option alone cannot separate the two internships in the last
    // check; their periods have to.
    const uint32_t sansOffre = Stage(Bruno, session, [&](TypeStage &r) {
        r.NumeroEntreprise = entreprise;
        r.Options.Inclure(tOST_LogeSurPlace);
    });
    Periode(sansOffre, J(2017, 9, 10), J(2017, 9, 12));

    EXPECT_EQ(Q.OffresPublieesDisponibles(Type), TCardinalDynArray{libre});
    // The total is 1 + 2 = 3: the place already taken is not subtracted.
    EXPECT_EQ(Q.NombreDePlacesOffertes(entreprise), 3);
    EXPECT_EQ(Q.StagesDeLEntrepriseDansLAnnee(entreprise), TCardinalDynArray{stage});
    // The range begins at noon and ends at midnight of the same day, so it is reversed by half a
    // day, yet the internship starting that day is found: the time of the lower limit is ignored.
    EXPECT_EQ(Q.StagesDeLEntrepriseEntreDates(entreprise, J(2018, 9, 10) + 0.5, J(2018, 9, 10)),
              TCardinalDynArray{stage});
    // The internship runs until 12 September, but a range opening on the 11th does not find it.
    // Overlap is not enough here, unlike in the query by pupil.
    EXPECT_EQ(Q.StagesDeLEntrepriseEntreDates(entreprise, J(2018, 9, 11), J(2018, 9, 30)),
              TCardinalDynArray{});
    // The notation period first stops on 9 September, the day before the internship starts;
    // extending it to the 21st makes it cover the internship.
    Base->ParametresAnnee->SetDateNotationDebut(J(2018, 9, 3));
    Base->ParametresAnnee->SetDateNotationFin(J(2018, 9, 9));
    EXPECT_FALSE(Q.EntrepriseAStagesEnPeriodeDeNotation(entreprise));
    Base->ParametresAnnee->SetDateNotationFin(J(2018, 9, 21));
    EXPECT_TRUE(Q.EntrepriseAStagesEnPeriodeDeNotation(entreprise));
    // The one of an earlier year is finished today and has no period in the year.
    THorlogeEssai horloge(J(2018, 9, 5));
    EXPECT_EQ(Q.StagesDeLEntrepriseLogesSurPlace(entreprise), TCardinalDynArray{stage});
}

TEST_F(TRequetesStageEssai, MaitresDeStageEtEleves) {
    const uint32_t session = Session();
    const uint32_t entreprise = Entreprise(0);
    const auto maitre = [&](const QString &ANom, const QString &APrenoms) {
        TypeMaitreDeStage r;
        Base->XiMaitreDeStage->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.NumeroEntreprise = entreprise;
        // Two authentication records per supervisor, told apart by the final digit of the name.
        r.NumeroAuthentifiant = Base->CreerAuthentifiant(ANom + APrenoms + u"1"_s);
        r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom + APrenoms + u"2"_s);
        return Base->XiMaitreDeStage->Creer(r);
    };
    // Two share a surname and are created in reverse order of first name. The lists below can then
    // show the sort by surname first and by first name next: Luc Blanc, Adam Zola, Zoé Zola.
    const uint32_t zoe = maitre(u"Zola"_s, u"Zoé"_s), adam = maitre(u"Zola"_s, u"Adam"_s),
                   luc = maitre(u"Blanc"_s, u"Luc"_s);
    const auto encadrer = [&](uint32_t AStage, uint32_t AMaitre) {
        return Base->XiRelationStageMaitreDeStage->Creer(
            TypeRelationStageMaitreDeStage{0, AStage, AMaitre, QString(), 1});
    };
    // Anne's internship has no session while Chloe's has one, which separates the two queries on
    // luc's pupils.
    const uint32_t deChloe = Stage(Chloe, session), deAnne = Stage(Anne, 0);
    encadrer(deChloe, zoe);
    encadrer(deChloe, luc);
    encadrer(deAnne, adam);
    encadrer(deAnne, luc);
    EXPECT_EQ(Q.MaitresDeStageDeLEleve(Chloe, true, false), TableauCardinal({luc, zoe}));
    // Gives Anne an internship in a session but without a supervisor. She must still be missing
    // from luc's pupils in session, because the internship he supervises is the other one.
    Stage(Anne, session);
    // Anne is expected first although Chloe's internship and link to luc were created earlier.
    EXPECT_EQ(Q.ElevesDuMaitreDeStage(luc), TableauCardinal({Anne, Chloe}));
    EXPECT_EQ(Q.ElevesDuMaitreDeStageEnSession(luc), TableauCardinal({Chloe}));
    encadrer(Stage(Anne, session), zoe);
    // Supervisors from several internships are merged and sorted. With the last argument true, the
    // internship without a session is left out, so zoe alone remains.
    EXPECT_EQ(Q.MaitresDeStageDeLEleve(Anne, true, false), TableauCardinal({luc, adam, zoe}));
    EXPECT_EQ(Q.MaitresDeStageDeLEleve(Anne, true, true), TableauCardinal({zoe}));
}

TEST_F(TRequetesStageEssai, BornesDeChangementDeRessource) {
    // Bruno is in 6A in week 1, in 6B from Monday 10.
    const uint32_t session = Session();
    Lien(session, GR::Classe, A);
    const uint32_t stage = Stage(Bruno, session);
    Periode(stage, J(2018, 9, 3), J(2018, 9, 5));
    Periode(stage, J(2018, 9, 11), J(2018, 9, 13));
    const TCardinalDynArray stages{stage};
    // The resource given is one to look outside of: naming 6A picks the period of 11 to 13
    // September, spent in 6B, while naming 6B or its part B1 picks 3 to 5 September, spent in 6A.
    // When nothing qualifies, the last end is 0 and the first start is DateInfinie, which suits a
    // maximum and a minimum respectively.
    struct TCas {
        GR Genre;
        uint32_t Ressource;
        TDateTime Fin;
        TDateTime DerniereFin, PremierDebut;
    } cas[] = {
        {GR::Classe, A, Fin, J(2018, 9, 13), J(2018, 9, 11)},
        {GR::Classe, B, Fin, J(2018, 9, 5), J(2018, 9, 3)},
        {GR::PartieDivision, B1, Fin, J(2018, 9, 5), J(2018, 9, 3)},
        {GR::Classe, 0, Fin, J(2018, 9, 13), J(2018, 9, 11)},
        {GR::Salle, 1, Fin, J(2018, 9, 13), J(2018, 9, 11)},
        // A period ending after the last date does not count.
        {GR::Classe, A, J(2018, 9, 12), 0, J(2018, 9, 11)},
        // The scans stop at a period starting on or after (after) the last date.
        {GR::Classe, A, J(2018, 9, 11), 0, J(2018, 9, 11)},
        {GR::Classe, B, J(2018, 9, 4), 0, DateInfinie},
    };
    for (const TCas &c : cas) {
        EXPECT_EQ(Q.DerniereFinDePeriode(stages, c.Genre, c.Ressource, Debut, c.Fin), c.DerniereFin)
            << int(c.Genre) << " " << c.Ressource;
        EXPECT_EQ(Q.PremierDebutDePeriode(stages, c.Genre, c.Ressource, Debut, c.Fin),
                  c.PremierDebut)
            << int(c.Genre) << " " << c.Ressource;
    }
    // Same search starting from the pupil instead of a given list of internships. Note the
    // argument order: the resource number comes before its kind here, the reverse of the calls
    // above.
    EXPECT_EQ(Q.DerniereFinDePeriodeDeLEleve(Bruno, A, GR::Classe, Debut, Fin), J(2018, 9, 13));
    EXPECT_EQ(Q.PremierDebutDePeriodeDeLEleve(Bruno, B, GR::Classe, J(2018, 9, 4), Fin),
              DateInfinie);
    // Anne has no internship, so the neutral value 0 comes back.
    EXPECT_EQ(Q.DerniereFinDePeriodeDeLEleve(Anne, A, GR::Classe, Debut, Fin), 0);
    // By resource, only the sessions linked to it count, and for a class those of its
    // pupils' groups.
    EXPECT_EQ(Q.DerniereFinDePeriodeDansRessource(Bruno, A, GR::Classe, Debut, Fin),
              J(2018, 9, 13));
    // No session is linked to 6B yet, so the answers are the neutral values even though Bruno has
    // an internship.
    EXPECT_EQ(Q.DerniereFinDePeriodeDansRessource(Bruno, B, GR::Classe, Debut, Fin), 0);
    EXPECT_EQ(Q.PremierDebutDePeriodeDansRessource(Bruno, B, GR::Classe, Debut, Fin), DateInfinie);
    // H holds B2, where David was while in 6B; Bruno never is in H.
    const uint32_t H = CreerGroupe(u"H"_s, {{GR::PartieDivision, B2}});
    // Links the same session to the group as well. That is enough for the queries on 6B to find
    // Bruno's internship, with 13 September as the end and 11 September as the start.
    Lien(session, GR::Groupe, H);
    EXPECT_EQ(Q.DerniereFinDePeriodeDansRessource(Bruno, B, GR::Classe, Debut, Fin),
              J(2018, 9, 13));
    EXPECT_EQ(Q.PremierDebutDePeriodeDansRessource(Bruno, B, GR::Classe, Debut, Fin),
              J(2018, 9, 11));
}

TEST_F(TRequetesStageEssai, SessionsEtRessources) {
    // The clock is set to noon on 12 September, during Anne's internship and before Chloe's.
    THorlogeEssai horloge(J(2018, 9, 12) + 0.5);
    const uint32_t deA = Session(u"A"_s), deG = Session(u"G"_s);
    const uint32_t lienA = Lien(deA, GR::Classe, A);
    const uint32_t lienB = Lien(deA, GR::Classe, B);
    Lien(deG, GR::Groupe, G);
    // Session 0 concerns everyone, even Emma, whom the session linked to the two classes leaves
    // out. For the other session, membership of the linked group decides.
    struct TCas {
        uint32_t Eleve, Session;
        bool Concerne;
    } cas[] = {
        {Anne, 0, true},    {Emma, 0, true},    {Anne, deA, true},   {Chloe, deA, true},
        {Emma, deA, false}, {Chloe, deG, true}, {David, deG, false}, {Anne, deG, true},
    };
    for (const TCas &c : cas)
        EXPECT_EQ(Q.EstEleveConcerneParSession(c.Eleve, c.Session), c.Concerne)
            << c.Eleve << " " << c.Session;

    const uint32_t stageAnne = Stage(Anne, deA);
    Periode(stageAnne, J(2018, 9, 10), J(2018, 9, 14));
    const uint32_t stageChloe = Stage(Chloe, deG);
    Periode(stageChloe, J(2018, 9, 17), J(2018, 9, 18));
    // The session is linked to both classes, but its one internship belongs to a pupil of 6A, so
    // 6B gives nothing.
    EXPECT_EQ(Q.StagesDeSessionDansRessource(deA, GR::Classe, A), TCardinalDynArray{stageAnne});
    EXPECT_EQ(Q.StagesDeSessionDansRessource(deA, GR::Classe, B), TCardinalDynArray{});
    EXPECT_EQ(Q.ElevesDeClasseEnStageDansSession(deA, A), TypeEnsembleCardinal({Anne}));
    EXPECT_EQ(Q.ElevesDeClasseEnStageDansSession(deA, B), TypeEnsembleCardinal());

    // A session is returned when it is linked to a listed resource and the pupil's internship
    // falls in the interval. Anne's, from 10 to 14 September, matches this week; resource 99
    // matches no link.
    const TIntervalles semaine2 = {{J(2018, 9, 10), J(2018, 9, 16)}};
    EXPECT_EQ(Q.SessionsDeLEleveSurRessources(Anne, GR::Classe, {A}, semaine2),
              TypeEnsembleCardinal({deA}));
    EXPECT_EQ(Q.SessionsDeLEleveSurRessources(Anne, GR::Classe, {99}, semaine2),
              TypeEnsembleCardinal());
    // Chloe's internship runs on 17 and 18 September: nothing for the second week, her session for
    // the third.
    EXPECT_EQ(Q.SessionsDeLEleveSurRessources(Chloe, GR::Groupe, {G}, semaine2),
              TypeEnsembleCardinal());
    const TIntervalles semaine3 = {{J(2018, 9, 17), J(2018, 9, 21)}};
    EXPECT_EQ(Q.SessionsDeLEleveSurRessources(Chloe, GR::Groupe, {G}, semaine3),
              TypeEnsembleCardinal({deG}));

    // Three values are told apart: 2 for the class with an internship in the session, 1 for the
    // one without, and 0 further down once the only pupil concerned has left. An unknown link
    // gives 2.
    EXPECT_EQ(Q.EtatRelationSessionRessource(lienA), 2);
    EXPECT_EQ(Q.EtatRelationSessionRessource(lienB), 1);
    EXPECT_EQ(Q.EtatRelationSessionRessource(999), 2);
    EXPECT_FALSE(Q.TousElevesEnStageSortis(GR::Classe, A));
    // Anne leaves the day before the simulated date. She is the only pupil of 6A with an
    // internship here, so the answer for the class turns to true, while 6B keeps its pupil.
    Sortie(Anne, J(2018, 9, 11));
    EXPECT_TRUE(Q.TousElevesEnStageSortis(GR::Classe, A));
    EXPECT_EQ(Q.EtatRelationSessionRessource(lienA), 0);
    EXPECT_FALSE(Q.TousElevesEnStageSortis(GR::Classe, B));

    // Group G holds 6A and B1, so both classes; only 6A has a main teacher.
    const uint32_t professeur =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"Paul"_s));
    EXPECT_EQ(Q.RessourcesDeSessionAvecProfesseurPrincipal(deG).Count(), 0);
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, professeur});
    // The session is linked to two classes, but only the one with a main teacher is returned.
    const TypeListeGenreRessourceEtNumero avecA = Q.RessourcesDeSessionAvecProfesseurPrincipal(deA);
    ASSERT_EQ(avecA.Count(), 1);
    EXPECT_EQ(avecA[0], TypeGenreRessourceEtNumero(GR::Classe, A));
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, B, professeur});
    const TypeListeGenreRessourceEtNumero avecG = Q.RessourcesDeSessionAvecProfesseurPrincipal(deG);
    // One entry per class having a main teacher, each giving the linked resource and not the
    // class. The group covers two such classes, hence the same entry twice. The assertion on the
    // count protects the indexing that follows.
    ASSERT_EQ(avecG.Count(), 2);
    EXPECT_EQ(avecG[0], TypeGenreRessourceEtNumero(GR::Groupe, G));
    EXPECT_EQ(avecG[1], TypeGenreRessourceEtNumero(GR::Groupe, G));
}

TEST_F(TRequetesStageEssai, StagesCommencesEtNonTermines) {
    const uint32_t session = Session();
    const uint32_t avant = Stage(Anne, session), pendant = Stage(Bruno, session),
                   apres = Stage(Chloe, session);
    // Entirely before the school year, so it must not appear even among those started before 30
    // September.
    Periode(avant, J(2018, 8, 1), J(2018, 8, 30));
    Periode(pendant, J(2018, 9, 5), J(2018, 9, 12));
    Periode(pendant, J(2018, 9, 17), J(2018, 9, 18));
    Periode(apres, J(2018, 9, 25), J(2018, 9, 28));
    // The comparison is strict: on 10 September the start of the 5th is past, but on 5 September
    // itself it is not.
    EXPECT_EQ(Q.StagesCommencesAvantDate(J(2018, 9, 10)), TCardinalDynArray{pendant});
    EXPECT_EQ(Q.StagesCommencesAvantDate(J(2018, 9, 5)), TCardinalDynArray{});
    EXPECT_EQ(Q.StagesCommencesAvantDate(J(2018, 9, 30)), TableauCardinal({pendant, apres}));
    // On 12 September one period is ending, but a second one runs until the 18th, so the
    // internship is not finished. On the 18th itself it no longer is in the list, the end having
    // to be after the date.
    EXPECT_EQ(Q.StagesNonTerminesApresDate(J(2018, 9, 12)), TCardinalDynArray{pendant});
    EXPECT_EQ(Q.StagesNonTerminesApresDate(J(2018, 9, 1)), TCardinalDynArray{pendant});
    EXPECT_EQ(Q.StagesNonTerminesApresDate(J(2018, 9, 18)), TCardinalDynArray{});
}

TEST_F(TRequetesStageEssai, BulletinsDesStages) {
    Notation(A, TypeGenreNotation::Trimestrielle);
    TypeBulletin b;
    Base->XiBulletin->ValeursParDefautDe(b);
    b.Nom = u"M"_s;
    const uint32_t M = Base->XiBulletin->Creer(b);
    // Attaches the bulletin to 6A for the first trimester alone, which is why the second trimester
    // yields no internship at the end.
    Ligne(A, T1, [&](TypeRelationPeriodeNotationClasse &r) { r.NumeroBulletin = M; });
    const uint32_t session = Session();
    const uint32_t deAnne = Stage(Anne, session);
    const uint32_t historique = Base->XiSessionDeStageHistorique->Creer(
        TypeSessionDeStageHistorique{0, u"Juin"_s, Type, 2017});
    // This internship from a historical session and the interrupted one of Bruno belong to pupils
    // of 6A too; both must be left out of the bulletin's internships.
    Stage(Anne, 0, [&](TypeStage &r) { r.NumeroSessionStageHistorique = historique; });
    Stage(Bruno, session, [](TypeStage &r) { r.DateInterruption = J(2018, 9, 4); });
    const uint32_t deChloe = Stage(Chloe, session);
    // The bulletin is found through the pupil's class and the period: Chloe's has none attached
    // for this trimester, and an unknown internship gives 0.
    EXPECT_EQ(Q.BulletinDuStage(deAnne, T1), M);
    EXPECT_EQ(Q.BulletinDuStage(deChloe, T1), 0u);
    EXPECT_EQ(Q.BulletinDuStage(999, T1), 0u);
    // Anne and Bruno are the pupils of 6A in the first trimester.
    EXPECT_EQ(Q.StagesDesElevesDeBulletin(M, T1), TCardinalDynArray{deAnne});
    EXPECT_EQ(Q.StagesDesElevesDeBulletin(M, T2), TCardinalDynArray{});
}

TEST_F(TRequetesStageEssai, LettresDesSuivis) {
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Visite"_s;
    lettre.ProduitsUtilisateurs = {PKV_TAV};
    // The letter template refers to a file record, so the file is created first and its number
    // stored in the template.
    lettre.NumeroFichierExterne = Base->XiFichierExterne->Creer(
        TypeFichierExterne{0, TXiLettreType::GenreFichierLettreType, u"v.cou"_s, 0, QString()});
    const uint32_t modele = Base->XiLettreType->Creer(lettre);
    TypeObjetDossier objet;
    Base->XiObjetDossier->ValeursParDefautDe(objet);
    objet.Libelle = u"Visite"_s;
    const uint32_t numeroObjet = Base->XiObjetDossier->Creer(objet);
    // Records a follow-up that uses the template on the given internship; the captured numbers of
    // the template and of the subject must therefore exist before it is called.
    const auto suivre = [&](uint32_t AStage) {
        TypeSuiviStage suivi;
        Base->XiSuiviStage->ValeursParDefautDe(suivi);
        suivi.NumeroStage = AStage;
        suivi.NumeroObjetDossier = numeroObjet;
        suivi.NumeroLettreType = modele;
        suivi.Date = J(2018, 9, 4);
        Base->XiSuiviStage->Creer(suivi);
    };
    EXPECT_FALSE(Q.LettreTypeUtiliseeSurStageCourant(modele));
    const uint32_t historique = Base->XiSessionDeStageHistorique->Creer(
        TypeSessionDeStageHistorique{0, u"Juin"_s, Type, 2017});
    // The template is now in use, but on an internship from a historical session, which does not
    // count as current. The same follow-up on an internship in a session turns the answer to true.
    suivre(Stage(Anne, 0, [&](TypeStage &r) { r.NumeroSessionStageHistorique = historique; }));
    EXPECT_FALSE(Q.LettreTypeUtiliseeSurStageCourant(modele));
    suivre(Stage(Anne, Session()));
    EXPECT_TRUE(Q.LettreTypeUtiliseeSurStageCourant(modele));
    // Number 0, meaning no template, is not reported as used even though follow-ups exist.
    EXPECT_FALSE(Q.LettreTypeUtiliseeSurStageCourant(0));
}
