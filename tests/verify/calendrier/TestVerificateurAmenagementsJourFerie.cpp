/*
 * Runs the public-holiday verifier on a school year with one holiday and a weekly course, and
 * looks at what becomes of the cancellations and substitutes under that holiday. Three fake
 * services are installed on the base: they note their arguments, and two of them also write to the
 * base the verifier reads. Verifier(false) gives the report alone and Verifier(true) corrects as
 * well; the tests then read the report, the rows left and the fakes' notes. Flags on the
 * substitutes' fake make it keep the rows or throw, which leads the verifier down its other paths.
 */
#include "verify/calendrier/VerificateurJourFerie.h"

#include "verify/contrats/ServicesJoursFeriesVerifies.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "verify/VerificationEssai.h"

#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/calendrier/JourFerie.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/StatutMotif.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The locked cycles, written straight to the block; every write noted.
class TConfigurationVerrous : public TObjetInterfacable, public IServiceParametresConfiguration {
    TAV_INTERFACES(TConfigurationVerrous, TObjetInterfacable, IServiceParametresConfiguration)
public:
    explicit TConfigurationVerrous(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Domains are kept in the order of the calls, so a test can check that the unlocking came
    // before the locking.
    QList<TypeDomaine> Verrous;
    void ModifierDomaineVerrouillageCycles(const TypeDomaine &ADomaine) override {
        Verrous << ADomaine;
        // The write has to reach the parameters, since the tests read the final lock back from
        // there and not from Verrous.
        FBase.ParametresConfiguration->SetDomaineVerrouCycles(ADomaine);
    }
    void MAJCyclesCloturesSiClotureAutomatique() override {}
    void ModifierDateEffetMinimum(double, bool) override {}
    void ModifierGestionGAEVDansDorvane(bool) override {}

private:
    TBaseViVur &FBase;
};

// Deletes the cancellations it is given (unless told to keep them), notes the substitutes.
class TFauxSubstituts : public TObjetInterfacable, public IServiceSubstitutVerifie {
    TAV_INTERFACES(TFauxSubstituts, TObjetInterfacable, IServiceSubstitutVerifie)
public:
    explicit TFauxSubstituts(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void SupprimerCoursDeSubstitutionEtAnnulations(
        const TypeCardinalDomaineDynArray &ACours,
        const TypeCardinalDomaineDynArray &AAnnulations) override {
        // Substitutes are expected through the other method, which turns them into exceptional
        // courses, so none may arrive here for deletion.
        EXPECT_TRUE(ACours.isEmpty());
        Annulations = AAnnulations;
        // The throw comes after the arguments are noted and before a row is deleted, so a refusal
        // leaves the table as it was.
        if (Lever) throw std::runtime_error("refus du service");
        // Returning normally with the rows in place is what makes the verifier go on to its second
        // correction.
        if (Garder) return;
        // The whole row goes, whatever weeks come with its number. That is enough here because the
        // cancellations passed cover week 10 alone.
        for (const TypeCardinalDomaine &a : AAnnulations)
            FBase.XiAnnulationCours->SupprimerNumeros(TCardinalDynArray{a.Numero});
    }
    void TransformerCoursDeSubstitutionEnExceptionnels(
        const TypeCardinalDomaineDynArray &ACours) override {
        // The substitutes are noted and left unchanged in the base, so a test has to read this
        // list to see the effect. A later call replaces the list and does not add to it.
        Substituts = ACours;
    }
    TypeCardinalDomaineDynArray Annulations, Substituts;
    bool Garder = false, Lever = false;

private:
    TBaseViVur &FBase;
};

// Notes which holiday dates it is asked to remove and answers true without touching the holiday's
// row, so the tests see the request and not its effect.
class TFauxFeries : public TObjetInterfacable, public IServiceJourFerieVerifie {
    TAV_INTERFACES(TFauxFeries, TObjetInterfacable, IServiceJourFerieVerifie)
public:
    explicit TFauxFeries(TBaseViVur &) : TObjetInterfacable(true) {}
    bool ModifierLesDatesFeriees(const TypeDateEffet &, std::span<const TypeIntervalDateTime> AOtes,
                                 std::span<const TypeIntervalDateTime> AAjoutes, bool A1, bool A2,
                                 bool A3, bool A4,
                                 std::span<const TypeVacanceScolaire> ALibelles) override {
        // The verifier may ask for a removal and nothing else: no added dates, no labels and the
        // four flags false.
        EXPECT_TRUE(AAjoutes.empty() && ALibelles.empty() && !A1 && !A2 && !A3 && !A4);
        // A span only views the caller's memory, so the intervals are copied to be readable after
        // the call.
        Otes.assign(AOtes.begin(), AOtes.end());
        return true;
    }
    std::vector<TypeIntervalDateTime> Otes;
};

// A normal course every Thursday; the All Saints' holiday is week 10 (from Monday 1 November).
struct AmenagementsSousJourFerie : TAnneeScolaireEssai {
    static constexpr uint32_t Jeudi = 32;
    // These initialisers run while the fixture is being constructed, before SetUp, so Base must
    // already be there when the parent's constructor ends.
    TPtr<TConfigurationVerrous> Configuration =
        InstallerServiceEssai<IServiceParametresConfiguration, TConfigurationVerrous>(*Base);
    TPtr<TFauxSubstituts> Substituts =
        InstallerServiceEssai<IServiceSubstitutVerifie, TFauxSubstituts>(*Base);
    TPtr<TFauxFeries> Feries = InstallerServiceEssai<IServiceJourFerieVerifie, TFauxFeries>(*Base);
    uint32_t Toussaint = 0, Normal = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        // Monday 1 to Friday 5 November 2021, so the course's Thursday, the 4th, falls inside the
        // holiday.
        Toussaint = Ferie(J(2021, 11, 1), J(2021, 11, 5));
        Normal = Cours(EnseignementNormal);
        // Some cycles must be locked from the start: with none, unlocking and locking again would
        // write the same empty domain and the tests could not tell them apart.
        Base->ParametresConfiguration->SetDomaineVerrouCycles(TypeDomaine::FromArray({3, 4}));
    }
    // Courses of each status share the same place and the weeks 1 to 30, which take in both weeks
    // the tests cancel, 10 and 12. The status is thus the one thing that differs between them.
    uint32_t Cours(TypeStatutCours AStatut) {
        return CreerCours(*Base, Semaines(1, 30), [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = Jeudi;
            r.DomaineCours = Semaines(1, 30);
            r.Etat = Pose;
        });
    }
    // The teacher's absence a cancellation by absence names.
    uint32_t Absence() {
        // The reason and the teacher are created first, because the absence stores their numbers.
        const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(
            TypeMotifAbsenceRessource{0, OCMAR_Pre_Maladie, 0, {}, u"Maladie"_s, depAucun, 0});
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        r.NumeroMotif = motif;
        r.PlaceDebut = 10;
        r.PlaceFin = 15;
        return Base->XiAbsenceRessource->Creer(r);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurJourFerie>(*Base, Base->XiJourFerie, ACorriger);
    }
};

// Cancellations by absence or by hand under the holiday are deleted at the first correction;
// the holiday's own and those of other weeks are not adjustments.
TEST_F(AmenagementsSousJourFerie, AnnulationsSupprimeesALaPremiereCorrection) {
    const uint32_t absenceProf = Absence();
    const uint32_t absence = AnnulerCours(*Base, Normal, cacAbsence, Semaines(10, 10), absenceProf);
    const uint32_t main = AnnulerCours(*Base, Normal, cacManuelle, Semaines(10, 10));
    const uint32_t ferie = AnnulerCours(*Base, Normal, cacJourFerie, Semaines(10, 10));
    // Same kind of cancellation as the first, but in week 12 and on another course, so the week
    // alone must keep it out.
    const uint32_t ailleurs =
        AnnulerCours(*Base, Cours(EnseignementNormal), cacAbsence, Semaines(12, 12), absenceProf);

    const QString test = Verifier(false);
    EXPECT_TRUE(
        test.contains(u"Amenagements à la semaine sous le jour férié numéro %1"_s.arg(Toussaint)))
        << test.toStdString();
    // A report run may not even unlock the cycles.
    EXPECT_TRUE(Configuration->Verrous.isEmpty());

    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Supression cours de subsitution et annulations sous le jour férié numéro %1"_s.arg(
            Toussaint)))
        << correction.toStdString();
    // The weeks are compared along with the numbers, and so is the order: the absence's
    // cancellation was created before the manual one.
    EXPECT_EQ(Substituts->Annulations,
              (TypeCardinalDomaineDynArray{{absence, Semaines(10, 10)}, {main, Semaines(10, 10)}}));
    for (const uint32_t n : {ferie, ailleurs}) EXPECT_TRUE(Base->XiAnnulationCours->Existe(n));
    EXPECT_TRUE(Base->XiJourFerie->Existe(Toussaint));
    // The first correction cleared the adjustments, so the holiday's dates are not asked to be
    // removed.
    EXPECT_TRUE(Feries->Otes.empty());
    // Unlocked for the call, then locked again as before.
    EXPECT_EQ(Configuration->Verrous,
              (QList<TypeDomaine>{TypeDomaine(), TypeDomaine::FromArray({3, 4})}));
    // The two cancellations still in the table, the holiday's own and that of week 12, raise
    // nothing.
    EXPECT_EQ(Verifier(false), QString());
}

// Adjustments still there after the first correction take the holiday away at the second.
TEST_F(AmenagementsSousJourFerie, LeJourFerieOteALaSecondeCorrection) {
    Substituts->Garder = true;
    AnnulerCours(*Base, Normal, cacAbsence, Semaines(10, 10), Absence());
    // One call runs both corrections: the first leaves the row because of Garder, and the second
    // asks for the holiday's removal.
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(u"Suppression du JourFerie numéro %1 avec dépositionnement "
                                    u"de cours."_s.arg(Toussaint)))
        << correction.toStdString();
    // ASSERT stops the test here if the list is empty, since the next lines index its first
    // element.
    ASSERT_EQ(Feries->Otes.size(), 1u);
    EXPECT_EQ(Feries->Otes[0].DateDebut, J(2021, 11, 1));
    EXPECT_EQ(Feries->Otes[0].DateFin, J(2021, 11, 5));
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(),
              TypeDomaine::FromArray({3, 4}));
}

// A refusal reaches the report, the locked cycles given back first.
TEST_F(AmenagementsSousJourFerie, UnRefusRendLesVerrous) {
    Substituts->Lever = true;
    AnnulerCours(*Base, Normal, cacManuelle, Semaines(10, 10));
    // The exception does not come out of Verifier; its text is in the report. Cycles 3 and 4 must
    // be locked afterwards although the service call never returned normally.
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(u"refus du service"_s)) << correction.toStdString();
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(),
              TypeDomaine::FromArray({3, 4}));
}

// A substitute of a normal course under the holiday is an adjustment; one of a history
// course is not.
TEST_F(AmenagementsSousJourFerie, SubstitutDUnCoursHistorique) {
    const uint32_t historique = Cours(EnseignementHistorique);
    const uint32_t substitutHistorique = Cours(EnseignementRemplacement);
    SubstituerCours(*Base, historique, substitutHistorique, Semaines(10, 10));
    // A substitution takes two rows, the link to the substitute and a cancellation of the replaced
    // course for the same weeks. Here both concern a history course, and the report must stay
    // empty.
    AnnulerCours(*Base, historique, cacSubstitut, Semaines(10, 10));
    EXPECT_EQ(Verifier(false), QString());

    const uint32_t substitut = Cours(EnseignementRemplacement);
    SubstituerCours(*Base, Normal, substitut, Semaines(10, 10));
    AnnulerCours(*Base, Normal, cacSubstitut, Semaines(10, 10));
    EXPECT_TRUE(Verifier(false).contains(u"Amenagements à la semaine sous le jour férié"_s));
    Verifier(true);
    // The history course's substitute is still in the base, so a size of 1 shows that it was left
    // out and that the normal course's was passed.
    ASSERT_EQ(Substituts->Substituts.size(), 1);
    EXPECT_EQ(Substituts->Substituts[0].Numero, substitut);
}

} // namespace
