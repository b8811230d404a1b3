#include "calc/rencontres/ContraintesRencontre.h"
#include "calc/rencontres/JeuDeContraintesRencontres.h"

#include "calc/noyau/ValeursPlaces.h"

#include "calc/SessionRencontreEssai.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/types/GenreRencontre.h"
#include "school/types/OptionsCalcul.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A session from 17:00 for two hours; the evaluated meeting M of pupil E with teacher P,
// attended by guardian R.
struct TEssaiContraintesRencontres : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    uint32_t Session = 0, P = 0, E = 0, R = 0, M = 0;
    std::unique_ptr<TJeuDeContraintesRencontres> Jeu;
    TValeursPlaces Valeurs{InfoGrilleRencontres()};

    void SetUp() override {
        Session = CreerSession(1020, 120, 0, 0);
        P = Outils.Professeur();
        E = Outils.Eleve();
        R = Outils.Responsable();
        M = Outils.Rencontre(Session, E, P);
        Outils.Assister(M, R);
        Jeu = CreerJeuDeContraintesRencontres(*Base);
    }
    uint32_t CreerSession(uint32_t ADebut, uint32_t ADuree, uint32_t AEcartProfs,
                          uint32_t AEcartResponsables) {
        return CreerSessionEssai(*Base, {ADebut, ADuree, AEcartProfs, AEcartResponsables});
    }
    void Ecarts(uint32_t AProfs, uint32_t AResponsables) {
        TypeSessionRencontre s = Base->XiSessionRencontre->GetExistant(Session);
        s.DureeInterRencontresProfesseurs = AProfs;
        s.DureeInterRencontresResponsables = AResponsables;
        Base->XiSessionRencontre->Modifier(Session, s);
    }
    // A meeting of another pupil with AProfesseur, placed.
    uint32_t Cousine(uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat,
                     uint32_t ASession = 0) {
        TypeRencontre r =
            Outils.Nouvelle(ASession ? ASession : Session, Outils.Eleve(), AProfesseur);
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = AEtat;
        return Base->XiRencontre->Creer(r);
    }
    uint32_t Indisponible(TypeGenreRencontre AGenre, uint32_t AElement, uint32_t ADebut,
                          uint32_t AFin) {
        return CreerIndisponibiliteEssai(*Base, Session, AGenre, AElement, ADebut, AFin);
    }
    void Appliquer(uint32_t ADuree, const TRappelGene &ARappel = {},
                   const TypeDiagnostics &AFiltre = {}) {
        Jeu->AppliquerContraintesRencontreNumero(M, ADuree, ARappel, nullptr, AFiltre, Valeurs);
    }
    // The session's impossible starts, as ranges.
    std::vector<std::pair<uint32_t, uint32_t>> Interdites() const {
        std::vector<std::pair<uint32_t, uint32_t>> r;
        for (uint32_t p = 1020; p < 1140; ++p) {
            if (Valeurs.Possible(1, int32_t(p))) continue;
            if (!r.empty() && r.back().second + 1 == p)
                r.back().second = p;
            else
                r.emplace_back(p, p);
        }
        return r;
    }
};

using Plages = std::vector<std::pair<uint32_t, uint32_t>>;

// The session's end and its clock hours, for a 20-minute and a 1-minute meeting.
TEST_F(TEssaiContraintesRencontres, FinDeSessionEtHeures) {
    Appliquer(20);
    EXPECT_EQ(Interdites(), (Plages{{1061, 1079}, {1121, 1139}}));
    Appliquer(1);
    EXPECT_EQ(Interdites(), Plages{});
    EXPECT_EQ(Jeu->Contraintes(ncContrainteDeCours).size(), 3u);
    EXPECT_EQ(Jeu->Contraintes(ncContrainteDeCousin).size(), 3u);
}

// The unavailabilities of the session, the teacher and the guardian each forbid every start
// that covers them; a row of another element or another genre adds nothing, and the filter
// skips the resource's hard ones.
TEST_F(TEssaiContraintesRencontres, Indisponibilites) {
    struct Cas {
        const char *nom;
        TypeGenreRencontre genre;
        int element; // 0 session, 1 teacher, 2 guardian, 3 another guardian
        bool filtrer;
        Plages attendu;
    };
    const Cas cas[] = {
        {"session", GR_Session, 0, false, {{1041, 1054}}},
        {"session filtrée", GR_Session, 0, true, {{1041, 1054}}},
        {"professeur", GR_Professeur, 1, false, {{1041, 1054}}},
        {"professeur filtré", GR_Professeur, 1, true, {}},
        {"responsable", GR_Responsable, 2, false, {{1041, 1054}}},
        {"autre responsable", GR_Responsable, 3, false, {}},
        {"genre du professeur pour le responsable", GR_Professeur, 2, false, {}},
    };
    for (const Cas &c : cas) {
        const uint32_t elements[] = {Session, P, R, Outils.Responsable()};
        const uint32_t ligne = Indisponible(c.genre, elements[c.element], 1050, 1054);
        Appliquer(10, {},
                  c.filtrer ? TypeDiagnostics{DiagIndisponibiliteDureRessource}
                            : TypeDiagnostics{});
        // 10 minutes: the starts 1071 to 1079 straddle 18:00 and 1131 to 1139 run past the end.
        Plages attendu = c.attendu;
        attendu.emplace_back(1071, 1079);
        attendu.emplace_back(1131, 1139);
        std::sort(attendu.begin(), attendu.end());
        Plages net;
        for (auto pl : attendu)
            if (!net.empty() && pl.first <= net.back().second + 1)
                net.back().second = std::max(net.back().second, pl.second);
            else
                net.push_back(pl);
        EXPECT_EQ(Interdites(), net) << c.nom;
        Base->XiDisponibiliteRencontre->Supprimer({ligne});
    }
}

// A teacher's placed meetings of the session forbid the overlapping starts; a meeting not
// placed or of another session does not; a callback that accepts a cousin turns the
// prohibition into its value, a locked cousin included.
TEST_F(TEssaiContraintesRencontres, NonSimultaneite) {
    const uint32_t autre = CreerSession(1020, 120, 0, 0);
    struct Cas {
        const char *nom;
        TypeEtatCours etat;
        bool autreSession;
        bool rappel;
        Plages attendu;
    };
    const Cas cas[] = {
        {"posée", Pose, false, false, {{1026, 1034}}},
        {"verrouillée", Impose, false, false, {{1026, 1034}}},
        {"à poser", APoser, false, false, {}},
        {"autre session", Pose, true, false, {}},
        {"verrouillée acceptée", Impose, false, true, {}},
    };
    for (const Cas &c : cas) {
        const uint32_t cousine = Cousine(P, 1030, 5, c.etat, c.autreSession ? autre : 0);
        std::vector<uint32_t> appels;
        const TRappelGene rappel = [&](uint32_t ACousin, uint32_t ARencontre, int32_t &AValeur) {
            appels.push_back(ACousin);
            EXPECT_EQ(ARencontre, M);
            AValeur = -7;
            return true;
        };
        Appliquer(5, c.rappel ? rappel : TRappelGene());
        Plages attendu = c.attendu;
        attendu.emplace_back(1076, 1079);
        attendu.emplace_back(1136, 1139);
        EXPECT_EQ(Interdites(), attendu) << c.nom;
        if (c.rappel) {
            EXPECT_EQ(appels, std::vector<uint32_t>{cousine});
            EXPECT_EQ(Valeurs.GetValeur(1, 1026), -7) << c.nom;
        }
        Base->XiRencontre->Supprimer({cousine});
    }
}

// The gap between two meetings of one teacher: the starts within the gap before and after a
// cousin are forbidden, none with a gap of 0; the guardians' gap does not apply to him.
TEST_F(TEssaiContraintesRencontres, Succession) {
    struct Cas {
        uint32_t ecartProfs, ecartResponsables;
        Plages attendu;
    };
    // Besides the cousin's own 1051 to 1069, the starts 1071 to 1079 straddle 18:00 and 1131
    // to 1139 run past the end.
    const Cas cas[] = {
        {0, 0, {{1051, 1069}, {1071, 1079}, {1131, 1139}}},
        {5, 0, {{1046, 1079}, {1131, 1139}}},
        {0, 5, {{1051, 1069}, {1071, 1079}, {1131, 1139}}},
        // The gap before the cousin stops at the session's start.
        {40, 0, {{1020, 1109}, {1131, 1139}}},
    };
    Cousine(P, 1060, 10, Pose);
    for (const Cas &c : cas) {
        Ecarts(c.ecartProfs, c.ecartResponsables);
        Appliquer(10);
        EXPECT_EQ(Interdites(), c.attendu) << c.ecartProfs << ' ' << c.ecartResponsables;
    }
}

// The values that keep a teacher's meetings together: a start further from his meetings
// scores lower, one that exactly fills a hole scores 0, the grouping option weighs more.
TEST_F(TEssaiContraintesRencontres, Qualite) {
    const TCardinalDynArray cousines{Cousine(P, 1040, 10, Pose), Cousine(P, 1070, 10, Impose)};
    struct Cas {
        uint32_t place;
        int32_t sansRegroupement, avecRegroupement;
    };
    // Duration 10: the free starts between the two meetings are 1050 to 1060.
    const Cas cas[] = {
        {1030, -50, -300}, {1020, -100, -600}, {1050, -10, -10},  {1055, -15, -15},
        {1060, -10, -10},  {1080, -50, -300},  {1085, -75, -450},
    };
    for (bool regroupement : {false, true}) {
        Base->ParametresCalculateur->SetRegroupementRencontres(
            regroupement ? TypeRegroupementRencontre{rrProfs} : TypeRegroupementRencontre{});
        Appliquer(10);
        for (const Cas &c : cas)
            EXPECT_EQ(Valeurs.GetValeur(1, int32_t(c.place)),
                      regroupement ? c.avecRegroupement : c.sansRegroupement)
                << c.place << ' ' << regroupement;
    }
    // A hole of exactly one start between 1050 and 1060.
    Base->XiRencontre->Supprimer({cousines[1]});
    Cousine(P, 1060, 10, Pose);
    Base->ParametresCalculateur->SetRegroupementRencontres(TypeRegroupementRencontre{});
    Appliquer(10);
    EXPECT_EQ(Valeurs.GetValeur(1, 1050), 0);
    EXPECT_TRUE(Valeurs.Possible(1, 1050));
}

} // namespace
