#include "calc/salles/RepartitionSalles.h"
#include "calc/salles/RepartitionSallesEssai.h"

#include "calc/contrats/ConfirmationAvecChoix.h"
#include "core/conteneurs/Mapping.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;

namespace {

// The user's side of the confirmation box: the answer given and what was shown.
class TConfirmationEssai : public TObjetInterfacable, public IConfirmationAvecChoix {
    TAV_INTERFACES(TConfirmationEssai, TObjetInterfacable, IConfirmationAvecChoix)
public:
    TConfirmationEssai() : TObjetInterfacable(true) {}
    int32_t Reponse = cReponseOui;
    bool Conserver = false;
    int32_t Questions = 0;
    QString Message, Detail, TitreChoix, Question, Option1, Option2;
    bool ChoixInitial = true;
    int32_t ConfirmationAvecChoix(const QString &AMessage, const QString &ADetail,
                                  const QString &ATitreChoix, const QString &AQuestion,
                                  const QString &AOption1, const QString &AOption2, bool,
                                  bool &AChoix) override {
        ++Questions;
        Message = AMessage;
        Detail = ADetail;
        TitreChoix = ATitreChoix;
        Question = AQuestion;
        Option1 = AOption1;
        Option2 = AOption2;
        ChoixInitial = AChoix;
        AChoix = Conserver;
        return Reponse;
    }
};

// Every relation row, to tell whether a run changed anything.
QList<std::tuple<uint32_t, uint32_t, uint32_t, uint64_t>> Relations(const TBaseViVur &ABase) {
    QList<std::tuple<uint32_t, uint32_t, uint32_t, uint64_t>> r;
    for (uint32_t n : ABase.XiRelationCoursRessource->TousLesNumeros()) {
        const TypeRelationCoursRessource &rel = ABase.XiRelationCoursRessource->GetExistant(n);
        r.append({n, rel.NumeroCours, rel.NumeroRessource, uint64_t(rel.DomaineRelation)});
    }
    return r;
}

} // namespace

struct TRepartitionSallesEssai : TRepartiteurSallesEssai {
    TPtr<TConfirmationEssai> Confirmation = Creer<TConfirmationEssai>();
    bool ModeExclusifAccorde = true;
    int32_t DemandesModeExclusif = 0;

    TGuiRepartitionSalles Pilote(bool AAvecConfirmation = true) {
        return TGuiRepartitionSalles(*Base, TypeDateEffet::MakeAnnuel, nullptr,
                                     AAvecConfirmation ? Confirmation.get() : nullptr,
                                     [this](bool AExclusif, const QString &) {
                                         ++DemandesModeExclusif;
                                         return AExclusif && ModeExclusifAccorde;
                                     });
    }
    TypeSolution Repartir(uint32_t AGroupe, TypeDetailSolution &ADetails,
                          bool AAvecConfirmation = true, std::span<const uint32_t> ACals = {}) {
        TGuiRepartitionSalles pilote = Pilote(AAvecConfirmation);
        return pilote.ChercherSolution(AGroupe, DomainePlein, ACals, G::Professeur, false,
                                       ADetails);
    }
};

// Nothing runs without a Yes from the user and the exclusive mode: the base stays as it was.
TEST_F(TRepartitionSallesEssai, RienSansConfirmationNiModeExclusif) {
    uint32_t groupe = 0;
    QList<uint32_t> rcrs;
    Construire([&] {
        groupe = Groupe(u"G"_s, 2, {Salle(u"S1"_s), Salle(u"S2"_s)});
        rcrs = {Demande(0, groupe), Demande(0, groupe)};
    });
    const struct {
        const char *nom;
        bool confirmateur;
        int32_t reponse;
        bool exclusif;
        TypeSolution attendue;
    } cas[] = {
        {"no confirmer", false, cReponseOui, true, cRepartitionNonLancee},
        {"answered No", true, 7, true, cRepartitionNonLancee},
        {"exclusive mode refused", true, cReponseOui, false, cRepartitionNonLancee},
        {"confirmed", true, cReponseOui, true, cRepartitionEffectuee},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const auto avant = Relations(*Base);
        Confirmation->Reponse = c.reponse;
        ModeExclusifAccorde = c.exclusif;
        TypeDetailSolution details;
        EXPECT_EQ(Repartir(groupe, details, c.confirmateur), c.attendue);
        EXPECT_TRUE(details.EstVide());
        if (c.attendue == cRepartitionNonLancee) {
            EXPECT_EQ(Relations(*Base), avant);
            EXPECT_TRUE(Service->Appliquees.isEmpty());
        } else
            EXPECT_NE(Ressource(rcrs[0]), Ressource(rcrs[1]));
    }
    // The driver recompacts the courses each time it goes, whether it ran or not.
    EXPECT_EQ(Service->Recompactages, 4);
}

// The question names the group; the choice between keeping and ignoring an earlier
// distribution is offered only when one was made, ignoring it first. Kept, its rooms become
// fixed for the run.
TEST_F(TRepartitionSallesEssai, QuestionEtRepartitionPrecedente) {
    uint32_t groupe = 0, s1 = 0, s2 = 0, ancienne = 0, demande = 0;
    Construire([&] {
        s1 = Salle(u"S1"_s);
        s2 = Salle(u"S2"_s);
        groupe = Groupe(u"Labos"_s, 2, {s1, s2});
        demande = Demande(0, groupe);
    });
    TypeDetailSolution details;
    ASSERT_EQ(Repartir(groupe, details), cRepartitionEffectuee);
    EXPECT_EQ(Confirmation->Question,
              u"Confirmez-vous la répartition de tous les cours du groupe de salles Labos ?"_s);
    EXPECT_TRUE(Confirmation->TitreChoix.isEmpty());
    EXPECT_TRUE(Confirmation->Option1.isEmpty());

    // S1 given by a distribution the optimiser may still change; a new request at the same
    // place.
    Construire([&] {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(demande);
        r.NumeroRessource = s1;
        r.SalleReaffectable = cSalleReaffectableOptimisation;
        Base->XiRelationCoursRessource->Modifier(demande, r);
        ancienne = demande;
        demande = Demande(0, groupe);
    });
    for (const bool conserver : {true, false}) {
        SCOPED_TRACE(conserver ? "kept" : "ignored");
        Confirmation->Conserver = conserver;
        Construire([&] {
            TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(ancienne);
            r.NumeroRessource = s1;
            r.SalleReaffectable = cSalleReaffectableOptimisation;
            Base->XiRelationCoursRessource->Modifier(ancienne, r);
            TypeRelationCoursRessource d = Base->XiRelationCoursRessource->GetExistant(demande);
            d.NumeroRessource = groupe;
            Base->XiRelationCoursRessource->Modifier(demande, d);
        });
        ASSERT_EQ(Repartir(groupe, details), cRepartitionEffectuee);
        EXPECT_EQ(Confirmation->TitreChoix, u"Une répartition a déjà été effectuée"_s);
        EXPECT_EQ(Confirmation->Option1,
                  u"En conservant les affectations de la précédente répartition si possible"_s);
        EXPECT_EQ(Confirmation->Option2,
                  u"En ignorant les affectations de la précédente répartition"_s);
        EXPECT_FALSE(Confirmation->ChoixInitial);
        const TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(ancienne);
        EXPECT_EQ(r.SalleReaffectable,
                  conserver ? cSalleReaffectableRepartition : cSalleReaffectableOptimisation);
        if (conserver) {
            EXPECT_EQ(r.NumeroRessource, s1);
        }
        EXPECT_NE(Ressource(demande), Ressource(ancienne));
    }
}

// A cluster that fits once S1's course is taken back: the driver gives it back to the group
// and distributes the cluster again; the relation shows with its old and new room.
TEST_F(TRepartitionSallesEssai, ReaffectationEnDouce) {
    uint32_t groupe = 0, s1 = 0, s2 = 0, fixe1 = 0, fixe2 = 0, demande = 0;
    Construire([&] {
        s1 = Salle(u"S1"_s);
        s2 = Salle(u"S2"_s);
        groupe = Groupe(u"G"_s, 2, {s1, s2});
        fixe1 = Demande(0, s1, 1);
        fixe2 = Demande(1, s2, 1);
        demande = Demande(0, groupe, 2);
    });
    TypeDetailSolution details;
    ASSERT_EQ(Repartir(groupe, details), cRepartitionEffectuee);
    EXPECT_TRUE(details.RcrsEnEchec.Count() == 0);
    ASSERT_EQ(details.Reaffectations.size(), 1);
    EXPECT_EQ(details.Reaffectations[0].StrHint, u"salle d'origine : S1"_s);
    EXPECT_EQ(details.Reaffectations[0].StrSalles, u"S2"_s);
    EXPECT_EQ(Ressource(fixe1), s2);
    EXPECT_EQ(Ressource(fixe2), s2);
    EXPECT_EQ(Ressource(demande), s1);
}

// An interruption or a refusal while the reassigned cluster is applied leaves nothing of it:
// the room taken back is given back.
TEST_F(TRepartitionSallesEssai, ReaffectationInterrompueToutOuRien) {
    const struct {
        const char *nom;
        int32_t lever;
        TypeSolution attendue;
    } cas[] = {
        {"refusal", 1, cRepartitionException},
        {"interruption", 2, cRepartitionInterrompue},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        uint32_t groupe = 0;
        Construire([&] {
            const uint32_t s1 = Salle(u"S1"_s), s2 = Salle(u"S2"_s);
            groupe = Groupe(u"G"_s, 2, {s1, s2});
            Demande(0, s1, 1);
            Demande(1, s2, 1);
            Demande(0, groupe, 2);
        });
        const auto avant = Relations(*Base);
        Service->LeverDansSubstitution = c.lever;
        TypeDetailSolution details;
        EXPECT_EQ(Repartir(groupe, details), c.attendue);
        EXPECT_EQ(Relations(*Base), avant);
    }
}

// Two courses in fixed rooms of another calendar on weeks 1-5 and 6-10, and a fractionable
// X of the distributed calendar over both: only a cut of X at the calendar's periods fits.
struct TFractionnementPiloteEssai : TRepartitionSallesEssai {
    uint32_t Grp = 0, S1 = 0, S2 = 0, Cal = 0;
    uint32_t A = 0, B = 0, X = 0;
    void SetUp() override {
        TRepartitionSallesEssai::SetUp();
        Construire([&] {
            Cal = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 1});
            const uint32_t autre =
                Base->XiCalendrier->Creer(TypeCalendrier{0, u"C2"_s, Personnalise, 2});
            for (const TypeDomaine d : {Semaines(1, 5), Semaines(6, 10)})
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                    TypeRelationAlternancePeriodeCalendrierCalendrier{
                        0, OCRAPCC_Utilisateur,
                        Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), Periode(d),
                        Cal});
            S1 = Salle(u"S1"_s);
            S2 = Salle(u"S2"_s);
            Grp = Groupe(u"G"_s, 2, {S1, S2});
            const auto semaines = [](uint32_t ACal, TypeDomaine APotentiel, bool AFrac) {
                return [=](TypeCours &r) {
                    r.NumeroCalendrier = ACal;
                    r.DomainePotentiel = APotentiel;
                    r.DomaineCours = APotentiel;
                    r.Fractionnable = AFrac;
                };
            };
            A = Demande(0, S1, 1, semaines(autre, Semaines(1, 5), false));
            B = Demande(0, S2, 1, semaines(autre, Semaines(6, 10), false));
            X = Demande(0, Grp, 1, semaines(Cal, Semaines(1, 10), true));
        });
    }
    uint32_t CoursDe(uint32_t ARcr) const {
        return Base->XiRelationCoursRessource->GetExistant(ARcr).NumeroCours;
    }
    TypeSolution Lancer(TypeDetailSolution &ADetails) {
        const uint32_t cals[] = {Cal};
        return Repartir(Grp, ADetails, true, cals);
    }
};

TEST_F(TFractionnementPiloteEssai, CoupeReelleEtRepartition) {
    const int32_t cours = Base->XiCours->NombreArticles();
    TypeDetailSolution details;
    ASSERT_EQ(Lancer(details), cRepartitionEffectuee);
    const uint32_t x = CoursDe(X);
    EXPECT_EQ(details.CoursFractionnes, TypeEnsembleCardinal{x});
    EXPECT_EQ(details.SignaturesAvantFractionnement.GetValue(Base->XiCours->GetExistant(x).Ident),
              (TypeSignature{Semaines(1, 10), 1}));
    EXPECT_EQ(details.RcrsEnEchec.Count(), 0);
    // X keeps the first period; its piece over the second is new, each in the room the other
    // course leaves free.
    EXPECT_EQ(Base->XiCours->GetExistant(x).DomainePotentiel, Semaines(1, 5));
    ASSERT_EQ(Base->XiCours->NombreArticles(), cours + 1);
    EXPECT_EQ(Ressource(X), S2);
    uint32_t morceau = 0;
    for (uint32_t n : Base->XiCours->TousLesNumeros())
        if (n != x && Base->XiCours->GetExistant(n).DomainePotentiel == Semaines(6, 10) &&
            n != CoursDe(B))
            morceau = n;
    ASSERT_NE(morceau, 0u);
    const TCardinalDynArray salles =
        Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(morceau, G::Salle);
    ASSERT_EQ(salles.size(), 1);
    EXPECT_EQ(Ressource(salles[0]), S1);
    // Signatures back to their state before the split would take the course out again.
    EXPECT_EQ(Service->VerrouCompactage, 0);
    details.VerifierSignatures(*Base, DomainePlein);
    EXPECT_EQ(details.CoursFractionnes, TypeEnsembleCardinal{x});
}

// When the real split does not let the cluster fit, it is undone and every relation of the
// cluster is a failure.
TEST_F(TFractionnementPiloteEssai, CoupeReelleEnEchecDefaite) {
    const int32_t cours = Base->XiCours->NombreArticles();
    const auto avant = Relations(*Base);
    // The simulated cut goes through; the real one makes X's piece but leaves X its weeks.
    Service->CoupesAutorisees = 1;
    TypeDetailSolution details;
    {
        TGuiRepartitionSalles pilote = Pilote();
        const uint32_t cals[] = {Cal};
        ASSERT_EQ(pilote.ChercherSolution(Grp, DomainePlein, cals, G::Professeur, false, details),
                  cRepartitionEffectuee);
        // The compaction stays locked while the driver lives.
        EXPECT_EQ(Service->VerrouCompactage, 1);
    }
    EXPECT_EQ(Service->VerrouCompactage, 0);
    QList<uint32_t> echecs = details.RcrsEnEchec.Items();
    std::sort(echecs.begin(), echecs.end());
    QList<uint32_t> attendus{A, B, X};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(echecs, attendus);
    EXPECT_TRUE(details.CoursFractionnes.IsEmpty());
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
    EXPECT_EQ(Relations(*Base), avant);
}

TEST(TypeDetailSolution, CumulerEtSignatures) {
    TypeDetailSolution a, b;
    EXPECT_TRUE(a.EstVide());
    a.RcrsEnEchec.Append(3);
    a.SignaturesAvantFractionnement.SetValue(7, TypeSignature{Semaines(1, 4), 1});
    b.CoursFractionnes.Add(9u);
    b.SignaturesAvantFractionnement.SetValue(8, TypeSignature{Semaines(1, 2), 2});
    a.Cumuler(b);
    EXPECT_FALSE(a.EstVide());
    EXPECT_EQ(a.CoursFractionnes, TypeEnsembleCardinal{9u});
    EXPECT_EQ(a.SignaturesAvantFractionnement.Count(), 2);
    // The same course's signature twice.
    try {
        a.Cumuler(b);
        ADD_FAILURE() << "duplicate signature accepted";
    } catch (const EInvalidInsert &e) {
        EXPECT_EQ(e.Message(), u"Combineur non fourni, doublons interdits"_s);
    }
}

// The question follows the weeks and the courses asked for; distributing the extracted
// courses alone while a cluster mixes them with others adds the advice to act on all.
TEST_F(TRepartitionSallesEssai, QuestionSelonSemainesEtCoursExtraits) {
    uint32_t groupe = 0;
    Construire([&] {
        groupe = Groupe(u"G"_s, 2, {Salle(u"S1"_s), Salle(u"S2"_s)});
        const auto extrait = [](bool AExtrait) {
            return [=](TypeCours &r) {
                r.DansDomaine = true;
                r.EstExtrait = AExtrait;
            };
        };
        Demande(0, groupe, 1, extrait(true));
        Demande(0, groupe, 1, extrait(false));
    });
    const QString conseil = u"Au vu de l'utilisation des groupes de salles, afin de garantir une "
                            u"répartition optimale, nous vous conseillons d'agir sur tous les "
                            u"cours et non uniquement sur les cours extraits"_s;
    const struct {
        const char *nom;
        TypeDomaine domaine;
        bool extraits;
        QString question, message, detail;
    } cas[] = {
        {"all courses, the year",
         DomainePlein,
         false,
         u"Confirmez-vous la répartition de tous les cours du groupe de salles G ?"_s,
         {},
         {}},
        {"extracted courses, a period", Semaines(1, 5), true,
         u"Confirmez-vous la répartition des cours extraits du groupe de salles G sur la période "
         u"active ?"_s,
         u"Attention"_s, conseil},
    };
    Confirmation->Reponse = 7;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TypeDetailSolution details;
        TGuiRepartitionSalles pilote = Pilote();
        EXPECT_EQ(
            pilote.ChercherSolution(groupe, c.domaine, {}, G::Professeur, c.extraits, details),
            cRepartitionNonLancee);
        EXPECT_EQ(Confirmation->Question, c.question);
        EXPECT_EQ(Confirmation->Message, c.message);
        EXPECT_EQ(Confirmation->Detail, c.detail);
    }
}
