#pragma once

#include "data/parametres/ParametresBase.h"
#include "school/parametres/TypesTachesAuto.h"
#include "school/types/ParametresLectureAutoTav.h"

#include <QString>

#include <cstdint>
#include <vector>

// The settings of the base's automatic tasks, a block without generated class: its setters
// take whole records and tell the stored form only the fields that changed, each under a
// key of its own ("AC", "MO", ...), and its replay reads the keys that are present.
//
// Its stored form is its partner's ("PTA"), written through the base's streams. That form
// changes what it writes (automatic exports written switched off while the base says so)
// and corrects what it reads, so the block keeps a rollback snapshot of its own: every
// field of its records as it is.
class TParametresTachesAuto : public TParametresBase {
    TAV_CLASSE(TParametresTachesAuto, TParametresBase)
public:
    // The setter numbers the change notifications carry; 1 to 6 belong to no setter.
    enum : uint32_t {
        cSetExportAutoDorvane = 0,
        cSetExportAutoSocleEnt = 7,
        cSetParametresLectureAuto = 8,
        cSetInfoExportCasIdProduit = 9,
        cSetExportAutoICal = 10,
    };
    static constexpr int32_t NombreExportsICal = 5;

    // ACS: the client-server configuration's record, else the single seat's.
    TypeExportAutoDorvane GetExportAutoDorvane(bool ACS) const { return FExportAutoDorvane[ACS]; }
    TypeExportAutoSocleEnt GetExportAutoSocleEnt(bool ACS) const {
        return FExportAutoSocleEnt[ACS];
    }
    TypeParametresLectureAutoTav GetParametresLectureAuto() const { return FLectureAuto; }
    TypeInfoExportCasIdProduit GetInfoExportCasIdProduit() const { return FInfoExportCasIdProduit; }
    // AIndice 0 to 4, else ERangeError.
    TypeParametresExportAutoICal GetExportAutoICal(int32_t AIndice) const {
        return FExportAutoICal[IndiceVerifie(AIndice, NombreExportsICal)];
    }

    // Nothing happens when no field changes. Otherwise the snapshot, the record stored, and
    // the changed fields told to the stored form: after "CS" = ACS for the two exports
    // (which then publish with the address of ACS), alone for the others. The import
    // settings are told even while notifications are suspended, with the flag true.
    void SetExportAutoDorvane(bool ACS, const TypeExportAutoDorvane &AValeur);
    void SetExportAutoSocleEnt(bool ACS, const TypeExportAutoSocleEnt &AValeur);
    void SetParametresLectureAuto(const TypeParametresLectureAutoTav &AValeur);
    void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit &AValeur);
    // AIndice 0 to 4, else ERangeError before anything changes; publishes with its address.
    void SetExportAutoICal(int32_t AIndice, const TypeParametresExportAutoICal &AValeur);

    // A new base's first values, set directly: every export at its default, the import
    // from the base file's folder (its path up to and including the last separator). The
    // identifier export is left as it is.
    void InitialiserTachesAuto();

    // What SetExportAutoDorvane, SetExportAutoSocleEnt and SetExportAutoICal publish under,
    // after "PARAMBASETParametresTachesAutoApresModification".
    static QString SuffixeExportAutoDorvane() { return QStringLiteral("PEXPORTDV"); }
    static QString SuffixeExportAutoSocleEnt() { return QStringLiteral("PSEEXPORT"); }
    static QString SuffixeExportAutoICal() { return QStringLiteral("PEXPICAL"); }

    void EcrireInstantane(IFormatter *AFormateur) override;
    void LireInstantane(IFormatter *AFormateur) override;
    // 0 and 7: "CS" required, the present keys over the stored record of that variant, then
    // the setter; 8 likewise; 10 each of the five exports in turn; 9 writes the present keys
    // into the stored record without setter (no snapshot, notification or publication).
    void AppliquerModification(uint32_t ANumeroSetter,
                               const TDictionnaireParametres &AParametres) override;

private:
    using TListeParametres = std::vector<TPtr<TCustomParametre>>;

    // Steps 3 and 4: false when the list holds no more than its AFixes leading parameters
    // (nothing changed); otherwise the snapshot, then the store.
    template <class R>
    bool Stocker(R &AStocke, const R &AValeur, const TListeParametres &AListe, size_t AFixes);
    // Step 5; AForcer: without asking whether notifications are suspended, and with the flag.
    void Notifier(uint32_t ANumeroSetter, const TListeParametres &AListe, bool AForcer);
    // Setters 0 and 7, and their replay: "CS" first, then the changed fields.
    template <class R>
    void ChangerExport(uint32_t ANumeroSetter, R (&AExports)[2], bool ACS, const R &AValeur,
                       const QString &ASuffixe);
    template <class R>
    void RejouerExport(const TDictionnaireParametres &AParametres, const R (&AExports)[2],
                       void (TParametresTachesAuto::*ASetter)(bool, const R &));
    template <class V> void ParcourirChamps(V &AVisiteur);

    TypeExportAutoDorvane FExportAutoDorvane[2];
    TypeExportAutoSocleEnt FExportAutoSocleEnt[2];
    TypeParametresLectureAutoTav FLectureAuto;
    TypeInfoExportCasIdProduit FInfoExportCasIdProduit;
    TypeParametresExportAutoICal FExportAutoICal[NombreExportsICal];
};
