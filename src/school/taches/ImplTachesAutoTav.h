#pragma once

#include "school/taches/TacheBackupNetBase.h"
#include "school/taches/TacheExportAuto.h"
#include "school/taches/TachesAutoDizudo.h"

#include "data/net/NetBase.h"

#include <array>

class TBaseViVur;

// The automatic tasks of an open base: the crash copy and the automatic exports, switched
// after each reading by the access mode, switched off before the base closes. The exports
// are empty slots until their units exist; every step skips an empty slot. Made by
// Creer, it then creates its tasks (CreerTaches, overridable), follows the base's events and
// registers itself in the base, which owns it.
class TImplTachesAutoTav : public TTachesAutoDizudo {
    TAV_CLASSE(TImplTachesAutoTav, TTachesAutoDizudo)
public:
    static constexpr int NombreExportsICAL = 5;
    static constexpr int32_t PeriodeBackupMinutes = 15;

    // AExportsSuiventBase: the exports take the base's saves and closing.
    TImplTachesAutoTav(TNetBase *ABase, TBaseViVur *ABaseViVur,
                       const TPtr<IInterface> &AContexteCalendrier, bool AExportsSuiventBase);
    void AfterConstruction() override;
    void Destroy() override;

    void Suspendre(bool ASuspendre) override;
    void ExecuterTachesEnAttente() override;
    void DesactiverTaches() override;
    void SauvegarderEtArchiverManuellement(const TypeOperationsManuelles &) override {}
    QString CheminFichierSauvegarde() override { return {}; }
    QString CheminFichierSauvegardePourBase(const QString &, bool) override { return {}; }
    void ArchiverManuellement() override {}
    void CreerTaches() override;
    void AbonnerParametres(bool AAbonner) override;
    void AppliquerModeConsultation(bool AConsultation) override;

    TNetBase *NetBase() const { return FBase; }
    TBaseViVur *BaseViVur() const { return FBaseViVur; }
    TTacheBackupNetBase *TacheBackup() const { return FBackup.get(); }

protected:
    TPtr<IInterface> FContexteCalendrier;
    TPtr<TTacheExportAuto> FExportDorvane;
    TPtr<TTacheExportAuto> FExporteurDorvane;
    TPtr<TTacheExportAuto> FExportENT;
    std::array<TPtr<TTacheExportAuto>, NombreExportsICAL> FExportsICAL;
    TPtr<TTacheBackupNetBase> FBackup;

    virtual void SurEvenementNetBase(TNetBase *ABase, TypeEvenementNetBase AEvenement);

private:
    void OublierBase();

    TNetBase *FBase;
    TBaseViVur *FBaseViVur;
    bool FExportsSuiventBase;
};
