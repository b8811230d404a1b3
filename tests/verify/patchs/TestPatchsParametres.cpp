/*
 * Reads a small test base at chosen versions and checks what the patches did, both through the
 * calls they made and through what the base then holds. Each test builds the base, plants a fault,
 * installs fake services, then calls MessagesLecture with a version and a conversion flag, which
 * decide whether the patch under test runs. The fakes note their calls as text in Appels, in the
 * order received, and some also carry the change through to the base. The faults and the fakes
 * must be in place before the reading, and Appels keeps growing from one reading to the next
 * unless a test clears it.
 */
#include "verify/patchs/FauxServicesPatchs.h"

#include "school/calendrier/LibelleHoraire.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/OrigineCreationFiliere.h"
#include "school/lieux/Coordonnees.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresContact.h"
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
    // Only noted: the base keeps its length, so a sequence of length zero is still zero after this
    // call.
    void ModifierDureeSequence(double ADuree) override {
        // The length arrives as a fraction of a day and is noted in hours: 1/24 becomes
        // "ModifierDureeSequence 1".
        Appels << u"ModifierDureeSequence %1"_s.arg(ADuree * 24);
    }
    void ModifierPlaceFermetureEtablissement(uint32_t APlace) override {
        Appels << u"ModifierPlaceFermetureEtablissement %1"_s.arg(APlace);
        // Written through so that the test can read the corrected place back from the base.
        FBase.ParametresGrille->SetPlaceFermetureEtablissement(APlace);
    }
    void Modifier(uint32_t ANumero, TypeOrientation &AOrientation) override {
        // The cycle is noted as its number, so an undetermined cycle reads as 0 in the expected
        // text.
        Appels << u"Modifier %1 %2"_s.arg(ANumero).arg(int(AOrientation.Cycle));
        FBase.XiOrientation->ModifierArticleXi(ANumero, AOrientation);
    }
    void
    ModifierHeureLimiteDePriseEnChargeAbsenceRepasDeGenre(double AHeure,
                                                          TypeGenreRepasEleve AGenre) override {
        // The kind of meal comes first in the note and the hour second, the reverse of the
        // parameters.
        Appels << u"HeureLimite %1 %2"_s.arg(int(AGenre)).arg(AHeure);
        FBase.ParametresConfiguration->SetHeureLimitePriseEnCompteAbsenceDemiPension(AGenre,
                                                                                     AHeure);
    }
    void Installer() {
        // Each interface is registered under its own IID. The casts matter because, with several
        // bases, each interface has its own address within the object, and a caller must receive
        // the one that matches the IID.
        InstallerExtension(
            FBase, IServiceParametresConfigurationPatch::IID,
            TPtr<IInterface>(static_cast<IServiceParametresConfigurationPatch *>(this)));
        InstallerExtension(FBase, IServiceParametresGrillePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceParametresGrillePatch *>(this)));
        InstallerExtension(FBase, IServiceOrientationPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceOrientationPatch *>(this)));
    }

private:
    // Held by reference and not owned: the base has to be alive whenever a patch calls the
    // service.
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
    // With no places in the day, the limit and the excess tested below would mean nothing, so the
    // test stops here.
    ASSERT_GT(places, 0u);
    // The limit itself is valid: in a day of 20 places, 20 stays as it is, while 23 is brought
    // back to 20.
    base.ParametresGrille->SetPlaceFermetureEtablissement(places);
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2017, 0, 1, 9}, false).isEmpty());
    base.ParametresGrille->SetPlaceFermetureEtablissement(places + 3);
    // The whole list is compared, so a message from another patch chosen at this version would
    // fail the test too.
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
    // The cast lets in a raw number that the enumeration does not name, which is how the damaged
    // row gets its cycle of 5.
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
    // The correction is silent: one orientation is rewritten, yet the reading gives no message.
    // The version is the last one below the patch's limit.
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{26, 0, 1, 8}, false).isEmpty());
    // Comparing the whole list also proves that the row with the long cycle was not written, even
    // with an unchanged value.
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
    // Three readings at the same version vary only the length and the conversion flag: a length
    // with conversion, no length without it, then no length with it. Only the last must call the
    // service.
    MessagesLecture(base, TypeVersion{2018}, true);
    // The list is searched and not compared whole, so calls by other patches do not matter. Since
    // it is not cleared between readings, the two refusals have to be checked before the reading
    // that does call.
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
    // Zero stands for an unset hour. The evening's 0.75 is a fraction of a day, 18:00, and counts
    // as set.
    configuration.SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasMidi, 0);
    configuration.SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir, 0.75);
    const auto services = Creer<TFauxServicesParametres>(base);
    services->Installer();
    // The expected hour is worked out from the base's own grid, so the test does not depend on the
    // grid's actual times.
    const double midi = base.XiLibelleHoraire->GetHoraireDebutPlace(
        base.ParametresGrille->GetPlaceDemiJourneeAbsence());
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2017, 0, 1, 0}, false).isEmpty());
    // The filter keeps this patch's calls apart from those of others sharing the fake. A single
    // entry, for kind 0, shows that the evening's hour was not written again.
    EXPECT_EQ(services->Appels.filter(u"HeureLimite"_s),
              QStringList{u"HeureLimite 0 %1"_s.arg(midi)});
    EXPECT_EQ(configuration.GetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir), 0.75);
}

// The streams' service, each call noted and made.
class TFauxServiceFiliere : public TObjetInterfacable, public IServiceFilierePatch {
    TAV_INTERFACES(TFauxServiceFiliere, TObjetInterfacable, IServiceFilierePatch)
public:
    explicit TFauxServiceFiliere(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void ModifierLibelleCourt(uint32_t AFiliere, const QString &ALibelle) override {
        Appels << u"ModifierLibelleCourt %1 %2"_s.arg(AFiliere).arg(ALibelle);
        // The row is read whole, given its new label and written back, so the stream's other
        // fields are kept.
        TypeFiliere f = FBase.XiFiliere->GetExistant(AFiliere);
        f.LibelleCourt = ALibelle;
        FBase.XiFiliere->ModifierArticleXi(AFiliere, f);
    }
    void Modifier(uint32_t AFiliere, const TypeFiliere &AModele) override {
        // Only noted: the stream keeps its old origin in the base after this call.
        Appels << u"Modifier %1 origine %2"_s.arg(AFiliere).arg(int(AModele.OrigineCreation));
    }
    void Installer() {
        InstallerExtension(FBase, IServiceFilierePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceFilierePatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// CorrigerFilieres [113], below 27: the stream of the first lower-secondary origin whose
// short label a user shortened is given its label again; when another lower-secondary stream
// bears that label, that one is given the origin and the predefined one is not renamed; the
// streams that kept their labels are not written.
TEST(PatchsParametres, LibellesDesFilieresPredefinies113) {
    // Each round starts from a new base, so the label repaired in the first cannot affect the
    // second.
    for (const bool homonyme : {false, true}) {
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        TXiFiliere &filieres = *base.XiFiliere;
        const uint32_t sixieme = filieres.NumeroFiliereDOrigine(OCF_Pre_College_6eme);
        ASSERT_NE(sixieme, 0u);
        const QString libelle = LibellesFilieresPredefinies(OCF_Pre_College_6eme);
        TypeFiliere f = filieres.GetExistant(sixieme);
        f.LibelleCourt = u"6e"_s;
        filieres.ModifierArticleXi(sixieme, f);
        uint32_t autre = 0;
        if (homonyme) {
            // Copied after the label was shortened, so the namesake shares the predefined stream's
            // other fields and differs only in its origin and label.
            TypeFiliere a = f;
            a.OrigineCreation = OCF_Utilisateur;
            a.LibelleCourt = libelle;
            autre = CreerSansControle(filieres, a);
            ASSERT_NE(autre, 0u);
        }
        const auto service = Creer<TFauxServiceFiliere>(base);
        service->Installer();
        EXPECT_TRUE(MessagesLecture(base, TypeVersion{26, 9}, false).isEmpty());
        EXPECT_EQ(
            service->Appels,
            QStringList{homonyme
                            ? u"Modifier %1 origine %2"_s.arg(autre).arg(int(OCF_Pre_College_6eme))
                            : u"ModifierLibelleCourt %1 %2"_s.arg(sixieme).arg(libelle)});
        // Cleared so that the next check sees the second reading alone. In the namesake round the
        // fake changed nothing in the base, so the fault is still there and only version 27 keeps
        // the patch from calling again.
        service->Appels.clear();
        MessagesLecture(base, TypeVersion{27, 0, 0, 0}, false);
        EXPECT_TRUE(service->Appels.isEmpty());
    }
}

// The dialling code's and the contact details' services, each call noted; the row of
// Leve raises.
class TFauxServicesIndicatifs : public TObjetInterfacable,
                                public IServiceParametresContactPatch,
                                public IServiceCoordonneesPatch {
    TAV_INTERFACES(TFauxServicesIndicatifs, TObjetInterfacable, IServiceParametresContactPatch,
                   IServiceCoordonneesPatch)
public:
    explicit TFauxServicesIndicatifs(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // Number of the row whose change raises; it is left at 0, which the tests treat as no row.
    uint32_t Leve = 0;
    void ModifierIndicatifTelephonique(const QString &AIndicatif, bool AMiseAJour) override {
        Appels << u"Ecole %1 %2"_s.arg(AIndicatif).arg(int(AMiseAJour));
    }
    void ModifierTelephonePortable(uint32_t ACoordonnees, const TypeTelephone &ATel) override {
        // Noted before the raise, so a failed change still appears in Appels. The brackets make an
        // empty code or number visible, as in "[] []".
        Appels << u"%1 [%2] [%3]"_s.arg(ACoordonnees).arg(ATel.Indicatif(), ATel.Numero());
        if (ACoordonnees == Leve) throw EListError(u"panne"_s);
    }
    // Not this area's: the provinces' patch.
    TPtr<IResultat> ModifierNumeroDepartementTableau(std::span<const uint32_t>, uint32_t,
                                                     TypeOptionOperationTableau) override {
        // Noted so that an unexpected call would show up when Appels is compared whole.
        Appels << u"ModifierNumeroDepartementTableau"_s;
        return {};
    }
    TPtr<IResultat> ModifierNumeroProvinceTableau(std::span<const uint32_t>, uint32_t,
                                                  TypeOptionOperationTableau) override {
        Appels << u"ModifierNumeroProvinceTableau"_s;
        return {};
    }
    void Installer() {
        InstallerExtension(FBase, IServiceParametresContactPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceParametresContactPatch *>(this)));
        InstallerExtension(FBase, IServiceCoordonneesPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceCoordonneesPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// VerifierIndicatifTelephonePortable [80], on conversion: the school's code "+33" loses its
// sign; a mobile without number loses its code; one without number nor code, and one whose
// bracketed code has the same digits, are not written; one without code gets the school's;
// a change that raises counts as not corrected.
TEST(PatchsParametres, IndicatifsDesPortables80) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    base.ParametresContact->SetIndicatifTelephonique(u"+33"_s);
    const auto portable = [&](const QString &AIndicatif, const QString &ANumero) {
        TypeCoordonnees c{};
        c.TelephonePortable = TypeTelephone(AIndicatif, ANumero);
        return CreerSansControle(*base.XiCoordonnees, c);
    };
    // Five rows, one for each case. Those that must not be written keep no number here, as nothing
    // in the expected calls names them.
    const uint32_t sansNumero = portable(u"33"_s, QString());
    portable(QString(), QString());
    portable(u"(33)"_s, u"0612345678"_s);
    const uint32_t sansIndicatif = portable(QString(), u"0612345678"_s);
    const uint32_t leve = portable(QString(), u"0698765432"_s);
    const auto services = Creer<TFauxServicesIndicatifs>(base);
    // Set before the reading, since the fake compares each row with it as the calls arrive.
    services->Leve = leve;
    services->Installer();
    const QStringList messages = MessagesLecture(base, TypeVersion{2018}, true);
    // Three corrected are the school's code, the row without number and the first row without
    // code; the one not corrected is the row that raises.
    EXPECT_TRUE(messages.contains(
        u"Vérification Indicatif Tel.Portable - (3 corrigées, 1 non corrigées)"_s))
        << messages.join(u'|').toStdString();
    // The school's code is changed first, and the rows then receive "33" and not "+33". The rows
    // follow in order of creation. The outer parentheses keep the commas within the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(services->Appels, (QStringList{u"Ecole 33 0"_s, u"%1 [] []"_s.arg(sansNumero),
                                             u"%1 [33] [0612345678]"_s.arg(sansIndicatif),
                                             u"%1 [33] [0698765432]"_s.arg(leve)}));
}

} // namespace
