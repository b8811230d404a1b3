#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QString>
#include <cstdint>

struct IContexteExecution;
struct IInformationApplication;

// Depth of a special folder under the family's folder.
enum TypeNiveauDossierSpecial : uint8_t {
    NDS_Societe,           // the family's folder
    NDS_Produit,           // + the product's folder
    NDS_Application,       // + the application's folder
    NDS_ApplicationCommun, // + "TOUTES VERSIONS"
    NDS_AppliVersionnee,   // + "VERSION x-y"
};

// Root kinds of the special folders.
constexpr uint8_t RacineDonneesCommunes = 0; // the user's data folder ($XDG_DATA_HOME)
constexpr uint8_t RacineDocuments = 1;       // the user's documents
constexpr uint8_t RacineTemporaire = 2;      // the temporary folder
// Options of the special folders (bits).
constexpr uint8_t OptionDossierCreer = 1; // create the folder and its missing parents
constexpr uint8_t OptionDossierPays = 2;  // append the distribution country's code

// Where the program places its files: a root, the family's folder, the product's, the
// application's and a version level. Every answer ends with a separator.
struct IDossierSpecial : IInterface {
    TAV_GUID("{97D44588-E77B-4674-AF7C-41BC63C241CF}")
    // The application's own folder name for that root and level comes from the application
    // identity.
    virtual QString GetDossier(uint8_t ARacine, TypeNiveauDossierSpecial ANiveau, uint8_t AOptions,
                               const QString &ASousDossier) = 0;
    virtual QString GetDossierNomme(const QString &ANomApplication, uint8_t ARacine,
                                    TypeNiveauDossierSpecial ANiveau, uint8_t AOptions,
                                    const QString &ASousDossier) = 0;
    // For a server, a planning or an installation, the folder of the context's name in that
    // kind's folder; a name that would lead elsewhere raises EArgumentException.
    virtual QString GetDossierContexte(const TPtr<IContexteExecution> &AContexte) = 0;
    // The running application's folder, decided and created at start-up.
    virtual QString GetDossierApplication() = 0;
    // Replaces the application's folder and creates it.
    virtual void SetDossierApplication(const QString &ADossier) = 0;
};

// The special-folder resolver. The roots are the user's XDG folders; the machine's
// settings may override the data and documents roots (key "SurchargeRepertoiresWindows",
// values "CSIDL_COMMON_APPDATA" and "CSIDL_MYDOCUMENTS"; an empty value leaves the system's
// folder). Without a root (a root kind that does not exist), files go to the family's folder
// in the user's state folder rather than beside the executable.
class TDossierSpecial : public TObjetInterfacable, public IDossierSpecial {
    TAV_INTERFACES(TDossierSpecial, TObjetInterfacable, IDossierSpecial)
public:
    // AInformationApplication is required; the application's folder is created here.
    TDossierSpecial(const TPtr<IInformationApplication> &AInformationApplication,
                    const TPtr<IContexteExecution> &AContexteExecution);

    QString GetDossier(uint8_t ARacine, TypeNiveauDossierSpecial ANiveau, uint8_t AOptions,
                       const QString &ASousDossier) override;
    QString GetDossierNomme(const QString &ANomApplication, uint8_t ARacine,
                            TypeNiveauDossierSpecial ANiveau, uint8_t AOptions,
                            const QString &ASousDossier) override;
    QString GetDossierContexte(const TPtr<IContexteExecution> &AContexte) override;
    QString GetDossierApplication() override { return FDossierApplication; }
    void SetDossierApplication(const QString &ADossier) override;
    void Destroy() override;

    // "VERSION 2017-0", or "VERSION 2017-0 (label)" when the label differs from the first
    // number written in decimal.
    static QString NomDossierVersion(const QList<uint32_t> &AVersion, const QString &ALibelle);

private:
    TPtr<IInformationApplication> FInformationApplication;
    QString FDossierApplication;
    QString FRacineDonneesCommunes;
    QString FRacineDocuments;
};

// The common data root: the machine's override, else the user's data folder.
QString RacineDonneesCommunesSysteme();
// The documents root: the machine's override, else the user's documents folder.
QString RacineDocumentsSysteme();

// The private folder of one executable location: the data root, "Orlek/_Interne/
// Applications/" and the executable's full path (the program's own when AExecutable is
// empty) without its extension, "/" turned into "#" and ":" removed.
QString GetDossierInterneApplication(const QString &AExecutable = QString());
