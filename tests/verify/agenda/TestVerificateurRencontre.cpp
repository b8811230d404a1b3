/*
 * Runs the meeting verifier over rows whose state, place and duration agree or clash, and checks
 * both its report and its repair. Each case goes through three runs: a test only, a correction,
 * then a second correction that must find nothing left. The other test compares the reference
 * correctors that five verifiers keep with the number expected of each.
 */
#include "verify/agenda/VerificateurRencontre.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/agenda/RelationRencontreMatiere.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/RelationSessionRencontreProfSalle.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VerificateurRencontre, LaPlaceSuitLEtat) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t eleve = base->CreerEleve(u"MARTIN"_s);
    const uint32_t professeur =
        base->XiProfesseur->Creer(base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    // The label uses the row count. A case that deletes its session deletes the last one made, so
    // the label it frees can be reused without two sessions sharing it.
    const auto nouvelleSession = [&] {
        TypeSessionRencontre s;
        base->XiSessionRencontre->ValeursParDefautDe(s);
        s.Libelle = u"Session %1"_s.arg(base->XiSessionRencontre->NombreArticles());
        return base->XiSessionRencontre->Creer(s);
    };
    struct TCas {
        const char *Nom;
        TypeEtatCours Etat;
        uint32_t Place, Duree;
        bool AvecSession;
        const char16_t *Erreur; // nullptr: sound
        TypeEtatCours EtatApres;
        uint32_t PlaceApres;
    };
    const char16_t *placee = u"Place incorrecte pour la rencontre placée numéro %1";
    const char16_t *nonPlacee = u"Place incorrecte pour la rencontre non placée numéro %1";
    // Places and durations are in minutes, and 1440, the end of the day, also stands for no place.
    // 585 + 15 = 600 stops at 10 h and passes; 590 + 15 = 605 crosses the hour and fails, but only
    // with a session. 1430 + 15 = 1445 fails even without one. 600 + 0xFFFFFFFF would wrap to 599
    // in 32 bits and look valid, hence that case. Repair clears the place and sets the state to
    // APoser, except that EnEchec is kept.
    const TCas cas[] = {
        {"dans son heure", Pose, 600, 15, true, nullptr, Pose, 600},
        {"jusqu'à l'heure pile", Impose, 585, 15, true, nullptr, Impose, 585},
        {"franchit 10 h", Pose, 590, 15, true, placee, APoser, 1440},
        {"franchit 10 h hors session", Pose, 590, 15, false, nullptr, Pose, 590},
        {"passe minuit hors session", Pose, 1430, 15, false, placee, APoser, 1440},
        {"durée qui ferait le tour", Pose, 600, 0xFFFFFFFFu, false, placee, APoser, 1440},
        {"placée sans place", Impose, 1440, 0, true, placee, APoser, 1440},
        {"à poser avec une place", APoser, 600, 15, true, nonPlacee, APoser, 1440},
        {"en échec avec une place", EnEchec, 600, 15, true, nonPlacee, EnEchec, 1440},
        {"à poser sans place", APoser, 1440, 15, true, nullptr, APoser, 1440},
    };
    for (const TCas &c : cas) {
        // With a single meeting in the table, the whole report belongs to the current case and can
        // be compared with an empty string.
        base->XiRencontre->Vider();
        TypeRencontre r;
        base->XiRencontre->ValeursParDefautDe(r);
        r.NumeroSessionRencontre = nouvelleSession();
        r.NumeroEleve = eleve;
        r.NumeroProfesseur = professeur;
        r.Etat = c.Etat;
        r.Place = c.Place;
        r.Duree = c.Duree;
        const uint32_t n = base->XiRencontre->Creer(r);
        ASSERT_NE(n, 0u) << c.Nom;
        // Removed once the meeting holds its number: the hour limit then no longer applies, and
        // the end of the day remains the bound.
        if (!c.AvecSession)
            base->XiSessionRencontre->SupprimerNumeros(TCardinalDynArray{r.NumeroSessionRencontre});
        const QString test = VerifierTable<TVerificateurRencontre>(*base, base->XiRencontre, false);
        // The test-only run must leave the wrong place alone, so that the correcting run meets the
        // same fault and reports it too.
        EXPECT_EQ(base->XiRencontre->GetExistant(n).Place, c.Place) << c.Nom;
        const QString texte = VerifierTable<TVerificateurRencontre>(*base, base->XiRencontre, true);
        for (const QString &t : {test, texte}) {
            if (c.Erreur) {
                EXPECT_TRUE(t.contains(QString::fromUtf16(c.Erreur).arg(n)))
                    << c.Nom << t.toStdString();
            } else {
                // The report must be wholly empty, so a meeting whose session is gone must not be
                // reported for that either.
                EXPECT_EQ(t, QString()) << c.Nom;
            }
        }
        const TypeRencontre &apres = base->XiRencontre->GetExistant(n);
        EXPECT_EQ(apres.Etat, c.EtatApres) << c.Nom;
        EXPECT_EQ(apres.Place, c.PlaceApres) << c.Nom;
        EXPECT_EQ(VerifierTable<TVerificateurRencontre>(*base, base->XiRencontre, true), QString())
            << c.Nom;
    }
}

TEST(VerificateurRencontre, LesCorrecteursTrouventLeursChamps) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The counts are written by hand: a corrector added to or taken from one of these verifiers
    // must be reflected here.
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(base, Rencontre, 3),
        TAV_CAS_CORRECTEURS(base, RelationRencontreMatiere, 3),
        TAV_CAS_CORRECTEURS(base, RelationRencontreResponsable, 2),
        TAV_CAS_CORRECTEURS(base, RelationSessionRencontreProfSalle, 3),
        TAV_CAS_CORRECTEURS(base, SessionRencontre, 1),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
