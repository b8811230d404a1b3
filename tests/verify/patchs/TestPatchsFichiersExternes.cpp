#include "verify/patchs/FauxServicesPatchs.h"

#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The sent letters' and the external files' services on their tables, each call noted; the
// letters' file-deletion mode starts on.
class TFauxServicesFichiers : public TObjetInterfacable,
                              public IServiceLettreEnvoyeePatch,
                              public IServiceFichierExternePatch {
    TAV_INTERFACES(TFauxServicesFichiers, TObjetInterfacable, IServiceLettreEnvoyeePatch,
                   IServiceFichierExternePatch)
public:
    explicit TFauxServicesFichiers(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool SupprimerFichiers = true, LeverSuppression = false;

    bool ChangeModeSuppressionFichierExterne(bool ASupprimer) override {
        Appels << u"Mode %1"_s.arg(ASupprimer);
        return std::exchange(SupprimerFichiers, ASupprimer);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau) override {
        Appels << u"SupprimerLettres %1 fichiers %2"_s.arg(ANumeros.size()).arg(SupprimerFichiers);
        if (LeverSuppression) throw EListError(u"lettre verrouillée"_s);
        FBase.XiLettreEnvoyee->SupprimerNumeros(
            TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
        return {};
    }
    void SupprimerFichier(uint32_t ANumero, bool AFichierAbsentAccepte) override {
        Appels << u"SupprimerFichier %1 %2"_s.arg(ANumero).arg(AFichierAbsentAccepte);
        FBase.XiFichierExterne->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    void Installer() {
        InstallerExtension(FBase, IServiceLettreEnvoyeePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceLettreEnvoyeePatch *>(this)));
        InstallerExtension(FBase, IServiceFichierExternePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceFichierExternePatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

struct TFichiersEssai {
    TBasePatchsEssai Essai;
    TBaseViVur &Base = *Essai.Base;
    TPtr<TFauxServicesFichiers> Services = Creer<TFauxServicesFichiers>(Base);

    TFichiersEssai() { Services->Installer(); }
    uint32_t Fichier(uint32_t AGenre, const QString &AChemin) {
        return CreerSansControle(*Base.XiFichierExterne,
                                 TypeFichierExterne{0, AGenre, AChemin, 0, QString()});
    }
    uint32_t Lettre(uint32_t AFichier) {
        TypeLettreEnvoyeeCP l{};
        l.NumeroFichierExterne = AFichier;
        return CreerSansControle(*Base.XiLettreEnvoyee, l);
    }
};

const TypeVersion KLectureFichiers{25, 0, 1, 0};

// CorrigerFichiersDesLettresEnvoyees [89], below 25.0.1.1: a letter linked to a file of
// another kind loses the link and goes, its files' deletion switched off then restored, the
// file kept; a letter of a copy, or of no row, stays.
TEST(PatchsFichiersExternes, LettresDUnAutreGenreDeFichier89) {
    for (const bool leve : {false, true}) {
        TFichiersEssai f;
        f.Services->LeverSuppression = leve;
        const uint32_t autre = f.Fichier(5, u"photo.jpg"_s);
        const uint32_t fausse = f.Lettre(autre);
        const uint32_t copie = f.Lettre(f.Fichier(3, u"lettre.pdf"_s));
        const uint32_t perdue = f.Lettre(9999);

        EXPECT_TRUE(MessagesLecture(f.Base, KLectureFichiers, false).isEmpty()) << leve;
        EXPECT_EQ(f.Services->Appels,
                  (QStringList{u"Mode 0"_s, u"SupprimerLettres 1 fichiers 0"_s, u"Mode 1"_s}))
            << leve;
        EXPECT_EQ(f.Base.XiLettreEnvoyee->Existe(fausse), leve);
        if (leve) {
            EXPECT_EQ(f.Base.XiLettreEnvoyee->GetExistant(fausse).NumeroFichierExterne, 0u);
        }
        EXPECT_TRUE(f.Base.XiFichierExterne->Existe(autre));
        EXPECT_NE(f.Base.XiLettreEnvoyee->GetExistant(copie).NumeroFichierExterne, 0u);
        EXPECT_EQ(f.Base.XiLettreEnvoyee->GetExistant(perdue).NumeroFichierExterne, 9999u);
    }
}

// CorrigerFichiersExternes [86], below 25.0.1.1: the files of kind 6 go, a missing physical
// file accepted; other kinds stay; past the window nothing is called.
TEST(PatchsFichiersExternes, FichiersObsoletes86) {
    TFichiersEssai f;
    const uint32_t obsolete = f.Fichier(6, u"ancien.dat"_s), garde = f.Fichier(5, u"photo.jpg"_s);
    MessagesLecture(f.Base, TypeVersion{25, 0, 1, 1}, false);
    EXPECT_TRUE(f.Services->Appels.isEmpty());
    MessagesLecture(f.Base, KLectureFichiers, false);
    EXPECT_EQ(f.Services->Appels, QStringList{u"SupprimerFichier %1 1"_s.arg(obsolete)});
    EXPECT_TRUE(f.Base.XiFichierExterne->Existe(garde));
}

} // namespace
