/*
 * Tests the date checks on public holidays, then the checks on the day's time labels and on
 * session times. The holiday test walks a table of cases around the edges of the year and runs
 * each in report mode, then in correction mode, on a row of its own. The label tests store a wrong
 * number of labels with Remplir, which the fake service also uses to rebuild them, so the count
 * left in the table shows what the verifier had done. The last test counts a verifier's
 * correctors.
 */
#include "verify/calendrier/VerificateurJourFerie.h"
#include "verify/calendrier/VerificateursHoraires.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceLibelleHoraireVerifie.h"

#include "school/calendrier/JourFerie.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/conseils/HoraireSession.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificateurJourFerie : TAnneeScolaireEssai {
    // Writes the row straight to the table, which takes even an end before its start, so the
    // verifier has faulty dates to find.
    uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
        TypeJourFerie j = Base->XiJourFerie->Defaut();
        j.DateDebut = ADebut;
        j.DateFin = AFin;
        j.Libelle = u"Férié"_s;
        return Base->XiJourFerie->Creer(j);
    }
};

TEST_F(VerificateurJourFerie, UnFerieSeTientDansLAnneeEtNeFinitPasAvantDeCommencer) {
    // The range accepted is 365 days long: p + 364 is 31 August 2022, the last day allowed, and p
    // + 365 is 1 September 2022, the first refused. The end is held to the same limit as the
    // start.
    const TDateTime p = J(2021, 9, 1);
    struct TCas {
        const char *Nom;
        TDateTime Debut, Fin;
        const char16_t *Erreur; // nullptr: none
    };
    const TCas cas[] = {
        {"premier jour", p, p, nullptr},
        {"P + 364", p + 364, p + 364, nullptr},
        {"P + 365", p + 365, p + 365, u"DateDebut incorrect pour le JourFerie numéro "},
        {"avant l'année", p - 1, p + 2, u"DateDebut incorrect pour le JourFerie numéro "},
        {"fin après l'année", p + 300, p + 365, u"DateFin incorrect pour le JourFerie numéro "},
        {"début après la fin", p + 10, p + 9,
         u"DateDebut > DateFin incorrect pour le JourFerie numéro "},
    };
    for (const TCas &c : cas) {
        const uint32_t n = Ferie(c.Debut, c.Fin);
        ASSERT_NE(n, 0u) << c.Nom;
        // The report has to run first, because the correction deletes the faulty row.
        for (const bool corriger : {false, true}) {
            const QString texte =
                VerifierTable<TVerificateurJourFerie>(*Base, Base->XiJourFerie, corriger);
            if (!c.Erreur) {
                EXPECT_TRUE(texte.isEmpty()) << c.Nom << texte.toStdString();
                EXPECT_TRUE(Base->XiJourFerie->Existe(n)) << c.Nom;
                continue;
            }
            // The message carries the row's number, known once the row is created, so the case
            // holds just the text before it.
            EXPECT_TRUE(texte.contains(QString::fromUtf16(c.Erreur) + QString::number(n)))
                << c.Nom << texte.toStdString();
            // A faulty row must still exist after the report and be gone after the correction.
            EXPECT_EQ(Base->XiJourFerie->Existe(n), !corriger) << c.Nom;
        }
        // Sound rows outlive both runs and are taken away so that the next case has the table to
        // itself.
        if (Base->XiJourFerie->Existe(n)) Base->XiJourFerie->SupprimerNumeros(TCardinalDynArray{n});
    }
}

// The time-label service: rebuilds Nombre labels, the right count unless told otherwise.
class TFauxServiceLibelleHoraire : public TObjetInterfacable, public IServiceLibelleHoraireVerifie {
    TAV_INTERFACES(TFauxServiceLibelleHoraire, TObjetInterfacable, IServiceLibelleHoraireVerifie)
public:
    explicit TFauxServiceLibelleHoraire(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    // How many labels a rebuild writes. A test sets it off the expected count to play a rebuild
    // that does not mend the table.
    uint32_t Nombre = 0;
    int Appels = 0;
    // Starts at a value the verifier is not expected to pass, so a later 1/3 shows that the call
    // was made.
    TDateTime Debut = -1;

    static TPtr<TFauxServiceLibelleHoraire> Installer(TBaseViVur &ABase) {
        return InstallerServiceEssai<IServiceLibelleHoraireVerifie, TFauxServiceLibelleHoraire>(
            ABase);
    }
    void InitialiserParDefaut(const TDateTime &AHoraire) override {
        ++Appels;
        Debut = AHoraire;
        Remplir(FBase, Nombre);
    }
    // Empties the table before filling it, so the count afterwards is ANombre whatever was there.
    // Being static, it also lets a test store a wrong count without counting as a service call.
    static void Remplir(TBaseViVur &ABase, uint32_t ANombre) {
        ABase.XiLibelleHoraire->Vider();
        for (uint32_t k = 0; k < ANombre; ++k) {
            TypeLibelleHoraire l = ABase.XiLibelleHoraire->Defaut();
            // Two labels go to each place, half an hour apart: k = 5 gives place 2, position 1 and
            // 1/3 + 5/48 of a day, which is 10:30.
            l.PlaceDansJour = k / 2;
            l.PositionPlage = TypePositionPlage(k % 2);
            l.Horaire = 1.0 / 3.0 + k / 48.0;
            ABase.XiLibelleHoraire->Creer(l);
        }
    }

private:
    TBaseViVur &FBase;
};

using VerificateursHoraires = TAnneeScolaireEssai;

TEST_F(VerificateursHoraires, LesLibellesSuiventLeNombreDePlacesParJour) {
    const uint32_t attendu = TVerificateurCoherencePlacesParJour::NombreAttendu(
        Base->ParametresGrille->GetPlacesParJour());
    const auto service = TFauxServiceLibelleHoraire::Installer(*Base);
    service->Nombre = attendu;
    // One label too few and one too many: the check is on equality, not on a minimum.
    for (const uint32_t stocke : {attendu - 1, attendu + 1}) {
        TFauxServiceLibelleHoraire::Remplir(*Base, stocke);
        const QString test =
            VerifierTable<TVerificateurLibelleHoraire>(*Base, Base->XiLibelleHoraire, false);
        EXPECT_TRUE(test.contains(
            u"Nombre articles libelles horaires incohérent avec le nombre de places par jour"))
            << stocke << test.toStdString();
        EXPECT_EQ(uint32_t(Base->XiLibelleHoraire->NombreArticles()), stocke);
        VerifierTable<TVerificateurLibelleHoraire>(*Base, Base->XiLibelleHoraire, true);
        EXPECT_EQ(uint32_t(Base->XiLibelleHoraire->NombreArticles()), attendu) << stocke;
        // A third of a day is 8:00, the start time the verifier hands to the service.
        EXPECT_DOUBLE_EQ(service->Debut, 1.0 / 3.0);
        EXPECT_TRUE(VerifierTable<TVerificateurLibelleHoraire>(*Base, Base->XiLibelleHoraire, true)
                        .isEmpty());
    }
}

// Each rebuild here writes one label too few. The count goes from attendu + 1 to attendu - 1 and
// then stays there, and a count that no longer moves is what ends the corrections, with the fault
// still in the report.
TEST_F(VerificateursHoraires, UneReconstructionQuiNeChangeRienArreteLaBoucle) {
    const uint32_t attendu = TVerificateurCoherencePlacesParJour::NombreAttendu(
        Base->ParametresGrille->GetPlacesParJour());
    const auto service = TFauxServiceLibelleHoraire::Installer(*Base);
    service->Nombre = attendu - 1;
    TFauxServiceLibelleHoraire::Remplir(*Base, attendu + 1);
    const QString texte =
        VerifierTable<TVerificateurLibelleHoraire>(*Base, Base->XiLibelleHoraire, true);
    EXPECT_TRUE(texte.contains(u"incohérent")) << texte.toStdString();
    // The first rebuild changed the count, the second did not.
    EXPECT_EQ(service->Appels, 2);
}

// Looks at the number of correctors set up in correction mode and no further: no session time is
// created and no deletion is run.
TEST_F(VerificateursHoraires, LesHorairesDeSessionPerdentLeurLigneAvecLaSession) {
    const auto v = Creer<TVerificateurHoraireSession>(Base.get(), Base->XiHoraireSession, true);
    EXPECT_EQ(v->NombreCorrecteurs(), 1);
}

} // namespace
