#pragma once

// The meeting solver's cases, run by each test binary over the meeting service it installs.
// Before including this file the binary defines TAV_ESSAI_RESOLUTEUR_RENCONTRE, the name of
// its suite, and TAV_INSTALLATION_SERVICE_RENCONTRE, a class made from the test base that
// registers the service for as long as it lives.
#include <optional>

#include "calc/rencontres/ResoluteurRencontre.h"

#include "calc/noyau/ValeursPlaces.h"
#include "calc/rencontres/EvaluateurRencontre.h"
#include "calc/rencontres/RaisonsEchecRencontre.h"
#include "calc/resolution/BatchPosesRencontres.h"

#include "calc/SessionRencontreEssai.h"

#include "calc/traces/TracesCalculateur.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/types/GenreRencontre.h"
#include "school/types/OptionsCalcul.h"

#include "core/diagnostics/Debogueur.h"
#include "core/options/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

class TProgressionEssai : public IProgressionResolution {
public:
    std::vector<int32_t> Resultats;
    int32_t Passes = 0, Demarrages = 0, Candidats = 0;
    int32_t InterrompreApres = -1; // candidates before an interruption; -1: never

    void Demarrer(int32_t, int32_t) override { ++Demarrages; }
    void SignalerResultat(int32_t AGenre) override { Resultats.push_back(AGenre); }
    void NouvellePasse() override { ++Passes; }
    bool Interrompu() override { return InterrompreApres >= 0 && Candidats >= InterrompreApres; }
    void SignalerProfondeur(int32_t, int32_t) override {}
    void Patienter() override { ++Candidats; }
};

// A session from 17:00 for 40 minutes; the failed meeting M of teacher P, who is free only
// from 17:00 to 17:10, with guardian R, whose meetings A and B with other teachers fill that
// time.
struct TBaseEssaiResoluteurRencontre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    uint32_t Session = 0, P = 0, R = 0, M = 0, A = 0, B = 0;

    // Registers the service the solver writes through in the base's extensions.
    virtual void InstallerService() = 0;

    void SetUp() override {
        InstallerService();
        Base->ParametresCalculateur->SetRegroupementRencontres(TypeRegroupementRencontre{});
        Session = CreerSessionEssai(*Base, {1020, 40, 0, 0});
        P = Outils.Professeur();
        R = Outils.Responsable();
        M = Rencontre(P, 1440, 10, EnEchec);
        Outils.Assister(M, R);
        A = Rencontre(Outils.Professeur(), 1020, 5, Pose);
        Outils.Assister(A, R);
        B = Rencontre(Outils.Professeur(), 1025, 5, Pose);
        Outils.Assister(B, R);
        CreerIndisponibiliteEssai(*Base, Session, GR_Professeur, P, 1030, 1059);
    }
    uint32_t Rencontre(uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree,
                       TypeEtatCours AEtat) {
        TypeRencontre r = Outils.Nouvelle(Session, Outils.Eleve(), AProfesseur);
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = AEtat;
        r.EstExtraite = true;
        r.VoeuProfesseur = Souhaite;
        return Base->XiRencontre->Creer(r);
    }
    const TypeRencontre &Ligne(uint32_t ARencontre) const {
        return Base->XiRencontre->GetExistant(ARencontre);
    }
    // Every placed meeting of the session stands where its constraints allow it.
    void VerifierPlacements() {
        TEvaluateurRencontre e(*Base);
        for (uint32_t r : Base->XiRencontre->RencontresDeSession(Session)) {
            const TypeRencontre &l = Ligne(r);
            if (l.Etat != Pose && l.Etat != Impose) continue;
            TValeursPlaces *v = nullptr;
            TDiagnostics *d = nullptr;
            e.EvaluerRencontre(r, false, {}, v, d);
            EXPECT_TRUE(v->Possible(1, int32_t(l.Place))) << r << " à " << l.Place;
        }
    }
};

template <class TInstallation> struct TEssaiResoluteurRencontreSur : TBaseEssaiResoluteurRencontre {
    std::optional<TInstallation> Installation;
    void InstallerService() override { Installation.emplace(*Base); }
};
using TAV_ESSAI_RESOLUTEUR_RENCONTRE =
    TEssaiResoluteurRencontreSur<TAV_INSTALLATION_SERVICE_RENCONTRE>;

// M's only hour is taken by two movable meetings of its guardian: both are moved, M placed,
// and the batch describes the new grid in order.
TEST_F(TAV_ESSAI_RESOLUTEUR_RENCONTRE, DeplaceLesGenants) {
    TResoluteurRencontre resoluteur(*Base, Session);
    TProgressionEssai progression;
    std::vector<QStringList> batches;
    resoluteur.ResoudreEchecs(
        4, [&](const TBatchPosesRencontres &ABatch) { batches.push_back(ABatch.Descriptions()); },
        &progression);
    EXPECT_EQ(progression.Demarrages, 1);
    EXPECT_EQ(progression.Resultats, std::vector<int32_t>{0});
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(Ligne(M).Etat, Pose);
    EXPECT_EQ(Ligne(M).Place, 1020u);
    EXPECT_EQ(Ligne(A).Place, 1030u);
    EXPECT_EQ(Ligne(B).Place, 1035u);
    EXPECT_EQ(batches[0].size(), 5); // A and B taken off, M, A and B placed
    VerifierPlacements();
    EXPECT_TRUE(resoluteur.Echecs().IsEmpty());
}

// With the solver's trace on, the run tells its passes and nodes, the meetings in the way it
// takes off and the closing line; an irremediable meeting is traced with its reason.
TEST_F(TAV_ESSAI_RESOLUTEUR_RENCONTRE, LignesDeTrace) {
    QStringList lignes;
    // Put back on every way out: the output must not outlive the lines it writes to.
    struct TTraceOuverte {
        bool Actif = OptionsLibrairies.trace.actif;
        TSortieDebogueur Ancienne;
        explicit TTraceOuverte(QStringList &ALignes) {
            OptionsLibrairies.trace.actif = true;
            TracesCalculateur()->SetTracesActives(MasqueTrace(tcResoluteur));
            Ancienne = DefinirSortieDebogueur(
                [&ALignes](const QString &ALigne) { ALignes << ALigne.trimmed(); });
        }
        ~TTraceOuverte() {
            DefinirSortieDebogueur(Ancienne);
            TracesCalculateur()->SetTracesActives(0);
            OptionsLibrairies.trace.actif = Actif;
        }
    } trace(lignes);
    const auto placer = [&](uint32_t ARencontre, uint32_t APlace, TypeEtatCours AEtat) {
        TypeRencontre r = Ligne(ARencontre);
        r.Place = APlace;
        r.Etat = AEtat;
        Base->XiRencontre->Modifier(ARencontre, r);
    };
    {
        TResoluteurRencontre resoluteur(*Base, Session);
        resoluteur.ResoudreEchecs(4, {}, nullptr);
    }
    const QString m = QString::number(M);
    EXPECT_EQ(lignes.value(0), u">>> Début résoluteur"_s);
    EXPECT_EQ(lignes.value(1), u">>> recherche solution pour "_s + m + u", niveau 2"_s);
    EXPECT_EQ(lignes.value(2),
              u"~~~ 0 Recherche solution pour cours "_s + m + u" (accepte 4 fils max)"_s);
    EXPECT_TRUE(lignes.contains(u"~~~  Essayons %1 place 1020 en déposant {%2, %3}"_s.arg(m)
                                    .arg(std::min(A, B))
                                    .arg(std::max(A, B))))
        << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes.contains(u"<<< solution trouvée pour "_s + m));
    EXPECT_EQ(lignes.value(lignes.size() - 1), u"<<< Fin résolution"_s);

    // A locked in M's only hour: M is irremediable, with its reason.
    placer(M, 1440, EnEchec);
    placer(A, 1020, Impose);
    placer(B, 1025, Pose);
    lignes.clear();
    {
        TResoluteurRencontre resoluteur(*Base, Session);
        resoluteur.ResoudreEchecs(4, {}, nullptr);
    }
    const qsizetype i = lignes.indexOf(u">>> échec irremediable "_s + m);
    ASSERT_GE(i, 0) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes.value(i + 1).startsWith(u"- "_s));
    EXPECT_EQ(lignes.value(lignes.size() - 1), u"<<< Fin résolution"_s);
}

// A locked meeting in the way: nothing to try, M left in failure at 1440 with the reason that
// everything was tried, the grid unchanged; the arrangement at that place fails too.
TEST_F(TAV_ESSAI_RESOLUTEUR_RENCONTRE, VerrouIrremediable) {
    TypeRencontre a = Ligne(A);
    a.Etat = Impose;
    Base->XiRencontre->Modifier(A, a);
    {
        TResoluteurRencontre resoluteur(*Base, Session);
        EXPECT_EQ(resoluteur.PlacerAmenager(M, 1020, 3, nullptr), nullptr);
    }
    TResoluteurRencontre resoluteur(*Base, Session);
    TProgressionEssai progression;
    int32_t recus = 0;
    resoluteur.ResoudreEchecs(
        4, [&](const TBatchPosesRencontres &) { ++recus; }, &progression);
    EXPECT_EQ(recus, 0);
    EXPECT_EQ(progression.Resultats, std::vector<int32_t>{1});
    EXPECT_EQ(Ligne(M).Etat, EnEchec);
    EXPECT_EQ(Ligne(M).Place, 1440u);
    auto raison = TRaisonEchecRencontre::CreerParLectureTailleFixe(*Base, Ligne(M).RaisonEchec);
    ASSERT_NE(raison, nullptr);
    EXPECT_EQ(raison->GetDescription(), u"Aucune solution trouvée"_s);
    EXPECT_EQ(Ligne(A).Place, 1020u);
    EXPECT_EQ(Ligne(B).Place, 1025u);
    EXPECT_EQ(Ligne(B).Etat, Pose);
}

// The arrangement at one place moves the meetings there; an interruption gives nothing back
// and leaves the grid as it was; a session without failures starts with 0 and ends.
TEST_F(TAV_ESSAI_RESOLUTEUR_RENCONTRE, PlacerAmenagerEtInterruption) {
    {
        TResoluteurRencontre resoluteur(*Base, Session);
        TProgressionEssai progression;
        progression.InterrompreApres = 0;
        EXPECT_EQ(resoluteur.PlacerAmenager(M, 1020, 3, &progression), nullptr);
        EXPECT_EQ(Ligne(A).Place, 1020u);
        EXPECT_EQ(Ligne(M).Place, 1440u);
    }
    TResoluteurRencontre resoluteur(*Base, Session);
    TBatchRencontres batch = resoluteur.PlacerAmenager(M, 1020, 3, nullptr);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(Ligne(M).Place, 1020u);
    VerifierPlacements();

    TProgressionEssai progression;
    TResoluteurRencontre vide(*Base, Session);
    vide.ResoudreEchecs(4, {}, &progression);
    EXPECT_EQ(progression.Demarrages, 1);
    EXPECT_TRUE(progression.Resultats.empty());
    EXPECT_EQ(progression.Passes, 0);
}

// M's hour is held by A, whose only other place is held by C: three levels are needed. A
// resolver bounded at two levels reports M once as irremediable and ends after one pass.
TEST_F(TAV_ESSAI_RESOLUTEUR_RENCONTRE, ProfondeurBornee) {
    TypeRencontre b = Ligne(B);
    b.Etat = APoser;
    b.Place = 1440;
    Base->XiRencontre->Modifier(B, b);
    TypeRencontre a = Ligne(A);
    a.Duree = 10;
    Base->XiRencontre->Modifier(A, a);
    const uint32_t q = Ligne(A).NumeroProfesseur;
    CreerIndisponibiliteEssai(*Base, Session, GR_Professeur, q, 1040, 1059);
    const uint32_t c = Rencontre(Outils.Professeur(), 1030, 10, Pose);
    Outils.Assister(c, R);

    struct TResoluteurBorne : TResoluteurRencontre {
        using TResoluteurRencontre::TResoluteurRencontre;
        int32_t NiveauMax() const override { return 2; }
    };
    {
        TResoluteurBorne borne(*Base, Session);
        TProgressionEssai progression;
        borne.ResoudreEchecs(4, {}, &progression);
        EXPECT_EQ(progression.Resultats, std::vector<int32_t>{1});
        EXPECT_LE(progression.Passes, 1);
        EXPECT_EQ(Ligne(M).Etat, EnEchec);
        EXPECT_EQ(Ligne(M).Place, 1440u);
        EXPECT_EQ(TRaisonEchecRencontre::CreerParLectureTailleFixe(*Base, Ligne(M).RaisonEchec)
                      ->GetDescription(),
                  u"Aucune solution trouvée"_s);
        EXPECT_EQ(Ligne(A).Place, 1020u);
        EXPECT_EQ(Ligne(c).Place, 1030u);
    }
    TResoluteurRencontre resoluteur(*Base, Session);
    TProgressionEssai progression;
    resoluteur.ResoudreEchecs(4, {}, &progression);
    EXPECT_EQ(progression.Resultats, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(Ligne(M).Place, 1020u);
    EXPECT_EQ(Ligne(A).Place, 1030u);
    EXPECT_EQ(Ligne(c).Place, 1040u);
    VerifierPlacements();
}

} // namespace
