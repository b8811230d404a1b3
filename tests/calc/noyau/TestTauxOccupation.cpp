#include "calc/noyau/TauxOccupation.h"

#include "calc/SessionRencontreEssai.h"
#include "calc/noyau/EcoleCalculEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/types/GenreArticleDispo.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using F = TypeFractionExacte;

struct TTauxEssai : TEcoleCalculEssai {
    // The day of that index gets these free half-days, made when the base has none.
    void DemiJourneesLibres(int32_t AIndice, TypeSetDemiJournee ALibres) {
        Construire([&] {
            if (const uint32_t n = Base->XiJourDeCycle->NumeroDIndice(AIndice)) {
                TypeJourDeCycle j = Base->XiJourDeCycle->GetExistant(n);
                j.DemiJourneesLibres = ALibres;
                Base->XiJourDeCycle->Modifier(n, j);
            } else {
                Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AIndice, false, ALibres, false, {}});
            }
        });
    }
    // The weight of each part, by part.
    std::map<uint32_t, int32_t> Poids(uint32_t AClasse) {
        TCardinalDynArray parties;
        std::vector<int32_t> poids;
        PoidsPartiesDeClasse(*Base, AClasse, parties, poids);
        EXPECT_EQ(size_t(parties.size()), poids.size());
        std::map<uint32_t, int32_t> r;
        for (qsizetype i = 0; i < parties.size() && size_t(i) < poids.size(); ++i)
            r[parties[i]] = poids[size_t(i)];
        return r;
    }
};

} // namespace

TEST(FractionExacte, NormaliseeSommeEtQuotient) {
    struct Cas {
        int64_t n, d;
        F attendue;
    };
    for (const Cas &c : {Cas{6, 8, {3, 4}}, Cas{3, -6, {-1, 2}}, Cas{-4, -8, {1, 2}},
                         Cas{0, 5, {0, 1}}, Cas{7, 0, {1, 0}}, Cas{5, 1, {5, 1}}})
        EXPECT_EQ(F::Creer(c.n, c.d), c.attendue) << c.n << "/" << c.d;
    EXPECT_EQ(SommeFractions(F::Creer(1, 2), F::Creer(1, 3)), F::Creer(5, 6));
    EXPECT_EQ(SommeFractions(F::Creer(1, 4), F::Creer(1, 4)), F::Creer(1, 2));
    EXPECT_EQ(QuotientFractions(F::Creer(1, 2), F::Creer(3, 4)), F::Creer(2, 3));
    // Dividing by nothing keeps a zero denominator; only the rate looks at it.
    EXPECT_EQ(QuotientFractions(F::Creer(1, 2), F::Creer(0, 1)).Denominateur, 0);
    EXPECT_EQ(PgcdExact(-12, 18), 6);
    EXPECT_EQ(PgcdExact(7, 0), 7);
}

TEST(FractionExacte, Taux) {
    constexpr int64_t grand = int64_t(1) << 62;
    struct Cas {
        F fraction;
        int32_t attendu;
    };
    for (const Cas &c :
         {Cas{F::Creer(7, 20), 35}, Cas{F::Creer(1, 3), 33}, Cas{F::Creer(-1, 3), -33},
          Cas{F::Creer(0, 4), 0}, Cas{F::Creer(5, 0), TauxSansDisponible},
          // 100 × n leaves 64 bits: the rate is still that of n / d.
          Cas{F::Creer(grand, grand + 1), 99}, Cas{F::Creer(grand, 1), TauxSansDisponible}})
        EXPECT_EQ(TauxDeFraction(c.fraction), c.attendu)
            << c.fraction.Numerateur << "/" << c.fraction.Denominateur;
}

TEST_F(TTauxEssai, PlacesLibresEtDemiJourneesTravaillees) {
    TParametresGrille &g = *Base->ParametresGrille;
    g.SetDebutDemiPension(4);
    g.SetFinDemiPension(6);
    const uint32_t ppj = g.GetPlacesParJour();
    const uint32_t jours = g.GetJoursOuvresParCycle();
    ASSERT_GE(jours, 5u);
    ASSERT_GE(ppj, 6u);
    EXPECT_EQ(PlacesLibresParSemaine(*Base), 0u);
    EXPECT_EQ(NombreDemiJourneesTravaillees(*Base), 2 * jours);

    DemiJourneesLibres(2, TypeSetDemiJournee{TypeDemiJournee::ApresMidi});
    EXPECT_EQ(PlacesLibresParSemaine(*Base), ppj - 6);
    EXPECT_EQ(NombreDemiJourneesTravaillees(*Base), 2 * jours - 1);

    DemiJourneesLibres(3, TypeSetDemiJournee{TypeDemiJournee::Matin});
    // A day free all day gives all its places, the half-board span included.
    DemiJourneesLibres(4, TypeSetDemiJournee{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi});
    EXPECT_EQ(PlacesLibresParSemaine(*Base), (ppj - 6) + 4 + ppj);
    EXPECT_EQ(NombreDemiJourneesTravaillees(*Base), 2 * jours - 4);
}

TEST_F(TTauxEssai, PoidsDesPartiesSelonLeursLiens) {
    uint32_t c = 0, a = 0, b = 0, seule = 0, p1 = 0, p2 = 0, p3 = 0;
    Construire([&] {
        c = Classe(u"6A"_s);
        a = Partie(c, u"A"_s);
        b = Partie(c, u"B"_s);
        seule = Classe(u"6B"_s);
    });
    EXPECT_EQ(Poids(seule), (std::map<uint32_t, int32_t>{}));
    // Without a link each part may meet the other: both halved.
    EXPECT_EQ(Poids(c), (std::map<uint32_t, int32_t>{{a, 2}, {b, 2}}));
    // A link is read from its first part only.
    Construire([&] {
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, a, b, false});
    });
    EXPECT_EQ(Poids(c), (std::map<uint32_t, int32_t>{{a, 1}, {b, 2}}));

    // Three parts, the second linked to the third: the first loses the more linked of the
    // two, the third keeps both since the first does not link to the second.
    Construire([&] {
        const uint32_t c3 = Classe(u"5A"_s);
        p1 = Partie(c3, u"P1"_s);
        p2 = Partie(c3, u"P2"_s);
        p3 = Partie(c3, u"P3"_s);
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, p2, p3, false});
        c = c3;
    });
    EXPECT_EQ(Poids(c), (std::map<uint32_t, int32_t>{{p1, 2}, {p2, 2}, {p3, 3}}));
}

namespace {

// A grid of 4 days of 5 places (20 a week) over a year of weeks 1 to 4.
struct TTopEssai : TTauxEssai {
    TypeDomaine Mois = Semaines(1, 4);

    void SetUp() override {
        SemainesAB(4);
        Annee(45901, 45901 + 7 * 4 - 3);
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetPlacesParSequence(1);
        g.SetSequencesParJour(5);
        for (int32_t i = 0; i < 7; ++i) g.SetJoursOuvres(i, i < 4);
        g.SetDebutDemiPension(2);
        g.SetFinDemiPension(3);
    }
    void Indisponible(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin,
                      TypeGenreDisponibilite AGenreDispo = GD_IndisponibiliteDure) {
        TypeDisponibilite d{};
        d.GenreArticle = GenreArticleDispoDeGenreRessource(AGenre);
        d.NumeroArticle = Base->RequetesDisponibilite->NumeroPorteurDisponibilite(AGenre, ANumero);
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.GenreDisponibilite = AGenreDispo;
        d.DomaineDisponibilite = DomainePlein;
        Base->XiDisponibilite->Creer(d);
    }
    // A course of the resource, of that period and state, at APlace over APotentiel.
    uint32_t CoursDe(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlace,
                     uint32_t ADuree = 1, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                     TypeEtatCours AEtat = Pose, TypeDomaine APotentiel = Semaines(1, 4)) {
        const uint32_t c = CreerCours(*Base, APotentiel, [&](TypeCours &r) {
            r.Duree = ADuree;
            r.Place = APlace;
            r.DomaineCours = APotentiel;
            r.Periode = APeriode;
            r.Etat = AEtat;
        });
        Lier(c, AGenre, ANumero);
        return c;
    }
    TypeFractionExacte Occupe(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AOptions,
                              TypeDomaine ADomaine, int32_t *ASurPause = nullptr) {
        int32_t surPause = 0;
        const TypeFractionExacte f =
            TempsOccupeRessource(*Base, ADomaine, AGenre, ANumero, AOptions, surPause);
        if (ASurPause) *ASurPause = surPause;
        return f;
    }
};

constexpr TypeGenreRessource GProfTaux = TypeGenreRessource::Professeur;

} // namespace

// Each course counts its duration per week of its potential weeks in the domain; a
// fortnightly course over a single week weighs as much as a weekly one there; father
// courses never count, unplaced ones only without the placed-only option.
TEST_F(TTopEssai, TempsOccupeSelonPeriodeEtEtat) {
    using P = TypeGenrePeriode;
    struct Cas {
        const char *Nom;
        P Periode;
        TypeEtatCours Etat;
        TypeDomaine Potentiel;
        uint8_t Options;
        TypeDomaine Domaine;
        F Attendu;
    };
    const TypeDomaine impaires = Semaines(1, 1) + Semaines(3, 3);
    const Cas cas[] = {
        {"hebdomadaire sur le mois", P::SemaineAB, Pose, Mois, 6, Mois, {2, 1}},
        {"quinzaine sur le mois", P::SemaineA, Pose, impaires, 6, Mois, {1, 2}},
        {"quinzaine sur sa seule semaine", P::SemaineA, Pose, impaires, 6, Semaines(1, 1), {2, 1}},
        {"hebdomadaire sur une semaine", P::SemaineAB, Pose, Mois, 6, Semaines(1, 1), {2, 1}},
        {"non placé, placés seuls", P::SemaineAB, APoser, Mois, 6, Mois, {0, 1}},
        {"non placé, tous", P::SemaineAB, APoser, Mois, 4, Mois, {2, 1}},
        {"imposé", P::SemaineAB, Impose, Mois, 6, Mois, {2, 1}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t prof = 0;
        Construire([&] {
            prof = Prof(QString::fromUtf8(c.Nom));
            CoursDe(GProfTaux, prof, 1, 2, c.Periode, c.Etat, c.Potentiel);
        });
        EXPECT_EQ(Occupe(GProfTaux, prof, c.Options, c.Domaine), c.Attendu);
    }
    uint32_t prof = 0;
    Construire([&] {
        prof = Prof(u"Pere"_s);
        const uint32_t pere = Pere(3, Mois);
        Lier(pere, GProfTaux, prof);
    });
    EXPECT_EQ(Occupe(GProfTaux, prof, 6, Mois), F::Creer(0, 1));
}

// A class adds each part's occupied time divided by the part's weight.
TEST_F(TTopEssai, TempsOccupeDeClasseAvecSesParties) {
    uint32_t c = 0, p1 = 0, p2 = 0;
    Construire([&] {
        c = Classe(u"6A"_s);
        p1 = Partie(c, u"P1"_s);
        p2 = Partie(c, u"P2"_s);
        CoursDe(TypeGenreRessource::Classe, c, 0);
        CoursDe(TypeGenreRessource::PartieDivision, p1, 1, 2);
        CoursDe(TypeGenreRessource::PartieDivision, p2, 3, 1);
    });
    // Both parts may meet: halved. 1 + 2/2 + 1/2.
    EXPECT_EQ(Occupe(TypeGenreRessource::Classe, c, 6, Mois), F::Creer(5, 2));
    Construire([&] {
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, p1, p2, false});
    });
    // P1 now counts whole: 1 + 2 + 1/2.
    EXPECT_EQ(Occupe(TypeGenreRessource::Classe, c, 6, Mois), F::Creer(7, 2));
}

// The rate over the places the resource can use: hard unavailabilities always take places,
// soft ones only when asked; a placed course lying in an unavailable place gives it back
// with option 4; a room standing for two has twice the places; nothing available is "XXX".
TEST_F(TTopEssai, TauxDesRessources) {
    struct Cas {
        const char *Nom;
        TypeGenreRessource Genre;
        uint32_t IndispoDures;   // places 0.. hard unavailable
        uint32_t IndispoSouples; // the next places soft unavailable
        uint32_t Cours;          // weekly courses of one place, from place 19 down
        uint8_t Options;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {"7 sur 20", GProfTaux, 0, 0, 7, 6, 35},
        {"1 sur 3", GProfTaux, 17, 0, 1, 6, 33},
        {"souples comptées", GProfTaux, 10, 7, 1, 6, 33},
        {"souples libres", GProfTaux, 10, 7, 1, 7, 10},
        {"tout indisponible", GProfTaux, 20, 0, 0, 6, TauxSansDisponible},
        {"tout indisponible, un cours rendu", GProfTaux, 20, 0, 1, 6, 100},
        {"tout indisponible, cours non rendu", GProfTaux, 20, 0, 1, 2, TauxSansDisponible},
        {"rien", GProfTaux, 0, 0, 0, 6, 0},
        {"salle double", TypeGenreRessource::Salle, 0, 0, 7, 6, 17},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t r = 0;
        Construire([&] {
            if (c.Genre == GProfTaux) {
                r = Prof(QString::fromUtf8(c.Nom));
            } else {
                r = Base->XiSalle->Creer(
                    TypeSalle{0, QString::fromUtf8(c.Nom), 2, 30, 0, false, {}, 0});
            }
            if (c.IndispoDures) Indisponible(c.Genre, r, 0, c.IndispoDures - 1);
            if (c.IndispoSouples)
                Indisponible(c.Genre, r, c.IndispoDures, c.IndispoDures + c.IndispoSouples - 1,
                             GD_IndisponibiliteSouple);
            for (uint32_t i = 0; i < c.Cours; ++i) CoursDe(c.Genre, r, 19 - i);
        });
        EXPECT_EQ(TOPRessource(*Base, c.Genre, r, c.Options, Mois), c.Attendu);
        EXPECT_EQ(TauxOccupationRessource(*Base, c.Genre, r, c.Options, Mois), c.Attendu);
    }
}

// The lunch break a resource is owed takes the window's length off each half-board day,
// except where its unavailabilities already cover the span; a course covering the whole
// window gives its length back.
TEST_F(TTopEssai, PauseDejeunerDansLeTempsDisponible) {
    TParametresGrille &g = *Base->ParametresGrille;
    g.SetActivationDemiPension(true);
    g.SetServiceDemiPensionActif(0, true);
    g.SetDebutServiceDemiPension(0, 2);
    g.SetFinServiceDemiPension(0, 3);
    uint32_t salle = 0;
    Construire([&] {
        Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 0, true, {}, false, {}});
        Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 1, false, {}, false, {}});
        salle = Salle(u"S1"_s);
    });
    struct Cas {
        const char *Nom;
        bool AuneDP;
        std::vector<std::pair<uint32_t, uint32_t>> Indisponibles;
        uint32_t PlaceCours; // 99: none
        int64_t Attendu;     // places per week
    };
    const Cas cas[] = {
        {"sans demi-pension", false, {}, 99, 20},
        {"pause due", true, {}, 99, 19},
        {"pause couverte par une indisponibilité", true, {{2, 2}}, 99, 19},
        {"span entier indisponible", true, {{2, 3}}, 99, 18},
        {"indisponible hors span", true, {{0, 0}}, 99, 18},
        {"cours sur la pause", true, {}, 2, 20},
        {"cours avant la pause", true, {}, 1, 19},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t prof = 0;
        Construire([&] {
            prof = Prof(QString::fromUtf8(c.Nom));
            if (c.AuneDP)
                Base->XiRelationRessourceJourDemiPension->Creer(
                    TypeRelationRessourceJourDemiPension{0, GProfTaux, prof,
                                                         Base->XiJourDeCycle->NumeroDIndice(0)});
            for (auto [debut, fin] : c.Indisponibles) Indisponible(GProfTaux, prof, debut, fin);
            if (c.PlaceCours != 99) CoursDe(GProfTaux, prof, c.PlaceCours);
        });
        EXPECT_EQ(DoitGarderPauseDejeuner(*Base, 0, GProfTaux, prof), c.AuneDP);
        EXPECT_FALSE(DoitGarderPauseDejeuner(*Base, 1, GProfTaux, prof));
        int32_t surPause = 0;
        Occupe(GProfTaux, prof, 6, Mois, &surPause);
        EXPECT_EQ(surPause, c.PlaceCours == 2 ? 1 : 0);
        EXPECT_EQ(TempsDisponibleRessource(*Base, Mois, GProfTaux, prof, 6, surPause),
                  F::Creer(c.Attendu, 1));
    }
    EXPECT_FALSE(DoitGarderPauseDejeuner(*Base, 0, TypeGenreRessource::Salle, salle));
}

// From the relations: every existing course over the weeks it is held; nothing available
// with nothing occupied is 0, with something "XXX"; an empty domain is "XXX".
TEST_F(TTopEssai, TauxParRelations) {
    uint32_t prof = 0, plein = 0, vide = 0;
    Construire([&] {
        prof = Prof(u"A"_s);
        const uint32_t hebdo = CoursDe(GProfTaux, prof, 0, 2, TypeGenrePeriode::SemaineAB, APoser);
        CoursDe(GProfTaux, prof, 5, 1, TypeGenrePeriode::SemaineAB, Pose, Semaines(1, 1));
        // Not held in week 2.
        Base->XiAnnulationCours->Creer(
            TypeAnnulationCours{0, hebdo, cacTemporaire, 0, Semaines(2, 2), 0, GIA_Utilisateur, 0});
        plein = Prof(u"B"_s);
        Indisponible(GProfTaux, plein, 0, 19);
        CoursDe(GProfTaux, plein, 3);
        vide = Prof(u"C"_s);
        Indisponible(GProfTaux, vide, 0, 19);
    });
    // (2 × 3 + 1) / 4 weeks over 20 places: 8.75 %.
    EXPECT_EQ(TempsOccupeRessourceParRelations(*Base, Mois, GProfTaux, prof), F::Creer(7, 4));
    EXPECT_EQ(TOPRessourceParRelations(*Base, GProfTaux, prof, Mois), 8);
    // Weeks past the year's end are not counted.
    EXPECT_EQ(TOPRessourceParRelations(*Base, GProfTaux, prof, Semaines(1, 8)), 8);
    EXPECT_EQ(TOPRessourceParRelations(*Base, GProfTaux, plein, Mois), TauxSansDisponible);
    EXPECT_EQ(TOPRessourceParRelations(*Base, GProfTaux, vide, Mois), 0);
    EXPECT_EQ(TOPRessourceParRelations(*Base, GProfTaux, prof, TypeDomaine()), TauxSansDisponible);
}

// A session of 40 places from 17:00: a place counts as unavailable once whether the session,
// the element or both mark it; a teacher's rate takes all its meetings of the session, a
// parent's the placed ones of the list up to the last index given.
TEST_F(TTauxEssai, TauxDesSessionsDeRencontres) {
    TOutilsRencontres outils{*Base};
    uint32_t session = 0, prof = 0, sansRencontre = 0, bloque = 0, parent = 0;
    std::vector<uint32_t> rencontres;
    Construire([&] {
        session = CreerSessionEssai(*Base, {1020, 40, 0, 0});
        prof = outils.Professeur();
        sansRencontre = outils.Professeur();
        bloque = outils.Professeur();
        parent = outils.Responsable();
        const auto rencontre = [&](uint32_t AProf, uint32_t APlace, uint32_t ADuree) {
            TypeRencontre r = outils.Nouvelle(session, outils.Eleve(), AProf);
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = APlace < 1440 ? Pose : APoser;
            return Base->XiRencontre->Creer(r);
        };
        rencontres = {rencontre(prof, 1020, 5), rencontre(bloque, 1025, 5),
                      rencontre(prof, 1440, 10)};
        CreerIndisponibiliteEssai(*Base, session, GR_Session, session, 1050, 1059);
        CreerIndisponibiliteEssai(*Base, session, GR_Professeur, prof, 1030, 1039);
        // Overlapping the session's own: counted once.
        CreerIndisponibiliteEssai(*Base, session, GR_Responsable, parent, 1045, 1054);
        CreerIndisponibiliteEssai(*Base, session, GR_Professeur, bloque, 1020, 1049);
    });
    EXPECT_EQ(PlacesIndisponiblesSessionRencontre(*Base, prof, GR_Professeur, session), 20u);
    EXPECT_EQ(PlacesIndisponiblesSessionRencontre(*Base, parent, GR_Responsable, session), 15u);
    EXPECT_EQ(PlacesIndisponiblesSessionRencontre(*Base, prof, GR_Professeur, 999), 0u);
    EXPECT_EQ(DureeRencontres(*Base, rencontres, 2), 10);
    EXPECT_EQ(DureeRencontres(*Base, rencontres, 0), 5);
    struct Cas {
        const char *Nom;
        int32_t Obtenu, Attendu;
    };
    const Cas cas[] = {
        // 15 minutes of meetings over 40 - 20 places.
        {"professeur", TOPSessionRencontre(*Base, session, prof), 75},
        {"professeur sans rencontre", TOPSessionRencontre(*Base, session, sansRencontre), 0},
        {"professeur indisponible partout", TOPSessionRencontre(*Base, session, bloque),
         TauxSansDisponible},
        {"session absente", TOPSessionRencontre(*Base, 999, prof), 0},
        // 10 placed minutes over 25 places, truncated.
        {"responsable", TOPRencontres(*Base, session, parent, rencontres, 2), 40},
        {"responsable, première seule", TOPRencontres(*Base, session, parent, rencontres, 0), 20},
        {"responsable, session absente", TOPRencontres(*Base, 999, parent, rencontres, 2), 0},
    };
    for (const Cas &c : cas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
}

// Over a council session of 20 places: the rates over what the unavailabilities and the
// hindering courses leave (the hindering courses inside the unavailabilities counted once),
// rounded; nothing left is "XXX"; without a session no value.
TEST_F(TTauxEssai, OccupationEtTauxDesParticipantsDeConseil) {
    uint32_t session = 0;
    Construire([&] { session = CreerSessionConseil(*Base, 45901, 45910); });
    const double place = Base->RequetesPlacesSessionConseil->DureePlaceDeSession(session);
    ASSERT_GT(place, 0.0);
    struct Cas {
        uint32_t B, A, C, D, E;
        int32_t TopTous, TopOblig;
    };
    const Cas cas[] = {
        {5, 0, 2, 0, 0, 25, 10},
        // 20 - 4 - 6 + 2 = 12 places left: 41.7 and 16.7 rounded.
        {5, 4, 2, 6, 2, 42, 17},
        {0, 10, 0, 10, 0, TauxSansDisponible, TauxSansDisponible},
        {1, 12, 0, 10, 1, TauxSansDisponible, TauxSansDisponible},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message()
                     << c.B << " " << c.A << " " << c.C << " " << c.D << " " << c.E);
        TypeDuree tous, oblig;
        int32_t topTous = 0, topOblig = 0;
        OccupationEtTOPParticipant(*Base, session, c.B, c.A, c.C, c.D, c.E, tous, oblig, topTous,
                                   topOblig);
        EXPECT_EQ(topTous, c.TopTous);
        EXPECT_EQ(topOblig, c.TopOblig);
        EXPECT_DOUBLE_EQ(tous.Valeur, (c.D + c.B) * place);
        EXPECT_DOUBLE_EQ(oblig.Valeur, (c.D + c.C) * place);
    }
    for (uint32_t absente : {0u, 999u}) {
        TypeDuree tous, oblig;
        int32_t topTous = 0, topOblig = 0;
        OccupationEtTOPParticipant(*Base, absente, 1, 0, 1, 0, 0, tous, oblig, topTous, topOblig);
        EXPECT_TRUE(tous.EstIndefinie() && oblig.EstIndefinie()) << absente;
        EXPECT_EQ(topTous, TauxSansValeur);
        EXPECT_EQ(topOblig, TauxSansValeur);
    }
}

// A room standing for several counts the courses of its member rooms, of its member groups
// and of their rooms, each course once, over its occurrences' places; a room alone counts
// only its own.
TEST_F(TTopEssai, TauxParRelationsDUnGroupeDeSalles) {
    uint32_t groupe = 0, s1 = 0;
    Construire([&] {
        const auto salle = [&](const QString &ANom, int32_t AOccurrences) {
            return Base->XiSalle->Creer(TypeSalle{0, ANom, AOccurrences, 30, 0, false, {}, 0});
        };
        groupe = salle(u"G"_s, 2);
        s1 = salle(u"S1"_s, 1);
        const uint32_t sousGroupe = salle(u"SG"_s, 2), s3 = salle(u"S3"_s, 1);
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, s1, 1});
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, sousGroupe, 2});
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, sousGroupe, s3, 1});
        const uint32_t partage = CoursDe(TypeGenreRessource::Salle, groupe, 0);
        Lier(partage, TypeGenreRessource::Salle, s1);
        CoursDe(TypeGenreRessource::Salle, s1, 1, 2);
        CoursDe(TypeGenreRessource::Salle, s3, 4);
    });
    // 1 shared + 2 + 1 places a week.
    EXPECT_EQ(TempsOccupeRessourceParRelations(*Base, Mois, TypeGenreRessource::Salle, groupe),
              F::Creer(4, 1));
    EXPECT_EQ(TOPRessourceParRelations(*Base, TypeGenreRessource::Salle, groupe, Mois), 10);
    EXPECT_EQ(TempsOccupeRessourceParRelations(*Base, Mois, TypeGenreRessource::Salle, s1),
              F::Creer(3, 1));
    EXPECT_EQ(TOPRessourceParRelations(*Base, TypeGenreRessource::Salle, s1, Mois), 15);
}
