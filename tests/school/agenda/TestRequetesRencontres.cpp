/*
 * Checks the query object for parent-teacher meetings against a small school built in memory. The
 * fixture makes one evening session and one teacher, and each test adds the meetings, guardians,
 * invitations or absences it needs through R or the tables, then asks Q and compares numbers. Q
 * reads what the base's tables hold at the call, so a test can change a row and ask the same
 * question again. The number 999 serves throughout as a session or meeting that does not exist,
 * for which the queries answer 0, false or an empty list instead of failing.
 */
#include "school/agenda/RequetesRencontres.h"

#include "school/HorlogeEssai.h"
#include "school/agenda/RencontresEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "core/dates/UtilitaireDate.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Eleve.h"
#include "school/cours/EtatCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/StatutMotif.h"
#include "school/enseignements/AbsenceRessource.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {
// The pupils' small school (6A, 6B and five pupils over three September weeks of 2018), with
// a session on Wednesday of week 2.
struct TRequetesRencontresEssai : TElevesEssai {
    // Initialised while the fixture is being constructed, so Base has to be set by the constructor
    // of TElevesEssai; setting it in SetUp would be too late for this dereference.
    TOutilsRencontres R{*Base};
    TRequetesRencontres *Q = nullptr;
    TXiRencontre *Rencontres = nullptr;
    uint32_t S = 0, P = 0;

    // The inherited SetUp comes first because the session and the teacher are added to the school
    // it prepares. S and P are rows of this base, made afresh for each test.
    void SetUp() override {
        TElevesEssai::SetUp();
        Q = Base->RequetesRencontres;
        Rencontres = Base->XiRencontre;
        // The fraction is the time of day: 0.75 of 24 hours is 18:00. A session date with a time
        // part lets the later tests show that dates are compared by day.
        S = R.Session(J(2018, 9, 12) + 0.75);
        P = R.Professeur();
    }
    // Starts from the table's default values so that the fields not set here stay valid, then
    // stores the period and returns its row number, ready to be given to a session.
    uint32_t Periode(TypeDomaine ADomaine) {
        TypePeriodeCalendrier p;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(p);
        p.Libelle = u"Trimestre"_s;
        p.DomainePeriode = ADomaine;
        return Base->XiPeriodeCalendrier->Creer(p);
    }
    // Takes the domain of the predefined period from the base itself, so the expectations hold no
    // copy of the year's value. The row is dereferenced unchecked: the predefined period must
    // exist.
    TypeDomaine DomaineAnnee() const {
        const TXiPeriodeCalendrier &p = *Base->XiPeriodeCalendrier;
        return p.Get(p.NumeroPeriodePredefinie())->DomainePeriode;
    }
    // Stores a meeting of session S at a given place, so SetUp must have run. A meeting occupies
    // APlace up to APlace + ADuree: place 1020 with duration 10 ends at 1030. The state defaults
    // to Pose, which the pause search takes into account.
    uint32_t Placee(uint32_t AEleve, uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree,
                    TypeEtatCours AEtat = Pose) {
        TypeRencontre r = R.Nouvelle(S, AEleve, AProfesseur);
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = AEtat;
        return Rencontres->Creer(r);
    }
};
} // namespace

TEST_F(TRequetesRencontresEssai, ChoixDesClassesSelonLaPeriode) {
    // This session is on the same day as S and its period has the same domain as the year, yet it
    // is another row than the predefined period. The different answers below therefore come from
    // the period the session is tied to and not from the extent of its domain.
    const uint32_t autre = R.Session(J(2018, 9, 12), Periode(DomaineAnnee()));
    EXPECT_EQ(Q->ChoixClasseEffectif(S, true), GCCR_ALaDateRencontre); // the whole year
    // With false as second argument the choice falls back to the context, even for the session of
    // the whole year that gave GCCR_ALaDateRencontre just above.
    EXPECT_EQ(Q->ChoixClasseEffectif(S, false), GCCR_SelonContexte);
    EXPECT_EQ(Q->ChoixClasseEffectif(autre, true), GCCR_Toutes);
    EXPECT_EQ(Q->ChoixClasseEffectif(999, true), GCCR_SelonContexte);
    EXPECT_EQ(Q->DomaineDeSession(S), DomaineAnnee());
    EXPECT_TRUE(Q->DomaineDeSession(999).EstVide());

    // Bruno moved from 6A to 6B on Monday of week 2.
    EXPECT_EQ(Q->ClasseDeEleveDansSession(Bruno, S), B);
    // S looks at the classes on its own date, 12 September, when Bruno is already in 6B. The other
    // session takes every class of its period, so it also finds 6A, which he left.
    EXPECT_EQ(Q->ClassesDeEleveDansSession(Bruno, S), TableauCardinal({B}));
    EXPECT_EQ(Q->ClassesDeEleveDansSession(Bruno, autre), TableauCardinal({A, B}));
    // The same rule seen from the class: on the day 6A holds Anne alone, while over the whole
    // period it also held Bruno and David.
    EXPECT_EQ(Q->ElevesDeClasseDansSession(A, S), TableauCardinal({Anne}));
    EXPECT_EQ(Q->ElevesDeClasseDansSession(A, autre), TableauCardinal({Anne, Bruno, David}));
    EXPECT_EQ(Q->ClasseDeEleveDansSession(Bruno, 999), 0u);
    EXPECT_TRUE(Q->ClassesDeEleveDansSession(Bruno, 999).isEmpty());
    EXPECT_TRUE(Q->ElevesDeClasseDansSession(A, 999).isEmpty());
    EXPECT_TRUE(Q->ElevesDeSessionPourClasses(999, std::array{A}).isEmpty());
}

TEST_F(TRequetesRencontresEssai, ParticipantsDUneSession) {
    TypeEleve chloe = *Base->XiEleve->Get(Chloe);
    // A leaving date of 5 September is a week before the session of the 12th, so Chloé is no
    // longer a pupil on that day.
    chloe.DateSortieEtablissement = J(2018, 9, 5);
    Base->XiEleve->Modifier(Chloe, chloe);
    const uint32_t parentAnne = R.Responsable(), parentBruno = R.Responsable(),
                   tuteur = R.Responsable();
    // The last argument is the legal rank of the guardian: 1 or 2 for a legal guardian, 0 for
    // somebody who is not one.
    R.Parente(Anne, parentAnne, 1);
    R.Parente(Bruno, parentBruno, 1);
    R.Parente(Bruno, tuteur, 0); // not a legal guardian
    const uint32_t mBruno = R.Rencontre(S, Bruno, P);
    R.Assister(mBruno, parentBruno);

    // Chloé left before the session: listed only once she has a meeting in it.
    EXPECT_EQ(Q->ElevesDeSessionPourClasses(S, std::array{B}), TableauCardinal({Bruno, David}));
    // The optional map receives the meetings each guardian attends. A legal guardian without a
    // meeting counts among the session's guardians with an empty list, as parentAnne does.
    std::map<uint32_t, TCardinalDynArray> parResponsable;
    EXPECT_EQ(Q->ResponsablesDeSessionPourClasses(S, std::array{A, B}, &parResponsable),
              TableauCardinal({parentAnne, parentBruno}));
    EXPECT_EQ(parResponsable[parentAnne], TCardinalDynArray{});
    EXPECT_EQ(parResponsable[parentBruno], TableauCardinal({mBruno}));
    // Reading with operator[] adds a missing key, so the size is checked last: two entries means
    // that tuteur, who has rank 0, was given none.
    EXPECT_EQ(parResponsable.size(), 2u);

    const uint32_t mChloe = R.Rencontre(S, Chloe, P);
    EXPECT_EQ(Q->ElevesDeSessionPourClasses(S, std::array{B}),
              TableauCardinal({Bruno, Chloe, David}));
    // Class 0 means no restriction to a class, so the teacher of both meetings is found.
    EXPECT_EQ(Q->ProfesseursDeSessionPourClasse(S, 0), TableauCardinal({P}));
    EXPECT_EQ(Q->RencontresDeClasseDansSession(B, S), TableauCardinal({mBruno, mChloe}));
    EXPECT_EQ(Q->ElevesDeResponsableDansSession(parentBruno, S), TableauCardinal({Bruno}));
    EXPECT_TRUE(Q->ElevesDeResponsableDansSession(parentAnne, S).isEmpty()); // 6A not invited
    // Anne has no meeting in S, so the invitation of her class is what brings her into her
    // guardian's list: empty before this line, Anne after it.
    R.Inviter(A, S);
    EXPECT_EQ(Q->ElevesDeResponsableDansSession(parentAnne, S), TableauCardinal({Anne}));
    EXPECT_EQ(Q->ClassesDeProfesseurDansSession(P, S), TableauCardinal({B}));
    // A meeting without a room of its own answers with the number of the table's empty room, which
    // is a real row. An unknown meeting answers 0, so the two cases can be told apart.
    EXPECT_EQ(Q->SalleDeRencontre(mBruno), Base->XiSalle->NumeroSalleVide());
    EXPECT_EQ(Q->SalleDeRencontre(999), 0u);
    EXPECT_EQ(Q->Responsable1DeRencontre(mBruno), parentBruno);
    EXPECT_EQ(Q->Responsable2DeRencontre(mBruno), 0u);
    // Bruno's one legal guardian attends, which is enough: tuteur does not attend, but with rank 0
    // is not expected to.
    EXPECT_TRUE(Q->TousResponsablesOntRencontre(Bruno, P, S));
    EXPECT_FALSE(Q->TousResponsablesOntRencontre(Chloe, P, S)); // no legal guardian
    // Bruno himself is excluded from the search, and his guardian has no other child with a
    // meeting.
    EXPECT_FALSE(Q->ResponsableARencontrePourAutreEleve(parentBruno, Bruno, S));
}

TEST_F(TRequetesRencontresEssai, RencontresDeRessourcesEtVoeux) {
    const uint32_t parent = R.Responsable();
    R.Parente(Anne, parent, 1);
    TypeRencontre r = R.Nouvelle(S, Anne, P);
    // Only m1 carries the teacher's validation; m2 is left without it. The states checked further
    // down rest on this difference.
    r.ValidationVoeuProf = true;
    const uint32_t m1 = Rencontres->Creer(r);
    const uint32_t m2 = R.Rencontre(S, Bruno, P);
    R.Assister(m1, parent);
    const uint32_t personne = TRequetesRencontres::GenreAucuneRessource;
    // Named arrays, because the table of cases keeps spans on them and a span does not own what it
    // points to.
    const uint32_t salles[] = {Base->XiSalle->NumeroSalleVide()}, profs[] = {P}, eleves[] = {Anne},
                   responsables[] = {parent};
    // For the pupil, modes 3 and 1 find m1 and mode 2 finds nothing. With no kind of resource, the
    // whole session comes back if Toutes is set, and nothing if it is not, even with a teacher
    // given. Rooms give nothing even with Toutes.
    const struct {
        int32_t Genre;
        std::span<const uint32_t> Ressources;
        bool Toutes;
        int32_t Mode;
        TCardinalDynArray Attendu;
    } cas[] = {
        {int32_t(TypeGenreRessource::Salle), salles, true, 3, {}},
        {int32_t(personne), profs, false, 3, {}},
        {int32_t(personne), {}, true, 3, Rencontres->RencontresDeSession(S)},
        {int32_t(TypeGenreRessource::Professeur), profs, false, 3, TableauCardinal({m1, m2})},
        {int32_t(TypeGenreRessource::Eleve), eleves, false, 3, TableauCardinal({m1})},
        {int32_t(TypeGenreRessource::Eleve), eleves, false, 1, TableauCardinal({m1})},
        {int32_t(TypeGenreRessource::Eleve), eleves, false, 2, {}},
        {int32_t(TypeGenreRessource::Responsable), responsables, false, 3, TableauCardinal({m1})},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q->RencontresDeRessources(S, 0, c.Genre, c.Ressources, c.Toutes, c.Mode),
                  c.Attendu)
            << c.Genre << ' ' << c.Mode;
    // The loop passed class 0 and got both m1 and m2 for the teacher; class 6A keeps Anne's
    // meeting and drops Bruno's.
    EXPECT_EQ(
        Q->RencontresDeRessources(S, A, int32_t(TypeGenreRessource::Professeur), profs, false, 3),
        TableauCardinal({m1}));

    // For the teacher, no meeting gives nonRenseigne, all validated gives valides, none validated
    // gives etatInitial and a mixture gives enCours. The teacher's validation does not count for a
    // guardian or for the session, so those stay at etatInitial.
    const struct {
        TCardinalDynArray Rencontres;
        TypeGenreRencontre Genre;
        TypeEtatDesiderataRessource Etat;
    } etats[] = {
        {{}, GR_Professeur, nonRenseigne},   {{m1}, GR_Professeur, valides},
        {{m2}, GR_Professeur, etatInitial},  {{m1, m2}, GR_Professeur, enCours},
        {{m1}, GR_Responsable, etatInitial}, {{m1, m2}, GR_Session, etatInitial},
    };
    for (const auto &c : etats)
        EXPECT_EQ(Q->EtatDesiderata(c.Rencontres, c.Genre), c.Etat) << c.Rencontres.size();
    // Here the query gathers the meetings itself: the teacher has m1 and m2, one validated out of
    // two, hence enCours. The session kind gathers none and answers as for an empty list.
    EXPECT_EQ(Q->EtatDesiderataRessource(GR_Professeur, P, S, 0), enCours);
    EXPECT_EQ(Q->EtatDesiderataRessource(GR_Session, S, S, 0), nonRenseigne);

    // A wish on one side makes the meeting requested as long as the other side does not refuse:
    // PasRencontre wins over both Souhaite and Indispensable, whichever side says it. Two
    // Facultatif request nothing.
    const struct {
        TypeVoeuRencontre Eleve, Professeur;
        bool Demandee;
    } voeux[] = {{Facultatif, Facultatif, false},
                 {Souhaite, Facultatif, true},
                 {Indispensable, PasRencontre, false},
                 {PasRencontre, Souhaite, false}};
    for (const auto &c : voeux) {
        // Both wishes are overwritten in each round, so no case depends on the one before it.
        TypeRencontre v = *Rencontres->Get(m2);
        v.VoeuEleve = c.Eleve;
        v.VoeuProfesseur = c.Professeur;
        Rencontres->Modifier(m2, v);
        EXPECT_EQ(Q->EstRencontreDemandee(m2), c.Demandee) << int(c.Eleve) << int(c.Professeur);
    }
    EXPECT_FALSE(Q->EstRencontreDemandee(999));
    EXPECT_TRUE(Q->EstRessourceDeRencontre(GR_Professeur, P, m1));
    EXPECT_TRUE(Q->EstRessourceDeRencontre(GR_Responsable, parent, m1));
    EXPECT_FALSE(Q->EstRessourceDeRencontre(GR_Responsable, parent, m2));
    EXPECT_FALSE(Q->EstRessourceDeRencontre(GR_Session, S, m1));
}

TEST_F(TRequetesRencontresEssai, SessionsDUnePersonne) {
    // The three sessions fall on 4, 12 and 19 September. Anne has a meeting in the first and the
    // last, and belongs to the middle one through the invitation of her class.
    const uint32_t avant = R.Session(J(2018, 9, 4)), apres = R.Session(J(2018, 9, 19));
    R.Rencontre(avant, Anne, P);
    R.Rencontre(apres, Anne, P);
    R.Inviter(A, S);
    EXPECT_TRUE(Q->SessionsDeEleveDepuisDate(Anne, DateFinOuverte).isEmpty());
    // A session on the date's very day counts, whatever the time of either.
    EXPECT_EQ(Q->SessionsDeEleveDepuisDate(Anne, J(2018, 9, 12) + 0.9),
              TableauCardinal({S, apres}));
    EXPECT_EQ(Q->SessionsDeEleveDepuisDate(Anne, J(2018, 9, 13)), TableauCardinal({apres}));
    EXPECT_EQ(Q->SessionsDeEleveDepuisDate(Chloe, J(2018, 9, 1)), TCardinalDynArray{});
    // The first session is at midnight and the lower bound at noon of the same day, yet it is
    // kept. S lies between the bounds but is left out, as the teacher has no meeting in it.
    EXPECT_EQ(Q->SessionsDeProfesseurEntreDates(P, J(2018, 9, 4) + 0.5, J(2018, 9, 19), false),
              TableauCardinal({avant, apres}));

    // The default is the first session whose day is not over: at 0.99 of the 12th, after the 18:00
    // session began, it is still S, and on the 13th the next one. Once all are past, as in
    // December, the last session is taken.
    const struct {
        TDateTime Maintenant;
        uint32_t Session;
    } cas[] = {{J(2018, 9, 1), avant},
               {J(2018, 9, 12) + 0.99, S},
               {J(2018, 9, 13), apres},
               {J(2018, 12, 1), apres}};
    THorlogeEssai horloge{0};
    for (const auto &c : cas) {
        horloge.Regler(c.Maintenant);
        EXPECT_EQ(Q->SessionParDefaut(), c.Session) << c.Maintenant;
    }
    // Counts meetings and not sessions: the one of 4 September is too early and the invitation to
    // S brings no meeting, which leaves that of the 19th.
    EXPECT_EQ(Q->RencontresDeEleveDepuisDate(Anne, J(2018, 9, 5)).size(), 1);
}

// Uses a bare base instead of the fixture, whose SetUp already creates a session.
TEST(RequetesRencontresSansSession, SessionParDefautNulle) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    EXPECT_EQ(base->RequetesRencontres->SessionParDefaut(), 0u);
}

TEST_F(TRequetesRencontresEssai, PauseEntreDeuxRencontres) {
    // The first meeting ends at 1030 and the second starts at 1035, a gap of 5. A pause of 6 no
    // longer fits and is a conflict; a pause of exactly 5 fits.
    const uint32_t m1 = Placee(Anne, P, 1020, 10);
    const uint32_t m2 = Placee(Bruno, P, 1035, 5);
    const struct {
        uint32_t Pause;
        bool Conflit;
    } cas[] = {{10, true}, {6, true}, {5, false}, {0, false}};
    for (const auto &c : cas)
        EXPECT_EQ(Q->ExisteRencontreDansPause(S, true, c.Pause), c.Conflit) << c.Pause;
    EXPECT_FALSE(Q->ExisteRencontreDansPause(S, false, 10)); // no guardian in common

    TypeRencontre r = *Rencontres->Get(m2);
    // A meeting still to be placed takes no part in the search, so the conflict disappears; an
    // imposed one counts just as a placed one does.
    r.Etat = APoser;
    Rencontres->Modifier(m2, r);
    EXPECT_FALSE(Q->ExisteRencontreDansPause(S, true, 10));
    r.Etat = Impose;
    Rencontres->Modifier(m2, r);
    EXPECT_TRUE(Q->ExisteRencontreDansPause(S, true, 10));

    // The first reaches the day's end and is skipped; the second ends well before it.
    r.Place = 1000;
    r.Duree = 10;
    Rencontres->Modifier(m2, r);
    TypeRencontre premiere = *Rencontres->Get(m1);
    premiere.Place = 1430;
    premiere.Duree = 10;
    Rencontres->Modifier(m1, premiere);
    EXPECT_FALSE(Q->ExisteRencontreDansPause(S, true, 100));

    // A damaged duration that would wrap to a sum of 1004 in 32 bits.
    premiere.Place = 1020;
    premiere.Duree = 0xFFFFFFF0u;
    Rencontres->Modifier(m1, premiere);
    // Place 1005 is one past the wrapped end of 1004, so a 32-bit sum would see a gap of 1 and
    // report a conflict for a pause of 10. The expected answer is that there is none.
    r.Place = 1005;
    r.Duree = 5;
    Rencontres->Modifier(m2, r);
    EXPECT_FALSE(Q->ExisteRencontreDansPause(S, true, 10));
}

// A session that leaves absent teachers out hides the meetings of a teacher absent all day
// who wants none; one who wants a meeting keeps them, and other sessions are not concerned.
TEST_F(TRequetesRencontresEssai, ProfesseursAbsents) {
    TypeMotifAbsenceRessource motif{};
    motif.Libelle = u"Maladie"_s;
    motif.OrigineCreation = OCMAR_Pre_Maladie;
    motif.StatutMotif[int(TypeGenreRessource::Professeur)] = smPersonnel;
    const uint32_t maladie = Base->XiMotifAbsenceRessource->Creer(motif);
    // The session's Wednesday 12 September holds the year's places 90 to 99.
    const auto absent = [&](uint32_t AProfesseur, uint32_t ADebut, uint32_t AFin) {
        // The braces set the fields not named below to zero. Both bounds are inclusive: 90 to 99
        // covers the ten places of the day.
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = AProfesseur;
        r.NumeroMotif = maladie;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        Base->XiAbsenceRessource->Creer(r);
    };
    const uint32_t sansVoeu = R.Professeur(), present = R.Professeur(), matin = R.Professeur();
    absent(P, 90, 99);
    absent(sansVoeu, 90, 99);
    // Absent for 5 of the 10 places only, so this teacher does not count as absent for the
    // session.
    absent(matin, 90, 94);
    TypeRencontre r = R.Nouvelle(S, Anne, P);
    r.VoeuProfesseur = Souhaite;
    const uint32_t voulue = Rencontres->Creer(r);
    r = R.Nouvelle(S, Bruno, sansVoeu);
    r.VoeuProfesseur = PasRencontre;
    const uint32_t nonVoulue = Rencontres->Creer(r);
    const uint32_t autreJour = R.Session(J(2018, 9, 13));

    EXPECT_FALSE(Q->ProfesseurAbsentPourSession(P, S)); // the session keeps absent teachers
    EXPECT_EQ(Q->RencontresDeProfesseurDansSession(sansVoeu, S), TableauCardinal({nonVoulue}));
    TypeSessionRencontre session = *Base->XiSessionRencontre->Get(S);
    session.SansProfesseurAbsent = true;
    Base->XiSessionRencontre->Modifier(S, session);
    // The next day's session gets the same setting, so that a false answer there comes from the
    // dates of the absence and not from the option being off.
    TypeSessionRencontre lendemain = *Base->XiSessionRencontre->Get(autreJour);
    lendemain.SansProfesseurAbsent = true;
    Base->XiSessionRencontre->Modifier(autreJour, lendemain);

    // P and sansVoeu are both absent all day; P's wish for a meeting keeps P out of the second
    // flag. A teacher without any absence and an unknown session give false twice.
    const struct {
        uint32_t Professeur, Session;
        bool Absent, SansVoeu;
    } cas[] = {{P, S, true, false},
               {sansVoeu, S, true, true},
               {present, S, false, false},
               {matin, S, false, false},
               {sansVoeu, autreJour, false, false},
               {sansVoeu, 999, false, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(Q->ProfesseurAbsentPourSession(c.Professeur, c.Session), c.Absent)
            << c.Professeur << ' ' << c.Session;
        EXPECT_EQ(Q->ProfesseurAbsentSansVoeu(c.Professeur, c.Session), c.SansVoeu)
            << c.Professeur << ' ' << c.Session;
    }
    // The effect on the lists: the wished meeting of an absent teacher stays, while the one
    // returned for sansVoeu before the option was set is now hidden.
    EXPECT_EQ(Q->RencontresDeProfesseurDansSession(P, S), TableauCardinal({voulue}));
    EXPECT_TRUE(Q->RencontresDeProfesseurDansSession(sansVoeu, S).isEmpty());
}

// Only a pupil with exactly two legal guardians is asked about: then whether one of the
// pupil's meetings has both of them, or a single one.
TEST_F(TRequetesRencontresEssai, UnOuDeuxResponsablesAuxRencontres) {
    const uint32_t mere = R.Responsable(), pere = R.Responsable(), seul = R.Responsable(),
                   tuteur = R.Responsable();
    R.Parente(Anne, mere, 1);
    R.Parente(Anne, pere, 2);
    R.Parente(Bruno, seul, 1);
    R.Parente(Bruno, tuteur, 0);
    // Two meetings for the same pupil, with different teachers, since the answers are worked out
    // meeting by meeting.
    const uint32_t mAnne = R.Rencontre(S, Anne, P),
                   autreAnne = R.Rencontre(S, Anne, R.Professeur());
    const uint32_t mBruno = R.Rencontre(S, Bruno, P);
    // Bruno's meeting has two people present but one legal guardian, so that counting attendants
    // instead of legal guardians would give a wrong answer below.
    R.Assister(mBruno, seul);
    R.Assister(mBruno, tuteur);
    const auto plusieurs = [&](uint32_t AEleve) {
        return Q->EleveARencontreAvecPlusieursResponsables(AEleve, S);
    };
    const auto unSeul = [&](uint32_t AEleve) {
        return Q->EleveARencontreAvecUnSeulResponsable(AEleve, S);
    };
    EXPECT_FALSE(plusieurs(Anne));
    EXPECT_FALSE(unSeul(Anne));
    R.Assister(mAnne, mere);
    EXPECT_FALSE(plusieurs(Anne));
    EXPECT_TRUE(unSeul(Anne));
    // With both guardians at mAnne, the second meeting still has nobody; a meeting without a
    // guardian is not one with a single guardian, so unSeul turns false.
    R.Assister(mAnne, pere);
    EXPECT_TRUE(plusieurs(Anne));
    EXPECT_FALSE(unSeul(Anne));
    // Now autreAnne has one guardian, which is enough for unSeul although mAnne has both.
    R.Assister(autreAnne, pere);
    EXPECT_TRUE(unSeul(Anne));
    // One legal guardian only: neither, whoever attends.
    EXPECT_FALSE(plusieurs(Bruno));
    EXPECT_FALSE(unSeul(Bruno));
    EXPECT_FALSE(plusieurs(Anne + 999));
    EXPECT_FALSE(Q->EleveARencontreAvecPlusieursResponsables(Anne, 999));
}
