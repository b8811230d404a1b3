#include "school/stages/RequetesAbsenceRepas.h"

#include "school/requetes/ElevesEssai.h"

#include "school/HorlogeEssai.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/eleves/RegimeEleve.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/DatesStage.h"
#include "school/stages/GenreNatureStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/GenreRessource.h"
#include "school/types/PositionPlage.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/ControleDemiPension.h"
#include "school/viescolaire/EtatAbsenceRepas.h"
#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"
#include "school/viescolaire/PresenceEleveRepas.h"
#include "school/viescolaire/ProgrammationSanction.h"
#include "school/viescolaire/Sanction.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
using GR = TypeGenreRessource;
const TypeSetEtatAbsenceRepas Aucun{}, Prevue{EAR_Prevue}, Effective{EAR_Effective},
    Validee{EAR_Validee}, PrevueEffective{EAR_Prevue, EAR_Effective},
    Tous{EAR_Prevue, EAR_Effective, EAR_Validee};

TDateTime H(int32_t AHeure, int32_t AMinute = 0) { return (AHeure * 60 + AMinute) / 1440.0; }

// The three-week school of ElevesEssai (Monday 3 to Friday 21 September 2018), ten one-hour
// places a day from 08:00, the afternoon from the fifth (12:00): a year place is 10 × the
// days since Monday 3 plus the slot. Lunch is met by slots 3 to 5, dinner by slot 9. The
// present moment is the Sunday before the year's second week unless a test moves it.
struct TRequetesAbsenceRepasEssai : TElevesEssai {
    TRequetesAbsenceRepas &R = *Base->RequetesAbsenceRepas;
    TParametresConfiguration &Configuration = *Base->ParametresConfiguration;
    THorlogeEssai Horloge{J(2018, 9, 9) + H(12)};
    const TDateTime Lundi = J(2018, 9, 10), Mardi = J(2018, 9, 11), Mercredi = J(2018, 9, 12);
    uint32_t MotifMaladie = 0, MotifSortie = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        Base->ParametresGrille->SetPlaceDemiJourneeAbsence(4);
        Base->LibellesHorairesEssai();
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = u"Motif non encore connu"_s;
        MotifMaladie = Base->XiMotifAbsenceEleve->Creer(m);
        TypeMotifAbsenceRessource r{};
        r.Libelle = u"Sortie"_s;
        r.OrigineCreation = OCMAR_Utilisateur;
        for (const GR g : {GR::Classe, GR::Groupe, GR::PartieDivision})
            r.StatutMotif[int(g)] = smAbsEleve;
        MotifSortie = Base->XiMotifAbsenceRessource->Creer(r);
    }

    uint32_t P(TDateTime ADate, uint32_t ASlot) {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate)) + ASlot;
    }
    uint32_t AbsenceRepas(uint32_t AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi,
                          TypeSetEtatAbsenceRepas ASoir, bool AReglee = false) {
        TypeAbsenceRepas r;
        Base->XiAbsenceRepas->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.DateRepas = ADate;
        r.GenreAbsenceRepas = {AMidi, ASoir};
        r.Reglee = AReglee;
        return Base->XiAbsenceRepas->Creer(r);
    }
    uint32_t Presence(uint32_t AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi,
                      TypeSetEtatAbsenceRepas ASoir) {
        return Base->XiPresenceEleveRepas->Creer(
            TypePresenceEleveRepas{0, AEleve, ADate, {AMidi, ASoir}});
    }
    uint32_t AbsenceEleve(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        return Base->XiAbsenceEleve->Creer(r);
    }
    uint32_t AbsenceRessource(GR AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin,
                              TypeRepasEleve ARepas = {}) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMotif = MotifSortie;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.RepasPrevus = ARepas;
        return Base->XiAbsenceRessource->Creer(r);
    }
    uint32_t Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
        Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
        TypeSessionDeStage session;
        Base->XiSessionDeStage->ValeursParDefautDe(session);
        session.Libelle = u"Septembre"_s;
        TypeStage stage;
        Base->XiStage->ValeursParDefautDe(stage);
        stage.NumeroEleve = AEleve;
        stage.NumeroSessionDeStage = Base->XiSessionDeStage->Creer(session);
        const uint32_t s = Base->XiStage->Creer(stage);
        Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, s, ADebut, AFin});
        return s;
    }
    void Verrouiller(TDateTime ADate, TypeGenreRepasEleve ARepas) {
        TypeControleDemiPension r{};
        r.Date = ADate;
        r.Verrouille[size_t(ARepas)] = true;
        Base->XiControleDemiPension->Creer(r);
    }
    uint32_t Regime(const QString &ALibelle, TypeRepasEleve ARepas) {
        return Base->XiRegimeEleve->Creer(
            TypeRegimeEleve{0, ALibelle, ALibelle, ARepas, false, {}});
    }

    // A sanction of the genre programmed from ADebut to AFin.
    uint32_t Sanction(uint32_t AEleve, TypeGenreSanction AGenre, TDateTime ADebut, TDateTime AFin) {
        TypeNatureSanction n;
        Base->XiNatureSanction->ValeursParDefautDe(n);
        n.OrigineCreation = TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
        n.Libelle = u"Nature %1"_s.arg(Base->XiNatureSanction->NombreArticles());
        n.GenreSanction = AGenre;
        TypeSanction r;
        Base->XiSanction->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroNatureSanction = Base->XiNatureSanction->Creer(n);
        r.DateDemande = ADebut;
        r.NombreDeJours = float(AFin - ADebut + 1);
        const uint32_t s = Base->XiSanction->Creer(r);
        Base->XiProgrammationSanction->Creer(TypeProgrammationSanction{0, s, ADebut, AFin});
        return s;
    }

    // The answer of EtatRepasEleve with its out values.
    struct TEtat {
        TypeSetEtatAbsenceRepas Etats;
        uint32_t AbsenceRepas;
        uint8_t Cause;
        uint32_t Numero;
    };
    TEtat Etat(uint32_t AEleve, TDateTime ADate, TypeGenreRepasEleve ARepas,
               TypeSetEtatAbsenceRepas AFiltre = {}) {
        TEtat e{};
        e.Etats =
            R.EtatRepasEleve(AEleve, ADate, ARepas, AFiltre, e.AbsenceRepas, e.Cause, e.Numero);
        return e;
    }
};
} // namespace

TEST_F(TRequetesAbsenceRepasEssai, PlaceDuRepas) {
    EXPECT_EQ(R.PlaceDuRepasDansJour(Lundi, RepasMidi), 4u);
    EXPECT_EQ(R.PlaceDuRepasDansJour(Lundi + H(15), RepasSoir), 9u);
}

// Whether a meal can still be entered, by the present moment and the configuration.
TEST_F(TRequetesAbsenceRepasEssai, SaisieOuverte) {
    struct Cas {
        const char *Nom;
        TDateTime Maintenant, Date;
        TypeGenreRepasEleve Repas;
        bool Activation; // the configuration's activation of the meal, limit 10:00
        bool Ouverte;
    };
    const Cas cas[] = {
        // Before the year every meal is open, also of a past day; after it none is.
        {"avant l'année, jour passé", J(2018, 8, 20), J(2018, 8, 1), RepasMidi, false, true},
        {"avant l'année, pendant", J(2018, 8, 20), Mardi, RepasSoir, true, true},
        {"après l'année", J(2018, 9, 24) + H(9), J(2018, 9, 30), RepasMidi, false, false},
        {"jour suivant", Lundi + H(20), Mardi, RepasMidi, false, true},
        {"jour passé", Mardi + H(7), Lundi, RepasSoir, false, false},
        // Today without activation: dinner all day, lunch while the place is in the morning.
        {"soir, tard", Mardi + H(21, 30), Mardi + H(18), RepasSoir, false, true},
        {"midi, 11:59", Mardi + H(11, 59), Mardi, RepasMidi, false, true},
        {"midi, 12:00", Mardi + H(12), Mardi, RepasMidi, false, false},
        // With activation, up to the limit itself.
        {"activé, 10:00", Mardi + H(10), Mardi, RepasMidi, true, true},
        {"activé, 10:01", Mardi + H(10, 1), Mardi, RepasMidi, true, false},
        {"activé, soir 10:01", Mardi + H(10, 1), Mardi, RepasSoir, true, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Horloge.Regler(c.Maintenant);
        Configuration.SetActivationGestionDemiPension(c.Repas, c.Activation);
        Configuration.SetHeureLimitePriseEnCompteAbsenceDemiPension(c.Repas, H(10));
        EXPECT_EQ(R.SaisieRepasOuverte(c.Date, c.Repas), c.Ouverte);
    }
}

TEST_F(TRequetesAbsenceRepasEssai, RepasModifiable) {
    Horloge.Regler(J(2018, 8, 20));
    EXPECT_TRUE(R.RepasModifiable(RepasMidi, Mardi));
    // Open for entry before the year, but past the year's last day.
    EXPECT_TRUE(R.SaisieRepasOuverte(J(2018, 9, 24), RepasMidi));
    EXPECT_FALSE(R.RepasModifiable(RepasMidi, J(2018, 9, 24)));
    // The day's check locks one meal; its time of day does not matter.
    Verrouiller(Mardi, RepasMidi);
    EXPECT_FALSE(R.RepasModifiable(RepasMidi, Mardi + H(9)));
    EXPECT_TRUE(R.RepasModifiable(RepasSoir, Mardi));
}

TEST_F(TRequetesAbsenceRepasEssai, SelonReglement) {
    const uint32_t a = AbsenceRepas(Anne, Lundi, Validee, Aucun, true);
    const uint32_t b = AbsenceRepas(Anne, Mardi, Prevue, Validee, false);
    const uint32_t c = AbsenceRepas(Anne, Mercredi, PrevueEffective, Aucun, true);
    AbsenceRepas(Bruno, Mardi, Validee, Validee);
    AbsenceRepas(Anne, J(2018, 9, 14), Validee, Aucun);
    struct Cas {
        TypeRepasEleve Repas;
        uint8_t Reglement;
        TCardinalDynArray Attendu;
    };
    const Cas cas[] = {
        {{}, ReglementTous, {a, b, c}},
        {{}, ReglementRegles, {a, c}},
        {{}, ReglementNonRegles, {b}},
        {{RepasMidi}, ReglementTous, {a}},
        {{RepasSoir}, ReglementTous, {b}},
        {{RepasMidi, RepasSoir}, ReglementTous, {a, b}},
        {{RepasMidi, RepasSoir}, ReglementRegles, {a}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(int(k.Reglement));
        EXPECT_EQ(
            R.AbsencesRepasDeLEleveSelonReglement(Anne, Lundi, Mercredi, k.Repas, k.Reglement),
            k.Attendu);
    }
}

TEST_F(TRequetesAbsenceRepasEssai, PrevuesModifiables) {
    AbsenceRepas(Anne, Lundi, Prevue, Prevue);
    const uint32_t mardi = AbsenceRepas(Anne, Mardi, Prevue, Aucun);
    const uint32_t mercredi = AbsenceRepas(Anne, Mercredi, Prevue, Prevue);
    EXPECT_EQ(R.AbsencesRepasPrevuesModifiables(Anne, RepasMidi, Mardi),
              (TCardinalDynArray{mardi, mercredi}));
    EXPECT_EQ(R.AbsencesRepasPrevuesModifiables(Anne, RepasSoir, Mardi),
              (TCardinalDynArray{mercredi}));
    // A locked meal gives none, also of the later days that are not locked.
    Verrouiller(Mardi, RepasMidi);
    EXPECT_TRUE(R.AbsencesRepasPrevuesModifiables(Anne, RepasMidi, Mardi).isEmpty());
    EXPECT_EQ(R.AbsencesRepasPrevuesModifiables(Anne, RepasSoir, Mardi),
              (TCardinalDynArray{mercredi}));
}

// Expected absences on the meals a regime lacks, by day of the grid week.
TEST_F(TRequetesAbsenceRepasEssai, HorsRegime) {
    ASSERT_EQ(Base->ParametresGrille->IndiceJourDeDate(Lundi), 0);
    const uint32_t midi = Regime(u"Demi-pensionnaire"_s, {RepasMidi}),
                   complet = Regime(u"Interne"_s, {RepasMidi, RepasSoir}),
                   aucun = Regime(u"Externe"_s, {});
    // Anne: lunch on Wednesday; Bruno: dinner on Tuesday; Chloé: lunch on Saturday.
    AbsenceRepas(Anne, Mercredi, Prevue, Aucun);
    AbsenceRepas(Bruno, Mardi, Aucun, Prevue);
    AbsenceRepas(Chloe, J(2018, 9, 15), Prevue, Aucun);

    EXPECT_TRUE(R.AAbsenceRepasPrevueLeJour(Anne, 2, {}, Lundi));
    EXPECT_FALSE(R.AAbsenceRepasPrevueLeJour(Anne, 2, {RepasMidi}, Lundi));
    EXPECT_FALSE(R.AAbsenceRepasPrevueLeJour(Anne, 1, {}, Lundi));
    EXPECT_FALSE(R.AAbsenceRepasPrevueLeJour(Anne, 2, {}, J(2018, 9, 13)));

    struct Cas {
        uint32_t Eleve, Regime;
        bool Attendu;
    };
    const Cas cas[] = {
        {Anne, midi, false},    {Anne, aucun, true},     {Anne, 0, true},
        {Bruno, midi, true},    {Chloe, midi, true}, // a day not worked keeps no meal
        {Anne, complet, false}, {Bruno, complet, false}, {Chloe, complet, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << c.Eleve << " " << c.Regime);
        EXPECT_EQ(R.AAbsencesRepasPrevuesHorsRegime(c.Eleve, c.Regime, Lundi), c.Attendu);
    }
    // A two-meal regime answers before any absence is read: a locked Saturday would
    // otherwise hide Chloé's absence, and here changes nothing.
    Verrouiller(Lundi, RepasMidi);
    EXPECT_FALSE(R.AAbsencesRepasPrevuesHorsRegime(Chloe, midi, Lundi));
    EXPECT_FALSE(R.AAbsencesRepasPrevuesHorsRegime(Chloe, complet, Lundi));
}

// The pupil's own absence or internship explains a missed meal, and the stored states stand.
TEST_F(TRequetesAbsenceRepasEssai, EtatParAbsenceOuStage) {
    const uint32_t repas = AbsenceRepas(Anne, Mardi, {EAR_Prevue, EAR_Validee}, Validee);
    const uint32_t matin = AbsenceEleve(Anne, P(Mardi, 0), P(Mardi, 3));
    TEtat e = Etat(Anne, Mardi + H(11), RepasMidi);
    EXPECT_EQ(e.AbsenceRepas, repas);
    EXPECT_EQ(e.Cause, CauseRepasAbsenceEleve);
    EXPECT_EQ(e.Numero, matin);
    EXPECT_EQ(e.Etats, (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}));
    // The morning does not reach dinner: the row stands alone and loses its expected state.
    e = Etat(Anne, Mardi, RepasSoir);
    EXPECT_EQ(e.Cause, CauseRepasAbsenceRepas);
    EXPECT_EQ(e.Numero, repas);
    EXPECT_EQ(e.Etats, Validee);
    // An absence ending at the place before the split still meets lunch; one starting two
    // places after the split does not.
    AbsenceEleve(Bruno, P(Mardi, 0), P(Mardi, 3));
    EXPECT_EQ(Etat(Bruno, Mardi, RepasMidi).Cause, CauseRepasAbsenceEleve);
    AbsenceEleve(David, P(Mardi, 6), P(Mardi, 9));
    e = Etat(David, Mardi, RepasMidi);
    EXPECT_EQ(e.Cause, CauseRepasAucune);
    EXPECT_EQ(e.Etats, Aucun);
    EXPECT_EQ(Etat(David, Mardi, RepasSoir).Cause, CauseRepasAbsenceEleve);

    const uint32_t stage = Stage(Chloe, Lundi, Mercredi);
    e = Etat(Chloe, Mardi + H(19), RepasSoir);
    EXPECT_EQ(e.Cause, CauseRepasStage);
    EXPECT_EQ(e.Numero, stage);
    EXPECT_EQ(Etat(Chloe, J(2018, 9, 13), RepasSoir).Cause, CauseRepasAucune);
}

// Absences of the pupil's group, class or part over the meal, and what a presence row says.
TEST_F(TRequetesAbsenceRepasEssai, EtatParAbsenceDeRessource) {
    // 6A on Tuesday morning: the meal kept, then not.
    AbsenceRessource(GR::Classe, A, P(Mardi, 0), P(Mardi, 4), {RepasMidi});
    TEtat e = Etat(Anne, Mardi, RepasMidi);
    EXPECT_EQ(e.Cause, CauseRepasAucune);
    EXPECT_EQ(e.Etats, Aucun);
    EXPECT_EQ(Etat(Anne, Mardi, RepasSoir).Cause, CauseRepasAucune);

    const uint32_t classe = AbsenceRessource(GR::Classe, A, P(Mercredi, 2), P(Mercredi, 9));
    e = Etat(Anne, Mercredi, RepasMidi);
    EXPECT_EQ(e.Cause, CauseRepasAbsenceClasse);
    EXPECT_EQ(e.Numero, classe);
    EXPECT_EQ(e.Etats, PrevueEffective);
    // Through the part A1, through the group G; the group comes first.
    const uint32_t partie = AbsenceRessource(GR::PartieDivision, A1, P(Lundi, 9), P(Lundi, 9));
    e = Etat(Anne, Lundi, RepasSoir);
    EXPECT_EQ(e.Cause, CauseRepasAbsencePartie);
    EXPECT_EQ(e.Numero, partie);
    const uint32_t groupe = AbsenceRessource(GR::Groupe, G, P(Mercredi, 5), P(Mercredi, 5));
    e = Etat(Anne, Mercredi, RepasMidi);
    EXPECT_EQ(e.Cause, CauseRepasAbsenceGroupe);
    EXPECT_EQ(e.Numero, groupe);
    // David joins 6A only from Monday 17.
    EXPECT_EQ(Etat(David, Mercredi, RepasMidi).Cause, CauseRepasAucune);

    // A presence row expecting the pupil keeps him at the meal; one holding other states
    // takes them off the answer.
    Presence(Anne, Mercredi, Prevue, Aucun);
    AbsenceRepas(Anne, Mercredi, Tous, Aucun);
    e = Etat(Anne, Mercredi, RepasMidi);
    EXPECT_EQ(e.Cause, CauseRepasAbsenceRepas);
    EXPECT_EQ(e.Etats, Validee);
    Presence(Anne, Lundi, Aucun, Effective);
    AbsenceRepas(Anne, Lundi, Aucun, Tous);
    e = Etat(Anne, Lundi, RepasSoir);
    EXPECT_EQ(e.Cause, CauseRepasAbsencePartie);
    EXPECT_EQ(e.Etats, (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}));

    // Once the entry is closed, a resource absence no longer explains anything.
    Horloge.Regler(J(2018, 9, 14));
    e = Etat(Anne, Lundi, RepasSoir);
    EXPECT_EQ(e.Cause, CauseRepasAbsenceRepas);
    EXPECT_EQ(e.Etats, Validee);
}

TEST_F(TRequetesAbsenceRepasEssai, EtatSelonFiltre) {
    const uint32_t repas = AbsenceRepas(Anne, Mardi, Validee, Prevue);
    TEtat e = Etat(Anne, Mardi, RepasMidi, PrevueEffective);
    EXPECT_EQ(e.AbsenceRepas, 0u);
    EXPECT_EQ(e.Cause, CauseRepasAucune);
    EXPECT_EQ(e.Etats, Aucun);
    e = Etat(Anne, Mardi + H(18), RepasSoir, PrevueEffective);
    EXPECT_EQ(e.AbsenceRepas, repas);
    EXPECT_EQ(e.Cause, CauseRepasAbsenceRepas);
    EXPECT_EQ(Etat(Anne, Mardi, RepasMidi).AbsenceRepas, repas);
}

// A sanction excluding the pupil explains the meal of a pupil with a meal-absence row only.
TEST_F(TRequetesAbsenceRepasEssai, EtatParSanction) {
    const uint32_t exclusion = Sanction(Anne, GS_ExclusionTemporaireEtablissement, Mardi, Mardi);
    const uint32_t repas = AbsenceRepas(Anne, Mardi, Prevue, Aucun);
    EXPECT_EQ(R.SanctionPendantRepas(Anne, RepasMidi, Mardi), exclusion);
    TEtat e = Etat(Anne, Mardi + H(11), RepasMidi);
    EXPECT_EQ(e.AbsenceRepas, repas);
    EXPECT_EQ(e.Cause, CauseRepasSanction);
    EXPECT_EQ(e.Numero, exclusion);
    // Without a row the sanction is not read.
    const uint32_t dp = Sanction(Bruno, GS_ExclusionDP, Mardi, Mercredi);
    EXPECT_EQ(R.SanctionPendantRepas(Bruno, RepasSoir, Mercredi), dp);
    EXPECT_EQ(Etat(Bruno, Mercredi, RepasSoir).Cause, CauseRepasAucune);
    // A class exclusion or a blame does not keep the pupil from the canteen.
    Sanction(Chloe, GS_ExclusionTemporaireClasse, Mardi, Mardi);
    Sanction(Chloe, GS_Blame, Mardi, Mardi);
    AbsenceRepas(Chloe, Mardi, Prevue, Prevue);
    EXPECT_EQ(R.SanctionPendantRepas(Chloe, RepasMidi, Mardi), 0u);
    EXPECT_EQ(Etat(Chloe, Mardi, RepasMidi).Cause, CauseRepasAbsenceRepas);
    // The exclusion of Tuesday leaves Wednesday's lunch alone.
    EXPECT_EQ(R.SanctionPendantRepas(Anne, RepasMidi, Mercredi), 0u);
}

// A meal before the year has no place: absences on the year's first places never reach it.
TEST_F(TRequetesAbsenceRepasEssai, EtatAvantLAnnee) {
    const TDateTime veille = J(2018, 9, 2);
    ASSERT_LT(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(veille), 0);
    AbsenceEleve(Bruno, 0, 2);
    AbsenceRessource(GR::Classe, A, 0, 0);
    for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
        EXPECT_EQ(Etat(Bruno, veille, repas).Cause, CauseRepasAucune) << int(repas);
        const TEtat e = Etat(Anne, veille, repas);
        EXPECT_EQ(e.Cause, CauseRepasAucune) << int(repas);
        EXPECT_EQ(e.Etats, Aucun) << int(repas);
    }
}
