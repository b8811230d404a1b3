#include "verify/patchs/FauxServicesPatchs.h"

#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/suivi/Orientation.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The grid settings and the orientations, each call noted and made on the base.
class TFauxServicesParametres : public TObjetInterfacable,
                                public IServiceParametresGrillePatch,
                                public IServiceOrientationPatch,
                                public IServiceParametresConfigurationPatch {
    TAV_INTERFACES(TFauxServicesParametres, TObjetInterfacable, IServiceParametresGrillePatch,
                   IServiceOrientationPatch, IServiceParametresConfigurationPatch)
public:
    explicit TFauxServicesParametres(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void ModifierDureeSequence(double ADuree) override {
        Appels << u"ModifierDureeSequence %1"_s.arg(ADuree * 24);
    }
    void ModifierPlaceFermetureEtablissement(uint32_t APlace) override {
        Appels << u"ModifierPlaceFermetureEtablissement %1"_s.arg(APlace);
        FBase.ParametresGrille->SetPlaceFermetureEtablissement(APlace);
    }
    void Modifier(uint32_t ANumero, TypeOrientation &AOrientation) override {
        Appels << u"Modifier %1 %2"_s.arg(ANumero).arg(int(AOrientation.Cycle));
        FBase.XiOrientation->ModifierArticleXi(ANumero, AOrientation);
    }
    void
    ModifierHeureLimiteDePriseEnChargeAbsenceRepasDeGenre(double AHeure,
                                                          TypeGenreRepasEleve AGenre) override {
        Appels << u"HeureLimite %1 %2"_s.arg(int(AGenre)).arg(AHeure);
        FBase.ParametresConfiguration->SetHeureLimitePriseEnCompteAbsenceDemiPension(AGenre,
                                                                                     AHeure);
    }
    void Installer() {
        InstallerExtension(
            FBase, IServiceParametresConfigurationPatch::IID,
            TPtr<IInterface>(static_cast<IServiceParametresConfigurationPatch *>(this)));
        InstallerExtension(FBase, IServiceParametresGrillePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceParametresGrillePatch *>(this)));
        InstallerExtension(FBase, IServiceOrientationPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceOrientationPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// CorrigerHoraireFermetureEtablissement [140], below 2017.0.2: a closing place past the day's
// places becomes the last place, counted; one equal to it is left alone.
TEST(PatchsParametres, HoraireDeFermeture140) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto services = Creer<TFauxServicesParametres>(base);
    services->Installer();
    const uint32_t places = base.ParametresGrille->GetPlacesParJour();
    ASSERT_GT(places, 0u);
    base.ParametresGrille->SetPlaceFermetureEtablissement(places);
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2017, 0, 1, 9}, false).isEmpty());
    base.ParametresGrille->SetPlaceFermetureEtablissement(places + 3);
    EXPECT_EQ(MessagesLecture(base, TypeVersion{2017, 0, 1, 9}, false),
              QStringList{u"Correction Horaire Fermeture Etablissement - (1 corrigées, 0 non "
                          u"corrigées)"_s});
    EXPECT_EQ(base.ParametresGrille->GetPlaceFermetureEtablissement(), places);
}

// CorrigerCyclesOrientations [107], below 26.0.1.9: a cycle of value 5 becomes undetermined;
// the three values stay.
TEST(PatchsParametres, CyclesDesOrientations107) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto orientation = [&](uint8_t ACycle) {
        TypeOrientation o{};
        o.Libelle = u"Orientation %1"_s.arg(ACycle);
        o.Cycle = TypeCycle(ACycle);
        return CreerSansControle(*base.XiOrientation, o);
    };
    const uint32_t longue = orientation(CycleLong), abimee = orientation(5);
    ASSERT_NE(longue, 0u);
    const auto services = Creer<TFauxServicesParametres>(base);
    services->Installer();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{26, 0, 1, 8}, false).isEmpty());
    EXPECT_EQ(services->Appels, QStringList{u"Modifier %1 0"_s.arg(abimee)});
    EXPECT_EQ(base.XiOrientation->GetExistant(longue).Cycle, CycleLong);
}

// CorrigerDureeSequenceNulle [84], on conversion: a sequence of no length is given one hour;
// a sequence with a length is left alone.
TEST(PatchsParametres, DureeDeSequenceNulle84) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto services = Creer<TFauxServicesParametres>(base);
    services->Installer();
    MessagesLecture(base, TypeVersion{2018}, true);
    EXPECT_FALSE(services->Appels.contains(u"ModifierDureeSequence 1"_s));
    base.ParametresGrille->SetDureeSequence(0);
    MessagesLecture(base, TypeVersion{2018}, false);
    EXPECT_FALSE(services->Appels.contains(u"ModifierDureeSequence 1"_s));
    MessagesLecture(base, TypeVersion{2018}, true);
    EXPECT_TRUE(services->Appels.contains(u"ModifierDureeSequence 1"_s));
}

// InitialiserHeuresLimitesAbsencesRepas [136], below 2017.0.1.1: an unset limit hour of the
// noon meal takes the start of the half-day of absence, the evening's the end of the day's
// last place; a set one stays.
TEST(PatchsParametres, HeuresLimitesDesRepas136) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    TParametresConfiguration &configuration = *base.ParametresConfiguration;
    configuration.SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasMidi, 0);
    configuration.SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir, 0.75);
    const auto services = Creer<TFauxServicesParametres>(base);
    services->Installer();
    const double midi = base.XiLibelleHoraire->GetHoraireDebutPlace(
        base.ParametresGrille->GetPlaceDemiJourneeAbsence());
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2017, 0, 1, 0}, false).isEmpty());
    EXPECT_EQ(services->Appels.filter(u"HeureLimite"_s),
              QStringList{u"HeureLimite 0 %1"_s.arg(midi)});
    EXPECT_EQ(configuration.GetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir), 0.75);
}

} // namespace
