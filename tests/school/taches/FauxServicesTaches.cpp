#include "school/taches/FauxServicesTaches.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/parametres/ParametresArchivage.h"
#include "school/parametres/ParametresCPArchivage.h"
#include "school/parametres/ParametresCPSauvegarde.h"
#include "school/parametres/ParametresSauvegarde.h"
#include "school/taches/ConstructeurArchiveBaseComplete.h"
#include "school/taches/ServicesSauvegardeArchivage.h"
#include "school/types/OptionsArchivage.h"

#include <QFile>
#include <QFileInfo>

void TServicesTachesEssai::ModifierParametres(bool ADodudadiv, bool AArchivageActif,
                                              const TypeOptionsArchivage &AOptionsArchivage,
                                              TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                              const QString &ARepertoireArchivage,
                                              TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                              bool AAvecDocJoint, bool AAvecLettreEnvoyee) {
    Appels
        << QStringLiteral("archivage %1 %2").arg(ADodudadiv).arg(ADateProchainArchivage, 0, 'f', 6);
    TParametresCPArchivage *bloc =
        ADodudadiv ? static_cast<TParametresCPArchivage *>(Base->ParametresArchivageDodudadiv)
                   : Base->ParametresArchivage;
    bloc->SetArchivageActif(AArchivageActif);
    bloc->SetOptionsArchivage(AOptionsArchivage);
    bloc->SetHeureArchivage(AHeureArchivage);
    bloc->SetNombreArchivesMax(ANombreArchivesMax);
    bloc->SetRepertoireArchivage(ARepertoireArchivage);
    bloc->SetDateProchainArchivage(ADateProchainArchivage);
    bloc->SetAvecPhoto(AAvecPhoto);
    bloc->SetAvecDocJoint(AAvecDocJoint);
    bloc->SetAvecLettreEnvoyee(AAvecLettreEnvoyee);
}

void TServicesTachesEssai::ModifierParametres(bool ADodudadiv, bool ASauvegardeActive,
                                              int32_t AFrequenceSauvegarde,
                                              const QString &ARepertoireSauvegarde,
                                              int32_t ACompteurDerniereSauvegarde,
                                              TDateTime ADateDerniereSauvegarde) {
    Appels << QStringLiteral("sauvegarde %1 %2").arg(ADodudadiv).arg(ACompteurDerniereSauvegarde);
    TParametresCPSauvegarde *bloc =
        ADodudadiv ? static_cast<TParametresCPSauvegarde *>(Base->ParametresSauvegardeDodudadiv)
                   : Base->ParametresSauvegarde;
    bloc->SetSauvegardeActive(ASauvegardeActive);
    bloc->SetFrequenceSauvegarde(AFrequenceSauvegarde);
    bloc->SetRepertoireSauvegarde(ARepertoireSauvegarde);
    bloc->SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
    bloc->SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
}

std::function<void(TDictionnaireExtensions &)> TServicesTachesEssai::Procedure() {
    return [this](TDictionnaireExtensions &ADictionnaire) {
        ADictionnaire.AjouterExtensions({IServiceArchivage::IID, IServiceSauvegarde::IID,
                                         IAbonneEvenementSauvegardeArchivage::IID},
                                        TPtr<IInterface>(CommeInterface()));
    };
}

namespace {

class TConstructeurFichier : public TConstructeurArchiveBaseComplete {
public:
    TConstructeurFichier(TConstructeurArchiveEssai &AEssai, uint32_t AAnnexes)
        : FEssai(AEssai), FAnnexes(AAnnexes) {}
    void LancerConstruction(const QString &AArchive, const QString &APrecedente) override {
        if (!FEssai.Erreur.isEmpty()) throw Exception(FEssai.Erreur);
        QFile f(AArchive);
        if (!f.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("écriture impossible"));
        f.write("archive");
        if (!FEssai.ErreurApresEcriture.isEmpty()) throw Exception(FEssai.ErreurApresEcriture);
        if (FEssai.Journal)
            *FEssai.Journal << QStringLiteral("archive ") + QFileInfo(AArchive).fileName();
        FEssai.Construites << QStringLiteral("%1 %2 %3")
                                  .arg(QFileInfo(AArchive).fileName(),
                                       QFileInfo(APrecedente).fileName())
                                  .arg(FAnnexes);
    }

private:
    TConstructeurArchiveEssai &FEssai;
    uint32_t FAnnexes;
};

} // namespace

TConstructeurArchiveEssai::TConstructeurArchiveEssai() {
    FAncienne = TConstructeurArchiveBaseComplete::DefinirFabrique(
        [this](TBaseXi &, const QString &, const TypeFichiersAnnexesArchive &AAnnexes) {
            uint32_t bits = 0;
            for (int i = 0; i <= int(FAA_BaseEnMemoireDirecte); ++i)
                if (AAnnexes.Contient(TypeFichierAnnexeArchive(i))) bits |= 1u << i;
            return std::unique_ptr<TConstructeurArchiveBaseComplete>(
                new TConstructeurFichier(*this, bits));
        });
}

TConstructeurArchiveEssai::~TConstructeurArchiveEssai() {
    TConstructeurArchiveBaseComplete::DefinirFabrique(FAncienne);
}

TMessagesEssai::TMessagesEssai() {
    const TPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>().get());
    pile->Empiler(TPtr<IGestionMessageSimple>(
        Creer<TGestionMessageSimpleCallback>(
            [this](bool, const QString &AMessage, const QString &, uint8_t, uint16_t, QObject *,
                   uint8_t, uint8_t, uint8_t, uint8_t) {
                Vus << QStringLiteral("0 ") + AMessage;
                return ReponseMessageOui;
            },
            [this](const QString &AMessage, const QString &, uint32_t ADelai, uint8_t, uint16_t,
                   uint8_t, uint8_t, uint8_t) { Vus << QString::number(ADelai) + u' ' + AMessage; },
            false)
            .get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TPtr<IInterface>(pile.get()));
}

TMessagesEssai::~TMessagesEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}
